#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQKlassenFabrik.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "bodies/CQXploCo.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQMobGravImp.h"
#include "physics/CQMobile.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FallName.h"
#include "tests/common/Teilchen.h"
#include "tests/physics/StossFeld.h"

namespace {
CQPunkt P(double x, double y) { return CQPunkt(x, y); }

// The impact area with matter on; restitution 1 everywhere, so head-on
// impacts of equal masses exchange, and free spin for celestial bodies.
class Aufprall : public StossFeldTest {
protected:
    void SetUp() override {
        StossFeldTest::SetUp();
        // A world without window has no random ring; the tests set its values.
        if (welt->pZufall == nullptr) {
            welt->pZufall = new CQZufall;
            welt->pZufall->SetzAnzahlWerte(16);
        }
        area->SetzMaterie(true);
        a = area->GibFluchtVg();
        ASSERT_GT(a, 0.0);
        // Frames with time to spare (load factor 1, slack 40 ms), and the
        // effects' percentages all 50: no extra particles, counts exact.
        area->MessLast(40, 40.0, 0u);
        area->HolAreaObj()->SetzTestProzente(std::vector<double>(4000, 50.0));
    }
    CQAreaGrv* Grv(int32_t typ, CQPunkt pos, double r, double m) {
        CQAreaGrv* g = StossFeldTest::Grv(typ, pos, r, m);
        g->SetzeStosszahl(1.0);
        g->SetzeFreiDrehen(true);
        return g;
    }
    CQAreaMbl* Mbl(int32_t typ, CQPunkt pos, double r, double m) {
        CQAreaMbl* f = StossFeldTest::Mbl(typ, pos, r, m);
        f->SetzeStosszahl(1.0);
        return f;
    }
    // The ring's next whole percentage will be above (or not above) the limit.
    void NaechsterGanz(bool ueber, int32_t grenze) {
        CQZufall* z = welt->HolZufall();
        // Seeds far apart: the first value grows only slowly with the seed.
        for (uint32_t saat = 1; saat < 1000000000u; saat += 7654321u) {
            CQZufall probe;
            probe.SetzAnzahlWerte(z->GibAnzahlWerte());
            probe.Saeen(saat);
            if ((probe.NaechsterGanz() > grenze) == ueber) {
                z->Saeen(saat);
                return;
            }
        }
        FAIL() << "no seed";
    }
    // The push explosion's debris: two fans a round of (q / (n + 1 + i))
    // pieces, q = trunc(sqrt(R1 + R2) x π/2), until a round would make one.
    std::size_t Effekte() const { return TeilchenZahl(*area->HolAreaObj()); }

    double a = 0.0;  // the area's reference speed
};

}  // namespace

namespace {
// 0: two celestial bodies, 1: body and vehicle, 2: two vehicles.
class OhneMaterie : public Aufprall, public ::testing::WithParamInterface<int> {};
}  // namespace

TEST_P(OhneMaterie, PrallenAbMitMinusEinsUndLeichtemEffekt) {
    area->SetzMaterie(false);
    const int paar = GetParam();
    CQMobile* o = paar == 2 ? static_cast<CQMobile*>(Mbl(1001, P(100, 100), 10, 5))
                            : Grv(CQMobGeo::TypAsteroid, P(100, 100), 10, 5);
    CQMobile* p = paar == 0 ? static_cast<CQMobile*>(Grv(CQMobGeo::TypAsteroid, P(119, 100), 10, 5))
                            : Mbl(1001, P(119, 100), 10, 5);
    o->SetzeGeschwindigkeit(20.0 * a);  // hard enough to destroy with matter on
    CQMobGravImp* imp = o->GibGravImp();
    const CQPunkt k = P(109.5, 100);
    const int32_t e = paar == 0   ? imp->StossGrvGrv(o, p, k, -1.0, 1.0)
                      : paar == 1 ? imp->StossGrvMbl(o, p, k, -1.0, 1.0)
                                  : imp->StossMblMbl(o, p, k, -1.0, 1.0);
    EXPECT_EQ(e, -1);
    EXPECT_GT(imp->GibStossWert(), 0.0);
    EXPECT_LT(o->GibPosition().X(), 100.0);  // pushed back
    EXPECT_GT(p->GibPosition().X(), 119.0);
    EXPECT_NEAR(p->GibGeschwindigkeit(), 20.0 * a, 1e-9);
    // First contact, one round: q = 7, two fans of 7 / 2.
    EXPECT_EQ(Effekte(), 6u);
}
INSTANTIATE_TEST_SUITE_P(Paare, OhneMaterie, ::testing::Values(0, 1, 2),
    [](const auto& i) { return FallName("Paar", i.param); });

