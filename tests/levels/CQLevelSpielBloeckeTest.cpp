// The standard blocks of the built-in scripts: the definitions as the text
// reader takes them, and the dialog lines with the texts of the moment.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/CQEdition.h"
#include "base/CQMapStringToString.h"
#include "levels/CQLevelLeser.h"
#include "levels/CQLevelSpiel.h"
#include "tests/levels/LevelSpielTest.h"

namespace {

using Zeilen = std::vector<std::string>;

// Counts the lines that begin with anfang. compare clips its range to the length of the line, so a
// line shorter than the prefix, even an empty one, is merely unequal and nothing throws.
int32_t ZaehleAnfang(const Zeilen& zeilen, const std::string& anfang) {
    return static_cast<int32_t>(std::count_if(zeilen.begin(), zeilen.end(), [&](const std::string& z) {
        return z.compare(0, anfang.size(), anfang) == 0;
    }));
}

// The block has 87 lines: the opening [DEFINITIONEN], the closing [] and the 85 definitions that
// the reader's table must hold. A definition added or dropped therefore moves both numbers
// together.
TEST_F(LevelSpielTest, DefinitionenGehenInDieTabelleDesLesers) {
    CQLevelSpiel level;
    level.AddDefinitionen();
    const Zeilen zeilen = Texte(level);
    ASSERT_EQ(zeilen.size(), 87u);
    EXPECT_EQ(zeilen.front(), "[DEFINITIONEN]");
    EXPECT_EQ(zeilen.back(), "[]");

    CQLevelLeser leser(level.GibZeilen());
    // The block leaves no script line.
    EXPECT_TRUE(leser.GibZeilen().empty());
    const CQMapStringToString* tabelle = leser.GibDefinitionen();
    ASSERT_NE(tabelle, nullptr);
    EXPECT_EQ(tabelle->GetCount(), 85);
    const std::pair<const char*, const char*> erwartet[] = {
        {"@_LVLFTG_ERFOLGLOS_EXODUS_GRAVITATOR", "48"},
        {"@_LVLFTG_ERFOLGLOS_OBJEKTE_AUSSERHALB_RADAR", "49"},
        {"@_LVLFTG_ASTEROIDRAMMSTOSS", "50"},
        {"@_LVLFTG_KEINE_OBJEKTE", "1"},
        {"@_LVLFTG_ALLE_BUCHSTABENZIELKREISE_FERTIG", "62"},
        {"@_BFL_ZOOMGRENZIMRADAROBJ", "85"},
        {"@_SILO_WAFFEN_KKG", "10000"},
        {"@_IMMERTEST", "1"},
    };
    for (const auto& [name, wert] : erwartet) {
        CQString gefunden;
        EXPECT_TRUE(tabelle->Lookup(CQString(name), gefunden)) << name;
        EXPECT_EQ(gefunden.GibText(), wert) << name;
    }
    // The reader puts the table value in place of the name after the equals sign and drops the
    // blank before it, so the text is exactly 48. HoleGanzzahl resolves the name the same way and
    // gives a number.
    EXPECT_EQ(leser.HoleText("LEVELFERTIG= @_LVLFTG_ERFOLGLOS_EXODUS_GRAVITATOR").GibText(), "48");
    EXPECT_EQ(leser.HoleGanzzahl("LEVELFERTIG= @_LVLFTG_ALLE_ZIELKREISE_FERTIG"), 33);
}

// One option string with the rows expected from it. Twelve HINWEIS rows come without options; F
// and T add one each and Z adds three, so F T Z gives 12 + 1 + 1 + 3 = 17 and F T gives 14.
// hinweise is that total, and the flags tell which optional rows are present.
struct OptionenFall {
    const char* fall;
    const char* optionen;
    int32_t hinweise;
    bool traktor;
    bool pfad;
    bool ansicht;
};

class LevelDialogOptionen : public LevelSpielTest, public ::testing::WithParamInterface<OptionenFall> {};

TEST_P(LevelDialogOptionen, Hinweise) {
    const OptionenFall& f = GetParam();
    welt->SetzLevelNummer(4);
    CQLevelSpiel level;
    level.AddLevelDialog(welt.get(), CQString(f.optionen));
    const Zeilen z = Texte(level);
    ASSERT_GE(z.size(), 3u);
    EXPECT_EQ(z[0], "DIALOG(Befehle:::Tamerix::Level::4, 50005, 50005)");
    EXPECT_EQ(z[1], "PAUSE");
    EXPECT_EQ(z[2], "HINWEIS(hw101 | BEDIENUNG(W/S/A/D alternativ mit Pfeiltasten):)");
    EXPECT_EQ(z.back(), "DIALOG()");
    EXPECT_EQ(ZaehleAnfang(z, "HINWEIS("), f.hinweise);
    // The prefix reaches from the id to the key, so the plain hw105 row is not counted here. An
    // exact count of 1 or 0 also catches a row written twice.
    EXPECT_EQ(ZaehleAnfang(z, "HINWEIS(hw105T |    'T'"), f.traktor ? 1 : 0);
    EXPECT_EQ(ZaehleAnfang(z, "HINWEIS(hw105F |    'F'"), f.pfad ? 1 : 0);
    EXPECT_EQ(ZaehleAnfang(z, "HINWEIS(hw113 "), f.ansicht ? 1 : 0);
}

// ZFT gives the same counts as F T Z, so neither the order nor the blanks in the option string
// matter. f t z gives the bare twelve: the letters are matched by case.
INSTANTIATE_TEST_SUITE_P(
    Faelle, LevelDialogOptionen,
    ::testing::Values(OptionenFall{"FTZ", "F T Z", 17, true, true, true},
                      OptionenFall{"FT", "F T", 14, true, true, false},
                      OptionenFall{"F", "F", 13, false, true, false},
                      OptionenFall{"Leer", "", 12, false, false, false},
                      OptionenFall{"ZusammenGeschrieben", "ZFT", 17, true, true, true},
                      OptionenFall{"KleinBuchstaben", "f t z", 12, false, false, false}),
    [](const ::testing::TestParamInfo<OptionenFall>& i) { return std::string(i.param.fall); });

TEST_F(LevelSpielTest, LevelDialogReihenfolge) {
    welt->SetzLevelNummer(30);
    CQLevelSpiel level;
    level.AddLevelDialog(welt.get(), "F T Z");
    const Zeilen z = Texte(level);
    // Each row its own id: a dialog keeps one text per id.
    const Zeilen ids = {"hw101", "hw102", "hw103",  "hw104", "hw105", "hw105T", "hw105F", "hw106", "hw107",
                        "hw108", "hw109", "hw110", "hw111", "hw112", "hw113",  "hw114",  "hw115"};
    // Three lines frame the rows: the DIALOG head, PAUSE and the closing DIALOG(). Row i is
    // therefore z[i + 2], and hw105, the fifth id, is z[6].
    ASSERT_EQ(z.size(), ids.size() + 3);
    // HINWEIS( is eight characters long, so the id starts at position 8. Comparing up to the blank
    // and the bar keeps hw105T from passing for hw105.
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(z[i + 2].substr(8, ids[i].size() + 2), ids[i] + " |") << i;
    EXPECT_EQ(z[6], "HINWEIS(hw105 |    'X'       >> Bremsen)");
    EXPECT_EQ(z[7], "HINWEIS(hw105T |    'T'       >> Traktor EIN/AUS)");
    EXPECT_EQ(z[8], "HINWEIS(hw105F |    'F'       >> Pfadvorschlag EIN/AUS)");
}

// The two levels are separate objects, so the memory of the first build sits in the factory that
// GibFabrik returns and not in the level. The first dialog gets frame 0, the second 50005. The
// test needs StartDialogGebaut to be clear when it begins.
TEST_F(LevelSpielTest, StartDialogNurBeimErstenMalAbFrameNull) {
    const Zeilen erwartet = {
        "DIALOG(Name::Tamerix::Level::1, 0)",
        "PAUSE",
        "HINWEIS(hw13 | * Eltern *:)",
        "SCHALTER(ANREDE | Darf man Du sagen? | 1)",
        "WENN(ANREDE==0)",
        "FRAGE(SPIELERNAME:16 | Wie wollet IHR genannt werden? | SPIELERNAME)",
        "FRAGE(SPIELERNAME:16 | Dein Spieler-Name? | SPIELERNAME)",
        "DIALOG()",
    };
    CQLevelSpiel erster;
    erster.AddStartDialog(welt.get());
    EXPECT_EQ(Texte(erster), erwartet);
    EXPECT_TRUE(CQLevelSpiel::GibFabrik().StartDialogGebaut);
    CQLevelSpiel zweiter;
    zweiter.AddStartDialog(welt.get());
    const Zeilen z = Texte(zweiter);
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z[0], "DIALOG(Name::Tamerix::Level::1, 50005)");
    EXPECT_EQ(Zeilen(z.begin() + 1, z.end()), Zeilen(erwartet.begin() + 1, erwartet.end()));
}

