// The technical displays' widgets on a real screen: a line diagram, value
// scales, both dial gauges, every port with pipes between them and the level
// game's planet generator. The picture goes to technik.png in the build
// folder for a person to look at; the test checks a few of its colours.
// A second picture shows the info displays over a play field.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include "base/CQEdition.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "area/CQTxPkListe.h"
#include "base/CQPkListe.h"
#include "base/CQVerlauf.h"
#include "defs/CQDefAreaMbl.h"
#include "draw/CQZeichnen.h"
#include "editions/bahn/CQEditionBahn.h"
#include "game/CQTamerixWelt.h"
#include "game/CQWeltZustand.h"
#include "physics/CQMark.h"
#include "tests/common/InfoPlanet.h"
#include "tests/common/FensterWeltTest.h"
#include "ui/CQDiagramm.h"
#include "ui/CQBefehle.h"
#include "ui/CQFenster.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQWerteSkala.h"
#include "ui/CQWerteZeiger.h"

namespace {

constexpr int32_t kEbene = 20;
constexpr int32_t kLayer = 10001;

class TechnikBild : public FensterWeltTest {
protected:
    void TearDown() override {
        wurzel.LeereKatalog();
        SetzeEdition(nullptr);
        FensterWeltTest::TearDown();
    }
    // The outline lists of the definition at the centre, scaled: circles of
    // one point with a radius, filled triangles.
    void ZeichneUmriss(const CQDefAreaMbl& def, const CQPunkt& mitte, double skala) {
        CQZeichnen* z = welt->GibZeichnen();
        for (const CQPkListe* liste : def.aUmrisse) {
            if (liste->lArt == 8) {
                for (const CQPunkt* p : *liste->pListe) {
                    const CQPunkt ort(mitte.X() + skala * p->x, mitte.Y() + skala * p->y);
                    z->KreisStandard(kEbene, kLayer, 0, ort, skala * p->dRadius, liste->cFarbe1,
                                     liste->cFarbe2, liste->cStil);
                }
            } else {
                z->Polygon(kEbene, kLayer, 0, false, liste->lArt,
                           liste->TransformierteKopie(skala, 0.0, mitte.X(), mitte.Y()),
                           liste->cFarbe1, liste->cFarbe2, liste->cStil);
            }
        }
    }

