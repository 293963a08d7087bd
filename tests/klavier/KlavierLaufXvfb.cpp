// The real keyboard-piano build in a data folder laid out by the set-up
// script: the default game runs, Space pauses it, then the keys play and
// Escape ends the program with 0;
// neither that end nor closing the window changes a file of "./Save".
// Keys through XTest.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/klavier/OrdnerInhalt.h"

// After the tests' headers that include SFML: Xlib defines macros.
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

}  // namespace
