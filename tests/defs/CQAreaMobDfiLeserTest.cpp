// The craft definition file: sections by type name, the keys and their
// forms, outline shapes, and the equipping of craft the catalogue lacks.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPkListe.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "craft/CQAreaMbl.h"
#include "defs/CQAreaMobDfiLeser.h"
#include "defs/CQDefAreaMbl.h"
#include "physics/CQMobPkL.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/craft/MblTyp.h"

namespace {

// A windowless area of 1000 x 1000 whose catalogue knows "MOBIL" only among
// the test types; the definition file of a test lies in the test's ./Ini.
class DfiFeld : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(1000.0, 1000.0));
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
        ASSERT_NE(reg->HolDefAreaMbl(), nullptr);
        // PROBE, the type most tests use, is not entered here, so its craft depend on the
        // definition file.
        TrageTypEin(*area, "MOBIL", 0);
    }
    void TearDown() override {
        // The craft kept here were built on the area, so they are deleted while it still exists.
        fort.clear();
        FeldWeltTest::TearDown();
    }

    static void SchreibeDfi(const std::string& text) {
        std::filesystem::create_directories("Ini");
        // Handed over byte by byte, so a \r\n or a single \xE4 reaches the reader unchanged. The
        // new text replaces the old, which lets a test change the file between two craft.
        SchreibeDatei("Ini/AreaMbl.dfi", std::vector<uint8_t>(text.begin(), text.end()));
    }

    // A craft of the type; one that was not entered is deleted after the
    // test, an entered one belongs to the registry.
    CQAreaMbl* Neu(const char* typ, CQTamerixArea* feld = nullptr) {
        CQTamerixArea* a = feld ? feld : area.get();
        auto* m = new CQAreaMbl(a, 1, CQString(typ));
        // Looking the id up and comparing the pointer tells whether the registry took the craft.
        // If it did not, fort owns it; holding an entered one too would delete it twice.
        if (a->HolAreaObj()->FindeMbl(m->GibId()) != m) fort.emplace_back(m);
        return m;
    }
    bool Eingetragen(const CQAreaMbl* m) const { return reg->FindeMbl(m->GibId()) == m; }

    // The points of a shape as "x,y" texts.
    static std::vector<std::string> Punkte(const CQMobPkL* form) {
        std::vector<std::string> punkte;
        // A null shape, a null list and a null pListe each give an empty vector, so a comparison
        // fails instead of the test crashing.
        const CQPkListe* liste = form ? form->GibListe() : nullptr;
        if (liste && liste->pListe)
            for (const CQPunkt* p : *liste->pListe) {
                CQString text;
                text.Format("%g,%g", p->X(), p->Y());
                punkte.push_back(text.GibText());
            }
        return punkte;
    }

    CQTamerixAreaObj* reg = nullptr;
    std::vector<std::unique_ptr<CQAreaMbl>> fort;
};

// ---- position

struct OrtFall {
    const char* name;
    const char* wert;
    bool mitte;  // the view centre is expected
    double x;
    double y;
};

class DfiOrt : public DfiFeld, public ::testing::WithParamInterface<OrtFall> {};

TEST_P(DfiOrt, PkOrg) {
    area->SetzMitte(CQPunkt(420.5, 610.25), false);
    SchreibeDfi(std::string("[PROBE]\npkOrg=") + GetParam().wert + "\n[]\n");
    CQAreaMbl* m = Neu("PROBE");
    ASSERT_TRUE(Eingetragen(m));
    EXPECT_FALSE(m->IstExodus());
    CQPunkt erwartet = GetParam().mitte ? area->GibMitte() : CQPunkt(GetParam().x, GetParam().y);
    // The position is stored rounded, so the expected point goes through the same RundeAufInt; for
    // 12.75,7.5 no rounding direction is written down here.
    erwartet.RundeAufInt();
    EXPECT_EQ(m->GibPosition().X(), erwartet.X());
    EXPECT_EQ(m->GibPosition().Y(), erwartet.Y());
    EXPECT_EQ(m->GibPosition().Z(), 0.0);
    // The integer copies follow the new reals.
    EXPECT_EQ(m->GibPosition().IntX(), erwartet.IntX());
    EXPECT_EQ(m->GibPosition().IntY(), erwartet.IntY());
}

