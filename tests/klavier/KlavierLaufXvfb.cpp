// The real keyboard-piano build in a data folder laid out by the set-up
// script: the default game runs, Space pauses it, then the keys play and
// Escape ends the program with 0;
// neither that end nor closing the window changes a file of "./Save".
// Keys through XTest.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "draw/CQPxlDrw.h"
#include "tests/klavier/OrdnerInhalt.h"

// After the tests' headers that include SFML: Xlib defines macros.
#include "tests/common/FernFoto.h"
#include "tests/common/ProgrammFernsteuerung.h"

#include <X11/keysym.h>

namespace fs = std::filesystem;

namespace {

class KlavierLauf : public FernProgrammTest, public ::testing::WithParamInterface<bool> {
protected:
    KlavierLauf() : FernProgrammTest(TAMERIX_KLAVIER, TAMERIX_QUELLEN, TAMERIX_BAU) {}
};

TEST_P(KlavierLauf, EndetMitNullOhneDateiZuSchreiben) {
    if (IsSkipped() || HasFatalFailure()) return;
    const bool escape = GetParam();
    fs::create_directories(daten / "Save");
    const auto vorher = OrdnerInhalt(daten / "Save");
    ASSERT_TRUE(programm.Starte(daten, {}));
    const unsigned long fenster = x.WarteAufFenster(programm, "klavier", "Tamerix");
    ASSERT_NE(fenster, 0u) << "no game window appeared";
    WartePolls(200);
    ASSERT_TRUE(programm.LaeuftNoch());
    int ende = -1;
    if (escape) {
        // Notes and Escape act only in a pause: the default game runs, so
        // Escape leaves it running; Space pauses it, then the notes sound
        // and Escape ends the program.
        x.Tippe(fenster, XK_Escape);
        WartePolls(30);
        ASSERT_TRUE(programm.LaeuftNoch()) << "Escape ended a running game";
        for (const unsigned long taste : {XK_space, XK_a, XK_k, XK_Escape}) {
            x.Tippe(fenster, taste);
            WartePolls(30);
        }
        ende = programm.WarteAufEnde();
    } else {
        x.Schliesse(fenster);
        ende = programm.WarteAufEnde();
    }
    EXPECT_EQ(ende, 0);
    EXPECT_EQ(OrdnerInhalt(daten / "Save"), vorher);
}

INSTANTIATE_TEST_SUITE_P(Enden, KlavierLauf, ::testing::Bool(),
                         [](const auto& i) { return std::string(i.param ? "Escape" : "FensterZu"); });

// Whether pixel p shows colour c, whole or smoothed into the black ground
// down to a third of it (a line between two pixel rows lights both).
bool ZeigtFarbe(sf::Color p, sf::Color c) {
    const int32_t summe = c.r + c.g + c.b;
    const double k = summe > 0 ? static_cast<double>(p.r + p.g + p.b) / summe : 0.0;
    if (k < 0.3 || k > 1.05) return false;
    const auto nahe = [k](uint8_t a, uint8_t b) { return std::abs(a - k * b) <= 10.0; };
    return nahe(p.r, c.r) && nahe(p.g, c.g) && nahe(p.b, c.b);
}

// Pixels showing colour c in the rectangle [x1, x2) x [y1, y2).
int32_t FarbPixel(const sf::Image& bild, int32_t x1, int32_t x2, int32_t y1, int32_t y2, sf::Color c) {
    const sf::Vector2u g = bild.getSize();
    int32_t n = 0;
    for (int32_t y = std::max(0, y1); y < std::min<int32_t>(g.y, y2); ++y)
        for (int32_t x = std::max(0, x1); x < std::min<int32_t>(g.x, x2); ++x)
            if (ZeigtFarbe(bild.getPixel(x, y), c)) ++n;
    return n;
}

class KlavierNoten : public FernProgrammTest {
protected:
    KlavierNoten() : FernProgrammTest(TAMERIX_KLAVIER, TAMERIX_QUELLEN, TAMERIX_BAU) {}
};

// Eight notes played in the pause: the staff of four bars of four beats,
// lines 30 apart, centred across the full-screen window with its top line
// at 200; nothing of it, and no note head, at the window's left edge.
TEST_F(KlavierNoten, NotenSystemMittigImFenster) {
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(programm.Starte(daten, {}));
    const unsigned long fenster = x.WarteAufFenster(programm, "klavier", "Tamerix");
    ASSERT_NE(fenster, 0u) << "no game window appeared";
    WartePolls(200);
    for (const unsigned long taste : {XK_space, XK_y, XK_x, XK_c, XK_v, XK_b, XK_n, XK_m, XK_a}) {
        x.Tippe(fenster, taste);
        WartePolls(30);
    }
    const sf::Image bild = Foto(x, fenster);
    ASSERT_GT(bild.getSize().x, 0u) << "no picture of the window";
    EXPECT_TRUE(LegeFotoAb(bild, TAMERIX_BAU, "klavier_notensystem"));
    const CQPxlDrw flaeche(static_cast<int32_t>(bild.getSize().x), static_cast<int32_t>(bild.getSize().y));
    const sf::Color linie = flaeche.GibPalette()[251].Farbe;
    const sf::Color kopf = flaeche.GibPalette()[255].Farbe;
    const int32_t links = static_cast<int32_t>(bild.getSize().x) / 2 - 720;
    for (int32_t j = 0; j <= 4; ++j) {
        const int32_t y = 200 + 30 * j;
        int32_t bester = 0;
        for (int32_t d = -1; d <= 1; ++d)
            bester = std::max(bester, FarbPixel(bild, links + 2, links + 1438, y + d, y + d + 1, linie));
        EXPECT_GT(bester, 1436 * 6 / 10) << "staff line " << j << " at y " << y;
    }
    EXPECT_EQ(FarbPixel(bild, 0, links - 2, 150, 370, linie), 0) << "staff left of its place";
    EXPECT_EQ(FarbPixel(bild, 0, links, 150, 370, kopf), 0) << "a note head left of the staff";
    EXPECT_GT(FarbPixel(bild, links, links + 1440, 150, 370, kopf), 0) << "no note head on the staff";
    EXPECT_TRUE(programm.LaeuftNoch());
}

}  // namespace
