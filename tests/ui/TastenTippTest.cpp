// Taps shorter than a frame in the world's input pass: the press and the
// release both come from the window's events between two frames, and each
// reaches its slot once, in order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SFML/Window/Keyboard.hpp>

#include "game/CQSpieler.h"
#include "tests/ui/BefehlsWeltTest.h"
#include "ui/CQInfo.h"

namespace {

using K = sf::Keyboard;

class TastenTipp : public BefehlsWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueSpielWelt();
        if (HasFatalFailure()) return;
        Frame({});
    }
    // Pressed and let go between two frames: the polls never see it down.
    void Tipp(int32_t taste) {
        befehle->GibTastatur()->MerkeEreignis(taste, true);
        befehle->GibTastatur()->MerkeEreignis(taste, false);
    }
};

struct TippFall {
    const char* name;
    std::vector<std::vector<int32_t>> tipps;  // tapped before each frame
    std::vector<bool> pause;                  // after each frame
    bool beendet;                             // after the last
};

class TastenTippFolge : public TastenTipp, public ::testing::WithParamInterface<TippFall> {};

}  // namespace

// P and Escape tapped within one frame act in the frame after; a key
// tapped twice within one frame acts twice, a frame apart, since a slot
// counts once a frame; Escape once to pause and once more ends the game.
TEST_P(TastenTippFolge, JederTippWirkt) {
    const TippFall& f = GetParam();
    ASSERT_EQ(f.tipps.size(), f.pause.size());
    for (size_t i = 0; i < f.tipps.size(); ++i) {
        for (int32_t taste : f.tipps[i]) Tipp(taste);
        Frame({});
        EXPECT_EQ(welt->bPause, f.pause[i]) << "after frame " << i + 1;
    }
    EXPECT_EQ(welt->bBeenden, f.beendet);
}

INSTANTIATE_TEST_SUITE_P(
    Tipps, TastenTippFolge,
    ::testing::Values(
        TippFall{"PEinmal", {{K::P}, {}, {}}, {false, true, true}, false},
        TippFall{"PZweimalImFrame", {{K::P, K::P}, {}, {}, {}}, {false, true, true, false}, false},
        TippFall{"PInZweiFrames", {{K::P}, {}, {K::P}, {}}, {false, true, true, false}, false},
        TippFall{"EscapeEscapeUeberFrames", {{K::Escape}, {}, {K::Escape}}, {false, true, true}, true},
        TippFall{"EscapeEscapeImFrame", {{K::Escape, K::Escape}, {}, {}}, {false, true, true}, true},
        TippFall{"EscapeNurEinmal", {{K::Escape}, {}, {}}, {false, true, true}, false}),
    [](const auto& i) { return std::string(i.param.name); });

// While a level dialog waits, Return tapped within one frame confirms it
// in the next: confirm, cancel and the right click that close a dialog.
TEST_F(TastenTipp, ReturnBestaetigtDenDialogBeimErstenTipp) {
    welt->lSpielModus = CQWeltZustand::ModusDialog;
    Tipp(K::Enter);
    Frame({});
    EXPECT_EQ(befehle->BefehlZaehler(14), 0);
    Frame({});
    for (int32_t slot : {14, 15, 10}) EXPECT_GT(befehle->BefehlZaehler(slot), 0) << slot;
}
