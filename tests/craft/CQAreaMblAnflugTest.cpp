#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "area/CQTxPkListe.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblEigen.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "physics/CQNaheObjekte.h"
#include "tests/common/FallName.h"
#include "tests/craft/EigenFeld.h"

namespace {

// The craft of EigenFeld with a plant and an engine on a full tank, flying toward
// target points at rest. Approach radius 20, so m = 20 for the radius 10.
class AnflugFeld : public EigenFeld {
protected:
    static constexpr double kA = 20.0;

    void SetUp() override {
        EigenFeld::SetUp();
        Werk(mbl, 50.0, 50.0);
        RichteTankEin(mbl->ErzeugeTreibWerk()->GibTank());
        eigen = mbl->GibEigen();
    }
    // The craft at P = (500, 500) moving at speed v in the direction.
    void Bewegung(double v, double richtung) {
        mbl->SetzeGeschwindigkeit(v);
        mbl->SetzeRichtung(richtung);
    }
    // A point at rest at distance d and bearing b from the craft.
    CQPunkt Ziel(double d, double b) const {
        CQPunkt t(mbl->GibPosition());
        VerschiebePolar(t, b, d);
        return t;
    }
    bool Fliege(const CQPunkt& ziel, double ankunft = 0.1, double zielGeschw = 0.0) {
        return eigen->FliegeZumZiel(mbl, kA, ankunft, ziel, zielGeschw, bremsWeg);
    }
    double Winkel() const { return mbl->GibWinkel(); }
    bool Laeuft() const { return mbl->GibTreibWerk()->IstAn(); }

    CQAreaMblEigen* eigen = nullptr;
    double bremsWeg = 0.0;  // the task's kept braking distance
};

using Anflug = AnflugFeld;

// Angles equal up to rounding, across 0 and 2π.
::testing::AssertionResult GleicherWinkel(double a, double b) {
    if (std::fabs(WinkelDiffVz(a, b)) < 1e-9) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " vs " << b;
}

}  // namespace

TEST_F(Anflug, OhneFahrzeugFalsch) {
    EXPECT_FALSE(eigen->FliegeZumZiel(nullptr, kA, 0.1, CQPunkt(0.0, 0.0), 0.0, bremsWeg));
}

// Craft and target at rest: nothing relative to compute, the bearing to the
// target stands; within the first tolerance the craft faces it at once and
// the forward cone test starts the engine.
TEST_F(Anflug, BeideInRuheDrehtSofortZumZiel) {
    const double b = 0.05;
    eigen->SetzeAnflugBremsen(true);
    EXPECT_FALSE(Fliege(Ziel(300.0, b)));
    EXPECT_TRUE(GleicherWinkel(Winkel(), b));
    EXPECT_FALSE(eigen->IstAnflugBremsen());
    EXPECT_TRUE(Laeuft());
}

TEST_F(Anflug, AnkunftAendertNichts) {
    mbl->SetzeWinkelDirekt(1.0);
    eigen->SetzeAnflugBremsen(true);
    eigen->SetzeAnflugAbstand(7.0);
    Bewegung(0.1, 2.0);
    // within A/2 of the point short of the target, slower than B + 0.025
    EXPECT_TRUE(Fliege(Ziel(kA / 2.0 + 5.0, 0.3)));
    EXPECT_EQ(Winkel(), 1.0);
    EXPECT_FALSE(Laeuft());
    EXPECT_TRUE(eigen->IstAnflugBremsen());
    EXPECT_EQ(eigen->GibAnflugAbstand(), 7.0);
    EXPECT_EQ(bremsWeg, 0.0);
}

// Without a braking distance R stays 0: every distance gives the upper speed
// threshold, and a craft closing at exactly that speed coasts tail first.
class AnflugOhneBremsWeg : public AnflugFeld, public ::testing::WithParamInterface<double> {};

