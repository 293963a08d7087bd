#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Text.hpp>

#include "draw/CQDrawSfmlTexte.h"
#include "draw/CQPxlDrw.h"
#include "platform/Zeichensatz.h"
#include "tests/common/FallName.h"
#include "tests/common/FensterTest.h"
#include "tests/common/ZaehlNeu.h"

namespace {
const sf::Color kRot(200, 10, 10);

void ErwartePunkt(const sf::Vector2f& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-4);
    EXPECT_NEAR(p.y, y, 1e-4);
}

class Texte : public ::testing::Test {
protected:
    CQPxlDrw flaeche{640, 480};
    CQDrawSfmlTexte texte;
    sf::Color Eintrag(int n) const { return flaeche.GibPalette()[n].Farbe; }
};

TEST_F(Texte, OhneSchalterEinStueck) {
    EXPECT_TRUE(texte.Text(&flaeche, nullptr, "Tank \xFC", CQPunkt(10.0, 100.0), 13, kRot));
    ASSERT_EQ(texte.AnzahlStuecke(), 1u);
    const CQDrawSfmlTexte::Stueck t = texte.GibStueck(0);
    EXPECT_EQ(t.Text, "Tank \xFC");
    EXPECT_EQ(t.Pixel, 23u);
    EXPECT_EQ(t.Farbe, kRot);
    ErwartePunkt(t.Ort, 10, 77);
    EXPECT_FLOAT_EQ(t.SkalaX, 0.787f);
    EXPECT_FALSE(t.MitSchrift);
    EXPECT_EQ(texte.AnzahlPunkte(), 0u);
    EXPECT_FALSE(texte.Text(&flaeche, nullptr, "", CQPunkt(10.0, 100.0), 13, kRot));
    EXPECT_EQ(texte.GibStueck(1).Text, "");

    texte.Zeichne(nullptr);
    EXPECT_EQ(texte.AnzahlStuecke(), 0u);
}

TEST_F(Texte, SchalterTeilenDenText) {
    EXPECT_TRUE(texte.Text(&flaeche, nullptr, "\f(12)A\f(0)B", CQPunkt(10.0, 100.0), 25, kRot));
    ASSERT_EQ(texte.AnzahlStuecke(), 2u);
    EXPECT_EQ(texte.GibStueck(0).Text, "A");
    EXPECT_EQ(texte.GibStueck(0).Farbe, Eintrag(12));
    EXPECT_EQ(texte.GibStueck(1).Text, "B");
    EXPECT_EQ(texte.GibStueck(1).Farbe, kRot);
}

struct SchalterFall {
    const char* text;
    std::vector<std::pair<const char*, int>> stuecke;  // text, palette entry (-1: caller's)
};

class TextSchalter : public ::testing::TestWithParam<SchalterFall> {};

TEST_P(TextSchalter, StueckeUndFarben) {
    const SchalterFall& f = GetParam();
    CQPxlDrw flaeche(640, 480);
    CQDrawSfmlTexte texte;
    texte.Text(&flaeche, nullptr, f.text, CQPunkt(0.0, 50.0), 9, kRot);
    ASSERT_EQ(texte.AnzahlStuecke(), f.stuecke.size());
    for (std::size_t i = 0; i < f.stuecke.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texte.GibStueck(i).Text, f.stuecke[i].first);
        const int n = f.stuecke[i].second;
        EXPECT_EQ(texte.GibStueck(i).Farbe, n < 0 ? kRot : flaeche.GibPalette()[n].Farbe);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, TextSchalter,
    ::testing::Values(
        // Entries 1 to 3 are transparent: back to the caller's colour.
        SchalterFall{"\f(217)a\f(2)b\f(3)c", {{"a", 217}, {"b", -1}, {"c", -1}}},
        // The number counts modulo 256.
        SchalterFall{"x\f(266)y", {{"x", -1}, {"y", 10}}},
        SchalterFall{"\f( -1)z", {{"z", 255}}},
        // Without ")" the number runs to the end: nothing follows.
        SchalterFall{"p\f(12q", {{"p", -1}}},
        SchalterFall{"\f(12)", {}},
        SchalterFall{"\f(222)\f(232)w", {{"w", 232}}}),
    [](const auto& i) { return FallName(i.param.text); });

// --- Texts with a real font (glyphs need a display) ---------------------------

class TexteMitSchrift : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(LegeSchriftenAn());
        ASSERT_TRUE(schrift.loadFromFile("Fonts/courbd.ttf"));
        Fenster();  // a context for the glyph pages
    }
    sf::Font schrift;
    CQPxlDrw flaeche{64, 64};
    CQDrawSfmlTexte texte;
};

// The text as one SFML text, set as the batch sets a piece.
void AlsSfText(sf::Text& t, const sf::Font& schrift, const std::string& text, float x, double y,
               int32_t groesse, const sf::Color& farbe) {
    const unsigned int pixel = TextPixelGroesse(groesse);
    t.setString(ZuSfString(text));
    t.setFont(schrift);
    t.setCharacterSize(pixel);
    t.setFillColor(farbe);
    t.setScale(TextSkalaX(groesse), 1.0f);
    t.setPosition(x, static_cast<float>(y - pixel));
}