    CQEditionBahn bahn;
    CQDefAreaMbl wurzel;
};

TEST_F(TechnikBild, AlleAnzeigenInEinemFenster) {
    const CQPunkt grenze(800.0, 600.0);
    CQTamerixWelt* w = welt.get();
    CQZeichnen* z = w->GibZeichnen();
    w->ZeichnenRuecksetzen();
    CQFenster fenster(grenze, w, 9, false, true, CQPunkt(5.0, 5.0), CQString("Technische Anzeigen"),
                      790.0, 590.0, nullptr, true);
    const CQPunkt b = fenster.GibInnenEcke();
    auto bei = [&b](double x, double y) { return CQPunkt(b.X() + x, b.Y() + y); };

    // Three histories, newest last: a rising ramp, a wave and a step.
    CQVerlauf rampe, welle, stufe;
    for (int i = 0; i < 200; ++i) {
        rampe.Notiere(i * 0.5, 305);
        welle.Notiere(50.0 + 40.0 * std::sin(i / 10.0), 305);
        stufe.Notiere(i < 100 ? 20.0 : 70.0, 305);
    }
    CQDiagramm diagramm(grenze, w, 9, false, bei(10, 10), CQString("Kraftwerk"), nullptr, true);
    diagramm.ReihenText = "^FLeistung";
    diagramm.Liste = &rampe;
    diagramm.Skala = 100.0;
    diagramm.PlotHoehe = 98.0;
    diagramm.PunktZahl = 152;
    diagramm.MarkerArt = 3;
    diagramm.MarkerSchritt = 38;
    diagramm.ReihenFarbe = 222;
    diagramm.KopfHoehe = 21.0;
    diagramm.LegeAus(nullptr);
    diagramm.ZeichneRaster();
    diagramm.Kurve(100.0, "^LTemperatur", &welle, 217, 3);
    diagramm.Kurve(100.0, "^RBrennstoff", &stufe, 185, 10);

    CQWerteSkala tw(grenze, w, 9, false, bei(200, 10), 0.0, 0.0);
    tw.Zeichne(bei(200, 10), 67.0, CQString("Li"), CQString("Tw"), 62.0, 0, 0.0, 100.0, 0, 0.0, 0.0);
    CQWerteSkala kw(grenze, w, 9, true, bei(250, 10), 0.0, 0.0);
    kw.Zeichne(bei(250, 10), 120.0, CQString("Li"), CQString("Kw"), 18.0, 1, 0.0, 100.0, 1, 30.0,
               80.0);
    CQWerteSkala rk(grenze, w, 9, false, bei(310, 10), 0.0, 0.0);
    rk.Zeichne(bei(310, 10), 120.0, CQString("Re"), CQString("Rk"), 3.0, 0, 0.0, 5.0, 1, 0.0, 0.0);

    CQWerteZeigerOb vg(grenze, w, 9, false, bei(380, 10), 0.0, 0.0);
    vg.Zeichne(bei(380, 10), 86.0, 67.0, CQString("#Vg:"), 1.2, 3, 0.0, 2.5, 1, 0.0, 0.0);
    CQWerteZeigerOb tempo(grenze, w, 9, true, bei(480, 10), 0.0, 0.0);
    tempo.Zeichne(bei(480, 10), 127.0, 0.0, CQString("Geschwindigkeit"), 3.0, 2, 0.0, 8.0, 0, 1.0,
                  6.0);
    CQWerteZeigerUn ak(grenze, w, 9, false, bei(630, 10), 0.0, 0.0);
    ak.Zeichne(bei(630, 10), 86.0, 67.0, CQString("#Ak:"), 37.5, 1, 0.0, 100.0, 1, 0.0, 0.0);

    // Ports in a row, each fed from the left; a pipe from one arrow to the
    // next port.
    const double rand = 3.0;
    CQPunkt oben, seite, unten, ergebnis;
    z->AnschlussDreifach(kEbene, kLayer, 0, bei(10, 240), bei(60, 240), rand, 1.5 * rand,
                         2.0 * rand, &oben, &seite, &unten);
    z->Rohr(kEbene, kLayer, 0, seite, bei(140, 240), 2.0, 2.0, false);
    z->AnschlussSenkrecht(kEbene, kLayer, 0, bei(140, 240), bei(180, 240), rand, 1.5 * rand,
                          2.0 * rand, &ergebnis);
    z->Rohr(kEbene, kLayer, 0, ergebnis, bei(180, 300), 2.0, 2.0, false);
    z->AnschlussWaagrecht(kEbene, kLayer, 0, bei(300, 240), bei(250, 240), rand, 1.5 * rand,
                          2.0 * rand, &ergebnis);
    for (int32_t code = 1; code <= 4; ++code) {
        const double x = 300.0 + 70.0 * code;
        z->AnschlussRichtung(kEbene, kLayer, 0, code, bei(x - 40, 240), bei(x, 240), rand,
                             1.5 * rand, 2.0 * rand, &ergebnis);
    }

    // The level game's smallest planet generator.
    SetzeEdition(&bahn);
    wurzel.BaueKatalog();
    const CQDefAreaMbl* generator = wurzel.Finde(CQString("PLANETENGENERATOR_MINI"));
    ASSERT_NE(generator, nullptr);
    ZeichneUmriss(*generator, bei(560, 420), 0.9);

    EXPECT_TRUE(z->ZeichneFrame());
    const sf::Image bild = Bildschirmfoto();
    EXPECT_TRUE(bild.saveToFile(std::string(TAMERIX_BAU) + "/technik.png"));

    // The window body in its rest colour; the first group's base square
    // round its centre, and the diagram's grid in its colour.
    EXPECT_EQ(bild.getPixel(400, 550), Farbe(9));
    const CQPunkt nabe = bei(560 + 0.9 * 120.0, 420);
    int nabenPunkte = 0;
    for (int dx = -12; dx <= 12; ++dx)
        for (int dy = -12; dy <= 12; ++dy) {
            const sf::Color c = bild.getPixel(static_cast<unsigned>(nabe.X() + dx),
                                              static_cast<unsigned>(nabe.Y() + dy));
            if (c == Farbe(43) || c == Farbe(44)) ++nabenPunkte;
        }
    EXPECT_GT(nabenPunkte, 0);
    EXPECT_EQ(bild.getPixel(static_cast<unsigned>(diagramm.KoerperObenLinks.X()),
                            static_cast<unsigned>(diagramm.KoerperObenLinks.Y()) + 50),
              Farbe(45));
}

}  // namespace

