/*
 * Draws short texts in the two glyph sizes and checks the pixels, the colours and the state the
 * painter keeps afterwards. TextLauf adds Allein, which draws a text on its own, so that line
 * breaks, skipped characters and boxes can be compared with plain glyphs instead of stored
 * pictures. The tests follow a call from the set-up through the walk over the characters, with its
 * colour switches and background boxes, and end at GlyphZeile, which puts one row of a glyph.
 */
#include "draw/CQPixel_Txt.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/draw/PixelTextTest.h"

#include "tests/common/FallName.h"

namespace {

constexpr uint8_t kText = 20;
constexpr uint8_t kHg = 30;

class TextLauf : public PixelTextTest {
protected:
    // The pixels of a text drawn alone, for the expected pictures.
    PixelOrte Allein(const std::string& text, int32_t x, int32_t y, int32_t groesse) {
        CQDrawSfmlDrawCollection eigene;
        EXPECT_TRUE(maler->Text(&eigene, CQString(text), x, y, groesse, kText, 3));
        return PixelMenge(eigene).Orte();
    }
};

// Joins the pictures as sets: a place that occurs in two parts counts once, so the result is
// compared with Orte and not with Anzahl.
PixelOrte Vereint(std::initializer_list<PixelOrte> teile) {
    PixelOrte alle;
    for (const PixelOrte& t : teile)
        alle.insert(t.begin(), t.end());
    return alle;
}

TEST_F(TextLauf, NurGroessenNeunUndDreizehn) {
    // The index bytes differ from the entry numbers, so the fields checked below show that the
    // painter stores the byte and not the argument.
    fenster->Palette1[kText].Index = 21;
    fenster->Palette1[kHg].Index = 31;
    for (int32_t groesse : {-9, 0, 8, 9, 10, 12, 13, 14}) {
        SCOPED_TRACE(groesse);
        // Empties the shared collection, or the pixels of an accepted size would still be there
        // when the next one is refused.
        Leere();
        const bool gueltig = groesse == 9 || groesse == 13;
        EXPECT_EQ(Text("AB", 12, 34, groesse, kText, kHg), gueltig);
        EXPECT_EQ(Gemalt().Anzahl() > 0, gueltig);
        // The set-up keeps its values even when the size is refused.
        EXPECT_EQ(maler->TextStartX, 12);
        EXPECT_EQ(maler->TextZeilenY, 34);
        EXPECT_EQ(maler->TextFarbe, 21);
        EXPECT_EQ(maler->HgFarbe, 31);
    }
}

TEST_F(TextLauf, LeererTextIstErfolgOhnePixel) {
    for (int32_t groesse : {9, 13}) {
        EXPECT_TRUE(Text("", 10, 20, groesse, kText, kHg));
        // Although a background is given, no box appears, because boxes are drawn per character.
        EXPECT_EQ(sammlung.GibPoints(), nullptr);
    }
}

TEST_F(TextLauf, OhneFensterNichtsUndFalsch) {
    CQMalenSfml ohne(nullptr, true);
    EXPECT_FALSE(ohne.Text(&sammlung, CQString("A"), 10, 20, 9, kText, kHg));
    EXPECT_EQ(sammlung.GibPoints(), nullptr);
    // Without a collection the walk runs and drops its pixels.
    EXPECT_TRUE(maler->Text(nullptr, CQString("A\f(50)B"), 10, 20, 9, kText, kHg));
    // The colour of the switch proves that the walk got past the first letter even though no pixel
    // was kept.
    EXPECT_EQ(maler->TextFarbe, 50);
}

class TextGroesse : public TextLauf, public ::testing::WithParamInterface<int32_t> {
protected:
    // Distance from one cell to the next in pixels. Any size other than 9 is taken as 13, so a new
    // parameter needs a new branch here and in Zeilenschritt.
    int32_t Vorschub() const { return GetParam() == 9 ? 8 : 11; }
    int32_t Zeilenschritt() const { return GetParam() == 9 ? 14 : 18; }
};

TEST_P(TextGroesse, ZeilenumbruchZurueckZumStartX) {
    const int32_t g = GetParam();
    // The line feed goes back to x = 10 and down by one line step: the C stands at y = 34 in size
    // 9 and at y = 38 in size 13.
    ASSERT_TRUE(Text("AB\nC", 10, 20, g));
    EXPECT_EQ(Gemalt().Orte(),
              Vereint({Allein("AB", 10, 20, g), Allein("C", 10, 20 + Zeilenschritt(), g)}));
    EXPECT_EQ(maler->TextStartX, 10);
    EXPECT_EQ(maler->TextZeilenY, 20 + Zeilenschritt());
}

TEST_P(TextGroesse, ZeilenvorschubNachFarbwechselBrichtNicht) {
    const int32_t g = GetParam();
    // The line feed takes the switch's place unchanged and has no glyph.
    ASSERT_TRUE(Text("A\f(50)\nB", 10, 20, g));
    EXPECT_EQ(Gemalt().Orte(), Allein("AB", 10, 20, g));
    EXPECT_EQ(maler->TextZeilenY, 20);
}

TEST_P(TextGroesse, RueckstrichWirdSchraegstrichAusserNachFarbwechsel) {
    const int32_t g = GetParam();
    ASSERT_TRUE(Text("\\", 10, 20, g));
    EXPECT_EQ(Gemalt().Orte(), Allein("/", 10, 20, g));
    Leere();
    // After the switch the backslash is not replaced; it has no glyph and no advance, so the B
    // starts at x = 10.
    ASSERT_TRUE(Text("\f(5)\\B", 10, 20, g));
    EXPECT_EQ(Gemalt().Orte(), Allein("B", 10, 20, g));
}

// Outside the drawable area every character advances, glyph or not.
TEST_P(TextGroesse, AusserhalbRueckenAlleZeichen) {
    const int32_t g = GetParam(), v = Vorschub();
    // Three characters without a drawing move the start from -3 cells to 0. Inside the window the
    // $ would not advance, as ZeichenOhneGlypheBekommtKastenUndRueckt shows.
    ASSERT_TRUE(Text("$\t$A", -3 * v, 20, g));
    EXPECT_EQ(Gemalt().Orte(), Allein("A", 0, 20, g));
    // A negative start: the line feed lies left of the window too, so the
    // second line begins one cell further right than the first.
    Leere();
    ASSERT_TRUE(Text("AB\nCD", -v, 20, g));
    EXPECT_EQ(Gemalt().Orte(),
              Vereint({Allein("B", 0, 20, g), Allein("CD", 0, 20 + Zeilenschritt(), g)}));
}

INSTANTIATE_TEST_SUITE_P(BeideGroessen, TextGroesse, ::testing::Values(9, 13),
                         [](const auto& info) { return "Groesse" + std::to_string(info.param); });

struct KappFall {
    int32_t Groesse, X, Y;
    bool Gezeichnet;
};
// The cases come in pairs on both sides of each limit, since one pixel decides between a whole
// character and none. A glyph seven columns wide at x = 56 ends in column 62, so the last column
// stays free.
class Kappen : public TextLauf, public ::testing::WithParamInterface<KappFall> {};

// Window 64 x 64: size 9 needs 0 <= x < 57, 8 <= y < 63; size 13 needs
// 0 <= x < 55, 12 <= y < 63.
TEST_P(Kappen, ZeichenNurGanzImFenster) {
    const KappFall& f = GetParam();
    ASSERT_TRUE(Text("H", f.X, f.Y, f.Groesse));
    EXPECT_EQ(Gemalt().Anzahl() > 0, f.Gezeichnet);
}

INSTANTIATE_TEST_SUITE_P(
    Raender, Kappen,
    ::testing::Values(KappFall{9, 0, 20, true}, KappFall{9, -1, 20, false},
                      KappFall{9, 56, 20, true}, KappFall{9, 57, 20, false},
                      KappFall{9, 10, 8, true}, KappFall{9, 10, 7, false},
                      KappFall{9, 10, 62, true}, KappFall{9, 10, 63, false},
                      KappFall{13, 0, 20, true}, KappFall{13, -1, 20, false},
                      KappFall{13, 54, 20, true}, KappFall{13, 55, 20, false},
                      KappFall{13, 10, 12, true}, KappFall{13, 10, 11, false},
                      KappFall{13, 10, 62, true}, KappFall{13, 10, 63, false}),
    [](const auto& i) { return FallName(i.param.Groesse, i.param.X, i.param.Y); });

TEST_F(TextLauf, ExtremePositionenLaufenOhneUeberlauf) {
    const int32_t gross = std::numeric_limits<int32_t>::max();
    const int32_t klein = std::numeric_limits<int32_t>::min();
    // 667 line feeds and 1333 pairs of letters, so that both x and y are moved on many times from
    // each extreme start.
    std::string lang;
    for (int i = 0; i < 2000; ++i)
        lang += (i % 3 == 0) ? "\n" : "AB";
    for (int32_t g : {9, 13}) {
        EXPECT_TRUE(Text(lang, gross, gross, g, kText, kHg));
        EXPECT_TRUE(Text(lang, klein, klein, g, kText, kHg));
        // Five below the maximum, a single advance of 8 or 11 already passes the int32 range.
        EXPECT_TRUE(Text(lang, gross - 5, 20, g, kText, kHg));
    }
    // The collection gathers all six calls; a position that wrapped round into the window would
    // leave pixels here.
    EXPECT_EQ(Gemalt().Anzahl(), 0u);
}

// The box spans x - 1 to x + 8 and y - 9 to y + 2 in size 9, which is 10 x 12 = 120 pixels, and x
// - 1 to x + 10 and y - 12 to y + 2 in size 13. At x = 0 it is moved right, not narrowed: columns
// 0 to 9, the same as for x = 1.
struct KastenFall {
    int32_t Groesse, X, Y;
    int32_t Links, Rechts, Oben, Unten;  // inclusive
};
class Kasten : public TextLauf, public ::testing::WithParamInterface<KastenFall> {};

TEST_P(Kasten, UnterEinemLeerzeichen) {
    const KastenFall& f = GetParam();
    // A blank has no glyph pixels, so what remains is the box alone.
    ASSERT_TRUE(Text(" ", f.X, f.Y, f.Groesse, kText, kHg));
    PixelOrte erwartet;
    for (int32_t y = f.Oben; y <= f.Unten; ++y)
        for (int32_t x = f.Links; x <= f.Rechts; ++x)
            erwartet.insert(PixelOrt(x, y));
    const PixelMenge gemalt = Gemalt();
    EXPECT_EQ(gemalt.Orte(), erwartet);
    EXPECT_EQ(gemalt.Anzahl(), erwartet.size());
    for (const sf::Color& c : gemalt.Farben())
        EXPECT_EQ(c, Eintrag(kHg));
}

INSTANTIATE_TEST_SUITE_P(Lagen, Kasten,
                         ::testing::Values(KastenFall{9, 0, 20, 0, 9, 11, 22},
                                           KastenFall{9, 1, 20, 0, 9, 11, 22},
                                           KastenFall{9, 20, 10, 19, 28, 1, 12},
                                           KastenFall{13, 0, 20, 0, 11, 8, 22},
                                           KastenFall{13, 20, 13, 19, 30, 1, 15}),
    [](const auto& i) { return FallName(i.param.Groesse, i.param.X, i.param.Y); });

TEST_F(TextLauf, KastenLiegtUnterDerGlyphe) {
    ASSERT_TRUE(Text("H", 10, 20, 9, kText, kHg));
    const PixelMenge gemalt = Gemalt();
    const PixelOrte glyphe = Allein("H", 10, 20, 9);
    // The box is drawn in full and the glyph on top of it, so the places under the glyph count
    // twice. Farbe gives the later colour there.
    EXPECT_EQ(gemalt.Anzahl(), 120u + glyphe.size());
    for (const PixelOrt& p : glyphe)
        EXPECT_EQ(gemalt.Farbe(p.first, p.second), Eintrag(kText));
    // The lower left corner of the box: x = 10 - 1 and y = 20 + 2.
    EXPECT_EQ(gemalt.Farbe(9, 22), Eintrag(kHg));
}

TEST_F(TextLauf, KeinKastenNaheAmOberenRand) {
    for (int32_t g : {9, 13}) {
        // The largest y without a box. The top of the box would be row 0 here, and it is drawn
        // only from row 1 on; the glyph itself appears in both cases.
        const int32_t ohne = g == 9 ? 9 : 12;
        Leere();
        ASSERT_TRUE(Text("H", 10, ohne, g, kText, kHg));
        EXPECT_EQ(Gemalt().Anzahl(), Allein("H", 10, ohne, g).size()) << g;
        Leere();
        ASSERT_TRUE(Text("H", 10, ohne + 1, g, kText, kHg));
        EXPECT_GT(Gemalt().Anzahl(), Allein("H", 10, ohne + 1, g).size()) << g;
    }
}

TEST_F(TextLauf, KastenNachDenArgumentenNichtNachDenFarben) {
    // Background 3 or the text colour itself: no boxes.
    ASSERT_TRUE(Text(" ", 10, 20, 9, kText, 3));
    ASSERT_TRUE(Text(" ", 10, 20, 9, kText, kText));
    EXPECT_EQ(Gemalt().Anzahl(), 0u);
    // Different entries with the same index byte still get a box, in the
    // colour that the index byte names.
    fenster->Palette1[kHg].Index = kText;
    ASSERT_TRUE(Text(" ", 10, 20, 9, kText, kHg));
    EXPECT_EQ(Gemalt().Anzahl(), 120u);
    EXPECT_EQ(Gemalt().Farbe(10, 20), Eintrag(kText));
}

TEST_F(TextLauf, ZeichenOhneGlypheBekommtKastenUndRueckt) {
    // The $ has no glyph: it gets its box, but the H then starts at x = 10 as well. Both boxes
    // cover columns 9 to 18, so column 19 stays empty.
    ASSERT_TRUE(Text("$H", 10, 20, 9, kText, kHg));
    // Two boxes in the same cell, then the glyph.
    EXPECT_EQ(Gemalt().Anzahl(), 240u + Allein("H", 10, 20, 9).size());
    EXPECT_FALSE(Gemalt().Enthaelt(19, 20));
}

// The underscore serves as a probe: it puts 7 pixels in the row of y, starting at the base x, so
// one pixel per cell tells the colour.
struct WechselFall {
    const char* Text;
    std::vector<int> Farben;  // entry of each underscore, left to right
};
class Farbwechsel : public TextLauf, public ::testing::WithParamInterface<WechselFall> {};

TEST_P(Farbwechsel, FarbeJeZelle) {
    const WechselFall& f = GetParam();
    ASSERT_TRUE(Text(f.Text, 10, 20, 9));
    const PixelMenge gemalt = Gemalt();
    // Also fixes the number of cells, as a switch wrongly drawn or skipped would change the total.
    ASSERT_EQ(gemalt.Anzahl(), 7 * f.Farben.size()) << gemalt.Bild(0, 12, 64, 10);
    for (std::size_t k = 0; k < f.Farben.size(); ++k)
        EXPECT_EQ(gemalt.Farbe(10 + 8 * static_cast<int32_t>(k), 20), Eintrag(f.Farben[k])) << k;
}

// The low byte of the number counts: 300 becomes 44, -1 becomes 255, and 256 becomes 0, which
// restores like 3 does. Text without digits gives 0 too. The character after the form feed is
// skipped whatever it is. For 99999999999 the low byte is 255, whether it is taken whole or cut to
// the largest int32.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Farbwechsel,
    ::testing::Values(WechselFall{"_\f(50)_\f(0)_", {20, 50, 20}},
                      WechselFall{"\f(4)_\f(3)_", {4, 20}},
                      WechselFall{"\f(50)_\f(256)_", {50, 20}},
                      WechselFall{"\f(300)_", {44}},
                      WechselFall{"\f(-1)_", {255}},
                      WechselFall{"\f()_", {20}},
                      WechselFall{"\f(50)_\f(x)_", {50, 20}},
                      WechselFall{"\f( +70)_", {70}},
                      WechselFall{"\fX70)_", {70}},
                      WechselFall{"\f(99999999999)_", {255}},
                      // Both switches act before the glyph; one colour is saved.
                      WechselFall{"\f(50)\f(60)_\f(0)_", {60, 50}},
                      WechselFall{"\f(50)_\f(60)_\f(0)_\f(0)_", {50, 60, 50, 50}},
                      // A restore before any switch returns to the text colour.
                      WechselFall{"\f(0)_", {20}}),
    [](const auto& i) { return FallName(i.param.Text); });

