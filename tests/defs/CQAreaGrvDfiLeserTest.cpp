// The body definition file: sections by type name, the keys in file order
// with their "ZUFALL" rules, outline shapes, and files that are not what a
// level author writes.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "base/CQPkListe.h"
#include "bodies/CQAreaGrv.h"
#include "defs/CQAreaGrvDfiLeser.h"
#include "physics/CQMark.h"
#include "physics/CQMobPkL.h"
#include "tests/bodies/GrvFeld.h"

namespace {

// Base of all suites here. A test first writes "Ini/AreaGrv.dfi" relative to the working directory
// and then builds a body, because the body looks up its section while it is constructed. A file
// written after Neu changes nothing on that body. OhneDateiIstDerKoerperFort writes no file at
// all, so the directory must not hold one when a test starts.
class GrvDfiFeld : public GrvFeldTest {
protected:
    // Hands the text on byte by byte, so carriage returns, zero bytes and bytes above 0x7F in a
    // test string are part of what the reader gets.
    static void SchreibeDfi(const std::string& text) {
        std::filesystem::create_directories("Ini");
        SchreibeDatei("Ini/AreaGrv.dfi", std::vector<uint8_t>(text.begin(), text.end()));
    }
    // Gives 0 for a null shape, a shape without a list and a list without points alike. A test
    // that has to know whether a shape exists must look at GibFormen as well.
    static std::size_t PunktZahl(const CQMobPkL* form) {
        const CQPkListe* liste = form ? form->GibListe() : nullptr;
        return liste && liste->pListe ? liste->pListe->size() : 0;
    }
};

// ---- keys and sections, through the body's construction

struct SchluesselFall {
    // Becomes the last part of the test's name, so it must be unique within the table and hold
    // only letters, digits and underscores.
    const char* name;
    const char* datei;
    // Whether a section for PLANET.A is found. If not, the body still gets constructed but is
    // marked as exodus.
    bool gefunden;
    // Checks the built body; the ring is empty, so every draw repeats.
    void (*pruefe)(CQAreaGrv& g, CQTamerixArea& area);
};

class GrvDfiSchluessel : public GrvDfiFeld, public ::testing::WithParamInterface<SchluesselFall> {};

// The size class is KlasseDatei in the rows without a section too, so it tells where the body was
// meant to come from, not that anything was read.
TEST_P(GrvDfiSchluessel, WirktAufDenKoerper) {
    // The centre must be moved before the body is built, as the SPIELFELDMITTE row reads it during
    // construction. X and Y differ so that swapped axes would fail.
    area->SetzMitte(CQPunkt(1234.0, 987.0), false);
    SchreibeDfi(GetParam().datei);
    CQAreaGrv* g = Neu("PLANET.A");
    EXPECT_EQ(g->GibGroessenKlasse(), CQAreaGrv::KlasseDatei);
    EXPECT_EQ(g->IstExodus(), !GetParam().gefunden);
    if (GetParam().pruefe) GetParam().pruefe(*g, *area);
}

// Each row is one small file. A repeated key is applied in file order, so of lLayer=5 and lLayer=8
// the body keeps 8, while lLayer=9 after the closing "[]" no longer reaches it.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GrvDfiSchluessel,
    ::testing::Values(
        SchluesselFall{"OhneKlammerZuLaufenSpaetereAbschnitteWeiter",
                       "[PLANET.A]\nlLayer=7\n[PLANET.B]\nlEbene=9\n", true,
                       [](CQAreaGrv& g, CQTamerixArea&) {
                           EXPECT_EQ(g.GibLayer(), 7);
                           // The header [PLANET.B] does not end the open section, only "[]" does.
                           // The 9 written under PLANET.B therefore lands on PLANET.A.
                           EXPECT_EQ(g.GibEbene(), 9);
                       }},
        SchluesselFall{"LaengererKopfOeffnetDerErsteGewinnt",
                       "[PLANET.AB]\nlLayer=5\n[]\n[PLANET.A]\nlLayer=6\n[]\n", true,
                       [](CQAreaGrv& g, CQTamerixArea&) { EXPECT_EQ(g.GibLayer(), 5); }},
        SchluesselFall{"SpaetereZeileGewinnt", "[PLANET.A]\nlLayer=5\nlLayer=8\n[]\nlLayer=9\n", true,
                       [](CQAreaGrv& g, CQTamerixArea&) { EXPECT_EQ(g.GibLayer(), 8); }},
        SchluesselFall{"EckenNegativZufaellig", "[PLANET.A]\nlEcken=-1\n[]\n", true,
                       [](CQAreaGrv& g, CQTamerixArea&) { EXPECT_EQ(g.GibEcken(), g.ZufallsEckenZahl()); }},
        SchluesselFall{"EckenZufallBleibt", "[PLANET.A]\nlEcken=3\nlEcken=ZUFALL\n[]\n", true,
                       [](CQAreaGrv& g, CQTamerixArea&) { EXPECT_EQ(g.GibEcken(), 3); }},
        SchluesselFall{"EckenNull", "[PLANET.A]\nlEcken=3\nlEcken=0\n[]\n", true,
                       [](CQAreaGrv& g, CQTamerixArea&) { EXPECT_EQ(g.GibEcken(), 0); }},
        SchluesselFall{"RegenNullZufallPlusId", "[PLANET.A]\nlModRegen=0\n[]\n", true,
                       [](CQAreaGrv& g, CQTamerixArea&) {
                           // The value 0 asks for a drawn period. The id is added to drawn and
                           // fixed periods alike, so the expectation has to add it too.
                           EXPECT_EQ(g.GibPeriode(), g.ZufallsPeriode() + static_cast<int32_t>(g.GibId()));
                       }},
        SchluesselFall{"Regen40PlusId", "[PLANET.A]\nlModRegen=40\n[]\n", true,
                       [](CQAreaGrv& g, CQTamerixArea&) {
                           // With the fixed value 40, a body of id 3 would get the period 43.
                           EXPECT_EQ(g.GibPeriode(), 40 + static_cast<int32_t>(g.GibId()));
                       }},
        SchluesselFall{"OrtEineZahlFuerBeide", "[PLANET.A]\npkOrg=500\n[]\n", true,
                       [](CQAreaGrv& g, CQTamerixArea&) {
                           EXPECT_EQ(g.GibPosition().X(), 500.0);
                           EXPECT_EQ(g.GibPosition().Y(), 500.0);
                       }},
        SchluesselFall{"OrtSpielfeldMitte", "[PLANET.A]\npkOrg=SPIELFELDMITTE\n[]\n", true,
                       [](CQAreaGrv& g, CQTamerixArea& a) {
                           EXPECT_EQ(g.GibPosition().X(), a.GibMitte().X());
                           EXPECT_EQ(g.GibPosition().Y(), a.GibMitte().Y());
                       }},
        SchluesselFall{"InfoLeer", "[PLANET.A]\nsInfo1=Alt\nsInfo1=\nsInfo2=ZUFALL\n[]\n", true,
                       [](CQAreaGrv& g, CQTamerixArea&) {
                           EXPECT_EQ(g.GibInfo1(), CQString(""));
                           // For the info texts "ZUFALL" is no rule but plain text, unlike for
                           // lEcken or lEbene.
                           EXPECT_EQ(g.GibInfo2(), CQString("ZUFALL"));
                       }},
        SchluesselFall{"BlankVorGleichVerbirgtDenSchluessel", "[PLANET.A]\ndRadius = 55\n[]\n", true,
                       [](CQAreaGrv& g, CQTamerixArea&) { EXPECT_NE(g.GibRadius(), 55.0); }},
        SchluesselFall{"RadiusUndSpur", "[PLANET.A]\ndRadius=55\nlGeoWoherZeit=3\nbMaterieRgn=0\n[]\n", true,
                       [](CQAreaGrv& g, CQTamerixArea&) {
                           EXPECT_EQ(g.GibRadius(), 55.0);
                           // Must stay an ASSERT: it leaves the lambda before the next line
                           // dereferences a null mark.
                           ASSERT_NE(g.GibMark(), nullptr);
                           EXPECT_EQ(g.GibMark()->lSpurSchritt, 3);
                           EXPECT_FALSE(g.IstMaterieRegen());
                       }},
        SchluesselFall{"EbeneZufallIstNull", "[PLANET.A]\nlEbene=7\nlEbene=ZUFALL\n[]\n", true,
                       [](CQAreaGrv& g, CQTamerixArea&) { EXPECT_EQ(g.GibEbene(), 0); }},
        SchluesselFall{"KleinerKopfFindetNichts", "[planet.a]\n[]\n[PLANET.]\n[]\n", false, nullptr},
        SchluesselFall{"KopfImKommentar", "// [PLANET.A]\n[]\n", false, nullptr},
        SchluesselFall{"LeereDatei", "", false, nullptr}),
    [](const ::testing::TestParamInfo<SchluesselFall>& info) { return std::string(info.param.name); });

