#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/CQVerlauf.h"
#include "draw/CQZnObjekt.h"
#include "tests/ui/WidgetWelt.h"
#include "ui/CQDiagramm.h"

namespace {

const CQPunkt kOrt{100.0, 80.0};
constexpr int32_t kMarke = 3;  // pixel kind of the markers
constexpr uint8_t kFarbe = 222;

class Diagramm : public WidgetWelt {
protected:
    // The values oldest first; the history keeps at most 305.
    static CQVerlauf Verlauf(const std::vector<double>& werte) {
        CQVerlauf v;
        for (double w : werte) v.Notiere(w, 305);
        return v;
    }
    // A diagram of N columns and a plot 50 high, laid out and with its
    // first series drawn.
    void Zeichne(CQDiagramm& d, const CQVerlauf& liste, double skala, const char* text,
                 uint32_t n = 16, uint32_t schritt = 8) {
        d.Reihe = 0;
        d.ReihenText = text;
        d.Liste = &liste;
        d.Skala = skala;
        d.PlotHoehe = 50.0;
        d.PunktZahl = n;
        d.MarkerArt = kMarke;
        d.MarkerSchritt = schritt;
        d.ReihenFarbe = kFarbe;
        d.KopfHoehe = d.Schrift == 13 ? 25.0 : 21.0;
        d.LegeAus(nullptr);
        d.ZeichneRaster();
    }
    // The dots of one pixel kind as "x,y".
    std::vector<std::string> Punkte(int32_t art) const {
        std::vector<std::string> punkte;
        for (const CQZnObjekt* o : VonArt(CQZnObjekt::ArtPixel))
            if (o->SymbolArt == art) punkte.push_back(Pkt(*o->Punkt1));
        return punkte;
    }
};

// The body spans N - 1 columns; grid lines stand at the ends and every
// marker step, the first series starts one column right of the body and
// shows N + 1 values at most, markers at the same indices.
TEST_F(Diagramm, RasterMarkenUndHoechstensNPlus1Werte) {
    CQDiagramm d(kGrenze, welt.get(), 9, false, kOrt, CQString(), nullptr, true);
    std::vector<double> werte;
    for (int i = 1; i <= 21; ++i) werte.push_back(i);  // N + 5, newest 21
    const CQVerlauf liste = Verlauf(werte);
    Zeichne(d, liste, 100.0, "");
    EXPECT_DOUBLE_EQ(d.KoerperBreite, 15.0);
    EXPECT_DOUBLE_EQ(d.KoerperHoehe, 50.0);
    const double x0 = d.KoerperObenLinks.X();
    const int yb = d.KoerperUntenRechts.IntY();
    ASSERT_EQ(x0, 103.0);

    std::vector<std::string> raster;
    for (const CQZnObjekt* o : VonArt(CQZnObjekt::ArtLinie))
        if (o->Farbe == 45) raster.push_back(Pkt(*o->Punkt1) + " " + Pkt(*o->Punkt2));
    EXPECT_EQ(raster, (std::vector<std::string>{"103,133 103,83", "111,133 111,83", "119,133 119,83"}));

    const std::vector<std::string> punkte = Punkte(1);
    ASSERT_EQ(punkte.size(), 17u);
    // Newest (21, 10.5 pixels high) at x0 + N, the oldest drawn (5) at x0.
    ASSERT_EQ(yb, 133);
    EXPECT_EQ(punkte.front(), "119,123");
    EXPECT_EQ(punkte.back(), "103,131");
    EXPECT_EQ(Punkte(kMarke), (std::vector<std::string>{"119,123", "111,127", "103,131"}));
}

// A value equal to the scale lies on the body's top edge, twice it one plot
// height above; nothing clips. Zero, negative and NaN values leave their
// column empty, and so does an infinite one.
TEST_F(Diagramm, HoeheNachSkalaUndLeereSpalten) {
    CQDiagramm d(kGrenze, welt.get(), 9, false, kOrt, CQString(), nullptr, true);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const CQVerlauf liste = Verlauf({200.0, 0.0, -5.0, nan, inf, 100.0});
    Zeichne(d, liste, 100.0, "");
    const int yt = d.KoerperObenLinks.IntY();
    EXPECT_EQ(Punkte(1), (std::vector<std::string>{"119," + std::to_string(yt),
                                                   "114," + std::to_string(yt - 50)}));
}

// A scale of 0 or less draws window and grid but no curve.
TEST_F(Diagramm, SkalaNullZeichnetKeineKurve) {
    for (const double skala : {0.0, -3.0}) {
        NeuesBild();
        CQDiagramm d(kGrenze, welt.get(), 9, false, kOrt, CQString("T"), nullptr, true);
        const CQVerlauf liste = Verlauf({5.0, 6.0});
        Zeichne(d, liste, skala, "^LTemperatur");
        EXPECT_TRUE(Punkte(1).empty());
        EXPECT_EQ(VonArt(CQZnObjekt::ArtLinie).size(), 4u);  // title line and grid
        EXPECT_EQ(Texte(), (std::vector<std::string>{"T", "Temperatur"}));
    }
}

// Three "^L" series under a window at font size 13: rows 16 pixels apart
// below the left edge, each led by a marker in its colour; a text without
// "^" draws its curve and no label.
TEST_F(Diagramm, BeschriftungsZeilenUnterDemFenster) {
    CQDiagramm d(kGrenze, welt.get(), 13, false, kOrt, CQString("Kraftwerk"), nullptr, true);
    const CQVerlauf a = Verlauf({10.0});
    const CQVerlauf b = Verlauf({20.0});
    const CQVerlauf c = Verlauf({30.0});
    const CQVerlauf ohne = Verlauf({40.0});
    Zeichne(d, a, 100.0, "^LLeistung");
    d.Kurve(100.0, "^LTemperatur", &b, 169, 4);
    d.Kurve(100.0, "^L%s%d", &c, 177, 4);
    d.Kurve(100.0, "Ohne", &ohne, 185, 4);
    d.Kurve(100.0, "^LNichts", nullptr, 185, 4);
    EXPECT_EQ(d.Reihe, 3);

    const std::vector<const CQZnObjekt*> texte = VonArt(CQZnObjekt::ArtText);
    ASSERT_EQ(texte.size(), 4u);  // the title and three labels
    const double unten = d.UntenRechts.Y();
    const char* namen[] = {"Leistung", "Temperatur", "%s%d"};
    const uint8_t farben[] = {kFarbe, 169, 177};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Marker 4.5 right of the frame's edge, 8 + 7.5 + 16 i below it;
        // the text 16 further right.
        EXPECT_EQ(Zeile(*texte[static_cast<size_t>(i) + 1]),
                  TextZeile(namen[i], "LM", 100.0 + 4.5 + 16.0, unten + 15.5 + 16.0 * i, 13,
                            farben[i]));
    }
    std::vector<uint8_t> markenFarben;
    for (const CQZnObjekt* o : VonArt(CQZnObjekt::ArtPixel))
        if (o->Punkt1->Y() > unten) markenFarben.push_back(o->Farbe);
    EXPECT_EQ(markenFarben, (std::vector<uint8_t>{kFarbe, 169, 177}));
    // The later series start at the body's right edge.
    EXPECT_EQ(Punkte(1).back(), Pkt(CQPunkt(d.KoerperUntenRechts.X(), d.KoerperUntenRechts.Y() - 20.0)));
}

