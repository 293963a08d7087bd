// A player at the keyboard of the children's program: a small level with the
// player's craft, named as /LvlName= names it, so the start menu starts it at
// once; keys pressed on the X server through XTest. The first test runs the
// world in this process with the program's own frame sequence, so the
// craft's speed and turn and the field's zoom can be read; the second starts
// the real program in a data folder laid out by the set-up script and ends
// it with two presses of Escape.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Sleep.hpp>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/CQKlassenFabrik.h"
#include "base/Konstanten.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblWaffen.h"
#include "draw/CQSfmlWindow.h"
#include "editions/kinder/CQEditionKinder.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZeit.h"
#include "sound/CQKrachVrw.h"
#include "tests/common/FensterTest.h"
#include "tests/common/KinderProgrammTest.h"
#include "tests/common/KinderWeltFenster.h"
#include "tests/common/ProgrammFernsteuerung.h"
#include "ui/CQBefehle.h"

// After SFML: Xlib defines macros such as None.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

constexpr double kZweiPi = 6.283185307179586;

// Frames a held key stays down.
constexpr int32_t kGehalten = 25;

void SchreibeLevel(const std::filesystem::path& ordner) {
    std::filesystem::create_directories(ordner / "Lvl");
    std::ofstream((ordner / "Lvl" / "Probe.lvx").string(), std::ios::binary) << ProbeLevel({"RUSTUNG.KWTANKPROZENT= AreaMobil, 100", "RUSTUNG.TWTANKPROZENT= AreaMobil, 100"});
}

// Angle difference folded into [0, pi].
double Abweichung(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), kZweiPi);
    return d > kZweiPi / 2.0 ? kZweiPi - d : d;
}

// The world of the children's program on its own window, in this process.
class SpielTasten : public KinderWeltFenster {
protected:
    SpielTasten() : KinderWeltFenster("Probe") {}
    void SchreibeLevel() override { ::SchreibeLevel(ordner); }

    // Pressed in one frame, let go in the next: the release frame acts.
    void Tippe(KeySym symbol) {
        x.Taste(symbol, true);
        ASSERT_EQ(Frame(), 0);
        x.Taste(symbol, false);
        ASSERT_EQ(Frame(), 0);
    }
    CQTamerixArea* Area() { return dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld()); }
    CQAreaMbl* Spieler() {
        CQTamerixArea* a = Area();
        return a && a->HolAreaObj() ? a->HolAreaObj()->HolAreaMobil() : nullptr;
    }
};

TEST_F(SpielTasten, PauseSchubDrehenStoppFeuerBremseZoomNeustartUndEnde) {
    ASSERT_TRUE(WarteAufFokus());
    // The start menu starts the named level at once.
    for (int32_t i = 0; i < 20 && !Spieler(); ++i) ASSERT_EQ(Frame(), 0);
    CQAreaMbl* spieler = Spieler();
    ASSERT_NE(spieler, nullptr) << "the level did not start";
    EXPECT_EQ(welt->GibSpielModus(), CQTamerixWelt::ModusSpiel);
    EXPECT_FALSE(welt->bPause);

    // P pauses, P again resumes.
    Tippe(XK_p);
    EXPECT_TRUE(welt->bPause);
    Tippe(XK_p);
    EXPECT_FALSE(welt->bPause);

    // W starts the engine; held, the craft gets faster frame by frame.
    const double v0 = spieler->GibGeschwindigkeit();
    x.Taste(XK_w, true);
    ASSERT_EQ(Frame(), 0);
    EXPECT_TRUE(spieler->IstTreibWerkAn());
    double vorher = spieler->GibGeschwindigkeit();
    int32_t schneller = 0;
    for (int32_t i = 0; i < kGehalten; ++i) {
        ASSERT_EQ(Frame(), 0);
        if (spieler->GibGeschwindigkeit() > vorher) ++schneller;
        vorher = spieler->GibGeschwindigkeit();
    }
    x.Taste(XK_w, false);
    ASSERT_EQ(Frame(), 0);
    EXPECT_GT(spieler->GibGeschwindigkeit(), v0);
    EXPECT_GE(schneller, kGehalten / 2) << "the speed grew in too few frames";

    // D turns the craft while held.
    const double winkel0 = spieler->GibWinkel();
    x.Taste(XK_d, true);
    for (int32_t i = 0; i < kGehalten; ++i) ASSERT_EQ(Frame(), 0);
    x.Taste(XK_d, false);
    ASSERT_EQ(Frame(), 0);
    EXPECT_GT(Abweichung(spieler->GibWinkel(), winkel0), 0.05);

    // S stops the engine: in a field without gravity the craft coasts on.
    Tippe(XK_s);
    for (int32_t i = 0; i < 3; ++i) ASSERT_EQ(Frame(), 0);
    EXPECT_FALSE(spieler->IstTreibWerkAn());
    const double reise = spieler->GibGeschwindigkeit();
    for (int32_t i = 0; i < 5; ++i) ASSERT_EQ(Frame(), 0);
    EXPECT_NEAR(spieler->GibGeschwindigkeit(), reise, reise * 1e-6);
    EXPECT_GT(reise, 0.0);

    // Space fires every group.
    const CQAreaMblWaffen* waffen = spieler->GibWaffen();
    ASSERT_NE(waffen, nullptr);
    const int32_t feuer = waffen->GibFeuerZahl();
    Tippe(XK_space);
    EXPECT_GT(waffen->GibFeuerZahl(), feuer);
    EXPECT_EQ(waffen->GibFeuerGruppe(), 0);

    // X brakes.
    x.Taste(XK_x, true);
    for (int32_t i = 0; i < kGehalten; ++i) ASSERT_EQ(Frame(), 0);
    x.Taste(XK_x, false);
    ASSERT_EQ(Frame(), 0);
    EXPECT_LT(spieler->GibGeschwindigkeit(), reise);

    // Keypad + held zooms in.
    const double massstab0 = Area()->GibMassstab();
    x.Taste(XK_KP_Add, true);
    for (int32_t i = 0; i < 10; ++i) ASSERT_EQ(Frame(), 0);
    x.Taste(XK_KP_Add, false);
    ASSERT_EQ(Frame(), 0);
    // A step of 1.05 per frame held, the release frame included.
    const double faktor = Area()->GibMassstab() / massstab0;
    EXPECT_GE(faktor, std::pow(1.05, 10) * 0.999);
    EXPECT_LE(faktor, std::pow(1.05, 11) * 1.001);

    // Tab pauses; Tab while paused starts the level again, the craft at rest.
    Tippe(XK_Tab);
    EXPECT_TRUE(welt->bPause);
    Tippe(XK_Tab);
    for (int32_t i = 0; i < 5; ++i) ASSERT_EQ(Frame(), 0);
    ASSERT_NE(Spieler(), nullptr);
    EXPECT_EQ(Spieler()->GibGeschwindigkeit(), 0.0);
    EXPECT_FALSE(welt->bPause);

    // Escape pauses; Escape while paused ends the program.
    Tippe(XK_Escape);
    EXPECT_TRUE(welt->bPause);
    x.Taste(XK_Escape, true);
    int32_t ende = Frame();
    x.Taste(XK_Escape, false);
    for (int32_t i = 0; i < 10 && ende == 0; ++i) ende = Frame();
    EXPECT_EQ(ende, 1);
}