TEST_F(GrvDfiFeld, OhneDateiIstDerKoerperFort) {
    CQAreaGrv* g = Neu("PLANET.A");
    EXPECT_TRUE(g->IstExodus());
}

// The body is built under a name the file does have and renamed afterwards, so the result comes
// from the direct call of LeseTyp and not from construction. A null body is refused with false as
// well.
TEST_F(GrvDfiFeld, LeererTypNameFindetNichts) {
    SchreibeDfi("[PLANET.A]\n[]\n");
    CQAreaGrvDfiLeser leser;
    CQAreaGrv* g = Neu("PLANET.A");
    g->SetzeTypName(CQString(""));
    EXPECT_FALSE(leser.LeseTyp(g));
    EXPECT_FALSE(leser.LeseTyp(nullptr));
}

// The area's switch wins over "bMaterie=".
TEST_F(GrvDfiFeld, MaterieSchalterDesFeldesGewinnt) {
    SchreibeDfi("[PLANET.A]\nbMaterie=1\n[]\n");
    CQAreaGrv* g = Neu("PLANET.A");
    EXPECT_EQ(g->IstMaterieSchalter(), area->IstMaterie());
}

TEST_F(GrvDfiFeld, WindowsZeilenEndenLesenSichGleich) {
    // The escape \xE4 ends before the "r" because r is no hex digit. A letter from a to f in that
    // place would be drawn into the escape.
    const std::string lf = "// Kopf\n[PLANET.A]\nlLayer=2300\nsInfo1=Milit\xE4r\ndRadius=66\npkOrg=10, 20\n[]\n";
    std::string crlf;
    for (const char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& text : {lf, crlf}) {
        SchreibeDfi(text);
        CQAreaGrv* g = Neu("PLANET.A");
        EXPECT_FALSE(g->IstExodus());
        EXPECT_EQ(g->GibLayer(), 2300);
        // The text key is the sensitive one: a carriage return left at the end of the line would
        // become part of the string and break the comparison.
        EXPECT_EQ(g->GibInfo1(), CQString("Milit\xE4r"));
        EXPECT_EQ(g->GibRadius(), 66.0);
        EXPECT_EQ(g->GibPosition().Y(), 20.0);
    }
}