// One number serves for x and y, and text that is no number counts as 0. The point 0,0 still lies
// inside the field, so that craft is not exodus.
INSTANTIATE_TEST_SUITE_P(
    Werte, DfiOrt,
    ::testing::Values(OrtFall{"EineZahlFuerBeide", "100", false, 100.0, 100.0},
                      OrtFall{"ZweiZahlen", "10, 20", false, 10.0, 20.0},
                      OrtFall{"Bruchteile", "12.75,7.5", false, 12.75, 7.5},
                      OrtFall{"SpielfeldMitte", "SPIELFELDMITTE", true, 0.0, 0.0},
                      OrtFall{"KeineZahl", "links", false, 0.0, 0.0}),
    [](const ::testing::TestParamInfo<OrtFall>& info) { return std::string(info.param.name); });

TEST_F(DfiFeld, MitteZurZeitDesAusruestens) {
    SchreibeDfi("[PROBE]\npkOrg=SPIELFELDMITTE\n[]\n");
    area->SetzMitte(CQPunkt(300.0, 400.0), false);
    const CQPunkt vorher = area->GibMitte();
    CQAreaMbl* a = Neu("PROBE");
    area->SetzMitte(CQPunkt(200.0, 100.0), true);
    const CQPunkt nachher = area->GibMitte();
    // If the second SetzMitte moved nothing, both craft would match either centre and the test
    // would prove nothing.
    ASSERT_NE(vorher.X(), nachher.X());
    CQAreaMbl* b = Neu("PROBE");
    EXPECT_EQ(a->GibPosition().X(), vorher.X());
    EXPECT_EQ(a->GibPosition().Y(), vorher.Y());
    EXPECT_EQ(b->GibPosition().X(), nachher.X());
    EXPECT_EQ(b->GibPosition().Y(), nachher.Y());
}

// A position outside sets IstExodus but leaves the craft in the registry, unlike an unknown type,
// which is exodus and not entered at all.
TEST_F(DfiFeld, OrtAusserhalbDesFeldesIstFortAberEingetragen) {
    SchreibeDfi("[PROBE]\npkOrg=-50, 20\n[]\n");
    CQAreaMbl* m = Neu("PROBE");
    EXPECT_TRUE(Eingetragen(m));  // the registry removes it in its housekeeping
    EXPECT_TRUE(m->IstExodus());
}

// ---- numbers with limits and random markers

struct StossFall {
    const char* name;
    const char* wert;
    double erwartet;
};

class DfiStoss : public DfiFeld, public ::testing::WithParamInterface<StossFall> {};

TEST_P(DfiStoss, WirdAufNullBisEinsBegrenzt) {
    SchreibeDfi(std::string("[PROBE]\ndStossKM=") + GetParam().wert + "\n[]\n");
    EXPECT_EQ(Neu("PROBE")->GibStosszahl(), GetParam().erwartet);
}

// 1.5 is cut to 1 and -2 to 0. The nan case needs its own answer, as nan fails every ordered
// comparison with a limit and could slip through a plain clamp.
INSTANTIATE_TEST_SUITE_P(Werte, DfiStoss,
                         ::testing::Values(StossFall{"UeberEins", "1.5", 1.0}, StossFall{"Negativ", "-2", 0.0},
                                           StossFall{"Dazwischen", "0.25", 0.25},
                                           StossFall{"KeineEndlicheZahl", "nan", 0.0}),
                         [](const ::testing::TestParamInfo<StossFall>& info) {
                             return std::string(info.param.name);
                         });

// A value of 1111.1 is swapped for a random turn rate below 1 in size, so the test checks a range;
// 0.05 is below the marker and comes through exactly.
TEST_F(DfiFeld, DrehungAb1111Komma1IstZufall) {
    SchreibeDfi("[FEST]\ndRadius=10\ndDrehDx=0.05\n[]\n[ZUFALL]\ndRadius=10\ndDrehDx=1111.1\n[]\n");
    EXPECT_EQ(Neu("FEST")->GibDrehDx(), 0.05);
    const double zufall = Neu("ZUFALL")->GibDrehDx();
    EXPECT_LT(std::fabs(zufall), 1.0);  // a turn rate, not the marker
}

