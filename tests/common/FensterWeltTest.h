#pragma once
// A world on a real window of 800 x 600 pixels (run under Xvfb by
// ./test.sh), with the game's fonts: all classes registered, sound off.
// Every test skips itself when no display is there. With pixelBlatt above 0
// a pixel sheet of that side is written first, so the world draws in direct
// mode.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include <SFML/Graphics/Color.hpp>

#include "base/CQKlassenFabrik.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"
#include "tests/common/FensterTest.h"

class FensterWeltTest : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        if (IsSkipped()) return;
        RegistriereAlleKlassen();
        KrachAn = false;
        ASSERT_TRUE(LegeSchriftenAn());
        if (pixelBlatt > 0) {
            ASSERT_TRUE(SchreibePixelBlatt(pixelBlatt));
        }
        welt = std::make_unique<CQTamerixWelt>(
            new CQSfmlWindow(&Fenster(), CQString("None"), 800, 600, 0), CQString("#1"));
        ASSERT_NE(welt->GibZeichnen(), nullptr);
    }
    void TearDown() override {
        // The world frees the window wrapper; the render window goes last.
        welt.reset();
        FensterTest::TearDown();
    }
    // The window palette's colour of the entry.
    sf::Color Farbe(uint8_t eintrag) const { return welt->GibFenster()->GibPalette()[eintrag].Farbe; }

    unsigned pixelBlatt = 0;
    std::unique_ptr<CQTamerixWelt> welt;
};