TEST_F(TextLauf, WiederherstellenNieAusEinemFrueherenAufruf) {
    ASSERT_TRUE(Text("\f(77)\f(88)_", 10, 20, 9));
    // The second switch saved the colour of the first. The next call must not see it: its restore
    // gives its own text colour 40.
    EXPECT_EQ(maler->MerkFarbe, 77);
    Leere();
    ASSERT_TRUE(Text("\f(0)_", 10, 20, 9, 40));
    EXPECT_EQ(Gemalt().Farbe(10, 20), Eintrag(40));
}

TEST_F(TextLauf, WechselNimmtDenIndexDesEintrags) {
    fenster->Palette1[50].Index = 90;
    ASSERT_TRUE(Text("\f(50)_\f(60)", 10, 20, 9));
    // Entry 50 names index 90, and it is this 90 that the switch to 60 saves, not the entry
    // number.
    EXPECT_EQ(Gemalt().Farbe(10, 20), Eintrag(90));
    EXPECT_EQ(maler->TextFarbe, 60);
    EXPECT_EQ(maler->MerkFarbe, 90);
}

// A switch at the end leaves one blank cell, which gets its box.
TEST_F(TextLauf, WechselAmEndeGibtLeereZelle) {
    // An unfinished switch acts like a complete one here: the form feed alone, with an open
    // bracket or with a number that is never closed.
    for (const char* t : {"_\f(0)", "_\f", "_\f(", "_\f(55"}) {
        SCOPED_TRACE(t);
        Leere();
        ASSERT_TRUE(Text(t, 10, 20, 9, kText, kHg));
        const PixelMenge gemalt = Gemalt();
        // Two boxes and one underscore. The second cell starts at x = 18 and its box covers
        // columns 17 to 26, so columns 17 and 18 are painted and counted twice.
        EXPECT_EQ(gemalt.Anzahl(), 2 * 120u + 7u);
        EXPECT_EQ(gemalt.Farbe(18, 20), Eintrag(kHg));
        EXPECT_EQ(gemalt.Farbe(26, 20), Eintrag(kHg));
        EXPECT_FALSE(gemalt.Enthaelt(27, 20));
    }
}

