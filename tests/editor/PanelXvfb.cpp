// The gravity-field panel in the real children's program: a small level
// with a planet and the display off; Shift+G opens "GravFeld", which turns
// the display on, and its arrows light up the field. The picture goes to
// the build folder as panel_gravfeld.png. F9 and Shift+F9 open the two
// creation panels.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <SFML/Graphics/Image.hpp>

#include "tests/common/FernFoto.h"
#include "tests/common/KinderProgrammTest.h"

// After SFML: Xlib defines macros such as None.
#include <X11/keysym.h>

namespace {

class PanelProgramm : public KinderProgrammTest {
protected:
    void SetUp() override {
        KinderProgrammTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SchreibeLevel("Panel", ProbeLevel({"PLANET.(60, 100.0) = Erde, %0, <0,  %20, %0, 0, 0, %0"}));
    }
    // The program on the level, the key (with Shift when asked) pressed
    // until at least mehr more pixels are lit than before; the last picture
    // goes to the build folder as the file. The number lit before comes
    // back in vorher.
    int32_t DrueckeBisHell(unsigned long taste, bool shift, int32_t mehr, const char* datei,
                           int32_t& vorher) {
        EXPECT_TRUE(programm.Starte(daten, {"/LvlName=Panel"}));
        std::string fehler;
        const unsigned long fenster = x.BestaetigeStart(programm, "kinder", fehler);
        EXPECT_NE(fenster, 0u) << fehler;
        if (fenster == 0) return 0;
        WartePolls(50);
        vorher = HellePixel(Foto(x, fenster));
        sf::Image bild;
        int32_t hell = 0;
        for (int32_t versuch = 0; versuch < 3 && hell < vorher + mehr; ++versuch) {
            x.Fokus(fenster);
            if (shift) x.Taste(XK_Shift_L, true);
            x.Tippe(fenster, taste, 50);
            if (shift) x.Taste(XK_Shift_L, false);
            for (int32_t i = 0; i < 20 && hell < vorher + mehr; ++i) {
                WartePolls(10);
                bild = Foto(x, fenster);
                hell = HellePixel(bild);
            }
        }
        EXPECT_GT(bild.getSize().x, 0u);
        EXPECT_TRUE(bild.saveToFile(std::string(TAMERIX_BAU) + "/" + datei));
        EXPECT_TRUE(programm.LaeuftNoch());
        return hell;
    }
};

TEST_F(PanelProgramm, ShiftGOeffnetGravFeldUndDiePfeileErscheinen) {
    int32_t vorher = 0;
    const int32_t hell = DrueckeBisHell(XK_g, true, 5000, "panel_gravfeld.png", vorher);
    EXPECT_GE(hell, vorher + 5000) << "no arrows after Shift+G (" << vorher << " lit before)";
}

// F9 opens the craft panel, Shift+F9 the body panel: each window lights
// up a large part of the picture (panel_mach_<case>.png in the build
// folder).
struct FensterFall {
    const char* name;
    bool shift;
};
class PanelProgrammMach : public PanelProgramm, public ::testing::WithParamInterface<FensterFall> {};
TEST_P(PanelProgrammMach, F9OeffnetDasFenster) {
    int32_t vorher = 0;
    const std::string datei = std::string("panel_mach_") + GetParam().name + ".png";
    const int32_t hell = DrueckeBisHell(XK_F9, GetParam().shift, 40000, datei.c_str(), vorher);
    EXPECT_GE(hell, vorher + 40000) << "no panel after F9 (" << vorher << " lit before)";
}
INSTANTIATE_TEST_SUITE_P(Faelle, PanelProgrammMach,
                         ::testing::Values(FensterFall{"Fahrzeug", false},
                                           FensterFall{"Koerper", true}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
