// The gravity-field display: the sampling grid and its scale memory, the
// mesh and its levels, the drawing on the recording scene manager, the
// statistics text, the records and the frame that runs them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQArchivHilfen.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "draw/CQFarbTab.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQGravFeld.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"
#include "tests/common/ZeichenAuftraege.h"

namespace {

// A probe carries the field value as its speed and the direction of the pull, in radians, as its
// direction.
CQPunkt Sonde(double x, double y, double wert, double richtung = 0.0) {
    CQPunkt p(x, y);
    p.SetzeGeschwindigkeit(wert);
    p.SetzeRichtung(richtung);
    return p;
}

// A window of 800 x 600 on a field of 2000 x 2000 at zoom 1, one planet in
// the middle of the view, the scale memory cleared.
class GravFeld : public FeldWeltTest {
protected:
    // The scale memory is static: without clearing it, the first sampling of a test could keep the
    // scale left by an earlier one. The corner and size of the view are read once the area exists,
    // since the expected probe positions are derived from them.
    void SetUp() override {
        FeldWeltTest::SetUp();
        CQGravFeld::RuecksetzSkala();
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(2000.0, 2000.0), true));
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
        ecke = area->GibSichtEcke();
        groesse = area->GibSichtGroesse();
    }
    void TearDown() override {
        CQGravFeld::RuecksetzSkala();
        FeldWeltTest::TearDown();
    }
    CQAreaGrv* Planet(double x, double y) {
        CQAreaGrv* g = reg->AddAreaGrv("PLANET.ERDE", "Erde", 0, CQPunkt(x, y), 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0);
        EXPECT_NE(g, nullptr);
        // EXPECT_NE does not stop the function, so a null planet must not be touched here.
        if (g) g->SetzeSchrittZahl(1000);  // started
        return g;
    }
    CQAreaGrv* PlanetInDerMitte() {
        return Planet(ecke.X() + groesse.X() / 2.0, ecke.Y() + groesse.Y() / 2.0);
    }
    // A display of the registry that has not sampled yet.
    CQGravFeld& Leeres() {
        // This display is the fixture's own, separate from the one reg->GibGravFeld() hands out.
        // It only needs the registry to find the bodies to sample.
        feld.pAreaObj = reg;
        return feld;
    }
    // A sampled grid of the size, with the planet, its mesh built for the edges.
    const CQGravFeld& Netz(int32_t spalten, int32_t zeilen) {
        // Planet, grid size and switch have to be in place before Abtasten, which samples and
        // builds the mesh in one go. With bKanten and the iso-lines both off there would be no
        // triangles to look at.
        PlanetInDerMitte();
        CQGravFeld& f = Leeres();
        f.SetzeSpalten(spalten);
        f.SetzeZeilen(zeilen);
        f.bKanten = 1;
        f.Abtasten();
        return f;
    }
    CQZeichnen& Zeichnen() { return *welt->GibZeichnen(); }
    // Index of the probe at the point.
    static int32_t Nr(const CQGravFeld& f, const CQPunkt& p) {
        // Exact comparison works because the mesh corners carry the same coordinates as the probes
        // they were taken from. A corner that matches no probe yields -1 and fails the comparison
        // of indices.
        for (size_t i = 0; i < f.pSonden.size(); ++i)
            if (f.pSonden[i]->X() == p.X() && f.pSonden[i]->Y() == p.Y()) return static_cast<int32_t>(i);
        return -1;
    }
    // Turns the corners into probe indices, in the triangle's own order, so that a test can state
    // the mesh as a table independent of coordinates.
    static std::vector<int32_t> Ecken(const CQGravFeld& f, const CQGravDrk& d) {
        return {Nr(f, d.ptEcke1), Nr(f, d.ptEcke2), Nr(f, d.ptEcke3)};
    }

    CQTamerixAreaObj* reg = nullptr;
    CQPunkt ecke;
    CQPunkt groesse;
    // Holds the probes and triangles that tests add with new.
    CQGravFeld feld;
};

using GravFeldDeathTest = GravFeld;

// ------------------------------------------------------------------ sampling

