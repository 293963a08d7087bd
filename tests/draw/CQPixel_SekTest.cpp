/*
 * Draws hexagons through maler->SechsEck and compares the single pixels that come out with a
 * table, with hand-picked points or with a second drawing. The fixture opens a 100 x 80 window;
 * its helper SechsEck gathers each drawing in a fresh collection, checks that no pixel was put
 * twice and returns the pixels for the tests to query. The cases go from exact shapes over a
 * missing fill and cut edges to centres and radii at the ends of the int32 range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "draw/CQDrawSfmlDrawCollection.h"
#include "draw/CQMalenSfml.h"
#include "draw/CQPxlDrw.h"
#include "draw/CQSfmlWindow.h"
#include "tests/common/FallName.h"
#include "tests/common/PixelMenge.h"

namespace {

constexpr uint8_t kRand = 10;
// Must stay above 3: the fill values 0 to 3 leave the inside empty, as OhneFuellungBleibtInnenLeer
// shows.
constexpr uint8_t kFuell = 20;

class CQPixel_SekTest : public MalerTest {
protected:
    void SetUp() override {
        MalerAuf(100, 80);
        // With two equal colours a swap of outline and fill would pass unnoticed, so the test
        // stops here before it draws.
        ASSERT_NE(Farbe(kRand), Farbe(kFuell));
    }

    // Draws one hexagon with outline kRand and returns its pixels. The return value of the painter
    // goes to ergebnis only when the caller passes a pointer.
    PixelMenge SechsEck(int32_t x, int32_t y, int32_t r, uint8_t fuell = kFuell,
                        bool* ergebnis = nullptr) {
        CQDrawSfmlDrawCollection sammlung;
        const bool e = maler->SechsEck(&sammlung, x, y, r, kRand, fuell);
        if (ergebnis)
            *ergebnis = e;
        PixelMenge menge(sammlung);
        // EXPECT and not ASSERT, because gtest allows ASSERT only in functions that return void;
        // after a failure the caller still gets the pixels.
        EXPECT_TRUE(menge.NurPixelMitten());
        // Anzahl counts every pixel drawn, Orte holds each place once, so the two differ as soon
        // as one place is repeated.
        EXPECT_EQ(menge.Anzahl(), menge.Orte().size()) << "pixel drawn twice";
        return menge;
    }
};

// The numbers follow two separate roundings: 0.57735 * r for the flat edge, plus 0.57735 * k for
// the row k below it. For r = 8 the edge is 4.62, so 5; the centre row k = 8 adds another 5 and
// gives 10, where rounding 9.24 once would give 9.
struct HalbbreitenFall {
    int32_t r;
    // Needs exactly r + 1 entries, since the test indexes it from 0 up to r.
    std::vector<int32_t> obenBisMitte;  // half-widths from row y - r to row y
};

// gtest finds this by the type's namespace and prints the radius for a failed case instead of the
// raw bytes of the struct.
void PrintTo(const HalbbreitenFall& f, std::ostream* os) { *os << "r " << f.r; }

class Halbbreiten : public CQPixel_SekTest,
                    public ::testing::WithParamInterface<HalbbreitenFall> {};

// Every row is a full run from x - w to x + w: outline at both ends and on
// the flat edges, fill in between; the lower half mirrors the upper.
TEST_P(Halbbreiten, ZeilenUndFarben) {
    const HalbbreitenFall& f = GetParam();
    const int32_t cx = 50;
    const int32_t cy = 40;
    bool ergebnis = false;
    const PixelMenge menge = SechsEck(cx, cy, f.r, kFuell, &ergebnis);
    EXPECT_TRUE(ergebnis);
    std::size_t anzahl = 0;
    for (int32_t i = 0; i <= 2 * f.r; ++i) {
        const int32_t zeile = cy - f.r + i;
        // Folds the lower half onto the table: for r = 8, row i = 10 reads entry min(10, 6) = 6,
        // half-width 8.
        const int32_t w = f.obenBisMitte[std::min(i, 2 * f.r - i)];
        const bool flach = i == 0 || i == 2 * f.r;
        for (int32_t x = cx - w; x <= cx + w; ++x) {
            const bool rand = flach || x == cx - w || x == cx + w;
            EXPECT_EQ(menge.Farbe(x, zeile), Farbe(rand ? kRand : kFuell))
                << "r " << f.r << " at " << x << "," << zeile;
        }
        anzahl += static_cast<std::size_t>(2 * w + 1);
    }
    // The loop looks only at places inside the expected rows; the total is what reveals a pixel
    // anywhere else.
    EXPECT_EQ(menge.Anzahl(), anzahl) << "pixels outside the expected rows";
}

// Radius 0 is the smallest case: its one row is first and last at once, so the single pixel is
// outline.
INSTANTIATE_TEST_SUITE_P(Radien, Halbbreiten, ::testing::Values(
    HalbbreitenFall{0, {0}},
    HalbbreitenFall{1, {1, 2}},          // 0.577 rounds up
    HalbbreitenFall{2, {1, 2, 2}},       // 1.155 rounds down
    HalbbreitenFall{3, {2, 3, 3, 4}},
    HalbbreitenFall{8, {5, 6, 6, 7, 7, 8, 8, 9, 10}},
    HalbbreitenFall{20, {12, 13, 13, 14, 14, 15, 15, 16, 17, 17, 18, 18, 19, 20, 20, 21, 21,
                         22, 22, 23, 24}}),
    [](const auto& i) { return FallName("Radius", i.param.r); });

TEST_F(CQPixel_SekTest, OhneFuellungBleibtInnenLeer) {
    for (uint8_t fuell : {uint8_t{0}, uint8_t{1}, uint8_t{2}, uint8_t{3}}) {
        const PixelMenge menge = SechsEck(50, 40, 8, fuell);
        // flat edges full, 11 pixels each; two outline pixels on each of the 15 other rows
        EXPECT_EQ(menge.Anzahl(), 11u * 2 + 15u * 2) << int(fuell);
        // Left end of the top edge, right end of the bottom edge and left corner of the centre
        // row; the centre itself must stay empty.
        EXPECT_TRUE(menge.Enthaelt(45, 32));
        EXPECT_TRUE(menge.Enthaelt(55, 48));
        EXPECT_TRUE(menge.Enthaelt(40, 40));
        EXPECT_FALSE(menge.Enthaelt(50, 40));
    }
}

TEST_F(CQPixel_SekTest, NegativerRadiusNichtsOhneFensterFalsch) {
    bool ergebnis = false;
    // A negative radius is an empty drawing and still a success. INT_MIN is tried as well because
    // it has no positive counterpart in int32.
    EXPECT_EQ(SechsEck(50, 40, -1, kFuell, &ergebnis).Anzahl(), 0u);
    EXPECT_TRUE(ergebnis);
    EXPECT_EQ(SechsEck(50, 40, INT_MIN, kFuell, &ergebnis).Anzahl(), 0u);
    EXPECT_TRUE(ergebnis);

    // A painter without a window reports false, unlike the negative radius above, and leaves the
    // collection empty.
    CQMalenSfml ohne(nullptr, true);
    CQDrawSfmlDrawCollection sammlung;
    EXPECT_FALSE(ohne.SechsEck(&sammlung, 50, 40, 8, kRand, kFuell));
    EXPECT_EQ(PixelMenge(sammlung).Anzahl(), 0u);
}

TEST_F(CQPixel_SekTest, AmFensterrandGeschnitten) {
    // Left corner outside: the centre row (half-width 10) is filled from
    // column 0, its outline only on the right; the flat edges are cut.
    const PixelMenge links = SechsEck(2, 40, 8);
    PruefeImFenster(links);
    EXPECT_EQ(links.Farbe(0, 40), Farbe(kFuell));
    EXPECT_EQ(links.Farbe(11, 40), Farbe(kFuell));
    EXPECT_EQ(links.Farbe(12, 40), Farbe(kRand));
    // The top edge has half-width 5, so it runs from -3 to 7: outline from column 0 on and nothing
    // at 8.
    EXPECT_EQ(links.Farbe(0, 32), Farbe(kRand));
    EXPECT_EQ(links.Farbe(7, 32), Farbe(kRand));
    EXPECT_FALSE(links.Enthaelt(8, 32));

    const PixelMenge rechts = SechsEck(97, 40, 8);
    PruefeImFenster(rechts);
    // The centre row runs from 87 to 107 and the bottom edge from 92 to 102. At column 99 the
    // first is still fill, the second outline.
    EXPECT_EQ(rechts.Farbe(87, 40), Farbe(kRand));
    EXPECT_EQ(rechts.Farbe(99, 40), Farbe(kFuell));
    EXPECT_EQ(rechts.Farbe(92, 48), Farbe(kRand));
    EXPECT_EQ(rechts.Farbe(99, 48), Farbe(kRand));

    // Top and bottom cut: rows outside are skipped.
    const PixelMenge oben = SechsEck(50, 3, 8);
    PruefeImFenster(oben);
    EXPECT_EQ(oben.Farbe(40, 3), Farbe(kRand));
    EXPECT_EQ(oben.Farbe(45, 11), Farbe(kRand));
    EXPECT_EQ(oben.Farbe(42, 0), Farbe(kRand));  // row 0 is k = 5: half-width 8
    const PixelMenge unten = SechsEck(50, 77, 8);
    PruefeImFenster(unten);
    // The top edge is row 77 - 8 = 69; rows 80 to 85 fall below the window.
    EXPECT_EQ(unten.Farbe(45, 69), Farbe(kRand));
    EXPECT_EQ(unten.Farbe(40, 77), Farbe(kRand));
}

TEST_F(CQPixel_SekTest, GanzAusserhalbNichts) {
    // The first four miss by one pixel. With half-width 10 a centre at -11 ends in column -1 and
    // one at 110 starts in column 100; with radius 8 the rows end at -1 or start at 80.
    for (const auto& m : std::vector<std::pair<int32_t, int32_t>>{
             {-11, 40}, {110, 40}, {50, -9}, {50, 88}, {INT_MIN, 40}, {INT_MAX, INT_MAX}}) {
        bool ergebnis = false;
        EXPECT_EQ(SechsEck(m.first, m.second, 8, kFuell, &ergebnis).Anzahl(), 0u)
            << m.first << "," << m.second;
        EXPECT_TRUE(ergebnis);
    }
}

TEST_F(CQPixel_SekTest, RiesigOhneUeberlauf) {
    // Covers the window: every pixel once, as fill.
    const PixelMenge voll = SechsEck(50, 40, INT_MAX);
    PruefeImFenster(voll);
    EXPECT_EQ(voll.Anzahl(), 100u * 80u);
    // The outline lies far outside the window, so even the corner pixel is fill.
    EXPECT_EQ(voll.Farbe(0, 0), Farbe(kFuell));
    // Centre and radius at the ends of the range.
    for (const auto& m : std::vector<std::pair<int32_t, int32_t>>{
             {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MAX},
             {INT_MIN, 40}, {50, INT_MAX}}) {
        // Sums such as INT_MAX + INT_MAX or INT_MIN - INT_MAX do not fit into int32, so the edges
        // have to be worked out in a wider range or cut beforehand.
        const PixelMenge menge = SechsEck(m.first, m.second, INT_MAX);
        PruefeImFenster(menge);
        EXPECT_LE(menge.Anzahl(), 100u * 80u);
    }
}

// The rows a window does not show are skipped in the widening schedule: a
// large hexagon seen through a small window has exactly the pixels of the
// same hexagon drawn whole into a window that holds it all.
TEST_F(CQPixel_SekTest, UebersprungeneZeilenAendernNichts) {
    constexpr int32_t kR = 5000;
    constexpr int32_t kMitte = 6000;
    MalerAuf(12000, 12000);
    // Fill 3 keeps the set small: two outline pixels per inner row and 2 * 2887 + 1 = 5775 in each
    // flat edge. The widest row reaches 2887 + 2887 = 5774 columns from the centre, so the 12000
    // window holds it all.
    const PixelMenge ganz = SechsEck(kMitte, kMitte, kR, 3);
    std::map<int32_t, std::pair<int32_t, int32_t>> zeilen;  // row -> leftmost, rightmost
    for (const PixelOrt& o : ganz.Folge()) {
        auto it = zeilen.find(o.second);
        if (it == zeilen.end())
            zeilen[o.second] = {o.first, o.first};
        else
            it->second = {std::min(it->second.first, o.first),
                          std::max(it->second.second, o.first)};
    }
    // Every row from 1000 to 11000 must have pixels, or the lookups below would find no entry.
    ASSERT_EQ(zeilen.size(), static_cast<std::size_t>(2 * kR + 1));
    EXPECT_EQ(zeilen[kMitte - kR].first, kMitte - 2887);  // 5000 * 0.57735 = 2886.75

    constexpr int32_t kB = 40;
    constexpr int32_t kH = 30;
    MalerAuf(kB, kH);
    // The rows cover a start above the top edge, both slopes, the crossing of the centre row and
    // an end below the bottom edge: 10980 + 30 goes past the last row 11000.
    for (int32_t zeile : {kMitte - kR - 3, kMitte - kR + 10, kMitte - 3333, kMitte - 97,
                          kMitte - 10, kMitte + 1, kMitte + 2500, kMitte + kR - 20}) {
        for (bool linkeSeite : {true, false}) {
            // The first window starts at row 997, three rows above the hexagon, so its edge is
            // looked up in row 1000.
            const auto it = zeilen.find(std::max(zeile, kMitte - kR));
            // Puts the left or right outline of that row in column 20, the middle of the small
            // window.
            const int32_t ox = (linkeSeite ? it->second.first : it->second.second) - kB / 2;
            const int32_t oy = zeile;
            // The window stays at the origin; moving the centre by -ox and -oy shows the same
            // cut-out of the hexagon.
            const PixelMenge teil = SechsEck(kMitte - ox, kMitte - oy, kR, 3);
            PruefeImFenster(teil);
            PixelOrte erwartet;
            for (const PixelOrt& o : ganz.Folge())
                if (o.first >= ox && o.first < ox + kB && o.second >= oy && o.second < oy + kH)
                    erwartet.insert({o.first - ox, o.second - oy});
            // Guards the comparison below, which would also hold for two empty sets.
            EXPECT_FALSE(erwartet.empty());
            EXPECT_EQ(teil.Orte(), erwartet) << "window at " << ox << "," << oy << "\n"
                                             << teil.Bild(0, 0, kB, kH);
        }
    }
}

}  // namespace
