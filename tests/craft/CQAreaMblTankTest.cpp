/*
 * Checks the tank part of a vehicle with GoogleTest: setup values, taking and adding fuel, damage
 * to cells, debris, leaks and the stored record. A test builds a tank on the vehicle of the
 * MblTeilWelt fixture through NeuerTank, changes content or cell states, and reads the result back
 * from the tank. Side effects show up in state shared through the fixture: particles in the area,
 * sounds in krach, messages, and the pause flag of welt. Vehicle, area and edition settings that
 * feed the setup have to be in place before NeuerTank is called. Many expectations compare doubles
 * exactly, so the order of factors in the expected formulas matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/CQKlassenFabrik.h"
#include "bodies/CQAreaKug.h"
#include "bodies/CQXploCo.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblTank.h"
#include "craft/CQElemente.h"
#include "craft/CQZustand.h"
#include "defs/CQAreaMblAbteilungen.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/SpeicherStream.h"
#include "tests/common/Teilchen.h"
#include "tests/craft/MblTeilWelt.h"
#include "ui/CQInfo.h"

namespace {

constexpr double kZellGroesse = 2.0;
// Volume of one cell, not of the whole tank: two cells at storage density rho give a capacity of
// rho x 50 x 2.
constexpr double kZellVolumen = 50.0;
// The umlaut is written as the single byte F6, and the texts are compared byte for byte. The
// escape ends before the r because r is not a hex digit.
const char* const kTankZerstoert = "TreibWerk an K: Ein Tank wurde zerst\xF6rt!";
const char* const kAlleTanks = "TreibWerk an K: Alle Tanks wurden zerst\xF6rt!";

class TankWelt : public MblTeilWelt {
protected:
    // The tank holds a raw pointer to the vehicle, so it goes first, while the base fixture still
    // keeps that vehicle alive.
    void TearDown() override {
        tank.reset();
        MblTeilWelt::TearDown();
    }

    // Replaces any earlier tank with a fresh one. The vehicle is attached before Einrichten
    // because the setup depends on it, for instance on its type for the burn limit. A test that
    // changes such an input afterwards has to call this again to see the effect.
    void NeuerTank(int32_t stoff, int32_t klasse, const std::vector<double>& radien,
                   bool unbegrenzt = false, double prozent = 100.0,
                   double zellGroesse = kZellGroesse) {
        tank = std::make_unique<CQAreaMblTank>();
        tank->SetzeMbl(mbl.get());
        tank->Einrichten(stoff, klasse, zellGroesse, kZellVolumen, Zellen(radien),
                         CQString("TANK"), nullptr, unbegrenzt, prozent);
    }

    std::unique_ptr<CQAreaMblTank> tank;
};

using Tank = TankWelt;

// Class 0 stands for the default, iron (26). Hydrogen is lighter than iron, so it is stored at the
// density of the class.
TEST_F(Tank, WasserStoffInEisenKlasse) {
    NeuerTank(CQElemente::WasserStoff, 0, {10.0, 12.0});
    const double rhoH = tabelle->GibDichte(1);
    const double rhoFe = tabelle->GibDichte(26);
    EXPECT_TRUE(tank->IstVorhanden());
    EXPECT_EQ(tank->GibDichteKlasse(), 26);
    EXPECT_EQ(tank->GibZellAnzahl(), 2);
    EXPECT_EQ(tank->GibMaxZellRadius(), 12.0);
    EXPECT_EQ(tank->GibWirkungsGrad(), 0.995);
    EXPECT_EQ(tank->GibAnzeigeA(), 500);
    EXPECT_EQ(tank->GibAnzeigeB(), 2500);
    EXPECT_EQ(tank->GibFarbeA(), 237);
    EXPECT_EQ(tank->GibFarbeB(), 237);
    EXPECT_EQ(tank->GibDichteVerhaeltnis(), rhoFe / rhoH);
    // Dividing and multiplying by rhoH again looks redundant, but it repeats the rounding of the
    // tank's own calculation, which the exact comparison needs.
    EXPECT_EQ(tank->GibSpeicherDichte(), rhoFe / rhoH * rhoH);
    EXPECT_EQ(tank->GibKapazitaet(), tank->GibSpeicherDichte() * kZellVolumen * 2.0);
    EXPECT_EQ(tank->GibInhalt(), tank->GibKapazitaet());
    EXPECT_EQ(tank->GibStoffSymbol().GibText(), "H");
    EXPECT_EQ(tank->GibKlassenSymbol().GibText(), "Fe");
    EXPECT_EQ(tank->GibMittlererZustand(), 1.0);
    const double m = tabelle->Element(1)->dAtomMasse;
    const double b = 0.123 * std::pow(1.0, 0.666) * rhoFe / std::pow(m, 0.25);
    EXPECT_DOUBLE_EQ(tank->GibVerbrauchsGrenze(), b);
    // For an ordinary vehicle the transfer limit is five times the burn limit.
    EXPECT_DOUBLE_EQ(tank->GibUmfuellGrenze(), 5.0 * b);
    const double k = area->GibMobilKonstante(0);
    EXPECT_DOUBLE_EQ(tank->GibEnergieGrenzVg(), area->GibMaxVg() * area->GibMaxVg() * m / k);
    EXPECT_DOUBLE_EQ(tank->GibEnergieZehntelC(), 30.0 * 30.0 * m / k);
    ASSERT_NE(tank->GibZellZustaende(), nullptr);
    for (const CQZustand* z : *tank->GibZellZustaende()) EXPECT_EQ(z->GibZustand(), 1.0);
}

// Type 1013 multiplies the burn limit by 5 but the transfer limit only by 2: from b and 5b to 5b
// and 10b. The type is set before the second tank is built, since the limits are fixed during
// setup.
TEST_F(Tank, RaketeVerbrauchtFuenfmalUndFuelltZehnmal) {
    NeuerTank(CQElemente::WasserStoff, 26, {10.0});
    const double b = tank->GibVerbrauchsGrenze();
    mbl->SetzTypus(1013);
    NeuerTank(CQElemente::WasserStoff, 26, {10.0});
    EXPECT_EQ(tank->GibVerbrauchsGrenze(), 5.0 * b);
    EXPECT_EQ(tank->GibUmfuellGrenze(), 10.0 * b);
}

TEST_F(Tank, FuellProzent) {
    NeuerTank(CQElemente::Uran, 26, {10.0}, false, 40.0);
    EXPECT_DOUBLE_EQ(tank->GibInhalt(), 0.4 * tank->GibKapazitaet());
    EXPECT_EQ(tank->GibFarbeA(), 217);
    // Uranium is heavier than iron: it is stored at its own density.
    EXPECT_EQ(tank->GibDichteVerhaeltnis(), 1.0);
    EXPECT_EQ(tank->GibKlassenDichte(), tank->GibStoffDichte());
    EXPECT_EQ(tank->GibKlassenSymbol().GibText(), "U");
}

// A tank without cells still counts as present. Its mean state is 1.0, so the empty cell list does
// not lead to a division by zero.
TEST_F(Tank, OhneZellenLeerAberVorhanden) {
    NeuerTank(CQElemente::WasserStoff, 26, {});
    EXPECT_TRUE(tank->IstVorhanden());
    EXPECT_EQ(tank->GibKapazitaet(), 0.0);
    EXPECT_EQ(tank->GibWirkungsGrad(), 0.0);
    EXPECT_EQ(tank->GibFarbeA(), 1);
    EXPECT_EQ(tank->MittlererTankZustand(), 1.0);
    // Cells of radius 0 are counted but add no capacity, even though a cell volume of 50 is passed
    // in.
    NeuerTank(CQElemente::WasserStoff, 26, {0.0, 0.0});
    EXPECT_EQ(tank->GibKapazitaet(), 0.0);
    EXPECT_EQ(tank->GibZellAnzahl(), 2);
}

// The burn limit divides by the fourth root of the molar mass. With a mass of 0 the limits have to
// come out as 0, not as infinity.
TEST_F(Tank, OhneMolMasseKeineGrenzen) {
    // Ammunition: a density but no molar mass.
    ASSERT_EQ(tabelle->Element(102)->dAtomMasse, 0.0);
    NeuerTank(102, 26, {10.0});
    EXPECT_GT(tank->GibKapazitaet(), 0.0);
    EXPECT_EQ(tank->GibVerbrauchsGrenze(), 0.0);
    EXPECT_EQ(tank->GibUmfuellGrenze(), 0.0);
    EXPECT_EQ(tank->GibEnergieGrenzVg(), 0.0);
}

// Structure density is the structure mass of a cell divided by its size, so size 0 needs its own
// result of 0 to avoid dividing by zero.
TEST_F(Tank, ZellGroesseNullKeineStrukturDichte) {
    NeuerTank(CQElemente::WasserStoff, 26, {10.0}, false, 100.0, 0.0);
    EXPECT_EQ(tank->GibStrukturDichte(), 0.0);
    EXPECT_EQ(tank->GibStrukturMasse(), 0.0);
}

// ------------------------------------------------------------ density class

struct KlassenFall {
    double radius;
    int32_t klasse;
    int32_t erwartet;
};

class TankKlasse : public TankWelt, public ::testing::WithParamInterface<KlassenFall> {};

// Wider cells lower the class, and with it the storage density. At radius 40 class 26 falls by six
// to 20, while class 9 stops at 8, the lowest result in the table. The step from 26 to 25 lies
// between radius 20.4 and 20.5.
TEST_P(TankKlasse, WeiteZellenSenkenDieKlasse) {
    const KlassenFall& f = GetParam();
    NeuerTank(CQElemente::WasserStoff, f.klasse, {f.radius});
    EXPECT_EQ(tank->GibDichteKlasse(), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Radien, TankKlasse,
                         ::testing::Values(KlassenFall{40.0, 26, 20}, KlassenFall{20.4, 26, 26},
                                           KlassenFall{20.5, 26, 25}, KlassenFall{100.0, 26, 16},
                                           KlassenFall{10000.0, 26, 8}, KlassenFall{40.0, 0, 20},
                                           KlassenFall{40.0, 9, 8}),
                         [](const auto& info) {
                             // Radius 40 occurs with three classes, so the class is part of the
                             // name: GoogleTest requires unique names within a suite.
                             return FallName("Radius", info.param.radius, "Klasse",
                                             info.param.klasse);
                         });

// ------------------------------------------------------------ names

struct NamensFall {
    int32_t stoff;
    bool mitKlasse;
    const char* erwartet;
};

class TankName : public TankWelt, public ::testing::WithParamInterface<NamensFall> {};

// The class is appended after an apostrophe only when asked for and only when the material is
// lighter than the class. Uranium is denser than iron and keeps its bare symbol, and 94 gives PT.
TEST_P(TankName, StoffUndKlasse) {
    NeuerTank(GetParam().stoff, 26, {10.0});
    EXPECT_EQ(tank->GibNamensText(GetParam().mitKlasse).GibText(), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Stoffe, TankName,
                         ::testing::Values(NamensFall{1, true, "H'Fe"}, NamensFall{1, false, "H"},
                                           NamensFall{2, true, "He'Fe"},
                                           NamensFall{92, true, "U"}, NamensFall{94, true, "PT"}),
                         [](const auto& info) {
                             return FallName("Stoff", info.param.stoff, info.param.mitKlasse);
                         });

// ------------------------------------------------------------ structure mass

struct EditionsFall {
    const char* name;
    bool voll;
    // The long literal is the exact double result of 0.2 x 0.1. A plain 0.02 differs in the last
    // bit and would fail the exact comparison of the structure mass.
    double faktor02;  // 0.2 x F
    double faktor06;  // 0.6 x F
};

class TankStruktur : public TankWelt, public ::testing::WithParamInterface<EditionsFall> {};

// Compartments and hull are attached before the tank is built because their densities enter its
// structure mass. The two assertions make sure that both really contribute, as a density of 0
// would hide a lost term.
TEST_P(TankStruktur, KupferUndAuskleidungMitEditionsFaktor) {
    const VolleStrukturEdition voll;
    if (GetParam().voll) SetzeEdition(&voll);
    auto* abteilungen = new CQAreaMblAbteilungen();
    abteilungen->RichteEin(mbl.get(), 10.0, 1.0);
    mbl->SetzeAbteilungen(abteilungen);
    const double dichte = abteilungen->GibDichte();
    ASSERT_GT(dichte, 0.0);
    auto* hulle = new CQAreaMblHulle;
    const int32_t typ = 6;
    const double a = 2.5;
    const double b = -4.0;
    const double volumen = 1000.0;
    hulle->Initialisiere(mbl.get(), &typ, &a, &b, &volumen);
    mbl->SetzeHulle(hulle);
    ASSERT_GT(hulle->GibDichte(), 0.0);
    NeuerTank(CQElemente::WasserStoff, 26, {10.0, 10.0, 10.0});
    // Structure mass of one cell as a sum of four layers: a tenth of the compartment density, a
    // tenth of the hull density, half-weighted copper (29) and the lining (39). Only the last two
    // carry the edition factor.
    const double d = kZellGroesse * 0.1 * dichte + kZellGroesse * 0.1 * hulle->GibDichte() +
                     kZellGroesse * GetParam().faktor02 * 0.5 * tabelle->GibDichte(29) +
                     kZellGroesse * GetParam().faktor06 * tabelle->GibDichte(39);
    EXPECT_EQ(tank->GibStrukturMasse(), 3.0 * d);
    EXPECT_EQ(tank->GibStrukturDichte(), d / kZellGroesse);
}

INSTANTIATE_TEST_SUITE_P(Editionen, TankStruktur,
                         ::testing::Values(EditionsFall{"Kinder", false, 0.020000000000000004, 0.06},
                                           EditionsFall{"Bahn", true, 0.2, 0.6}),
                         [](const auto& info) { return FallName(info.param.name); });

// The gamma factor scales the densities of the element table, so capacity and structure mass both
// grow in proportion. The second tank is needed because these values are computed at setup.
TEST_F(Tank, DichtenMitGammaFaktor) {
    NeuerTank(CQElemente::WasserStoff, 26, {10.0});
    const double kapazitaet = tank->GibKapazitaet();
    const double struktur = tank->GibStrukturMasse();
    area->HolElemente()->SetzGammaFaktor(2.0);
    NeuerTank(CQElemente::WasserStoff, 26, {10.0});
    EXPECT_DOUBLE_EQ(tank->GibKapazitaet(), 2.0 * kapazitaet);
    EXPECT_DOUBLE_EQ(tank->GibStrukturMasse(), 2.0 * struktur);
}

// ------------------------------------------------------------ taking fuel

enum class Abgabe { Nichts, Wirkung };

struct EntnahmeFall {
    const char* name;
    bool unbegrenzt;
    double inhalt;   // share of the capacity
    // Negative values ask for less than the content, 0 asks for exactly the content, positive
    // values ask for more.
    double abstand;  // request: (inhalt + abstand) x capacity
    double verlust;  // share of the capacity
    Abgabe abgabe;
    bool sinkt;      // the content falls by request and loss
};

class TankEntnahme : public TankWelt, public ::testing::WithParamInterface<EntnahmeFall> {};

// A request is served only if it stays below the content; asking for exactly the content gives
// nothing. The receiver gets 99.5 percent, but the tank loses the full request plus the loss. With
// content 0.5c, request 0.2c and loss 0.01c, 0.199c is delivered and 0.29c remains. An unlimited
// tank at or below a tenth of its capacity still delivers, but its content no longer falls.
TEST_P(TankEntnahme, GibtUndSenkt) {
    const EntnahmeFall& f = GetParam();
    NeuerTank(CQElemente::WasserStoff, 26, {10.0, 10.0}, f.unbegrenzt);
    const double kapazitaet = tank->GibKapazitaet();
    const double inhalt = f.inhalt * kapazitaet;
    const double menge = (f.inhalt + f.abstand) * kapazitaet;
    const double verlust = f.verlust * kapazitaet;
    tank->SetzeInhalt(inhalt);
    const double geliefert = tank->Entnehme(menge, false, verlust);
    EXPECT_EQ(geliefert, f.abgabe == Abgabe::Wirkung ? menge * 0.995 : 0.0);
    EXPECT_EQ(tank->GibLetzteEntnahme(), f.abgabe == Abgabe::Wirkung ? menge : 0.0);
    // Request and loss are added before the subtraction, as the exact comparison depends on this
    // rounding order.
    EXPECT_EQ(tank->GibInhalt(), f.sinkt ? inhalt - (menge + verlust) : inhalt);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, TankEntnahme,
    ::testing::Values(EntnahmeFall{"GanzerInhalt", false, 0.5, 0.0, 0.0, Abgabe::Nichts, false},
                      EntnahmeFall{"KnappDarunter", false, 0.5, -1e-9, 0.0, Abgabe::Wirkung, true},
                      EntnahmeFall{"MehrAlsInhalt", false, 0.5, 0.1, 0.0, Abgabe::Nichts, false},
                      EntnahmeFall{"MitVerlust", false, 0.5, -0.3, 0.01, Abgabe::Wirkung, true},
                      EntnahmeFall{"UnbegrenztUeber10", true, 0.3, -0.2, 0.0, Abgabe::Wirkung, true},
                      EntnahmeFall{"UnbegrenztBei10", true, 0.1, -0.05, 0.0, Abgabe::Wirkung, false},
                      EntnahmeFall{"UnbegrenztUnter10", true, 0.05, -0.01, 0.0, Abgabe::Wirkung,
                                   false}),
    [](const auto& info) { return FallName(info.param.name); });

// The flag clips a request to the transfer limit, and EntnehmeVerbrauch clips to the smaller burn
// limit; negative requests count as 0. The content must exceed the limit first, or the clipped
// request would be refused.
TEST_F(Tank, BegrenzteEntnahmeUndVerbrauch) {
    NeuerTank(CQElemente::WasserStoff, 26, {10.0, 10.0});
    const double grenze = tank->GibUmfuellGrenze();
    const double b = tank->GibVerbrauchsGrenze();
    ASSERT_LT(grenze, tank->GibInhalt());
    EXPECT_EQ(tank->Entnehme(1e9, true, 0.0), grenze * 0.995);
    EXPECT_EQ(tank->Entnehme(-5.0, true, 0.0), 0.0);
    EXPECT_EQ(tank->EntnehmeVerbrauch(1e9, 0.0), b * 0.995);
    EXPECT_EQ(tank->EntnehmeVerbrauch(-1.0, 0.0), 0.0);
}

// An absent tank hands the request back in full, without the 0.995 efficiency, so callers cannot
// read the return value as fuel taken from a tank. The burn and refuelling calls return 0 instead.
TEST_F(Tank, NichtVorhandenGibtDieAnfrageZurueck) {
    CQAreaMblTank leer;
    EXPECT_FALSE(leer.IstVorhanden());
    EXPECT_EQ(leer.Entnehme(12.5, false, 0.0), 12.5);
    EXPECT_EQ(leer.Entnehme(12.5, true, 1.0), 12.5);
    EXPECT_EQ(leer.EntnehmeVerbrauch(12.5, 0.0), 0.0);
    EXPECT_EQ(leer.Tanke(12.5, false), 0.0);
    EXPECT_EQ(leer.GibInhalt(), 0.0);
}

// ------------------------------------------------------------ refuelling

struct TankFall {
    const char* name;
    bool unbegrenzt;
    double inhalt;      // shares of the capacity
    double menge;
    double ueberlauf;
    double danach;
};

class TankAuffuellen : public TankWelt, public ::testing::WithParamInterface<TankFall> {};

// Tanke returns what did not fit: 0.9c plus 0.3c fills the tank and gives back 0.2c. A tank that
// is already full reports 0, not the refused amount. An unlimited tank below a tenth takes
// everything without a cap, so 0.05c plus 2c makes 2.05c; from a tenth upwards it ignores the
// fuel.
TEST_P(TankAuffuellen, UeberlaufUndInhalt) {
    const TankFall& f = GetParam();
    NeuerTank(CQElemente::WasserStoff, 26, {10.0}, f.unbegrenzt);
    const double c = tank->GibKapazitaet();
    tank->SetzeInhalt(f.inhalt * c);
    EXPECT_NEAR(tank->Tanke(f.menge * c, false), f.ueberlauf * c, 1e-9 * c);
    EXPECT_NEAR(tank->GibInhalt(), f.danach * c, 1e-9 * c);
    // A filled tank has to hold exactly its capacity, so the tolerance above is not enough here.
    if (f.danach == 1.0) {
        EXPECT_EQ(tank->GibInhalt(), c);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, TankAuffuellen,
                         ::testing::Values(TankFall{"Ueberlauf", false, 0.9, 0.3, 0.2, 1.0},
                                           TankFall{"Passt", false, 0.5, 0.3, 0.0, 0.8},
                                           TankFall{"Voll", false, 1.0, 0.1, 0.0, 1.0},
                                           TankFall{"UnbegrenztUnter10", true, 0.05, 2.0, 0.0, 2.05},
                                           TankFall{"UnbegrenztBei10", true, 0.1, 0.3, 0.0, 0.1},
                                           TankFall{"UnbegrenztDarueber", true, 0.5, 0.3, 0.0, 0.5}),
                         [](const auto& info) { return FallName(info.param.name); });

// The flag clips the amount to the transfer limit, and the part cut off is not reported as
// overflow. For ZaehleUmfuellung, true starts a new total and false adds to it: 3, then 5, then 1
// again.
TEST_F(Tank, BegrenztesAuffuellenUndZaehlen) {
    NeuerTank(CQElemente::WasserStoff, 26, {10.0}, false, 0.0);
    EXPECT_EQ(tank->Tanke(1e9, true), 0.0);
    EXPECT_EQ(tank->GibInhalt(), tank->GibUmfuellGrenze());
    tank->ZaehleUmfuellung(3.0, true);
    tank->ZaehleUmfuellung(2.0, false);
    EXPECT_EQ(tank->GibUmfuellSumme(), 5.0);
    tank->ZaehleUmfuellung(1.0, true);
    EXPECT_EQ(tank->GibUmfuellSumme(), 1.0);
}

// Takes a percentage of the capacity and only ever lowers the content. The return value is the
// content before the call: c the first time, 0.3c the second time, when 50 percent has no effect.
TEST_F(Tank, BegrenzeFuellung) {
    NeuerTank(CQElemente::WasserStoff, 26, {10.0});
    const double c = tank->GibKapazitaet();
    EXPECT_EQ(tank->BegrenzeFuellung(30), c);
    EXPECT_EQ(tank->GibInhalt(), 0.3 * c);
    EXPECT_EQ(tank->BegrenzeFuellung(50), 0.3 * c);
    EXPECT_EQ(tank->GibInhalt(), 0.3 * c);
}

TEST_F(Tank, KapazitaetMitLeichtererKlasse) {
    NeuerTank(CQElemente::WasserStoff, 26, {10.0}, false, 50.0);
    const double c = tank->GibKapazitaet();
    // With the last argument false the factor 0.5 has no effect.
    tank->BerechneKapazitaet(CQString("TreibWerk"), 0.5, false);
    EXPECT_EQ(tank->GibKapazitaet(), c);
    EXPECT_EQ(tank->GibInhalt(), 0.5 * c);
    // With true the capacity is scaled by the factor itself, not by the density of the element
    // found for the class. The content shrinks in the same ratio, so a half-full tank stays half
    // full: 0.5c becomes 0.25c.
    tank->BerechneKapazitaet(CQString("TreibWerk"), 0.5, true);
    // Half of iron's density: the first element from oxygen on at least as
    // dense.
    const double ziel = tabelle->GibDichte(26) * 0.5;
    int32_t erstes = 8;
    while (tabelle->GibDichte(erstes) < ziel) ++erstes;
    EXPECT_EQ(tank->GibDichteKlasse(), erstes);
    EXPECT_EQ(tank->GibKlassenSymbol().GibText(), tabelle->SymbolVon(erstes).GibText());
    EXPECT_NEAR(tank->GibKapazitaet(), 0.5 * c, 1e-9 * c);
    EXPECT_NEAR(tank->GibInhalt(), 0.25 * c, 1e-9 * c);
}

// ------------------------------------------------------------ cells

struct ZellFall {
    double zustand;
    bool stirbt;
    // States up to 0.01 count as already lost, so the check passes over them and they do not burst
    // a second time.
    bool uebersprungen;
};

class TankZelle : public TankWelt, public ::testing::WithParamInterface<ZellFall> {};

TEST_P(TankZelle, PruefeZellen) {
    const ZellFall& f = GetParam();
    mbl->SetzeAreaMobil(true);
    NeuerTank(CQElemente::WasserStoff, 26, {10.0, 10.0});
    const double inhalt = tank->GibInhalt();
    tank->SetzeZellZustand(0, f.zustand);
    tank->PruefeZellen();
    EXPECT_EQ(tank->GibZellZustand(0), f.stirbt ? 0.0 : f.zustand);
    EXPECT_EQ(tank->GibZellZustand(1), 1.0);
    EXPECT_EQ(tank->GibInhalt(), f.stirbt ? inhalt - inhalt / 2.0 : inhalt);
    // A dying cell bursts into debris.
    if (f.stirbt)
        EXPECT_GT(TeilchenZahl(*area->HolAreaObj()), 0u);
    else
        EXPECT_EQ(TeilchenZahl(*area->HolAreaObj()), 0u);
    EXPECT_EQ(krach->namen, f.stirbt ? std::vector<std::string>{"Warnung"}
                                     : std::vector<std::string>{});
    EXPECT_EQ(Meldungen(), f.stirbt ? std::vector<std::string>{kTankZerstoert}
                                    : std::vector<std::string>{});
    EXPECT_FALSE(welt->bPause);
    if (!f.stirbt && !f.uebersprungen) {
        // A living damaged cell shows marks about its point.
        const CQZustand* z = (*tank->GibZellZustaende())[0];
        EXPECT_EQ(z->GibZustand(), f.zustand);
    }
}

INSTANTIATE_TEST_SUITE_P(Grenzen, TankZelle,
                         ::testing::Values(ZellFall{0.0149, true, false},
                                           ZellFall{0.015, false, false},
                                           ZellFall{0.5, false, false},
                                           ZellFall{0.01, false, true},
                                           ZellFall{0.005, false, true}),
                         [](const auto& info) { return FallName("Zustand", info.param.zustand); });

// The cell dies here as well, but without SetzeAreaMobil(true) there is neither sound nor message.
TEST_F(Tank, ZellTodFremdesMblOhneMeldung) {
    NeuerTank(CQElemente::WasserStoff, 26, {10.0});
    tank->SetzeZellZustand(0, 0.012);
    tank->PruefeZellen();
    EXPECT_EQ(tank->GibZellZustand(0), 0.0);
    EXPECT_TRUE(krach->namen.empty());
    EXPECT_TRUE(Meldungen().empty());
}

// The state 0.012 would kill the cell in a normal check. Being off the screen or being invisible
// is each enough to skip it, so both are tried separately.
TEST_F(Tank, AusserSichtNichts) {
    NeuerTank(CQElemente::WasserStoff, 26, {10.0});
    tank->SetzeZellZustand(0, 0.012);
    mbl->SetzeImBild(false);
    tank->PruefeZellen();
    EXPECT_EQ(tank->GibZellZustand(0), 0.012);
    mbl->SetzeImBild(true);
    mbl->SetzeSichtbar(false);
    tank->PruefeZellen();
    EXPECT_EQ(tank->GibZellZustand(0), 0.012);
}

TEST_F(Tank, TruemmerNurMitExplosionsVerwalter) {
    NeuerTank(CQElemente::WasserStoff, 26, {10.0, 4.0});
    mbl->SetzePosition(CQPunkt(100.0, 200.0));
    CQTamerixAreaObj* reg = area->HolAreaObj();
    // An index bursts that one cell; -1 further down bursts the whole tank.
    tank->SprengeZellen(1);
    // Debris of the second cell about its centre, out to 1.5 times the
    // widest of the nine burst radii (the outer one grows to 2.5 x 4 + 2/4
    // x 2.5 x 4).
    const std::size_t erste = TeilchenZahl(*reg);
    EXPECT_GT(erste, 0u);
    // The second cell sits 31 to the right of the vehicle. The bound is 1.5 times the outer burst
    // radius of 15, that is 22.5.
    EXPECT_EQ(TeilchenAusserhalb(*reg, CQPunkt(100.0 + 31.0, 200.0), 1.5 * 1.5 * 2.5 * 4.0), 0u);
    EXPECT_EQ(tank->GibZellZustand(0), 1.0);
    EXPECT_EQ(tank->GibZellZustand(1), 0.0);
    reg->RuecksetzKuglKlammerZahl();
    tank->SprengeZellen(-1);
    const std::size_t alle = TeilchenZahl(*reg);
    EXPECT_GT(alle, erste);

    // An area without parts has no explosion manager: the cells still go.
    CQTamerixArea ohneTeile;
    ASSERT_EQ(ohneTeile.HolXploCo(), nullptr);
    // The previous burst left this cell at 0, so it is restored to make the next one visible.
    tank->SetzeZellZustand(0, 1.0);
    mbl->SetzArea(&ohneTeile);
    tank->SprengeZellen(-1);
    // The vehicle outlives the local area, so it has to point back to the fixture's area before
    // the test ends.
    mbl->SetzArea(area.get());
    EXPECT_EQ(tank->GibZellZustand(0), 0.0);
    EXPECT_EQ(TeilchenZahl(*reg), alle);
}

TEST_F(Tank, LeckNurAusBeschaedigtenZellen) {
    NeuerTank(CQElemente::WasserStoff, 26, {10.0, 10.0});
    mbl->SetzeGeschwindigkeit(2.0);
    // A reference to the live list, so each later size() sees the particles added in between.
    const auto& kugeln = area->HolAreaObj()->GibKugListe();
    const std::size_t vorher = kugeln.size();
    for (int i = 0; i < 50; ++i) tank->Lecke();
    EXPECT_EQ(kugeln.size(), vorher);
    // One damaged cell is enough; the other one stays intact.
    tank->SetzeZellZustand(1, 0.02);
    for (int i = 0; i < 50; ++i) tank->Lecke();
    const std::size_t danach = kugeln.size();
    EXPECT_GT(danach, vorher);
    for (const CQAreaKug* k : kugeln) {
        EXPECT_GE(k->GibTypus(), 10000);
        EXPECT_LE(k->GibTypus(), 10003);
        // The particle scales the asked 20 to 40 frames by the field's load.
        EXPECT_GT(k->GibLebensdauer(), 0);
        EXPECT_LE(k->GibLebensdauer(), 40);
    }
    // At or below the burn limit nothing leaks.
    tank->SetzeInhalt(tank->GibVerbrauchsGrenze());
    for (int i = 0; i < 50; ++i) tank->Lecke();
    EXPECT_EQ(kugeln.size(), danach);
}

// ------------------------------------------------------------ whole tank

TEST_F(Tank, AendereTankZustandHaeltLebendeZellenUeber001) {
    NeuerTank(CQElemente::WasserStoff, 26, {10.0, 10.0, 10.0});
    tank->SetzeZellZustand(2, 0.3);
    EXPECT_DOUBLE_EQ(tank->AendereTankZustand(-0.5), (0.5 + 0.5 + 0.01) / 3.0);
    EXPECT_EQ(tank->GibZellZustand(2), 0.01);
    EXPECT_TRUE(tank->IstVorhanden());
    // A cell at 0.01 is gone: it stays and counts in the divisor only.
    EXPECT_DOUBLE_EQ(tank->AendereTankZustand(0.7), (1.0 + 1.0) / 3.0);
    EXPECT_EQ(tank->GibZellZustand(0), 1.0);
    EXPECT_EQ(tank->GibZellZustand(2), 0.01);
}

// Either switch alone blocks the change, and the call then returns 0 instead of the mean. Matter
// is switched on again so that the second half tests only the vehicle's own flag.
TEST_F(Tank, OhneSchadenKeineAenderung) {
    NeuerTank(CQElemente::WasserStoff, 26, {10.0});
    area->SetzMaterie(false);
    EXPECT_EQ(tank->AendereTankZustand(-0.5), 0.0);
    EXPECT_EQ(tank->GibZellZustand(0), 1.0);
    area->SetzMaterie(true);
    mbl->SetzeBeschaedigbar(false);
    EXPECT_EQ(tank->AendereTankZustand(-0.5), 0.0);
    EXPECT_EQ(tank->GibZellZustand(0), 1.0);
}

class TankVerlust : public TankWelt, public ::testing::WithParamInterface<bool> {};

// When the last living cells reach 0.01 together, the tank is lost: the cells burst and go to 0,
// the content is cleared and the tank no longer counts as present. Only the player's vehicle gets
// the sound, the message and the pause.
TEST_P(TankVerlust, AlleZellenVerloren) {
    const bool spieler = GetParam();
    mbl->SetzeAreaMobil(spieler);
    NeuerTank(CQElemente::WasserStoff, 26, {10.0, 10.0});
    const double mittel = tank->AendereTankZustand(-1.0);
    // The mean is that of the lowered states, taken before the burst sets the cells to 0.
    EXPECT_EQ(mittel, 0.01);
    EXPECT_FALSE(tank->IstVorhanden());
    EXPECT_EQ(tank->GibInhalt(), 0.0);
    EXPECT_EQ(tank->GibZellZustand(0), 0.0);
    EXPECT_EQ(tank->GibZellZustand(1), 0.0);
    EXPECT_GT(TeilchenZahl(*area->HolAreaObj()), 0u) << "both cells burst";
    EXPECT_EQ(krach->namen, spieler ? std::vector<std::string>{"Achtung"}
                                    : std::vector<std::string>{});
    EXPECT_EQ(Meldungen(), spieler ? std::vector<std::string>{kAlleTanks}
                                   : std::vector<std::string>{});
    EXPECT_EQ(welt->bPause, spieler);
    // A lost tank gives and takes nothing and is left alone.
    EXPECT_EQ(tank->Entnehme(3.0, false, 0.0), 3.0);
    EXPECT_EQ(tank->EntnehmeVerbrauch(3.0, 0.0), 0.0);
    EXPECT_EQ(tank->Tanke(3.0, false), 0.0);
    EXPECT_EQ(tank->AendereTankZustand(0.5), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Mbl, TankVerlust, ::testing::Bool(),
                         [](const auto& info) { return FallName("Spieler", info.param); });

// SetzeTankZustand passes over dead cells and stores the given value as the mean.
// MittlererTankZustand computes it anew over the whole cell count, (0.4 x 3 + 0) / 4 = 0.3, and
// stores that, so the plain getter changes as well.
TEST_F(Tank, SetzeUndMittlererZustand) {
    NeuerTank(CQElemente::WasserStoff, 26, {10.0, 10.0, 10.0, 10.0});
    tank->SetzeZellZustand(3, 0.0);
    tank->SetzeTankZustand(0.4);
    EXPECT_EQ(tank->GibMittlererZustand(), 0.4);
    EXPECT_EQ(tank->GibZellZustand(0), 0.4);
    EXPECT_EQ(tank->GibZellZustand(3), 0.0);
    EXPECT_DOUBLE_EQ(tank->MittlererTankZustand(), 0.3);
    EXPECT_DOUBLE_EQ(tank->GibMittlererZustand(), 0.3);
}

// ------------------------------------------------------------ record

TEST_F(Tank, LeererRecordInBytes) {
    const CQAreaMblTank leer;
    const Bytes erwartet =
        Folge({{0, 0}, Ganz(0), Ganz(0), {1, 2}, Ganz(0), Ganz(0), Ganz(0), Bytes(20 * 8, 0),
               Text(""), Text(""), Text(""), Ganz(0), Ganz(0), Ganz(0)});
    EXPECT_EQ(Record(leer), erwartet);
    EXPECT_EQ(leer.GibKlassenName(), "CQAreaMblTank");
}

// Uses values that differ from the defaults, so that swapped fields show up. Presence and the
// unlimited flag are the two leading ones.
TEST_F(Tank, RecordKopfUndReihenfolge) {
    NeuerTank(CQElemente::WasserStoff, 26, {10.0}, true, 50.0);
    tank->ZaehleUmfuellung(7.0, true);
    const Bytes b = Record(*tank);
    const Bytes kopf = Folge({{1, 1}, Ganz(500), Ganz(2500), {237, 237}, Ganz(1), Ganz(26),
                              Ganz(1), Real(tank->GibStrukturMasse())});
    ASSERT_GT(b.size(), kopf.size());
    EXPECT_EQ(Bytes(b.begin(), b.begin() + static_cast<long>(kopf.size())), kopf);
    // Transfer limit before burn limit; the transfer total last.
    const std::size_t reelle = 2 + 8 + 2 + 12;
    EXPECT_EQ(Bytes(b.begin() + reelle + 5 * 8, b.begin() + reelle + 7 * 8),
              Folge({Real(tank->GibUmfuellGrenze()), Real(tank->GibVerbrauchsGrenze())}));
    EXPECT_EQ(Bytes(b.begin() + reelle + 19 * 8, b.begin() + reelle + 20 * 8), Real(7.0));
    const Bytes texte = Folge({Text("H"), Text("Fe"), Text("TANK")});
    EXPECT_EQ(Bytes(b.begin() + reelle + 160, b.begin() + reelle + 160 + static_cast<long>(texte.size())),
              texte);
}

// Loading and storing again has to give the same bytes. The damaged cell and the withdrawal make
// sure that changed state survives, too. The vehicle is not part of the record, so a loaded tank
// has none until it is attached.
TEST_F(Tank, RecordRundlauf) {
    NeuerTank(CQElemente::Uran, 26, {10.0, 6.0, 8.0}, false, 70.0);
    tank->SetzeZellZustand(1, 0.4);
    tank->Entnehme(1.0, false, 0.0);
    const Bytes erst = Record(*tank);
    const auto geladen = LadeNeu<CQAreaMblTank>("CQAreaMblTank", erst);
    ASSERT_NE(geladen, nullptr);
    EXPECT_EQ(Record(*geladen), erst);
    EXPECT_EQ(geladen->GibMbl(), nullptr);
    EXPECT_EQ(geladen->GibZellAnzahl(), 3);
    EXPECT_EQ(geladen->GibZellZustand(1), 0.4);
    EXPECT_EQ((*geladen->GibZellPunkte())[1]->dRadius, 6.0);
    EXPECT_EQ(geladen->GibInhalt(), tank->GibInhalt());
}

TEST_F(Tank, BeschaedigteAnzahlenBegrenzt) {
    // The state count, followed by the point and text counts.
    CQAreaMblTank geladen;
    // The last 12 bytes of an empty record are its three 4-byte counts, so the huge value lands on
    // the first of them. The state list is then created but stays empty, and the point list is not
    // created at all.
    LadeMitRiesigerAnzahl(geladen, Record(CQAreaMblTank()), 12);
    ASSERT_NE(geladen.GibZellZustaende(), nullptr);
    EXPECT_TRUE(geladen.GibZellZustaende()->empty());
    EXPECT_EQ(geladen.GibZellPunkte(), nullptr);
}

}  // namespace