TEST_F(GravFeld, VorgabenGebenDasGanzeRasterVonInnen) {
    // The default grid has 42 by 34 cells, hence 43 * 35 = 1505 probes. They start one unit inside
    // the view and end one unit before its far edge, which is why the cell width is (width - 2) /
    // 42.
    PlanetInDerMitte();
    CQGravFeld* f = reg->GibGravFeld();
    ASSERT_NE(f, nullptr);
    // A second call returns the same display, so switches set on it stay in force.
    EXPECT_EQ(reg->GibGravFeld(), f);
    EXPECT_EQ(f->pAreaObj, reg);
    EXPECT_EQ(f->bKraftRichtung, 1);
    ASSERT_EQ(f->pSonden.size(), 1505u);
    // Iso-lines off: no mesh.
    EXPECT_TRUE(f->pDreiecke.empty());
    EXPECT_DOUBLE_EQ(f->pSonden.front()->X(), ecke.X() + 1.0);
    EXPECT_DOUBLE_EQ(f->pSonden.front()->Y(), ecke.Y() + 1.0);
    EXPECT_NEAR(f->pSonden.back()->X(), ecke.X() + groesse.X() - 1.0, 1e-9);
    EXPECT_NEAR(f->pSonden.back()->Y(), ecke.Y() + groesse.Y() - 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(f->dZellBreite, (groesse.X() - 2.0) / 42.0);

    // Sampling again replaces the probes instead of adding to them: the count stays at 1505. The
    // mesh now appears, with two triangles per cell, 2 * 42 * 34 = 2856.
    f->bHoehenLinien = 1;
    f->Abtasten();
    EXPECT_EQ(f->pSonden.size(), 1505u);
    EXPECT_EQ(f->pDreiecke.size(), 2856u);
    EXPECT_GT(f->dStufe, 0.0);
    size_t stuecke = 0;
    for (const CQGravDrk* d : f->pDreiecke) stuecke += d->pLinien.size();
    EXPECT_GT(stuecke, 0u);
}

// Probes are numbered row by row: 0 and 1 above, 2 and 3 below. Both triangles share the diagonal
// from 0 to 3.
TEST_F(GravFeld, EinMalEinsGibtVierSondenUndZweiDreiecke) {
    const CQGravFeld& f = Netz(1, 1);
    ASSERT_EQ(f.pSonden.size(), 4u);
    ASSERT_EQ(f.pDreiecke.size(), 2u);
    EXPECT_EQ(Ecken(f, *f.pDreiecke[0]), (std::vector<int32_t>{0, 3, 2}));
    EXPECT_EQ(Ecken(f, *f.pDreiecke[1]), (std::vector<int32_t>{0, 1, 3}));
}

TEST_F(GravFeld, DiagonaleWechseltMitDerParitaet) {
    const CQGravFeld& f = Netz(2, 2);
    ASSERT_EQ(f.pSonden.size(), 9u);
    ASSERT_EQ(f.pDreiecke.size(), 8u);
    // With the probes 0 1 2 / 3 4 5 / 6 7 8, the two left cells are cut along 0-4 and 3-7, the two
    // right ones along 2-4 and 5-7. The order of corners and triangles is part of the expectation.
    const std::vector<std::vector<int32_t>> erwartet = {{0, 4, 3}, {0, 1, 4}, {2, 4, 1}, {2, 5, 4},
                                                        {3, 7, 6}, {3, 4, 7}, {5, 7, 4}, {5, 8, 7}};
    for (size_t i = 0; i < erwartet.size(); ++i) EXPECT_EQ(Ecken(f, *f.pDreiecke[i]), erwartet[i]) << i;
}

TEST_F(GravFeld, SkalaWechseltErstJenseitsVonFuenf) {
    CQAreaGrv* p = PlanetInDerMitte();
    CQGravFeld& f = Leeres();
    // In this mode the values grow in proportion to the mass, so a factor on the mass is the same
    // factor on the largest value.
    f.bImpuls = 1;
    const double masse = p->GibMasse();
    f.Abtasten();
    const double zehn = f.dSkalaMax;
    const double klein = f.dSkalaMin;
    // The comparisons below only mean something if the first sampling gave a scale well above
    // zero.
    ASSERT_GT(zehn, 0.001);
    EXPECT_DOUBLE_EQ(CQGravFeld::Skala().dMax, zehn);

    // Three times the pull keeps the scale and the remembered smallest value.
    p->SetzeMassen(3.0 * masse, 3.0 * masse);
    // With an old scale of 10 the new maximum would be 30. A fifth of that is 6, and 10 is not
    // below it, so the old scale stays.
    f.Abtasten();
    EXPECT_DOUBLE_EQ(f.dSkalaMax, zehn);
    EXPECT_DOUBLE_EQ(f.dSkalaMin, klein);

    // Six times: the old scale is below a fifth, the new one is taken.
    p->SetzeMassen(6.0 * masse, 6.0 * masse);
    // Now the maximum would be 60 and a fifth of it 12. The old 10 lies below that, so the new
    // scale replaces it in the display and in the static memory.
    f.Abtasten();
    EXPECT_NEAR(f.dSkalaMax, 6.0 * zehn, 1e-9 * zehn);
    EXPECT_DOUBLE_EQ(CQGravFeld::Skala().dMax, f.dSkalaMax);
}

// At the centre the distance to the body is zero, where a plain inverse-square pull would divide
// by zero. The result must stay finite and positive, and keep the position that was asked for.
TEST_F(GravFeld, SondeImKoerperMittelpunktBleibtEndlich) {
    CQAreaGrv* p = PlanetInDerMitte();
    CQPunkt ergebnis;
    reg->GravSonde(ergebnis, p->GibPosition(), 1, 2.0);
    EXPECT_TRUE(std::isfinite(ergebnis.GibGeschwindigkeit()));
    EXPECT_GT(ergebnis.GibGeschwindigkeit(), 0.0);
    EXPECT_DOUBLE_EQ(ergebnis.X(), p->GibPosition().X());
}

// -------------------------------------------------------------------- levels

struct AbstandFall {
    const char* name;
    uint8_t quadrat;
    uint8_t impuls;
    double bereich;
    // Expected distance between two neighbouring levels.
    double stufe;
};

class StufenAbstand : public ::testing::TestWithParam<AbstandFall> {};

// The scale starts at 3 rather than 0, so a step derived from the maximum instead of the range
// would show up here.
TEST_P(StufenAbstand, NachArtUndBereich) {
    CQGravFeld f;
    f.bQuadrat = GetParam().quadrat;
    f.bImpuls = GetParam().impuls;
    f.dSkalaMin = 3.0;
    f.dSkalaMax = 3.0 + GetParam().bereich;
    EXPECT_NEAR(f.StufenAbstand(), GetParam().stufe, 1e-12);
}

// The step follows the size of the range coarsely: 100 / 20 is 5 intervals, 5000 / 500 is 10, 5 /
// 0.2 is 25 and 50 / 0.5 is 100. With bQuadrat set, the step is the whole range, and a range of
// zero counts as 1. The case names become test names, so they must be unique and without blanks.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, StufenAbstand,
    ::testing::Values(AbstandFall{"ImpulsHundert", 0, 1, 100.0, 20.0}, AbstandFall{"ImpulsFuenftausend", 0, 1, 5000.0, 500.0},
                      AbstandFall{"BeschleunigungFuenf", 0, 0, 5.0, 0.2},
                      AbstandFall{"BeschleunigungFuenfzig", 0, 0, 50.0, 0.5},
                      AbstandFall{"HalbierenNimmtDenBereich", 1, 0, 7.0, 7.0},
                      AbstandFall{"BereichNullZaehltAlsEins", 1, 1, 0.0, 1.0}),
    [](const ::testing::TestParamInfo<AbstandFall>& i) { return std::string(i.param.name); });

