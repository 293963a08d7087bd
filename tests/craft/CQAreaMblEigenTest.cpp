/*
 * Pins down what CQAreaMblEigen does for the craft it is attached to: its saved record, the frame
 * step with cooling, repair and display level, the radar step, the loss of systems and the
 * shipyard's repair display. The tests prepare a craft through a fixture, call one step and read
 * the outcome back from the craft, its plant or the draw list. Expected temperatures and radar
 * shares are recomputed in the test from the craft's own mass, heat capacity and radius and from
 * the area's constants. Value-parameterised tables cover the branches of cooling and display
 * level. Switches that a test sets on shared state, such as a coupling or a physics constant, are
 * mostly put back before the next check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "area/CQTamerixArea.h"
#include "base/Geometrie.h"
#include "bodies/CQXploCo.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblEigen.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTank.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMobPkL.h"
#include "physics/CQSpielPhysik.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/SpeicherStream.h"
#include "tests/common/Teilchen.h"
#include "tests/craft/EigenFeld.h"
#include "tests/craft/MblTyp.h"

// The record of a fresh object is one real for the approach distance and one byte for the braking
// flag, in that order and with nothing else.
TEST(AreaMblEigen, NeuOhneFahrzeugUndAnflug) {
    const CQAreaMblEigen e;
    EXPECT_EQ(e.GibKlassenName(), "CQAreaMblEigen");
    EXPECT_EQ(e.GibAreaMbl(), nullptr);
    EXPECT_EQ(e.GibDef(), nullptr);
    EXPECT_EQ(RecordVon(e), Folge({Real(0.0), Bytes{0}}));
}

// Writing and reading are checked separately: first the exact bytes, then a second object filled
// from those bytes. The negative distance shows that the sign survives.
TEST(AreaMblEigen, RecordAnflugAbstandUndBremsen) {
    CQAreaMblEigen e;
    e.SetzeAnflugAbstand(-2.5);
    e.SetzeAnflugBremsen(true);
    const Bytes b = Folge({Real(-2.5), Bytes{1}});
    EXPECT_EQ(RecordVon(e), b);
    CQAreaMblEigen gelesen;
    CQSpeicherIStream is(b);
    gelesen.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(gelesen.GibAnflugAbstand(), -2.5);
    EXPECT_TRUE(gelesen.IstAnflugBremsen());
}

// Resetting also drops the craft, so a craft has to be attached again before a further step has
// any effect.
TEST(AreaMblEigen, RuecksetzenLoestFahrzeugUndAnflug) {
    CQAreaMbl m;
    CQAreaMblEigen e;
    e.SetzeAreaMbl(&m);
    e.SetzeAnflugAbstand(7.0);
    e.SetzeAnflugBremsen(true);
    e.Ruecksetzen();
    EXPECT_EQ(e.GibAreaMbl(), nullptr);
    EXPECT_EQ(e.GibAnflugAbstand(), 0.0);
    EXPECT_FALSE(e.IstAnflugBremsen());
}

// ------------------------------------------------------------ frame step

namespace {

using Eigen = EigenFeld;

// A craft of the area without parts and without its type applied.
std::unique_ptr<CQAreaMbl> LeeresMbl(CQTamerixArea* area) {
    // The caller owns this craft. Its radius is set so that a missing cooling cannot be put down
    // to a radius of 0.
    auto m = std::make_unique<CQAreaMbl>();
    m->SetzArea(area);
    m->SetzeRadius(10.0);
    return m;
}

// Cooling of one unpaused step from the temperature.
struct KuehlFall {
    const char* name;
    double temperatur;
};

class EigenKuehlung : public EigenFeld, public ::testing::WithParamInterface<KuehlFall> {};

}  // namespace

// Two early exits of the step. Without a craft it only has to return; a craft of type TypZielKreis
// keeps its temperature and its display level 0 even though it is hot and the game is not paused.
TEST_F(Eigen, SchrittOhneFahrzeugOderBeimZielKreisNichts) {
    CQAreaMblEigen los;
    los.Schritt(false);
    mbl->SetzeTemperatur(5000.0);
    mbl->SetzTypus(CQMobGeo::TypZielKreis);
    mbl->GibEigen()->Schritt(false);
    EXPECT_EQ(mbl->GibTemperatur(), 5000.0);
    EXPECT_EQ(mbl->GibAnzeigeModus(), 0);
}

// The loss grows with the fourth power of the temperature and is capped at 87 % of it per step. At
// 20 the cap is 17.4; at 1.0e6 it is 870000, so at least 130000 remain however large the computed
// loss is.
TEST_P(EigenKuehlung, VerliertHoechstensDenKuehlAnteil) {
    const double t = GetParam().temperatur;
    mbl->SetzeTemperatur(t);
    const bool laeuft = false;
    mbl->GibEigen()->Schritt(laeuft);
    const double m = mbl->GibMasse();
    const double c = mbl->GibWaermeKapazitaet();
    ASSERT_GT(m, 0.0);
    ASSERT_DOUBLE_EQ(mbl->GibKuehlAnteil(), 0.87);
    // Radiating surface from mass, density and radius; the 10 is the radius of the fixture's
    // craft.
    const double flaeche = 2.0 * m / (area->HolElemente()->GibNrmAstGa() * 10.0);
    // Dividing by mass times heat capacity turns radiated energy into a drop in temperature. The
    // mass cancels against the one in the surface, but it is still a divisor and must not be 0.
    const double verlust = t * t * t * t * flaeche / area->HolSpielPhysik()->dKonstante2 / (m * c);
    const double neu = t - std::min(0.87 * t, verlust);
    EXPECT_DOUBLE_EQ(mbl->GibTemperatur(), neu);
    // The lower bound follows from the cap, 1 - 0.87 = 0.13; the last factor leaves room for
    // rounding.
    EXPECT_GE(mbl->GibTemperatur(), 0.13 * t * (1.0 - 1e-12));
    EXPECT_EQ(mbl->GibTemperaturGanz(), static_cast<int32_t>(neu));
    // Both derived values are cut off, not rounded. A temperature of 900 would give 30 * 0.25 =
    // 7.5 and a glow of 7.
    EXPECT_EQ(mbl->GibGlutwert(), static_cast<int32_t>(std::sqrt(neu) * 0.25));
}

INSTANTIATE_TEST_SUITE_P(Temperaturen, EigenKuehlung,
                         ::testing::Values(KuehlFall{"Lau", 20.0}, KuehlFall{"Heiss", 900.0},
                                           KuehlFall{"Gluehend", 1.0e6}),
                         [](const auto& info) { return FallName(info.param.name); });

// The craft starts at temperature 0. Loss and cap are then both 0, so the step must neither go
// below 0 nor change the whole-number copy.
TEST_F(Eigen, TemperaturNullBleibtNull) {
    mbl->GibEigen()->Schritt(false);
    EXPECT_EQ(mbl->GibTemperatur(), 0.0);
    EXPECT_EQ(mbl->GibTemperaturGanz(), 0);
}

// Pause stops repair and cooling, but not the display level: the radar time set here still has to
// raise it to 3.
TEST_F(Eigen, PauseOhneReparaturUndKuehlung) {
    mbl->SetzeAutoReparatur(0.01);
    mbl->SetzeGesamtZustand(0.5);
    // Read back instead of assumed to be 0.5, since the test is about the value not changing.
    const double zustand = mbl->GibZustand();
    mbl->SetzeTemperatur(900.0);
    mbl->SetzeRadarZeit(4);
    const bool pause = true;
    mbl->GibEigen()->Schritt(pause);
    EXPECT_EQ(mbl->GibTemperatur(), 900.0);
    EXPECT_EQ(mbl->GibZustand(), zustand);
    // the display follows the view while paused
    EXPECT_EQ(mbl->GibAnzeigeModus(), 3);
}

// Two craft with the same condition and repair rate take one step each; the docked one must gain
// more.
TEST_F(Eigen, ReparaturAnDerWerftSchneller) {
    CQAreaMbl* frei = Schiff(2000.0, 2000.0);
    CQAreaMbl* werft = Neu("WERFT");
    werft->SetzePositionUndBild(CQPunkt(500.0, 520.0));
    werft->Kopple(mbl, true, false, false, false, false, 1.0);
    ASSERT_TRUE(mbl->IstAnWerft());
    for (CQAreaMbl* m : {mbl, frei}) {
        // The rate has to stay small. If both craft were whole after a single step, their gains
        // would be equal and the last comparison would fail.
        m->SetzeAutoReparatur(0.0001);
        m->SetzeGesamtZustand(0.6);
    }
    const double vorher = mbl->GibZustand();
    // The gains can be compared only if both craft start from the same condition.
    ASSERT_EQ(frei->GibZustand(), vorher);
    mbl->GibEigen()->Schritt(false);
    frei->GibEigen()->Schritt(false);
    EXPECT_GT(frei->GibZustand(), vorher);
    EXPECT_GT(mbl->GibZustand() - vorher, frei->GibZustand() - vorher);
}

// Each divisor of the radiated loss at 0: no cooling.
TEST_F(Eigen, OhneTeilerKeineKuehlung) {
    // One object of its own is attached to each craft in turn, independent of the one the craft
    // carries.
    CQAreaMblEigen eigen;
    // Sets the temperature anew on each call, so earlier cooling does not carry over. The exact
    // comparison is intended: a skipped cooling leaves the very value that was set.
    const auto kuehlt = [&eigen](CQAreaMbl& m) {
        eigen.SetzeAreaMbl(&m);
        m.SetzeTemperatur(900.0);
        eigen.Schritt(false);
        return m.GibTemperatur() != 900.0;
    };
    // Control case: with all divisors above 0 the craft cools, so each later refusal comes from
    // the one value set to 0.
    ASSERT_TRUE(kuehlt(*mbl));
    // no mass: a craft without parts
    std::unique_ptr<CQAreaMbl> leer = LeeresMbl(area.get());
    EXPECT_FALSE(kuehlt(*leer));
    // heat capacity 0: a craft the type was never applied to, with a plant
    // for its mass
    CQAreaMblKraftWerk* werk = Werk(leer.get(), 50.0, 50.0);
    werk->SetzeMasse(100.0);
    // The mass has to be computed again after the plant was given its own; the two assertions
    // below make sure that only the heat capacity is still 0.
    leer->BerechneMasse();
    ASSERT_GT(leer->GibMasse(), 0.0);
    ASSERT_EQ(leer->GibWaermeKapazitaet(), 0.0);
    EXPECT_FALSE(kuehlt(*leer));
    // radius 0
    mbl->SetzeRadius(0.0);
    EXPECT_FALSE(kuehlt(*mbl));
    // Each divisor is restored before the next one is zeroed, so the cases do not hide each other.
    mbl->SetzeRadius(10.0);
    // radiation constant 0
    area->HolSpielPhysik()->dKonstante2 = 0.0;
    EXPECT_FALSE(kuehlt(*mbl));
    area->HolSpielPhysik()->dKonstante2 = 567030.0;
    // density 0: the normal asteroid density of a light speed of 0
    area->HolElemente()->BerechneGrenzen(0.0, 6.67259e-6);
    ASSERT_EQ(area->HolElemente()->GibNrmAstGa(), 0.0);
    EXPECT_FALSE(kuehlt(*mbl));
}

// ------------------------------------------------------------ display level

namespace {

// One row sets the view, the size and the state of a craft; the last field is the display level
// expected after one unpaused step.
struct AnzeigeFall {
    const char* name;
    int32_t typ;          // the area's display type
    double radius;        // drawn radius at zoom 1
    bool spieler;
    int32_t radarZeit;
    bool geschleppt;      // coupled without a coupling of its own
    int32_t stufe;
};

class EigenAnzeige : public EigenFeld, public ::testing::WithParamInterface<AnzeigeFall> {};

}  // namespace

// The level also decides the colour: levels 0 and 1 give 2, higher ones give 173. The colour must
// reach the craft and each of its forms.
TEST_P(EigenAnzeige, StufeUndFarbe) {
    const AnzeigeFall& f = GetParam();
    // At scale 1 a radius in the table is also its size in pixels.
    area->SetzMassstab(1.0);
    ASSERT_EQ(area->GibMassstab(), 1.0);
    area->SetzDarstellungsTyp(f.typ);
    mbl->SetzeRadius(f.radius);
    mbl->SetzeAreaMobil(f.spieler);
    mbl->SetzeRadarZeit(f.radarZeit);
    // Only the flag is set and no coupling is created, which is how the step recognises a towed
    // craft.
    mbl->SetzeGekoppelt(f.geschleppt);
    mbl->GibEigen()->Schritt(false);
    EXPECT_EQ(mbl->GibAnzeigeModus(), f.stufe);
    const uint8_t farbe = f.stufe < 2 ? 2 : 173;
    EXPECT_EQ(mbl->GibFarbe(), farbe);
    for (const CQMobPkL* form : mbl->GibFormen()) EXPECT_EQ(form->GibFarbe1(), farbe);
    // In display type 1 the pixel size is the drawn radius with its fraction cut off: 7.9 becomes
    // 7.
    if (f.typ == 1) {
        EXPECT_EQ(mbl->GibPixelGroesse(), static_cast<int32_t>(f.radius));
    }
    // The flag is taken back before the fixture is torn down, since no partner craft stands behind
    // it.
    mbl->SetzeGekoppelt(false);
}

// For the player's craft the limit between symbol and full drawing lies between 1.5 and 1.8, for
// others between 1.5 and 10. Radar time lifts a large craft from 0 to 3. Being towed turns the
// levels 6 and 3 into 7, but leaves a large craft outside the radar at 0.
INSTANTIATE_TEST_SUITE_P(
    Ansichten, EigenAnzeige,
    ::testing::Values(AnzeigeFall{"SpielerKlein", 0, 1.5, true, 0, false, 2},
                      AnzeigeFall{"SpielerGross", 0, 1.8, true, 0, false, 0},
                      AnzeigeFall{"AndererKlein", 0, 1.5, false, 0, false, 6},
                      AnzeigeFall{"AndererGross", 0, 10.0, false, 0, false, 0},
                      AnzeigeFall{"ImRadar", 0, 10.0, false, 2, false, 3},
                      AnzeigeFall{"TypEins", 1, 7.9, false, 0, false, 1},
                      AnzeigeFall{"TypDrei", 3, 10.0, false, 0, false, 3},
                      AnzeigeFall{"GeschlepptKlein", 0, 1.5, false, 0, true, 7},
                      AnzeigeFall{"GeschlepptImRadar", 0, 10.0, false, 1, true, 7},
                      AnzeigeFall{"GeschlepptGross", 0, 10.0, false, 0, true, 0}),
    [](const auto& info) { return FallName(info.param.name); });

// ------------------------------------------------------------ radar

namespace {

// A round radius makes the shares easy to read: a range of 62.5 is a share of 0.0625.
constexpr double kRadar = 1000.0;

// Craft with a radar radius but no plant. Each test adds the plant it needs through Werk, whose
// second number is the fuel and whose third is the battery charge in percent.
class EigenRadar : public EigenFeld {
protected:
    void SetUp() override {
        EigenFeld::SetUp();
        mbl->SetzeRadarRadius(kRadar);
    }
    // Wanted range w for the charge share q (percent) and the energy it
    // costs: the formulas of the radar step, the minimum range 3.333 radii.
    double Weite(double q) const {
        // Worked values: a charge of 60 % gives the full 1000, 20 % gives 0.02 * 20 = 0.4 or 400,
        // 3 % gives 3 / 48 = 0.0625 or 62.5. At 0 % only the minimum is left, 33.33 for a radius
        // of 10.
        const double f = q <= 0.0 ? 0.0 : q > 49.9 ? 1.0 : q > 11.9 ? 0.02 * q : q / 48.0;
        return std::max(f * kRadar, 3.333 * mbl->GibRadius());
    }
    double Bedarf(double w) const {
        // Beyond three times GibC the demand no longer grows. Below that it rises with the square
        // of the range, so half the range costs a quarter.
        w = std::min(w, 3.0 * area->GibC());
        return w * w * kPi * (area->GibRadarEnergieFaktor() * mbl->GibRadarEnergieFak() * 0.00001) *
               mbl->GibRadarRadiusPowFak();
    }
};

}  // namespace

// The radar can be off through the area's switch or through a craft radius of 0. Both leave the
// step early and keep the old share instead of clearing it.
TEST_F(EigenRadar, RadarAusBehaeltDenAnteil) {
    Werk(mbl, 50.0, 50.0);
    mbl->SetzeRadarAnteil(0.7);
    area->SetzRadar(false);
    mbl->GibEigen()->RadarSchritt();
    EXPECT_EQ(mbl->GibRadarAnteil(), 0.7);
    area->SetzRadar(true);
    mbl->SetzeRadarRadius(0.0);
    mbl->GibEigen()->RadarSchritt();
    EXPECT_EQ(mbl->GibRadarAnteil(), 0.7);
}

// Unlike a radar that is off, one without a plant or without fuel does reset the share to 0.
TEST_F(EigenRadar, OhneKraftWerkOderTreibstoffNull) {
    mbl->SetzeRadarAnteil(0.7);
    mbl->GibEigen()->RadarSchritt();
    EXPECT_EQ(mbl->GibRadarAnteil(), 0.0);
    // The battery is half full, yet without fuel it is not used, and no demand is booked on the
    // plant.
    CQAreaMblKraftWerk* werk = Werk(mbl, 0.0, 50.0);
    // Set again so that the second 0 comes from the second step.
    mbl->SetzeRadarAnteil(0.7);
    mbl->GibEigen()->RadarSchritt();
    EXPECT_EQ(mbl->GibRadarAnteil(), 0.0);
    EXPECT_EQ(werk->GibNachfrage(), 0.0);
}

// A charge of 60 % lies above 49.9, so the full radius is wanted and the share becomes 1.
TEST_F(EigenRadar, VolleBatterieZahltImErstenSchritt) {
    CQAreaMblKraftWerk* werk = Werk(mbl, 50.0, 60.0);
    const double ladung = werk->GibLadung();
    const double e = Bedarf(kRadar);
    mbl->GibEigen()->RadarSchritt();
    EXPECT_DOUBLE_EQ(mbl->GibRadarAnteil(), 1.0);
    EXPECT_DOUBLE_EQ(werk->GibNachfrage(), e);
    // The battery loses more than the demand when its efficiency is below 1: at 0.8 a demand of
    // 100 would take 125.
    EXPECT_DOUBLE_EQ(werk->GibLadung(), ladung - e / werk->GibAkkuWirkungsGrad());
}

TEST_F(EigenRadar, DreiProzentZahltImZweitenSchritt) {
    CQAreaMblKraftWerk* werk = Werk(mbl, 50.0, 3.0);
    const double ladung = werk->GibLadung();
    const double w = Weite(3.0);
    const double e = Bedarf(w);
    // The battery must cover the demand; otherwise this would be the case of the tiny battery
    // below.
    ASSERT_GT(ladung, e);
    mbl->GibEigen()->RadarSchritt();
    EXPECT_DOUBLE_EQ(mbl->GibRadarAnteil(), w / kRadar);
    EXPECT_DOUBLE_EQ(werk->GibLadung(), ladung - e / werk->GibAkkuWirkungsGrad());
}

// A tiny battery at 3 % pays its whole charge: the share shrinks by
// 1 - sqrt(paid / demand), or is 0 when that range falls to the minimum.
TEST_F(EigenRadar, KleineBatterieZahltIhreGanzeLadung) {
    // The two radii put the minimum range at 3.333 and 33.33, while the wanted range is 62.5 in
    // both rounds.
    for (double radius : {1.0, 10.0}) {
        mbl->SetzeRadius(radius);
        CQAreaMblKraftWerk* werk = Werk(mbl, 50.0, 3.0, 0.0001);
        const double ladung = werk->GibLadung();
        const double w = Weite(3.0);
        const double e = Bedarf(w);
        ASSERT_GT(ladung, 0.0);
        ASSERT_LT(ladung, e);
        mbl->GibEigen()->RadarSchritt();
        EXPECT_EQ(werk->GibLadung(), 0.0);
        // If the charge were a quarter of the demand, u would be 0.5 and the range 31.25. That is
        // a share of 0.03125 for radius 1, but 0 for radius 10, because 31.25 lies below 33.33.
        const double u = 1.0 - std::sqrt(ladung / e);
        const double erwartet = w * u > 3.333 * radius ? u * w / kRadar : 0.0;
        EXPECT_DOUBLE_EQ(mbl->GibRadarAnteil(), erwartet) << radius;
    }
}

// An empty battery still gives half of the wanted range, here the minimum: for a radius of 10 that
// is 16.665, a share of about 0.0167.
TEST_F(EigenRadar, LeereBatterieHalberAnteil) {
    Werk(mbl, 50.0, 0.0);
    mbl->GibEigen()->RadarSchritt();
    EXPECT_DOUBLE_EQ(mbl->GibRadarAnteil(), 0.5 * Weite(0.0) / kRadar);
}

TEST_F(EigenRadar, MindestWeiteAusDenWaffen) {
    Werk(mbl, 50.0, 0.0);
    mbl->ErzeugeWaffen()->SetzeReichweite(600.0);
    mbl->GibEigen()->RadarSchritt();
    EXPECT_DOUBLE_EQ(mbl->GibRadarAnteil(), 0.5 * 600.0 * 0.667 / kRadar);
}

// While coupled to a carrier, a craft without its own plant uses the carrier's, so demand and
// charge are booked there. Once flag and carrier are cleared it has none again.
TEST_F(EigenRadar, GetragenesFahrzeugNutztDasKraftWerkDesTraegers) {
    CQAreaMbl* traeger = Schiff(520.0, 500.0);
    CQAreaMblKraftWerk* werk = Werk(traeger, 50.0, 60.0);
    mbl->SetzeTraeger(traeger);
    mbl->SetzeGekoppelt(true);
    EXPECT_EQ(mbl->GibKraftWerk(), werk);
    mbl->GibEigen()->RadarSchritt();
    EXPECT_DOUBLE_EQ(mbl->GibRadarAnteil(), 1.0);
    EXPECT_DOUBLE_EQ(werk->GibNachfrage(), Bedarf(kRadar));
    mbl->SetzeGekoppelt(false);
    mbl->SetzeTraeger(nullptr);
    EXPECT_EQ(mbl->GibKraftWerk(), nullptr);
}

// ------------------------------------------------------------ loss of systems

TEST_F(Eigen, SystemeVerlorenLeertUndSprengt) {
    CQAreaMblKraftWerk* werk = Werk(mbl, 50.0, 60.0);
    CQAreaMblTreibWerk* treib = mbl->ErzeugeTreibWerk();
    RichteTankEin(treib->GibTank());
    // Without cells the loop at the end would check nothing and still pass.
    ASSERT_GT(treib->GibTank()->GibZellAnzahl(), 0);
    CQAreaMblWaffen* waffen = mbl->ErzeugeWaffen();
    waffen->AddWaffe(0.0, 1, 1, CQPunkt(), 0.0, 10.0, 2.0, 1.0);
    // The function is static and accepts a null craft, for which it does nothing.
    CQAreaMblEigen::SystemeVerloren(nullptr);
    CQAreaMblEigen::SystemeVerloren(mbl);
    EXPECT_EQ(werk->GibInhalt(), 0.0);
    EXPECT_EQ(werk->GibLadung(), 0.0);
    EXPECT_EQ(werk->GibMassenAequivalent(), 0.0);
    // The units blow up but stay listed until the craft leaves.
    EXPECT_EQ(waffen->GibAnzahl(), 1);
    for (int32_t i = 0; i < treib->GibTank()->GibZellAnzahl(); ++i)
        EXPECT_EQ(treib->GibTank()->GibZellZustand(i), 0.0) << i;
}

// ------------------------------------------------------------ shipyard display

namespace {

// A shipyard with docked craft in a world with a headless window, drawing
// in kept mode.
class WerftAnzeige : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueWelt(1000, 750, 1.0, CQPunkt(2000.0, 1500.0));
        // This type carries a hull volume and a hull type, so the craft built from it have a hull.
        CQDefAreaMbl* schiff = NeuerTyp(*area, "SCHIFF", 1001);
        schiff->dHulleVolumen = 1000.0;
        schiff->lHulleTyp = 6;
        TrageTypEin(*area, schiff);
        TrageTypEin(*area, "WERFT", CQMobGeo::TypWerft);
        // Both craft lie on the same side of the shipyard, at y 300 against 400, so the direction
        // in which the text is moved can be read from y alone.
        werft = Stelle(new CQAreaMbl(area.get(), 1, CQString("WERFT")), 500.0, 400.0, 30.0);
        erstes = Stelle(new CQAreaMbl(area.get(), 1, CQString("SCHIFF")), 560.0, 300.0, 10.0);
        zweites = Stelle(new CQAreaMbl(area.get(), 1, CQString("SCHIFF")), 440.0, 300.0, 10.0);
        // The order of coupling matters: the craft coupled first is the one the display describes.
        for (CQAreaMbl* m : {erstes, zweites}) werft->Kopple(m, true, false, false, false, false, 1.0);
        // docked: the shipyard is no longer free
        werft->SetzeErreicht(false);
        // Empties the draw list, as the tests count its entries.
        welt->GibZeichnen()->RuckSetzen();
    }
    // Puts the craft at rest at angle 0 and computes its mass. The pointer is only passed through;
    // ownership does not change here.
    static CQAreaMbl* Stelle(CQAreaMbl* m, double x, double y, double r) {
        m->SetzeRadius(r);
        m->SetzeWinkelDirekt(0.0);
        m->SetzePositionUndBild(CQPunkt(x, y));
        m->BerechneMasse();
        return m;
    }
    // Collects both kinds of text, so a test does not depend on which one the display uses.
    std::vector<const CQZnObjekt*> Texte() const {
        std::vector<const CQZnObjekt*> texte;
        for (const CQZnObjekt* o : Auftraege())
            if (o->Art == CQZnObjekt::ArtText || o->Art == CQZnObjekt::ArtPixelText) texte.push_back(o);
        return texte;
    }
    std::vector<const CQZnObjekt*> Kreise() const {
        std::vector<const CQZnObjekt*> kreise;
        for (const CQZnObjekt* o : Auftraege())
            if (o->Art == CQZnObjekt::ArtKreis) kreise.push_back(o);
        return kreise;
    }

    CQAreaMbl* werft = nullptr;  // owned by the registry, as the craft
    CQAreaMbl* erstes = nullptr;
    CQAreaMbl* zweites = nullptr;
};

}  // namespace

TEST_F(WerftAnzeige, TextNurFuerDasErsteFahrzeug) {
    // A negative condition stands for a craft under repair, and its amount is the progress shown:
    // -0.5 reads as 50 %. The second craft would read 25 %, so a mix-up would be noticed.
    erstes->SetzeZustand(-0.5);
    zweites->SetzeZustand(-0.25);
    const bool laeuft = false;
    werft->GibEigen()->ZeigeWerftReparatur(laeuft);
    const auto texte = Texte();
    ASSERT_EQ(texte.size(), 1u);
    ASSERT_NE(texte[0]->Text, nullptr);
    EXPECT_EQ(texte[0]->Text->GibText(), "Werft::Reparatur(50%)");
    // The text carries the shipyard's id, not that of the craft it describes.
    EXPECT_EQ(texte[0]->Kennung, static_cast<int32_t>(werft->GibId()));
    EXPECT_EQ(texte[0]->Farbe, 217);
    // moved by twice the outer drawn radius, away from the shipyard: with
    // the shipyard on the other side the text moves by twice that
    ASSERT_NE(texte[0]->Punkt1, nullptr);
    const double y = texte[0]->Punkt1->y;
    const double yMbl = erstes->GibBildPunkt().y;
    EXPECT_GT(std::fabs(y - werft->GibBildPunkt().y), std::fabs(yMbl - werft->GibBildPunkt().y));
    werft->SetzePositionUndBild(CQPunkt(500.0, 200.0));
    // The first drawing must go before the second call, otherwise two texts and six circles would
    // be counted.
    welt->GibZeichnen()->RuckSetzen();
    werft->GibEigen()->ZeigeWerftReparatur(laeuft);
    ASSERT_EQ(Texte().size(), 1u);
    EXPECT_DOUBLE_EQ(std::fabs(Texte()[0]->Punkt1->y - y),
                     4.0 * area->GibMassstab() * erstes->GibRadiusAussenBild());
    EXPECT_GT(std::fabs(Texte()[0]->Punkt1->y - werft->GibBildPunkt().y),
              std::fabs(yMbl - werft->GibBildPunkt().y));
    const auto kreise = Kreise();
    ASSERT_EQ(kreise.size(), 3u);
    // The inner radius is cut to a whole number first, and the outer ones are derived from that.
    // With 61 they are 76 and 91, from 76.25 and 91.5.
    const int32_t r = static_cast<int32_t>(2.0 * werft->GibRadiusRel());
    const int32_t radien[3] = {r, static_cast<int32_t>(1.25 * r), static_cast<int32_t>(1.5 * r)};
    const uint8_t farben[3] = {222, 177, 41};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kreise[i]->Radius, radien[i]) << i;
        EXPECT_EQ(kreise[i]->Farbe, farben[i]) << i;
    }
    // sparkles once a call, at the first craft only: one or two a call on
    // its orbit of radius 15 (1.15 radii, at least 15)
    const auto teilchen = Teilchen(*area->HolAreaObj());
    // The particles live in the area, so resetting the drawing does not remove them and both calls
    // add up.
    EXPECT_GE(teilchen.size(), 2u);
    EXPECT_LE(teilchen.size(), 4u);
    for (const CQAreaKug* k : teilchen) {
        EXPECT_EQ(k->GibUrsprungId(), erstes->GibId());
        // With a radius of 10, 1.15 radii are 11.5, so the lower limit of 15 applies.
        EXPECT_NEAR(k->GibPosition().Abstand(erstes->GibPosition()), 15.0, 1e-9);
    }
}

// At -1.0 the repair is complete. The craft then turns towards the direction leading away from the
// shipyard, and no sparkles appear.
TEST_F(WerftAnzeige, HeilesFahrzeugDrehtSichWeg) {
    erstes->SetzeZustand(-1.0);
    erstes->SetzeDrehDxDirekt(0.05);
    const double weg = werft->GibPosition().Winkel(erstes->GibPosition());
    const double vorher = std::fabs(WinkelDiffVz(weg, erstes->GibWinkel()));
    const bool pause = true;
    // Pause holds the turning but not the drawing: the circles are there, the first one in the
    // colour of a finished repair.
    werft->GibEigen()->ZeigeWerftReparatur(pause);
    EXPECT_EQ(erstes->GibWinkel(), 0.0);
    const auto kreise = Kreise();
    ASSERT_EQ(kreise.size(), 3u);
    EXPECT_EQ(kreise[0]->Farbe, 237);
    werft->GibEigen()->ZeigeWerftReparatur(false);
    // One step only has to bring the heading closer; it need not reach the direction.
    EXPECT_LT(std::fabs(WinkelDiffVz(weg, erstes->GibWinkel())), vorher);
    EXPECT_EQ(TeilchenZahl(*area->HolAreaObj()), 0u);
}

// The craft are still coupled, but a shipyard marked as free draws nothing at all.
TEST_F(WerftAnzeige, FreieWerftZeigtNichts) {
    werft->SetzeErreicht(true);
    werft->GibEigen()->ZeigeWerftReparatur(false);
    EXPECT_TRUE(Auftraege().empty());
}
