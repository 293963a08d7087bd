/*
 * Checks line drawing pixel by pixel on a 20 by 20 headless window: exact rasters, clipping at the
 * edges, 32-bit extremes, dash patterns, palette lookup and span lists. Most cases go through the
 * fixture's Linie, which draws into a fresh collection, checks what holds for every line and hands
 * back the pixel set to compare. It also leaves the vertex count of the latest call in the
 * fixture, so that count must be read before the next draw. Tests on palette, spans or rejected
 * calls use a collection of their own, because they inspect it or the painter directly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <memory>
#include <vector>

#include "draw/CQDrawSfmlDrawCollection.h"
#include "draw/CQMalenSfml.h"
#include "draw/CQSfmlWindow.h"
#include "tests/common/FallName.h"
#include "tests/common/PixelMenge.h"

namespace {

constexpr uint8_t kFarbe = 9;

class CQPixel_LinTest : public ::testing::Test {
protected:
    void SetUp() override {
        fenster = KopflosesFenster(20, 20);
        maler = std::make_unique<CQMalenSfml>(fenster.get(), true);
    }

    // Draws the line into a fresh collection; its pixels.
    PixelOrte Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t stil = 0,
                    bool* ergebnis = nullptr) {
        // A new collection per call keeps pixels of earlier lines out of the result, so one test
        // can draw many lines in a row.
        CQDrawSfmlDrawCollection sammlung;
        const bool gezeichnet = maler->Linie(&sammlung, nullptr, x1, y1, x2, y2, kFarbe, stil);
        if (ergebnis)
            *ergebnis = gezeichnet;
        PixelMenge menge(sammlung);
        EXPECT_TRUE(menge.NurPixelMitten());
        // The set merges equal positions while the count covers every vertex, so the two differ as
        // soon as one pixel is emitted twice.
        EXPECT_EQ(menge.Anzahl(), menge.Orte().size()) << "pixel drawn twice";
        anzahl = menge.Anzahl();
        return menge.Orte();
    }

    // Both ends are included: Zeile(2, 6, 9) is four pixels. With von greater than bis the set is
    // empty.
    static PixelOrte Zeile(int32_t y, int32_t von, int32_t bis) {
        PixelOrte orte;
        for (int32_t x = von; x <= bis; ++x)
            orte.insert({x, y});
        return orte;
    }

    // Declared before maler on purpose of lifetime: members are destroyed in reverse order, so the
    // painter, which got this window as a raw pointer, goes first.
    std::unique_ptr<CQSfmlWindow> fenster;
    std::unique_ptr<CQMalenSfml> maler;
    std::size_t anzahl = 0;
};

struct LinienFall {
    int32_t x1, y1, x2, y2;
    PixelOrte erwartet;
};

class LinienPixel : public CQPixel_LinTest, public ::testing::WithParamInterface<LinienFall> {};

TEST_P(LinienPixel, Genau) {
    const LinienFall& f = GetParam();
    // Starts as the opposite of the expected value, so the check cannot pass unless Linie writes
    // the result. The tests for rejected lines start with true for the same reason.
    bool ergebnis = false;
    const PixelOrte orte = Linie(f.x1, f.y1, f.x2, f.y2, 0, &ergebnis);
    EXPECT_TRUE(ergebnis);
    EXPECT_EQ(orte, f.erwartet) << PixelBild(orte, 0, 0, 20, 20);
}

// Half steps stay in the row already reached: from (0,0) to (4,2) the height at x = 1 is 0.5 and
// the pixel is on row 0; from (0,2) to (4,0) it is 1.5 there and the pixel is on row 2. Steep
// lines do the same with columns. Test names are built from the four coordinates alone and must be
// unique, so the same end points cannot be listed twice.
INSTANTIATE_TEST_SUITE_P(Arten, LinienPixel, ::testing::Values(
    LinienFall{5, 5, 5, 5, {{5, 5}}},                                   // one point: kind 1
    LinienFall{10, 3, 2, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}}},
    LinienFall{3, 8, 3, 5, {{3, 5}, {3, 6}, {3, 7}, {3, 8}}},           // vertical, swapped
    LinienFall{0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
    LinienFall{4, 2, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},   // swapped first
    LinienFall{0, 2, 4, 0, {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 0}}},
    LinienFall{0, 0, 2, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},   // steep
    LinienFall{2, 0, 0, 4, {{2, 0}, {2, 1}, {1, 2}, {1, 3}, {0, 4}}},   // steep, falling
    LinienFall{0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}}),  // slope 1: kind 3
    [](const auto& i) { return FallName(i.param.x1, i.param.y1, i.param.x2, i.param.y2); });

TEST_F(CQPixel_LinTest, WaagerechteWirdAufDasFensterGeklippt) {
    EXPECT_EQ(Linie(-10, 5, 30, 5), Zeile(5, 0, 19));
    // The length of this line, 2^32 - 1, does not fit in 32 signed bits, so clipping must not
    // compute it in int32_t.
    EXPECT_EQ(Linie(INT_MIN, 7, INT_MAX, 7), Zeile(7, 0, 19));
    PixelOrte senkrecht;
    for (int32_t y = 0; y < 20; ++y)
        senkrecht.insert({4, y});
    EXPECT_EQ(Linie(4, INT_MAX, 4, INT_MIN), senkrecht);
}

TEST_F(CQPixel_LinTest, DiagonaleWirdAnDenEckenGeklippt) {
    PixelOrte fallend, steigend;
    for (int32_t i = 0; i <= 10; ++i)
        fallend.insert({i, i});
    EXPECT_EQ(Linie(-10, -10, 10, 10), fallend);
    for (int32_t x = 0; x < 20; ++x)
        steigend.insert({x, 19 - x});
    EXPECT_EQ(Linie(-5, 24, 24, -5), steigend);  // crosses both corners

    int32_t x1 = -10, y1 = -10, x2 = 10, y2 = 10;
    // The end points are passed by reference and rewritten: with slope 1, moving the start from
    // column -10 to 0 also moves its row from -10 to 0. The end already lies inside and stays.
    EXPECT_TRUE(maler->KlippeLinie(3, x1, y1, x2, y2, 1.0, 0, 0, 20, 20));
    EXPECT_EQ((std::vector<int32_t>{x1, y1, x2, y2}), (std::vector<int32_t>{0, 0, 10, 10}));
}

TEST_F(CQPixel_LinTest, AussenLiegendeLinieWirdVerworfen) {
    struct Fall { int32_t x1, y1, x2, y2; };
    // Several of these overlap the window in one axis or in their bounding box, so a box test
    // alone would not reject them. The line from (15,-10) follows y = x - 25 and is still at row
    // -6 in column 19.
    for (const Fall& f : {Fall{2, 30, 12, 40},     // below, positive slope
                          Fall{-9, 3, -1, 3},      // left of the window
                          Fall{25, 0, 25, 19},     // right of it
                          Fall{0, -5, 30, -2},     // above, flat
                          Fall{15, -10, 30, 5},    // passes the top right corner outside
                          Fall{-2000000000, -1, 2000000000, -2},
                          Fall{INT_MIN, INT_MAX, INT_MAX, INT_MIN}}) {  // y = -1 - x
        SCOPED_TRACE(f.x1);
        bool ergebnis = true;
        EXPECT_TRUE(Linie(f.x1, f.y1, f.x2, f.y2, 0, &ergebnis).empty());
        EXPECT_FALSE(ergebnis);
    }
}

TEST_F(CQPixel_LinTest, RiesigeKoordinatenOhneUeberlaufUndOhneSchleife) {
    // The end points differ by up to 2^32 - 1, and a loop over the whole line would take billions
    // of steps. Clipping has to come before the walk and use wider arithmetic.
    struct Fall { int32_t x1, y1, x2, y2; };
    // A window row or column holds 20 pixels, a clipped line at most 40.
    for (const Fall& f : {Fall{-2000000000, -2000000000, 2000000000, 2000000000},
                          Fall{-2000000000, 7, 2000000000, 9},
                          Fall{3, -2000000000, 5, 2000000000},
                          Fall{INT_MIN, 0, INT_MAX, 1},
                          Fall{0, INT_MIN, 1, INT_MAX},
                          Fall{INT_MIN + 19, INT_MAX, INT_MAX, INT_MIN + 19},
                          Fall{INT_MAX, INT_MIN + 19, INT_MIN + 19, INT_MAX}}) {
        SCOPED_TRACE(testing::Message() << f.x1 << "," << f.y1 << " " << f.x2 << "," << f.y2);
        bool ergebnis = false;
        const PixelOrte orte = Linie(f.x1, f.y1, f.x2, f.y2, 0, &ergebnis);
        EXPECT_TRUE(ergebnis);
        EXPECT_FALSE(orte.empty());
        EXPECT_LE(anzahl, 40u);
        for (const PixelOrt& p : orte) {
            EXPECT_TRUE(p.first >= 0 && p.first < 20 && p.second >= 0 && p.second < 20)
                << p.first << "," << p.second;
        }
    }
    // The big diagonal is the window's diagonal.
    PixelOrte diagonale;
    for (int32_t i = 0; i < 20; ++i)
        diagonale.insert({i, i});
    EXPECT_EQ(Linie(-2000000000, -2000000000, 2000000000, 2000000000), diagonale);
    PixelOrte gegen;  // y = 18 - x
    for (int32_t x = 0; x <= 18; ++x)
        gegen.insert({x, 18 - x});
    // The coordinates of each end add up to INT_MIN + 19 + INT_MAX = 18, which gives the line y =
    // 18 - x and 19 visible pixels.
    EXPECT_EQ(Linie(INT_MIN + 19, INT_MAX, INT_MAX, INT_MIN + 19), gegen);
}

TEST_F(CQPixel_LinTest, GeklippteLinienBleibenAufIhrerGeraden) {
    // Lines from well outside into and across the window: every pixel drawn
    // lies in the window, within the segment's box and next to its line.
    std::mt19937 zufall(12345);
    // The seed fixes the generator's numbers, but the standard leaves the distribution's mapping
    // to the library, so the lines tested can differ between platforms.
    std::uniform_int_distribution<int32_t> wert(-60, 80);
    for (int i = 0; i < 3000; ++i) {
        const int32_t x1 = wert(zufall), y1 = wert(zufall), x2 = wert(zufall), y2 = wert(zufall);
        SCOPED_TRACE(testing::Message() << x1 << "," << y1 << " " << x2 << "," << y2);
        const PixelOrte orte = Linie(x1, y1, x2, y2);
        const double dx = x2 - x1, dy = y2 - y1;
        const double laenge = std::hypot(dx, dy);
        for (const PixelOrt& p : orte) {
            ASSERT_TRUE(p.first >= 0 && p.first < 20 && p.second >= 0 && p.second < 20);
            ASSERT_GE(p.first, std::min(x1, x2) - 1);
            ASSERT_LE(p.first, std::max(x1, x2) + 1);
            ASSERT_GE(p.second, std::min(y1, y2) - 1);
            ASSERT_LE(p.second, std::max(y1, y2) + 1);
            // Both ends can fall on the same point; the distance below would then divide by zero.
            if (laenge > 0) {
                // Cross product of the line's direction and the vector to the pixel, divided by
                // the length: the perpendicular distance in pixels.
                const double abstand = std::fabs(dy * (p.first - x1) - dx * (p.second - y1)) / laenge;
                ASSERT_LE(abstand, 1.5) << p.first << "," << p.second;
            }
        }
    }
}

TEST_F(CQPixel_LinTest, StrichMusterTabelle) {
    struct Fall { uint8_t stil; int32_t strich, luecke; };
    for (const Fall& f : {Fall{0, 0, 0}, Fall{1, 1, 3}, Fall{2, 2, 3}, Fall{3, 3, 7},
                          Fall{4, 4, 6}, Fall{5, 5, 11}, Fall{6, 8, 12}, Fall{7, 10, 10},
                          Fall{8, 8, 12}, Fall{16, 16, 22}, Fall{32, 32, 40},
                          Fall{127, 10, 10}, Fall{255, 10, 10}}) {
        int32_t strich = -1, luecke = -1;
        CQPixel_Lin::GibStrichMuster(f.stil, strich, luecke);
        EXPECT_EQ(strich, f.strich) << int(f.stil);
        EXPECT_EQ(luecke, f.luecke) << int(f.stil);
    }
}

TEST_F(CQPixel_LinTest, GestrichelteLinien) {
    // Every dash is preceded by a gap.
    EXPECT_EQ(Linie(5, 0, 5, 12, 1), (PixelOrte{{5, 3}, {5, 7}, {5, 11}}));
    // Gap 6 and dash 4 repeat every 10 pixels, so dashes start at columns 6 and 16. A line ending
    // at 12 gets only the first; one ending at 17 gets the second too, up to column 19, past its
    // own end.
    EXPECT_EQ(Linie(0, 2, 12, 2, 4), Zeile(2, 6, 9));
    PixelOrte zwei = Zeile(2, 6, 9);
    const PixelOrte zweiter = Zeile(2, 16, 19);  // the last dash is drawn whole
    zwei.insert(zweiter.begin(), zweiter.end());
    EXPECT_EQ(Linie(0, 2, 17, 2, 4), zwei);
    // Sloped lines count dash and gap along their longer axis: columns 3, 7 and 11 here, rows 3, 7
    // and 11 in the steep case.
    EXPECT_EQ(Linie(0, 0, 12, 2, 1), (PixelOrte{{3, 0}, {7, 1}, {11, 2}}));   // flat
    EXPECT_EQ(Linie(0, 0, 2, 12, 1), (PixelOrte{{0, 3}, {1, 7}, {2, 11}}));   // steep
    EXPECT_EQ(Linie(0, 0, 12, 2, 6), Linie(0, 0, 12, 2, 8));
}

TEST_F(CQPixel_LinTest, FarbeUeberDasIndexByteDesEintrags) {
    // Entry 9 names entry 7: a line in colour 9 takes the colour of entry 7.
    fenster->Palette1[9].Index = 7;
    // A colour unlike that of entry 7, so reading entry 9 directly would show up in the vertices.
    fenster->Palette1[9].Farbe = sf::Color(1, 2, 3, 255);
    fenster->Palette1[7].Farbe = sf::Color(70, 71, 72, 255);
    CQDrawSfmlDrawCollection sammlung;
    ASSERT_TRUE(maler->Linie(&sammlung, nullptr, 0, 0, 4, 2, kFarbe, 0));
    EXPECT_EQ(maler->uAktFarbIndex, 7u);
    PixelMenge menge(sammlung);
    ASSERT_EQ(menge.Anzahl(), 5u);
    for (const sf::Color& farbe : menge.Farben())
        EXPECT_EQ(farbe, sf::Color(70, 71, 72, 255));
}

TEST_F(CQPixel_LinTest, SpannListenOhneKlippenUndOhnePixel) {
    struct Fall {
        int32_t x1, y1, x2, y2;
        std::vector<std::vector<int32_t>> spannen;  // row, first, last
    };
    // Rows come out ascending whichever end is given first. A steep line yields one single-column
    // span per row, and the level line keeps columns -10 to 30 although the window has only 0 to
    // 19.
    const Fall faelle[] = {
        {0, 0, 4, 2, {{0, 0, 1}, {1, 2, 3}, {2, 4, 4}}},
        {4, 2, 0, 0, {{0, 0, 1}, {1, 2, 3}, {2, 4, 4}}},
        {0, 0, 2, 4, {{0, 0, 0}, {1, 0, 0}, {2, 1, 1}, {3, 1, 1}, {4, 2, 2}}},
        {30, 3, -10, 3, {{3, -10, 30}}},
        {5, 4, 5, 2, {{2, 5, 5}, {3, 5, 5}, {4, 5, 5}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x1 << "," << f.y1 << " " << f.x2 << "," << f.y2);
        CQDrawSfmlDrawCollection sammlung;
        CQSpannListe spannen;
        EXPECT_TRUE(maler->Linie(&sammlung, &spannen, f.x1, f.y1, f.x2, f.y2, kFarbe, 0));
        std::vector<std::vector<int32_t>> gefunden;
        for (const CQSpanne& s : spannen)
            gefunden.push_back({s.Zeile, s.ErsteSpalte, s.LetzteSpalte});
        EXPECT_EQ(gefunden, f.spannen);
        EXPECT_EQ(PixelMenge(sammlung).Anzahl(), 0u);
        CQPixel_Lin::LeereSpannListe(spannen);
        EXPECT_TRUE(spannen.empty());
    }
}

TEST_F(CQPixel_LinTest, GestricheltMitSpannListeZeichnetUndLaesstDieListe) {
    CQDrawSfmlDrawCollection sammlung;
    CQSpannListe spannen;
    // A dashed line bypasses the list: it returns true, but its pixels go to the collection.
    // Callers that need spans must ask for style 0.
    EXPECT_TRUE(maler->Linie(&sammlung, &spannen, 5, 0, 5, 12, kFarbe, 1));
    EXPECT_TRUE(spannen.empty());
    EXPECT_EQ(PixelMenge(sammlung).Orte(), (PixelOrte{{5, 3}, {5, 7}, {5, 11}}));
}

TEST_F(CQPixel_LinTest, UnbekannteArtUndFehlendesFenster) {
    CQDrawSfmlDrawCollection sammlung;
    for (uint8_t art : {0, 5, 255}) {
        EXPECT_FALSE(maler->ZeichneLinie(&sammlung, nullptr, art, 0, 0, 4, 4, kFarbe, 0));
        // Reset in each round because KlippeLinie may change them. The line does cross the window,
        // so false can only be due to the kind.
        int32_t x1 = -1, y1 = -1, x2 = 4, y2 = 4;
        EXPECT_FALSE(maler->KlippeLinie(art, x1, y1, x2, y2, 1.0, 0, 0, 20, 20));
    }
    EXPECT_EQ(sammlung.GibPoints(), nullptr);

    CQMalenSfml ohne(nullptr, true);
    CQSpannListe spannen;
    EXPECT_FALSE(ohne.Linie(&sammlung, nullptr, 0, 0, 4, 2, kFarbe, 0));
    EXPECT_FALSE(ohne.Linie(&sammlung, &spannen, 0, 0, 4, 2, kFarbe, 0));
    // Kind 1 is a valid kind, so here it is the absent window that makes the call fail.
    EXPECT_FALSE(ohne.ZeichneLinie(&sammlung, nullptr, 1, 0, 0, 4, 0, kFarbe, 0));
    EXPECT_TRUE(spannen.empty());
    EXPECT_EQ(sammlung.GibPoints(), nullptr);
}

}  // namespace