TEST_F(Aufprall, ZerdrehenOhneMaterieGibtNull) {
    area->SetzMaterie(false);
    CQAreaGrv* o = Grv(CQMobGeo::TypAsteroid, P(100, 100), 100, 5);
    CQAreaGrv* p = Grv(CQMobGeo::TypAsteroid, P(299, 100), 100, 5);
    // 5 per frame at radius 100 is far beyond the speed limit at the rim.
    o->SetzeDrehDxDirekt(5.0);
    o->SetzeGeschwindigkeit(1.0);
    EXPECT_EQ(o->GibGravImp()->StossGrvGrv(o, p, P(199.5, 100), -1.0, 1.0), 0);
}

TEST_F(Aufprall, TiefeNullMitMaterieGibtDreiOhneSchub) {
    CQAreaGrv* o = Grv(CQMobGeo::TypAsteroid, P(100, 100), 10, 5);
    CQAreaGrv* p = Grv(CQMobGeo::TypAsteroid, P(120, 100), 10, 5);
    o->SetzeGeschwindigkeit(1.0);
    EXPECT_EQ(o->GibGravImp()->StossGrvGrv(o, p, P(110, 100), 0.0, 1.0), 3);
    EXPECT_EQ(o->GibPosition().X(), 100.0);
    EXPECT_EQ(p->GibPosition().X(), 120.0);
    // Both count as destroyed: their collision state is cleared.
    EXPECT_EQ(o->GibKollision(), 0);
}

TEST_F(Aufprall, AsteroidUndGravitatorGebenDrei) {
    CQAreaGrv* o = Grv(CQMobGeo::TypAsteroid, P(100, 100), 10, 5);
    CQAreaGrv* p = Grv(CQMobGeo::TypGravitator, P(148, 100), 40, 5000);
    o->SetzeGeschwindigkeit(20.0 * a);
    EXPECT_EQ(o->GibGravImp()->StossGrvGrv(o, p, P(109, 100), -2.0, 1.0), 3);
    EXPECT_EQ(o->GibPosition().X(), 100.0);
    EXPECT_EQ(p->GibPosition().X(), 148.0);
}

namespace {
struct GrvGrvFall {
    double anteilA;   // owner speed in units of a; equal masses head-on: V = v / 4
    int32_t ergebnis;
    bool krach;
};
class GrvGrvAusgang : public Aufprall, public ::testing::WithParamInterface<GrvGrvFall> {};
}  // namespace

TEST_P(GrvGrvAusgang, NachStosswert) {
    const GrvGrvFall f = GetParam();
    // Every row must run: a reference speed at the speed limit would drop it.
    ASSERT_LT(f.anteilA * a, area->GibMaxVg());
    CQAreaGrv* o = Grv(CQMobGeo::TypAsteroid, P(100, 100), 10, 5);
    CQAreaGrv* p = Grv(CQMobGeo::TypAsteroid, P(119, 100), 10, 5);
    o->SetzeGeschwindigkeit(f.anteilA * a);
    // A shallow overlap (below 0.01 x radius) asks for no fragment by itself.
    EXPECT_EQ(o->GibGravImp()->StossGrvGrv(o, p, P(109.5, 100), -0.05, 1.0), f.ergebnis);
    EXPECT_NEAR(o->GibGravImp()->GibStossWert(), f.anteilA * a / 4.0, 1e-9 * a);
    EXPECT_EQ(o->IstExplosionsKrach(), f.krach);
    // The destroyed partner's requests go with its collision state.
    EXPECT_EQ(o->IstFragmentAnfrage(), f.ergebnis != -1);
}
INSTANTIATE_TEST_SUITE_P(Werte, GrvGrvAusgang,
                         ::testing::Values(GrvGrvFall{0.4, -1, false}, GrvGrvFall{2.0, -2, true},
                                           GrvGrvFall{20.0, 2, false}),
    [](const auto& i) { return FallName("Anteil", i.param.anteilA); });

