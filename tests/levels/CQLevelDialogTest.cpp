/*
 * Follows a level dialog from script lines through its variable table and window elements to the
 * saved record. AddSkriptZeile gathers lines, UebersetzeSkript turns them into the table and a
 * list of dialog lines, and LeseSkript builds the elements from both, so the calls must come in
 * this order. The list class owns the order of the dialogs and changes state, start and duration
 * by index, but leaves dialogs that wait for the level's end untouched. The record tests save into
 * memory, compare bytes, load them again and expect the same bytes from a second save.
 */
#include "levels/CQLevelDialog.h"

#include <gtest/gtest.h>

namespace {

// Gives "-" for a dialog without a table, so a check for an empty text cannot pass just because
// nothing was compiled.
CQString Variable(const CQLevelDialog& dialog, const char* name) {
    CQString wert("-");
    if (dialog.GibVariablen()) dialog.GibVariablen()->Lookup(name, wert);
    return wert;
}

}  // namespace

TEST(CQLevelDialogs, HaeltDialogeInBlockReihenfolge) {
    CQLevelDialogs dialoge;
    EXPECT_EQ(dialoge.GibKlassenName(), "CQLevelDialogs");
    // The pointer that AddDialog returns is the very entry that GibDialog hands out later, so the
    // tests go on setting up a dialog through it. An empty name is accepted too.
    CQLevelDialog* erster = dialoge.AddDialog("Aufgabe", 2, 75);
    CQLevelDialog* zweiter = dialoge.AddDialog("", 0, 0);
    ASSERT_NE(erster, nullptr);
    ASSERT_EQ(dialoge.GibAnzahl(), 2);
    EXPECT_EQ(dialoge.GibDialog(0), erster);
    EXPECT_EQ(dialoge.GibDialog(1), zweiter);
    // Two entries have the indexes 0 and 1; the first index past the end and a negative one both
    // give null.
    EXPECT_EQ(dialoge.GibDialog(2), nullptr);
    EXPECT_EQ(dialoge.GibDialog(-1), nullptr);
    EXPECT_EQ(erster->GibKlassenName(), "CQLevelDialog");
    EXPECT_EQ(erster->GibName(), CQString("Aufgabe"));
    EXPECT_EQ(erster->GibStart(), 2);
    EXPECT_EQ(erster->GibDauer(), 75);
}

TEST(CQLevelDialog, ZustandsTabelleAusSkriptZeilen) {
    CQLevelDialog dialog;
    // An empty line is not stored: four calls leave three lines, and the hint stands at index 1
    // instead of 2.
    dialog.AddSkriptZeile("");
    dialog.AddSkriptZeile("PAUSE");
    dialog.AddSkriptZeile("HINWEIS(hw01 | Hallo)");
    dialog.AddSkriptZeile("pause");
    ASSERT_EQ(dialog.GibSkriptZeilen().size(), 3u);
    EXPECT_EQ(*dialog.GibSkriptZeilen()[1], CQString("HINWEIS(hw01 | Hallo)"));

    dialog.UebersetzeSkript();
    // The table gets entries that no line asked for: OKBUTTON is FALSE because its line is absent,
    // and DIALOG starts as WARTEND.
    EXPECT_EQ(Variable(dialog, "PAUSE"), CQString("TRUE"));
    EXPECT_EQ(Variable(dialog, "OKBUTTON"), CQString("FALSE"));
    EXPECT_EQ(Variable(dialog, "DIALOG"), CQString("WARTEND"));
    // The script lines stay for the dialog elements.
    EXPECT_EQ(dialog.GibSkriptZeilen().size(), 3u);
}

TEST(CQLevelDialog, OhneZeilenKeineTabelle) {
    CQLevelDialog dialog;
    // With no script lines the table pointer stays null. Code that reads variables has to test it,
    // as the helper above does.
    dialog.UebersetzeSkript();
    EXPECT_EQ(dialog.GibVariablen(), nullptr);

    CQLevelDialog ok;
    ok.AddSkriptZeile("OKBUTTON");
    ok.UebersetzeSkript();
    EXPECT_EQ(Variable(ok, "PAUSE"), CQString("FALSE"));
    EXPECT_EQ(Variable(ok, "OKBUTTON"), CQString("TRUE"));
}

