// The explosion manager's effect animations: which elements an impact, an
// FI or FE explosion, an implosion or an explosion makes. The area has no
// random ring, so every draw is 0 unless a case queues known values.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "base/Geometrie.h"
#include "bodies/CQAnimCo.h"
#include "bodies/CQXploCo.h"
#include "tests/area/AreaFrameFeld.h"
#include "tests/common/AnimElemente.h"

namespace {

using frame::kMitte;

class XploAnim : public AreaFrameFeld {
protected:
    void SetUp() override {
        AreaFrameFeld::SetUp();
        xplo = area->HolXploCo();
        ASSERT_NE(xplo, nullptr);
        anim = reg->HolAnimCo();
        ASSERT_NE(anim, nullptr);
        Last(40);
        f0 = area->GibFrameZahl();
    }
    // Frame slack in ms of a 40 ms frame: 40 gives load factor 1, 0 gives 0.5.
    void Last(int32_t schlupf) { area->MessLast(schlupf, 40.0, 0u); }
    // A round at the point, moving along x.
    CQAreaKug* Kugel(double x, double y, double geschw) {
        return new CQAreaKug(area.get(), 101, CQPunkt(x, y), 0.0, geschw, -1);
    }
    int32_t Start(uint32_t nach) const { return static_cast<int32_t>(f0 + nach); }

