/*
 * Checks that two asteroids coupled to a carrying asteroid share the fate of one of them. The
 * fixture builds the unit anew for each test; a flag is then set on one body and a single movement
 * phase is run on that body alone. The coupling must dissolve and the other carried body must take
 * on the flag, while a body outside the unit leaves it intact.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "bodies/CQAreaGrv.h"
#include "physics/CQKoppelung.h"
#include "tests/common/KoppelFeld.h"

namespace {

// An asteroid carrying two others; the area has no explosion manager.
class GetrageneKoerper : public KoppelFeld {
protected:
    void SetUp() override {
        KoppelFeld::SetUp();
        traeger = Asteroid(5000.0, 5000.0, 1000.0, 30.0);
        a = Asteroid(5100.0, 5000.0);
        b = Asteroid(4900.0, 5000.0);
        CQKoppelung* k = traeger->ErzeugeKoppelung();
        // Angle and distance repeat the positions above: 5000 + 100 = 5100 at angle 0, and 5000 -
        // 100 = 4900 at kPi.
        k->Aufnehmen(a, 0.0, 100.0, 0.0, false, false, false, false, false);
        k->Aufnehmen(b, kPi, 100.0, 0.0, false, false, false, false, false);
        ASSERT_EQ(a->GibTraeger(), traeger);
    }
    static constexpr double kPi = 3.14159265358979323846;
    const bool pause = false;
    uint32_t zerfall = 0;
    CQAreaGrv* traeger = nullptr;
    CQAreaGrv* a = nullptr;
    CQAreaGrv* b = nullptr;
};

}  // namespace

TEST_F(GetrageneKoerper, ZerfallZerstoertAlleGetragenen) {
    a->SetzeZerstoert(true);
    a->BewegungsPhase(pause, &zerfall);
    EXPECT_EQ(traeger->GibKoppelung(), nullptr);
    EXPECT_TRUE(b->IstZerstoert());
    EXPECT_TRUE(a->IstExodus());
}

TEST_F(GetrageneKoerper, ExodusionNimmtAlleGetragenenMit) {
    a->SetzeExodusion(true);
    a->BewegungsPhase(pause, &zerfall);
    EXPECT_EQ(traeger->GibKoppelung(), nullptr);
    EXPECT_TRUE(b->IstExodusion());
    EXPECT_TRUE(a->IstExodus());
}

TEST_F(GetrageneKoerper, FreierKoerperLaesstDieEinheitStehen) {
    CQAreaGrv* frei = Asteroid(2000.0, 2000.0);
    frei->SetzeExodusion(true);
    frei->BewegungsPhase(pause, &zerfall);
    EXPECT_NE(traeger->GibKoppelung(), nullptr);
    EXPECT_FALSE(b->IstExodusion());
}