// Zero and below ask for a random effect from 0.1 to 1; without the replacement 0 and -3 would
// fall below the lower limit checked here.
TEST_F(DfiFeld, TrefferEffektBisNullIstZufall) {
    SchreibeDfi("[FEST]\ndTrefferEffekt=0.4\n[]\n[NULL]\ndTrefferEffekt=0\n[]\n[NEG]\ndTrefferEffekt=-3\n[]\n");
    EXPECT_EQ(Neu("FEST")->GibTrefferEffekt(), 0.4);
    for (const char* typ : {"NULL", "NEG"}) {
        const double effekt = Neu(typ)->GibTrefferEffekt();
        EXPECT_GE(effekt, 0.1) << typ;
        EXPECT_LE(effekt, 1.0) << typ;
    }
}

// ---- switch

struct DrehSchalterFall {
    const char* name;
    const char* zeilen;
    bool an;
};

class DfiAutoDreh : public DfiFeld, public ::testing::WithParamInterface<DrehSchalterFall> {};

TEST_P(DfiAutoDreh, NurTrueSchaltetEin) {
    SchreibeDfi(std::string("[PROBE]\n") + GetParam().zeilen + "[]\n");
    EXPECT_EQ(Neu("PROBE")->IstFreiDrehen(), GetParam().an);
}

// Both false cases switch the flag on first, so the result shows that 1 and false turn it off and
// not just that it starts off.
INSTANTIATE_TEST_SUITE_P(
    Werte, DfiAutoDreh,
    ::testing::Values(DrehSchalterFall{"Grossbuchstaben", "bAutoDreh=TRUE\n", true},
                      DrehSchalterFall{"Klein", "bAutoDreh=true\n", true},
                      // The later line wins; 1 is no "true".
                      DrehSchalterFall{"EinsSchaltetAus", "bAutoDreh=TRUE\nbAutoDreh=1\n", false},
                      DrehSchalterFall{"False", "bAutoDreh=TRUE\nbAutoDreh=false\n", false}),
    [](const ::testing::TestParamInfo<DrehSchalterFall>& info) { return std::string(info.param.name); });

// ---- one section with every key

TEST_F(DfiFeld, AlleSchluesselWirkenAufDasFahrzeug) {
    // The definitions section feeds names such as @_X into the values of other sections. The first
    // DefPunkte line stands before lEbene and lLayer and the second after them, and the line
    // without an equals sign must be passed over without ending the section.
    SchreibeDfi(
        "[DEFINITIONEN]\n@_TEXT=Aus der Tabelle\n@_X=7\n@_Y=8\n[]\n"
        "[PROBE]\n"
        "DefPunkte=FOLGE, 0, 0, 10, 0\n"
        "lEbene=510\n"
        "lLayer=2200\n"
        "sInfo1=Sonde \xE4\n"
        "sInfo2=@_TEXT\n"
        "dRadius=5\n"
        " dRadius=99\n"  // a blank before the key: not recognised
        "dZustand=0.5\n"
        "dRadarRadiusPowFak=0.75\n"
        "dAutoReparatur=0.003\n"
        "lWaffe1Typ=3\n"
        "dMasseMaLag=100\n"
        "irgendwas\n"
        "DefPunkte=FACHER, @_X, @_Y, @_NICHTDA, 1\n"
        "[]\n");
    CQAreaMbl* m = Neu("PROBE");
    ASSERT_TRUE(Eingetragen(m));
    EXPECT_FALSE(m->IstExodus());
    EXPECT_EQ(m->GibTypus(), -1);  // the file gives no type code
    EXPECT_EQ(m->GibEbene(), 510);
    EXPECT_EQ(m->GibLayer(), 2200);
    EXPECT_EQ(m->GibInfo1(), CQString("Sonde \xE4"));
    EXPECT_EQ(m->GibInfo2(), CQString("Aus der Tabelle"));
    // Still 5: the later line for 99 starts with a blank and does not count as dRadius.
    EXPECT_EQ(m->GibRadius(), 5.0);
    EXPECT_EQ(m->GibZustand(), 0.5);
    EXPECT_EQ(m->GibRadarRadiusPowFak(), 0.75);
    EXPECT_EQ(m->GibAutoReparatur(), 0.003);

    // Two lines, two shapes; plane and layer the same whichever came first.
    ASSERT_EQ(m->GibFormen().size(), 2u);
    EXPECT_EQ(Punkte(m->GibFormen()[0]), (std::vector<std::string>{"0,0", "10,0"}));
    // @_X and @_Y become 7 and 8; @_NICHTDA is not defined and counts as 0, which gives the second
    // point 0,1.
    EXPECT_EQ(Punkte(m->GibFormen()[1]), (std::vector<std::string>{"7,8", "0,1"}));
    EXPECT_EQ(m->GibFormen()[0]->GibListe()->lArt, 0);
    EXPECT_EQ(m->GibFormen()[1]->GibListe()->lArt, 1);
    for (const CQMobPkL* form : m->GibFormen()) {
        EXPECT_EQ(form->GibEbene(), 510);
        EXPECT_EQ(form->GibLayer(), 2200);
    }
    // Equipped like a catalogue craft.
    EXPECT_NE(m->GibGravImp(), nullptr);
    EXPECT_NE(m->GibMark(), nullptr);
}

