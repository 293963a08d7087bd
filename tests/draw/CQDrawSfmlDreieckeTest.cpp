#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "draw/CQDrawSfml.h"
#include "draw/CQDrawSfmlDrawCollection.h"
#include "tests/common/FensterTest.h"
#include "tests/draw/BildAbweichung.h"
#include "tests/draw/NeueFolge.h"
#include "tests/common/ZaehlNeu.h"

namespace {

const sf::Color kRot(220, 0, 0);
const sf::Color kBlau(0, 0, 220);
const sf::Color kHalbGelb(250, 220, 0, 128);
const sf::Color kHalbCyan(0, 200, 230, 100);
const sf::Color kWeiss(240, 240, 240);

// A rectangle of 10 x 20 at (5, 5): its fan around its middle as the strip
// corner, middle, corner, ..., the join, then the outline's pairs of corner
// and inner point one pixel inside, the first pair closing the ring.
TEST(CQDrawSfmlDreiecke, RechteckFaecherUndRandStreifen) {
    sf::RectangleShape form;
    ASSERT_TRUE(SetzeRechtEck(form, kBlau, kRot, CQPunkt(5.0, 5.0), CQPunkt(15.0, 25.0)));
    CQDrawSfmlDreiecke d;
    d.HaengeAn(form);
    const auto& v = d.GibPunkte();
    ASSERT_EQ(v.size(), (2u * 4u + 1u) + 2u + (2u * 4u + 2u));
    const sf::Vector2f mitte(10.0f, 15.0f);
    const sf::Vector2f ecken[] = {{5, 5}, {15, 5}, {15, 25}, {5, 25}, {5, 5}};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(v[2 * i].position, ecken[i]) << i;
    for (std::size_t i = 1; i < 9; i += 2)
        EXPECT_EQ(v[i].position, mitte) << i;
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(v[i].color, kRot);
    // The join repeats the fill's last corner and the outline's first.
    EXPECT_EQ(v[9].position, sf::Vector2f(5.0f, 5.0f));
    EXPECT_EQ(v[10].position, sf::Vector2f(5.0f, 5.0f));
    const sf::Vector2f rand[] = {{5, 5}, {6, 6}, {15, 5}, {14, 6}, {15, 25}, {14, 24}, {5, 25}, {6, 24}, {5, 5}, {6, 6}};
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(v[11 + i].position, rand[i]) << i;
        EXPECT_EQ(v[11 + i].color, kBlau) << i;
    }

    d.Zeichne(nullptr);
    EXPECT_EQ(d.Anzahl(), 0u);
}

// Parts in a colour of alpha 0 change no pixel and are left out; fewer
// than three points are no shape.
TEST(CQDrawSfmlDreiecke, UnsichtbaresUndZuWenigePunkteFehlen) {
    sf::CircleShape kreis;
    ASSERT_TRUE(SetzeKreis(kreis, kRot, KeineFarbe, 5.0f, CQPunkt(10.0, 10.0)));
    CQDrawSfmlDreiecke d;
    d.HaengeAn(kreis);
    EXPECT_EQ(d.Anzahl(), 30u * 2u + 2u);
    d.Leere();
    ASSERT_TRUE(SetzeKreis(kreis, sf::Color::Transparent, kRot, 5.0f, CQPunkt(10.0, 10.0)));
    d.HaengeAn(kreis);
    EXPECT_EQ(d.Anzahl(), 30u * 2u + 1u);
    d.Leere();
    sf::ConvexShape strich;
    ASSERT_TRUE(SetzeKonvexForm(strich, kRot, kBlau, Folge({{0, 0}, {9, 9}}), true));
    d.HaengeAn(strich);
    EXPECT_EQ(d.Anzahl(), 0u);
}

// The shape's transform is applied: an ellipse's fan has its centre at
// every second vertex and its corners on the ellipse.
TEST(CQDrawSfmlDreiecke, EllipseMitMassstabUndLage) {
    sf::CircleShape ellipse;
    ASSERT_TRUE(SetzeEllipse(ellipse, kRot, kBlau, 20.0f, 5.0f, CQPunkt(50.0, 40.0)));
    CQDrawSfmlDreiecke d;
    d.HaengeAn(ellipse);
    const auto& v = d.GibPunkte();
    ASSERT_EQ(v.size(), (2u * 30u + 1u) + 2u + (2u * 30u + 2u));
    for (std::size_t i = 0; i <= 60; ++i) {
        if (i % 2 == 1) {
            EXPECT_NEAR(v[i].position.x, 50.0f, 1e-4f);
            EXPECT_NEAR(v[i].position.y, 40.0f, 1e-4f);
            continue;
        }
        const float dx = (v[i].position.x - 50.0f) / 20.0f;
        const float dy = (v[i].position.y - 40.0f) / 5.0f;
        EXPECT_NEAR(dx * dx + dy * dy, 1.0f, 1e-4f) << i;
    }
}

