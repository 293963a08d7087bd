// The world at the end of a level: the check of each step and what follows
// the finished level, and the level-end line of the status overlay.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "area/CQTamerixArea.h"
#include "game/CQAreaEinstellungen.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "levels/CQLevelFertig.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/ZeichenAuftraege.h"

namespace {

// A world on a headless window with a level's play field of level 1 ("K1",
// started from a saved game) whose end wait is one step from reporting.
class WeltLevelEnde : public FeldWeltTest {
protected:
    // The fixture's own area is released before NeueArea, which gives the world the play field
    // that the tests work on. A failed ASSERT in here keeps the test body from running, so the
    // tests use the field, the player and fertig without further null checks.
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(800.0, 600.0)));
        area.reset();
        CQAreaEinstellungen w;
        w.ptFeldGroesse.Setze(2000.0, 1500.0);
        w.ptFensterGroesse.Setze(800.0, 600.0);
        ASSERT_NE(welt->NeueArea(w), nullptr);
        ASSERT_NE(welt->HolSpielFeld(), nullptr);
        fertig = welt->HolSpielFeld()->HolLevelFertig();
        ASSERT_NE(fertig, nullptr);
        ASSERT_NE(welt->HolSpieler(), nullptr);
        welt->SetzLevelNummer(1);
        welt->sLevelName = "K1";
        welt->sStartName = "Anna#start";
        welt->lSpielZeit2 = 1000;
        // The level-end check does nothing at frame 0 or while the world is paused. A new area
        // with these settings leaves the pause on, so the frame number and the pause flag have to
        // be set after NeueArea.
        welt->lFrameZahl = 5;
        welt->bPause = false;
        welt->bLevelStart = false;
    }
    // The level has ended; the next unpaused check reports it.
    void EndeGezeigt(bool erfolg) {
        fertig->SetzBeendet(true);
        fertig->SetzErfolg(erfolg);
        // The wait runs down with the checks: from 2 the very next PrufLevelFertig reports the
        // end, from 3 it takes two calls.
        fertig->SetzAbspann(2);
    }

    // Taken from the current play field and not owned here. A further NeueArea call makes another
    // field current, so the pointer would have to be fetched again.
    CQLevelFertig* fertig = nullptr;
};

// ---- what follows a finished level ------------------------------------------

struct KettenFall {
    const char* name;
    const char* weiter;        // the level's next level
    const char* wiederholung;  // the repeat answer
    bool erfolg;
    bool nochmalTaste;         // the restart key was pressed
    // Return value of PrufLevelFertig: 1 in the rows that end the program run (beenden), 0 in the
    // others, also when a level start is requested.
    int32_t ergebnis;
    bool beenden;
    bool levelStart;
    // Without a level start the saved game's "Anna#start" stays. With one, the start name equals
    // the level name, so a repeat begins the level afresh and not from the saved game.
    const char* startName;
    const char* levelName;
};

class LevelKette : public WeltLevelEnde, public ::testing::WithParamInterface<KettenFall> {};

// Runs a single check with the end wait at 2, so the whole consequence has to show after one call.
// The restart key takes a path of its own: it requests the start but leaves the end wait, the
// repeat answer and the film flag as they were.
TEST_P(LevelKette, FuehrtZurFolge) {
    const KettenFall& f = GetParam();
    EndeGezeigt(f.erfolg);
    welt->sLevelWeiter = f.weiter;
    welt->sWiederholung = f.wiederholung;
    welt->bLevelNochmal = f.nochmalTaste;
    // Both flags start as true, because only then does the test see that a reported level end
    // clears them.
    welt->bFilm = true;
    welt->bEingefroren = true;

    EXPECT_EQ(welt->PrufLevelFertig(), f.ergebnis);
    EXPECT_EQ(welt->bBeenden, f.beenden);
    EXPECT_EQ(welt->bLevelStart, f.levelStart);
    EXPECT_FALSE(welt->bLevelNochmal);
    EXPECT_EQ(welt->HolStartName(), CQString(f.startName));
    EXPECT_EQ(welt->HolLevelName(), CQString(f.levelName));
    if (f.nochmalTaste) {
        // The key holds the check: the end wait and the answer stay.
        EXPECT_EQ(fertig->GibAbspann(), 2);
        EXPECT_EQ(welt->sWiederholung, CQString(f.wiederholung));
        EXPECT_TRUE(welt->bFilm);
    } else {
        // The answer is used up by the decision, also where it had no effect, so an old "Ja"
        // cannot repeat the next level.
        EXPECT_EQ(welt->sWiederholung, CQString("Nein"));
        EXPECT_FALSE(welt->bFilm);
        EXPECT_FALSE(welt->bEingefroren);
    }
}