TEST_F(LevelSpielTest, ErsterLevelZweimalGebaut) {
    CQLevelSpiel erster(welt.get(), CQString("TamerixLevel_1"));
    CQLevelSpiel zweiter(welt.get(), CQString("TamerixLevel_1"));
    const Zeilen a = Texte(erster);
    const Zeilen b = Texte(zweiter);
    // The named constructor follows the same flag as the direct calls: two builds of level 1 give
    // one head each, first with frame 0, then with 50005.
    EXPECT_EQ(ZaehleAnfang(a, "DIALOG(Name::Tamerix::Level::1, 0)"), 1);
    EXPECT_EQ(ZaehleAnfang(b, "DIALOG(Name::Tamerix::Level::1, 50005)"), 1);
    // Other levels carry no start dialog.
    CQLevelSpiel zweiterLevel(welt.get(), CQString("TamerixLevel_2"));
    EXPECT_EQ(ZaehleAnfang(Texte(zweiterLevel), "DIALOG(Name::"), 0);
}

TEST_F(LevelSpielTest, LevelNummerInKoepfenUndWiederholHinweisen) {
    CQLevelSpiel level(welt.get(), CQString("TamerixLevel_K7"));
    const Zeilen z = Texte(level);
    EXPECT_EQ(ZaehleAnfang(z, "DIALOG(Befehle:::Tamerix::Level::7, 50005, 50005)"), 1);
    EXPECT_EQ(ZaehleAnfang(z, "DIALOG(Erfolg::Tamerix::Level::7, 1000001)"), 1);
    EXPECT_EQ(ZaehleAnfang(z, "DIALOG(Erfolglos::Tamerix::Level::7, 1000002)"), 1);
    EXPECT_EQ(ZaehleAnfang(z, "HINWEIS(hw201 | Gratulation, Level::7 ist geschafft!)"), 1);
    EXPECT_EQ(ZaehleAnfang(z, "HINWEIS(hw202 | Schade, Level::7 ist nicht geschafft!)"), 1);
}

