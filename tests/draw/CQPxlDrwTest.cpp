/*
 * Checks the drawing surface's two 256-colour palettes, the choice between them by colour scheme,
 * and the size, centre and scaling kept beside them. The default constructor gives a black surface
 * without size or colour table, while the constructor with a size fills both palettes and links a
 * table back to the surface. Colours are compared as fixed numbers, so a changed rounding step in
 * the palette build shows up as a wrong entry. The last test covers the static helper whose
 * results match the weak channels of the palette's colour rings.
 */
#include <gtest/gtest.h>

#include <set>

#include "draw/CQFarbTab.h"
#include "draw/CQPxlDrw.h"

namespace {

struct FarbFall {
    int nr;
    uint8_t r, g, b, a;
};

// Compares chosen palette entries with expected colours. The number is used directly as an array
// index, so a row must stay within the palette size. The checks do not stop at a mismatch, and the
// trace names the entry that failed.
void PruefeFarben(const CQFarbEintrag* palette, std::initializer_list<FarbFall> faelle) {
    for (const FarbFall& f : faelle) {
        SCOPED_TRACE(f.nr);
        EXPECT_EQ(palette[f.nr].Farbe, sf::Color(f.r, f.g, f.b, f.a));
    }
}

TEST(CQPxlDrw, NeueFlaecheIstSchwarzUndOhneGroesse) {
    const CQPxlDrw p;
    for (int i = 0; i < CQPxlDrw::PalettenGroesse; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.Palette1[i].Index, 0);
        EXPECT_EQ(p.Palette1[i].Farbe, sf::Color(0, 0, 0, 255));
        EXPECT_EQ(p.Palette2[i].Index, 0);
        EXPECT_EQ(p.Palette2[i].Farbe, sf::Color(0, 0, 0, 255));
    }
    EXPECT_EQ(p.FarbTab, nullptr);
    EXPECT_EQ(p.Schema, 0);
    EXPECT_EQ(p.GibPalette(), p.Palette1);
    EXPECT_EQ(p.GibFensterGroesse().x, 0.0);
    EXPECT_EQ(p.GibFensterGroesse().y, 0.0);
    EXPECT_EQ(p.Zentrum.ix, 0);
    EXPECT_EQ(p.Zentrum.iy, 0);
    EXPECT_EQ(p.GibZeichenSystem().GetLength(), 0);
}

// Entries 7 to 246 form rings of six sides, each ring one step per side longer than the last,
// except the ring from 217. The ring from 169 has 8 steps per side: the strong channel is 212, the
// weak one 25, and a step is 187 / 8 = 23. Entry 173 is four steps along the first side, so green
// is 25 + 4 x 23 = 117.
TEST(CQPxlDrw, ErstePaletteWieVorgegeben) {
    const CQPxlDrw p(800, 600);
    PruefeFarben(p.Palette1, {
        {0, 0, 0, 0, 255},     {1, 1, 1, 1, 0},       {2, 2, 2, 2, 0},        {3, 3, 3, 3, 0},
        {4, 255, 255, 255, 255}, {5, 4, 4, 40, 255},  {6, 40, 4, 40, 255},
        // ring 2: corner, one step, a step that truncates toward zero (-49 / 2)
        {7, 55, 6, 6, 255},    {8, 55, 30, 6, 255},   {10, 31, 55, 6, 255},   {18, 55, 6, 31, 255},
        {19, 70, 8, 8, 255},   {20, 70, 28, 8, 255},  {21, 70, 48, 8, 255},   {22, 70, 70, 8, 255},
        {37, 95, 11, 11, 255}, {61, 120, 14, 14, 255}, {91, 145, 17, 17, 255}, {127, 170, 20, 20, 255},
        {169, 212, 25, 25, 255}, {173, 212, 117, 25, 255},
        // -187 / 8 = -23, not -24
        {216, 212, 25, 51, 255},
        {217, 254, 30, 30, 255}, {218, 254, 74, 30, 255}, {237, 30, 30, 254, 255}, {246, 254, 30, 78, 255},
        {247, 0, 0, 0, 255},   {248, 25, 25, 25, 255}, {249, 50, 50, 50, 255}, {250, 76, 76, 76, 255},
        {251, 102, 102, 102, 255}, {252, 130, 130, 130, 255}, {253, 158, 158, 158, 255},
        {254, 189, 189, 189, 255}, {255, 255, 255, 255, 255},
    });
    for (int i = 0; i < CQPxlDrw::PalettenGroesse; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.Palette1[i].Index, i);
        EXPECT_EQ(p.Palette2[i].Index, i);
        // Entries 1 to 3 are fully transparent in both palettes, and the others must be opaque.
        EXPECT_EQ(p.Palette1[i].Farbe.a, (i >= 1 && i <= 3) ? 0 : 255);
        EXPECT_EQ(p.Palette2[i].Farbe.a, (i >= 1 && i <= 3) ? 0 : 255);
    }
}

