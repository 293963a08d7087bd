#pragma once
// Reads the start menu off a photo of the game window: the entries it lays
// out for the world's state (new game or group 1, groups 2 and 3, go on),
// each a bar in the bar fill with light text, on the menu window's fill.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <SFML/Graphics/Image.hpp>

#include "base/CQPunkt.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQTamerixStartMenu.h"

// Where the menu's step puts its entry bars (top-left corners, pixels), from
// the menu's position and the world's highest group and level reached.
inline std::vector<CQPunkt> StartMenuEintragOrte(const CQTamerixWelt& welt) {
    std::vector<CQPunkt> orte;
    const CQTamerixStartMenu* menu = welt.HolStartMenu();
    if (!menu) return orte;
    const int32_t g = welt.lMaxLevelGruppe;
    const int32_t m = welt.lMaxLevelNummer;
    // The title bar is 25 high; the first entry 20 below it and 20 in.
    double x = menu->Position.X() + 20.0;
    double y = menu->Position.Y() + 25.0 + 20.0;
    if (g >= -1) {
        orte.emplace_back(x, y);
        // A group's entry, 50 down its row of level boxes, 30 down the next.
        y += g <= 0 ? 60.0 : 80.0;
    }
    for (int32_t gruppe = 2; gruppe <= 3; ++gruppe) {
        if (g < gruppe) continue;
        orte.emplace_back(x, y);
        y += 80.0;
    }
    if (m > 0 && welt.bGeladen) orte.emplace_back(x, y);
    return orte;
}

// Why the photo does not show the menu's entries where the menu puts them;
// empty when it does. Colours are compared among themselves, not with the
// palette: a level's foreground picture lies over everything, the menu
// too, and tints it. The pointer must rest outside the menu, which keeps
// the window's plain fill then.
inline std::string StartMenuFehltImBild(const sf::Image& bild, const CQTamerixWelt& welt) {
    if (bild.getSize().x == 0) return "no photo";
    const std::vector<CQPunkt> orte = StartMenuEintragOrte(welt);
    if (orte.empty()) return "no entries laid out";
    const auto pixel = [&bild](int32_t x, int32_t y) {
        if (x < 0 || y < 0 || x >= static_cast<int32_t>(bild.getSize().x) ||
            y >= static_cast<int32_t>(bild.getSize().y))
            return sf::Color::Transparent;
        return bild.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
    };
    const auto hell = [](const sf::Color& c) { return c.r + c.g + c.b; };
    const auto schluessel = [](const sf::Color& c) { return (c.r << 16) | (c.g << 8) | c.b; };
    for (std::size_t i = 0; i < orte.size(); ++i) {
        const int32_t x0 = orte[i].IntX();
        const int32_t y0 = orte[i].IntY();
        const std::string name = "entry " + std::to_string(i + 1) + " at " + std::to_string(x0) + ", " +
                                 std::to_string(y0);
        // The bar is 330 x 40; its inside, 4 pixels in, is one fill with
        // the entry's text in light letters.
        std::map<int32_t, int32_t> zahl;
        int32_t alle = 0;
        for (int32_t y = y0 + 4; y < y0 + 36; ++y)
            for (int32_t x = x0 + 4; x < x0 + 326; ++x) {
                ++zahl[schluessel(pixel(x, y))];
                ++alle;
            }
        int32_t fuellung = 0, meiste = 0;
        for (const auto& [farbe, n] : zahl)
            if (n > meiste) {
                meiste = n;
                fuellung = farbe;
            }
        if (meiste * 2 < alle) return name + ": no bar fill, the most common colour takes " +
                                      std::to_string(meiste) + " of " + std::to_string(alle) + " pixels";
        const sf::Color flaeche((fuellung >> 16) & 0xFF, (fuellung >> 8) & 0xFF, fuellung & 0xFF);
        int32_t text = 0;
        for (int32_t y = y0 + 4; y < y0 + 36; ++y)
            for (int32_t x = x0 + 4; x < x0 + 326; ++x)
                if (hell(pixel(x, y)) >= hell(flaeche) + 300) ++text;
        if (text < 50) return name + ": " + std::to_string(text) + " pixels of text";
        // Beside and above it the menu window, not the bar.
        if (schluessel(pixel(x0 - 10, y0 + 20)) == fuellung || schluessel(pixel(x0 + 165, y0 - 6)) == fuellung)
            return name + ": no edge between the bar and the window";
    }
    return std::string();
}
