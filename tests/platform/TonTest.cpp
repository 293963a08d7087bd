#include <gtest/gtest.h>

#include "platform/Ton.h"
#include "platform/Uhr.h"

namespace {

double Dauer(void (*aufruf)()) {
    const double vorher = UhrLies();
    aufruf();
    return UhrLies() - vorher;
}

}  // namespace

TEST(Ton, SignaleBlockierenNicht) {
    // The first call opens the audio device; only later ones are timed.
    TonSignal(1);
    EXPECT_LT(Dauer([] { TonSignal(1); }), 30.0);
    EXPECT_LT(Dauer([] { TonSignal(3); }), 30.0);
    EXPECT_LT(Dauer([] { TonSignal(0); }), 30.0);
}

TEST(Ton, PiepBlockiertSeineDauer) {
    const double d = Dauer([] { TonPiep(880, 60); });
    EXPECT_GE(d, 60.0);
    EXPECT_LT(d, 400.0);
}

TEST(Ton, UngueltigerPiepKehrtSofortZurueck) {
    EXPECT_LT(Dauer([] { TonPiep(880, 0); }), 5.0);
    EXPECT_LT(Dauer([] { TonPiep(880, -100); }), 5.0);
    EXPECT_LT(Dauer([] { TonPiep(36, 500); }), 5.0);     // below the Windows range
    EXPECT_LT(Dauer([] { TonPiep(32768, 500); }), 5.0);  // above it
    EXPECT_LT(Dauer([] { TonPiep(0, 500); }), 5.0);
}
