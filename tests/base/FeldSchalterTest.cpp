#include <gtest/gtest.h>

#include "base/CQFeldStrom.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"

namespace {

struct Schalter {
    bool an = false;
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        SchalterByte(f, s.an);
    }
};

}  // namespace

TEST(FeldSchalter, SchreibtEinByteEinsOderNull) {
    for (bool an : {false, true}) {
        const Schalter s{an};
        CQSpeicherOStream os;
        Schalter::Felder(s, FeldSchreiber{os});
        EXPECT_EQ(os.GibBytes(), Bytes{static_cast<uint8_t>(an ? 1 : 0)}) << an;
    }
}

// Any byte but 0 loads as on; a byte the stream lacks loads as off, also
// over a switch that was on.
TEST(FeldSchalter, LiestJedesByteAusserNullAlsAnUndEinFehlendesAlsAus) {
    struct Fall {
        Bytes bild;
        bool erwartet;
    };
    for (const Fall& fall : {Fall{{0}, false}, Fall{{1}, true}, Fall{{7}, true}, Fall{{}, false}}) {
        CQSpeicherIStream is(fall.bild);
        Schalter s{true};
        Schalter::Felder(s, FeldLeser{is});
        EXPECT_EQ(s.an, fall.erwartet) << fall.bild.size();
    }
}
