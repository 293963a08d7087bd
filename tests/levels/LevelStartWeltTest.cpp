// A level read from the level folder by the world, played to its end: the
// level reader, the play-field reader, the completion conditions and the
// level-end check and screen together.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "draw/CQSfmlWindow.h"
#include "base/CQString.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "tests/common/FeldWeltTest.h"

namespace {

// Windows-1252 bytes; lines end in a line feed or in CR LF.
std::vector<uint8_t> ProbeLevel(const std::string& weiter, bool crlf) {
    const std::string ende = crlf ? "\r\n" : "\n";
    // The name is split after \xFC because a hex escape takes every hex digit that follows, and
    // the f of "fung" is one.
    const std::vector<std::string> zeilen = {
        "[LEVEL]",
        "LEVELNAME= Pr\xFC" "fung",
        "LEVELNUMMER= 1001",
        "LEVELSPIELZEIT= 5000",
        "STARTPAUSE= 0",
        "LEVELWEITER= " + weiter,
        "LEVELFERTIG= 3",
        "[]",
        "[SPIELFELD]",
        "SPIELFELD= 1600, 1200",
        "[]",
        "[OBJEKTE]",
        "[]",
    };
    std::string text;
    // The last line gets its line end too, so the text never stops in the middle of a line.
    for (const std::string& z : zeilen) text += z + ende;
    return std::vector<uint8_t>(text.begin(), text.end());
}

// One way out of the level: weiter is written behind LEVELWEITER= and crlf picks the line end,
// while endet only chooses which results are expected after the frames.
struct StartFall {
    const char* name;
    const char* weiter;
    bool crlf;
    bool endet;  // the program ends after the end screen
};

class LevelStartWelt : public FeldWeltTest, public ::testing::WithParamInterface<StartFall> {};

TEST_P(LevelStartWelt, ProbeEndetNachDemAbspannEinmal) {
    const StartFall& fall = GetParam();
    std::filesystem::create_directories("Lvl");
    SchreibeDatei("Lvl/Probe.lvx", ProbeLevel(fall.weiter, fall.crlf));
    welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(800, 600).release(), CQString("#1"));
    // In play, as after the start menu.
    welt->lSpielModus = CQWeltZustand::ModusSpiel;
    welt->SetzStartName("Probe");
    welt->bLevelStart = true;
    ASSERT_EQ(welt->StarteLevel(), 0);
    ASSERT_NE(welt->HolSpielFeld(), nullptr);
    // These values repeat the script's own lines, so a misread file shows here and not first as a
    // wrong frame count.
    EXPECT_EQ(welt->GibLevelNummer(), 1001);
    EXPECT_EQ(welt->lSpielZeit, 5000);
    EXPECT_FALSE(welt->bPause);
    CQLevelFertig* fertig = welt->HolSpielFeld()->HolLevelFertig();
    ASSERT_NE(fertig, nullptr);
    ASSERT_EQ(fertig->GibBedingungen().size(), 1u);
    EXPECT_EQ(fertig->GibBedingungen().front()->GibCode(), 3);

    int32_t ende = 0;
    int32_t schritte = 0;
    // The count includes the step that ends the program: a first non-zero result from the 76th
    // call leaves schritte at 76. The limit of 200 stops a level that never returns one.
    for (; schritte < 200 && ende == 0; ++schritte) ende = welt->Schritt();
    EXPECT_TRUE(fertig->IstBeendet());
    EXPECT_TRUE(fertig->IstErfolg());
    EXPECT_EQ(std::string(welt->GibFenster()->Vordergrund.Spec.CStr()),
              "Ende_TamerixLevel_11.png|200,200,200,60,192,192,192");
    EXPECT_TRUE(welt->bHighScores);
    if (fall.endet) {
        EXPECT_GT(ende, 0);
        // With KEINER the step that ends the program must be one of the 75th to 79th.
        EXPECT_GE(schritte, 75);
        EXPECT_LT(schritte, 80);
    } else {
        // With SELBER all 200 steps return 0, and the countdown is found resting at 1 instead of
        // running out.
        EXPECT_EQ(ende, 0);
        EXPECT_EQ(fertig->GibAbspann(), 1);
    }
}

// The first two cases differ only in the line end, so a failure of KeinerCrLf alone points to the
// carriage return.
INSTANTIATE_TEST_SUITE_P(
    Faelle, LevelStartWelt,
    ::testing::Values(StartFall{"Keiner", "KEINER", false, true},
                      StartFall{"KeinerCrLf", "KEINER", true, true},
                      StartFall{"Selber", "SELBER", false, false}),
    [](const ::testing::TestParamInfo<StartFall>& info) { return std::string(info.param.name); });

}  // namespace
