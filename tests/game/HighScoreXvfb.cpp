// The real children's program against the tests' own high-score server: with
// a settings file that names the loopback server, a start on K1 makes the
// reachability test and fetches the best points on the children's paths.

#include <gtest/gtest.h>

#include <string>

#include "editions/kinder/CQEditionKinder.h"

#ifdef TAMERIX_KINDER

#include "tests/common/HighScoreProgrammTest.h"

namespace {

const CQEditionKinder kinder;

class HighScoreProgramm : public HighScoreProgrammTest {
protected:
    HighScoreProgramm() : HighScoreProgrammTest(TAMERIX_KINDER, kinder) {}
};

TEST_F(HighScoreProgramm, K1FragtErreichbarkeitUndBestPunkte) {
    LaufBisBestPunkte("kinder", "TamerixLevel_K1");
    const auto anfragen = server.Anfragen();
    ASSERT_FALSE(anfragen.empty());
    EXPECT_EQ(anfragen[0].pfad, pfade.pHole);
    EXPECT_EQ(anfragen[0].koerper, std::string("ktrlcd=") + HighScoreServer::kKontrollcode + "&name=");
    EXPECT_TRUE(HatAnfrage(pfade.pBestPunkte));
    for (const auto& a : anfragen) EXPECT_EQ(a.pfad.rfind("$VAZuzev$/Php/KinderSpiel/", 0), 0u) << a.pfad;
}

}  // namespace

#endif