TEST_F(Aufprall, FahrzeugAmGravitatorWirdNichtGeschoben) {
    CQAreaGrv* g = Grv(CQMobGeo::TypGravitator, P(100, 100), 40, 5000);
    CQAreaMbl* m = Mbl(1001, P(148, 100), 10, 1);
    m->SetzeGeschwindigkeit(0.1 * a);
    m->SetzeRichtung(kPi);
    EXPECT_EQ(g->GibGravImp()->StossGrvMbl(g, m, P(140, 100), -2.0, 1.0), 3);
    EXPECT_EQ(m->GibPosition().X(), 148.0);
    EXPECT_EQ(g->GibPosition().X(), 100.0);
}

namespace {
struct SchwerFall {
    double zustand;
    double erwartet;
};
class SchwererTreffer : public Aufprall, public ::testing::WithParamInterface<SchwerFall> {};
}  // namespace

TEST_P(SchwererTreffer, ZustandSinktUndSteigtNie) {
    CQAreaGrv* g = Grv(CQMobGeo::TypAsteroid, P(100, 100), 40, 1e9);
    CQAreaMbl* m = Mbl(1001, P(149, 100), 10, 1e-3);
    m->SetzeZustand(GetParam().zustand);
    // Bounces back at 1.02 a: above a, below 1.05 a, so a heavy hit (-3).
    m->SetzeGeschwindigkeit(1.02 * a);
    m->SetzeRichtung(kPi);
    EXPECT_EQ(g->GibGravImp()->StossGrvMbl(g, m, P(140, 100), -1.0, 1.0), -3);
    EXPECT_NEAR(m->GibZustand(), GetParam().erwartet, 1e-12);
    EXPECT_LE(m->GibZustand(), GetParam().zustand);
    // Code 4 at q = 11: two fans of 11 / 5, then 11 / 6 ends it.
    EXPECT_EQ(Effekte(), 4u);
}
INSTANTIATE_TEST_SUITE_P(Zustaende, SchwererTreffer,
                         ::testing::Values(SchwerFall{0.05, 0.01}, SchwerFall{0.4, 0.01},
                                           SchwerFall{0.9, 0.9 - 0.23 / 0.9}),
    [](const auto& i) { return FallName("Zustand", i.param.zustand); });

TEST_F(Aufprall, ZweiFahrzeugeMittelschwerVerlierenBeide) {
    CQAreaMbl* o = Mbl(1001, P(100, 100), 10, 5);
    CQAreaMbl* p = Mbl(1002, P(119, 100), 10, 5);
    o->SetzeZustand(0.5);
    // V = v / 4 = a: between a / 6 and 3 a.
    o->SetzeGeschwindigkeit(4.0 * a);
    EXPECT_EQ(o->GibGravImp()->StossMblMbl(o, p, P(109.5, 100), -1.0, 1.0), -2);
    EXPECT_NEAR(o->GibZustand(), 0.5 - 0.115 / 0.5, 1e-12);
    EXPECT_NEAR(p->GibZustand(), 1.0 - 0.115, 1e-12);
    // Code 3 at q = 7: 7 / 4 makes none (codes 1 and 2 would make 6 and 4).
    EXPECT_EQ(Effekte(), 0u);
}

TEST_F(Aufprall, GeschossPralltVomFahrzeugAbUndHalbiertLeben) {
    CQAreaMbl* m = Mbl(1001, P(100, 100), 10, 5);
    auto* kugel = new CQAreaKug(area.get(), 10000, P(111, 100), kPi, 10.0, 30);
    kugel->SetzeLebensdauer(30);
    KontaktDaten k;
    k.dAbstand = 11.0;
    k.dWinkel = 0.0;
    k.dW1 = 15.0;
    NaechsterGanz(true, 35);
    m->GibGravImp()->KugelKontakt(kugel, k);
    EXPECT_TRUE(kugel->IstAktiv());
    EXPECT_EQ(kugel->GibLebensdauer(), 15);
    EXPECT_NEAR(kugel->GibRichtung(), 0.0, 1e-12);  // straight back, no random turn
    EXPECT_GE(kugel->GibGeschwindigkeit(), 4.0);
    EXPECT_LE(kugel->GibGeschwindigkeit(), 9.5);

    NaechsterGanz(false, 35);
    m->GibGravImp()->KugelKontakt(kugel, k);
    EXPECT_TRUE(kugel->IstExodus());
}

