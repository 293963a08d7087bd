// The [LEVEL] section reader: what it keeps and what it hands the world.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/CQMapStringToString.h"
#include "levels/CQLevelLeserLevl.h"
#include "tests/common/FeldWeltTest.h"

using Texte = std::vector<std::string>;

namespace {

// Lines in a list as the level reader holds them; owned.
struct Zeilen {
    // Makes one heap string per text, because the reader works on a list of pointers and trims the
    // strings in place.
    explicit Zeilen(const Texte& t) {
        for (const std::string& z : t) liste.push_back(new CQString(z));
    }
    ~Zeilen() {
        for (CQString* z : liste) delete z;
    }
    // Copying is forbidden because two copies would delete the same strings.
    Zeilen(const Zeilen&) = delete;
    Zeilen& operator=(const Zeilen&) = delete;
    std::vector<CQString*> liste;
};

class LevlLeser : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt();
        // Names beginning with "@_" are looked up in this table. The entries stand in for the
        // definitions a level file would refer to, and they are there before any test reads.
        definitionen.SetAt("@_LVLFTG_ALLE_ZIELKREISE_FERTIG", "33");
        definitionen.SetAt("@_LVLFTG_AREAASTEROIDEN_WENIGER_ALS", "19");
        definitionen.SetAt("@_NAECHSTES", "Level2");
    }

    // The strings live only until this function returns, so whatever a test asks the reader for
    // later has to come from the reader's own copies. The text table is taken away again after
    // each read.
    bool Lese(const Texte& t, int32_t durchgang = 1, int32_t neuAnfang = 1) {
        Zeilen z(t);
        const bool ergebnis = leser.Lese(welt.get(), &z.liste, &definitionen, durchgang, neuAnfang);
        leser.SetzTextTabelle(nullptr);
        return ergebnis;
    }

    CQMapStringToString definitionen;
    CQLevelLeserLevl leser;
};

// Input and expected outcome of one section. The arguments durchgang and neuAnfang go to Lese
// unchanged; ergebnis is its result and neu the reader's IstNeu afterwards.
struct LevlFall {
    const char* name;
    Texte zeilen;
    int32_t durchgang;
    int32_t neuAnfang;
    bool ergebnis;
    bool neu;
    const char* fertig;   // the completion text
    const char* weiter;   // the world's next level
    int32_t nummer;       // the world's level number
};

class LevlFaelle : public LevlLeser, public ::testing::WithParamInterface<LevlFall> {};

// Each case runs in its own fixture with a new world, so an expected "" or 0 means that the
// section left the world's starting value alone.
TEST_P(LevlFaelle, Abschnitt) {
    const LevlFall& f = GetParam();
    EXPECT_EQ(Lese(f.zeilen, f.durchgang, f.neuAnfang), f.ergebnis);
    EXPECT_EQ(leser.IstNeu(), f.neu);
    // Several LEVELFERTIG lines are joined with ", ", and a parameter stays attached with its
    // colon: the names for 33 and 19, the second with ":-1", become "33, 19:-1". An empty
    // parameter drops the colon, so "19:" becomes "19".
    EXPECT_EQ(leser.GibLevelFertig().GibText(), f.fertig);
    EXPECT_EQ(welt->sLevelWeiter.GibText(), f.weiter);
    EXPECT_EQ(welt->GibLevelNummer(), f.nummer);
}