TEST_F(GrvDfiFeld, UnsereDatei) {
    std::filesystem::create_directories("Ini");
    // copy_file without options throws if the target exists, so this test must not call
    // SchreibeDfi first. TAMERIX_DATEN has to be a string literal, since it is joined to the path
    // at compile time.
    std::filesystem::copy_file(TAMERIX_DATEN "/Ini/AreaGrv.dfi", "Ini/AreaGrv.dfi");
    CQAreaGrv* g = Neu("PLANET.BEISPIEL");
    EXPECT_FALSE(g->IstExodus());
    EXPECT_EQ(g->GibTypus(), CQMobGeo::TypPlanet);
    EXPECT_EQ(g->GibInfo1(), CQString("Beispiel"));
    EXPECT_EQ(g->GibRadius(), 80.0);
    EXPECT_EQ(g->GibLayer(), 2102);
    EXPECT_TRUE(Neu("PLANET.ANDERS")->IstExodus());
}

// ---- outline shapes

struct FormFall {
    // One value of a "DefPunkte=" line and the shape expected from it. With formen at 0, art and
    // punkte are not looked at.
    const char* name;
    const char* wert;
    std::size_t formen;  // new shapes
    int32_t art;
    std::size_t punkte;
};

class GrvDfiDefPunkte : public GrvDfiFeld, public ::testing::WithParamInterface<FormFall> {};

