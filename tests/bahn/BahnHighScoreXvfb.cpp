// The real level-game program against the tests' own high-score server:
// with a settings file that names the loopback server, the start of level 1
// makes the reachability test and fetches the best points, both on the level
// game's scripts in the server's main folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "editions/bahn/CQEditionBahn.h"
#include "tests/common/HighScoreServer.h"
#include "tests/common/ProgrammFernsteuerung.h"

namespace {

class BahnHighScoreProgramm : public FernProgrammTest {
protected:
    BahnHighScoreProgramm() : FernProgrammTest(TAMERIX_BAHN, TAMERIX_QUELLEN, TAMERIX_BAU) {}
    void SetUp() override {
        FernProgrammTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(server.Starte());
        std::ofstream((daten / "Ini" / "HighScore.ini").string(), std::ios::binary | std::ios::trunc)
            << server.Einstellungen();
    }
    void TearDown() override {
        programm.Beende();
        server.Stoppe();
        FernProgrammTest::TearDown();
    }
    bool HatAnfrage(const std::string& pfad) const {
        for (const auto& a : server.Anfragen())
            if (a.pfad == pfad) return true;
        return false;
    }

    const CQEditionBahn edition;
    HighScoreServer server{edition.GibHighScorePfade()};
};

TEST_F(BahnHighScoreProgramm, Level1FragtErreichbarkeitUndBestPunkte) {
    const std::string best = "$VAZuzev$/Php/Tamerix3HighScoreHolBestPunkte.php";
    ASSERT_TRUE(programm.Starte(daten, {"/LvlName=TamerixLevel_1"}));
    std::string fehler;
    const unsigned long fenster = x.BestaetigeStart(programm, "bahn", fehler);
    ASSERT_NE(fenster, 0u) << fehler;
    for (int32_t i = 0; i < kProgrammFensterPolls && !HatAnfrage(best) && programm.LaeuftNoch(); ++i)
        WartePolls();
    x.Schliesse(fenster);
    EXPECT_EQ(programm.WarteAufEnde(), 0);

    const auto anfragen = server.Anfragen();
    ASSERT_FALSE(anfragen.empty());
    EXPECT_EQ(anfragen[0].pfad, "$VAZuzev$/Php/Tamerix3HighScoreGet.php");
    EXPECT_EQ(anfragen[0].koerper, std::string("ktrlcd=") + HighScoreServer::kKontrollcode + "&name=");
    EXPECT_TRUE(HatAnfrage(best));
    for (const auto& a : anfragen) EXPECT_EQ(a.pfad.find("KinderSpiel"), std::string::npos) << a.pfad;
}

}  // namespace
