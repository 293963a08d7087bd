// The real level-game program against the tests' own high-score server:
// with a settings file that names the loopback server, the start of level 1
// makes the reachability test and fetches the best points, both on the level
// game's scripts in the server's main folder.

#include <gtest/gtest.h>

#include <string>

#include "editions/bahn/CQEditionBahn.h"
#include "tests/common/HighScoreProgrammTest.h"

namespace {

const CQEditionBahn bahn;

class BahnHighScoreProgramm : public HighScoreProgrammTest {
protected:
    BahnHighScoreProgramm() : HighScoreProgrammTest(TAMERIX_BAHN, bahn) {}
};

TEST_F(BahnHighScoreProgramm, Level1FragtErreichbarkeitUndBestPunkte) {
    LaufBisBestPunkte("bahn", "TamerixLevel_1");
    const auto anfragen = server.Anfragen();
    ASSERT_FALSE(anfragen.empty());
    EXPECT_EQ(anfragen[0].pfad, "$VAZuzev$/Php/Tamerix3HighScoreGet.php");
    EXPECT_EQ(anfragen[0].koerper, std::string("ktrlcd=") + HighScoreServer::kKontrollcode + "&name=");
    EXPECT_TRUE(HatAnfrage("$VAZuzev$/Php/Tamerix3HighScoreHolBestPunkte.php"));
    for (const auto& a : anfragen) EXPECT_EQ(a.pfad.find("KinderSpiel"), std::string::npos) << a.pfad;
}

}  // namespace
