/*
 * Checks how CQMobile moves and what depends on its speed: setters and impulses, the relativistic
 * factor, the field border, the step with its counters and task lists, the display radius and the
 * masses. Bewegung sets up an area with its origin at (0, 0) and a size of 1000 x 800, and Neu
 * puts a body of radius 10 in its centre. A test then changes the state through setters, calls
 * Schritt or a single setter and reads the result back. ProbeKoerper opens the few values that
 * have no public setter, and the value-parameterised fixtures derive from Bewegung to share the
 * same area.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "area/CQTamerixArea.h"
#include "base/CQKlassenFabrik.h"
#include "base/Geometrie.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMobile.h"
#include "tasks/CQAufgaben.h"

#include "tests/common/FallName.h"

namespace {
// Reaches the counters and lets a subclass report its own condition.
class ProbeKoerper : public CQMobile {
public:
    ProbeKoerper(CQTamerixArea* area, int32_t art) : CQMobile(area, art, 0, false) {}
    // Overriding the getter lets a test drop the condition directly, without going through damage.
    double GibZustand() const override { return zustand; }
    // Both counters take the same value, so one step can check the wrap of each.
    void SetzeZaehler(uint32_t wert) { lSchritt = lAlter = wert; }
    void SetzeMasse(double masse) { dMasse = masse; }
    double zustand = 1.0;
};

class Bewegung : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before each test of the fixture, so registering has to tolerate being repeated
        // within one process.
        RegistriereAlleKlassen();
        area.SetzeFeldUrsprung(CQPunkt(0.0, 0.0));
        area.UebernimmFeldGroesse(CQPunkt(1000.0, 800.0));
    }
    CQTamerixArea area;
    // The body keeps a raw pointer to the fixture's area. The unique_ptr is a local of the test,
    // so the body goes before the area does.
    std::unique_ptr<ProbeKoerper> Neu(int32_t art) {
        auto m = std::make_unique<ProbeKoerper>(&area, art);
        m->SetzeRadius(10.0);
        m->SetzePosition(CQPunkt(500.0, 400.0));
        return m;
    }
};

}  // namespace

TEST_F(Bewegung, ImpulsWirdAmLimitGekapptDerPolareSetzerNicht) {
    auto m = Neu(CQMobGeo::ArtMbl);
    m->SetzeGeschwindigkeit(290.0);
    // 290 + 50 = 340 lies above the area's top speed, so the result must equal that limit exactly
    // while the direction stays 0.
    m->AddiereImpuls(50.0, 0.0);
    EXPECT_EQ(m->GibGeschwindigkeit(), area.GibMaxVg());
    EXPECT_EQ(m->GibRichtung(), 0.0);
    m->AddiereImpuls(-m->GibGeschwX(), 2.0);  // straight down now
    EXPECT_NEAR(m->GibGeschwindigkeit(), 2.0, 1e-9);
    EXPECT_NEAR(m->GibRichtung(), kPi / 2, 1e-9);
    // Adds two polar vectors at a right angle: the length is sqrt(400² + 100²), about 412.3. That
    // is well above the limit which has just capped 340, so this setter must not clamp.
    m->SetzeGeschwindigkeitPolar(400.0, 0.0, 100.0, kPi / 2);
    EXPECT_NEAR(m->GibGeschwindigkeit(), std::sqrt(400.0 * 400.0 + 100.0 * 100.0), 1e-9);
    EXPECT_NEAR(m->GibRichtung(), std::atan2(100.0, 400.0), 1e-12);
    // In floating point sin(pi) is about 1.2e-16 and not 0. The exact comparison of the y
    // component with 0 holds only because the sine is snapped.
    m->SetzeGeschwindigkeitPolar(3.0, kPi, 0.0, 0.0);
    EXPECT_EQ(m->GibGeschwY(), 0.0);  // snapped sine
    EXPECT_NEAR(m->GibRichtung(), kPi, 1e-12);
}

TEST_F(Bewegung, TempoAusKomponentenBehaeltDieRichtung) {
    auto m = Neu(CQMobGeo::ArtMbl);
    m->SetzeRichtung(1.0);
    // Takes just the length 5 from (3, 4). Their own angle would be about 0.927, yet the direction
    // set before stays 1.0, and the jump from 0 to 5 must not show up as an acceleration.
    m->SetzeGeschwindigkeitXY(3.0, 4.0);
    EXPECT_EQ(m->GibGeschwindigkeit(), 5.0);
    EXPECT_EQ(m->GibRichtung(), 1.0);
    EXPECT_EQ(m->GibBeschleunigung(), 0.0);
}

struct GammaFall {
    int32_t art;
    double anteilC;
    // Expected factor sqrt(1 - v²/c²), which is at most 1. It is multiplied onto the radius, so a
    // fast body shrinks.
    double gamma;
};
class Gamma : public Bewegung, public ::testing::WithParamInterface<GammaFall> {};

TEST_P(Gamma, FaktorAusDemTempo) {
    auto m = Neu(GetParam().art);
    // Without this object the factor stays 1 at any speed, as the test after this one shows.
    m->ErzeugeGravImp();
    // With a share of 0.6 the speed is 180, the factor sqrt(1 - 0.36) = 0.8 and the radius 10 x
    // 0.8 = 8.
    m->SetzeStartGeschwindigkeit(GetParam().anteilC * 300.0);
    EXPECT_NEAR(m->GibGamma(), GetParam().gamma, 1e-9);
    EXPECT_NEAR(m->GibRadiusRel(), 10.0 * GetParam().gamma, 1e-9);
}

// At 0.99999 the formula gives about 0.0045. The ArtMbl row expects a floor of 0.25 instead, while
// ArtGrv takes the small value as it is.
INSTANTIATE_TEST_SUITE_P(Tabelle, Gamma,
                         ::testing::Values(GammaFall{CQMobGeo::ArtGrv, 0.6, 0.8},
                                           GammaFall{CQMobGeo::ArtMbl, 0.6, 0.8},
                                           GammaFall{CQMobGeo::ArtMbl, 0.99999, 0.25},
                                           GammaFall{CQMobGeo::ArtGrv, 0.99999,
                                                     std::sqrt(1.0 - 0.99999 * 0.99999)}),
    [](const auto& i) { return FallName(i.param.art, i.param.anteilC); });

TEST_F(Bewegung, GammaLaesstKoerperOhneImpulsObjektUndEinfacheFelderInRuhe) {
    auto ohne = Neu(CQMobGeo::ArtGrv);
    ohne->SetzeStartGeschwindigkeit(180.0);
    EXPECT_EQ(ohne->GibGamma(), 1.0);
    // Two ways to a factor of 1 differ in the recompute flag: without the impulse object it stays
    // set, while with the object and SRT switched off it is cleared.
    EXPECT_TRUE(ohne->IstNeuBerechnung());
    auto m = Neu(CQMobGeo::ArtGrv);
    m->ErzeugeGravImp();
    area.SetzSRT(false);
    m->SetzeStartGeschwindigkeit(180.0);
    EXPECT_EQ(m->GibGamma(), 1.0);
    EXPECT_EQ(m->GibRadiusRel(), 10.0);
    EXPECT_FALSE(m->IstNeuBerechnung());
}

struct RandFall {
    double x, y;
    bool getragen;
    bool weg;
};
class Feldgrenze : public Bewegung, public ::testing::WithParamInterface<RandFall> {};

TEST_P(Feldgrenze, AusserhalbDesFeldesWegAusserGetragen) {
    // The carrier is declared first and so outlives m. A carried body reaches back to its carrier
    // when it is destroyed.
    auto traeger = Neu(CQMobGeo::ArtMbl);
    traeger->ErzeugeKoppelung();
    auto m = Neu(CQMobGeo::ArtMbl);
    if (GetParam().getragen) {
        m->SetzeGekoppelt(true);
        m->SetzeTraeger(traeger.get());
    }
    m->SetzePositionUndBild(CQPunkt(GetParam().x, GetParam().y));
    EXPECT_EQ(m->IstExodus(), GetParam().weg);
}

// The border itself belongs to the field: x = 1000 and y = 800 stay, 1001 and -1 leave. The last
// row repeats 1001 with a carried body, which must not be marked as gone on its own.
INSTANTIATE_TEST_SUITE_P(Tabelle, Feldgrenze,
                         ::testing::Values(RandFall{1000.0, 400.0, false, false},
                                           RandFall{0.0, 800.0, false, false},
                                           RandFall{1001.0, 400.0, false, true},
                                           RandFall{500.0, -1.0, false, true},
                                           RandFall{1001.0, 400.0, true, false}),
    [](const auto& i) { return FallName(i.param.x, i.param.y, i.param.getragen); });

TEST_F(Bewegung, ZaehlerUeberspringenNullNachIhremLetztenWert) {
    auto m = Neu(CQMobGeo::ArtMbl);
    // One more step overflows the unsigned 32-bit value to 0. Both counters must then go on to 1,
    // so 0 never appears as a running count.
    m->SetzeZaehler(0xFFFFFFFFu);
    m->Schritt(false);
    EXPECT_EQ(m->GibSchrittZahl(), 1u);
    EXPECT_EQ(m->GibAlter(), 1u);
}

TEST_F(Bewegung, BewegtSichNurBewegtUndFreiUmSeineGeschwindigkeit) {
    auto m = Neu(CQMobGeo::ArtMbl);
    // Direction pi / 2 points along positive y, so a speed of 4 takes y from 400 to 404 and adds 4
    // to the path sum. The paused step and the step with SetzeBewegt(false) must each leave 404
    // alone.
    m->SetzeRichtung(kPi / 2);
    m->SetzeGeschwindigkeit(4.0);
    m->Schritt(false);
    EXPECT_EQ(m->GibPosition().X(), 500.0);
    EXPECT_EQ(m->GibPosition().Y(), 404.0);
    EXPECT_EQ(m->GibWegSumme(), 4.0);
    const bool pause = true;
    m->Schritt(pause);
    EXPECT_EQ(m->GibPosition().Y(), 404.0);
    m->SetzeBewegt(false);
    m->Schritt(false);
    EXPECT_EQ(m->GibPosition().Y(), 404.0);
}

TEST_F(Bewegung, VersagenderZustandZerstoertOhneBewegungDerGrundschrittLaeuft) {
    auto m = Neu(CQMobGeo::ArtMbl);
    m->zustand = 0.005;
    m->SetzeGeschwindigkeit(4.0);
    m->SetzeLebensDauer(5);
    // Read beforehand because a new body's counter starts at its id and not at 0.
    const uint32_t schritt = m->GibSchrittZahl();
    m->Schritt(false);
    EXPECT_TRUE(m->IstZerstoert());
    EXPECT_EQ(m->GibPosition().X(), 500.0);
    EXPECT_EQ(m->GibSchrittZahl(), schritt);
    // The lifetime falling from 5 to 4 proves that the basic step still ran, although position and
    // step counter stood still.
    EXPECT_EQ(m->GibLebensDauer(), 4);
}

TEST_F(Bewegung, BedrohungTauschtDieNotlisteEinUndAus) {
    area.SetzFrameZahl(10);
    auto m = Neu(CQMobGeo::ArtMbl);
    // Kept as a plain pointer for comparing identity: the swap has to move this very list aside
    // and bring the same one back.
    CQAufgaben* eigene = m->GibAufgaben();
    eigene->NeuVonVorne();
    m->SetzeBedrohung(3);
    m->Schritt(false);
    // The own list is stashed untouched; the emergency list runs.
    EXPECT_EQ(m->HolAufgabenRuhend(), eigene);
    ASSERT_NE(m->HolAufgaben(), eigene);
    EXPECT_NE(m->HolAufgaben()->GibAktuell(), nullptr);
    EXPECT_EQ(eigene->GibAktuell(), nullptr);
    // At 3 the step swapped the lists, at 2 it swaps them back. The returning list had no current
    // task and must have one afterwards.
    m->SetzeBedrohung(2);
    m->Schritt(false);
    EXPECT_EQ(m->HolAufgaben(), eigene);
    EXPECT_EQ(m->HolAufgabenRuhend(), nullptr);
    EXPECT_NE(eigene->GibAktuell(), nullptr);
}

TEST_F(Bewegung, AnzeigeRadiusWaechstAbFuenfzehnUndFolgtDemFaktor) {
    auto m = Neu(CQMobGeo::ArtGrv);
    // The scale is display radius over body radius, here 20 / 10 = 2.
    EXPECT_EQ(m->SetzeAnzeigeRadius(20.0), 20.0);
    EXPECT_EQ(m->GibMassstab(), 2.0);
    m->SetzeAnzeigeRadius(15.0);
    EXPECT_EQ(m->GibRadiusBild(), 15.0);
    m->SetzeAnzeigeRadius(-5.0);
    EXPECT_EQ(m->GibRadiusBild(), 20.0);
    auto null = Neu(CQMobGeo::ArtGrv);
    // A radius of 0 would make that division infinite, so the scale needs a finite substitute.
    null->SetzeRadius(0.0);
    null->SetzeAnzeigeRadius(5.0);
    EXPECT_TRUE(std::isfinite(null->GibMassstab()));
}

TEST_F(Bewegung, MassenFreierUndGekoppelterKoerper) {
    auto traeger = Neu(CQMobGeo::ArtGrv);
    traeger->SetzeMasse(5.0);
    traeger->ErzeugeGravImp();
    traeger->SetzeStartGeschwindigkeit(180.0);  // factor 0.8
    // The effective mass is the rest mass divided by the factor, 5 / 0.8 = 6.25, while the total
    // mass stays at the rest value. With the SRT switch for gravity impulses off, both are 5.
    EXPECT_DOUBLE_EQ(traeger->GibWirksameMasse(), 6.25);
    EXPECT_DOUBLE_EQ(traeger->GibGesamtMasse(), 5.0);
    area.SetzGraviImpulsSRT(false);
    EXPECT_DOUBLE_EQ(traeger->GibWirksameMasse(), 5.0);
    area.SetzGraviImpulsSRT(true);
    // The sums are formed here, before the cargo exists. Its mass of 2 is therefore absent from
    // the values below, and it answers with the unit's 5 and 6.25.
    traeger->ErzeugeKoppelung()->BerechneMassen();
    auto fracht = Neu(CQMobGeo::ArtGrv);
    fracht->SetzeMasse(2.0);
    fracht->SetzeGekoppelt(true);
    fracht->SetzeTraeger(traeger.get());
    EXPECT_DOUBLE_EQ(fracht->GibGesamtMasse(), 5.0);  // the unit's sum, the carrier alone here
    EXPECT_DOUBLE_EQ(fracht->GibWirksameMasse(), 6.25);
    EXPECT_DOUBLE_EQ(traeger->GibWirksameMasse(), 6.25);
}
