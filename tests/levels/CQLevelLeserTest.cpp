// The level reader: level files in ./Lvl, built-in lines, chains of files,
// the level dialogs that reach the new play field, refused level names.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "area/CQTamerixSpielFeld.h"
#include "base/Konstanten.h"
#include "base/VrsKodierung.h"
#include "levels/CQLevelDialog.h"
#include "levels/CQLevelLeser.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"

using Texte = std::vector<std::string>;

namespace {

// Binary mode keeps the bytes as given, so a test decides itself between LF and CR LF on every
// platform. An existing file is replaced.
void SchreibeText(const std::string& pfad, const std::string& text) {
    const std::filesystem::path p(pfad);
    // A bare name such as "x.lvx" has an empty parent path, and there is no folder to create for
    // it.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream f(pfad, std::ios::binary | std::ios::trunc);
    f << text;
}

// The ending follows every line, the last one included.
std::string Verbinde(const Texte& zeilen, const char* ende = "\n") {
    std::string text;
    for (const std::string& z : zeilen) text += z + ende;
    return text;
}

// The smallest level that builds a play field; extra lines go into the
// [LEVEL] section.
Texte Level(const Texte& levelZeilen = {}, const Texte& nachher = {}) {
    // Level({"LEVELNAME= x"}, {"// Ende"}) gives [LEVEL], LEVELNAME= x, [], [SPIELFELD], [], //
    // Ende. Lines in nachher therefore stand outside both sections, which is where the dialog
    // blocks go.
    Texte t = {"[LEVEL]"};
    t.insert(t.end(), levelZeilen.begin(), levelZeilen.end());
    t.push_back("[]");
    t.push_back("[SPIELFELD]");
    t.push_back("[]");
    t.insert(t.end(), nachher.begin(), nachher.end());
    return t;
}

// One complete block: the line with the name opens it and the empty DIALOG() closes it.
Texte Dialog(const std::string& name) {
    return {"DIALOG(" + name + ", 10, 0)", "HINWEIS(Text von " + name + ")", "DIALOG()"};
}

Texte ZeilenVon(const CQTxtLeser& leser) {
    Texte t;
    for (const CQString* z : leser.GibZeilen()) t.push_back(z->GibText());
    return t;
}

// No dialog list and an empty one both give an empty result, so tests that need the difference
// compare the pointer itself.
Texte DialogNamen(const CQLevelDialogs* dialoge) {
    Texte t;
    if (!dialoge) return t;
    for (int32_t i = 0; i < dialoge->GibAnzahl(); ++i) t.push_back(dialoge->GibDialog(i)->GibName().GibText());
    return t;
}

// ---- which file is read, and how -------------------------------------------

struct OeffneFall {
    const char* name;
    const char* datei;     // written into the data folder
    bool kodiert;          // number-coded, else plain text
    const char* oeffne;    // the name given to the reader
    bool gelesen;
    const char* dateiName;  // the reader's file name afterwards
};

class LevelDatei : public DatenOrdnerTest, public ::testing::WithParamInterface<OeffneFall> {};

// The file name is checked even when nothing could be read, because the reader then still reports
// the last name it tried. The lines are compared only after a successful read.
TEST_P(LevelDatei, EndungEntscheidetUeberDieArt) {
    const OeffneFall& f = GetParam();
    const Texte zeilen = Level({"LEVELNAME= Probe"});
    SchreibeText(f.datei, f.kodiert ? VrsKodiere(zeilen) : Verbinde(zeilen));
    CQLevelLeser leser{CQString(f.oeffne)};
    EXPECT_EQ(leser.IstGelesen(), f.gelesen);
    EXPECT_EQ(leser.GibDateiName().GibText(), f.dateiName);
    if (f.gelesen) {
        EXPECT_EQ(ZeilenVon(leser), zeilen);
    }
}

// A missing .lvl is looked for again as .lvx, and the reader then carries that name, even if
// nothing is there either. The extension starts at the first dot of the name: "Probe.1.lvx" has
// ".1.lvx", not ".lvx", and is therefore read as number-coded, just like a file without extension.
// Plain text is accepted for .lvx in upper or lower case. The case NameGenau needs a file system
// that tells "probe" from "Probe".
INSTANTIATE_TEST_SUITE_P(
    Endungen, LevelDatei,
    ::testing::Values(
        OeffneFall{"LvlFehltLvxDa", "Lvl/Probe.lvx", false, "./Lvl/Probe.lvl", true, "./Lvl/Probe.lvx"},
        OeffneFall{"LvlKodiert", "Lvl/Probe.lvl", true, "./Lvl/Probe.lvl", true, "./Lvl/Probe.lvl"},
        OeffneFall{"LvlAlsKlartextNicht", "Lvl/Probe.lvl", false, "./Lvl/Probe.lvl", false,
                   "./Lvl/Probe.lvl"},
        OeffneFall{"ZweiterPunktKodiert", "Lvl/Probe.1.lvx", true, "./Lvl/Probe.1.lvx", true,
                   "./Lvl/Probe.1.lvx"},
        OeffneFall{"ZweiterPunktKlartextNicht", "Lvl/Probe.1.lvx", false, "./Lvl/Probe.1.lvx", false,
                   "./Lvl/Probe.1.lvx"},
        OeffneFall{"LVXGross", "Lvl/Probe.LVX", false, "./Lvl/Probe.LVX", true, "./Lvl/Probe.LVX"},
        OeffneFall{"LvlGemischtKodiert", "Lvl/Probe.Lvl", true, "./Lvl/Probe.Lvl", true, "./Lvl/Probe.Lvl"},
        OeffneFall{"LvlGemischtFehltLvxDa", "Lvl/Probe.lvx", false, "./Lvl/Probe.Lvl", true,
                   "./Lvl/Probe.lvx"},
        OeffneFall{"NameGenau", "Lvl/Probe.lvx", false, "./Lvl/probe.lvx", false, "./Lvl/probe.lvx"},
        OeffneFall{"OhneEndungKodiert", "Lvl/Probe", true, "Lvl/Probe", true, "Lvl/Probe"},
        OeffneFall{"NichtsDa", "Lvl/Anderes.lvx", false, "./Lvl/Probe.lvl", false, "./Lvl/Probe.lvx"}),
    [](const ::testing::TestParamInfo<OeffneFall>& i) { return std::string(i.param.name); });

class LevelDateiText : public DatenOrdnerTest {};

TEST_F(LevelDateiText, CrLfDateiLiestSichWieLf) {
    // The single byte 0xFC in the name checks that characters outside ASCII come through
    // unchanged.
    const Texte zeilen = Level({"LEVELNAME= M\xFC" "hle", "LEVELFERTIG= 3"}, {"// Ende"});
    SchreibeText("Lvl/Lf.lvx", Verbinde(zeilen));
    SchreibeText("Lvl/CrLf.lvx", Verbinde(zeilen, "\r\n"));
    CQLevelLeser lf{CQString("./Lvl/Lf.lvx")};
    CQLevelLeser crlf{CQString("./Lvl/CrLf.lvx")};
    ASSERT_TRUE(lf.IstGelesen());
    ASSERT_TRUE(crlf.IstGelesen());
    EXPECT_EQ(ZeilenVon(crlf), ZeilenVon(lf));
    // Checks the text itself as well, since the comparison above would also hold if both files
    // were read wrongly in the same way.
    EXPECT_EQ(ZeilenVon(crlf)[1], "LEVELNAME= M\xFC" "hle");

    // A number-coded file whose number lines end in CR LF.
    std::string kodiert;
    // Doubles as the converter: each LF of the coded text becomes CR LF and every other character
    // is copied.
    for (char c : VrsKodiere(zeilen)) kodiert += c == '\n' ? std::string("\r\n") : std::string(1, c);
    SchreibeText("Lvl/CrLf.lvl", kodiert);
    CQLevelLeser zahlen{CQString("./Lvl/CrLf.lvl")};
    ASSERT_TRUE(zahlen.IstGelesen());
    EXPECT_EQ(ZeilenVon(zahlen), ZeilenVon(lf));
}

// ---- reading a level into the world ------------------------------------------

class LevelLeser : public FeldWeltTest {
protected:
    // StartSprache is global and takes part in the folder names, so it is saved and emptied here.
    // Tests that need a language set it themselves.
    void SetUp() override {
        FeldWeltTest::SetUp();
        sprache = StartSprache;
        StartSprache = CQString();
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(800.0, 600.0)));
        // Felder() dereferences this list without a check, so setting up fails early if it is
        // missing.
        ASSERT_NE(welt->HolSpielFelder(), nullptr);
    }
    void TearDown() override {
        // Put back after every test, also after one that set "de", because the value would
        // otherwise reach the tests that follow in the same process.
        StartSprache = sprache;
        FeldWeltTest::TearDown();
    }

    // The reader is gone when this returns, so callers can check only what has arrived in the
    // world. False covers both a file that could not be read and a level that could not be built.
    bool LeseDatei(const std::string& pfad) {
        CQLevelLeser leser{CQString(pfad)};
        return leser.Lese(welt.get());
    }
    std::size_t Felder() const { return welt->HolSpielFelder()->size(); }

    CQString sprache;
};

