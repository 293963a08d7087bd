// The options window and its colour view on a real screen: the pictures go
// to optionen.png and optionen_farben.png in the build folder for a person
// to look at; the test checks a few pixels of the window.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/FensterWeltTest.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTamerixOptnnMenu.h"

namespace {

class OptionenBild : public FensterWeltTest {
protected:
    void SetUp() override {
        FensterWeltTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_NE(welt->HolBefehle(), nullptr);
        ASSERT_NE(welt->HolOptionenMenu(), nullptr);
    }

    // One frame of the menu with the pointer at (x, y), drawn; with a name
    // the picture of it is saved under it in the build folder.
    sf::Image Bild(int32_t x, int32_t y, int32_t ereignis, const char* datei) {
        CQMausImSpiel* maus = welt->HolBefehle()->GibMaus();
        maus->X = x;
        maus->Y = y;
        maus->EreignisCode = ereignis;
        if (ereignis == CQMausImSpiel::LinksKlickCode) welt->HolBefehle()->SetzeBefehl(ereignis);
        welt->ZeichnenRuecksetzen();
        welt->HolOptionenMenu()->Schritt();
        EXPECT_TRUE(welt->GibZeichnen()->ZeichneFrame());
        const sf::Image bild = Bildschirmfoto();
        if (!datei) return bild;
        const std::string pfad = std::string(TAMERIX_BAU) + "/" + datei;
        EXPECT_TRUE(bild.saveToFile(pfad));
        std::cout << "picture: " << pfad << "\n";
        return bild;
    }
};

TEST_F(OptionenBild, FensterUndFarbAnsicht) {
    CQTamerixWelt* w = welt.get();
    w->lSpielModus = CQTamerixWelt::ModusSpiel;
    w->HolBefehle()->GibMaus()->Zeiger = true;
    w->ZeigOptionenMenu(true);
    CQTamerixOptnnMenu* menu = w->HolOptionenMenu();

    // The pointer on the music bar of the window centred on 800 x 600; the
    // bar shows its hover from the second frame.
    Bild(400, 237, 0, nullptr);
    const sf::Image bild = Bild(400, 237, 0, "optionen.png");
    EXPECT_DOUBLE_EQ(menu->GibEcke().X(), 272.0);
    EXPECT_DOUBLE_EQ(menu->GibEcke().Y(), 127.5);
    EXPECT_TRUE(menu->IstMausAuf(CQTamerixOptnnMenu::Musik));
    // The hovered window's body between two bars, and the clear colour
    // beside the window.
    EXPECT_EQ(bild.getPixel(400, 280), Farbe(11));
    EXPECT_EQ(bild.getPixel(100, 500), bild.getPixel(700, 500));

    // The colour bar, then the view on the next frame.
    Bild(400, 177, CQMausImSpiel::LinksKlickCode, nullptr);
    EXPECT_TRUE(menu->IstFarbAnsicht());
    Bild(10, 10, 0, "optionen_farben.png");
    EXPECT_EQ(w->GibSpielModus(), CQTamerixWelt::ModusOptionenMenu2);
}

}  // namespace
