// The level-game test build and the piano build read the level game's
// saves: one whose body stands at NaN or an infinity is damaged, at the
// start (the quick-save) and at the level start (a saved game), set aside
// and told as in every build; a finite value in the same place loads.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "editions/bahntest/CQEditionBahnTest.h"
#include "editions/klavier/CQEditionKlavier.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/EditionImTest.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/NichtEndlicherStand.h"

namespace {

const CQEditionBahnTest kTest;
const CQEditionKlavier kKlavier;

enum class Weg { AmStart, LevelStart };

using StandFall = std::tuple<bool, Weg, StandWert>;  // piano build, the load, the value

class GelesenerStand : public FeldWeltTest, public ::testing::WithParamInterface<StandFall> {};

TEST_P(GelesenerStand, NichtEndlicheZahlWirdBeiseiteGelegt) {
    const auto& [klavier, weg, w] = GetParam();
    const CQString name(weg == Weg::AmStart ? "QS_Tamerix" : "Ich#Name");
    std::filesystem::create_directory("Save");
    std::vector<uint8_t> bytes;
    {
        // The piano build writes nothing: the test build writes the save.
        const EditionImTest schreiber(kTest);
        bytes = StandMitKoerper(name);
    }
    ASSERT_FALSE(bytes.empty());
    // The writing world's shutdown saves a quick-save of its own.
    std::filesystem::remove("Save/QS_Tamerix.tx3");
    ASSERT_TRUE(SetzeStandWert(bytes, w.wert));
    const std::string pfad = "./Save/" + name.GibText() + ".tx3";
    SchreibeDatei(pfad, bytes);

    const EditionImTest gesetzt(klavier ? static_cast<const CQEdition&>(kKlavier) : kTest);
    ::testing::internal::CaptureStderr();
    const bool gebaut = BaueWelt(800, 600, 1.0, CQPunkt(4000.0, 4000.0));
    const bool ohneSchnellSpeicher = gebaut && !welt->bGeladen;
    if (gebaut && weg == Weg::LevelStart) {
        welt->sSpielerName = "Ich";
        welt->SetzStartName(CQString("Name"));
        welt->bLaden = true;
    }
    const int32_t schritt = gebaut ? welt->Schritt() : -1;
    const std::string fehler = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(gebaut);
    EXPECT_TRUE(weg == Weg::AmStart || ohneSchnellSpeicher);
    EXPECT_EQ(schritt, 0);
    EXPECT_EQ(welt->bGeladen, !w.nichtEndlich);
    EXPECT_NE(welt->HolSpielFeld(), nullptr);
    if (w.nichtEndlich) {
        PruefeBeiseiteGelegt(*welt, pfad, bytes, fehler);
    } else {
        EXPECT_EQ(LeseStand(pfad), bytes);
        EXPECT_FALSE(std::filesystem::exists(pfad + ".defekt"));
    }
    welt.reset();  // shut down in the build's own edition
}

INSTANTIATE_TEST_SUITE_P(Staende, GelesenerStand,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(Weg::AmStart, Weg::LevelStart),
                                            ::testing::ValuesIn(kStandWerte)),
                         [](const ::testing::TestParamInfo<StandFall>& info) {
                             return std::string(std::get<0>(info.param) ? "Klavier" : "Test") +
                                    (std::get<1>(info.param) == Weg::AmStart ? "AmStart" : "LevelStart") +
                                    std::get<2>(info.param).name;
                         });

}  // namespace
