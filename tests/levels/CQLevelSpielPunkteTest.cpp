// The points box of a built-in level, on the requests a kept-mode scene
// manager holds.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/CQSprache.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQSpieler.h"
#include "levels/CQLevelSpiel.h"
#include "tests/common/ZeichenAuftraege.h"
#include "tests/levels/LevelSpielTest.h"

namespace {

// Input figures with the lines they must give. punktSumme is set freely and shown as it is: in
// Level12 the parts 300 - 12 - 3 + 45 would make 330, yet the box shows 270. The colour follows
// the sum: 217 at zero, 222 for -8, 1 and the larger sums.
struct BoxFall {
    const char* fall;
    int32_t levelNummer;
    int32_t basis;
    int32_t punktSumme;
    double tankReferenz;
    int32_t bonus;
    const char* titel;
    const char* basisZeile;
    const char* tankZeile;
    const char* summenZeile;
    uint8_t farbe;
};

class PunkteBox : public LevelSpielTest, public ::testing::WithParamInterface<BoxFall> {
protected:
    // The base SetUp has to run first, since welt is used right after it. The name set on the
    // world differs from the two given to the player, and the titles show that the box takes the
    // world's.
    void SetUp() override {
        LevelSpielTest::SetUp();
        ASSERT_NE(welt->GibZeichnen(), nullptr);
        welt->sSpielerName = "DerNeue";
        spieler = std::make_unique<CQSpieler>(welt.get(), CQString("Du"), CQString("Anders"));
    }
    std::vector<ZeichenAuftrag> Kaesten() const {
        return ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtRechtEck, 20, 0);
    }
    std::vector<ZeichenAuftrag> Zeilen() const { return TextAuftraege(*welt->GibZeichnen(), 20, 10001); }

    std::unique_ptr<CQSpieler> spieler;
};

TEST_P(PunkteBox, Zeilen) {
    const BoxFall& f = GetParam();
    welt->SetzLevelNummer(f.levelNummer);
    spieler->AddBonus(f.bonus);
    // This level has no world of its own; the box is drawn through the world of the player.
    CQLevelSpiel level;
    level.BasisPunkte = f.basis;
    level.ZeitPunkte = -12;
    level.WegePunkte = -3;
    level.TankPunkte = 45;
    level.PunktSumme = f.punktSumme;
    level.TankReferenz = f.tankReferenz;
    welt->GibZeichnen()->RuckSetzen();
    CQPunkt aus;
    const CQPunkt ende = level.ZeichnePunkteSystem(aus, CQPunkt(30.0, 40.0), *spieler);
    EXPECT_EQ(ende.X(), 30.0);
    EXPECT_NEAR(ende.Y(), 40.0 + CQLevelSpiel::PunkteSystemHoehe, 1e-9);
    EXPECT_EQ(aus.Y(), ende.Y());
    // Seven boxed rows of 21 units make a height of 147, so 40 becomes 187. The end point comes
    // back both as the result and in aus.
    EXPECT_EQ(aus.IntY(), 187);

    const std::vector<ZeichenAuftrag> zeilen = Zeilen();
    ASSERT_EQ(zeilen.size(), 9u);
    std::vector<std::string> texte;
    for (const ZeichenAuftrag& z : zeilen) {
        texte.push_back(z.Text());
        EXPECT_EQ(z.objekt->Farbe, f.farbe);
        EXPECT_EQ(z.objekt->Kennung, 127);
    }
    // Figures are right-aligned to five columns and followed by five blanks. A longer one such as
    // 1234567 widens its line instead of being cut.
    const std::vector<std::string> erwartet = {
        f.titel,
        f.basisZeile,
        "ZeitPunkte  =   -12     ",
        "WegePunkte  =    -3     ",
        f.tankZeile,
        std::string("Bonus       = ") + (f.bonus > 0 ? "   25" : "    0") + "     ",
        "            -------    ",
        f.summenZeile,
        "            =======     ",
    };
    EXPECT_EQ(texte, erwartet);

    // Each boxed line lies on a box of its text's size, in the box colour.
    const std::vector<ZeichenAuftrag> kaesten = Kaesten();
    ASSERT_EQ(kaesten.size(), 7u);
    // Texts 6 and 8 are the rules of dashes and equals signs and have no box. Seven boxes thus
    // face nine texts, and the sum, text 7, pairs with box 6.
    const std::size_t mitKasten[] = {0, 1, 2, 3, 4, 5, 7};
    const double oben[] = {40.0, 61.0, 82.0, 103.0, 124.0, 145.0, 166.0};
    for (std::size_t i = 0; i < kaesten.size(); ++i) {
        const CQZnObjekt& k = *kaesten[i].objekt;
        ASSERT_NE(k.Punkt1, nullptr);
        ASSERT_NE(k.Punkt2, nullptr);
        EXPECT_EQ(k.Punkt1->X(), 30.0) << i;
        EXPECT_NEAR(k.Punkt1->Y(), oben[i], 1e-9) << i;
        // Eight units per character, trailing blanks included: the BasisPunkte line of Level12 has
        // 24 characters, hence a box 192 units wide.
        EXPECT_NEAR(k.Punkt2->X() - k.Punkt1->X(), 8.0 * erwartet[mitKasten[i]].size(), 1e-9) << i;
        EXPECT_NEAR(k.Punkt2->Y() - k.Punkt1->Y(), 14.0, 1e-9) << i;
        EXPECT_EQ(k.Farbe, 249);
        EXPECT_EQ(k.FuellFarbe, 249);
    }
}