    CQXploCo* xplo = nullptr;
    CQAnimCo* anim = nullptr;
    uint32_t f0 = 0;
};

// A craft impact, radius 20 (drawn distance 18), round of speed 2 on its
// right: the row of the energy, element 1 behind element 2.
struct MblFall {
    const char* name;
    double energie;
    int32_t art, schritte, funken, c;
    bool ferneSeite;
};
class XploTrefferMbl : public XploAnim, public ::testing::WithParamInterface<MblFall> {};
TEST_P(XploTrefferMbl, ZeileDerEnergie) {
    const MblFall& f = GetParam();
    CQAreaGrv* o = Koerper(kMitte, kMitte, CQMobGeo::TypAsteroid, 20.0);
    CQAreaKug* k = Kugel(kMitte + 100.0, kMitte, 2.0);
    xplo->TrefferMbl(o, k, f.energie);
    const auto& liste = anim->GibTrfrMbl();
    ASSERT_EQ(liste.size(), 2u);
    const CQAnimCoKugTrfrMbl& e = *liste[1];
    const double phi = f.ferneSeite ? kPi : 0.0;
    EXPECT_EQ(static_cast<uint32_t>(e.lUrsprungId), o->GibId());
    EXPECT_EQ(e.lArt, f.art);
    EXPECT_EQ(e.lSchritte, f.schritte);
    EXPECT_EQ(e.lAnzahl, f.funken);
    EXPECT_EQ(e.lLebensDauer, static_cast<int32_t>(f.c * 18.0 / 15.0));
    EXPECT_EQ(e.lIntervall, 1);
    EXPECT_EQ(e.lStartFrame, Start(3));
    EXPECT_NEAR(e.dStartWinkel, phi + kPi / 8.0, 1e-12);
    EXPECT_NEAR(e.dWinkelSchritt, kPi / 8.0 / (2.0 * f.funken), 1e-12);
    EXPECT_NEAR(e.ptErster.x, kMitte + 18.0 * std::cos(phi), 1e-9);
    EXPECT_NEAR(e.ptZweiter.x, kMitte - 18.0 * std::cos(phi), 1e-9);
    // Spark speed: a quarter of the round's speed by the row's share, plus Tempo1.
    const double tempo1 = xplo->GibGeschw(0);
    EXPECT_GT(e.dGeschw, tempo1);

    const CQAnimCoKugTrfrMbl& z = *liste[0];
    EXPECT_EQ(z.lStartFrame, Start(5));
    EXPECT_EQ(z.lSchritte, std::max(f.schritte / 2, 1));
    EXPECT_EQ(z.lAnzahl, std::max(f.funken / 2, 1));
    EXPECT_EQ(z.lLebensDauer, e.lLebensDauer / 2);
    EXPECT_NEAR(z.dStartWinkel, e.dStartWinkel + kPi, 1e-12);
    EXPECT_DOUBLE_EQ(z.dGeschw, e.dGeschw / 2.0);
    EXPECT_DOUBLE_EQ(z.ptErster.x, e.ptZweiter.x);
}
INSTANTIATE_TEST_SUITE_P(
    Energie, XploTrefferMbl,
    ::testing::Values(MblFall{"MinusEinsFerneSeite", -1.0, 10004, 3, 5, 40, true},
                      MblFall{"ZehnAufFuenf", 10.0, 10002, 4, 7, 100, false},
                      MblFall{"Null", 0.0, 10000, 1, 2, 20, false},
                      MblFall{"Drei", 3.0, 10006, 4, 7, 100, false},
                      MblFall{"KeineZahlAlsNull", std::numeric_limits<double>::quiet_NaN(), 10000, 1, 2, 20, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(XploAnim, TrefferGrvVierGibtVierSiebenVierzehn) {
    CQAreaGrv* o = Koerper(kMitte, kMitte, CQMobGeo::TypAsteroid, 20.0);
    CQAreaKug* k = Kugel(kMitte, kMitte - 50.0, 1.0);
    xplo->TrefferGrv(o, k, 4.0);
    const auto& liste = anim->GibTrfrGrv();
    ASSERT_EQ(liste.size(), 2u);
    const CQAnimCoKugTrfrGrv& e = *liste[1];
    EXPECT_EQ(e.lArt, 10000);
    EXPECT_EQ(e.lLebensDauer, static_cast<int32_t>(4 * 18.0 / 15.0));
    EXPECT_EQ(e.lSchritte, 7);
    EXPECT_EQ(e.lAnzahl, 14);
    EXPECT_EQ(e.lIntervall, 3);
    EXPECT_EQ(e.lStartFrame, Start(0));
    EXPECT_NEAR(e.dWinkelSchritt, kPi / 8.0 / 14.0, 1e-12);
    // The round came from below: the first point lies on that side.
    EXPECT_NEAR(e.ptErster.y, kMitte - 18.0, 1e-9);
    const CQAnimCoKugTrfrGrv& z = *liste[0];
    EXPECT_EQ(z.lIntervall, 2);
    EXPECT_EQ(z.lStartFrame, Start(2));
    EXPECT_EQ(z.lSchritte, 3);
    EXPECT_EQ(z.lAnzahl, 7);
    EXPECT_EQ(z.lLebensDauer, e.lLebensDauer);
    EXPECT_DOUBLE_EQ(z.ptErster.y, e.ptErster.y);
}

// Debris speed of a body without radius or mass: nothing to divide by.
TEST_F(XploAnim, TruemmerTempoOhneMasseRuht) {
    CQAreaGrv* o = Koerper(kMitte, kMitte, CQMobGeo::TypAsteroid, 20.0, 0.0);
    double tempo = 1.0, spanne = 1.0;
    xplo->TruemmerTempo(o, 23.0, tempo, spanne);
    EXPECT_EQ(tempo, 0.0);
    EXPECT_EQ(spanne, 0.0);
}

TEST_F(XploAnim, HalberLastFaktorHalbiertOhneZweitesElement) {
    Last(0);
    ASSERT_DOUBLE_EQ(area->GibLastFaktor(), 0.5);
    CQAreaGrv* o = Koerper(kMitte, kMitte, CQMobGeo::TypAsteroid, 20.0);
    xplo->TrefferMbl(o, Kugel(kMitte + 100.0, kMitte, 2.0), 10.0);
    ASSERT_EQ(anim->GibTrfrMbl().size(), 1u);
    const CQAnimCoKugTrfrMbl& e = *anim->GibTrfrMbl()[0];
    EXPECT_EQ(e.lAnzahl, 3);
    EXPECT_EQ(e.lSchritte, 2);
    EXPECT_EQ(e.lLebensDauer, static_cast<int32_t>(100 * 0.5 * 18.0 / 15.0));
    // The flash keeps its ring of at least 15.
    xplo->ExplosionFI(o);
    EXPECT_EQ(anim->GibExploFI().size(), 15u);
}

// Mass 1000: a ring of 15; the second half starts a frame later each.
TEST_F(XploAnim, FiRingStartetZurHaelfteVersetzt) {
    CQAreaGrv* o = Koerper(kMitte, kMitte, CQMobGeo::TypAsteroid, 20.0);
    xplo->ExplosionFI(o);
    const auto& liste = anim->GibExploFI();
    ASSERT_EQ(liste.size(), 15u);
    for (int32_t i = 0; i < 15; ++i) {
        const CQAnimCoKugExploFI& e = *liste[14 - i];  // each at the front
        EXPECT_EQ(e.lStartFrame, Start(static_cast<uint32_t>(std::max(0, i - 8)))) << i;
        EXPECT_EQ(e.lLebensDauer, 15 + i);
        EXPECT_EQ(e.lRingGroesse, 15);
        EXPECT_EQ(e.lRest, 3);
        EXPECT_EQ(e.lAnzahl, 2);
        EXPECT_NEAR(e.ptPunkt.Abstand(o->GibPosition()), 20.0 * 1.125, 1e-9);
        EXPECT_NEAR(WinkelNorm(o->GibPosition().Winkel(e.ptPunkt)), WinkelNorm(i * kZweiPi / 15.0), 1e-9);
    }
}

// Mass 1000, radius 20: a ring of 5 at the radius and one of 4 beyond it, a frame later.
TEST_F(XploAnim, FeZweiRinge) {
    CQAreaGrv* o = Koerper(kMitte, kMitte, CQMobGeo::TypAsteroid, 20.0);
    xplo->ExplosionFE(o);
    const auto& liste = anim->GibExploFE();
    ASSERT_EQ(liste.size(), 9u);
    for (size_t i = 0; i < liste.size(); ++i) {
        const bool zweiter = i >= 5;
        EXPECT_EQ(liste[i]->lRingIndex, zweiter ? 1 : 0);
        EXPECT_EQ(liste[i]->lRingGroesse, zweiter ? 4 : 5);
        EXPECT_EQ(liste[i]->lRingZahl, 2);
        EXPECT_EQ(liste[i]->lStartFrame, Start(zweiter ? 1 : 0));
        EXPECT_DOUBLE_EQ(liste[i]->dRadius, zweiter ? 22.0 : 20.0);
        EXPECT_EQ(liste[i]->lLebensDauer, 10);
        EXPECT_EQ(liste[i]->lAnzahl, 2);
        EXPECT_DOUBLE_EQ(liste[i]->dGeschw, xplo->GibGeschw(0));
    }
}

TEST_F(XploAnim, AsteroidExplodiertAlsEinElement) {
    CQAreaGrv* o = Koerper(kMitte, kMitte, CQMobGeo::TypAsteroid, 20.0);
    o->SetzeStartGeschwindigkeit(0.0);
    xplo->Explosion(o);
    const auto& liste = anim->GibExploFE();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0]->lRingZahl, 1);
    EXPECT_EQ(liste[0]->lRingGroesse, 1);
    EXPECT_EQ(liste[0]->lStartFrame, Start(0));
    // At the direction of motion.
    EXPECT_NEAR(WinkelNorm(o->GibPosition().Winkel(liste[0]->ptPunkt)), WinkelNorm(o->GibRichtung()), 1e-9);
}

// Six rings at load factor 1 and a ring size of 10 pass 25: five rings of
// 5, 4 and 2 elements, the last two empty.
TEST_F(XploAnim, MegagravExplodiertInDreiRingen) {
    CQAreaGrv* o = Koerper(kMitte, kMitte, CQMobGeo::TypMegaGravitator, 50.0, 1e9);
    xplo->Explosion(o);
    std::map<int32_t, int32_t> proRing;
    for (const CQAnimCoKugExploFE* e : anim->GibExploFE()) {
        ++proRing[e->lRingIndex];
        EXPECT_EQ(e->lRingZahl, 5);
        const uint32_t start[] = {0, 1, 5};
        ASSERT_LT(e->lRingIndex, 3);
        EXPECT_EQ(e->lStartFrame, Start(start[e->lRingIndex]));
    }
    EXPECT_EQ(proRing, (std::map<int32_t, int32_t>{{0, 5}, {1, 4}, {2, 2}}));
}

struct EngFall {
    const char* name;
    bool eng;
    size_t elemente;
};
class XploImplosion : public XploAnim, public ::testing::WithParamInterface<EngFall> {};
// An asteroid of radius 20: one ring of 8 + trunc(0.05 × 20) = 9.
TEST_P(XploImplosion, EngVerdoppelt) {
    CQAreaGrv* o = Koerper(kMitte, kMitte, CQMobGeo::TypAsteroid, 20.0);
    xplo->Implosion(o, GetParam().eng);
    const auto& liste = anim->GibExploFI();
    ASSERT_EQ(liste.size(), GetParam().elemente);
    if (!GetParam().eng) return;
    for (size_t i = 0; i + 1 < liste.size(); i += 2) {
        const CQAnimCoKugExploFI& langsam = *liste[i];
        const CQAnimCoKugExploFI& erstes = *liste[i + 1];
        EXPECT_EQ(langsam.lRest, erstes.lRest);
        EXPECT_EQ(erstes.lAnzahl, erstes.lRest / 2);
        EXPECT_EQ(langsam.lAnzahl, 2 * erstes.lRest);
        EXPECT_DOUBLE_EQ(langsam.dGeschw, 0.05 * erstes.dGeschw);
        EXPECT_DOUBLE_EQ(langsam.dRandGeschw, 0.1 * erstes.dRandGeschw);
    }
}
INSTANTIATE_TEST_SUITE_P(Implosion, XploImplosion,
                         ::testing::Values(EngFall{"Weit", false, 9}, EngFall{"Eng", true, 18}),
                         [](const auto& info) { return std::string(info.param.name); });

// A huge radius would ask for 5e7 elements a ring: the cut happens at once.
TEST_F(XploAnim, RiesigerRadiusBleibtBei25) {
    CQAreaGrv* o = Koerper(kMitte, kMitte, CQMobGeo::TypMegaGravitator, 1e9, 1e3);
    xplo->Implosion(o, false);
    EXPECT_EQ(anim->GibExploFI().size(), 25u);
    EXPECT_EQ(anim->GibExploFI().front()->lRingGroesse, 5);
}

TEST_F(XploAnim, OhneRadiusKeineImplosionUndExplosion) {
    CQAreaGrv* o = Koerper(kMitte, kMitte, CQMobGeo::TypPlanet, 20.0);
    o->SetzeRadiusWerte(0.0);
    ASSERT_EQ(o->GibRadiusRel(), 0.0);
    xplo->Implosion(o, true);
    xplo->Explosion(o);
    EXPECT_EQ(anim->GibAnzahl(), 0);
}

struct OperationFall {
    const char* name;
    std::function<void(CQXploCo&, CQAreaGrv*, CQAreaKug*)> rufe;
};
class XploVoll : public XploAnim, public ::testing::WithParamInterface<OperationFall> {};
TEST_P(XploVoll, Bei800KeinNeuesElement) {
    for (int32_t i = 0; i < CQAnimCo::kHoechstZahl; ++i) anim->AddTrfrGrv(new CQAnimCoKugTrfrGrv());
    CQAreaGrv* o = Koerper(kMitte, kMitte, CQMobGeo::TypPlanet, 20.0, 1e6);
    GetParam().rufe(*xplo, o, Kugel(kMitte + 50.0, kMitte, 1.0));
    EXPECT_EQ(anim->GibAnzahl(), CQAnimCo::kHoechstZahl);
}
INSTANTIATE_TEST_SUITE_P(
    Sechs, XploVoll,
    ::testing::Values(
        OperationFall{"TrefferMbl", [](CQXploCo& x, CQAreaGrv* o, CQAreaKug* k) { x.TrefferMbl(o, k, 1.0); }},
        OperationFall{"TrefferGrv", [](CQXploCo& x, CQAreaGrv* o, CQAreaKug* k) { x.TrefferGrv(o, k, 1.0); }},
        OperationFall{"ExplosionFI", [](CQXploCo& x, CQAreaGrv* o, CQAreaKug*) { x.ExplosionFI(o); }},
        OperationFall{"ExplosionFE", [](CQXploCo& x, CQAreaGrv* o, CQAreaKug*) { x.ExplosionFE(o); }},
        OperationFall{"Implosion", [](CQXploCo& x, CQAreaGrv* o, CQAreaKug*) { x.Implosion(o, true); }},
        OperationFall{"Explosion", [](CQXploCo& x, CQAreaGrv* o, CQAreaKug*) { x.Explosion(o); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The cap is tested before each element: one place left takes one.
TEST_F(XploAnim, EinPlatzNimmtEinElement) {
    for (int32_t i = 0; i + 1 < CQAnimCo::kHoechstZahl; ++i) anim->AddTrfrGrv(new CQAnimCoKugTrfrGrv());
    xplo->ExplosionFI(Koerper(kMitte, kMitte, CQMobGeo::TypAsteroid, 20.0));
    EXPECT_EQ(anim->GibExploFI().size(), 1u);
}

// A body leaving the field in the movement phase implodes narrowly and explodes.
TEST_F(XploAnim, BewegungsPhaseImplodiertUndExplodiert) {
    CQAreaGrv* o = Koerper(kMitte, kMitte, CQMobGeo::TypPlanet, 30.0, 1e6);
    o->SetzeExodusion(true);
    o->BewegungsPhase(false, nullptr);
    EXPECT_TRUE(o->IstExodus());
    const int32_t fi = ZahlVon(anim->GibExploFI(), o->GibId());
    EXPECT_GT(fi, 0);
    EXPECT_EQ(fi % 2, 0);  // narrow: every element twice
    EXPECT_GT(ZahlVon(anim->GibExploFE(), o->GibId()), 0);
}

}  // namespace
