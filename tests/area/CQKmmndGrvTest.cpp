// The body commands' runs on a running area: late placement, new data, the
// request switches they set, the Roche counter, fusion and kind by the
// body map only, and the effects through the explosion manager.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "area/CQKmmndGrv.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQaKmmnds.h"
#include "base/Geometrie.h"
#include "bodies/CQAnimCo.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "tests/area/AreaFrameFeld.h"
#include "tests/common/FallName.h"
#include "tests/common/Teilchen.h"

namespace {

using frame::kMitte;

// An id no object of the area carries.
constexpr uint32_t kNiemand = 4000000000u;

class KmmndGrv : public AreaFrameFeld {
protected:
    void SetUp() override {
        AreaFrameFeld::SetUp();
        SaeeZufall();
        grv = Koerper(kMitte, kMitte);
        // Damageable, so that it takes any condition.
        grv->SetzeBeschaedigbar(true);
        grv->SetzeBeschaedigbar2(true);
    }
    // Queues the command on the registry's list and runs the pass of the
    // current game frame; the command is done and gone.
    void Lauf(CQaKmmnd* k) {
        reg->HolKmmnds()->FuegeEin(k);
        EXPECT_EQ(reg->HolKmmnds()->FuehreFaelligeAus(welt->lSpielFrames), 1);
        EXPECT_EQ(reg->HolKmmnds()->GibAnzahl(), 0);
    }
    template <class K>
    K* Neu(uint32_t id) {
        auto* k = new K;
        k->SetzZielId(id);
        return k;
    }

    CQAreaGrv* grv = nullptr;
};

struct SpaetFall {
    const char* name;
    uint32_t faellig, frame;
    double geschw;
    double x;  // where the body ends up; direction 0
    bool vorgerueckt;
};
class KmmndGrvSpaet : public KmmndGrv, public ::testing::WithParamInterface<SpaetFall> {};

}  // namespace