TEST(GravDrk, HalbierenZiehtZehnStufenBisEinFuenfhundertZwoelftel) {
    CQGravFeld f;
    f.dSkalaMin = 0.0;
    f.dSkalaMax = 1024.0;
    f.dStufe = f.StufenAbstand();
    // The corner values reach up to 2000, beyond the scale of 1024, so no level is lost for lying
    // outside the triangle.
    CQGravDrk d(Sonde(0, 0, 0.0), Sonde(100, 0, 2000.0), Sonde(0, 100, 1000.0), false);
    f.ZieheLinien(d);
    ASSERT_EQ(d.pLinien.size(), 10u);
    // The relative height halves from piece to piece: 1, 1/2, 1/4 and so on, reaching 1/512 at the
    // tenth.
    double q = 1.0;
    for (const CQGravHli* h : d.pLinien) {
        EXPECT_DOUBLE_EQ(h->dRelHoehe, q);
        q /= 2.0;
    }
    // The topmost level is drawn at 0.95 of the scale, 972.8, although its relative height is 1.
    EXPECT_DOUBLE_EQ(d.pLinien.front()->ptAnfang.GibGeschwindigkeit(), 0.95 * 1024.0);
    EXPECT_DOUBLE_EQ(d.pLinien.back()->dRelHoehe, 1.0 / 512.0);
}