TEST_F(Aufprall, MegagravVerschlucktGeschossOderGibtFernemNeuesLeben) {
    CQAreaGrv* mega = Grv(CQMobGeo::TypMegaGravitator, P(100, 100), 20, 1e6);
    auto* nah = new CQAreaKug(area.get(), 10000, P(105, 100), 0.0, 0.0, CQAreaKug::kEndlos);
    auto* fern = new CQAreaKug(area.get(), 10000, P(130, 100), 0.0, 0.0, CQAreaKug::kEndlos);
    fern->SetzeZaehlerFrame(7);
    KontaktDaten k;
    k.dW1 = 40.0;  // 0.6 x 40 = 24: the far one lies beyond
    mega->GibGravImp()->KugelKontakt(nah, k);
    mega->GibGravImp()->KugelKontakt(fern, k);
    EXPECT_TRUE(nah->IstExodus());
    EXPECT_TRUE(fern->IstAktiv());
    EXPECT_GE(fern->GibLebensdauer(), 600);
    EXPECT_LE(fern->GibLebensdauer(), 19800);
    // It ages from now on.
    EXPECT_EQ(fern->GibKugelAlter(), 0);
    EXPECT_EQ(fern->GibZaehlerFrame(), 0);
}

namespace {
struct LandeFall {
    int32_t typ;
    int32_t koerper;
    double winkel;  // the vehicle's orientation; bearing from the body is 0
    bool landet;
};
class Landen : public Aufprall, public ::testing::WithParamInterface<LandeFall> {};
}  // namespace

TEST_P(Landen, NurPassendeFahrzeugeMitDerNaseNachAussen) {
    const LandeFall f = GetParam();
    CQAreaGrv* g = Grv(f.koerper, P(100, 100), 40, 1e6);
    CQAreaMbl* m = Mbl(f.typ, P(149, 100), 10, 1);
    m->SetzeWinkel(f.winkel, true);
    m->ErzeugeTreibWerk()->SetzeLaeuft(true);
    KontaktDaten k;
    k.dAbstand = 49.0;
    k.dWinkel = 0.0;
    k.dTiefe = -0.5;
    EXPECT_EQ(g->GibGravImp()->LandeNachStoss(m, k), f.landet);
    EXPECT_EQ(m->GibGelandetAuf(), f.landet ? static_cast<int32_t>(g->GibId()) : 0);
    EXPECT_EQ(m->GibTreibWerk()->IstAn(), !f.landet);
    if (f.landet) {
        EXPECT_EQ(m->dLandeAbstand, 50.0);
        EXPECT_EQ(m->dLandeWinkel, 0.0);
        // Already landed: no second landing.
        EXPECT_FALSE(g->GibGravImp()->LandeNachStoss(m, k));
    }
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, Landen,
    ::testing::Values(LandeFall{1001, CQMobGeo::TypAsteroid, 0.0, true},
                      LandeFall{1013, CQMobGeo::TypPlanet, 0.5, true},
                      LandeFall{1017, CQMobGeo::TypAsteroid, 2 * kPi - 0.5, true},
                      LandeFall{1014, CQMobGeo::TypAsteroid, 0.0, false},
                      LandeFall{1015, CQMobGeo::TypAsteroid, 0.0, false},
                      LandeFall{1016, CQMobGeo::TypAsteroid, 0.0, false},
                      LandeFall{1001, CQMobGeo::TypAsteroid, 0.53, false},
                      LandeFall{1001, CQMobGeo::TypGravitator, 0.0, false}),
    [](const auto& i) { return FallName(i.param.typ, i.param.koerper, i.param.winkel); });