namespace {
// Three dialogs: started at 40, waiting for the level's success, and a
// plain one without table.
struct DreiDialoge {
    DreiDialoge() {
        // The second start lies above the threshold from which a dialog counts as waiting for the
        // level's end; 40 is an ordinary start.
        for (int32_t start : {40, 1000001}) {
            CQLevelDialog* d = dialoge.AddDialog("D", start, 30);
            d->AddSkriptZeile("OKBUTTON");
            d->UebersetzeSkript();
            // Compiling leaves the state at WARTEND, so it is moved to FERTIG here; otherwise a
            // test could not tell a reset from a dialog that was not touched. It must follow
            // UebersetzeSkript, because without a table there is nowhere to store the state.
            d->SetzeDialog("FERTIG");
        }
        dialoge.AddDialog("Leer", 7, 5);
    }
    CQLevelDialogs dialoge;
};
}  // namespace

TEST(CQLevelDialogs, SetzLevelDialogSetztZustandStartUndDauer) {
    DreiDialoge d;
    // A duration of -1 means keep, so 30 stays, while the start 0 is a real value and replaces 40.
    // The state is stored as written, in lower case, and OKBUTTON falls from the script's TRUE to
    // FALSE.
    d.dialoge.SetzLevelDialog(0, "wartend", 0, -1);
    const CQLevelDialog* erster = d.dialoge.GibDialog(0);
    EXPECT_EQ(Variable(*erster, "DIALOG"), CQString("wartend"));
    EXPECT_EQ(Variable(*erster, "OKBUTTON"), CQString("FALSE"));
    EXPECT_EQ(erster->GibStart(), 0);
    EXPECT_EQ(erster->GibDauer(), 30);

    // The other way round: -1 now keeps the start, and 0 is taken as a duration.
    d.dialoge.SetzLevelDialog(0, "AKTIV", -1, 0);
    EXPECT_EQ(Variable(*erster, "DIALOG"), CQString("AKTIV"));
    EXPECT_EQ(erster->GibStart(), 0);
    EXPECT_EQ(erster->GibDauer(), 0);

    // A dialog without table takes start and duration only.
    d.dialoge.SetzLevelDialog(2, "WARTEND", 3, 4);
    EXPECT_EQ(d.dialoge.GibDialog(2)->GibVariablen(), nullptr);
    EXPECT_EQ(d.dialoge.GibDialog(2)->GibStart(), 3);
    EXPECT_EQ(d.dialoge.GibDialog(2)->GibDauer(), 4);
}

// Dialogs that wait for the level's end and indexes outside the list are
// left alone.
TEST(CQLevelDialogs, SetzLevelDialogLaesstEndDialogeInRuhe) {
    DreiDialoge d;
    // Index 1 is the dialog with start 1000001, and 3 and -1 lie outside the list of three. None
    // of the three calls may change anything, which is why dialog 0 is checked below as well.
    for (int32_t index : {1, 3, -1}) d.dialoge.SetzLevelDialog(index, "WARTEND", 0, 0);
    const CQLevelDialog* ende = d.dialoge.GibDialog(1);
    EXPECT_EQ(Variable(*ende, "DIALOG"), CQString("FERTIG"));
    EXPECT_EQ(ende->GibStart(), 1000001);
    EXPECT_EQ(ende->GibDauer(), 30);
    EXPECT_EQ(Variable(*d.dialoge.GibDialog(0), "DIALOG"), CQString("FERTIG"));
    EXPECT_EQ(d.dialoge.GibDialog(0)->GibStart(), 40);

    // The last start below the threshold still counts.
    d.dialoge.GibDialog(0)->SetzeStart(999999);
    // With 999999 the same call takes effect, so the start becomes 0.
    d.dialoge.SetzLevelDialog(0, "WARTEND", 0, -1);
    EXPECT_EQ(d.dialoge.GibDialog(0)->GibStart(), 0);
}