// The level game's info displays over a paused play field: three marked
// planets with data text, arrows and brackets, one forecast with its
// labels and the gravity probe at the pointer. The picture goes to
// infoanzeigen.png in the build folder.
TEST_F(TechnikBild, InfoAnzeigenUeberDemFeld) {
    SetzeEdition(&bahn);
    CQTamerixWelt* w = welt.get();
    auto area = std::make_unique<CQTamerixArea>(w, 0, true, true, 0.5, CQPunkt(0.0, 0.0), CQPunkt(1600.0, 1200.0),
                                                CQPunkt(0.0, 0.0), CQPunkt(800.0, 600.0), CQString(), true, false,
                                                0.0);
    w->pSpielFeld = area.get();
    area->SetzMarkierung(true);
    w->SetzPause(true);
    const CQPunkt orte[3] = {CQPunkt(500.0, 500.0), CQPunkt(1000.0, 700.0), CQPunkt(700.0, 900.0)};
    for (int i = 0; i < 3; ++i) {
        CQAreaGrv* g = NeuerInfoPlanet(area.get(), orte[i]);
        g->SetzeMassen(5000.0 * (i + 1), 5000.0 * (i + 1));
        g->SetzeGeschwindigkeit(2.0 + 4.0 * i);
        g->SetzeRichtung(0.7 * i);
        g->SetzeImRadar(true);
        CQMark* mark = g->ErzeugeMark();
        mark->bMarkiert = mark->bInfoLang = mark->bSpur = mark->bWohin = true;
        mark->bAusgewaehlt = i == 1;
        CQTxGeoSpr* spur = g->ErzeugeGeoSpur();
        if (i == 0 && spur && spur->GibWohin()) {
            spur->GibWohin()->Leeren();
            for (int k = 0; k < 12; ++k)
                spur->GibWohin()->AddKopieEnde(CQPunkt(500.0 + 40.0 * k, 500.0 - 2.0 * k * k));
        }
    }
    if (!w->pBefehle) w->pBefehle = new CQBefehle(w);
    w->lSpielModus = CQWeltZustand::ModusSpiel;
    CQMausImSpiel* maus = w->pBefehle->GibMaus();
    maus->SetzWelt(w);
    maus->ZeigCursor(true);
    maus->BildPunkt = CQPunkt(330.0, 300.0);
    maus->WeltPunkt = area->BildZuFeldKopie(maus->BildPunkt);
    maus->ImFeld = true;

    w->ZeichnenRuecksetzen();
    for (CQAreaGrv* g : area->HolAreaObj()->GibGrvListe()) g->Zeichne(true);
    w->ZeigInfo(true);
    EXPECT_TRUE(w->GibZeichnen()->ZeichneFrame());
    const sf::Image bild = Bildschirmfoto();
    EXPECT_TRUE(bild.saveToFile(std::string(TAMERIX_BAU) + "/infoanzeigen.png"));
    w->pSpielFeld = nullptr;
}