TEST_P(GrvDfiDefPunkte, EineFormOderKeine) {
    // Defines @_X but not @_Y. The DefinitionJeFeld row uses both and still expects two points, so
    // an undefined name must not end the list.
    SchreibeDfi("[DEFINITIONEN]\n@_X=7\n[]\n");
    CQAreaGrv* g = Neu("PLANET.NORMAL");
    // Construction may already have given the body shapes, so only the difference to this count is
    // checked.
    const std::size_t vorher = g->GibFormen().size();
    // Cleared first, so that the later check shows LeseDefPunkte itself did not ask for a new
    // outline.
    g->SetzeFormNeu(false);
    CQAreaGrvDfiLeser leser;
    leser.LeseDefPunkte(g, CQString(GetParam().wert));
    // An ASSERT, because the lines below call back() on the list.
    ASSERT_EQ(g->GibFormen().size(), vorher + GetParam().formen);
    EXPECT_FALSE(g->IstFormNeu());
    if (GetParam().formen == 0) return;
    EXPECT_EQ(g->GibFormen().back()->GibListe()->lArt, GetParam().art);
    EXPECT_EQ(PunktZahl(g->GibFormen().back()), GetParam().punkte);
}

// Numbers are taken in pairs: 0, 0, 10, 0, 10, 10 gives three points, while 0, 0, 10 gives one, as
// the last x has no y. In "FOLGE, , 0, 1" the empty field ends the list before the first pair, so
// no shape is made.
INSTANTIATE_TEST_SUITE_P(
    Werte, GrvDfiDefPunkte,
    ::testing::Values(FormFall{"FolgeDreiPunkte", "FOLGE, 0, 0, 10, 0, 10, 10", 1, 0, 3},
                      FormFall{"FacherEinsamesXFaelltWeg", "FACHER, 0, 0, 10", 1, 1, 1},
                      FormFall{"DefinitionJeFeld", "FOLGE, @_X, @_Y, 1, 2", 1, 0, 2},
                      FormFall{"AndererKopf", "KREIS, 0, 0, 10, 10", 0, 0, 0},
                      FormFall{"FolgeOhneZahlen", "FOLGE", 0, 0, 0},
                      FormFall{"ZweiKommasEnden", "FOLGE, , 0, 1", 0, 0, 0}),
    [](const ::testing::TestParamInfo<FormFall>& info) { return std::string(info.param.name); });

// ZUFALL only raises the flag for a new outline and adds no shape itself.
TEST_F(GrvDfiFeld, DefPunkteZufallVerlangtNeuenUmriss) {
    CQAreaGrv* g = Neu("PLANET.NORMAL");
    g->SetzeFormNeu(false);
    const std::size_t vorher = g->GibFormen().size();
    CQAreaGrvDfiLeser leser;
    leser.LeseDefPunkte(g, CQString("ZUFALL"));
    EXPECT_TRUE(g->IstFormNeu());
    EXPECT_EQ(g->GibFormen().size(), vorher);
    // Nothing to compare here: a null body has to be ignored without a crash.
    leser.LeseDefPunkte(nullptr, CQString("FOLGE, 1, 1"));
}