TEST_F(LevelLeser, EingebauteZeilenBauenDasFeldMitDialogen) {
    Texte t = Level({"LEVELNAME= Eingebaut", "LEVELNUMMER= 7", "LEVELWEITER= Naechster",
                     "LEVELSPIELZEIT= 500"},
                    Dialog("Hallo"));
    t.insert(t.begin(), "// ein Kommentar");
    std::vector<CQString*> zeilen;
    for (const std::string& z : t) zeilen.push_back(new CQString(z));
    CQLevelLeser leser(&zeilen);
    // The lines are copied, not taken over.
    ASSERT_EQ(zeilen.size(), t.size());
    // The originals are freed before Lese runs, so the level can only be built from the reader's
    // copies.
    for (CQString* z : zeilen) delete z;
    ASSERT_TRUE(leser.IstGelesen());
    // Built-in lines have no file, hence the empty name.
    EXPECT_EQ(leser.GibDateiName().GibText(), "");

    CQTamerixSpielFeld* vorher = welt->HolSpielFeld();
    ASSERT_TRUE(leser.Lese(welt.get()));
    // The field must be a new object; the dialogs checked further down are those of this field.
    ASSERT_NE(welt->HolSpielFeld(), vorher);
    EXPECT_EQ(welt->sLevelName.GibText(), "Eingebaut");
    EXPECT_EQ(welt->GibLevelNummer(), 7);
    EXPECT_EQ(welt->sLevelWeiter.GibText(), "Naechster");
    EXPECT_EQ(welt->lSpielZeit, 500);
    EXPECT_EQ(welt->lSpielZeit2, 500);
    CQLevelDialogs* dialoge = welt->HolSpielFeld()->HolLevelDialoge();
    EXPECT_EQ(DialogNamen(dialoge), Texte{"Hallo"});
    // Laid out on the world's screen.
    ASSERT_NE(dialoge->GibDialog(0)->GibDialoge(), nullptr);
}

