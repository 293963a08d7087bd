// The rules of levels 7 to 10 played on the windowless area with the real
// task interpreter and level-end check: the player's craft placed through
// the registry's setters, frame by frame; which circles a bonus takes with
// it and the final circle's count.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPunkt.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "game/CQSpieler.h"
#include "levels/CQLevelFertig.h"
#include "tests/bahn/BahnSkript.h"
#include "tests/common/GeschwindigkeitVektor.h"

namespace {

// Frames a finished circle's tasks take at most: off, finished, one removal
// a frame.
constexpr int32_t kKreisEnde = 15;
// Frames of level 10's accident chain, and some.
constexpr int32_t kUnfallKette = 710;

class BahnRegeln : public BahnSkriptTest {
protected:
    void Lade(int32_t nummer) {
        Baue();
        ASSERT_EQ(StarteLevel(LevelName(nummer)), 0);
        area = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
        ASSERT_NE(area, nullptr);
        reg = area->HolAreaObj();
        fertig = area->HolLevelFertig();
        ASSERT_TRUE(reg && fertig && reg->HolAreaMobil());
    }
    CQMobile* Objekt(const char* name) const { return reg->FindeObjekt(CQString(name)); }
    CQAreaMbl* Spieler() const { return reg->HolAreaMobil(); }
    // One frame of the area and the level-end check.
    void Schritt() {
        area->FrameSchritt(false);
        fertig->Pruefe(false);
    }
    // The craft kept at the object's position with its velocity for n frames;
    // false when the object is gone before.
    bool Halte(const char* name, int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            const CQMobile* o = Objekt(name);
            if (!o) return false;
            Spieler()->SetzePosition(o->GibPosition());
            const double v = o->GibGeschwindigkeit();
            SetzeGeschwindigkeitVektor(*Spieler(), v * std::cos(o->GibRichtung()), v * std::sin(o->GibRichtung()));
            Schritt();
        }
        return true;
    }
    std::set<std::string> Vorhanden(const std::vector<std::string>& namen) const {
        std::set<std::string> da;
        for (const std::string& n : namen)
            if (reg->FindeObjekt(CQString(n.c_str()))) da.insert(n);
        return da;
    }

    CQTamerixArea* area = nullptr;
    CQTamerixAreaObj* reg = nullptr;
    CQLevelFertig* fertig = nullptr;
};

// Level 10: what taking one bonus circle leaves of the seven. The three C
// circles start on one point: the other two are set apart first.
struct BonusFall {
    const char* name;
    const char* kreis;
    std::set<std::string> bleiben;
};

const std::vector<std::string> kBoni10 = {"BonusA(100)", "BonusB(100)", "BonusC1(100)", "BonusC2(50)",
                                          "BonusC3(25)", "BonusD1(100)", "BonusD2(50)"};

class BahnBonusKette : public BahnRegeln, public ::testing::WithParamInterface<BonusFall> {};

TEST_P(BahnBonusKette, Level10NimmtMit) {
    const BonusFall& fall = GetParam();
    Lade(10);
    double dx = -150.0;
    for (const char* c : {"BonusC1(100)", "BonusC2(50)", "BonusC3(25)"}) {
        CQMobile* o = Objekt(c);
        ASSERT_NE(o, nullptr) << c;
        o->SetzePosition(CQPunkt(o->GibPosition().X() + dx, o->GibPosition().Y()));
        dx += 150.0;
    }
    Halte(fall.kreis, 1);
    for (int32_t i = 0; i < kKreisEnde; ++i) Schritt();
    EXPECT_EQ(Vorhanden(kBoni10), fall.bleiben);
    EXPECT_FALSE(fertig->IstBeendet());
}

INSTANTIATE_TEST_SUITE_P(
    Kreise, BahnBonusKette,
    ::testing::Values(
        BonusFall{"A", "BonusA(100)",
                  {"BonusB(100)", "BonusC1(100)", "BonusC2(50)", "BonusC3(25)", "BonusD1(100)", "BonusD2(50)"}},
        BonusFall{"B", "BonusB(100)", {"BonusC1(100)", "BonusC2(50)", "BonusC3(25)", "BonusD1(100)", "BonusD2(50)"}},
        BonusFall{"C1", "BonusC1(100)", {"BonusD1(100)", "BonusD2(50)"}},
        BonusFall{"C2", "BonusC2(50)", {"BonusD1(100)", "BonusD2(50)"}},
        BonusFall{"C3", "BonusC3(25)", {"BonusD1(100)", "BonusD2(50)"}},
        BonusFall{"D1", "BonusD1(100)", {}}, BonusFall{"D2", "BonusD2(50)", {}}),
    [](const ::testing::TestParamInfo<BonusFall>& info) { return std::string(info.param.name); });

// Level 10's final circle counts 300 frames in a row with both tanks at 50 %
// or more: leaving it or a tank below the bound starts the count again.
TEST_F(BahnRegeln, Level10LevelEndeZaehltNeu) {
    Lade(10);
    CQAreaMblKraftWerk* kw = Spieler()->GibKraftWerk();
    CQAreaMblTreibWerk* tw = Spieler()->GibTreibWerk();
    ASSERT_TRUE(kw && tw);
    // Tanks kept against the accidents and the plant's use: at twProzent
    // for the engine tank, a little above the bound for the plant's.
    const auto halte = [&](int32_t n, double twProzent) {
        for (int32_t i = 0; i < n; ++i) {
            kw->SetzeInhalt(0.51 * kw->GibKapazitaet());
            tw->SetzeInhalt(twProzent / 100.0 * tw->GibKapazitaet());
            Halte("LevelEnde", 1);
        }
    };
    const auto genommen = [&] {
        const auto* k = dynamic_cast<const CQAreaMbl*>(Objekt("LevelEnde"));
        return !k || k->IstErreicht();
    };
    // Through the accident chain with the engine tank below the bound: an
    // accident to a tank would cut it within the frame.
    halte(kUnfallKette, 40.0);
    EXPECT_FALSE(genommen());
    halte(299, 51.0);
    const CQMobile* ende = Objekt("LevelEnde");
    ASSERT_NE(ende, nullptr);
    Spieler()->SetzePosition(CQPunkt(ende->GibPosition().X() + 3.0 * ende->GibRadius(), ende->GibPosition().Y()));
    Schritt();
    halte(299, 51.0);
    EXPECT_FALSE(genommen()) << "leaving did not restart the count";
    halte(1, 49.0);
    halte(299, 51.0);
    EXPECT_FALSE(genommen()) << "a tank below 50 % did not restart the count";
    halte(1 + kKreisEnde, 51.0);
    EXPECT_TRUE(genommen());
    EXPECT_TRUE(fertig->IstBeendet());
    EXPECT_TRUE(fertig->IstErfolg());
    EXPECT_TRUE(Vorhanden(kBoni10).empty());
}

// Level 9: BonusB taken first takes BonusA with it unpaid.
TEST_F(BahnRegeln, Level9BonusBNimmtBonusAMit) {
    Lade(9);
    Halte("BonusB(50)", 1);
    for (int32_t i = 0; i < kKreisEnde; ++i) Schritt();
    EXPECT_EQ(Objekt("BonusA(50)"), nullptr);
    EXPECT_EQ(Objekt("BonusB(50)"), nullptr);
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), 50);
}

}  // namespace
