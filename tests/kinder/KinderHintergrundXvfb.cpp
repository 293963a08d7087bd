// K2's background picture on the screen of the real children's program looks
// the same whether the level starts afresh or goes on from the quick-save:
// the picture lies over the whole field, which fills the window, so its
// dark blue shows at the window's sides as well, not black bars. The two
// pictures go to the build folder's picture folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include "tests/common/FernFoto.h"
#include "tests/common/KinderProgrammTest.h"

// After SFML: Xlib defines macros such as None.
#include <X11/keysym.h>

namespace {

// The bands at the window's sides, clear of the points panel at the top
// left and the status lines at the bottom left: a share of their width and
// height.
constexpr double kBandBreite = 0.1;
constexpr double kBandOben = 0.2;
constexpr double kBandUnten = 0.7;
// K2's picture is a dark blue: blue above this where the window would be black.
constexpr int32_t kBlau = 15;
constexpr double kBedeckt = 0.8;

// The share of the side bands' pixels that show the picture.
double BildAnteil(const sf::Image& bild) {
    const auto w = static_cast<int32_t>(bild.getSize().x);
    const auto h = static_cast<int32_t>(bild.getSize().y);
    const auto band = static_cast<int32_t>(w * kBandBreite);
    int32_t blau = 0, alle = 0;
    for (int32_t y = static_cast<int32_t>(h * kBandOben); y < static_cast<int32_t>(h * kBandUnten); ++y)
        for (int32_t x = 0; x < w; ++x) {
            if (x >= band && x < w - band) continue;
            ++alle;
            if (bild.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)).b > kBlau) ++blau;
        }
    return alle > 0 ? static_cast<double>(blau) / alle : 0.0;
}

// The window's picture once its side bands show the level's picture, or
// the last one taken when they do not within the bound (polls of 10 ms):
// a busy machine draws the first frames later.
sf::Image FotoMitBild(FernAnzeige& x, unsigned long fenster) {
    constexpr int32_t kVersuche = 600;
    sf::Image bild;
    for (int32_t i = 0; i < kVersuche; ++i) {
        bild = Foto(x, fenster);
        if (bild.getSize().x > 0 && BildAnteil(bild) >= kBedeckt) break;
        WartePolls(10);
    }
    return bild;
}

class KinderHintergrund : public KinderProgrammTest {};

TEST_F(KinderHintergrund, K2SiehtFrischUndFortgesetztGleichAus) {
    // Afresh: the level named on the command line, its task dialog closed.
    ASSERT_TRUE(programm.Starte(daten, {"/LvlName=TamerixLevel_K2"}));
    std::string fehler;
    const unsigned long fenster = x.BestaetigeStart(programm, "kinder", fehler);
    ASSERT_NE(fenster, 0u) << fehler;
    x.Tippe(fenster, XK_Return);
    const sf::Image frisch = FotoMitBild(x, fenster);
    ASSERT_GT(frisch.getSize().x, 0u);
    EXPECT_TRUE(LegeFotoAb(frisch, TAMERIX_BAU, "hintergrund_K2_frisch"));
    // Closing the window ends the game with its quick-save.
    x.Schliesse(fenster);
    ASSERT_EQ(programm.WarteAufEnde(), 0);

    // Continued: started without a level, the program loads the quick-save
    // and shows the start menu over the level.
    ASSERT_TRUE(programm.Starte(daten, {}));
    const unsigned long weiter = x.WarteAufFenster(programm, "kinder", "Tamerix");
    ASSERT_NE(weiter, 0u) << "no game window appeared";
    const sf::Image fortgesetzt = FotoMitBild(x, weiter);
    ASSERT_GT(fortgesetzt.getSize().x, 0u);
    EXPECT_TRUE(LegeFotoAb(fortgesetzt, TAMERIX_BAU, "hintergrund_K2_fortgesetzt"));

    EXPECT_GE(BildAnteil(frisch), kBedeckt) << "a fresh start shows the picture's sides black";
    EXPECT_GE(BildAnteil(fortgesetzt), kBedeckt) << "the continued game shows the picture's sides black";
    EXPECT_TRUE(programm.LaeuftNoch());
    programm.Beende();
}

}  // namespace
