// A quick-save whose body stands at NaN or an infinity is damaged: the world
// starts as without a quick-save, with the file set aside and told; a
// finite value in the same place loads.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/FeldWeltTest.h"
#include "tests/common/NichtEndlicherStand.h"

namespace {

class SchnellSpeicherAmStart : public FeldWeltTest, public ::testing::WithParamInterface<StandWert> {};

TEST_P(SchnellSpeicherAmStart, NichtEndlicheZahlWirdBeiseiteGelegt) {
    const StandWert& w = GetParam();
    std::filesystem::create_directory("Save");
    std::vector<uint8_t> bytes = StandMitKoerper(CQString("QS_Tamerix"));
    ASSERT_FALSE(bytes.empty());
    const std::string pfad = "./Save/QS_Tamerix.tx3q";
    ASSERT_TRUE(SetzeStandWert(bytes, w.wert));
    SchreibeDatei(pfad, bytes);

    ::testing::internal::CaptureStderr();
    const bool gebaut = BaueWelt(800, 600, 1.0, CQPunkt(4000.0, 4000.0));
    const std::string fehler = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(gebaut);
    EXPECT_EQ(welt->bGeladen, !w.nichtEndlich);
    EXPECT_NE(welt->HolSpielFeld(), nullptr);
    EXPECT_EQ(welt->Schritt(), 0);
    if (w.nichtEndlich) {
        PruefeBeiseiteGelegt(*welt, pfad, bytes, fehler);
    } else {
        EXPECT_EQ(LeseStand(pfad), bytes);
        EXPECT_FALSE(std::filesystem::exists(pfad + ".defekt"));
    }
}

INSTANTIATE_TEST_SUITE_P(Werte, SchnellSpeicherAmStart, ::testing::ValuesIn(kStandWerte),
                         [](const ::testing::TestParamInfo<StandWert>& info) { return std::string(info.param.name); });

}  // namespace