TEST_F(LevelSpielTest, WiederholDialoge) {
    welt->SetzLevelNummer(12);
    CQLevelSpiel level;
    level.AddDialog1000001(welt.get());
    level.AddDialog1000002(welt.get());
    const Zeilen erwartet = {
        "DIALOG(Erfolg::Tamerix::Level::12, 1000001)",
        "PAUSE",
        "HINWEIS(hw201 | Gratulation, Level::12 ist geschafft!)",
        "SCHALTER(WIEDERHOLUNG | Noch einmal, Punkte verbessern? | 0)",
        "DIALOG()",
        "DIALOG(Erfolglos::Tamerix::Level::12, 1000002)",
        "PAUSE",
        "HINWEIS(hw202 | Schade, Level::12 ist nicht geschafft!)",
        "SCHALTER(WIEDERHOLUNG | Noch einmal versuchen? | 1)",
        "DIALOG()",
    };
    // Comparing the whole list fixes the order too: each block is appended in the order of the
    // calls. Besides head and texts, the last field of the WIEDERHOLUNG switch differs, 0 after
    // success and 1 after failure.
    EXPECT_EQ(Texte(level), erwartet);
}

// Without language table every text is empty; the lines stay.
TEST_F(LevelSpielTest, OhneTexteBleibenDieZeilen) {
    // The world has number 3, but the blocks are given nullptr instead of it, so the lines show
    // level 0.
    welt->SetzLevelNummer(3);
    CQLevelSpiel level;
    level.AddDialog1000002(nullptr);
    level.AddStartDialog(nullptr);
    const Zeilen z = Texte(level);
    // Five lines of the failure dialog and eight of the start dialog make 13, so z[7] is the third
    // line of the second block. Fixed signs such as the comma and the stars stay around the empty
    // texts.
    ASSERT_EQ(z.size(), 13u);
    EXPECT_EQ(z[0], "DIALOG(::Tamerix::Level::0, 1000002)");
    EXPECT_EQ(z[2], "HINWEIS(hw202 | , Level::0 )");
    EXPECT_EQ(z[3], "SCHALTER(WIEDERHOLUNG |  | 1)");
    EXPECT_EQ(z[7], "HINWEIS(hw13 | *  *:)");
}

// An edition with blocks of its own replaces the engine's.
class EigeneBloecke : public CQEditionKinder {
public:
    using CQEditionKinder::CQEditionKinder;
    // Returning true tells the level that the block is done, and the engine then leaves out its
    // own.
    bool AddStartDialog(CQLevelSpiel& level, CQTamerixWelt*) const override {
        level.AddZeile("START");
        return true;
    }
    bool AddLevelDialog(CQLevelSpiel& level, CQTamerixWelt*, const CQString& optionen) const override {
        level.AddZeile("BEFEHLE " + optionen);
        return true;
    }
    bool AddDialog1000001(CQLevelSpiel& level, CQTamerixWelt*) const override {
        level.AddZeile("ERFOLG");
        return true;
    }
};

TEST_F(LevelSpielTest, EditionErsetztDieBloecke) {
    const EigeneBloecke eigene(&ProbeSkript);
    SetzeEdition(&eigene);
    CQLevelSpiel level(welt.get(), CQString("TamerixLevel_1"));
    const Zeilen z = Texte(level);
    EXPECT_EQ(ZaehleAnfang(z, "START"), 1);
    EXPECT_EQ(ZaehleAnfang(z, "BEFEHLE F"), 1);
    EXPECT_EQ(ZaehleAnfang(z, "ERFOLG"), 1);
    EXPECT_EQ(ZaehleAnfang(z, "DIALOG(Name::"), 0);
    // The failure dialog is the engine's in every edition.
    EXPECT_EQ(ZaehleAnfang(z, "DIALOG(Erfolglos::Tamerix::Level::1, 1000002)"), 1);
    // The flag belongs to the engine's start dialog, so a start block from the edition leaves it
    // clear.
    EXPECT_FALSE(CQLevelSpiel::GibFabrik().StartDialogGebaut);
}

}  // namespace