TEST_P(AnflugOhneBremsWeg, ObererSchwellwertUeberall) {
    // the motion a little right of the bearing: the turn side is +1
    const double b = 0.4;
    const double oben = area->GibVgGrenzeOben();
    Bewegung(oben, b - 0.001);
    EXPECT_FALSE(Fliege(Ziel(GetParam(), b)));
    EXPECT_EQ(eigen->GibAnflugAbstand(), 0.0);
    EXPECT_TRUE(GleicherWinkel(Winkel(), b + kPi));
    EXPECT_FALSE(Laeuft());
    // a little slower: not coasting, turned toward the target to thrust
    Bewegung(oben - 0.1, b - 0.001);
    Fliege(Ziel(GetParam(), b));
    EXPECT_TRUE(GleicherWinkel(Winkel(), b + kPi / 1000.0));
}

INSTANTIATE_TEST_SUITE_P(Abstaende, AnflugOhneBremsWeg, ::testing::Values(60.0, 800.0, 90000.0),
                         [](const auto& info) { return FallName("x", info.param); });

// The braking flag as a hysteresis: once set it holds while y = x - K stays
// below m, even when the craft is not too fast.
struct BremsFall {
    const char* name;
    bool bremsen;   // flag before
    double k;       // kept braking distance; x is 100 (the point 110 away)
    double v;       // speed toward the target; the target speed is the upper threshold
    bool erwartet;
};

class AnflugBremsen : public AnflugFeld, public ::testing::WithParamInterface<BremsFall> {};

TEST_P(AnflugBremsen, Hysterese) {
    const BremsFall& f = GetParam();
    const double b = 1.0;
    eigen->SetzeAnflugBremsen(f.bremsen);
    bremsWeg = f.k;
    Bewegung(f.v, b - 0.001);
    EXPECT_FALSE(Fliege(Ziel(100.0 + kA / 2.0, b)));
    EXPECT_EQ(eigen->IstAnflugBremsen(), f.erwartet);
    EXPECT_TRUE(GleicherWinkel(Winkel(), f.erwartet ? b + kPi - kPi / 1000.0 : b + kPi / 1000.0));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AnflugBremsen,
    ::testing::Values(BremsFall{"GesetztUnterM", true, 90.0, 5.0, true},
                      BremsFall{"FreiUnterM", false, 90.0, 5.0, false},
                      BremsFall{"GesetztUeberM", true, 70.0, 5.0, false},
                      BremsFall{"FreiAmZiel", false, 100.0, 5.0, true},
                      BremsFall{"FreiZuSchnell", false, 0.0, 30.0, true}),
    [](const auto& info) { return FallName(info.param.name); });

// At x <= 0.001 the tolerances are the fixed ones: a course 0.3 off the
// bearing lies outside π/16 and the craft turns its back to its course,
// where just beyond 0.001 the wide first tolerance keeps it in the approach.
struct ToleranzFall {
    double x;
    bool abseits;  // the approach left: case B, braking flag cleared
};

class AnflugToleranz : public AnflugFeld, public ::testing::WithParamInterface<ToleranzFall> {};

TEST_P(AnflugToleranz, FesteToleranzenAmZiel) {
    const double b = 2.0;
    const double phi = b - 0.3;
    eigen->SetzeAnflugBremsen(true);
    Bewegung(5.0, phi);
    EXPECT_FALSE(eigen->FliegeZumZiel(mbl, 0.0, 0.1, Ziel(GetParam().x, b), 0.0, bremsWeg));
    EXPECT_EQ(eigen->IstAnflugBremsen(), !GetParam().abseits);
    if (GetParam().abseits) {
        EXPECT_TRUE(GleicherWinkel(Winkel(), phi + kPi));
    }
}

INSTANTIATE_TEST_SUITE_P(Abstaende, AnflugToleranz,
                         ::testing::Values(ToleranzFall{0.0005, true}, ToleranzFall{0.001, true},
                                           ToleranzFall{0.002, false}),
                         [](const auto& info) { return FallName("x", info.param.x); });

