// Matter of bodies: Roche limits and rings, the exchange step, fusion and the
// number merge, the take-up of a craft and matter ejection.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvMtrie.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMbl.h"
#include "tests/bodies/GrvFeld.h"
#include "tests/common/FallName.h"

namespace {

// Fixture on top of GrvFeldTest: it supplies bodies at rest, a craft of chosen mass and counts of
// the balls in the registry. The tests set up one or two bodies, call one step of HolMaterie()
// directly and read the flags and values left behind, so no test depends on a whole simulation
// step.
class Materie : public GrvFeldTest {
protected:
    CQTamerixAreaObj* Reg() const { return area->HolAreaObj(); }
    // A body at rest at p.
    CQAreaGrv* Koerper(const char* typ, const CQPunkt& p, double radius = 0.0, double dichte = 0.0) {
        CQAreaGrv* g = Neu(typ, radius, dichte);
        g->SetzePositionUndBild(p);
        // Zero speed matters to the ring test, which compares a ball's own speed with the circular
        // orbit speed. That holds only while the central body does not move.
        g->SetzeStartGeschwindigkeit(0.0);
        return g;
    }
    // Both mass values get the same figure, so a test can expect the body to gain exactly the mass
    // passed in here.
    CQAreaMbl* Craft(const CQPunkt& p, double masse) {
        auto* m = new CQAreaMbl(area.get(), 1, CQString("AREAMOBIL"));
        m->SetzeRadius(6.0);
        m->SetzeMassen(masse, masse);
        m->SetzePosition(p);
        return m;
    }
    // Matches the whole name, so "RRING1" does not also count "RRING10" to "RRING19".
    int Baelle(const char* name) const {
        int n = 0;
        for (const CQAreaKug* k : Reg()->GibKugListe())
            if (k->GibName().GibText() == name) ++n;
        return n;
    }
    int RingBaelle() const {
        int n = 0;
        // rfind with start 0 can match only at the very beginning, which makes this a prefix test:
        // balls of both rings count, whatever their number.
        for (const CQAreaKug* k : Reg()->GibKugListe())
            if (k->GibName().GibText().rfind("RRING", 0) == 0) ++n;
        return n;
    }
};

}  // namespace

// ------------------------------------------------------------ Roche limits and rings

TEST_F(Materie, RocheGrenzenAusRadiusUndDichte) {
    CQAreaGrv* p = Koerper("PLANET.ERDE", CQPunkt(4000.0, 3000.0));
    // Each limit is R times the Roche constant times the cube root of density over its own
    // divisor, C for the outer and D for the inner limit. Eight times the density would double
    // both.
    const double d0 = p->GibRadius() * E().GibRocheKonstante();
    EXPECT_DOUBLE_EQ(p->GibRocheAussen(), d0 * std::cbrt(p->GibDichte() / E().GibRocheC()));
    EXPECT_DOUBLE_EQ(p->GibRocheInnen(), d0 * std::cbrt(p->GibDichte() / E().GibRocheD()));
    EXPECT_DOUBLE_EQ(p->HolMaterie()->GibRocheInnen(), p->GibRocheInnen());
    // Thin enough that the inner limit is not above 1.05 R: none at all.
    const double duenn = E().GibRocheD() * std::pow(1.05 / E().GibRocheKonstante(), 3.0);
    // This density solves constant x cbrt(rho / D) = 1.05, so the inner limit falls exactly on the
    // bound. The bound itself still counts as too close, and the outer limit is dropped together
    // with the inner one.
    p->SetzeDichte(duenn);
    EXPECT_EQ(p->GibRocheInnen(), -1.0);
    EXPECT_EQ(p->GibRocheAussen(), -1.0);
    // One percent more density raises the cube root by about a third of a percent, which puts the
    // inner limit near 1.0535 R, just past the bound.
    p->SetzeDichte(duenn * 1.01);
    EXPECT_GT(p->GibRocheInnen(), 1.05 * p->GibRadius());
}

