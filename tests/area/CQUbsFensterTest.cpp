#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQUbsFenster.h"
#include "base/CQKlassenFabrik.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/Bytes.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/PixelMenge.h"
#include "tests/common/SpeicherStream.h"
#include "tests/common/ZeichenAuftraege.h"

namespace {

CQPunkt P(double x, double y) {
    return CQPunkt(x, y);
}

// A window of 320 x 240 pixels at (16, 944) over a field of 8000 x 6000.
class UbsFenster : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt();
        fenster = std::make_unique<CQUbsFenster>(welt.get(), true, 0.04, P(0, 0), P(8000, 6000),
                                                 P(16, 944), P(320, 240), CQString());
    }
    void TearDown() override {
        fenster.reset();
        FeldWeltTest::TearDown();
    }
    std::unique_ptr<CQUbsFenster> fenster;
};

struct PunktFall {
    double x;
    double y;
    bool innen;
};
class ImFenster : public UbsFenster, public ::testing::WithParamInterface<PunktFall> {};

}  // namespace

TEST_P(ImFenster, NurEchtInnerhalb) {
    EXPECT_EQ(fenster->IstImFenster(P(GetParam().x, GetParam().y)), GetParam().innen);
    // Without the hit-test switch nothing is inside; drawing arms it again.
    fenster->SetzTrefferTest(false);
    EXPECT_FALSE(fenster->IstImFenster(P(GetParam().x, GetParam().y)));
    fenster->Zeichne();
    EXPECT_EQ(fenster->IstImFenster(P(GetParam().x, GetParam().y)), GetParam().innen);
}

INSTANTIATE_TEST_SUITE_P(
    Rand, ImFenster,
    ::testing::Values(PunktFall{17, 945, true}, PunktFall{335.5, 1183.5, true},
                      PunktFall{16, 1000, false}, PunktFall{336, 1000, false},
                      PunktFall{100, 944, false}, PunktFall{100, 1184, false},
                      PunktFall{15, 1000, false}, PunktFall{100, 1300, false}),
    [](const auto& i) { return FallName(i.param.x, i.param.y); });

TEST_F(UbsFenster, InitialisiereLaesstZeigA1) {
    EXPECT_EQ(fenster->GibKlassenName(), "CQUbsFenster");
    EXPECT_FALSE(fenster->IstZeigA1());
    fenster->SetzZeigA1(1);
    fenster->SetzObjekteZeigen(false);
    fenster->SetzReserve(false);
    fenster->SetzUbsArt(8);
    fenster->Initialisiere();
    EXPECT_TRUE(fenster->IstZeigA1());
    EXPECT_TRUE(fenster->IstObjekteZeigen());
    EXPECT_TRUE(fenster->IstReserve());
    EXPECT_EQ(fenster->GibUbsArt(), 0);
    EXPECT_EQ(fenster->HolArea(), nullptr);
}

TEST(UbsFensterRecord, ByteGenauUndZurueck) {
    RegistriereAlleKlassen();
    // Its field part is that of any fresh field.
    const Bytes feld = RecordVon(CQTamerixFeld());

    CQUbsFenster ubs;
    ubs.SetzUbsArt(8);
    ubs.SetzGrvZeigen(false);
    ubs.SetzReserve(false);
    ubs.SetzZeigA1(1);
    const Bytes b = RecordVon(ubs);
    // The field record, the setting, then hit test, bodies, craft, spare,
    // objects, ZEIGA1.
    EXPECT_EQ(b, Folge({feld, Ganz(8), {1, 0, 1, 0, 1, 1}}));

    std::unique_ptr<CQObjekt> objekt(ErzeugeObjekt("CQUbsFenster"));
    auto* geladen = dynamic_cast<CQUbsFenster*>(objekt.get());
    ASSERT_NE(geladen, nullptr);
    CQSpeicherIStream is(b);
    geladen->Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(is.GibPosition(), b.size());
    EXPECT_EQ(geladen->GibUbsArt(), 8);
    EXPECT_FALSE(geladen->IstGrvZeigen());
    EXPECT_TRUE(geladen->IstZeigA1());
    EXPECT_EQ(RecordVon(*geladen), b);
}