// ---- outline shapes

struct FormFall {
    const char* name;
    const char* wert;
    bool genommen;
    int32_t art;
    std::vector<std::string> punkte;
};

class DfiDefPunkte : public DfiFeld, public ::testing::WithParamInterface<FormFall> {};

TEST_P(DfiDefPunkte, EineFormOderKeine) {
    SchreibeDfi("[DEFINITIONEN]\n@_X=7\n[]\n");
    CQAreaMbl* m = Neu("MOBIL");
    ASSERT_TRUE(Eingetragen(m));
    // The catalogue craft may already carry shapes, so the test counts from here.
    const std::size_t vorher = m->GibFormen().size();
    // Needs the file written above: @_X is resolved from its definitions even though no type
    // section is read.
    CQAreaMobDfiLeser leser;
    EXPECT_EQ(leser.LeseDefPunkte(m, CQString(GetParam().wert)), GetParam().genommen);
    ASSERT_EQ(m->GibFormen().size(), vorher + (GetParam().genommen ? 1u : 0u));
    if (!GetParam().genommen) return;
    EXPECT_EQ(m->GibFormen().back()->GibListe()->lArt, GetParam().art);
    EXPECT_EQ(Punkte(m->GibFormen().back()), GetParam().punkte);
}

// Numbers are taken in pairs. FOLGE, 1, 2, 3 keeps 1,2 and drops the lone 3; FOLGE, 1, , 2, 3
// loses the pair with the empty y and keeps 2,3. If no pair is left there is no shape. The leading
// word must be FOLGE or FACHER in capitals with the comma right behind it.
INSTANTIATE_TEST_SUITE_P(
    Werte, DfiDefPunkte,
    ::testing::Values(
        FormFall{"FolgeDreiPunkte", "FOLGE, 0, 0, 10, 0, 10, 10", true, 0, {"0,0", "10,0", "10,10"}},
        FormFall{"FacherEinPunkt", "FACHER,1,2", true, 1, {"1,2"}},
        FormFall{"LetztesXOhneY", "FOLGE, 1, 2, 3", true, 0, {"1,2"}},
        FormFall{"LeeresYFaelltWeg", "FOLGE, 1, , 2, 3", true, 0, {"2,3"}},
        FormFall{"DefinitionImFeld", "FOLGE, @_X, @_X", true, 0, {"7,7"}},
        FormFall{"FacherAllein", "FACHER", false, 0, {}},
        FormFall{"FolgeEineZahl", "FOLGE, 5", false, 0, {}},
        FormFall{"AnderesWort", "KREIS, 0, 0, 1, 1", false, 0, {}},
        FormFall{"KleinGeschrieben", "folge, 0, 0, 1, 1", false, 0, {}},
        FormFall{"BlankVorDemKomma", "FOLGE , 0, 0, 1, 1", false, 0, {}},
        FormFall{"KommaAmAnfang", "FOLGE, , 0, 1", false, 0, {}}),
    [](const ::testing::TestParamInfo<FormFall>& info) { return std::string(info.param.name); });

