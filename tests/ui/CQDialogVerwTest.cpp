/*
 * Steps a dialog manager frame by frame and checks both its own state and what it does to the
 * world. The DIALOG variable carries the state: a waiting dialog (WARTEND) opens when it is due
 * (AKTIV), and the tests end it by writing FERTIG and running one more frame. Opening and ending
 * also touch the world's mode, pause, mouse and command queue, so most tests set those first and
 * compare them afterwards. The later tests save managers and their elements to bytes, load them
 * back, and feed the loader damaged records.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQwKmmnds.h"
#include "base/CQEdition.h"
#include "base/CQKlassenFabrik.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTank.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "game/CQSpieler.h"
#include "levels/CQLevelDialog.h"
#include "levels/CQLevelFertig.h"
#include "tests/common/Bytes.h"
#include "tests/common/EditionImTest.h"
#include "tests/common/SpeicherStream.h"
#include "tests/ui/DialogTest.h"
#include "ui/CQDialogVerw.h"
#include "ui/CQKmmndSpielPause.h"

namespace {

// Saves any object into memory and returns the raw record. It serves both to compare round trips
// and to build the expected bytes of larger records out of smaller ones.
std::vector<uint8_t> Aufnahme(const CQObjekt& o) {
    CQSpeicherOStream os;
    o.Speichern(os);
    return os.GibBytes();
}

// Counts the pause commands still waiting in the queue. A queued command has not changed the
// world's pause yet, so this is checked apart from bPause.
int32_t PausenBefehle(CQTamerixWelt& welt) {
    int32_t n = 0;
    for (const CQKmmnd* k : welt.HolKommandos()->GibBefehle())
        if (k->GibCode() == CQKmmndSpielPause::Code) ++n;
    return n;
}

}  // namespace

class Ablauf : public DialogTest {
protected:
    // The base set-up must run first because it provides the world. The queue is then emptied so
    // that the counts of PausenBefehle start from zero.
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_NE(welt->HolKommandos(), nullptr);
        welt->HolKommandos()->Leere();
        welt->lEinzelSchritte = 0;
    }
};

namespace {
// The level runner with or without its self-answering dialog "Problem".
struct ProblemEdition : CQEdition {
    explicit ProblemEdition(bool mit) : mit(mit) {}
    bool MitProblemDialog() const override { return mit; }
    bool mit;
};
class ProblemDialog : public Ablauf, public ::testing::WithParamInterface<bool> {};
}  // namespace

// In level 17 of group 2 of a started game, with the player's tank full.
TEST_P(ProblemDialog, BeantwortetSichNurInDerBahn) {
    const ProblemEdition edition(GetParam());
    // Declared after the edition it refers to, so it is destroyed before it.
    const EditionImTest gesetzt(edition);
    KopiereFahrzeugDatei();
    auto* feld = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
    ASSERT_NE(feld, nullptr);
    auto* mobil = new CQAreaMbl(feld, 1, CQString("AREAMOBIL"));
    mobil->SetzeAreaMobil(true);
    // A vehicle without an engine gives null here, which the next check reports as a failed test
    // instead of a crash.
    CQAreaMblTank* tank = mobil->GibTreibWerk() ? mobil->GibTreibWerk()->GibTank() : nullptr;
    ASSERT_NE(tank, nullptr);
    tank->SetzeInhalt(tank->GibKapazitaet());
    welt->bSpielGestartet = true;
    welt->lLevelGruppe = 2;
    welt->lLevelNummer = 17;
    fenster->Titel = "problem";
    variablen.SetAt("DIALOG", "WARTEND");
    const bool gezeigt = Frame(0);
    // With the dialog enabled, one frame takes DIALOG from WARTEND straight to FERTIG and nothing
    // counts as shown. Without it, the same frame opens an ordinary dialog that stays AKTIV.
    EXPECT_EQ(gezeigt, !GetParam());
    EXPECT_EQ(Var("DIALOG"), CQString(GetParam() ? "FERTIG" : "AKTIV"));
}
INSTANTIATE_TEST_SUITE_P(Editionen, ProblemDialog, ::testing::Bool(),
                         [](const auto& i) { return std::string(i.param ? "Bahn" : "TestBau"); });

TEST_F(Ablauf, PauseTrueHaeltDasSpielSofortAnImDialogModus) {
    // The world starts running and unpaused, so the pause and the dialog mode seen below can only
    // come from this one frame.
    welt->SetzPause(false);
    welt->lSpielModus = CQWeltZustand::ModusSpiel;
    variablen.SetAt("DIALOG", "WARTEND");
    variablen.SetAt("PAUSE", "TRUE");
    EXPECT_TRUE(Frame(0));
    EXPECT_TRUE(welt->bPause);
    EXPECT_EQ(welt->lSpielModus, CQWeltZustand::ModusDialog);
    EXPECT_EQ(Var("DIALOG"), CQString("AKTIV"));
    EXPECT_EQ(Var("OKBUTTON"), CQString("TRUE"));
    // The remembered value is the pause state from before the dialog opened, not the one the
    // dialog set itself.
    EXPECT_FALSE(verw.GibPauseWarAn());
}

TEST_F(Ablauf, WiederholAbstandRuestetDenDialogNeu) {
    fenster->StartFrame = 100;
    fenster->WiederholAbstand = 250;
    variablen.SetAt("DIALOG", "WARTEND");
    // The start frame is inclusive: 99 is too early, 100 opens the dialog.
    EXPECT_FALSE(Frame(99));
    EXPECT_TRUE(Frame(100));
    variablen.SetAt("DIALOG", "FERTIG");
    EXPECT_FALSE(Frame(101));
    // The next start counts from the old start and not from the frame in which the dialog ended:
    // 100 + 250 = 350, although the end is noticed in frame 101.
    EXPECT_EQ(fenster->StartFrame, 350);
    EXPECT_EQ(Var("DIALOG"), CQString("WARTEND"));
    // Between two showings the game is back in play mode; the rearmed dialog does not hold it.
    EXPECT_EQ(welt->lSpielModus, CQWeltZustand::ModusSpiel);
    EXPECT_FALSE(Frame(349));
    EXPECT_TRUE(Frame(350));
    EXPECT_EQ(Var("DIALOG"), CQString("AKTIV"));
}

// Without a repeat distance the end is final: the elements are removed, one pause command is
// queued and the answers are copied into the world.
TEST_F(Ablauf, OhneAbstandGehenDieElementeUndDasEndeLaeuftEinmal) {
    verw.Add(new CQDialogHinweis("x", 220, 21));
    variablen.SetAt("DIALOG", "WARTEND");
    variablen.SetAt("ANREDE", "1");
    variablen.SetAt("WIEDERHOLUNG", "1");
    EXPECT_TRUE(Frame(0));
    variablen.SetAt("DIALOG", "FERTIG");
    EXPECT_FALSE(Frame(1));
    EXPECT_TRUE(verw.GibElemente().empty());
    EXPECT_EQ(PausenBefehle(*welt), 1);
    // The variables hold the choice "1"; the world receives the words for it, here the form of
    // address and "Ja".
    EXPECT_EQ(welt->sAnrede, welt->HolText("00007", "Du"));
    EXPECT_EQ(welt->sWiederholung, CQString("Ja"));
    EXPECT_EQ(welt->lSpielModus, CQWeltZustand::ModusSpiel);
    // Dialog mode is set by hand so that a second run of the ending would betray itself by
    // switching back to play mode or by queueing another pause command.
    welt->lSpielModus = CQWeltZustand::ModusDialog;
    EXPECT_FALSE(verw.DialogAblauf(2, &variablen));
    EXPECT_EQ(PausenBefehle(*welt), 1);
    EXPECT_EQ(welt->lSpielModus, CQWeltZustand::ModusDialog);
    EXPECT_EQ(Var("DIALOG"), CQString("FERTIG"));
}

TEST_F(Ablauf, PauseFalseLaesstLaufenUndDieAltePauseKommtEinenFrameSpaeterWieder) {
    // The opposite of the pausing dialog: the world is paused beforehand and the dialog lets it
    // run while it is open.
    welt->SetzPause(true);
    variablen.SetAt("DIALOG", "WARTEND");
    variablen.SetAt("PAUSE", "FALSE");
    Frame(0);
    EXPECT_TRUE(verw.GibPauseWarAn());
    EXPECT_FALSE(welt->bPause);
    variablen.SetAt("DIALOG", "FERTIG");
    Frame(1);
    // Ending the dialog does not restore the pause directly. It queues a command carrying the
    // remembered value, and bPause changes when that command is executed below.
    EXPECT_FALSE(welt->bPause);
    // This must stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(PausenBefehle(*welt), 1);
    EXPECT_TRUE(static_cast<const CQKmmndSpielPause*>(welt->HolKommandos()->GibBefehle().front())->GibPause());
    welt->HolKommandos()->FuehreFaelligeAus(0);
    EXPECT_TRUE(welt->bPause);
}

TEST_F(Ablauf, ZeigerUndCursorKommenZurueck) {
    // Pointer hidden in the world and cursor 7 are the state to be restored. Opening must remember
    // both before it turns the pointer on.
    welt->ZeigMaus(false);
    maus->Zeiger = true;
    maus->Cursor = 7;
    variablen.SetAt("DIALOG", "WARTEND");
    Frame(0);
    EXPECT_EQ(verw.GibGemerkterCursor(), 7);
    EXPECT_FALSE(verw.GibMausWarSichtbar());
    EXPECT_TRUE(welt->bMausAn);
    variablen.SetAt("DIALOG", "FERTIG");
    Frame(1);
    EXPECT_FALSE(welt->bMausAn);
    // Ending also clears the remembered cursor, so 7 cannot be carried over into a later dialog.
    EXPECT_EQ(verw.GibGemerkterCursor(), 0);
}

// A condition chooses between the two elements that follow it: the first when it holds, the second
// when it does not. The one not chosen must leave no gap in the layout.
TEST_F(Ablauf, BedingungWaehltEinenVonZweiHinweisenInDerErstenZeile) {
    verw.Add(new CQDialogWenn("A", "==", "1"));
    verw.Add(new CQDialogHinweis("Erster", 220, 21));
    verw.Add(new CQDialogHinweis("Zweiter", 220, 21));
    variablen.SetAt("DIALOG", "AKTIV");
    variablen.SetAt("A", "1");
    Frame(0);
    std::vector<std::string> texte = Texte();
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "Erster"), 1);
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "Zweiter"), 0);
    // Keeps the drawing requests of the true branch, positions included, for the comparison at the
    // end.
    const std::vector<std::string> wahr = Auftraege();
    variablen.SetAt("A", "2");
    Frame(0);
    texte = Texte();
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "Erster"), 0);
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "Zweiter"), 1);
    // The same row: the requests differ only in the text.
    std::vector<std::string> falsch = Auftraege();
    for (std::string& z : falsch) {
        const std::size_t p = z.find("Zweiter");
        // 7 is the length of "Zweiter". After the exchange, any remaining difference would be one
        // of position, size or colour.
        if (p != std::string::npos) z.replace(p, 7, "Erster");
    }
    EXPECT_EQ(falsch, wahr);
}

// Conditions with fewer than two ordinary elements behind them: the first is followed by the OK
// button and another condition, the last by nothing. The button must still be drawn exactly once.
TEST_F(Ablauf, BedingungAmEndeOderVorDemOk) {
    verw.Add(new CQDialogWenn("A", "==", "1"));
    verw.NeuesOk();
    verw.Add(new CQDialogWenn("A", "==", "1"));
    variablen.SetAt("DIALOG", "AKTIV");
    variablen.SetAt("A", "1");
    Frame(0);
    const std::vector<std::string> texte = Texte();
    EXPECT_EQ(std::count(texte.begin(), texte.end(), " OK "), 1);
}

TEST_F(Ablauf, NachLevelEndeNurMitDemPassendenAusgang) {
    ASSERT_NE(welt->HolSpielFeld(), nullptr);
    ASSERT_NE(welt->HolSpielFeld()->HolLevelFertig(), nullptr);
    // This start value ties the dialog to the outcome of the level instead of a frame number.
    // Frame 5 is used throughout, so only the outcome changes between the checks.
    fenster->StartFrame = CQDialogVerw::StartNachMisserfolg;
    variablen.SetAt("DIALOG", "WARTEND");
    EXPECT_FALSE(Frame(5));
    welt->HolSpielFeld()->HolLevelFertig()->SetzBeendet(true);
    welt->HolSpielFeld()->HolLevelFertig()->SetzErfolg(true);
    // A finished level is not enough; after a success this dialog keeps waiting.
    EXPECT_FALSE(Frame(5));
    welt->HolSpielFeld()->HolLevelFertig()->SetzErfolg(false);
    EXPECT_TRUE(Frame(5));
}

// A dialog whose title starts with "Aufgabe" is held back once the player has a result for the
// current level. Level 3 reads entry 3 of the results.
TEST_F(Ablauf, AufgabeNichtInEinemGeloestenLevel) {
    fenster->Titel = "Aufgabe: fliegen";
    welt->lLevelNummer = 3;
    welt->HolSpieler()->aErgebnisse[3].lMal = 1;
    variablen.SetAt("DIALOG", "WARTEND");
    EXPECT_FALSE(Frame(0));
    EXPECT_EQ(Var("DIALOG"), CQString("WARTEND"));
    // The match is case-sensitive: with a small "a" the same dialog opens in the same solved
    // level.
    fenster->Titel = "aufgabe: fliegen";
    EXPECT_TRUE(Frame(0));
}

// When several dialogs are due in the same step, the earlier one in the list opens and the other
// keeps waiting untouched.
TEST_F(Ablauf, VonZweiFaelligenNurDerErste) {
    ASSERT_NE(welt->HolSpielFeld(), nullptr);
    auto* dialoge = new CQLevelDialogs();
    for (const char* name : {"Eins", "Zwei"}) {
        CQLevelDialog* d = dialoge->AddDialog(name, 0, 0);
        d->AddSkriptZeile(std::string("HINWEIS(h | ") + name + ")");
        // The script is translated before it is read; the dialog manager checked below is there
        // after the reading.
        d->UebersetzeSkript();
        d->LeseSkript(welt.get());
        ASSERT_NE(d->GibDialoge(), nullptr);
        d->HolVariablen()->SetAt("DIALOG", "WARTEND");
    }
    welt->HolSpielFeld()->SetzLevelDialoge(dialoge);
    NeuesBild();
    EXPECT_TRUE(welt->LevelDialogSchritt());
    CQString erster, zweiter;
    dialoge->GibDialog(0)->HolVariablen()->Lookup("DIALOG", erster);
    dialoge->GibDialog(1)->HolVariablen()->Lookup("DIALOG", zweiter);
    EXPECT_EQ(erster, CQString("AKTIV"));
    EXPECT_EQ(zweiter, CQString("WARTEND"));
    // Once the first has ended, the second comes.
    dialoge->GibDialog(0)->HolVariablen()->SetAt("DIALOG", "FERTIG");
    // One step handles both: it ends the first dialog and goes on to open the second, with no
    // empty step between them.
    EXPECT_TRUE(welt->LevelDialogSchritt());
    dialoge->GibDialog(1)->HolVariablen()->Lookup("DIALOG", zweiter);
    EXPECT_EQ(zweiter, CQString("AKTIV"));
    // The ended dialog stays in the list but has lost its elements.
    EXPECT_EQ(dialoge->GibDialog(0)->GibDialoge()->GibElemente().size(), 0u);
}

// Two ways of being incomplete, no elements at all and elements without a window. Both report that
// nothing is shown, the second even though DIALOG is waiting.
TEST_F(Ablauf, OhneListeOderFensterNichts) {
    CQDialogVerw leer;
    EXPECT_FALSE(leer.DialogAblauf(0, &variablen));
    CQDialogVerw ohneFenster;
    ohneFenster.Add(new CQDialogHinweis("x", 220, 21));
    ohneFenster.SetzWelt(welt.get());
    variablen.SetAt("DIALOG", "WARTEND");
    EXPECT_FALSE(ohneFenster.DialogAblauf(0, &variablen));
}

// ---- records ----

TEST(CQDialogVerw, JedeElementKlasseUeberlebtSpeichernUndLaden) {
    // Elements are stored under their class names, so the classes must be registered before
    // anything is loaded.
    RegistriereAlleKlassen();
    CQDialogVerw verw;
    auto* fenster = new CQDialogFenster("Titel", 3, 4, 240, 120, 25, 10, 20);
    fenster->Gezogen = true;
    verw.Add(fenster);
    verw.Add(new CQDialogWenn("A", ">=", "1"));
    verw.Add(new CQDialogHinweis("Hinweis", 220, 21));
    verw.NeuerSchalter("Laut", "TON", "1");
    auto* frage = new CQDialogFrage("Name?", "SPIELERNAME", 16, "'Rita'");
    verw.Add(frage);
    verw.NeuesLernen("Wie viele?", "SLNV{X}", "250", "L", 3);
    verw.NeuesOk();
    const std::vector<uint8_t> bytes = Aufnahme(verw);

    CQDialogVerw geladen;
    CQSpeicherIStream is(bytes);
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    // Nothing may be left over: a loader reading one field too few would pass the Fail check but
    // leave bytes here.
    EXPECT_EQ(is.GibRest(), 0u);
    std::vector<std::string> arten;
    for (const CQDialog* e : geladen.GibElemente()) arten.push_back(e->GibKlassenName());
    EXPECT_EQ(arten, std::vector<std::string>({"CQDialogFenster", "CQDialogWenn", "CQDialogHinweis",
                                               "CQDialogSchalter", "CQDialogFrage", "CQDialogLernen",
                                               "CQDialogOk"}));
    // Saving the loaded copy again covers the stored fields that are not compared one by one
    // below.
    EXPECT_EQ(Aufnahme(geladen), bytes);
    const auto* f = dynamic_cast<const CQDialogFenster*>(geladen.Erster());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Gezogen);
    EXPECT_EQ(f->GibDauer(), 4);
    // The static casts rely on the order checked above, with the question at index 4 and the
    // learning element at 5. The default answer was given in quotes and comes back without them.
    EXPECT_EQ(static_cast<const CQDialogFrage*>(geladen.GibElemente()[4])->Antwort, CQString("Rita"));
    EXPECT_EQ(static_cast<const CQDialogLernen*>(geladen.GibElemente()[5])->GesamtZeit, 250);
}

TEST(CQDialogFenster, RecordByteGenau) {
    // Seven different values make swapped fields visible: 6 and 7 land in the position, 3, 4 and 5
    // in the reals, 1 and 2 in the integers after them.
    CQDialogFenster f("T", 1, 2, 3, 4, 5, 6, 7);
    // Bound and position in the point's own record; the window's fields literal.
    Bytes soll = Folge({Aufnahme(CQPunkt(0, 0)), Aufnahme(CQPunkt(6, 7)), Text("T"), Real(3.0), Real(4.0), Real(5.0),
                        Ganz(1), Ganz(2), Ganz(0), Ganz(0),
                        Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x0D})});
    EXPECT_EQ(Aufnahme(f), soll);
}

TEST(CQDialogVerw, RecordByteGenauOhneElemente) {
    CQDialogVerw verw;
    // The closing integer is the element count; the elements would follow it.
    EXPECT_EQ(Aufnahme(verw), Folge({Ganz(0), Bytes({0x00, 0x00}), Ganz(0)}));
}

// The stored count is not to be believed: loading ends when the bytes run out. An entry starts
// with a marker, and one whose marker is not 1 has no class name or body and is passed over.
TEST(CQDialogVerw, ZahlNachDenRestlichenBytesUndMarkeNichtEinsUebersprungen) {
    RegistriereAlleKlassen();
    const Bytes ok = Aufnahme(CQDialogOk(220));
    // Count 2000000000, then a skipped entry, one OK button and the end.
    const Bytes b = Folge({Ganz(0), Bytes({0x00, 0x00}), Ganz(2000000000), Ganz(0), Ganz(1), Text("CQDialogOk"), ok});
    CQDialogVerw verw;
    CQSpeicherIStream is(b);
    verw.Laden(is);
    ASSERT_EQ(verw.GibElemente().size(), 1u);
    EXPECT_EQ(verw.GibElemente()[0]->GibKlassenName(), "CQDialogOk");
}

// Two kinds of bad class name: one that belongs to no class, and one that names a command instead
// of a dialog element.
struct DialogDefektFall {
    const char* name;
    const char* klasse;
};
class DialogVerwDeathTest : public ::testing::TestWithParam<DialogDefektFall> {};

TEST_P(DialogVerwDeathTest, FremdeKlasseBeendetMit1002) {
    RegistriereAlleKlassen();
    const Bytes b = Folge({Ganz(0), Bytes({0x00, 0x00}), Ganz(1), Ganz(1), Text(GetParam().klasse), Ganz(0)});
    // The loading runs in a child process because it ends the program. A POSIX exit status keeps
    // just the low eight bits, so 1002 arrives as 1002 - 3 * 256 = 234.
    EXPECT_EXIT(
        {
            CQDialogVerw verw;
            CQSpeicherIStream is(b);
            verw.Laden(is);
        },
        ::testing::ExitedWithCode(1002 & 0xFF), "");
}
INSTANTIATE_TEST_SUITE_P(Klassen, DialogVerwDeathTest,
                         ::testing::Values(DialogDefektFall{"Unbekannt", "CQGibtsNicht"},
                                           DialogDefektFall{"KeinDialogElement", "CQKmmnd"}),
                         NachName());

// A dialog saved open comes back from the quick-save as "AKTIV" while the
// world opens the start menu: the menu is shown alone, and once the game
// goes on the dialog is shown again and holds the input.
TEST_F(Ablauf, GemerkterDialogWartetHinterDemStartMenu) {
    ASSERT_NE(welt->HolSpielFeld(), nullptr);
    ASSERT_NE(welt->HolStartMenu(), nullptr);
    auto* dialoge = new CQLevelDialogs();
    CQLevelDialog* d = dialoge->AddDialog("Gemerkt", 0, 0);
    d->AddSkriptZeile("PAUSE");
    d->AddSkriptZeile("HINWEIS(h | Noch offen)");
    d->UebersetzeSkript();
    d->LeseSkript(welt.get());
    ASSERT_NE(d->GibDialoge(), nullptr);
    // Set by hand to imitate the loaded state: the dialog is already open and never passes through
    // WARTEND.
    d->HolVariablen()->SetAt("DIALOG", "AKTIV");
    welt->HolSpielFeld()->SetzLevelDialoge(dialoge);
    welt->SetzPause(true);
    welt->lFrameZahl = 1;
    welt->lSpielModus = CQWeltZustand::ModusStartMenuOeffnen;

    // Looks for a part of any text drawn since the last NeuesBild, which is why each step below
    // starts with a new picture.
    auto zeigt = [&](const char* text) {
        for (const std::string& t : Texte())
            if (t.find(text) != std::string::npos) return true;
        return false;
    };
    for (int32_t i = 0; i < 3; ++i) {
        NeuesBild();
        EXPECT_EQ(welt->Schritt(), 0);
        // The first step already turns the opening mode into the menu mode, and the open dialog
        // must not pull it to dialog mode in any of the three steps.
        EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusStartMenu);
        // The menu opens in the first step and is drawn from the next.
        EXPECT_EQ(zeigt("TAMERIX-LEVELSPIEL"), i > 0) << i;
        EXPECT_FALSE(zeigt("Gemerkt")) << i;
        EXPECT_FALSE(zeigt("Noch offen")) << i;
    }

    // What " Weiter spielen " does.
    welt->ZeigStartMenu(false);
    NeuesBild();
    EXPECT_EQ(welt->Schritt(), 0);
    EXPECT_TRUE(zeigt("Gemerkt"));
    EXPECT_TRUE(zeigt("Noch offen"));
    EXPECT_FALSE(zeigt("TAMERIX-LEVELSPIEL"));
    // The dialog takes over in the very first step after the menu: mode and pause are its own
    // again, and DIALOG is still AKTIV.
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusDialog);
    EXPECT_TRUE(welt->IstPauseOhneSchritte());
    CQString zustand;
    d->HolVariablen()->Lookup("DIALOG", zustand);
    EXPECT_EQ(zustand, CQString("AKTIV"));
}
