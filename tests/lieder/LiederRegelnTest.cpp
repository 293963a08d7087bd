// The song edition's rules: its level factory, success dialog, default
// player, menu texts, level-end check and the music switch.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/CQBinStream.h"
#include "editions/lieder/CQLiederLevels.h"
#include "levels/CQLevelFertig.h"
#include "tests/common/SpeicherStream.h"
#include "tests/lieder/LiederSkript.h"

namespace {

// Checks the fixed rules of the song edition. A level name goes through the factory and must give
// a script or nothing, and the level table is read directly by number. Dialog lines, the starting
// player, menu texts and the music switch are read from a world built for each case. The last test
// needs no world and sets the edition's yes/no rules against those of the base edition.
struct FabrikFall {
    const char* name;
    const char* levelName;
    bool gebaut;
    double tankReferenz;
    const char* weiter;  // the chain line, for a built level
};

class LiederFabrik : public LiederSkriptTest, public ::testing::WithParamInterface<FabrikFall> {};

TEST_P(LiederFabrik, BautNachNummer) {
    const FabrikFall& f = GetParam();
    BaueMit(1024, true);
    const CQLevelSpiel level(welt.get(), CQString(f.levelName));
    const SkriptZeilen z = ZeilenVon(level);
    // A number without a level gives an empty script, not a failure, and its points and tank
    // reference stay 0, so the checks below hold for those cases as well.
    EXPECT_EQ(!z.empty(), f.gebaut);
    EXPECT_EQ(level.BasisPunkte, 0);
    EXPECT_EQ(level.PunktSumme, 0);
    EXPECT_EQ(level.TankReferenz, f.tankReferenz);
    if (f.weiter) {
        bool gefunden = false;
        for (const std::string& zeile : z) gefunden = gefunden || zeile == f.weiter;
        EXPECT_TRUE(gefunden) << f.weiter;
    }
}

// Level 1 answers to three spellings: KK1, K1 and the bare number. 0, 11, 30 and 1000 have no
// level; 1001 ends the chain, built but with a tank reference of 0 and KEINER as its successor.
INSTANTIATE_TEST_SUITE_P(
    Nummern, LiederFabrik,
    ::testing::Values(FabrikFall{"Null", "TamerixLevel_KK0", false, 0.0, nullptr},
                      FabrikFall{"Elf", "TamerixLevel_KK11", false, 0.0, nullptr},
                      FabrikFall{"Dreissig", "TamerixLevel_KK30", false, 0.0, nullptr},
                      FabrikFall{"Tausend", "TamerixLevel_KK1000", false, 0.0, nullptr},
                      FabrikFall{"Eins", "TamerixLevel_KK1", true, 100.0, "LEVELWEITER= TamerixLevel_KK2"},
                      FabrikFall{"KinderName", "TamerixLevel_K1", true, 100.0, "LEVELWEITER= TamerixLevel_KK2"},
                      FabrikFall{"NeuesSpiel", "TamerixLevel_1", true, 100.0, "LEVELNUMMER= 1"},
                      FabrikFall{"Ende", "TamerixLevel_KK1001", true, 0.0, "LEVELWEITER= KEINER"},
                      FabrikFall{"Zwei", "TamerixLevel_KK2", true, 100.0, "LEVELWEITER= TamerixLevel_KK3"},
                      FabrikFall{"Drei", "TamerixLevel_KK3", true, 100.0, "LEVELWEITER= TamerixLevel_KK4"},
                      FabrikFall{"Vier", "TamerixLevel_KK4", true, 100.0, "LEVELWEITER= TamerixLevel_KK5"},
                      FabrikFall{"Fuenf", "TamerixLevel_KK5", true, 100.0, "LEVELWEITER= TamerixLevel_KK6"},
                      FabrikFall{"Sechs", "TamerixLevel_KK6", true, 100.0, "LEVELWEITER= TamerixLevel_KK7"},
                      FabrikFall{"Sieben", "TamerixLevel_KK7", true, 100.0, "LEVELWEITER= TamerixLevel_KK8"},
                      FabrikFall{"Acht", "TamerixLevel_KK8", true, 100.0, "LEVELWEITER= TamerixLevel_KK9"}),
    [](const ::testing::TestParamInfo<FabrikFall>& info) { return std::string(info.param.name); });

// Levels 1 to 10 carry base points 0 and tank reference 100, the end level
// 0 and 0.
TEST(LiederLevelTabelle, Werte) {
    for (int32_t n = 1; n <= 10; ++n) {
        const CQLevelZeile* z = FindeLiederLevel(n);
        ASSERT_NE(z, nullptr) << n;
        EXPECT_EQ(z->BasisPunkte, 0);
        EXPECT_EQ(z->TankReferenz, 100.0);
        EXPECT_FALSE(z->NurWelt);
    }
    // The end level must be found before its fields are read, since a number the table lacks gives
    // null.
    ASSERT_NE(FindeLiederLevel(1001), nullptr);
    EXPECT_TRUE(FindeLiederLevel(1001)->NurWelt);
    EXPECT_EQ(FindeLiederLevel(1001)->TankReferenz, 0.0);
    for (int32_t n : {0, 11, 30, 1000}) EXPECT_EQ(FindeLiederLevel(n), nullptr) << n;
}

TEST_F(LiederSkriptTest, ErfolgsDialogFragtNochEinmal) {
    BaueMit(1024, false);
    welt->SetzLevelNummer(3);
    CQLevelSpiel level(welt.get());
    level.AddDialog1000001(welt.get());
    level.AddDialog1000002(welt.get());
    const SkriptZeilen z = ZeilenVon(level);
    // Each dialog writes five lines, and the slice and z[8] below rely on that count: index 8 is 5
    // + 3, the fourth line of the second dialog, whose switch ends in 1 where the success dialog's
    // ends in 0.
    ASSERT_EQ(z.size(), 10u);
    EXPECT_TRUE(GleicheZeilen(SkriptZeilen(z.begin(), z.begin() + 5),
                              {"DIALOG(Erfolg::Tamerix::Level::3, 1000001)", "PAUSE",
                               "HINWEIS(hw201 | Gratulation, Level::3 ist geschafft!)",
                               "SCHALTER(WIEDERHOLUNG | Noch einmal? | 0)", "DIALOG()"}));
    EXPECT_EQ(z[8], "SCHALTER(WIEDERHOLUNG | Noch einmal versuchen? | 1)");
}

// The default player is "LS" and the computer number; an options file of
// another version leaves it.
struct SpielerFall {
    const char* name;
    const char* version;  // null: no options file
    const char* erwartet;
};

class LiederSpieler : public LiederSkriptTest, public ::testing::WithParamInterface<SpielerFall> {};

TEST_P(LiederSpieler, Vorgabe) {
    const SpielerFall& f = GetParam();
    if (f.version) {
        // The file holds version, player name, form of address and two 32-bit numbers, in this
        // order. It has to be on disk before the world is built, because the constructor already
        // settles the player's name.
        CQSpeicherOStream os;
        os.WriteString(f.version);
        os.WriteString("Gespeichert");
        os.WriteString("Sie");
        Schreibe(os, int32_t{1});
        Schreibe(os, int32_t{3});
        std::filesystem::create_directories("Save");
        SchreibeDatei("Save/Tamerix.opttx3qq", os.GibBytes());
    }
    // Built here and not with BaueMit, which passes "#1": the default name is LS and the digits
    // after the #, so LS148035889.
    welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(1280, 1024).release(), CQString("#148035889"));
    EXPECT_EQ(welt->sSpielerName.GibText(), f.erwartet);
    // Name and form of address are taken from the file together or not at all: a rejected file
    // leaves "Du" although it holds "Sie".
    EXPECT_EQ(welt->sAnrede.GibText(), std::string(f.erwartet) == "Gespeichert" ? "Sie" : "Du");
}