// A missing list is allowed and leaves the reader in the same state as a file that could not be
// read: Lese refuses.
TEST_F(LevelLeser, OhneZeilenNichtsGelesen) {
    CQLevelLeser leser(nullptr);
    EXPECT_FALSE(leser.IstGelesen());
    EXPECT_FALSE(leser.Lese(welt.get()));
}

TEST_F(LevelLeser, OhneDialogBloeckeBehaeltDasFeldSeineDialoge) {
    SchreibeText("Lvl/Ohne.lvx", Verbinde(Level()));
    ASSERT_TRUE(LeseDatei("./Lvl/Ohne.lvx"));
    EXPECT_EQ(welt->HolSpielFeld()->HolLevelDialoge(), nullptr);

    // A level whose area is added to the fields: the earlier field keeps its
    // dialogs, the new one gets none.
    SchreibeText("Lvl/Mit.lvx", Verbinde(Level({}, Dialog("Eins"))));
    ASSERT_TRUE(LeseDatei("./Lvl/Mit.lvx"));
    CQTamerixSpielFeld* erstes = welt->HolSpielFeld();
    CQLevelDialogs* dialoge = erstes->HolLevelDialoge();
    ASSERT_NE(dialoge, nullptr);
    SchreibeText("Lvl/Dazu.lvx", Verbinde(Level({"LEVELTYP= DAZU"})));
    // DAZU marks the level as not new, so erstes is still alive after this read and its dialogs
    // can be looked at.
    ASSERT_TRUE(LeseDatei("./Lvl/Dazu.lvx"));
    EXPECT_EQ(erstes->HolLevelDialoge(), dialoge);
    EXPECT_EQ(DialogNamen(dialoge), Texte{"Eins"});
}