// ---------------------------------------------------------------------------
// The real program.

#ifdef TAMERIX_KINDER

class SpielTastenProgramm : public KinderProgrammTest {
protected:
    void SetUp() override {
        KinderProgrammTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ::SchreibeLevel(daten);
    }

    // The window's pixels as the screen shows them; empty when unreadable.
    std::vector<uint8_t> Foto(unsigned long fenster) {
        unsigned breite = 0;
        unsigned hoehe = 0;
        return x.Foto(fenster, breite, hoehe);
    }
};

TEST_F(SpielTastenProgramm, TastenUndZweimalEscapeEndetMitNull) {
    ASSERT_TRUE(programm.Starte(daten, {"/LvlName=Probe"}));
    // The start-up question names the level; Return confirms it.
    std::string fehler;
    const unsigned long fenster = x.BestaetigeStart(programm, "kinder", fehler);
    ASSERT_NE(fenster, 0u) << fehler;

    // With the engine on the craft moves; paused, the field stands still;
    // resumed, it moves on. The bottom tenth of the window is left out: its
    // status lines count the frames, so they change whenever the game runs,
    // even with nothing moving on the field.
    const auto bewegt = [&] {
        const std::vector<uint8_t> vorher = Foto(fenster);
        WartePolls(30);
        const std::vector<uint8_t> nachher = Foto(fenster);
        EXPECT_FALSE(vorher.empty());
        const std::size_t feld = vorher.size() / 10 * 9;
        return nachher.size() != vorher.size() ||
               !std::equal(vorher.begin(), vorher.begin() + static_cast<std::ptrdiff_t>(feld), nachher.begin());
    };
    // A slow build may still be starting the level when its window shows
    // and miss the first press: W is pressed again until the craft moves.
    bool faehrt = false;
    for (int32_t i = 0; i < 10 && !faehrt; ++i) {
        x.Tippe(fenster, XK_w, 50);
        faehrt = bewegt();
    }
    EXPECT_TRUE(faehrt) << "nothing moved with the engine on";
    x.Tippe(fenster, XK_p);
    // A loaded machine may draw a frame or two after the key: the field
    // must come to rest within a few looks and then stay still.
    bool still = false;
    for (int32_t i = 0; i < 10 && !still; ++i) still = !bewegt();
    EXPECT_TRUE(still) << "the field never stood still while paused";
    EXPECT_FALSE(bewegt()) << "the field moved again while paused";
    // A press that a slow frame missed leaves the game paused: a player
    // presses again. A game that resumed but stands still fails all the same,
    // as the next press pauses it once more.
    bool weiter = false;
    for (int32_t versuch = 0; versuch < 3 && !weiter; ++versuch) {
        x.Tippe(fenster, XK_p);
        for (int32_t i = 0; i < 5 && !weiter; ++i) weiter = bewegt();
    }
    EXPECT_TRUE(weiter) << "nothing moved after the pause";
    x.Tippe(fenster, XK_d, 30);
    x.Tippe(fenster, XK_s);
    x.Tippe(fenster, XK_KP_Add, 30);
    ASSERT_TRUE(programm.LaeuftNoch()) << "the program ended before Escape";
    // The first Escape only pauses; the second ends the program.
    x.Tippe(fenster, XK_Escape);
    WartePolls(50);
    ASSERT_TRUE(programm.LaeuftNoch()) << "the first Escape ended the program";
    x.Tippe(fenster, XK_Escape);
    EXPECT_EQ(programm.WarteAufEnde(), 0);
}

#endif

}  // namespace