TEST_F(Aufprall, LandungNurMitDemSchalterDerArea) {
    area->SetzLandungErlaubt(false);
    CQAreaGrv* g = Grv(CQMobGeo::TypAsteroid, P(100, 100), 40, 1e6);
    CQAreaMbl* m = Mbl(1001, P(149, 100), 10, 1);
    KontaktDaten k;
    k.dAbstand = 49.0;
    EXPECT_FALSE(g->GibGravImp()->LandeNachStoss(m, k));
}

TEST_F(Aufprall, PlanetGeneratorFaengtHaeltUndLaesstLos) {
    CQAreaGrv* g = Grv(CQMobGeo::TypAsteroid, P(100, 100), 10, 50);
    g->SetzeName(CQString("Klumpen"));
    CQAreaMbl* gen = Mbl(CQMobGeo::TypPlanetGenerator, P(105, 100), 30, 2);
    gen->SetzeName(CQString("Sammler"));
    gen->SetzeFeld(true);
    gen->SetzeGeschwindigkeit(3.0);
    gen->SetzeRichtung(1.0);
    ASSERT_TRUE(CQMobGravImp::IstGeneratorAktiv(gen));
    CQMobGravImp* imp = g->GibGravImp();

    int32_t zug = 0;
    EXPECT_FALSE(imp->GeneratorFang(gen, 40.0, 20.0, zug));  // beyond its radius
    EXPECT_EQ(zug, -1);

    zug = 0;
    EXPECT_FALSE(imp->GeneratorFang(gen, 5.0, 20.0, zug));
    EXPECT_EQ(zug, 1);  // pulls even with gravitation off
    EXPECT_TRUE(g->IstGefangen());
    EXPECT_TRUE(gen->IstGefangen());
    EXPECT_EQ(g->GibPartnerName(), CQString("Sammler"));
    EXPECT_EQ(gen->GibPartnerName(), CQString("Klumpen"));
    EXPECT_DOUBLE_EQ(gen->GibMasse(), 52.0 * 150000.0);
    EXPECT_EQ(g->GibGeschwindigkeit(), 3.0);
    EXPECT_EQ(g->GibRichtung(), 1.0);

    CQMobGravImp::GeneratorEnde(gen);
    EXPECT_EQ(gen->GibMasse(), 0.0);
    EXPECT_EQ(gen->GibGeschwindigkeit(), 0.0);
    EXPECT_DOUBLE_EQ(gen->GibMasseMax(), 52.0 * 150000.0);
    // Held on later frames: slowed by the distance over the widened radius.
    EXPECT_FALSE(imp->GeneratorFang(gen, 5.0, 20.0, zug));
    EXPECT_DOUBLE_EQ(g->GibGeschwindigkeit(), (1.0 - 0.03 * 0.5) * 3.0);

    // A held body is let go along the generator's orientation.
    g->SetzeSonder(true);
    gen->SetzeWinkel(2.0, true);
    EXPECT_TRUE(imp->GeneratorFang(gen, 5.0, 20.0, zug));
    EXPECT_FALSE(g->IstGefangen());
    EXPECT_EQ(g->GibPartnerName(), CQString());
    EXPECT_EQ(g->GibPosition().X(), 105.0);
    EXPECT_EQ(g->GibRichtung(), 2.0);
    EXPECT_DOUBLE_EQ(g->GibGeschwindigkeit(), (20.0 + 37.5) / 375.0);
    EXPECT_EQ(gen->GibAbkuehlung(), 375);
    EXPECT_FALSE(CQMobGravImp::IstGeneratorAktiv(gen));
}

// A body at (x, 1000) moving at 0.5 inwards at 45 degrees to the line from
// the generator at (1000, 1000): pushed out by a twentieth of its outer
// radius 10 with its direction mirrored, or left as it was.
static void ErwarteFeldWirkung(const CQMobile& k, double x, bool hinaus) {
    if (hinaus) {
        EXPECT_NEAR(k.GibPosition().X(), x + 0.5, 1e-9);
        EXPECT_NEAR(k.GibRichtung(), kPi / 4.0, 1e-12);
    } else {
        EXPECT_EQ(k.GibPosition().X(), x);
        EXPECT_EQ(k.GibRichtung(), 3.0 * kPi / 4.0);
    }
    EXPECT_EQ(k.GibPosition().Y(), 1000.0);
    EXPECT_EQ(k.GibGeschwindigkeit(), 0.5);
}

