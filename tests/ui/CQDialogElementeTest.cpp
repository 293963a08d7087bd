/*
 * Drives the dialog window's rows one frame at a time and checks what they leave in the variable
 * map, the world, the drawn picture and the command slots. A typical test adds rows, sets "DIALOG"
 * to "AKTIV", places the pointer and runs a frame so that the rows see it; only then does it feed
 * a click or a key and run the next frame. The map carries the results: a row writes its own
 * variable, and "DIALOG" turns to "FERTIG" when the window is to close. The name tests also talk
 * to a local high score server through a replaceable clock. A few tests skip the window and call a
 * condition, a button or a learning question directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/CQSpieler.h"
#include "game/CQTamerixHighScore.h"
#include "tests/common/EditionImTest.h"
#include "tests/common/HighScoreServer.h"
#include "tests/common/KrachLog.h"
#include "tests/common/SchlafUhr.h"
#include "tests/common/SpeicherStream.h"
#include "tests/ui/DialogTest.h"
#include "ui/CQBefehle.h"
#include "ui/CQDialogElemente.h"
#include "ui/CQInfo.h"
#include "ui/CQMausImSpiel.h"

namespace {

// Slot number of the left click among the commands. A test sets the slot, and a row that takes the
// click brings its counter back to 0.
constexpr int32_t kLinksKlick = 8;

// Texts of the frame that contain the part.
int32_t Zaehle(const std::vector<std::string>& texte, const std::string& teil) {
    // Counts texts, not hits: a text that holds the part twice still adds one.
    return static_cast<int32_t>(std::count_if(texte.begin(), texte.end(),
                                              [&](const std::string& t) { return t.find(teil) != std::string::npos; }));
}

}  // namespace

// ---- conditions ----

struct DialogWennFall {
    const char* name;
    const char* op;
    // The left operand, although a condition names its variable first: operator ">" with "5" here
    // and "3" in the map asks whether "5" > "3".
    const char* vergleich;
    const char* wert;
    bool gilt;
};
// GoogleTest finds this by argument lookup and prints the case's name in messages instead of the
// struct's raw bytes.
void PrintTo(const DialogWennFall& f, std::ostream* os) { *os << f.name; }

class Wenn : public DialogTest, public ::testing::WithParamInterface<DialogWennFall> {};

TEST_P(Wenn, VergleichswertStehtLinksAlsText) {
    const DialogWennFall& f = GetParam();
    CQDialogWenn wenn("X", f.op, f.vergleich);
    wenn.SetzWelt(welt.get());
    variablen.SetAt("X", f.wert);
    EXPECT_EQ(wenn.Schritt(variablen), f.gilt);
}

// The operands are compared as text: "10" < "9" holds because '1' sorts before '9', while as
// numbers it would fail. "=" and "=>" are no operators and give false even where the operands
// would suit them. The byte E4 counts as 228 and so sorts after 'z' (122); as a signed char it
// would be -28 and sort before it.
INSTANTIATE_TEST_SUITE_P(
    Operatoren, Wenn,
    ::testing::Values(DialogWennFall{"GroesserHaelt", ">", "5", "3", true}, DialogWennFall{"GroesserNicht", ">", "5", "7", false},
                      DialogWennFall{"ZehnVorNeun", "<", "10", "9", true}, DialogWennFall{"GleichGleich", "==", "ab", "ab", true},
                      DialogWennFall{"Ungleich", "!=", "ab", "ac", true}, DialogWennFall{"GroesserGleich", ">=", "b", "b", true},
                      DialogWennFall{"KleinerGleich", "<=", "a", "b", true},
                      DialogWennFall{"EinGleichheitszeichenNie", "=", "a", "a", false},
                      DialogWennFall{"UnbekannterOperator", "=>", "b", "a", false},
                      DialogWennFall{"ObereBytesOhneVorzeichen", ">", "\xE4", "z", true}),
    NachName());

// Neither name is in the map at first, so both values must come from the world. The form of
// address is not compared as its own text: the world's text "00005" reads as "0", and "Du" does
// not.
TEST_F(DialogTest, WennHoltAnredeUndSpielernameVonDerWelt) {
    welt->sAnrede = welt->HolText("00005", "Sie");
    welt->sSpielerName = "Rita";
    CQDialogWenn anrede("ANREDE", "==", "0");
    CQDialogWenn name("SPIELERNAME", "==", "Rita");
    anrede.SetzWelt(welt.get());
    name.SetzWelt(welt.get());
    EXPECT_TRUE(anrede.Schritt(variablen));
    EXPECT_TRUE(name.Schritt(variablen));
    welt->sAnrede = "Du";
    EXPECT_FALSE(anrede.Schritt(variablen));
    // A value in the map comes first.
    variablen.SetAt("ANREDE", "0");
    // The world still says "Du", so only the map's "0" can make this true.
    EXPECT_TRUE(anrede.Schritt(variablen));
}

// ---- switch and OK button ----

TEST_F(DialogTest, SchalterWechseltMitJedemKlick) {
    auto* schalter = verw.NeuerSchalter("Laut", "TON", "1");
    verw.NeuesOk();
    variablen.SetAt("DIALOG", "AKTIV");
    // The map's value wins over the "1" given to the row: starting from "0" the first click yields
    // "1". Had the row kept its own "1", the order below would be reversed.
    variablen.SetAt("TON", "0");
    // A number that differs from the hover cursor 22, so that the last check can tell a restored
    // cursor from one left standing.
    maus->Cursor = 5;
    // The box sits in the first row, 21 wide, from the window's left edge + 10.
    Maus(120, 148);
    // This frame has no click. It lets the row notice the pointer and ask for its cursor before
    // the loop starts clicking.
    ASSERT_TRUE(Frame());
    EXPECT_TRUE(static_cast<CQDialogSchalter*>(schalter)->MausDrauf);
    EXPECT_EQ(maus->WunschCursor, 22);
    for (const char* erwartet : {"1", "0"}) {
        befehle->SetzeBefehl(kLinksKlick);
        ASSERT_TRUE(Frame());
        EXPECT_EQ(Var("TON"), CQString(erwartet));
        // The click is taken once.
        EXPECT_EQ(befehle->BefehlZaehler(kLinksKlick), 0);
    }
    // Off the box the saved cursor comes back.
    Maus(500, 500);
    Frame();
    EXPECT_FALSE(static_cast<CQDialogSchalter*>(schalter)->MausDrauf);
    EXPECT_EQ(maus->WunschCursor, 5);
}

// The map has no "TON" here, so the row stays with the "x" it was built with. The click then
// writes the new value to the map as well as to the row.
TEST_F(DialogTest, SchalterOhneVariableBehaeltSeinenWert) {
    auto* schalter = static_cast<CQDialogSchalter*>(verw.NeuerSchalter("Laut", "TON", "x"));
    variablen.SetAt("DIALOG", "AKTIV");
    Maus(120, 148);
    Frame();
    befehle->SetzeBefehl(kLinksKlick);
    Frame();
    // Any text other than "0" is on: a click turns it off.
    EXPECT_EQ(Var("TON"), CQString("0"));
    EXPECT_EQ(schalter->Wert, CQString("0"));
}

struct DialogOkFall {
    const char* name;
    double fensterBreite;
    // Expected width of the button, not of its row.
    double breite;
    double links;  // the button's left edge: centred in the row, whole pixels
};
void PrintTo(const DialogOkFall& f, std::ostream* os) { *os << f.name; }
class OkBreite : public DialogTest, public ::testing::WithParamInterface<DialogOkFall> {};

// Draws the button alone, without a manager or other rows, so its place depends only on the given
// point and the window width.
TEST_P(OkBreite, NachDerFensterBreite) {
    CQDialogOk ok(220);
    ok.SetzWelt(welt.get());
    double w = GetParam().fensterBreite;
    NeuesBild();
    ok.ZeigeImFenster(variablen, CQPunkt(10.0, 50.0), w);
    EXPECT_DOUBLE_EQ(ok.Breite, GetParam().breite);
    EXPECT_DOUBLE_EQ(ok.Hoehe, 21.0);
    // The button's frame has to be the first rectangle drawn, as the checks read its corners from
    // entry 0.
    const auto rahmen = VonArt(CQZnObjekt::ArtRechtEck);
    ASSERT_FALSE(rahmen.empty());
    EXPECT_DOUBLE_EQ(rahmen[0]->Punkt1->X(), GetParam().links);
    EXPECT_DOUBLE_EQ(rahmen[0]->Punkt1->Y(), 50.0);
    EXPECT_DOUBLE_EQ(rahmen[0]->Punkt2->X(), GetParam().links + GetParam().breite);
}
// The two wide windows give half their width less 11: 240 / 2 - 11 = 109 and 400 / 2 - 11 = 189.
// The narrow ones do not follow this: 150 would give 64, but 84 is expected. With a window width
// of 0 the button keeps the 220 of its constructor and starts at the row's left edge.
INSTANTIATE_TEST_SUITE_P(Fenster, OkBreite,
                         ::testing::Values(DialogOkFall{"Breit240", 240, 109, 65},
                                           DialogOkFall{"Breit400", 400, 189, 105},
                                           DialogOkFall{"Schmal150", 150, 84, 32},
                                           DialogOkFall{"Schmal100", 100, 78, 10},
                                           DialogOkFall{"OhneFensterBreite", 0, 220, 10}),
                         NachName());

TEST_F(DialogTest, OkKlickSchliesstAuchGedrueckt) {
    verw.NeuesOk();
    variablen.SetAt("DIALOG", "AKTIV");
    // "FALSE" must not hold the click back: the window closes all the same.
    variablen.SetAt("OKBUTTON", "FALSE");
    // Row 1 of a 240 window at x 100: the 109-wide button from 164.5.
    Maus(220, 148);
    Frame();
    befehle->SetzeBefehl(kLinksKlick);
    Frame();
    EXPECT_EQ(Var("DIALOG"), CQString("FERTIG"));
}

namespace {
// The OK button with or without the click shortcut at the end of a chain.
struct KeinerKlickEdition : CQEdition {
    explicit KeinerKlickEdition(bool mit) : mit(mit) {}
    // The one answer in which this edition differs from its base; the test case chooses it.
    bool MitKeinerKlick() const override { return mit; }
    bool mit;
};
struct KeinerFall {
    const char* name;
    bool mitKeinerKlick;
    bool beendet;        // the world's quit flag after a click beside the button
    const char* dialog;  // "DIALOG" after it
    int32_t klick;       // the click's slot after it
};
class OhneFolgeLevel : public DialogTest, public ::testing::WithParamInterface<KeinerFall> {};
}  // namespace

TEST_P(OhneFolgeLevel, KlickNebenDemKnopf) {
    const KeinerFall& f = GetParam();
    // Declared before the guard that installs it. Locals are destroyed in reverse order, so the
    // edition outlives the guard.
    const KeinerKlickEdition edition(f.mitKeinerKlick);
    const EditionImTest gesetzt(edition);
    verw.NeuesOk();
    variablen.SetAt("DIALOG", "AKTIV");
    // The value that marks the end of a chain of levels. The shortcut under test is tried only
    // with it.
    welt->sLevelWeiter = "KEINER";
    // Far from the button, so a reaction to the click cannot come from the button itself.
    Maus(700, 500);
    befehle->SetzeBefehl(kLinksKlick);
    Frame();
    EXPECT_EQ(welt->bBeenden, f.beendet);
    EXPECT_EQ(Var("DIALOG"), CQString(f.dialog));
    EXPECT_EQ(befehle->BefehlZaehler(kLinksKlick), f.klick);
    // With the shortcut the click has already closed the dialog and set the quit flag, which
    // leaves nothing to press.
    if (f.mitKeinerKlick) return;
    // The button itself still answers, and the game goes on.
    befehle->LoescheBefehl(kLinksKlick);
    Maus(220, 148);
    Frame();
    befehle->SetzeBefehl(kLinksKlick);
    Frame();
    EXPECT_EQ(Var("DIALOG"), CQString("FERTIG"));
    EXPECT_FALSE(welt->bBeenden);
}
// With the shortcut the click is used up (0), the dialog is finished and the quit flag is set.
// Without it nothing reacts, and the click stays in its slot (1).
INSTANTIATE_TEST_SUITE_P(Editionen, OhneFolgeLevel,
                         ::testing::Values(KeinerFall{"JederKlickEndetDasSpiel", true, true, "FERTIG", 0},
                                           KeinerFall{"TestBauNurDerKnopf", false, false, "AKTIV", 1}),
                         NachName());

// ---- window ----

class SchliessTaste : public DialogTest, public ::testing::WithParamInterface<int32_t> {};

// Each case sets one of the three slots and expects all three at 0 afterwards.
TEST_P(SchliessTaste, SchliesstUndLoeschtAlleDrei) {
    verw.Add(new CQDialogHinweis("Hallo", 220, 21));
    variablen.SetAt("DIALOG", "AKTIV");
    befehle->SetzeBefehl(GetParam());
    // The frame that closes the window still reports true; "FERTIG" is visible in the map before
    // the dialog goes away.
    ASSERT_TRUE(Frame());
    EXPECT_EQ(Var("DIALOG"), CQString("FERTIG"));
    for (int32_t nr : {10, 14, 15}) EXPECT_EQ(befehle->BefehlZaehler(nr), 0) << nr;
    // The rows are still drawn in that frame.
    EXPECT_EQ(Zaehle(Texte(), "Hallo"), 1);
}
INSTANTIATE_TEST_SUITE_P(Tasten, SchliessTaste, ::testing::Values(10, 14, 15));

TEST_F(DialogTest, FensterZeigtDenZeigerUndFordertDenCursor) {
    welt->ZeigMaus(false);
    // With this set, leaving the window asks for cursor 24. The switch test above does not set it
    // and gets its saved cursor back.
    maus->Zeiger = true;
    variablen.SetAt("DIALOG", "AKTIV");
    Maus(150, 150);
    Frame();
    EXPECT_TRUE(welt->bMausAn);
    EXPECT_TRUE(fenster->MausDrauf);
    EXPECT_EQ(maus->WunschCursor, 22);
    Maus(700, 500);
    Frame();
    EXPECT_EQ(maus->WunschCursor, 24);
}

// ---- questions ----

class FrageTest : public DialogTest {
protected:
    // A question row in the first row; the mouse over its input field.
    CQDialogFrage* Frage(const char* variable, const char* vorgabe, int32_t laenge = 16) {
        // Handed to the manager on the next line and never deleted by the tests, which use the
        // returned pointer only to look at the row's state.
        auto* f = new CQDialogFrage("Name?", variable, laenge, vorgabe);
        verw.Add(f);
        // Added after the question, so that the question takes the first row, where the mouse
        // position below expects it.
        verw.NeuesOk();
        variablen.SetAt("DIALOG", "AKTIV");
        Maus(250, 148);
        // Keys count only while the pointer is on the field, and a frame has to run for the row to
        // notice it.
        Frame();
        return f;
    }
    // Exactly one frame per key. The key is cleared afterwards without a further frame, so the
    // next frame cannot read it again; tests that count frames or remaining time rely on this.
    void Tippe(const char* taste) {
        Taste(taste);
        Frame();
        Taste("");
    }
    // The name checks go to a server of the test's own; the search's time
    // limit reads a clock on which no time passes.
    void StarteServer() {
        ASSERT_TRUE(server.Starte());
        server.StelleClientEin();
        CQTamerixHighScore::SetzUhr(&stehendeUhr);
    }
    // The clock is a pointer shared by the whole class, and here it may point into this fixture.
    // It is reset before the fixture and its members go away, or the next test would read a
    // destroyed clock.
    void TearDown() override {
        CQTamerixHighScore::SetzUhr(nullptr);
        DialogTest::TearDown();
    }
    // Compares whole texts, so a line with anything added is not counted. A world without an info
    // list gives 0.
    int32_t KeinInternetZeilen() const {
        int32_t n = 0;
        const CQInfo* info = welt->HolInfo();
        for (int32_t i = 0; info && i < info->GibAnzahl(); ++i)
            n += info->GibZeile(i)->GibText() == "Hinweis: Kein Internet!";
        return n;
    }
    HighScoreServer server;
    SchlafUhr stehendeUhr;
};

// Quotes around a default are stripped, and a lone quote stands for an empty answer. Text without
// quotes is taken as it is.
TEST_F(FrageTest, VorgabeInHochkommasOhneSie) {
    EXPECT_EQ(CQDialogFrage("F", "V", 4, "'abc'").Antwort, CQString("abc"));
    EXPECT_EQ(CQDialogFrage("F", "V", 4, "'").Antwort, CQString(""));
    EXPECT_EQ(CQDialogFrage("F", "V", 4, "abc").Antwort, CQString("abc"));
}

// Two stores are watched: the row's own answer and the variable in the map. Typing updates both,
// "^BACK" changes the answer alone, and "^RETURN" copies the answer to the map. That is why the
// map still holds "abc" while the answer is already "ab".
TEST_F(FrageTest, TippenRueckschrittUndReturn) {
    CQDialogFrage* f = Frage("ORT", "", 3);
    ASSERT_TRUE(f->MausDrauf);
    EXPECT_EQ(Var("OKBUTTON"), CQString("FALSE"));
    Tippe("a");
    // One key event may bring several characters; these two fill the field to its limit of 3.
    Tippe("bc");
    EXPECT_EQ(Var("ORT"), CQString("abc"));
    Tippe("d");  // at the length limit
    EXPECT_EQ(f->Antwort, CQString("abc"));
    EXPECT_EQ(Var("OKBUTTON"), CQString("TRUE"));
    Tippe("^BACK");
    EXPECT_EQ(f->Antwort, CQString("ab"));
    EXPECT_EQ(Var("ORT"), CQString("abc"));  // Back does not write the map
    Tippe("^RETURN");
    EXPECT_EQ(Var("ORT"), CQString("ab"));
    EXPECT_EQ(Var("DIALOG"), CQString("FERTIG"));
}

TEST_F(FrageTest, OhneMausKeineTaste) {
    CQDialogFrage* f = Frage("ORT", "");
    // The helper left the pointer on the field. It is moved away and a frame is run, so the row
    // has noticed this before the key arrives.
    Maus(700, 500);
    Frame();
    Tippe("a");
    EXPECT_EQ(f->Antwort, CQString(""));
}

TEST_F(FrageTest, VergebenerNameBekommtEineNummer) {
    StarteServer();
    // The name belongs to another player's record, which makes it taken for this one.
    server.LegeSatzAn({"Anna", "#fremd", "10"});
    KrachLog* krach = SetzeKrachLog(welt.get());
    // Taken before the question runs, since the list may already hold lines; only the growth by
    // one is checked.
    const int32_t zeilen = welt->HolInfo()->GibAnzahl();
    CQDialogFrage* f = Frage("SPIELERNAME", "'Anna'");
    Tippe("^RETURN");
    EXPECT_EQ(f->Antwort, CQString("Anna1"));
    // The changed name is offered and not accepted at once: the window stays open and the player
    // has to confirm.
    EXPECT_EQ(Var("DIALOG"), CQString("WARTEND"));
    EXPECT_EQ(welt->HolInfo()->GibAnzahl(), zeilen + 1);
    EXPECT_EQ(krach->namen, std::vector<std::string>({"Warnung"}));
    // Puts the dialog back to active by hand so that the second Return is handled. "Anna1" is
    // free, so it is accepted without another warning.
    variablen.SetAt("DIALOG", "AKTIV");
    Tippe("^RETURN");
    EXPECT_EQ(Var("SPIELERNAME"), CQString("Anna1"));
    EXPECT_EQ(Var("DIALOG"), CQString("FERTIG"));
    EXPECT_EQ(krach->namen.size(), 1u);
}

TEST_F(FrageTest, ImmerVergebenHoertNach99ZusaetzenAufUndBehaeltDenNamen) {
    StarteServer();
    server.SetzeModus(HighScoreServer::Modus::AlleNamenVergeben);
    KrachLog* krach = SetzeKrachLog(welt.get());
    Frage("SPIELERNAME", "'Anna'");
    // Drops what was asked while the question was set up; the count below covers the Return alone.
    server.VergissAnfragen();
    Tippe("^RETURN");
    // One request for the typed name itself and one for each numbered addition.
    EXPECT_EQ(server.AnfragenZahl(), 1 + CQTamerixHighScore::MaxNamensZusaetze);
    EXPECT_EQ(Var("SPIELERNAME"), CQString("Anna"));
    EXPECT_EQ(Var("DIALOG"), CQString("FERTIG"));
    EXPECT_TRUE(krach->namen.empty());
}

// Takes the world's own way of setting a name, without a dialog, and expects the same numbering
// and the same limit as the question.
TEST_F(FrageTest, WeltSpielerNameTeiltDieGrenze) {
    StarteServer();
    server.LegeSatzAn({"Bo", "#fremd", "10"});
    ASSERT_NE(welt->HolSpieler(), nullptr);
    welt->HolSpieler()->bOnline = 1;
    welt->SetzSpielerName("Bo");
    EXPECT_EQ(welt->sSpielerName, CQString("Bo1"));
    server.SetzeModus(HighScoreServer::Modus::AlleNamenVergeben);
    server.VergissAnfragen();
    welt->SetzSpielerName("Al");
    EXPECT_EQ(welt->sSpielerName, CQString("Al"));
    // The name checks; the name change's own fetch is not one of them.
    int32_t pruefungen = 0;
    // Filters by path and by the start of the name, so "Al" and its numbered forms count, while
    // requests of other kinds or for other names do not.
    for (const auto& a : server.Anfragen())
        pruefungen += a.pfad == CQEdition().GibHighScorePfade().pHole && a.Feld("name").compare(0, 2, "Al") == 0;
    EXPECT_EQ(pruefungen, 1 + CQTamerixHighScore::MaxNamensZusaetze);
}

// A server that calls every name taken after half a second each: the
// search stops when the time of one request is spent, keeps the typed name,
// and the profile goes offline with one line that says so, whether the new
// name's online fetch writes it (a game runs) or the search itself.
TEST_F(FrageTest, LangsamVergebenGibtNachEinerAnfragezeitAuf) {
    StarteServer();
    server.SetzeModus(HighScoreServer::Modus::AlleNamenVergeben);
    AnfragenUhr uhr(server);
    CQTamerixHighScore::SetzUhr(&uhr);
    ASSERT_NE(welt->HolSpieler(), nullptr);
    // Both passes share one world, and the first leaves the profile offline. The profile, the old
    // name, the info list and the request log are therefore set up anew in each pass.
    for (const bool gestartet : {true, false}) {
        welt->bSpielGestartet = gestartet;
        welt->HolSpieler()->bOnline = 1;
        welt->HolSpieler()->SetzName("Alt");
        welt->HolInfo()->Leere();
        server.VergissAnfragen();
        welt->SetzSpielerName("Al");
        EXPECT_EQ(welt->sSpielerName, CQString("Al")) << gestartet;
        EXPECT_FALSE(welt->HolSpieler()->IstOnline()) << gestartet;
        // Ten requests at half a second each use up 5 seconds, far fewer than the number of
        // additions would allow.
        EXPECT_EQ(server.AnfragenZahl(), 10) << gestartet;
        EXPECT_EQ(KeinInternetZeilen(), 1) << gestartet;
    }
}

// The name question shares the limit; the name the dialog then sets asks no
// more and the line stands once.
TEST_F(FrageTest, LangsamVergebenImDialogBehaeltDenGetipptenNamen) {
    StarteServer();
    server.SetzeModus(HighScoreServer::Modus::AlleNamenVergeben);
    AnfragenUhr uhr(server);
    CQTamerixHighScore::SetzUhr(&uhr);
    ASSERT_NE(welt->HolSpieler(), nullptr);
    welt->HolSpieler()->bOnline = 1;
    welt->bSpielGestartet = true;
    Frage("SPIELERNAME", "'Anna'");
    // Forgets the requests and, below, the info lines from the set-up, so that the counts of 10
    // and 1 come from the Return and what follows it.
    server.VergissAnfragen();
    welt->HolInfo()->Leere();
    Tippe("^RETURN");
    EXPECT_EQ(Var("SPIELERNAME"), CQString("Anna"));
    EXPECT_EQ(Var("DIALOG"), CQString("FERTIG"));
    EXPECT_FALSE(welt->HolSpieler()->IstOnline());
    EXPECT_EQ(server.AnfragenZahl(), 10);
    // Setting the name the search has kept must send nothing: the count stays at 10 and no second
    // line appears.
    welt->SetzSpielerName("Anna");
    EXPECT_EQ(server.AnfragenZahl(), 10);
    EXPECT_EQ(KeinInternetZeilen(), 1);
}

// ---- learning questions ----

struct DialogPruefFall {
    const char* name;
    const char* muster;
    const char* wert;  // of "WORT"; null: absent
    const char* antwort;
    bool richtig;
};
void PrintTo(const DialogPruefFall& f, std::ostream* os) { *os << f.name; }
class Pruefe : public DialogTest, public ::testing::WithParamInterface<DialogPruefFall> {};

TEST_P(Pruefe, Antwort) {
    const DialogPruefFall& f = GetParam();
    // Five letters; the cases with SPIELERNAME count them, as the map has no such entry.
    welt->sSpielerName = "Bernd";
    CQDialogLernen l("Wie viele?", f.muster, "500", "A", 3);
    l.SetzWelt(welt.get());
    // A null case leaves "WORT" out of the map, while "" puts it there with an empty value.
    if (f.wert) variablen.SetAt("WORT", f.wert);
    EXPECT_EQ(l.PruefeAntwort(f.antwort, f.muster, variablen), f.richtig);
}
// SLNG asks for the length, SLNV for the number of different letters regardless of case: "Anna"
// has a and n, so 2, where telling A from a would give 3. The answer is read as a leading number:
// "07" and "7x" are both 7, and "x" is 0, which matches an empty word. An unknown pattern is wrong
// even with a fitting number: "ab" has length 2, yet "2" fails.
INSTANTIATE_TEST_SUITE_P(
    Muster, Pruefe,
    ::testing::Values(DialogPruefFall{"NameFuenf", "SLNG{SPIELERNAME}", nullptr, "5", true},
                      DialogPruefFall{"NameFuenfzehn", "SLNG{SPIELERNAME}", nullptr, "15", false},
                      DialogPruefFall{"AnnaZwei", "SLNV{WORT}", "Anna", "2", true},
                      DialogPruefFall{"VierVerschiedene", "SLNV{WORT}", "Bern", "4", true},
                      DialogPruefFall{"FuehrendeNull", "SLNG{WORT}", "abcdefg", "07", true},
                      DialogPruefFall{"ZahlDannBuchstabe", "SLNG{WORT}", "abcdefg", "7x", true},
                      DialogPruefFall{"BuchstabeZuerstIstNull", "SLNG{WORT}", "", "x", true},
                      DialogPruefFall{"LeerErwartetNullVerschieden", "SLNV{WORT}", "", "0", true},
                      DialogPruefFall{"UnbekanntesMuster", "XLNG{WORT}", "ab", "2", false},
                      DialogPruefFall{"NurVorsilbe", "SLNG{", nullptr, "0", true}),
    NachName());

struct DialogPunkteFall {
    const char* name;
    // Time left and, below, the whole time, both in frames: the question takes one off per frame
    // while its rings are drawn.
    int32_t rest;
    int32_t gesamt;
    int32_t punkte;
};
void PrintTo(const DialogPunkteFall& f, std::ostream* os) { *os << f.name; }
class Punkte : public ::testing::TestWithParam<DialogPunkteFall> {};
TEST_P(Punkte, NachDerRestZeit) {
    EXPECT_EQ(CQDialogLernen::Punkte(GetParam().rest, GetParam().gesamt), GetParam().punkte);
}
// In all these cases the result lies between 10 and 100, also with no time left or a negative
// total. It is not the plain share: 200 of 500 would be 40, and 45 is expected. The cases at the
// ends of the range matter because a signed overflow on the way to the result would be undefined
// behaviour.
INSTANTIATE_TEST_SUITE_P(
    Zeiten, Punkte,
    ::testing::Values(DialogPunkteFall{"Schnell", 460, 500, 100}, DialogPunkteFall{"Mittel", 200, 500, 45},
                      DialogPunkteFall{"Langsam", 30, 500, 10}, DialogPunkteFall{"Abgelaufen", 0, 500, 10},
                      DialogPunkteFall{"KurzeFrist", 0, 50, 100}, DialogPunkteFall{"TeilerNull", 0, 57, 10},
                      // Times of a damaged save at the ends of the 32-bit range.
                      DialogPunkteFall{"GesamtTiefst", 0, INT32_MIN, 100},
                      DialogPunkteFall{"BeideHoechst", INT32_MAX, INT32_MAX, 100},
                      DialogPunkteFall{"RestTiefst", INT32_MIN, 500, 10},
                      DialogPunkteFall{"RestHoechstGesamtTiefst", INT32_MAX, INT32_MIN, 100}),
    NachName());

TEST_F(FrageTest, LernenRichtigGibtPunkteUndZeigtEigenschaften) {
    welt->sSpielerName = "Bernd";
    auto* l = static_cast<CQDialogLernen*>(verw.NeuesLernen("Wie viele?", "SLNG{SPIELERNAME}", "500", "LERN", 3));
    verw.NeuesOk();
    variablen.SetAt("DIALOG", "AKTIV");
    Maus(250, 148);
    Frame();
    ASSERT_TRUE(l->MausDrauf);
    Tippe("1");
    // A wrong answer neither closes the dialog nor costs the question; the player can delete it
    // and go on.
    EXPECT_EQ(Var("DIALOG"), CQString("AKTIV"));
    Tippe("^BACK");
    Tippe("5");
    // The right answer closes the dialog as soon as it is typed, without Return.
    EXPECT_EQ(Var("DIALOG"), CQString("FERTIG"));
    // Four frames with the rings drawn.
    EXPECT_EQ(l->RestZeit, 496);
    EXPECT_EQ(Var("LERN"), CQString("100"));
    // 100 on a property of 50: the integer root of 5000.
    EXPECT_EQ(welt->HolSpieler()->GibLernErgebnis(CQSpieler::EigenschaftDenken), 70);
    EXPECT_EQ(welt->HolSpieler()->GibLernErgebnis(CQSpieler::EigenschaftReagieren), 70);
    EXPECT_EQ(welt->HolSpieler()->bEigenschaftenZeigen, 1);
}

// Giving up finishes the dialog and shows the properties just as a right answer does, but writes
// "0" and leaves the learning result and its count untouched.
TEST_F(FrageTest, LernenReturnGibtAufOhnePunkte) {
    verw.NeuesLernen("Wie viele?", "SLNG{X}", "500", "LERN", 3);
    variablen.SetAt("DIALOG", "AKTIV");
    Maus(250, 148);
    Frame();
    Tippe("^RETURN");
    EXPECT_EQ(Var("LERN"), CQString("0"));
    EXPECT_EQ(Var("DIALOG"), CQString("FERTIG"));
    // Nothing scored: the property keeps its start value.
    EXPECT_EQ(welt->HolSpieler()->GibLernErgebnis(CQSpieler::EigenschaftDenken), 50);
    EXPECT_EQ(welt->HolSpieler()->GibLernZahl(CQSpieler::EigenschaftDenken), 0);
    EXPECT_EQ(welt->HolSpieler()->bEigenschaftenZeigen, 1);
}

TEST_F(DialogTest, LernenZeichnetVierRingeSolangeZeitBleibt) {
    auto* l = static_cast<CQDialogLernen*>(verw.NeuesLernen("F?", "SLNG{X}", "2", "LERN", 3));
    variablen.SetAt("DIALOG", "AKTIV");
    // Counts the objects on layer 107 of level 20, where the rings are drawn.
    auto ringe = [&] {
        int32_t n = 0;
        for (const CQZnEbene* e : welt->GibZeichnen()->GibEbenen())
            if (e->Nr == 20)
                for (const CQZnLayer* layer : e->Layers)
                    if (layer->Nr == 107) n += static_cast<int32_t>(layer->Objekte.size());
        return n;
    };
    Frame();
    EXPECT_EQ(ringe(), 4);
    // Still 4 and not 8: every frame starts from an empty picture. The time of 2 drops to 1 in the
    // first frame and to 0 here, and the rings are drawn in both.
    Frame();
    EXPECT_EQ(ringe(), 4);
    EXPECT_EQ(l->RestZeit, 0);
    // Started with no time left, so no ring is drawn, and the time stays at 0 instead of going
    // negative.
    Frame();
    EXPECT_EQ(ringe(), 0);
    EXPECT_EQ(l->RestZeit, 0);
}

// The longest time there is: the rings' radii stay inside 32 bits, the
// time ring at the largest radius.
TEST_F(DialogTest, LernenRingeBeiDerLaengstenZeit) {
    auto* l = static_cast<CQDialogLernen*>(verw.NeuesLernen("F?", "SLNG{X}", "2147483647", "LERN", 3));
    variablen.SetAt("DIALOG", "AKTIV");
    Frame();
    // Filled in drawing order; the checks below rely on index 2 being the time ring.
    std::vector<int32_t> radien;
    for (const CQZnEbene* e : welt->GibZeichnen()->GibEbenen())
        if (e->Nr == 20)
            for (const CQZnLayer* layer : e->Layers)
                if (layer->Nr == 107)
                    for (const CQZnObjekt* o : layer->Objekte) radien.push_back(o->Radius);
    ASSERT_EQ(radien.size(), 4u);
    EXPECT_EQ(radien[2], INT32_MAX);
    EXPECT_GT(radien[1], radien[0]);
    EXPECT_EQ(l->RestZeit, INT32_MAX - 1);
}

TEST_F(DialogTest, GezogenesFensterBehaeltSeinenPlatz) {
    variablen.SetAt("DIALOG", "AKTIV");
    // The drag needs the command slot as well as the mouse's own report of the key and the step of
    // 20 by 10, which moves the window from 100,100 to 120,110.
    befehle->SetzeBefehl(CQMausImSpiel::RechtsZiehen);
    Maus(150, 150, CQMausImSpiel::RechtsZiehen, 20, 10);
    Frame();
    EXPECT_TRUE(fenster->Gezogen);
    EXPECT_EQ(fenster->GibX(), 120);
    EXPECT_EQ(fenster->GibY(), 110);
    EXPECT_EQ(maus->WunschCursor, 28);
    // The pointer moves on without the drag, so the window must let go and not follow it.
    Maus(170, 160);
    Frame();
    EXPECT_FALSE(fenster->Gezogen);
    EXPECT_EQ(fenster->GibX(), 120);
    EXPECT_EQ(fenster->GibY(), 110);

    // The dragged place must survive saving: it is read back into a new window that has never been
    // moved.
    CQSpeicherOStream os;
    fenster->Speichern(os);
    CQDialogFenster geladen;
    CQSpeicherIStream is(os.GibBytes());
    geladen.Laden(is);
    EXPECT_EQ(geladen.GibX(), 120);
    EXPECT_EQ(geladen.GibY(), 110);
}

// The same drag as in the test before, but a fixed window keeps its place at 100,100.
TEST_F(DialogTest, FesterFensterZiehtNicht) {
    fenster->Fest = true;
    variablen.SetAt("DIALOG", "AKTIV");
    befehle->SetzeBefehl(CQMausImSpiel::RechtsZiehen);
    Maus(150, 150, CQMausImSpiel::RechtsZiehen, 20, 10);
    Frame();
    EXPECT_EQ(fenster->GibX(), 100);
    EXPECT_EQ(fenster->GibY(), 100);
}
