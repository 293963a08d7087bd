#pragma once
// Pictures of a remote program's window (see ProgrammFernsteuerung.h).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>

#include "tests/common/ProgrammFernsteuerung.h"

// The window's pixels as a picture; empty when unreadable.
inline sf::Image Foto(FernAnzeige& x, unsigned long fenster) {
    sf::Image bild;
    unsigned breite = 0;
    unsigned hoehe = 0;
    const std::vector<uint8_t> pixel = x.Foto(fenster, breite, hoehe);
    if (!pixel.empty()) bild.create(breite, hoehe, pixel.data());
    return bild;
}

// Lit pixels: anything not near black, above the bottom tenth, which holds
// the status lines.
inline int32_t HellePixel(const sf::Image& bild) {
    int32_t n = 0;
    const sf::Vector2u g = bild.getSize();
    for (unsigned y = 0; y < g.y / 10 * 9; ++y)
        for (unsigned x = 0; x < g.x; ++x) {
            const sf::Color c = bild.getPixel(x, y);
            if (c.r + c.g + c.b > 120) ++n;
        }
    return n;
}

// Keeps a screenshot check's picture for a reviewer: bau/bildschirmfotos/name.png
// (bau is the build folder). False when it cannot be written.
inline bool LegeFotoAb(const sf::Image& bild, const std::string& bau, const std::string& name) {
    const std::filesystem::path ordner = std::filesystem::path(bau) / "bildschirmfotos";
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    return bild.getSize().x > 0 && bild.saveToFile((ordner / (name + ".png")).string());
}

// Pictures of the window, 20 polls apart, until zaehle counts at least
// schwelle in one or 30 have been taken; the last one is kept as name (see
// LegeFotoAb) and its count returned.
template <class Zaehle>
int32_t WarteAufBild(FernAnzeige& x, unsigned long fenster, Zaehle zaehle, int32_t schwelle, const std::string& bau,
                     const std::string& name) {
    sf::Image bild;
    int32_t n = 0;
    for (int32_t i = 0; i < 30 && n < schwelle; ++i) {
        WartePolls(20);
        bild = Foto(x, fenster);
        n = zaehle(bild);
    }
    EXPECT_TRUE(LegeFotoAb(bild, bau, name)) << name;
    return n;
}