// A target moving exactly as the craft: relative speed 0. The lead
// prediction must not divide by it.
TEST_F(Anflug, VorhaltOhneRelativGeschwindigkeit) {
    Bewegung(3.0, 0.0);
    CQPunkt ziel = Ziel(400.0, 0.0);
    ziel.SetzeGeschwindigkeit(3.0);
    ziel.SetzeRichtung(0.0);
    EXPECT_FALSE(Fliege(ziel, 0.1, 3.0));
    EXPECT_TRUE(std::isfinite(Winkel()));
    EXPECT_TRUE(std::isfinite(eigen->GibAnflugAbstand()));
}

// The nearest planet's escape speed raises the speed below which a craft off
// its bearing turns across its motion instead of against it; a planet at a
// recorded distance of 0 raises nothing.
struct SchwereFall {
    double abstand;
    bool quer;
};

class AnflugSchwere : public AnflugFeld, public ::testing::WithParamInterface<SchwereFall> {};

TEST_P(AnflugSchwere, FluchtGeschwindigkeitAlsUntergrenze) {
    auto* planet = new CQAreaGrv(area.get(), CQString("PLANET.NORMAL"), 50.0, 1.0);
    planet->SetzeMassen(1.0e9, 1.0e9);
    planet->SetzePositionUndBild(CQPunkt(3000.0, 3000.0));
    ASSERT_EQ(reg->FindeGrv(planet->GibId()), planet);
    CQNaheObjekte* nahe = mbl->GibNaheObjekte();
    ASSERT_NE(nahe, nullptr);
    nahe->lNaechsterPlanet = planet->GibId();
    nahe->dAbstandPlanet = GetParam().abstand;
    // No forecast yet: a new trace's forecast stands at the craft, which
    // would steer by it.
    if (CQTxGeoSpr* spur = mbl->GibGeoSpur()) spur->GibWohin()->Leeren();
    // escape speed at 3000: about 2.1, far above 0.0015 c = 0.45
    const double phi = 1.0;
    Bewegung(1.0, phi);
    // the target behind the craft, on its left: not closing
    Fliege(Ziel(500.0, phi + kPi - 0.2));
    EXPECT_TRUE(GleicherWinkel(Winkel(), GetParam().quer ? phi + kPi / 2.0 : phi + kPi))
        << Winkel();
}

INSTANTIATE_TEST_SUITE_P(Abstaende, AnflugSchwere,
                         ::testing::Values(SchwereFall{3000.0, true}, SchwereFall{0.0, false},
                                           SchwereFall{-5.0, false}),
                         [](const auto& info) { return FallName("d", info.param.abstand); });

// ------------------------------------------------------------ collision course

namespace {

class KollisionsKursFeld : public AnflugFeld {
protected:
    // A body at (x, y) moving at v in the direction, its forecast (and the
    // craft's) not yet computed.
    CQAreaGrv* Koerper(double x, double y, double v, double richtung) {
        auto* k = new CQAreaGrv(area.get(), CQString("ASTEROID.NORMAL"), 10.0, 1.0);
        k->SetzePositionUndBild(CQPunkt(x, y));
        k->SetzeGeschwindigkeit(v);
        k->SetzeRichtung(richtung);
        for (CQMobile* m : {static_cast<CQMobile*>(k), static_cast<CQMobile*>(mbl)})
            if (m->GibGeoSpur() && m->GibGeoSpur()->GibWohin()) m->GibGeoSpur()->GibWohin()->Leeren();
        return k;
    }
    // The values an evasion passes: distance and bearing to the body, the
    // three radii, the craft's position as both tangent starts.
    KollisionsWerte Werte(const CQMobile* k, double aussen, double mitte, double innen) const {
        KollisionsWerte w;
        w.dAbstand = mbl->GibPosition().Abstand(k->GibPosition());
        w.dPeilung = mbl->GibPosition().Winkel(k->GibPosition());
        w.dRadiusAussen = aussen;
        w.dRadiusMitte = mitte;
        w.dRadiusInnen = innen;
        w.ptTangente1.Setze(mbl->GibPosition());
        w.ptTangente2.Setze(mbl->GibPosition());
        return w;
    }
};

using KollisionsKursTest = KollisionsKursFeld;

}  // namespace

