/*
 * Checks what BehandleRand does with a body at the edge of the field under the different edge
 * modes: removal, bounce, wrap, shrinking into the edge and enlarging the field. The tests set the
 * mode on the area, place a body with a direction and speed, call BehandleRand and compare its
 * return value with the position, direction and exodus state left behind. The small fixture uses a
 * bare area; the ones built on a world add the registry that collects release requests and exodus
 * counts, or a scene whose drawn circles can be read. A last run alternates edge handling and
 * movement over many frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQKlassenFabrik.h"
#include "base/Geometrie.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQKoppelung.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "physics/CQMobile.h"

namespace {
// A field of 1000 x 1000 at the origin, relativity off.
void SetzeFeld(CQTamerixArea& feld) {
    feld.SetzeFeldUrsprung(CQPunkt(0.0, 0.0));
    feld.UebernimmFeldGroesse(CQPunkt(1000.0, 1000.0));
    feld.SetzSRT(false);
}

class Rand : public ::testing::Test {
protected:
    void SetUp() override { SetzeFeld(area); }
    CQTamerixArea area;
    std::unique_ptr<CQMobile> Neu(int32_t art, int32_t typus, double x, double y, double richtung,
                                  double v, double r) {
        auto m = std::make_unique<CQMobile>(&area, art, typus, false);
        m->SetzeRadius(r);
        m->SetzeRichtung(richtung);
        m->SetzeGeschwindigkeit(v);
        // Some cases start beyond the edge, such as at -5 or 1000.5. The base class setter puts
        // the body there and leaves the decision to BehandleRand.
        m->CQMobGeo::SetzePosition(CQPunkt(x, y));  // without the exodus rule
        return m;
    }
};

}  // namespace

// One row of the edge table: mode and body first, then the expected return value, position,
// direction and exodus state. The speed has no expected column because it must come out unchanged.
struct KantenFall {
    const char* name;
    int32_t modus;
    int32_t art;
    int32_t typus;
    double x, y, richtung, v, r;
    bool ergebnis;
    double ex, ey, erichtung;
    bool weg;
};
class Kante : public Rand, public ::testing::WithParamInterface<KantenFall> {};

TEST_P(Kante, ModusWirktAnDerErstenPassendenKante) {
    const KantenFall& f = GetParam();
    area.SetzRandArt(f.modus);
    auto m = Neu(f.art, f.typus, f.x, f.y, f.richtung, f.v, f.r);
    EXPECT_EQ(m->BehandleRand(), f.ergebnis) << f.name;
    EXPECT_NEAR(m->GibPosition().X(), f.ex, 1e-9) << f.name;
    EXPECT_NEAR(m->GibPosition().Y(), f.ey, 1e-9) << f.name;
    EXPECT_NEAR(m->GibRichtung(), f.erichtung, 1e-12) << f.name;
    EXPECT_EQ(m->IstExodus(), f.weg) << f.name;
    EXPECT_DOUBLE_EQ(m->GibGeschwindigkeit(), f.v) << f.name;
}

// Exodus needs a position beyond the edge: 1000 stays, 1000.5 goes. A bounce mirrors the direction
// and moves the body inward by its speed, from y 1 to 3 at speed 2. A wrap lands 1 unit inside the
// opposite edge, from y 2 to 999, and keeps the direction. The cases with 2 pi matter because its
// sine in double is a tiny negative number, which must not count as moving towards low y.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Kante,
    ::testing::Values(
        KantenFall{"exodus on the edge", 0, 2, 1001, 1000, 500, 0, 1, 10, false, 1000, 500, 0, false},
        KantenFall{"exodus beyond", 0, 2, 1001, 1000.5, 500, 0, 1, 10, true, 1000.5, 500, 0, true},
        KantenFall{"unknown mode as exodus", 7, 2, 1035, -1, 500, kPi, 1, 10, true, -1, 500, kPi, true},
        KantenFall{"target circle wraps", 0, 2, 1035, -5, 500, kPi, 1, 10, true, 999, 500, kPi, false},
        KantenFall{"bounce", 1, 1, 0, 500, 1, 3 * kPi / 2, 2, 10, true, 500, 3, kPi / 2, false},
        KantenFall{"bounce mode 3", 3, 2, 1001, 500, 1, 3 * kPi / 2, 2, 10, true, 500, 3, kPi / 2,
                   false},
        KantenFall{"bounce inward", 1, 2, 1001, 500, 1, kPi / 2, 2, 10, false, 500, 1, kPi / 2, false},
        KantenFall{"bounce corner y first", 1, 2, 1001, 1, 1, 5 * kPi / 4, 0, 10, true, 1, 1,
                   3 * kPi / 4, false},
        KantenFall{"bounce high x", 3, 2, 1001, 999, 500, 0, 1, 10, true, 998, 500, kPi, false},
        KantenFall{"2 pi stays 2 pi: high x", 1, 2, 1001, 999, 500, 2 * kPi, 1, 10, true, 998, 500,
                   kPi, false},
        KantenFall{"2 pi stays 2 pi: not low y", 1, 2, 1001, 500, 1, 2 * kPi, 1, 10, false, 500, 1,
                   2 * kPi, false},
        KantenFall{"projectile passes", 1, 0, 10001, -5, 500, kPi, 1, 1, false, -5, 500, kPi, false},
        KantenFall{"projectile removed", 5, 0, 10001, -5, 500, kPi, 1, 1, true, -5, 500, kPi, true},
        KantenFall{"wrap low y", 2, 1, 0, 500, 2, 3 * kPi / 2, 1, 10, true, 500, 999, 3 * kPi / 2,
                   false},
        KantenFall{"wrap along the edge", 2, 1, 0, 2, 500, kPi / 2, 1, 10, true, 2, 500, kPi / 2,
                   false},
        KantenFall{"wrap high x", 2, 2, 1001, 999, 500, 0.1, 1, 10, true, 1, 500, 0.1, false},
        KantenFall{"wrap projectile", 2, 0, 10001, -5, 500, kPi, 1, 1, false, -5, 500, kPi, false}),
    [](const auto& i) { return FallName(i.param.name); });

TEST_F(Rand, UmgesetzterKoerperWirdNichtZurueckgesetzt) {
    area.SetzRandArt(2);
    auto m = Neu(1, 0, 500, 2, 3 * kPi / 2, 1, 10);
    EXPECT_TRUE(m->BehandleRand());
    EXPECT_EQ(m->GibPosition().Y(), 999.0);
    // At 999 the body is within its radius of the upper edge, but it still moves towards low y and
    // so away from that edge. Without regard to the direction it would jump back and forth.
    m->BehandleRand();
    EXPECT_EQ(m->GibPosition().Y(), 999.0);
}

TEST_F(Rand, EckeSpiegeltXBeimNaechstenAufruf) {
    area.SetzRandArt(1);
    auto m = Neu(2, 1001, 1, 1, 5 * kPi / 4, 0, 10);
    // One call treats one edge. The first mirrors y, 5 pi / 4 to 3 pi / 4, the second mirrors x, 3
    // pi / 4 to pi / 4, and the third finds the body heading inward and does nothing. The speed is
    // 0, so it stays in the corner throughout.
    EXPECT_TRUE(m->BehandleRand());
    EXPECT_NEAR(m->GibRichtung(), 3 * kPi / 4, 1e-12);
    EXPECT_TRUE(m->BehandleRand());
    EXPECT_NEAR(m->GibRichtung(), kPi / 4, 1e-12);
    EXPECT_FALSE(m->BehandleRand());
}

TEST_F(Rand, SchrumpftImModusVierInDenRand) {
    area.SetzRandArt(4);
    // Only the drawn radius shrinks, the body stays in place. At distance 50 it already counts as
    // passing the edge although the full radius 40 is still shown; at 52 it is out of the zone.
    const double abstand[] = {10, 30, 50};
    const double radius[] = {15, 30, 40};
    for (int i = 0; i < 3; ++i) {
        auto m = Neu(1, 1, 500, abstand[i], 0, 10, 40);
        EXPECT_TRUE(m->BehandleRand()) << abstand[i];
        EXPECT_TRUE(m->IstRandDurchgang());
        EXPECT_DOUBLE_EQ(m->GibRadiusBild(), radius[i]) << abstand[i];
        EXPECT_EQ(m->GibPosition().Y(), abstand[i]);
    }
    auto m = Neu(1, 1, 500, 52, 0, 10, 40);
    EXPECT_FALSE(m->BehandleRand());
    EXPECT_FALSE(m->IstRandDurchgang());
}

TEST_F(Rand, GetrageneKoerperBleibenUnbehandelt) {
    area.SetzRandArt(0);
    auto traeger = Neu(2, 1020, 500, 500, 0, 0, 10);
    traeger->ErzeugeKoppelung();
    // At -50 and heading outward in mode 0, a free body would be removed. It is declared after its
    // carrier and so destroyed before it, which keeps the plain carrier pointer valid.
    auto m = Neu(1, 0, -50, 500, kPi, 1, 10);
    m->SetzeGekoppelt(true);
    m->SetzeTraeger(traeger.get());
    EXPECT_FALSE(m->BehandleRand());
    EXPECT_FALSE(m->IstExodus());
}

// A world without window and an area of 1000 x 1000 with its registry.
class RandMitWelt : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt();
        NeuesFeld();
    }
    void NeuesFeld() {
        area = NeueArea(1.0, CQPunkt(1000.0, 1000.0), kUrsprung, CQPunkt(800.0, 600.0));
        area->SetzSRT(false);
    }
    std::unique_ptr<CQMobile> Neu(int32_t art, int32_t typus, double x, double y, double richtung) {
        auto m = std::make_unique<CQMobile>(area.get(), art, typus, false);
        m->SetzeRadius(10.0);
        m->SetzeRichtung(richtung);
        m->SetzeGeschwindigkeit(1.0);
        m->CQMobGeo::SetzePosition(CQPunkt(x, y));
        return m;
    }
};

TEST_F(RandMitWelt, ModusFuenfVergroessertBisDerEinmalSchalterDurchgangDarausMacht) {
    for (int32_t einmal : {0, 1}) {
        // Field size, growth counter and edge mode all persist in the area, so the second pass
        // needs a new one. The body of the previous pass is gone by then.
        NeuesFeld();
        area->SetzRandArt(5);
        area->SetzVergroesserungMax(einmal);
        auto m = Neu(CQMobGeo::ArtGrv, 0, -1.0, 500.0, kPi);
        EXPECT_FALSE(m->BehandleRand());
        // The sides grow fourfold around the unchanged centre 500: 4000 wide from -1500 to 2500.
        // The body at -1 is then inside, so the call reports nothing handled.
        EXPECT_EQ(area->GibFeldGroesse().X(), 4000.0);
        EXPECT_EQ(area->GibFeldUrsprung().X(), -1500.0);
        EXPECT_EQ(area->GibVergroesserungen(), 1);
        m->CQMobGeo::SetzePosition(CQPunkt(-1501.0, 500.0));
        if (einmal == 0) {
            EXPECT_FALSE(m->BehandleRand());
            EXPECT_EQ(area->GibFeldGroesse().X(), 16000.0);
            EXPECT_EQ(area->GibRandArt(), 5);
        } else {
            // With a limit of 1 the growth is used up, so the mode changes to 2 for good and the
            // body at -1501 wraps to 2500 - 1 = 2499. A limit of 0 does not restrict growth, and
            // the field grows again to 16000.
            EXPECT_TRUE(m->BehandleRand());
            EXPECT_EQ(area->GibRandArt(), 2);
            EXPECT_EQ(area->GibRandArtName(), CQString("Durchgang::OhneObjektVaria"));
            EXPECT_EQ(area->GibFeldGroesse().X(), 4000.0);
            EXPECT_EQ(m->GibPosition().X(), 2499.0);
        }
        EXPECT_FALSE(m->IstExodus());
    }
}

TEST_F(RandMitWelt, TraegerAmRandVerlangenFreigabe) {
    auto& auftraege = area->HolAreaObj()->KoppelAuftraege();
    area->SetzRandArt(1);
    auto grv = Neu(CQMobGeo::ArtGrv, 1, 500.0, 1.0, 3 * kPi / 2);
    grv->ErzeugeKoppelung();
    EXPECT_TRUE(grv->BehandleRand());
    auto dauerhaft = Neu(CQMobGeo::ArtGrv, 1, 500.0, 1.0, 3 * kPi / 2);
    // A permanent coupling does not change the bounce, but it asks for no release. That is why
    // three carriers leave only two requests.
    dauerhaft->ErzeugeKoppelung()->SetzeDauerhaft(true);
    EXPECT_TRUE(dauerhaft->BehandleRand());
    area->SetzRandArt(4);
    auto mbl = Neu(CQMobGeo::ArtMbl, 1020, 500.0, 5.0, 0.0);
    mbl->ErzeugeKoppelung();
    EXPECT_TRUE(mbl->BehandleRand());
    ASSERT_EQ(auftraege.size(), 2u);
    EXPECT_EQ(auftraege[0].lErstes, grv->GibId());
    EXPECT_EQ(auftraege[0].lZweites, 0u);
    EXPECT_EQ(auftraege[0].lArt, 1);
    EXPECT_EQ(auftraege[1].lErstes, mbl->GibId());
    EXPECT_EQ(auftraege[1].lArt, 0);
    // The requests name bodies by id, and those bodies end with this test.
    auftraege.clear();
}

TEST_F(RandMitWelt, VerlassenImModusNullZaehltEinmal) {
    area->SetzRandArt(0);
    auto m = Neu(CQMobGeo::ArtGrv, 1, 1000.5, 500.0, 0.0);
    EXPECT_TRUE(m->BehandleRand());
    // The second call finds the body already leaving and reports nothing. Moving it further out
    // does not count it again either, so the plan stays at 1.
    EXPECT_FALSE(m->BehandleRand());
    m->SetzePosition(CQPunkt(1002.0, 500.0));
    EXPECT_EQ(area->HolAreaObj()->GibExodusPlan(), 1);
}

// A headless window: the scene manager keeps the requests.
class SpiegelBild : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        // 1000 by 750 pixels at 0.5 pixels per unit match the field of 2000 by 1500.
        BaueWelt(1000, 750, 0.5, CQPunkt(2000.0, 1500.0));
        area->SetzSRT(false);
        area->SetzRandArt(4);
    }
    // Gathers the circles from all planes and layers of the scene. The pointers are borrowed, so
    // they should be read before the scene is reset.
    std::vector<const CQZnObjekt*> Kreise() const {
        std::vector<const CQZnObjekt*> alle;
        for (const CQZnEbene* ebene : welt->GibZeichnen()->GibEbenen())
            for (const CQZnLayer* layer : ebene->Layers)
                for (const CQZnObjekt* o : layer->Objekte)
                    if (o->Art == CQZnObjekt::ArtKreis) alle.push_back(o);
        return alle;
    }
};

TEST_F(SpiegelBild, ZielKreisInDerEckeZeigtEinBildAufDerTieferenAchse) {
    CQMobile ziel(area.get(), CQMobGeo::ArtMbl, 1035, false);
    ziel.SetzeRadius(10.0);
    ziel.SetzeRichtung(kPi / 2);
    ziel.SetzeGeschwindigkeit(5.0);
    ziel.CQMobGeo::SetzePosition(CQPunkt(500.0, 12.0));  // in the zone, no overlap
    // Empties the scene first, so that a circle found later must come from BehandleRand.
    welt->GibZeichnen()->RuckSetzen();
    EXPECT_TRUE(ziel.BehandleRand());
    EXPECT_TRUE(Kreise().empty());
    // With radius 10 the body reaches 5 units over x = 0 and 7 over y = 0. The deeper overlap
    // wins, so the one image is shifted along y by the field height: 3 + 1500 = 1503, with x left
    // at 5.
    ziel.CQMobGeo::SetzePosition(CQPunkt(5.0, 3.0));  // 5 over x0, 7 over y0
    EXPECT_TRUE(ziel.BehandleRand());
    const auto kreise = Kreise();
    ASSERT_EQ(kreise.size(), 1u);
    const CQZnObjekt* k = kreise[0];
    EXPECT_EQ(k->Kennung, static_cast<int32_t>(ziel.GibId()));
    EXPECT_EQ(k->Radius, 5);  // 0.5 pixels per unit times the radius 10
    EXPECT_EQ(k->Farbe, 251);
    EXPECT_EQ(k->FuellFarbe, 3);
    ASSERT_NE(k->Punkt1, nullptr);
    const CQPunkt bild = area->FeldZuBildKopie(CQPunkt(5.0, 1503.0));
    EXPECT_NEAR(k->Punkt1->X(), bild.X(), 1e-9);
    EXPECT_NEAR(k->Punkt1->Y(), bild.Y(), 1e-9);
    EXPECT_FALSE(ziel.IstExodus());
}

// Bodies that bounce or wrap never leave the field.
class RandLauf : public Rand, public ::testing::WithParamInterface<int32_t> {};

TEST_P(RandLauf, DreissigKoerperBleibenZehntausendFramesInnen) {
    area.SetzRandArt(GetParam());
    // The fixed seed lets a failure be repeated with the same compiler and library.
    std::mt19937 zufall(12345);
    std::uniform_real_distribution<double> ort(100.0, 900.0), radius(10.0, 20.0), tempo(0.0, 1.0),
        winkel(0.0, 2 * kPi);
    std::vector<std::unique_ptr<CQMobile>> koerper;
    for (int i = 0; i < 30; ++i)
        koerper.push_back(Neu(i % 2 == 0 ? 1 : 2, i % 2 == 0 ? 0 : 1001, ort(zufall), ort(zufall),
                              winkel(zufall), tempo(zufall), radius(zufall)));
    int fehler = 0;
    for (int frame = 0; frame < 10000 && fehler == 0; ++frame) {
        for (auto& m : koerper) {
            // The edge is handled before the step, so a body turned or moved there takes its next
            // step from the corrected state. The position is checked after the step, where an
            // escape would show.
            m->BehandleRand();
            m->Schritt(false);
            const CQPunkt& p = m->GibPosition();
            if (p.X() < 0.0 || p.X() > 1000.0 || p.Y() < 0.0 || p.Y() > 1000.0 || m->IstExodus())
                ++fehler;
        }
    }
    EXPECT_EQ(fehler, 0);
}

// Only bounce and wrap are run, since these modes have to keep a body inside without removing it
// or changing the field.
INSTANTIATE_TEST_SUITE_P(AbprallenUndDurchgang, RandLauf, ::testing::Values(1, 2),
    [](const auto& i) { return FallName("Modus", i.param); });
