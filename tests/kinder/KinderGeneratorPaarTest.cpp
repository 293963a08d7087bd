// K20's number pairs in its generator "PG+", as the reader builds the level,
// matter off: the first number towed in and let go sinks to the centre; the
// second, towed at it, merges with it whatever their sizes. Let go within
// the reach it drifts onto the held one; larger, it touches the held one
// still in tow, outside the reach. The merged number stays held within the
// reach, and each number is paid once, when the generator catches it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "game/CQSpieler.h"
#include "game/CQZufall.h"
#include "tests/common/GeschwindigkeitVektor.h"
#include "tests/kinder/KinderSkript.h"

namespace {

// The held one's and the towed one's radius and number, as K20 draws them:
// ones 60 to 84 field units, twos 50 to 74.
struct PaarFall {
    const char* name;
    double rGehalten;
    int32_t nGehalten;
    double rSchlepp;
    int32_t nSchlepp;
};

// K20's density of its numbers.
constexpr double kDichte = 0.0025;
// Points of a first capture by a generator, as the engine pays them.
constexpr int32_t kFangBonus = 5;
// A tow is let go once its centre is within this share of the reach, as the
// key runs let it go.
constexpr double kTief = 0.8;
// The craft's speed on the way in, field units a frame.
constexpr double kAnflug = 0.5;
// Frames: a run at most; the frames looked at after the merge.
constexpr int32_t kFrames = 3000;
constexpr int32_t kDanach = 200;
// Near the centre, field units: a fifth of the reach.
constexpr double kNahe = 24.0;

class KinderGeneratorPaar : public KinderSkriptTest, public ::testing::WithParamInterface<PaarFall> {
protected:
    const CQAreaGrv* Lebt(uint32_t id) const {
        const CQAreaGrv* g = reg->FindeGrv(id);
        return g && g->IstAktiv() && !g->IstExodusion() ? g : nullptr;
    }
    bool Frame() {
        area->FrameSchritt(false);
        ++frames;
        return frames < kFrames;
    }
    // The player's craft put at rest beside the number, away from the
    // generator, T pressed there, and the craft flown at the generator's
    // centre; T again once the tow's centre is within kTief of the reach.
    // Runs until the tow has ended, by the player or by what it touched.
    ::testing::AssertionResult SchleppeHinein(uint32_t id) {
        // The tractor cools down after letting go.
        while (reg->HolAreaMobil() && reg->HolAreaMobil()->GibAbkuehlung() > 0)
            if (!Frame()) return ::testing::AssertionFailure() << "the tractor did not cool down";
        CQAreaMbl* craft = reg->HolAreaMobil();
        const CQAreaGrv* zahl = Lebt(id);
        if (!craft || !zahl) return ::testing::AssertionFailure() << "no craft or number";
        const CQPunkt mitte = gen->GibPosition();
        const CQPunkt p = zahl->GibPosition();
        const double d = p.Abstand(mitte);
        const double ux = (p.X() - mitte.X()) / d, uy = (p.Y() - mitte.Y()) / d;
        const double abstand = 1.5 * (craft->GibRadius() + 15.0 + zahl->GibRadius());
        for (int32_t i = 0; i < 2; ++i) {
            craft->SetzePosition(CQPunkt(p.X() + abstand * ux, p.Y() + abstand * uy));
            craft->SetzeGeschwindigkeitXY(0.0, 0.0);
            // The first frame fills the craft's list of nearby bodies.
            if (!Frame()) return ::testing::AssertionFailure() << "bound";
        }
        craft->SchaltTraktor();
        if (!Lebt(id) || !Lebt(id)->IstGekoppelt()) return ::testing::AssertionFailure() << "not in tow";
        SetzeGeschwindigkeitVektor(*craft, -kAnflug * ux, -kAnflug * uy);
        while (Lebt(id) && Lebt(id)->IstGekoppelt()) {
            if (Lebt(id)->GibPosition().Abstand(mitte) < kTief * gen->GibRadiusRel()) {
                craft->SchaltTraktor();
                break;
            }
            if (!Frame()) return ::testing::AssertionFailure() << "the tow did not end";
        }
        // The craft brakes to rest where it is.
        if (reg->HolAreaMobil() == craft) craft->SetzeGeschwindigkeitXY(0.0, 0.0);
        return ::testing::AssertionSuccess();
    }