// A weightless (or landed) planet generator with its field switch on pushes
// a body inside its field out along the line between them and mirrors the
// body's direction at that line; not while the body cools down after being
// let go, nor while the generator cools down.
struct FeldFall {
    const char* name;
    int32_t typ;          // the body's type
    bool feld;            // the generator's field switch
    int32_t abkuehlung;   // the body's cooldown (frames)
    int32_t genPause;     // the generator's cooldown (frames)
    double masse;         // the generator's mass
    bool gelandet;        // the generator has landed
    double abstand;       // distance of the centres
    bool hinaus;          // pushed out and turned
};
class GeneratorFeld : public Aufprall, public ::testing::WithParamInterface<FeldFall> {};

TEST_P(GeneratorFeld, SchiebtHinausUndSpiegelt) {
    const FeldFall& f = GetParam();
    // Field 120 (radius 100, outer radius 1.2 times), body outer radius 10:
    // the field reaches to 127.5, the generator holds within 100.
    CQAreaMbl* gen = Mbl(CQMobGeo::TypPlanetGenerator, P(1000, 1000), 100, f.masse);
    gen->SetzeRadiusZusatz(20.0);
    gen->SetzeFeld(f.feld);
    gen->SetzeAbkuehlung(f.genPause);
    if (f.gelandet) gen->SetzGelandetAuf(77);
    CQAreaGrv* g = Grv(f.typ, P(1000 + f.abstand, 1000), 10, 1e4);
    ASSERT_DOUBLE_EQ(g->GibRadiusAussenBild(), 10.0);
    g->SetzeAbkuehlung(f.abkuehlung);
    g->SetzeGeschwindigkeit(0.5);
    g->SetzeRichtung(3.0 * kPi / 4.0);  // inwards, at 45 degrees to the line

    EXPECT_EQ(g->GibGravImp()->GrvMbl(gen), PaarErgebnis::OhneFolge);
    ErwarteFeldWirkung(*g, 1000 + f.abstand, f.hinaus);
    EXPECT_FALSE(g->IstGefangen());
    // The generator keeps no mass after the pair.
    EXPECT_EQ(gen->GibMasse(), 0.0);
}

constexpr int32_t kAst = CQMobGeo::TypAsteroid;
constexpr int32_t kPlan = CQMobGeo::TypPlanet;
constexpr int32_t kGrav = CQMobGeo::TypGravitator;
constexpr int32_t kMega = CQMobGeo::TypMegaGravitator;

INSTANTIATE_TEST_SUITE_P(
    Koerper, GeneratorFeld,
    ::testing::Values(FeldFall{"PlanetFeldAn", kPlan, true, 0, 0, 0.0, false, 110.0, true},
                      FeldFall{"PlanetFeldAus", kPlan, false, 0, 0, 0.0, false, 110.0, false},
                      FeldFall{"PlanetKuehltAb", kPlan, true, 1, 0, 0.0, false, 110.0, false},
                      FeldFall{"PlanetAmFeldrand", kPlan, true, 0, 0, 0.0, false, 127.5, false},
                      FeldFall{"PlanetGeneratorKuehltAb", kPlan, true, 0, 375, 0.0, false, 110.0, false},
                      FeldFall{"PlanetGelandeterGenerator", kPlan, true, 0, 0, 5.0, true, 110.0, true},
                      FeldFall{"GravitatorFeldAn", kGrav, true, 0, 0, 0.0, false, 110.0, true},
                      FeldFall{"GravitatorFeldAus", kGrav, false, 0, 0, 0.0, false, 110.0, false},
                      FeldFall{"GravitatorKuehltAb", kGrav, true, 375, 0, 0.0, false, 110.0, false},
                      FeldFall{"MegagravFeldAn", kMega, true, 0, 0, 0.0, false, 110.0, true},
                      FeldFall{"AsteroidFeldAnUngeschoben", kAst, true, 0, 0, 0.0, false, 110.0, false},
                      FeldFall{"AsteroidFeldAus", kAst, false, 0, 0, 0.0, false, 110.0, false},
                      FeldFall{"AsteroidKuehltAb", kAst, true, 1, 0, 0.0, false, 110.0, false}),
    [](const auto& i) { return FallName(i.param.name); });