TEST(CQLevelDialog, SetzeDialogNurMitTabelle) {
    CQLevelDialog ohne;
    // SetzeDialog does not create a table; the call on a dialog without one leaves the pointer
    // null.
    ohne.SetzeDialog("WARTEND");
    EXPECT_EQ(ohne.GibVariablen(), nullptr);
    CQLevelDialog mit;
    mit.AddSkriptZeile("OKBUTTON");
    mit.UebersetzeSkript();
    // Only DIALOG changes here. OKBUTTON keeps the TRUE from the script, unlike in the call to
    // SetzLevelDialog with "wartend" above.
    mit.SetzeDialog("FERTIG");
    EXPECT_EQ(Variable(mit, "OKBUTTON"), CQString("TRUE"));
    EXPECT_EQ(Variable(mit, "DIALOG"), CQString("FERTIG"));
}

// ---- compiling the block lines ----

#include <string>

#include "base/CQArchivHilfen.h"
#include "base/CQTxtLeser.h"
#include "tests/common/SpeicherStream.h"

namespace {

// Adds the lines and compiles them, but builds no elements; tests that need those call LeseSkript
// themselves. The returned pointer is the dialog passed in, which still belongs to the caller.
CQLevelDialog* Uebersetzt(CQLevelDialog& d, std::initializer_list<const char*> zeilen) {
    for (const char* z : zeilen) d.AddSkriptZeile(z);
    d.UebersetzeSkript();
    return &d;
}

// Copies the compiled lines as plain strings so that a whole list can be compared at once. Call it
// before LeseSkript, which empties the lines.
std::vector<std::string> DialogZeilenVon(const CQLevelDialog& d) {
    std::vector<std::string> t;
    for (const CQString* z : d.GibDialogZeilen()) t.push_back(z->GibText());
    return t;
}

}  // namespace

TEST(CQLevelDialog, KopfMitSekundenUndDauer) {
    CQLevelDialogs dialoge;
    CQTxtLeser leser;
    // The reader needs the list before Zerlege, since it puts the dialogs it finds there.
    // Afterwards the list is taken from it again with a null pointer.
    leser.SetzDialoge(&dialoge);
    std::vector<CQString*> roh;
    // The "s" turns seconds into steps, 25 to the second: 2s is stored as 50, while 50005 without
    // a suffix is taken as it is. The closing DIALOG() adds no dialog of its own, so the count
    // stays 1.
    for (const char* z : {"DIALOG(X, 2s, 50005)", "HINWEIS(a | Text)", "DIALOG()"}) roh.push_back(new CQString(z));
    leser.Zerlege(roh);
    // The raw lines belong to the test and can go as soon as Zerlege is done; the dialog is read
    // only after that, so it must not depend on them.
    for (CQString* z : roh) delete z;
    leser.SetzDialoge(nullptr);
    ASSERT_EQ(dialoge.GibAnzahl(), 1);
    EXPECT_EQ(dialoge.GibDialog(0)->GibName(), CQString("X"));
    EXPECT_EQ(dialoge.GibDialog(0)->GibStart(), 50);
    EXPECT_EQ(dialoge.GibDialog(0)->GibDauer(), 50005);
    EXPECT_EQ(DialogZeilenVon(*dialoge.GibDialog(0)), std::vector<std::string>({"HINWEIS:a#0"}));
}

// The two lines after a WENN are its branches; the third is plain again.
TEST(CQLevelDialog, WennGibtZweiZweige) {
    CQLevelDialog d;
    // The number after # tells the branch: 1 and 2 for the two lines behind the WENN, 0 for a
    // plain line. The second WENN holds no comparison, so it is dropped and opens no branches, and
    // h4 gets 0.
    Uebersetzt(d, {"WENN(ANREDE==0)", "SCHALTER(S1 | Eins | 1)", "HINWEIS(h2 | Zwei)", "HINWEIS(h3 | Drei)",
                   "WENN(Kein Vergleich)", "HINWEIS(h4 | Vier)"});
    EXPECT_EQ(DialogZeilenVon(d), std::vector<std::string>({"WENN:ANREDE", "SCHALTER:S1#1", "HINWEIS:h2#2",
                                                            "HINWEIS:h3#0", "HINWEIS:h4#0"}));
    // One comparison takes two entries that differ in a single character: the operator stands
    // under "WENN:" and the right-hand side under "WENN.".
    EXPECT_EQ(Variable(d, "WENN:ANREDE"), CQString("=="));
    EXPECT_EQ(Variable(d, "WENN.ANREDE"), CQString("0"));
    // The label carries the branch number in its key, but the switch's value is stored under the
    // bare id, where other lines can look it up.
    EXPECT_EQ(Variable(d, "S1#1"), CQString("Eins"));
    EXPECT_EQ(Variable(d, "S1"), CQString("1"));
    EXPECT_EQ(Variable(d, "h2#2"), CQString("Zwei"));
    EXPECT_EQ(Variable(d, "h3#0"), CQString("Drei"));
}