// At a step of 0.5 the scale of 1024 would call for some 2000 levels. The cap stops after 32, so
// the last one lies at 31 * 0.5 = 15.5, far below the top.
TEST(GravDrk, LinearVersuchtHoechstensZweiunddreissigStufen) {
    CQGravFeld f;
    f.bQuadrat = 0;
    f.dSkalaMin = 0.0;
    f.dSkalaMax = 1024.0;
    f.dStufe = f.StufenAbstand();  // 0.5
    CQGravDrk d(Sonde(0, 0, 0.0), Sonde(100, 0, 2000.0), Sonde(0, 100, 1000.0), false);
    f.ZieheLinien(d);
    // 32 levels from 0 by 0.5; the first lies on a corner and gives no piece.
    ASSERT_EQ(d.pLinien.size(), 31u);
    EXPECT_DOUBLE_EQ(d.pLinien.back()->ptEnde.GibGeschwindigkeit(), 15.5);
}

// Without a difference between the corners there is no gradient to take a direction from; slope
// and direction are then 0 rather than undefined. Neither a level on the common value nor one
// below it crosses an edge.
TEST(GravDrk, GleicheEckenGebenKeinStueckUndKeineNeigung) {
    CQGravDrk d(Sonde(0, 0, 4.0), Sonde(10, 0, 4.0), Sonde(0, 10, 4.0), true);
    EXPECT_FALSE(d.IsoLinie(4.0, 1.0));
    EXPECT_FALSE(d.IsoLinie(3.0, 1.0));
    EXPECT_TRUE(d.pLinien.empty());
    EXPECT_DOUBLE_EQ(d.dNeigung, 0.0);
    EXPECT_DOUBLE_EQ(d.dGradRichtung, 0.0);
    EXPECT_DOUBLE_EQ(d.dMaxWert, 4.0);
}