// A weightless planet generator in a craft pair pushes the other craft out
// of its field and mirrors its direction, as it does a body; unlike a body,
// a craft is pushed whatever the field switch and either cooldown. A pair
// with mass on both sides goes its ordinary way.
struct MblFeldFall {
    const char* name;
    bool feld;           // the generator's field switch
    int32_t genPause;    // the generator's cooldown (frames)
    int32_t mblPause;    // the craft's cooldown (frames)
    double genMasse;     // the generator's mass
    int32_t schonZeit;   // both craft's fragment grace (frames)
    bool genZuerst;      // the generator is the pair's owner
    double abstand;      // distance of the centres
    bool hinaus;         // pushed out and turned
};
class GeneratorFeldMbl : public Aufprall, public ::testing::WithParamInterface<MblFeldFall> {};

TEST_P(GeneratorFeldMbl, SchiebtFahrzeugHinaus) {
    const MblFeldFall& f = GetParam();
    // No pull: a pair with mass keeps its motion too.
    area->SetzGravitation(false);
    // Field 120 (radius 100, outer radius 1.2 times), craft outer radius 10:
    // the field reaches to 127.5.
    CQAreaMbl* gen = Mbl(CQMobGeo::TypPlanetGenerator, P(1000, 1000), 100, f.genMasse);
    gen->SetzeRadiusZusatz(20.0);
    gen->SetzeFeld(f.feld);
    gen->SetzeAbkuehlung(f.genPause);
    CQAreaMbl* m = Mbl(1001, P(1000 + f.abstand, 1000), 10, 1e4);
    ASSERT_DOUBLE_EQ(m->GibRadiusAussenBild(), 10.0);
    m->SetzeAbkuehlung(f.mblPause);
    for (CQAreaMbl* k : {gen, m}) k->SetzeSchonZeit(f.schonZeit);
    m->SetzeGeschwindigkeit(0.5);
    m->SetzeRichtung(3.0 * kPi / 4.0);  // inwards, at 45 degrees to the line

    CQAreaMbl* eigner = f.genZuerst ? gen : m;
    CQAreaMbl* partner = f.genZuerst ? m : gen;
    EXPECT_EQ(eigner->GibGravImp()->Wechselwirkung(partner), PaarErgebnis::OhneFolge);
    ErwarteFeldWirkung(*m, 1000 + f.abstand, f.hinaus);
    // The generator itself stays where it is.
    EXPECT_EQ(gen->GibPosition().X(), 1000.0);
    EXPECT_EQ(gen->GibPosition().Y(), 1000.0);
}

INSTANTIATE_TEST_SUITE_P(
    Fahrzeuge, GeneratorFeldMbl,
    ::testing::Values(MblFeldFall{"ImFeld", true, 0, 0, 0.0, 0, true, 110.0, true},
                      MblFeldFall{"ImFeldGeneratorAlsPartner", true, 0, 0, 0.0, 0, false, 110.0, true},
                      MblFeldFall{"TiefImFeld", true, 0, 0, 0.0, 0, true, 20.0, true},
                      MblFeldFall{"AmFeldrand", true, 0, 0, 0.0, 0, true, 127.5, false},
                      MblFeldFall{"AusserhalbDesFelds", true, 0, 0, 0.0, 0, true, 200.0, false},
                      MblFeldFall{"FeldAus", false, 0, 0, 0.0, 0, true, 110.0, true},
                      MblFeldFall{"FeldAusGeneratorAlsPartner", false, 0, 0, 0.0, 0, false, 110.0, true},
                      MblFeldFall{"GeneratorKuehltAb", true, 375, 0, 0.0, 0, true, 110.0, true},
                      MblFeldFall{"FahrzeugKuehltAb", true, 0, 100, 0.0, 0, true, 110.0, true},
                      MblFeldFall{"FahrzeugKuehltAbGeneratorAlsPartner", true, 0, 1, 0.0, 0, false, 110.0, true},
                      MblFeldFall{"GeneratorMitMasse", true, 0, 0, 5.0, 0, true, 115.0, false},
                      MblFeldFall{"BeideInSchonZeit", true, 0, 0, 0.0, 3, true, 110.0, false}),
    [](const auto& i) { return FallName(i.param.name); });