// One WENN line and the three parts it must be split into. The name becomes part of the test's
// name, so it has to be unique and may hold letters and digits only.
struct WennFall {
    const char* name;
    const char* zeile;
    const char* variable;
    const char* op;
    const char* wert;
};

class WennOperator : public ::testing::TestWithParam<WennFall> {};

TEST_P(WennOperator, ZweiZeichenVorEinem) {
    const WennFall& f = GetParam();
    CQLevelDialog d;
    // The two-character operators have to be looked for first. If ">" were tried before ">=", the
    // line "PUNKTE >= 10" would give the operator ">" and the value "= 10". Blanks around the
    // operator belong to neither side: "A <-2" gives A and -2.
    Uebersetzt(d, {f.zeile});
    EXPECT_EQ(DialogZeilenVon(d), std::vector<std::string>({std::string("WENN:") + f.variable}));
    EXPECT_EQ(Variable(d, (std::string("WENN:") + f.variable).c_str()), CQString(f.op));
    EXPECT_EQ(Variable(d, (std::string("WENN.") + f.variable).c_str()), CQString(f.wert));
}

INSTANTIATE_TEST_SUITE_P(
    Operatoren, WennOperator,
    ::testing::Values(WennFall{"GroesserGleich", "WENN(PUNKTE >= 10)", "PUNKTE", ">=", "10"},
                      WennFall{"KleinerGleich", "WENN(A<=3)", "A", "<=", "3"},
                      WennFall{"Ungleich", "WENN(A != x)", "A", "!=", "x"},
                      WennFall{"Groesser", "WENN(A>7)", "A", ">", "7"},
                      WennFall{"Kleiner", "WENN(A <-2)", "A", "<", "-2"}),
    [](const ::testing::TestParamInfo<WennFall>& info) { return std::string(info.param.name); });

TEST(CQLevelDialog, HinweisTexte) {
    CQLevelDialog d;
    // One blank behind the bar is part of the notation and falls away; a second one belongs to the
    // text. So "|  Starte" keeps a single leading blank, while the blanks at the end are all cut.
    Uebersetzt(d, {"HINWEIS(hw02 |  Starte mit 'W'.  )", "HINWEIS(leer |)", "HINWEIS(blank |   )", "HINWEIS(k1 | (* Klammer *):))",
                   "HINWEIS(zwei | vorn | hinten)", "HINWEIS(doppelt | erst)", "HINWEIS(doppelt | dann)"});
    EXPECT_EQ(Variable(d, "hw02#0"), CQString(" Starte mit 'W'."));
    EXPECT_EQ(Variable(d, "leer#0"), CQString(""));
    // A text of blanks only ends up empty, the same as no text at all.
    EXPECT_EQ(Variable(d, "blank#0"), CQString(""));
    // Hint texts may hold brackets: the text runs to the line's last one.
    EXPECT_EQ(Variable(d, "k1#0"), CQString("(* Klammer *):)"));
    // The next bar ends the text, so "hinten" is dropped without making the line invalid.
    EXPECT_EQ(Variable(d, "zwei#0"), CQString("vorn"));
    // A second line with the same id overwrites the text, both lines stay.
    EXPECT_EQ(Variable(d, "doppelt#0"), CQString("dann"));
    EXPECT_EQ(d.GibDialogZeilen().size(), 7u);
}