TEST(GravDrk, SchnittpunkteUndNeigungEinesDreiecks) {
    // The value rises with x by 1 per unit.
    CQGravDrk d(Sonde(0, 0, 0.0), Sonde(10, 0, 10.0), Sonde(0, 10, 0.0), true);
    CQPunkt a, b;
    // Level 5 is halfway between 0 and 10, so it cuts the bottom edge at (5, 0) and the slanted
    // one at (5, 5). The points carry the level as their speed.
    ASSERT_TRUE(d.IsoPunkte(5.0, a, b));
    EXPECT_NEAR(a.X(), 5.0, 1e-12);
    EXPECT_NEAR(a.Y(), 0.0, 1e-12);
    EXPECT_NEAR(b.X(), 5.0, 1e-12);
    EXPECT_NEAR(b.Y(), 5.0, 1e-12);
    EXPECT_DOUBLE_EQ(a.GibGeschwindigkeit(), 5.0);
    // Strict: a level on a corner value crosses nothing.
    EXPECT_FALSE(d.IsoPunkte(10.0, a, b));
    EXPECT_FALSE(d.IsoPunkte(0.0, a, b));
    // A rise of 1 per unit is an angle of 45 degrees, and it points along +x, direction 0.
    EXPECT_NEAR(d.dNeigung, kPi / 4.0, 1e-12);
    EXPECT_NEAR(d.dGradRichtung, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(d.dMaxWert, 10.0);
}

// ------------------------------------------------------------------- drawing

TEST_F(GravFeld, PfeileNachWert) {
    CQGravFeld& f = Leeres();
    // The longest arrow L is 10 here, the cell width. Value 5 against a scale of 1 would give 50
    // and is cut to 10; value 0.001 would give 0.01 and is raised to 1.
    f.dZellBreite = 10.0;
    f.dZellHoehe = 20.0;
    f.dSkalaMax = 1.0;
    f.dSkalaMin = 0.0;
    const double x = ecke.X() + 100.0;
    const double y = ecke.Y() + 100.0;
    f.pSonden.push_back(new CQPunkt(Sonde(x, y, 0.0)));          // circle only
    f.pSonden.push_back(new CQPunkt(Sonde(x, y, 5.0)));          // cut to L = 10
    f.pSonden.push_back(new CQPunkt(Sonde(x, y, 0.001, kPi)));   // raised to L/10
    // Empties the recorded drawing, so that only what Zeichne adds is counted.
    Zeichnen().RuckSetzen();
    f.Zeichne();
    EXPECT_EQ(ArtAuftraege(Zeichnen(), CQZnObjekt::ArtKreis, 200, 109).size(), 3u);
    const auto linien = ArtAuftraege(Zeichnen(), CQZnObjekt::ArtLinie, 200, 109);
    // The probe of value 0 has no arrow. The other two draw two lines each, three quarters of the
    // length and then the last quarter: 7.5 and 2.5, then 0.75 and 0.25.
    ASSERT_EQ(linien.size(), 4u);
    auto laenge = [](const ZeichenAuftrag& a) { return a.objekt->Punkt1->Abstand(*a.objekt->Punkt2); };
    EXPECT_NEAR(laenge(linien[0]), 7.5, 1e-9);
    EXPECT_NEAR(laenge(linien[1]), 2.5, 1e-9);
    EXPECT_EQ(linien[0].objekt->Farbe, 1);
    EXPECT_EQ(linien[1].objekt->Farbe, 217);
    EXPECT_NEAR(laenge(linien[2]), 0.75, 1e-9);
    EXPECT_NEAR(laenge(linien[3]), 0.25, 1e-9);
    // Direction pi points to the left, so the line ends at a smaller x than it starts.
    EXPECT_LT(linien[3].objekt->Punkt2->X(), linien[3].objekt->Punkt1->X());
}

struct SchattenFall {
    const char* name;
    // Slope in radians, written straight into the triangle.
    double neigung;
    double maxWert;
    int farbe;  // 0: not shaded
};

class Schatten : public GravFeld, public ::testing::WithParamInterface<SchattenFall> {};

// Slope and largest value are overwritten after construction, so the colour depends on the table
// alone and not on the corner values. The floor of the scale is 1.
TEST_P(Schatten, FarbeNachNeigung) {
    CQGravFeld& f = Leeres();
    f.bNeigung = 1;
    f.dSkalaMin = 1.0;
    f.dSkalaMax = 2.0;
    auto* d = new CQGravDrk(Sonde(100, 100, 1.0), Sonde(110, 100, 1.0), Sonde(100, 110, 1.0), false);
    d->dNeigung = GetParam().neigung;
    d->dMaxWert = GetParam().maxWert;
    f.pDreiecke.push_back(d);
    Zeichnen().RuckSetzen();
    f.Zeichne();
    const auto flaechen = ArtAuftraege(Zeichnen(), CQZnObjekt::ArtPLinie, 200, 109);
    if (GetParam().farbe == 0) {
        EXPECT_TRUE(flaechen.empty());
        // Nothing was drawn, so there is no first entry to look at below.
        return;
    }
    ASSERT_EQ(flaechen.size(), 1u);
    EXPECT_EQ(flaechen[0].objekt->Farbe, GetParam().farbe);
    EXPECT_EQ(flaechen[0].objekt->FuellFarbe, GetParam().farbe);
    // C, B, A.
    const CQPunktFolge* punkte = flaechen[0].objekt->Liste ? flaechen[0].objekt->Liste : flaechen[0].objekt->FremdListe;
    ASSERT_NE(punkte, nullptr);
    ASSERT_EQ(punkte->size(), 3u);
    // Only the third corner has y = 110 and only the second has x = 110, so these coordinates show
    // that the corners come in reverse order.
    EXPECT_DOUBLE_EQ((*punkte)[0]->Y(), area->FeldZuBildKopie(d->ptEcke3).Y());
    EXPECT_DOUBLE_EQ((*punkte)[2]->X(), area->FeldZuBildKopie(d->ptEcke1).X());
    EXPECT_DOUBLE_EQ((*punkte)[1]->X(), area->FeldZuBildKopie(d->ptEcke2).X());
}

// Both flat cases have half a degree of slope: with its largest value on the floor the triangle is
// left out, above it it is shaded. From there on a steeper slope means a lower colour, from 255
// down to 247 in steps of two.
INSTANTIATE_TEST_SUITE_P(
    Neigungen, Schatten,
    ::testing::Values(SchattenFall{"FlachAufDemBoden", 0.5 * kPi / 180.0, 1.0, 0},
                      SchattenFall{"FlachUeberDemBoden", 0.5 * kPi / 180.0, 1.5, 255},
                      SchattenFall{"Sanft", kPi / 16.0, 1.0, 255}, SchattenFall{"Achtel", kPi / 8.0, 1.0, 253},
                      SchattenFall{"DreiAchtel", 3.0 * kPi / 8.0, 1.0, 251},
                      SchattenFall{"Steil", 1.9 * kPi / 4.0, 1.0, 249}, SchattenFall{"Senkrecht", kPi / 2.0, 1.0, 247}),
    [](const ::testing::TestParamInfo<SchattenFall>& i) { return std::string(i.param.name); });

TEST_F(GravFeld, IsoFarbenMitUndOhneFarbTabelle) {
    CQGravFeld& f = Leeres();
    f.bHoehenLinien = 1;
    auto* d = new CQGravDrk(Sonde(100, 100, 0.0), Sonde(110, 100, 1.0), Sonde(100, 110, 0.0), false);
    // All four pieces lie on the same level and differ only in relative height, so any difference
    // in colour comes from q.
    for (double q : {0.5, 0.65, 1.0, 0.0}) d->IsoLinie(0.5, q);
    f.pDreiecke.push_back(d);
    // Clears the record before drawing, so the two calls below give comparable lists.
    auto farben = [this, &f] {
        Zeichnen().RuckSetzen();
        f.Zeichne();
        std::vector<int> z;
        for (const ZeichenAuftrag& a : ArtAuftraege(Zeichnen(), CQZnObjekt::ArtLinie, 200, 110))
            z.push_back(a.objekt->Farbe);
        return z;
    };
    CQSfmlWindow* fenster = welt->GibFenster();
    ASSERT_NE(fenster->FarbTab, nullptr);
    const CQFarbTabSchale* verlauf = fenster->FarbTab->RotCyan;
    // The expected entries fit 33 times the square root of q, cut to a whole number: 0.5 gives
    // 23.3 and entry 23, 0.65 gives 26.6 and entry 26. The last colour is held at 21 or above.
    EXPECT_EQ(farben(), (std::vector<int>{verlauf->Eintraege[23].Index, verlauf->Eintraege[26].Index,
                                          verlauf->Eintraege[33].Index,
                                          std::max<int>(21, verlauf->Eintraege[0].Index)}));
    // The pointer is cleared along with the table, because drawing decides by it whether a table
    // exists. verlauf belongs to the deleted table and must not be read afterwards.
    delete fenster->FarbTab;
    fenster->FarbTab = nullptr;
    EXPECT_EQ(farben(), (std::vector<int>{217, 169, 217, 141}));
}

TEST_F(GravFeld, BeschleunigungsStatistikInProzentVonC) {
    CQGravFeld& f = Leeres();
    f.dSkalaMax = 0.12;
    f.Statistik();
    // The text itself contains two percent signs in a row. The stored maximum of 0.12 appears as
    // 75 in the displayed unit, a factor of 625, while minimum and step are still 0.
    EXPECT_EQ(f.GibStatistikText().GibText(),
              "GravFeld(Beschleunigung):\nMin=   0.000000[c/s\xB2](   0%%)\nDif=   0.000000[c/s\xB2](   0%%)\n"
              "Max=  75.000000[c/s\xB2](  10%%)");
    const auto texte = TextAuftraege(Zeichnen(), 20, 10001);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].Text(), f.GibStatistikText().GibText());

    // In this mode the numbers appear as stored, without unit or percentage, and with the maximum
    // first. Dif is dStufe, not the difference of the two values above it.
    f.bImpuls = 1;
    f.dSkalaMin = 0.5;
    f.dStufe = 0.25;
    f.Statistik();
    EXPECT_EQ(f.GibStatistikText().GibText(), "GravFeld(Impuls):\nMax= 0.120000\nMin= 0.500000\nDif= 0.250000");
}