struct GroessenFall {
    int32_t code;
    unsigned pixel;
    float skalaX;
};

class TextGroessen : public TexteMitSchrift, public ::testing::WithParamInterface<GroessenFall> {};

TEST_P(TextGroessen, PixelUndSkala) {
    const GroessenFall& f = GetParam();
    EXPECT_TRUE(texte.Text(&flaeche, &schrift, "X", CQPunkt(0.0, 100.0), f.code, kRot));
    const CQDrawSfmlTexte::Stueck t = texte.GibStueck(0);
    EXPECT_EQ(t.Pixel, f.pixel);
    EXPECT_FLOAT_EQ(t.SkalaX, f.skalaX);
    EXPECT_FLOAT_EQ(t.Ort.y, 100.0f - f.pixel);
    // Only the four size codes have a font; others draw nothing.
    EXPECT_EQ(t.MitSchrift, f.pixel != 30);
    EXPECT_EQ(texte.AnzahlPunkte(), f.pixel != 30 ? 6u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Codes, TextGroessen,
                         ::testing::Values(GroessenFall{9, 15, 0.89f}, GroessenFall{13, 23, 0.787f},
                                           GroessenFall{25, 44, 1.0f}, GroessenFall{40, 70, 1.0f},
                                           GroessenFall{14, 30, 1.0f}, GroessenFall{0, 30, 1.0f}),
    [](const auto& i) { return FallName("Code", i.param.code); });

TEST_F(TexteMitSchrift, StueckStehtWoEsImGanzenStuende) {
    EXPECT_TRUE(texte.Text(&flaeche, &schrift, "\f(12)AB\f(0)C", CQPunkt(10.0, 40.0), 9, kRot));
    ASSERT_EQ(texte.AnzahlStuecke(), 2u);
    sf::Text ganz;
    AlsSfText(ganz, schrift, "ABC", 10.0f, 40.0, 9, kRot);
    EXPECT_FLOAT_EQ(texte.GibStueck(0).Ort.x, 10.0f);
    EXPECT_FLOAT_EQ(texte.GibStueck(1).Ort.x, ganz.findCharacterPos(2).x);
    EXPECT_GT(texte.GibStueck(1).Ort.x, 10.0f);
    EXPECT_FLOAT_EQ(texte.GibStueck(1).Ort.y, 40.0f - 15.0f);
}

// Pieces on one page share a draw call; another size is another page.
TEST_F(TexteMitSchrift, EinAufrufJeSeite) {
    texte.Text(&flaeche, &schrift, "ab \f(12)cd", CQPunkt(0.0, 20.0), 9, kRot);
    texte.Text(&flaeche, &schrift, "ef", CQPunkt(0.0, 40.0), 9, kRot);
    EXPECT_EQ(texte.AnzahlLaeufe(), 1u);
    EXPECT_EQ(texte.AnzahlPunkte(), 6u * 6u);
    texte.Text(&flaeche, &schrift, "  ", CQPunkt(0.0, 60.0), 13, kRot);  // no glyph
    EXPECT_EQ(texte.AnzahlLaeufe(), 1u);
    texte.Text(&flaeche, &schrift, "g", CQPunkt(0.0, 60.0), 13, kRot);
    texte.Text(&flaeche, &schrift, "h", CQPunkt(0.0, 60.0), 9, kRot);
    EXPECT_EQ(texte.AnzahlLaeufe(), 3u);
}

TEST_F(TexteMitSchrift, ZweiterFrameOhneAllokation) {
    const auto frame = [&](const char* a) {
        texte.Text(&flaeche, &schrift, a, CQPunkt(0.0, 20.0), 9, kRot);
        texte.Text(&flaeche, &schrift, "\f(12)x\f(0)y", CQPunkt(0.0, 40.0), 25, kRot);
        texte.Zeichne(nullptr);
    };
    frame("Tank \xFC");
    ZaehlNeu zaehler;
    frame("Tnak \xFC");
    EXPECT_EQ(zaehler.Anzahl(), 0);
}

// --- The same pixels as one SFML text per piece --------------------------------

struct BildFall {
    const char* text;
    int32_t code;
    double x;
};

// The cases, each on a row of its own: every size code, colour switches
// (one after a line break), kerning pairs, Windows-1252 bytes, tabs, line
// breaks, blanks at both ends, '\r', more glyphs than a first page holds,
// and a code without a font.
const BildFall kBildFaelle[] = {
    {"Tank \xFC\xE4\xF6\xDF \x80\x85\x93\x94 \xA9\xB0", 9, 10.0},
    {"AV To Wa LT Yo \"AV\"", 13, 10.25},
    {"\f(12)Rot\f(0) und \f(200)gelb\f(3) zur\xFC" "ck", 25, 10.5},
    {"Tab\tda \xC4\xD6\xDC\t|", 40, 10.0},
    {"zwei\nZeilen  ", 13, 10.75},
    {"  vorn und hinten  ", 9, 10.0},
    {"AB\f(40)CD\nEF\f(3)GH", 9, 10.0},
    {"\r\f(70)x\ry\f(90)z", 25, 10.0},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 40, 10.0},
    {"abcdefghijklmnopqrstuvwxyz0123456789", 40, 10.0},
    {"Ohne Schrift", 14, 10.0},
};
const sf::Color kTextFarbe(230, 220, 120);

