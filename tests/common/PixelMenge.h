#pragma once
// Reads back what the painter's pixel routines appended: the vertices of a
// draw collection's Points batch as pixel positions (x, y) with colours.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <SFML/Graphics/Color.hpp>
#include <gtest/gtest.h>

#include "draw/CQMalenSfml.h"
#include "draw/CQSfmlWindow.h"

class CQDrawSfmlDrawCollection;

using PixelOrt = std::pair<int32_t, int32_t>;  // x, y
using PixelOrte = std::set<PixelOrt>;

class PixelMenge {
public:
    // Takes the Points batch as it is now; an absent batch gives no pixels.
    explicit PixelMenge(const CQDrawSfmlDrawCollection& sammlung);

    // Vertices in the order they were appended (duplicates kept).
    const std::vector<PixelOrt>& Folge() const { return Folge_; }
    const std::vector<sf::Color>& Farben() const { return Farben_; }
    std::size_t Anzahl() const { return Folge_.size(); }

    // Distinct pixels.
    PixelOrte Orte() const { return PixelOrte(Folge_.begin(), Folge_.end()); }
    bool Enthaelt(int32_t x, int32_t y) const;
    // Colour of the last vertex on (x, y); transparent black when none.
    sf::Color Farbe(int32_t x, int32_t y) const;

    // False when some vertex does not sit at a pixel centre (x + 0.5, y + 0.5)
    // or its texture coordinates are not (0, 0).
    bool NurPixelMitten() const { return NurMitten_; }

    // The pixels inside x0 .. x0+breite-1 by y0 .. y0+hoehe-1 as rows of
    // '#' (set) and '.' (not set), one line per row: readable test failures.
    std::string Bild(int32_t x0, int32_t y0, int32_t breite, int32_t hoehe) const;

private:
    std::vector<PixelOrt> Folge_;
    std::vector<sf::Color> Farben_;
    std::map<PixelOrt, sf::Color> LetzteFarbe_;
    bool NurMitten_ = true;
};

// The rows of a picture as Bild() prints it, from points.
std::string PixelBild(const PixelOrte& orte, int32_t x0, int32_t y0, int32_t breite,
                      int32_t hoehe);

// A game window without a render window: breite x hoehe pixels, the scheme
// given and the default palettes built.
std::unique_ptr<CQSfmlWindow> KopflosesFenster(int32_t breite, int32_t hoehe,
                                               uint8_t schema = 0);

// A headless window of the given size and a direct-mode painter on it.
class MalerTest : public ::testing::Test {
protected:
    void MalerAuf(int32_t breite, int32_t hoehe) {
        maler.reset();
        fenster = KopflosesFenster(breite, hoehe);
        maler = std::make_unique<CQMalenSfml>(fenster.get(), true);
    }
    sf::Color Farbe(uint8_t eintrag) const { return fenster->GibPalette()[eintrag].Farbe; }

    // Every point of the set lies inside the window.
    void PruefeImFenster(const PixelMenge& menge) const {
        for (const PixelOrt& ort : menge.Folge()) {
            ASSERT_GE(ort.first, 0);
            ASSERT_LT(ort.first, fenster->GibBreite());
            ASSERT_GE(ort.second, 0);
            ASSERT_LT(ort.second, fenster->GibHoehe());
        }
    }

    std::unique_ptr<CQSfmlWindow> fenster;
    std::unique_ptr<CQMalenSfml> maler;
};