// ------------------------------------------------------------------- records

Bytes LeererSatz(int32_t intervall, int32_t spalten, int32_t zeilen, Bytes listen) {
    // Layout of a record: six switch bytes, three integers, five reals, then the probe list and
    // the triangle list, which start with their counts.
    return Folge({{1, 0, 0, 1, 0, 0}, Ganz(intervall), Ganz(spalten), Ganz(zeilen), Real(0), Real(0), Real(0), Real(0),
                  Real(0), std::move(listen)});
}

// A fresh display writes interval 13 and a grid of 42 by 34; an empty list is just the count 0.
TEST(GravFeldSatz, LeeresFeldAlsBytes) {
    CQGravFeld f;
    CQSpeicherOStream os;
    f.Speichern(os);
    EXPECT_EQ(os.GibBytes(), LeererSatz(13, 42, 34, Folge({Ganz(0), Ganz(0)})));
}

// Numbers out of range are pulled to the nearest limit and do not make the stream fail: interval 0
// becomes 1, 100000 columns become 255, -7 rows become 1.
TEST(GravFeldSatz, BeschaedigteZahlenWerdenBegrenzt) {
    RegistriereAlleKlassen();
    CQGravFeld f;
    CQSpeicherIStream is(LeererSatz(0, 100000, -7, Folge({Ganz(0), Ganz(0)})));
    f.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(f.lIntervall, 1);
    EXPECT_EQ(f.lSpalten, 255);
    EXPECT_EQ(f.lZeilen, 1);
}