TEST(CQLevelDialog, SchalterFrageLernen) {
    CQLevelDialog d;
    // The first SCHALTER has no id and gives no dialog line, so seven script lines leave six.
    Uebersetzt(d, {"SCHALTER( | leer | 1)", "SCHALTER(ANREDE | Du sagen | 1)",
                   "FRAGE(SPIELERNAME:16 | Wie heisst du? | SPIELERNAME)", "FRAGE(B:4 | Was? | 'x)",
                   "FRAGE(C:4 | Wie? | ANREDE)", "LERNEN(Q:3 | 3+4 | 7 | 30s)", "LERNEN(R:2 | 1+1 | 2 | 40)"});
    EXPECT_EQ(DialogZeilenVon(d), std::vector<std::string>({"SCHALTER:ANREDE#0", "FRAGE:SPIELERNAME#0", "FRAGE:B#0",
                                                            "FRAGE:C#0", "LERNEN:Q#0", "LERNEN:R#0"}));
    EXPECT_EQ(Variable(d, "SPIELERNAME"), CQString(""));
    EXPECT_EQ(Variable(d, "SPIELERNAME@LNG"), CQString("16"));
    // No value under the default's name: the name stays for the elements.
    EXPECT_EQ(Variable(d, "SPIELERNAME@DEFAULT"), CQString("SPIELERNAME"));
    EXPECT_EQ(Variable(d, "SPIELERNAME#0"), CQString("Wie heisst du?"));
    // The leading apostrophe marks a literal default; it is stored along with the text and not
    // looked up as a name.
    EXPECT_EQ(Variable(d, "B@DEFAULT"), CQString("'x"));
    // A value in the table replaces the default's name.
    EXPECT_EQ(Variable(d, "C@DEFAULT"), CQString("1"));
    // The answer variable starts empty, whereas question, answer and limit have keys of their own
    // with the branch number in them.
    EXPECT_EQ(Variable(d, "Q"), CQString(""));
    EXPECT_EQ(Variable(d, "Q#0@Frage"), CQString("3+4"));
    EXPECT_EQ(Variable(d, "Q#0@Antwort"), CQString("7"));
    // 30s at 25 steps to the second is 750; the plain 40 of the next question is already in steps
    // and stays 40.
    EXPECT_EQ(Variable(d, "Q#0@Limit"), CQString("750"));
    EXPECT_EQ(Variable(d, "Q#0@LNG"), CQString("3"));
    EXPECT_EQ(Variable(d, "R#0@Limit"), CQString("40"));
}

TEST(CQLevelDialog, UnbekannteZeilenFallenWeg) {
    CQLevelDialog d;
    // Keywords must match in full and in case: HINWEISE is not HINWEIS, and Wenn is not WENN.
    // FRAGE alone, without its brackets, gives no dialog line either.
    Uebersetzt(d, {"HINWEISE", "Wenn(A==1)", "FRAGE", "irgendwas"});
    EXPECT_TRUE(d.GibDialogZeilen().empty());
}

// ---- records ----

namespace {
// Works for a single dialog and for the list, since both save themselves through the common base.
// The outermost object writes its fields at once, without its class name; that name appears only
// before objects inside it.
std::vector<uint8_t> Bytes(const CQObjekt& o) {
    CQSpeicherOStream os;
    o.Speichern(os);
    return os.GibBytes();
}

// Writes four bytes, lowest first, whatever the byte order of the machine: 50005 is hex C355 and
// becomes 55 C3 00 00. The cast to unsigned keeps the shift well defined for negative numbers.
void Int(std::vector<uint8_t>& b, int32_t w) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(w) >> (8 * i)));
}

// The length goes first and no closing zero follows: "N" takes five bytes, 1 0 0 0 and the letter.
// An empty text is just four zero bytes.
void Text(std::vector<uint8_t>& b, const std::string& t) {
    Int(b, static_cast<int32_t>(t.size()));
    b.insert(b.end(), t.begin(), t.end());
}
}  // namespace

