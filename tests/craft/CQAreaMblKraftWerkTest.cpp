/*
 * Builds power plants on a craft in a small test world and checks their derived values, their
 * energy delivery, their frame step, the alarms and the saved record. The usual path is to build a
 * plant, force its state with setters for tank content, temperature or stored energy, run one or
 * more frame steps, and read the plant, the craft, the recorded sounds and the messages. A plant
 * is also its own battery, so delivery, losses and charging act on one shared stock of energy.
 * Whether the craft belongs to the player decides about alarms and loss, and that is set before
 * the step under test.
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
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQElemente.h"
#include "base/CQVerlauf.h"
#include "craft/CQZustand.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"
#include "tests/craft/FahrzeugFeld.h"
#include "tests/craft/MblTeilWelt.h"
#include "ui/CQInfo.h"

namespace {

// These sizes enter both the plants and the expected values, so plant and expectation change
// together.
constexpr double kTankRadius = 5.0;
constexpr double kWerkZelle = 4.0;
constexpr int32_t kRakete = 1013;
// The literal is split after \xFC because a hex escape takes in as many hex digits as follow, and
// the c of "cke" is one. The escapes are single bytes in Latin-1, as the message texts hold them.
const char* const kZerstoert = "Meldung von Br\xFC" "cke(Technik): Unser KraftWerk wurde zerst\xF6rt!";
const char* const kFastLeer = "Meldung von Br\xFC" "cke: Achtung, KraftWerkTank fast leer!";
const char* const kLeer = "Meldung von Br\xFC" "cke: Warnung, Katastrophe .. KRAFTWERKTANK IST LEER!";
const char* const kVerloren = "Meldung von Br\xFC" "cke: Tank ist leer .. das wars' dann wohl!";

class KraftWerkWelt : public MblTeilWelt {
protected:
    // A plant of the kind and size on the craft (which owns it), with four
    // tank cells and, unless ohneAkku, two battery cells.
    CQAreaMblKraftWerk* Werk(int32_t art, double groesse = 12.0, CQAreaMbl* m = nullptr,
                             double akkuProzent = 0.0, bool ohneAkku = false) {
        // Without a craft given, the plant goes on the fixture's own one. A second call for the
        // same craft puts a new plant in the place of the first, so read what you need from the
        // earlier plant before calling again, or pass another craft.
        if (!m) m = mbl.get();
        auto* werk = new CQAreaMblKraftWerk(
            m, art, groesse, kWerkZelle, 2.0, 50.0, false, 100.0,
            Zellen({kTankRadius, kTankRadius, kTankRadius, kTankRadius}), CQString("KW"), nullptr,
            2.0, 0.0, 4.0, ohneAkku ? nullptr : Zellen({2.0, 2.0}), CQString("AKKU"), nullptr,
            akkuProzent);
        // From here on the craft owns the plant; the returned pointer is for looking and must not
        // be deleted by a test. The battery charge was given in percent, so tests that think in
        // shares multiply by 100.
        m->SetzeKraftWerk(werk);
        return werk;
    }
    // Steps the plant n times.
    static void Schritte(CQAreaMblKraftWerk* werk, int n) {
        for (int i = 0; i < n; ++i) werk->Schritt();
    }
    double Dichte(int32_t element) const { return tabelle->GibDichte(element); }
};

using KraftWerk = KraftWerkWelt;

// ---- the three kinds

struct ArtFall {
    const char* name;
    int32_t art;
    // Fuel, battery and structure are given as element numbers, the key into the element table.
    int32_t treibStoff;
    int32_t akku;
    int32_t struktur;
    // Compared exactly with EXPECT_EQ, which is why the fusion value is written as
    // 15300.000000000002: a plain 15300 is a different double and would fail.
    double spezEnergie;
    double annaeherung;
    // A prefix chosen by the kind, then the size with one decimal.
    const char* werkName;
};
class KraftWerkArt : public KraftWerkWelt, public ::testing::WithParamInterface<ArtFall> {};

TEST_P(KraftWerkArt, WerteDerArt) {
    const ArtFall& f = GetParam();
    CQAreaMblKraftWerk* werk = Werk(f.art);
    EXPECT_EQ(werk->GibKlassenName(), "CQAreaMblKraftWerk");
    EXPECT_EQ(werk->GibAreaMbl(), mbl.get());
    // The plant serves as its own battery, so asking it for the battery gives back the same
    // object.
    EXPECT_EQ(werk->GibAkku(), werk);
    EXPECT_EQ(werk->GibArt(), f.art);
    EXPECT_EQ(werk->GibTreibStoff(), f.treibStoff);
    EXPECT_EQ(werk->GibAkkuElement(), f.akku);
    EXPECT_EQ(werk->GibTreibStoffZellen(), 4);
    EXPECT_EQ(werk->GibWerkName().GibText(), f.werkName);
    EXPECT_EQ(werk->GibSpezEnergie(), f.spezEnergie);
    // With the three kinds this gives shares of 0.03, 0.17 and 0.65.
    EXPECT_EQ(werk->GibRuheEnergieAnteil(), f.spezEnergie / 90000.0);
    EXPECT_EQ(werk->GibAnnaeherung(), f.annaeherung);
    EXPECT_EQ(werk->GibBrennGrad(), 0.85);
    // The fourth root splits the burn grade into four equal factors: 0.85 to the power 0.25 is
    // about 0.9602, so the loss share is about 0.0398, and applying it four times leaves 0.85.
    EXPECT_DOUBLE_EQ(werk->GibVerlustAnteil(), 1.0 - std::pow(0.85, 0.25));
    EXPECT_EQ(werk->GibVerlaufLaenge(), 11);
    ASSERT_NE(werk->GibWerkSchaden(), nullptr);
    EXPECT_EQ(werk->GibWerkSchaden()->GibZustand(), 1.0);

    // Heat from the structure element.
    const CQElem* x = tabelle->Element(f.struktur);
    // The table's melting point is shifted by 273 to an absolute temperature and then scaled to
    // the world's unit. The three thresholds are fixed shares of it, so they rise and fall with
    // the structure element.
    const double schmelz = (x->dSchmelzPunkt + 273.0) * tabelle->GibTemperaturFaktor();
    EXPECT_EQ(werk->GibSpezWaerme(), x->dWaerme);
    EXPECT_EQ(werk->GibKuehlGrenze(), 1.0 - x->dWaerme);
    EXPECT_EQ(werk->GibSchmelzTemperatur(), schmelz);
    EXPECT_EQ(werk->GibT1(), 0.29 * schmelz);
    EXPECT_EQ(werk->GibT2(), 0.43 * schmelz);
    EXPECT_EQ(werk->GibT3(), 0.79 * schmelz);
    char schwellen[64];
    // The text shows the thresholds cut to whole numbers, not rounded, so the casts must stay
    // casts.
    std::snprintf(schwellen, sizeof schwellen, "T%d,%d,%d:", static_cast<int>(0.29 * schmelz),
                  static_cast<int>(0.43 * schmelz), static_cast<int>(0.79 * schmelz));
    EXPECT_EQ(werk->GibSchwellenText().GibText(), schwellen);

    // Structure: copper wiring and the structure element, without hull and
    // compartments.
    const double m = kWerkZelle * 0.025 * 0.5 * Dichte(29) + kWerkZelle * 0.06 * Dichte(f.struktur);
    EXPECT_DOUBLE_EQ(werk->GibWerkStrukturDichte(), m / kWerkZelle);
    EXPECT_DOUBLE_EQ(werk->GibMasse(), 4.0 * m);
    EXPECT_EQ(werk->GibStrahlFlaeche(), kWerkZelle / 12.0 * 2.0 * 4.0);

    // Production.
    const double p = werk->GibMaxProduktion();
    ASSERT_GT(p, 0.0);
    // An upper bound and no equality, because the production can also be held lower than the burn
    // limit allows.
    EXPECT_LE(p, werk->GibVerbrauchsGrenze() * werk->GibWirkungsGrad());
    EXPECT_EQ(werk->GibMaxLeistung(), p * f.spezEnergie);
    // A new plant starts at the level that yields exactly one unit of energy, since production
    // times specific energy is 1.
    EXPECT_EQ(werk->GibProduktion(), 1.0 / f.spezEnergie);
    // The same as 1 over the largest power times the specific energy: a stronger plant idles at a
    // lower level. A largest production of 0 would make this a division by zero, which the tests
    // of plants without output cover.
    EXPECT_EQ(werk->GibMinProduktion(), 1.0 / (p * f.spezEnergie * f.spezEnergie));
    EXPECT_GT(werk->GibProduktionsSchwelle(), werk->GibMinProduktion());
}

INSTANTIATE_TEST_SUITE_P(
    Arten, KraftWerkArt,
    ::testing::Values(ArtFall{"Spaltung", CQAreaMblAkku::Uran, 92, 73, 26, 2700.0, 0.045, "KWrk12.0"},
                      ArtFall{"Fusion", CQAreaMblAkku::Fusion, 1, 75, 22, 15300.000000000002, 0.035,
                              "KWfu12.0"},
                      ArtFall{"AntiMaterie", CQAreaMblAkku::ProTec, 94, 77, 28, 58500.0, 0.03,
                              "KWam12.0"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(KraftWerk, UnbekannteArtProduziertNicht) {
    // 7 is none of the three kinds. The name then keeps the plain prefix "KW" that was passed in.
    CQAreaMblKraftWerk* werk = Werk(7);
    EXPECT_EQ(werk->GibWerkName().GibText(), "KW12.0");
    EXPECT_EQ(werk->GibMaxProduktion(), 0.0);
    EXPECT_EQ(werk->GibMinProduktion(), 0.0);
    // The player's craft, because an empty tank loses just that one. A plant without output must
    // neither burn nor be taken for one that ran dry.
    mbl->SetzeAreaMobil(true);
    const double inhalt = werk->GibInhalt();
    Schritte(werk, 3);
    EXPECT_EQ(werk->GibInhalt(), inhalt);
    EXPECT_EQ(werk->GibVerbrannt(), 0.0);
    EXPECT_FALSE(mbl->IstZerstoert());
}

// Without an area there is no speed limit and no output: no smallest
// production, no burn, and the craft is not lost for it.
TEST_F(KraftWerk, OhneLeistungKeineProduktion) {
    // The area goes away before the plant is built, so the plant has never seen one.
    mbl->SetzArea(nullptr);
    CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Uran);
    mbl->SetzeAreaMobil(true);
    EXPECT_EQ(werk->GibMaxProduktion(), 0.0);
    EXPECT_EQ(werk->GibMinProduktion(), 0.0);
    werk->Schritt();
    EXPECT_FALSE(mbl->IstZerstoert());
    // Guards against an infinite level from a division by a largest production of 0.
    EXPECT_TRUE(std::isfinite(werk->GibProduktion()));
}

// ---- size and rocket

struct GroesseFall {
    const char* name;
    double groesse;
    // The root of the size over 12, held at 1 above that: 3 / 12 = 0.25 gives 0.5, while 20 gives
    // 1 and not more.
    double anteil;  // of the production at full size
};
class KraftWerkGroesse : public KraftWerkWelt, public ::testing::WithParamInterface<GroesseFall> {};

TEST_P(KraftWerkGroesse, ProduktionMitDerWurzel) {
    const GroesseFall& f = GetParam();
    const double voll = Werk(CQAreaMblAkku::Uran, 12.0)->GibMaxProduktion();
    // A second craft keeps the full-size plant in place while the other one is built.
    std::unique_ptr<SichtMbl> zweites = NeuesMbl();
    const double p = Werk(CQAreaMblAkku::Uran, f.groesse, zweites.get())->GibMaxProduktion();
    EXPECT_NEAR(p / voll, f.anteil, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Groessen, KraftWerkGroesse,
                         ::testing::Values(GroesseFall{"Halb", 6.0, std::sqrt(0.5)},
                                           GroesseFall{"Viertel", 3.0, 0.5},
                                           GroesseFall{"Voll", 12.0, 1.0},
                                           GroesseFall{"Gross", 20.0, 1.0}),
                         [](const auto& i) { return std::string(i.param.name); });

// The rocket's raw production is five times as large; below both burn
// limits it caps the burn limit and sets the production.
TEST_F(KraftWerk, RaketeFuenfFach) {
    const CQAreaMblKraftWerk* schiff = Werk(CQAreaMblAkku::Uran);
    std::unique_ptr<SichtMbl> rakete = NeuesMbl();
    // The type is set before the plant is built, so the plant is made for a craft that is already
    // a rocket.
    rakete->SetzTypus(kRakete);
    const CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Uran, 12.0, rakete.get());
    EXPECT_NEAR(werk->GibVerbrauchsGrenze() / schiff->GibVerbrauchsGrenze(), 5.0, 1e-12);
    EXPECT_NEAR(werk->GibMaxProduktion() / schiff->GibMaxProduktion(), 5.0, 1e-12);
    EXPECT_DOUBLE_EQ(schiff->GibMaxProduktion(), schiff->GibVerbrauchsGrenze() * schiff->GibWirkungsGrad());
}

// ---- delivery

struct DrosselFall {
    const char* name;
    // A position on the threshold scale instead of a temperature, so the cases hold for any
    // structure element.
    double t;          // 1: T1, 2: T2, 3: T3, between by the share
    bool drosseln;
    double anteil;     // of the request delivered
};
class KraftWerkDrossel : public KraftWerkWelt, public ::testing::WithParamInterface<DrosselFall> {};

TEST_P(KraftWerkDrossel, LieferungNachTemperatur) {
    const DrosselFall& f = GetParam();
    CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Uran);
    const double t1 = werk->GibT1(), t2 = werk->GibT2(), t3 = werk->GibT3();
    // 1.5 lies halfway between T1 and T2. Above 2 the line through T2 and T3 goes on past T3, so
    // 4.0 is as far beyond T3 as T3 is beyond T2.
    const double t = f.t <= 2.0 ? t1 + (f.t - 1.0) * (t2 - t1) : t2 + (f.t - 2.0) * (t3 - t2);
    werk->SetzeTemperatur(t);
    // A large stock and a request of half the largest power keep the supply and the cap on
    // requests out of the result, so just the throttling shows. It falls from 1 at T1 to 0.5 at T2
    // and 0.2 at T3. Carried on to 4.0 the line would give 0.5 - 0.6 = -0.1, so the share must
    // stop at 0.
    werk->SetzeEnergieVerfuegbar(1e9);
    const double a = 0.5 * werk->GibMaxLeistung();
    EXPECT_NEAR(werk->LiefereEnergie(a, f.drosseln), f.anteil * a, 1e-9 * a);
}

INSTANTIATE_TEST_SUITE_P(
    Temperaturen, KraftWerkDrossel,
    ::testing::Values(DrosselFall{"BeiT1", 1.0, true, 1.0}, DrosselFall{"ZwischenT1T2", 1.5, true, 0.75},
                      DrosselFall{"BeiT2", 2.0, true, 0.5}, DrosselFall{"BeiT3", 3.0, true, 0.2},
                      DrosselFall{"WeitUeberT3", 4.0, true, 0.0},
                      DrosselFall{"BeiT3Ungedrosselt", 3.0, false, 1.0}),
    [](const auto& i) { return std::string(i.param.name); });

// A request is capped at twice the largest power.
TEST_F(KraftWerk, AnforderungHoechstensDoppelteLeistung) {
    CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Uran);
    werk->SetzeEnergieVerfuegbar(1e12);
    EXPECT_DOUBLE_EQ(werk->LiefereEnergie(1e11, false), 2.0 * werk->GibMaxLeistung());
    EXPECT_EQ(werk->LiefereEnergie(0.0, false), 0.0);
    // Comparisons with a NaN are false, so a plain test for a request of zero or less would let it
    // through into the stock. It must count as no request.
    EXPECT_EQ(werk->LiefereEnergie(std::nan(""), false), 0.0);
}

struct LieferFall {
    const char* name;
    double verfuegbar;   // of the request
    double ladung;       // share of the capacity
    bool ohneAkku;
    double geliefert;    // of the request
    bool angehoben;      // production raised
};
class KraftWerkLieferung : public KraftWerkWelt, public ::testing::WithParamInterface<LieferFall> {};

TEST_P(KraftWerkLieferung, AkkuHilftBeiFehlbetrag) {
    const LieferFall& f = GetParam();
    CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Uran, 12.0, nullptr, 100.0 * f.ladung, f.ohneAkku);
    const double a = 100.0;
    werk->SetzeEnergieVerfuegbar(f.verfuegbar * a);
    const double ladung = werk->GibLadung();
    const double produktion = werk->GibProduktion();
    const double r = werk->LiefereEnergie(a, false);
    // With a stock of 30 for a request of 100, a full battery supplies the missing 70, while an
    // empty or absent one leaves the delivery at 30.
    EXPECT_DOUBLE_EQ(r, f.geliefert * a);
    EXPECT_EQ(werk->GibProduktion() > produktion, f.angehoben);
    EXPECT_EQ(werk->IstAkkuBenutzt(), f.angehoben);
    // What came from the battery. The stock's part is held at 1, so a stock of five times the
    // request gives 0 here and not a negative amount.
    const double aus = r - std::min(f.verfuegbar, 1.0) * a;
    // The battery loses a little more than it gives: for 70 delivered its charge falls by 70 /
    // 0.9995, about 70.035. The added 1 keeps the tolerance above zero for an empty battery.
    EXPECT_NEAR(werk->GibLadung(), ladung - aus / 0.9995, 1e-9 * (ladung + 1.0));
    EXPECT_EQ(werk->GibEnergieVerfuegbar(), std::max(f.verfuegbar - 1.0, 0.0) * a);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KraftWerkLieferung,
    ::testing::Values(LieferFall{"AusDemVorrat", 5.0, 1.0, false, 1.0, false},
                      LieferFall{"LeererAkkuNurVorrat", 0.3, 0.0, false, 0.3, false},
                      LieferFall{"VollerAkkuHilft", 0.3, 1.0, false, 1.0, true},
                      LieferFall{"OhneAkkuNurVorrat", 0.3, 1.0, true, 0.3, false}),
    [](const auto& i) { return std::string(i.param.name); });

// A demand the plant cannot meet falls to what it delivered.
TEST_F(KraftWerk, NachfrageFolgtDerLieferung) {
    CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Uran);
    // The battery is empty by default, so only the stock of 40 can answer. Both the demand and its
    // smoothed value must drop to 40; otherwise the plant would go on chasing the 100 it could not
    // deliver.
    werk->AddiereNachfrage(100.0);
    werk->SetzeEnergieVerfuegbar(40.0);
    EXPECT_EQ(werk->LiefereEnergie(100.0, false), 40.0);
    EXPECT_EQ(werk->GibNachfrage(), 40.0);
    EXPECT_EQ(werk->GibGeglaetteteNachfrage(), 40.0);
}

// ---- losses and heat under both editions

TEST_F(KraftWerk, VerlusteHeizen) {
    CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Fusion);
    werk->SetzeEnergieVerfuegbar(1000.0);
    // About 0.0398 * 1000 = 39.8 leaves the stock and turns into heat.
    const double verluste = werk->GibVerlustAnteil() * 1000.0;
    // Cold, the plant does not cool: every loss heats it.
    EXPECT_EQ(werk->BerechneVerluste(), 0.0);
    EXPECT_DOUBLE_EQ(werk->GibVerluste(), verluste);
    EXPECT_DOUBLE_EQ(werk->GibEnergieVerfuegbar(), 1000.0 - verluste);
    // The plant starts at temperature 0, so the rise is the temperature itself.
    EXPECT_DOUBLE_EQ(werk->GibTemperatur(), verluste / werk->GibWaermeKapazitaet());
    EXPECT_FALSE(werk->IstKuehlungKnapp());
}

struct EditionsFall {
    const char* name;
    int32_t art;
};
class KraftWerkEdition : public KraftWerkWelt, public ::testing::WithParamInterface<EditionsFall> {
protected:
    // Held by the fixture because SetzeEdition takes its address, so it has to outlive the test
    // body that uses it.
    VolleStrukturEdition volle;
};

// One definition in both editions: ten times the structure, the same output
// ceiling and the same heating by an energy.
TEST_P(KraftWerkEdition, StrukturMalZehnLeistungGleich) {
    // Each plant is read under its own edition, as each program has one.
    struct Werte {
        double masse, dichte, produktion, waerme, temperatur;
    };
    // Returns plain numbers, taken while the plant's own edition is set. Reading the first plant
    // after the switch would mix its values with the other edition.
    auto werte = [](CQAreaMblKraftWerk* werk) {
        werk->SetzeEnergieVerfuegbar(1000.0);
        werk->BerechneVerluste();
        return Werte{werk->GibMasse(), werk->GibWerkStrukturDichte(), werk->GibMaxProduktion(),
                     werk->GibWaermeKapazitaet(), werk->GibTemperatur()};
    };
    const Werte kinder = werte(Werk(GetParam().art));
    SetzeEdition(&volle);
    // Made after the switch, so the craft as well as the plant belongs to the second edition.
    std::unique_ptr<SichtMbl> zweites = NeuesMbl();
    const Werte bahn = werte(Werk(GetParam().art, 12.0, zweites.get()));
    EXPECT_DOUBLE_EQ(bahn.masse, 10.0 * kinder.masse);
    EXPECT_DOUBLE_EQ(bahn.dichte, 10.0 * kinder.dichte);
    EXPECT_DOUBLE_EQ(bahn.produktion, kinder.produktion);
    // Ten times the mass with the same heat capacity: the factor on the structure must not reach
    // the heating.
    EXPECT_DOUBLE_EQ(bahn.waerme, kinder.waerme);
    // Keeps the next comparison from passing as 0 against 0.
    EXPECT_GT(kinder.temperatur, 0.0);
    EXPECT_DOUBLE_EQ(bahn.temperatur, kinder.temperatur);
}

INSTANTIATE_TEST_SUITE_P(Arten, KraftWerkEdition,
                         ::testing::Values(EditionsFall{"Spaltung", CQAreaMblAkku::Uran},
                                           EditionsFall{"Fusion", CQAreaMblAkku::Fusion},
                                           EditionsFall{"AntiMaterie", CQAreaMblAkku::ProTec}),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- the frame step

// A plant runs many frames: it burns, charges its battery, stays finite.
TEST_F(KraftWerk, LaeuftUndLaedt) {
    CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Fusion);
    const double inhalt = werk->GibInhalt();
    // The battery starts empty, so any charge found afterwards was produced in these frames.
    Schritte(werk, 500);
    EXPECT_LT(werk->GibInhalt(), inhalt);
    EXPECT_GT(werk->GibLadung(), 0.0);
    EXPECT_GT(werk->GibVerbranntSumme(), 0.0);
    for (double v : {werk->GibProduktion(), werk->GibTemperatur(), werk->GibNachfrage(),
                     werk->GibGeglaetteteNachfrage(), werk->GibEnergieVerfuegbar()})
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_GE(werk->GibProduktion(), werk->GibMinProduktion());
    EXPECT_LE(werk->GibProduktion(), werk->GibMaxProduktion());
}

// A plant with a full battery and nothing to supply idles at its smallest
// level: it keeps burning a little and never throws its fuel away.
TEST_F(KraftWerk, LeerlaufBehaeltDenTreibstoff) {
    for (int32_t art : {CQAreaMblAkku::Uran, CQAreaMblAkku::Fusion}) {
        // The loop builds its plants on the same craft, so the pointer is fetched anew in each
        // round. The battery starts at 100 percent and has nothing to ask for.
        CQAreaMblKraftWerk* werk = Werk(art, 12.0, nullptr, 100.0);
        const double inhalt = werk->GibInhalt();
        ASSERT_GT(inhalt, 0.0);
        Schritte(werk, 500);
        EXPECT_GT(werk->GibInhalt(), 0.5 * inhalt) << art;
        EXPECT_GT(werk->GibVerbranntSumme(), 0.0) << art;
        EXPECT_FALSE(mbl->IstZerstoert());
    }
}

// What the battery asks for to recharge, seen alone with an empty tank and
// a computer craft (nothing burns, nothing is delivered).
struct LadeFall {
    const char* name;
    double ladung;   // share of the capacity
    bool ohneAkku;
    double anteil;   // the charge share the demand divides by; 0: no demand
    int32_t naehe;   // proximity level
    double faktor;   // of the demand by proximity
};
class KraftWerkLadeNachfrage : public KraftWerkWelt, public ::testing::WithParamInterface<LadeFall> {};

TEST_P(KraftWerkLadeNachfrage, NachfrageNachLadung) {
    const LadeFall& f = GetParam();
    CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Uran, 12.0, nullptr, 100.0 * f.ladung, f.ohneAkku);
    // With an empty tank no production mixes in, and the demand comes from the battery alone.
    werk->SetzeInhalt(0.0);
    mbl->SetzeBedrohung(f.naehe);
    werk->Schritt();
    // The emptier the battery, the larger the demand: at half charge it is the capacity / 5000,
    // and at proximity level 2 twice that. An empty battery is treated as a share of 0.000001
    // instead of 0, which gives 100 times the capacity and not infinity.
    const double l = f.anteil > 0.0 ? f.faktor * werk->GibAkkuKapazitaet() / 10000.0 / f.anteil : 0.0;
    // The tolerance scales with the demand, so where none is expected the value must be exactly 0.
    EXPECT_NEAR(werk->GibNachfrage(), l, 1e-6 * l);
    EXPECT_TRUE(std::isfinite(werk->GibProduktion()));
    EXPECT_FALSE(mbl->IstZerstoert());
}

INSTANTIATE_TEST_SUITE_P(Ladungen, KraftWerkLadeNachfrage,
                         ::testing::Values(LadeFall{"Leer", 0.0, false, 1e-6, 0, 1.0},
                                           LadeFall{"Halb", 0.5, false, 0.5, 0, 1.0},
                                           LadeFall{"HalbNaehe1", 0.5, false, 0.5, 1, 1.5},
                                           LadeFall{"HalbNaehe2", 0.5, false, 0.5, 2, 2.0},
                                           LadeFall{"Voll", 1.0, false, 0.0, 0, 1.0},
                                           LadeFall{"OhneKapazitaet", 0.0, true, 0.0, 0, 1.0}),
                         [](const auto& i) { return std::string(i.param.name); });

// Energy left from the last frame charges the battery; what a full battery
// cannot take heats the plant.
struct RestFall {
    const char* name;
    double ladung;
    double geladen;  // share of the rest the battery takes
};
class KraftWerkRest : public KraftWerkWelt, public ::testing::WithParamInterface<RestFall> {};

TEST_P(KraftWerkRest, RestLaedtOderHeizt) {
    const RestFall& f = GetParam();
    CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Uran, 12.0, nullptr, 100.0 * f.ladung);
    werk->SetzeInhalt(0.0);  // nothing burns
    const double rest = 0.5 * werk->GibMaxLeistung();
    werk->SetzeEnergieVerfuegbar(rest);
    const double ladung = werk->GibLadung();
    werk->Schritt();
    // The step also takes the battery's self-discharge, so it is added back before comparing. With
    // a full battery this sum must be 0, as the charge changes by nothing else.
    EXPECT_NEAR(werk->GibLadung() - ladung + werk->GibSelbstEntladung() / 0.9995, f.geladen * rest,
                1e-9 * werk->GibAkkuKapazitaet());
    // The part of the rest that the battery refused, divided by the heat capacity; the plant
    // starts at temperature 0.
    EXPECT_NEAR(werk->GibTemperatur(), (1.0 - f.geladen) * rest / werk->GibWaermeKapazitaet(), 1e-9);
    EXPECT_EQ(werk->GibEnergieVerfuegbar(), 0.0);
    // A heating rest asks for orbit particles when the frame count fits.
    ASSERT_EQ(mbl->GibAlter(), 0u);
    EXPECT_EQ(mbl->IstPartikelAnfrage(), f.geladen < 1.0);
}

INSTANTIATE_TEST_SUITE_P(Ladungen, KraftWerkRest,
                         ::testing::Values(RestFall{"LeererAkku", 0.0, 1.0},
                                           RestFall{"VollerAkku", 1.0, 0.0}),
                         [](const auto& i) { return std::string(i.param.name); });

// The frames between particle requests of a rest beyond the counter's range
// stay within it; a rest that is not finite asks for none.
TEST_F(KraftWerk, RiesigerRestImZaehler) {
    // The battery is full, so the whole rest turns into heat and drives the particle interval.
    CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Uran, 12.0, nullptr, 100.0);
    werk->SetzeInhalt(0.0);
    werk->SetzeEnergieVerfuegbar(1e300);
    werk->Schritt();
    EXPECT_TRUE(mbl->IstPartikelAnfrage());
    EXPECT_TRUE(std::isfinite(werk->GibTemperatur()));
    // Cleared by hand, so that the last check sees the second step alone.
    mbl->SetzePartikelAnfrage(false);
    // HUGE_VAL is infinity here, which cannot be turned into a number of frames.
    werk->SetzeEnergieVerfuegbar(HUGE_VAL);
    werk->Schritt();
    EXPECT_FALSE(mbl->IstPartikelAnfrage());
}

// Without heat capacity the energy itself is the rise; cooling stays finite.
TEST_F(KraftWerk, OhneWaermeKapazitaetEndlich) {
    CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Uran);
    // No mass means no heat capacity, and dividing by it would make the temperature infinite or
    // NaN.
    werk->SetzeMasse(0.0);
    ASSERT_EQ(werk->GibWaermeKapazitaet(), 0.0);
    werk->SetzeEnergieVerfuegbar(1000.0);
    werk->BerechneVerluste();
    EXPECT_DOUBLE_EQ(werk->GibTemperatur(), werk->GibVerluste());
    werk->SetzeInhalt(0.0);
    werk->Schritt();
    EXPECT_TRUE(std::isfinite(werk->GibTemperatur()));
    EXPECT_GE(werk->GibTemperatur(), 0.0);
}

TEST_F(KraftWerk, HitzeAlarmUeberT1) {
    CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Uran);
    // The empty tank keeps the burn from adding heat, so the first step can only cool.
    werk->SetzeInhalt(0.0);
    werk->SetzeTemperatur(0.5 * werk->GibT1());
    werk->Schritt();
    EXPECT_EQ(mbl->GibHitzeAlarm(), 0);
    EXPECT_LT(werk->GibTemperatur(), 0.5 * werk->GibT1());
    // Hot enough to stay above T1 after a frame of cooling.
    werk->SetzeTemperatur(10.0 * werk->GibT1());
    werk->Schritt();
    EXPECT_GT(werk->GibTemperatur(), werk->GibT1());
    EXPECT_EQ(mbl->GibHitzeAlarm(), 1);
}

struct BoostFall {
    const char* name;
    double vorher;
    double nachher;
};
class KraftWerkBoost : public KraftWerkWelt, public ::testing::WithParamInterface<BoostFall> {};

TEST_P(KraftWerkBoost, BoostFaelltAufEins) {
    CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Uran);
    // Above 1 the factor decays with each frame, from 2.0 to 1.86 in the first. 1 is its floor,
    // and a smaller value is lifted to it at once.
    werk->SetzeBoostFaktor(GetParam().vorher);
    werk->Schritt();
    EXPECT_DOUBLE_EQ(werk->GibBoostFaktor(), GetParam().nachher);
}

INSTANTIATE_TEST_SUITE_P(Werte, KraftWerkBoost,
                         ::testing::Values(BoostFall{"Doppelt", 2.0, 1.86}, BoostFall{"Eins", 1.0, 1.0},
                                           BoostFall{"Unter", 0.5, 1.0}),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- the player's alarms

TEST_F(KraftWerk, FastLeerEinmalBisWiederDreiProzent) {
    CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Uran);
    mbl->SetzeAreaMobil(true);
    const double kapazitaet = werk->GibKapazitaet();
    // A precondition for the numbers below: 2 percent of the tank must lie above the limit of the
    // empty warning, five times the largest production, with room for what the steps burn.
    // Otherwise the second alarm would mix in.
    ASSERT_GT(0.02 * kapazitaet, 5.0 * werk->GibMaxProduktion() + 10.0 * werk->GibVerbrauchsGrenze());
    // Just under the 3 percent at which the low warning comes.
    werk->SetzeInhalt(0.029 * kapazitaet);
    werk->Schritt();
    EXPECT_EQ(krach->namen, std::vector<std::string>{"Achtung"});
    EXPECT_EQ(Meldungen(), std::vector<std::string>{kFastLeer});
    EXPECT_TRUE(welt->bPause);
    EXPECT_TRUE(werk->IstTankKnappGemeldet());

    // The pause is lifted by hand to show that the following frames, still under 3 percent,
    // neither sound again nor stop the game again.
    welt->bPause = false;
    Schritte(werk, 3);
    EXPECT_EQ(krach->namen.size(), 1u);
    EXPECT_FALSE(welt->bPause);

    // Filling up above 3 percent clears the reported flag, and that arms the warning for the next
    // fall.
    werk->SetzeInhalt(0.5 * kapazitaet);
    werk->Schritt();
    EXPECT_FALSE(werk->IstTankKnappGemeldet());
    werk->SetzeInhalt(0.029 * kapazitaet);
    werk->Schritt();
    EXPECT_EQ(krach->namen.size(), 2u);
    EXPECT_EQ(Meldungen().size(), 2u);
}

TEST_F(KraftWerk, LeerWarnungUnterFuenfFacherProduktion) {
    CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Uran);
    mbl->SetzeAreaMobil(true);
    // Below five times the largest production and also below 3 percent, so one frame raises both
    // warnings. Each has its own flag, and the second step stays silent.
    werk->SetzeInhalt(4.0 * werk->GibMaxProduktion());
    werk->Schritt();
    EXPECT_EQ(krach->namen, (std::vector<std::string>{"Achtung", "Achtung"}));
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{kLeer, kFastLeer}));
    EXPECT_TRUE(werk->IstTankLeerGemeldet());
    werk->Schritt();
    EXPECT_EQ(krach->namen.size(), 2u);
}

TEST_F(KraftWerk, FremdesFahrzeugOhneAlarm) {
    CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Uran);
    // At 1 percent the player's craft would be warned. Here not even the flag is set.
    werk->SetzeInhalt(0.01 * werk->GibKapazitaet());
    werk->Schritt();
    EXPECT_TRUE(krach->namen.empty());
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_FALSE(werk->IstTankKnappGemeldet());
}

// The player's craft and a computer craft.
class KraftWerkSpieler : public KraftWerkWelt, public ::testing::WithParamInterface<bool> {};

// An empty tank loses the player's craft, once; another craft only stops.
TEST_P(KraftWerkSpieler, LeererTankVerliertNurDenSpieler) {
    const bool spieler = GetParam();
    CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Uran);
    mbl->SetzeAreaMobil(spieler);
    // A first frame with fuel proves that the plant does burn, so the 0 further down comes from
    // the empty tank.
    werk->Schritt();
    ASSERT_GT(werk->GibVerbrannt(), 0.0);
    werk->SetzeInhalt(0.0);
    // Two frames, because the loss must be counted and reported once and not again in the second.
    Schritte(werk, 2);
    EXPECT_EQ(werk->GibVerbrannt(), 0.0);
    EXPECT_EQ(mbl->IstZerstoert(), spieler);
    EXPECT_EQ(area->HolAreaObj()->GibVerlustZahl(), spieler ? 1 : 0);
    EXPECT_EQ(Meldungen(), spieler ? std::vector<std::string>{kVerloren} : std::vector<std::string>{});
}

// ---- condition

TEST_F(KraftWerk, ZustandAufTankUndSchaden) {
    CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Uran);
    werk->SetzeZustand(0.5);
    EXPECT_EQ(werk->GibZustand(), 0.5);
    // The condition is passed on to the tank cells and also leaves marks in the plant's damage
    // record. Half condition is not yet low enough to ask for scrap.
    EXPECT_EQ(werk->GibZellZustand(0), 0.5);
    EXPECT_EQ(werk->GibMittlererZustand(), 0.5);
    EXPECT_GT(werk->GibWerkSchaden()->GibAnzahl(), 0);
    EXPECT_FALSE(mbl->IstSchrottAnfrage());
}

TEST_F(KraftWerk, OhneSchadenBleibtGanz) {
    // With this switch off in the area a new condition is ignored. Even 0.001, far below the value
    // that makes scrap in the other tests, leaves the plant whole.
    area->SetzMaterie(false);
    CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Uran);
    werk->SetzeZustand(0.001);
    EXPECT_EQ(werk->GibZustand(), 1.0);
    EXPECT_FALSE(mbl->IstSchrottAnfrage());
}

TEST_P(KraftWerkSpieler, ZerstoertesWerkMachtSchrott) {
    const bool spieler = GetParam();
    CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Uran);
    mbl->SetzeAreaMobil(spieler);
    // Set beforehand to show that wrecking the plant clears the flag: the craft becomes scrap and
    // does not stay marked as lost.
    mbl->SetzeZerstoert(true);
    // Low enough to count as wrecked. The sound, the message and the pause belong to the player's
    // craft alone, while the scrap request comes for both.
    werk->SetzeZustand(0.012);
    EXPECT_EQ(werk->GibZustand(), 0.012);
    EXPECT_TRUE(mbl->IstSchrottAnfrage());
    EXPECT_FALSE(mbl->IstZerstoert());
    EXPECT_FALSE(mbl->IstExodus());
    EXPECT_EQ(krach->namen, spieler ? std::vector<std::string>{"Achtung"} : std::vector<std::string>{});
    EXPECT_EQ(Meldungen(), spieler ? std::vector<std::string>{kZerstoert} : std::vector<std::string>{});
    EXPECT_EQ(welt->bPause, spieler);
}

INSTANTIATE_TEST_SUITE_P(Fahrzeuge, KraftWerkSpieler, ::testing::Bool(),
                         [](const auto& i) { return std::string(i.param ? "Spieler" : "Fremdes"); });

// A towed craft without coupling unit of its own goes dead in tow.
TEST_F(KraftWerk, ZerstoertImSchlepp) {
    std::unique_ptr<SichtMbl> traeger = NeuesMbl();
    CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Uran);
    mbl->SetzeTraeger(traeger.get());
    mbl->SetzeGekoppelt(true);
    // Some turning to begin with, so that the 0 checked below shows it was stopped.
    mbl->SetzeDrehDxDirekt(0.3);
    werk->SetzeZustand(0.012);
    EXPECT_FALSE(mbl->IstSchrottAnfrage());
    EXPECT_FALSE(mbl->IstAktivSchalter());
    EXPECT_EQ(mbl->GibDrehDx(), 0.0);
    // The qualified call reads the base class's value and passes by any override.
    EXPECT_EQ(mbl->CQMobGeo::GibZustand(), 0.01);
    // The carrier is local and dies before the fixture's craft, so the craft must let go of it
    // first.
    mbl->SetzeGekoppelt(false);
    mbl->SetzeTraeger(nullptr);
}

// ---- histories

TEST_F(KraftWerk, VerlaufNurMitDiagramm) {
    CQAreaMblKraftWerk* werk = Werk(CQAreaMblAkku::Fusion);
    // Nothing is recorded without an open diagram, so these two steps do not count towards the 305
    // below.
    Schritte(werk, 2);
    EXPECT_EQ(werk->GibVerlauf(CQAreaMblKraftWerk::VerlaufTemperatur).GibAnzahl(), 0u);
    EXPECT_EQ(werk->GibVerlaufLaenge(), 11);
    mbl->ErzeugeMark()->SetzeInfoText4(true);
    // More steps than the history holds, so the oldest entries have to drop out in all the
    // histories alike.
    Schritte(werk, 310);
    EXPECT_EQ(werk->GibVerlaufLaenge(), 305);
    for (int32_t v = 0; v < CQAreaMblKraftWerk::kVerlaeufe; ++v)
        EXPECT_EQ(werk->GibVerlauf(static_cast<CQAreaMblKraftWerk::Verlauf>(v)).GibAnzahl(), 305u);
    EXPECT_GT(werk->GibHoechstTemperatur(), 0.0);
}

TEST(Verlauf, RingBehaeltDieNeuesten) {
    CQVerlauf v;
    // Notes 0 to 309 with room for 305, so 0 to 4 drop out and index 0 is the oldest one kept. An
    // index past the end gives 0 instead of reading outside the ring.
    for (int i = 0; i < 310; ++i) v.Notiere(i, 305);
    ASSERT_EQ(v.GibAnzahl(), 305u);
    EXPECT_EQ(v.Wert(0), 5.0);
    EXPECT_EQ(v.Wert(304), 309.0);
    EXPECT_EQ(v.Letzter(), 309.0);
    EXPECT_EQ(v.Wert(305), 0.0);
    // A shorter limit keeps the newest.
    v.Notiere(310, 3);
    ASSERT_EQ(v.GibAnzahl(), 3u);
    EXPECT_EQ(v.Wert(0), 308.0);
    EXPECT_EQ(v.Letzter(), 310.0);
    v.Leere();
    EXPECT_EQ(v.GibAnzahl(), 0u);
    EXPECT_EQ(v.Letzter(), 0.0);
}

// ---- record

TEST_F(KraftWerk, LeeresWerkRecord) {
    const CQAreaMblAkku akku;
    const CQAreaMblKraftWerk werk;
    // The positions follow the order in which the record writes the plant's numbers. A field
    // added, removed or moved shifts what comes after it and changes the saved layout.
    std::vector<double> reelle(42, 0.0);
    reelle[13] = 1.0;    // rest-energy share
    reelle[14] = 0.025;  // cut rates
    reelle[15] = 0.05;
    reelle[16] = 0.045;  // approach rates
    reelle[17] = 0.015;
    reelle[18] = 1.0;    // condition
    reelle[28] = 1.0;    // boost factor
    reelle[32] = 2.0;
    // The battery part comes first, as the plant's record continues that of its base.
    Bytes erwartet = Record(akku);
    Haenge(erwartet, Ganz(0));
    Haenge(erwartet, Bytes(7, 0));
    Haenge(erwartet, Folge({Ganz(-1), Ganz(0), Ganz(0), Ganz(0)}));
    for (double d : reelle) Haenge(erwartet, Real(d));
    Haenge(erwartet, Folge({Text(""), Text(""), Text("")}));
    Haenge(erwartet, Record(CQPunkt()));
    Haenge(erwartet, Ganz(0));
    EXPECT_EQ(Record(werk), erwartet);
}

TEST_F(KraftWerk, RecordHinUndZurueck) {
    // Allocated here and handed to the plant with its entries.
    auto* texte = new CQTextFolge{new CQString("A"), new CQString("BC")};
    auto* werk = new CQAreaMblKraftWerk(mbl.get(), CQAreaMblAkku::ProTec, 8.0, kWerkZelle, 2.0, 50.0,
                                        false, 60.0, Zellen({kTankRadius, kTankRadius}), CQString("KW"),
                                        texte, 2.0, 1.5, 4.0, Zellen({2.0}), CQString("AKKU"), nullptr,
                                        30.0);
    mbl->SetzeKraftWerk(werk);
    // This switch also turns recording on, which the check after the steps confirms. Without it
    // the empty histories of the loaded plant would prove nothing.
    mbl->ErzeugeMark()->SetzeInfoText3(true);
    // Damage first and frames afterwards, so the record carries values other than those of a new
    // plant.
    werk->SetzeZustand(0.7);
    Schritte(werk, 20);
    ASSERT_GT(werk->GibVerlauf(CQAreaMblKraftWerk::VerlaufLadung).GibAnzahl(), 0u);
    const Bytes b = Record(*werk);

    std::unique_ptr<CQAreaMblKraftWerk> gelesen = LadeNeu<CQAreaMblKraftWerk>("CQAreaMblKraftWerk", b);
    ASSERT_NE(gelesen, nullptr);
    // Writing the loaded plant again must give the same bytes, which covers the fields that have
    // no check of their own here.
    EXPECT_EQ(Record(*gelesen), b);
    EXPECT_DOUBLE_EQ(gelesen->GibVerlustAnteil(), 1.0 - std::pow(0.85, 0.25));
    EXPECT_EQ(gelesen->GibTreibStoffZellen(), 2);
    // The histories are not part of the record: the source plant has entries and the loaded one
    // starts without them, although their bytes are equal.
    for (int32_t v = 0; v < CQAreaMblKraftWerk::kVerlaeufe; ++v)
        EXPECT_EQ(gelesen->GibVerlauf(static_cast<CQAreaMblKraftWerk::Verlauf>(v)).GibAnzahl(), 0u);
    EXPECT_EQ(gelesen->GibArt(), CQAreaMblAkku::ProTec);
    EXPECT_EQ(gelesen->GibWerkName().GibText(), "KWam8.0");
    EXPECT_EQ(gelesen->GibTemperatur(), werk->GibTemperatur());
    EXPECT_EQ(gelesen->GibLadung(), werk->GibLadung());
    ASSERT_NE(gelesen->GibWerkTexte(), nullptr);
    EXPECT_EQ(gelesen->GibWerkTexte()->size(), 2u);
    ASSERT_NE(gelesen->GibWerkSchaden(), nullptr);
    EXPECT_EQ(gelesen->GibWerkSchaden()->GibAnzahl(), werk->GibWerkSchaden()->GibAnzahl());
}

}  // namespace