// Rows of the picture: a text of pixel size p gets 3 p + 10, room for two
// lines; the baseline of its first line lies p + 5 below the row's top.
double Oben(std::size_t fall) {
    double y = 0.0;
    for (std::size_t i = 0; i < fall; ++i)
        y += 3.0 * std::max(TextPixelGroesse(kBildFaelle[i].code), 15u) + 10.0;
    return y;
}
double Grundlinie(std::size_t fall) {
    return Oben(fall) + std::max(TextPixelGroesse(kBildFaelle[fall].code), 15u) + 5.0;
}

// A text as it was drawn before the batch: one SFML text per piece, a piece
// after the first placed where its first character stands in the line of
// all pieces so far. Switches are whole here.
void ZeichneEinzeln(sf::RenderTarget& ziel, const sf::Font& schrift, const CQPxlDrw& flaeche,
                    const BildFall& f, double y) {
    if (TextPixelGroesse(f.code) == 0)
        return;
    const std::string s = f.text;
    std::string bisher;
    sf::Color farbe = kTextFarbe;
    std::size_t i = 0;
    while (i <= s.size()) {
        const std::size_t schalter = std::min(s.find("\f(", i), s.size());
        if (schalter > i) {
            const std::string stueck = s.substr(i, schalter - i);
            float x = static_cast<float>(f.x);
            if (!bisher.empty()) {
                sf::Text messer;
                AlsSfText(messer, schrift, bisher + stueck, x, y, f.code, kTextFarbe);
                x = messer.findCharacterPos(bisher.size()).x;
            }
            bisher += stueck;
            sf::Text t;
            AlsSfText(t, schrift, stueck, x, y, f.code, farbe);
            ziel.draw(t);
        }
        if (schalter == s.size())
            break;
        const int n = std::atoi(s.c_str() + schalter + 2) & 0xFF;
        farbe = n < 4 ? kTextFarbe : flaeche.GibPalette()[n].Farbe;
        i = s.find(')', schalter) + 1;
    }
}

// Along anti-aliased glyph edges a vertex transformed on the CPU may land
// a last bit away from the one transformed by OpenGL.
constexpr int kKantenToleranz = 8;

TEST_F(TexteMitSchrift, GleichesBildWieEinzelneTexte) {
    // A font object each: the batch fills its own glyph pages, which grow
    // while the frame's texts are laid out.
    sf::Font einzeln;
    ASSERT_TRUE(einzeln.loadFromFile("Fonts/courbd.ttf"));
    const unsigned breite = 1600;
    const unsigned hoehe = static_cast<unsigned>(Oben(std::size(kBildFaelle)));
    sf::RenderTexture alt, neu;
    ASSERT_TRUE(alt.create(breite, hoehe));
    ASSERT_TRUE(neu.create(breite, hoehe));
    alt.clear(sf::Color::Black);
    neu.clear(sf::Color::Black);

    const sf::Vector2u ersteSeite = schrift.getTexture(70).getSize();
    for (std::size_t i = 0; i < std::size(kBildFaelle); ++i) {
        const BildFall& f = kBildFaelle[i];
        ZeichneEinzeln(alt, einzeln, flaeche, f, Grundlinie(i));
        texte.Text(&flaeche, &schrift, f.text, CQPunkt(f.x, Grundlinie(i)), f.code, kTextFarbe);
    }
    EXPECT_GT(schrift.getTexture(70).getSize().y, ersteSeite.y);
    texte.Zeichne(&neu);
    alt.display();
    neu.display();
    const sf::Image a = alt.getTexture().copyToImage();
    const sf::Image b = neu.getTexture().copyToImage();

    int groesster = 0;
    long verschieden = 0, hell = 0;
    for (unsigned y = 0; y < hoehe; ++y) {
        for (unsigned x = 0; x < breite; ++x) {
            const sf::Color p = a.getPixel(x, y), q = b.getPixel(x, y);
            const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            groesster = std::max(groesster, d);
            verschieden += d > 0 ? 1 : 0;
            hell += p.r + p.g + p.b > 0 ? 1 : 0;
        }
    }
    RecordProperty("GroessterUnterschied", groesster);
    RecordProperty("VerschiedenePixel", static_cast<int>(verschieden));
    EXPECT_GT(hell, 10000);
    EXPECT_LE(groesster, kKantenToleranz) << verschieden << " pixels differ";
}

}  // namespace