// The strip's triangles: those with area (each once), and how many have
// none. A triangle without area has two equal corners, so it covers no
// pixel.
struct StreifenDreiecke {
    std::vector<std::array<sf::Vector2f, 3>> mitFlaeche;
    std::size_t ohneFlaeche = 0;
    bool doppelt = false;  // a triangle with area came twice: blended twice
};

bool Kleiner(const sf::Vector2f& a, const sf::Vector2f& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

StreifenDreiecke Zerlege(const std::vector<sf::Vertex>& v) {
    StreifenDreiecke z;
    for (std::size_t i = 0; i + 2 < v.size(); ++i) {
        std::array<sf::Vector2f, 3> d{v[i].position, v[i + 1].position, v[i + 2].position};
        if (d[0] == d[1] || d[1] == d[2] || d[0] == d[2]) {
            ++z.ohneFlaeche;
            continue;
        }
        std::sort(d.begin(), d.end(), Kleiner);
        for (const auto& frueher : z.mitFlaeche)
            z.doppelt = z.doppelt || frueher == d;
        z.mitFlaeche.push_back(d);
    }
    return z;
}

// Every shape of n points gives the n fan triangles and the 2n outline
// triangles it draws itself, each once, in 2n + 1 + 2n + 2 vertices, and
// each join two more: a 30-cornered circle with fill and outline is 125
// vertices, one with an outline alone 62.
struct StreifenFall {
    const char* name;
    sf::Color rand;
    sf::Color fuellung;
    std::size_t kreise;
    std::size_t punkte;  // vertices of the strip
};
class DreieckeStreifen : public ::testing::TestWithParam<StreifenFall> {};

TEST_P(DreieckeStreifen, JedesDreieckEinmalUndWenigePunkte) {
    const StreifenFall& fall = GetParam();
    CQDrawSfmlDreiecke d;
    const std::size_t teile = (fall.rand.a ? 1u : 0u) + (fall.fuellung.a ? 1u : 0u);
    for (std::size_t k = 0; k < fall.kreise; ++k) {
        sf::CircleShape kreis;
        ASSERT_TRUE(SetzeKreis(kreis, fall.rand, fall.fuellung, 2.5f, CQPunkt(10.0 + 7.0 * k, 20.5)));
        d.HaengeAn(kreis);
    }
    EXPECT_EQ(d.Anzahl(), fall.punkte);
    const StreifenDreiecke z = Zerlege(d.GibPunkte());
    const std::size_t dreiecke = (fall.fuellung.a ? 30u : 0u) + (fall.rand.a ? 60u : 0u);
    EXPECT_EQ(z.mitFlaeche.size(), fall.kreise * dreiecke);
    EXPECT_FALSE(z.doppelt);
    // Between two fan triangles one without area, and four at each join.
    const std::size_t joins = fall.kreise * teile - 1;
    EXPECT_EQ(z.ohneFlaeche, (fall.fuellung.a ? fall.kreise * 29u : 0u) + 4u * joins);
}

INSTANTIATE_TEST_SUITE_P(
    Kreise, DreieckeStreifen,
    ::testing::Values(StreifenFall{"RandUndFuellung", kWeiss, kRot, 1, 125},
                      StreifenFall{"NurRand", kWeiss, KeineFarbe, 1, 62},
                      StreifenFall{"NurFuellung", sf::Color::Transparent, kRot, 1, 61},
                      StreifenFall{"DreiMitRand", kWeiss, kRot, 3, 3 * 125 + 2 * 2},
                      StreifenFall{"ZehnRinge", kWeiss, KeineFarbe, 10, 10 * 62 + 9 * 2}),
    [](const ::testing::TestParamInfo<StreifenFall>& info) { return std::string(info.param.name); });

// --- The same pixels as the shapes drawn by themselves ---------------------

constexpr unsigned kBildBreite = 320;
constexpr unsigned kBildHoehe = 200;


// Every kind of shape the makers give, at fractional places, rotated,
// flat, turned inside out, translucent and overlapping, and outlines alone.
void FuelleTabelle(CQDrawSfmlDrawCollection& s) {
    auto kreis = [&](const sf::Color& r, const sf::Color& f, float radius, double x, double y) {
        ASSERT_TRUE(SetzeKreis(s.HolCircle().Frei(), r, f, radius, CQPunkt(x, y)));
        s.HolCircle().Belege();
    };
    kreis(kWeiss, kRot, 3.0f, 10.3, 10.7);
    kreis(kWeiss, KeineFarbe, 10.5f, 30.0, 14.0);
    kreis(kHalbCyan, kHalbGelb, 24.0f, 70.25, 30.5);
    kreis(kRot, kHalbCyan, 18.0f, 85.0, 40.0);
    kreis(kBlau, kBlau, 0.6f, 5.0, 40.0);

    auto ellipse = [&](const sf::Color& r, const sf::Color& f, float rx, float ry, double x, double y) {
        ASSERT_TRUE(SetzeEllipse(s.HolEllipse().Frei(), r, f, rx, ry, CQPunkt(x, y)));
        s.HolEllipse().Belege();
    };
    ellipse(kWeiss, kBlau, 30.0f, 10.0f, 140.0, 20.0);
    ellipse(kRot, KeineFarbe, 40.0f, 1.0f, 140.0, 40.0);
    ellipse(kHalbGelb, kHalbGelb, 40.0f, 0.4f, 140.0, 46.3);
    ellipse(kWeiss, kHalbCyan, 6.0f, 25.0f, 195.0, 30.0);
    ellipse(kRot, kBlau, -12.0f, 8.0f, 230.0, 20.0);

    auto vieleck = [&](int32_t ecken, double winkel, float radius, double x, double y, const sf::Color& f) {
        ASSERT_TRUE(SetzeVielEck(s.HolPolygon().Frei(), kWeiss, f, CQPunkt(x, y), radius, ecken, winkel));
        s.HolPolygon().Belege();
    };
    vieleck(6, 0.0, 15.0f, 20.0, 80.0, kRot);
    vieleck(6, 0.3, 15.0f, 55.0, 80.0, KeineFarbe);
    vieleck(5, 1.0, 20.0f, 95.0, 85.0, kHalbGelb);
    vieleck(3, -2.2, 12.5f, 130.0, 80.0, kBlau);
    vieleck(12, 0.77, 22.0f, 110.0, 95.0, kHalbCyan);

    auto dreieck = [&](double x, double y, float hoehe, float winkel, const sf::Color& f) {
        ASSERT_TRUE(SetzeGSDreiEck(s.HolGSTriangle().Frei(), kRot, f, CQPunkt(x, y), hoehe, winkel));
        s.HolGSTriangle().Belege();
    };
    dreieck(170.0, 70.0, 20.0f, 0.0f, kWeiss);
    dreieck(200.0, 90.0, 25.0f, 2.0f, KeineFarbe);
    dreieck(215.0, 75.0, 18.0f, -0.7f, kHalbGelb);
    dreieck(240.5, 65.5, 6.0f, 3.5f, kBlau);

    auto rechteck = [&](double x1, double y1, double x2, double y2, const sf::Color& r, const sf::Color& f) {
        ASSERT_TRUE(SetzeRechtEck(s.HolRectangle().Frei(), r, f, CQPunkt(x1, y1), CQPunkt(x2, y2)));
        s.HolRectangle().Belege();
    };
    rechteck(10.0, 120.0, 60.0, 150.0, kWeiss, kBlau);
    rechteck(90.0, 160.0, 40.0, 125.0, kRot, kHalbGelb);   // both sizes negative
    rechteck(70.0, 140.0, 110.0, 190.0, kWeiss, kHalbCyan);
    rechteck(120.0, 120.0, 121.0, 180.0, kRot, kRot);      // one pixel wide
    rechteck(130.5, 130.25, 170.75, 170.5, kWeiss, KeineFarbe);
    rechteck(180.0, 190.0, 200.0, 150.0, kHalbGelb, kBlau); // height negative

    auto konvex = [&](const sf::Color& r, const sf::Color& f,
                      std::initializer_list<std::pair<double, double>> punkte) {
        ASSERT_TRUE(SetzeKonvexForm(s.HolConvex().Frei(), r, f, Folge(punkte), true));
        s.HolConvex().Belege();
    };
    konvex(kWeiss, kRot, {{220, 110}, {260, 105}, {270, 140}, {230, 150}});
    konvex(kRot, kHalbCyan, {{250, 120}, {245, 170}, {300, 175}, {305, 130}, {280, 115}});
    konvex(kHalbGelb, KeineFarbe, {{215, 160}, {240, 195}, {205, 190.5}});
    konvex(kWeiss, kBlau, {{290.3, 20.2}, {315.1, 60.7}, {280.9, 70.4}});
}

struct Vergleich {
    int groessteAbweichung = 0;  // largest difference of one channel
    int abweichend = 0;          // pixels that differ at all
    int gezeichnet = 0;          // pixels that either picture changed
};

Vergleich Vergleiche(const sf::Image& a, const sf::Image& b, const sf::Color& grund) {
    Vergleich v;
    for (unsigned y = 0; y < a.getSize().y; ++y)
        for (unsigned x = 0; x < a.getSize().x; ++x) {
            const sf::Color p = a.getPixel(x, y), q = b.getPixel(x, y);
            const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b),
                                    std::abs(p.a - q.a)});
            v.groessteAbweichung = std::max(v.groessteAbweichung, d);
            v.abweichend += d > 0 ? 1 : 0;
            v.gezeichnet += (p != grund || q != grund) ? 1 : 0;
        }
    return v;
}