// The limits are not stored: binding the registry to its area after
// loading finds them again.
TEST_F(Materie, RocheGrenzenNachDemBinden) {
    CQAreaGrv* p = Koerper("PLANET.ERDE", CQPunkt(4000.0, 3000.0));
    const double innen = p->GibRocheInnen();
    const double aussen = p->GibRocheAussen();
    // Without this guard a body that has no limits would pass, since -1 before and -1 after look
    // the same as a successful recalculation.
    ASSERT_GT(innen, 0.0);
    // Wipes both values to the "no limits" mark, so the figures read below can only come from
    // SetzBesitzer.
    p->SetzeRocheGrenzen(-1.0, -1.0);
    Reg()->SetzBesitzer(area.get());
    EXPECT_DOUBLE_EQ(p->GibRocheInnen(), innen);
    EXPECT_DOUBLE_EQ(p->GibRocheAussen(), aussen);
}

struct RingFall {
    const char* name;
    const char* typ;
    // Otherwise the least number of balls in the first ring, which depends on the kind of body.
    int32_t mindestens;  // 0: no rings
    bool gravitation;
    bool roche;
    bool duenn;          // inner limit not above 1.05 R
};

class Ringe : public Materie, public ::testing::WithParamInterface<RingFall> {};

// Every draw is 0: the first ring holds max(minimum, trunc(2 pi a / 180)).
TEST_P(Ringe, ErsterUndZweiterRing) {
    const RingFall& f = GetParam();
    area->SetzGravitation(f.gravitation);
    area->SetzRocheGrenze(f.roche);
    CQAreaGrv* g = Koerper(f.typ, CQPunkt(4000.0, 3000.0));
    // Half the threshold density gives cbrt(0.5) x 1.05, about 0.83 R for the inner limit, well
    // under the bound and clear of rounding.
    if (f.duenn) g->SetzeDichte(0.5 * E().GibRocheD() * std::pow(1.05 / E().GibRocheKonstante(), 3.0));
    g->HolMaterie()->ErzeugeRinge(true);
    // Has to return before the limits are used: in the thin case both are -1, and the ball counts
    // below would mean nothing.
    if (f.mindestens == 0) {
        EXPECT_EQ(RingBaelle(), 0);
        return;
    }
    const double a = g->GibRocheInnen();
    const double b = g->GibRocheAussen();
    ASSERT_GT(a, 0.0);
    // The circumference share is cut at 47 before the minimum applies, so n lies between the
    // minimum and 47. With a = 1000, 2 pi a / 180 is 34.9 and gives 34: a planet (minimum 7) gets
    // 34 balls, a megagrav (minimum 47) gets 47.
    const int32_t n = std::max(f.mindestens, static_cast<int32_t>(std::min(2.0 * kPi * a / 180.0, 47.0)));
    // The second ring grows with the ratio of the limits, truncated: n = 34 and b = 1.5 a would
    // give 51.
    const int32_t n2 = static_cast<int32_t>(b / a * n);
    EXPECT_GE(n, f.mindestens);
    EXPECT_EQ(RingBaelle(), n + n2);
    // Both rings count from 1; the second is the larger.
    EXPECT_EQ(Baelle("RRING1"), 2);
    // The last number of the first ring also occurs in the longer second one, hence 2. The last
    // number of the second ring occurs once, which needs n2 to be greater than n.
    EXPECT_EQ(Baelle(("RRING" + std::to_string(n)).c_str()), 2);
    EXPECT_EQ(Baelle(("RRING" + std::to_string(n2)).c_str()), 1);
    // The first ring's balls come first; all on circular orbits in their
    // bands (every draw 0: at the band's lower end), endless.
    const double gk = area->GibGravKonstante();
    int i = 0;
    for (const CQAreaKug* k : Reg()->GibKugListe()) {
        const double d = k->GibPosition().Abstand(g->GibPosition());
        // Relies on the registry's list keeping the order of creation: index 0 to n - 1 must lie
        // at the inner limit, the rest at three quarters of the outer one.
        EXPECT_NEAR(d, i < n ? a : 0.75 * b, 1e-9 * b) << i;
        EXPECT_NEAR(k->GibGeschwindigkeit(), std::sqrt(gk * g->GibMasse() / d), 1e-9) << i;
        EXPECT_EQ(k->GibLebensdauer(), -1);
        ++i;
    }
}