// Run late, the stored point moves on by the frames since due x speed; the
// body takes it with the direction, the absolute speed and the angle.
TEST_P(KmmndGrvSpaet, PosVekOriRueckt) {
    const SpaetFall& f = GetParam();
    welt->lSpielFrames = f.frame;
    CQKmmndPosVekOriGrv k(f.faellig);
    k.SetzZielId(grv->GibId());
    k.ptPosition = CQPunkt(2000.0, 3000.0);
    k.dGeschw = f.geschw;
    k.dWinkel = 1.25;
    k.AusfuhrenAreaObj(reg);

    EXPECT_NEAR(grv->GibPosition().X(), f.x, 1e-9);
    EXPECT_NEAR(grv->GibPosition().Y(), 3000.0, 1e-9);
    EXPECT_NEAR(k.ptPosition.X(), f.x, 1e-9);
    EXPECT_EQ(k.bVorgerueckt, f.vorgerueckt ? 1 : 0);
    EXPECT_DOUBLE_EQ(grv->GibGeschwindigkeit(), std::fabs(f.geschw));
    EXPECT_NEAR(WinkelNorm(grv->GibRichtung()), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(grv->GibWinkel(), 1.25);
}

INSTANTIATE_TEST_SUITE_P(Faellig, KmmndGrvSpaet,
                         ::testing::Values(SpaetFall{"ImFaelligenFrame", 50, 50, 2.0, 2000.0, false},
                                           SpaetFall{"Spaeter10", 40, 50, 2.0, 2020.0, true},
                                           SpaetFall{"Spaeter25", 25, 50, 2.0, 2050.0, true},
                                           SpaetFall{"Rueckwaerts", 40, 50, -3.0, 1970.0, true},
                                           SpaetFall{"SkriptAbFrameNull", 0, 10, 1.0, 2010.0, true},
                                           SpaetFall{"UeberDenUmlauf", 4294967295u, 1, 1.0, 2002.0, true}),
                         [](const auto& info) { return FallName(info.param.name); });

// New data: position, kind, size, fragment generation, condition; the
// period is the given one plus the id, saturating; a period of 0 and a
// corner count of -1 are drawn by kind (an asteroid: 275 ... 550 frames,
// 11 ... 22 corners).
TEST_F(KmmndGrv, NeueDaten) {
    auto* k = Neu<CQKmmndNeueDatenGrv>(grv->GibId());
    k->lTypus = CQMobGeo::TypAsteroid;
    k->lPeriode = 100;
    k->lFragmentGeneration = 3;
    k->lEcken = 5;
    k->dZustand = 0.75;
    k->dRadius = 25.0;
    k->dDichte = 2.0;
    k->ptPosition = CQPunkt(1234.0, 4321.0);
    Lauf(k);
    EXPECT_DOUBLE_EQ(grv->GibPosition().X(), 1234.0);
    EXPECT_DOUBLE_EQ(grv->GibRadius(), 25.0);
    EXPECT_DOUBLE_EQ(grv->GibDichte(), 2.0);
    EXPECT_EQ(grv->GibFragmentGeneration(), 3);
    EXPECT_EQ(grv->GibEcken(), 5);
    EXPECT_EQ(grv->GibPeriode(), 100 + static_cast<int32_t>(grv->GibId()));
    EXPECT_DOUBLE_EQ(grv->GibZustand(), 0.75);

    auto* zufall = Neu<CQKmmndNeueDatenGrv>(grv->GibId());
    zufall->lTypus = CQMobGeo::TypAsteroid;
    zufall->lEcken = -1;
    zufall->dRadius = 25.0;
    zufall->dDichte = 2.0;
    Lauf(zufall);
    const int32_t periode = grv->GibPeriode() - static_cast<int32_t>(grv->GibId());
    EXPECT_GE(periode, 275);
    EXPECT_LE(periode, 550);
    EXPECT_GE(grv->GibEcken(), 11);
    EXPECT_LE(grv->GibEcken(), 22);

    auto* gross = Neu<CQKmmndNeueDatenGrv>(grv->GibId());
    gross->lTypus = CQMobGeo::TypAsteroid;
    gross->lPeriode = INT_MAX - 10;
    gross->dRadius = 25.0;
    gross->dDichte = 2.0;
    Lauf(gross);
    EXPECT_EQ(grv->GibPeriode(), INT_MAX);
}

// The Roche counter counts on, from 2147483647 back to 1, or goes to 0;
// the inside switch is taken as stored.
struct RocheFall {
    int32_t zaehler;
    uint8_t zaehlen, innen;
    int32_t danach;
};
class KmmndGrvRoche : public KmmndGrv, public ::testing::WithParamInterface<RocheFall> {};

TEST_P(KmmndGrvRoche, Zaehler) {
    const RocheFall& f = GetParam();
    ASSERT_NE(grv->GibEigen(), nullptr);
    grv->GibEigen()->SetzeRocheZaehler(f.zaehler);
    grv->SetzeRocheGrenze(f.innen == 0);
    auto* k = Neu<CQKmmndInRocheGrenzeGrv>(grv->GibId());
    k->bZaehlen = f.zaehlen;
    k->bInnen = f.innen;
    Lauf(k);
    EXPECT_EQ(grv->GibEigen()->GibRocheZaehler(), f.danach);
    EXPECT_EQ(grv->IstRocheGrenze(), f.innen != 0);
}

INSTANTIATE_TEST_SUITE_P(Zaehler, KmmndGrvRoche,
                         ::testing::Values(RocheFall{INT_MAX, 1, 1, 1}, RocheFall{5, 1, 0, 6},
                                           RocheFall{9, 0, 1, 0}),
                         [](const auto& info) {
                             return FallName("Von", info.param.zaehler, info.param.zaehlen, info.param.innen);
                         });

// Only the body map is searched: a craft's id changes no kind.
TEST_F(KmmndGrv, SetTypusNurFuerKoerper) {
    CQAreaMbl* mbl = Craft(kMitte + 500.0, kMitte);
    auto* k = Neu<CQKmmndSetTypusGrv>(mbl->GibId());
    k->lTypus = CQMobGeo::TypPlanet;
    Lauf(k);
    EXPECT_EQ(mbl->GibTypus(), 1001);
    auto* fuerGrv = Neu<CQKmmndSetTypusGrv>(grv->GibId());
    fuerGrv->lTypus = CQMobGeo::TypPlanet;
    Lauf(fuerGrv);
    EXPECT_EQ(grv->GibTypus(), CQMobGeo::TypPlanet);
}

// The partner id is set only when both bodies exist.
TEST_F(KmmndGrv, FusionNurMitBeiden) {
    CQAreaGrv* partner = Koerper(kMitte + 500.0, kMitte);
    CQAreaMbl* mbl = Craft(kMitte - 500.0, kMitte);
    for (uint32_t anderer : {kNiemand, mbl->GibId()}) {
        auto* k = Neu<CQKmmndFusionGrv>(grv->GibId());
        k->lPartnerId = anderer;
        Lauf(k);
        EXPECT_EQ(grv->GibFusionId(), 0);
    }
    auto* ohneErsten = Neu<CQKmmndFusionGrv>(kNiemand);
    ohneErsten->lPartnerId = partner->GibId();
    Lauf(ohneErsten);
    EXPECT_EQ(partner->GibFusionId(), 0);

    auto* k = Neu<CQKmmndFusionGrv>(grv->GibId());
    k->lPartnerId = partner->GibId();
    Lauf(k);
    EXPECT_EQ(grv->GibFusionId(), static_cast<int32_t>(partner->GibId()));
}

// A body from the type through the registry, with its angle.
TEST_F(KmmndGrv, AddAreaGrvMitWinkel) {
    auto* k = new CQKmmndAddAreaGrv(0);
    k->sTyp = CQString("ASTEROID.FELS");
    k->sName = CQString("Neuling");
    k->ptPosition = CQPunkt(3000.0, 3500.0);
    k->dRadius = 12.0;
    k->dDichte = 1.0;
    k->dWinkel = 2.5;
    k->dGeschw = 1.5;
    Lauf(k);
    auto* neu = dynamic_cast<CQAreaGrv*>(reg->FindeObjekt(CQString("Neuling")));
    ASSERT_NE(neu, nullptr);
    EXPECT_DOUBLE_EQ(neu->GibPosition().X(), 3000.0);
    EXPECT_DOUBLE_EQ(neu->GibWinkel(), 2.5);
    EXPECT_DOUBLE_EQ(neu->GibGeschwindigkeit(), 1.5);
}

namespace {

// A body command of one target id, what the body and the registry show
// before it and what they show once it ran.
struct WirkFall {
    const char* name;
    std::function<CQaKmmnd*()> neu;
    std::function<bool(const CQAreaGrv&, const CQTamerixAreaObj&)> wirkt;
};
class KmmndGrvWirkt : public KmmndGrv, public ::testing::WithParamInterface<WirkFall> {};

// Particles and animation elements of the registry.
std::size_t Effekte(const CQTamerixAreaObj& r) {
    return TeilchenZahl(r) + (r.HolAnimCo() ? static_cast<std::size_t>(r.HolAnimCo()->GibAnzahl()) : 0u);
}

template <class K>
std::function<CQaKmmnd*()> Mit(std::function<void(K&)> fuelle = nullptr) {
    return [fuelle]() -> CQaKmmnd* {
        auto* k = new K;
        if (fuelle) fuelle(*k);
        return k;
    };
}

}  // namespace

// An id that finds no body does nothing; the body's id does the command's
// work.
TEST_P(KmmndGrvWirkt, NurAufDenKoerper) {
    const WirkFall& f = GetParam();
    grv->SetzeNeuBerechnung(false);
    grv->SetzeGeschwindigkeit(1.0);
    grv->SetzeNeuBerechnung(false);
    ASSERT_FALSE(f.wirkt(*grv, *reg));
    CQaKmmnd* fremd = f.neu();
    fremd->SetzZielId(kNiemand);
    Lauf(fremd);
    EXPECT_FALSE(f.wirkt(*grv, *reg));
    CQaKmmnd* k = f.neu();
    k->SetzZielId(grv->GibId());
    Lauf(k);
    EXPECT_TRUE(f.wirkt(*grv, *reg));
}

INSTANTIATE_TEST_SUITE_P(
    Befehle, KmmndGrvWirkt,
    ::testing::Values(
        WirkFall{"Zustand", Mit<CQKmmndZustandGrv>([](auto& k) { k.dZustand = 0.25; }),
                 [](const CQAreaGrv& g, const CQTamerixAreaObj&) { return g.GibZustand() == 0.25; }},
        WirkFall{"ZustandNeu", Mit<CQKmmndZustandNeuGrv>([](auto& k) { k.dZustand = 0.25; }),
                 [](const CQAreaGrv& g, const CQTamerixAreaObj&) { return g.GibZustand() == 0.25; }},
        WirkFall{"GravEnergie", Mit<CQKmmndGravEnergieGrv>(),
                 [](const CQAreaGrv& g, const CQTamerixAreaObj&) { return g.IstGravEnergieAnfrage(); }},
        WirkFall{"CheckRelativ", Mit<CQKmmndCheckRelativGrv>(),
                 [](const CQAreaGrv& g, const CQTamerixAreaObj&) { return g.IstNeuBerechnung(); }},
        WirkFall{"Kollision", Mit<CQKmmndKollisionGrv>(),
                 [](const CQAreaGrv& g, const CQTamerixAreaObj&) { return g.IstKollision(); }},
        WirkFall{"Temperatur",
                 Mit<CQKmmndTemperaturGrv>([](auto& k) {
                     k.lWert1 = 12;
                     k.lWert2 = -34;
                 }),
                 [](const CQAreaGrv& g, const CQTamerixAreaObj&) {
                     return g.GibTemperaturGanz() == 12 && g.GibGlutwert() == -34;
                 }},
        WirkFall{"Regen", Mit<CQKmmndRegenGrv>(),
                 [](const CQAreaGrv& g, const CQTamerixAreaObj&) { return g.IstEreignisJetzt(); }},
        WirkFall{"Exodus", Mit<CQKmmndExodusGrv>(),
                 [](const CQAreaGrv& g, const CQTamerixAreaObj&) { return g.IstExodus(); }},
        WirkFall{"Zerstorung", Mit<CQKmmndZerstorungGrv>(),
                 [](const CQAreaGrv& g, const CQTamerixAreaObj& r) {
                     return g.IstZerstoert() && r.GibEntfernZahl() == 1;
                 }},
        WirkFall{"NeueForm1",
                 Mit<CQKmmndNeueForm1Grv>([](auto& k) {
                     k.dRadius = 33.0;
                     k.dDichte = 1.5;
                 }),
                 [](const CQAreaGrv& g, const CQTamerixAreaObj&) {
                     return g.GibRadius() == 33.0 && g.GibDichte() == 1.5 && g.GibTypus() == CQMobGeo::TypAsteroid &&
                            g.IstGravEnergieAnfrage() && g.IstNeuBerechnung();
                 }},
        WirkFall{"NeueForm2",
                 Mit<CQKmmndNeueForm2Grv>([](auto& k) {
                     k.lTypus = CQMobGeo::TypPlanet;
                     k.lFragmentGeneration = 4;
                     k.dRadius = 33.0;
                     k.dDichte = 1.5;
                     k.dZustand = 0.5;
                 }),
                 [](const CQAreaGrv& g, const CQTamerixAreaObj&) {
                     return g.GibRadius() == 33.0 && g.GibTypus() == CQMobGeo::TypPlanet &&
                            g.GibFragmentGeneration() == 4 && g.GibZustand() == 0.5 && g.IstGravEnergieAnfrage() &&
                            g.IstNeuBerechnung();
                 }},
        WirkFall{"Explosion", Mit<CQKmmndExplosionGrv>(),
                 [](const CQAreaGrv&, const CQTamerixAreaObj& r) { return Effekte(r) > 0; }},
        WirkFall{"Implosion", Mit<CQKmmndImplosionGrv>(),
                 [](const CQAreaGrv&, const CQTamerixAreaObj& r) { return Effekte(r) > 0; }},
        WirkFall{"KometenSchweif", Mit<CQKmmndKometenSchweif>([](auto& k) { k.dWert1 = 1.0; }),
                 [](const CQAreaGrv&, const CQTamerixAreaObj& r) { return TeilchenZahl(r) > 0; }},
        WirkFall{"KometenSchweifGrv", Mit<CQKmmndKometenSchweifGrv>([](auto& k) { k.dWert1 = 1.0; }),
                 [](const CQAreaGrv&, const CQTamerixAreaObj& r) { return TeilchenZahl(r) > 0; }}),
    [](const auto& info) { return FallName(info.param.name); });