// The included file is named without a folder and lies beside the main file. It has no sections of
// its own, only a dialog block, and because the include line stands last its dialog comes after
// "Eins".
TEST_F(LevelLeser, DialogBloeckeAuchEingebundenerDateienErreichenDasFeld) {
    SchreibeText("Lvl/Teil.lvx", Verbinde(Dialog("Zwei")));
    Texte t = Level({}, Dialog("Eins"));
    t.push_back("#Lade Teil.lvx");
    SchreibeText("Lvl/Haupt.lvx", Verbinde(t));
    ASSERT_TRUE(LeseDatei("./Lvl/Haupt.lvx"));
    EXPECT_EQ(DialogNamen(welt->HolSpielFeld()->HolLevelDialoge()), (Texte{"Eins", "Zwei"}));
}

struct FehlFall {
    const char* name;
    Texte zeilen;
};

class LevelLeserFehlt : public LevelLeser, public ::testing::WithParamInterface<FehlFall> {};

// The file itself is readable, so the failure comes from its sections. Afterwards the reader no
// longer counts as read, and both the current field and the number of fields are as before.
TEST_P(LevelLeserFehlt, NichtsEntsteht) {
    SchreibeText("Lvl/Fehl.lvx", Verbinde(GetParam().zeilen));
    CQTamerixSpielFeld* vorher = welt->HolSpielFeld();
    const std::size_t felder = Felder();
    CQLevelLeser leser{CQString("./Lvl/Fehl.lvx")};
    ASSERT_TRUE(leser.IstGelesen());
    EXPECT_FALSE(leser.Lese(welt.get()));
    EXPECT_FALSE(leser.IstGelesen());
    EXPECT_EQ(welt->HolSpielFeld(), vorher);
    EXPECT_EQ(Felder(), felder);
}

// The two sections are each left out once and left open once. Every case also holds a dialog
// block, which must not make up for the faulty section.
INSTANTIATE_TEST_SUITE_P(
    Abschnitte, LevelLeserFehlt,
    ::testing::Values(
        FehlFall{"OhneLevel", {"DIALOG(A, 1, 0)", "HINWEIS(x)", "DIALOG()", "[SPIELFELD]", "[]"}},
        FehlFall{"LevelOhneEnde", {"[LEVEL]", "LEVELNAME= x", "DIALOG(A, 1, 0)", "DIALOG()", "[SPIELFELD]"}},
        FehlFall{"OhneSpielFeld", {"[LEVEL]", "[]", "DIALOG(A, 1, 0)", "HINWEIS(x)", "DIALOG()"}},
        FehlFall{"SpielFeldOhneEnde", {"[LEVEL]", "[]", "[SPIELFELD]", "DIALOG(A, 1, 0)", "DIALOG()"}}),
    [](const ::testing::TestParamInfo<FehlFall>& i) { return std::string(i.param.name); });

// ---- chains --------------------------------------------------------------