TEST(GravFeldSatz, ListenMitSondenDreieckenUndStueckenKommenZurueck) {
    // The list entries are created from their class names when loading, so the classes are
    // registered first.
    RegistriereAlleKlassen();
    CQGravFeld f;
    f.bHoehenLinien = 1;
    f.bKanten = 1;
    f.SetzeSpalten(7);
    f.dSkalaMax = 9.0;
    f.pSonden.push_back(new CQPunkt(Sonde(1, 2, 3.0, 0.5)));
    f.pSonden.push_back(new CQPunkt(Sonde(4, 5, 6.0, 1.5)));
    auto* d = new CQGravDrk(Sonde(0, 0, 0.0), Sonde(10, 0, 10.0), Sonde(0, 10, 0.0), true);
    d->IsoLinie(5.0, 0.5);
    f.pDreiecke.push_back(d);
    CQSpeicherOStream os;
    f.Speichern(os);

    // Loading empties the lists first.
    CQGravFeld g;
    // This probe must be gone after loading: two probes are expected, not three.
    g.pSonden.push_back(new CQPunkt(1.0, 1.0));
    CQSpeicherIStream is(os.GibBytes());
    g.Laden(is);
    // Nothing may be left over, or whatever follows the record in a larger stream would be read
    // from the wrong place.
    EXPECT_EQ(is.GibRest(), 0u);
    ASSERT_EQ(g.pSonden.size(), 2u);
    EXPECT_DOUBLE_EQ(g.pSonden[1]->GibGeschwindigkeit(), 6.0);
    ASSERT_EQ(g.pDreiecke.size(), 1u);
    ASSERT_EQ(g.pDreiecke[0]->pLinien.size(), 1u);
    EXPECT_DOUBLE_EQ(g.pDreiecke[0]->pLinien[0]->dRelHoehe, 0.5);
    EXPECT_NEAR(g.pDreiecke[0]->dNeigung, kPi / 4.0, 1e-12);
    EXPECT_EQ(g.lSpalten, 7);
    CQSpeicherOStream nochmal;
    g.Speichern(nochmal);
    // Writing the loaded display again and comparing bytes also covers the stored values that are
    // not checked one by one above.
    EXPECT_EQ(nochmal.GibBytes(), os.GibBytes());
}

