/*
 * Tests the catalogue of asteroid, planet and gravitator types: its defaults, the 62 built-in
 * entries, lookup by name, ownership, the byte record and its use by registry and bodies. One
 * class plays both parts, since a CQDefAreaGrv is a single type and also the root whose Typen list
 * holds further ones. Data runs from the element table through BaueKatalog into entries with fixed
 * densities, then through a record and Laden into another catalogue, or through the registry into
 * new bodies. The table kTypen holds the expected build result, and its order counts because tests
 * index it in step with Typen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "base/CQBinStream.h"
#include "base/CQKlassenFabrik.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQElemente.h"
#include "physics/CQMark.h"
#include "defs/CQDefAreaGrv.h"
#include "tests/bodies/GrvFeld.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/SpeicherStream.h"

namespace {

// The base fixture supplies the area with its registry and element table. Both helpers hand back a
// unique_ptr, so a test owns its catalogue apart from the one the registry keeps, and may change
// it without touching the area.
class DefAreaGrvTest : public GrvFeldTest {
protected:
    // A catalogue of the area's registry, built from the element table now.
    std::unique_ptr<CQDefAreaGrv> NeuerKatalog() {
        // The constructor stores the registry as Besitzer but leaves Typen empty, so BaueKatalog
        // has to follow before any entry can be found.
        auto k = std::make_unique<CQDefAreaGrv>(area->HolAreaObj());
        k->BaueKatalog();
        return k;
    }
    static std::unique_ptr<CQDefAreaGrv> Geladen(const Bytes& bytes) {
        // This root gets no owner, so whatever it holds afterwards came from the bytes. The stream
        // ends with the helper and its state is not handed out; tests that check Fail or the rest
        // of the bytes set up their own stream.
        auto k = std::make_unique<CQDefAreaGrv>();
        CQSpeicherIStream is(bytes);
        k->Laden(is);
        return k;
    }
};

// Counts its deletions, to see what the catalogue deletes.
int gGeloescht = 0;
// Serves as a Zusatz object. The catalogue sees it only as a CQObjekt, so the virtual destructor
// is what makes the count go up when it is deleted through that base pointer.
class Zaehler : public CQObjekt {
public:
    // The counter is global and keeps its value between tests, so a test that reads it sets it to
    // 0 first.
    ~Zaehler() override { ++gGeloescht; }
};

// Returns a bare pointer because AddTyp hands the entry to the catalogue, which deletes it later.
// Fields other than name and density keep their defaults, so Zusatz is null unless the test sets
// it.
CQDefAreaGrv* Def(const char* name, double gamma) {
    auto* d = new CQDefAreaGrv();
    d->Name = name;
    d->Gamma = gamma;
    return d;
}

// Shared by the plain constructor, the constructor with an owner and the factory, so that the
// three ways to make a definition cannot drift apart. Besitzer is left out because it differs
// between them.
void PruefeGrundwerte(const CQDefAreaGrv& d) {
    EXPECT_EQ(d.GibKlassenName(), "CQDefAreaGrv");
    EXPECT_EQ(d.Name, CQString("DEFGRV0"));
    EXPECT_EQ(d.Bild.GetLength(), 0);
    EXPECT_EQ(d.Info1, CQString("DEFGRV1"));
    EXPECT_EQ(d.Info2, CQString("DEFGRV2"));
    // These integer fields use -1 for "not set". Catalogue rows leave Ecken at that value, and 21
    // built-in types also carry it as their ModRegen.
    for (int32_t wert : {d.Art, d.Ebene, d.Layer, d.Ecken, d.ModRegen}) EXPECT_EQ(wert, -1);
    EXPECT_EQ(d.GeoWoherMax, 1000);
    EXPECT_EQ(d.GeoWoherZeit, 8);
    // The same number as Z below: a row with that spin looks the same whether the build sets the
    // value or leaves the default.
    EXPECT_DOUBLE_EQ(d.DrehDx, 1111.1);
    EXPECT_EQ(d.Radius, 0.0);
    EXPECT_EQ(d.Gamma, 0.0);
    EXPECT_EQ(d.TrefferEffekt, 0.0);
    EXPECT_EQ(d.Zustand, 1.0);
    EXPECT_EQ(d.Zusatz, nullptr);
    EXPECT_TRUE(d.Typen.empty());
}

}  // namespace

// ------------------------------------------------------------ defaults

TEST_F(DefAreaGrvTest, FrischeDefinitionHatDieGrundwerte) {
    CQDefAreaGrv ohne;
    PruefeGrundwerte(ohne);
    EXPECT_EQ(ohne.Besitzer, nullptr);
    CQDefAreaGrv mit(area->HolAreaObj());
    PruefeGrundwerte(mit);
    EXPECT_EQ(mit.Besitzer, area->HolAreaObj());
}

// The factory finds the class by its name and returns a base pointer. The dynamic_cast yields null
// for a wrong class or a null object, and the ASSERT then stops the test before the pointer is
// used.
TEST_F(DefAreaGrvTest, FabrikKenntDieKlasse) {
    std::unique_ptr<CQObjekt> o(ErzeugeObjekt("CQDefAreaGrv"));
    auto* d = dynamic_cast<CQDefAreaGrv*>(o.get());
    ASSERT_NE(d, nullptr);
    PruefeGrundwerte(*d);
}

// ------------------------------------------------------------ the built-in types

namespace {

// Selects which density of the element table a row starts from: the minimum or the normal one, for
// asteroids, planets or gravitators. The choice is made per row and does not follow from the
// type's Art: PLANET.TYP120 starts from NrmAst.
enum Quelle { MinAst, NrmAst, MinPla, NrmPla, MinGrv, NrmGrv };

// One expected row. The density is kept as source and factor instead of a number, because it
// depends on the constants the element table was computed with. Example: number 22 has NrmGrv and
// 0.035, so its Gamma must be GibNrmGrvGa() times 0.035.
struct TypFall {
    // Counts from 1, while the index into Typen counts from 0.
    int nr;
    const char* name;
    int32_t art;
    const char* bild;
    int32_t layer;
    const char* info1;
    const char* info2;
    int32_t modRegen;
    double drehDx;
    double radius;
    Quelle quelle;
    double faktor;
    double trefferEffekt;
};

// Reads the table at the moment of the call, so the result follows a later BerechneGrenzen,
// whereas the Gamma of an entry already built does not.
double Wert(const CQElemente& e, Quelle q) {
    switch (q) {
        case MinAst: return e.GibMinAstGa();
        case NrmAst: return e.GibNrmAstGa();
        case MinPla: return e.GibMinPlaGa();
        case NrmPla: return e.GibNrmPlaGa();
        case MinGrv: return e.GibMinGrvGa();
        case NrmGrv: return e.GibNrmGrvGa();
    }
    // Reached only with a value outside the enum. The row test would then fail, since it asks for
    // a Gamma above 0.
    return 0.0;
}

constexpr double P = 0.0104719755;  // planets' spin
constexpr double Z = 1111.1;        // spin at random
const char* const U = "Unerforscht";
const char* const AI1 = "Unerforscht(Zufall)";
const char* const AI2 = "QuelleAllerElemente";
const char* const SI2 = "Bitte wiederverwenden!";

// Expected entries in build order; a new built-in type needs its row at the same place, and the
// counts of 62 in the tests have to follow. Row 9 is the one planet that takes its density from
// NrmAst, which later tests rely on when they compare PLANET.TYP120 with GibNrmAstGa. In row 45
// the literal is split after \xE4 because a hex escape swallows every hex digit that follows, and
// the "c" of "chte" is one.
const TypFall kTypen[] = {
    {1, "MEGAGRAV.KSL037", 3, "KStandardSonne", 1301, "KlSwLo15", "Fixe Mitte aller Dinge", -1, 0, 37, NrmGrv, 1, 0},
    {2, "MEGAGRAV.KSL022", 3, "KStandardSonne", 1301, "KlSwLo9", "Fixe Mitte aller Dinge", -1, 0, 22, NrmGrv, 1, 0},
    {3, "MEGAGRAV.KSL012", 3, "KStandardSonne", 1301, "KlSwLo3", "Fixe Mitte aller Dinge", -1, 0, 12, NrmGrv, 1, 0},
    {4, "GRAVITATOR.TYP035", 2, "KStandardSonne", 1201, "Sonne", "Mitte des Lebens", -1, 0.007, 35, NrmGrv, 1, 0},
    {5, "GRAVITATOR.TYP050", 2, "KStandardSonne", 1201, "Sonne", "Mitte des Lebens", -1, 0.01, 50, NrmGrv, 1, 0},
    {6, "PLANET.TYP040", 1, "KStandardPlanet", 1101, U, "Unbewohnt", -1, P, 40, NrmPla, 1, 0},
    {7, "PLANET.TYP060", 1, "KStandardPlanet", 1101, U, "Unbewohnt", -1, P, 60, NrmPla, 1, 0},
    {8, "PLANET.TYP080", 1, "KStandardPlanet", 1101, U, "Unbewohnt", -1, P, 80, NrmPla, 1, 0},
    {9, "PLANET.TYP120", 1, "KStandardPlanet", 1101, U, "Unbewohnt", -1, P, 120, NrmAst, 1, 0},
    {10, "PLANET.TYP240", 1, "KStandardPlanet", 1101, U, "Unbewohnt", -1, P, 240, NrmPla, 1, 0},
    {11, "ASTEROID.TYP015", 0, "RStandardAsteroid", 1003, AI1, AI2, -1, 0.02, 15, NrmAst, 1, 0},
    {12, "ASTEROID.TYP025", 0, "RAsteroid1", 1003, AI1, AI2, -1, 0.01, 25, NrmAst, 1, 0},
    {13, "ASTEROID.TYP030", 0, "RAsteroid2", 1003, AI1, AI2, -1, 0.01, 30, NrmAst, 1, 0},
    {14, "ASTEROID.TYP060", 0, "RAsteroid3", 1003, AI1, AI2, -1, 0.01, 60, NrmAst, 1, 0},
    {15, "ASTEROID.TYP100", 0, "RAsteroid4", 1003, AI1, AI2, -1, 0.01, 100, NrmAst, 1, 0},
    {16, "ASTEROID.TYP160", 0, "RAsteroid5", 1003, AI1, AI2, -1, 0.01, 160, NrmAst, 1, 0},
    {17, "ASTEROID.TYP240", 0, "RAsteroid6", 1003, AI1, AI2, -1, 0.01, 240, NrmAst, 1, 0},
    {18, "ASTEROID.SCHROTT1", 0, "KSchrott1", 1005, "Schrott", SI2, -1, 0.004, 30, MinAst, 1, 2},
    {19, "ASTEROID.SCHROTT2", 0, "KSchrott2", 1005, "Schrott", SI2, -1, 0.003, 25, MinAst, 1, 2},
    {20, "ASTEROID.SCHROTT3", 0, "KSchrott3", 1005, "Schrott", SI2, -1, 0.002, 20, MinAst, 1, 2},
    {21, "ASTEROID.SCHROTT4", 0, "KSchrott4", 1005, "Schrott", SI2, -1, 0.001, 15, MinAst, 1, 2},
    {22, "GRAVITATOR.LEVEL6", 2, "", 1201, "Gravitator", U, 10000, 0, 30, NrmGrv, 0.035, 0},
    {23, "MEGAGRAV.LEVEL7", 3, "", 1201, "SchwarzesLoch", U, 10000, 0, 30, NrmGrv, 0.035, 0},
    {24, "PLANET.LEVEL7_A", 1, "", 1101, "Planet", U, 10000, Z, 35, NrmPla, 0.035, 0},
    {25, "ASTEROID.LEVEL7_B", 0, "", 1101, "Asteroid", U, 10000, Z, 25, NrmAst, 0.035, 0},
    {26, "GRAVITATOR.LEVEL8", 2, "", 1201, "Gravitator", U, 100000, 0, 30, NrmGrv, 0.035, 0},
    {27, "ASTEROID.LEVEL8", 0, "", 1101, "Asteroid", U, 10000, Z, 25, NrmAst, 0.035, 0},
    {28, "ASTEROID.LEVEL9_A", 0, "", 1101, "Asteroid", U, 10000, Z, 30, NrmAst, 0.35, 0},
    {29, "ASTEROID.LEVEL9_B", 0, "", 1101, "Asteroid", U, 10000, Z, 40, NrmAst, 0.7, 0},
    {30, "ASTEROID.LEVEL9_C", 0, "", 1101, "Asteroid", U, 10000, Z, 10, MinAst, 1, 0},
    {31, "PLANET.LEVEL10", 1, "", 1101, "Planet", U, 10000, Z, 70, NrmPla, 0.1, 0},
    {32, "ASTEROID.LEVEL10_A", 0, "", 1101, "Asteroid", U, 10000, Z, 30, MinAst, 2, 0},
    {33, "ASTEROID.LEVEL10_B", 0, "", 1101, "Asteroid(Rund)", U, 10000, Z, 40, MinAst, 1.5, 0},
    {34, "ASTEROID.LEVEL10_C", 0, "", 1101, "Asteroid", U, 10000, Z, 15, MinAst, 1, 0},
    {35, "ASTEROID.LEVEL10_X", 0, "", 1101, "Asteroid", U, 10000, Z, 10, MinAst, 0.1, 0},
    {36, "ASTEROID.LEVEL11_A", 0, "", 1101, "Asteroid", U, 10000, Z, 10, MinAst, 1, 0},
    {37, "ASTEROID.LEVEL11_B", 0, "", 1101, "Asteroid", U, 10000, Z, 15, MinAst, 2.25, 0},
    {38, "ASTEROID.LEVEL11_C", 0, "", 1101, "Asteroid", U, 10000, Z, 20, MinAst, 3.5, 0},
    {39, "GRAVITATOR.LEVEL12", 2, "", 1201, "Gravitator", U, 100000, 0, 60, MinGrv, 1.15, 0},
    {40, "PLANET.LEVEL12_A", 1, "", 1101, "Planet", U, 10000, Z, 90, MinPla, 1.6, 0},
    {41, "PLANET.LEVEL12_B", 1, "", 1101, "Planet", U, 10000, Z, 60, MinPla, 1.3, 0},
    {42, "ASTEROID.LEVEL12_A", 0, "", 1101, "Asteroid", U, 10000, Z, 45, MinAst, 1.5, 0},
    {43, "ASTEROID.LEVEL12_B", 0, "", 1101, "Asteroid", U, 10000, Z, 30, MinAst, 1.4, 0},
    {44, "PLANET.LEVEL16_A", 1, "", 1101, "Unbewohnt", U, 10000, Z, 20, NrmPla, 0.1, 0},
    {45, "MEGAGRAV.LEVEL16_MG", 3, "", 1301, "FixStern", "Die Mitte aller M\xE4" "chte", -1, 0, 10, MinGrv, 0.6, 0},
    {46, "ASTEROID.LEVEL16_A1", 0, "", 1101, "Asteroid", U, 10000, Z, 10, MinAst, 0.4, 0},
    {47, "ASTEROID.LEVEL16_A2", 0, "", 1101, "Asteroid", U, 10000, Z, 15, MinAst, 0.3, 0},
    {48, "ASTEROID.LEVEL16_A3", 0, "", 1101, "Asteroid", U, 10000, Z, 30, MinAst, 0.2, 0},
    {49, "ASTEROID.LEVEL17_A", 0, "", 1101, "Asteroid", U, 10000, Z, 10, NrmAst, 0.25, 0},
    {50, "ASTEROID.LEVEL17_B", 0, "", 1101, "Asteroid", U, 10000, Z, 30, NrmAst, 0.5, 0},
    {51, "GRAVITATOR.LEVEL17", 2, "", 1201, "Gravitator", U, 100000, 0, 60, NrmGrv, 0.1, 0},
    {52, "PLANET.LEVEL17_A", 1, "", 1101, "Planet", U, 10000, Z, 50, NrmPla, 0.06, 0},
    {53, "PLANET.LEVEL17_B", 1, "", 1101, "Planet", U, 10000, Z, 70, NrmPla, 0.1, 0},
    {54, "PLANET.LEVEL17_C", 1, "", 1101, "Planet", U, 10000, Z, 60, NrmPla, 0.08, 0},
    {55, "PLANET.LEVEL17_D", 1, "", 1101, "Planet", U, 10000, Z, 120, MinPla, 0.12, 0},
    {56, "MEGAGRAV.LEVEL18", 3, "", 1301, "SchwarzesLoch", U, 100000, 0, 20, MinGrv, 1, 0},
    {57, "GRAVITATOR.LEVEL18", 2, "", 1201, "Gravitator", U, 100000, 0, 40, MinGrv, 0.25, 0},
    {58, "PLANET.LEVEL18", 1, "", 1101, "Planet", U, 10000, Z, 80, NrmPla, 0.5, 0},
    {59, "ASTEROID.LEVEL18_A", 0, "", 1101, "Asteroid", U, 10000, Z, 10, MinAst, 0.1, 0},
    {60, "ASTEROID.LEVEL18_B", 0, "", 1101, "Asteroid", U, 10000, Z, 15, MinAst, 0.2, 0},
    {61, "ASTEROID.LEVEL18_C", 0, "", 1101, "Asteroid", U, 10000, Z, 20, MinAst, 0.3, 0},
    {62, "GRAVITATOR.LEVEL21", 2, "", 1201, "Gravitator", U, 100000, 0, 60, NrmGrv, 0.5, 0},
};

// Runs the row test once per table row, with a fresh area and a fresh catalogue each time, so a
// wrong row shows up under its own name and does not hide the others.
class KatalogZeile : public DefAreaGrvTest, public ::testing::WithParamInterface<TypFall> {};

}  // namespace

// Checks that list and name map agree: for each of the 62 names Finde must return the very pointer
// stored at that index, not an equal copy. This also proves that the built-in names are unique,
// since a repeated name would lead to the first entry.
TEST_F(DefAreaGrvTest, KatalogHat62TypenInTabellenReihenfolge) {
    auto k = NeuerKatalog();
    // An ASSERT, because the loop indexes Typen without any further check.
    ASSERT_EQ(k->Typen.size(), 62u);
    for (size_t i = 0; i < 62; ++i) {
        EXPECT_EQ(k->Typen[i]->Name, CQString(kTypen[i].name)) << i;
        EXPECT_EQ(k->Finde(CQString(kTypen[i].name)), k->Typen[i]) << kTypen[i].name;
        EXPECT_EQ(k->Typen[i]->Besitzer, area->HolAreaObj());
        // Entries are of the same class as the root and could hold entries themselves; the built
        // catalogue is one level deep.
        EXPECT_TRUE(k->Typen[i]->Typen.empty());
    }
    // The root's own type fields stay at their defaults.
    EXPECT_EQ(k->Name, CQString("DEFGRV0"));
    EXPECT_EQ(k->Art, -1);
}

// Compares one entry with its row. Copied values are compared exactly, because both sides come
// from the same literals, while the density is a product and may differ in the last bits.
TEST_P(KatalogZeile, WerteWieInDerTabelle) {
    const TypFall& f = GetParam();
    auto k = NeuerKatalog();
    ASSERT_EQ(k->Typen.size(), 62u);
    // Number 9 is Typen[8]. The size check above has to come first, or a short catalogue would be
    // read past its end.
    const CQDefAreaGrv* d = k->Typen[static_cast<size_t>(f.nr - 1)];
    // Index and name must lead to the same entry before its values mean anything.
    ASSERT_EQ(k->Finde(CQString(f.name)), d);
    EXPECT_EQ(d->Art, f.art);
    EXPECT_EQ(d->Bild, CQString(f.bild));
    EXPECT_EQ(d->Ebene, 400);
    EXPECT_EQ(d->Layer, f.layer);
    EXPECT_EQ(d->Info1, CQString(f.info1));
    EXPECT_EQ(d->Info2, CQString(f.info2));
    EXPECT_EQ(d->ModRegen, f.modRegen);
    EXPECT_EQ(d->DrehDx, f.drehDx);
    EXPECT_EQ(d->Radius, f.radius);
    EXPECT_DOUBLE_EQ(d->Gamma, Wert(E(), f.quelle) * f.faktor);
    // Guards against both sides being 0, which would satisfy the comparison above if the element
    // table had not been computed.
    EXPECT_GT(d->Gamma, 0.0);
    EXPECT_EQ(d->TrefferEffekt, f.trefferEffekt);
    // No setter: left at their defaults.
    EXPECT_EQ(d->Ecken, -1);
    EXPECT_EQ(d->GeoWoherMax, 1000);
    EXPECT_EQ(d->GeoWoherZeit, 8);
    EXPECT_EQ(d->Zustand, 1.0);
    EXPECT_EQ(d->Zusatz, nullptr);
}

// The names hold dots, which gtest does not allow in a case name; the number keeps the generated
// names distinct and easy to match with the table.
INSTANTIATE_TEST_SUITE_P(Typen, KatalogZeile, ::testing::ValuesIn(kTypen),
                         [](const auto& info) { return FallName("Nr", info.param.nr, info.param.name); });

namespace {
struct FehlFall {
    const char* name;
    const char* text;
};
class KatalogFehlt : public DefAreaGrvTest, public ::testing::WithParamInterface<FehlFall> {};
}  // namespace

// Lookup compares the whole name byte by byte: no folding of case, no trimming of blanks and no
// match on a prefix. A miss gives null and not a default entry, so callers have to test the
// result. The root's own name misses too, because the root is not an entry of its own map.
TEST_P(KatalogFehlt, NurGenauDieBytesTreffen) {
    auto k = NeuerKatalog();
    EXPECT_EQ(k->Finde(CQString(GetParam().text)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Namen, KatalogFehlt,
                         ::testing::Values(FehlFall{"Kleinbuchstaben", "planet.typ120"},
                                           FehlFall{"GemischteSchreibung", "Planet.Typ120"},
                                           FehlFall{"LeerzeichenHinten", "PLANET.TYP120 "},
                                           FehlFall{"LeerzeichenVorn", " PLANET.TYP120"},
                                           FehlFall{"Praefix", "PLANET.TYP12"},
                                           FehlFall{"Leer", ""},
                                           FehlFall{"Wurzelname", "DEFGRV0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ adding and emptying

TEST_F(DefAreaGrvTest, ZweiterTypGleichenNamensBleibtInDerListeAberNichtInDerKarte) {
    // Starts the count afresh. Two entries with one Zaehler each follow, so 2 is the number
    // expected once both are gone.
    gGeloescht = 0;
    {
        CQDefAreaGrv k;
        CQDefAreaGrv* erster = Def("X", 1.0);
        CQDefAreaGrv* zweiter = Def("X", 2.0);
        erster->Zusatz = new Zaehler();
        zweiter->Zusatz = new Zaehler();
        k.AddTyp(erster);
        k.AddTyp(zweiter);
        ASSERT_EQ(k.Typen.size(), 2u);
        // The list accepts the duplicate and keeps it in order, while the map stays with the first
        // entry. The second can be reached only by index, but it is owned all the same.
        EXPECT_EQ(k.Typen[1], zweiter);
        EXPECT_EQ(k.Finde(CQString("X")), erster);
        // Emptying works from the list and not from the map: the entry hidden behind the first "X"
        // is deleted as well, hence 2 deletions and not 1. The map must be cleared along with it,
        // or Finde would return a dangling pointer.
        k.LeereKatalog();
        EXPECT_EQ(gGeloescht, 2);
        EXPECT_TRUE(k.Typen.empty());
        EXPECT_EQ(k.Finde(CQString("X")), nullptr);
        // Usable again after emptying.
        k.AddTyp(Def("X", 3.0));
        EXPECT_EQ(k.Finde(CQString("X"))->Gamma, 3.0);
    }
    // The root that goes without LeereKatalog takes its entries along.
    EXPECT_EQ(gGeloescht, 2);
}

// The destructor alone has to free everything: one Zaehler hangs on the entry and one on the root
// itself, which gives 2. The entry's own Zusatz is reached only if deleting the root deletes the
// entry too.
TEST_F(DefAreaGrvTest, KatalogOhneLeerenGeloeschtVerliertNichts) {
    gGeloescht = 0;
    auto* k = new CQDefAreaGrv();
    CQDefAreaGrv* d = Def("Y", 1.0);
    d->Zusatz = new Zaehler();
    k->AddTyp(d);
    k->Zusatz = new Zaehler();
    delete k;
    EXPECT_EQ(gGeloescht, 2);
}

// ------------------------------------------------------------ record

namespace {
// The record of a definition as the table row of "PLANET.TYP120" with a
// density of 3.5, no extra object and no entries.
Bytes Typ120Record() {
    // The order is Art, Ebene, Layer, then Ecken and ModRegen, GeoWoherMax, GeoWoherZeit, then the
    // reals DrehDx, Radius, Gamma, TrefferEffekt and Zustand, then the four texts. Ecken and
    // ModRegen are both -1 here, so these bytes do not show which of the two comes first.
    return Folge({Ganz(1), Ganz(400), Ganz(1101), Ganz(-1), Ganz(-1), Ganz(1000), Ganz(8),
                  Real(0.0104719755), Real(120.0), Real(3.5), Real(0.0), Real(1.0),
                  Text("PLANET.TYP120"), Text("KStandardPlanet"), Text("Unerforscht"), Text("Unbewohnt"),
                  Ganz(0),    // no extra object
                  Ganz(0)});  // no entries
}
// The record of an empty root: the defaults.
Bytes WurzelKopf() {
    // Stops after the mark for the extra object. The count of entries is left off on purpose, and
    // each user must append it, even for an empty list.
    return Folge({Ganz(-1), Ganz(-1), Ganz(-1), Ganz(-1), Ganz(-1), Ganz(1000), Ganz(8), Real(1111.1),
                  Real(0.0), Real(0.0), Real(0.0), Real(1.0), Text("DEFGRV0"), Text(""), Text("DEFGRV1"),
                  Text("DEFGRV2"), Ganz(0)});
}
}  // namespace

// Pins the byte layout against hand-built records. Each entry in the root is preceded by a mark of
// 1 and its class name; both belong to the list and are missing when the entry is saved by itself,
// as the first comparison shows.
TEST_F(DefAreaGrvTest, RecordEinerWurzelMitEinemTyp) {
    CQDefAreaGrv k;
    auto* d = new CQDefAreaGrv();
    d->SetzArt(1);
    d->SetzEbene(400);
    d->SetzLayer(1101);
    d->SetzDrehDx(0.0104719755);
    d->SetzRadius(120.0);
    d->SetzGamma(3.5);
    d->SetzName(CQString("PLANET.TYP120"));
    d->SetzBild(CQString("KStandardPlanet"));
    d->SetzInfo1(CQString("Unerforscht"));
    d->SetzInfo2(CQString("Unbewohnt"));
    k.AddTyp(d);
    EXPECT_EQ(RecordVon(*d), Typ120Record());
    EXPECT_EQ(RecordVon(k), Folge({WurzelKopf(), Ganz(1), Ganz(1), Text("CQDefAreaGrv"), Typ120Record()}));
}

TEST_F(DefAreaGrvTest, EintragMitMarke0WirdUebersprungen) {
    // The count of 2 means slots, not objects. A slot marked 0 has neither class name nor record
    // behind it, so the reader must go straight on to the next mark; reading anything more would
    // shift the rest of the stream.
    const Bytes b = Folge({WurzelKopf(), Ganz(2), Ganz(0), Ganz(1), Text("CQDefAreaGrv"), Typ120Record()});
    CQSpeicherIStream is(b);
    CQDefAreaGrv k;
    k.Laden(is);
    EXPECT_FALSE(is.Fail());
    // No bytes left over shows that the skipped slot took exactly its mark.
    EXPECT_EQ(is.GibRest(), 0u);
    ASSERT_EQ(k.Typen.size(), 1u);
    const CQDefAreaGrv* d = k.Finde(CQString("PLANET.TYP120"));
    ASSERT_EQ(d, k.Typen[0]);
    EXPECT_EQ(d->Gamma, 3.5);
    EXPECT_EQ(d->Layer, 1101);
    EXPECT_EQ(d->Info2, CQString("Unbewohnt"));
    EXPECT_EQ(d->Besitzer, nullptr);  // not stored
}

// Densities are computed once, when the catalogue is built, and then travel as plain numbers. A
// saved catalogue therefore keeps its old densities even if the element table has since been
// recomputed with other constants.
TEST_F(DefAreaGrvTest, GespeicherteDichtenGeltenWasDieTabelleAuchHaelt) {
    auto alt = NeuerKatalog();
    const Bytes b = RecordVon(*alt);
    const double nrmAst = E().GibNrmAstGa();

    // Other constants change the table but not a catalogue built before.
    area->HolElemente()->BerechneGrenzen(area->GibC() * 3.0, area->GibGravKonstante());
    // Makes sure the constants really moved the table; without this the comparisons below would
    // prove nothing.
    ASSERT_NE(E().GibNrmAstGa(), nrmAst);
    // Exact equality is right here, because the row's factor is 1 and multiplying by 1 changes no
    // bit.
    EXPECT_EQ(alt->Finde(CQString("PLANET.TYP120"))->Gamma, nrmAst);
    EXPECT_DOUBLE_EQ(NeuerKatalog()->Finde(CQString("PLANET.TYP120"))->Gamma, E().GibNrmAstGa());

    auto neu = Geladen(b);
    ASSERT_EQ(neu->Typen.size(), 62u);
    for (size_t i = 0; i < 62; ++i) {
        const CQDefAreaGrv& a = *alt->Typen[i];
        const CQDefAreaGrv& n = *neu->Typen[i];
        EXPECT_EQ(n.Name, a.Name);
        EXPECT_EQ(neu->Finde(a.Name), &n);
        // Had Laden computed the densities again, they would follow the changed table and differ
        // from the old ones here.
        EXPECT_EQ(n.Gamma, a.Gamma) << a.Name.CStr();
        EXPECT_EQ(n.Radius, a.Radius);
        EXPECT_EQ(n.DrehDx, a.DrehDx);
        EXPECT_EQ(n.ModRegen, a.ModRegen);
        EXPECT_EQ(n.Layer, a.Layer);
        EXPECT_EQ(n.Bild, a.Bild);
        EXPECT_EQ(n.Info2, a.Info2);
    }
    // Saving the loaded catalogue must give the same bytes, which also covers the stored fields
    // the loop does not compare.
    EXPECT_EQ(RecordVon(*neu), b);
}

// Laden does not empty the catalogue first: 62 built-in entries plus 2 loaded ones make 64, at
// indices 62 and 63. The loaded PLANET.TYP120 with density 99 is in the list, but the name still
// leads to the built-in entry, by the same rule as in AddTyp. Whoever wants a replacement has to
// call LeereKatalog before loading.
TEST_F(DefAreaGrvTest, LadenHaengtAnUndAlteNamenBleiben) {
    auto k = NeuerKatalog();
    const CQDefAreaGrv* typ120 = k->Finde(CQString("PLANET.TYP120"));
    CQDefAreaGrv quelle;
    quelle.AddTyp(Def("PLANET.TYP120", 99.0));
    quelle.AddTyp(Def("NEU.X", 7.0));
    CQSpeicherIStream is(RecordVon(quelle));
    k->Laden(is);
    ASSERT_EQ(k->Typen.size(), 64u);
    EXPECT_EQ(k->Typen[61]->Name, CQString("GRAVITATOR.LEVEL21"));
    EXPECT_EQ(k->Typen[62]->Gamma, 99.0);
    EXPECT_EQ(k->Finde(CQString("PLANET.TYP120")), typ120);
    EXPECT_EQ(k->Finde(CQString("NEU.X")), k->Typen[63]);
}

TEST_F(DefAreaGrvTest, ZusatzKommtMitDemRecordZurueck) {
    CQDefAreaGrv k;
    // The root owns this object and deletes it. It is saved with its class, so the loader can make
    // an object of the same kind.
    k.Zusatz = new CQString("extra");
    auto neu = Geladen(RecordVon(k));
    ASSERT_NE(neu->Zusatz, nullptr);
    // Checked before the static_cast, which itself verifies nothing.
    EXPECT_EQ(neu->Zusatz->GibKlassenName(), "CQString");
    EXPECT_EQ(*static_cast<CQString*>(neu->Zusatz), CQString("extra"));
}

// A record cut anywhere loads without crash and keeps only whole entries.
TEST_F(DefAreaGrvTest, AbgeschnittenerRecordBehaeltNurGanzeEintraege) {
    CQDefAreaGrv k;
    k.AddTyp(Def("A", 1.0));
    k.AddTyp(Def("B", 2.0));
    const Bytes voll = RecordVon(k);
    // n stays below the full size, so at least the last byte is always missing. That byte belongs
    // to entry B, so B is never whole and at most A may remain. An entry that breaks off must be
    // dropped, not kept half filled.
    for (size_t n = 0; n < voll.size(); ++n) {
        auto neu = Geladen(Bytes(voll.begin(), voll.begin() + static_cast<std::ptrdiff_t>(n)));
        ASSERT_LE(neu->Typen.size(), 1u) << n;
        if (!neu->Typen.empty()) {
            EXPECT_EQ(neu->Typen[0]->Name, CQString("A")) << n;
            EXPECT_EQ(neu->Typen[0]->Gamma, 1.0) << n;
        }
    }
    // A count far beyond the bytes stops at the end.
    auto neu = Geladen(Folge({WurzelKopf(), Ganz(0x7FFFFFFF), Ganz(1), Text("CQDefAreaGrv"), Typ120Record()}));
    EXPECT_EQ(neu->Typen.size(), 1u);
}

// ------------------------------------------------------------ the registry's catalogue

TEST_F(DefAreaGrvTest, RegistryMitAreaBautIhrenKatalog) {
    CQTamerixAreaObj* reg = area->HolAreaObj();
    CQDefAreaGrv* k = reg->HolDefAreaGrv();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Besitzer, reg);
    // At least 62: the built-in types come first, and the test leaves room for further entries
    // behind them.
    ASSERT_GE(k->Typen.size(), 62u);
    for (size_t i = 0; i < 62; ++i) EXPECT_EQ(k->Typen[i]->Name, CQString(kTypen[i].name)) << i;

    // Without an area there is no element table to take densities from, so the registry returns
    // null and not an empty catalogue. Callers have to allow for that.
    CQTamerixAreaObj ohneArea;
    EXPECT_EQ(ohneArea.HolDefAreaGrv(), nullptr);
}

// A default registry has no catalogue, so the one found after loading came with the record. The
// owner is not part of that record; the loading registry must enter itself, which the check
// against geladen proves.
TEST_F(DefAreaGrvTest, GeladeneRegistryBekommtDenKatalogUndBesitztIhn) {
    CQTamerixAreaObj* reg = area->HolAreaObj();
    const size_t zahl = reg->HolDefAreaGrv()->Typen.size();
    const Bytes b = RecordVon(*reg);
    auto geladen = std::make_unique<CQTamerixAreaObj>();
    CQSpeicherIStream is(b);
    geladen->Laden(is);
    EXPECT_FALSE(is.Fail());
    CQDefAreaGrv* k = geladen->HolDefAreaGrv();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Besitzer, geladen.get());
    ASSERT_EQ(k->Typen.size(), zahl);
    // The element table has not changed since the build, so the stored density still equals the
    // table's value exactly.
    EXPECT_EQ(k->Finde(CQString("PLANET.TYP120"))->Gamma, E().GibNrmAstGa());
}

// ------------------------------------------------------------ bodies of catalogue types

TEST_F(DefAreaGrvTest, KoerperNehmenIhrenTypAusDemKatalogIhrerArea) {
    // The name picks the catalogue entry, and KlasseKatalog tells that the values came from there.
    // The layer is the entry's too and does not follow from the kind of body: MEGAGRAV.LEVEL7 lies
    // on 1201, although other MEGAGRAV types use 1301.
    CQAreaGrv* planet = Neu("PLANET.TYP120");
    EXPECT_FALSE(planet->IstExodus());
    EXPECT_EQ(planet->GibGroessenKlasse(), CQAreaGrv::KlasseKatalog);
    EXPECT_DOUBLE_EQ(planet->GibDichte(), E().GibNrmAstGa());
    EXPECT_DOUBLE_EQ(planet->GibRadius(), 120.0);
    EXPECT_EQ(planet->GibLayer(), 1101);
    EXPECT_EQ(Neu("ASTEROID.LEVEL9_B")->GibLayer(), 1101);
    EXPECT_EQ(Neu("MEGAGRAV.LEVEL7")->GibLayer(), 1201);
    EXPECT_EQ(Neu("MEGAGRAV.LEVEL7")->GibTypus(), CQMobGeo::TypMegaGravitator);
    // A trailing blank is another name: not the catalogue's type.
    EXPECT_NE(Neu("PLANET.TYP120 ")->GibGroessenKlasse(), CQAreaGrv::KlasseKatalog);
}

TEST_F(DefAreaGrvTest, KoerperNimmtSpurWerteInSeineMarkeUndVergisstDieDefinition) {
    auto* d = Def("ASTEROID.SPUR", 3.0);
    d->Art = 0;
    d->Radius = 20.0;
    d->GeoWoherMax = 300;
    d->GeoWoherZeit = 3;
    // Must come before Neu, because a body reads its definition while it is being made. The
    // catalogue owns the entry from here on; d stays usable for the change below as long as the
    // catalogue lives.
    area->HolAreaObj()->HolDefAreaGrv()->AddTyp(d);
    CQAreaGrv* g = Neu("ASTEROID.SPUR");
    ASSERT_NE(g->GibMark(), nullptr);
    // GeoWoherMax becomes the number of points and GeoWoherZeit the step of the trace. 300 and 3
    // differ from the defaults 1000 and 8, so a body that ignored the definition would be noticed.
    EXPECT_EQ(g->GibMark()->lWoherPunkte, 300);
    EXPECT_EQ(g->GibMark()->lSpurSchritt, 3);
    // Both where-from depots of the body's trace take the length.
    ASSERT_NE(g->GibGeoSpur(), nullptr);
    EXPECT_EQ(g->GibGeoSpur()->GibWoher()->GibMaxAnzahl(), 300);
    EXPECT_EQ(g->GibGeoSpur()->GibWoherRelativ()->GibMaxAnzahl(), 300);
    // A later change of the catalogue does not reach the body.
    d->Radius = 50.0;
    // The body copied the radius and keeps 20, not the new 50.
    EXPECT_DOUBLE_EQ(g->GibRadius(), 20.0);
}