TEST_F(LevelLeser, KetteNimmtDieLevelWerteNurAusDerErstenDatei) {
    // With a language set, chained files are looked for in Lvl/Grp<group>/<language>, here
    // Lvl/Grp2/de because the first file names group 2.
    StartSprache = "de";
    SchreibeText("Lvl/A.lvx", Verbinde(Level({"LEVELGRUPPE= 2", "LEVELNAME= Eins", "LEVELWEITER= Weiter1",
                                              "LEVELSPIELZEIT= 100", "LEVELFERTIG= 3", "LEVELLADEN= B.lvx"})));
    // Had the second file's group counted, the third would be looked for in Grp3.
    SchreibeText("Lvl/Grp2/de/B.lvx",
                 Verbinde(Level({"LEVELGRUPPE= 3", "LEVELNAME= Zwei", "LEVELWEITER= Weiter2",
                                 "LEVELSPIELZEIT= 200", "LEVELNUMMER= 9", "LEVELLADEN= C.lvx"},
                                Dialog("AusB"))));
    SchreibeText("Lvl/Grp2/de/C.lvx", Verbinde(Level({"LEVELNAME= Drei", "LEVELWEITER="})));
    ASSERT_TRUE(LeseDatei("./Lvl/A.lvx"));
    EXPECT_EQ(welt->sLevelName.GibText(), "Eins");
    EXPECT_EQ(welt->sLevelWeiter.GibText(), "Weiter1");
    EXPECT_EQ(welt->lLevelGruppe, 2);
    // Only the second file gives a number, 9, and a later file's number does not count, so the
    // world keeps 0.
    EXPECT_EQ(welt->GibLevelNummer(), 0);
    EXPECT_EQ(welt->lSpielZeit, 100);
    // The chained files add their play fields to the first one's; each gets
    // the dialogs of its own file.
    ASSERT_EQ(Felder(), 3u);
    EXPECT_EQ(DialogNamen((*welt->HolSpielFelder())[1]->HolLevelDialoge()), Texte{"AusB"});
    // The field of the last file in the chain becomes the current one. Its file has no dialog
    // block, and it does not inherit the one from the second file.
    EXPECT_EQ(welt->HolSpielFeld(), (*welt->HolSpielFelder())[2]);
    EXPECT_EQ(welt->HolSpielFeld()->HolLevelDialoge(), nullptr);
}

// The first file is complete and would succeed alone; a missing follower still makes the whole
// read fail.
TEST_F(LevelLeser, KetteEndetBeiEinerFehlendenDatei) {
    SchreibeText("Lvl/A.lvx", Verbinde(Level({"LEVELLADEN= Fehlt.lvx"})));
    EXPECT_FALSE(LeseDatei("./Lvl/A.lvx"));
}

// The file names itself as its follower, so without a stop the read would never return.
TEST_F(LevelLeser, SichSelbstLadendeDateiEndetMitFehler) {
    // Group 0 and no language: the chained file lies in the level folder.
    SchreibeText("Lvl/S.lvx", Verbinde(Level({"LEVELLADEN= S.lvx"})));
    EXPECT_FALSE(LeseDatei("./Lvl/S.lvx"));
}

// Writes one file more than the limit. Starting at K2 leaves exactly MaxKettenDateien files, which
// is still allowed; starting at K1 makes it one too many. Both sides of the limit are thus tested
// with the same files.
TEST_F(LevelLeser, KetteHoechstensZweiunddreissigDateien) {
    const int32_t n = CQLevelLeser::MaxKettenDateien + 1;
    for (int32_t i = 1; i <= n; ++i) {
        // Chained files normally add their field to the earlier ones. NEU marks each of them as a
        // new level instead.
        Texte levelZeilen = {"LEVELTYP= NEU"};
        // The last file names no follower and so ends the chain.
        if (i < n) levelZeilen.push_back("LEVELLADEN= K" + std::to_string(i + 1) + ".lvx");
        SchreibeText("Lvl/K" + std::to_string(i) + ".lvx", Verbinde(Level(levelZeilen)));
    }
    EXPECT_TRUE(LeseDatei("./Lvl/K2.lvx"));
    EXPECT_FALSE(LeseDatei("./Lvl/K1.lvx"));
}

// ---- names that leave the level folder -----------------------------------------

class LevelLeserNamen : public LevelLeser, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        LevelLeser::SetUp();
        // Levels that a name leading out of the level folder would reach;
        // behind ".." the first dot after the start makes the extension, so
        // that file would be read number-coded.
        SchreibeText("x.lvx", VrsKodiere(Level({"LEVELNAME= Fremd"})));
        SchreibeText("Lvl/etc/x.lvx", Verbinde(Level({"LEVELNAME= Fremd"})));
        SchreibeText("Lvl/x.lvx", Verbinde(Level({"LEVELNAME= Fremd"})));
        // The folder has to exist, as "Grp1/../../x.lvx" could otherwise fail merely because Grp1
        // is not there. Together with the files above, a name that was followed, joined to the
        // level folder or cut down to "x.lvx" would find a level called "Fremd".
        std::filesystem::create_directories("Lvl/Grp1");
    }
};