struct ZeilenFall {
    const char* Reihe;
    int32_t Farbe;
    // Position of each 1 in Reihe. In "1x01 1" these are 0, 3 and 5: other characters put nothing
    // but still take up a column.
    std::vector<int32_t> Spalten;  // columns set, relative to the base x
};
class GlyphZeile : public PixelTextTest, public ::testing::WithParamInterface<ZeilenFall> {};

TEST_P(GlyphZeile, EinsIstEinPixel) {
    const ZeilenFall& f = GetParam();
    // Rows count upwards from the base line: row 3 at base y = 20 lands in y = 17.
    EXPECT_TRUE(maler->GlyphZeile(&sammlung, 3, CQString(f.Reihe), f.Farbe, 20, 10));
    PixelOrte erwartet;
    for (int32_t s : f.Spalten)
        erwartet.insert(PixelOrt(10 + s, 17));
    const PixelMenge gemalt = Gemalt();
    EXPECT_EQ(gemalt.Orte(), erwartet);
    // A negative colour has no palette entry and gives opaque black.
    const sf::Color farbe = f.Farbe < 0 ? sf::Color(0, 0, 0, 255) : Eintrag(f.Farbe);
    for (const sf::Color& c : gemalt.Farben())
        EXPECT_EQ(c, farbe);
}

