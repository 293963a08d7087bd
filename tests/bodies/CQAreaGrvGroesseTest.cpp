/*
 * Checks how a body's radius, density, mass, spin and condition depend on one another, and what a
 * due regeneration event does to an asteroid or a planet. The tests build a body with Neu(), set
 * single values and compare the getters with formulas written out here. The area is part of the
 * input: its matter switch, compression factor and level switches select the branch, so a test
 * that changes them does so before the call it checks. The event tests set the due flag and call
 * EreignisAsteroid() or EreignisPlanet() directly; the return value tells whether the event ran.
 * Expected random values rest on draws of 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/Geometrie.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "physics/CQKoppelung.h"
#include "tests/bodies/GrvFeld.h"
#include "tests/common/FallName.h"

namespace {

double Volumen(double r) { return 4.0 / 3.0 * kPi * r * r * r; }

TEST_F(GrvFeldTest, DichteOhneRadiusUndBeiRadius500) {
    CQAreaGrv* g = Neu("PLANET.ERDE");
    g->SetzeRadiusWerte(0.0);
    g->SetzeDichte(1.0e12);
    // Without a radius the cap cannot be computed from r, so the request of 1.0e12 ends at a fixed
    // density instead of a division by 0.
    EXPECT_DOUBLE_EQ(g->GibDichte(), E().GibDichteOhneRadius());

    g->SetzeRadiusWerte(500.0);
    g->SetzeDichte(1.0e12);
    const double t = area->GibMaxVg();
    const double gk = area->GibGravKonstante();
    // 500 lies above v_max: the squared form of the rule.
    EXPECT_DOUBLE_EQ(g->GibDichte(), 0.75 * 3.0 * t * t / (kPi * 4.0 * gk * 500.0 * 500.0));
    // The mass follows the capped density, not the requested one. With the cap falling as 1 / r^2
    // and the volume growing as r^3, it comes to 0.75 v_max^2 r / G, so 375 v_max^2 / G here.
    EXPECT_DOUBLE_EQ(g->GibMasse(), Volumen(500.0) * g->GibDichte());
    // A density below the cap is taken as it is; the share is capped at 1.
    g->SetzeDichte(2.0 * E().GibMaxPlaGa());
    // The share is the density divided by GibMaxPlaGa: 2.0 times that density is cut to 1, half of
    // it gives 0.5 below.
    EXPECT_DOUBLE_EQ(g->GibDichteAnteil(), 1.0);
    g->SetzeDichte(0.5 * E().GibMaxPlaGa());
    EXPECT_DOUBLE_EQ(g->GibDichteAnteil(), 0.5);
}

struct DrehFall {
    // Radius and spin before the change; rNeu is the radius asked for.
    double r;
    double w;
    double rNeu;
    double wErwartet;  // in units of v_max where vMax is set
    bool vMax;
    // Set where the spin bound at the old radius was hit; the bound at the new radius alone leaves
    // the flag off.
    bool exodusion;
};

class AreaGrvDrehung : public GrvFeldTest, public ::testing::WithParamInterface<DrehFall> {};

// Angular momentum is kept; the old radius bounds the spin by the speed
// left, the new one by v_max.
TEST_P(AreaGrvDrehung, RadiusAenderungBehaeltDrehimpuls) {
    const DrehFall& f = GetParam();
    area->SetzMaterie(false);
    CQAreaGrv* g = Neu("ASTEROID.FELS", f.r);
    g->SetzeDrehDxWert(f.w);
    g->SetzeRadius(f.rNeu);
    // The table holds v_max cases as a plain factor such as 1 / 20, because the speed itself is
    // known only once the area exists.
    const double erwartet = f.vMax ? f.wErwartet * area->GibMaxVg() : f.wErwartet;
    EXPECT_NEAR(g->GibDrehDx(), erwartet, 1e-12);
    EXPECT_DOUBLE_EQ(g->GibRadius(), f.rNeu);
    EXPECT_EQ(g->IstExodusion(), f.exodusion);
}

// Without a bound the new spin is w r^2 / rNeu^2: 0.001 x 400 / 100 = 0.004, with the sign kept.
// The fourth row gives 34 x 100 / 121 = 28.1 before the bound applies.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AreaGrvDrehung,
    ::testing::Values(DrehFall{20.0, 0.001, 10.0, 0.004, false, false},
                      DrehFall{20.0, -0.001, 10.0, -0.004, false, false},
                      // 4 x 5 at the old radius 20 exceeds v_max: (v_max - 0) / 20.
                      DrehFall{20.0, 5.0, 10.0, 1.0 / 20.0, true, true},
                      // 28.1 at the new radius 11 exceeds v_max alone: v_max / 11.
                      DrehFall{10.0, 34.0, 11.0, 1.0 / 11.0, true, false},
                      DrehFall{10.0, 0.0, 20.0, 0.0, false, false}),
    [](const auto& i) { return FallName("R", i.param.r, "W", i.param.w, "Neu", i.param.rNeu); });

TEST_F(GrvFeldTest, RadiusNullOderKleinerNimmtZufallsRadiusOhneDrehung) {
    CQAreaGrv* g = Neu("ASTEROID.NORMAL", 40.0);
    // A spin other than 0 is needed to see that nothing is converted: keeping the angular momentum
    // from radius 40 to 48 would turn 0.002 into about 0.0014.
    g->SetzeDrehDxWert(0.002);
    // The second pass starts from the radius 48 left by the first, so a negative radius must lead
    // to the same result as 0.
    for (double r : {0.0, -3.0}) {
        g->SetzeRadius(r);
        // Every draw 0: the lower end of the normal class.
        EXPECT_DOUBLE_EQ(g->GibRadius(), 48.0) << r;
        EXPECT_GT(g->GibVolumen(), 0.0) << r;
    }
    // No spin conservation towards a radius of 0.
    EXPECT_DOUBLE_EQ(g->GibDrehDx(), 0.002);
    EXPECT_FALSE(g->IstExodusion());
}

TEST_F(GrvFeldTest, DichteBehalteMasseMitMaterieHebtRadiusAuf15) {
    CQAreaGrv* g = Neu("ASTEROID.FELS", 10.0, 3.0);
    ASSERT_TRUE(g->IstMaterieAn());
    const double m = g->GibMasse();
    ASSERT_DOUBLE_EQ(m, Volumen(10.0) * 3.0);
    // Mass and density alone would give back the radius 10. The lower limit of 15 wins, and the
    // density pays for it: 3 x (10 / 15)^3 is about 0.89, with the mass unchanged. The return
    // value is the radius reached.
    EXPECT_DOUBLE_EQ(g->SetzeDichteBehalteMasse(3.0), 15.0);
    EXPECT_DOUBLE_EQ(g->GibRadius(), 15.0);
    EXPECT_DOUBLE_EQ(g->GibDichte(), m / Volumen(15.0));
    EXPECT_FALSE(g->IstExodusion());
    EXPECT_TRUE(g->IstFormNeu());
}

TEST_F(GrvFeldTest, DichteBehalteMasseUnterRhoHLoestAuf) {
    CQAreaGrv* g = Neu("ASTEROID.FELS", 10.0, 0.1);
    g->SetzeDichteBehalteMasse(0.1);
    // The body ends at the reference density instead of the 0.1 asked for, and the exodusion flag
    // goes with it; the two belong together.
    EXPECT_DOUBLE_EQ(g->GibDichte(), E().GibReferenzDichte());
    EXPECT_TRUE(g->IstExodusion());
}

TEST_F(GrvFeldTest, RadiusBehalteMasseOhneMaterieSpeichertNichts) {
    area->SetzMaterie(false);
    CQAreaGrv* g = Neu("ASTEROID.FELS", 20.0, 3.0);
    const double m = g->GibMasse();
    // Half the radius is an eighth of the volume, so keeping the mass would need the density 24.
    // With matter off that value is returned but not stored: the density stays 3 while the radius
    // does change.
    EXPECT_DOUBLE_EQ(g->SetzeRadiusBehalteMasse(10.0), m / Volumen(10.0));
    EXPECT_DOUBLE_EQ(g->GibDichte(), 3.0);
    EXPECT_DOUBLE_EQ(g->GibRadius(), 10.0);
}

TEST_F(GrvFeldTest, PasseRadiusAnUnterSchwelleAendertNichts) {
    CQAreaGrv* g = Neu("ASTEROID.FELS", 20.0, 3.0);
    // Both flags are cleared first, so that one found set afterwards can come only from the call
    // under test.
    g->SetzeFormNeu(false);
    g->SetzeNeuBerechnung(false);
    EXPECT_DOUBLE_EQ(g->PasseRadiusAn(5e-8), 20.0);
    EXPECT_FALSE(g->IstFormNeu());
    EXPECT_FALSE(g->IstNeuBerechnung());
    // A real gain grows the radius at the stored density; the mass stays.
    const double m = g->GibMasse();
    // A gain of 7 m makes 8 m in all; at the same density that is twice the radius, 20 to 40.
    // PasseRadiusAn() sizes the body for the gain but does not book it, so adding the mass is left
    // to the caller.
    const double r = g->PasseRadiusAn(m * 7.0);
    EXPECT_NEAR(r, 40.0, 1e-9);
    EXPECT_DOUBLE_EQ(g->GibMasse(), m);
    EXPECT_TRUE(g->IstFormNeu());
}

// Density 0 (type "other") and radius 0 have no radius or density to derive:
// the guards return what the body has.
TEST_F(GrvFeldTest, OhneDichteOderVolumenBleibtDerRadius) {
    CQAreaGrv* g = Neu("ASTEROID.FELS", 20.0, 3.0);
    // The new radius comes from mass / density, so a density of 0 must be caught before the
    // division; the old radius 20 is returned.
    EXPECT_DOUBLE_EQ(g->SetzeDichteBehalteMasse(0.0), 20.0);
    g->SetzeDichteWert(0.0);
    EXPECT_DOUBLE_EQ(g->PasseRadiusAn(100.0), 20.0);
    g->SetzeDichteWert(3.0);
    // The reverse case: a radius of 0 has no volume to spread the mass over, so the stored density
    // 3 comes back.
    EXPECT_DOUBLE_EQ(g->SetzeRadiusBehalteMasse(0.0), 3.0);
    EXPECT_TRUE(std::isfinite(g->GibDichte()));
}

TEST_F(GrvFeldTest, MegagravHatKeinenDichteAnteil) {
    CQAreaGrv* g = Neu("MEGAGRAV.NORMAL");
    EXPECT_DOUBLE_EQ(g->GibDichteAnteil(), 0.0);
    // Even an explicit calculation with a large density leaves the share at 0, so the kind is
    // decided before the density counts.
    g->BerechneDichteAnteil(1.0e9);
    EXPECT_DOUBLE_EQ(g->GibDichteAnteil(), 0.0);
}

TEST_F(GrvFeldTest, VerdichtungNullGibtDieDichteZurueck) {
    CQAreaGrv* g = Neu("ASTEROID.FELS");
    area->SetzVerdichtFaktor(0.0);
    EXPECT_DOUBLE_EQ(g->VerdichteteDichte(5.0), 5.0);
    EXPECT_DOUBLE_EQ(g->GibWirksamenVerdichtFaktor(), 0.0);
    // k = 1, condition 1: the next target above 1.0 is NrmAstGa.
    area->SetzVerdichtFaktor(1.0);
    const double e = E().GibNrmAstGa();
    // The rise is (1 - density / target)^9 of the density: close to a doubling far below the
    // target, fading to nothing as the density reaches it.
    EXPECT_DOUBLE_EQ(g->VerdichteteDichte(1.0), (std::pow(1.0 - 1.0 / e, 9.0) + 1.0) * 1.0);
    // A weak body is compressed harder.
    g->SetzeZustand(-0.2);
    // The ninth root keeps the effect small: 0.7 gives a factor of about 1.04 instead of 1.
    EXPECT_DOUBLE_EQ(g->GibWirksamenVerdichtFaktor(), 1.0 / std::pow(0.7, 1.0 / 9.0));
}

TEST_F(GrvFeldTest, KollapsTempoAusFluchtUndDrehung) {
    CQAreaGrv* g = Neu("PLANET.ERDE");
    g->SetzeMassen(1.0e9, 1.0e9);
    g->SetzeDrehDxWert(0.5);
    g->BerechneGammaFaktor(0.0);
    const double gk = area->GibGravKonstante();
    const double flucht = std::sqrt(gk * 1.0e9 / 64.0);
    // The larger of two speeds counts: sqrt(G m / r), and the rim speed r w = 64 x 0.5 = 32. A
    // fast spin can therefore set the result for a light body.
    EXPECT_DOUBLE_EQ(g->GibKollapsTempo(), std::max(flucht, 64.0 * 0.5));
}

struct ZufallsFall {
    const char* typName;
    int32_t ecken;
    int32_t periode;
};

class AreaGrvZufall : public GrvFeldTest, public ::testing::WithParamInterface<ZufallsFall> {};

// With no numbers in the ring each draw is 0, so the corner count and the period show the lower
// limits for the kind.
TEST_P(AreaGrvZufall, LeererRingGibtDieUntereGrenze) {
    CQAreaGrv* g = Neu(GetParam().typName);
    EXPECT_EQ(g->ZufallsEckenZahl(), GetParam().ecken);
    EXPECT_EQ(g->ZufallsPeriode(), GetParam().periode);
}

INSTANTIATE_TEST_SUITE_P(Arten, AreaGrvZufall,
                         ::testing::Values(ZufallsFall{"ASTEROID.NORMAL", 11, 275},
                                           ZufallsFall{"ASTEROID.SCHROTT", 0, 275},
                                           ZufallsFall{"PLANET.NORMAL", 0, 175},
                                           ZufallsFall{"GRAVITATOR.NORMAL", 0, 125},
                                           ZufallsFall{"MEGAGRAV.NORMAL", 0, 75}),
                         [](const auto& i) { return FallName(i.param.typName); });

// ------------------------------------------------------------ regeneration

TEST_F(GrvFeldTest, RegenerationNurBeiSchadenOderRocheUndWennFaellig) {
    CQAreaGrv* g = Neu("ASTEROID.FELS");
    CQAreaGrvEigen* e = g->GibEigen();
    g->SetzEreignisJetzt(true);
    // The refused call must leave the due flag standing: the next call succeeds without setting it
    // again.
    EXPECT_FALSE(e->EreignisAsteroid());  // intact, no Roche flag
    g->SetzeRocheGrenze(true);
    EXPECT_TRUE(e->EreignisAsteroid());
    EXPECT_FALSE(g->IstEreignisJetzt());
    // The event uses up the due flag and sets a new period. The id is added to the drawn 275, so
    // bodies with equal draws still get different periods.
    EXPECT_EQ(g->GibPeriode(), 275 + static_cast<int32_t>(g->GibId()));
    // Not due now.
    EXPECT_FALSE(e->EreignisAsteroid());
}

// The level switch on (its default): the condition rises, nothing else.
TEST_F(GrvFeldTest, RegenerationNurAutomatischHebtNurDenZustand) {
    // A density that would otherwise disperse the body.
    CQAreaGrv* g = Neu("ASTEROID.FELS", 20.0, 3.0);
    g->SetzeDichteWert(0.5 * E().GibReferenzDichte());
    g->SetzeZustand(-0.5);
    g->SetzEreignisJetzt(true);
    EXPECT_TRUE(g->GibEigen()->EreignisAsteroid());
    // The negative condition -0.5 comes back as positive 0.5 plus one repair step.
    EXPECT_DOUBLE_EQ(g->GibZustand(), 0.5 + g->GibAutoReparatur());
    EXPECT_FALSE(g->IstZerstoert());
    EXPECT_TRUE(g->IstGravEnergieAnfrage());
}

TEST_F(GrvFeldTest, RegenerationNahBeiNormalHebtDenZustand) {
    // With the level switch off the density takes part in the decision. At exactly NrmAstGa the
    // condition still rises, and the fragment generation falls by one as well.
    area->HolAreaObj()->SetzRegenAstrNurAutoVb(0);
    CQAreaGrv* g = Neu("ASTEROID.FELS", 20.0, E().GibNrmAstGa());
    g->SetzeZustand(-0.5);
    g->SetzeFragmentGeneration(2);
    g->SetzEreignisJetzt(true);
    EXPECT_TRUE(g->GibEigen()->EreignisAsteroid());
    EXPECT_DOUBLE_EQ(g->GibZustand(), 0.5 + g->GibAutoReparatur());
    EXPECT_EQ(g->GibFragmentGeneration(), 1);
    EXPECT_TRUE(g->IstGravEnergieAnfrage());
}

TEST_F(GrvFeldTest, KleinerPlanetWirdLeichter) {
    area->HolAreaObj()->SetzRegenPlanNurAutoVb(0);
    area->SetzVerdichtFaktor(1.0);
    CQAreaGrv* g = Neu("PLANET.ERDE", 40.0, 2.0 * E().GibNrmPlaGa());
    g->SetzeZustand(-0.9);
    g->SetzEreignisJetzt(true);
    const double vorher = g->GibDichte();
    ASSERT_TRUE(g->GibEigen()->EreignisPlanet());
    // For radius 40 the power is about 0.37, so a compression factor of 1 would leave some 63
    // percent of the density. The factor is read after the event and depends on the condition, so
    // the comparison also needs a condition the event did not change.
    const double f = 1.0 - std::pow(1.0 - 40.0 / 384.0, 9.0) * g->GibWirksamenVerdichtFaktor();
    EXPECT_NEAR(g->GibDichte(), f * vorher, 1e-9 * vorher);
    EXPECT_LT(g->GibZustandAnzeige(), 0.9 + 1e-12);
}

TEST_F(GrvFeldTest, VerdichteterGetragenerAsteroidLoestSich) {
    area->HolAreaObj()->SetzRegenAstrNurAutoVb(0);
    area->SetzVerdichtFaktor(1.0);
    CQAreaGrv* traeger = Neu("PLANET.ERDE", 40.0, E().GibNrmPlaGa());
    CQAreaGrv* g = Neu("ASTEROID.FELS", 20.0, 0.5 * E().GibNrmAstGa());
    traeger->ErzeugeKoppelung()->Aufnehmen(g, 0.0, 100.0, 0.0, false, false, false, false, false);
    g->SetzeZustand(-0.9);
    g->SetzEreignisJetzt(true);
    const double vorher = g->GibDichte();
    ASSERT_TRUE(g->GibEigen()->EreignisAsteroid());
    // The release order below is tied to a changed density; if the density stood still, the rest
    // of the test would say nothing.
    ASSERT_NE(g->GibDichte(), vorher);
    const auto& auftraege = area->HolAreaObj()->KoppelAuftraege();
    ASSERT_EQ(auftraege.size(), 1u);
    EXPECT_EQ(auftraege[0].lErstes, g->GibId());
    // A second id of 0 names no partner: the order carries just the asteroid to be released.
    EXPECT_EQ(auftraege[0].lZweites, 0u);
    EXPECT_EQ(auftraege[0].lArt, KoppelAuftrag::Loesen);
}

TEST_F(GrvFeldTest, DichterAsteroidWirdPlanet) {
    area->HolAreaObj()->SetzRegenAstrNurAutoVb(0);
    CQAreaGrv* g = Neu("ASTEROID.FELS", 20.0, 3.0);
    g->SetzeDichteWert(2.0 * E().GibMinPlaGa());
    g->SetzeZustand(-0.9);
    g->SetzEreignisJetzt(true);
    // A factor of 0 returns densities unchanged, so the change of type comes from the density set
    // above and not from compression during the event.
    area->SetzVerdichtFaktor(0.0);
    ASSERT_TRUE(g->GibEigen()->EreignisAsteroid());
    EXPECT_EQ(g->GibTypus(), CQMobGeo::TypPlanet);
    EXPECT_EQ(g->GibLayer(), 1101);
}

TEST_F(GrvFeldTest, ZerfallUnterRhoH) {
    area->HolAreaObj()->SetzRegenAstrNurAutoVb(0);
    CQAreaGrv* g = Neu("ASTEROID.FELS", 20.0, 3.0);
    // The same density as in the test with the level switch on, where the body survives; with the
    // switch off it is destroyed.
    g->SetzeDichteWert(0.5 * E().GibReferenzDichte());
    g->SetzeZustand(-0.9);
    g->SetzEreignisJetzt(true);
    ASSERT_TRUE(g->GibEigen()->EreignisAsteroid());
    EXPECT_TRUE(g->IstZerstoert());
}

}  // namespace
