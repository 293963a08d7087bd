/*
 * Checks the engine of a craft from lay-out to record: propellant and flows, throttle, start and
 * stop, thrust, heat, failing units and debris. Most tests put a power plant on the craft first
 * and the engine second, because the engine takes propellant, exhaust speed and flow limits from
 * the plant it finds. They bring the engine into a state by a start or through setters, then read
 * the outcome from the engine, the craft's requests and alarms, the pause switch, and the recorded
 * sounds and messages. The last tests cover stored bytes and the start command.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "area/CQKmmndMbl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQaKmmnds.h"
#include "base/CQEdition.h"
#include "bodies/CQXploCo.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQElemente.h"
#include "craft/CQZustand.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/SpeicherStream.h"
#include "tests/common/Teilchen.h"
#include "tests/craft/FahrzeugFeld.h"
#include "tests/craft/MblTeilWelt.h"
#include "ui/CQInfo.h"

namespace {

constexpr double kEinheit = 3.0;  // unit size
constexpr double kWertA = 4.0;
constexpr double kWertB = 6.0;
// The literal is split after \xFC because a hex escape takes in every hex digit that follows: the
// c of the next letters would join it and give a value too large for a char.
const char* const kEinheitAus = "Meldung von Br\xFC" "cke(Technik): Ein Treibwerk ist ausgefallen!";
const char* const kAlleAus = "Meldung von Br\xFC" "cke(Technik): Alle Treibwerke sind ausgefallen!";

// The order of its helpers matters: Werk comes before NeuesTreibWerk, or the engine is laid out
// without flows. Both hand the new part to the craft and return a bare pointer, which must not be
// deleted by the test.
class TreibWerkWelt : public MblTeilWelt {
protected:
    // A plant of the kind on the craft, battery filled to akkuProzent.
    CQAreaMblKraftWerk* Werk(int32_t art, double akkuProzent = 0.0, CQAreaMbl* m = nullptr) {
        // A default argument cannot name the member mbl, so null stands for the fixture's own
        // craft. Tests with a second craft pass it in.
        if (!m) m = mbl.get();
        auto* werk = new CQAreaMblKraftWerk(m, art, 12.0, 4.0, 2.0, 50.0, false, 100.0,
                                            Zellen({5.0, 5.0, 5.0, 5.0}), CQString("KW"), nullptr,
                                            2.0, 0.0, 4.0, Zellen({2.0, 2.0}), CQString("AKKU"),
                                            nullptr, akkuProzent);
        m->SetzeKraftWerk(werk);
        return werk;
    }
    // An engine of the type with the units on the craft (which owns it).
    CQAreaMblTreibWerk* NeuesTreibWerk(int32_t typ = CQAreaMblTreibWerk::kTypNormal, int einheiten = 2,
                                  bool booster = false, CQAreaMbl* m = nullptr,
                                  double fuellProzent = 100.0) {
        if (!m) m = mbl.get();
        // One radius per unit: the length of this list sets the number of units.
        std::vector<double> radien(static_cast<std::size_t>(einheiten), 2.0);
        auto* werk = new CQAreaMblTreibWerk(m, typ, kWertA, kWertB, kEinheit, Zellen(radien),
                                            CQString("TW"), nullptr, 2.0, 40.0,
                                            Zellen({4.0, 4.0}), CQString("TWTANK"), nullptr,
                                            booster, false, fuellProzent);
        m->SetzeTreibWerk(werk);
        return werk;
    }
    std::string Text(const char* schluessel) const {
        return welt->HolText(CQString(schluessel), CQString()).GibText();
    }
};

using TreibWerk = TreibWerkWelt;

// ---- lay-out

struct AusstossFall {
    const char* name;
    int32_t art;        // plant kind
    int32_t stoff;      // propellant
};
class TreibWerkAusstoss : public TreibWerkWelt, public ::testing::WithParamInterface<AusstossFall> {};

// The exhaust speed is the speed limit over the root of the molar mass:
// hydrogen about limit / 1.004, helium about half; never above c.
TEST_P(TreibWerkAusstoss, GeschwindigkeitNachMolMasse) {
    const AusstossFall& f = GetParam();
    Werk(f.art);
    CQAreaMblTreibWerk* werk = NeuesTreibWerk();
    EXPECT_EQ(werk->GibTreibStoff(), f.stoff);
    // Hydrogen has a molar mass of about 1.008 with the root 1.004, helium one of about 4.003 with
    // a root near 2, which gives the two rough values checked below.
    const double mol = tabelle->Element(f.stoff)->dAtomMasse;
    EXPECT_NEAR(werk->GibAusstossGeschw(), area->GibMaxVg() / std::sqrt(mol), 1e-9);
    EXPECT_LE(werk->GibAusstossGeschw(), area->GibC());
    if (f.stoff == CQElemente::WasserStoff)
        EXPECT_NEAR(werk->GibAusstossGeschw(), area->GibMaxVg() / 1.004, 0.01);
    else
        EXPECT_NEAR(werk->GibAusstossGeschw(), area->GibMaxVg() / 2.0, 0.1);
    EXPECT_GT(werk->GibMaxFluss(), 0.0);
    // The minimum flow is 0.0005 of the maximum. Failing units later reduce both flows by the same
    // share, which keeps this ratio.
    EXPECT_DOUBLE_EQ(werk->GibMinFluss(), 0.0005 * werk->GibMaxFluss());
    EXPECT_EQ(werk->GibStatusHalt(), 0);
    EXPECT_EQ(werk->GibVerlaufLaenge(), 11);
}

INSTANTIATE_TEST_SUITE_P(
    Stoffe, TreibWerkAusstoss,
    ::testing::Values(AusstossFall{"SpaltungWasserStoff", CQAreaMblAkku::Uran, CQElemente::WasserStoff},
                      AusstossFall{"AntiMaterieWasserStoff", CQAreaMblAkku::ProTec, CQElemente::WasserStoff},
                      AusstossFall{"FusionHelium", CQAreaMblAkku::Fusion, CQElemente::Helium}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(TreibWerk, WerteDesNormalenTreibWerks) {
    Werk(CQAreaMblAkku::Fusion);
    CQAreaMblTreibWerk* werk = NeuesTreibWerk();
    EXPECT_EQ(werk->GibKlassenName(), "CQAreaMblTreibWerk");
    // The engine is its own tank, so fill, capacity and tank condition are asked of the same
    // object.
    EXPECT_EQ(werk->GibTank(), werk);
    EXPECT_EQ(werk->GibAreaMbl(), mbl.get());
    EXPECT_EQ(werk->GibEinheitAnzahl(), 2);
    ASSERT_NE(werk->GibEinheitZustaende(), nullptr);
    EXPECT_EQ(werk->GibEinheitZustand(1), 1.0);
    const CQElem* eisen = tabelle->Element(26);
    // Adding 273 turns the melting point from Celsius into Kelvin before the table's temperature
    // factor scales it. T1 and T3 are fixed shares of the result, 0.29 and 0.79.
    const double schmelz = (eisen->dSchmelzPunkt + 273.0) * tabelle->GibTemperaturFaktor();
    EXPECT_EQ(werk->GibSpezWaerme(), eisen->dWaerme);
    EXPECT_EQ(werk->GibKuehlGrenze(), 1.0 - eisen->dWaerme);
    EXPECT_EQ(werk->GibT1(), 0.29 * schmelz);
    EXPECT_EQ(werk->GibT3(), 0.79 * schmelz);
    // 1 - √0.85 is about 0.078.
    EXPECT_DOUBLE_EQ(werk->GibVerlustAnteil(), 1.0 - std::sqrt(0.85));
    // Copper wiring and iron, without hull and compartments.
    const double m = kEinheit * 0.02 * 0.5 * tabelle->GibDichte(29) + kEinheit * 0.065 * tabelle->GibDichte(26);
    EXPECT_DOUBLE_EQ(werk->GibMasse(), 2.0 * m);
    // With the values 4 and 6 the area is 3 / √24 · 4, about 2.45.
    EXPECT_DOUBLE_EQ(werk->GibStrahlFlaeche(), kEinheit / std::sqrt(kWertA * kWertB) * 2.0 * 2.0);
}

// Without a plant nothing is laid out: no flows, and a started engine asks
// for no power and stops itself.
TEST_F(TreibWerk, OhneKraftWerkKeinFluss) {
    CQAreaMblTreibWerk* werk = NeuesTreibWerk();
    // Helium is the propellant as long as no plant decides otherwise.
    EXPECT_EQ(werk->GibTreibStoff(), CQElemente::Helium);
    EXPECT_EQ(werk->GibMaxFluss(), 0.0);
    EXPECT_EQ(werk->GibAusstossGeschw(), 0.0);
    // The tank is full, so it is the missing power and not the fuel that makes Schub ask for the
    // stop.
    werk->Starte(-1);
    EXPECT_EQ(werk->Schub(), 0.0);
    EXPECT_TRUE(mbl->IstTreibWerkStopp());
}

// One definition under both editions: the structure weighs ten times as
// much with the full structural mass, yet the thrust ceiling and the
// temperature rise per energy stay the same.
TEST_F(TreibWerk, EineDefinitionBeideEditionen) {
    Werk(CQAreaMblAkku::Fusion);
    CQAreaMblTreibWerk* kinder = NeuesTreibWerk();
    // Heat capacity and temperature rise of the first engine are taken while its own edition still
    // holds; after the switch, a call could already work with the other factor.
    const double h = kinder->GibWaermeKapazitaet();
    kinder->BerechneVerluste(10.0);
    const double kinderAnstieg = kinder->GibTemperatur();
    const VolleStrukturEdition volle;
    SetzeEdition(&volle);
    // The second engine needs a craft of its own. On the same craft SetzeTreibWerk would put it in
    // the place of the first, which is still compared below.
    std::unique_ptr<SichtMbl> zweites = NeuesMbl();
    Werk(CQAreaMblAkku::Fusion, 0.0, zweites.get());
    CQAreaMblTreibWerk* bahn = NeuesTreibWerk(CQAreaMblTreibWerk::kTypNormal, 2, false, zweites.get());
    // The structural factors of the editions are 0.1 and 1.0, hence the ratio of 10.
    EXPECT_NEAR(bahn->GibMasse() / kinder->GibMasse(), 10.0, 1e-9);
    EXPECT_NEAR(bahn->GibWaermeKapazitaet(), h, 1e-9 * h);
    EXPECT_NEAR(bahn->GibVerbrauchsGrenze(), kinder->GibVerbrauchsGrenze(), 1e-12);
    EXPECT_NEAR(bahn->GibMaxFluss(), kinder->GibMaxFluss(), 1e-12);
    bahn->BerechneVerluste(10.0);
    EXPECT_GT(kinderAnstieg, 0.0);
    EXPECT_NEAR(bahn->GibTemperatur(), kinderAnstieg, 1e-9 * kinderAnstieg);
    // volle is a local object, so the edition is reset before it goes out of scope; otherwise
    // later code would work through a dangling pointer.
    SetzeEdition(nullptr);
}

// Tanks of different fuels are balanced to run dry together; a plant
// without production leaves both tanks.
struct AnpassungFall {
    const char* name;
    bool an;
    bool ohneProduktion;
};
class TreibWerkAnpassung : public TreibWerkWelt, public ::testing::WithParamInterface<AnpassungFall> {};

TEST_P(TreibWerkAnpassung, TanksLaufenZusammenLeer) {
    const AnpassungFall& f = GetParam();
    // Set before the parts are made: the balancing takes place while the engine is built and
    // mounted, as no other call comes between that and the comparison.
    area->SetzTwTkAnpassung(f.an);
    // Kind 7 serves as the plant without production. With nothing produced there is no running
    // time that the engine's tank could be matched to.
    CQAreaMblKraftWerk* kraft = Werk(f.ohneProduktion ? 7 : CQAreaMblAkku::Fusion);
    const double kraftInhalt = kraft->GibInhalt();
    CQAreaMblTreibWerk* werk = NeuesTreibWerk();
    const double inhalt = werk->GibKapazitaet();  // filled
    // Without balancing both tanks keep exactly what they were filled with.
    if (!f.an || f.ohneProduktion) {
        EXPECT_EQ(werk->GibInhalt(), inhalt);
        EXPECT_EQ(kraft->GibInhalt(), kraftInhalt);
        return;
    }
    ASSERT_GT(werk->GibMaxFluss(), 0.0);
    // Both values are running times, content over consumption, with the engine counted at 1.2
    // times its maximum flow. A content of 60 at a maximum flow of 0.5 lasts 60 / 0.6 = 100. The
    // two times may differ by 6 percent.
    const double tw = werk->GibInhalt() / (werk->GibMaxFluss() * 1.2);
    const double kw = kraft->GibInhalt() / kraft->GibMaxProduktion();
    EXPECT_NEAR(tw / kw, 1.0, 0.06);
}

INSTANTIATE_TEST_SUITE_P(Schalter, TreibWerkAnpassung,
                         ::testing::Values(AnpassungFall{"Aus", false, false},
                                           AnpassungFall{"An", true, false},
                                           AnpassungFall{"OhneProduktion", true, true}),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- booster

struct BoostFall {
    double ladung;  // share of the capacity
    double gas;
    int32_t naehe;
    double faktor;
};
class TreibWerkBoost : public TreibWerkWelt, public ::testing::WithParamInterface<BoostFall> {};

TEST_P(TreibWerkBoost, FaktorNachLadung) {
    const BoostFall& f = GetParam();
    CQAreaMblKraftWerk* kraft = Werk(CQAreaMblAkku::Fusion);
    CQAreaMblTreibWerk* werk = NeuesTreibWerk(CQAreaMblTreibWerk::kTypNormal, 2, true);
    // SetzeLadung takes an amount of energy, so the share of the case is multiplied by the
    // battery's capacity.
    kraft->SetzeLadung(f.ladung * kraft->GibAkkuKapazitaet());
    werk->SetzeGas(f.gas);
    mbl->SetzeBedrohung(f.naehe);
    // The factor grows with the charge: 1.0 at 0.1, 1.25 at 0.25, 1.5 at 0.35 and 2.0 at 0.5, with
    // 1.75 halfway between the last two; at 0.6 it is still 2.0. A throttle of 0.99 or a threat of
    // 2 switches the boost off even at 0.6, a threat of 1 does not.
    EXPECT_NEAR(werk->SchubFaktor(), f.faktor, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Ladungen, TreibWerkBoost,
    ::testing::Values(BoostFall{0.35, 1.0, 0, 1.5}, BoostFall{0.425, 1.0, 0, 1.75},
                      BoostFall{0.5, 1.0, 0, 2.0}, BoostFall{0.6, 1.0, 1, 2.0},
                      BoostFall{0.25, 1.0, 0, 1.25}, BoostFall{0.1, 1.0, 0, 1.0},
                      BoostFall{0.6, 0.99, 0, 1.0}, BoostFall{0.6, 1.0, 2, 1.0}),
    [](const auto& i) {
        return FallName("Ladung", i.param.ladung, "Gas", i.param.gas, "Naehe", i.param.naehe);
    });

// A bank of no capacity holds no share: no boost, no division by zero.
TEST_F(TreibWerk, BoostOhneAkkuKapazitaet) {
    // The null in place of the battery's cells gives a capacity of 0. Booster and full throttle
    // are both given below, so that only the missing capacity can hold the factor at 1.
    auto* kraft = new CQAreaMblKraftWerk(mbl.get(), CQAreaMblAkku::Fusion, 12.0, 4.0, 2.0, 50.0,
                                         false, 100.0, Zellen({5.0}), CQString("KW"), nullptr, 2.0,
                                         0.0, 4.0, nullptr, CQString("AKKU"), nullptr, 0.0);
    mbl->SetzeKraftWerk(kraft);
    ASSERT_EQ(kraft->GibAkkuKapazitaet(), 0.0);
    CQAreaMblTreibWerk* werk = NeuesTreibWerk(CQAreaMblTreibWerk::kTypNormal, 2, true);
    werk->SetzeGas(1.0);
    EXPECT_EQ(werk->SchubFaktor(), 1.0);
}

// ---- bridge texts and throttle

struct StatusFall {
    const char* name;
    double ziel;
    const char* schluessel;
    int32_t halt;
};
class TreibWerkStatus : public TreibWerkWelt, public ::testing::WithParamInterface<StatusFall> {};

TEST_P(TreibWerkStatus, TextNachZiel) {
    const StatusFall& f = GetParam();
    Werk(CQAreaMblAkku::Fusion);
    CQAreaMblTreibWerk* werk = NeuesTreibWerk();
    werk->SetzeGas(1.0);
    werk->SetzeGasZiel(f.ziel);
    // This does more than choose a text: afterwards the throttle stands at the target, and the
    // flow target is that share of the maximum flow, so 0.7 of it for a target of 0.7.
    werk->SetzeStatusText();
    // Guards the comparison that follows, which two missing texts would pass as well.
    EXPECT_FALSE(Text(f.schluessel).empty());
    // The limit 0.96 belongs to the lower step: 0.9601 still gives text 00113, 0.96 already 00114.
    EXPECT_EQ(werk->GibStatusText().GibText(), Text(f.schluessel));
    // Targets above 0 hold their text for 200, the target 0 does not hold it.
    EXPECT_EQ(werk->GibStatusHalt(), f.halt);
    EXPECT_EQ(werk->GibGas(), f.ziel);
    EXPECT_DOUBLE_EQ(werk->GibFlussZiel(), f.ziel * werk->GibMaxFluss());
}

INSTANTIATE_TEST_SUITE_P(Ziele, TreibWerkStatus,
                         ::testing::Values(StatusFall{"UeberNullKommaSechsundneunzig", 0.9601, "00113", 200},
                                           StatusFall{"NullKommaSechsundneunzig", 0.96, "00114", 200},
                                           StatusFall{"Lange", 0.7, "00115", 200},
                                           StatusFall{"Halbe", 0.5, "00116", 200},
                                           StatusFall{"Kleine", 0.1, "00117", 200},
                                           StatusFall{"Null", 0.0, "00118", 0}),
                         [](const auto& i) { return std::string(i.param.name); });

struct GrenzeFall {
    const char* name;
    int art;  // 0 small, 1 part, 2 half, 3 full
    double ziel;
};
class TreibWerkGrenze : public TreibWerkWelt, public ::testing::WithParamInterface<GrenzeFall> {};

TEST_P(TreibWerkGrenze, GasFaelltAufsZiel) {
    const GrenzeFall& f = GetParam();
    CQAreaMblTreibWerk* werk = NeuesTreibWerk();
    // 0.8 lies between the half and the full limit, so the cases cover both directions: a limit
    // below it pulls the throttle down at once, while the full one puts the target at 1 and leaves
    // the throttle at 0.8.
    werk->SetzeGas(0.8);
    switch (f.art) {
        case 0: werk->SchubGrenzeKlein(false); break;
        // The 4 is a divisor: 1 / 4 = 0.25.
        case 1: werk->SchubGrenzeTeil(4, false); break;
        case 2: werk->SchubGrenzeHalb(false); break;
        default: werk->SchubGrenzeVoll(true); break;
    }
    EXPECT_EQ(werk->GibGasZiel(), f.ziel);
    EXPECT_EQ(werk->GibGas(), std::min(0.8, f.ziel));
    // Only the full limit is called with true, and only then is there a text for the bridge.
    EXPECT_EQ(werk->GibStatusText().GetLength() > 0, f.art == 3);
}

INSTANTIATE_TEST_SUITE_P(Grenzen, TreibWerkGrenze,
                         ::testing::Values(GrenzeFall{"Klein", 0, 0.03}, GrenzeFall{"Viertel", 1, 0.25},
                                           GrenzeFall{"Halb", 2, 0.5}, GrenzeFall{"Voll", 3, 1.0}),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- start and stop

TEST_F(TreibWerk, StarteVollesGasUndKlang) {
    Werk(CQAreaMblAkku::Fusion);
    CQAreaMblTreibWerk* werk = NeuesTreibWerk();
    mbl->SetzeAreaMobil(true);
    // A start has to end free turning, so it is switched on first.
    mbl->SetzeFreiDrehen(true);
    krach->namen.clear();
    werk->Starte(300);
    EXPECT_TRUE(werk->IstAn());
    EXPECT_FALSE(mbl->IstFreiDrehen());
    // The start count is a quarter of the argument here: 300 / 4 = 75. The argument does not limit
    // the throttle, which goes to 1.
    EXPECT_EQ(werk->GibStartZahl(), 75);
    EXPECT_EQ(werk->GibGas(), 1.0);
    // The start sets the throttle step to 1 as well, and this is why Auslaufen right after a start
    // ends in a single call.
    EXPECT_EQ(werk->GibGasSchritt(), 1.0);
    EXPECT_EQ(werk->GibGasZiel(), 1.0);
    EXPECT_EQ(werk->GibStatusText().GibText(), Text("00113"));
    EXPECT_EQ(krach->namen, (std::vector<std::string>{"TreibWerkEin", "TreibWerkLauft"}));
}

// Ignition keeps a target when asked with a negative value and takes the
// per mille otherwise.
TEST_F(TreibWerk, AnlassenNimmtPromille) {
    Werk(CQAreaMblAkku::Fusion);
    CQAreaMblTreibWerk* werk = NeuesTreibWerk();
    werk->SetzeGasZiel(0.4);
    werk->Anlassen(-1);
    EXPECT_TRUE(werk->IstAn());
    EXPECT_EQ(werk->GibGasZiel(), 0.4);
    werk->Anlassen(250);
    EXPECT_EQ(werk->GibGasZiel(), 0.25);
}

// An empty tank does not start; the player hears the engine fail.
TEST_F(TreibWerk, LeererTankStartetNicht) {
    Werk(CQAreaMblAkku::Fusion);
    // Plant, type and units are those of the engines that do start; only the fill of 0 percent
    // differs.
    CQAreaMblTreibWerk* werk = NeuesTreibWerk(CQAreaMblTreibWerk::kTypNormal, 2, false, nullptr, 0.0);
    mbl->SetzeAreaMobil(true);
    krach->namen.clear();
    werk->Starte(-1);
    EXPECT_FALSE(werk->IstAn());
    EXPECT_EQ(krach->namen, (std::vector<std::string>{"TreibWerkAus", "TreibWerkLauft"}));
}

TEST_F(TreibWerk, AuslaufenMitVollemSchrittStopptSofort) {
    Werk(CQAreaMblAkku::Fusion);
    CQAreaMblTreibWerk* werk = NeuesTreibWerk();
    werk->Starte(-1);
    ASSERT_TRUE(werk->IstAn());
    // False tells the caller that the engine no longer runs. The step of 1 left by Starte takes
    // off the whole throttle at once, and throttle, step and power demand are all cleared with it.
    EXPECT_FALSE(werk->Auslaufen());
    EXPECT_FALSE(werk->IstAn());
    EXPECT_EQ(werk->GibGas(), 0.0);
    EXPECT_EQ(werk->GibGasSchritt(), 0.0);
    EXPECT_EQ(werk->GibLeistungBedarf(), 0.0);
}

TEST_F(TreibWerk, AuslaufenMitKleinemSchrittLaeuftWeiter) {
    Werk(CQAreaMblAkku::Fusion);
    CQAreaMblTreibWerk* werk = NeuesTreibWerk();
    werk->Starte(-1);
    werk->SetzeGasSchritt(0.01);
    EXPECT_TRUE(werk->Auslaufen());
    // One run-down takes off five times the step: 1 - 5 · 0.01 = 0.95. True means that the engine
    // still runs and the run-down has to be called again.
    EXPECT_DOUBLE_EQ(werk->GibGas(), 0.95);
}

// Without a throttle step the run-down would take nothing off the throttle
// and never end: the engine stops in its first run-down, full tank or not.
TEST_F(TreibWerk, AuslaufenOhneSchrittStopptSofort) {
    Werk(CQAreaMblAkku::Fusion);
    CQAreaMblTreibWerk* werk = NeuesTreibWerk();
    werk->Starte(-1);
    werk->SetzeGasSchritt(0.0);
    ASSERT_EQ(werk->GibGas(), 1.0);
    EXPECT_FALSE(werk->Auslaufen());
    EXPECT_FALSE(werk->IstAn());
    EXPECT_EQ(werk->GibGas(), 0.0);
    EXPECT_EQ(werk->GibLeistungBedarf(), 0.0);
}

// A tank of no capacity holds no share (not 0 / 0): it does not start. An
// engine set running without a throttle step stops at its run-down.
TEST_F(TreibWerk, TankOhneKapazitaet) {
    // Built from the craft alone, the engine has a tank without capacity; the helper would give it
    // one.
    auto* werk = new CQAreaMblTreibWerk(mbl.get());
    mbl->SetzeTreibWerk(werk);
    werk->Starte(-1);
    EXPECT_FALSE(werk->IstAn());
    // Forces the running state past the check in Starte, to reach the run-down with such a tank.
    werk->SetzeLaeuft(true);
    EXPECT_FALSE(werk->Auslaufen());
    EXPECT_FALSE(werk->IstAn());
}

TEST_F(TreibWerk, AusHaeltAn) {
    Werk(CQAreaMblAkku::Fusion);
    CQAreaMblTreibWerk* werk = NeuesTreibWerk();
    mbl->SetzeAreaMobil(true);
    werk->Starte(-1);
    // Drops the sounds of the start, so that the list holds just those of the stop. It is the same
    // pair as at a failed start.
    krach->namen.clear();
    werk->Aus();
    EXPECT_FALSE(werk->IstAn());
    EXPECT_EQ(werk->GibGas(), 0.0);
    EXPECT_EQ(werk->GibFlussZiel(), 0.0);
    EXPECT_EQ(krach->namen, (std::vector<std::string>{"TreibWerkAus", "TreibWerkLauft"}));
}

// ---- thrust

// An idle engine only cools: no thrust, no stop request, no pause.
TEST_F(TreibWerk, LeerlaufNurKuehlen) {
    Werk(CQAreaMblAkku::Fusion);
    CQAreaMblTreibWerk* werk = NeuesTreibWerk();
    mbl->SetzeAreaMobil(true);
    // Half of T1 is warm enough for the cooling to show and too cool for the heat alarm.
    werk->SetzeTemperatur(0.5 * werk->GibT1());
    EXPECT_EQ(werk->Schub(), 0.0);
    EXPECT_LT(werk->GibTemperatur(), 0.5 * werk->GibT1());
    EXPECT_FALSE(mbl->IstTreibWerkStopp());
    EXPECT_FALSE(welt->bPause);
}

struct SelbstStoppFall {
    const char* name;
    bool spieler;
};
class TreibWerkSelbstStopp : public TreibWerkWelt, public ::testing::WithParamInterface<SelbstStoppFall> {};

// Without power the engine asks to stop; only the player's game pauses.
TEST_P(TreibWerkSelbstStopp, StoppAnfrageUndPauseNurFuerSpieler) {
    Werk(CQAreaMblAkku::Fusion);
    CQAreaMblTreibWerk* werk = NeuesTreibWerk();
    mbl->SetzeAreaMobil(GetParam().spieler);
    werk->Starte(-1);
    // Comes after Starte, which sets throttle and targets itself.
    werk->SetzeFlussZiel(0.0);  // asks for no power
    EXPECT_EQ(werk->Schub(), 0.0);
    EXPECT_TRUE(mbl->IstTreibWerkStopp());
    EXPECT_EQ(welt->bPause, GetParam().spieler);
    EXPECT_EQ(werk->GibFluss(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Fahrzeuge, TreibWerkSelbstStopp,
                         ::testing::Values(SelbstStoppFall{"Spieler", true},
                                           SelbstStoppFall{"Fremdes", false}),
                         [](const auto& i) { return std::string(i.param.name); });

// An engine without a melting structure has T1 = T2 = T3 = 0: the heat of
// its first burn stops it, and with no heat capacity its temperature stays
// finite (cooling takes it to 0).
TEST_F(TreibWerk, OhneSchmelzStrukturStopptBeiHitze) {
    CQAreaMblKraftWerk* kraft = Werk(CQAreaMblAkku::Fusion);
    // Plenty of energy, so that the heat and not a lack of power causes the stop.
    kraft->SetzeEnergieVerfuegbar(1e9);
    CQAreaMblTreibWerk* werk = NeuesTreibWerk(2);
    EXPECT_EQ(werk->GibT1(), 0.0);
    EXPECT_EQ(werk->GibT3(), 0.0);
    EXPECT_EQ(werk->GibWaermeKapazitaet(), 0.0);
    // Its structure takes no burn; let it burn all the same.
    werk->SetzeVerbrauchsGrenze(1.0);
    werk->SetzeVollSchub(0.85, 0.01, werk->GibAusstossGeschw());
    werk->Starte(-1);
    ASSERT_TRUE(werk->IstAn());
    // Fuel flows and heat arises, but the step gives no thrust: with T3 = 0 each temperature above
    // 0 is already too high.
    EXPECT_EQ(werk->Schub(), 0.0);
    EXPECT_GT(werk->GibFluss(), 0.0);
    EXPECT_GT(werk->GibTemperatur(), 0.0);
    EXPECT_TRUE(std::isfinite(werk->GibTemperatur()));
    EXPECT_TRUE(mbl->IstTreibWerkStopp());
    // Further steps work on with a heat capacity of 0; none of them may bring in an infinity or
    // NaN, which would then stay in the temperature.
    for (int i = 0; i < 5; ++i) {
        werk->Schub();
        EXPECT_TRUE(std::isfinite(werk->GibTemperatur()));
    }
    // Switched off, the engine makes no new heat, and one cooling step takes the temperature to
    // exactly 0.
    werk->Aus();
    werk->Schub();
    EXPECT_EQ(werk->GibTemperatur(), 0.0);
}

// Losses heat an engine without heat capacity by the energy itself.
TEST_F(TreibWerk, OhneWaermeKapazitaetHeiztUmDieEnergie) {
    CQAreaMblTreibWerk* werk = NeuesTreibWerk(2);
    // Losses of 2, half of them cooled away: the rest is the rise.
    werk->BerechneVerluste(2.0);
    EXPECT_EQ(werk->GibTemperatur(), 1.0);
}

// A hot engine cools and raises the craft's heat alarm above T1.
TEST_F(TreibWerk, HitzeAlarmUeberT1) {
    Werk(CQAreaMblAkku::Fusion);
    CQAreaMblTreibWerk* werk = NeuesTreibWerk();
    // Ten times T1 lies beyond T3 as well, which is about 2.7 times T1. The engine was not
    // started, so this step can only cool it.
    werk->SetzeTemperatur(10.0 * werk->GibT1());
    werk->Schub();
    EXPECT_LT(werk->GibTemperatur(), 10.0 * werk->GibT1());
    EXPECT_EQ(mbl->GibHitzeAlarm(), 1);
}

// ---- units and condition

struct EinheitFall {
    int einheiten;
    int ausfaelle;
    double anteil;  // of both flows left
};
class TreibWerkEinheit : public TreibWerkWelt, public ::testing::WithParamInterface<EinheitFall> {};

TEST_P(TreibWerkEinheit, AusfallTeiltBeideFluesse) {
    const EinheitFall& f = GetParam();
    Werk(CQAreaMblAkku::Fusion);
    CQAreaMblTreibWerk* werk = NeuesTreibWerk(CQAreaMblTreibWerk::kTypNormal, f.einheiten);
    mbl->SetzeAreaMobil(true);
    // Both flows are noted first, because a failure changes them in place.
    const double maxFluss = werk->GibMaxFluss();
    const double minFluss = werk->GibMinFluss();
    // A condition of 0.012 is above 0 but counts as failed: PruefeEinheiten sets the unit to 0 and
    // reports it.
    for (int i = 0; i < f.ausfaelle; ++i) werk->SetzeEinheitZustand(i, 0.012);
    werk->PruefeEinheiten();
    // Each failure multiplies the flows by 1 - 1/n, with n the number of all units, failed ones
    // included. Two units keep 0.5 after one failure and 0.5 · 0.5 = 0.25 after both, not 0; four
    // units keep 0.75 after one. A single unit leaves 1 - 1 = 0.
    EXPECT_NEAR(werk->GibMaxFluss(), f.anteil * maxFluss, 1e-15);
    EXPECT_NEAR(werk->GibMinFluss(), f.anteil * minFluss, 1e-18);
    for (int i = 0; i < f.ausfaelle; ++i) EXPECT_EQ(werk->GibEinheitZustand(i), 0.0);
    // One message for each failed unit and none about the whole engine, even when both of two
    // units are out.
    EXPECT_EQ(Meldungen(), std::vector<std::string>(static_cast<std::size_t>(f.ausfaelle), kEinheitAus));
}

INSTANTIATE_TEST_SUITE_P(Einheiten, TreibWerkEinheit,
                         ::testing::Values(EinheitFall{1, 1, 0.0}, EinheitFall{2, 1, 0.5},
                                           EinheitFall{2, 2, 0.25}, EinheitFall{4, 1, 0.75}),
                         [](const auto& i) {
                             return FallName("Einheiten", i.param.einheiten, "Ausfaelle", i.param.ausfaelle);
                         });

TEST_F(TreibWerk, AllesAusgefallen) {
    Werk(CQAreaMblAkku::Fusion);
    CQAreaMblTreibWerk* werk = NeuesTreibWerk();
    mbl->SetzeAreaMobil(true);
    werk->Starte(-1);
    // 1 - 0.5 leaves the engine at 0.5 and available. The second loss leaves 0.005, which counts
    // as gone although it is above 0, and then the engine stops and the player's game pauses.
    EXPECT_GT(werk->AendereTreibWerkZustand(-0.5), 0.0);
    EXPECT_TRUE(werk->IstVerfuegbar());
    werk->AendereTreibWerkZustand(-0.495);
    EXPECT_FALSE(werk->IstVerfuegbar());
    EXPECT_FALSE(werk->IstAn());
    EXPECT_TRUE(welt->bPause);
    EXPECT_EQ(Meldungen().front(), kAlleAus);
    // An engine that is gone does nothing more.
    EXPECT_EQ(werk->AendereTreibWerkZustand(0.5), 0.0);
    werk->Starte(-1);
    EXPECT_FALSE(werk->IstAn());
}

TEST_F(TreibWerk, OhneSchadenBleibtGanz) {
    // With this switch off even a loss of 0.9 is not taken: the call returns 0 and the condition
    // stays at 1.
    area->SetzMaterie(false);
    CQAreaMblTreibWerk* werk = NeuesTreibWerk();
    EXPECT_EQ(werk->AendereTreibWerkZustand(-0.9), 0.0);
    EXPECT_EQ(werk->GibTreibWerkZustand(), 1.0);
    EXPECT_TRUE(werk->IstVerfuegbar());
}

TEST_F(TreibWerk, MittelDerEinheiten) {
    CQAreaMblTreibWerk* werk = NeuesTreibWerk(CQAreaMblTreibWerk::kTypNormal, 4);
    werk->SetzeEinheitZustand(0, 0.2);
    // (0.2 + 1 + 1 + 1) / 4 = 0.8.
    EXPECT_DOUBLE_EQ(werk->MittlererTreibWerkZustand(), 0.8);
    // Setting the condition of the whole engine overwrites that of the units, so unit 0 rises from
    // 0.2 to 0.5.
    werk->SetzeTreibWerkZustand(0.5);
    EXPECT_EQ(werk->GibEinheitZustand(0), 0.5);
    EXPECT_EQ(werk->GibTreibWerkZustand(), 0.5);
}

// Debris counts come from the tank's fill; an empty tank without cells
// gives a count of 0, not a converted infinity.
TEST_F(TreibWerk, TruemmerZahlEndlich) {
    auto* werk = new CQAreaMblTreibWerk(mbl.get());
    mbl->SetzeTreibWerk(werk);
    werk->Sprenge();
    EXPECT_EQ(TeilchenZahl(*area->HolAreaObj()), 0u);
}

TEST_F(TreibWerk, TruemmerZahlNachFuellung) {
    Werk(CQAreaMblAkku::Fusion);
    CQAreaMblTreibWerk* werk = NeuesTreibWerk();
    werk->SetzeInhalt(0.5 * werk->GibKapazitaet());
    werk->SetzeTankZustand(0.5);
    mbl->SetzePosition(CQPunkt(1000.0, 750.0));
    werk->Truemmer(mbl->GibPosition(), 3.0, false);
    // Count -4 (0.5 / 0.5 x the cell radius 4): 4 to 8 pieces, each with
    // at most one extra, within 1.5 radii of the point.
    const std::size_t n = TeilchenZahl(*area->HolAreaObj());
    // The number of pieces is not fixed, so a range is checked: 8 pieces with one extra each make
    // 16 at most.
    EXPECT_GE(n, 1u);
    EXPECT_LE(n, 16u);
    EXPECT_EQ(TeilchenAusserhalb(*area->HolAreaObj(), mbl->GibPosition(), 1.5 * 3.0), 0u);
}

// ---- record

TEST_F(TreibWerk, RecordHinUndZurueck) {
    Werk(CQAreaMblAkku::Fusion);
    CQAreaMblTreibWerk* werk = NeuesTreibWerk(CQAreaMblTreibWerk::kTypNormal, 3, true);
    // A running, sputtering and warm engine differs from a new one, so a field that loading leaves
    // out would change the bytes stored afterwards.
    werk->Starte(500);
    werk->SetzeSputter(true);
    werk->SetzeTemperatur(12.5);
    const Bytes b = Record(*werk);
    std::unique_ptr<CQAreaMblTreibWerk> gelesen = LadeNeu<CQAreaMblTreibWerk>("CQAreaMblTreibWerk", b);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(Record(*gelesen), b);
    EXPECT_TRUE(gelesen->IstAn());
    EXPECT_TRUE(gelesen->IstBooster());
    EXPECT_EQ(gelesen->GibEinheitAnzahl(), 3);
    EXPECT_EQ(gelesen->GibTemperatur(), 12.5);
    EXPECT_DOUBLE_EQ(gelesen->GibVerlustAnteil(), 1.0 - std::sqrt(0.85));
    // The start count does not come back with the record: the loaded engine runs, but with a count
    // of 0.
    EXPECT_EQ(gelesen->GibStartZahl(), 0);
}

// The empty record: the tank record, three empty lists, four empty texts,
// 35 reals, four counts and four switches.
TEST_F(TreibWerk, LeeresRecord) {
    CQAreaMblTreibWerk leer;
    CQAreaMblTank tank;
    const Bytes b = Record(leer);
    const std::size_t tankBytes = Record(tank).size();
    // The engine's own part is 12 + 16 + 280 + 16 + 4 = 328 bytes on top of the tank record. A new
    // stored field changes this sum and shifts the offsets used below.
    ASSERT_EQ(b.size(), tankBytes + 3 * 4 + 4 * 4 + 35 * 8 + 4 * 4 + 4);
    // Design factor, engine condition and smoke factor start above 0; type
    // 1 and the available switch.
    const std::size_t reelle = tankBytes + 12 + 16;
    // The reals begin after the list and text lengths; the eleventh of them lies 10 · 8 = 80 bytes
    // further on and starts at 1.
    EXPECT_EQ(Bytes(b.begin() + static_cast<long>(reelle + 10 * 8), b.begin() + static_cast<long>(reelle + 11 * 8)),
              Real(1.0));
    // The four switches take the last 4 bytes and the four counts the 16 before them, so bytes 12
    // to 8 from the end are the third count.
    EXPECT_EQ(Bytes(b.end() - 12, b.end() - 8), Ganz(1));
    EXPECT_EQ(Bytes(b.end() - 4, b.end()), (Bytes{1, 0, 0, 0}));
}

// ---- the start command of a towed craft

TEST_F(TreibWerk, StartKommandoNachIdOderName) {
    // The type has to be known before a craft is made from it. A craft of an unknown type is not
    // registered, and the commands below could not find it.
    TrageTypEin(*area, "MOBIL", 0);
    auto* m = new CQAreaMbl(area.get(), 1, CQString("MOBIL"));  // the registry owns it
    Werk(CQAreaMblAkku::Fusion, 0.0, m);
    CQAreaMblTreibWerk* werk = NeuesTreibWerk(CQAreaMblTreibWerk::kTypNormal, 2, false, m);
    m->SetzeName(CQString("Schlepp"));
    // The id is 0 here, so the name alone has to find the craft.
    CQKmmndStartTreibWerkMbl per(0, 0, CQString("Schlepp"));
    per.AusfuhrenAreaObj(area->HolAreaObj());
    EXPECT_TRUE(werk->IstAn());
    // Stops the engine in between, so that the next IstAn speaks for the next command only.
    werk->Aus();
    // The id fits but the name does not, and the engine stays off: a given name has to match, and
    // the right id does not make up for a wrong one.
    CQKmmndStartTreibWerkMbl fremd(0, m->GibId(), CQString("Niemand"));
    fremd.AusfuhrenAreaObj(area->HolAreaObj());
    EXPECT_FALSE(werk->IstAn());
    // Without a name the id decides.
    CQKmmndStartTreibWerkMbl id(0, m->GibId(), CQString());
    id.AusfuhrenAreaObj(area->HolAreaObj());
    EXPECT_TRUE(werk->IstAn());
}

TEST_F(TreibWerk, StartKommandoRecord) {
    // Due time, target id and name all differ, so two numbers read back in the wrong order would
    // be noticed.
    CQKmmndStartTreibWerkMbl k(17, 4711, CQString("ab"));
    const Bytes b = Record(k);
    std::unique_ptr<CQKmmndStartTreibWerkMbl> gelesen =
        LadeNeu<CQKmmndStartTreibWerkMbl>("CQKmmndStartTreibWerkMbl", b);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->GibCode(), 3004);
    EXPECT_EQ(gelesen->GibFaellig(), 17u);
    EXPECT_EQ(gelesen->GibZielId(), 4711u);
    EXPECT_EQ(gelesen->GibName().GibText(), "ab");
}

}  // namespace