// In the ring from 217 the corners lie 5 entries apart, and here they take the darker corner
// colours of the ring from 19. For example, entry 222 becomes 70, 70, 8, the same as entry 22.
TEST(CQPxlDrw, ZweitePaletteWeichtNurAnDenVorgegebenenStellenAb) {
    const CQPxlDrw p(800, 600);
    PruefeFarben(p.Palette2, {
        {0, 255, 255, 255, 255}, {1, 1, 1, 1, 0}, {2, 2, 2, 2, 0}, {3, 3, 3, 3, 0}, {4, 255, 255, 255, 255},
        {247, 255, 255, 255, 255}, {248, 255, 255, 255, 255}, {249, 189, 189, 189, 255},
        {250, 76, 76, 76, 255},  {251, 158, 158, 158, 255}, {252, 130, 130, 130, 255},
        {253, 130, 130, 130, 255}, {254, 102, 102, 102, 255}, {255, 0, 0, 0, 255},
        {217, 70, 8, 8, 255},    {222, 70, 70, 8, 255},  {227, 8, 70, 8, 255},   {232, 8, 70, 70, 255},
        {237, 8, 8, 70, 255},    {242, 70, 8, 70, 255},  {173, 70, 48, 8, 255},
    });
    const std::set<int> anders = {0, 173, 217, 222, 227, 232, 237, 242, 247, 248, 249, 251, 253, 254, 255};
    for (int i = 0; i < CQPxlDrw::PalettenGroesse; ++i) {
        SCOPED_TRACE(i);
        // The comparison works both ways: a listed entry must differ and an unlisted one must be
        // equal. Entries 250 and 252 are absent from the set because their greys, 76 and 130, are
        // the same in both palettes.
        EXPECT_EQ(p.Palette1[i].Farbe != p.Palette2[i].Farbe, anders.count(i) == 1);
    }
}

TEST(CQPxlDrw, SchemaWaehltDiePalette) {
    const CQPxlDrw dunkel(800, 600, 0);
    const CQPxlDrw hell(800, 600, 1);
    EXPECT_EQ(dunkel.GibPalette(), dunkel.Palette1);
    EXPECT_EQ(hell.GibPalette(), hell.Palette2);
    EXPECT_EQ(dunkel.GibPalette()[0].Farbe, sf::Color::Black);
    EXPECT_EQ(dunkel.GibPalette()[255].Farbe, sf::Color::White);
    EXPECT_EQ(hell.GibPalette()[0].Farbe, sf::Color::White);
    EXPECT_EQ(hell.GibPalette()[255].Farbe, sf::Color::Black);
}

TEST(CQPxlDrw, FlaecheOhneFensterMitGroesse) {
    // Odd sizes show that the centre keeps its half pixel: 1025 / 2 is 512.5, not 512.
    CQPxlDrw p(1025, 769, 1);
    EXPECT_EQ(p.GibFensterGroesse().IntX(), 1025);
    EXPECT_EQ(p.GibFensterGroesse().IntY(), 769);
    EXPECT_DOUBLE_EQ(p.Zentrum.x, 512.5);
    EXPECT_DOUBLE_EQ(p.Zentrum.y, 384.5);
    EXPECT_EQ(p.Schema, 1);
    EXPECT_EQ(p.GibZeichenSystem().GetLength(), 0);
    ASSERT_NE(p.FarbTab, nullptr);
    EXPECT_EQ(p.FarbTab->Quelle, &p);

    // A second build replaces the colour table (the sanitizer build sees a leak).
    p.BaueStandardPalette();
    ASSERT_NE(p.FarbTab, nullptr);
    EXPECT_EQ(p.FarbTab->Quelle, &p);

    p.SetzeGroesse(CQPkt(640, 480));
    EXPECT_EQ(p.Zentrum.ix, 320);
    EXPECT_EQ(p.Zentrum.iy, 240);
}

TEST(CQPxlDrw, SkaliereAufFenster) {
    const CQPxlDrw p(1280, 1024);
    struct Fall {
        double x, y, ex, ey;
    };
    // Input points are measured on a 1600 x 1200 field and each axis has its own factor. At 1280 x
    // 1024 these are 0.8 and 0.8533, so (-160, 120) becomes (-128, 102.4). Negative coordinates
    // are scaled, not clamped.
    const Fall faelle[] = {{1600, 1200, 1280, 1024}, {800, 600, 640, 512}, {0, 0, 0, 0}, {-160, 120, -128, 102.4}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.x);
        CQPunkt pt(f.x, f.y);
        p.SkaliereAufFenster(pt);
        EXPECT_DOUBLE_EQ(pt.x, f.ex);
        EXPECT_DOUBLE_EQ(pt.y, f.ey);
        EXPECT_EQ(pt.ix, static_cast<int32_t>(f.ex));
    }
    // Without a size every point goes to the origin.
    const CQPxlDrw leer;
    CQPkt pt(800.0, 600.0);
    leer.SkaliereAufFenster(pt);
    EXPECT_EQ(pt.x, 0.0);
    EXPECT_EQ(pt.y, 0.0);
}

TEST(CQPxlDrw, NebenAnteil) {
    struct Fall {
        int modus, a, b, c, erwartet;
    };
    // Modes 1 to 3 take 12 % of a, b or c and drop the fraction: 145 gives 17.4, so 17. The mode 0
    // rows follow the largest value, as 254, 0, 254 gives 30. The cap is 120, where 1100 would
    // give 132, and an unknown mode gives 0.
    const Fall faelle[] = {
        {0, 40, 0, 0, 4},     {0, 55, 55, 0, 6},    {0, 254, 0, 254, 30}, {0, 212, 212, 212, 25},
        {1, 100, 0, 0, 12},   {2, 0, 145, 0, 17},   {3, 0, 0, 170, 20},
        {0, 9, 0, 0, 0},      // floor(27 / 6) x 0.24 = 0.96 is below 0.12 x 9
        {1, 10, 200, 200, 1}, {0, 1100, 0, 0, 120}, // capped
        {4, 100, 100, 100, 0}, {-1, 100, 100, 100, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.modus << " " << f.a << " " << f.b << " " << f.c);
        EXPECT_EQ(CQPxlDrw::NebenAnteil(f.modus, f.a, f.b, f.c), f.erwartet);
    }
}

}  // namespace
