#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "physics/CQNaheObjekte.h"
#include "tests/bodies/GrvFeld.h"
#include "tests/common/FallName.h"

namespace {

constexpr double kX = 3000.0;  // the gravitation body's centre
constexpr double kY = 3000.0;
constexpr double kAussen = 1000.0;

// A gravitator with Roche limits and an asteroid at distance l from it that
// knows it as its nearest gravitation body, on a frame of the tidal step.
class GezeitenFeld : public GrvFeldTest {
protected:
    void SetUp() override {
        GrvFeldTest::SetUp();
        reg = area->HolAreaObj();
        k = Grv(kX, kY, CQMobGeo::TypGravitator);
        k->SetzeRocheGrenzen(0.5 * kAussen, kAussen);
    }
    CQAreaGrv* Grv(double x, double y, int32_t typus) {
        CQAreaGrv* g = typus == CQMobGeo::TypGravitator ? Neu("GRAVITATOR.ZUFALL", 100.0, E().GibNrmGrvGa())
                                                         : Neu("ASTEROID.ZUFALL", 20.0, E().GibNrmAstGa());
        g->SetzePositionUndBild(CQPunkt(x, y));
        return g;
    }
    CQAreaGrv* Asteroid(double l, CQAreaGrv* zu) {
        CQAreaGrv* a = Grv(kX + l, kY, CQMobGeo::TypAsteroid);
        a->GibNaheObjekte()->lNaechsterGrv = zu->GibId();
        a->SetzeSchrittZahl(6000);
        return a;
    }
    // v of the tidal transfer at the share f.
    double Transfer(double f, double m) const {
        const double u = std::fabs(f - 1.0) < 1e-6 ? 1e-4 : std::pow(0.1 * f, 4.0);
        return std::sqrt(u * m * area->GibKometenFaktor());
    }