TEST(CQLevelDialog, RecordByteGenau) {
    CQLevelDialog d;
    d.SetzeName("N");
    d.SetzeStart(2);
    d.SetzeDauer(75);
    Uebersetzt(d, {"HINWEIS(h | T)"});
    std::vector<uint8_t> soll;
    Text(soll, "N");
    Int(soll, 2);
    Int(soll, 75);
    // From here on come the number of dialog lines, then for each line a 1 for "object present",
    // its class name and its content.
    Int(soll, 1);
    Int(soll, 1);
    Text(soll, "CQString");
    Text(soll, "HINWEIS:h#0");
    // The table is again an object behind a 1 and its class name, followed by its entry count. The
    // four entries are PAUSE, OKBUTTON, DIALOG and h#0.
    Int(soll, 1);
    Text(soll, "CQMapStringToString");
    Int(soll, 4);
    std::vector<uint8_t> tabelle;
    // The pairs are taken in the table's own order, so the test demands that saving walks the
    // table the same way but does not fix that order.
    for (const auto& paar : *d.GibVariablen()) {
        Text(tabelle, paar.first.GibText());
        Text(tabelle, paar.second.GibText());
    }
    soll.insert(soll.end(), tabelle.begin(), tabelle.end());
    // LeseSkript has not run, so a 0 stands where the elements would follow.
    Int(soll, 0);
    EXPECT_EQ(Bytes(d), soll);

    // Without table and lines.
    CQLevelDialog leer;
    std::vector<uint8_t> kurz;
    Text(kurz, "");
    Int(kurz, 0);
    Int(kurz, 0);
    // The last three zeros are no lines, no table and no elements; name, start and duration are
    // written even when empty.
    Int(kurz, 0);
    Int(kurz, 0);
    Int(kurz, 0);
    EXPECT_EQ(Bytes(leer), kurz);
}

TEST(CQLevelDialogs, SpeichernUndLadenGleicheBytes) {
    // The record names its classes as text, so they must be registered before Laden has to create
    // objects from those names.
    RegistriereAlleKlassen();
    CQLevelDialogs dialoge;
    Uebersetzt(*dialoge.AddDialog("Aufgabe::X", 2, 50005), {"PAUSE", "WENN(A>=1)", "HINWEIS(a | x)", "FRAGE(F:3 | ? | 'y)"});
    dialoge.AddDialog("Leer", 1000001, 0);
    std::vector<uint8_t> bytes = Bytes(dialoge);
    std::vector<uint8_t> kopf;
    Int(kopf, 2);
    Int(kopf, 1);
    Text(kopf, "CQLevelDialog");
    // Guards the next line: taking a range beyond the end of a shorter record would be undefined.
    ASSERT_GE(bytes.size(), kopf.size());
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(kopf.size())), kopf);

    CQLevelDialogs geladen;
    // Loading must replace what the list held. If "alt" survived, the count would be 3 instead of
    // 2.
    geladen.AddDialog("alt", 0, 0);
    CQSpeicherIStream is(bytes);
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(is.GibRest(), 0u);
    ASSERT_EQ(geladen.GibAnzahl(), 2);
    EXPECT_EQ(geladen.GibDialog(0)->GibName(), CQString("Aufgabe::X"));
    EXPECT_EQ(geladen.GibDialog(0)->GibDauer(), 50005);
    EXPECT_EQ(Variable(*geladen.GibDialog(0), "WENN:A"), CQString(">="));
    EXPECT_EQ(geladen.GibDialog(1)->GibStart(), 1000001);
    // Saving the loaded list again also covers the fields that are not compared one by one above.
    EXPECT_EQ(Bytes(geladen), bytes);
}

// ---- dialog elements ----

namespace {
// Answers as the world's variable lookup does: one known name, and an error text for other names.
CQString WeltVariable(const CQString& name) {
    if (name == "SPIELERNAME") return "Rita";
    return "*Fehler*";
}

// Needs a dialog whose LeseSkript has built something, because the window is the first element and
// is used without a further test.
const CQDialogFenster& Fenster(const CQLevelDialog& d) {
    return *dynamic_cast<const CQDialogFenster*>(d.GibDialoge()->Erster());
}

std::vector<std::string> ArtenVon(const CQLevelDialog& d) {
    std::vector<std::string> t;
    for (const CQDialogElement* e : d.GibDialoge()->GibElemente()) t.push_back(e->GibKlassenName());
    return t;
}
}  // namespace

