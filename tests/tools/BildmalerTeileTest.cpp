// The craft part pictures of the picture generator: hull, plant, tanks,
// engines and nozzles filled and lit, light enough that the layer's tint
// the scene manager gives them shows bright on the dark field; the other
// parts stay rims. Each keeps the size its name codes and the key grey
// around it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include <unistd.h>

namespace {

const sf::Color kSchluessel(192, 192, 192);

struct TeilFall {
    const char* name;
    const char* datei;  // below the textures folder
    unsigned breite, hoehe;
    bool gefuellt;
    bool rund;  // lit from the upper left as a dome; else as a cylinder along x
};

class BildmalerTeile : public ::testing::TestWithParam<TeilFall> {
protected:
    static void SetUpTestSuite() {
        ordner = std::filesystem::temp_directory_path() / ("bildmaler_teile_" + std::to_string(::getpid()));
        const std::string befehl =
            std::string("'") + TAMERIX_BILDMALER + "' '" + ordner.string() + "' >/dev/null 2>&1";
        erfolg = std::system(befehl.c_str()) == 0;
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(ordner); }
    static inline std::filesystem::path ordner;
    static inline bool erfolg = false;
};

unsigned Helligkeit(const sf::Color& c) { return c.r + c.g + c.b; }

TEST_P(BildmalerTeile, GroesseSchluesselUndFuellung) {
    const TeilFall& f = GetParam();
    ASSERT_TRUE(erfolg);
    sf::Image bild;
    ASSERT_TRUE(bild.loadFromFile((ordner / f.datei).string()));
    ASSERT_EQ(bild.getSize(), sf::Vector2u(f.breite, f.hoehe));
    EXPECT_EQ(bild.getPixel(0, 0), kSchluessel);
    EXPECT_EQ(bild.getPixel(f.breite - 1, f.hoehe - 1), kSchluessel);
    const unsigned mx = f.breite / 2, my = f.hoehe / 2;
    if (!f.gefuellt) {
        EXPECT_EQ(bild.getPixel(mx, my), kSchluessel);
        return;
    }
    // Filled and light: every sample inside is at least half white.
    const double anteile[] = {-0.4, 0.4};
    for (double ax : anteile)
        for (double ay : anteile) {
            const auto x = static_cast<unsigned>(mx + ax * f.breite / 2);
            const auto y = static_cast<unsigned>(my + ay * f.hoehe / 2);
            const sf::Color c = bild.getPixel(x, y);
            EXPECT_NE(c, kSchluessel) << x << "," << y;
            EXPECT_GE(Helligkeit(c), 3u * 120u) << x << "," << y;
        }
    // Lit from the upper left, or from above for a cylinder.
    const auto seite = static_cast<unsigned>((f.rund ? 0.2 : 0.09) * f.breite);
    const unsigned oben = static_cast<unsigned>(0.3 * f.hoehe), unten = static_cast<unsigned>(0.75 * f.hoehe);
    const sf::Color hell = bild.getPixel(f.rund ? mx - seite : mx + seite, oben);
    const sf::Color dunkel = bild.getPixel(mx + seite, unten);
    EXPECT_GT(Helligkeit(hell), Helligkeit(dunkel) + 60u);
}

INSTANTIATE_TEST_SUITE_P(
    AreaMobil, BildmalerTeile,
    ::testing::Values(
        TeilFall{"Hulle", "_AreaMobil_/_RHulle_872_886_2560_.png", 1744, 1772, true, true},
        TeilFall{"KraftWerk", "_AreaMobil_/_KKraftWerkAM_340_340_2560_.png", 680, 680, true, true},
        TeilFall{"Tank", "_AreaMobil_/_KTank_272_272_2560_.png", 544, 544, true, true},
        TeilFall{"TreibWerk", "_AreaMobil_/_RTreibWerk_0_177_2560_.png", 354, 354, true, false},
        TeilFall{"Duse", "_AreaMobil_/_RDuse_96_96_2560_.png", 192, 192, true, false},
        TeilFall{"TankerTank", "_TankerKwTw_/_KTankV_377_377_2060_.png", 754, 754, true, true},
        TeilFall{"Abteilungen", "_AreaMobil_/_RAbteilungen_432_480_2560_.png", 864, 960, false, false},
        TeilFall{"TankerAkkus", "_TankerKwTw_/_RAkkus_320_394_2060_.png", 640, 788, false, false}),
    [](const ::testing::TestParamInfo<TeilFall>& i) { return std::string(i.param.name); });

}  // namespace