// The table drawn by the shapes themselves, one SFML call each in the
// collection's order, and through the collection's one triangle list, into
// multisampled pictures as the game window has them.
TEST(CQDrawSfmlDreiecke, GleicheBildpunkteWieDieFormenSelbst) {
    if (!HatBildschirm())
        GTEST_SKIP() << "no DISPLAY";
    sf::ContextSettings einstellungen;
    einstellungen.antialiasingLevel = 4;
    const OhneTreiberLecks lecks;
    sf::RenderTexture alt, neu;
    ASSERT_TRUE(alt.create(kBildBreite, kBildHoehe, einstellungen));
    ASSERT_TRUE(neu.create(kBildBreite, kBildHoehe, einstellungen));
    const sf::Color grund(20, 30, 40);

    CQDrawSfmlDrawCollection s;
    FuelleTabelle(s);
    alt.clear(grund);
    std::size_t formen = 0;
    auto male = [&](const auto* batch) {
        for (std::size_t i = 0; batch && i < batch->AnzahlFormen(); ++i, ++formen)
            alt.draw(*batch->GibForm(i));
    };
    male(s.GibConvex());
    male(s.GibGSTriangle());
    male(s.GibRectangle());
    male(s.GibEllipse());
    male(s.GibCircle());
    male(s.GibPolygon());
    alt.display();
    ASSERT_EQ(formen, 29u);

    neu.clear(grund);
    s.Zeichne(&neu, -1, -1);
    neu.display();
    EXPECT_EQ(s.GibCircle()->AnzahlFormen(), 0u);

    const Vergleich v = Vergleiche(alt.getTexture().copyToImage(), neu.getTexture().copyToImage(), grund);
    std::cout << "shape table: " << v.abweichend << " of " << v.gezeichnet
              << " drawn pixels differ, by at most " << v.groessteAbweichung << "\n";
    EXPECT_GT(v.gezeichnet, 10000);
    // Only edge samples may fall the other way, from the transform done on
    // the CPU instead of in GL.
    EXPECT_LE(v.abweichend, v.gezeichnet / 100);
    EXPECT_LE(v.groessteAbweichung, 96);

    // The next frame's list fits the storage the first one left.
    FuelleTabelle(s);
    ZaehlNeu zaehler;
    s.Zeichne(&neu, -1, -1);
    EXPECT_EQ(zaehler.Anzahl(), 0);
}