TEST_F(DfiFeld, DefPunkteOhneFahrzeug) {
    CQAreaMobDfiLeser leser;
    EXPECT_FALSE(leser.LeseDefPunkte(nullptr, CQString("FOLGE, 0, 0")));
    EXPECT_FALSE(leser.LeseTyp(nullptr));
}

// ---- sections

struct KopfFall {
    const char* name;
    const char* datei;
    bool gefunden;
    double radius;  // when found; below 0 not looked at
    double zustand;
};

class DfiKopf : public DfiFeld, public ::testing::WithParamInterface<KopfFall> {};

TEST_P(DfiKopf, AbschnittDesTyps) {
    SchreibeDfi(GetParam().datei);
    CQAreaMbl* m = Neu("PROBE");
    EXPECT_EQ(Eingetragen(m), GetParam().gefunden);
    // Found and not found differ in two ways at once: a craft with no section is both exodus and
    // left out of the registry.
    EXPECT_EQ(m->IstExodus(), !GetParam().gefunden);
    if (!GetParam().gefunden) return;
    if (GetParam().radius >= 0.0) {
        EXPECT_EQ(m->GibRadius(), GetParam().radius);
    }
    EXPECT_EQ(m->GibZustand(), GetParam().zustand);
}

// A header matches when a line starts with [ and the type name, case included. What follows the
// name is not checked, so [PROBE2] serves PROBE and gives radius 2, and the closing bracket may be
// absent. The first match wins. The section runs to [] or the end of the file: a header such as
// [ANDERE] does not stop it, so dZustand=0.5 beneath it still applies.
INSTANTIATE_TEST_SUITE_P(
    Dateien, DfiKopf,
    ::testing::Values(
        KopfFall{"Genau", "[PROBE]\ndRadius=3\n[]\n", true, 3.0, 1.0},
        KopfFall{"AndereSchreibweise", "[Probe]\ndRadius=3\n[]\n", false, 0.0, 0.0},
        KopfFall{"KuerzererName", "[PROB]\ndRadius=3\n[]\n", false, 0.0, 0.0},
        KopfFall{"LaengererNameZuerst", "[PROBE2]\ndRadius=2\n[]\n[PROBE]\ndRadius=3\n[]\n", true, 2.0, 1.0},
        KopfFall{"OhneKlammerZu", "[PROBE\ndRadius=4\n[]\n", true, 4.0, 1.0},
        KopfFall{"NurDerErste", "[PROBE]\ndRadius=3\n[]\n[PROBE]\ndRadius=9\ndZustand=0.5\n[]\n", true, 3.0,
                 1.0},
        KopfFall{"AndererKopfBeendetNicht", "[PROBE]\ndRadius=3\n[ANDERE]\ndZustand=0.5\n[]\n", true, 3.0,
                 0.5},
        KopfFall{"BisZumDateiEnde", "[PROBE]\ndRadius=3\n", true, 3.0, 1.0},
        KopfFall{"LeererAbschnitt", "[PROBE]\n[]\n", true, -1.0, 1.0},
        KopfFall{"KopfImKommentar", "// [PROBE]\ndRadius=3\n[]\n", false, 0.0, 0.0},
        KopfFall{"AndererTyp", "[SONDE]\ndRadius=3\n[]\n", false, 0.0, 0.0},
        KopfFall{"LeereDatei", "", false, 0.0, 0.0}),
    [](const ::testing::TestParamInfo<KopfFall>& info) { return std::string(info.param.name); });

