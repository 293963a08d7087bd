// A built-in level started by the world: the container's script read by the
// level reader, the start dialog among the play field's dialogs, and the
// container handed to the player profile.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "area/CQTamerixSpielFeld.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelDialog.h"
#include "levels/CQLevelFertig.h"
#include "levels/CQLevelSpiel.h"
#include "tests/common/ZeichenAuftraege.h"
#include "tests/levels/LevelSpielTest.h"

namespace {

class LevelSpielStart : public LevelSpielTest {
protected:
    int32_t Starte(const char* name) {
        welt->lSpielModus = CQWeltZustand::ModusSpiel;
        welt->SetzStartName(CQString(name));
        welt->bLevelStart = true;
        return welt->StarteLevel();
    }
};

TEST_F(LevelSpielStart, ErsterLevelFragtNachDemNamenAbFrameNull) {
    ASSERT_NE(welt->HolSpieler(), nullptr);
    ASSERT_EQ(Starte("TamerixLevel_1"), 0);
    EXPECT_EQ(welt->GibLevelNummer(), 1);
    CQTamerixSpielFeld* feld = welt->HolSpielFeld();
    ASSERT_NE(feld, nullptr);
    // The completion code came through the script's definitions.
    ASSERT_NE(feld->HolLevelFertig(), nullptr);
    ASSERT_EQ(feld->HolLevelFertig()->GibBedingungen().size(), 1u);
    EXPECT_EQ(feld->HolLevelFertig()->GibBedingungen().front()->GibCode(), 33);

    CQLevelDialogs* dialoge = feld->HolLevelDialoge();
    ASSERT_NE(dialoge, nullptr);
    ASSERT_EQ(dialoge->GibAnzahl(), 4);
    const CQLevelDialog* name = dialoge->GibDialog(0);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GibName().GibText(), "Name::Tamerix::Level::1");
    EXPECT_EQ(name->GibStart(), 0);
    ASSERT_NE(name->GibDialoge(), nullptr);
    ASSERT_FALSE(name->GibSkriptZeilen().empty());
    EXPECT_EQ(name->GibSkriptZeilen().front()->GibText(), "PAUSE");
    EXPECT_EQ(dialoge->GibDialog(1)->GibName().GibText(), "Befehle:::Tamerix::Level::1");
    EXPECT_EQ(dialoge->GibDialog(1)->GibStart(), 50005);
    EXPECT_EQ(dialoge->GibDialog(2)->GibStart(), 1000001);
    EXPECT_EQ(dialoge->GibDialog(3)->GibStart(), 1000002);

    const CQLevelSpiel* level = welt->HolSpieler()->GibLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->LevelNummer, 1);
    EXPECT_EQ(level->BasisPunkte, 100);
}

TEST_F(LevelSpielStart, WiederholterErsterLevelWartetMitDemNamen) {
    ASSERT_EQ(Starte("TamerixLevel_1"), 0);
    const CQLevelSpiel* erster = welt->HolSpieler()->GibLevel();
    ASSERT_NE(erster, nullptr);
    ASSERT_EQ(Starte("TamerixLevel_K1"), 0);
    EXPECT_NE(welt->HolSpieler()->GibLevel(), nullptr);
    const CQLevelDialogs* dialoge = welt->HolSpielFeld()->HolLevelDialoge();
    ASSERT_NE(dialoge, nullptr);
    EXPECT_EQ(dialoge->GibDialog(0)->GibStart(), 50005);
}

// The profile's level line begins with the points box of its container.
TEST_F(LevelSpielStart, LevelStandZeigtDiePunkteBox) {
    ASSERT_EQ(Starte("TamerixLevel_K3"), 0);
    welt->sSpielerName = "Anna";
    ASSERT_NE(welt->GibZeichnen(), nullptr);
    welt->GibZeichnen()->RuckSetzen();
    welt->HolSpieler()->ZeichneLevelStand(nullptr);
    const std::vector<ZeichenAuftrag> texte = TextAuftraege(*welt->GibZeichnen(), 20, 10001);
    ASSERT_EQ(texte.size(), 9u);
    EXPECT_EQ(texte[0].Text(), "Anna::Level::K 3-Punkte-System: ");
    EXPECT_EQ(texte[1].Text(), "BasisPunkte =   150     ");

    welt->HolSpieler()->SetzLevel(nullptr);
    welt->GibZeichnen()->RuckSetzen();
    welt->HolSpieler()->ZeichneLevelStand(nullptr);
    EXPECT_TRUE(TextAuftraege(*welt->GibZeichnen(), 20, 10001).empty());
}

// A level file of another name leaves the profile without container.
TEST_F(LevelSpielStart, DateiLevelNimmtDenContainer) {
    ASSERT_EQ(Starte("TamerixLevel_K3"), 0);
    ASSERT_NE(welt->HolSpieler()->GibLevel(), nullptr);
    EXPECT_EQ(welt->HolSpieler()->GibLevel()->BasisPunkte, 150);
    std::filesystem::create_directories("Lvl");
    const std::string text = "[LEVEL]\nLEVELNUMMER= 1001\n[]\n[SPIELFELD]\nSPIELFELD= 1600, 1200\n[]\n";
    SchreibeDatei("Lvl/Probe.lvx", std::vector<uint8_t>(text.begin(), text.end()));
    ASSERT_EQ(Starte("Probe"), 0);
    EXPECT_EQ(welt->HolSpieler()->GibLevel(), nullptr);
}

// A built-in level that cannot be read keeps the container the player had.
TEST_F(LevelSpielStart, UnlesbarerLevelBehaeltDenAlten) {
    ASSERT_EQ(Starte("TamerixLevel_K3"), 0);
    const CQLevelSpiel* vorher = welt->HolSpieler()->GibLevel();
    ASSERT_NE(vorher, nullptr);
    // No level 40 and no file of its name: the running game goes on.
    EXPECT_EQ(Starte("TamerixLevel_K40"), 0);
    EXPECT_EQ(welt->HolSpieler()->GibLevel(), vorher);
    EXPECT_EQ(welt->GibLevelNummer(), 40);
}

// Without script lines the level comes from the level folder by its name.
TEST_F(LevelSpielStart, OhneZeilenAusDerLevelDatei) {
    // A fill that appends nothing, with the level table's values.
    const CQEditionKinder kinder{[](CQLevelSpiel&) {}};
    SetzeEdition(&kinder);
    std::filesystem::create_directories("Lvl");
    const std::string text =
        "[LEVEL]\nLEVELNAME= Datei\nLEVELFERTIG= 3\n[]\n[SPIELFELD]\nSPIELFELD= 1600, 1200\n[]\n";
    SchreibeDatei("Lvl/TamerixLevel_K2.lvx", std::vector<uint8_t>(text.begin(), text.end()));
    ASSERT_EQ(Starte("TamerixLevel_K2"), 0);
    EXPECT_EQ(welt->sLevelName.GibText(), "Datei");
    ASSERT_NE(welt->HolSpieler()->GibLevel(), nullptr);
    EXPECT_EQ(welt->HolSpieler()->GibLevel()->BasisPunkte, 150);
    EXPECT_EQ(welt->HolSpieler()->GibLevel()->GibZeilen(), nullptr);
}

}  // namespace
