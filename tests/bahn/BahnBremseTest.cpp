// X in the level game's levels 2 and 3, windowless, through the key's
// command: the brake turns the craft against its motion and burns until it
// stands. It never raises the speed nor carries the craft out of the field:
// not when a pull turns the motion a little while it brakes (a motion so
// turned never reverses exactly), not when the player turns the craft while
// it brakes, and the engine does not push again once the craft stands.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPunkt.h"
#include "craft/CQAreaMbl.h"
#include "levels/CQLevelFertig.h"
#include "tests/bahn/BahnSkript.h"
#include "tests/common/FallName.h"
#include "tests/common/GeschwindigkeitVektor.h"
#include "ui/CQBefehle.h"

namespace {

// Slots of the keys W and X.
constexpr int32_t kW = 55;
constexpr int32_t kX = 57;
constexpr int32_t kA = 51;
// A cold engine ramps up over 150 frames; braking the cruise takes about as
// long again.
constexpr int32_t kBisStand = 600;
constexpr int32_t kNachStand = 100;
// The frame of the brake in which the sideways nudge comes.
constexpr int32_t kStossFrame = 20;

struct BremsFall {
    const char* name;
    int32_t level;
    double anteil;  // speed at X, a share of the speed of light
    double quer;    // sideways nudge while braking, field units per frame
    int32_t schub;  // frames of W before X (0: the engine is off at X)
    bool drehen = false;  // A pressed once while braking: the motion across the new heading stays
    double rest = 0.02;   // share of the speed at X left at most once the craft stands
};

class BahnBremse : public BahnSkriptTest, public ::testing::WithParamInterface<BremsFall> {
protected:
    void Schritt() {
        area->FrameSchritt(false);
        fertig->Pruefe(false);
    }
    void Taste(int32_t slot) {
        befehle->SetzeBefehl(slot);
        befehle->MobilAktionen();
    }
    CQAreaMbl* Spieler() const { return area->HolAreaObj()->HolAreaMobil(); }
    bool ImFeld(const CQPunkt& p) const {
        const CQPunkt u = area->GibFeldUrsprung();
        const CQPunkt g = area->GibFeldGroesse();
        return p.X() >= u.X() && p.X() <= u.X() + g.X() && p.Y() >= u.Y() && p.Y() <= u.Y() + g.Y();
    }

    CQTamerixArea* area = nullptr;
    CQLevelFertig* fertig = nullptr;
    CQBefehle* befehle = nullptr;
};

TEST_P(BahnBremse, StehtOhneSchnellerZuWerden) {
    const BremsFall& f = GetParam();
    Baue();
    ASSERT_EQ(StarteLevel(LevelName(f.level)), 0);
    area = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
    ASSERT_NE(area, nullptr);
    fertig = area->HolLevelFertig();
    befehle = welt->HolBefehle();
    CQAreaMbl* s = Spieler();
    ASSERT_TRUE(fertig && befehle && s);
    const double v0 = f.anteil * area->GibC();
    SetzeGeschwindigkeitVektor(*s, v0, 0.0);
    s->SetzeAusrichtung(0.0);
    if (f.schub > 0) Taste(kW);
    for (int32_t i = 0; i < f.schub; ++i) Schritt();
    ASSERT_EQ(s->IstTreibWerkAn(), f.schub > 0);

    const double vX = s->GibGeschwindigkeit();
    Taste(kX);
    ASSERT_TRUE(s->IstKursHalten());
    ASSERT_TRUE(s->IstTreibWerkAn());
    double vMax = 0.0;
    int32_t stand = -1;
    for (int32_t i = 0; i < kBisStand && stand < 0; ++i) {
        if (i == kStossFrame) s->AddiereImpuls(0.0, f.quer);
        if (i == kStossFrame && f.drehen) Taste(kA);
        Schritt();
        ASSERT_EQ(Spieler(), s) << "the craft is gone " << i << " frames into the brake";
        ASSERT_TRUE(ImFeld(s->GibPosition())) << "frame " << i;
        vMax = std::max(vMax, s->GibGeschwindigkeit());
        if (!s->IstKursHalten() && !s->IstTreibWerkAn()) stand = i;
    }
    ASSERT_GE(stand, 0) << "the brake did not end; speed " << s->GibGeschwindigkeit() << " from " << vX;
    // A pull may add a little; the brake itself takes away.
    EXPECT_LE(vMax, 1.01 * vX);
    const double vStand = s->GibGeschwindigkeit();
    EXPECT_LT(vStand, f.rest * vX);
    for (int32_t i = 0; i < kNachStand; ++i) {
        Schritt();
        ASSERT_EQ(Spieler(), s);
        EXPECT_FALSE(s->IstTreibWerkAn()) << i << " frames after the brake";
    }
    EXPECT_LT(s->GibGeschwindigkeit(), f.rest * vX);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BahnBremse,
    ::testing::Values(BremsFall{"Level2Reise", 2, 0.0025, 0.0, 0},
                      BremsFall{"Level2MitSchub", 2, 0.0025, 0.0, 10},
                      BremsFall{"Level2Seitenstoss", 2, 0.0025, 1e-4, 0},
                      BremsFall{"Level3Reise", 3, 0.0025, 0.0, 0},
                      BremsFall{"Level3Schnell", 3, 0.005, 0.0, 0},
                      BremsFall{"Level3Seitenstoss", 3, 0.0025, 1e-4, 0},
                      BremsFall{"Level3Gedreht", 3, 0.0025, 0.0, 0, true, 0.1}),
    [](const auto& i) { return FallName(i.param.name); });

}  // namespace