// Keys and values are case-sensitive and the equals sign must follow the key directly:
// "levelnummer= 7" and "LEVELNUMMER = 7" are both ignored. Without LEVELTYP the level is new
// exactly when neuAnfang is 1; with it, only the exact text NEU counts. An empty or unknown next
// level becomes "KEINER", while no line at all leaves "". Values take effect line by line, so a
// section without its end line returns false yet has already set number 4. In a second file only
// LEVELFERTIG still counts here.
INSTANTIATE_TEST_SUITE_P(
    Faelle, LevlFaelle,
    ::testing::Values(
        LevlFall{"LeeresWeiterIstKeiner", {"[LEVEL]", "LEVELWEITER=", "[]"}, 1, 1, true, true, "", "KEINER", 0},
        LevlFall{"UnbekannteDefinitionIstKeiner", {"[LEVEL]", "LEVELWEITER= @_FEHLT", "[]"}, 1, 1, true, true,
                 "", "KEINER", 0},
        LevlFall{"WeiterAusDefinition", {"[LEVEL]", "LEVELWEITER= @_NAECHSTES", "[]"}, 1, 1, true, true, "",
                 "Level2", 0},
        LevlFall{"TypNeuOhneNeuanfang", {"[LEVEL]", "LEVELTYP= NEU", "[]"}, 1, 0, true, true, "", "", 0},
        LevlFall{"TypKleinGeschrieben", {"[LEVEL]", "LEVELTYP= neu", "[]"}, 1, 1, true, false, "", "", 0},
        LevlFall{"TypAnders", {"[LEVEL]", "LEVELTYP= DAZU", "[]"}, 1, 1, true, false, "", "", 0},
        LevlFall{"OhneTypNeuanfangIstNeu", {"[LEVEL]", "[]"}, 1, 1, true, true, "", "", 0},
        LevlFall{"OhneTypWeiterlesenNichtNeu", {"[LEVEL]", "[]"}, 1, 0, true, false, "", "", 0},
        LevlFall{"ZweiFertigZeilen",
                 {"[LEVEL]", "LEVELFERTIG= @_LVLFTG_ALLE_ZIELKREISE_FERTIG",
                  "LEVELFERTIG= @_LVLFTG_AREAASTEROIDEN_WENIGER_ALS:-1", "[]"},
                 1, 1, true, true, "33, 19:-1", "", 0},
        LevlFall{"FertigZahlMitParameter", {"[LEVEL]", "LEVELFERTIG= 9:1234", "LEVELFERTIG= 19", "[]"}, 1, 1,
                 true, true, "9:1234, 19", "", 0},
        LevlFall{"FertigLeererParameter", {"[LEVEL]", "LEVELFERTIG= 19:", "[]"}, 1, 1, true, true, "19", "", 0},
        LevlFall{"NummerMitBlanksDavor", {"[LEVEL]", "    LEVELNUMMER= 7", "[]"}, 1, 1, true, true, "", "", 7},
        LevlFall{"NummerMitBlankVorGleich", {"[LEVEL]", "LEVELNUMMER = 7", "[]"}, 1, 1, true, true, "", "", 0},
        LevlFall{"NummerKleinGeschrieben", {"[LEVEL]", "levelnummer= 7", "[]"}, 1, 1, true, true, "", "", 0},
        LevlFall{"NummerKeineZahl", {"[LEVEL]", "LEVELNUMMER= abc", "[]"}, 1, 1, true, true, "", "", 0},
        LevlFall{"ZeilenDavorUeberlesen", {"LEVELNUMMER= 5", "  [LEVEL]", "LEVELNUMMER= 3", "[]"}, 1, 1, true,
                 true, "", "", 3},
        LevlFall{"ZweiterDurchgangNurFertig",
                 {"[LEVEL]", "LEVELNUMMER= 9", "LEVELWEITER= X", "LEVELTYP= NEU", "LEVELFERTIG= 5", "[]"}, 2, 0,
                 true, false, "5", "", 0},
        LevlFall{"OhneEndeZeileFalsch", {"[LEVEL]", "LEVELNUMMER= 4", "LEVELFERTIG= 3"}, 1, 1, false, true,
                 "3", "", 4},
        LevlFall{"OhneAbschnittFalsch", {"LEVELNUMMER= 4", "[]"}, 1, 1, false, true, "", "", 0},
        LevlFall{"NachEndeNichts", {"[LEVEL]", "[]", "LEVELNUMMER= 4"}, 1, 1, true, true, "", "", 0}),
    [](const ::testing::TestParamInfo<LevlFall>& i) { return std::string(i.param.name); });

// The world gets its values during the read, without a further call. The world's level name loses
// its extension while the reader keeps the full text, and the playing time goes into two fields of
// the world. The two group start values are ones that leave the player's results as they are.
TEST_F(LevlLeser, WerteGehenBeimLesenAnDieWelt) {
    ASSERT_TRUE(Lese({"[LEVEL]", "LEVELGRUPPE= 2", "LEVELNAME= Probe.lvx", "LEVELSPIELZEIT= 1500",
                      "LEVELGRUPPENSTART= 4", "LEVELGRUPPENSTART= -1", "[]"}));
    EXPECT_EQ(welt->lLevelGruppe, 2);
    EXPECT_EQ(leser.GibLevelGruppe(), 2);
    EXPECT_EQ(welt->sLevelName.GibText(), "Probe");
    EXPECT_EQ(leser.GibLevelName().GibText(), "Probe.lvx");
    EXPECT_EQ(welt->lSpielZeit, 1500);
    EXPECT_EQ(welt->lSpielZeit2, 1500);
    EXPECT_EQ(leser.GibLevelSpielZeit(), 1500);
}