// Mark 1 introduces an object; the marks 0 and 7 here add nothing. Reading ends once the stream
// runs dry, so a wild count does not cost a million rounds.
TEST(GravFeldSatz, AndereMarkenFuegenNichtsAnUndDieZahlEndetMitDemStrom) {
    RegistriereAlleKlassen();
    CQGravFeld f;
    // A million probes announced, two empty entries present.
    CQSpeicherIStream is(LeererSatz(13, 42, 34, Folge({Ganz(1000000), Ganz(0), Ganz(7)})));
    f.Laden(is);
    EXPECT_TRUE(is.Fail());
    EXPECT_TRUE(f.pSonden.empty());
}

TEST_F(GravFeldDeathTest, UnbekannteOderFremdeKlasseBeendetMit1002) {
    // The first name is a misspelt class, the second a triangle inside a list of points.
    for (const char* name : {"CQGravDrkX", "CQGravDrk"}) {
        SCOPED_TRACE(name);
        // A probe list holding a class that is no point.
        const Bytes satz = LeererSatz(13, 42, 34, Folge({Ganz(1), Ganz(1), Text(name), Ganz(0)}));
        // An exit status keeps only the low eight bits, so 1002 arrives as 234. Loading runs in a
        // child process because it ends the program.
        EXPECT_EXIT(
            {
                CQGravFeld f;
                CQSpeicherIStream is(satz);
                f.Laden(is);
            },
            ::testing::ExitedWithCode(1002 & 0xFF), "");
    }
}

// --------------------------------------------------------------- frame steps

TEST_F(GravFeld, DerFrameTastetAbZeichnetUndBeschreibt) {
    PlanetInDerMitte();
    CQGravFeld* f = reg->GibGravFeld();
    f->SetzeIntervall(3);
    f->bKraftRichtung = 0;
    // GibGravFeld has already sampled when it was first called, so the probes are removed to make
    // a new sampling visible. Frame 3 fits the interval of 3, which leaves the switch as the only
    // thing holding the frame back.
    f->LeereSonden();
    // Switch off: the frame neither samples nor draws.
    area->SetzFrameZahl(3);
    Zeichnen().RuckSetzen();
    // Kollisionen does the sampling and Aufraeumen the drawing, so they are called in the order of
    // a frame.
    ASSERT_TRUE(reg->Kollisionen());
    ASSERT_TRUE(reg->Aufraeumen(false, false));
    EXPECT_TRUE(f->pSonden.empty());
    EXPECT_TRUE(ArtAuftraege(Zeichnen(), CQZnObjekt::ArtKreis, 200, 109).empty());

    area->SetzGravFeld(true);
    // With the switch on, frame 4 is still skipped, as it is no multiple of 3; frame 6 samples.
    area->SetzFrameZahl(4);
    ASSERT_TRUE(reg->Kollisionen());
    EXPECT_TRUE(f->pSonden.empty());
    area->SetzFrameZahl(6);
    ASSERT_TRUE(reg->Kollisionen());
    EXPECT_EQ(f->pSonden.size(), 1505u);
    // Nothing else on: the arrows come back.
    ASSERT_TRUE(reg->Aufraeumen(false, false));
    // bKraftRichtung was set to 0 above. With no other display chosen, it is switched on again and
    // the 1505 probes get their circles.
    EXPECT_EQ(f->bKraftRichtung, 1);
    EXPECT_EQ(ArtAuftraege(Zeichnen(), CQZnObjekt::ArtKreis, 200, 109).size(), 1505u);

    // The message-log step of the world, with the area as its current field.
    CQTamerixSpielFeld* erstes = welt->pSpielFeld;
    // ZeigInfo works on the world's current field, so the area is put in for this one call and the
    // former field restored right after.
    welt->pSpielFeld = area.get();
    ASSERT_TRUE(welt->ZeigInfo(false));
    welt->pSpielFeld = erstes;
    EXPECT_EQ(TextAuftraege(Zeichnen(), 20, 10001).size(), 1u);
}

}  // namespace
