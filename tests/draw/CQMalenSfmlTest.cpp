/*
 * Checks how CQMalenSfml splits a figure between batched SFML shapes and single pixels or dashes,
 * depending on style, pattern, flags and fill colour. A typical test draws through the high-level
 * method into sammlung, draws the expected outline through the pixel routine into vergleich, and
 * compares the two sets of pixel positions. Further tests cover who owns a point list, which
 * collection is the target, and what happens without a window. The last one draws two frames into
 * the same collection and requires the second to reuse the shapes of the first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "base/Geometrie.h"
#include "draw/CQDrawSfml.h"
#include "draw/CQDrawSfmlDrawCollection.h"
#include "draw/CQMalenSfml.h"
#include "draw/CQSfmlWindow.h"
#include "tests/common/FallName.h"
#include "tests/common/PixelMenge.h"
#include "tests/common/ZaehlNeu.h"

namespace {

constexpr uint8_t kLinie = 9;
constexpr uint8_t kFuellung = 12;
constexpr uint8_t kKeine = 3;  // palette entry holding the no-colour marker
class CQMalenSfmlTest : public MalerTest {
protected:
    void SetUp() override {
        MalerAuf(100, 80);
        sammlung = std::make_unique<CQDrawSfmlDrawCollection>();
        vergleich = std::make_unique<CQDrawSfmlDrawCollection>();
        // The later checks rest on these conditions: if line and fill had the same colour, a shape
        // with the two swapped would pass. A fatal failure in SetUp keeps the test body from
        // running.
        ASSERT_TRUE(IstKeineFarbe(Farbe(kKeine)));
        ASSERT_FALSE(IstKeineFarbe(Farbe(kLinie)));
        ASSERT_FALSE(IstKeineFarbe(Farbe(kFuellung)));
        ASSERT_NE(Farbe(kLinie), Farbe(kFuellung));
    }

    PixelMenge Pixel() const { return PixelMenge(*sammlung); }
    PixelMenge VergleichsPixel() const { return PixelMenge(*vergleich); }
    std::size_t AnzahlPunkte() const {
        // A collection's getter gives null until something of that kind has been added, so a
        // missing point batch counts as zero pixels. The tests use the same null to show that no
        // shape was made.
        return sammlung->GibPoints() ? sammlung->GibPoints()->Anzahl() : 0;
    }

    static void PruefeFarben(const sf::Shape* form, const sf::Color& rand, const sf::Color& fuellung) {
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->getOutlineColor(), rand);
        EXPECT_EQ(form->getFillColor(), fuellung);
        // A negative thickness makes SFML draw the outline inwards, so the shape does not grow
        // beyond its given size.
        EXPECT_FLOAT_EQ(form->getOutlineThickness(), -1.0f);
    }

    std::unique_ptr<CQDrawSfmlDrawCollection> sammlung;
    std::unique_ptr<CQDrawSfmlDrawCollection> vergleich;  // the pixel routine called alone
};

// --- circles: the colour rule ---

TEST_F(CQMalenSfmlTest, KreisStilNullNurForm) {
    // Style 0 leaves everything to the shape: it takes the line colour as outline and the fill
    // colour inside, and no pixels are added.
    EXPECT_TRUE(maler->Kreis(sammlung.get(), kLinie, kFuellung, 0, CQPkt(20.0, 30.0), 5.5));
    ASSERT_NE(sammlung->GibCircle(), nullptr);
    ASSERT_EQ(sammlung->GibCircle()->AnzahlFormen(), 1u);
    const sf::CircleShape* kreis = sammlung->GibCircle()->GibForm(0);
    PruefeFarben(kreis, Farbe(kLinie), Farbe(kFuellung));
    EXPECT_FLOAT_EQ(kreis->getRadius(), 5.5f);
    // The shape is placed by the top left corner of its bounding box, centre minus radius: 20 -
    // 5.5 = 14.5 and 30 - 5.5 = 24.5.
    EXPECT_FLOAT_EQ(kreis->getPosition().x, 14.5f);
    EXPECT_FLOAT_EQ(kreis->getPosition().y, 24.5f);
    EXPECT_EQ(AnzahlPunkte(), 0u);
}

TEST_F(CQMalenSfmlTest, KreisMitStilOhneFuellungNurGestrichelt) {
    const CQPkt mitte(40, 40);
    EXPECT_TRUE(maler->Kreis(sammlung.get(), kLinie, kKeine, 4, mitte, 20.9));
    // With a style but no fill colour there is nothing for a shape to show, so only the pixel ring
    // remains.
    EXPECT_EQ(sammlung->GibCircle(), nullptr);
    // The dashed circle of the pixel level with the radius's integer part.
    maler->KreisMitStil(vergleich.get(), mitte, 20, kLinie, 4);
    const PixelMenge menge = Pixel();
    ASSERT_GT(menge.Anzahl(), 0u);
    EXPECT_EQ(menge.Orte(), VergleichsPixel().Orte());
    for (const sf::Color& c : menge.Farben())
        EXPECT_EQ(c, Farbe(kLinie));
    // Dashed: fewer pixels than the solid outline.
    CQDrawSfmlDrawCollection voll;
    maler->ZeichneKreis(&voll, 40, 40, 20, kLinie);
    EXPECT_LT(menge.Orte().size(), PixelMenge(voll).Orte().size());
}

TEST_F(CQMalenSfmlTest, KreisMitStilUndFuellungFormInFuellfarbeUndPixelRand) {
    const CQPkt mitte(40, 40);
    EXPECT_TRUE(maler->Kreis(sammlung.get(), kLinie, kFuellung, 4, mitte, 20.0));
    ASSERT_NE(sammlung->GibCircle(), nullptr);
    ASSERT_EQ(sammlung->GibCircle()->AnzahlFormen(), 1u);
    // The shape's outline takes the fill colour as well, because the dashed ring is drawn in
    // pixels. An outline in the line colour would show through the gaps and make the ring look
    // solid.
    PruefeFarben(sammlung->GibCircle()->GibForm(0), Farbe(kFuellung), Farbe(kFuellung));
    maler->KreisMitStil(vergleich.get(), mitte, 20, kLinie, 4);
    const PixelMenge menge = Pixel();
    EXPECT_EQ(menge.Orte(), VergleichsPixel().Orte());
    for (const sf::Color& c : menge.Farben())
        EXPECT_EQ(c, Farbe(kLinie));
}

TEST_F(CQMalenSfmlTest, KreisOhneEndlichenRadiusKeineForm) {
    EXPECT_FALSE(maler->Kreis(sammlung.get(), kLinie, kFuellung, 0, CQPkt(40, 40), NAN));
    // 1e300 is finite as a double but overflows the float radius of an SFML shape, so it is
    // refused just like NaN.
    EXPECT_FALSE(maler->Kreis(sammlung.get(), kLinie, kFuellung, 0, CQPkt(40, 40), 1e300));
    EXPECT_EQ(sammlung->GibCircle(), nullptr);
    // A pixel ring far beyond every corner: saturated, nothing to draw.
    EXPECT_TRUE(maler->Kreis(sammlung.get(), kLinie, kKeine, 4, CQPkt(40, 40), 1e12));
    EXPECT_EQ(AnzahlPunkte(), 0u);
}

// --- rectangles ---

struct AlphaFall {
    // muster selects which colours become translucent; the two flags say whether outline and fill
    // are expected with the changed alpha.
    int32_t muster;
    bool randAlpha;
    bool fuellAlpha;
};
class RechtEckAlpha : public CQMalenSfmlTest, public ::testing::WithParamInterface<AlphaFall> {};

TEST_P(RechtEckAlpha, AlphaAusMusterAbstand) {
    const AlphaFall f = GetParam();
    const CQPkt a(10, 12);
    const CQPkt b(30, 40);
    // The expected alpha is the low byte of the distance argument: 0x180 is 384, and its low byte
    // 0x80 is 128. A value above 255 is used so that a missing reduction to one byte would show
    // up.
    EXPECT_TRUE(maler->RechtEck(sammlung.get(), kLinie, kFuellung, 0x180, f.muster, 0, a, b));
    ASSERT_NE(sammlung->GibRectangle(), nullptr);
    ASSERT_EQ(sammlung->GibRectangle()->AnzahlFormen(), 1u);
    const sf::RectangleShape* form = sammlung->GibRectangle()->GibForm(0);
    sf::Color rand = Farbe(kLinie);
    sf::Color fuellung = Farbe(kFuellung);
    if (f.randAlpha)
        rand.a = 0x80;
    if (f.fuellAlpha)
        fuellung.a = 0x80;
    PruefeFarben(form, rand, fuellung);
    EXPECT_EQ(form->getPosition(), sf::Vector2f(10.f, 12.f));
    // Position and size come from the two corners: 30 - 10 = 20 wide and 40 - 12 = 28 high.
    EXPECT_EQ(form->getSize(), sf::Vector2f(20.f, 28.f));
    // The pattern is not 0, so the pixel rectangle is drawn as well.
    maler->ZeichneRechtEck(vergleich.get(), 10, 12, 30, 40, kLinie, kFuellung, 0x180, f.muster, 0);
    EXPECT_GT(AnzahlPunkte(), 0u);
    EXPECT_EQ(Pixel().Orte(), VergleichsPixel().Orte());
}

// 201 changes the outline, 202 the fill and 203 both. The pattern number goes into the case name,
// so it has to differ between cases, as GoogleTest demands unique names.
INSTANTIATE_TEST_SUITE_P(Muster, RechtEckAlpha,
                         ::testing::Values(AlphaFall{201, true, false}, AlphaFall{202, false, true},
                                           AlphaFall{203, true, true}),
    [](const auto& i) { return FallName("Muster", i.param.muster); });

TEST_F(CQMalenSfmlTest, RechtEckOhneMusterNurForm) {
    // Pattern 0 and style 0 together are the case in which the shape does all the work.
    EXPECT_TRUE(maler->RechtEck(sammlung.get(), kLinie, kFuellung, 0, 0, 0, CQPkt(5, 5),
                                CQPkt(15, 25)));
    ASSERT_NE(sammlung->GibRectangle(), nullptr);
    PruefeFarben(sammlung->GibRectangle()->GibForm(0), Farbe(kLinie), Farbe(kFuellung));
    EXPECT_EQ(AnzahlPunkte(), 0u);
}

TEST_F(CQMalenSfmlTest, RechtEckMitSchraffurNurPixel) {
    // A hatch pattern builds no shape.
    EXPECT_TRUE(maler->RechtEck(sammlung.get(), kLinie, kFuellung, 4, 106, 0, CQPkt(5, 5),
                                CQPkt(25, 25)));
    EXPECT_EQ(sammlung->GibRectangle(), nullptr);
    maler->ZeichneRechtEck(vergleich.get(), 5, 5, 25, 25, kLinie, kFuellung, 4, 106, 0);
    EXPECT_EQ(Pixel().Orte(), VergleichsPixel().Orte());
}

TEST_F(CQMalenSfmlTest, RechtEckMitStil) {
    // No fill colour: only the dashed pixel outline.
    EXPECT_TRUE(maler->RechtEck(sammlung.get(), kLinie, kKeine, 0, 0, 4, CQPkt(5, 5),
                                CQPkt(45, 35)));
    EXPECT_EQ(sammlung->GibRectangle(), nullptr);
    maler->ZeichneRechtEck(vergleich.get(), 5, 5, 45, 35, kLinie, kKeine, 0, 0, 4);
    EXPECT_EQ(Pixel().Orte(), VergleichsPixel().Orte());
    EXPECT_GT(AnzahlPunkte(), 0u);

    // With a fill colour: the shape in the fill colour under the outline.
    sammlung = std::make_unique<CQDrawSfmlDrawCollection>();
    // A fresh collection is needed here, as the pixels of the first half would otherwise satisfy
    // the count below.
    EXPECT_TRUE(maler->RechtEck(sammlung.get(), kLinie, kFuellung, 0, 0, 4, CQPkt(5, 5),
                                CQPkt(45, 35)));
    ASSERT_NE(sammlung->GibRectangle(), nullptr);
    PruefeFarben(sammlung->GibRectangle()->GibForm(0), Farbe(kFuellung), Farbe(kFuellung));
    EXPECT_GT(AnzahlPunkte(), 0u);
}

// --- direction triangles ---

TEST_F(CQMalenSfmlTest, GSDreiEckNurForm) {
    const CQPkt spitze(50, 40);
    // The arguments after the fill colour are the force flag, apex, length and direction, and last
    // the pixel flag. With both flags 0 only the shape is made.
    EXPECT_TRUE(maler->GSDreiEck(sammlung.get(), kLinie, kFuellung, 0, spitze, 12.0, 0.5, 0));
    ASSERT_NE(sammlung->GibGSTriangle(), nullptr);
    const sf::CircleShape* form = sammlung->GibGSTriangle()->GibForm(0);
    PruefeFarben(form, Farbe(kLinie), Farbe(kFuellung));
    EXPECT_EQ(form->getPointCount(), 3u);
    // The triangle is an SFML circle with three points, so it is equilateral and its radius is two
    // thirds of its height: 12 * 2 / 3 = 8.
    EXPECT_FLOAT_EQ(form->getRadius(), 8.0f);
    EXPECT_EQ(AnzahlPunkte(), 0u);
}

TEST_F(CQMalenSfmlTest, GSDreiEckPixelNachUnten) {
    const CQPkt spitze(50, 20);
    EXPECT_TRUE(maler->GSDreiEck(sammlung.get(), kLinie, kFuellung, 0, spitze, 9.0, 3.0, 1));
    ASSERT_NE(sammlung->GibGSTriangle(), nullptr);
    const sf::CircleShape* form = sammlung->GibGSTriangle()->GibForm(0);
    PruefeFarben(form, Farbe(kFuellung), Farbe(kFuellung));
    // The direction is used in two ways. The shape reads 3.0 as an angle in radians, here 171.89 -
    // 90 = 81.89 degrees, while the pixel routine reads it as code 3.
    EXPECT_NEAR(form->getRotation(), (3.0 - kPi / 2.0) * 180.0 / kPi, 1e-3);

    maler->RichtungsDreiEckSenkrecht(vergleich.get(), 50, 20, 9, 3, kLinie, kFuellung);
    const PixelMenge menge = Pixel();
    EXPECT_EQ(menge.Orte(), VergleichsPixel().Orte());
    // Code 3 points down: the rows run upwards from the apex.
    EXPECT_EQ(menge.Farbe(50, 20), Farbe(kLinie));
    // The length 9 counts from the apex row: 20 - 9 = 11 is still covered, and row 21 below the
    // apex stays empty.
    EXPECT_TRUE(menge.Enthaelt(50, 11));
    EXPECT_FALSE(menge.Enthaelt(50, 21));
}

TEST_F(CQMalenSfmlTest, GSDreiEckFlaggen) {
    const CQPkt spitze(50, 40);
    // Force flag with no fill: no shape, the lying pixel triangle (code 2).
    EXPECT_TRUE(maler->GSDreiEck(sammlung.get(), kLinie, kKeine, 1, spitze, 8.0, 2.0, 0));
    EXPECT_EQ(sammlung->GibGSTriangle(), nullptr);
    maler->RichtungsDreiEckWaagrecht(vergleich.get(), 50, 40, 8, 2, kLinie, kKeine);
    EXPECT_EQ(Pixel().Orte(), VergleichsPixel().Orte());

    // Pixel flag 2: the shape keeps colour 1, no pixels.
    sammlung = std::make_unique<CQDrawSfmlDrawCollection>();
    // Only 1 was seen to switch the pixels on; 2 acts like 0, so the flag must not be tested as
    // merely nonzero.
    EXPECT_TRUE(maler->GSDreiEck(sammlung.get(), kLinie, kFuellung, 0, spitze, 8.0, 2.0, 2));
    ASSERT_NE(sammlung->GibGSTriangle(), nullptr);
    PruefeFarben(sammlung->GibGSTriangle()->GibForm(0), Farbe(kLinie), Farbe(kFuellung));
    EXPECT_EQ(AnzahlPunkte(), 0u);

    // A direction code other than 1 to 4 draws no pixels; no fill, no shape.
    sammlung = std::make_unique<CQDrawSfmlDrawCollection>();
    // False means that neither a shape nor a pixel came out of the call. With a fill colour the
    // shape would not depend on the direction code.
    EXPECT_FALSE(maler->GSDreiEck(sammlung.get(), kLinie, kKeine, 0, spitze, 8.0, 5.5, 1));
    EXPECT_EQ(AnzahlPunkte(), 0u);
    EXPECT_EQ(sammlung->GibGSTriangle(), nullptr);
}

// --- triangles from points and hexagons ---

TEST_F(CQMalenSfmlTest, DreiEckFormUndRing) {
    const CQPkt p1(10, 10);
    const CQPkt p2(50, 10);
    const CQPkt p3(30, 40);
    EXPECT_TRUE(maler->DreiEck(sammlung.get(), kLinie, kFuellung, 0, p1, p2, p3));
    ASSERT_NE(sammlung->GibConvex(), nullptr);
    const sf::ConvexShape* form = sammlung->GibConvex()->GibForm(0);
    PruefeFarben(form, Farbe(kLinie), Farbe(kFuellung));
    ASSERT_EQ(form->getPointCount(), 3u);
    // The points keep their drawing coordinates inside the shape, in the order in which they were
    // passed.
    EXPECT_EQ(form->getPoint(2), sf::Vector2f(30.f, 40.f));
    EXPECT_EQ(sammlung->GibPolyLines(), nullptr);

    // Style 1, no fill: only the dashed ring through 1, 2, 3, 1.
    sammlung = std::make_unique<CQDrawSfmlDrawCollection>();
    // Dashes of a triangle go to the line batch as vertices, not to the point batch as for circles
    // and rectangles.
    EXPECT_TRUE(maler->DreiEck(sammlung.get(), kLinie, kKeine, 1, p1, p2, p3));
    EXPECT_EQ(sammlung->GibConvex(), nullptr);
    ASSERT_NE(sammlung->GibPolyLines(), nullptr);
    const auto& striche = sammlung->GibPolyLines()->GibPunkte();
    ASSERT_FALSE(striche.empty());
    // The closing piece 3 -> 1 is there: a dash ends near corner 1.
    const sf::Vertex& letzter = striche.back();
    // Without the closing side the last dash would lie near corner 3 at (30, 40), about 36 away
    // from corner 1, so the limit of 5 separates the two cases clearly.
    EXPECT_LT(std::hypot(letzter.position.x - 10.f, letzter.position.y - 10.f), 5.f);
    EXPECT_EQ(letzter.color, Farbe(kLinie));
}

TEST_F(CQMalenSfmlTest, SechsEckRingSchliesst) {
    const CQPkt mitte(50, 40);
    EXPECT_TRUE(maler->SechsEck(sammlung.get(), kLinie, kFuellung, 1, mitte, 20.0));
    ASSERT_NE(sammlung->GibPolygon(), nullptr);
    const sf::CircleShape* form = sammlung->GibPolygon()->GibForm(0);
    PruefeFarben(form, Farbe(kFuellung), Farbe(kFuellung));
    EXPECT_EQ(form->getPointCount(), 6u);
    // SFML puts the first point of a circle shape at the top. Turning by 30 degrees moves the
    // corners to multiples of 60 degrees, where the dashed ring has them too.
    EXPECT_NEAR(form->getRotation(), 30.0, 1e-4);
    // Side 20, style 1 (1, 3), rule B: 5 dashes per side starting 1.5 in;
    // 6 sides give 60 vertices (5 sides, an open ring, would give 50).
    ASSERT_NE(sammlung->GibPolyLines(), nullptr);
    const auto& striche = sammlung->GibPolyLines()->GibPunkte();
    // A dash of 1 and a gap of 3 repeat every 4 units, so a side of 20 holds 5 dashes with 2
    // vertices each: 6 * 5 * 2 = 60.
    ASSERT_EQ(striche.size(), 60u);
    // The ring starts at the corner at 60 degrees, (60, 57.32), and the first dash begins half a
    // gap, 1.5, further on.
    const double x1 = 50.0 + 20.0 * std::cos(kPi / 3.0);
    const double y1 = 40.0 + 20.0 * std::sin(kPi / 3.0);
    EXPECT_NEAR(std::hypot(striche.front().position.x - x1, striche.front().position.y - y1), 1.5,
                0.01);
    // Dashes are loose vertices in GibPunkte; the fields counted here are whole strips or fans,
    // such as PLinie adds.
    EXPECT_EQ(sammlung->GibPolyLines()->AnzahlFelder(), 0u);
}

TEST_F(CQMalenSfmlTest, SechsEckStilNullNurForm) {
    EXPECT_TRUE(maler->SechsEck(sammlung.get(), kLinie, kFuellung, 0, CQPkt(50, 40), 20.0));
    ASSERT_NE(sammlung->GibPolygon(), nullptr);
    PruefeFarben(sammlung->GibPolygon()->GibForm(0), Farbe(kLinie), Farbe(kFuellung));
    EXPECT_EQ(sammlung->GibPolyLines(), nullptr);
}

// --- point lists ---

CQPunktFolge* NeueFolge() {
    // The list and its points are separate heap objects. Whoever keeps the list has to delete the
    // points one by one as well as the list itself.
    return new CQPunktFolge{new CQPunkt(10, 10), new CQPunkt(20, 10), new CQPunkt(20, 20)};
}

TEST_F(CQMalenSfmlTest, PLinieGehtUnveraendertZumStapel) {
    // Keep flag 0: the batch takes the list (the sanitizer build sees a leak
    // otherwise).
    EXPECT_TRUE(maler->PLinie(sammlung.get(), kLinie, kKeine, 0, nullptr, 0, 0, NeueFolge()));
    ASSERT_NE(sammlung->GibPolyLines(), nullptr);
    ASSERT_EQ(sammlung->GibPolyLines()->AnzahlFelder(), 1u);
    EXPECT_EQ(sammlung->GibPolyLines()->GibFeldModus(0), sf::LineStrip);
    const auto feld = sammlung->GibPolyLines()->GibFeld(0);
    ASSERT_EQ(feld.size(), 3u);
    // Whole-number coordinates are moved to the pixel centre, 20 to 20.5.
    EXPECT_EQ(feld[2].position, sf::Vector2f(20.5f, 20.5f));
    EXPECT_EQ(feld[2].color, Farbe(kLinie));

    // Keep flag 1: the caller's list stays whole.
    std::unique_ptr<CQPunktFolge> eigene(NeueFolge());
    // The two numbers before the list are the keep flag and the mode. Mode 0 gave a line strip
    // above, mode 1 gives a triangle fan.
    EXPECT_TRUE(maler->PLinie(sammlung.get(), kLinie, kFuellung, 0, nullptr, 1, 1, eigene.get()));
    ASSERT_EQ(eigene->size(), 3u);
    EXPECT_EQ((*eigene)[1]->ix, 20);
    EXPECT_EQ(sammlung->GibPolyLines()->GibFeldModus(1), sf::TriangleFan);
    // The unique_ptr frees only the list, so the points must be deleted here while the list still
    // exists.
    for (CQPunkt* p : *eigene)
        delete p;

    // An unknown mode adds nothing; a handed-over list is still freed.
    EXPECT_FALSE(maler->PLinie(sammlung.get(), kLinie, kKeine, 0, nullptr, 0, 9, NeueFolge()));
    EXPECT_EQ(sammlung->GibPolyLines()->AnzahlFelder(), 2u);
}

// --- pixels and texts ---

TEST_F(CQMalenSfmlTest, PixelArtNull) {
    CQPunkt reell(10.7, 20.2);
    // bInt decides which coordinates are used: with 0 the real ones go through unchanged, 10.7
    // staying 10.7; with 1 the whole ones are used and get 0.5 added.
    reell.bInt = 0;
    EXPECT_TRUE(maler->Pixel(sammlung.get(), kLinie, 0, reell));
    CQPunkt ganz(10, 20);
    ASSERT_EQ(ganz.bInt, 1);
    EXPECT_TRUE(maler->Pixel(sammlung.get(), kFuellung, 0, ganz));
    const auto& punkte = sammlung->GibPoints()->GibPunkte();
    ASSERT_EQ(punkte.size(), 2u);
    EXPECT_FLOAT_EQ(punkte[0].position.x, 10.7f);
    EXPECT_FLOAT_EQ(punkte[0].position.y, 20.2f);
    EXPECT_EQ(punkte[0].color, Farbe(kLinie));
    EXPECT_EQ(punkte[1].position, sf::Vector2f(10.5f, 20.5f));
    EXPECT_EQ(punkte[1].color, Farbe(kFuellung));
}

TEST_F(CQMalenSfmlTest, PixelAndereArtenSindSymbole) {
    const CQPunkt p(30, 30);
    EXPECT_TRUE(maler->Pixel(sammlung.get(), kLinie, 4, p));
    maler->Symbol(vergleich.get(), 4, p, kLinie);
    // Kind 0 would add exactly one point, so more than one shows that a symbol was drawn.
    EXPECT_GT(AnzahlPunkte(), 1u);
    EXPECT_EQ(Pixel().Orte(), VergleichsPixel().Orte());

    sammlung = std::make_unique<CQDrawSfmlDrawCollection>();
    EXPECT_FALSE(maler->Pixel(sammlung.get(), kLinie, 99, p));
    EXPECT_EQ(AnzahlPunkte(), 0u);
}

TEST_F(CQMalenSfmlTest, TextInDenTextStapel) {
    // The literal is split because a hex escape takes in every hex digit that follows, and the e
    // would become part of the second escape.
    const CQString text("Gr\xFC\xDF" "e");
    EXPECT_TRUE(maler->Text(sammlung.get(), kLinie, 13, text, CQPkt(40, 60)));
    ASSERT_NE(sammlung->GibTexte(), nullptr);
    ASSERT_EQ(sammlung->GibTexte()->AnzahlStuecke(), 1u);
    const CQDrawSfmlTexte::Stueck t = sammlung->GibTexte()->GibStueck(0);
    EXPECT_EQ(t.Text, text.GibText());
    EXPECT_EQ(t.Farbe, Farbe(kLinie));
    EXPECT_EQ(t.Pixel, 23u);
    // The given point is the lower edge of the text, and the piece is stored by its upper one: 60
    // - 23 = 37.
    EXPECT_EQ(t.Ort, sf::Vector2f(40.f, 37.f));
    EXPECT_EQ(AnzahlPunkte(), 0u);

    // Empty text is reported as false and leaves no empty piece in the batch.
    EXPECT_FALSE(maler->Text(sammlung.get(), kLinie, 13, CQString(""), CQPkt(40, 60)));
    EXPECT_EQ(sammlung->GibTexte()->AnzahlStuecke(), 1u);
}

// --- target collection ---

TEST_F(CQMalenSfmlTest, OhneSammlungDieEigeneImBehaltenModus) {
    // With false as second argument the object keeps a collection of its own, and a null target
    // means that one. The fixture's maler has none, so there the same call fails.
    CQMalenSfml behaltend(fenster.get(), false);
    ASSERT_NE(behaltend.GibEigeneSammlung(), nullptr);
    EXPECT_TRUE(behaltend.Kreis(nullptr, kLinie, kFuellung, 0, CQPkt(20, 20), 5.0));
    ASSERT_NE(behaltend.GibEigeneSammlung()->GibCircle(), nullptr);
    EXPECT_EQ(behaltend.GibEigeneSammlung()->GibCircle()->AnzahlFormen(), 1u);

    // Direct mode has no collection of its own.
    EXPECT_FALSE(maler->Kreis(nullptr, kLinie, kFuellung, 0, CQPkt(20, 20), 5.0));
    EXPECT_FALSE(maler->Pixel(nullptr, kLinie, 0, CQPunkt(5, 5)));
}

TEST_F(CQMalenSfmlTest, OhneFensterNichts) {
    // Without a window each call must return false before it touches the collection, although a
    // valid target is passed.
    CQMalenSfml ohne(nullptr, false);
    CQDrawSfmlDrawCollection* z = sammlung.get();
    const CQPkt p(10, 10);
    EXPECT_FALSE(ohne.RechtEck(z, kLinie, kFuellung, 0, 0, 0, p, CQPkt(20, 20)));
    EXPECT_FALSE(ohne.GSDreiEck(z, kLinie, kFuellung, 1, p, 5.0, 1.0, 1));
    EXPECT_FALSE(ohne.DreiEck(z, kLinie, kFuellung, 1, p, CQPkt(20, 10), CQPkt(15, 20)));
    EXPECT_FALSE(ohne.Kreis(z, kLinie, kFuellung, 4, p, 5.0));
    EXPECT_FALSE(ohne.SechsEck(z, kLinie, kFuellung, 1, p, 5.0));
    EXPECT_FALSE(ohne.PLinie(z, kLinie, kKeine, 0, nullptr, 0, 0, NeueFolge()));
    EXPECT_FALSE(ohne.Pixel(z, kLinie, 0, CQPunkt(5, 5)));
    EXPECT_FALSE(ohne.Text(z, kLinie, 13, CQString("A"), p));
    // The batches have different types, so the casts to void* give the braced list one common
    // element type.
    for (auto* stapel : {static_cast<void*>(z->GibRectangle()), static_cast<void*>(z->GibCircle()),
                         static_cast<void*>(z->GibPoints()), static_cast<void*>(z->GibPolyLines()),
                         static_cast<void*>(z->GibTexte()), static_cast<void*>(z->GibConvex())})
        EXPECT_EQ(stapel, nullptr);
}

// --- drawn shapes are reused ---

// The same as a new shape of the maker: geometry, place, colours.
void PruefeWieNeu(const sf::Shape* alt, const sf::Shape& neu) {
    ASSERT_NE(alt, nullptr);
    ASSERT_EQ(alt->getPointCount(), neu.getPointCount());
    for (std::size_t i = 0; i < neu.getPointCount(); ++i) {
        // The comparison is exact, without tolerance, so a reused shape has to go through the same
        // float calculation as a new one.
        EXPECT_EQ(alt->getPoint(i).x, neu.getPoint(i).x);
        EXPECT_EQ(alt->getPoint(i).y, neu.getPoint(i).y);
    }
    EXPECT_EQ(alt->getPosition(), neu.getPosition());
    EXPECT_EQ(alt->getRotation(), neu.getRotation());
    EXPECT_EQ(alt->getScale(), neu.getScale());
    EXPECT_EQ(alt->getOutlineColor(), neu.getOutlineColor());
    EXPECT_EQ(alt->getFillColor(), neu.getFillColor());
    // SFML caches the bounds and includes the outline in them. A shape whose points were changed
    // without an update would therefore fail here even if its points match.
    EXPECT_EQ(alt->getGlobalBounds(), neu.getGlobalBounds());
}

TEST_F(CQMalenSfmlTest, ZweiterFrameMachtKeineNeuenFormen) {
    // Radius, colour and text all change between the two frames, so a value left over from the
    // first would be noticed. The text switches at 7.0: radius 8.0 gives Abc and 6.5 gives Xyz.
    const auto frame = [&](double r, uint8_t farbe) {
        ASSERT_TRUE(maler->Kreis(sammlung.get(), farbe, kFuellung, 0, CQPkt(20.0, 30.0), r));
        ASSERT_TRUE(maler->SechsEck(sammlung.get(), farbe, kFuellung, 0, CQPkt(50.0, 30.0), r));
        ASSERT_TRUE(maler->RechtEck(sammlung.get(), farbe, kFuellung, 0, 0, 0, CQPkt(1.0, 2.0),
                                    CQPkt(r, 2.0 * r)));
        ASSERT_TRUE(maler->GSDreiEck(sammlung.get(), farbe, kFuellung, 0, CQPkt(60.0, 50.0),
                                     r, 0.5, 0));
        ASSERT_TRUE(maler->DreiEck(sammlung.get(), farbe, kFuellung, 0, CQPkt(1.0, 1.0),
                                   CQPkt(r, 1.0), CQPkt(1.0, r)));
        ASSERT_TRUE(sammlung->Ellipse(Farbe(farbe), Farbe(kFuellung), static_cast<float>(r),
                                      static_cast<float>(r / 2.0), CQPkt(40.0, 40.0)));
        ASSERT_TRUE(maler->Text(sammlung.get(), farbe, 13, r > 7.0 ? "Abc" : "Xyz",
                                CQPkt(40, 60)));
    };
    frame(8.0, kLinie);
    // Drawing ends the first frame and frees its shapes for reuse. Without this step the second
    // frame would add new shapes beside the old ones.
    sammlung->Zeichne(nullptr, -1, -1);
    // The counter must start after the first frame, which may allocate, and be read before the
    // comparison shapes below are made, since those are new objects.
    ZaehlNeu zaehler;
    frame(6.5, kFuellung);
    EXPECT_EQ(zaehler.Anzahl(), 0);

    // The reused shapes hold this frame's values, as new ones would.
    const sf::Color rand = Farbe(kFuellung);
    // Outline and fill are the same here because the second frame passed kFuellung for both.
    const sf::Color fuellung = Farbe(kFuellung);
    PruefeWieNeu(sammlung->GibCircle()->GibForm(0),
                 *NeuerKreis(rand, fuellung, 6.5f, CQPkt(20.0, 30.0)));
    PruefeWieNeu(sammlung->GibRectangle()->GibForm(0),
                 *NeuesRechtEck(rand, fuellung, CQPkt(1.0, 2.0), CQPkt(6.5, 13.0)));
    PruefeWieNeu(sammlung->GibGSTriangle()->GibForm(0),
                 *NeuesGSDreiEck(rand, fuellung, CQPkt(60.0, 50.0), 6.5f, 0.5f));
    PruefeWieNeu(sammlung->GibEllipse()->GibForm(0),
                 *NeueEllipse(rand, fuellung, 6.5f, 3.25f, CQPkt(40.0, 40.0)));
    // Still one circle and one text: the second frame overwrote the first instead of adding to it.
    ASSERT_EQ(sammlung->GibCircle()->AnzahlFormen(), 1u);
    ASSERT_EQ(sammlung->GibTexte()->AnzahlStuecke(), 1u);
    EXPECT_EQ(sammlung->GibTexte()->GibStueck(0).Text, "Xyz");
    EXPECT_EQ(sammlung->GibTexte()->GibStueck(0).Farbe, Farbe(kFuellung));
}

}  // namespace
