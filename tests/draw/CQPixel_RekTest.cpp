/*
 * Checks ZeichneRechtEck of the painter and the hatch test CQPixel_Rek::IstMusterPunkt that
 * decides which inner pixels are set. The fixture draws into a fresh collection with Rechteck, and
 * Zeilen turns the pixels into text rows that can be compared with a drawn picture. The tests go
 * through fill, hatch, dashed outline, clipping at the 30 by 20 window and corners at the ends of
 * the integer range. Patterns 114 and 115 draw from the shared generator behind SetzeZufall15Saat,
 * so their tests have to set the seed before each run they compare.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/CQPunkt.h"
#include "base/Zufall15.h"
#include "draw/CQDrawSfmlDrawCollection.h"
#include "draw/CQMalenSfml.h"
#include "draw/CQPxlDrw.h"
#include "draw/CQSfmlWindow.h"
#include "tests/common/FallName.h"
#include "tests/common/PixelMenge.h"

namespace {

// Both values lie above 3, so kFuell counts as a real fill with a solid as well as with a dashed
// outline.
constexpr uint8_t kRand = 10;
constexpr uint8_t kFuell = 20;

class CQPixel_RekTest : public MalerTest {
protected:
    void SetUp() override {
        MalerAuf(30, 20);
        // Zeilen tells outline from fill by colour alone. If the two palette colours were equal,
        // every drawn pixel would read as 'A' and the pictures would prove nothing.
        ASSERT_NE(Farbe(kRand), Farbe(kFuell));
        ASSERT_EQ(fenster->GibPalette()[kRand].Index, kRand);
        ASSERT_EQ(fenster->GibPalette()[kFuell].Index, kFuell);
    }

    // Draws into a fresh collection and reads the pixels back.
    PixelMenge Rechteck(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t farbe,
                        uint8_t fuell, int32_t abstand, int32_t muster, uint8_t stil,
                        bool* ergebnis = nullptr) {
        // Each drawing gets its own collection, so counts and order belong to this one rectangle.
        CQDrawSfmlDrawCollection sammlung;
        const bool r = maler->ZeichneRechtEck(&sammlung, x1, y1, x2, y2, farbe, fuell, abstand,
                                              muster, stil);
        if (ergebnis)
            *ergebnis = r;
        PixelMenge menge(sammlung);
        EXPECT_TRUE(menge.NurPixelMitten());
        return menge;
    }

    // Rows y0 ... y0 + hoehe - 1 of columns x0 ... x0 + breite - 1: 'A' in the
    // outline colour, 'b' in the fill colour, '.' empty, '?' anything else.
    std::vector<std::string> Zeilen(const PixelMenge& menge, int32_t x0, int32_t y0,
                                    int32_t breite, int32_t hoehe) const {
        // The area may reach beyond the rectangle, where places without a pixel read as '.';
        // comparing 30 by 20 from (0, 0) covers the whole window.
        std::vector<std::string> zeilen;
        for (int32_t y = y0; y < y0 + hoehe; ++y) {
            std::string zeile;
            for (int32_t x = x0; x < x0 + breite; ++x) {
                if (!menge.Enthaelt(x, y))
                    zeile += '.';
                else if (menge.Farbe(x, y) == Farbe(kRand))
                    zeile += 'A';
                else if (menge.Farbe(x, y) == Farbe(kFuell))
                    zeile += 'b';
                else
                    zeile += '?';
            }
            zeilen.push_back(zeile);
        }
        return zeilen;
    }
};

TEST_F(CQPixel_RekTest, ZweiFarbenMitMuster102) {
    bool ergebnis = false;
    // Pattern 102 sets a pixel when the sum of its offsets from the corner is divisible by 3. In
    // row 7 the offset dy is 2, so dx = 1, 4 and 7 are set. The 'b' at dx = 9 belongs to a border
    // in the fill colour that runs just inside the outline.
    const PixelMenge menge = Rechteck(5, 5, 15, 12, kRand, kFuell, 3, 102, 0, &ergebnis);
    EXPECT_TRUE(ergebnis);
    const std::vector<std::string> erwartet = {
        "AAAAAAAAAAA",  // row 5
        "AbbbbbbbbbA",
        "Ab..b..b.bA",
        "Ab.b..b..bA",
        "Abb..b..bbA",
        "Ab..b..b.bA",
        "AbbbbbbbbbA",
        "AAAAAAAAAAA",  // row 12
    };
    EXPECT_EQ(Zeilen(menge, 5, 5, 11, 8), erwartet);
    // Orte holds distinct places and Anzahl counts the vertices, so equality means that no pixel
    // was appended twice.
    EXPECT_EQ(menge.Orte().size(), menge.Anzahl()) << "pixel drawn twice";
    // Four full rows (5, 6, 11 and 12) of 11 pixels, then the pixels of rows 7 to 10.
    EXPECT_EQ(menge.Orte().size(), 11u * 4 + 6 + 6 + 7 + 6);
}

TEST_F(CQPixel_RekTest, EckenInJederReihenfolge) {
    const PixelMenge a = Rechteck(5, 5, 15, 12, kRand, kFuell, 3, 102, 0);
    // The hatch has to start at the upper left corner whatever the order of the arguments.
    // Measured from (15, 12), the offset sum s would turn into 17 - s, and since 17 is not
    // divisible by 3, other pixels would be set.
    for (const auto& ecken : std::vector<std::vector<int32_t>>{
             {15, 12, 5, 5}, {5, 12, 15, 5}, {15, 5, 5, 12}}) {
        const PixelMenge b =
            Rechteck(ecken[0], ecken[1], ecken[2], ecken[3], kRand, kFuell, 3, 102, 0);
        EXPECT_EQ(Zeilen(b, 0, 0, 30, 20), Zeilen(a, 0, 0, 30, 20));
    }
}

TEST_F(CQPixel_RekTest, EineFarbeVollerBlock) {
    // Equal colours and no spacing give a solid block with each of the 11 * 8 pixels drawn once,
    // with no separate pass for the border.
    const PixelMenge menge = Rechteck(5, 5, 15, 12, kFuell, kFuell, 0, 0, 0);
    EXPECT_EQ(menge.Anzahl(), 11u * 8u);
    EXPECT_EQ(menge.Orte().size(), 11u * 8u);
    for (const std::string& zeile : Zeilen(menge, 5, 5, 11, 8))
        EXPECT_EQ(zeile, "bbbbbbbbbbb");
}

TEST_F(CQPixel_RekTest, EineFarbeMitMuster108) {
    const PixelMenge menge = Rechteck(5, 5, 15, 12, kFuell, kFuell, 3, 108, 0);
    const std::string voll = "bbbbbbbbbbb";
    const std::string gitter = "b..b..b..bb";  // columns 5, 8, 11, 14 and 15
    // Pattern 108 sets a pixel if either offset is divisible by 3. Offsets dy = 0, 3 and 6
    // therefore give full rows; the last row, dy = 7, is full only because it is border, as is
    // column 15.
    const std::vector<std::string> erwartet = {voll,   gitter, gitter, voll,
                                               gitter, gitter, voll,   voll};
    EXPECT_EQ(Zeilen(menge, 5, 5, 11, 8), erwartet);
}

TEST_F(CQPixel_RekTest, UnbekanntesMusterNurDerRand) {
    // The spacing is 4, so the inside is left to the hatch, and an unknown pattern sets nothing
    // there. With spacing 0, pattern 0 fills the block instead. The value -101 shows that the sign
    // of the pattern number is not dropped.
    for (int32_t muster : {0, 100, 116, -101}) {
        const PixelMenge menge = Rechteck(5, 5, 15, 12, kFuell, kFuell, 4, muster, 0);
        const std::vector<std::string> zeilen = Zeilen(menge, 5, 5, 11, 8);
        EXPECT_EQ(zeilen.front(), "bbbbbbbbbbb") << muster;
        EXPECT_EQ(zeilen[3], "b.........b") << muster;
        // Two full rows of 11, plus two side pixels in each of the 6 rows between them.
        EXPECT_EQ(menge.Orte().size(), 11u * 2 + 6u * 2) << muster;
    }
}

TEST_F(CQPixel_RekTest, FuellFarbeOhneStilUndMitStil) {
    const std::vector<std::string> leer = {"AAAAAAAAAAA", "A.........A", "A.........A",
                                           "A.........A", "A.........A", "A.........A",
                                           "A.........A", "AAAAAAAAAAA"};
    // Fill colours 2 and 3 are no fill for the solid outline.
    for (uint8_t fuell : {uint8_t{2}, uint8_t{3}}) {
        bool ergebnis = false;
        const PixelMenge menge = Rechteck(5, 5, 15, 12, kRand, fuell, 0, 0, 0, &ergebnis);
        EXPECT_TRUE(ergebnis);
        EXPECT_EQ(Zeilen(menge, 5, 5, 11, 8), leer) << int(fuell);
    }
    // A fill colour above 3 fills.
    const PixelMenge voll = Rechteck(5, 5, 15, 12, kRand, kFuell, 0, 0, 0);
    EXPECT_EQ(Zeilen(voll, 5, 5, 11, 8)[4], "AbbbbbbbbbA");

    // With a style, colour 2 fills the inside and only 3 leaves it empty.
    const PixelMenge zwei = Rechteck(5, 5, 15, 12, kRand, 2, 0, 0, 1);
    // Only the inside, columns 6 to 14 and rows 6 to 11, is looked at, since the dashed outline
    // leaves gaps in the ring around it.
    for (int32_t y = 6; y <= 11; ++y)
        for (int32_t x = 6; x <= 14; ++x)
            ASSERT_EQ(zwei.Farbe(x, y), Farbe(2)) << x << "," << y;
    const PixelMenge drei = Rechteck(5, 5, 15, 12, kRand, 3, 0, 0, 1);
    for (int32_t y = 6; y <= 11; ++y)
        for (int32_t x = 6; x <= 14; ++x)
            ASSERT_FALSE(drei.Enthaelt(x, y)) << x << "," << y;
}

TEST_F(CQPixel_RekTest, GestrichelterRand) {
    // Style 1 (dash 1, gap 3): top and bottom edges at columns 5 + 4k + 3,
    // the sides at rows whose counter from the top reaches 0.
    bool ergebnis = false;
    // Fill colour 3 keeps the inside empty, so the first and last characters of the rows show the
    // sides alone. The square is 13 pixels wide and high, so all four edges should read the same.
    const PixelMenge menge = Rechteck(5, 5, 17, 17, kRand, 3, 0, 0, 1, &ergebnis);
    EXPECT_TRUE(ergebnis);
    const std::vector<std::string> zeilen = Zeilen(menge, 5, 5, 13, 13);
    // The gap comes before the dash: three empty pixels, then one set, at offsets 3, 7 and 11,
    // which are the columns 8, 12 and 16. The last pixel starts a new gap.
    EXPECT_EQ(zeilen.front(), "...A...A...A.");
    EXPECT_EQ(zeilen.back(), "...A...A...A.");
    std::string links;
    std::string rechts;
    for (const std::string& z : zeilen) {
        links += z.front();
        rechts += z.back();
    }
    EXPECT_EQ(links, "...A...A...A.");
    EXPECT_EQ(rechts, "...A...A...A.");
}

TEST_F(CQPixel_RekTest, MitStilHatchVomUngeklipptenEck) {
    // Inner area clipped to the window; its border and the hatch, measured
    // from the corner (-3, -3): pattern 107 spacing 4 sets x + 3 = 4k.
    const PixelMenge menge = Rechteck(-3, -3, 12, 9, kRand, kFuell, 4, 107, 1);
    for (int32_t y = 0; y <= 8; ++y)
        for (int32_t x = 0; x <= 11; ++x) {
            const bool rand = x == 0 || x == 11 || y == 0 || y == 8;
            EXPECT_EQ(menge.Farbe(x, y) == Farbe(kFuell), rand || (x + 3) % 4 == 0)
                << x << "," << y;
        }
}

TEST_F(CQPixel_RekTest, GeklipptMitRandAmFensterrand) {
    // Solid outline: cut edges are drawn along the window edge.
    const PixelMenge menge = Rechteck(-5, -5, 10, 8, kRand, kFuell, 0, 0, 0);
    PruefeImFenster(menge);
    const std::vector<std::string> zeilen = Zeilen(menge, 0, 0, 11, 9);
    EXPECT_EQ(zeilen.front(), "AAAAAAAAAAA");
    EXPECT_EQ(zeilen[4], "AbbbbbbbbbA");
    EXPECT_EQ(zeilen.back(), "AAAAAAAAAAA");

    // Dashed outline: the edges outside the window are left out.
    const PixelMenge gestrichelt = Rechteck(-5, -5, 10, 8, kRand, 3, 0, 0, 4);
    // Column 10 is left out of this loop, and row 8 of the next, because the right and bottom
    // edges lie inside the window and may set pixels there.
    for (int32_t x = 0; x <= 9; ++x)
        EXPECT_FALSE(gestrichelt.Enthaelt(x, 0)) << x;
    for (int32_t y = 0; y <= 7; ++y)
        EXPECT_FALSE(gestrichelt.Enthaelt(0, y)) << y;
    // The dash counter starts at the window edge, not at the cut-off corner. From row 0 the gap
    // covers rows 0 to 5 and the dash begins at 6; counted from row -5, rows 5 and 6 would both be
    // gap.
    EXPECT_TRUE(gestrichelt.Enthaelt(10, 6));  // right edge: gap 6, then dash 4
    EXPECT_FALSE(gestrichelt.Enthaelt(10, 5));
    EXPECT_TRUE(gestrichelt.Enthaelt(6, 8));   // bottom edge likewise
}

struct NichtsFall {
    int32_t x1, y1, x2, y2;
    uint8_t stil;
};

// Found by GoogleTest through argument-dependent lookup, so it has to stay in the namespace of
// NichtsFall. The style is printed as int because a uint8_t would come out as a character.
void PrintTo(const NichtsFall& f, std::ostream* os) {
    *os << "(" << f.x1 << "," << f.y1 << ")-(" << f.x2 << "," << f.y2 << ") style "
        << int(f.stil);
}

class RechteckOhneFlaeche : public CQPixel_RekTest,
                            public ::testing::WithParamInterface<NichtsFall> {};

TEST_P(RechteckOhneFlaeche, NichtsUndFalsch) {
    const NichtsFall& f = GetParam();
    // Starts as true, so that the false checked below can only come from the call.
    bool ergebnis = true;
    const PixelMenge menge =
        Rechteck(f.x1, f.y1, f.x2, f.y2, kRand, kFuell, 3, 102, f.stil, &ergebnis);
    EXPECT_FALSE(ergebnis);
    EXPECT_EQ(menge.Anzahl(), 0u);
}

// The window has columns 0 to 29 and rows 0 to 19, so 30 and 20 are the first values outside. From
// -10 to 0 only column 0 remains after clipping; both ends are then equal, and that counts as no
// area just like x1 = x2.
INSTANTIATE_TEST_SUITE_P(Grenzen, RechteckOhneFlaeche, ::testing::Values(
    NichtsFall{7, 3, 7, 12, 0},                  // x1 = x2
    NichtsFall{3, 9, 12, 9, 0},                  // y1 = y2
    NichtsFall{-20, 3, -1, 12, 0},               // wholly left
    NichtsFall{30, 3, 50, 12, 0},                // wholly right
    NichtsFall{3, 20, 12, INT_MAX, 0},           // wholly below
    NichtsFall{-10, 3, 0, 12, 0},                // one column left after clipping
    NichtsFall{7, 3, 7, 12, 1},                  // dashed, x1 = x2
    NichtsFall{INT_MIN, 3, -1, 12, 1}),  // dashed, wholly left
    [](const auto& i) {
        const auto& f = i.param;
        return FallName(f.x1, f.y1, f.x2, f.y2, f.stil);
    });

TEST_F(CQPixel_RekTest, OhneFensterNichts) {
    CQMalenSfml ohne(nullptr, true);
    CQDrawSfmlDrawCollection sammlung;
    EXPECT_FALSE(ohne.ZeichneRechtEck(&sammlung, 1, 1, 9, 9, kRand, kFuell, 0, 0, 0));
    // Repeats the call with hatch and dashed outline, so both outline styles are tried without a
    // window.
    EXPECT_FALSE(ohne.ZeichneRechtEck(&sammlung, 1, 1, 9, 9, kRand, kFuell, 3, 102, 1));
    EXPECT_EQ(PixelMenge(sammlung).Anzahl(), 0u);
}

TEST_F(CQPixel_RekTest, RechtEckNimmtDieGanzzahligenKopien) {
    CQDrawSfmlDrawCollection a;
    CQDrawSfmlDrawCollection b;
    // The real corners (15.4, 12.2) and (5.0, 5.0) become (15, 12) and (5, 5). They are given in
    // the opposite order to the call below, and still the vertices have to match in sequence.
    EXPECT_TRUE(maler->RechtEck(&a, CQPunkt(15.4, 12.2), CQPunkt(5.0, 5.0), kRand, kFuell, 3,
                                102, 0));
    EXPECT_TRUE(maler->ZeichneRechtEck(&b, 5, 5, 15, 12, kRand, kFuell, 3, 102, 0));
    EXPECT_EQ(PixelMenge(a).Folge(), PixelMenge(b).Folge());
}

TEST_F(CQPixel_RekTest, RiesigeRechteckeBleibenImFenster) {
    // Corners at the ends of the range: no overflow, only visible rows walked.
    struct Fall {
        uint8_t fuell;
        int32_t abstand, muster;
        uint8_t stil;
    };
    // The width INT_MAX - INT_MIN does not fit 32 bits, so the clipping and the hatch offsets have
    // to cope with such corners. The cases mix plain fill, one colour, hatch and dashed outline,
    // since each combination may walk the area differently.
    for (const Fall& f : {Fall{kFuell, 0, 0, 0}, Fall{kRand, 0, 0, 0}, Fall{kRand, 7, 101, 0},
                          Fall{kFuell, 7, 115, 0}, Fall{kFuell, 3, 111, 2},
                          Fall{kFuell, 0, 0, 5}}) {
        const PixelMenge menge =
            Rechteck(INT_MIN, INT_MIN, INT_MAX, INT_MAX, kRand, f.fuell, f.abstand, f.muster,
                     f.stil);
        PruefeImFenster(menge);
        // The bound is on vertices, not on distinct places, so it also limits how much may be
        // drawn twice.
        EXPECT_LE(menge.Anzahl(), 30u * 20u);
        EXPECT_GT(menge.Anzahl(), 0u);
    }
}

// --- hatch patterns ---

// The pixels of a pattern on a grid of offsets 0 ... 19.
std::vector<bool> MusterBild(int32_t muster, int32_t n) {
    // Row by row, so entry dy * 20 + dx belongs to the offset (dx, dy). Two patterns are equal on
    // this grid exactly when their lists are.
    std::vector<bool> bild;
    for (int32_t dy = 0; dy < 20; ++dy)
        for (int32_t dx = 0; dx < 20; ++dx)
            bild.push_back(CQPixel_Rek::IstMusterPunkt(muster, dx, dy, n));
    return bild;
}

struct MusterFall {
    int32_t muster, dx, dy, n;
    bool gesetzt;
};

void PrintTo(const MusterFall& f, std::ostream* os) {
    *os << f.muster << " at " << f.dx << "," << f.dy << " n " << f.n;
}

class MusterPunkt : public ::testing::TestWithParam<MusterFall> {};

TEST_P(MusterPunkt, Bedingung) {
    const MusterFall& f = GetParam();
    EXPECT_EQ(CQPixel_Rek::IstMusterPunkt(f.muster, f.dx, f.dy, f.n), f.gesetzt);
}

// Pattern 101 looks at the product of the offsets: 2 * 2 = 4 is divisible by 4. Pattern 106 looks
// at dy alone and 107 at dx alone, which the swapped pair (7, 6) and (6, 7) shows. A negative
// spacing works like a positive one, and sums and products wrap at 32 bits: 65536 * 65536 is 2^32
// and becomes 0, which every nonzero spacing divides.
INSTANTIATE_TEST_SUITE_P(Muster, MusterPunkt, ::testing::Values(
    MusterFall{101, 2, 2, 4, true},    // 4 divisible, though neither offset is
    MusterFall{101, 2, 3, 4, false},
    MusterFall{102, 1, 2, 3, true},
    MusterFall{102, 1, 1, 3, false},
    MusterFall{103, 5, 2, 3, true},
    MusterFall{103, 2, 5, 3, true},    // the sign does not matter
    MusterFall{103, 2, 4, 3, false},
    MusterFall{104, 3, 1, 3, false},
    MusterFall{104, 5, 2, 3, true},
    MusterFall{105, 4, 2, 2, true},
    MusterFall{105, 4, 1, 5, false},
    MusterFall{106, 7, 6, 3, true},
    MusterFall{106, 6, 7, 3, false},
    MusterFall{107, 6, 7, 3, true},
    MusterFall{108, 1, 9, 3, true},
    MusterFall{108, 1, 8, 3, false},
    MusterFall{109, 3, 9, 3, true},
    MusterFall{109, 1, 9, 3, false},
    MusterFall{110, 3, 3, 3, true},
    MusterFall{110, 3, 6, 6, false},
    MusterFall{111, 1, 2, 3, true},
    MusterFall{111, 1, 4, 7, false},
    MusterFall{106, 0, 6, -3, true},   // negative spacing
    MusterFall{101, INT_MIN, 1, -1, true},   // INT_MIN % -1 must not trap
    MusterFall{102, INT_MAX, 1, 2, true},    // sum wraps to INT_MIN
    MusterFall{101, 65536, 65536, 3, true},  // product wraps to 0
    MusterFall{107, 6, 0, 0, false},         // spacing 0: never set
    MusterFall{100, 0, 0, 1, false},
    MusterFall{116, 0, 0, 1, false}),
    [](const auto& i) { return FallName(i.param.muster, i.param.dx, i.param.dy, i.param.n); });

TEST(IstMusterPunkt, GleicheBilder) {
    // These pairs have to agree for every spacing tried, prime or not, because they stand for the
    // same condition.
    for (int32_t n = 1; n <= 8; ++n) {
        EXPECT_EQ(MusterBild(112, n), MusterBild(109, n)) << n;
        EXPECT_EQ(MusterBild(113, n), MusterBild(101, n)) << n;
    }
    // Only primes here: a prime divides a product exactly when it divides one of the factors. With
    // n = 4 the offsets (2, 2) would be set by 101 but not by 108.
    for (int32_t n : {2, 3, 5, 7})
        EXPECT_EQ(MusterBild(101, n), MusterBild(108, n)) << n;
}

TEST(IstMusterPunkt, ZufallsMusterAus15BitWerten) {
    // Seed 1 gives 41, 18467, 6334, 26500, 19169: h = 0.1, 56.4, 19.3, 80.9,
    // 58.5. 1 * 1 is not divisible by 5, so only the middle band sets.
    SetzeZufall15Saat(1);
    std::vector<bool> folge;
    // Each call of pattern 114 uses up one value, so five calls walk through the five values
    // listed above.
    for (int i = 0; i < 5; ++i)
        folge.push_back(CQPixel_Rek::IstMusterPunkt(114, 1, 1, 5));
    EXPECT_EQ(folge, (std::vector<bool>{false, true, false, false, true}));
    // 41 is in the low band: a positive product divisible by n sets.
    SetzeZufall15Saat(1);
    EXPECT_TRUE(CQPixel_Rek::IstMusterPunkt(114, 2, 5, 5));
    SetzeZufall15Saat(1);
    EXPECT_FALSE(CQPixel_Rek::IstMusterPunkt(114, 0, 5, 5));  // product 0 is not > 0

    // 115: a product not divisible by n draws no value.
    SetzeZufall15Saat(1);
    EXPECT_FALSE(CQPixel_Rek::IstMusterPunkt(115, 1, 1, 5));
    // This also proves that the call before it drew nothing: had it used up 41, this one would get
    // 18467 from the middle band and return true.
    EXPECT_FALSE(CQPixel_Rek::IstMusterPunkt(115, 5, 5, 5));  // 41: 25 not divisible by 125
    EXPECT_TRUE(CQPixel_Rek::IstMusterPunkt(115, 5, 5, 5));   // 18467: middle band
    SetzeZufall15Saat(1);
    // In the low band the product is tested against 25 * n: 25 * 5 = 125 is divisible by 25 for n
    // = 1, while above 5 * 5 = 25 was not divisible by 125 for n = 5.
    EXPECT_TRUE(CQPixel_Rek::IstMusterPunkt(115, 25, 5, 1));  // 41: 125 divisible by 25
}

TEST_F(CQPixel_RekTest, ZufallsMusterWiederholbar) {
    for (int32_t muster : {114, 115}) {
        // The generator state is shared and moves on with every drawing, so each of the three runs
        // needs its own seed. Equal seeds must give the same sequence of pixels, and seed 8 has to
        // differ, or a pattern that ignored the generator would pass.
        SetzeZufall15Saat(7);
        const PixelMenge a = Rechteck(2, 2, 27, 17, kFuell, kFuell, 2, muster, 0);
        SetzeZufall15Saat(7);
        const PixelMenge b = Rechteck(2, 2, 27, 17, kFuell, kFuell, 2, muster, 0);
        SetzeZufall15Saat(8);
        const PixelMenge c = Rechteck(2, 2, 27, 17, kFuell, kFuell, 2, muster, 0);
        EXPECT_EQ(a.Folge(), b.Folge()) << muster;
        EXPECT_NE(a.Folge(), c.Folge()) << muster;
        // The border of columns 2 to 27 and rows 2 to 17 has two rows of 26 and two sides of 14
        // pixels, 80 in all.
        EXPECT_GT(a.Anzahl(), 26u * 2 + 14u * 2) << muster;  // more than the border
    }
}

}  // namespace
