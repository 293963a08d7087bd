// The rule that compares two pictures of a frame, on small drawn pictures: a
// grey square on black, changed in one place or moved.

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
sf::Image Quadrat(unsigned x0, unsigned y0, unsigned seite = 12) {
    sf::Image bild;
    bild.create(kSeite, kSeite, sf::Color::Black);
    for (unsigned y = y0; y < y0 + seite; ++y)
        for (unsigned x = x0; x < x0 + seite; ++x) bild.setPixel(x, y, kGrau);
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
        // A corner pixel half covered: on the edge, by less than the rule's amount.
        VergleichFall{"EckeGeglaettet", [] { return Mit(Quadrat(10, 10), 9, 9, sf::Color(40, 40, 40)); }, 1, 40, true},
        VergleichFall{"KanteInnenGeglaettet", [] { return Mit(Quadrat(10, 10), 10, 15, sf::Color(100, 100, 100)); }, 1,
                      60, true},
        // The same pixel lit fully: more than a flipped sample.
        VergleichFall{"KanteZuStark", [] { return Mit(Quadrat(10, 10), 9, 9, kGrau); }, 1, 160, false},
        // Inside the square, two pixels from its edge, and on the black ground.
        VergleichFall{"InnenAbseits", [] { return Mit(Quadrat(10, 10), 15, 15, sf::Color(161, 160, 160)); }, 1, 1,
                      false},
        VergleichFall{"GrundAbseits", [] { return Mit(Quadrat(10, 10), 30, 30, sf::Color(0, 0, 9)); }, 1, 9, false},
        // Moved by a pixel: every changed pixel lies on an edge, but too many.
        VergleichFall{"VerschobenZuViele", [] { return Quadrat(11, 10); }, 24, 160, false}),
    [](const ::testing::TestParamInfo<VergleichFall>& info) { return std::string(info.param.name); });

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
    EXPECT_EQ(u.zuStark, 0);
    EXPECT_EQ(u.x, 30);
    EXPECT_EQ(u.y, 31);
    const sf::Image karte = UnterschiedsBild(Quadrat(10, 10), neu);
    EXPECT_EQ(karte.getPixel(9, 9), sf::Color::White);
    EXPECT_EQ(karte.getPixel(30, 31), sf::Color::Red);
    EXPECT_EQ(karte.getPixel(15, 15), sf::Color(40, 40, 40));
}

}  // namespace
