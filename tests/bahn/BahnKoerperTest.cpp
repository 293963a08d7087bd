// Celestial bodies under the level game beside the engine's forms: random
// densities by size class, densities below the least one drawn anew, the
// physical fusion of two bodies, and the planet generator's capture, hold
// and release.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvMtrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQElemente.h"
#include "editions/bahn/CQEditionBahn.h"
#include "editions/kinder/CQEditionKinder.h"
#include "game/CQSpieler.h"
#include "game/CQZufall.h"
#include "physics/CQMobGravImp.h"
#include "physics/CQMobPkL.h"
#include "tests/area/AreaFrameFeld.h"
#include "tests/bodies/GrvFeld.h"
#include "tests/common/AnimElemente.h"
#include "tests/physics/StossFeld.h"

namespace {

using Wert = double (*)(const CQElemente&);

// Both editions live as long as the program, since SetzeEdition keeps working with the pointer it
// is given between calls.
const CQEditionBahn kBahn;
// The children's edition keeps the engine's forms.
const CQEditionKinder kKinder;

// Two returns rather than one conditional expression: the two classes are different types, and
// each converts to the base reference only on its own return.
const CQEdition& Edition(bool bahn) {
    if (bahn) return kBahn;
    return kKinder;
}

// ------------------------------------------------------------ random bands

struct BandFall {
    const char* name;
    int32_t typ;
    int32_t klasse;
    // The limits are functions of the element table, read while the test runs, so the cases follow
    // the table's values instead of repeating them.
    Wert unten, oben;
    bool zieht;  // takes a value of the ring
};

class ZufallsBand : public GrvFeldTest, public ::testing::WithParamInterface<BandFall> {};

// Checks the value a body draws for its type and size class, and also how many values of the
// world's ring the draw uses up.
TEST_P(ZufallsBand, UntenBeiNullUndAnteilDesRings) {
    const BandFall& f = GetParam();
    CQAreaGrv* g = Neu("PLANET.ERDE");
    g->SetzeTypus(f.typ);
    g->SetzeGroessenKlasse(f.klasse);
    const double unten = f.unten(E());
    const double oben = f.oben(E());
    // Before the ring is seeded it counts as 0, which puts the draw exactly on the lower limit.
    EXPECT_DOUBLE_EQ(g->ZufallImBereich(), unten);

    // A second ring with the same length and seed yields the same series, so the test knows
    // beforehand what the body will draw from the world's ring.
    CQZufall probe;
    probe.SetzAnzahlWerte(2);
    probe.Saeen(4711);
    const double p1 = probe.Naechster();
    const double p2 = probe.Naechster();
    CQZufall* ring = welt->HolZufall();
    ring->SetzAnzahlWerte(2);
    ring->Saeen(4711);
    // The ring's value is a percentage of the band: a 25 between the limits 2 and 6 gives 2 + 4 *
    // 25 / 100 = 3.
    EXPECT_DOUBLE_EQ(g->ZufallImBereich(), f.zieht ? unten + (oben - unten) * p1 / 100.0 : unten);
    // The next value shows whether the draw took one: the second of the series if it did, still
    // the first if not. The catalogue class must leave the ring alone, while the unknown type 7
    // takes a value although its band is 0 to 0. A change here would shift all later random
    // values.
    EXPECT_DOUBLE_EQ(ring->Naechster(), f.zieht ? p2 : p1);
}

// The normal class runs from half the norm to halfway between norm and maximum. The mega
// gravitator's 0.425 and 0.925 follow the same rule with a norm of 0.85 of the maximum: 0.85 / 2
// and (0.85 + 1) / 2.
INSTANTIATE_TEST_SUITE_P(
    Klassen, ZufallsBand,
    ::testing::Values(
        BandFall{"PlanetNormalAbHalberNorm", CQMobGeo::TypPlanet, CQAreaGrv::KlasseNormal,
                 [](const CQElemente& e) { return e.GibNrmPlaGa() / 2.0; },
                 [](const CQElemente& e) { return (e.GibNrmPlaGa() + e.GibMaxPlaGa()) / 2.0; }, true},
        BandFall{"PlanetMinmal", CQMobGeo::TypPlanet, CQAreaGrv::KlasseMinmal,
                 [](const CQElemente& e) { return e.GibMinPlaGa(); },
                 [](const CQElemente& e) { return (e.GibMinPlaGa() + e.GibNrmPlaGa()) / 2.0; }, true},
        BandFall{"PlanetMaxmal", CQMobGeo::TypPlanet, CQAreaGrv::KlasseMaxmal,
                 [](const CQElemente& e) { return (e.GibNrmPlaGa() + e.GibMaxPlaGa()) / 2.0; },
                 [](const CQElemente& e) { return e.GibMaxPlaGa(); }, true},
        BandFall{"PlanetZufallGanz", CQMobGeo::TypPlanet, CQAreaGrv::KlasseZufall,
                 [](const CQElemente& e) { return e.GibMinPlaGa(); },
                 [](const CQElemente& e) { return e.GibMaxPlaGa(); }, true},
        BandFall{"AsteroidDateiGanz", CQMobGeo::TypAsteroid, CQAreaGrv::KlasseDatei,
                 [](const CQElemente& e) { return e.GibMinAstGa(); },
                 [](const CQElemente& e) { return e.GibMaxAstGa(); }, true},
        BandFall{"GravitatorMaxmal", CQMobGeo::TypGravitator, CQAreaGrv::KlasseMaxmal,
                 [](const CQElemente& e) { return (e.GibNrmGrvGa() + e.GibMaxGrvGa()) / 2.0; },
                 [](const CQElemente& e) { return e.GibMaxGrvGa(); }, true},
        BandFall{"MegagravNormal", CQMobGeo::TypMegaGravitator, CQAreaGrv::KlasseNormal,
                 [](const CQElemente& e) { return 0.425 * e.GibMaxMegaGa(); },
                 [](const CQElemente& e) { return 0.925 * e.GibMaxMegaGa(); }, true},
        BandFall{"KatalogNormOhneZug", CQMobGeo::TypPlanet, CQAreaGrv::KlasseKatalog,
                 [](const CQElemente& e) { return e.GibNrmPlaGa(); },
                 [](const CQElemente& e) { return e.GibNrmPlaGa(); }, false},
        BandFall{"AndereArtNull", 7, CQAreaGrv::KlasseNormal, [](const CQElemente&) { return 0.0; },
                 [](const CQElemente&) { return 0.0; }, true}),
    [](const auto& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ density setter

struct DichteFall {
    const char* name;
    bool bahn;
    int32_t klasse;
    double anteil;  // of the least density of all bodies
    Wert erwartet;  // before the cap; the ring gives 0
};

class DichteUnterMinimum : public GrvFeldTest, public ::testing::WithParamInterface<DichteFall> {
protected:
    // The edition is shared by the whole program, so it is cleared before the next test starts.
    void TearDown() override {
        SetzeEdition(nullptr);
        GrvFeldTest::TearDown();
    }
};

// A density strictly below the least one is replaced by a draw for the size class; one equal to it
// is kept.
TEST_P(DichteUnterMinimum, GezogenNurStrengDarunter) {
    const DichteFall& f = GetParam();
    SetzeEdition(&Edition(f.bahn));
    CQAreaGrv* g = Neu("PLANET.ERDE");
    g->SetzeGroessenKlasse(f.klasse);
    // An absurdly high density is cut down by the setter, so reading it back gives the cap for
    // this body without knowing its formula.
    g->SetzeDichte(1e30);
    const double kappe = g->GibDichte();
    g->SetzeDichte(f.anteil * E().GibReferenzDichte());
    // The cap also applies to a drawn value, hence the smaller of the two is expected.
    EXPECT_DOUBLE_EQ(g->GibDichte(), std::min(f.erwartet(E()), kappe));
}

// The step from 1.0 to 1 - 1e-12 pins the comparison as a strict one. With the ring at 0, the
// normal class lands on its lower limit, half the norm. The last case shows that the children's
// edition stores half the least density as it is.
INSTANTIATE_TEST_SUITE_P(
    Editionen, DichteUnterMinimum,
    ::testing::Values(
        DichteFall{"BahnGleichDemMinimumBleibt", true, CQAreaGrv::KlasseNormal, 1.0,
                   [](const CQElemente& e) { return e.GibReferenzDichte(); }},
        DichteFall{"BahnKnappDarunterGezogen", true, CQAreaGrv::KlasseNormal, 1.0 - 1e-12,
                   [](const CQElemente& e) { return e.GibNrmPlaGa() / 2.0; }},
        DichteFall{"BahnKatalogNimmtDieNorm", true, CQAreaGrv::KlasseKatalog, 0.5,
                   [](const CQElemente& e) { return e.GibNrmPlaGa(); }},
        DichteFall{"KinderDarunterBleibt", false, CQAreaGrv::KlasseNormal, 0.5,
                   [](const CQElemente& e) { return 0.5 * e.GibReferenzDichte(); }}),
    [](const auto& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ fusion

// Matter on; asteroids at rest on one line, ring empty.
class Fusion : public GrvFeldTest {
protected:
    void SetUp() override {
        GrvFeldTest::SetUp();
        // The flag decides whether a fusion joins masses; the test without matter below switches
        // it off again.
        area->SetzMaterie(true);
        SetzeEdition(&kBahn);
    }
    void TearDown() override {
        SetzeEdition(nullptr);
        GrvFeldTest::TearDown();
    }
    // All bodies share the same y, so a shift of the centre of mass can show in x only. The
    // largest mass starts at 0, so any other value found later was written by the fusion.
    CQAreaGrv* Koerper(const char* typ, double x, double radius) {
        CQAreaGrv* g = Neu(typ, radius, 0.0);
        g->SetzePositionUndBild(CQPunkt(x, 3000.0));
        g->SetzeStartGeschwindigkeit(0.0);
        g->SetzeMasseMax(0.0);
        return g;
    }
    // Angular momentum of a solid disc: half the mass times the radius squared, times the spin.
    static double Drall(const CQAreaGrv& g) {
        return 0.5 * g.GibRadius() * g.GibRadius() * g.GibDrehDx() * g.GibMasse();
    }
    // Catches both infinity and not-a-number, which a division by a zero mass or radius would
    // leave behind.
    static bool Endlich(const CQAreaGrv& g) {
        return std::isfinite(g.GibPosition().X()) && std::isfinite(g.GibPosition().Y()) &&
               std::isfinite(g.GibDrehDx()) && std::isfinite(g.GibDichte()) && std::isfinite(g.GibRadius());
    }
};

struct FusionFall {
    const char* name;
    const char* typB;
    double rB, rO;
    // In fact a multiple of b's mass: 1.0 makes the pair exactly equal, 4.0 makes the partner four
    // times as heavy. With 0 the partner keeps the mass its radius gives it.
    double masseO;  // > 0: the partner's rest mass, else its own
    // Whether the body whose Fusion is called survives; otherwise its argument does.
    bool bleibtB;
    // Whether b moves afterwards, though it was at rest before.
    bool impuls;
};

class FusionPaar : public Fusion, public ::testing::WithParamInterface<FusionFall> {};

// From here s is the survivor and a the absorbed body, whichever of the two was the caller, so the
// same checks serve both directions.
TEST_P(FusionPaar, MasseDrallZustandUndSchwerpunkt) {
    const FusionFall& f = GetParam();
    CQAreaGrv* b = Koerper(f.typB, 1000.0, f.rB);
    CQAreaGrv* o = Koerper("ASTEROID.FELS", 1100.0, f.rO);
    if (f.masseO > 0.0) o->SetzeMassen(f.masseO * b->GibMasse(), f.masseO * b->GibMasse());
    o->SetzeGeschwindigkeit(0.5);
    // Direction pi points towards smaller x, from o at 1100 to b at 1000.
    o->SetzeRichtung(kPi);
    b->SetzeDrehDxWert(0.001);
    o->SetzeDrehDxWert(-0.0004);
    b->SetzeZustand(0.5);
    o->SetzeZustand(0.3);
    CQAreaGrv* s = f.bleibtB ? b : o;
    CQAreaGrv* a = f.bleibtB ? o : b;
    // Everything expected is taken before the call, since the fusion changes both bodies.
    const double m1 = s->GibMasse(), m2 = a->GibMasse();
    // Each state z counts as (1 + z) / 2, and the two are averaged: 0.5 and 0.3 give 0.75 and
    // 0.65, so 0.7, the same as (0.5 + 0.3 + 2) / 4.
    const double zustand = (s->GibZustand() + a->GibZustand() + 2.0) / 4.0;
    const CQPunkt p1 = s->GibPosition(), p2 = a->GibPosition();
    const int32_t effekte = AnimVon(*area)->GibAnzahl();

    b->HolMaterie()->Fusion(o);

    EXPECT_TRUE(a->IstExodusion());
    EXPECT_FALSE(s->IstExodusion());
    EXPECT_DOUBLE_EQ(s->GibMasse(), m1 + m2);
    // The largest mass becomes the survivor's mass from before the fusion, not the sum.
    EXPECT_DOUBLE_EQ(s->GibMasseMax(), m1);
    // Checked on b even where b is the one absorbed: the impulse reaches it before it goes. Only
    // the mega gravitator stays at rest.
    EXPECT_EQ(b->GibGeschwindigkeit() > 0.0, f.impuls);
    EXPECT_GT(AnimVon(*area)->GibAnzahl(), effekte);
    // State and position are compared only for ordinary bodies, not for the mega gravitator.
    if (s->GibTypus() != CQMobGeo::TypMegaGravitator) {
        EXPECT_DOUBLE_EQ(s->GibZustand(), zustand);
        // The survivor moves towards the other by that one's share of the mass. With masses 3 at
        // 1000 and 1 at 1100 it would end at 1000 + 100 * 1 / 4 = 1025.
        EXPECT_NEAR(s->GibPosition().X(), p1.X() + (p2.X() - p1.X()) * m2 / (m1 + m2), 1e-9);
        EXPECT_NEAR(s->GibPosition().Y(), p1.Y(), 1e-9);
        EXPECT_FALSE(s->IstExodus());
    }
}

// The heavier body survives, and on equal masses the argument does, so the caller has to be
// strictly heavier to stay. The mega gravitator is the exception: it absorbs even a partner of
// four times its mass.
INSTANTIATE_TEST_SUITE_P(
    Paare, FusionPaar,
    ::testing::Values(FusionFall{"SchwererNimmtAuf", "ASTEROID.FELS", 30.0, 20.0, 0.0, true, true},
                      FusionFall{"LeichterWirdAufgenommen", "ASTEROID.FELS", 20.0, 30.0, 0.0, false, true},
                      FusionFall{"GleicheMassenDasArgument", "ASTEROID.FELS", 30.0, 30.0, 1.0, false, true},
                      FusionFall{"MegagravNimmtSchwererenOhneImpuls", "MEGAGRAV.NORMAL", 30.0, 30.0, 4.0, true,
                                 false}),
    [](const auto& i) { return std::string(i.param.name); });

// Bodies that do not spin freely keep their spins through the impulse.
TEST_F(Fusion, DrallBleibtErhalten) {
    CQAreaGrv* b = Koerper("ASTEROID.FELS", 1000.0, 20.0);
    CQAreaGrv* o = Koerper("ASTEROID.FELS", 1100.0, 30.0);
    b->SetzeFreiDrehen(false);
    o->SetzeFreiDrehen(false);
    b->SetzeDrehDxWert(0.003);
    o->SetzeDrehDxWert(-0.001);
    // The two spins oppose each other, so a fusion that added amounts without their signs would
    // fail.
    const double drall = Drall(*b) + Drall(*o);
    b->HolMaterie()->Fusion(o);
    ASSERT_TRUE(b->IstExodusion());
    EXPECT_FALSE(o->IstExodus());
    // Computed with the survivor's new mass and radius, so the spin must have been worked out
    // again for the grown body. The tolerance is relative to the total.
    EXPECT_NEAR(Drall(*o), drall, 1e-12 * std::fabs(drall));
}

// Here only the masses add up: radius and place stay as they were and no effect is started.
TEST_F(Fusion, KinderAddiertNurAmOrt) {
    SetzeEdition(&kKinder);
    CQAreaGrv* b = Koerper("ASTEROID.FELS", 1000.0, 30.0);
    CQAreaGrv* o = Koerper("ASTEROID.FELS", 1100.0, 20.0);
    const double summe = b->GibMasse() + o->GibMasse();
    b->HolMaterie()->Fusion(o);
    EXPECT_DOUBLE_EQ(b->GibMasse(), summe);
    EXPECT_DOUBLE_EQ(b->GibRadius(), 30.0);
    EXPECT_DOUBLE_EQ(b->GibPosition().X(), 1000.0);
    EXPECT_EQ(AnimVon(*area)->GibAnzahl(), 0);
}

// With matter off the partner still vanishes with an effect, but its mass is lost and the survivor
// does not move.
TEST_F(Fusion, OhneMaterieVerschwindetDerAufgenommeneNur) {
    area->SetzMaterie(false);
    CQAreaGrv* b = Koerper("ASTEROID.FELS", 1000.0, 30.0);
    CQAreaGrv* o = Koerper("ASTEROID.FELS", 1100.0, 20.0);
    const double mb = b->GibMasse();
    b->HolMaterie()->Fusion(o);
    EXPECT_TRUE(o->IstExodusion());
    EXPECT_DOUBLE_EQ(b->GibMasse(), mb);
    EXPECT_DOUBLE_EQ(b->GibPosition().X(), 1000.0);
    EXPECT_GT(AnimVon(*area)->GibAnzahl(), 0);
}

TEST_F(Fusion, ZuLeichtVerschwindenBeide) {
    CQAreaGrv* b = Koerper("ASTEROID.FELS", 1000.0, 30.0);
    CQAreaGrv* o = Koerper("ASTEROID.FELS", 1100.0, 20.0);
    // Masses of 0.6 and 0.3 of the smallest particle mass add up to 0.9 of it, too little for a
    // body to remain, so the survivor goes as well.
    const double m = 0.3 * E().GibMinTeilchenMasse();
    b->SetzeMassen(2.0 * m, 2.0 * m);
    o->SetzeMassen(m, m);
    b->HolMaterie()->Fusion(o);
    EXPECT_TRUE(b->IstExodusion());
    EXPECT_TRUE(o->IstExodusion());
}

TEST_F(Fusion, ZuSchnellerDrallWirdGehaltenUndVerlaesstDasFeld) {
    CQAreaGrv* b = Koerper("ASTEROID.FELS", 1000.0, 30.0);
    CQAreaGrv* o = Koerper("ASTEROID.FELS", 1100.0, 20.0);
    // Ten times the speed limit at the rim of a body of radius 30, far more than the fusion can
    // even out.
    b->SetzeDrehDxWert(10.0 * area->GibMaxVg() / 30.0);
    b->HolMaterie()->Fusion(o);
    EXPECT_TRUE(b->IstExodus());
    // Rim speed and the body's own speed together reach exactly the area's limit. The new radius
    // is used here, so the spin is cut after the body has grown.
    EXPECT_NEAR(b->GibDrehDx() * b->GibRadius(), area->GibMaxVg() - b->GibGeschwindigkeit(), 1e-9);
}

// A body without radius and density takes no radius from the fusion: no
// spin, nothing undefined.
TEST_F(Fusion, OhneRadiusKeinDrallUndAllesEndlich) {
    CQAreaGrv* b = Koerper("ASTEROID.FELS", 1000.0, 30.0);
    CQAreaGrv* o = Koerper("ASTEROID.FELS", 1100.0, 20.0);
    // Four times the partner's mass makes b the survivor, so the body without radius is the one
    // that goes on.
    b->SetzeMassen(4.0 * o->GibMasse(), 4.0 * o->GibMasse());
    // Type 7 has no density band, as the band cases above show, so a new draw gives 0 too and
    // cannot hide the missing density.
    b->SetzeTypus(7);
    b->SetzeRadiusWerte(0.0);
    b->SetzeDichteWert(0.0);
    b->SetzeDrehDxWert(0.01);
    b->HolMaterie()->Fusion(o);
    EXPECT_TRUE(Endlich(*b));
    // Spin follows from angular momentum divided by half the mass times the radius squared; with
    // radius 0 that divisor is 0, so the spin has to be set to 0 instead.
    EXPECT_EQ(b->GibDrehDx(), 0.0);
}

// ------------------------------------------------------------ planet generator

class Generator : public StossFeldTest {
protected:
    void SetUp() override {
        StossFeldTest::SetUp();
        if (welt->pZufall == nullptr) welt->pZufall = new CQZufall;
        if (welt->pSpieler == nullptr) welt->pSpieler = new CQSpieler();
        g = Grv(CQMobGeo::TypAsteroid, CQPunkt(100.0, 100.0), 10.0, 50.0);
        g->SetzeName(CQString("Klumpen"));
        gen = Mbl(CQMobGeo::TypPlanetGenerator, CQPunkt(105.0, 100.0), 30.0, 2.0);
        gen->SetzeFeld(true);
    }
    void TearDown() override {
        SetzeEdition(nullptr);
        StossFeldTest::TearDown();
    }
    // Makes one step of the generator's hold. False means the body is held, true that this step
    // let it go.
    bool Fang() {
        int32_t zug = 0;
        return g->GibGravImp()->GeneratorFang(gen, 5.0, 20.0, zug);
    }
    CQSpieler& Spieler() const { return *welt->HolSpieler(); }

    CQAreaGrv* g = nullptr;
    CQAreaMbl* gen = nullptr;
};

struct FangFall {
    const char* name;
    bool bahn;
    bool mitSpieler;  // the player's craft is in the field
    int32_t bonus;    // before
    // Multiplies both masses together: (50 + 2) * 1500 = 78000 for the level game.
    double faktor;    // of the summed masses
    int32_t bonusDanach;
    const char* nameDanach;
};

class GeneratorFang : public Generator, public ::testing::WithParamInterface<FangFall> {};

// One capture, checked on the generator's mass, the body's name and the player's bonus.
TEST_P(GeneratorFang, MasseNameUndBonus) {
    const FangFall& f = GetParam();
    SetzeEdition(&Edition(f.bahn));
    // A craft marked as the player's, far from the generator. Without it the level game pays
    // nothing.
    if (f.mitSpieler) Mbl(1001, CQPunkt(2000.0, 2000.0), 6.0, 900.0)->SetzeAreaMobil(true);
    // The bonus can only be added to, so the difference from its present value brings it to the
    // wanted one.
    Spieler().AddBonus(f.bonus - Spieler().GibBonus());
    // Precondition: an inactive generator would make the checks below say nothing about the
    // capture.
    ASSERT_TRUE(CQMobGravImp::IstGeneratorAktiv(gen));
    EXPECT_FALSE(Fang());
    EXPECT_DOUBLE_EQ(gen->GibMasse(), 52.0 * f.faktor);
    EXPECT_EQ(Spieler().GibBonus(), f.bonusDanach);
    EXPECT_EQ(g->GibName(), CQString(f.nameDanach));
    EXPECT_TRUE(g->IstGefangen());
}

// The level game adds 5000 only with the player in the field, so 7 becomes 5007 or stays 7, while
// the new name and the mass factor apply either way. The children's edition adds 5 without that
// condition, 7 to 12, and leaves the name.
INSTANTIATE_TEST_SUITE_P(
    Editionen, GeneratorFang,
    ::testing::Values(FangFall{"BahnMitSpieler", true, true, 7, 1500.0, 5007, "Planet(PG)"},
                      FangFall{"BahnVonNull", true, true, 0, 1500.0, 5000, "Planet(PG)"},
                      FangFall{"BahnOhneSpielerNurDerName", true, false, 7, 1500.0, 7, "Planet(PG)"},
                      FangFall{"KinderFuenfOhneBedingung", false, false, 7, 150000.0, 12, "Klumpen"}),
    [](const auto& i) { return std::string(i.param.name); });

// Two full rounds of capture and release with the same body. The second round catches what is
// already a planet and must pay again, so the bonus reads 5000 and then 10000.
TEST_F(Generator, BahnLaesstEinenPlanetenLosUndZahltJedenFangNeu) {
    SetzeEdition(&kBahn);
    Mbl(1001, CQPunkt(2000.0, 2000.0), 6.0, 900.0)->SetzeAreaMobil(true);
    Spieler().AddBonus(-Spieler().GibBonus());
    for (int fang = 1; fang <= 2; ++fang) {
        EXPECT_FALSE(Fang());
        EXPECT_EQ(Spieler().GibBonus(), 5000 * fang);
        // The flag asks for the release; the next step of the hold carries it out.
        g->SetzeSonder(true);
        EXPECT_TRUE(Fang());
        EXPECT_EQ(g->GibTypus(), CQMobGeo::TypPlanet);
        EXPECT_EQ(g->GibLayer(), 1101);
        // Without this the loop over the shapes would pass on an empty list. Body and shapes must
        // share the layer, so that none stays behind on the old one.
        ASSERT_FALSE(g->GibFormen().empty());
        for (const CQMobPkL* form : g->GibFormen()) EXPECT_EQ(form->GibLayer(), 1101);
        EXPECT_FALSE(g->IstGefangen());
        EXPECT_EQ(gen->GibAbkuehlung(), 375);
        // The cool-downs run out.
        g->SetzeSonder(false);
        // Both partners cool down after a release, and the generator also counts as caught. All
        // three have to be reset by hand, because no frames run here and the next capture would
        // otherwise be refused.
        g->SetzeAbkuehlung(0);
        gen->SetzeAbkuehlung(0);
        gen->SetzeGefangen(false);
    }
}

// The release works the same way, but the body stays an asteroid.
TEST_F(Generator, KinderLaesstDenTypus) {
    SetzeEdition(&kKinder);
    EXPECT_FALSE(Fang());
    g->SetzeSonder(true);
    EXPECT_TRUE(Fang());
    EXPECT_EQ(g->GibTypus(), CQMobGeo::TypAsteroid);
}

}  // namespace

// ------------------------------------------------------------ in the running area

namespace {

class BahnImFeld : public AreaFrameFeld {
protected:
    void SetUp() override {
        AreaFrameFeld::SetUp();
        SetzeEdition(&kBahn);
        area->SetzMaterie(true);
        // Without gravitation the bodies move only by the speeds the test gives them, which keeps
        // the expected centre of mass simple.
        area->SetzGravitation(false);
        SaeeZufall();
    }
    void TearDown() override {
        SetzeEdition(nullptr);
        AreaFrameFeld::TearDown();
    }
    // The largest mass is cleared here as well, after the body has been given its steps and age.
    CQAreaGrv* Gestartet(CQAreaGrv* g) {
        g->SetzeSchrittZahl(300);
        g->SetzeAlter(300);
        g->SetzeMasseMax(0.0);
        return g;
    }
};

}  // namespace

// A planet swallows an asteroid that runs into it: one body of the summed
// mass at the pair's centre of mass (within the last frame's travel).
TEST_F(BahnImFeld, PlanetUndAsteroidWerdenEinerImSchwerpunkt) {
    // The centres are 60 apart and the radii add up to 40, so the asteroid has 20 to cover before
    // the two touch.
    CQAreaGrv* p = Gestartet(Koerper(frame::kMitte, frame::kMitte, CQMobGeo::TypPlanet, 30.0, 3e5));
    CQAreaGrv* a = Gestartet(Koerper(frame::kMitte + 60.0, frame::kMitte, CQMobGeo::TypAsteroid, 10.0, 1e5));
    a->SetzeGeschwindigkeit(2.0);
    a->SetzeRichtung(kPi);
    const double summe = p->GibMasse() + a->GibMasse();
    const uint32_t idA = a->GibId();
    // The registry deletes the swallowed body: it is looked up by its id.
    double schwerpunkt = 0.0;
    // The body is looked up anew before each frame and never used after it may have been deleted.
    // The centre of mass is taken before the frame, so the last value stems from the frame just
    // ahead of the fusion. Sixty frames bound the wait if the two never meet.
    for (int i = 0; i < 60 && (a = reg->FindeGrv(idA)) != nullptr && a->IstAktiv(); ++i) {
        schwerpunkt = (p->GibPosition().X() * p->GibMasse() + a->GibPosition().X() * a->GibMasse()) / summe;
        Frame(false);
    }
    a = reg->FindeGrv(idA);
    // Both outcomes count: already deleted from the registry, or still there but no longer active.
    EXPECT_TRUE(a == nullptr || !a->IstAktiv());
    ASSERT_TRUE(p->IstAktiv());
    EXPECT_NEAR(p->GibMasse(), summe, 1e-9 * summe);
    // One unit of tolerance covers the travel in that last frame; y gets a tight limit because
    // nothing moves across.
    EXPECT_NEAR(p->GibPosition().X(), schwerpunkt, 1.0);
    EXPECT_NEAR(p->GibPosition().Y(), frame::kMitte, 1e-6);
}

// A generator of the running area takes an asteroid up, names it and pays the
// player; let go, the body leaves as a planet.
TEST_F(BahnImFeld, GeneratorFaengtUndEntlaesstEinenPlaneten) {
    // Matter, switched on by SetUp, goes off again and landing with it, so the meeting is tested
    // as a capture alone.
    area->SetzMaterie(false);
    area->SetzLandungErlaubt(false);
    if (welt->pSpieler == nullptr) welt->pSpieler = new CQSpieler();
    // The player's craft stands 2000 away: it has to be in the field for the bonus, but not near
    // the generator.
    Craft(frame::kMitte - 2000.0, frame::kMitte)->SetzeAreaMobil(true);
    CQAreaMbl* gen = Craft(frame::kMitte, frame::kMitte);
    gen->SetzeTypus(CQMobGeo::TypPlanetGenerator);
    gen->SetzeRadius(120.0);
    gen->BerechneGammaFaktor(0.0);
    gen->SetzeFeld(true);
    gen->SetzeSchrittZahl(300);
    gen->SetzeAlter(300);
    CQAreaGrv* g = Gestartet(Koerper(frame::kMitte + 15.0, frame::kMitte));
    // The player may come with a bonus already, so the test compares against the value before the
    // capture.
    const int32_t bonus = welt->HolSpieler()->GibBonus();
    // Stops at the first frame that holds the body, with five frames as the limit.
    for (int i = 0; i < 5 && !g->IstGefangen(); ++i) Frame(false);
    ASSERT_TRUE(g->IstGefangen());
    EXPECT_EQ(g->GibName(), CQString("Planet(PG)"));
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), bonus + 5000);
    g->SetzeSonder(true);
    for (int i = 0; i < 5 && g->IstGefangen(); ++i) Frame(false);
    EXPECT_FALSE(g->IstGefangen());
    EXPECT_EQ(g->GibTypus(), CQMobGeo::TypPlanet);
    EXPECT_EQ(g->GibLayer(), 1101);
    // The full count is still there because the loop ends in the very frame of the release.
    EXPECT_EQ(gen->GibAbkuehlung(), 375);
}
