#pragma once
// Tests that need a real window (run under Xvfb by ./test.sh). Every test of
// the fixture skips itself when no DISPLAY is set. The fixture also gives a
// fresh temporary data folder as working directory (see DatenOrdnerTest).

#include <gtest/gtest.h>

#include <memory>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include "tests/common/DatenOrdner.h"

// True when an X display is there to open windows on.
bool HatBildschirm();

class FensterTest : public DatenOrdnerTest {
protected:
    void SetUp() override;     // skips without a display
    void TearDown() override;  // closes the window

    // A small undecorated window of kBreite x kHoehe pixels, opened on
    // first use and kept for the test.
    sf::RenderWindow& Fenster();

    // What was drawn into the window since the last clear. Call it before
    // display(): afterwards the back buffer is undefined.
    static sf::Image Bildschirmfoto(sf::RenderWindow& fenster);
    sf::Image Bildschirmfoto() { return Bildschirmfoto(Fenster()); }
    // Pixels of the picture in the colour.
    static int Zaehle(const sf::Image& bild, const sf::Color& farbe);

    // Pixel at (x, y) of the window, read back the same way.
    sf::Color Pixel(unsigned x, unsigned y) { return Bildschirmfoto().getPixel(x, y); }

    static constexpr unsigned kBreite = 64;
    static constexpr unsigned kHoehe = 64;

private:
    std::unique_ptr<sf::RenderWindow> fenster;
};

// Writes the two font files the game window loads ("Fonts/arial.ttf" and
// "Fonts/courbd.ttf") into the working directory, from the system's
// Liberation fonts. False when they are not installed.
bool LegeSchriftenAn();
