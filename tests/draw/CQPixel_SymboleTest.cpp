/*
 * Draws small symbols by kind number and checks which pixels appear for a given anchor. The
 * fixture offers two ways in: Zeichne calls ZeichneSymbol directly, ZeichneGeprueft goes through
 * Symbol, which first tests whether the symbol fits into the window. Either one replaces the
 * collection, and Gemalt then reads the pixels of that last drawing. A table gives count, extent
 * and anchor range per kind, and the later tests compare edges, rounding, unknown kinds and a
 * missing window or collection with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/CQPunkt.h"
#include "draw/CQDrawSfmlDrawCollection.h"
#include "draw/CQPixel_Pix.h"
#include "draw/CQSfmlWindow.h"
#include "tests/common/FallName.h"
#include "tests/common/PixelMenge.h"

namespace {

// Both sizes are even, which the rounding case with anchor W - 1, H - 1 relies on: its block has
// to start exactly at W - 2, H - 2.
constexpr int32_t W = 800;
constexpr int32_t H = 600;
constexpr uint8_t kFarbe = 40;  // a palette entry with an opaque colour

class PunktSymbol : public ::testing::Test {
protected:
    void SetUp() override {
        fenster = KopflosesFenster(W, H);
        maler.Init();
        // The painter gets a plain pointer; the fixture keeps the ownership of the window.
        maler.SetzeFenster(fenster.get());
    }

    // Draws through the direct entry into a fresh collection.
    bool Zeichne(int32_t art, int32_t x, int32_t y) {
        // Replacing the collection drops the pixels of the previous drawing, so a test can draw
        // many times without clearing anything.
        sammlung = std::make_unique<CQDrawSfmlDrawCollection>();
        return maler.ZeichneSymbol(sammlung.get(), art, x, y, kFarbe);
    }
    // The same through the checked entry.
    bool ZeichneGeprueft(int32_t art, int32_t x, int32_t y) {
        sammlung = std::make_unique<CQDrawSfmlDrawCollection>();
        return maler.Symbol(sammlung.get(), art, CQPunkt(x, y), kFarbe);
    }
    // Needs an earlier Zeichne or ZeichneGeprueft in the same test, because sammlung is null until
    // then.
    PixelMenge Gemalt() const { return PixelMenge(*sammlung); }

    // The whole symbol, drawn far from the edges, as offsets from its anchor.
    PixelOrte Relativ(int32_t art) {
        const int32_t mx = 300;
        const int32_t my = 200;  // even: kind 2 keeps its anchor
        EXPECT_TRUE(Zeichne(art, mx, my));
        PixelOrte orte;
        for (const PixelOrt& p : Gemalt().Orte())
            orte.insert(PixelOrt(p.first - mx, p.second - my));
        return orte;
    }

    // Declared before maler and so destroyed after it: the window outlives the painter that holds
    // its plain pointer.
    std::unique_ptr<CQSfmlWindow> fenster;
    CQPixel_Pix maler;
    std::unique_ptr<CQDrawSfmlDrawCollection> sammlung;
};

// Kind, pixel count, extent of the bitmap around the anchor, whether the
// anchor pixel is put; for pictograms also the anchor range
// xVon .. W - xRand, yVon .. H - yRand.
struct SymbolFall {
    int32_t art;
    int pixel;
    int spalteVon, spalteBis, reiheVon, reiheBis;
    bool anker;
    // The range is not symmetric. Kind 100 reaches 3 pixels each way and is allowed from x = 4,
    // which leaves column 0 free, up to W - 4 = 796, which puts its right end in the last column
    // 799. Both ends are inclusive.
    int xVon, xRand, yVon, yRand;
};

// Kinds 1 to 11 are the small symbols and have zeros for the anchor range, because they are cut at
// the edge instead of being left out.
const SymbolFall kSymbole[] = {
    {1, 1, 0, 0, 0, 0, true, 0, 0, 0, 0},       {2, 4, 0, 1, 0, 1, true, 0, 0, 0, 0},
    {3, 9, -1, 1, -1, 1, true, 0, 0, 0, 0},     {4, 5, -1, 1, -1, 1, true, 0, 0, 0, 0},
    {5, 5, -1, 1, -1, 1, true, 0, 0, 0, 0},     {6, 8, -1, 1, -1, 1, false, 0, 0, 0, 0},
    {7, 4, -1, 1, -1, 1, false, 0, 0, 0, 0},    {8, 4, -1, 1, -1, 1, false, 0, 0, 0, 0},
    {9, 4, -1, 1, -1, 1, false, 0, 0, 0, 0},    {10, 13, -2, 2, -2, 2, true, 0, 0, 0, 0},
    {11, 37, -3, 3, -3, 3, true, 0, 0, 0, 0},
    {100, 17, -3, 3, -3, 3, true, 4, 4, 4, 4},   {101, 18, -2, 2, -3, 2, true, 3, 3, 4, 3},
    {102, 29, -3, 3, -3, 3, true, 4, 4, 4, 4},   {103, 13, -2, 2, -2, 2, true, 3, 3, 3, 3},
    {104, 25, -3, 3, -3, 3, true, 4, 4, 4, 4},   {105, 21, -3, 3, -3, 3, true, 4, 4, 4, 4},
    {106, 27, -3, 3, -3, 3, true, 4, 4, 4, 4},   {107, 26, -3, 3, -2, 3, true, 4, 4, 4, 4},
    {108, 13, -3, 3, -3, 3, true, 4, 4, 4, 4},   {109, 12, -3, 2, -1, 0, true, 4, 4, 2, 2},
    {200, 61, -6, 6, -6, 6, true, 7, 7, 7, 7},   {201, 50, -5, 3, -5, 4, true, 6, 6, 6, 6},
    {202, 77, -6, 6, -6, 6, true, 7, 7, 7, 7},   {203, 37, -4, 4, -4, 4, true, 5, 5, 5, 5},
    {204, 65, -6, 6, -6, 6, true, 7, 7, 7, 7},   {205, 75, -6, 6, -6, 6, true, 7, 7, 7, 7},
    {206, 84, -5, 5, -6, 6, true, 7, 7, 7, 7},   {207, 60, -6, 5, -6, 4, true, 7, 7, 7, 7},
    {208, 26, -6, 6, -4, 5, true, 7, 7, 7, 7},   {209, 40, -5, 4, -2, 1, true, 6, 6, 3, 3},
};

TEST_F(PunktSymbol, JedesBildHatSeinePixelzahlUndSeineAusdehnung) {
    for (const SymbolFall& f : kSymbole) {
        SCOPED_TRACE(f.art);
        const PixelOrte orte = Relativ(f.art);
        // Reads the drawing that Relativ has just left in sammlung, so the two calls must keep
        // this order.
        const PixelMenge menge = Gemalt();
        EXPECT_EQ(menge.Anzahl(), static_cast<size_t>(f.pixel));  // no pixel twice
        // Stops here on a wrong count; with an empty set the extremes below would keep their
        // INT_MAX and INT_MIN start values.
        ASSERT_EQ(orte.size(), static_cast<size_t>(f.pixel));
        EXPECT_TRUE(menge.NurPixelMitten());
        int sMin = INT_MAX, sMax = INT_MIN, rMin = INT_MAX, rMax = INT_MIN;
        for (const PixelOrt& p : orte) {
            sMin = std::min(sMin, p.first);
            sMax = std::max(sMax, p.first);
            rMin = std::min(rMin, p.second);
            rMax = std::max(rMax, p.second);
        }
        EXPECT_EQ(sMin, f.spalteVon);
        EXPECT_EQ(sMax, f.spalteBis);
        EXPECT_EQ(rMin, f.reiheVon);
        EXPECT_EQ(rMax, f.reiheBis);
        // Kinds 6 to 9 leave the anchor pixel itself empty, which the extent alone would not show.
        EXPECT_EQ(orte.count(PixelOrt(0, 0)) == 1, f.anker);
        for (const sf::Color& c : menge.Farben())
            EXPECT_EQ(c, fenster->GibPalette()[kFarbe].Farbe);
    }
}

// Catches a bitmap mirrored or turned, which count and extent do not show.
TEST_F(PunktSymbol, UnsymmetrischesBildStehtRichtigHerum) {
    // The cut-out starts 3 left of and 3 above the anchor, so the anchor is the middle character
    // of the middle line.
    EXPECT_TRUE(Zeichne(108, 100, 100));
    EXPECT_EQ(Gemalt().Bild(97, 97, 7, 7),
              ".#.....\n"
              "###....\n"
              ".#.#...\n"
              "...#...\n"
              "...#.#.\n"
              "....###\n"
              ".....#.\n");
    // Kind 108 looks the same after a half turn. Kind 201 does not: its tip sits in column 4 of
    // the cut-out, x = 99, one left of the anchor.
    EXPECT_TRUE(Zeichne(201, 100, 100));
    EXPECT_EQ(Gemalt().Bild(95, 95, 9, 3), "....#....\n....#....\n...###...\n");
}

TEST_F(PunktSymbol, AchtUndNeunSindGleich) {
    EXPECT_EQ(Relativ(8), Relativ(9));
}

TEST_F(PunktSymbol, NimmtDasIndexbyteDesEintragsUndMerktAnkerUndFarbe) {
    // Entry 40 points at entry 7: the pixels take entry 7's colour.
    fenster->Palette1[kFarbe].Index = 7;
    EXPECT_TRUE(Zeichne(4, 20, 30));
    EXPECT_EQ(maler.iAktX, 20);
    EXPECT_EQ(maler.iAktY, 30);
    EXPECT_EQ(maler.uAktFarbIndex, 7u);
    const PixelMenge menge = Gemalt();
    ASSERT_EQ(menge.Anzahl(), 5u);
    for (const sf::Color& c : menge.Farben())
        EXPECT_EQ(c, fenster->Palette1[7].Farbe);
}

// Kind 2: the block starts at the anchor rounded down to even x and y.
struct BlockFall {
    int32_t x, y;
    int32_t linksX, obenY;  // top-left pixel of the block
};
class BlockRundung : public PunktSymbol, public ::testing::WithParamInterface<BlockFall> {};

// All four mixes of odd and even anchors around 500 must give the same block, and 799, 599 must
// give the last block that still fits.
TEST_P(BlockRundung, RundetAufGeradeAb) {
    const BlockFall f = GetParam();
    EXPECT_TRUE(Zeichne(2, f.x, f.y));
    PixelOrte erwartet;
    for (int32_t dy = 0; dy <= 1; ++dy)
        for (int32_t dx = 0; dx <= 1; ++dx)
            erwartet.insert(PixelOrt(f.linksX + dx, f.obenY + dy));
    EXPECT_EQ(Gemalt().Orte(), erwartet);
}
INSTANTIATE_TEST_SUITE_P(Anker, BlockRundung, ::testing::Values(
    BlockFall{501, 501, 500, 500}, BlockFall{500, 501, 500, 500},
    BlockFall{500, 500, 500, 500}, BlockFall{501, 500, 500, 500},
    BlockFall{1, 11, 0, 10}, BlockFall{W - 1, H - 1, W - 2, H - 2}),
    [](const auto& i) { return FallName(i.param.x, i.param.y); });

TEST_F(PunktSymbol, BlockUnterNullRundetWegVomFenster) {
    // -1 becomes -2, not 0: the block lies wholly left of or above the window.
    EXPECT_TRUE(Zeichne(2, -1, 11));
    EXPECT_EQ(Gemalt().Anzahl(), 0u);
    EXPECT_TRUE(Zeichne(2, 11, -1));
    EXPECT_EQ(Gemalt().Anzahl(), 0u);
    // INT32_MIN + 1 is odd and rounds down to INT32_MIN, the last value that int32 can hold.
    EXPECT_TRUE(Zeichne(2, INT32_MIN + 1, INT32_MIN + 1));
    EXPECT_EQ(Gemalt().Anzahl(), 0u);
}

// Small symbols at and beyond the edges keep exactly their visible part.
class KleinesSymbolAmRand : public PunktSymbol,
                            public ::testing::WithParamInterface<int32_t> {};

// Takes the whole symbol from Relativ, shifts it to each anchor and keeps what lies in the window;
// the painter has to draw just that, and each pixel once.
TEST_P(KleinesSymbolAmRand, BehaeltDenSichtbarenTeil) {
    const int32_t art = GetParam();
    const PixelOrte ganz = Relativ(art);
    // With a reach of 3, kind 11 still shows its right end in column 0 at x = -3, while at -4 and
    // at W + 3 nothing of it is left.
    const std::vector<PixelOrt> anker = {
        {0, 0},      {W - 1, H - 1}, {0, 10},     {W - 1, 10},   {1, H - 2},
        {-1, 10},    {-2, 10},       {-3, 10},    {-4, 10},      {W, 10},
        {W + 3, 10}, {10, -3},       {10, H + 2}, {-2, H + 1},   {INT32_MAX, INT32_MAX},
        {INT32_MIN, INT32_MIN},      {INT32_MAX, 10},            {10, INT32_MIN}};
    for (const PixelOrt& a : anker) {
        SCOPED_TRACE(::testing::Message() << a.first << ", " << a.second);
        PixelOrte erwartet;
        for (const PixelOrt& p : ganz) {
            // Added in 64 bits, since an anchor at INT32_MAX plus an offset of 1 would overflow
            // int32 and spoil the expected set.
            const int64_t x = static_cast<int64_t>(a.first) + p.first;
            const int64_t y = static_cast<int64_t>(a.second) + p.second;
            if (x >= 0 && x < W && y >= 0 && y < H)
                erwartet.insert(PixelOrt(static_cast<int32_t>(x), static_cast<int32_t>(y)));
        }
        EXPECT_TRUE(Zeichne(art, a.first, a.second));
        EXPECT_EQ(Gemalt().Orte(), erwartet);
        EXPECT_EQ(Gemalt().Anzahl(), erwartet.size());
    }
}
// Kind 2 is left out: its block is rounded to even places, so anchor plus offset does not hold for
// odd anchors.
INSTANTIATE_TEST_SUITE_P(Arten, KleinesSymbolAmRand,
                         ::testing::Values(1, 3, 4, 5, 6, 7, 8, 9, 10, 11),
    [](const auto& i) { return FallName("Art", i.param); });

TEST_F(PunktSymbol, QuadratAmLinkenUndRechtenRand) {
    // One of three columns is cut off on either side, so 6 of the 9 pixels remain.
    EXPECT_TRUE(Zeichne(3, 0, 10));
    EXPECT_EQ(Gemalt().Orte(), (PixelOrte{{0, 9}, {1, 9}, {0, 10}, {1, 10}, {0, 11}, {1, 11}}));
    EXPECT_TRUE(Zeichne(3, W - 1, 10));
    EXPECT_EQ(Gemalt().Orte(), (PixelOrte{{W - 2, 9}, {W - 1, 9}, {W - 2, 10}, {W - 1, 10},
                                          {W - 2, 11}, {W - 1, 11}}));
}

// Pictograms are drawn whole or not at all. Kind 100 at x = 3 would still fit, covering columns 0
// to 6, yet it stays away because its range starts at 4.
TEST_F(PunktSymbol, PiktogrammNurImAnkerbereichUndDannGanz) {
    for (const SymbolFall& f : kSymbole) {
        if (f.art < 100)
            continue;
        SCOPED_TRACE(f.art);
        const int32_t mx = W / 2;
        const int32_t my = H / 2;
        struct Ort {
            int32_t x, y;
            bool drin;
        };
        // Each limit is tried on both sides while the other axis stays in the middle, then two
        // corners of the range together, then the ends of int32.
        const Ort orte[] = {
            {f.xVon, my, true},          {f.xVon - 1, my, false},
            {W - f.xRand, my, true},     {W - f.xRand + 1, my, false},
            {mx, f.yVon, true},          {mx, f.yVon - 1, false},
            {mx, H - f.yRand, true},     {mx, H - f.yRand + 1, false},
            {f.xVon, f.yVon, true},      {W - f.xRand, H - f.yRand, true},
            {INT32_MAX, my, false},      {mx, INT32_MIN, false},
        };
        for (const Ort& o : orte) {
            SCOPED_TRACE(::testing::Message() << o.x << ", " << o.y);
            // The result is true even for an anchor outside the range; only the pixel count tells
            // whether something was drawn.
            EXPECT_TRUE(Zeichne(f.art, o.x, o.y));
            EXPECT_EQ(Gemalt().Anzahl(), o.drin ? static_cast<size_t>(f.pixel) : 0u);
            // Drawn as the checked entry too (half size 0): the same.
            EXPECT_TRUE(ZeichneGeprueft(f.art, o.x, o.y));
            EXPECT_EQ(Gemalt().Anzahl(), o.drin ? static_cast<size_t>(f.pixel) : 0u);
        }
    }
}

// The checked entry: drawn only when the half size fits into the window.
struct GeprueftFall {
    int32_t art, x, y;
    // Zero stands for a symbol that was refused; any other value is the full count, except for
    // kind 9 in the corner.
    size_t pixel;
};
class GepruefterEingang : public PunktSymbol,
                          public ::testing::WithParamInterface<GeprueftFall> {};

TEST_P(GepruefterEingang, ZeichnetNurWennDieHalbeGroessePasst) {
    const GeprueftFall f = GetParam();
    EXPECT_TRUE(ZeichneGeprueft(f.art, f.x, f.y));
    EXPECT_EQ(Gemalt().Anzahl(), f.pixel);
}
// For kind 11 the half size is 3, so x may run from 3 to W - 4. Kind 10 has half size 2, kinds 2
// and 3 have 1, kind 1 has 0. Kind 2 at 1, 1 passes the check and is then rounded to the block at
// 0, 0.
INSTANTIATE_TEST_SUITE_P(Grenzen, GepruefterEingang, ::testing::Values(
    GeprueftFall{11, 2, 100, 0}, GeprueftFall{11, 3, 100, 37},
    GeprueftFall{11, W - 4, 100, 37}, GeprueftFall{11, W - 3, 100, 0},
    GeprueftFall{11, 100, 2, 0}, GeprueftFall{11, 100, H - 4, 37},
    GeprueftFall{10, 1, 100, 0}, GeprueftFall{10, 2, 100, 13},
    GeprueftFall{3, 0, 100, 0}, GeprueftFall{3, 1, 1, 9}, GeprueftFall{3, W - 2, H - 2, 9},
    GeprueftFall{3, W - 1, 100, 0}, GeprueftFall{2, 0, 0, 0}, GeprueftFall{2, 1, 1, 4},
    GeprueftFall{1, 0, 0, 1}, GeprueftFall{1, W - 1, H - 1, 1}, GeprueftFall{1, W, 0, 0},
    GeprueftFall{1, -1, 0, 0}, GeprueftFall{11, INT32_MIN, INT32_MAX, 0},
    // half size 0: drawn and clipped, only (1, 0) and (0, 1) are left
    GeprueftFall{9, 0, 0, 2}),
    [](const auto& i) { return FallName(i.param.art, i.param.x, i.param.y); });

TEST_F(PunktSymbol, NeunInDerEckeBehaeltZweiPixel) {
    // The symbol consists of the four direct neighbours of the anchor; the left and the upper one
    // fall outside.
    EXPECT_TRUE(ZeichneGeprueft(9, 0, 0));
    EXPECT_EQ(Gemalt().Orte(), (PixelOrte{{1, 0}, {0, 1}}));
}

TEST_F(PunktSymbol, UnbekannteArtZeichnetNichtsUndGibtFalsch) {
    // Besides extreme values the list holds the direct neighbours of the valid ranges: 0 and 12,
    // 99 and 110, 199 and 210.
    for (const int32_t art : {0, -1, -100, INT32_MIN, 12, 99, 110, 199, 210, 300, INT32_MAX}) {
        SCOPED_TRACE(art);
        EXPECT_FALSE(Zeichne(art, 100, 100));
        EXPECT_EQ(Gemalt().Anzahl(), 0u);
        // Anchor and colour are stored all the same.
        EXPECT_EQ(maler.iAktX, 100);
        EXPECT_EQ(maler.iAktY, 100);
        EXPECT_FALSE(ZeichneGeprueft(art, 100, 100));
        EXPECT_EQ(Gemalt().Anzahl(), 0u);
        // Outside the window the checked entry does not look at the kind.
        EXPECT_TRUE(ZeichneGeprueft(art, -1, 100));
        EXPECT_TRUE(ZeichneGeprueft(art, 100, H));
    }
}

TEST_F(PunktSymbol, OhneFensterNichtsGelesenUndNichtsGemalt) {
    maler.SetzeFenster(nullptr);
    // A marker value: it must still be 5 after the calls, which shows that without a window the
    // anchor is not stored, unlike with an unknown kind.
    maler.iAktX = 5;
    EXPECT_FALSE(Zeichne(3, 10, 10));
    EXPECT_FALSE(Zeichne(100, 10, 10));
    EXPECT_EQ(Gemalt().Anzahl(), 0u);
    EXPECT_EQ(maler.iAktX, 5);
    // W and H are 0: the checked entry finds nothing that fits.
    EXPECT_TRUE(ZeichneGeprueft(3, 10, 10));
    EXPECT_TRUE(ZeichneGeprueft(1, 0, 0));
    EXPECT_EQ(Gemalt().Anzahl(), 0u);
}

TEST_F(PunktSymbol, OhneSammlungGiltDasErgebnisDennoch) {
    // Without a collection nothing can be collected, but the kind is still judged: 11 and 200 are
    // known, 12 is not.
    EXPECT_TRUE(maler.ZeichneSymbol(nullptr, 11, 100, 100, kFarbe));
    EXPECT_TRUE(maler.ZeichneSymbol(nullptr, 200, 100, 100, kFarbe));
    EXPECT_FALSE(maler.ZeichneSymbol(nullptr, 12, 100, 100, kFarbe));
    EXPECT_TRUE(maler.Symbol(nullptr, 11, CQPunkt(100, 100), kFarbe));
}

}  // namespace