TEST(CQLevelDialog, LeseSkriptBautElementeInZeilenReihenfolge) {
    CQLevelDialog d;
    d.SetzeName("Aufgabe");  // 7 characters: width from 88
    d.SetzeStart(50);
    d.SetzeDauer(100);
    Uebersetzt(d, {"WENN(ANREDE==0)", "HINWEIS(h1 |)", "SCHALTER(S | Wahl | 1)", "FRAGE(SPIELERNAME:16 | Name? | SPIELERNAME)",
                   "FRAGE(B:4 | Wer? | 'x)", "LERNEN(Q:3 | 3+4 | 7 | 2s)"});
    // The window comes first and an OK element last, although no script line asks for either; the
    // lines' elements stand between them in script order.
    d.LeseSkript(800, 600, WeltVariable);
    ASSERT_NE(d.GibDialoge(), nullptr);
    EXPECT_EQ(ArtenVon(d), std::vector<std::string>({"CQDialogFenster", "CQDialogWenn", "CQDialogHinweis",
                                                     "CQDialogSchalter", "CQDialogFrage", "CQDialogFrage",
                                                     "CQDialogLernen", "CQDialogOk"}));
    const std::vector<CQDialogElement*>& e = d.GibDialoge()->GibElemente();
    EXPECT_EQ(e[1]->GibTexte(), std::vector<CQString>({"ANREDE", "==", "0"}));
    // The hint h1 has an empty text, and the element shows "Hinweis" instead.
    EXPECT_EQ(e[2]->GibTexte(), std::vector<CQString>({"Hinweis"}));
    EXPECT_EQ(e[2]->GibZahlen(), std::vector<int32_t>({220, 21}));
    EXPECT_EQ(e[3]->GibTexte(), std::vector<CQString>({"Wahl", "S", "1"}));
    // The default was left as a name at compile time and is resolved only now, through the
    // function passed in, which gives "Rita". The literal 'x two lines below passes through with
    // its apostrophe.
    EXPECT_EQ(e[4]->GibTexte(), std::vector<CQString>({"Name?", "SPIELERNAME", "Rita"}));
    EXPECT_EQ(e[4]->GibZahlen(), std::vector<int32_t>({16}));
    EXPECT_EQ(e[5]->GibTexte(), std::vector<CQString>({"Wer?", "B", "'x"}));
    // The limit is handed on as text: 2s became 50 steps when the line was compiled.
    EXPECT_EQ(e[6]->GibTexte(), std::vector<CQString>({"3+4", "7", "50", "Q"}));
    EXPECT_EQ(e[6]->GibZahlen(), std::vector<int32_t>({3}));
    EXPECT_EQ(e[7]->GibZahlen(), std::vector<int32_t>({220}));

    // Height: 31, WENN -25, five lines +125, OK +37 = 168. Width: the first
    // question, 8 * (16 + 5) + 6 = 174, + 22.
    const CQDialogFenster& f = Fenster(d);
    EXPECT_EQ(f.GibTitel(), CQString("Aufgabe"));
    EXPECT_EQ(f.GibStart(), 50);
    EXPECT_EQ(f.GibDauer(), 100);
    EXPECT_EQ(f.GibBreite(), 196);
    EXPECT_EQ(f.GibHoehe(), 168);
    EXPECT_EQ(f.GibX(), 210);
    EXPECT_EQ(f.GibY(), 210);
    EXPECT_FALSE(f.GibOkSchalter());
    // The lines are used up; what a save keeps of them is empty.
    for (const CQString* z : d.GibDialogZeilen()) EXPECT_EQ(*z, CQString(""));
}

TEST(CQLevelDialog, LeseSkriptRuecktAnDenBildRand) {
    CQLevelDialog d;
    d.SetzeName("N");
    Uebersetzt(d, {"HINWEIS(h | Ein ziemlich langer Hinweistext fuer das Fenster)"});
    // A narrow screen: the window moves left so that it fits, not below 0.
    d.LeseSkript(500, 300, WeltVariable);
    const CQDialogFenster& f = Fenster(d);
    // 8 * 48 + 8 + 22 = 414; height 31 + 25 + 37 = 93.
    EXPECT_EQ(f.GibBreite(), 414);
    EXPECT_EQ(f.GibHoehe(), 93);
    // 500 - 414 = 86 is the rightmost place where the window still fits; vertically it is 300 - 93
    // = 207.
    EXPECT_EQ(f.GibX(), 86);
    EXPECT_EQ(f.GibY(), 207);
    // With a single hint the flag is set, while the dialog with switch and questions above has it
    // cleared.
    EXPECT_TRUE(f.GibOkSchalter());

    CQLevelDialog schmal;
    schmal.SetzeName("N");
    Uebersetzt(schmal, {"HINWEIS(h | Ein ziemlich langer Hinweistext fuer das Fenster)"});
    // Here 100 - 414 and 50 - 93 are both negative, so the position is held at 0 and the window
    // runs over the right and lower edge.
    schmal.LeseSkript(100, 50, WeltVariable);
    EXPECT_EQ(Fenster(schmal).GibX(), 0);
    EXPECT_EQ(Fenster(schmal).GibY(), 0);
}