    CQTamerixArea* area = nullptr;
    CQTamerixAreaObj* reg = nullptr;
    CQMobile* gen = nullptr;
    int32_t frames = 0;
};

TEST_P(KinderGeneratorPaar, VerschmilztEinmal) {
    const PaarFall& f = GetParam();
    std::filesystem::create_directories("Txt");
    const std::string liste = "1+?4=5\n";
    SchreibeDatei("Txt/KinderSpiel_LevelNummer_19_RechenAufgaben.txt",
                  std::vector<uint8_t>(liste.begin(), liste.end()));
    Baue();
    ASSERT_NE(welt->pZufall, nullptr);
    welt->pZufall->Saeen(1);
    ASSERT_EQ(StarteLevel(LevelName(20)), 0);
    area = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
    ASSERT_NE(area, nullptr);
    reg = area->HolAreaObj();
    gen = reg->FindeObjekt(CQString("PG+"));
    ASSERT_NE(gen, nullptr);
    ASSERT_NE(reg->HolAreaMobil(), nullptr);
    ASSERT_FALSE(area->IstMaterie());
    CQSpieler* spieler = welt->HolSpieler();
    ASSERT_NE(spieler, nullptr);
    const CQPunkt mitte = gen->GibPosition();
    const double reichweite = gen->GibRadiusRel();

    // Two of the level's asteroids made the pair, above the generator and
    // below it; the others taken away.
    std::vector<CQAreaGrv*> zahlen;
    for (CQAreaGrv* g : reg->GibGrvListe())
        if (g->GibTypus() == CQMobGeo::TypAsteroid && g->IstAktiv()) zahlen.push_back(g);
    ASSERT_GE(zahlen.size(), 2u);
    const struct {
        double r;
        int32_t n;
        CQPunkt ort;
    } paar[2] = {{f.rGehalten, f.nGehalten, CQPunkt(mitte.X(), mitte.Y() - 350.0)},
                 {f.rSchlepp, f.nSchlepp, CQPunkt(mitte.X(), mitte.Y() + 350.0)}};
    uint32_t ids[2] = {};
    for (int32_t i = 0; i < 2; ++i) {
        CQAreaGrv* g = zahlen[i];
        g->SetzNeueDaten(CQMobGeo::TypAsteroid, paar[i].r, kDichte);
        g->SetzeName(CQString(("aa" + std::to_string(paar[i].n) + "." + std::to_string(i + 1) + "aa").c_str()));
        g->SetzePosition(paar[i].ort);
        g->SetzeGeschwindigkeitXY(0.0, 0.0);
        // Only bodies some frames old take part in collisions.
        g->SetzeAlter(1000);
        g->SetzeSchrittZahl(1000);
        ids[i] = g->GibId();
    }
    for (CQAreaGrv* g : reg->GibGrvListe())
        if (g->GibId() != ids[0] && g->GibId() != ids[1]) g->SetzeExodusion(true);
    ASSERT_TRUE(Frame());
    const int32_t bonusVorher = spieler->GibBonus();

    ASSERT_TRUE(SchleppeHinein(ids[0]));
    while (Lebt(ids[0]) && !(Lebt(ids[0])->IstGefangen() && Lebt(ids[0])->GibPosition().Abstand(mitte) < kNahe))
        ASSERT_TRUE(Frame()) << "the first not caught at the centre";
    ASSERT_TRUE(SchleppeHinein(ids[1]));

    // Which numbers the generator caught before they merged, and whether one
    // it held lost its hold while it was in play; the merged one keeps the
    // hold it took over.
    bool gefangen[2] = {true, false};
    bool losgelassen = false;
    const auto zaehle = [&](bool vorher) {
        for (int32_t i = 0; i < 2; ++i)
            if (const CQAreaGrv* g = Lebt(ids[i])) {
                if (g->IstGefangen()) gefangen[i] = gefangen[i] || vorher;
                else if (gefangen[i] || !vorher) losgelassen = true;
            }
    };
    const auto beide = [&] { return Lebt(ids[0]) && Lebt(ids[1]); };
    zaehle(beide());
    while (beide()) {
        ASSERT_TRUE(Frame()) << "no merge: " << Lebt(ids[1])->GibPosition().Abstand(mitte);
        zaehle(beide());
    }
    for (int32_t k = 0; k < kDanach; ++k) {
        area->FrameSchritt(false);
        zaehle(false);
    }
    int32_t bleiben = 0;
    for (CQAreaGrv* g : reg->GibGrvListe())
        if (g->IstAktiv() && !g->IstExodusion() && g->GibName().Left(2) == CQString("aa")) ++bleiben;
    EXPECT_EQ(bleiben, 1) << "merged more or less than once";
    const CQAreaGrv* neu = Lebt(ids[0]) ? Lebt(ids[0]) : Lebt(ids[1]);
    ASSERT_NE(neu, nullptr) << "both gone";
    EXPECT_EQ(neu->GibName().GibText(),
              "aa" + std::to_string(f.nGehalten + f.nSchlepp) + "." + std::to_string(neu->GibId()) + "aa");
    EXPECT_TRUE(neu->IstGefangen());
    EXPECT_FALSE(neu->IstGekoppelt());
    EXPECT_LT(neu->GibPosition().Abstand(mitte), reichweite);
    EXPECT_FALSE(losgelassen) << "a held number lost its hold";
    EXPECT_EQ(spieler->GibBonus() - bonusVorher, kFangBonus * (gefangen[0] + gefangen[1]));
    EXPECT_EQ(gen->GibPosition().X(), mitte.X());
    EXPECT_EQ(gen->GibPosition().Y(), mitte.Y());
}

// By the sum of the radii, from K20's smallest pair (two twos of 50) to its
// largest (two ones of 84); the held one the larger, the smaller, or alike.
INSTANTIATE_TEST_SUITE_P(
    K20, KinderGeneratorPaar,
    ::testing::Values(PaarFall{"Zwei50Zwei50", 50.0, 2, 50.0, 2}, PaarFall{"Eins60Zwei50", 60.0, 1, 50.0, 2},
                      PaarFall{"Zwei50Eins60", 50.0, 2, 60.0, 1}, PaarFall{"Eins60Eins60", 60.0, 1, 60.0, 1},
                      PaarFall{"Zwei62Zwei68", 62.0, 2, 68.0, 2}, PaarFall{"Eins84Zwei50", 84.0, 1, 50.0, 2},
                      PaarFall{"Zwei50Eins84", 50.0, 2, 84.0, 1}, PaarFall{"Eins70Zwei74", 70.0, 1, 74.0, 2},
                      PaarFall{"Zwei74Eins84", 74.0, 2, 84.0, 1}, PaarFall{"Eins84Eins84", 84.0, 1, 84.0, 1}),
    [](const ::testing::TestParamInfo<PaarFall>& info) { return std::string(info.param.name); });

}  // namespace
