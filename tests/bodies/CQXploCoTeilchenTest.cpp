#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "bodies/CQXploCo.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQMobile.h"
#include "physics/CQNaheObjekte.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/Teilchen.h"

namespace {

constexpr double kMitte = 5000.0;

// A body whose shown condition is set as a save may hold it.
class AnzeigeMobil : public CQMobile {
public:
    using CQMobile::CQMobile;
    void SetzeAnzeige(double z) { dZustandAnzeige = z; }
};

// A windowless world and its area with time to spare (load factor 1), the
// registry's percentages all 50 unless a test says otherwise: no extra
// particle (below 14), no doubled lifetime (above 95), counts exact.
class Effekte : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(2.0 * kMitte, 2.0 * kMitte));
        reg = area->HolAreaObj();
        xplo = area->HolXploCo();
        ASSERT_NE(reg, nullptr);
        ASSERT_NE(xplo, nullptr);
        Last(40);
        Prozente(50.0);
    }
    // The last frame's slack in ms (40 and more: load factor 1; below 7: 0.5).
    void Last(int32_t schlupf) { area->MessLast(schlupf, 40.0, 0u); }
    void Prozente(double r) { reg->SetzTestProzente(std::vector<double>(20000, r)); }
    // A body of its own at the point, not in the registry.
    AnzeigeMobil* Objekt(int32_t art, int32_t typ, double x, double y, double r, double masse = 1e3) {
        auto* m = new AnzeigeMobil(area.get(), art, typ, false);
        m->SetzeRadius(r);
        m->SetzeMassen(masse, masse);
        m->SetzePosition(CQPunkt(x, y));
        eigene.emplace_back(m);
        return m;
    }
    std::size_t Zahl() const { return TeilchenZahl(*reg); }

    CQTamerixAreaObj* reg = nullptr;
    CQXploCo* xplo = nullptr;
    std::vector<std::unique_ptr<AnzeigeMobil>> eigene;
};

// Counts of rings and fans, arguments of any size included.
struct ZahlFall {
    const char* name;
    bool ring;   // ExplosionAmPunkt, else ExplosionsTruemmer
    int32_t n;
    int32_t leben;
    std::size_t teilchen;
};
class EffektZahl : public Effekte, public ::testing::WithParamInterface<ZahlFall> {};