// The first file is read before its follower is refused, so the world already carries the name
// "Eigen" although the whole read fails.
TEST_P(LevelLeserNamen, KetteLaedtNichts) {
    SchreibeText("Lvl/A.lvx", Verbinde(Level({"LEVELNAME= Eigen", std::string("LEVELLADEN= ") + GetParam()})));
    EXPECT_FALSE(LeseDatei("./Lvl/A.lvx"));
    EXPECT_EQ(welt->sLevelName.GibText(), "Eigen");
}

TEST_P(LevelLeserNamen, EinbindungBringtNichts) {
    Texte t = Level({"LEVELNAME= Eigen"});
    // The include stands directly behind "[LEVEL]". Were it followed, the foreign LEVELNAME and
    // its "[]" would come first and end the section before "Eigen" is reached, so the name would
    // show it.
    t.insert(t.begin() + 1, std::string("#Lade ") + GetParam());
    SchreibeText("Lvl/A.lvx", Verbinde(t));
    // Unlike a refused follower in a chain, a refused include does not fail the level; the rest of
    // the file is still used.
    ASSERT_TRUE(LeseDatei("./Lvl/A.lvx"));
    EXPECT_EQ(welt->sLevelName.GibText(), "Eigen");
}

TEST_P(LevelLeserNamen, WeltStartetKeinLevel) {
    std::string name = GetParam();
    // Cuts the four characters of ".lvx", so "../x.lvx" becomes "../x".
    name = name.substr(0, name.size() - 4);  // the world adds the extension
    welt->sStartName = name;
    welt->bLevelStart = true;
    // As /LvlName= asks for it, so that the failure ends the program.
    welt->bKommandoLevelStart = true;
    EXPECT_EQ(welt->StarteLevel(), 1);
    EXPECT_NE(welt->sLevelName.GibText(), "Fremd");
}

INSTANTIATE_TEST_SUITE_P(Ausserhalb, LevelLeserNamen,
                         ::testing::Values("../x.lvx", "/etc/x.lvx", "Grp1/../../x.lvx"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             // Slashes and dots are not allowed in GoogleTest's parameter names,
                             // so the path cannot be used as it stands.
                             return FallName("Name", std::string(i.param));
                         });

// The start name has neither folder nor extension; the world completes both. The file is plain
// text with CR LF endings, and a result of 0 means that the level was started.
TEST_F(LevelLeser, WeltStartetLevelAusDemLevelOrdner) {
    SchreibeText("Lvl/Probe.lvx", Verbinde(Level({"LEVELNAME= Probe", "LEVELNUMMER= 1001"}), "\r\n"));
    welt->sStartName = "Probe";
    welt->bLevelStart = true;
    EXPECT_EQ(welt->StarteLevel(), 0);
    EXPECT_EQ(welt->sLevelName.GibText(), "Probe");
    EXPECT_EQ(welt->GibLevelNummer(), 1001);
}

// With the language "de" the world looks in Lvl/Grp1/de for a level it knows only as "Tief". The
// expected group 1 matches that folder, as the file itself names no group.
TEST_F(LevelLeser, WeltFindetKlartextImOrdnerDerGruppeUndSprache) {
    StartSprache = "de";
    // Asked for as ".lvl", found as ".lvx" in the group and language folder.
    SchreibeText("Lvl/Grp1/de/Tief.lvx", Verbinde(Level({"LEVELNAME= Tief"})));
    welt->sStartName = "Tief";
    welt->bLevelStart = true;
    EXPECT_EQ(welt->StarteLevel(), 0);
    EXPECT_EQ(welt->sLevelName.GibText(), "Tief");
    EXPECT_EQ(welt->lLevelGruppe, 1);
}

}  // namespace