// The zero cases differ from a case with rings in one respect each: the two switch cases repeat
// the gravitator, the thin one repeats the planet, and the asteroid has both switches on, so its
// kind alone keeps it without rings.
INSTANTIATE_TEST_SUITE_P(
    Arten, Ringe,
    ::testing::Values(RingFall{"Planet", "PLANET.ERDE", 7, true, true, false},
                      RingFall{"Gravitator", "GRAVITATOR.SONNE", 19, true, true, false},
                      RingFall{"Megagrav", "MEGAGRAV.NORMAL", 47, true, true, false},
                      RingFall{"Asteroid", "ASTEROID.FELS", 0, true, true, false},
                      RingFall{"RocheAus", "GRAVITATOR.SONNE", 0, true, false, false},
                      RingFall{"GravitationAus", "GRAVITATOR.SONNE", 0, false, true, false},
                      RingFall{"OhneGrenzen", "PLANET.ERDE", 0, true, true, true}),
    [](const auto& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ exchange step

struct VerdichtFall {
    const char* name;
    const char* typ;
    double dichte;       // in units of NrmAstGa
    double faktor;       // the area's compression factor
    bool kontakt;
    bool ergebnis;
    bool explosion, gravEnergie, fertig;
    double verlust;      // condition lost, in units of the small value
};

class Verdichtung : public Materie, public ::testing::WithParamInterface<VerdichtFall> {};

TEST_P(Verdichtung, DichteZurVerdichtetenDichte) {
    const VerdichtFall& f = GetParam();
    area->SetzVerdichtFaktor(f.faktor);
    CQAreaGrv* g = Koerper(f.typ, CQPunkt(4000.0, 3000.0), 20.0);
    g->SetzeDichte(f.dichte * E().GibNrmAstGa());
    g->SetzeAutoReparatur(0.01);
    // A negative argument sets the condition to its magnitude: the case that loses nothing reads
    // 0.8 afterwards. Starting below full leaves room to see a loss of 11 x 0.01, down to 0.69.
    g->SetzeZustand(-0.8);
    g->SetzeKontakt(f.kontakt);
    const double rho = g->GibDichte();
    // Must be taken before the step, because Verdichte changes the density this target is worked
    // out from. The contact flag is already set by then, as it changes what an asteroid aims at.
    const double rhoC = g->VerdichteteDichte(rho);
    const double masse = g->GibMasse();

    EXPECT_EQ(g->HolMaterie()->Verdichte(), f.ergebnis);
    // With factor 20 the target is 1 + 20 / 512 = 1.039 rho; the jump of 0.039 rho exceeds 0.0075
    // x 2.039 rho = 0.0153 rho and explodes. With factor 1 the jump is only 0.002 rho against
    // 0.015 rho, so gravitational energy is requested instead.
    EXPECT_EQ(g->IstExplosionsAnfrage(), f.explosion);
    EXPECT_EQ(g->IstGravEnergieAnfrage(), f.gravEnergie);
    EXPECT_EQ(g->IstFertig(), f.fertig);
    // The losses add up: compressing costs one unit, contact costs an asteroid ten more. Contact
    // with factor 0 therefore costs 10, contact with compression 11, while a planet in contact
    // pays only the 1.
    EXPECT_NEAR(g->GibZustand(), 0.8 - f.verlust * 0.01, 1e-12);
    EXPECT_DOUBLE_EQ(g->GibMasse(), masse);
    // A target closer than 0.001 is left alone, so the density must then be the old value exactly
    // and not merely near it.
    if (std::fabs(rhoC - rho) < 0.001) EXPECT_DOUBLE_EQ(g->GibDichte(), rho);
    else EXPECT_NEAR(g->GibDichte(), rhoC, 1e-9 * rhoC);
}

// Half NrmAstGa compresses toward NrmAstGa by (k / 512 + 1); above
// 0.0075 (rho + rho_c) is an explosion. In contact an asteroid aims at
// NrmPlaGa and is finished once at MinPlaGa.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Verdichtung,
    ::testing::Values(VerdichtFall{"OhneFaktorNichts", "ASTEROID.FELS", 0.5, 0.0, false, false, false, false, false, 0.0},
                      VerdichtFall{"SprungExplodiert", "ASTEROID.FELS", 0.5, 20.0, false, true, true, false, false, 1.0},
                      VerdichtFall{"KleinGravEnergie", "ASTEROID.FELS", 0.5, 1.0, false, false, false, true, false, 1.0},
                      VerdichtFall{"KontaktOhneAnfrage", "PLANET.ERDE", 50.0, 1.0, true, false, false, false, false, 1.0},
                      VerdichtFall{"AsteroidKontaktVerliert", "ASTEROID.FELS", 0.5, 0.0, true, false, false, false, false, 10.0},
                      VerdichtFall{"AsteroidKontaktFertig", "ASTEROID.FELS", 40.0, 1.0, true, false, false, false, true, 11.0}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Materie, VerdichteOhneMaterieTutNichts) {
    area->SetzVerdichtFaktor(20.0);
    CQAreaGrv* g = Koerper("ASTEROID.FELS", CQPunkt(4000.0, 3000.0), 20.0);
    g->SetzeDichte(0.5 * E().GibNrmAstGa());
    // Everything else equals the SprungExplodiert case, which does explode, so the missing
    // explosion is down to this switch alone.
    area->SetzMaterie(false);
    const double rho = g->GibDichte();
    EXPECT_FALSE(g->HolMaterie()->Verdichte());
    EXPECT_DOUBLE_EQ(g->GibDichte(), rho);
    EXPECT_FALSE(g->IstExplosionsAnfrage());
}

// ------------------------------------------------------------ fusion

struct ZahlFall {
    const char* name;
    const char* nameS;   // the survivor, this body
    const char* nameA;
    // After "PG" the next character is the operator applied to the two numbers.
    const char* partner; // the other body's last collision partner
    double x;            // the survivor's x; the field's centre lies at 4000
    int64_t erwartet;
};

class ZahlenFusion : public Materie, public ::testing::WithParamInterface<ZahlFall> {};

TEST_P(ZahlenFusion, NamenVerschmelzenMassenBleiben) {
    const ZahlFall& f = GetParam();
    // The larger radius makes this the heavier of two asteroids, so it is the one that survives
    // and carries the result.
    CQAreaGrv* s = Koerper("ASTEROID.FELS", CQPunkt(f.x, 3000.0), 30.0);
    CQAreaGrv* a = Koerper("ASTEROID.FELS", CQPunkt(f.x + 40.0, 3000.0), 20.0);
    s->SetzeName(f.nameS);
    a->SetzeName(f.nameA);
    a->SetzePartnerName(f.partner);
    // The contact flag selects the number merge. ZahlenOhneKontaktVerschmelzenMassen leaves it
    // out, and the same two names then merge by mass.
    a->SetzeKontakt(true);
    const double ms = s->GibMasse();
    const double ma = a->GibMasse();
    s->HolMaterie()->Fusion(a);
    // The digits after the point are the survivor's own id, so the old suffix such as ".7" is
    // replaced along with the number.
    EXPECT_EQ(s->GibName().GibText(), "aa" + std::to_string(f.erwartet) + "." + std::to_string(s->GibId()) + "aa");
    EXPECT_TRUE(s->IstFertig());
    EXPECT_TRUE(a->IstExodusion());
    EXPECT_FALSE(s->IstExodusion());
    // In a number merge the other body goes without handing over its mass, unlike in the plain
    // fusion.
    EXPECT_DOUBLE_EQ(s->GibMasse(), ms);
    EXPECT_DOUBLE_EQ(a->GibMasse(), ma);
}

// Minus takes the distance between the numbers, so 12 and 3 give 9 in either order. Division by
// zero and an unknown sign give 0. A name without a point yields only its first digit: "aa12aa"
// counts as 1, and 1 x 3 = 3. The overflow case would be about 1e16.
INSTANTIATE_TEST_SUITE_P(
    Rechnungen, ZahlenFusion,
    ::testing::Values(ZahlFall{"Mal", "aa12.7aa", "aa3.8aa", "PG*", 1000.0, 36},
                      ZahlFall{"Minus", "aa12.7aa", "aa3.8aa", "PG-", 1000.0, 9},
                      ZahlFall{"MinusUmgekehrt", "aa3.7aa", "aa12.8aa", "PG-", 1000.0, 9},
                      ZahlFall{"Geteilt", "aa12.7aa", "aa3.8aa", "PG/", 1000.0, 4},
                      ZahlFall{"Plus", "aa12.7aa", "aa3.8aa", "PG+", 1000.0, 15},
                      ZahlFall{"DurchNull", "aa12.7aa", "aa0.8aa", "PG/", 1000.0, 0},
                      ZahlFall{"AnderesZeichen", "aa12.7aa", "aa3.8aa", "PG?", 1000.0, 0},
                      ZahlFall{"OhnePunktEineZiffer", "aa12aa", "aa3.8aa", "PG*", 1000.0, 3},
                      ZahlFall{"OhneGeneratorRechtsPlus", "aa12.7aa", "aa3.8aa", "Fels", 3900.0, 15},
                      ZahlFall{"OhneGeneratorLinksMal", "aa12.7aa", "aa3.8aa", "", 3800.0, 36},
                      // 64-bit product held at the int32 limit.
                      ZahlFall{"Ueberlauf", "aa99999999.7aa", "aa99999999.8aa", "PG*", 1000.0, 2147483647}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Materie, ZahlenOhneKontaktVerschmelzenMassen) {
    CQAreaGrv* s = Koerper("ASTEROID.FELS", CQPunkt(1000.0, 3000.0), 30.0);
    CQAreaGrv* a = Koerper("ASTEROID.FELS", CQPunkt(1040.0, 3000.0), 20.0);
    s->SetzeName("aa12.7aa");
    a->SetzeName("aa3.8aa");
    // Summed beforehand, because Fusion writes the new mass into the survivor.
    const double summe = s->GibMasse() + a->GibMasse();
    s->HolMaterie()->Fusion(a);
    EXPECT_EQ(s->GibName().GibText(), "aa12.7aa");
    EXPECT_DOUBLE_EQ(s->GibMasse(), summe);
}

struct UeberlebensFall {
    const char* name;
    // Masses of this body and of the argument, set directly because both have the same radius.
    double mB, mO;
    bool mega;       // this body is a megagrav
    bool bleibtB;
};

class FusionUeberlebt : public Materie, public ::testing::WithParamInterface<UeberlebensFall> {};

TEST_P(FusionUeberlebt, SchwererNimmtDieMasse) {
    const UeberlebensFall& f = GetParam();
    CQAreaGrv* b = Koerper(f.mega ? "MEGAGRAV.NORMAL" : "ASTEROID.FELS", CQPunkt(1000.0, 3000.0), 30.0);
    CQAreaGrv* o = Koerper("ASTEROID.FELS", CQPunkt(1100.0, 3000.0), 30.0);
    b->SetzeMassen(f.mB, f.mB);
    o->SetzeMassen(f.mO, f.mO);
    // Cleared so that the check below shows what Fusion records: the survivor's mass before the
    // merge, not the sum. For 2e5 and 1e5 the mass becomes 3e5 and the maximum 2e5.
    b->SetzeMasseMax(0.0);
    o->SetzeMasseMax(0.0);
    b->HolMaterie()->Fusion(o);
    CQAreaGrv* s = f.bleibtB ? b : o;
    CQAreaGrv* a = f.bleibtB ? o : b;
    EXPECT_DOUBLE_EQ(s->GibMasse(), f.mB + f.mO);
    EXPECT_DOUBLE_EQ(s->GibMasseMax(), f.bleibtB ? f.mB : f.mO);
    EXPECT_TRUE(a->IstExodusion());
    EXPECT_FALSE(s->IstExodusion());
    EXPECT_FALSE(s->IstFertig());
    // The density follows the new mass at the radius kept.
    EXPECT_DOUBLE_EQ(s->GibRadius(), 30.0);
    EXPECT_NEAR(s->GibDichte(), s->GibMasse() / s->GibVolumen(), 1e-12 * s->GibDichte());
}

// The heavier body survives and a tie goes to the argument, not to the body the call runs on. A
// megagrav survives even at half the other's mass.
INSTANTIATE_TEST_SUITE_P(
    Massen, FusionUeberlebt,
    ::testing::Values(UeberlebensFall{"Schwerer", 2e5, 1e5, false, true},
                      UeberlebensFall{"Leichter", 1e5, 2e5, false, false},
                      UeberlebensFall{"GleichDasArgument", 1e5, 1e5, false, false},
                      UeberlebensFall{"MegagravLeichter", 1e5, 2e5, true, true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Materie, FusionGekoppelterLoestNur) {
    CQAreaGrv* b = Koerper("ASTEROID.FELS", CQPunkt(1000.0, 3000.0), 30.0);
    CQAreaGrv* o = Koerper("ASTEROID.FELS", CQPunkt(1100.0, 3000.0), 20.0);
    b->Kopple(o, true, false, false, false, false, 1.0);
    ASSERT_TRUE(o->IstGekoppelt());
    const double mb = b->GibMasse();
    // For a coupled pair the call ends at the uncoupling: no mass moves and neither body goes,
    // although the same pair uncoupled would merge.
    b->HolMaterie()->Fusion(o);
    EXPECT_FALSE(o->IstGekoppelt());
    EXPECT_FALSE(b->IstGekoppelt());
    EXPECT_DOUBLE_EQ(b->GibMasse(), mb);
    EXPECT_FALSE(o->IstExodusion());
    EXPECT_FALSE(b->IstExodusion());
}

// A number in tow touching another: only where a planet generator holds the
// other do the two merge, the tow ending; the merged number takes the held
// one's place and hold.
struct SchleppFall {
    const char* name;
    bool gefangen;          // the other held: caught, its partner a generator
    const char* partner;    // the other's partner name
    bool geschlepptUeberlebt;
    const char* erwartet;   // the survivor's number, empty: no merge
    bool vomGehaltenen = false;  // the merge runs on the held one
};

class ZahlImSchlepp : public Materie, public ::testing::WithParamInterface<SchleppFall> {};

TEST_P(ZahlImSchlepp, VerschmilztNurImGenerator) {
    const SchleppFall& f = GetParam();
    CQAreaMbl* schlepper = Craft(CQPunkt(900.0, 3000.0), 1e3);
    // The radii decide who survives: the body with 30 is the heavier one, in tow or held.
    CQAreaGrv* zahl = Koerper("ASTEROID.FELS", CQPunkt(1000.0, 3000.0), f.geschlepptUeberlebt ? 30.0 : 20.0);
    CQAreaGrv* gehalten = Koerper("ASTEROID.FELS", CQPunkt(1040.0, 3010.0), f.geschlepptUeberlebt ? 20.0 : 30.0);
    zahl->SetzeName("aa2.7aa");
    gehalten->SetzeName("aa3.8aa");
    gehalten->SetzePartnerName(f.partner);
    gehalten->SetzeGefangen(f.gefangen);
    // Speed and direction are set on the held body only, so finding them on the survivor later
    // proves that they were handed over.
    gehalten->SetzeGeschwindigkeit(0.25);
    gehalten->SetzeRichtung(1.0);
    zahl->SetzeKontakt(true);
    schlepper->Kopple(zahl, false, false, false, true, true, 1.0);
    ASSERT_TRUE(zahl->IstGekoppelt());
    // The merge may start from either side and must give the same survivor and the same hold.
    if (f.vomGehaltenen) gehalten->HolMaterie()->Fusion(zahl);
    else zahl->HolMaterie()->Fusion(gehalten);
    // The tow ends in every case, including those where the numbers do not merge.
    EXPECT_FALSE(zahl->IstGekoppelt());
    EXPECT_EQ(schlepper->GibKoppelung(), nullptr);
    CQAreaGrv* s = f.geschlepptUeberlebt ? zahl : gehalten;
    CQAreaGrv* a = f.geschlepptUeberlebt ? gehalten : zahl;
    if (*f.erwartet == 0) {
        EXPECT_FALSE(zahl->IstExodusion());
        EXPECT_FALSE(gehalten->IstExodusion());
        EXPECT_EQ(zahl->GibName().GibText(), "aa2.7aa");
        return;
    }
    EXPECT_TRUE(a->IstExodusion());
    EXPECT_EQ(s->GibName().GibText(), std::string("aa") + f.erwartet + "." + std::to_string(s->GibId()) + "aa");
    EXPECT_TRUE(s->IstGefangen());
    EXPECT_EQ(s->GibPartnerName().GibText(), f.partner);
    // Holds for the towed number too, which started at (1000, 3000) and has to move to the held
    // one's place.
    EXPECT_EQ(s->GibPosition().X(), 1040.0);
    EXPECT_EQ(s->GibPosition().Y(), 3010.0);
    EXPECT_DOUBLE_EQ(s->GibGeschwindigkeit(), 0.25);
    EXPECT_DOUBLE_EQ(s->GibRichtung(), 1.0);
}

// Being caught and having a "PG" partner are both required; the last two cases each lack one of
// them and leave both numbers alone. Results: 2 x 3 = 6, and the distance of 2 and 3 is 1.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ZahlImSchlepp,
    ::testing::Values(SchleppFall{"ImGeneratorGehaltenUeberlebt", true, "PG*", false, "6"},
                      SchleppFall{"ImGeneratorGeschlepptUeberlebt", true, "PG-", true, "1"},
                      SchleppFall{"AmGehaltenenGeschlepptUeberlebt", true, "PG*", true, "6", true},
                      SchleppFall{"ImOffenenRaum", false, "", false, ""},
                      SchleppFall{"GefangenOhneGenerator", true, "Fels", false, ""},
                      SchleppFall{"GeneratorNameOhneFang", false, "PG+", false, ""}),
    [](const auto& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ take-up of a craft

TEST_F(Materie, PlanetNimmtDieMasseDesFahrzeugs) {
    CQAreaGrv* p = Koerper("PLANET.ERDE", CQPunkt(4000.0, 3000.0));
    CQAreaMbl* c = Craft(CQPunkt(4100.0, 3000.0), 5e4);
    const double m = p->GibMasse();
    const double r = p->GibRadius();
    // Cleared first, so that the flag checked below must have been raised by the take-up.
    p->SetzeNeuBerechnung(false);
    p->HolMaterie()->TauscheMitMbl(c);
    EXPECT_DOUBLE_EQ(p->GibMasse(), m + 5e4);
    EXPECT_DOUBLE_EQ(p->GibRadius(), r);
    EXPECT_TRUE(p->IstExplosionsAnfrage());
    EXPECT_TRUE(p->IstNeuBerechnung());
    EXPECT_TRUE(c->IstExodusion());
    EXPECT_FALSE(p->IstExodusion());
}

TEST_F(Materie, LeichteSummeLaesstBeideVerschwinden) {
    CQAreaGrv* g = Koerper("ASTEROID.FELS", CQPunkt(4000.0, 3000.0), 20.0);
    const double teilchen = E().GibMinTeilchenMasse();
    // A quarter plus the craft's half makes 0.75 of the smallest particle mass, too little for a
    // body to remain, so both go and no explosion is requested.
    g->SetzeMasseWert(0.25 * teilchen);
    CQAreaMbl* c = Craft(CQPunkt(4030.0, 3000.0), 0.5 * teilchen);
    g->HolMaterie()->TauscheMitMbl(c);
    EXPECT_TRUE(g->IstExodusion());
    EXPECT_TRUE(c->IstExodusion());
    EXPECT_FALSE(g->IstExplosionsAnfrage());
}

TEST_F(Materie, AsteroidNimmtFahrzeugMitDrehung) {
    CQAreaGrv* g = Koerper("ASTEROID.FELS", CQPunkt(4000.0, 3000.0), 20.0);
    g->SetzeDrehDxWert(0.0);
    CQAreaMbl* c = Craft(CQPunkt(4030.0, 3000.0), 0.1 * g->GibMasse());
    const double m = g->GibMasse();
    g->HolMaterie()->TauscheMitMbl(c);
    // The craft's mass is read after the take-up: it is marked to go but keeps its own mass value.
    EXPECT_DOUBLE_EQ(g->GibMasse(), m + c->GibMasse());
    EXPECT_TRUE(g->IstExplosionsAnfrage());
    EXPECT_TRUE(c->IstExodusion());
    // IstExodus is a different flag from IstExodusion; it is raised when the spin has to be
    // limited, as the next test shows.
    EXPECT_FALSE(g->IstExodus());
    EXPECT_GT(g->GibDichte(), 3.0);
}

TEST_F(Materie, ZuSchnelleDrehungWirdBegrenztUndDerAsteroidGeht) {
    CQAreaGrv* g = Koerper("ASTEROID.FELS", CQPunkt(4000.0, 3000.0), 20.0);
    g->SetzeDrehDxWert(1000.0);
    CQAreaMbl* c = Craft(CQPunkt(4030.0, 3000.0), 0.1 * g->GibMasse());
    g->HolMaterie()->TauscheMitMbl(c);
    // Worked out after the exchange, since speed and radius may have changed in it. Path speed
    // plus surface speed, spin times radius, comes out at the area's maximum speed.
    const double rest = area->GibMaxVg() - g->GibGeschwindigkeit();
    EXPECT_NEAR(std::fabs(g->GibDrehDx()) * g->GibRadius(), rest, 1e-9 * rest);
    EXPECT_TRUE(g->IstExodus());
    EXPECT_TRUE(c->IstExodusion());
}

struct OhneMaterieFall {
    const char* name;
    const char* typ;
    bool koerperWeg;
};

class AufnahmeOhneMaterie : public Materie, public ::testing::WithParamInterface<OhneMaterieFall> {};

TEST_P(AufnahmeOhneMaterie, AsteroidVergehtSonstDasFahrzeug) {
    area->SetzMaterie(false);
    CQAreaGrv* g = Koerper(GetParam().typ, CQPunkt(4000.0, 3000.0));
    CQAreaMbl* c = Craft(CQPunkt(4300.0, 3000.0), 100.0);
    const double m = g->GibMasse();
    g->HolMaterie()->TauscheMitMbl(c);
    // Exactly one of the two goes: the asteroid gives way to the craft, while a planet makes the
    // craft vanish. In neither case is mass taken over.
    EXPECT_EQ(g->IstExodusion(), GetParam().koerperWeg);
    EXPECT_EQ(c->IstExodusion(), !GetParam().koerperWeg);
    EXPECT_DOUBLE_EQ(g->GibMasse(), m);
}

INSTANTIATE_TEST_SUITE_P(Arten, AufnahmeOhneMaterie,
                         ::testing::Values(OhneMaterieFall{"Asteroid", "ASTEROID.FELS", true},
                                           OhneMaterieFall{"Planet", "PLANET.ERDE", false}),
                         [](const auto& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ matter ejection

TEST_F(Materie, AuswurfBeiZerstoertemZustandZaehlt) {
    CQAreaGrv* g = Koerper("ASTEROID.FELS", CQPunkt(4000.0, 3000.0), 20.0);
    g->SetzeZustand(-0.01);
    const int32_t vorher = Reg()->GibEntfernZahl();
    double masse = 0.0;
    // Returns false even though the body is destroyed; the result alone does not tell whether it
    // survived, so callers have to look at the flags.
    EXPECT_FALSE(g->HolMaterie()->MaterieAuswurf(&masse));
    EXPECT_TRUE(g->IstZerstoert());
    EXPECT_EQ(Reg()->GibEntfernZahl(), vorher + 1);
}

TEST_F(Materie, AuswurfLangsamOderOhneMaterieNichts) {
    CQAreaGrv* g = Koerper("ASTEROID.FELS", CQPunkt(4000.0, 3000.0), 20.0);
    double masse = 0.0;
    EXPECT_FALSE(g->HolMaterie()->MaterieAuswurf(&masse));
    EXPECT_FALSE(g->IstExplosionsAnfrage());
    area->SetzMaterie(false);
    // The same low condition that leads to destruction in the test above. With matter off the call
    // stops before that.
    g->SetzeZustand(-0.01);
    EXPECT_FALSE(g->HolMaterie()->MaterieAuswurf(&masse));
    EXPECT_FALSE(g->IstZerstoert());
}

// Matter of the ejection below rho_H: the body dissolves instead.
TEST_F(Materie, AuswurfZuDuennLoestAuf) {
    CQAreaGrv* g = Koerper("ASTEROID.FELS", CQPunkt(4000.0, 3000.0), 20.0);
    g->SetzeDichteWert(0.5 * E().GibReferenzDichte());
    // At radius 20 this spin means a surface speed of ten times the maximum, so the body is far
    // from the slow case that ejects nothing.
    g->SetzeDrehDxWert(0.5 * area->GibMaxVg());
    g->BerechneGammaFaktor(0.0);
    double masse = 0.0;
    // Here the result is true although the body itself dissolves, the opposite of the destroyed
    // case above.
    EXPECT_TRUE(g->HolMaterie()->MaterieAuswurf(&masse));
    EXPECT_TRUE(g->IstExodusion());
    EXPECT_TRUE(g->IstExplosionsAnfrage());
}
