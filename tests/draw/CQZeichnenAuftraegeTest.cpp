/*
 * Exercises the drawing requests of a CQZeichnen scene manager: text and sprite cell rules,
 * shapes, sprites, and pipe and port symbols. A request goes from the manager to a plane and on to
 * a layer, which in direct mode puts it into its draw collection at once and in kept mode stores
 * it as a CQZnObjekt until the frame is painted. The fixture starts in direct mode; tests of the
 * other mode rebuild the manager first, which makes earlier layer pointers stale. Expectations are
 * read from counters, kept objects, collected vertices and pixels. Ending a frame with
 * ZeichneFrame or RuckSetzen clears the objects and lets the next frame reuse them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "base/CQPkListe.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "base/Geometrie.h"
#include "draw/CQDrawSfml.h"
#include "draw/CQDrawSfmlDrawCollection.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQSpriteVrw.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FallName.h"
#include "tests/common/FensterTest.h"
#include "tests/common/PixelMenge.h"
#include "tests/common/ZaehlNeu.h"

namespace {
CQPunkt P(double x, double y) { return CQPunkt(x, y); }

// A point list of n points along a diagonal.
std::unique_ptr<CQPkListe> Liste(int32_t art, int n) {
    auto liste = std::make_unique<CQPkListe>(art);
    // Point i lies at (10i + 5, 10i + 7), so point 2 has y = 27, point 3 has x = 35 and point 5
    // has x = 55. Later tests check exactly these values.
    for (int i = 0; i < n; ++i) liste->AddKopieEnde(P(10.0 * i + 5, 10.0 * i + 7));
    return liste;
}

// The sequence and its points are raw heap objects. A test either hands them to a request with the
// borrow flag false, which passes on ownership, or lends them and releases them itself with
// LoescheFolge.
CQPunktFolge* Folge(int n) {
    auto* folge = new CQPunktFolge();
    for (int i = 0; i < n; ++i) folge->push_back(new CQPunkt(20.0 * i + 3, 11.0 * i + 4));
    return folge;
}

// A 1024 x 768 headless window with a scene manager of the mode given, in a
// fresh data folder (no pixel sheet there, so no sprite manager).
class Auftraege : public DatenOrdnerTest {
protected:
    void Baue(bool direkt) {
        // The old manager holds a pointer to the old window, so it has to go before that window is
        // replaced. On the first call both pointers are still empty and the reset does nothing.
        zeichnen.reset();
        fenster = KopflosesFenster(1024, 768);
        zeichnen = std::make_unique<CQZeichnen>(fenster.get(), direkt);
    }
    // The base sets up the data folder first, because the manager is meant to start in it. Direct
    // mode is the default here; tests of kept mode call Baue(false) again.
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        Baue(true);
    }
    // Takes things down in reverse order: the manager before its window, and both before the base
    // cleans up the data folder they were created in.
    void TearDown() override {
        zeichnen.reset();
        fenster.reset();
        DatenOrdnerTest::TearDown();
    }

    // The plane is used without a null check, so the number has to be one the manager can resolve.
    // The pointer belongs to the current manager and is stale after the next Baue.
    CQZnLayer* Layer(int32_t ebene, int32_t layer) const {
        return zeichnen->FindeEbene(ebene)->FindeLayer(layer, false);
    }
    // Meant for direct mode, where requests land in the collection. In kept mode a layer's
    // Sammlung is still null after a request.
    CQDrawSfmlDrawCollection& Sammlung(int32_t ebene, int32_t layer) const {
        return *Layer(ebene, layer)->GibSammlung();
    }
    const std::vector<sf::Vertex>& Linien(int32_t ebene, int32_t layer) const {
        // A collection without a line batch returns null from GibLines. The static empty vector
        // gives this method something that outlives the call, so it can still return a reference.
        static const std::vector<sf::Vertex> keine;
        const CQDrawSfmlLines* lines = Sammlung(ebene, layer).GibLines();
        return lines ? lines->GibPunkte() : keine;
    }
    // Expected colours are looked up in the window's own palette, so the tests name entry numbers
    // and stay independent of the RGB values behind them.
    sf::Color Farbe(uint8_t eintrag) const { return fenster->GibPalette()[eintrag].Farbe; }
    void Male(CQZnLayer& layer) const;

    // Declared before the manager on purpose: members are destroyed in reverse order, so the
    // manager would also go first if TearDown were not reached.
    std::unique_ptr<CQSfmlWindow> fenster;
    std::unique_ptr<CQZeichnen> zeichnen;
};

}  // namespace

// ---- pure rules ----

struct MassFall {
    // The size asked for, followed by the size really drawn and the step in pixels from one
    // character to the next.
    uint8_t groesse;
    uint8_t gezeichnet;
    int32_t vorschub;
};

TEST(TextRegeln, GroessenHoeheUndVorschub) {
    // Sizes 0, 12 and 127 have no font of their own here and fall back to size 9 with a step of 8.
    // Sizes 13, 25 and 40 are kept, with steps of 11, 28 and 44.
    const MassFall faelle[] = {{9, 9, 8},    {12, 9, 8},   {0, 9, 8},   {127, 9, 8},
                               {13, 13, 11}, {25, 25, 28}, {40, 40, 44}};
    for (const MassFall& fall : faelle) {
        uint8_t gezeichnet = 0;
        int32_t hoehe = 0;
        int32_t vorschub = 0;
        CQZnLayer::TextMass(fall.groesse, gezeichnet, hoehe, vorschub);
        EXPECT_EQ(gezeichnet, fall.gezeichnet) << int(fall.groesse);
        // The height of a line of text equals the size drawn, not the size asked for: a request
        // for 12 is 9 high.
        EXPECT_EQ(hoehe, fall.gezeichnet) << int(fall.groesse);
        EXPECT_EQ(vorschub, fall.vorschub) << int(fall.groesse);
    }
}

TEST(TextRegeln, FarbCodesFallenWegUndDieBreiteZaehltDieLaengsteZeile) {
    struct Fall {
        const char* text;
        const char* gemessen;
        // The width in pixels when each character takes 8.
        int32_t breiteBei8;
    };
    // A colour code runs from a form feed to the next closing bracket. "A\f(12)B\f(3)C" shrinks to
    // "ABC", 3 * 8 = 24 wide, while brackets without a form feed stay as text. With line breaks
    // the longest line counts: "viel laenger" has 12 characters, so 96. A break at the end adds no
    // width.
    const Fall faelle[] = {
        {"\f(5)Hallo", "Hallo", 40},
        {"A\f(12)B\f(3)C", "ABC", 24},
        {"AB\f(5", "AB", 16},  // no ")": the rest is gone
        {"\f)", "", 0},
        {")x(", ")x(", 24},
        {"kurz\nviel laenger\nx", "kurz\nviel laenger\nx", 96},
        {"abc\n", "abc\n", 24},
        {"", "", 0},
    };
    for (const Fall& fall : faelle) {
        const CQString gemessen = CQZnLayer::OhneFarbCodes(fall.text);
        EXPECT_EQ(gemessen.GibText(), fall.gemessen) << fall.text;
        EXPECT_EQ(CQZnLayer::TextBreite(gemessen, 8), fall.breiteBei8) << fall.text;
    }
}

// The first letter moves x: L leaves it, M takes off half the width (8), R all of it (16). The
// second moves y: U leaves it, M adds half the height (4.5), O all of it (9). Lower case, a third
// letter, an empty anchor or one unknown letter leaves the point where it was, even if the other
// letter is valid, as in "XO".
TEST(TextRegeln, AnkerVerschiebtUmBreiteUndHoehe) {
    struct Fall {
        const char* anker;
        double x;
        double y;
    };
    // A text 16 wide and 9 high at (100, 100).
    const Fall faelle[] = {
        {"LU", 100, 100},  {"LM", 100, 104.5}, {"LO", 100, 109}, {"MU", 92, 100},
        {"MM", 92, 104.5}, {"MO", 92, 109},    {"RU", 84, 100},  {"RM", 84, 104.5},
        {"RO", 84, 109},   {"lu", 100, 100},   {"RUX", 100, 100}, {"", 100, 100},
        {"XO", 100, 100},
    };
    for (const Fall& fall : faelle) {
        CQPunkt ort = P(100, 100);
        CQZnLayer::Verankere(ort, fall.anker, 16, 9);
        EXPECT_DOUBLE_EQ(ort.x, fall.x) << fall.anker;
        EXPECT_DOUBLE_EQ(ort.y, fall.y) << fall.anker;
    }
    // The integer coordinates must follow the shifted ones. 100.2 - 22 = 78.2 gives ix = 78, and
    // 100.2 + 13 = 113.2 gives iy = 113; stale values would still belong to the point before the
    // shift.
    CQPunkt ort = P(100.2, 100.2);
    CQZnLayer::Verankere(ort, "RO", 22, 13);
    EXPECT_EQ(ort.ix, 78);
    EXPECT_EQ(ort.iy, 113);
}

// One sprite kind and size with the sheet it is cut from, the corner of its cell there and the
// smallest size at which it may be drawn.
struct ZellenFall {
    int32_t art;
    double groesse;
    const char* blatt;
    int32_t links;
    int32_t oben;
    double min;
};

class PixelSpriteZellen : public ::testing::TestWithParam<ZellenFall> {};

TEST_P(PixelSpriteZellen, BlattZelleUndMindestGroesse) {
    const ZellenFall& fall = GetParam();
    CQString blatt;
    sf::IntRect zelle;
    // Starts at a value that no row of the table expects, so a call that leaves the minimum unset
    // fails.
    double min = -1.0;
    CQZnLayer::PixelSpriteZelle(fall.art, fall.groesse, blatt, zelle, min);
    EXPECT_EQ(blatt.GibText(), fall.blatt);
    EXPECT_EQ(zelle.left, fall.links);
    EXPECT_EQ(zelle.top, fall.oben);
    // Cells are one pixel smaller than their spacing in the sheet: 35 within a grid of 36 for
    // kinds from 1000 on, 17 within a grid of 18 below that.
    const int seite = fall.art >= 1000 ? 35 : 17;
    EXPECT_EQ(zelle.width, seite);
    EXPECT_EQ(zelle.height, seite);
    EXPECT_DOUBLE_EQ(min, fall.min);
}

// In the general rule the column is (kind - 1) % 7 and the row (kind - 1) / 7, times 18: kind 13
// gives column 5, row 1, so (90, 18). Kinds 1000 to 1008 lie three to a row, 36 apart: 1004 is
// (36, 36). Kinds 100 to 109 and 200 to 209 have cells of their own. The minimum is the size asked
// for unless that is too small for the kind: kind 11 turns 4 into 7 but leaves 5 and 6 alone.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, PixelSpriteZellen,
    ::testing::Values(
        ZellenFall{0, 0.5, "Pixel1", 0, 0, 1}, ZellenFall{0, 4, "Pixel1", 0, 0, 4},
        ZellenFall{1, 1, "Pixel1", 0, 0, 2}, ZellenFall{2, 1, "Pixel1", 18, 0, 2},
        ZellenFall{3, 1, "Pixel1", 36, 0, 3}, ZellenFall{7, 1, "Pixel1", 108, 0, 3},
        ZellenFall{9, 1, "Pixel1", 18, 18, 3}, ZellenFall{10, 1, "Pixel1", 36, 18, 5},
        ZellenFall{11, 4, "Pixel1", 54, 18, 7}, ZellenFall{11, 6, "Pixel1", 54, 18, 6},
        ZellenFall{11, 5, "Pixel1", 54, 18, 5}, ZellenFall{100, 1, "Pixel1", 0, 36, 7},
        ZellenFall{101, 9, "Pixel1", 108, 36, 9}, ZellenFall{103, 1, "Pixel1", 18, 54, 7},
        ZellenFall{104, 1, "Pixel1", 18, 36, 7}, ZellenFall{108, 1, "Pixel1", 90, 36, 7},
        ZellenFall{109, 1, "Pixel1", 54, 18, 7}, ZellenFall{200, 6, "Pixel1", 36, 54, 17},
        ZellenFall{200, 8, "Pixel1", 36, 54, 8}, ZellenFall{201, 1, "Pixel1", 108, 36, 17},
        ZellenFall{202, 1, "Pixel1", 90, 54, 17}, ZellenFall{203, 20, "Pixel1", 108, 54, 20},
        ZellenFall{204, 1, "Pixel1", 18, 36, 17}, ZellenFall{205, 1, "Pixel1", 54, 54, 17},
        ZellenFall{206, 1, "Pixel1", 54, 36, 17}, ZellenFall{207, 1, "Pixel1", 72, 36, 17},
        ZellenFall{208, 1, "Pixel1", 72, 54, 17}, ZellenFall{209, 1, "Pixel1", 108, 108, 17},
        // Other kinds below 1000: seven cells a row.
        ZellenFall{15, 0.5, "Pixel1", 0, 36, 18}, ZellenFall{15, 3, "Pixel1", 0, 36, 3},
        ZellenFall{13, 1, "Pixel1", 90, 18, 1}, ZellenFall{999, 2, "Pixel1", 72, 2556, 2},
        ZellenFall{1000, 1, "Pixel2", 0, 0, 9}, ZellenFall{1002, 1, "Pixel2", 72, 0, 9},
        ZellenFall{1004, 1, "Pixel2", 36, 36, 8}, ZellenFall{1004, 20, "Pixel2", 36, 36, 20},
        ZellenFall{1008, 1, "Pixel2", 72, 72, 7}, ZellenFall{1010, 1, "Pixel2", 36, 12096, 36},
        // Far out: clamped, not wrapped.
        ZellenFall{INT32_MAX, 1, "Pixel2", 0, INT32_MAX, 36},
        ZellenFall{INT32_MIN, 1, "Pixel1", -54, INT32_MIN, 1}),
    [](const auto& i) { return FallName(i.param.art, i.param.groesse, i.param.blatt); });

// ---- requests in direct mode ----

TEST_F(Auftraege, LinieLaengerAlsDieDiagonaleWirdDurchgezogen) {
    struct Fall {
        CQPunkt bis;
        int32_t layer;  // of plane 10; 102 has the default style 2
        // 127 stands for the layer's default style.
        uint8_t stil;
        bool gestrichelt;
    };
    // The window's diagonal is sqrt(1024² + 768²) = 1280. A line of 1000 keeps its dashes, one of
    // exactly 1280 does too, and one of 2000 is drawn solid whatever style was asked for. Style 0
    // is solid at any length.
    const Fall faelle[] = {
        {P(2000, 0), 0, 5, false},   {P(1000, 0), 0, 5, true},
        {P(1024, 768), 0, 5, true},  // exactly the diagonal
        {P(2000, 0), 102, 127, false}, {P(1000, 0), 102, 127, true},
        {P(1000, 0), 0, 0, false},
    };
    for (const Fall& fall : faelle) {
        ASSERT_TRUE(zeichnen->Linie(10, fall.layer, 0, P(0, 0), fall.bis, 1, 2, fall.stil));
        const std::vector<sf::Vertex>& punkte = Linien(10, fall.layer);
        // A solid line is a single pair of vertices, so more than two means that it was cut into
        // dashes.
        EXPECT_EQ(punkte.size() > 2, fall.gestrichelt) << fall.bis.x << " " << int(fall.stil);
        // Drawing without a target empties the collection. Otherwise the dashes of one case would
        // still be counted in the next case on the same layer.
        Sammlung(10, fall.layer).Zeichne(nullptr, 10, fall.layer);
    }
}

TEST_F(Auftraege, BreiteLinieZweiLinienJeZweiPixelDaneben) {
    const uint32_t vorher = zeichnen->GibZeichenZahl();
    ASSERT_TRUE(zeichnen->BreiteLinie(100, 1002, 0, P(100, 200), P(300, 200), 5, 1, 2, 0));
    // One wide line counts as two requests, since it is made of two ordinary lines.
    EXPECT_EQ(zeichnen->GibZeichenZahl(), vorher + 2);
    EXPECT_EQ(Layer(100, 1002)->Anzahl, 2u);
    const std::vector<sf::Vertex>& punkte = Linien(100, 1002);
    ASSERT_EQ(punkte.size(), 4u);
    std::multiset<float> ys;
    for (const sf::Vertex& v : punkte) {
        // Vertices sit on pixel centres, half a pixel beyond the coordinate asked for. Taking off
        // 0.5 gives back whole rows.
        ys.insert(v.position.y - 0.5f);
        EXPECT_EQ(v.color, Farbe(248));
    }
    // Width 5 around y = 200 puts the two lines at 198 and 202. A multiset keeps the equal values
    // of both end points and makes the order of the vertices irrelevant.
    EXPECT_EQ(ys, (std::multiset<float>{198, 198, 202, 202}));
}

// With width 1 there is no room for an offset, so both lines fall on x = 100 and their vertices on
// 100.5. There are still four vertices, because the second line is not dropped.
TEST_F(Auftraege, BreiteLinieSchmalZweimalDieselbe) {
    ASSERT_TRUE(zeichnen->BreiteLinie(100, 1002, 0, P(100, 200), P(100, 300), 1, 9, 9, 0));
    const std::vector<sf::Vertex>& punkte = Linien(100, 1002);
    ASSERT_EQ(punkte.size(), 4u);
    for (const sf::Vertex& v : punkte) EXPECT_FLOAT_EQ(v.position.x, 100.5f);
}

TEST_F(Auftraege, PixelFarbenAusDemLayer) {
    struct Fall {
        uint8_t farbe;
        uint8_t eintrag;
    };
    // Layer 1002 "Radar" has 248 as both colours.
    const Fall faelle[] = {{1, 248}, {2, 248}, {17, 17}, {255, 255}};
    // Colours 1 and 2 are placeholders for the layer's first and second colour, which is why both
    // end up as 248 here. Other values such as 17 and 255 go straight to that palette entry.
    for (const Fall& fall : faelle) {
        ASSERT_TRUE(zeichnen->Pixel(100, 1002, 0, 0, CQPunkt(int32_t{40}, int32_t{30}), fall.farbe));
        const PixelMenge menge(Sammlung(100, 1002));
        ASSERT_EQ(menge.Anzahl(), 1u);
        EXPECT_EQ(menge.Farbe(40, 30), Farbe(fall.eintrag)) << int(fall.farbe);
        // Empties the collection so that the next case again finds exactly one pixel.
        Sammlung(100, 1002).Zeichne(nullptr, 100, 1002);
    }
    // Emptying a collection does not touch the counters: all four requests are still counted by
    // the manager and the plane.
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 4u);
    EXPECT_EQ(zeichnen->FindeEbene(100)->Anzahl, 4u);
}

TEST_F(Auftraege, UnbekannteEbeneUndLayerLandenAmEnde) {
    // Neither number exists, so the request falls back twice: plane 55 becomes 20 and layer 999
    // becomes 107. The request succeeds, and the counters show where it went.
    ASSERT_TRUE(zeichnen->Pixel(55, 999, 0, 0, P(5, 5), 1));
    EXPECT_EQ(zeichnen->FindeEbene(20)->Anzahl, 1u);
    EXPECT_EQ(Layer(20, 107)->Anzahl, 1u);
    // Here the plane is known and only the layer falls back, to 3000. The fallback layer therefore
    // depends on the plane.
    ASSERT_TRUE(zeichnen->Pixel(500, 999, 0, 0, P(5, 5), 1));
    EXPECT_EQ(Layer(500, 3000)->Anzahl, 1u);
}

TEST_F(Auftraege, EllipseImmerInEintrag255) {
    CQZnLayer* layer = Layer(100, 1002);
    for (bool brennPunkt : {true, false}) {
        // The first argument selects the mode at layer level: false paints at once, true, as in
        // the kept tests further down, stores an object. The ellipse takes no colour, which is why
        // entry 255 is expected instead of the layer's own 248.
        ASSERT_TRUE(layer->Ellipse(false, fenster->GibPalette(), 0, brennPunkt, P(500, 400), 100,
                                   60, 80, 0.3, 24, 1));
        const PixelMenge menge(*layer->GibSammlung());
        ASSERT_GT(menge.Anzahl(), 0u);
        for (const sf::Color& c : menge.Farben()) EXPECT_EQ(c, Farbe(255));
        layer->GibSammlung()->Zeichne(nullptr, 100, 1002);
    }
    EXPECT_EQ(layer->Anzahl, 2u);
}

TEST_F(Auftraege, KreisPixelFormOderForm) {
    // The leading true asks for drawing pixel by pixel. The collection then gets single pixels and
    // no circle batch, which the null check confirms.
    ASSERT_TRUE(zeichnen->Kreis(true, 100, 1002, 0, P(200, 200), 20.9, 1, 2, 0));
    CQDrawSfmlDrawCollection& sammlung = Sammlung(100, 1002);
    EXPECT_EQ(sammlung.GibCircle(), nullptr);
    const PixelMenge menge(sammlung);
    EXPECT_TRUE(menge.Enthaelt(220, 200));  // radius truncated to 20
    EXPECT_FALSE(menge.Enthaelt(221, 200));
    EXPECT_TRUE(Layer(100, 1002)->Objekte.empty());

    // The same circle as a shape: now the batch exists and holds one form. Both variants count as
    // one request each.
    ASSERT_TRUE(zeichnen->KreisStandard(100, 1002, 0, P(200, 200), 20.9, 1, 2, 0));
    ASSERT_NE(sammlung.GibCircle(), nullptr);
    EXPECT_EQ(sammlung.GibCircle()->AnzahlFormen(), 1u);
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 2u);
}

TEST_F(Auftraege, TextGroesse40MitPixelnWirdNichtGezeichnet) {
    const CQString anker("LU");
    // Size 40 cannot be drawn with the pixel flag set. The refusal must leave no trace: no count,
    // no change mark, no pixels and no object.
    EXPECT_FALSE(zeichnen->Text(true, 20, 0, 0, "Hallo", anker, P(100, 100), 40, 1, 3));
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 0u);
    EXPECT_FALSE(zeichnen->IstGeaendert());
    EXPECT_EQ(PixelMenge(Sammlung(20, 0)).Anzahl(), 0u);
    EXPECT_TRUE(Layer(20, 0)->Objekte.empty());

    // Without the pixel flag the same size is accepted and becomes one piece in the text batch.
    EXPECT_TRUE(zeichnen->Text(false, 20, 0, 0, "Hallo", anker, P(100, 100), 40, 1, 3));
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 1u);
    ASSERT_NE(Sammlung(20, 0).GibTexte(), nullptr);
    EXPECT_EQ(Sammlung(20, 0).GibTexte()->AnzahlStuecke(), 1u);
}

TEST_F(Auftraege, TextInPixelnStehtLinksVomAnker) {
    // "RU", size 13, two characters: 22 pixels to the left of x = 500.
    ASSERT_TRUE(zeichnen->Text(true, 20, 0, 0, "AB", "RU", P(500, 300), 13, 1, 3));
    const PixelMenge menge(Sammlung(20, 0));
    ASSERT_GT(menge.Anzahl(), 0u);
    // Both limits start at the opposite extreme, so the first pixel replaces them.
    int32_t links = INT32_MAX;
    int32_t rechts = INT32_MIN;
    for (const PixelOrt& ort : menge.Folge()) {
        links = std::min(links, ort.first);
        rechts = std::max(rechts, ort.first);
        EXPECT_LE(ort.second, 300);
    }
    // Two characters of 11 pixels end at 500, so the text starts at 500 - 22 = 478. Its leftmost
    // pixel must lie in the first character's cell, 478 to 488, since a glyph need not touch the
    // cell's edge.
    EXPECT_GE(links, 478);
    EXPECT_LT(links, 478 + 11);
    EXPECT_LT(rechts, 500);
    EXPECT_EQ(menge.Farben().front(), Farbe(255));  // colour 1 of layer 0
}

TEST_F(Auftraege, PLinieGeliehenOderKopiertBleibtDieListeGanz) {
    for (bool leihen : {true, false}) {
        auto liste = Liste(0, 4);
        // Remembered to show that the list still owns the same sequence after the request, whether
        // it was lent or not.
        CQPunktFolge* eigene = liste->pListe;
        ASSERT_TRUE(zeichnen->PLinie(900, 1000, 0, leihen, liste.get(), nullptr, 1, 3, 0));
        CQDrawSfmlPolyLines* batch = Sammlung(900, 1000).GibPolyLines();
        ASSERT_NE(batch, nullptr);
        EXPECT_EQ(batch->AnzahlFelder(), 1u);
        EXPECT_EQ(liste->pListe, eigene);
        ASSERT_EQ(liste->pListe->size(), 4u);
        EXPECT_DOUBLE_EQ((*liste->pListe)[3]->x, 35.0);
        // Ends the frame and empties the batch, so the second pass can expect exactly one field
        // again.
        zeichnen->ZeichneFrame();
    }
}

TEST_F(Auftraege, PolygonUebergebenWirdFreigegeben) {
    // Handed over: the collection frees it; leak or double free shows under
    // the sanitizer.
    ASSERT_TRUE(zeichnen->Polygon(900, 1000, 0, false, 1, Folge(5), 1, 2, 0));
    // Lent this time: the request may read the points, but the test remains the owner and frees
    // them at the end.
    CQPunktFolge* geliehen = Folge(3);
    ASSERT_TRUE(zeichnen->Polygon(900, 1000, 0, true, 0, geliehen, 1, 2, 0));
    EXPECT_EQ(geliehen->size(), 3u);
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 2u);
    // A null sequence is refused, even when it is marked as borrowed.
    EXPECT_FALSE(zeichnen->Polygon(900, 1000, 0, true, 0, nullptr, 1, 2, 0));
    LoescheFolge(geliehen);
}

TEST_F(Auftraege, OhneFensterScheitertJederAuftrag) {
    // A manager without a window can be built, but each kind of request tried here reports failure
    // and the counter stays at 0. Sprite requests report failure with the id 0 instead of false.
    CQZeichnen leer(nullptr, true);
    const CQString anker("LU");
    EXPECT_FALSE(leer.Pixel(10, 0, 0, 0, P(1, 1), 1));
    EXPECT_FALSE(leer.Linie(10, 0, 0, P(1, 1), P(5, 5), 1, 2, 5));
    EXPECT_FALSE(leer.BreiteLinie(10, 0, 0, P(1, 1), P(5, 5), 4, 1, 2, 0));
    EXPECT_FALSE(leer.TextStandard(10, 0, 0, "x", anker, P(1, 1), 9, 1, 3));
    EXPECT_FALSE(leer.Polygon(10, 0, 0, false, 0, Folge(4), 1, 2, 0));  // freed, not leaked
    EXPECT_EQ(leer.PixelSprite(10, 0, 1, 1, P(1, 1), 3, 0, 1), 0u);
    EXPECT_EQ(leer.GibZeichenZahl(), 0u);
}

// ---- kept mode ----

struct BehaltFall {
    const char* name;
    // Sends one request to plane 100, layer 1002, with the id -1 and the colour 1, which the test
    // relies on for all cases.
    std::function<bool(CQZeichnen&)> auftrag;
    // The expected kind as a plain number instead of the constant, so renumbering the kinds shows
    // up here.
    int32_t art;
    const char* artName;
};

// Auftraege already is a test fixture, so the parameter comes in through the interface class.
// Deriving from TestWithParam would bring in a second fixture base.
class BehaltenerAuftrag : public Auftraege, public ::testing::WithParamInterface<BehaltFall> {};

TEST_P(BehaltenerAuftrag, EinObjektMitOffenenPlatzhaltern) {
    Baue(false);
    const BehaltFall& fall = GetParam();
    ASSERT_TRUE(fall.auftrag(*zeichnen));
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 1u);
    CQZnLayer* layer = Layer(100, 1002);
    // A kept request must not create a draw collection; it exists as an object and nothing else
    // until it is painted.
    EXPECT_EQ(layer->Sammlung, nullptr);
    ASSERT_EQ(layer->Objekte.size(), 1u);
    const CQZnObjekt& objekt = *layer->Objekte[0];
    EXPECT_EQ(objekt.Art, fall.art);
    EXPECT_EQ(objekt.Name.GibText(), fall.artName);
    EXPECT_EQ(objekt.Kennung, -1);
    // Colour 1 is stored as given and not yet turned into the layer's palette entry 248. That
    // happens when the object is painted.
    EXPECT_EQ(objekt.Farbe, 1);
    EXPECT_TRUE(objekt.MitPixeln);
    EXPECT_FALSE(objekt.Gemalt);

    // Ends the frame, which empties the object list and resets the counter. The reference above
    // must not be read from here on.
    zeichnen->ZeichneFrame();
    EXPECT_TRUE(layer->Objekte.empty());
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 0u);
}

// Polygon appears as kind 5 under the name "PLinie": it has no kind of its own and shares the one
// of the point lists.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, BehaltenerAuftrag,
    ::testing::Values(
        BehaltFall{"Pixel", [](CQZeichnen& z) { return z.Pixel(100, 1002, -1, 4, P(9, 9), 1); },
                   1, "Pixel"},
        BehaltFall{"Kreis",
                   [](CQZeichnen& z) {
                       return z.KreisStandard(100, 1002, -1, P(50, 50), 7.8, 1, 2, 127);
                   },
                   2, "Kreis"},
        BehaltFall{"Linie",
                   [](CQZeichnen& z) {
                       return z.Linie(100, 1002, -1, P(1, 1), P(50, 9), 1, 2, 127);
                   },
                   4, "Linie"},
        BehaltFall{"RechtEck",
                   [](CQZeichnen& z) {
                       return z.RechtEck(100, 1002, -1, P(1, 1), P(50, 9), 1, 2, 4, 103, 127);
                   },
                   8, "RechtEck"},
        BehaltFall{"Polygon",
                   [](CQZeichnen& z) {
                       return z.Polygon(100, 1002, -1, false, 2, Folge(4), 1, 2, 127);
                   },
                   5, "PLinie"},
        BehaltFall{"Text",
                   [](CQZeichnen& z) {
                       return z.TextStandard(100, 1002, -1, "Hi", "LU", P(9, 9), 9, 1, 2);
                   },
                   7, "Text"}),
    [](const ::testing::TestParamInfo<BehaltFall>& info) { return std::string(info.param.name); });

TEST_F(Auftraege, BehaltenBewahrtDieArgumente) {
    Baue(false);
    const CQFarbEintrag* palette = fenster->GibPalette();
    CQZnLayer* layer = Layer(10, 102);

    // The six requests go to one layer in this order, so their objects can be picked by index
    // below. Those sent straight to the layer pass true as first argument to be kept.
    ASSERT_TRUE(zeichnen->KreisStandard(10, 102, 0, P(50, 60), 7.8, 1, 2, 127));
    ASSERT_TRUE(layer->Bogen(true, palette, 0, P(5, 6), 30, 0.5, 2.5, 1, 3, 127));
    ASSERT_TRUE(layer->SechsEck(true, palette, 0, P(5, 6), 12.5, 1, 2));
    ASSERT_TRUE(layer->DreiEckAusPunkten(true, palette, 0, P(1, 1), P(9, 1), P(5, 8), 1, 2));
    ASSERT_TRUE(layer->Ellipse(true, palette, 0, false, P(5, 6), 10, 8, 6, 0.25, 16, 3));
    ASSERT_TRUE(zeichnen->Text(false, 10, 102, 0, "\f(5)Hallo", "RU", P(500, 300), 12, 1, 2));
    ASSERT_EQ(layer->Objekte.size(), 6u);

    const CQZnObjekt& kreis = *layer->Objekte[0];
    // The radius is cut to a whole number, not rounded: 7.8 becomes 7.
    EXPECT_EQ(kreis.Radius, 7);
    EXPECT_EQ(kreis.FuellFarbe, 2);
    EXPECT_EQ(kreis.Stil, 127);
    EXPECT_DOUBLE_EQ(kreis.Punkt1->x, 50.0);

    const CQZnObjekt& bogen = *layer->Objekte[1];
    EXPECT_EQ(bogen.Art, CQZnObjekt::ArtBogen);
    // The arc keeps its radius in Zahl4 and its two angles in Zahl1 and Zahl3. Code that reads
    // these fields has to know the kind, since the hexagon below uses Zahl1 for its size.
    EXPECT_DOUBLE_EQ(bogen.Zahl4, 30.0);
    EXPECT_DOUBLE_EQ(bogen.Zahl1, 0.5);
    EXPECT_DOUBLE_EQ(bogen.Zahl3, 2.5);
    EXPECT_EQ(bogen.FuellFarbe, 3);

    const CQZnObjekt& sechseck = *layer->Objekte[2];
    EXPECT_EQ(sechseck.Art, CQZnObjekt::ArtSechsEck);
    EXPECT_DOUBLE_EQ(sechseck.Zahl1, 12.5);
    EXPECT_DOUBLE_EQ(sechseck.Zahl4, kPi / 6.0);
    EXPECT_EQ(sechseck.Ecken, 6);
    // The hexagon request has no style argument. The object gets 127, so the layer's default
    // applies when it is painted.
    EXPECT_EQ(sechseck.Stil, 127);

    const CQZnObjekt& dreieck = *layer->Objekte[3];
    EXPECT_EQ(dreieck.Art, CQZnObjekt::ArtDreiEck);
    EXPECT_EQ(dreieck.Stil, 127);
    EXPECT_TRUE(dreieck.MitPixeln);

    const CQZnObjekt& ellipse = *layer->Objekte[4];
    EXPECT_EQ(ellipse.Art, CQZnObjekt::ArtEllipseMittelPunkt);
    EXPECT_EQ(ellipse.Name.GibText(), "EllipseMittelPunkt");
    // The request names no colour; 255 is filled in, as in direct mode. Radius and SymbolArt carry
    // its last two arguments, 16 and 3.
    EXPECT_EQ(ellipse.Farbe, 255);
    EXPECT_EQ(ellipse.Radius, 16);
    EXPECT_EQ(ellipse.SymbolArt, 3);
    EXPECT_DOUBLE_EQ(ellipse.Zahl4, 0.25);

    // Measured as 5 characters of size 9; kept without its colour code.
    const CQZnObjekt& text = *layer->Objekte[5];
    EXPECT_EQ(text.Art, CQZnObjekt::ArtText);
    ASSERT_NE(text.Text, nullptr);
    EXPECT_EQ(text.Text->GibText(), "Hallo");
    // Size 12 falls back to 9 with a step of 8. After the colour code is removed, "Hallo" is 5 * 8
    // = 40 wide, and the anchor "RU" moves x from 500 to 460 and leaves y alone. The object thus
    // holds the final position, not the anchor.
    EXPECT_EQ(text.Groesse, 9);
    EXPECT_DOUBLE_EQ(text.Punkt1->x, 460.0);
    EXPECT_DOUBLE_EQ(text.Punkt1->y, 300.0);
    EXPECT_EQ(text.Farbe, 1);
    EXPECT_FALSE(text.MitPixeln);
}

TEST_F(Auftraege, BehaltenLeihtOderKopiertDiePunkte) {
    Baue(false);
    auto liste = Liste(3, 4);
    ASSERT_TRUE(zeichnen->PLinie(100, 1002, 0, true, liste.get(), nullptr, 1, 2, 0));
    ASSERT_TRUE(zeichnen->PLinie(100, 1002, 0, false, liste.get(), nullptr, 1, 2, 0));
    CQZnLayer* layer = Layer(100, 1002);
    ASSERT_EQ(layer->Objekte.size(), 2u);

    const CQZnObjekt& geliehen = *layer->Objekte[0];
    // A borrowed list is kept as a bare pointer in FremdListe, so the lender has to keep it alive
    // until the frame has ended.
    EXPECT_EQ(geliehen.FremdListe, liste->pListe);
    EXPECT_EQ(geliehen.Liste, nullptr);
    // Taken over from the kind of the point list, which was created with 3.
    EXPECT_EQ(geliehen.Modus, 3);

    const CQZnObjekt& kopiert = *layer->Objekte[1];
    EXPECT_EQ(kopiert.FremdListe, nullptr);
    ASSERT_NE(kopiert.Liste, nullptr);
    ASSERT_EQ(kopiert.Liste->size(), 4u);
    // The copy is deep: different point objects with equal coordinates, so changing the original
    // afterwards does not change what is painted.
    EXPECT_NE((*kopiert.Liste)[0], (*liste->pListe)[0]);
    EXPECT_DOUBLE_EQ((*kopiert.Liste)[2]->y, 27.0);

    // The frame deletes both objects; the list keeps its points.
    zeichnen->ZeichneFrame();
    EXPECT_TRUE(layer->Objekte.empty());
    ASSERT_EQ(liste->pListe->size(), 4u);
    EXPECT_DOUBLE_EQ((*liste->pListe)[3]->x, 35.0);
}

TEST_F(Auftraege, BehaltenerModusPlatziertKeineSprites) {
    Baue(false);
    // The data folder holds no pixel sheet, so there is no manager for sprites and the request
    // below returns 0.
    EXPECT_EQ(zeichnen->GibSprites(), nullptr);
    EXPECT_EQ(zeichnen->PixelSprite(500, 2000, 6, 3, P(9, 9), 10, 0, 1), 0u);
    // Even with a sprite manager at hand: no collection, no sprite.
    CQSprite sprites;
    const CQFarbEintrag* palette = fenster->GibPalette();
    // The sprite manager is passed in directly, to show that the refusal comes from the kept mode
    // itself and not from the missing manager.
    EXPECT_EQ(Layer(500, 2000)->PixelSprite(false, palette, 0, &sprites, 6, 3, P(9, 9), 10, 0, 1),
              0u);
    EXPECT_EQ(zeichnen->FindeEbene(500)->SpriteAusschnitt(false, palette, &sprites, 2000, 7,
                                                          "Pixel1", sf::IntRect(0, 0, 17, 17),
                                                          P(9, 9), 10, 1, 0, 1),
              0u);
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 0u);
}

// ---- sprites from the pixel sheets (need a display for textures) ----

class PixelSprites : public Auftraege {
protected:
    void SetUp() override {
        // Calls the base of Auftraege and skips Auftraege::SetUp, because the sheets must be on
        // disk before a manager is built. Each test does that through BaueMitBlaettern. TearDown
        // also works after a skip, since resetting empty pointers does nothing.
        DatenOrdnerTest::SetUp();
        if (!HatBildschirm())
            GTEST_SKIP() << "no DISPLAY: texture test skipped";
    }
    // Sheets of the size the cells need, then the manager.
    void BaueMitBlaettern(bool mitPixel2) {
        std::filesystem::create_directories("Texturen");
        sf::Image bild;
        // Seven cells of 18 pixels make 126, which covers the cells used here. The second sheet
        // needs three cells of 36, so 108.
        bild.create(126, 126, sf::Color(200, 10, 10));
        ASSERT_TRUE(bild.saveToFile("Texturen/$Pixel1$.png"));
        if (mitPixel2) {
            bild.create(108, 108, sf::Color(10, 200, 10));
            ASSERT_TRUE(bild.saveToFile("Texturen/$Pixel2$.png"));
        }
        // Comes after the files are written: the manager looks for its sheets while it is being
        // built, and without them GibSprites would return null.
        Baue(true);
        ASSERT_NE(zeichnen->GibSprites(), nullptr);
    }
    const SpriteInstanz* Instanz(uint32_t nr) const { return zeichnen->GibSprites()->Finde(nr); }
};

TEST_F(PixelSprites, ZelleAusDemBlattAnEbeneUndLayer) {
    BaueMitBlaettern(true);
    // A sprite request returns the id it was given when it succeeds and 0 when it does not, so 0
    // cannot serve as a usable id.
    EXPECT_EQ(zeichnen->PixelSprite(500, 2000, 7, 1004, P(60, 70), 4, 0.5, 1), 7u);
    EXPECT_EQ(zeichnen->PixelSprite(500, 999, 8, 11, P(60, 70), 4, 0, 2), 8u);
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 0u);  // sprites are counted per frame

    const SpriteInstanz* a = Instanz(7);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->Textur, nullptr);
    ASSERT_NE(a->Textur->Ausschnitt, nullptr);
    // Kind 1004 is the fifth cell of the second sheet: row 1, column 1 in steps of 36.
    EXPECT_EQ(*a->Textur->Ausschnitt, sf::IntRect(36, 36, 35, 35));
    EXPECT_EQ(a->Ebene, 500);
    EXPECT_EQ(a->Layer, 2000);
    // Size 4 was asked for, which is below what this kind allows, so the minimum is raised to 8.
    EXPECT_DOUBLE_EQ(a->MinGroesse, 8.0);
    EXPECT_EQ(a->Farbe, Farbe(227));  // colour 1 of layer 2000

    const SpriteInstanz* b = Instanz(8);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(*b->Textur->Ausschnitt, sf::IntRect(54, 18, 17, 17));
    // Layer 999 does not exist on plane 500, so the sprite sits on the fallback layer 3000 and
    // takes its colour from there.
    EXPECT_EQ(b->Layer, 3000);
    EXPECT_DOUBLE_EQ(b->MinGroesse, 7.0);
    EXPECT_EQ(b->Farbe, Farbe(253));  // colour 2 of layer 3000
    // Placing a sprite also links the layer's collection to the sprite manager; that is how the
    // layer gets to draw it.
    EXPECT_EQ(Sammlung(500, 2000).GibSprites(), zeichnen->GibSprites());
}

TEST_F(PixelSprites, OhneZweitesBlattKeineGrossenArten) {
    BaueMitBlaettern(false);
    // Kinds from 1000 on need the second sheet. They fail with 0 and leave no instance behind,
    // while kind 3 from the first sheet still works.
    EXPECT_EQ(zeichnen->PixelSprite(500, 2000, 7, 1000, P(60, 70), 4, 0, 1), 0u);
    EXPECT_EQ(zeichnen->PixelSprite(500, 2000, 8, 1004, P(60, 70), 4, 0, 1), 0u);
    EXPECT_EQ(zeichnen->PixelSprite(500, 2000, 9, 3, P(60, 70), 4, 0, 1), 9u);
    EXPECT_EQ(zeichnen->GibSprites()->GibInstanzen().size(), 1u);
}

TEST_F(PixelSprites, DieselbeIdSchneidetKeinZweitesMal) {
    BaueMitBlaettern(false);
    ASSERT_EQ(zeichnen->PixelSprite(500, 2000, 7, 3, P(60, 70), 4, 0, 1), 7u);
    // Comparing the address shows that the second request did not make a new texture entry;
    // comparing only the cell could miss a new entry with equal contents.
    const SpriteTextur* vorher = Instanz(7)->Textur;
    // Kind 1004 could not be cut at all (no second sheet): the id still
    // holds its first sprite.
    EXPECT_EQ(zeichnen->PixelSprite(500, 2000, 7, 1004, P(80, 90), 4, 0, 1), 7u);
    EXPECT_EQ(Instanz(7)->Textur, vorher);
    EXPECT_EQ(*Instanz(7)->Textur->Ausschnitt, sf::IntRect(36, 0, 17, 17));

    CQZnEbene* ebene = zeichnen->FindeEbene(400);
    const sf::IntRect bereich(18, 0, 17, 17);
    const CQFarbEintrag* palette = fenster->GibPalette();
    CQSprite* sprites = zeichnen->GibSprites();
    EXPECT_EQ(ebene->SpriteAusschnitt(false, palette, sprites, 1003, 11, "Pixel1", bereich,
                                      P(1, 2), 5, 1, 0, 1),
              11u);
    // The sheet name is unknown, yet the call succeeds: id 11 already has its sprite, so the name
    // is not needed any more. With a new id the same name gives 0, as the next test shows.
    EXPECT_EQ(ebene->SpriteAusschnitt(false, palette, sprites, 1003, 11, "Unbekannt", bereich,
                                      P(1, 2), 5, 1, 0, 1),
              11u);
    EXPECT_EQ(*Instanz(11)->Textur->Ausschnitt, bereich);
    EXPECT_EQ(Instanz(11)->Ebene, 400);
    EXPECT_EQ(Instanz(11)->Layer, 1003);
}

TEST_F(PixelSprites, PlatzierungenDieNichtsSetzen) {
    BaueMitBlaettern(false);
    CQZnEbene* ebene = zeichnen->FindeEbene(400);
    const CQFarbEintrag* palette = fenster->GibPalette();
    CQSprite* sprites = zeichnen->GibSprites();
    const sf::IntRect bereich(0, 0, 17, 17);
    // Pixel flag, empty or unknown name, no texture, no sprite manager.
    EXPECT_EQ(ebene->SpriteAusschnitt(true, palette, sprites, 1003, 1, "Pixel1", bereich, P(1, 2),
                                      5, 1, 0, 1),
              0u);
    EXPECT_EQ(ebene->SpriteAusschnitt(false, palette, sprites, 1003, 2, "", bereich, P(1, 2), 5,
                                      1, 0, 1),
              0u);
    EXPECT_EQ(ebene->SpriteAusschnitt(false, palette, sprites, 1003, 3, "Unbekannt", bereich,
                                      P(1, 2), 5, 1, 0, 1),
              0u);
    EXPECT_EQ(ebene->Sprite(false, palette, sprites, 1003, 4, "X", nullptr, P(1, 2), 5, 1, 0, 1),
              0u);
    EXPECT_EQ(Layer(500, 0)->PixelSprite(true, palette, 0, sprites, 5, 3, P(1, 2), 5, 0, 1), 0u);
    EXPECT_EQ(Layer(500, 2000)->PixelSprite(false, palette, 0, nullptr, 6, 3, P(1, 2), 5, 0, 1),
              0u);
    // A refused request must not leave a half-made instance under its id, as a later request with
    // that id would find it and reuse it.
    EXPECT_TRUE(zeichnen->GibSprites()->GibInstanzen().empty());
}

TEST_F(PixelSprites, SpriteMitGeliehenerTextur) {
    BaueMitBlaettern(false);
    sf::Texture textur;
    ASSERT_TRUE(textur.create(20, 10));
    // Plane and layer fall back for sprites as they do for pixels: 55 and 999 become 20 and 107.
    EXPECT_EQ(zeichnen->Sprite(55, 999, 12, "Eigen_3_4_40", &textur, P(30, 40), 10, 2, 0.5, 1),
              12u);
    const SpriteInstanz* instanz = Instanz(12);
    ASSERT_NE(instanz, nullptr);
    EXPECT_EQ(instanz->Ebene, 20);
    EXPECT_EQ(instanz->Layer, 107);
    // The instance points at the caller's texture itself. It is not copied, so it has to stay
    // alive as long as the sprite is drawn.
    EXPECT_EQ(instanz->Textur->Textur, &textur);
    EXPECT_EQ(instanz->Farbe, Farbe(181));  // colour 1 of layer 107
}

// ---- A frame after frame of the same requests reuses what the last one made ----

namespace {

// A list whose points carry names longer than a string keeps in place.
std::unique_ptr<CQPkListe> BenannteListe() {
    auto liste = Liste(3, 6);
    // Copying such a name into a fresh string has to allocate. The allocation counter therefore
    // notices if a frame copies the points into new objects instead of reusing the old ones.
    for (CQPunkt* p : *liste->pListe) p->sName = "RStandardAsteroid";
    return liste;
}

}  // namespace

TEST_F(Auftraege, BehaltenFolgenderFrameAllokiertNichts) {
    Baue(false);
    const CQFarbEintrag* palette = fenster->GibPalette();
    CQZnLayer* layer = Layer(100, 1002);
    auto liste = BenannteListe();
    // The x value changes from call to call, so an object left over from an earlier frame can be
    // told from one that was filled again.
    const auto frame = [&](double x) {
        ASSERT_TRUE(zeichnen->Pixel(100, 1002, 0, 4, P(x, 9), 1));
        ASSERT_TRUE(zeichnen->Linie(100, 1002, 0, P(x, 1), P(5, 5), 1, 2, 0));
        ASSERT_TRUE(zeichnen->PLinie(100, 1002, 0, false, liste.get(), nullptr, 1, 2, 0));
        ASSERT_TRUE(zeichnen->Text(false, 100, 1002, 0, "Hallo", "LU", P(x, 300), 9, 1, 2));
        ASSERT_TRUE(layer->DreiEckAusPunkten(true, palette, 0, P(x, 1), P(9, 1), P(5, 8), 1, 2));
        // The triangle went straight to the layer and bypassed the manager's counting, so it is
        // counted here by hand.
        zeichnen->ZaehleAuftrag(zeichnen->FindeEbene(100));
    };
    // The first frame may allocate. It fills the stock of objects, points and strings that the
    // later ones draw on, so the counter starts after it.
    frame(1.0);
    zeichnen->ZeichneFrame();
    ZaehlNeu zaehler;
    frame(2.0);
    // Ends the frame without painting it. The objects must be available for reuse on this path as
    // well as after ZeichneFrame.
    zeichnen->RuckSetzen();
    frame(3.0);
    EXPECT_EQ(zaehler.Anzahl(), 0);

    // The reused objects hold this frame's values.
    ASSERT_EQ(layer->Objekte.size(), 5u);
    EXPECT_DOUBLE_EQ(layer->Objekte[0]->Punkt1->x, 3.0);
    EXPECT_DOUBLE_EQ(layer->Objekte[1]->Punkt1->x, 3.0);
    ASSERT_EQ(layer->Objekte[2]->Liste->size(), 6u);
    EXPECT_EQ((*layer->Objekte[2]->Liste)[5]->sName.GibText(), "RStandardAsteroid");
    EXPECT_DOUBLE_EQ((*layer->Objekte[2]->Liste)[5]->x, 55.0);
    EXPECT_EQ(layer->Objekte[3]->Text->GibText(), "Hallo");
    EXPECT_DOUBLE_EQ(layer->Objekte[4]->Punkt3->y, 8.0);
}

// Counts that swing from frame to frame (down to half), and a pixel's
// object taken for a line, allocate nothing once the layer has seen the
// larger frame.
TEST_F(Auftraege, BehaltenWechselndeAnzahlAllokiertNichts) {
    Baue(false);
    CQZnLayer* layer = Layer(100, 1002);
    const auto pixel = [&](int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(zeichnen->Pixel(100, 1002, 0, 4, P(i, 9), 1));
    };
    // The largest frame comes first and sets the stock at three objects. Smaller frames after it
    // must not shrink that stock, or the return to three would allocate.
    pixel(3);
    zeichnen->RuckSetzen();
    ZaehlNeu zaehler;
    pixel(2);
    zeichnen->RuckSetzen();
    pixel(3);
    zeichnen->RuckSetzen();
    // A line needs a second point, which a pixel does not have. The count must stay 0 all the
    // same, so that point has to come from what the layer already holds.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(zeichnen->Linie(100, 1002, 0, P(i, 1), P(5, 5), 1, 2, 0));
    EXPECT_EQ(zaehler.Anzahl(), 0);
    ASSERT_EQ(layer->Objekte.size(), 3u);
    EXPECT_DOUBLE_EQ(layer->Objekte[2]->Punkt2->x, 5.0);
}

TEST_F(Auftraege, BehaltenWiederverwendetesObjektIstWieNeu) {
    Baue(false);
    CQZnLayer* layer = Layer(100, 1002);
    // A line and a list first; the next frame asks for a pixel and a borrowed
    // list in their places.
    auto liste = BenannteListe();
    // Id 7 and style 3 differ on purpose from what the pixel is expected to show later, so values
    // left behind by the line would be noticed.
    ASSERT_TRUE(zeichnen->Linie(100, 1002, 7, P(1, 1), P(5, 5), 1, 2, 3));
    ASSERT_TRUE(zeichnen->PLinie(100, 1002, 0, false, liste.get(), nullptr, 1, 2, 0));
    zeichnen->ZeichneFrame();
    ASSERT_TRUE(zeichnen->Pixel(100, 1002, 0, 4, P(9, 9), 1));
    ASSERT_TRUE(zeichnen->PLinie(100, 1002, 0, true, liste.get(), nullptr, 1, 2, 0));
    ASSERT_EQ(layer->Objekte.size(), 2u);

    const CQZnObjekt& pixel = *layer->Objekte[0];
    EXPECT_EQ(pixel.Art, CQZnObjekt::ArtPixel);
    EXPECT_EQ(pixel.Name.GibText(), "Pixel");
    EXPECT_EQ(pixel.Kennung, 0);
    EXPECT_EQ(pixel.SymbolArt, 4);
    // The pixel request has no style, so the field must be back at 127 and not still hold the
    // line's 3.
    EXPECT_EQ(pixel.Stil, 127);
    EXPECT_FALSE(pixel.Gemalt);
    ASSERT_NE(pixel.Punkt1, nullptr);
    EXPECT_DOUBLE_EQ(pixel.Punkt1->x, 9.0);
    // The line's second point must be gone from the object's view. Code that tests the pointers to
    // see what an object has would otherwise find a leftover.
    EXPECT_EQ(pixel.Punkt2, nullptr);
    EXPECT_EQ(pixel.Text, nullptr);

    const CQZnObjekt& geliehen = *layer->Objekte[1];
    EXPECT_EQ(geliehen.FremdListe, liste->pListe);
    // The slot held a copied list before. Both pointers must not be set together, or it would be
    // unclear which points to paint.
    EXPECT_EQ(geliehen.Liste, nullptr);
}

TEST_F(Auftraege, DirektFolgenderFrameAllokiertNichts) {
    auto liste = BenannteListe();
    const auto frame = [&] {
        ASSERT_TRUE(zeichnen->PLinie(900, 1000, 0, false, liste.get(), nullptr, 1, 3, 0));
        ASSERT_TRUE(zeichnen->Linie(900, 1000, 0, P(1, 1), P(5, 5), 1, 2, 0));
    };
    // Lets the batches grow once; after ZeichneFrame they must keep their memory, so an equal
    // frame fits in without a new allocation.
    frame();
    zeichnen->ZeichneFrame();
    ZaehlNeu zaehler;
    frame();
    EXPECT_EQ(zaehler.Anzahl(), 0);
    // Read in place, drawn as before: the outlines of the two triangles of
    // the six points, one array of twelve vertices.
    const CQDrawSfmlPolyLines* batch = Sammlung(900, 1000).GibPolyLines();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->AnzahlFelder(), 1u);
    // Two triangles with three edges each and two vertices per edge make 12.
    EXPECT_EQ(batch->AnzahlPunkte(), 12u);
}

// ---- the added drawing requests: arc with style, arrow head, text object ----

namespace {
constexpr int32_t kVorne = 20;       // the technical displays' plane
constexpr int32_t kFensterLayer = 10001;
}  // namespace

// The repaint of a frame, object by object as the manager does it, without
// ending the frame.
void Auftraege::Male(CQZnLayer& layer) const {
    // Hands every object the layer's own colours, style and text size, which replace the
    // placeholders. The objects stay in the list, so tests can look at them afterwards.
    for (CQZnObjekt* o : layer.Objekte)
        o->Zeichne(zeichnen->GibMaler(), layer.Farbe1, layer.Farbe2, layer.Stil, layer.TextGroesse);
}

// A kept arc holds the second colour it was given; 2 becomes the layer's own
// only when it is painted. Painted at once it counts like any request.
TEST_F(Auftraege, BogenMitStilBehaeltStil2BisZumMalen) {
    Baue(false);
    CQZnLayer* layer = Layer(kVorne, kFensterLayer);
    ASSERT_TRUE(zeichnen->BogenMitStil(kVorne, kFensterLayer, 127, P(100, 100), 40, kPi, 2 * kPi,
                                       251, 2, 127));
    ASSERT_EQ(layer->Objekte.size(), 1u);
    const CQZnObjekt& bogen = *layer->Objekte[0];
    EXPECT_EQ(bogen.Art, CQZnObjekt::ArtBogen);
    EXPECT_EQ(bogen.Kennung, 127);
    EXPECT_EQ(bogen.Farbe, 251);
    EXPECT_EQ(bogen.FuellFarbe, 2);
    EXPECT_EQ(bogen.Stil, 127);
    EXPECT_DOUBLE_EQ(bogen.Zahl4, 40.0);
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 1u);
    // Guards the check below: if the layer's second colour were 2 itself, a placeholder that was
    // not replaced would go unnoticed.
    ASSERT_NE(layer->Farbe2, 2);
    Male(*layer);
    // Painting writes the resolved colour and style back into the object. The reference is still
    // valid here because Male does not end the frame.
    EXPECT_EQ(bogen.FuellFarbe, layer->Farbe2);
    EXPECT_EQ(bogen.Stil, layer->Stil);

    // Replaces the manager, so the layer pointer and the object from above are gone. The lines
    // below look the layer up afresh.
    Baue(true);
    ASSERT_TRUE(zeichnen->BogenMitStil(kVorne, kFensterLayer, 127, P(100, 100), 40, kPi, 2 * kPi,
                                       251, 2, 127));
    EXPECT_TRUE(Layer(kVorne, kFensterLayer)->Objekte.empty());
    EXPECT_EQ(Layer(kVorne, kFensterLayer)->Anzahl, 1u);
}

// Every direction code makes its object; only 1 to 4 paint.
TEST_F(Auftraege, DreiEckMachtArt10UndMaltNurCodes1Bis4) {
    Baue(false);
    CQZnLayer* layer = Layer(kVorne, kFensterLayer);
    const int32_t codes[] = {0, 1, 2, 3, 4, 5};
    for (int32_t code : codes) ASSERT_TRUE(zeichnen->DreiEck(kVorne, kFensterLayer, 0, P(50, 60), 6, code));
    // Codes 0 and 5 are accepted and kept like the others, so success of the request says nothing
    // about whether an arrow will appear.
    ASSERT_EQ(layer->Objekte.size(), 6u);
    Male(*layer);
    for (std::size_t i = 0; i < 6; ++i) {
        const CQZnObjekt& o = *layer->Objekte[i];
        SCOPED_TRACE(codes[i]);
        EXPECT_EQ(o.Art, CQZnObjekt::ArtGSDreiEck);
        EXPECT_EQ(o.Name.GibText(), "GSDreiEck");
        EXPECT_EQ(o.Kennung, 0);
        // The request has no colour argument; 253 is set by the method itself.
        EXPECT_EQ(o.Farbe, 253);
        EXPECT_DOUBLE_EQ(o.Zahl1, 6.0);
        EXPECT_DOUBLE_EQ(o.Zahl4, codes[i]);
        EXPECT_EQ(o.Punkt1->IntX(), 50);
        // Tells the cases apart after painting: for codes 0 and 5 the paint call leaves the object
        // marked as not painted.
        EXPECT_EQ(o.Gemalt, codes[i] >= 1 && codes[i] <= 4);
    }

    Baue(true);
    EXPECT_TRUE(zeichnen->DreiEck(kVorne, kFensterLayer, 0, P(50, 60), 6, 3));
    // In direct mode the request is counted although no object is made.
    EXPECT_TRUE(Layer(kVorne, kFensterLayer)->Objekte.empty());
    EXPECT_EQ(zeichnen->GibZeichenZahl(), 1u);
}

// A text object is kept in kept mode and painted in the pixel font at once
// in direct mode; an empty one adds nothing and succeeds.
TEST_F(Auftraege, TextObjektImmerMitPixelFlag) {
    for (const bool direkt : {false, true}) {
        SCOPED_TRACE(direkt);
        Baue(direkt);
        CQZnLayer* layer = Layer(kVorne, kFensterLayer);
        // Empty text returns true, yet neither the manager nor the layer counts it. Callers can
        // pass empty values without treating them as errors.
        EXPECT_TRUE(zeichnen->TextObjekt(kVorne, kFensterLayer, 127, "", "MO", P(10, 10), 9, 255, 248));
        EXPECT_EQ(zeichnen->GibZeichenZahl(), 0u);
        EXPECT_EQ(layer->Anzahl, 0u);
        ASSERT_TRUE(zeichnen->TextObjekt(kVorne, kFensterLayer, 127, "1.250", "MO", P(10, 10), 9,
                                         255, 248));
        EXPECT_EQ(zeichnen->GibZeichenZahl(), 1u);
        if (direkt) {
            EXPECT_TRUE(layer->Objekte.empty());
        } else {
            ASSERT_EQ(layer->Objekte.size(), 1u);
            // The caller passes no pixel flag, yet the kept object is of the pixel text kind, so
            // it is painted in that font later as well.
            EXPECT_EQ(layer->Objekte[0]->Art, CQZnObjekt::ArtPixelText);
            EXPECT_EQ(layer->Objekte[0]->FuellFarbe, 248);
        }
    }
}

// ---- ports and pipes ----

namespace {

// The default stream format drops trailing zeros: 162.0 becomes "162" and 198.5 stays "198.5".
// That keeps the expected strings below short.
std::string Zahl(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
std::string Ort(const CQPunkt& p) { return Zahl(p.x) + "," + Zahl(p.y); }

// The request as a short line: "K centre radius ring/fill", "D corner size
// code", "L from to colour".
std::string Beschreibe(const CQZnObjekt& o) {
    // A kind not listed here turns into "?" and its number, so an unexpected request makes the
    // comparison fail with a readable hint instead of being passed over.
    switch (o.Art) {
    case CQZnObjekt::ArtKreis:
        return "K " + Ort(*o.Punkt1) + " " + std::to_string(o.Radius) + " " +
               std::to_string(o.Farbe) + "/" + std::to_string(o.FuellFarbe);
    case CQZnObjekt::ArtGSDreiEck:
        return "D " + Ort(*o.Punkt1) + " " + Zahl(o.Zahl1) + " " + Zahl(o.Zahl4);
    case CQZnObjekt::ArtLinie:
        return "L " + Ort(*o.Punkt1) + " " + Ort(*o.Punkt2) + " " + std::to_string(o.Farbe);
    default:
        return "? " + std::to_string(o.Art);
    }
}

using AnschlussAufruf = std::function<void(CQZeichnen&, CQPunkt*, CQPunkt*, CQPunkt*)>;

// One symbol with the requests it must produce. Each call gets three point slots; a symbol that
// hands back fewer ignores the rest.
struct AnschlussFall {
    const char* name;
    AnschlussAufruf aufruf;
    std::vector<std::string> auftraege;  // in drawing order
    std::vector<std::string> punkte;     // the points handed back, in argument order
};

class Anschluesse : public Auftraege, public ::testing::WithParamInterface<AnschlussFall> {};

const CQPunkt kA(100.0, 200.0);
const CQPunkt kB(150.0, 200.0);
constexpr double kWand = 3.0;   // the border width
constexpr double kRing = 4.5;   // 1.5 border widths
constexpr double kPfeil = 6.0;  // 2 border widths
// The two wall lines of a tube from kA to the ring round kB.
const char* const kWandOben = "L 100,198.5 145.5,198.5 253";
// The walls run half a border width to either side of the axis, 200 - 1.5 and 200 + 1.5, and stop
// at the ring: 150 - 4.5 = 145.5.
const char* const kWandUnten = "L 100,201.5 145.5,201.5 253";

// A direction connector from a to kB, the point handed back in the first place.
AnschlussAufruf Richtung(int32_t richtung, const CQPunkt& a = kA) {
    // Captures the start point by value, because the lambda lives on in the test table after this
    // call. Directions 1 and 3 put the arrow above and below kB. Direction 2 puts it at 156 if kB
    // lies right of the start, otherwise at 144. An unknown code such as 9 also ends up on the
    // left. The arrow is drawn 6 away from kB, the point handed back lies 12 away.
    return [richtung, a](CQZeichnen& z, CQPunkt* p, CQPunkt*, CQPunkt*) {
        z.AnschlussRichtung(kVorne, kFensterLayer, 0, richtung, a, kB, kWand, kRing, kPfeil, p);
    };
}

}  // namespace

// Drawn with the points given and again without: the same requests.
TEST_P(Anschluesse, ZeichnetUndGibtDiePfeilOrte) {
    const AnschlussFall& fall = GetParam();
    for (const bool mitPunkten : {true, false}) {
        SCOPED_TRACE(mitPunkten);
        Baue(false);
        // None of the expected points is at -1, so a point that was not written shows up as
        // "-1,-1" in the comparison.
        CQPunkt p[3] = {CQPunkt(-1.0, -1.0), CQPunkt(-1.0, -1.0), CQPunkt(-1.0, -1.0)};
        if (mitPunkten)
            fall.aufruf(*zeichnen, &p[0], &p[1], &p[2]);
        else
            fall.aufruf(*zeichnen, nullptr, nullptr, nullptr);
        std::vector<std::string> auftraege;
        // The layer keeps its objects in the order of the requests, so this also checks what is
        // drawn over what.
        for (const CQZnObjekt* o : Layer(kVorne, kFensterLayer)->Objekte) {
            EXPECT_EQ(o->Kennung, 0);
            auftraege.push_back(Beschreibe(*o));
        }
        EXPECT_EQ(auftraege, fall.auftraege);
        // Without points there is nothing more to compare; that pass shows that null pointers are
        // accepted and change no request.
        if (!mitPunkten) continue;
        std::vector<std::string> punkte;
        for (std::size_t i = 0; i < fall.punkte.size(); ++i) {
            punkte.push_back(Ort(p[i]));
            // The points were built with -1, so their integer coordinates must be updated together
            // with the new position, rounded and not cut.
            EXPECT_EQ(p[i].IntX(), Runde(p[i].x));
        }
        EXPECT_EQ(punkte, fall.punkte);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Symbole, Anschluesse,
    ::testing::Values(
        AnschlussFall{"DreifachRechts",
                      [](CQZeichnen& z, CQPunkt* a, CQPunkt* b, CQPunkt* c) {
                          // The arrows sit 12 from kB, twice the arrow size: 162 to the right, 188
                          // and 212 on the other axis. The ring radius 4.5 is cut to 4. The points
                          // come back in a different order from the drawing: 188 first, then the
                          // side arrow, then 212.
                          z.AnschlussDreifach(kVorne, kFensterLayer, 0, kA, kB, kWand, kRing,
                                              kPfeil, a, b, c);
                      },
                      {"K 150,200 4 253/177", "D 162,200 6 2", "D 150,188 6 1", "D 150,212 6 3",
                       kWandOben, kWandUnten},
                      {"150,188", "162,200", "150,212"}},
        AnschlussFall{"DreifachLinks",
                      [](CQZeichnen& z, CQPunkt* a, CQPunkt* b, CQPunkt* c) {
                          // With the start to the right of kB the symbol is mirrored: the side
                          // arrow moves to 150 - 12 = 138 with code 4, and the walls stop at 150 +
                          // 4.5 = 154.5.
                          z.AnschlussDreifach(kVorne, kFensterLayer, 0, CQPunkt(200.0, 200.0), kB,
                                              kWand, kRing, kPfeil, a, b, c);
                      },
                      {"K 150,200 4 253/177", "D 138,200 6 4", "D 150,188 6 1", "D 150,212 6 3",
                       "L 200,198.5 154.5,198.5 253", "L 200,201.5 154.5,201.5 253"},
                      {"150,188", "138,200", "150,212"}},
        AnschlussFall{"SenkrechtVonRechts",
                      [](CQZeichnen& z, CQPunkt* a, CQPunkt*, CQPunkt*) {
                          // Two arrows are drawn, but a single point is handed back, that of the
                          // arrow at y = 212, in the first slot.
                          z.AnschlussSenkrecht(kVorne, kFensterLayer, 0, CQPunkt(200.0, 200.0), kB,
                                               kWand, kRing, kPfeil, a);
                      },
                      {"K 150,200 4 253/177", "D 150,188 6 1", "D 150,212 6 3",
                       "L 200,198.5 145.5,198.5 253", "L 200,201.5 145.5,201.5 253"},
                      {"150,212"}},
        AnschlussFall{"WaagrechtRechts",
                      [](CQZeichnen& z, CQPunkt* a, CQPunkt*, CQPunkt*) {
                          // Has one arrow, placed on the far side of kB as seen from the start:
                          // 150 + 12 = 162. That is also the point handed back.
                          z.AnschlussWaagrecht(kVorne, kFensterLayer, 0, kA, kB, kWand, kRing,
                                               kPfeil, a);
                      },
                      {"K 150,200 4 253/177", "D 162,200 6 2", kWandOben, kWandUnten},
                      {"162,200"}},
        AnschlussFall{"RichtungOben", Richtung(1),
                      {"K 150,200 4 253/185", "D 150,194 6 3", kWandOben, kWandUnten}, {"150,188"}},
        AnschlussFall{"RichtungUnten", Richtung(3),
                      {"K 150,200 4 253/185", "D 150,206 6 1", kWandOben, kWandUnten}, {"150,212"}},
        AnschlussFall{"RichtungRechtsNebenA", Richtung(2),
                      {"K 150,200 4 253/185", "D 156,200 6 4", kWandOben, kWandUnten}, {"162,200"}},
        // B straight above A is not right of it: the arrow goes left.
        AnschlussFall{"RichtungRechtsUeberA",
                      Richtung(2, CQPunkt(150.0, 300.0)),
                      {"K 150,200 4 253/185", "D 144,200 6 2", "L 150,298.5 154.5,198.5 253",
                       "L 150,301.5 154.5,201.5 253"},
                      {"138,200"}},
        AnschlussFall{"RichtungUnbekannt", Richtung(9),
                      {"K 150,200 4 253/185", "D 144,200 6 2", kWandOben, kWandUnten}, {"138,200"}},
        AnschlussFall{"RohrGeschlossen",
                      [](CQZeichnen& z, CQPunkt*, CQPunkt*, CQPunkt*) {
                          // Width 2 puts the walls at y = 1 and y = -1, and the inset of 2
                          // shortens them to run from 2 to 98. A closed pipe gets two more lines
                          // across its ends.
                          z.Rohr(kVorne, kFensterLayer, 0, CQPunkt(0.0, 0.0), CQPunkt(100.0, 0.0),
                                 2.0, 2.0, false);
                      },
                      {"L 2,1 98,1 253", "L 2,-1 98,-1 253", "L 2,1 2,-1 253", "L 98,1 98,-1 253"},
                      {}},
        AnschlussFall{"RohrOffenSenkrecht",
                      [](CQZeichnen& z, CQPunkt*, CQPunkt*, CQPunkt*) {
                          // Without inset the walls run the full length from 0 to 50, and an open
                          // pipe has no lines across the ends. For a vertical pipe the offset goes
                          // into x: 10 - 1 and 10 + 1.
                          z.Rohr(kVorne, kFensterLayer, 0, CQPunkt(10.0, 0.0), CQPunkt(10.0, 50.0),
                                 2.0, 0.0, true);
                      },
                      {"L 9,0 9,50 253", "L 11,0 11,50 253"},
                      {}}),
    [](const ::testing::TestParamInfo<AnschlussFall>& info) { return std::string(info.param.name); });
