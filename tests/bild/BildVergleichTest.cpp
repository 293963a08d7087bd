// The rule that compares two pictures of a frame, on small drawn pictures: a
// square on black, changed in one place or moved, and a line.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include "tests/common/BildVergleich.h"

namespace {

constexpr unsigned kSeite = 40;
const sf::Color kGrau(160, 160, 160);

// The square of seite pixels with its top left corner at (x0, y0).
sf::Image Quadrat(unsigned x0, unsigned y0, unsigned seite = 12, sf::Color farbe = kGrau) {
    sf::Image bild;
    bild.create(kSeite, kSeite, sf::Color::Black);
    for (unsigned y = y0; y < y0 + seite; ++y)
        for (unsigned x = x0; x < x0 + seite; ++x) bild.setPixel(x, y, farbe);
    return bild;
}

struct VergleichFall {
    const char* name;
    std::function<sf::Image()> neu;  // against Quadrat(10, 10)
    int64_t abweichend;
    int32_t groesste;
    bool nurKanten;
};

sf::Image Mit(sf::Image bild, unsigned x, unsigned y, sf::Color c) {
    bild.setPixel(x, y, c);
    return bild;
}

class BildVergleichRegel : public ::testing::TestWithParam<VergleichFall> {};

TEST_P(BildVergleichRegel, ZaehltUndUrteilt) {
    const VergleichFall& f = GetParam();
    const BildUnterschied u = VergleicheBilder(Quadrat(10, 10), f.neu());
    EXPECT_TRUE(u.gleicheGroesse);
    EXPECT_EQ(u.abweichend, f.abweichend);
    EXPECT_EQ(u.groesste, f.groesste);
    EXPECT_EQ(u.NurKanten(BildRegel{}), f.nurKanten) << Beschreibe(u);
    EXPECT_EQ(u.Gleich(), f.abweichend == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, BildVergleichRegel,
    ::testing::Values(
        VergleichFall{"Gleich", [] { return Quadrat(10, 10); }, 0, 0, true},
        // A corner pixel and a pixel of an edge smoothed by less than half
        // the edge's contrast.
        VergleichFall{"EckeGeglaettet", [] { return Mit(Quadrat(10, 10), 9, 9, sf::Color(40, 40, 40)); }, 1, 40, true},
        VergleichFall{"KanteInnenGeglaettet", [] { return Mit(Quadrat(10, 10), 10, 15, sf::Color(100, 100, 100)); }, 1,
                      60, true},
        // The corner pixel lit fully: more than a flipped sample.
        VergleichFall{"KanteZuStark", [] { return Mit(Quadrat(10, 10), 9, 9, kGrau); }, 1, 160, false},
        // Inside the square, two pixels from its edge, and on the black ground.
        VergleichFall{"InnenAbseits", [] { return Mit(Quadrat(10, 10), 15, 15, sf::Color(161, 160, 160)); }, 1, 1,
                      false},
        VergleichFall{"GrundAbseits", [] { return Mit(Quadrat(10, 10), 30, 30, sf::Color(0, 0, 9)); }, 1, 9, false},
        // Moved by a pixel: whole columns come and go.
        VergleichFall{"UmEinPixelVerschoben", [] { return Quadrat(11, 10); }, 24, 160, false}),
    [](const ::testing::TestParamInfo<VergleichFall>& info) { return std::string(info.param.name); });

// A dim square's edge spans 50: it explains a smoothed corner, not a pixel
// changed by more than half of that; a thin line gone is explained by
// nothing.
TEST(BildVergleich, KanteErklaertHalbeSpanne) {
    const sf::Color dunkel(50, 50, 50);
    const sf::Image quadrat = Quadrat(10, 10, 12, dunkel);
    EXPECT_TRUE(VergleicheBilder(quadrat, Mit(quadrat, 9, 9, sf::Color(25, 25, 25))).NurKanten(BildRegel{}));
    const BildUnterschied mehr = VergleicheBilder(quadrat, Mit(quadrat, 9, 9, sf::Color(26, 26, 26)));
    EXPECT_EQ(mehr.abseits, 1);
    EXPECT_FALSE(mehr.NurKanten(BildRegel{}));

    sf::Image linie = Quadrat(0, 0, 0);
    for (unsigned x = 5; x < 10; ++x) linie.setPixel(x, 30, sf::Color(100, 100, 100));
    const BildUnterschied weg = VergleicheBilder(linie, Quadrat(0, 0, 0));
    EXPECT_EQ(weg.abweichend, 5);
    EXPECT_EQ(weg.abseits, 5);
}

// Stripes a pixel wide: every pixel lies on an edge; one in a hundred may
// differ.
TEST(BildVergleich, HoechstensEinerVonHundert) {
    sf::Image streifen = Quadrat(0, 0, 0);
    for (unsigned y = 0; y < kSeite; ++y)
        for (unsigned x = 0; x < kSeite; x += 2) streifen.setPixel(x, y, kGrau);
    const auto geaendert = [&](unsigned n) {
        sf::Image bild = streifen;
        for (unsigned i = 0; i < n; ++i) bild.setPixel(2 * i, 5, sf::Color(150, 150, 150));
        return VergleicheBilder(streifen, bild);
    };
    EXPECT_TRUE(geaendert(kSeite * kSeite / 100).NurKanten(BildRegel{}));
    const BildUnterschied viele = geaendert(kSeite * kSeite / 100 + 1);
    EXPECT_EQ(viele.abseits, 0);
    EXPECT_FALSE(viele.NurKanten(BildRegel{})) << Beschreibe(viele);
}

TEST(BildVergleich, AndereGroesseIstKeinGleichesBild) {
    sf::Image klein;
    klein.create(kSeite - 1, kSeite, sf::Color::Black);
    const BildUnterschied u = VergleicheBilder(Quadrat(10, 10), klein);
    EXPECT_FALSE(u.gleicheGroesse);
    EXPECT_FALSE(u.NurKanten(BildRegel{}));
    EXPECT_FALSE(u.Gleich());
    EXPECT_FALSE(VergleicheBilder(sf::Image(), sf::Image()).NurKanten(BildRegel{}));
}

TEST(BildVergleich, ErsterRegelbruchUndKarte) {
    const sf::Image neu = Mit(Mit(Quadrat(10, 10), 9, 9, sf::Color(40, 40, 40)), 30, 31, sf::Color(0, 0, 9));
    const BildUnterschied u = VergleicheBilder(Quadrat(10, 10), neu);
    EXPECT_EQ(u.abseits, 1);
    EXPECT_EQ(u.x, 30);
    EXPECT_EQ(u.y, 31);
    const sf::Image karte = UnterschiedsBild(Quadrat(10, 10), neu);
    EXPECT_EQ(karte.getPixel(9, 9), sf::Color::White);
    EXPECT_EQ(karte.getPixel(30, 31), sf::Color::Red);
    EXPECT_EQ(karte.getPixel(15, 15), sf::Color(40, 40, 40));
}

}  // namespace