TEST(CQLevelDialog, LeseSkriptOhneNameOderZeilenBautNichts) {
    // Compiled lines are not enough: without a name no elements are built and the pointer stays
    // null.
    CQLevelDialog ohneName;
    Uebersetzt(ohneName, {"HINWEIS(h | x)"});
    ohneName.LeseSkript(800, 600, WeltVariable);
    EXPECT_EQ(ohneName.GibDialoge(), nullptr);
    CQLevelDialog ohneZeilen;
    ohneZeilen.SetzeName("N");
    ohneZeilen.LeseSkript(800, 600, WeltVariable);
    EXPECT_EQ(ohneZeilen.GibDialoge(), nullptr);
    ohneZeilen.LeseSkript(nullptr);
    EXPECT_EQ(ohneZeilen.GibDialoge(), nullptr);
}

TEST(CQLevelDialogs, SetzLevelDialogVerschiebtAuchDasFenster) {
    CQLevelDialogs dialoge;
    CQLevelDialog* d = dialoge.AddDialog("N", 40, 0);
    CQLevelDialog* ende = dialoge.AddDialog("E", 1000002, 0);
    // Elements are built for both dialogs, so each start is now held twice, in the dialog and in
    // its window. The calls below must move both or neither.
    for (CQLevelDialog* x : {d, ende}) {
        Uebersetzt(*x, {"HINWEIS(h | x)"});
        x->LeseSkript(800, 600, WeltVariable);
    }
    dialoge.SetzLevelDialog(0, "WARTEND", 300, -1);
    EXPECT_EQ(Fenster(*d).GibStart(), 300);
    dialoge.SetzLevelDialogStart(0, 20);
    EXPECT_EQ(d->GibStart(), 20);
    EXPECT_EQ(Fenster(*d).GibStart(), 20);
    // The start-only call keeps to the same limit: 1000002 marks a dialog that waits for the
    // level's end, so neither copy changes.
    dialoge.SetzLevelDialogStart(1, 20);
    EXPECT_EQ(ende->GibStart(), 1000002);
    EXPECT_EQ(Fenster(*ende).GibStart(), 1000002);
}

TEST(CQLevelDialogs, ElementeUeberlebenSpeichernUndLaden) {
    RegistriereAlleKlassen();
    CQLevelDialogs dialoge;
    CQLevelDialog* d = dialoge.AddDialog("Aufgabe::X", 2, 0);
    Uebersetzt(*d, {"WENN(A>=1)", "HINWEIS(a | x)", "FRAGE(F:3 | ? | 'y)", "LERNEN(Q:3 | 1+1 | 2 | 3s)"});
    // Must run before saving, otherwise the record would hold no elements and the comparison below
    // would prove nothing about them.
    d->LeseSkript(800, 600, WeltVariable);
    std::vector<uint8_t> bytes = Bytes(dialoge);
    CQLevelDialogs geladen;
    CQSpeicherIStream is(bytes);
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(is.GibRest(), 0u);
    ASSERT_EQ(geladen.GibAnzahl(), 1);
    // Stops here when no elements were loaded, because the helpers below go through this pointer.
    ASSERT_NE(geladen.GibDialog(0)->GibDialoge(), nullptr);
    EXPECT_EQ(ArtenVon(*geladen.GibDialog(0)), ArtenVon(*d));
    EXPECT_EQ(Fenster(*geladen.GibDialog(0)).GibHoehe(), Fenster(*d).GibHoehe());
    EXPECT_EQ(Bytes(geladen), bytes);
}
