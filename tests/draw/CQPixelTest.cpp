/*
 * Draws single pixels and horizontal runs into a collection and reads the vertices back, either
 * directly or as a PixelMenge of places and colours. The fixture joins a 20 x 10 headless window,
 * whose palettes hold two known colours, with a painter that points to it. The later tests build
 * their own painters, some without a window, to pin down the accessors, the state after Init and
 * who owns a collection.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

#include "draw/CQDrawSfml.h"
#include "draw/CQDrawSfmlDrawCollection.h"
#include "draw/CQMalenSfml.h"
#include "draw/CQSfmlWindow.h"
#include "tests/common/FallName.h"
#include "tests/common/PixelMenge.h"

namespace {

// The three colours differ, so a drawn pixel shows its source: direct colour, first palette or
// second. The alpha of 200 has to reach the vertex too, since whole colours are compared.
const sf::Color kDirekt(10, 20, 30, 255);
const sf::Color kEintrag7Dunkel(70, 71, 72, 255);
const sf::Color kEintrag7Hell(170, 171, 172, 200);

class CQPixelTest : public ::testing::Test {
protected:
    void SetUp() override {
        fenster = KopflosesFenster(20, 10);
        fenster->Palette1[7].Farbe = kEintrag7Dunkel;
        fenster->Palette2[7].Farbe = kEintrag7Hell;
        maler = std::make_unique<CQMalenSfml>(fenster.get(), true);
    }

    // Declared before the painter and so destroyed after it: the painter's raw pointer stays valid
    // for the painter's whole life.
    std::unique_ptr<CQSfmlWindow> fenster;
    std::unique_ptr<CQMalenSfml> maler;
    CQDrawSfmlDrawCollection sammlung;
};

TEST_F(CQPixelTest, PixelWirdVertexInDerPixelMitte) {
    maler->Pixel(&sammlung, 0, 0, 7, kDirekt);
    maler->Pixel(&sammlung, -1, 5, 7, kDirekt);  // not clipped
    ASSERT_NE(sammlung.GibPoints(), nullptr);
    const auto& v = sammlung.GibPoints()->GibPunkte();
    ASSERT_EQ(v.size(), 2u);
    // Half a pixel is added to each coordinate, so column -1 lands at -0.5 and row 5 at 5.5.
    EXPECT_EQ(v[0].position, sf::Vector2f(0.5f, 0.5f));
    EXPECT_EQ(v[1].position, sf::Vector2f(-0.5f, 5.5f));
    EXPECT_EQ(v[0].texCoords, sf::Vector2f(0.f, 0.f));
}

struct FarbFall {
    uint8_t schema;
    int32_t index;
    sf::Color erwartet;
};

class PixelFarbe : public CQPixelTest, public ::testing::WithParamInterface<FarbFall> {};

TEST_P(PixelFarbe, NachIndexUndSchema) {
    // Set after SetUp has built the painter, so the palette has to be chosen when drawing, not
    // once in the constructor.
    fenster->Schema = GetParam().schema;
    maler->Pixel(&sammlung, 3, 4, GetParam().index, kDirekt);
    PixelMenge menge(sammlung);
    ASSERT_EQ(menge.Anzahl(), 1u);
    EXPECT_EQ(menge.Farbe(3, 4), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Regeln, PixelFarbe, ::testing::Values(
    FarbFall{0, -1, kDirekt},             // negative index: the direct colour
    FarbFall{1, -1, kDirekt},
    FarbFall{0, 7, kEintrag7Dunkel},      // entry of the first palette
    FarbFall{1, 7, kEintrag7Hell},        // scheme 1: second palette
    FarbFall{2, 7, kEintrag7Dunkel}),  // any other scheme: first palette
    [](const auto& i) { return FallName(i.param.schema, i.param.index); });

TEST_F(CQPixelTest, IndexJenseitsDerPaletteZeichnetNichts) {
    // An index past the palette is not treated like a negative one: the direct colour does not
    // step in.
    maler->Pixel(&sammlung, 1, 1, 256, kDirekt);
    EXPECT_EQ(PixelMenge(sammlung).Anzahl(), 0u);
}

TEST_F(CQPixelTest, ReiheLegtPixelNebeneinander) {
    maler->Reihe(&sammlung, 2, 3, 4, 7, kDirekt);
    PixelMenge menge(sammlung);
    EXPECT_TRUE(menge.NurPixelMitten());
    EXPECT_EQ(menge.Orte(), (PixelOrte{{2, 3}, {3, 3}, {4, 3}, {5, 3}}));
    EXPECT_EQ(menge.Farbe(5, 3), kEintrag7Dunkel);
}

TEST_F(CQPixelTest, ReiheOhneAnzahlLegtNichts) {
    for (int32_t anzahl : {0, -1, INT_MIN})
        maler->Reihe(&sammlung, 2, 3, anzahl, 7, kDirekt);
    EXPECT_EQ(PixelMenge(sammlung).Anzahl(), 0u);
}

TEST_F(CQPixelTest, ReiheZeigtNurDenSichtbarenTeil) {
    maler->Reihe(&sammlung, -3, 1, 5, 7, kDirekt);        // columns 0, 1 visible
    maler->Reihe(&sammlung, 18, 2, 10, 7, kDirekt);       // columns 18, 19
    maler->Reihe(&sammlung, 0, 10, 5, 7, kDirekt);        // below the window
    maler->Reihe(&sammlung, INT_MIN, 4, INT_MAX, 7, kDirekt);   // ends at -2
    // Start plus count is 4294967293 here, which would wrap to -3 in 32 bits and give a false end.
    maler->Reihe(&sammlung, INT_MAX - 1, 5, INT_MAX, 7, kDirekt);  // no overflow
    maler->Reihe(&sammlung, -5, 6, INT_MAX, 7, kDirekt);  // whole row, 20 pixels
    PixelMenge menge(sammlung);
    PixelOrte erwartet{{0, 1}, {1, 1}, {18, 2}, {19, 2}};
    for (int32_t x = 0; x < 20; ++x)
        erwartet.insert({x, 6});
    EXPECT_EQ(menge.Orte(), erwartet) << menge.Bild(0, 0, 20, 10);
    // The set of places hides duplicates, so the count is compared as well: 4 + 20 = 24 vertices.
    EXPECT_EQ(menge.Anzahl(), erwartet.size());
}

TEST_F(CQPixelTest, OhneSammlungKeinAbsturz) {
    maler->Pixel(nullptr, 1, 1, 7, kDirekt);
    maler->Reihe(nullptr, 1, 1, 5, 7, kDirekt);
    SUCCEED();
}

TEST_F(CQPixelTest, FensterZugriffe) {
    EXPECT_EQ(maler->GibFenster(), fenster.get());
    EXPECT_EQ(maler->FensterBreite(), 20);
    EXPECT_EQ(maler->FensterHoehe(), 10);
    EXPECT_EQ(CQPixel::GibNull(), 0);
    fenster->Palette1[9].Index = 7;
    EXPECT_EQ(maler->GibFarbIndex(9), 7);
    EXPECT_EQ(maler->GibFarbe(7), kEintrag7Dunkel);
}

TEST(CQPixelOhneFenster, ZeichnetNichtsUndGibtNull) {
    CQMalenSfml maler(nullptr, true);
    CQDrawSfmlDrawCollection sammlung;
    EXPECT_EQ(maler.GibFenster(), nullptr);
    EXPECT_EQ(maler.FensterBreite(), 0);
    EXPECT_EQ(maler.FensterHoehe(), 0);
    EXPECT_EQ(maler.GibPalette(), nullptr);
    EXPECT_EQ(maler.GibFarbIndex(7), 0);
    maler.Pixel(&sammlung, 1, 1, 7, kDirekt);
    // Index -1 needs no palette, yet without a window even the direct colour is not drawn. The
    // null point list below shows that not even an empty one was created.
    maler.Pixel(&sammlung, 1, 1, -1, kDirekt);
    maler.Reihe(&sammlung, 1, 1, 5, -1, kDirekt);
    EXPECT_EQ(sammlung.GibPoints(), nullptr);
}

TEST(CQPixelInit, KreisTabelleUndZustand) {
    CQMalenSfml maler(nullptr, true);
    // Non-zero values, so that the reset shows. Init also drops the window set just before it, so
    // a caller has to set the window after Init.
    maler.iAktX = 5;
    maler.iAktY = 6;
    maler.uAktFarbIndex = 9;
    auto fenster = KopflosesFenster(4, 4);
    maler.SetzeFenster(fenster.get());
    maler.Init();
    EXPECT_EQ(maler.iAktX, 0);
    EXPECT_EQ(maler.iAktY, 0);
    EXPECT_EQ(maler.uAktFarbIndex, 0u);
    EXPECT_EQ(maler.GibFenster(), nullptr);
    // Entry i is the square root of 1024 * 1024 - i * i, a quarter circle of radius 1024. For i =
    // 512 that is sqrt(1048576 - 262144). GibKreisBreite gives 0 for an index outside 0 to 1024.
    EXPECT_EQ(maler.KreisTabelle[0], 1024.0);
    EXPECT_EQ(maler.KreisTabelle[1], std::sqrt(1048575.0));
    EXPECT_EQ(maler.KreisTabelle[512], std::sqrt(1048576.0 - 262144.0));
    EXPECT_EQ(maler.KreisTabelle[1023], std::sqrt(2047.0));
    EXPECT_EQ(maler.KreisTabelle[1024], 0.0);
    EXPECT_EQ(maler.GibKreisBreite(1025), 0.0);
    EXPECT_EQ(maler.GibKreisBreite(-1), 0.0);
}

TEST(CQMalenSfml, EigeneSammlungNurImHalteModus) {
    auto fenster = KopflosesFenster(4, 4);
    CQMalenSfml direkt(fenster.get(), true);
    EXPECT_TRUE(direkt.IstDirekt());
    EXPECT_EQ(direkt.GibEigeneSammlung(), nullptr);
    EXPECT_EQ(direkt.GibFenster(), fenster.get());

    // The destructor frees the own collection (checked by the sanitizer
    // build) and leaves the window alone.
    auto gehalten = std::make_unique<CQMalenSfml>(fenster.get(), false);
    EXPECT_FALSE(gehalten->IstDirekt());
    ASSERT_NE(gehalten->GibEigeneSammlung(), nullptr);
    gehalten->Pixel(gehalten->GibEigeneSammlung(), 1, 1, 7, kDirekt);
    EXPECT_EQ(PixelMenge(*gehalten->GibEigeneSammlung()).Anzahl(), 1u);
    gehalten.reset();
    EXPECT_EQ(fenster->GibBreite(), 4);
}

}  // namespace