INSTANTIATE_TEST_SUITE_P(
    Optionen, LiederSpieler,
    ::testing::Values(SpielerFall{"OhneDatei", nullptr, "LS148035889"},
                      SpielerFall{"AndereVersion", "3.0.1-16", "LS148035889"},
                      SpielerFall{"GleicheVersion", "3.0.1-17", "Gespeichert"}),
    [](const ::testing::TestParamInfo<SpielerFall>& info) { return std::string(info.param.name); });

TEST_F(LiederSkriptTest, MenueUndGruppenTexte) {
    BaueMit(1024, false);
    const CQEdition::StartMenuSchluessel s = GibEdition().GibStartMenuSchluessel();
    EXPECT_EQ(welt->HolText(CQString(s.pNeu), CQString()).GibText(), " LiederSpiel (Neu) ");
    EXPECT_EQ(welt->HolText(CQString(s.pGruppe1), CQString()).GibText(), "* LiederSpiel (von Vorne) *");
    EXPECT_EQ(welt->GruppenTitel(1).GibText(), "LiederSpiel");
    EXPECT_EQ(welt->GruppenTitel(2).GibText(), "Zugleine");
    CQString titel;
    for (int32_t t = 0; t < 3; ++t) {
        ASSERT_TRUE(GibEdition().HighScoreTitel(*welt, t, titel));
        EXPECT_EQ(titel.GibText(), "LiederSpiel");
    }
}

// Without the music check file the switch goes off: no music list, and the
// levels have no circles.
TEST_F(LiederSkriptTest, OhneMusikDateiKeineNotenKreise) {
    // The switch is global and outlives a test, so its start is set here and not taken over from
    // whichever test ran before.
    MusikAn = false;
    BaueMit(1024, false);
    EXPECT_FALSE(MusikAn);
    EXPECT_EQ(welt->HolMusik(), nullptr);
    const SkriptZeilen z = Skript(1, 0);
    // compare looks at no more than the first six characters, so shorter and empty lines simply
    // count as different.
    for (const std::string& zeile : z) EXPECT_NE(zeile.compare(0, 6, "MOBIL."), 0) << zeile;
}

// Each switch is asked of both editions, so a changed default in the base is noticed as well as a
// lost override in the song edition.
TEST(LiederEdition, SchalterUndRegeln) {
    const CQEditionLieder lieder;
    const CQEdition grund;
    EXPECT_TRUE(lieder.MitMusikAmStart());
    EXPECT_FALSE(grund.MitMusikAmStart());
    EXPECT_FALSE(lieder.MitNullPunkteEnde());
    EXPECT_TRUE(grund.MitNullPunkteEnde());
    EXPECT_FALSE(lieder.MitTabellenAmLevelEnde());
    EXPECT_TRUE(grund.MitTabellenAmLevelEnde());
    EXPECT_FALSE(lieder.MitStartDialogVersatz());
    EXPECT_TRUE(grund.MitStartDialogVersatz());
}

}  // namespace