// The rows show the order of the decision. "selber" or an empty next level stays put even with
// "Ja"; otherwise "Ja" in any spelling repeats the level, solved or not; otherwise "keiner" or a
// failed level ends the run; what remains goes on to the next level. "K2.lvx" becomes "K2", as the
// extension is cut off. In the last row the key restarts K1 although the next level is "KEINER".
INSTANTIATE_TEST_SUITE_P(
    Folgen, LevelKette,
    ::testing::Values(
        KettenFall{"SelberKlein", "selber", "Ja", true, false, 0, false, false, "Anna#start", "K1"},
        KettenFall{"OhneNaechsten", "", "Nein", false, false, 0, false, false, "Anna#start", "K1"},
        KettenFall{"Keiner", "keiner", "Nein", true, false, 1, true, false, "Anna#start", "K1"},
        KettenFall{"NaechsterNein", "K2", "Nein", true, false, 0, false, true, "K2", "K2"},
        KettenFall{"NaechsterMitEndung", "K2.lvx", "Nein", true, false, 0, false, true, "K2", "K2"},
        KettenFall{"NaechsterJa", "K2", "Ja", true, false, 0, false, true, "K1", "K1"},
        KettenFall{"GescheitertJa", "K2", "jA", false, false, 0, false, true, "K1", "K1"},
        KettenFall{"GescheitertNein", "K2", "Nein", false, false, 1, true, false, "Anna#start", "K1"},
        KettenFall{"NochmalTaste", "KEINER", "Ja", true, true, 0, false, true, "K1", "K1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeltLevelEnde, WartetAufDasEndeDerAbspannZeit) {
    welt->sLevelWeiter = "KEINER";
    EndeGezeigt(true);
    // Replaces the 2 set by EndeGezeigt: the first check only shortens the wait and returns 0, the
    // second returns 1 and sets bBeenden.
    fertig->SetzAbspann(3);
    EXPECT_EQ(welt->PrufLevelFertig(), 0);
    EXPECT_FALSE(welt->bBeenden);
    EXPECT_EQ(welt->PrufLevelFertig(), 1);
    EXPECT_TRUE(welt->bBeenden);
}

// A check that is held back must not use up the end wait either, so it is still 2 after frame 0
// and after the pause. That is why the last call can report at once.
TEST_F(WeltLevelEnde, ImErstenSchrittUndInDerPauseKeineFolge) {
    welt->sLevelWeiter = "KEINER";
    EndeGezeigt(true);
    welt->lFrameZahl = 0;
    EXPECT_EQ(welt->PrufLevelFertig(), 0);
    EXPECT_EQ(fertig->GibAbspann(), 2);
    welt->lFrameZahl = 5;
    welt->bPause = true;
    EXPECT_EQ(welt->PrufLevelFertig(), 0);
    EXPECT_EQ(fertig->GibAbspann(), 2);
    // A pending single step counts as running.
    welt->lEinzelSchritte = 1;
    EXPECT_EQ(welt->PrufLevelFertig(), 1);
}

// The first level of a pack solved: its record, then the next level.
TEST_F(WeltLevelEnde, GeloesterLevelFuehrtZumNaechsten) {
    fertig->LeseText("4");  // a condition met at once, with success
    welt->sLevelWeiter = "K2";
    welt->sWiederholung = "Nein";
    int32_t schritte = 0;
    // The check that requests the next level also returns 0, so the expectation inside the loop
    // holds for the last pass too. The bound of 200 ends the loop if the start never comes; the
    // step count below then fails.
    while (!welt->bLevelStart && schritte < 200) {
        EXPECT_EQ(welt->PrufLevelFertig(), 0);
        ++schritte;
    }
    EXPECT_EQ(schritte, CQLevelFertig::AbspannSchritte);
    EXPECT_EQ(welt->HolStartName(), CQString("K2"));
    // Index 1 is the level number from SetUp. The record carries the name of the solved level K1,
    // although the start name already points to K2.
    const CQLevelErgebnis& k1 = welt->HolSpieler()->aErgebnisse[1];
    EXPECT_EQ(k1.lMal, 1);
    EXPECT_EQ(k1.strName, CQString("K1"));
}

// ---- level-end line -----------------------------------------------------------

struct EndZeilenFall {
    const char* name;
    const char* weiter;
    bool erfolg;
    const char* anrede;
    const char* text;
};

class LevelEndZeile : public WeltLevelEnde, public ::testing::WithParamInterface<EndZeilenFall> {};

// Only the ended and success flags are set, as the line does not depend on the end wait. The
// drawing is reset before the call because the test expects exactly one text and one box.
TEST_P(LevelEndZeile, TextMitKasten) {
    const EndZeilenFall& f = GetParam();
    welt->sLevelWeiter = f.weiter;
    welt->sAnrede = f.anrede;
    fertig->SetzBeendet(true);
    fertig->SetzErfolg(f.erfolg);
    ASSERT_NE(welt->GibZeichnen(), nullptr);
    welt->GibZeichnen()->RuckSetzen();

    welt->ZeichneLevelEnde();

    const std::vector<ZeichenAuftrag> texte = TextAuftraege(*welt->GibZeichnen(), 20, 0);
    const std::vector<ZeichenAuftrag> kaesten =
        ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtRechtEck, 20, 0);
    ASSERT_EQ(texte.size(), 1u);
    ASSERT_EQ(kaesten.size(), 1u);
    EXPECT_EQ(texte[0].Text(), f.text);
    const CQZnObjekt& t = *texte[0].objekt;
    EXPECT_EQ(t.Kennung, 0);
    EXPECT_EQ(t.Farbe, 222);
    EXPECT_EQ(t.Groesse, 9);
    EXPECT_EQ(t.FuellFarbe, 3);
    const CQZnObjekt& k = *kaesten[0].objekt;
    EXPECT_EQ(k.Kennung, 0);
    EXPECT_EQ(k.Farbe, 249);
    EXPECT_EQ(k.FuellFarbe, 249);
    EXPECT_EQ(k.Stil, 127);
    EXPECT_DOUBLE_EQ(k.Punkt1->X(), 10.0);
    EXPECT_DOUBLE_EQ(k.Punkt1->Y(), 260.0);
    // The box is as wide as its text, at 8 units a character: the 37 characters of "Danke, dass du
    // Tamerix gespielt hast." give 10 + 8 * 37 = 306. The size is counted in bytes, so the umlaut
    // must be a single byte.
    EXPECT_DOUBLE_EQ(k.Punkt2->X(), 10.0 + 8.0 * std::string(f.text).size());
    EXPECT_DOUBLE_EQ(k.Punkt2->Y(), 274.0);
}

// "keiner" in any spelling brings the thanks, solved or not, and the form of address picks its
// wording. An empty next level reads like a named one. The literals are split after \xFC because a
// hex escape takes in all hex digits that follow, and the "c" of "ck" is one.
INSTANTIATE_TEST_SUITE_P(
    Texte, LevelEndZeile,
    ::testing::Values(
        EndZeilenFall{"NaechsterGeloest", "K2", true, "Du", "Neuer Level .. neues Gl\xFC" "ck."},
        EndZeilenFall{"NaechsterGescheitert", "K2", false, "Du", "Gleicher Level .. neues Gl\xFC" "ck."},
        EndZeilenFall{"OhneNaechstenGeloest", "", true, "Du", "Neuer Level .. neues Gl\xFC" "ck."},
        EndZeilenFall{"KeinerSie", "keiner", true, "sie", "Danke, dass IHR Tamerix gespielt habt."},
        EndZeilenFall{"KeinerDu", "KEINER", false, "Du", "Danke, dass du Tamerix gespielt hast."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the decision alone, and the world's answer to it --------------------------

using Folge = CQTamerixWelt::LevelFolge;


struct EndeFall {
    const char* name;
    const char* weiter;
    const char* wiederholung;
    bool gescheitert;
    Folge folge;
};

// Builds on the base fixture directly, since neither the decision nor the world's answer to it
// needs a window or a play field with an end wait.
class LevelEnde : public FeldWeltTest, public ::testing::WithParamInterface<EndeFall> {};

// Checks the static decision first and then that LevelBeendet turns the same decision into the
// return value, the flags and the names. If only the second half fails, the choice is right and
// its execution is not.
TEST_P(LevelEnde, FolgtDemNaechstenLevel) {
    const EndeFall& f = GetParam();
    EXPECT_EQ(CQTamerixWelt::LevelEndeFolge(f.weiter, f.wiederholung, f.gescheitert), f.folge);

    BaueFensterloseWelt();
    // Start name and level name are alike, so repeating and staying expect the same names here and
    // differ only in bLevelStart.
    welt->sStartName = "Probe";
    welt->sLevelName = "Probe";
    welt->sLevelWeiter = f.weiter;
    welt->sWiederholung = f.wiederholung;
    const int32_t ergebnis = welt->LevelBeendet(f.gescheitert);

    EXPECT_EQ(ergebnis, f.folge == Folge::Beenden ? 1 : 0);
    EXPECT_EQ(welt->bBeenden, f.folge == Folge::Beenden);
    EXPECT_EQ(welt->bLevelStart, f.folge == Folge::Nochmal || f.folge == Folge::Weiter);
    // The expected name is fixed, so a new row with Folge::Weiter has to use "Level2" as its next
    // level, with or without extension.
    const CQString start = f.folge == Folge::Weiter ? CQString("Level2") : CQString("Probe");
    EXPECT_EQ(welt->HolStartName(), start);
    EXPECT_EQ(welt->HolLevelName(), start);
    EXPECT_EQ(welt->sWiederholung, CQString("Nein"));
}

// "JaVorKeiner" pins that the repeat answer is looked at before "KEINER", and "Leer" that an empty
// next level comes before both. An empty answer, as in the last row, counts as no.
INSTANTIATE_TEST_SUITE_P(
    Folgen, LevelEnde,
    ::testing::Values(EndeFall{"Leer", "", "Ja", false, Folge::Bleiben},
                      EndeFall{"Selber", "SELBER", "Nein", false, Folge::Bleiben},
                      EndeFall{"SelberKleinGescheitert", "selber", "Nein", true, Folge::Bleiben},
                      EndeFall{"Ja", "Level2", "Ja", false, Folge::Nochmal},
                      EndeFall{"JaGescheitert", "Level2", "JA", true, Folge::Nochmal},
                      EndeFall{"JaVorKeiner", "KEINER", "ja", false, Folge::Nochmal},
                      EndeFall{"Keiner", "KEINER", "Nein", false, Folge::Beenden},
                      EndeFall{"KeinerKlein", "Keiner", "Nein", false, Folge::Beenden},
                      EndeFall{"Gescheitert", "Level2", "Nein", true, Folge::Beenden},
                      EndeFall{"Weiter", "Level2", "Nein", false, Folge::Weiter},
                      EndeFall{"WeiterMitEndung", "Level2.lvx", "", false, Folge::Weiter}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
