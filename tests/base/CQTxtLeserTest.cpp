/*
 * Tests the reader CQTxtLeser on its three jobs: preprocessing raw lines, looking up values in
 * single lines, and loading files with their includes. The helpers feed lines straight into
 * Zerlege, or write small files and call Lade; the kept lines are then compared as plain strings.
 * Definitions and the state of an open section live in the reader, so a look-up depends on the
 * lines it has processed before. Dialog blocks go to a collection that the caller owns and lends
 * to the reader before it starts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "base/CQTxtLeser.h"
#include "base/VrsKodierung.h"
#include "levels/CQLevelDialog.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FallName.h"

using Texte = std::vector<std::string>;

namespace {

// Copies the texts out, because the reader drops its lines on the next load. The result can so be
// compared with that of a later load.
Texte ZeilenVon(const CQTxtLeser& leser) {
    Texte t;
    for (const CQString* z : leser.GibZeilen()) t.push_back(z->GibText());
    return t;
}

// Runs the preprocessing over lines as the level reader does for a built-in level.
void Zerlege(CQTxtLeser& leser, const Texte& zeilen) {
    // The raw lines belong to the caller and are deleted right after the call. The lines that
    // GibZeilen returns later must therefore be the reader's own copies.
    std::vector<CQString*> roh;
    for (const std::string& z : zeilen) roh.push_back(new CQString(z));
    leser.Zerlege(roh);
    for (CQString* z : roh) delete z;
}

// Uses a fresh reader for each call, so no definitions carry over from one case to the next.
Texte Vorverarbeitet(const Texte& zeilen) {
    CQTxtLeser leser;
    Zerlege(leser, zeilen);
    return ZeilenVon(leser);
}

// Lends the reader a dialog collection, as the level reader does.
struct GelieheneDialoge {
    // The collection already exists here, although it is declared last: its default initialiser
    // runs before the constructor body.
    explicit GelieheneDialoge(CQTxtLeser& l) { l.SetzDialoge(dialoge); }
    // Tests declare this object after the reader, so the collection is deleted first. The reader
    // must not delete or use it in its own destructor.
    ~GelieheneDialoge() { delete dialoge; }
    CQLevelDialogs* dialoge = new CQLevelDialogs();
};

// Gives the script lines a dialog has kept, in their order, as strings that can be compared.
Texte SkriptVon(const CQLevelDialog& d) {
    Texte t;
    for (const CQString* z : d.GibSkriptZeilen()) t.push_back(z->GibText());
    return t;
}

}  // namespace

// ---- preprocessing rules -------------------------------------------------

struct VorverarbeitungFall {
    // The name becomes part of the test name, so it may hold only letters, digits and underscores.
    const char* name;
    Texte roh;
    Texte erwartet;
};

// googletest finds this function through the namespace of the type. Without it, a failing case
// would be printed as raw bytes.
void PrintTo(const VorverarbeitungFall& f, std::ostream* os) { *os << f.name; }

class Vorverarbeitung : public ::testing::TestWithParam<VorverarbeitungFall> {};

TEST_P(Vorverarbeitung, GibtSkriptZeilen) { EXPECT_EQ(Vorverarbeitet(GetParam().roh), GetParam().erwartet); }

// Comment marks and [ENDE] count only at the first column, so "  // note" stays while "// a" and
// "; b" go. "//>" cuts the rest of a line anywhere: "X= 5 //> note" becomes "X= 5", but "X= a//b"
// is kept whole. Empty lines are dropped, yet a line of blanks stays as it is. A definitions
// section swallows its lines until one that begins with "[]", or to the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Regeln, Vorverarbeitung,
    ::testing::Values(
        VorverarbeitungFall{"EingerueckterKommentarBleibt", {"  // note"}, {"  // note"}},
        VorverarbeitungFall{"Kommentare", {"// a", "; b", "X= 1", "//> c"}, {"X= 1"}},
        VorverarbeitungFall{"EingeruecktesEndeBleibt", {" [ENDE]", "A= 1"}, {" [ENDE]", "A= 1"}},
        VorverarbeitungFall{"EndeOhneRuecksichtAufGross", {"A= 1", "[ende]  ", "B= 2"}, {"A= 1"}},
        VorverarbeitungFall{"ZeilenEndKommentar", {"X= 5 //> note", "X= a//b"}, {"X= 5", "X= a//b"}},
        VorverarbeitungFall{"LeerUndBlanks", {"", "   ", "Y= 1   "}, {"   ", "Y= 1"}},
        // Rebuilt number-coded lines end in a line feed: blanks before it stay.
        VorverarbeitungFall{"ZeilenVorschubAmEnde", {"X= 5 \n", "\n"}, {"X= 5 ", "\n"}},
        VorverarbeitungFall{"TabulatorIstKeinBlank", {"X= 1\t"}, {"X= 1\t"}},
        VorverarbeitungFall{"DefinitionenVerschwinden",
                            {"[DEFINITIONEN] egal", "@_A= 5", "[] egal", "X= @_A"},
                            {"X= @_A"}},
        VorverarbeitungFall{"OffeneDefinitionenSchlucken", {"A= 1", "[DEFINITIONEN]", "B= 2", "C= 3"}, {"A= 1"}},
        VorverarbeitungFall{"KleinGeschriebeneDefinitionenSindText", {"[definitionen]", "B= 2"},
                            {"[definitionen]", "B= 2"}}),
    [](const ::testing::TestParamInfo<VorverarbeitungFall>& info) { return std::string(info.param.name); });

// Zerlege cuts comments and trailing blanks in the caller's own lines as well, not just in its
// copies. Whoever passes raw lines gets them back changed and still has to delete them.
TEST(CQTxtLeser, RohZeilenWerdenGekuerzt) {
    CQTxtLeser leser;
    std::vector<CQString*> roh = {new CQString("X= 5 //> note  "), new CQString("Y= 1  ")};
    leser.Zerlege(roh);
    EXPECT_EQ(roh[0]->GibText(), "X= 5");
    EXPECT_EQ(roh[1]->GibText(), "Y= 1");
    for (CQString* z : roh) delete z;
}

// ---- definitions and getters ---------------------------------------------

class Definitionen : public ::testing::Test {
protected:
    // The closing "[]" matters: look-ups through HoleText work only when the section is no longer
    // open. PIZAHL is a word the reader replaces by pi with six decimals.
    void SetUp() override {
        Zerlege(leser, {"[DEFINITIONEN]", "@_A= 5", "@_PI= PIZAHL", "@_B = 7", "@_P= 3.5, -2", "[]", "X= @_A"});
    }
    CQTxtLeser leser;
};

TEST_F(Definitionen, WerteUndNachschlagen) {
    EXPECT_EQ(ZeilenVon(leser), Texte({"X= @_A"}));
    // HoleText takes the value behind "=" and, if that value is a defined name, returns its
    // definition. An unknown name beginning with "@_" gives an empty text, not the name itself.
    EXPECT_EQ(leser.HoleText("X= @_A").GibText(), "5");
    EXPECT_EQ(leser.HoleText("Y= @_PI").GibText(), "3.141593");
    EXPECT_EQ(leser.HoleText("Z= @_C").GibText(), "");
    // Only a whole value is a name.
    EXPECT_EQ(leser.HoleText("W= @_A, 3").GibText(), "");
    // A value that does not begin with "@_" is plain text, even if a name follows in it.
    EXPECT_EQ(leser.HoleText("V= x @_A").GibText(), "x @_A");
    EXPECT_EQ(leser.HoleGanzzahl("X= @_A"), 5);
    EXPECT_DOUBLE_EQ(leser.HoleZahl("Y= @_PI"), 3.141593);
    // The blank before "=" belongs to the name.
    EXPECT_EQ(leser.HoleText("B= @_B").GibText(), "");
    EXPECT_EQ(leser.Definition("@_B ").GibText(), "7");
    // The VonZeile methods take the whole line as the value and need no key. HoleText without "="
    // finds no value and returns an empty text.
    EXPECT_EQ(leser.TextVonZeile("@_A").GibText(), "5");
    EXPECT_EQ(leser.TextVonZeile("abc").GibText(), "abc");
    EXPECT_EQ(leser.HoleText("abc").GibText(), "");
    EXPECT_EQ(leser.GanzzahlVonZeile("@_A"), 5);
    EXPECT_EQ(leser.TextVonZeile("@_Q").GibText(), "");
    // The name is replaced first and the result "3.5, -2" is split at the comma afterwards, so one
    // definition can hold both coordinates.
    CQPunkt p = leser.HolePunkt("P= @_P");
    EXPECT_DOUBLE_EQ(p.X(), 3.5);
    EXPECT_DOUBLE_EQ(p.Y(), -2.0);
}

// An existing name takes the new value at once for later look-ups.
TEST_F(Definitionen, NeueDefinitionErsetzt) {
    leser.NeueDefinition("@_A", "6");
    EXPECT_EQ(leser.HoleGanzzahl("X= @_A"), 6);
    // This reader has seen no definitions section and has no table. NeueDefinition does not create
    // one, and names then come back unchanged instead of empty.
    CQTxtLeser ohne;
    ohne.NeueDefinition("@_A", "6");
    EXPECT_EQ(ohne.GibDefinitionen(), nullptr);
    EXPECT_EQ(ohne.Definition("@_A").GibText(), "@_A");
    EXPECT_EQ(ohne.HoleText("X= @_A").GibText(), "@_A");
}

// While a section is open, HoleText returns the name itself and HolePunkt gives 0, 0 even for
// plain numbers. TextVonZeile still looks the name up.
TEST(CQTxtLeser, OffenerAbschnittSchaltetNachschlagenAb) {
    CQTxtLeser leser;
    Zerlege(leser, {"[DEFINITIONEN]", "@_A= 5"});
    EXPECT_TRUE(leser.IstImDefinitionsBlock());
    EXPECT_EQ(leser.HoleText("X= @_A").GibText(), "@_A");
    EXPECT_EQ(leser.TextVonZeile("@_A").GibText(), "5");
    CQPunkt p = leser.HolePunkt("P= 3, 4");
    EXPECT_EQ(p.X(), 0.0);
    EXPECT_EQ(p.Y(), 0.0);
}

TEST(CQTxtLeser, Schluessel) {
    CQTxtLeser leser;
    // The key is everything before the first "=", with its blanks. A line without "=", or with
    // nothing before it, has an empty key.
    EXPECT_EQ(leser.SchluesselVon("KEY = x").GibText(), "KEY ");
    EXPECT_EQ(leser.SchluesselVon("=x").GibText(), "");
    EXPECT_EQ(leser.SchluesselVon("x").GibText(), "");
    // The line is split at the first "=", and blanks in front of the value go; a later "=" belongs
    // to the value. With an empty key there is no value either.
    EXPECT_EQ(leser.WertVon("K=   a = b").GibText(), "a = b");
    EXPECT_EQ(leser.WertVon("=a").GibText(), "");
    // Whole numbers are cut, not rounded, so 12.7 gives 12. Text that is no number gives 0.
    EXPECT_EQ(leser.HoleGanzzahl("K= 12.7"), 12);
    EXPECT_EQ(leser.HoleGanzzahl("K= x"), 0);
    EXPECT_DOUBLE_EQ(leser.HoleZahl("K= 1.5e2x"), 150.0);
    // Only the word TRUE, in upper or lower case, switches on. "ja" and "1" count as off.
    EXPECT_TRUE(leser.HoleSchalter("S= TRUE"));
    EXPECT_FALSE(leser.HoleSchalter("S= ja"));
    EXPECT_FALSE(leser.HoleSchalter("S= 1"));
    EXPECT_TRUE(leser.SchalterVonZeile("tRuE"));
}

struct PunktFall {
    const char* zeile;
    double x, y;
    int32_t ix, iy;
};

void PrintTo(const PunktFall& f, std::ostream* os) { *os << f.zeile; }

class HolePunkt : public ::testing::TestWithParam<PunktFall> {};

TEST_P(HolePunkt, LiestXUndY) {
    CQTxtLeser leser;
    CQPunkt p = leser.HolePunkt(GetParam().zeile);
    EXPECT_DOUBLE_EQ(p.X(), GetParam().x);
    EXPECT_DOUBLE_EQ(p.Y(), GetParam().y);
    EXPECT_EQ(p.IntX(), GetParam().ix);
    EXPECT_EQ(p.IntY(), GetParam().iy);
}

// A single number serves for both coordinates, so "P= 7" is the point 7, 7. A missing value, a
// missing key, a missing "=" or text that is no number each give 0, 0.
INSTANTIATE_TEST_SUITE_P(Werte, HolePunkt,
                         ::testing::Values(PunktFall{"P= 3.5, -2", 3.5, -2, 4, -2}, PunktFall{"P= 7", 7, 7, 7, 7},
                                           PunktFall{"P=", 0, 0, 0, 0}, PunktFall{"=3,4", 0, 0, 0, 0},
                                           PunktFall{"P 3,4", 0, 0, 0, 0}, PunktFall{"P= a,b", 0, 0, 0, 0}),
                         [](const auto& i) { return FallName(i.param.zeile); });

// ---- dialog blocks ---------------------------------------------------------

struct KopfFall {
    // Expected parts of one header line: the name as written between the bracket and the first
    // comma, then start and duration as the dialog stores them.
    const char* kopf;
    const char* name;
    int32_t start, dauer;
};

void PrintTo(const KopfFall& f, std::ostream* os) { *os << f.kopf; }

class DialogKopf : public ::testing::TestWithParam<KopfFall> {};

TEST_P(DialogKopf, NameStartUndDauer) {
    CQTxtLeser leser;
    GelieheneDialoge n(leser);
    // One script line and the closing DIALOG() follow each header, so that the block is complete
    // whatever the header holds.
    Zerlege(leser, {GetParam().kopf, "PAUSE", "DIALOG()"});
    // ASSERT, because the next line fetches dialog 0 and the checks read through that pointer.
    ASSERT_EQ(n.dialoge->GibAnzahl(), 1);
    const CQLevelDialog* d = n.dialoge->GibDialog(0);
    EXPECT_EQ(d->GibName().GibText(), GetParam().name);
    EXPECT_EQ(d->GibStart(), GetParam().start);
    EXPECT_EQ(d->GibDauer(), GetParam().dauer);
}

// A number with a small "s" is multiplied by 25: "3s" gives 75 and "4s" gives 100. "1.5s" is read
// as 1 and gives 25, and "2S" stays 2. Blanks in the name are kept, and missing parts are 0.
// Products that leave the int32_t range stop at its limits: -99999999 times 25 is below INT32_MIN
// and becomes INT32_MIN.
INSTANTIATE_TEST_SUITE_P(
    Koepfe, DialogKopf,
    ::testing::Values(KopfFall{"DIALOG(Aufgabe, 2, 3s)", "Aufgabe", 2, 75},
                      KopfFall{"DIALOG(Name, 50005)", "Name", 50005, 0}, KopfFall{"DIALOG(Name)", "Name", 0, 0},
                      KopfFall{"DIALOG( Name ,4s,x)", " Name ", 100, 0},
                      // atol stops at the point; only a lower-case s counts.
                      KopfFall{"DIALOG(N, 1.5s, 2S)", "N", 25, 2},
                      // A comma right after the first is no separator.
                      KopfFall{"DIALOG(N,,5)", "N", 0, 0},
                      KopfFall{"DIALOG(Aufgabe::Tamerix::Level::K1, 2, 50005)", "Aufgabe::Tamerix::Level::K1", 2,
                               50005},
                      // The last character is dropped, whatever it is.
                      KopfFall{"DIALOG(N, 7", "N", 0, 0}, KopfFall{"DIALOG(", "", 0, 0},
                      KopfFall{"DIALOG(N, 99999999999s, -99999999s)", "N", INT32_MAX, INT32_MIN}),
    [](const auto& i) { return FallName(i.param.kopf); });

TEST(CQTxtLeser, DialogBlockNimmtZeilenBisZumEnde) {
    CQTxtLeser leser;
    GelieheneDialoge n(leser);
    // Inside a block the usual rules rest: "// kein Kommentar", "[ENDE]" and "#Lade x.lvx" become
    // script lines and have no effect. Leading blanks and "//>" comments are still cut, and a line
    // that is empty afterwards is dropped. "dialog()" in lower case neither closes the block nor
    // is kept. The indented "DIALOG()" closes it, so "B= 2" is an ordinary line again.
    Zerlege(leser, {"A= 1", "DIALOG(Hinweis, 0)", "PAUSE", "  HINWEIS(hw | Text) //> c", "dialog()", "// kein Kommentar",
                    "[ENDE]", "#Lade x.lvx", "   ", "//>", "  DIALOG() //> zu", "B= 2", "DIALOG(Zwei, 5)", "OKBUTTON",
                    "DIALOG()x", "C= 3"});
    EXPECT_EQ(ZeilenVon(leser), Texte({"A= 1", "B= 2", "C= 3"}));
    ASSERT_EQ(n.dialoge->GibAnzahl(), 2);
    const CQLevelDialog* d = n.dialoge->GibDialog(0);
    EXPECT_EQ(SkriptVon(*d),
              Texte({"PAUSE", "HINWEIS(hw | Text)", "// kein Kommentar", "[ENDE]", "#Lade x.lvx", "   "}));
    CQString wert;
    // Script lines also fill the table of variables; a bare word such as PAUSE is stored with the
    // value "TRUE". The ASSERT keeps the look-up from running on a null table.
    ASSERT_NE(d->GibVariablen(), nullptr);
    ASSERT_TRUE(d->GibVariablen()->Lookup("PAUSE", wert));
    EXPECT_EQ(wert.GibText(), "TRUE");
    // "DIALOG()x" closes the block and is itself a script line of it.
    EXPECT_EQ(SkriptVon(*n.dialoge->GibDialog(1)), Texte({"OKBUTTON", "DIALOG()x"}));
}

// Without a closing line the block reaches to the end of the text, so "B= 2" ends up in the script
// and is missing from the reader's lines.
TEST(CQTxtLeser, DialogOhneEndeNimmtDenRest) {
    CQTxtLeser leser;
    GelieheneDialoge n(leser);
    Zerlege(leser, {"A= 1", "DIALOG(Offen, 1)", "PAUSE", "B= 2"});
    EXPECT_EQ(ZeilenVon(leser), Texte({"A= 1"}));
    ASSERT_EQ(n.dialoge->GibAnzahl(), 1);
    EXPECT_EQ(SkriptVon(*n.dialoge->GibDialog(0)), Texte({"PAUSE", "B= 2"}));
}

// With no block open, "DIALOG()" is itself a header and starts a dialog without a name. As no
// script line follows, its table of variables stays null, which users of a dialog must expect.
TEST(CQTxtLeser, VerirrtesDialogEndeGibtLeerenDialog) {
    CQTxtLeser leser;
    GelieheneDialoge n(leser);
    Zerlege(leser, {"A= 1", "DIALOG()"});
    EXPECT_EQ(ZeilenVon(leser), Texte({"A= 1"}));
    ASSERT_EQ(n.dialoge->GibAnzahl(), 1);
    EXPECT_EQ(n.dialoge->GibDialog(0)->GibName().GibText(), "");
    EXPECT_TRUE(n.dialoge->GibDialog(0)->GibSkriptZeilen().empty());
    EXPECT_EQ(n.dialoge->GibDialog(0)->GibVariablen(), nullptr);
}

TEST(CQTxtLeser, GelieheneDialogeUeberlebenDenLeser) {
    CQLevelDialogs dialoge;
    {
        CQTxtLeser leser;
        leser.SetzDialoge(&dialoge);
        Zerlege(leser, {"DIALOG(D, 1)", "PAUSE", "DIALOG()"});
        // Leere drops the reader's own data but keeps the lent pointer, so the same reader can go
        // on filling the collection.
        leser.Leere();
        EXPECT_EQ(leser.GibDialoge(), &dialoge);
    }
    // The reader is gone at this point; the dialog it added must still be there.
    EXPECT_EQ(dialoge.GibAnzahl(), 1);

    // Without a collection the block is consumed all the same.
    CQTxtLeser leser;
    Zerlege(leser, {"A= 1", "DIALOG(D, 1)", "PAUSE", "DIALOG()", "B= 2"});
    EXPECT_EQ(leser.GibDialoge(), nullptr);
    EXPECT_EQ(ZeilenVon(leser), Texte({"A= 1", "B= 2"}));
}

// ---- files and includes ----------------------------------------------------

class TxtLeserDateien : public DatenOrdnerTest {
protected:
    // Names behind #Lade are looked up below Lvl, so the folder has to exist before a test writes
    // its include files.
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        std::filesystem::create_directory("Lvl");
    }
    static void Schreibe(const std::string& name, const std::string& text) {
        SchreibeDatei(name, std::vector<uint8_t>(text.begin(), text.end()));
    }
    // Returns the lines even when loading fails, so a test can also check what a failed load
    // leaves behind.
    Texte Lade(const std::string& pfad, bool erwartet = true) {
        EXPECT_EQ(leser.Lade(pfad.c_str()), erwartet);
        return ZeilenVon(leser);
    }
    CQTxtLeser leser;
};

TEST_F(TxtLeserDateien, LadeLiestUndLeert) {
    // Lines end in CR LF here, and the last one has no line end at all but is read like the
    // others.
    Schreibe("a.txt", "A= 1\r\n// c\r\nB= 2 \r\n\r\nC= 3");
    EXPECT_EQ(Lade("a.txt"), Texte({"A= 1", "B= 2", "C= 3"}));
    EXPECT_EQ(leser.GibDateiName().GibText(), "a.txt");
    // The raw lines still hold the comment and the empty line, which makes five against three
    // processed ones.
    EXPECT_EQ(leser.GibRohZeilen().size(), 5u);
    // A missing file clears what the reader held.
    EXPECT_EQ(Lade("fehlt.txt", false), Texte());
    EXPECT_EQ(leser.GibDateiName().GibText(), "fehlt.txt");
    // A file that exists but leaves no line after preprocessing counts as a failed load.
    Schreibe("nur.txt", "// nichts\n");
    EXPECT_EQ(Lade("nur.txt", false), Texte());
}

// Lade must reset the open section. Otherwise the lines of the next file would be swallowed as
// definitions.
TEST_F(TxtLeserDateien, OffenerAbschnittReichtNichtInDieNaechsteDatei) {
    Schreibe("a.txt", "A= 1\n[DEFINITIONEN]\n@_X= 1\n");
    Schreibe("b.txt", "B= 2\n");
    EXPECT_EQ(Lade("a.txt"), Texte({"A= 1"}));
    EXPECT_TRUE(leser.IstImDefinitionsBlock());
    EXPECT_EQ(Lade("b.txt"), Texte({"B= 2"}));
    EXPECT_FALSE(leser.IstImDefinitionsBlock());
}

TEST_F(TxtLeserDateien, EinbindenVorDerLadeZeile) {
    Schreibe("Lvl/sub.lvx", "A= 1\nB= 2\n[DEFINITIONEN]\n@_S= 9\n@_T= neu\n[]\n");
    Schreibe("Lvl/ub.lvx", "U= 1\n");
    // Included lines go in front of their #Lade line, which itself stays. The name begins after
    // "#Lade" and one more character, so "#Ladesub.lvx" reads ub.lvx. With "//> note" behind the
    // name nothing is included, though the line kept has lost its comment.
    Schreibe("haupt.lvx",
             "[DEFINITIONEN]\n@_T= alt\n@_H= 4\n[]\nP= 0\n#Lade sub.lvx\nQ= 1\n#Lade sub.lvx //> note\n#Ladesub.lvx\n");
    EXPECT_EQ(Lade("haupt.lvx"),
              Texte({"P= 0", "A= 1", "B= 2", "#Lade sub.lvx", "Q= 1", "#Lade sub.lvx", "U= 1", "#Ladesub.lvx"}));
    // Definitions of an included file join those of the outer one. For the same name the later
    // value wins, so @_T changes from "alt" to "neu", and @_H stays.
    EXPECT_EQ(leser.HoleText("X= @_S").GibText(), "9");
    EXPECT_EQ(leser.HoleText("X= @_T").GibText(), "neu");
    EXPECT_EQ(leser.HoleText("X= @_H").GibText(), "4");
}

TEST_F(TxtLeserDateien, EinbindenNummernKodiert) {
    // Any extension but lvd and lvx is number-coded.
    Schreibe("Lvl/sub.lvl", VrsKodiere({"V= 1", "// weg", "W= \xFC"}));
    // The extension is compared without regard to case, so .LVD is read as plain text.
    Schreibe("Lvl/klar.LVD", "K= 1\n");
    Schreibe("haupt.lvx", "#Lade sub.lvl\n#Lade klar.LVD\n");
    EXPECT_EQ(Lade("haupt.lvx"), Texte({"V= 1", "W= \xFC", "#Lade sub.lvl", "K= 1", "#Lade klar.LVD"}));
}

TEST_F(TxtLeserDateien, KreisendesEinbindenEndet) {
    Schreibe("Lvl/selbst.lvx", "S= 1\n#Lade selbst.lvx\n");
    Schreibe("Lvl/a.lvx", "A= 1\n#Lade b.lvx\n");
    Schreibe("Lvl/b.lvx", "B= 1\n#Lade ./a.lvx\n");
    // "./Lvl/selbst.lvx" and the include "selbst.lvx" are recognised as one file although they are
    // written differently, so it is not read again.
    EXPECT_EQ(Lade("./Lvl/selbst.lvx"), Texte({"S= 1", "#Lade selbst.lvx"}));
    // a.lvx includes b.lvx, whose way back to a.lvx is refused because that file is still being
    // read. The refused #Lade line stays as text, and the lines of b.lvx stand before the #Lade
    // line of a.lvx.
    EXPECT_EQ(Lade("Lvl/a.lvx"), Texte({"A= 1", "B= 1", "#Lade ./a.lvx", "#Lade b.lvx"}));
    // Read from outside, selbst.lvx includes itself once.
    Schreibe("haupt.lvx", "#Lade selbst.lvx\n");
    // The first #Lade line comes from selbst.lvx, where including itself is refused; the second is
    // the line of haupt.lvx.
    EXPECT_EQ(Lade("haupt.lvx"), Texte({"S= 1", "#Lade selbst.lvx", "#Lade selbst.lvx"}));
}

TEST_F(TxtLeserDateien, EinbindenIstBegrenztTief) {
    // t0 includes t1, t1 includes t2, ... t11.
    for (int i = 0; i < 12; ++i)
        Schreibe("Lvl/t" + std::to_string(i) + ".lvx",
                 "T" + std::to_string(i) + "= 1\n#Lade t" + std::to_string(i + 1) + ".lvx\n");
    // The chain has twelve files and the last one names a file that does not exist. The limit has
    // to stay below twelve, or the missing file would end the chain instead.
    Schreibe("haupt.lvx", "#Lade t0.lvx\n");
    Texte zeilen = Lade("haupt.lvx");
    int tiefe = 0;
    for (const std::string& z : zeilen)
        if (z[0] == 'T') ++tiefe;
    // Each file adds one line beginning with "T", so their number is the depth reached.
    EXPECT_EQ(tiefe, CQTxtLeser::MaxEinbindeTiefe);
    EXPECT_EQ(zeilen.front(), "T0= 1");
}

TEST_F(TxtLeserDateien, EinbindenIstInSummeBegrenzt) {
    // Each level includes the next one twice: 2^8 files without the limit
    // on the total, and far more with a longer line of includes.
    for (int i = 0; i < 8; ++i) {
        const std::string weiter = "#Lade t" + std::to_string(i + 1) + ".lvx\n";
        // A t0 read in full means 1 + 2 + 4 and so on up to 128, together 255 files, and haupt.lvx
        // asks for it three times. The depth stays small here, so the count of files has to stop
        // the reading.
        Schreibe("Lvl/t" + std::to_string(i) + ".lvx", "T= 1\n" + weiter + weiter);
    }
    std::string haupt;
    for (int i = 0; i < 3; ++i) haupt += "#Lade t0.lvx\n";
    Schreibe("haupt.lvx", haupt);
    Texte zeilen = Lade("haupt.lvx");
    int gelesen = 0;
    for (const std::string& z : zeilen)
        if (z == "T= 1") ++gelesen;
    // Each included file gives exactly one "T= 1", so counting these lines counts the files read.
    EXPECT_EQ(gelesen, CQTxtLeser::MaxEinbindungen);
    // The count starts again with the next file.
    EXPECT_EQ(Lade("haupt.lvx"), zeilen);
}

TEST_F(TxtLeserDateien, FremdePfadeWerdenNichtEingebunden) {
    // Files where the refused names would lead on this system.
    std::filesystem::create_directory("Lvl/sub");
    // On a system where the backslash and "C:" are ordinary characters in a file name, these are
    // real files below Lvl. Opening the name unchecked would succeed and bring in the line
    // "DRAUSSEN= 1".
    for (const char* draussen : {"x.lvx", "Lvl/C:x.lvx", "Lvl/\\x.lvx", "Lvl/..\\x.lvx"})
        Schreibe(draussen, "DRAUSSEN= 1\n");
    Schreibe("Lvl/y.lvx", "DRINNEN= 1\n");
    const std::string absolut = (ordner / "x.lvx").string();
    Schreibe("haupt.lvx", "#Lade ../x.lvx\n#Lade sub/../../x.lvx\n#Lade ..\\x.lvx\n#Lade " + absolut +
                              "\n#Lade C:x.lvx\n#Lade \\x.lvx\n#Lade y.lvx\n");
    Texte zeilen = Lade("haupt.lvx");
    // Seven #Lade lines and the one line of y.lvx. The six refused names come first and add
    // nothing, so that line stands at index 6, just before its own #Lade line.
    ASSERT_EQ(zeilen.size(), 8u);
    EXPECT_EQ(zeilen[6], "DRINNEN= 1");
    for (const std::string& z : zeilen) EXPECT_NE(z, "DRAUSSEN= 1");
}

TEST_F(TxtLeserDateien, DialogeEingebundenerDateienErreichenDieEbeneOben) {
    Schreibe("Lvl/dlg.lvx", "DIALOG(Innen, 3)\nPAUSE\nDIALOG()\nI= 1\n");
    // The outer dialog stands before the #Lade line, so it is stored first and the included one
    // follows it.
    Schreibe("haupt.lvx", "DIALOG(Aussen, 1)\nOKBUTTON\nDIALOG()\n#Lade dlg.lvx\n");
    // The collection must be lent before Lade runs, because blocks are consumed but not kept
    // without one.
    GelieheneDialoge n(leser);
    EXPECT_EQ(Lade("haupt.lvx"), Texte({"I= 1", "#Lade dlg.lvx"}));
    ASSERT_EQ(n.dialoge->GibAnzahl(), 2);
    EXPECT_EQ(n.dialoge->GibDialog(0)->GibName().GibText(), "Aussen");
    EXPECT_EQ(n.dialoge->GibDialog(1)->GibName().GibText(), "Innen");
    EXPECT_EQ(SkriptVon(*n.dialoge->GibDialog(1)), Texte({"PAUSE"}));
}
