// The level game's factory: its table of levels with base points and tank
// reference, the numbers that are no level, the score that the shared
// routine gives with the table's values, and the commands dialog.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/CQString.h"
#include "editions/bahn/CQBahnLevels.h"
#include "levels/CQLevelSpiel.h"
#include "tests/bahn/BahnSkript.h"
#include "tests/common/FallName.h"

namespace {

// One row of the name table. When gebaut is false the test compares with zeros in place of
// basisPunkte and tankReferenz, so such a row would pass with other numbers in those two fields.
struct TabellenFall {
    const char* name;
    const char* levelName;
    int32_t basisPunkte;
    double tankReferenz;
    bool gebaut;  // the row has a script
};

class BahnTabelle : public BahnSkriptTest, public ::testing::WithParamInterface<TabellenFall> {};

// Builds a level from its name and compares it with the row. Baue() has to run first, because the
// level takes the world from welt.
TEST_P(BahnTabelle, WerteUndSkript) {
    const TabellenFall& fall = GetParam();
    Baue();
    const CQLevelSpiel level(welt.get(), CQString(fall.levelName));
    EXPECT_EQ(level.BasisPunkte, fall.gebaut ? fall.basisPunkte : 0);
    EXPECT_EQ(level.TankReferenz, fall.gebaut ? fall.tankReferenz : 0.0);
    // Holds both ways: a built level must have script lines, and a name whose number is no level
    // must have none.
    EXPECT_EQ(level.GibZeilenZahl() > 0, fall.gebaut);
    // The scores start at 0 for built and unbuilt levels alike, so BasisPunkte being set must not
    // leak into PunktSumme.
    for (int32_t punkte : {level.ZeitPunkte, level.WegePunkte, level.TankPunkte, level.PunktSumme})
        EXPECT_EQ(punkte, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BahnTabelle,
    ::testing::Values(TabellenFall{"Eins", "TamerixLevel_1", 2500, 200.0, true},
                      TabellenFall{"Zwei", "TamerixLevel_2", 5000, 200.0, true},
                      TabellenFall{"Drei", "TamerixLevel_3", 1750, 200.0, true},
                      TabellenFall{"Sechs", "TamerixLevel_6", 3000, 200.0, true},
                      TabellenFall{"Sieben", "TamerixLevel_7", 3000, 200.0, true},
                      TabellenFall{"Neun", "TamerixLevel_9", 2500, 0.0, true},
                      TabellenFall{"Null", "TamerixLevel_0", 0, 0.0, false},
                      TabellenFall{"Elf", "TamerixLevel_11", 0, 0.0, false},
                      TabellenFall{"Neunhundertneunundneunzig", "TamerixLevel_999", 0, 0.0, false},
                      TabellenFall{"Tausendzwei", "TamerixLevel_1002", 0, 0.0, false},
                      // The factory sees only the number.
                      TabellenFall{"KinderNameZwei", "TamerixLevel_K2", 5000, 200.0, true}),
    [](const ::testing::TestParamInfo<TabellenFall>& info) { return FallName(info.param.name); });

// One row looked up by number, without building a level or a world.
struct ZeilenFall {
    int32_t nummer;
    int32_t basisPunkte;
    double tankReferenz;
    bool nurWelt;
};

TEST(BahnLevelTabelle, ZeilenDerLevels) {
    // Row 1001 differs from the others: it gives no points and has no tank reference, yet it must
    // be found, carry NurWelt and have a Fuelle.
    const ZeilenFall faelle[] = {{1, 2500, 200.0, false}, {2, 5000, 200.0, false}, {3, 1750, 200.0, false},
                                 {4, 3000, 200.0, false}, {5, 6000, 200.0, false}, {6, 3000, 200.0, false},
                                 {7, 3000, 200.0, false}, {8, 6000, 200.0, false}, {9, 2500, 0.0, false},
                                 {10, 7200, 0.0, false},  {1001, 0, 0.0, true}};
    // Ten levels, 1 to 10, plus 1001. A new table row changes this count and needs its own line in
    // faelle, or its values go untested.
    EXPECT_EQ(BahnLevelZahl(), 11);
    for (const ZeilenFall& f : faelle) {
        const CQLevelZeile* z = FindeBahnLevel(f.nummer);
        // Fatal because z is dereferenced below; a missing row ends the whole test, and the rows
        // after it are not checked.
        ASSERT_NE(z, nullptr) << f.nummer;
        EXPECT_EQ(z->BasisPunkte, f.basisPunkte) << f.nummer;
        EXPECT_EQ(z->TankReferenz, f.tankReferenz) << f.nummer;
        EXPECT_EQ(z->NurWelt, f.nurWelt) << f.nummer;
        EXPECT_NE(z->Fuelle, nullptr) << f.nummer;
    }
    // 0 and 11 lie just outside 1 to 10, 1002 lies just past 1001, 999 falls in the gap between,
    // and -1 covers negative numbers.
    for (int32_t keine : {0, 11, 999, 1002, -1}) EXPECT_EQ(FindeBahnLevel(keine), nullptr) << keine;
}

// The container keeps the script after the factory's temporary level is gone.
TEST_F(BahnSkriptTest, ZeilenUeberlebenDenTemporaerenLevel) {
    Baue();
    const CQLevelSpiel level(welt.get(), CQString("TamerixLevel_2"));
    ASSERT_NE(level.GibZeilen(), nullptr);
    // Also guards the back() below, which is undefined on an empty vector.
    ASSERT_GT(level.GibZeilenZahl(), 100);
    EXPECT_EQ(ZeilenVon(level).back(), "[]");
    EXPECT_EQ(level.LevelNummer, 2);
    // The number taken from the name must arrive in the world as well as in the level.
    EXPECT_EQ(welt->GibLevelNummer(), 2);
}

// The commands dialog of the level game: the rows by the options' letters.
struct BefehleFall {
    const char* name;
    const char* optionen;
    std::vector<std::string> zeilen;  // id and key of each row
};

class BahnBefehle : public BahnSkriptTest, public ::testing::WithParamInterface<BefehleFall> {};

// Puts together the expected rows: five fixed ones, then mitte, then seven fixed ones, then ende.
// With two rows in mitte and three in ende that makes 5 + 2 + 7 + 3 = 17; with both empty it makes
// 12.
std::vector<std::string> Grund(std::vector<std::string> mitte, std::vector<std::string> ende = {}) {
    std::vector<std::string> z = {"hw101 01016", "hw102 01017", "hw103 01018", "hw104 01019", "hw105 01020"};
    z.insert(z.end(), mitte.begin(), mitte.end());
    for (const char* r : {"hw106 01022", "hw107 01023", "hw108 01024", "hw109 01025", "hw110 01026",
                          "hw111 01027", "hw112 01028"})
        z.push_back(r);
    z.insert(z.end(), ende.begin(), ende.end());
    return z;
}

// Builds the whole expected script, from the opening DIALOG to the closing DIALOG(), so order, ids
// and texts are all checked. The level is made without a name here, so the 7 in the title comes
// from SetzLevelNummer.
TEST_P(BahnBefehle, ZeilenNachOptionen) {
    const BefehleFall& fall = GetParam();
    Baue();
    welt->SetzLevelNummer(7);
    CQLevelSpiel level(welt.get());
    level.AddLevelDialog(welt.get(), CQString(fall.optionen));
    SkriptZeilen soll = {"DIALOG(Befehle:::Tamerix::Level::7, 50005, 50005)", "PAUSE"};
    for (const std::string& r : fall.zeilen) {
        // Splits "hw105F 01021" at index 6 into the id "hw105F" and the key "01021". Each row
        // needs the blank: without it npos + 1 wraps to 0 and the whole string would be looked up
        // as the key.
        const std::string::size_type blank = r.find(' ');
        // The expected text comes from the same world, so this test pins which key a row uses, not
        // its wording.
        const CQString text = welt->HolText(CQString(r.substr(blank + 1).c_str()), CQString());
        soll.push_back("HINWEIS(" + r.substr(0, blank) + " | " + std::string(text.CStr(), text.GetLength()) + ")");
    }
    soll.push_back("DIALOG()");
    EXPECT_TRUE(GleicheZeilen(ZeilenVon(level), soll));
}

// The order of the letters matters less than the place of the rows: T and F rows follow hw105,
// with T before F, while Z rows come after hw112.
INSTANTIATE_TEST_SUITE_P(
    Optionen, BahnBefehle,
    ::testing::Values(BefehleFall{"F", "F", Grund({"hw105F 01021"})},
                      BefehleFall{"Z", "Z", Grund({}, {"hw113 01029", "hw114 01030", "hw115 01031"})},
                      BefehleFall{"TFZ", "TFZ", Grund({"hw105T 01032", "hw105F 01021"},
                                                      {"hw113 01029", "hw114 01030", "hw115 01031"})},
                      BefehleFall{"Leer", "", Grund({})},
                      // Small letters select nothing.
                      BefehleFall{"Klein", "tfz", Grund({})}),
    [](const ::testing::TestParamInfo<BefehleFall>& info) { return FallName(info.param.name); });

// The first row reads "BEDIENUNG:", the tractor's text is the key table's.
TEST_F(BahnSkriptTest, BefehleBeginnenMitBedienung) {
    Baue();
    welt->SetzLevelNummer(3);
    CQLevelSpiel level(welt.get());
    level.AddLevelDialog(welt.get(), CQString("F"));
    const SkriptZeilen z = ZeilenVon(level);
    // Fatal, since the checks below index into z; index 1 holds the PAUSE line.
    ASSERT_GT(z.size(), 3u);
    EXPECT_EQ(z[0], "DIALOG(Befehle:::Tamerix::Level::3, 50005, 50005)");
    EXPECT_EQ(z[2], "HINWEIS(hw101 | BEDIENUNG:)");
}

// A language table lacking a key leaves its text empty; a text equal to its
// key is no text either.
TEST_F(BahnSkriptTest, BefehleMitLueckenhafterSprachTabelle) {
    std::filesystem::create_directories("Txt");
    // Three cases in two lines: 01016 is absent, 01017 has its own key as text, and 01018 has a
    // real text. They show up in this order as the rows at z[2], z[3] and z[4].
    const std::string datei = "01017 \"01017\"\n01018 \"A/D\"\n";
    // Written before Baue(), so that the table is in place when the world is built.
    SchreibeDatei("Txt/TextDaten.de", std::vector<uint8_t>(datei.begin(), datei.end()));
    Baue();
    welt->SetzLevelNummer(2);
    CQLevelSpiel level(welt.get());
    level.AddLevelDialog(welt.get(), CQString());
    const SkriptZeilen z = ZeilenVon(level);
    ASSERT_GT(z.size(), 5u);
    // With this table the title loses its "Befehle:" part as well; only "::Tamerix::Level::2"
    // remains.
    EXPECT_EQ(z[0], "DIALOG(::Tamerix::Level::2, 50005, 50005)");
    EXPECT_EQ(z[2], "HINWEIS(hw101 | )");
    EXPECT_EQ(z[3], "HINWEIS(hw102 | )");
    EXPECT_EQ(z[4], "HINWEIS(hw103 | A/D)");
}

// The name question of the level game, and the children's edition's form
// of the same builder.
TEST_F(BahnSkriptTest, NamensFrageDerBahn) {
    Baue();
    CQLevelSpiel level(welt.get());
    level.AddStartDialog(welt.get());
    const SkriptZeilen z = ZeilenVon(level);
    // An exact count, so an added or dropped line fails here before the rows are read by index.
    ASSERT_EQ(z.size(), 8u);
    EXPECT_EQ(z[2], "HINWEIS(hw13 | Eine Frage:)");
    EXPECT_EQ(z[3], "SCHALTER(ANREDE | Darf man Du sagen? | 1)");
}

}  // namespace