// Two weightless generators push each other out of their fields.
TEST_F(Aufprall, ZweiGeneratorenSchiebenEinander) {
    CQAreaMbl* a = Mbl(CQMobGeo::TypPlanetGenerator, P(1000, 1000), 100, 0.0);
    CQAreaMbl* b = Mbl(CQMobGeo::TypPlanetGenerator, P(1150, 1000), 100, 0.0);
    for (CQAreaMbl* g : {a, b}) g->SetzeFeld(true);
    // Each field 100 reaches 100 + 75 = 175 for the other.
    EXPECT_EQ(a->GibGravImp()->Wechselwirkung(b), PaarErgebnis::OhneFolge);
    // b first goes out by 5 to 1155, then pushes a back by 5 from there.
    EXPECT_DOUBLE_EQ(b->GibPosition().X(), 1155.0);
    EXPECT_DOUBLE_EQ(a->GibPosition().X(), 995.0);
}

// A generator with mass, not landed, exerts no field on the body here.
TEST_F(Aufprall, GeneratorMitMasseOhneFeldwirkung) {
    CQAreaMbl* gen = Mbl(CQMobGeo::TypPlanetGenerator, P(1000, 1000), 100, 5.0);
    gen->SetzeRadiusZusatz(20.0);
    gen->SetzeFeld(true);
    CQAreaGrv* g = Grv(CQMobGeo::TypPlanet, P(1110, 1000), 10, 1e4);
    g->SetzeRichtung(3.0 * kPi / 4.0);
    g->GibGravImp()->GrvMbl(gen);
    EXPECT_EQ(g->GibRichtung(), 3.0 * kPi / 4.0);
}

// The weightless active generator goes on with an asteroid, unpushed: one
// that is inside its reach is captured.
TEST_F(Aufprall, AsteroidImFeldWirdDanachGefangen) {
    CQAreaMbl* gen = Mbl(CQMobGeo::TypPlanetGenerator, P(1000, 1000), 100, 0.0);
    gen->SetzeRadiusZusatz(20.0);
    gen->SetzeFeld(true);
    CQAreaGrv* g = Grv(CQMobGeo::TypAsteroid, P(1050, 1000), 10, 1e4);
    g->SetzeRichtung(kPi);
    g->GibGravImp()->GrvMbl(gen);
    EXPECT_TRUE(g->IstGefangen());
    EXPECT_TRUE(gen->IstGefangen());
}

TEST_F(Aufprall, RelativistischerStossAuchOhneImpulsObjektDesPartners) {
    area->SetzMaterie(false);
    area->SetzSRT(true);
    area->SetzStossImpulsSRT(true);
    CQAreaGrv* o = Grv(CQMobGeo::TypAsteroid, P(100, 100), 10, 5);
    // A body as the class factory makes it: no parts yet.
    CQAreaGrv partner;
    CQAreaGrv* p = &partner;
    p->SetzArea(area.get());
    p->SetzeTypus(CQMobGeo::TypAsteroid);
    p->SetzeRadiusWerte(10);
    p->SetzeMassen(5, 5);
    p->SetzePosition(P(119, 100));
    p->SetzeStosszahl(1.0);
    ASSERT_EQ(p->GibGravImp(), nullptr);
    o->SetzeGeschwindigkeit(0.5 * area->GibC());
    EXPECT_EQ(o->GibGravImp()->StossGrvGrv(o, p, P(109.5, 100), -1.0, 1.0), -1);
    // The partner's change went through its own relativistic impulse.
    ASSERT_NE(p->GibGravImp(), nullptr);
    EXPECT_GE(p->GibGravImp()->GibSimpsonSchritte(), 2);
    EXPECT_GT(p->GibGeschwindigkeit(), 0.0);
}
