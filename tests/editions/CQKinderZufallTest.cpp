// The random values of the children's levels: range and offset over the
// ring's percentage, one ring value per call, and fills that draw nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "base/CQEdition.h"
#include "editions/kinder/CQEditionKinder.h"
#include "editions/kinder/CQKinderLevels.h"
#include "editions/kinder/CQKinderRahmen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "levels/CQLevelSpiel.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"

namespace {

// A seed after which the generator's first value is r: its step
// s * 214013 + 2531011 solved for s, the value being bits 16 to 30.
uint32_t SaatFuer(int32_t r) {
    // An odd number is its own inverse modulo 8, so the start value has 3 good bits. The steps
    // give 6, 12, 24 and 48, which passes the 32 needed. The arithmetic relies on unsigned
    // wrap-around.
    uint32_t invers = 214013u;  // Newton's step doubles the good bits
    for (int i = 0; i < 5; ++i) invers *= 2u - 214013u * invers;
    // The state after one step is exactly r << 16, so bits 16 to 30 hold r for 0 to 32767.
    // Multiplying by the inverse undoes the generator's factor modulo 2^32.
    return ((static_cast<uint32_t>(r) << 16) - 2531011u) * invers;
}

// The expected real value is versatz + bereich * r / 32767, and ganz is that value rounded down.
// For Spin_p0 this is -0.075 and -1, where a plain cast to int would give 0.
struct ZufallFall {
    const char* name;
    int32_t r;  // generator value, 0 ... 32767 for p 0 ... 100
    double bereich;
    double versatz;
    double real;
    int32_t ganz;
};

class KinderZufall : public ::testing::TestWithParam<ZufallFall> {};

TEST_P(KinderZufall, VersatzPlusBereichMalProzent) {
    const ZufallFall& f = GetParam();
    CQZufall ring;
    // A ring of one value hands the same percentage to both calls below, so one seed serves the
    // real and the whole result.
    ring.SetzAnzahlWerte(1);
    ring.Saeen(SaatFuer(f.r));
    EXPECT_DOUBLE_EQ(ZufallsWertReal(&ring, f.bereich, f.versatz), f.real);
    EXPECT_EQ(ZufallsWertGanz(&ring, f.bereich, f.versatz), f.ganz);
}

// 32439 is p 98.999: 69.8, rounded down, not to the nearest.
INSTANTIATE_TEST_SUITE_P(
    Grenzen, KinderZufall,
    ::testing::Values(ZufallFall{"Winkel_p0", 0, 360, 0, 0.0, 0},
                      ZufallFall{"Winkel_p100", 32767, 360, 0, 360.0, 360},
                      ZufallFall{"Groesse_p0", 0, 20, 50, 50.0, 50},
                      ZufallFall{"Groesse_p100", 32767, 20, 50, 70.0, 70},
                      ZufallFall{"Groesse_RundetAb", 32439, 20, 50, 50.0 + 20.0 * 32439 / 32767, 69},
                      ZufallFall{"Spin_p0", 0, 0.15, -0.075, -0.075, -1},
                      ZufallFall{"Spin_p100", 32767, 0.15, -0.075, 0.075, 0}),
    [](const ::testing::TestParamInfo<ZufallFall>& info) { return FallName(info.param.name); });

// Two rings with the same size and seed run in step. The twin supplies the percentage p by a
// direct draw, and the ring under test must use up the same value inside the call, alternating
// between the real and the whole form.
TEST(KinderZufallRing, JederAufrufZiehtEinenWert) {
    CQZufall ring;
    CQZufall zwilling;
    ring.SetzAnzahlWerte(5);
    zwilling.SetzAnzahlWerte(5);
    ring.Saeen(4711);
    zwilling.Saeen(4711);
    for (int i = 0; i < 3; ++i) {
        const double p = zwilling.Naechster();
        if (i % 2 == 0) EXPECT_DOUBLE_EQ(ZufallsWertReal(&ring, 0.2, 0.0), 0.2 * p / 100) << i;
        else EXPECT_EQ(ZufallsWertGanz(&ring, 360, 0), static_cast<int32_t>(360 * p / 100)) << i;
    }
    // After three calls both rings must still be in step; a call that drew two values or none
    // would shift them apart.
    EXPECT_EQ(ring.Naechster(), zwilling.Naechster());
}

// With a null ring the range drops out entirely: 20 and 40 give 40, not a value between 40 and 60.
TEST(KinderZufallRing, OhneRingDerVersatz) {
    EXPECT_DOUBLE_EQ(ZufallsWertReal(nullptr, 0.2, 0.01), 0.01);
    EXPECT_EQ(ZufallsWertGanz(nullptr, 20, 40), 40);
}

struct FuellFall {
    const char* name;
    CQLevelSpiel::FuellFunktion fuelle;
};

// FeldWeltTest is already a googletest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class KinderFuellungZieht : public FeldWeltTest, public ::testing::WithParamInterface<FuellFall> {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        CQLevelSpiel::SetzeFabrikZurueck();
        // The edition is set before the world is built, so the world's construction already runs
        // under it.
        SetzeEdition(&edition);
        // A window brings the language texts and the ring.
        welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(800, 600).release(), CQString("#1"));
    }
    void TearDown() override {
        // SetzeEdition was given the address of a member that dies with this fixture, so the
        // pointer is cleared before the next test can meet it.
        SetzeEdition(nullptr);
        CQLevelSpiel::SetzeFabrikZurueck();
        FeldWeltTest::TearDown();
    }

    const CQEditionKinder edition;
};

TEST_P(KinderFuellungZieht, NichtsAusDemRing) {
    CQZufall* ring = welt->HolZufall();
    ASSERT_NE(ring, nullptr);
    // Seeding comes after the world is built, so values drawn during construction don't count. The
    // twin takes over the ring's size as well as its seed, since both must match for the
    // comparison.
    ring->Saeen(4711);
    CQZufall zwilling;
    zwilling.SetzAnzahlWerte(ring->GibAnzahlWerte());
    zwilling.Saeen(4711);

    CQLevelSpiel level(welt.get());
    GetParam().fuelle(level);
    // Without this check a fill that did nothing at all would pass the test.
    ASSERT_GT(level.GibZeilenZahl(), 0);
    // If the fill drew one value, the ring would give its second value here and the twin its
    // first.
    EXPECT_EQ(ring->Naechster(), zwilling.Naechster());
}

INSTANTIATE_TEST_SUITE_P(
    Levels, KinderFuellungZieht,
    ::testing::Values(FuellFall{"K1", &FuelleTamerixLevel_K1}, FuellFall{"K2", &FuelleTamerixLevel_K2},
                      FuellFall{"K3", &FuelleTamerixLevel_K3}, FuellFall{"K4", &FuelleTamerixLevel_K4},
                      FuellFall{"K5", &FuelleTamerixLevel_K5}, FuellFall{"K6", &FuelleTamerixLevel_K6},
                      FuellFall{"K1001", &FuelleTamerixLevel_K1001}),
    [](const ::testing::TestParamInfo<FuellFall>& info) { return FallName(info.param.name); });

}  // namespace