INSTANTIATE_TEST_SUITE_P(Reihen, GlyphZeile,
                         ::testing::Values(ZeilenFall{"", 7, {}}, ZeilenFall{"0000000", 7, {}},
                                           ZeilenFall{"1111111", 7, {0, 1, 2, 3, 4, 5, 6}},
                                           ZeilenFall{"0001000", 7, {3}},
                                           ZeilenFall{"1x01 1", 7, {0, 3, 5}},
                                           ZeilenFall{"0110", -1, {1, 2}}),
    [](const auto& i) { return FallName(i.param.Reihe, i.param.Farbe); });

TEST_F(PixelTextTest, GlyphZeileOhneSammlungOderFensterIstWahr) {
    EXPECT_TRUE(maler->GlyphZeile(nullptr, 0, CQString("111"), 7, 20, 10));
    CQMalenSfml ohne(nullptr, true);
    // Unlike Text, which returns false without a window, the row method reports success and merely
    // draws nothing.
    EXPECT_TRUE(ohne.GlyphZeile(&sammlung, 0, CQString("111"), 7, 20, 10));
    EXPECT_EQ(sammlung.GibPoints(), nullptr);
    // Positions beyond the int32 range are left out.
    const int32_t gross = std::numeric_limits<int32_t>::max();
    // Row 1 lies one above INT32_MIN and is dropped as a whole.
    EXPECT_TRUE(maler->GlyphZeile(&sammlung, 1, CQString("111"), 7,
                                  std::numeric_limits<int32_t>::min(), 10));
    // Only the first of the three columns fits into int32. That it is kept at INT32_MAX shows that
    // GlyphZeile does not clip at the window.
    EXPECT_TRUE(maler->GlyphZeile(&sammlung, 0, CQString("111"), 7, 20, gross));
    EXPECT_EQ(Gemalt().Anzahl(), 1u);
}

}  // namespace
