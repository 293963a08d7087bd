/*
 * Checks that one field list serves both directions: Alles::Felder names the fields once, and the
 * FeldSchreiber or FeldLeser passed as f writes or reads them, so the order of the list is the
 * stored order. Both are checked against the same bytes put together by hand, not against each
 * other.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "base/CQFeldStrom.h"
#include "base/CQKlassenFabrik.h"
#include "base/CQString.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"

namespace {

enum Stufe : int32_t { Aus = 0, Halb = 5 };

struct Stueck {
    int32_t zahl = 0;
    uint8_t schalter = 0;
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.zahl);
        f(s.schalter);
    }
};

// Every kind of field the list walks, with one stored converted.
struct Alles {
    Stufe stufe = Aus;
    int16_t paar[2] = {0, 0};
    CQString name;
    CQString* eigen = nullptr;
    std::vector<CQString*> liste;
    std::vector<Stueck> stuecke;
    uint32_t zaehler = 0;  // stored as a signed count, negatives read as 0

    ~Alles() {
        // eigen belongs to the record; it stays null until something is assigned or read.
        delete eigen;
        LoescheListe(liste);
    }
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.stufe);
        f(s.paar);
        f(s.name);
        f.Objekt(s.eigen);
        f.Liste(s.liste, true);
        f.Records(s.stuecke, 5);
        int32_t zahl = static_cast<int32_t>(s.zaehler);
        f(zahl);
        // Only a reader writes back; for a writer this branch is not compiled. A stored -4 becomes
        // 0.
        if constexpr (IstLeser<F>) s.zaehler = zahl > 0 ? static_cast<uint32_t>(zahl) : 0u;
    }
};

// Going through uint16_t, -2 is 0xFFFE and gives FE FF.
Bytes Kurz(int16_t i) { return {static_cast<uint8_t>(i), static_cast<uint8_t>(static_cast<uint16_t>(i) >> 8)}; }

Bytes Bild() {
    // The fixed array has no count. An object is 1, class name and content; a null is just 0.
    return Folge({Ganz(5), Kurz(-2), Kurz(3), Text("ab"), Ganz(1), Text("CQString"), Text("x"), Ganz(2), Ganz(0),
                  Ganz(1), Text("CQString"), Text("y"), Ganz(1), Ganz(9), {1}, Ganz(-4)});
}

}  // namespace

TEST(FeldStrom, EineListeSchreibtUndLiestDenRecord) {
    // Needed before the read, which creates the objects from the stored name CQString.
    RegistriereAlleKlassen();
    Alles a;
    a.stufe = Halb;
    a.paar[0] = -2;
    a.paar[1] = 3;
    a.name = "ab";
    a.eigen = new CQString("x");
    a.liste = {nullptr, new CQString("y")};
    a.stuecke = {Stueck{9, 1}};
    a.zaehler = static_cast<uint32_t>(-4);
    CQSpeicherOStream os;
    Alles::Felder(a, FeldSchreiber{os});
    EXPECT_EQ(os.GibBytes(), Bild());

    CQSpeicherIStream is(Bild());
    Alles b;
    Alles::Felder(b, FeldLeser{is});
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(is.GibRest(), 0u);
    EXPECT_EQ(b.stufe, Halb);
    EXPECT_EQ(b.paar[0], -2);
    EXPECT_EQ(b.paar[1], 3);
    EXPECT_EQ(b.name.GibText(), "ab");
    ASSERT_NE(b.eigen, nullptr);
    EXPECT_EQ(b.eigen->GibText(), "x");
    ASSERT_EQ(b.liste.size(), 2u);
    EXPECT_EQ(b.liste[0], nullptr);
    EXPECT_EQ(b.liste[1]->GibText(), "y");
    ASSERT_EQ(b.stuecke.size(), 1u);
    EXPECT_EQ(b.stuecke[0].zahl, 9);
    EXPECT_EQ(b.stuecke[0].schalter, 1);
    EXPECT_EQ(b.zaehler, 0u);
}