// A textured shape is drawn by itself in its place: after the shapes before
// it, below the later batches' shapes.
TEST(CQDrawSfmlDreiecke, TexturierteFormAnIhremPlatz) {
    if (!HatBildschirm())
        GTEST_SKIP() << "no DISPLAY";
    sf::RenderTexture ziel;
    ASSERT_TRUE(ziel.create(64, 64));
    sf::Image bild;
    bild.create(2, 2, kWeiss);
    sf::Texture textur;
    ASSERT_TRUE(textur.loadFromImage(bild));

    CQDrawSfmlDrawCollection s;
    s.HolRectangle().FuegeHinzu(NeuesRechtEck(kRot, kRot, CQPunkt(0.0, 0.0), CQPunkt(64.0, 64.0)));
    auto mitTextur = NeuesRechtEck(sf::Color::White, sf::Color::White, CQPunkt(0.0, 0.0), CQPunkt(32.0, 64.0));
    mitTextur->setTexture(&textur);
    s.HolRectangle().FuegeHinzu(std::move(mitTextur));
    s.HolCircle().FuegeHinzu(NeuerKreis(kBlau, kBlau, 10.0f, CQPunkt(32.0, 32.0)));
    ziel.clear(sf::Color::Black);
    s.Zeichne(&ziel, -1, -1);
    ziel.display();
    const sf::Image foto = ziel.getTexture().copyToImage();
    EXPECT_EQ(foto.getPixel(10, 10), kWeiss);
    EXPECT_EQ(foto.getPixel(50, 10), kRot);
    EXPECT_EQ(foto.getPixel(30, 32), kBlau);
    EXPECT_EQ(foto.getPixel(34, 32), kBlau);
}

}  // namespace