TEST_F(DfiFeld, OhneDateiIstDasFahrzeugFort) {
    // Built directly instead of through Neu, since the test owns it: with no file the type is
    // unknown and the registry does not take the craft.
    std::unique_ptr<CQAreaMbl> m(new CQAreaMbl(area.get(), 1, CQString("PROBE")));
    EXPECT_TRUE(m->IstExodus());
    EXPECT_FALSE(Eingetragen(m.get()));
    EXPECT_EQ(m->GibGravImp(), nullptr);
    CQAreaMobDfiLeser leser;
    EXPECT_TRUE(leser.GibZeilen().empty());
    EXPECT_FALSE(leser.LeseTyp(m.get()));
}

TEST_F(DfiFeld, LeererTypNameFindetNichts) {
    // With an empty name the search text would shrink to a bare [ and match the first header line,
    // so both [] and [ are offered as bait.
    SchreibeDfi("[]\n[\ndRadius=3\n[]\n");
    CQAreaMbl* m = Neu("MOBIL");
    // Cleared after construction, because the craft needs a known type to be equipped.
    m->SetzeTypName(CQString());
    CQAreaMobDfiLeser leser;
    EXPECT_FALSE(leser.LeseTyp(m));
    EXPECT_EQ(m->GibRadius(), 1.0);
}

// The file is consulted for types the catalogue lacks, so its radius of 33 has no effect on MOBIL.
TEST_F(DfiFeld, KatalogGehtVor) {
    SchreibeDfi("[MOBIL]\ndRadius=33\n[]\n");
    EXPECT_EQ(Neu("MOBIL")->GibRadius(), 1.0);
}

// No lines are kept from one craft to the next: a changed file takes effect with the next craft,
// while a keeps its radius of 3.
TEST_F(DfiFeld, DateiWirdFuerJedesFahrzeugNeuGelesen) {
    SchreibeDfi("[PROBE]\ndRadius=3\n[]\n");
    CQAreaMbl* a = Neu("PROBE");
    SchreibeDfi("[PROBE]\ndRadius=4\n[]\n");
    CQAreaMbl* b = Neu("PROBE");
    EXPECT_EQ(a->GibRadius(), 3.0);
    EXPECT_EQ(b->GibRadius(), 4.0);
}

