#pragma once
// A painter on a headless 64 x 64 window whose palette gives every entry n
// its own colour (n, 255 - n, 0x55) and the index byte n, so a vertex colour
// tells the entry it came from.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include <SFML/Graphics/Color.hpp>

#include "base/CQString.h"
#include "draw/CQDrawSfmlDrawCollection.h"
#include "draw/CQMalenSfml.h"
#include "draw/CQSfmlWindow.h"
#include "tests/common/PixelMenge.h"

class PixelTextTest : public ::testing::Test {
protected:
    static constexpr int32_t kBreite = 64;
    static constexpr int32_t kHoehe = 64;

    void SetUp() override {
        fenster = KopflosesFenster(kBreite, kHoehe);
        for (int n = 0; n < 256; ++n) {
            fenster->Palette1[n].Index = static_cast<uint8_t>(n);
            fenster->Palette1[n].Farbe = Eintrag(n);
        }
        maler = std::make_unique<CQMalenSfml>(fenster.get(), true);
    }

    static sf::Color Eintrag(int n) {
        return sf::Color(static_cast<uint8_t>(n), static_cast<uint8_t>(255 - n), 0x55, 255);
    }

    // std::string so that tests can hold any byte, NUL included.
    bool Text(const std::string& text, int32_t x, int32_t y, int32_t groesse,
              uint8_t farbe = 20, uint8_t hg = 3) {
        return maler->Text(&sammlung, CQString(text), x, y, groesse, farbe, hg);
    }

    PixelMenge Gemalt() const { return PixelMenge(sammlung); }
    void Leere() { sammlung.Leere(); }

    std::unique_ptr<CQSfmlWindow> fenster;
    std::unique_ptr<CQMalenSfml> maler;
    CQDrawSfmlDrawCollection sammlung;
};
