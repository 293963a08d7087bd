/*
 * Checks the element table that an area hands out: what it finds by position, what its rows
 * contain, the limits it derives and the bytes it stores. The Elemente fixture builds a windowless
 * world and takes the table from its area, while other tests construct one directly, empty or with
 * the standard rows. Derived values depend on the speed of light and on the gamma and Roche
 * factors; setting gamma puts the Roche factor back, so the order of those calls matters. The
 * record tests compare whole byte sequences and so pin the order of the stored fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "base/CQKlassenFabrik.h"
#include "base/Geometrie.h"
#include "craft/CQElemente.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"

namespace {

// Handed to BerechneGrenzen and DichteRegel and repeated in the expected terms, so both sides of a
// comparison use the same factor.
constexpr double kG = 6.67259e-6;

using Getter = double (CQElemente::*)() const;

// Copies the eight bytes of a double as they lie in memory, so expected records are built in the
// byte order of the machine that runs the test.
Bytes Real(double d) {
    Bytes b(8);
    std::memcpy(b.data(), &d, 8);
    return b;
}

// The area's table: a windowless world with one area.
class Elemente : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(2000.0, 1500.0));
        // The world must be built first, since its area hands out the table. If there is none, the
        // failed assertion in SetUp keeps the test body from running, which is why the tests use
        // the pointer unchecked.
        tabelle = area->HolElemente();
        ASSERT_NE(tabelle, nullptr);
    }
    CQElemente* tabelle = nullptr;
};

}  // namespace

// ------------------------------------------------------------ lookups

TEST_F(Elemente, DieAreaBautDieGanzeTabelle) {
    // Positions run from 0 to 109. Both factors start at 1.0, so densities read from a fresh table
    // are the plain figures of its rows.
    EXPECT_EQ(tabelle->GibAnzahl(), 110);
    EXPECT_EQ(tabelle->GibArea(), area.get());
    EXPECT_EQ(tabelle->GibTemperaturFaktor(), 1.0);
    EXPECT_EQ(tabelle->GibGammaFaktor(), 1.0);
}

struct DichteFall {
    int32_t index;
    double dichte;
    const char* symbol;
};
class ElementeNachPosition : public Elemente, public ::testing::WithParamInterface<DichteFall> {};

TEST_P(ElementeNachPosition, DichteUndSymbol) {
    const DichteFall& f = GetParam();
    EXPECT_EQ(tabelle->GibDichte(f.index), f.dichte);
    EXPECT_EQ(tabelle->SymbolVon(f.index), CQString(f.symbol));
    // A negative index still yields a row, the one at 0, so among these cases only 110 and 200
    // give null.
    EXPECT_EQ(tabelle->Element(f.index) != nullptr, f.index < 110);
}

// The cases sit at both ends of the range and just beyond. In the symbols \xE4 is a single byte;
// the escape ends there because r is no hex digit, whereas a following letter from a to f would be
// drawn into it.
INSTANTIATE_TEST_SUITE_P(
    Grenzen, ElementeNachPosition,
    ::testing::Values(DichteFall{-5, 0.0, "X"}, DichteFall{0, 0.0, "X"}, DichteFall{1, 0.07, "H"},
                      DichteFall{102, 2.41, "Roter Drache (Zivil)"},
                      DichteFall{108, 1500.0, "Rakete Typ0 (Milit\xE4r)"},
                      DichteFall{109, 1500.0, "Sonde Typ0 (Milit\xE4r)"}, DichteFall{110, 0.0, ""},
                      DichteFall{200, 0.0, ""}),
    [](const auto& i) { return FallName("Index", i.param.index); });

// Position and number part ways at the end of the table, where 108 carries number 150 and 109
// number 170. A number must not be passed as an index: 150 lies beyond the last row and would find
// nothing.
TEST_F(Elemente, GueterWerdenNachPositionGefundenNichtNachNummer) {
    EXPECT_EQ(tabelle->Element(108)->lNummer, 150);
    EXPECT_EQ(tabelle->Element(109)->lNummer, 170);
    EXPECT_EQ(tabelle->Element(-5), tabelle->Element(0));
    EXPECT_EQ(tabelle->Element(0)->sName, CQString("Nix"));
}

// The default constructor leaves the table without rows, unlike the one that takes an area, which
// fills it even when handed null. Lookups then have to give null, 0.0 or an empty text, and not
// even position 0 has a row to fall back on.
TEST(ElementeLeer, OhneListeFindetNichts) {
    CQElemente leer;
    EXPECT_EQ(leer.GibKlassenName(), "CQElemente");
    EXPECT_EQ(leer.GibAnzahl(), 0);
    EXPECT_EQ(leer.Element(0), nullptr);
    EXPECT_EQ(leer.GibDichte(1), 0.0);
    EXPECT_EQ(leer.SymbolVon(1), CQString());
    EXPECT_EQ(leer.GibReferenzDichte(), 0.0);
    EXPECT_EQ(leer.GibMaxGrvGa(), 0.0);
}

// ------------------------------------------------------------ entries

// Every natural element has its number, a mass, a density and a specific
// heat; the game's own materials and goods are not natural.
TEST_F(Elemente, JedesNatuerlicheElementIstVollstaendig) {
    // The trace puts the index into a failure message, since 92 rows are checked by the same
    // lines.
    for (int32_t i = 1; i <= 92; ++i) {
        SCOPED_TRACE(i);
        const CQElem* e = tabelle->Element(i);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->lNummer, i);
        EXPECT_EQ(e->bNatuerlich, 1);
        EXPECT_GT(e->dAtomMasse, 0.0);
        EXPECT_GT(e->dDichte, 0.0);
        EXPECT_GT(e->dWaerme, 0.0);
        // This is absolute zero in degrees Celsius, a floor no real melting point can pass; helium
        // with -272.2 comes close to it.
        EXPECT_GT(e->dSchmelzPunkt, -273.15);
        EXPECT_GT(e->sSymbol.GetLength(), 0);
        EXPECT_GT(e->sName.GetLength(), 0);
    }
    for (int32_t i : {0, 93, 94, 101, 107, 108, 109}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tabelle->Element(i)->bNatuerlich, 0);
    }
    // These fields start at zero in all rows. Stock is state that changes later and travels with
    // the record, as RundreiseBitGenau shows.
    for (int32_t i = 0; i < 110; ++i) {
        const CQElem* e = tabelle->Element(i);
        EXPECT_EQ(e->bZweites, 0);
        EXPECT_EQ(e->dBestand, 0.0);
        EXPECT_EQ(e->dReserve, 0.0);
        EXPECT_EQ(e->dVolumenJeEinheit, 0.0);
        EXPECT_EQ(e->GibKlassenName(), "CQElem");
    }
}

struct ZeilenFall {
    int32_t index;
    const char* name;
    int32_t nummer;
    double masse;
    double dichte;
    double waerme;
    double schmelzPunkt;
};
class ElementZeile : public Elemente, public ::testing::WithParamInterface<ZeilenFall> {};

// Exact comparison works because the figures are stored as given. The densities match only while
// the gamma factor is 1.0, as it is in a fresh table.
TEST_P(ElementZeile, WerteWieGegeben) {
    const ZeilenFall& f = GetParam();
    const CQElem* e = tabelle->Element(f.index);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->sName, CQString(f.name));
    EXPECT_EQ(e->lNummer, f.nummer);
    EXPECT_EQ(e->dAtomMasse, f.masse);
    EXPECT_EQ(e->dDichte, f.dichte);
    EXPECT_EQ(e->dWaerme, f.waerme);
    EXPECT_EQ(e->dSchmelzPunkt, f.schmelzPunkt);
}

// The rows other parts of the game read by position, and the battery metals.
INSTANTIATE_TEST_SUITE_P(
    Feste, ElementZeile,
    ::testing::Values(
        ZeilenFall{0, "Nix", 0, 0, 0, 0, 0}, ZeilenFall{1, "WasserStoff", 1, 1.008, 0.07, 14.3, -259.1},
        ZeilenFall{2, "Helium", 2, 4.0026, 0.15, 5.21, -272.2},
        ZeilenFall{13, "Aluminium", 13, 26.982, 2.7, 0.9, 660.4},
        ZeilenFall{14, "Silizium", 14, 28.086, 2.33, 0.71, 1410},
        ZeilenFall{21, "Scandium", 21, 44.956, 3, 0.56, 1541},
        ZeilenFall{22, "Titan", 22, 47.9, 4.54, 0.53, 1660},
        ZeilenFall{23, "Vanadium", 23, 50.942, 6.12, 0.48, 1890},
        ZeilenFall{24, "Chrom", 24, 51.996, 7.2, 0.46, 1857},
        ZeilenFall{25, "Mangan", 25, 54.938, 7.43, 0.48, 1244},
        ZeilenFall{26, "Eisen", 26, 55.847, 7.86, 0.45, 1535},
        ZeilenFall{27, "Cobalt", 27, 58.933, 8.9, 0.42, 1495},
        ZeilenFall{28, "Nickel", 28, 58.7, 8.9, 0.44, 1453},
        ZeilenFall{29, "Kupfer", 29, 63.546, 8.96, 0.39, 1083},
        ZeilenFall{32, "Germanium", 32, 72.59, 5.32, 0.31, 937.4},
        ZeilenFall{39, "Yttrium", 39, 88.907, 4.5, 0.29, 1523},
        ZeilenFall{40, "Zirkonium", 40, 91.22, 6.49, 0.28, 1852},
        ZeilenFall{41, "Niob", 41, 92.906, 8.55, 0.27, 2468},
        ZeilenFall{42, "Molybd\xE4n", 42, 95.95, 10.28, 0.251, 2623},
        ZeilenFall{73, "Tantal", 73, 180.948, 16.65, 0.14, 2996},
        ZeilenFall{74, "Wolfram", 74, 183.85, 19.35, 0.14, 3410},
        ZeilenFall{75, "Rhenium", 75, 186.207, 21.02, 0.137, 3180},
        ZeilenFall{77, "Iridium", 77, 192.22, 22.4, 0.13, 2410},
        ZeilenFall{82, "Blei", 82, 207.19, 11.4, 0.13, 327.5},
        ZeilenFall{85, "Astat", 85, 210, 10, 0.14, 302},
        ZeilenFall{92, "Uran", 92, 238.03, 18.95, 0.12, 1132},
        ZeilenFall{93, "x0", 93, 55.5, 4.62, 0, 0}, ZeilenFall{94, "ProTec", 94, 122.9, 13.56, 0, 0},
        ZeilenFall{95, "x2", 95, 0, 0, 0, 0}, ZeilenFall{100, "x7", 100, 0, 0, 0, 0},
        ZeilenFall{101, "ProgrammZeilen", 101, 0, 0, 0, 0},
        ZeilenFall{102, "KKUG1Z", 102, 0, 2.41, 0, 0}, ZeilenFall{103, "KKUG2Z", 103, 0, 1.47, 0, 0},
        ZeilenFall{104, "KKUG3Z", 104, 0, 0.52, 0, 0}, ZeilenFall{105, "KKUG1M", 105, 0, 6.32, 0, 0},
        ZeilenFall{106, "KKUG2M", 106, 0, 4.61, 0, 0}, ZeilenFall{107, "KKUG3M", 107, 0, 1.73, 0, 0},
        ZeilenFall{108, "RAK0", 150, 0, 1500, 0, 0}, ZeilenFall{109, "SND0", 170, 0, 1500, 0, 0}),
    [](const auto& i) { return FallName("Index", i.param.index); });

// ------------------------------------------------------------ derived values

struct WertFall {
    const char* name;
    // Held as a member pointer, so that one test body can serve getters of the same signature.
    Getter wert;
    double erwartet;
};
class ElementeGrundwerte : public Elemente, public ::testing::WithParamInterface<WertFall> {};

// The figures are given to six places.
TEST_P(ElementeGrundwerte, MitLichtgeschwindigkeit300) {
    const WertFall& f = GetParam();
    // The tolerance is relative because the values reach from 0.07 to about seven million: it
    // allows 0.13 on 26204.6 and some 36 on 7.1556e6.
    EXPECT_NEAR((tabelle->*f.wert)(), f.erwartet, 5e-6 * f.erwartet);
}

// Two rows can be followed by hand with the rule tested further down. MaxGrvGa has the radius 384,
// above c = 300, so it is squared: 2.5 * 3 * 300 * 300 / (4 pi kG * 384 * 384) gives 54593.
// MaxMegaGa has the radius 1.5 and is linear: 3 * 300 / (4 pi kG * 1.5) gives 7.1556e6.
INSTANTIATE_TEST_SUITE_P(
    Standard, ElementeGrundwerte,
    ::testing::Values(WertFall{"MinAstGa", &CQElemente::GibMinAstGa, 0.62891},
                      WertFall{"NrmAstGa", &CQElemente::GibNrmAstGa, 3.14456},
                      WertFall{"MaxAstGa", &CQElemente::GibMaxAstGa, 15.7228},
                      WertFall{"MinPlaGa", &CQElemente::GibMinPlaGa, 69.3375},
                      WertFall{"NrmPlaGa", &CQElemente::GibNrmPlaGa, 346.687},
                      WertFall{"MaxPlaGa", &CQElemente::GibMaxPlaGa, 1386.75},
                      WertFall{"MinGrvGa", &CQElemente::GibMinGrvGa, 13102.3},
                      WertFall{"NrmGrvGa", &CQElemente::GibNrmGrvGa, 26204.6},
                      WertFall{"MaxGrvGa", &CQElemente::GibMaxGrvGa, 54593.0},
                      WertFall{"MaxMegaGa", &CQElemente::GibMaxMegaGa, 7.1556e6},
                      WertFall{"DichteOhneRadius", &CQElemente::GibDichteOhneRadius, 7.1556e5},
                      WertFall{"ReferenzDichte", &CQElemente::GibReferenzDichte, 0.07},
                      WertFall{"MinTeilchenMasse", &CQElemente::GibMinTeilchenMasse, 0.98960},
                      WertFall{"RocheKonstante", &CQElemente::GibRocheKonstante, 2.21705},
                      WertFall{"WolframDichte", &CQElemente::GibWolframDichte, 19.35},
                      WertFall{"NiobDichte", &CQElemente::GibNiobDichte, 8.55},
                      WertFall{"TitanDichte", &CQElemente::GibTitanDichte, 4.54}),
    [](const auto& i) { return FallName(i.param.name); });

struct GammaFall {
    const char* name;
    Getter wert;
    double faktor;  // what a gamma factor of 2 does to the value
};
class ElementeGamma : public Elemente, public ::testing::WithParamInterface<GammaFall> {};

TEST_P(ElementeGamma, Gamma2) {
    const GammaFall& f = GetParam();
    const double vorher = (tabelle->*f.wert)();
    // With 0 before the call any factor would pass, so the old value must be positive.
    ASSERT_GT(vorher, 0.0);
    tabelle->SetzGammaFaktor(2.0);
    EXPECT_DOUBLE_EQ((tabelle->*f.wert)(), f.faktor * vorher);
}

// Gamma scales ReferenzDichte, RaumDichte, the KugDichte values and MinTeilchenMasse, and leaves
// the limits and DichteOhneRadius alone. WolframDichte, NiobDichte and TitanDichte stay as well,
// although the rows at 74, 41 and 22 double; after a gamma change these getters and GibDichte
// differ for the same metal.
INSTANTIATE_TEST_SUITE_P(
    Werte, ElementeGamma,
    ::testing::Values(GammaFall{"ReferenzDichte", &CQElemente::GibReferenzDichte, 2},
                      GammaFall{"RaumDichte", &CQElemente::GibRaumDichte, 2},
                      GammaFall{"KugDichteA", &CQElemente::GibKugDichteA, 2},
                      GammaFall{"KugDichteB", &CQElemente::GibKugDichteB, 2},
                      GammaFall{"KugDichteC", &CQElemente::GibKugDichteC, 2},
                      GammaFall{"KugDichteD", &CQElemente::GibKugDichteD, 2},
                      GammaFall{"KugDichteE", &CQElemente::GibKugDichteE, 2},
                      GammaFall{"KugDichteF", &CQElemente::GibKugDichteF, 2},
                      GammaFall{"KugDichteG", &CQElemente::GibKugDichteG, 2},
                      GammaFall{"KugDichteH", &CQElemente::GibKugDichteH, 2},
                      GammaFall{"KugDichteI", &CQElemente::GibKugDichteI, 2},
                      GammaFall{"MinTeilchenMasse", &CQElemente::GibMinTeilchenMasse, 2},
                      GammaFall{"DichteOhneRadius", &CQElemente::GibDichteOhneRadius, 1},
                      GammaFall{"MaxMegaGa", &CQElemente::GibMaxMegaGa, 1},
                      GammaFall{"MinAstGa", &CQElemente::GibMinAstGa, 1},
                      GammaFall{"NrmAstGa", &CQElemente::GibNrmAstGa, 1},
                      GammaFall{"MaxAstGa", &CQElemente::GibMaxAstGa, 1},
                      GammaFall{"MinPlaGa", &CQElemente::GibMinPlaGa, 1},
                      GammaFall{"NrmPlaGa", &CQElemente::GibNrmPlaGa, 1},
                      GammaFall{"MaxPlaGa", &CQElemente::GibMaxPlaGa, 1},
                      GammaFall{"MinGrvGa", &CQElemente::GibMinGrvGa, 1},
                      GammaFall{"NrmGrvGa", &CQElemente::GibNrmGrvGa, 1},
                      GammaFall{"MaxGrvGa", &CQElemente::GibMaxGrvGa, 1},
                      GammaFall{"WolframDichte", &CQElemente::GibWolframDichte, 1},
                      GammaFall{"NiobDichte", &CQElemente::GibNiobDichte, 1},
                      GammaFall{"TitanDichte", &CQElemente::GibTitanDichte, 1}),
    [](const auto& i) { return FallName(i.param.name); });

TEST_F(Elemente, GammaVerdoppeltJedeDichteUndSetztRocheZurueck) {
    std::vector<double> vorher;
    for (int32_t i = 0; i < 110; ++i) vorher.push_back(tabelle->GibDichte(i));
    // Had this factor of 2 survived the gamma call, RocheC would be 0.4 times NrmAstGa. The 0.2
    // and 0.25 expected below belong to a Roche factor of 1, so a caller that needs both sets
    // gamma first.
    tabelle->SetzRocheFaktor(2.0);
    tabelle->SetzGammaFaktor(2.0);
    // Doubling is exact in binary floating point, so equality holds without a tolerance.
    for (int32_t i = 0; i < 110; ++i) EXPECT_EQ(tabelle->GibDichte(i), 2.0 * vorher[i]) << i;
    EXPECT_DOUBLE_EQ(tabelle->GibRocheC(), 0.2 * tabelle->GibNrmAstGa());
    EXPECT_DOUBLE_EQ(tabelle->GibRocheA(), 0.25 * tabelle->GibNrmAstGa());
}

TEST_F(Elemente, RocheFaktor2) {
    EXPECT_NEAR(tabelle->SetzRocheFaktor(2.0), 1.25782, 1e-5);
    EXPECT_NEAR(tabelle->GibRocheA(), 1.57228, 1e-5);
    EXPECT_NEAR(tabelle->GibRocheB(), 3.14456, 1e-5);
    EXPECT_NEAR(tabelle->GibRocheC(), 1.25782, 1e-5);
    EXPECT_NEAR(tabelle->GibRocheD(), 1.88673, 1e-5);
    EXPECT_EQ(tabelle->GibRocheKonstante(), 2.21705);
}

// Below the radius the rule is squared, from it on linear: at c = 10 the
// gravitators take the squared form, the megagrav limit the linear one; a
// faster light makes the gravitators linear, a slower one the megagravs
// squared.
TEST(ElementeDichteRegel, LichtgeschwindigkeitWaehltDieForm) {
    CQElemente tabelle(nullptr);
    tabelle.BerechneGrenzen(10.0, kG);
    // The radius is 384 and 147456 its square; 3 * 10 * 10 gives the 300, and 2.5 multiplies the
    // rule's result.
    EXPECT_DOUBLE_EQ(tabelle.GibMaxGrvGa(), 2.5 * 300.0 / (kPi * 4.0 * kG * 147456.0));
    EXPECT_DOUBLE_EQ(tabelle.GibMaxMegaGa(), 30.0 / (kPi * 4.0 * kG * 1.5));
    // Now c = 400 is past the radius 384, so both enter unsquared: 3 * 400 = 1200 over 384.
    tabelle.BerechneGrenzen(400.0, kG);
    EXPECT_DOUBLE_EQ(tabelle.GibMaxGrvGa(), 2.5 * 1200.0 / (kPi * 4.0 * kG * 384.0));
    // Here c = 1 lies below the megagrav radius 1.5, hence its square 2.25.
    tabelle.BerechneGrenzen(1.0, kG);
    EXPECT_DOUBLE_EQ(tabelle.GibMaxMegaGa(), 3.0 / (kPi * 4.0 * kG * 2.25));
    // Where c equals the radius both forms agree, 6 / 2 and 12 / 4, so the switch between them
    // makes no jump.
    EXPECT_DOUBLE_EQ(CQElemente::DichteRegel(2.0, 2.0, kG), 6.0 / (kPi * 4.0 * kG * 2.0));
    EXPECT_DOUBLE_EQ(CQElemente::DichteRegel(1.0, 2.0, kG), 3.0 / (kPi * 4.0 * kG * 4.0));
}

// Without an area the table takes the area's defaults.
TEST(ElementeDichteRegel, OhneAreaDieStandardwerte) {
    // Null is a valid argument: the full set of rows is built, and NrmAstGa comes out as it does
    // for the table of an area.
    CQElemente tabelle(nullptr);
    EXPECT_EQ(tabelle.GibAnzahl(), 110);
    EXPECT_NEAR(tabelle.GibNrmAstGa(), 3.14456, 1e-5);
}

// ------------------------------------------------------------ records

TEST(ElemRecord, LiteraleBytes) {
    const CQElem e(1, 1.008, 0.07, CQString("H"), CQString("WasserStoff"), 3.0, 0.5, 14.3, -259.1,
                   1, 0);
    // The two marks come first as single bytes, though the constructor takes them last. The 0.0
    // between 3.0 and 0.5 is a stored value for which the constructor has no argument. Reordering
    // the fields would make records already stored unreadable.
    const Bytes erwartet = Folge({{1, 0}, Ganz(1), Real(1.008), Real(0.07), Real(14.3), Real(-259.1),
                                  Real(3.0), Real(0.0), Real(0.5), Text("H"), Text("WasserStoff")});
    EXPECT_EQ(RecordVon(e), erwartet);

    // Loading into a default entry and storing it again covers all stored fields at once; the
    // empty remainder shows that no byte was left unread.
    CQElem geladen;
    CQSpeicherIStream is(erwartet);
    geladen.Laden(is);
    EXPECT_EQ(RecordVon(geladen), erwartet);
    EXPECT_EQ(is.GibRest(), 0u);
}

TEST(ElementeRecord, LeereTabelle) {
    CQElemente leer;
    Bytes erwartet = Ganz(0);
    // The values are written even when there are no entries, so the tail of a record has the same
    // length whatever the count before it.
    for (int i = 0; i < CQElemente::kWerteAnzahl; ++i) Haenge(erwartet, Real(0.0));
    EXPECT_EQ(RecordVon(leer), erwartet);
}

TEST_F(Elemente, RundreiseBitGenau) {
    // Gamma has to come before Roche, since the other order would lose the 1.7.
    tabelle->SetzGammaFaktor(2.5);
    tabelle->SetzRocheFaktor(1.7);
    tabelle->Element(26)->dBestand = 12.25;
    const Bytes record = RecordVon(*tabelle);
    // entry count, then the first entry's mark and class name
    EXPECT_EQ(Bytes(record.begin(), record.begin() + 8), Folge({Ganz(110), Ganz(1)}));

    // The target starts without rows and without an area, so what it holds after loading can come
    // from the record alone.
    CQElemente geladen;
    CQSpeicherIStream is(record);
    geladen.Laden(is);
    EXPECT_EQ(is.GibRest(), 0u);
    EXPECT_EQ(geladen.GibAnzahl(), 110);
    EXPECT_EQ(RecordVon(geladen), record);
    EXPECT_EQ(geladen.Element(26)->dBestand, 12.25);
    EXPECT_EQ(geladen.GibRocheC(), tabelle->GibRocheC());
    EXPECT_EQ(geladen.GibGammaFaktor(), 2.5);
    EXPECT_EQ(geladen.SymbolVon(105), CQString("Roter Drache (Milit\xE4r)"));
}

// A stored table replaces the entries of the table it is read into; an
// entry whose mark is not 1 is skipped.
TEST_F(Elemente, LadenErsetztDieEintraege) {
    CQElem eintrag(7, 14.007, 0.808, CQString("N"), CQString("StickStoff"), 0, 0, 1.04, -210, 1, 0);
    // The count of 2 includes the skipped entry. A mark of 0 stands alone, while a mark of 1 is
    // followed by the class name and the entry's own record.
    Bytes record = Folge({Ganz(2), Ganz(0), Ganz(1), Text("CQElem"), RecordVon(eintrag)});
    // Each value is its position plus 0.5, so a getter reveals the slot it was read from: 0.5 is
    // slot 0 and 32.5 is slot 32.
    for (int i = 0; i < CQElemente::kWerteAnzahl; ++i) Haenge(record, Real(i + 0.5));
    CQSpeicherIStream is(record);
    tabelle->Laden(is);
    // The entry that was kept moves up to position 0 although its number is 7, and the 110 former
    // rows are gone.
    EXPECT_EQ(tabelle->GibAnzahl(), 1);
    EXPECT_EQ(tabelle->SymbolVon(0), CQString("N"));
    EXPECT_EQ(tabelle->GibTemperaturFaktor(), 0.5);
    EXPECT_EQ(tabelle->GibMinTeilchenMasse(), 32.5);
    // The area is no part of the record, so loading leaves the table's link to it as it was.
    EXPECT_EQ(tabelle->GibArea(), area.get());
}

TEST(ElementeRecordDeathTest, UnbekannteKlasseBeendetMit1002) {
    // The known classes are registered first, so that the load fails on the unknown name and not
    // on an empty factory.
    RegistriereAlleKlassen();
    const Bytes record = Folge({Ganz(1), Ganz(1), Text("CQGibtEsNicht")});
    // Loading ends the process, so it runs in a child. On POSIX systems only the low eight bits of
    // the exit status reach the parent, hence 1002 & 0xFF, which is 234.
    EXPECT_EXIT(
        {
            CQElemente tabelle;
            CQSpeicherIStream is(record);
            tabelle.Laden(is);
        },
        ::testing::ExitedWithCode(1002 & 0xFF), "");
}