// "^F" rows lie inside the body, 1.5 l + b apart; "^R" rows end at the
// right edge with the text to the left.
TEST_F(Diagramm, BeschriftungImKoerperUndRechts) {
    CQDiagramm d(kGrenze, welt.get(), 9, false, kOrt, CQString(), nullptr, true);
    const CQVerlauf a = Verlauf({10.0});
    Zeichne(d, a, 100.0, "^FErste");
    d.Kurve(100.0, "^FZweite", &a, 169, 4);
    d.Kurve(100.0, "^RDritte", &a, 177, 4);
    const std::vector<const CQZnObjekt*> texte = VonArt(CQZnObjekt::ArtText);
    ASSERT_EQ(texte.size(), 3u);
    const double oben = d.KoerperObenLinks.Y() + 7.5;
    EXPECT_EQ(Zeile(*texte[0]), TextZeile("Erste", "LM", 103.0 + 4.5 + 16.5, oben, 9, kFarbe));
    EXPECT_EQ(Zeile(*texte[1]), TextZeile("Zweite", "LM", 103.0 + 4.5 + 16.5, oben + 16.5, 9, 169));
    // Series 2: two rows of 12 down; the text ends 12 left of the marker.
    EXPECT_EQ(Zeile(*texte[2]), TextZeile("Dritte", "RM", d.UntenRechts.X() - 4.5 - 12.0,
                                          d.UntenRechts.Y() + 6.0 + 7.5 + 24.0, 9, 177));
}

}  // namespace