// The level number is padded to two places: 5 gives K 5, 1001 runs over, and 0 leaves two blanks.
// A tank reference of 0 puts a dash in place of the 45.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PunkteBox,
    ::testing::Values(
        BoxFall{"Level12", 12, 300, 270, 100.0, 0, "DerNeue::Level::K12-Punkte-System: ",
                "BasisPunkte =   300     ", "TankPunkte  =    45     ", "PunktSumme  =   270     ", 222},
        BoxFall{"Level5", 5, 150, -8, 100.0, 25, "DerNeue::Level::K 5-Punkte-System: ",
                "BasisPunkte =   150     ", "TankPunkte  =    45     ", "PunktSumme  =    -8     ", 222},
        BoxFall{"Level0SummeNull", 0, 0, 0, 100.0, 0, "DerNeue::Level::K  -Punkte-System: ",
                "BasisPunkte =     0     ", "TankPunkte  =    45     ", "PunktSumme  =     0     ", 217},
        BoxFall{"OhneTankReferenz", 1001, 0, 1, 0.0, 0, "DerNeue::Level::K1001-Punkte-System: ",
                "BasisPunkte =     0     ", "TankPunkte  =     -     ", "PunktSumme  =     1     ", 222},
        BoxFall{"SiebenStellen", 9, 1234567, 15000, 100.0, 25, "DerNeue::Level::K 9-Punkte-System: ",
                "BasisPunkte = 1234567     ", "TankPunkte  =    45     ", "PunktSumme  = 15000     ", 222}),
    [](const ::testing::TestParamInfo<BoxFall>& i) { return std::string(i.param.fall); });

// The box drawn frame after frame follows every change of a figure, the
// player's name, the level number and the tank reference.
TEST_F(PunkteBox, FolgtDenAenderungenVonFrameZuFrame) {
    welt->SetzLevelNummer(4);
    CQLevelSpiel level;
    level.BasisPunkte = 100;
    level.TankReferenz = 100.0;
    // Each call resets the requests first, so the nine lines belong to one frame. Drawing twice
    // without a change must give equal texts and not pile up lines.
    auto texte = [&]() {
        welt->GibZeichnen()->RuckSetzen();
        CQPunkt aus;
        level.ZeichnePunkteSystem(aus, CQPunkt(0.0, 0.0), *spieler);
        std::vector<std::string> t;
        for (const ZeichenAuftrag& z : Zeilen()) t.push_back(z.Text());
        return t;
    };
    const std::vector<std::string> erst = texte();
    ASSERT_EQ(erst.size(), 9u);
    EXPECT_EQ(texte(), erst);

    level.BasisPunkte = 90;
    level.PunktSumme = 7;
    level.TankReferenz = 0.0;
    welt->sSpielerName = "Anna";
    welt->SetzLevelNummer(5);
    spieler->AddBonus(25);
    const std::vector<std::string> dann = texte();
    ASSERT_EQ(dann.size(), 9u);
    EXPECT_EQ(dann[0], "Anna::Level::K 5-Punkte-System: ");
    EXPECT_EQ(dann[1], "BasisPunkte =    90     ");
    EXPECT_EQ(dann[4], "TankPunkte  =     -     ");
    EXPECT_EQ(dann[5], "Bonus       =    25     ");
    EXPECT_EQ(dann[7], "PunktSumme  =     7     ");
}

// A missing text leaves the label empty; the line keeps its value.
TEST_F(PunkteBox, OhneSpracheLeereNamen) {
    delete welt->pSprache;
    // Cleared after the delete so that drawing finds no language rather than a pointer to freed
    // memory.
    welt->pSprache = nullptr;
    welt->SetzLevelNummer(3);
    CQLevelSpiel level;
    welt->GibZeichnen()->RuckSetzen();
    CQPunkt aus;
    level.ZeichnePunkteSystem(aus, CQPunkt(0.0, 0.0), *spieler);
    const std::vector<ZeichenAuftrag> zeilen = Zeilen();
    ASSERT_EQ(zeilen.size(), 9u);
    EXPECT_EQ(zeilen[0].Text(), "DerNeue::Level::K 3- ");
    EXPECT_EQ(zeilen[1].Text(), "=     0     ");
    // The dash comes from TankReferenz, which is 0 in a new level, and not from the missing text.
    EXPECT_EQ(zeilen[4].Text(), "=     -     ");
}

// Without a world nothing is drawn, and the caller still goes on below.
TEST_F(PunkteBox, OhneWeltNurDerPlatz) {
    // A player built without a world gives the box nothing to draw on. The end is still 5 + 147 =
    // 152, the same step down as in a drawn box.
    CQSpieler ohneWelt;
    CQLevelSpiel level;
    welt->GibZeichnen()->RuckSetzen();
    CQPunkt aus;
    const CQPunkt ende = level.ZeichnePunkteSystem(aus, CQPunkt(5.0, 5.0), ohneWelt);
    EXPECT_NEAR(ende.Y(), 152.0, 1e-9);
    EXPECT_TRUE(Zeilen().empty());
}

}  // namespace