using UbsFensterWelt = DatenOrdnerTest;

TEST_F(UbsFensterWelt, LinksUntenImFensterDerWelt) {
    // A world with a window builds its initial area with an overview window.
    RegistriereAlleKlassen();
    CQTamerixWelt welt(KopflosesFenster(1000, 800).release(), CQString("#1"));
    auto* area = dynamic_cast<CQTamerixArea*>(welt.HolSpielFeld());
    ASSERT_NE(area, nullptr);
    const CQUbsFenster* ubs = area->HolUbsFenster();
    ASSERT_NE(ubs, nullptr);
    EXPECT_DOUBLE_EQ(ubs->GibBildGroesse().X(), 200.0);
    EXPECT_DOUBLE_EQ(ubs->GibBildUrsprung().X(), 16.0);
    EXPECT_DOUBLE_EQ(ubs->GibBildUrsprung().Y(), 624.0);

    // One placed elsewhere moves to 16 pixels from the left and bottom
    // edges, rounded; without an owner area nothing moves.
    CQUbsFenster anders(&welt, true, 0.04, P(0, 0), P(8000, 6000), P(50.4, 70.2),
                        P(200, 150.4), CQString());
    anders.SetzLinksUnten();
    EXPECT_DOUBLE_EQ(anders.GibBildUrsprung().X(), 50.4);
    anders.SetzArea(area);
    anders.SetzLinksUnten();
    EXPECT_DOUBLE_EQ(anders.GibBildUrsprung().X(), 16.0);
    EXPECT_DOUBLE_EQ(anders.GibBildUrsprung().Y(), 633.6);
    EXPECT_EQ(anders.GibBildUrsprung().IntY(), 634);
    anders.SetzLinksUnten();
    EXPECT_DOUBLE_EQ(anders.GibBildUrsprung().Y(), 633.6);
}

namespace {

// A level's area of 800 x 600 on a headless window of that size in kept
// mode, at zoom 1, so that the main view shows the whole field; its
// overview window of 160 x 120 at (16, 464) shows it at zoom 0.2.
class UbsZeichnen : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, P(800, 600), true));
        z = welt->GibZeichnen();
        ubs = area->HolUbsFenster();
        ASSERT_NE(ubs, nullptr);
        ASSERT_DOUBLE_EQ(ubs->GibMassstab(), 0.2);
        ASSERT_DOUBLE_EQ(ubs->GibBildUrsprung().Y(), 464.0);
        welt->GibFenster()->Fokus = true;
        z->RuckSetzen();
    }
    std::vector<std::string> Texte() const {
        std::vector<std::string> t;
        for (const ZeichenAuftrag& a : TextAuftraege(*z, 20)) t.push_back(a.Text());
        return t;
    }
    // The dots on plane 20: (dot code, colour).
    std::vector<std::pair<int32_t, int>> Punkte() const {
        std::vector<std::pair<int32_t, int>> p;
        for (const ZeichenAuftrag& a : ArtAuftraege(*z, CQZnObjekt::ArtPixel, 20))
            p.emplace_back(a.objekt->SymbolArt, a.objekt->Farbe);
        return p;
    }
    CQAreaGrv* Gravitator(double x, double y) {
        auto* g = new CQAreaGrv(area.get(), CQString("GRAVITATOR.SONNE"), 20.0, 1.0);
        g->SetzeTypus(CQMobGeo::TypGravitator);
        g->SetzePosition(P(x, y));
        return g;
    }
    CQAreaMbl* Fahrzeug(double x, double y, int32_t typus) {
        auto* m = new CQAreaMbl(area.get(), 1, CQString("AREAMOBIL"));
        m->SetzeTypus(typus);
        m->SetzeRadius(6.0);
        m->SetzePosition(P(x, y));
        return m;
    }
    CQZeichnen* z = nullptr;
    CQUbsFenster* ubs = nullptr;
};

}  // namespace