    CQTamerixAreaObj* reg = nullptr;
    CQAreaGrv* k = nullptr;
};

struct AnteilFall {
    const char* name;
    double l;  // of the outer limit
    double f;
};

class GezeitenAnteil : public GezeitenFeld, public ::testing::WithParamInterface<AnteilFall> {};

// The share of the transfer by the distance: 0.5 on the outer limit, 1
// inside the inner one, 0.3 at 1.2 h with w = 0.5 h; the mass goes to the
// gravitation body, the tail is counted.
TEST_P(GezeitenAnteil, MasseGehtZumGravitationsKoerper) {
    CQAreaGrv* a = Asteroid(GetParam().l * kAussen, k);
    const double mA = a->GibMasse();
    const double mK = k->GibMasse();
    a->GibEigen()->RocheSchritt(a);
    const double v = Transfer(GetParam().f, mA);
    EXPECT_TRUE(a->IstRocheGrenze());
    EXPECT_NEAR(a->GibMasse(), mA - v, 1e-9 * mA);
    EXPECT_NEAR(k->GibMasse(), mK + v, 1e-9 * mK);
    EXPECT_DOUBLE_EQ(a->GibMasseMax(), std::max(mA, a->GibMasseMax()));
    EXPECT_EQ(a->GibEigen()->GibRocheZaehler(), 1);
    EXPECT_EQ(reg->GibSchweifZahl(), 1);
}

INSTANTIATE_TEST_SUITE_P(Lagen, GezeitenAnteil,
                         ::testing::Values(AnteilFall{"AufAussen", 1.0, 0.5}, AnteilFall{"InnenInnen", 0.4, 1.0},
                                           AnteilFall{"Ueber1p2", 1.2, 0.3}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SchalterFall {
    const char* name;
    bool roche;
    bool kometen;
    bool flagBleibt;  // the test was never made
};

class GezeitenSchalter : public GezeitenFeld, public ::testing::WithParamInterface<SchalterFall> {};

// Roche limits off strip nothing; comets off do not even test.
TEST_P(GezeitenSchalter, OhneSchalterKeinAbtrag) {
    area->SetzRocheGrenze(GetParam().roche);
    area->SetzKometen(GetParam().kometen);
    CQAreaGrv* a = Asteroid(kAussen, k);
    a->SetzeRocheGrenze(true);
    const double mA = a->GibMasse();
    a->GibEigen()->RocheSchritt(a);
    EXPECT_EQ(a->IstRocheGrenze(), GetParam().flagBleibt);
    EXPECT_DOUBLE_EQ(a->GibMasse(), mA);
    EXPECT_EQ(a->GibEigen()->GibRocheZaehler(), 0);
}

INSTANTIATE_TEST_SUITE_P(Schalter, GezeitenSchalter,
                         ::testing::Values(SchalterFall{"RocheAus", false, true, false},
                                           SchalterFall{"KometenAus", true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ZerfallFall {
    const char* name;
    int32_t zaehler;
    bool kontakt;
    double r;          // the break-up draw
    bool zerstoert;
    int32_t danach;    // Roche counter after the step
};

class GezeitenZerfall : public GezeitenFeld, public ::testing::WithParamInterface<ZerfallFall> {};

// On the outer limit (position weight 0): a contact breaks up from counter
// 1 on; a run of more than 36 transfers breaks up at a draw below 10.
TEST_P(GezeitenZerfall, LangerLaufOderKontakt) {
    const ZerfallFall& f = GetParam();
    CQAreaGrv* a = Asteroid(kAussen, k);
    a->GibEigen()->SetzeRocheZaehler(f.zaehler);
    if (f.kontakt) a->GibNaheObjekte()->Eintragen(CQNaheObjekte::ArtAsteroid, 999, 0.0, 30.0, true);
    reg->SetzTestProzente({f.r});
    const double mA = a->GibMasse();
    a->GibEigen()->RocheSchritt(a);
    EXPECT_EQ(a->IstZerstoert(), f.zerstoert);
    EXPECT_EQ(a->GibEigen()->GibRocheZaehler(), f.danach);
    // Neither a break-up nor a contact strips.
    if (f.zerstoert || f.kontakt) {
        EXPECT_DOUBLE_EQ(a->GibMasse(), mA);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Zaehler, GezeitenZerfall,
    ::testing::Values(ZerfallFall{"Null_Kontakt", 0, true, 50.0, false, 0},
                      ZerfallFall{"Eins_Kontakt", 1, true, 50.0, true, 1},
                      ZerfallFall{"Z37_r9", 37, false, 9.0, true, 37},
                      ZerfallFall{"Z37_r10", 37, false, 10.0, false, 38},
                      ZerfallFall{"Z36_r0", 36, false, 0.0, false, 37}),
    [](const auto& info) { return std::string(info.param.name); });

// A second gravitation body that pulls harder takes the mass.
TEST_F(GezeitenFeld, StaerkererZweiterNimmtDieMasse) {
    CQAreaGrv* w = Grv(kX + kAussen + 600.0, kY, CQMobGeo::TypGravitator);
    w->SetzeMasseWert(10.0 * k->GibMasse());
    w->BerechneGammaFaktor(0.0);
    w->SetzeRocheGrenzen(350.0, 700.0);
    k->GibNaheObjekte()->lNaechsterGrv = w->GibId();
    CQAreaGrv* a = Asteroid(kAussen, k);
    const double mK = k->GibMasse();
    const double mW = w->GibMasse();
    a->GibEigen()->RocheSchritt(a);
    EXPECT_DOUBLE_EQ(k->GibMasse(), mK);
    EXPECT_GT(w->GibMasse(), mW);
}

// An asteroid no heavier than a particle vanishes into the gravitation body,
// whose mass field stays.
TEST_F(GezeitenFeld, TeilchenLeichtVerschwindet) {
    CQAreaGrv* a = Asteroid(kAussen, k);
    a->SetzeMasseWert(0.5 * E().GibMinTeilchenMasse());
    const double mK = k->GibMasse();
    a->GibEigen()->RocheSchritt(a);
    EXPECT_TRUE(a->IstExodusion());
    EXPECT_DOUBLE_EQ(k->GibMasse(), mK);
}

// Outside 1.5 h nothing happens and a run of transfers ends.
TEST_F(GezeitenFeld, AusserhalbDerZoneEndetDerLauf) {
    CQAreaGrv* a = Asteroid(1.5 * kAussen, k);
    a->GibEigen()->SetzeRocheZaehler(5);
    const double mA = a->GibMasse();
    a->GibEigen()->RocheSchritt(a);
    EXPECT_FALSE(a->IstRocheGrenze());
    EXPECT_DOUBLE_EQ(a->GibMasse(), mA);
    EXPECT_EQ(a->GibEigen()->GibRocheZaehler(), 0);
}

// A huge y (tidal factor near 0) and a negative generation from a save
// neither break up nor overflow.
TEST_F(GezeitenFeld, RiesigesYUndNegativeGeneration) {
    CQAreaGrv* a = Asteroid(1.2 * kAussen, k);
    a->GibEigen()->SetzeRocheZaehler(2147483000);
    a->SetzeFragmentGeneration(-5);
    area->SetzKometenFaktor(1e-300);
    reg->SetzTestProzente({0.0});
    double h = 0.0, w = 0.0, l = 0.0;
    CQAreaGrv* g = nullptr;
    EXPECT_FALSE(a->PruefeRocheGrenze(&h, &w, &l, &g));
    EXPECT_EQ(g, k);
    EXPECT_DOUBLE_EQ(h, kAussen);
    EXPECT_DOUBLE_EQ(l, 1.2 * kAussen);
    area->SetzKometenFaktor(1.0);
    reg->SetzTestProzente({0.0});
    // y = 625 x 1 / 1 x 1.2 x 0.6 = 450: the counter is far above 36 + 450.
    EXPECT_TRUE(a->PruefeRocheGrenze(&h, &w, &l, &g));
}

// ------------------------------------------------------------ ejection

// A gravitator without neighbour, at rest and without spin.
class AuswurfFeld : public GezeitenFeld {
protected:
    void SetUp() override {
        GezeitenFeld::SetUp();
        k->SetzeDrehDxWert(0.0);
        k->SetzeName(CQString("Sonne"));
        k->SetzeSchrittZahl(777);
    }
    // The newest body of the registry when it is not the source.
    CQAreaGrv* Neuester() const {
        CQAreaGrv* g = reg->GibGrvListe().back();
        return g == k ? nullptr : g;
    }
};

struct AuswurfFall {
    const char* name;
    double radius;   // of the source
    double masse;
    int32_t zaehler; // the source's ejection counter before
    bool gemacht;
    double rNeu;     // radius of the new body, 0: that of density rhoH
};

class Auswurf : public AuswurfFeld, public ::testing::WithParamInterface<AuswurfFall> {};

// The radius from the bounds 200 is cut to 127.5; a body lighter than rhoH
// per volume gets rhoH and a smaller radius; one of radius 1.5 or less is
// not made but the condition loss stays; a source that ejected once never
// again.
TEST_P(Auswurf, RadiusUndDichte) {
    const AuswurfFall& f = GetParam();
    k->SetzeRadiusWerte(f.radius);
    k->GibEigen()->SetzeAuswurfZaehler(f.zaehler);
    const double mS = k->GibMasse();
    const double muS = k->GibMasseRel();
    // d at 0.15 of the radius, the two draws of the debris speed, v, alpha 0.
    reg->SetzTestProzente({100.0, 0.0, 0.0, 0.0, 0.0});
    double masse = f.masse;
    double winkel = 1111.1;
    EXPECT_EQ(k->GibEigen()->Auswurf(k, nullptr, &masse, &winkel), f.gemacht);
    EXPECT_DOUBLE_EQ(k->GibZustand(), f.zaehler > 0 ? 1.0 : 1.0 - k->GibAutoReparatur());
    CQAreaGrv* neu = Neuester();
    ASSERT_EQ(neu != nullptr, f.gemacht);
    if (!f.gemacht) return;
    const double rho = E().GibReferenzDichte();
    const double r = f.rNeu > 0.0 ? f.rNeu : std::cbrt(3.0 * f.masse / (4.0 * kPi * rho));
    EXPECT_NEAR(neu->GibRadius(), r, 1e-9 * r);
    if (f.rNeu == 0.0) {
        EXPECT_DOUBLE_EQ(neu->GibDichte(), rho);
    }
    EXPECT_NEAR(neu->GibMasse(), f.masse, 1e-6 * f.masse);
    EXPECT_EQ(neu->GibName(), CQString("Sonne(AW777)"));
    EXPECT_DOUBLE_EQ(winkel, 0.0);
    EXPECT_NEAR(k->GibMasse(), mS - neu->GibMasse(), 1e-9 * mS);
    // Recoil against the thrown body.
    EXPECT_NEAR(k->GibGeschwX(), -neu->GibGeschwX() * neu->GibMasseRel() / k->GibMasseRel(), 1e-12);
    EXPECT_LT(k->GibMasseRel(), muS);
    // The source ejects once; its ejected body carries the counter.
    EXPECT_EQ(k->GibEigen()->GibAuswurfZaehler(), 1);
    EXPECT_EQ(neu->GibEigen()->GibAuswurfZaehler(), 1);
    EXPECT_EQ(neu->GibEigen()->GibRocheZaehler(), 1);
    EXPECT_EQ(neu->GibUrsprungId(), k->GibId());
    masse = f.masse;
    winkel = 1111.1;
    EXPECT_FALSE(k->GibEigen()->Auswurf(k, nullptr, &masse, &winkel));
    EXPECT_FALSE(neu->GibEigen()->Auswurf(neu, nullptr, &masse, &winkel));
}

INSTANTIATE_TEST_SUITE_P(Faelle, Auswurf,
                         ::testing::Values(AuswurfFall{"Schranke", 1333.34, 1e8, 0, true, 127.5},
                                           AuswurfFall{"LeichterAlsRhoH", 1333.34, 1e5, 0, true, 0.0},
                                           AuswurfFall{"ZuKlein", 1333.34, 0.5, 0, false, 0.0},
                                           AuswurfFall{"SchonEinmal", 1333.34, 1e8, 1, false, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AlleinFall {
    double r;
    double anteil;  // of the gravitator's mass
};

class AuswurfAllein : public AuswurfFeld, public ::testing::WithParamInterface<AlleinFall> {};

// Without a neighbour 5e-11 to 1e-10 of the mass, in the direction of the
// one draw.
TEST_P(AuswurfAllein, WinzigerAnteil) {
    const double m = k->GibMasse();
    reg->SetzTestProzente({GetParam().r, 0.0, 0.0, 0.0, 0.0, 25.0});
    k->GibEigen()->PruefeAuswurf(k);
    CQAreaGrv* neu = Neuester();
    ASSERT_NE(neu, nullptr);
    EXPECT_NEAR(neu->GibMasse(), GetParam().anteil * m, 1e-6 * GetParam().anteil * m);
    // A quarter turn, less the placing along the summed velocity.
    EXPECT_GT(neu->GibPosition().Y(), kY);
}

INSTANTIATE_TEST_SUITE_P(Ziehung, AuswurfAllein,
                         ::testing::Values(AlleinFall{0.0, 5e-11}, AlleinFall{100.0, 1e-10}),
                         [](const auto& info) { return FallName("r", info.param.r); });

// With the ejection switch off nothing is thrown.
TEST_F(AuswurfFeld, SchalterAus) {
    area->SetzMaterieAuswurf(false);
    k->GibEigen()->PruefeAuswurf(k);
    EXPECT_EQ(Neuester(), nullptr);
    EXPECT_DOUBLE_EQ(k->GibZustand(), 1.0);
}

struct NachbarFall {
    const char* name;
    double abstand;   // from the neighbour, whose limits are 500 and 1000
    double rolle;     // the role draw
    bool gemacht;
    bool tausch;      // the neighbour throws
    double k;         // weight of the ejected mass
};

class AuswurfNachbar : public AuswurfFeld, public ::testing::WithParamInterface<NachbarFall> {};

// Inside a heavier neighbour's outer limit the gravitator throws toward it,
// weighted by the depth; at a draw below 5 the neighbour throws instead,
// unweighted, and its body carries the counter of the checking gravitator.
TEST_P(AuswurfNachbar, RollenUndGewicht) {
    const NachbarFall& f = GetParam();
    CQAreaGrv* n = Grv(kX + f.abstand, kY, CQMobGeo::TypGravitator);
    n->SetzeMasseWert(10.0 * k->GibMasse());
    n->BerechneGammaFaktor(0.0);
    n->SetzeRocheGrenzen(500.0, 1000.0);
    k->GibNaheObjekte()->lNaechsterGrv = n->GibId();
    reg->SetzTestProzente({f.rolle, 0.0, 100.0, 0.0, 0.0, 0.0, 50.0});
    k->GibEigen()->PruefeAuswurf(k);
    CQAreaGrv* neu = reg->GibGrvListe().back();
    ASSERT_EQ(neu != n, f.gemacht);
    if (!f.gemacht) return;
    CQAreaGrv* quelle = f.tausch ? n : k;
    EXPECT_EQ(neu->GibUrsprungId(), quelle->GibId());
    const double erwartet = 5e-8 * f.k * (quelle->GibMasse() + neu->GibMasse());
    EXPECT_NEAR(neu->GibMasse(), erwartet, 1e-6 * erwartet);
    EXPECT_EQ(quelle->GibEigen()->GibAuswurfZaehler(), 1);
    EXPECT_EQ(neu->GibEigen()->GibAuswurfZaehler(), f.tausch ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Nachbarn, AuswurfNachbar,
                         ::testing::Values(NachbarFall{"Mitte", 750.0, 50.0, true, false, 2.5},
                                           NachbarFall{"Tausch", 750.0, 2.0, true, true, 1.0},
                                           NachbarFall{"AufAussen", 1000.0, 50.0, false, false, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