TEST_F(LevlLeser, StartZufallUndPause) {
    // Constructed: the chained file's values.
    EXPECT_EQ(leser.GibStartZufall(), 211004);
    EXPECT_EQ(leser.GibStartPause(), 1);
    // The second argument makes this a later file of a chain, so the constructed seed has to
    // survive it.
    ASSERT_TRUE(Lese({"[LEVEL]", "[]"}, 2, 0));
    EXPECT_EQ(leser.GibStartZufall(), 211004);
    // A fresh start does not reseed unless told to.
    ASSERT_TRUE(Lese({"[LEVEL]", "[]"}));
    // A first file without STARTZUFALL sets the value to 0 and does not leave the constructed one
    // standing.
    EXPECT_EQ(leser.GibStartZufall(), 0);
    ASSERT_TRUE(Lese({"[LEVEL]", "STARTZUFALL= 77", "STARTPAUSE= 0", "[]"}));
    EXPECT_EQ(leser.GibStartZufall(), 77);
    EXPECT_EQ(leser.GibStartPause(), 0);
    // Only the first file of a chain sets them.
    ASSERT_TRUE(Lese({"[LEVEL]", "STARTZUFALL= 5", "STARTPAUSE= 1", "[]"}, 2, 0));
    EXPECT_EQ(leser.GibStartZufall(), 77);
    EXPECT_EQ(leser.GibStartPause(), 0);
}

// LEVELLADEN is read in every file of a chain, unlike most other values. It has to be emptied at
// the start of each read: if "B.lvx" were still there after the third file, the chain would go on
// loading it.
TEST_F(LevlLeser, LadenGiltJeDateiUndDieLetzteZeileZaehlt) {
    ASSERT_TRUE(Lese({"[LEVEL]", "LEVELLADEN= A.lvx", "LEVELLADEN= B.lvx", "[]"}, 2, 0));
    EXPECT_EQ(leser.GibLevelLaden().GibText(), "B.lvx");
    ASSERT_TRUE(Lese({"[LEVEL]", "[]"}, 3, 0));
    EXPECT_EQ(leser.GibLevelLaden().GibText(), "");
}

// Neither the known word nor an unknown one changes the kind of field; both reads also succeed.
TEST_F(LevlLeser, SpielFeldArtBleibtNull) {
    ASSERT_TRUE(Lese({"[LEVEL]", "LEVELSPIELFELD= AREA", "[]"}));
    EXPECT_EQ(leser.GibSpielFeldArt(), 0);
    ASSERT_TRUE(Lese({"[LEVEL]", "LEVELSPIELFELD= ANDERS", "[]"}));
    EXPECT_EQ(leser.GibSpielFeldArt(), 0);
}

// Trimming changes the caller's own strings, and it begins with the lines in front of the section.
// It stops at the end line, so whoever reads the list next finds later lines with their blanks. No
// definition table is needed as long as no value refers to one.
TEST_F(LevlLeser, ZeilenWerdenLinksBeschnitten) {
    Zeilen z({"  vorher", "   [LEVEL]", "  LEVELNAME= x", "  []", "  danach"});
    ASSERT_TRUE(leser.Lese(welt.get(), &z.liste, nullptr, 1, 1));
    EXPECT_EQ(z.liste[0]->GibText(), "vorher");
    EXPECT_EQ(z.liste[1]->GibText(), "[LEVEL]");
    EXPECT_EQ(z.liste[3]->GibText(), "[]");
    // Lines after the section are not visited.
    EXPECT_EQ(z.liste[4]->GibText(), "  danach");
}

TEST_F(LevlLeser, OhneWeltOderZeilenFalschAberZurueckgesetzt) {
    // Fills the reader with values that differ from its defaults, LEVELTYP= DAZU among them, so
    // that the checks below can tell a reset from a reader that was never used.
    ASSERT_TRUE(Lese({"[LEVEL]", "LEVELNAME= Alt", "LEVELFERTIG= 3", "LEVELLADEN= x", "LEVELTYP= DAZU", "[]"}));
    Zeilen z({"[LEVEL]", "LEVELNAME= Neu", "[]"});
    // The reset comes before the check for a missing world: the call fails, but the old values are
    // gone and the name "Neu" from the lines was not taken either.
    EXPECT_FALSE(leser.Lese(nullptr, &z.liste, nullptr, 1, 1));
    EXPECT_EQ(leser.GibLevelName().GibText(), "TEST");
    EXPECT_EQ(leser.GibLevelWeiter().GibText(), "SELBER");
    EXPECT_TRUE(leser.IstNeu());
    EXPECT_EQ(leser.GibLevelFertig().GibText(), "");
    EXPECT_EQ(leser.GibLevelLaden().GibText(), "");
    // The same refusal with a world but without lines.
    EXPECT_FALSE(leser.Lese(welt.get(), nullptr, nullptr, 1, 1));
}

}  // namespace