TEST_F(UbsZeichnen, MassstabTexteMitGanzemFeld) {
    ubs->Zeichne();
    EXPECT_EQ(Texte(), (std::vector<std::string>{"A=1:1.00(A)", "\xDC=1:5.0000(A)"}));
    const auto texte = TextAuftraege(*z, 20);
    EXPECT_DOUBLE_EQ(texte[0].objekt->Punkt1->X(), 24.0);

    z->RuckSetzen();
    area->SetzMassstab(2.0);
    ubs->Zeichne();
    EXPECT_EQ(Texte(), (std::vector<std::string>{"A=1:0.50", "\xDC=1:5.0000(A)"}));
}

TEST_F(UbsZeichnen, HauptSichtAlsRechteck) {
    // The whole field reaches the window's edges: one pixel outside them.
    // The transparent window has no background: in kept mode its border
    // marks the sides where the view reaches the field's edge.
    ubs->Zeichne();
    auto rechtecke = ArtAuftraege(*z, CQZnObjekt::ArtRechtEck, 900);
    ASSERT_EQ(rechtecke.size(), 1u);
    EXPECT_EQ(ArtAuftraege(*z, CQZnObjekt::ArtLinie, 900).size(), 4u + 4u);
    const CQZnObjekt& ganz = *rechtecke[0].objekt;
    EXPECT_DOUBLE_EQ(ganz.Punkt1->X(), 15.0);
    EXPECT_DOUBLE_EQ(ganz.Punkt1->Y(), 463.0);
    EXPECT_DOUBLE_EQ(ganz.Punkt2->X(), 177.0);
    EXPECT_DOUBLE_EQ(ganz.Punkt2->Y(), 585.0);
    EXPECT_EQ(ganz.Farbe, 185);

    // A view of 400 x 300 in the middle, not transparent: a background
    // first, and the window's own colours, which tell the lost focus.
    ubs->SetzTransparent(false);
    area->SetzMassstab(2.0);
    for (auto [fokus, farbe] : {std::pair{true, 61}, std::pair{false, 37}}) {
        z->RuckSetzen();
        welt->GibFenster()->Fokus = fokus;
        ubs->Zeichne();
        rechtecke = ArtAuftraege(*z, CQZnObjekt::ArtRechtEck, 900);
        ASSERT_EQ(rechtecke.size(), 2u);
        const CQZnObjekt& mitte = *rechtecke[1].objekt;
        EXPECT_DOUBLE_EQ(mitte.Punkt1->X(), 56.0);
        EXPECT_DOUBLE_EQ(mitte.Punkt1->Y(), 494.0);
        EXPECT_DOUBLE_EQ(mitte.Punkt2->X(), 136.0);
        EXPECT_DOUBLE_EQ(mitte.Punkt2->Y(), 554.0);
        EXPECT_EQ(mitte.Farbe, farbe);
    }
}

TEST_F(UbsZeichnen, PunkteNurImFenster) {
    Gravitator(400, 300);
    // At the field's corner the dot lies on the window's border: outside.
    Gravitator(0, 0);
    ubs->Zeichne();
    EXPECT_EQ(Punkte(), (std::vector<std::pair<int32_t, int>>{{103, 173}}));
    const auto punkte = ArtAuftraege(*z, CQZnObjekt::ArtPixel, 20);
    EXPECT_DOUBLE_EQ(punkte[0].objekt->Punkt1->X(), 96.0);
    EXPECT_DOUBLE_EQ(punkte[0].objekt->Punkt1->Y(), 524.0);

    // Objects off, or bodies off: no dots.
    z->RuckSetzen();
    ubs->SetzGrvZeigen(false);
    ubs->Zeichne();
    EXPECT_TRUE(Punkte().empty());
    ubs->SetzGrvZeigen(true);
    ubs->SetzObjekteZeigen(false);
    z->RuckSetzen();
    ubs->Zeichne();
    EXPECT_TRUE(Punkte().empty());
}

