// The song edition's score (the bonus points alone) and its points box, on
// the requests a kept-mode scene manager holds.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQSpieler.h"
#include "levels/CQLevelSpiel.h"
#include "tests/common/ZeichenAuftraege.h"
#include "tests/lieder/LiederSkript.h"

namespace {

// Draws the points box for a given score and reads back the requests this leaves with the scene
// manager. Each case books a bonus and then a penalty on a player, copies the resulting bonus into
// a level and lets the level draw; the box's place, size and colours and its text must fit that
// total. World and player are made afresh for each case in SetUp.
struct KastenFall {
    const char* name;
    int32_t bonus;
    int32_t strafe;   // taken after the bonus
    int32_t punkte;   // the level's total
    double links;     // box's left edge on a 1280-pixel window
    double breite;
    uint8_t farbe;
    uint8_t zweite;
};

class LiederKasten : public LiederSkriptTest, public ::testing::WithParamInterface<KastenFall> {
protected:
    void SetUp() override {
        LiederSkriptTest::SetUp();
        BaueMit(1024, false);
        ASSERT_NE(welt->GibZeichnen(), nullptr);
        spieler = std::make_unique<CQSpieler>(welt.get(), CQString("Du"), CQString("LS1"));
    }
    std::unique_ptr<CQSpieler> spieler;
};

TEST_P(LiederKasten, BreiteUndFarben) {
    const KastenFall& f = GetParam();
    spieler->AddBonus(f.bonus);
    spieler->AddBonus(-f.strafe);
    CQLevelSpiel level;
    // Neither value may show in the box: the text drawn below must be the bonus alone.
    level.BasisPunkte = 500;
    level.TankReferenz = 100.0;
    // The score is the bonus points, with no lower limit.
    level.PunktSumme = spieler->GibBonus();
    EXPECT_EQ(level.PunktSumme, f.punkte);
    // Cleared so that the one box and one text counted below come from this draw alone.
    welt->GibZeichnen()->RuckSetzen();
    CQPunkt aus;
    const CQPunkt text = level.ZeichnePunkteSystem(aus, CQPunkt(0.0, 0.0), *spieler);
    const std::vector<ZeichenAuftrag> kaesten = ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtRechtEck, 20, 0);
    const std::vector<ZeichenAuftrag> texte = TextAuftraege(*welt->GibZeichnen(), 20, 10001);
    ASSERT_EQ(kaesten.size(), 1u);
    ASSERT_EQ(texte.size(), 1u);
    const CQZnObjekt& k = *kaesten[0].objekt;
    ASSERT_NE(k.Punkt1, nullptr);
    ASSERT_NE(k.Punkt2, nullptr);
    EXPECT_EQ(k.Punkt1->X(), f.links);
    EXPECT_EQ(k.Punkt1->Y(), 45.0);
    EXPECT_EQ(k.Punkt2->X() - k.Punkt1->X(), f.breite);
    EXPECT_EQ(k.Punkt2->Y(), 81.0);
    EXPECT_EQ(k.Farbe, f.farbe);
    EXPECT_EQ(k.FuellFarbe, f.farbe);
    EXPECT_EQ(texte[0].Text(), " " + std::to_string(f.punkte) + " ");
    EXPECT_EQ(texte[0].objekt->Farbe, f.zweite);
    EXPECT_EQ(text.X(), f.links);
    EXPECT_EQ(text.Y(), 56.0);
    EXPECT_EQ(aus.Y(), 56.0);
}

// " 0 " has three characters and " 1250 " six, at 11 each 33 and 66 wide; both boxes sit around
// 640, half the window. 3 less 10 reads back as 0, not -7, and takes the colours of zero.
INSTANTIATE_TEST_SUITE_P(
    Punkte, LiederKasten,
    ::testing::Values(KastenFall{"Null", 0, 0, 0, 624.0, 33.0, 249, 217},
                      KastenFall{"Sieben", 7, 0, 7, 624.0, 33.0, 201, 222},
                      KastenFall{"Tausend", 1250, 0, 1250, 607.0, 66.0, 201, 222},
                      KastenFall{"StrafeUeberBonus", 3, 10, 0, 624.0, 33.0, 249, 217}),
    [](const ::testing::TestParamInfo<KastenFall>& info) { return std::string(info.param.name); });

}  // namespace
