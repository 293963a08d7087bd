// The gravity-field display in the real children's program: a small level
// whose play field has the display on and a planet beside the player's
// craft. The window shows the arrows over the field (the picture goes to
// the build folder as gravfeld.png); Alt+G writes the field as a DXF file
// into the save folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <SFML/Graphics/Image.hpp>

#include "tests/common/FernFoto.h"
#include "tests/common/KinderProgrammTest.h"

// After SFML: Xlib defines macros such as None.
#include <X11/keysym.h>

namespace {

// The probe level with gravity and the display on, and a planet right of
// the centre.
std::string GravFeldLevel() {
    std::string text = ProbeLevel({"PLANET.(60, 100.0) = Erde, %0, <0,  %20, %0, 0, 0, %0"});
    const std::string aus = "GRAVITATION= AUS\n";
    const std::size_t stelle = text.find(aus);
    if (stelle != std::string::npos) text.replace(stelle, aus.size(), "GRAVITATION= EIN\nGRAVFELDZEIGEN= EIN\n");
    return text;
}

std::vector<std::filesystem::path> DxfDateien(const std::filesystem::path& ordner) {
    std::vector<std::filesystem::path> dateien;
    if (!std::filesystem::is_directory(ordner)) return dateien;
    for (const auto& e : std::filesystem::directory_iterator(ordner))
        if (e.path().extension() == ".dxf") dateien.push_back(e.path());
    return dateien;
}

class GravFeldProgramm : public KinderProgrammTest {
protected:
    void SetUp() override {
        KinderProgrammTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SchreibeLevel("GravFeld", GravFeldLevel());
    }
};

TEST_F(GravFeldProgramm, PfeileUeberDemFeldUndAltGSchreibtDieDatei) {
    ASSERT_TRUE(programm.Starte(daten, {"/LvlName=GravFeld"}));
    std::string fehler;
    const unsigned long fenster = x.BestaetigeStart(programm, "kinder", fehler);
    ASSERT_NE(fenster, 0u) << fehler;

    // The arrows of 1505 probes light up much of the field; a slow build
    // may take a while to draw its first frames.
    sf::Image bild;
    int32_t hell = 0;
    for (int32_t i = 0; i < 20 && hell < 5000; ++i) {
        WartePolls(25);
        bild = Foto(x, fenster);
        hell = HellePixel(bild);
    }
    ASSERT_GT(bild.getSize().x, 0u);
    EXPECT_TRUE(bild.saveToFile(std::string(TAMERIX_BAU) + "/gravfeld.png"));
    EXPECT_GE(hell, 5000) << "too few lit pixels for the arrows";

    // Alt+G: the file of the field and its bodies in the save folder.
    bool geschrieben = false;
    for (int32_t versuch = 0; versuch < 3 && !geschrieben; ++versuch) {
        x.Fokus(fenster);
        x.Taste(XK_Alt_L, true);
        x.Tippe(fenster, XK_g, 50);
        x.Taste(XK_Alt_L, false);
        for (int32_t i = 0; i < 50 && !geschrieben; ++i) {
            WartePolls(2);
            geschrieben = !DxfDateien(daten / "Save").empty();
        }
    }
    ASSERT_TRUE(geschrieben) << "Alt+G wrote no file";
    WartePolls(50);
    const std::vector<std::filesystem::path> dateien = DxfDateien(daten / "Save");
    ASSERT_EQ(dateien.size(), 1u);
    std::ifstream datei(dateien[0]);
    const std::string text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.rfind("  0\nSECTION\n  2\nENTITIES\n", 0), 0u);
    EXPECT_NE(text.find("Tamerix_Planet"), std::string::npos);
    EXPECT_NE(text.find("  0\nEOF\n"), std::string::npos);
    EXPECT_TRUE(programm.LaeuftNoch());
}

}  // namespace