TEST_F(UbsZeichnen, ZielKreisAusserhalbDesRadars) {
    CQAreaMbl* kreis = Fahrzeug(400, 300, CQMobGeo::TypZielKreis);
    kreis->SetzeImRadar(false);
    ASSERT_FALSE(kreis->IstImRadar());
    // Unreached it is always shown, in its on colour.
    ubs->Zeichne();
    EXPECT_EQ(Punkte(), (std::vector<std::pair<int32_t, int>>{{100, 185}}));
    // Reached and undetected it is not.
    kreis->SetzeErreicht(true);
    z->RuckSetzen();
    ubs->Zeichne();
    EXPECT_TRUE(Punkte().empty());
    // Detected, a reached one is shown again; being on decides its colour.
    kreis->SetzeImRadar(true);
    z->RuckSetzen();
    ubs->Zeichne();
    EXPECT_EQ(Punkte(), (std::vector<std::pair<int32_t, int>>{{100, 185}}));
}

TEST_F(UbsZeichnen, FahrzeugeNachParteiUndTyp) {
    struct Fall {
        int32_t typus;
        int32_t partei;
        std::pair<int32_t, int> punkt;
    } faelle[] = {{1001, 1, {104, 100}}, {1001, 2, {104, 213}}, {1018, 3, {106, 118}},
                  {1014, 4, {107, 64}},  {1013, 9, {109, 94}},  {1019, 1, {108, 100}}};
    for (const Fall& f : faelle) {
        CQAreaMbl* m = Fahrzeug(400, 300, f.typus);
        m->SetzePartei(f.partei);
        m->SetzeImRadar(true);
        z->RuckSetzen();
        ubs->Zeichne();
        EXPECT_EQ(Punkte(), (std::vector<std::pair<int32_t, int>>{f.punkt})) << f.typus;
        m->SetzeExodus(true);  // gone: no longer drawn
    }
}

TEST_F(UbsZeichnen, PfeilDesSpielers) {
    CQAreaMbl* spieler = Fahrzeug(100, 100, 1001);
    spieler->SetzeAreaMobil(true);
    spieler->SetzeRadius(150.0);
    ubs->Zeichne();
    EXPECT_TRUE(ArtAuftraege(*z, CQZnObjekt::ArtPLinie, 20).empty());

    // With ZEIGA1 the arrow in the window's middle, drawn the same way in
    // the next frame.
    ubs->SetzZeigA1(1);
    for (int frame = 0; frame < 2; ++frame) {
        z->RuckSetzen();
        ubs->Zeichne();
        const auto pfeile = ArtAuftraege(*z, CQZnObjekt::ArtPLinie, 20);
        ASSERT_EQ(pfeile.size(), 1u);
        const CQPunktFolge* punkte = pfeile[0].objekt->Liste;
        ASSERT_NE(punkte, nullptr);
        ASSERT_EQ(punkte->size(), 6u);
        EXPECT_NEAR((*punkte)[0]->X(), 96.0, 1e-9);
        EXPECT_NEAR((*punkte)[0]->Y(), 524.0, 1e-9);
        // The tip 200 x 1.5 ahead along the heading.
        EXPECT_NEAR(std::hypot((*punkte)[3]->X() - 96.0, (*punkte)[3]->Y() - 524.0), 300.0, 1e-9);
        EXPECT_EQ(pfeile[0].objekt->Farbe, 45);
    }
    // Moving: the circle and line of its motion.
    EXPECT_TRUE(ArtAuftraege(*z, CQZnObjekt::ArtKreis, 20).empty());
    spieler->SetzeGeschwindigkeit(5.0);
    z->RuckSetzen();
    ubs->Zeichne();
    const auto kreise = ArtAuftraege(*z, CQZnObjekt::ArtKreis, 20);
    ASSERT_EQ(kreise.size(), 1u);
    EXPECT_EQ(kreise[0].objekt->Radius, 90);
}
