// The level-end pictures of the picture generator: the six cards the
// level-end screen asks for and the end level's last card, each its own, on
// the transparent key grey; and the level backgrounds, opaque skies.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <SFML/Graphics/Image.hpp>

#include "base/CQString.h"
#include "levels/CQLevelFertig.h"
#include "tests/common/DatenOrdner.h"

namespace {

class BildmalerEnde : public DatenOrdnerTest {};

// The file part of the end picture spec of a level number.
std::string Datei(int32_t nummer) {
    const std::string spec = CQLevelFertig::EndBild(nummer).GibText();
    return spec.substr(0, spec.find('|'));
}

TEST_F(BildmalerEnde, SiebenVerschiedeneKarten) {
    const std::string befehl = std::string("'") + TAMERIX_BILDMALER + "' --ende VgBilder >/dev/null 2>&1";
    ASSERT_EQ(std::system(befehl.c_str()), 0);

    // One picture per group of level numbers, by the names the check uses,
    // and the one the end level shows besides the group cards 1 and 2.
    std::vector<std::string> namen;
    for (int32_t nummer : {1, 8, 10, 11, 20, 30}) namen.push_back(Datei(nummer));
    namen.push_back("Ende_TamerixLevelGruppe3.png");
    std::vector<sf::Image> bilder;
    for (const std::string& name : namen) {
        const std::filesystem::path pfad = std::filesystem::path("VgBilder") / name;
        sf::Image bild;
        ASSERT_TRUE(bild.loadFromFile(pfad.string())) << pfad;
        ASSERT_EQ(bild.getSize(), sf::Vector2u(1600, 1200)) << pfad;
        // The corner shows the play field through the key grey; the centre
        // holds the emblem.
        EXPECT_EQ(bild.getPixel(2, 2), sf::Color(192, 192, 192)) << pfad;
        bool emblem = false;
        for (unsigned y = 400; y < 800 && !emblem; y += 4)
            for (unsigned x = 600; x < 1000 && !emblem; x += 4)
                emblem = bild.getPixel(x, y) != sf::Color(192, 192, 192);
        EXPECT_TRUE(emblem) << pfad;
        bilder.push_back(bild);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("VgBilder"),
                            std::filesystem::directory_iterator()),
              7);
    for (std::size_t i = 0; i < bilder.size(); ++i)
        for (std::size_t j = i + 1; j < bilder.size(); ++j) {
            const std::size_t laenge = 1600u * 1200u * 4u;
            EXPECT_NE(std::memcmp(bilder[i].getPixelsPtr(), bilder[j].getPixelsPtr(), laenge), 0)
                << i << " " << j;
        }
}

TEST_F(BildmalerEnde, OhneOrdnerNameFalscherAufruf) {
    for (const char* form : {"--ende", "--hintergrund"}) {
        const std::string befehl = std::string("'") + TAMERIX_BILDMALER + "' " + form + " >/dev/null 2>&1";
        const int rc = std::system(befehl.c_str());
        ASSERT_TRUE(WIFEXITED(rc)) << form;
        EXPECT_EQ(WEXITSTATUS(rc), 2) << form;
    }
}

// The backgrounds of the level game's ten levels, the thirty children's
// levels and the ten song levels, each as large as its field: the key grey
// would be cut out of the sky, so none of it may appear; each level its own.
TEST_F(BildmalerEnde, HintergruendeOhneLoecher) {
    const std::string befehl = std::string("'") + TAMERIX_BILDMALER + "' --hintergrund HgBilder >/dev/null 2>&1";
    ASSERT_EQ(std::system(befehl.c_str()), 0);
    struct Reihe {
        const char* vorsilbe;
        int levels;
        unsigned breite, hoehe;
    };
    int dateien = 0;
    for (const Reihe& r : {Reihe{"TamerixLevel_", 10, 1280, 1024}, Reihe{"TamerixLevel_K", 30, 1280, 1024},
                          Reihe{"TamerixLevel_KK", 10, 960, 600}}) {
        std::vector<sf::Image> bilder;
        const std::size_t pixel = std::size_t{r.breite} * r.hoehe;
        for (int nummer = 1; nummer <= r.levels; ++nummer, ++dateien) {
            const std::filesystem::path pfad =
                std::filesystem::path("HgBilder") / (r.vorsilbe + std::to_string(nummer) + ".png");
            sf::Image bild;
            ASSERT_TRUE(bild.loadFromFile(pfad.string())) << pfad;
            ASSERT_EQ(bild.getSize(), sf::Vector2u(r.breite, r.hoehe)) << pfad;
            const sf::Uint8* p = bild.getPixelsPtr();
            std::size_t grau = 0;
            for (std::size_t i = 0; i < pixel; ++i, p += 4)
                grau += p[0] == 192 && p[1] == 192 && p[2] == 192;
            EXPECT_EQ(grau, 0u) << pfad;
            bilder.push_back(bild);
        }
        for (std::size_t i = 0; i < bilder.size(); ++i)
            for (std::size_t j = i + 1; j < bilder.size(); ++j)
                EXPECT_NE(std::memcmp(bilder[i].getPixelsPtr(), bilder[j].getPixelsPtr(), pixel * 4u), 0)
                    << r.vorsilbe << " " << i << " " << j;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("HgBilder"),
                            std::filesystem::directory_iterator()),
              dateien);
}

}  // namespace