TEST_P(EffektZahl, TeilchenNachZahlUndLeben) {
    const ZahlFall& f = GetParam();
    const CQPunkt p(kMitte, kMitte);
    if (f.ring)
        xplo->ExplosionAmPunkt(nullptr, p, f.n, f.leben, 10003, false);
    else
        xplo->ExplosionsTruemmer(nullptr, p, 15.0, f.n, f.leben, 10003, 1000.0, 1000.0, 0.0, 0.0, 0.0, 0.0, 0, 1);
    EXPECT_EQ(Zahl(), f.teilchen);
    for (const CQAreaKug* k : Teilchen(*reg)) {
        EXPECT_EQ(k->GibTypus(), 10003);
        EXPECT_EQ(k->GibUrsprungId(), 127u) << "no origin object";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, EffektZahl,
    ::testing::Values(ZahlFall{"Ring100_500", true, 100, 500, 32},   // 40 x 300 > 9600
                      ZahlFall{"Ring5_10", true, 5, 10, 5},
                      ZahlFall{"RingZufall", true, -1, -1, 30},     // 10 to 50 at 50 %
                      ZahlFall{"RingMinus4", true, -4, 30, 6},      // 4 to 8 at 50 %
                      ZahlFall{"RingNull", true, 0, 30, 0},
                      ZahlFall{"RingLebenNull", true, 5, 0, 0},
                      ZahlFall{"RingKleinste", true, INT32_MIN, INT32_MIN, 80},
                      ZahlFall{"Faecher80_600", false, 80, 600, 32},  // 80 x 600 > 19200
                      ZahlFall{"Faecher80_5000", false, 80, 5000, 32},
                      ZahlFall{"Faecher3_600", false, 3, 600, 3},
                      ZahlFall{"FaecherKleinste", false, INT32_MIN, INT32_MIN, 80},
                      ZahlFall{"FaecherGroesste", false, INT32_MAX, INT32_MAX, 32}),
    [](const auto& i) { return std::string(i.param.name); });

// Load halves counts and lifetimes.
TEST_F(Effekte, LastHalbiert) {
    Last(0);
    xplo->ExplosionsTruemmer(nullptr, CQPunkt(kMitte, kMitte), 15.0, 10, 40, 10003, 1000.0, 1000.0, 0.0, 0.0,
                             0.0, 0.0, 0, 1);
    EXPECT_EQ(Zahl(), 5u);
}

// Extra particles below 14 %: one more of kind 10000 each.
TEST_F(Effekte, ExtraTeilchen) {
    Prozente(10.0);
    xplo->ExplosionsTruemmer(nullptr, CQPunkt(kMitte, kMitte), 15.0, 10, 40, 10003, 1000.0, 1000.0, 0.0, 0.0,
                             0.0, 0.0, 0, 1);
    std::size_t extra = 0;
    for (const CQAreaKug* k : Teilchen(*reg)) extra += k->GibTypus() == 10000 ? 1 : 0;
    EXPECT_EQ(Zahl(), 20u);
    EXPECT_EQ(extra, 10u);
}

// A debris radius below 0.001 spreads over up to three speed limits from
// the point; a radius h over 0 to 1.5 h (at 50 %: h - 0.75 h + 0.75 h x 0.5).
TEST_F(Effekte, TruemmerWeite) {
    const CQPunkt p(kMitte, kMitte);
    Prozente(100.0);
    xplo->ExplosionsTruemmer(nullptr, p, 0.0, 10, 40, 10003, 1000.0, 1000.0, 0.0, 0.0, 0.0, 0.0, 0, 0);
    ASSERT_EQ(Zahl(), 10u);
    for (const CQAreaKug* k : Teilchen(*reg))
        EXPECT_NEAR(k->GibPosition().Abstand(p), 2.0 * area->GibMaxVg(), 1e-6);
    reg->LeereKug();
    Prozente(50.0);
    xplo->ExplosionsTruemmer(nullptr, p, 20.0, 10, 40, 10003, 0.5, 2.0, 0.0, 0.0, 0.0, 0.0, 0, 0);
    ASSERT_EQ(Zahl(), 10u);
    for (const CQAreaKug* k : Teilchen(*reg)) {
        EXPECT_NEAR(k->GibPosition().Abstand(p), 12.5, 1e-6);
        // A quarter fan centred on the direction.
        EXPECT_LE(std::fabs(WinkelDiffVz(p.Winkel(k->GibPosition()), 0.5)), kPi / 4.0 + 1e-9);
    }
}

// Kind -1: one random kind for the fan; -2: one per particle.
TEST_F(Effekte, ZufallsArten) {
    welt->pZufall = new CQZufall;
    welt->pZufall->SetzAnzahlWerte(997);
    welt->pZufall->Saeen(4711);
    reg->SetzTestProzente({});
    for (const int32_t art : {-1, -2}) {
        reg->LeereKug();
        reg->RuecksetzKuglKlammerZahl();
        xplo->ExplosionsTruemmer(nullptr, CQPunkt(kMitte, kMitte), 15.0, 40, 40, art, 1000.0, 1000.0, 0.0, 0.0,
                                 0.0, 0.0, 1, 0);
        std::set<int32_t> arten;
        for (const CQAreaKug* k : Teilchen(*reg)) arten.insert(k->GibTypus());
        ASSERT_FALSE(arten.empty());
        EXPECT_GE(*arten.begin(), 10003);
        EXPECT_LE(*arten.rbegin(), 10006);
        if (art == -1)
            EXPECT_EQ(arten.size(), 1u);
        else
            EXPECT_GT(arten.size(), 1u);
    }
}

// One push explosion round: count q / 2 with q = trunc(sqrt(R1 + R2) x π/2),
// halved again below 6 ms of slack; nothing from 2 ms late on.
struct StossFall {
    const char* name;
    double rho;
    int32_t schlupf;
    bool truemmer;
};
class StossExplosionFall : public Effekte, public ::testing::WithParamInterface<StossFall> {};

TEST_P(StossExplosionFall, GroesseUndSchlupf) {
    const StossFall& f = GetParam();
    Last(f.schlupf);
    CQMobile* a = Objekt(CQMobGeo::ArtGrv, 0, kMitte, kMitte, f.rho / 2.0);
    CQMobile* b = Objekt(CQMobGeo::ArtGrv, 0, kMitte + f.rho, kMitte, f.rho / 2.0);
    xplo->StossExplosion(a, b, 1);
    EXPECT_EQ(Zahl() > 0, f.truemmer);
}

INSTANTIATE_TEST_SUITE_P(Grenzen, StossExplosionFall,
                         ::testing::Values(StossFall{"Rho6_4", 6.4, 10, false}, StossFall{"Rho6_5", 6.5, 10, true},
                                           StossFall{"Rho25_9Knapp", 25.9, 5, false},
                                           StossFall{"Rho26Knapp", 26.0, 5, true},
                                           StossFall{"Spaet2", 100.0, -2, false},
                                           StossFall{"Spaet1", 100.0, -1, true},
                                           // a NaN size from a save counts as the least
                                           StossFall{"RhoNaN", std::numeric_limits<double>::quiet_NaN(), 10, false}),
                         [](const auto& i) { return std::string(i.param.name); });

// The largest round count ends at once: the count only falls.
TEST_F(Effekte, StossExplosionVieleRundenEndet) {
    CQMobile* a = Objekt(CQMobGeo::ArtGrv, 0, kMitte, kMitte, 100.0);
    CQMobile* b = Objekt(CQMobGeo::ArtGrv, 0, kMitte + 200.0, kMitte, 100.0);
    xplo->StossExplosion(a, b, INT32_MAX);
    EXPECT_EQ(Zahl(), 0u);
    xplo->StossExplosion(a, b, -1);
    EXPECT_EQ(Zahl(), 0u);
}

// Push sparks of one round: two collision sparks and two of the pair's kind.
struct EnergieFall {
    const char* name;
    int32_t artA, typA, artB, typB;
    int32_t sorte;
};
class StossEnergieFall : public Effekte, public ::testing::WithParamInterface<EnergieFall> {};

TEST_P(StossEnergieFall, ArtNachPaar) {
    const EnergieFall& f = GetParam();
    CQMobile* a = Objekt(f.artA, f.typA, kMitte, kMitte, 10.0);
    CQMobile* b = Objekt(f.artB, f.typB, kMitte + 30.0, kMitte, 10.0);
    a->SetzeGeschwindigkeit(1.0);
    xplo->StossEnergie(a, b, 1);
    std::multiset<int32_t> arten;
    for (const CQAreaKug* k : Teilchen(*reg)) arten.insert(k->GibTypus());
    EXPECT_EQ(arten, (std::multiset<int32_t>{10002, 10002, f.sorte, f.sorte}));
}

INSTANTIATE_TEST_SUITE_P(
    Paare, StossEnergieFall,
    ::testing::Values(EnergieFall{"Asteroiden", CQMobGeo::ArtGrv, 0, CQMobGeo::ArtGrv, 0, 10005},
                      EnergieFall{"Planeten", CQMobGeo::ArtGrv, 1, CQMobGeo::ArtGrv, 0, 10005},
                      EnergieFall{"Fahrzeuge", CQMobGeo::ArtMbl, 1001, CQMobGeo::ArtMbl, 1001, 10006},
                      EnergieFall{"Gemischt", CQMobGeo::ArtGrv, 0, CQMobGeo::ArtMbl, 1001, 10003}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Effekte, StossEnergieUnterLastEineRundeOhneArt) {
    Last(0);
    CQMobile* a = Objekt(CQMobGeo::ArtGrv, 0, kMitte, kMitte, 10.0);
    CQMobile* b = Objekt(CQMobGeo::ArtGrv, 0, kMitte + 5.0, kMitte, 10.0);
    xplo->StossEnergie(a, b, 5);
    EXPECT_EQ(Zahl(), 2u);
    for (const CQAreaKug* k : Teilchen(*reg)) EXPECT_EQ(k->GibTypus(), 10002);
}

TEST_F(Effekte, StossEnergieOhneGroesseUndMitGroessterRundenZahl) {
    CQMobile* a = Objekt(CQMobGeo::ArtGrv, 0, kMitte, kMitte, 0.0);
    CQMobile* b = Objekt(CQMobGeo::ArtGrv, 0, kMitte + 30.0, kMitte, 0.0);
    xplo->StossEnergie(a, b, 1);
    EXPECT_EQ(Zahl(), 0u) << "no sparks without size";
    a->SetzeRadius(1.0);
    xplo->StossEnergie(a, b, INT32_MAX);
    // The frame's admissions run out long before the rounds do.
    EXPECT_GT(Zahl(), 0u);
    EXPECT_LE(Zahl(), 4800u);
}

// Outflow: 4 particles a ring step at load factor 1, the steps by the shown
// condition; the stream (4 more) only towards a nearest gravitation body.
struct AbstromFall {
    const char* name;
    double zustand;
    bool zentrum;
    double abstand;
    std::size_t teilchen;
};
class AbstromZahl : public Effekte, public ::testing::WithParamInterface<AbstromFall> {};

TEST_P(AbstromZahl, RingSchritteUndStrom) {
    const AbstromFall& f = GetParam();
    AnzeigeMobil* k = Objekt(CQMobGeo::ArtGrv, CQMobGeo::TypPlanet, kMitte, kMitte, 10.0, 1e4);
    k->SetzeZustand(-f.zustand);
    k->SetzeAnzeige(f.zustand);
    if (f.zentrum) {
        auto* g = new CQAreaGrv(area.get(), CQString("GRAVITATOR.SONNE"), 50.0, 1.0);
        g->SetzePosition(CQPunkt(kMitte + f.abstand, kMitte));
        k->ErzeugeNaheObjekte()->lNaechsterGrv = g->GibId();
    }
    xplo->Abstrom(k);
    EXPECT_EQ(Zahl(), f.teilchen);
    for (const CQAreaKug* t : Teilchen(*reg)) EXPECT_EQ(t->GibUrsprungId(), k->GibId());
}

INSTANTIATE_TEST_SUITE_P(Faelle, AbstromZahl,
                         ::testing::Values(AbstromFall{"Heil", 1.0, false, 0.0, 8},
                                           AbstromFall{"Zerfallen", 0.04, false, 0.0, 24},
                                           // NaN from a save: held at the lowest condition
                                           AbstromFall{"ZustandNaN", std::numeric_limits<double>::quiet_NaN(),
                                                       false, 0.0, 24},
                                           AbstromFall{"MitSonne", 1.0, true, 2000.0, 12},
                                           AbstromFall{"SonneAufDemKoerper", 1.0, true, 0.0, 8}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Effekte, AbstromOhneRadiusOderMasse) {
    xplo->Abstrom(Objekt(CQMobGeo::ArtGrv, 0, kMitte, kMitte, 0.0));
    xplo->Abstrom(Objekt(CQMobGeo::ArtGrv, 0, kMitte, kMitte, 10.0, 0.0));
    EXPECT_EQ(Zahl(), 0u);
}

// Orbit sparkles on a circle of 1.15 radii, at least 15; the second only
// without load.
TEST_F(Effekte, UmlaufPartikel) {
    CQMobile* m = Objekt(CQMobGeo::ArtMbl, 1001, kMitte, kMitte, 20.0, 900.0);
    xplo->UmlaufPartikel(m);
    ASSERT_EQ(Zahl(), 2u);
    for (const CQAreaKug* k : Teilchen(*reg)) EXPECT_NEAR(k->GibPosition().Abstand(m->GibPosition()), 23.0, 1e-9);
    Last(0);
    xplo->UmlaufPartikel(m);
    EXPECT_EQ(Zahl(), 3u);
}

// The three single particles of a comet tail move at 1.25 V (draws at
// 50 %), V proportional to the amount, which crowding lowers.
class Komet : public Effekte {
protected:
    void SetUp() override {
        Effekte::SetUp();
        grv = new CQAreaGrv(area.get(), CQString("ASTEROID.FELS"), 10.0, 1.0);
        grv->SetzePosition(CQPunkt(kMitte, kMitte));
    }
    // The speed of the last single particle of a tail of strength s.
    double Einzeltempo(double s, int32_t schweife) {
        reg->LeereKug();
        reg->RuecksetzKuglKlammerZahl();
        for (int32_t i = 0; i < schweife; ++i) reg->ErhoeheSchweifZahl();
        xplo->KometenSchweif(grv, s, 0.0);
        const auto teilchen = Teilchen(*reg);
        return teilchen.empty() ? -1.0 : teilchen.back()->GibGeschwindigkeit();
    }
    CQAreaGrv* grv = nullptr;
};

TEST_F(Komet, StaerkeNullNurDreiEinzelne) {
    xplo->KometenSchweif(grv, 0.0, 0.0);
    const auto teilchen = Teilchen(*reg);
    ASSERT_EQ(teilchen.size(), 3u) << "n 1 but m 0: the fans launch nothing";
    for (const CQAreaKug* k : teilchen) {
        EXPECT_EQ(k->GibTypus(), 10001);
        EXPECT_EQ(k->GibLebensdauer(), 0);
    }
}

TEST_F(Komet, GedraengeSenktDieMenge) {
    const double allein = Einzeltempo(0.5, 0);
    ASSERT_GT(allein, 0.0);
    reg->Vorlauf();  // the pre-step clears the count
    EXPECT_NEAR(Einzeltempo(0.5, 2) / allein, 0.5, 1e-12);
    reg->Vorlauf();
    EXPECT_NEAR(Einzeltempo(0.5, 3) / allein, 0.2 * (1.0 / 2.0 + 1.0 / 3.0), 1e-12);
}

TEST_F(Effekte, TruemmerTempo) {
    double tempo = 1.0, streuung = 1.0;
    xplo->TruemmerTempo(Objekt(CQMobGeo::ArtGrv, 0, kMitte, kMitte, 10.0, 0.0), 20.0, tempo, streuung);
    EXPECT_EQ(tempo, 0.0);
    EXPECT_EQ(streuung, 0.0);
    xplo->TruemmerTempo(Objekt(CQMobGeo::ArtGrv, 0, kMitte, kMitte, 0.0), 0.0, tempo, streuung);
    EXPECT_EQ(tempo, 0.0);
    const double gm = area->GibGravKonstante() * 1e6;
    xplo->TruemmerTempo(Objekt(CQMobGeo::ArtGrv, 0, kMitte, kMitte, 10.0, 1e6), 20.0, tempo, streuung);
    const double w = (gm / 400.0 + std::sqrt(gm / 20.0) + 2.0 * std::sqrt(2.0 * gm / 20.0)) / 4.0;
    EXPECT_NEAR(tempo, w * 0.925, 1e-12);
    EXPECT_NEAR(streuung, tempo * 0.05 * 1.5, 1e-12);
}

}  // namespace
