#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <SFML/Graphics/Image.hpp>

#include "draw/Dxt1.h"

namespace {

const sf::Color Rot(255, 0, 0);
const sf::Color Blau(0, 0, 255);
const sf::Color Klar(192, 192, 192, 0);

struct BlockFall {
    const char* name;
    std::vector<sf::Color> pixel;  // 16, row by row
    std::vector<uint8_t> bloecke;
};

std::vector<sf::Color> Reihen(sf::Color a, sf::Color b, sf::Color c, sf::Color d) {
    std::vector<sf::Color> p;
    for (const sf::Color& f : {a, b, c, d})
        for (int i = 0; i < 4; ++i) p.push_back(f);
    return p;
}

class Dxt1Block : public ::testing::TestWithParam<BlockFall> {};

TEST_P(Dxt1Block, GibtDieBytes) {
    sf::Image bild;
    bild.create(4, 4);
    for (unsigned i = 0; i < 16; ++i) bild.setPixel(i % 4, i / 4, GetParam().pixel[i]);
    std::vector<uint8_t> bloecke;
    KodiereDxt1(bild, bloecke);
    EXPECT_EQ(bloecke, GetParam().bloecke);
}

// Colours are 5-6-5 little-endian; indices two bits a pixel, the first
// pixel lowest. Ends c0 <= c1 mean three colours and index 3 transparent.
INSTANTIATE_TEST_SUITE_P(
    Bloecke, Dxt1Block,
    ::testing::Values(
        BlockFall{"Durchsichtig", Reihen(Klar, Klar, Klar, Klar), {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        BlockFall{"Rot", Reihen(Rot, Rot, Rot, Rot), {0x00, 0xF8, 0x00, 0xF8, 0, 0, 0, 0}},
        BlockFall{"RotUnterKlar", Reihen(Klar, Rot, Rot, Rot), {0x00, 0xF8, 0x00, 0xF8, 0xFF, 0, 0, 0}},
        // Four colours: the larger end first; red is index 0, blue index 1.
        BlockFall{"RotUndBlau", Reihen(Rot, Rot, Blau, Blau), {0x00, 0xF8, 0x1F, 0x00, 0, 0, 0x55, 0x55}},
        // With a transparent row: three colours, the smaller end first.
        BlockFall{"BlauRotKlar", Reihen(Blau, Rot, Klar, Klar), {0x1F, 0x00, 0x00, 0xF8, 0, 0x55, 0xFF, 0xFF}}),
    [](const ::testing::TestParamInfo<BlockFall>& info) { return std::string(info.param.name); });

TEST(Dxt1, RandBloeckeWiederholenDenRand) {
    sf::Image bild;
    bild.create(5, 3, Rot);
    std::vector<uint8_t> bloecke;
    KodiereDxt1(bild, bloecke);
    // Two blocks of 8 bytes, both plain red.
    const std::vector<uint8_t> rot = {0x00, 0xF8, 0x00, 0xF8, 0, 0, 0, 0};
    ASSERT_EQ(bloecke.size(), 16u);
    EXPECT_EQ(std::vector<uint8_t>(bloecke.begin(), bloecke.begin() + 8), rot);
    EXPECT_EQ(std::vector<uint8_t>(bloecke.begin() + 8, bloecke.end()), rot);

    sf::Image leer;
    KodiereDxt1(leer, bloecke);
    EXPECT_TRUE(bloecke.empty());
}

}  // namespace