// A million numbers would make 500000 points; the reader keeps the first 1000 and still produces
// the shape.
TEST_F(GrvDfiFeld, EineZeileNimmtHoechstensTausendPunkte) {
    std::string wert = "FOLGE";
    for (int i = 0; i < 1000000; ++i) wert += ", 1";
    CQAreaGrv* g = Neu("PLANET.NORMAL");
    CQAreaGrvDfiLeser leser;
    leser.LeseDefPunkte(g, CQString(wert));
    ASSERT_FALSE(g->GibFormen().empty());
    EXPECT_EQ(PunktZahl(g->GibFormen().back()), 1000u);
}

// ---- files no author writes: bounded, and the body holds finite values

struct FeindFall {
    const char* name;
    // A function instead of a string, so the large texts are built only when their test runs, not
    // when the table is set up. The lambdas must stay without captures to convert to this pointer.
    std::string (*datei)();
    bool gefunden;
};

class GrvDfiFeindlich : public GrvDfiFeld, public ::testing::WithParamInterface<FeindFall> {};

// The checks for finite values and the point limit apply to every row, whether its section is
// found or not.
TEST_P(GrvDfiFeindlich, EndetSauber) {
    std::filesystem::create_directories("Lvl");
    // A file whose first line loads itself. Only the LaedtSichSelbst row refers to it, and the
    // reader has to break off the recursion for that test to end.
    SchreibeDatei("Lvl/schleife.lvd", {'#', 'L', 'a', 'd', 'e', ' ', 's', 'c', 'h', 'l', 'e', 'i', 'f', 'e', '.',
                                       'l', 'v', 'd', '\n', 'l', 'L', 'a', 'y', 'e', 'r', '=', '3', '\n'});
    SchreibeDfi(GetParam().datei());
    CQAreaGrv* g = Neu("PLANET.A");
    EXPECT_EQ(g->IstExodus(), !GetParam().gefunden);
    EXPECT_TRUE(std::isfinite(g->GibRadius()));
    EXPECT_TRUE(std::isfinite(g->GibDichte()));
    EXPECT_TRUE(std::isfinite(g->GibMasse()));
    EXPECT_TRUE(std::isfinite(g->GibPosition().X()));
    for (const CQMobPkL* form : g->GibFormen()) EXPECT_LE(PunktZahl(form), 1000u);
}

INSTANTIATE_TEST_SUITE_P(
    Dateien, GrvDfiFeindlich,
    ::testing::Values(
        FeindFall{"UeberDerByteGrenze",
                  [] {
                      // The section stands at the very front and is still not found: a file over
                      // the limit is dropped as a whole, not cut off at the limit.
                      std::string text = "[PLANET.A]\n[]\n";
                      // Each line is 2004 bytes long, so the text passes the limit by at most that
                      // much.
                      const std::string zeile = "// " + std::string(2000, 'x') + "\n";
                      while (text.size() <= CQTxtLeser::MaxEinbindeBytes) text += zeile;
                      return text;
                  },
                  false},
        FeindFall{"LangeZahlenZeile",
                  [] {
                      std::string text = "[PLANET.A]\nDefPunkte=FOLGE";
                      for (int i = 0; i < 100000; ++i) text += ",1";
                      return text + "\n[]\n";
                  },
                  true},
        FeindFall{"RadiusUnendlich", [] { return std::string("[PLANET.A]\ndRadius= 1e400\npkOrg=1e400,nan\n[]\n"); },
                  true},
        FeindFall{"GammaKeineZahl", [] { return std::string("[PLANET.A]\ndGamma= nan\ndGamma= -inf\n[]\n"); }, true},
        FeindFall{"EbeneUeberInt32", [] { return std::string("[PLANET.A]\nlEbene= 99999999999\nlModRegen=2147483647\n[]\n"); },
                  true},
        FeindFall{"LaedtSichSelbst", [] { return std::string("#Lade schleife.lvd\n[PLANET.A]\n#Lade schleife.lvd\n[]\n"); },
                  true},
        FeindFall{"BinaereBytes",
                  [] {
                      // The fixed seed makes the bytes the same in every run, as the standard
                      // prescribes the sequence of mt19937.
                      std::mt19937 zufall(59);
                      std::string text;
                      for (int i = 0; i < 200000; ++i) text += static_cast<char>(zufall() & 0xFF);
                      // The line feed before the header puts it on a line of its own after the
                      // random bytes. The section must still be found there, with 3000 of those
                      // bytes as its point list.
                      return text + "\n[PLANET.A]\nDefPunkte=FACHER," + text.substr(0, 3000) + "\n";
                  },
                  true}),
    [](const ::testing::TestParamInfo<FeindFall>& info) { return std::string(info.param.name); });