// A \r left at a line's end would spoil true, the info texts and the last number, so a value of
// each kind is compared for both files.
TEST_F(DfiFeld, WindowsZeilenEndenLesenSichGleich) {
    const std::string lf =
        "// Kommentar\n[PROBE]\nlLayer=2300\nsInfo1=Milit\xE4r\nsInfo2=Rakete Typ0\ndRadius=6.5\n"
        "bAutoDreh=true\npkOrg=10, 20\nDefPunkte=FOLGE, 6, 0, -4, 3, -4, -3\n[]\n";
    std::string crlf;
    // Turns each \n into \r\n and copies the rest, so the two files differ in line ends alone.
    for (const char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    SchreibeDfi(lf);
    CQAreaMbl* a = Neu("PROBE");
    SchreibeDfi(crlf);
    CQAreaMbl* b = Neu("PROBE");
    for (const CQAreaMbl* m : {a, b}) {
        EXPECT_FALSE(m->IstExodus());
        EXPECT_EQ(m->GibLayer(), 2300);
        EXPECT_EQ(m->GibInfo1(), CQString("Milit\xE4r"));
        EXPECT_EQ(m->GibInfo2(), CQString("Rakete Typ0"));
        EXPECT_EQ(m->GibRadius(), 6.5);
        EXPECT_TRUE(m->IstFreiDrehen());
        EXPECT_EQ(m->GibPosition().Y(), 20.0);
        ASSERT_EQ(m->GibFormen().size(), 1u);
        EXPECT_EQ(Punkte(m->GibFormen()[0]), (std::vector<std::string>{"6,0", "-4,3", "-4,-3"}));
    }
}

// ---- our data file

class DfiDatei : public DfiFeld, public ::testing::WithParamInterface<const char*> {};

TEST_P(DfiDatei, ErsetztDenKatalog) {
    std::filesystem::create_directories("Ini");
    // copy_file fails if the target exists, so the test folder must not hold an Ini/AreaMbl.dfi
    // yet.
    std::filesystem::copy_file(TAMERIX_DATEN "/Ini/AreaMbl.dfi", "Ini/AreaMbl.dfi");
    const char* typ = GetParam();

    // The same type from an intact catalogue, for comparison.
    std::unique_ptr<CQTamerixArea> katalogFeld =
        NeueArea(1.0, CQPunkt(1000.0, 1000.0), kUrsprung, CQPunkt(800.0, 600.0));
    CQAreaMbl* vorbild = Neu(typ, katalogFeld.get());
    // A type code other than -1 proves the model came from the catalogue, as the file gives none.
    ASSERT_NE(vorbild->GibTypus(), -1);

    // The catalogue would win over the file, so it is emptied in this area; the second area keeps
    // its own and stays the yardstick.
    reg->HolDefAreaMbl()->LeereKatalog();
    CQAreaMbl* m = Neu(typ);
    ASSERT_TRUE(Eingetragen(m));
    EXPECT_FALSE(m->IstExodus());
    EXPECT_EQ(m->GibTypus(), -1);
    EXPECT_EQ(m->GibEbene(), 500);
    EXPECT_EQ(m->GibLayer(), 2102);
    EXPECT_EQ(m->GibEbene(), vorbild->GibEbene());
    EXPECT_EQ(m->GibLayer(), vorbild->GibLayer());
    EXPECT_EQ(m->GibInfo1(), vorbild->GibInfo1());
    EXPECT_EQ(m->GibInfo1(), CQString("Milit\xE4r"));
    EXPECT_EQ(m->GibInfo2(), vorbild->GibInfo2());
    EXPECT_EQ(m->GibRadius(), vorbild->GibRadius());
    EXPECT_EQ(m->GibZustand(), vorbild->GibZustand());
    EXPECT_EQ(m->GibTrefferEffekt(), vorbild->GibTrefferEffekt());
    EXPECT_EQ(m->GibStosszahl(), vorbild->GibStosszahl());
    EXPECT_EQ(m->GibRadarRadiusPowFak(), vorbild->GibRadarRadiusPowFak());
    EXPECT_EQ(m->GibAutoReparatur(), vorbild->GibAutoReparatur());
    EXPECT_EQ(m->GibDrehDx(), vorbild->GibDrehDx());

    // One outline, inside the radius.
    ASSERT_EQ(m->GibFormen().size(), 1u);
    const CQPkListe* umriss = m->GibFormen()[0]->GibListe();
    EXPECT_EQ(umriss->lArt, 0);
    ASSERT_NE(umriss->pListe, nullptr);
    EXPECT_GE(umriss->pListe->size(), 3u);
    for (const CQPunkt* p : *umriss->pListe) EXPECT_LE(std::hypot(p->X(), p->Y()), m->GibRadius());
    katalogFeld.reset();
}

INSTANTIATE_TEST_SUITE_P(Typen, DfiDatei, ::testing::Values("RAKETE", "SATELLITKLEIN"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

TEST(DfiDateiBytes, KommentarKopfUndLfZeilenEnden) {
    // Binary mode, because a text stream on Windows would drop the \r that the test looks for.
    std::ifstream datei(TAMERIX_DATEN "/Ini/AreaMbl.dfi", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.rfind("//", 0), 0u);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_NE(text.find("sInfo1=Milit\xE4r\n"), std::string::npos);
    // The line breaks around the name demand a whole header line; the loose match of the reader
    // would let [RAKETE2] pass.
    const std::size_t rakete = text.find("\n[RAKETE]\n");
    const std::size_t sonde = text.find("\n[SATELLITKLEIN]\n");
    ASSERT_NE(rakete, std::string::npos);
    ASSERT_NE(sonde, std::string::npos);
    // Needed for the next check too: sonde - rakete is unsigned and would wrap to a huge length in
    // the other order.
    EXPECT_LT(rakete, sonde);
    // Each section closed before the next begins.
    EXPECT_NE(text.substr(rakete, sonde - rakete).find("\n[]\n"), std::string::npos);
    EXPECT_NE(text.substr(sonde).find("\n[]\n"), std::string::npos);
}

}  // namespace
