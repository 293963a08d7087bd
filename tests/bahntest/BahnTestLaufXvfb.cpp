// The real test build in a data folder laid out by the set-up script: the
// engine's switches change nothing, play starts at once without question
// or film, H opens the test menu and its end entry ends the program with 0
// and its options written. Keys and clicks through XTest.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

// After the tests' headers that include SFML: Xlib defines macros.
#include "tests/common/ProgrammFernsteuerung.h"

#include <X11/keysym.h>

namespace fs = std::filesystem;

namespace {

class BahnTestLauf : public FernProgrammTest {
protected:
    BahnTestLauf() : FernProgrammTest(TAMERIX_BAHNTEST, TAMERIX_QUELLEN, TAMERIX_BAU) {}

    // Left click at (x, y) of the screen, held for some frames.
    void Klicke(int px, int py) {
        x.Zeige(px, py);
        WartePolls(20);
        x.Knopf(1, true);
        WartePolls(20);
        x.Knopf(1, false);
    }
};

TEST_F(BahnTestLauf, OhneFrageInsSpielTestMenuUndEnde) {
    if (IsSkipped() || HasFatalFailure()) return;
    {
        fs::create_directories(daten / "Lvl");
        std::ofstream(daten / "Lvl" / "Probe.lvl") << ProbeLevel();
    }
    ASSERT_TRUE(programm.Starte(daten, {"/LvlName=Probe", "/FilmAb=3", "/Sprache=en"}));
    const unsigned long fenster = x.WarteAufFenster(programm, "bahntest", "Tamerix");
    ASSERT_NE(fenster, 0u) << "no game window appeared";
    EXPECT_EQ(x.SucheFenster("bahntest", "Tamerix3"), 0u) << "a start-up question";
    WartePolls(200);
    ASSERT_TRUE(programm.LaeuftNoch());
    unsigned breite = 0, hoehe = 0;
    ASSERT_FALSE(x.Foto(fenster, breite, hoehe).empty());

    x.Tippe(fenster, XK_h);
    // Every entry is up after 49 frames; software drawing on a busy machine
    // may take some seconds for them, so the click is repeated until the
    // program ends.
    const int links = static_cast<int>(std::round(breite * 0.5 - 120.0));
    const int oben = static_cast<int>(std::round(hoehe * 0.5 - 232.5));
    int ende = -1;
    for (int versuch = 0; versuch < 10 && ende < 0; ++versuch) {
        WartePolls(300);
        // The end entry, the seventh: in the engine's shorter main menu this
        // point lies below the window.
        Klicke(links + 120, oben + 65 + 6 * 60);
        ende = programm.WarteAufEnde(300);
    }
    EXPECT_EQ(ende, 0);
    // The options are written; an empty initial field leaves no save.
    EXPECT_TRUE(fs::is_regular_file(daten / "Save" / "Tamerix.opttx3"));
    EXPECT_TRUE(fs::is_empty(daten / "FilmUndBild" / "Film"));
}

}  // namespace