// Values beyond the range are clamped, not wrapped: keeping just the low 32 bits of 99999999999
// would give 1215752191 instead of 2147483647.
TEST_F(GrvDfiFeld, EbeneSaettigtAufInt32) {
    SchreibeDfi("[PLANET.A]\nlEbene= 99999999999\nlLayer=-99999999999\n[]\n");
    CQAreaGrv* g = Neu("PLANET.A");
    EXPECT_EQ(g->GibEbene(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(g->GibLayer(), std::numeric_limits<int32_t>::min());
}

// The messages to standard error show a type name's bytes escaped: no
// control byte of a level reaches the terminal. Each name is reported once
// a run, so the names are this test's own.
TEST_F(GrvDfiFeld, MeldungZeigtTypNamenMaskiert) {
    // The file has to exist and be readable, so that the message is the one about a missing
    // section.
    SchreibeDfi("[PLANET.A]\n[]\n");
    const struct {
        // zeile is the whole expected output with its closing line feed. The name with the zero
        // byte needs its length of 10 given, otherwise the string would end at that byte.
        std::string name, zeile;
    } faelle[] = {
        {"PLANET.\x1B[2J\x07\r\xFC\\", "AreaGrv.dfi: no section for PLANET.\\x1B[2J\\x07\\x0D\\xFC\\\\\n"},
        {std::string("PLANET.\0" "x\n", 10), "AreaGrv.dfi: no section for PLANET.\\x00x\\x0A\n"},
        {"PLANET.Melde", "AreaGrv.dfi: no section for PLANET.Melde\n"},
    };
    for (const auto& f : faelle) {
        ::testing::internal::CaptureStderr();
        // The message is written during construction, so the constructor call must lie between the
        // start and the end of the capture.
        CQAreaGrv* g = new CQAreaGrv(area.get(), CQString(f.name), 0.0, 0.0);
        const std::string fehler = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(g->IstExodus());
        EXPECT_EQ(fehler, f.zeile);
    }
    std::string wert = "FOLGE";
    // 2002 numbers make 1001 points, one more than is kept and so the smallest count that brings
    // the message.
    for (int i = 0; i < 2002; ++i) wert += ", 1";
    CQAreaGrv* g = Neu("PLANET.A");
    // Renamed after construction, so that the unusual name appears only in the message about
    // dropped points.
    g->SetzeTypName(CQString("PLANET.\x1B]0;x\x07"));
    CQAreaGrvDfiLeser leser;
    ::testing::internal::CaptureStderr();
    leser.LeseDefPunkte(g, CQString(wert));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "AreaGrv.dfi: points beyond 1000 dropped for PLANET.\\x1B]0;x\\x07\n");
}

}  // namespace
