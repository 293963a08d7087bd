/*
 * Checks the geometry that the drawing batches build, without needing a window: the tests feed
 * point lists in and read the collected vertices, fields and shapes back, and where a draw call is
 * made its target is null. Dashes and single points land in the vertex storage read by GibPunkte
 * and Anzahl, while solid or filled polylines become fields with a primitive mode of their own,
 * read by GibFeld and AnzahlFelder. Most inputs come from Folge as heap lists, and the last
 * argument of the batch calls decides who deletes them. Batches accumulate across calls, so counts
 * within a test build on the calls before them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/Geometrie.h"
#include "draw/CQDrawSfml.h"
#include "tests/common/FallName.h"
#include "tests/common/FensterTest.h"
#include "tests/draw/NeueFolge.h"

namespace {
// Distinct colours, so that a mix-up of line and fill colour shows in the vertex or shape that
// carries it.
const sf::Color kRot(200, 10, 10);
const sf::Color kGruen(10, 200, 10);
const sf::Color kBlau(10, 10, 200);

// Expected vertex positions (x, y).
using Orte_t = std::vector<std::pair<float, float>>;

// The size check keeps the loop from indexing past the shorter list. ASSERT_EQ leaves only this
// helper, not the calling test, which carries on with its next line.
void ErwarteOrte(const std::vector<sf::Vertex>& v, const Orte_t& erwartet) {
    ASSERT_EQ(v.size(), erwartet.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(v[i].position.x, erwartet[i].first, 1e-4);
        EXPECT_NEAR(v[i].position.y, erwartet[i].second, 1e-4);
    }
}

// --- Dash rules ---------------------------------------------------------

// A length-10 segment with style 1 (dash 1, gap 3): rule A (single lines)
// makes two dashes from 2.5, rule B (outlines) three from 0.5. Dash vertices
// carry no half pixel.
TEST(CQDrawSfmlStriche, RegelAZaehltOhneLetzteLuecke) {
    // The period is 1 + 3 = 4, and 10 / 4 gives two whole periods. Without the last gap they cover
    // 2 * 4 - 3 = 5, and the remaining 5 is split evenly, hence the start at 2.5.
    CQDrawSfmlLines linien;
    EXPECT_TRUE(linien.StrichLinie(kRot, 1, Folge({{0, 0}, {10, 0}}), true));
    ErwarteOrte(linien.GibPunkte(), {{2.5f, 0}, {3.5f, 0}, {6.5f, 0}, {7.5f, 0}});
    EXPECT_EQ(linien.GibPunkte()[0].color, kRot);
}

// The same segment under rule B: the closing gap is added to the length first, (10 + 3) / 4, which
// gives three periods. They cover 3 * 4 - 3 = 9, leaving a margin of 0.5 at both ends. The result
// goes to the dash vertices, so no field appears.
TEST(CQDrawSfmlStriche, RegelBZaehltMitLetzterLuecke) {
    CQDrawSfmlPolyLines poly;
    EXPECT_TRUE(poly.PLinie(0, kRot, KeineFarbe, 1, nullptr, Folge({{0, 0}, {10, 0}}), true));
    EXPECT_EQ(poly.AnzahlFelder(), 0u);
    ErwarteOrte(poly.GibPunkte(),
                {{0.5f, 0}, {1.5f, 0}, {4.5f, 0}, {5.5f, 0}, {8.5f, 0}, {9.5f, 0}});
}

// One dash pattern on one segment. An empty expected list also stands for a call that must return
// false.
struct StrichFall {
    int32_t stil;
    double laenge;
    Orte_t erwartet;  // rule A, along the x axis from (0, 0)
};

class StrichStile : public ::testing::TestWithParam<StrichFall> {};

TEST_P(StrichStile, RegelA) {
    const StrichFall& f = GetParam();
    CQDrawSfmlLines linien;
    const bool gemacht = linien.StrichLinie(kBlau, f.stil, Folge({{0, 0}, {f.laenge, 0}}), true);
    // StrichLinie reports whether it made any dashes, so a style without a pattern must return
    // false as well as leave the storage empty.
    EXPECT_EQ(gemacht, !f.erwartet.empty());
    ErwarteOrte(linien.GibPunkte(), f.erwartet);
}

// Style 6 has period 15, so length 30 holds two patterns; less the last gap they cover 28, which
// leaves a margin of 1. Style 32 covers 32 of 72 and so starts at (72 - 32) / 2 = 20. Style 4 on
// length 2 would get a margin of (2 - 4) / 2 = -1, which is raised to 0.
INSTANTIATE_TEST_SUITE_P(
    Muster, StrichStile,
    ::testing::Values(
        // Style 6 is dash 8, gap 2, dash 3, gap 2; its last gap is the second.
        StrichFall{6, 30, {{1, 0}, {9, 0}, {11, 0}, {14, 0}, {16, 0}, {24, 0}, {26, 0}, {29, 0}}},
        // Shorter than a period: one pattern; a margin below 0 starts at P
        // and runs beyond Q.
        StrichFall{4, 2, {{0, 0}, {4, 0}}},
        StrichFall{32, 72, {{20, 0}, {52, 0}}},
        // Unknown styles and style 0 make no dashes.
        StrichFall{7, 30, {}}, StrichFall{12, 30, {}}, StrichFall{0, 30, {}}),
    [](const auto& i) { return FallName(i.param.stil, i.param.laenge); });

// The pattern is centred anew on each segment and does not run on round the corner. The way back
// therefore starts 2.5 from (5, 10), at y = 7.5, and yields the same places in reverse order.
TEST(CQDrawSfmlStriche, FolgtDerRichtungUndJedemAbschnitt) {
    CQDrawSfmlLines linien;
    // Straight down (angle pi/2), then back up the same way.
    EXPECT_TRUE(linien.StrichLinie(kRot, 1, Folge({{5, 0}, {5, 10}, {5, 0}}), true));
    ErwarteOrte(linien.GibPunkte(), {{5, 2.5f}, {5, 3.5f}, {5, 6.5f}, {5, 7.5f},
                                     {5, 7.5f}, {5, 6.5f}, {5, 3.5f}, {5, 2.5f}});
}

// With a period of 4 this length would ask for about 2.5e11 dashes. The bound of 65536 dashes, two
// vertices apiece, keeps memory and time finite; a NaN coordinate makes the call fail instead of
// reaching the dash count.
TEST(CQDrawSfmlStriche, RiesigeStreckeBleibtBegrenzt) {
    CQDrawSfmlLines linien;
    EXPECT_TRUE(linien.StrichLinie(kRot, 1, Folge({{0, 0}, {1e12, 0}}), true));
    EXPECT_LE(linien.GibPunkte().size(), 2u * 65536u);
    CQDrawSfmlLines kaputt;
    EXPECT_FALSE(kaputt.StrichLinie(kRot, 1, Folge({{0, 0}, {NAN, 0}}), true));
}

// --- Points and the vertex batch base -------------------------------------

TEST(CQDrawSfmlPunkte, EinVertexJePunktInDerPixelMitte) {
    CQDrawSfmlPoints punkte;
    EXPECT_TRUE(punkte.Punkte(kGruen, Folge({{0, 0}, {-1, 5}}), true));
    // The half pixel is added, not rounded to: -1 becomes -0.5.
    ErwarteOrte(punkte.GibPunkte(), {{0.5f, 0.5f}, {-0.5f, 5.5f}});
    EXPECT_EQ(punkte.GibPunkte()[1].color, kGruen);

    // The empty list is handed over by the true argument, so the test must not delete it even
    // though the call returns false.
    auto* leer = new CQPunktFolge;
    EXPECT_FALSE(punkte.Punkte(kGruen, leer, true));
    EXPECT_FALSE(punkte.Punkte(kGruen, nullptr, true));

    // Without a target the vertices go undrawn; the storage stays.
    const std::size_t platz = punkte.GibPunkte().capacity();
    punkte.ZeichneUndLeere(nullptr, sf::Points);
    EXPECT_EQ(punkte.Anzahl(), 0u);
    // An unchanged capacity means the next round of points can fill the same storage without a new
    // allocation.
    EXPECT_EQ(punkte.GibPunkte().capacity(), platz);
}

// With false as the last argument the list stays with the caller, so it can be used for two calls
// in a row. Passing true in the first call would leave the second one with a deleted list.
TEST(CQDrawSfmlPunkte, OhneUebernahmeBleibtDieFolgeDesAufrufers) {
    CQDrawSfmlLines linien;
    CQPunktFolge* folge = Folge({{0, 0}, {3, 4}});
    EXPECT_TRUE(linien.Punkte(kRot, folge, false));
    EXPECT_TRUE(linien.StrichLinie(kRot, 2, folge, false));
    ASSERT_EQ(folge->size(), 2u);
    // Offsets such as the half pixel go into the vertices and must not be written back into the
    // caller's points.
    EXPECT_EQ((*folge)[1]->x, 3.0);
    // The list holds plain pointers, so the points are deleted one by one before the list itself.
    for (CQPunkt* p : *folge)
        delete p;
    delete folge;
}

// --- Polylines by kind ------------------------------------------------------

struct PolyFall {
    // Becomes part of the test name, so it must be unique in the table and consist of letters,
    // digits or underscores.
    const char* name;
    int32_t art;
    bool gefuellt;                           // fill colour equal to the line colour
    std::vector<std::pair<double, double>> punkte;
    // Set on every point of the case. It matters for kind 8: 0 gives plain points, a positive
    // value a diamond outline, a negative one a filled diamond.
    double radius;
    sf::PrimitiveType modus;
    Orte_t erwartet;                         // with the half pixel
};

class PolyArten : public ::testing::TestWithParam<PolyFall> {};

// Runs one polyline without dashes and expects exactly one field. A fill colour equal to the line
// colour asks for the filled form, KeineFarbe for the outline.
TEST_P(PolyArten, EinFeldMitModusUndPunkten) {
    const PolyFall& f = GetParam();
    // Built by hand because the points need a radius before they are handed over; PLinie then owns
    // the list.
    auto* folge = new CQPunktFolge;
    for (const auto& p : f.punkte) {
        auto* punkt = new CQPunkt(p.first, p.second);
        punkt->SetzeRadius(f.radius);
        folge->push_back(punkt);
    }
    CQDrawSfmlPolyLines poly;
    EXPECT_TRUE(poly.PLinie(f.art, kRot, f.gefuellt ? kRot : KeineFarbe, 0, nullptr, folge, true));
    ASSERT_EQ(poly.AnzahlFelder(), 1u);
    EXPECT_EQ(poly.GibFeldModus(0), f.modus);
    ErwarteOrte(poly.GibFeld(0), f.erwartet);
    // AnzahlPunkte counts the vertices held in fields, whereas Anzahl counts those of the dashes.
    EXPECT_EQ(poly.AnzahlPunkte(), f.erwartet.size());
    EXPECT_EQ(poly.Anzahl(), 0u);  // no dashes
}

std::string PolyName(const ::testing::TestParamInfo<PolyFall>& info) { return info.param.name; }

// In the sf::Lines cases every edge brings both its ends, so a shared corner appears twice: a
// closed four-sided figure needs eight vertices. Kind 4 takes two opposite corners per rectangle,
// (1, 2) and (5, 8), and derives the other two; the unpaired (7, 7) adds nothing. The fan outline
// drops its first point, the centre, so four points leave three vertices. The diamond of radius 2
// round (10, 10) has its tips at 10.5 + 2 = 12.5 and 10.5 - 2 = 8.5.
INSTANTIATE_TEST_SUITE_P(
    Arten, PolyArten,
    ::testing::Values(
        PolyFall{"Offen", 0, false, {{0, 0}, {4, 0}, {4, 4}}, 0, sf::LineStrip,
                 {{0.5f, 0.5f}, {4.5f, 0.5f}, {4.5f, 4.5f}}},
        PolyFall{"FaecherGefuellt", 1, true, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 0, sf::TriangleFan,
                 {{0.5f, 0.5f}, {4.5f, 0.5f}, {4.5f, 4.5f}, {0.5f, 4.5f}}},
        PolyFall{"FaecherRandOhneZentrum", 1, false, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 0,
                 sf::LineStrip, {{4.5f, 0.5f}, {4.5f, 4.5f}, {0.5f, 4.5f}}},
        PolyFall{"StreifenGefuellt", 2, true, {{0, 0}, {0, 4}, {4, 0}}, 0, sf::TriangleStrip,
                 {{0.5f, 0.5f}, {0.5f, 4.5f}, {4.5f, 0.5f}}},
        // p0..p5 as a strip: outline p0, p1, p3, p5, p4, p2, p0.
        PolyFall{"StreifenUmriss", 2, false, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, 0,
                 sf::LineStrip,
                 {{0.5f, .5f}, {1.5f, .5f}, {3.5f, .5f}, {5.5f, .5f}, {4.5f, .5f}, {2.5f, .5f},
                  {0.5f, .5f}}},
        // An odd strip turns back at its last point: p0, p1, p3, p4, p2, p0.
        PolyFall{"StreifenUmrissUngerade", 2, false, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, 0,
                 sf::LineStrip,
                 {{0.5f, .5f}, {1.5f, .5f}, {3.5f, .5f}, {4.5f, .5f}, {2.5f, .5f}, {0.5f, .5f}}},
        PolyFall{"DreieckeGefuellt", 3, true, {{0, 0}, {4, 0}, {0, 4}}, 0, sf::Triangles,
                 {{0.5f, .5f}, {4.5f, .5f}, {0.5f, 4.5f}}},
        // Two triangles: six edges, twelve vertices; a trailing point is
        // left alone.
        PolyFall{"DreieckKanten", 3, false,
                 {{0, 0}, {4, 0}, {0, 4}, {10, 0}, {14, 0}, {10, 4}, {99, 99}}, 0, sf::Lines,
                 {{0.5f, .5f}, {4.5f, .5f}, {4.5f, .5f}, {0.5f, 4.5f}, {0.5f, 4.5f}, {0.5f, .5f},
                  {10.5f, .5f}, {14.5f, .5f}, {14.5f, .5f}, {10.5f, 4.5f}, {10.5f, 4.5f},
                  {10.5f, .5f}}},
        PolyFall{"RechteckeGefuellt", 4, true, {{1, 2}, {5, 8}}, 0, sf::Quads,
                 {{1.5f, 2.5f}, {1.5f, 8.5f}, {5.5f, 8.5f}, {5.5f, 2.5f}}},
        PolyFall{"RechteckKanten", 4, false, {{1, 2}, {5, 8}, {7, 7}}, 0, sf::Lines,
                 {{1.5f, 2.5f}, {1.5f, 8.5f}, {1.5f, 8.5f}, {5.5f, 8.5f}, {5.5f, 8.5f},
                  {5.5f, 2.5f}, {5.5f, 2.5f}, {1.5f, 2.5f}}},
        PolyFall{"ViereckKanten", 5, false, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 0, sf::Lines,
                 {{.5f, .5f}, {4.5f, .5f}, {4.5f, .5f}, {4.5f, 4.5f}, {4.5f, 4.5f}, {.5f, 4.5f},
                  {.5f, 4.5f}, {.5f, .5f}}},
        // A star of four points: three spokes from the first.
        PolyFall{"Stern", 6, true, {{5, 5}, {0, 0}, {10, 0}, {5, 10}}, 0, sf::Lines,
                 {{5.5f, 5.5f}, {.5f, .5f}, {5.5f, 5.5f}, {10.5f, .5f}, {5.5f, 5.5f},
                  {5.5f, 10.5f}}},
        PolyFall{"Strecken", 7, false, {{0, 0}, {4, 0}}, 0, sf::Lines, {{.5f, .5f}, {4.5f, .5f}}},
        PolyFall{"MarkenOhneRadius", 8, false, {{1, 1}, {3, 3}}, 0, sf::Points,
                 {{1.5f, 1.5f}, {3.5f, 3.5f}}},
        PolyFall{"MarkenRaute", 8, false, {{10, 10}}, 2, sf::Lines,
                 {{12.5f, 10.5f}, {10.5f, 12.5f}, {10.5f, 12.5f}, {8.5f, 10.5f}, {8.5f, 10.5f},
                  {10.5f, 8.5f}, {10.5f, 8.5f}, {12.5f, 10.5f}}},
        PolyFall{"MarkenGefuellteRaute", 8, false, {{10, 10}}, -2, sf::Quads,
                 {{8.5f, 10.5f}, {10.5f, 8.5f}, {12.5f, 10.5f}, {10.5f, 12.5f}}}),
    PolyName);

// The mode is chosen once per call, from the first point. The radius of 4 on the second point
// therefore has no effect, and both marks come out as single vertices in one field.
TEST(CQDrawSfmlPolyLines, ErsterRadiusEntscheidetFuerAlleMarken) {
    CQDrawSfmlPolyLines poly;
    CQPunktFolge* folge = Folge({{1, 1}, {5, 5}});
    (*folge)[1]->SetzeRadius(4.0);
    EXPECT_TRUE(poly.PLinie(8, kRot, KeineFarbe, 0, nullptr, folge, true));
    EXPECT_EQ(poly.GibFeldModus(0), sf::Points);
    EXPECT_EQ(poly.AnzahlPunkte(), 2u);
}

// A fill colour other than the line colour gives a single filled field in the fill colour, with no
// outline beside it and no dashes despite style 3.
TEST(CQDrawSfmlPolyLines, FuellungInFuellFarbeUndNieGestrichelt) {
    CQDrawSfmlPolyLines poly;
    EXPECT_TRUE(poly.PLinie(1, kRot, kBlau, 3, nullptr, Folge({{0, 0}, {9, 0}, {9, 9}}), true));
    ASSERT_EQ(poly.AnzahlFelder(), 1u);
    EXPECT_EQ(poly.GibFeldModus(0), sf::TriangleFan);
    EXPECT_EQ(poly.GibFeld(0)[0].color, kBlau);
    EXPECT_EQ(poly.Anzahl(), 0u);

    // Line colour equal to the fill colour: solid, whatever the style.
    EXPECT_TRUE(poly.PLinie(0, kRot, kRot, 3, nullptr, Folge({{0, 0}, {50, 0}}), true));
    // The batch was not emptied in between, so this is the fan plus the new solid line.
    EXPECT_EQ(poly.AnzahlFelder(), 2u);
    EXPECT_EQ(poly.Anzahl(), 0u);
}

// A spoke from (100, 100) would show up as extra dashes. The rim has length 10 and follows rule B,
// hence the same places as for an open line from (0, 0) to (10, 0).
TEST(CQDrawSfmlPolyLines, GestrichelterFaecherRandLaesstDieSpeicheAus) {
    CQDrawSfmlPolyLines poly;
    // Centre, then a rim of two points: only the rim segment is dashed.
    EXPECT_TRUE(poly.PLinie(1, kRot, KeineFarbe, 1, nullptr,
                            Folge({{100, 100}, {0, 0}, {10, 0}}), true));
    EXPECT_EQ(poly.AnzahlFelder(), 0u);
    ErwarteOrte(poly.GibPunkte(),
                {{0.5f, 0}, {1.5f, 0}, {4.5f, 0}, {5.5f, 0}, {8.5f, 0}, {9.5f, 0}});
}

TEST(CQDrawSfmlPolyLines, KantenWerdenPaarweiseGestrichelt) {
    CQDrawSfmlPolyLines poly;
    // Kind 7: the pairs (0,0)-(10,0) and (0,20)-(10,20); nothing joins them.
    EXPECT_TRUE(poly.PLinie(7, kRot, KeineFarbe, 1, nullptr,
                            Folge({{0, 0}, {10, 0}, {0, 20}, {10, 20}}), true));
    // Two segments with three dashes each, two vertices per dash: 2 * 3 * 2 = 12. A dash on a
    // joining line would also fail the check of y below, since it would lie between 0 and 20.
    EXPECT_EQ(poly.Anzahl(), 12u);
    for (const sf::Vertex& v : poly.GibPunkte())
        EXPECT_TRUE(v.position.y == 0.0f || v.position.y == 20.0f);
}

// The return value tells whether list and kind were accepted, not whether anything was added: the
// unknown dash style returns true here, while StrichLinie returns false for it.
TEST(CQDrawSfmlPolyLines, UnbekannteArtOderKeineListe) {
    CQDrawSfmlPolyLines poly;
    EXPECT_FALSE(poly.PLinie(0, kRot, KeineFarbe, 0, nullptr, nullptr, true));
    // Handed over and refused: still deleted (the leak check sees it).
    EXPECT_FALSE(poly.PLinie(9, kRot, KeineFarbe, 0, nullptr, Folge({{0, 0}, {1, 1}}), true));
    EXPECT_FALSE(poly.PLinie(-1, kRot, KeineFarbe, 0, nullptr, Folge({{0, 0}, {1, 1}}), true));
    // An unknown dash style on an outline adds nothing.
    EXPECT_TRUE(poly.PLinie(0, kRot, KeineFarbe, 7, nullptr, Folge({{0, 0}, {50, 0}}), true));
    // Covers the calls above together: neither the refused ones nor the unknown style may leave an
    // entry behind.
    EXPECT_EQ(poly.AnzahlFelder(), 0u);
    EXPECT_EQ(poly.Anzahl(), 0u);
}

TEST(CQDrawSfmlPolyLines, TexturSatzWirdKopiertUndLeereRaeumtAuf) {
    CQDrawSfmlPolyLines poly;
    {
        // Lives only in this inner scope. The reads further down happen after its end, so they
        // hold only if the batch keeps a copy of its own and not the pointer.
        LinienTextur t;
        t.sName = "KPlanet1";
        t.Rechteck = sf::IntRect(1, 2, 3, 4);
        t.Zentrum = CQPunkt(7.0, 8.0);
        t.dWinkel = 0.25;
        EXPECT_TRUE(poly.PLinie(1, kRot, kRot, 0, &t, Folge({{0, 0}, {4, 0}, {4, 4}}), true));
    }
    EXPECT_TRUE(poly.PLinie(0, kRot, KeineFarbe, 0, nullptr, Folge({{0, 0}, {4, 0}}), true));
    ASSERT_EQ(poly.AnzahlFelder(), 2u);
    const LinienTextur* kopie = poly.GibFeldTextur(0);
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->sName, CQString("KPlanet1"));
    EXPECT_EQ(*kopie->Rechteck, sf::IntRect(1, 2, 3, 4));
    EXPECT_EQ(kopie->Zentrum.x, 7.0);
    EXPECT_EQ(kopie->dWinkel, 0.25);
    // A field made without a texture answers null, so callers must check before they dereference.
    EXPECT_EQ(poly.GibFeldTextur(1), nullptr);

    // Without a target drawing keeps the entries; Leere removes them.
    poly.Zeichne(nullptr);
    EXPECT_EQ(poly.AnzahlFelder(), 2u);
    poly.Leere();
    EXPECT_EQ(poly.AnzahlFelder(), 0u);
    EXPECT_EQ(poly.AnzahlPunkte(), 0u);
    // Index 0 no longer exists after Leere; asking for it yields null instead of reading past the
    // end.
    EXPECT_EQ(poly.GibFeldTextur(0), nullptr);
}

// --- Shapes -----------------------------------------------------------------

// A shape point in window coordinates.
template <class Form>
sf::Vector2f Ecke(const Form& form, std::size_t i) {
    // getPoint is in the shape's own coordinates. The transform adds origin, rotation, scale and
    // position, so the result can be compared with the coordinates passed to the factory.
    return form.getTransform().transformPoint(form.getPoint(i));
}

void ErwartePunkt(const sf::Vector2f& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-3);
    EXPECT_NEAR(p.y, y, 1e-3);
}

// SFML places a circle by the top left of its bounding box, so centre (50, 40) with radius 10
// gives position (40, 30). The negative outline thickness draws the edge inwards, which keeps the
// shape within the given radius or corners.
TEST(CQDrawSfmlFormen, KreisUndRechteck) {
    auto kreis = NeuerKreis(kRot, kBlau, 10.0f, CQPunkt(50.0, 40.0));
    ASSERT_TRUE(kreis);
    EXPECT_EQ(kreis->getPointCount(), 30u);
    EXPECT_EQ(kreis->getRadius(), 10.0f);
    ErwartePunkt(kreis->getPosition(), 40, 30);
    EXPECT_EQ(kreis->getOutlineThickness(), -1.0f);
    EXPECT_EQ(kreis->getOutlineColor(), kRot);
    EXPECT_EQ(kreis->getFillColor(), kBlau);

    auto eck = NeuesRechtEck(kRot, kBlau, CQPunkt(5.0, 6.0), CQPunkt(15.0, 26.0));
    ASSERT_TRUE(eck);
    ErwartePunkt(eck->getPosition(), 5, 6);
    ErwartePunkt(eck->getSize(), 10, 20);
    EXPECT_EQ(eck->getOutlineThickness(), -1.0f);
}

// The parameter is the rotation angle in radians.
class VielEckWinkel : public ::testing::TestWithParam<double> {};

// The first corner lies at angle - pi/2 seen from the centre, at the radius.
TEST_P(VielEckWinkel, MitteUndErsteEcke) {
    const double w = GetParam();
    auto form = NeuesVielEck(kRot, kBlau, CQPunkt(100.0, 80.0), 20.0f, 6, w);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->getPointCount(), 6u);
    // In the shape's own coordinates the centre of a circle shape lies at (radius, radius), here
    // (20, 20). It must stay on the given centre whatever the rotation.
    ErwartePunkt(form->getTransform().transformPoint(20.0f, 20.0f), 100, 80);
    // For angle 0 this is (100, 60), straight above the centre, because y grows downwards.
    ErwartePunkt(Ecke(*form, 0), 100 + 20 * std::cos(w - kPi / 2), 80 + 20 * std::sin(w - kPi / 2));
}

INSTANTIATE_TEST_SUITE_P(Winkel, VielEckWinkel, ::testing::Values(0.0, kPi / 6, 2.0, -1.0),
    [](const auto& i) { return FallName("Winkel", i.param); });

// Fewer than three corners give no shape, only an empty pointer. The negative count is a case of
// its own, since as an unsigned number it would turn into a huge point count.
TEST(CQDrawSfmlFormen, VielEckBrauchtDreiEcken) {
    EXPECT_FALSE(NeuesVielEck(kRot, kBlau, CQPunkt(0.0, 0.0), 5.0f, 2, 0.0));
    EXPECT_FALSE(NeuesVielEck(kRot, kBlau, CQPunkt(0.0, 0.0), 5.0f, -6, 0.0));
    EXPECT_TRUE(NeuesVielEck(kRot, kBlau, CQPunkt(0.0, 0.0), 5.0f, 3, 0.0));
}

class GSDreiEckWinkel : public ::testing::TestWithParam<double> {};

// First corner on the tip, centre at R = 2h/3 from the tip along the
// direction, height h.
TEST_P(GSDreiEckWinkel, SpitzeUndMitte) {
    const double s = GetParam();
    // Height 30 gives R = 20, so the own-coordinate centre is again (20, 20). For direction 0 the
    // tip is at (60, 50) and the centre at (80, 50).
    auto form = NeuesGSDreiEck(kRot, kBlau, CQPunkt(60.0, 50.0), 30.0f, static_cast<float>(s));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->getPointCount(), 3u);
    ErwartePunkt(Ecke(*form, 0), 60, 50);
    ErwartePunkt(form->getTransform().transformPoint(20.0f, 20.0f), 60 + 20 * std::cos(s),
                 50 + 20 * std::sin(s));
    const sf::Vector2f b = Ecke(*form, 1), c = Ecke(*form, 2);
    const sf::Vector2f basisMitte((b.x + c.x) / 2, (b.y + c.y) / 2);
    // The middle of the base lies R / 2 beyond the centre, so its distance from the tip is 20 + 10
    // = 30, the full height.
    EXPECT_NEAR(std::hypot(basisMitte.x - 60.0, basisMitte.y - 50.0), 30.0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Winkel, GSDreiEckWinkel, ::testing::Values(0.0, kPi / 2, 3.0),
    [](const auto& i) { return FallName("Winkel", i.param); });

// Divided by the half axes 20 and 10, every outline point must lie on the unit circle. A half axis
// of 0 gives no shape.
TEST(CQDrawSfmlFormen, EllipseUmDieMitte) {
    auto form = NeueEllipse(kRot, kBlau, 20.0f, 10.0f, CQPunkt(50.0, 50.0));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->getPointCount(), 30u);
    for (std::size_t i = 0; i < form->getPointCount(); ++i) {
        const sf::Vector2f p = Ecke(*form, i);
        const double dx = (p.x - 50.0) / 20.0, dy = (p.y - 50.0) / 10.0;
        EXPECT_NEAR(dx * dx + dy * dy, 1.0, 1e-4);
    }
    EXPECT_FALSE(NeueEllipse(kRot, kBlau, 0.0f, 10.0f, CQPunkt(50.0, 50.0)));
}

TEST(CQDrawSfmlFormen, KonvexeFormAusDenPunkten) {
    auto form = NeueKonvexForm(kRot, kBlau, Folge({{1, 2}, {10, 2}, {5, 9}}), true);
    ASSERT_TRUE(form);
    ASSERT_EQ(form->getPointCount(), 3u);
    // The corner comes back as exactly (5, 9): unlike the polyline vertices, the shape's points
    // get no half pixel.
    ErwartePunkt(Ecke(*form, 2), 5, 9);
    EXPECT_EQ(form->getOutlineThickness(), -1.0f);
    // The empty list is handed over with the call, so nothing is left to delete here.
    EXPECT_FALSE(NeueKonvexForm(kRot, kBlau, new CQPunktFolge, true));
    EXPECT_FALSE(NeueKonvexForm(kRot, kBlau, nullptr, true));
}

TEST(CQDrawSfmlFormen, StapelZeichnetUndLoescht) {
    CQDrawSfmlCircle kreise;
    kreise.FuegeHinzu(NeuerKreis(kRot, kBlau, 3.0f, CQPunkt(0.0, 0.0)));
    // A null shape is skipped, so the result of a factory that refused its input can be passed on
    // unchecked.
    kreise.FuegeHinzu(nullptr);
    EXPECT_EQ(kreise.AnzahlFormen(), 1u);
    kreise.Leere();  // the vertices only
    EXPECT_EQ(kreise.AnzahlFormen(), 1u);
    // Removes the shapes even without a target, whereas Zeichne of the polylines keeps its entries
    // until Leere is called.
    kreise.ZeichneFormen(nullptr);
    EXPECT_EQ(kreise.AnzahlFormen(), 0u);
}

}  // namespace