TEST_F(KollisionsKursTest, WeitUndNichtNahendKeineGefahr) {
    Bewegung(2.0, kPi);
    const CQAreaGrv* k = Koerper(1000.0, 500.0, 1.0, 0.0);
    KollisionsWerte w = Werte(k, 100.0, 80.0, 40.0);
    w.bWarnung = true;
    w.dTangLaenge1 = w.dTangLaenge2 = -7.0;
    EXPECT_EQ(eigen->PruefeKollisionsKurs(mbl, k, w), KollisionsKurs::KeineGefahr);
    EXPECT_TRUE(w.bWarnung);
    EXPECT_EQ(w.dTangLaenge1, -7.0);
    EXPECT_EQ(w.dVorschlag, 0.0);
    EXPECT_EQ(w.ptTangente1.x, 500.0);
    EXPECT_EQ(w.dRadiusAussen, 100.0);
    EXPECT_EQ(w.ptGefahr.x, 1000.0);
    EXPECT_EQ(w.dKurs, kPi);
}

// Bodies at rest: the danger circle of radius m about the body, the two
// tangents from the craft.
struct TangentenFall {
    const char* name;
    double mitte;
    double innen;
    KollisionsKurs code;
};

class KollisionsTangenten : public KollisionsKursFeld,
                            public ::testing::WithParamInterface<TangentenFall> {};

TEST_P(KollisionsTangenten, TangentenAmGefahrenKreis) {
    const TangentenFall& f = GetParam();
    const CQAreaGrv* k = Koerper(800.0, 900.0, 0.0, 0.0);
    KollisionsWerte w = Werte(k, 1000.0, f.mitte, f.innen);
    const double d = w.dAbstand;
    const double beta = w.dPeilung;
    ASSERT_EQ(eigen->PruefeKollisionsKurs(mbl, k, w), f.code);
    if (f.code != KollisionsKurs::Kollision) return;
    EXPECT_FALSE(w.bWarnung);
    const double t = f.mitte < d ? std::sqrt(d * d - f.mitte * f.mitte) : d;
    const double alpha = f.mitte < d ? std::atan2(f.mitte, t) : 0.0;
    EXPECT_DOUBLE_EQ(w.dTangLaenge1, t);
    EXPECT_DOUBLE_EQ(w.dTangLaenge2, t);
    EXPECT_TRUE(GleicherWinkel(w.dTangWinkel1, beta + alpha));
    EXPECT_TRUE(GleicherWinkel(w.dTangWinkel2, beta - alpha));
    // the tangent points lie on the circle of radius m; with m = d both
    // tangents run to the body's centre
    const double r = f.mitte < d ? f.mitte : 0.0;
    EXPECT_NEAR(w.ptTangente1.Abstand(k->GibPosition()), r, 1e-9);
    EXPECT_NEAR(w.ptTangente2.Abstand(k->GibPosition()), r, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Radien, KollisionsTangenten,
    ::testing::Values(TangentenFall{"MitteGleichAbstand", 500.0, 100.0, KollisionsKurs::Kollision},
                      TangentenFall{"MitteKleiner", 300.0, 100.0, KollisionsKurs::Kollision},
                      TangentenFall{"InnenUeberAbstand", 400.0, 600.0, KollisionsKurs::Gefahr}),
    [](const auto& info) { return FallName(info.param.name); });

TEST_F(KollisionsKursTest, MitteUeberAbstandWirdAussen) {
    const CQAreaGrv* k = Koerper(800.0, 900.0, 0.0, 0.0);
    KollisionsWerte w = Werte(k, 1000.0, 600.0, 100.0);
    EXPECT_EQ(eigen->PruefeKollisionsKurs(mbl, k, w), KollisionsKurs::Kollision);
    EXPECT_EQ(w.dRadiusAussen, 600.0);
    EXPECT_EQ(w.dRadiusMitte, 100.0);
}

// The closest approach of the forecasts moves the danger point to the
// midpoint of the first pair no nearer than the one before, but only when
// that pair is one of the first 24 forecast points.
class KollisionsAnnaeherung : public KollisionsKursFeld,
                              public ::testing::WithParamInterface<int32_t> {};

TEST_P(KollisionsAnnaeherung, GefahrenPunkt) {
    const int32_t n = GetParam();  // index of the closest forecast pair
    Bewegung(0.0, 0.0);
    // a body without trace at rest at (700, 520): its straight line stays
    // there; the craft's forecast passes it at 10 along y = 510 with its
    // nearest point at index n
    CQMobile k(area.get(), CQMobGeo::ArtGrv, CQMobGeo::TypAsteroid, false);
    k.SetzePositionUndBild(CQPunkt(700.0, 520.0));
    ASSERT_EQ(k.GibGeoSpur(), nullptr);
    CQTxPkDepot* wohin = mbl->GibGeoSpur()->GibWohin();
    ASSERT_NE(wohin, nullptr);
    wohin->Leeren();  // a new trace's forecast stands at the craft
    wohin->SetzMaxAnzahl(40);
    for (int32_t i = 0; i < 40; ++i) wohin->AddKopieEnde(CQPunkt(700.0 + 10.0 * (i - n), 510.0));
    KollisionsWerte w = Werte(&k, 1000.0, 60.0, 40.0);
    eigen->PruefeKollisionsKurs(mbl, &k, w);
    if (n + 2 < 25) {
        // the pair after the nearest: (710, 510) and (700, 520)
        EXPECT_DOUBLE_EQ(w.ptGefahr.x, 705.0);
        EXPECT_DOUBLE_EQ(w.ptGefahr.y, 515.0);
        EXPECT_DOUBLE_EQ(w.dAbstand, mbl->GibPosition().Abstand(CQPunkt(705.0, 515.0)));
    } else {
        EXPECT_EQ(w.ptGefahr.x, 700.0);
        EXPECT_EQ(w.ptGefahr.y, 520.0);
    }
}

// A body with a trace: its own forecast, point for point.
TEST_F(KollisionsKursTest, VorschauDesKoerpers) {
    CQAreaGrv* k = Koerper(900.0, 900.0, 0.0, 0.0);
    ASSERT_NE(k->GibGeoSpur(), nullptr);
    CQTxPkDepot* eigene = mbl->GibGeoSpur()->GibWohin();
    CQTxPkDepot* andere = k->GibGeoSpur()->GibWohin();
    ASSERT_NE(eigene, nullptr);
    ASSERT_NE(andere, nullptr);
    eigene->Leeren();  // new traces' forecasts stand at their bodies
    andere->Leeren();
    for (int32_t i = 0; i < 20; ++i) {
        eigene->AddKopieEnde(CQPunkt(600.0 + 10.0 * i, 500.0));
        andere->AddKopieEnde(CQPunkt(700.0, 420.0 + 10.0 * i));
    }
    // an inner radius of 50: the pair given, 20 apart, counts within its half
    KollisionsWerte w = Werte(k, 1000.0, 60.0, 50.0);
    eigen->PruefeKollisionsKurs(mbl, k, w);
    // nearest at step 9; given is step 10: (700, 500) and (700, 520)
    EXPECT_DOUBLE_EQ(w.ptGefahr.x, 700.0);
    EXPECT_DOUBLE_EQ(w.ptGefahr.y, 510.0);
}

INSTANTIATE_TEST_SUITE_P(Punkte, KollisionsAnnaeherung, ::testing::Values(0, 22, 23, 24, 25, 30),
                         [](const auto& info) { return FallName("Index", info.param); });

// ------------------------------------------------------------ closest approach

struct AnnaeherungFall {
    const char* name;
    std::vector<double> abstaende;  // distance of the pair at each step
    bool gefunden;
    int32_t paar;                   // index of the pair given
    double abstand;                 // its distance
};

class NaechsteAnnaeherung : public ::testing::TestWithParam<AnnaeherungFall> {};

TEST_P(NaechsteAnnaeherung, SchrittFuerSchritt) {
    const AnnaeherungFall& f = GetParam();
    CQTxPkDepot a(100, 0, 0, nullptr);
    CQTxPkDepot b(100, 0, 0, nullptr);
    double x = 0.0;
    for (double d : f.abstaende) {
        a.AddKopieEnde(CQPunkt(x, 0.0));
        b.AddKopieEnde(CQPunkt(x, d));
        x += 3.0;
    }
    CQPunkt mitte;
    CQPunkt p1;
    CQPunkt p2;
    EXPECT_EQ(CQTxGeoSpr::NaechsteAnnaeherung(a, b, mitte, p1, p2), f.gefunden);
    EXPECT_EQ(p1.x, 3.0 * f.paar);
    EXPECT_EQ(p2.x, 3.0 * f.paar);
    EXPECT_EQ(p2.y - p1.y, f.abstand);
    EXPECT_EQ(mitte.y, 0.5 * f.abstand);
    EXPECT_EQ(mitte.x, p1.x);
}

// Distances 1 + |i - tiefster| for i = 0 .. n - 1.
std::vector<double> Abstaende(int32_t n, int32_t tiefster) {
    std::vector<double> d;
    for (int32_t i = 0; i < n; ++i) d.push_back(1.0 + std::abs(i - tiefster));
    return d;
}

// The pair given is the one after the nearest; true only while it is one of
// the first 24 pairs.
INSTANTIATE_TEST_SUITE_P(
    Spuren, NaechsteAnnaeherung,
    ::testing::Values(AnnaeherungFall{"AmAnfang", Abstaende(30, 0), true, 1, 2.0},
                      AnnaeherungFall{"FaelltBis9WaechstBei10", Abstaende(25, 9), true, 10, 2.0},
                      AnnaeherungFall{"Bei22", Abstaende(30, 22), true, 23, 2.0},
                      AnnaeherungFall{"Bei23", Abstaende(30, 23), false, 24, 2.0},
                      AnnaeherungFall{"Bei24", Abstaende(30, 24), false, 25, 2.0},
                      AnnaeherungFall{"Bei25", Abstaende(30, 25), false, 26, 2.0},
                      AnnaeherungFall{"FaelltBisZumEnde", Abstaende(10, 9), false, 9, 1.0},
                      AnnaeherungFall{"Gleichstand", {5.0, 4.0, 4.0, 3.0}, true, 2, 4.0}),
    [](const auto& info) { return FallName(info.param.name); });

TEST(NaechsteAnnaeherungLaengen, UngleichOderLeerGibtNullpunkte) {
    CQTxPkDepot a(10, 0, 0, nullptr);
    CQTxPkDepot b(10, 0, 0, nullptr);
    CQPunkt mitte(7.0, 7.0);
    CQPunkt p1(8.0, 8.0);
    CQPunkt p2(9.0, 9.0);
    EXPECT_FALSE(CQTxGeoSpr::NaechsteAnnaeherung(a, b, mitte, p1, p2));
    for (const CQPunkt* p : {&mitte, &p1, &p2}) {
        EXPECT_EQ(p->x, 0.0);
        EXPECT_EQ(p->y, 0.0);
    }
    a.AddKopieEnde(CQPunkt(1.0, 1.0));
    mitte.Setze(7.0, 7.0);
    EXPECT_FALSE(CQTxGeoSpr::NaechsteAnnaeherung(a, b, mitte, p1, p2));
    EXPECT_EQ(mitte.x, 0.0);
    EXPECT_EQ(mitte.y, 0.0);
}
