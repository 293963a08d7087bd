// The real children's program against the tests' own high-score server: with
// a settings file that names the loopback server, a start on K1 makes the
// reachability test and fetches the best points on the children's paths.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/CQEdition.h"
#include "editions/kinder/CQEditionKinder.h"
#include "tests/common/HighScoreServer.h"
#include "tests/common/KinderProgrammTest.h"

// After SFML: Xlib defines macros such as None.
#include <X11/keysym.h>

#ifdef TAMERIX_KINDER

namespace {

class HighScoreProgramm : public KinderProgrammTest {
protected:
    void SetUp() override {
        KinderProgrammTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(server.Starte());
        std::ofstream((daten / "Ini" / "HighScore.ini").string(), std::ios::binary | std::ios::trunc)
            << server.Einstellungen();
    }
    void TearDown() override {
        programm.Beende();
        server.Stoppe();
        KinderProgrammTest::TearDown();
    }

    bool HatAnfrage(const char* pfad) const {
        for (const auto& a : server.Anfragen())
            if (a.pfad == pfad) return true;
        return false;
    }

    const CQEditionKinder edition;
    HighScoreServer server{edition.GibHighScorePfade()};
};

TEST_F(HighScoreProgramm, K1FragtErreichbarkeitUndBestPunkte) {
    const CQEdition::HighScorePfade pfade = edition.GibHighScorePfade();
    ASSERT_TRUE(programm.Starte(daten, {"/LvlName=TamerixLevel_K1"}));
    std::string fehler;
    const unsigned long fenster = x.BestaetigeStart(programm, "kinder", fehler);
    ASSERT_NE(fenster, 0u) << fehler;
    for (int32_t i = 0; i < kProgrammFensterPolls && !HatAnfrage(pfade.pBestPunkte) && programm.LaeuftNoch(); ++i)
        WartePolls();
    x.Schliesse(fenster);
    EXPECT_EQ(programm.WarteAufEnde(), 0);

    const auto anfragen = server.Anfragen();
    ASSERT_FALSE(anfragen.empty());
    EXPECT_EQ(anfragen[0].pfad, pfade.pHole);
    EXPECT_EQ(anfragen[0].koerper, std::string("ktrlcd=") + HighScoreServer::kKontrollcode + "&name=");
    EXPECT_TRUE(HatAnfrage(pfade.pBestPunkte));
    for (const auto& a : anfragen) EXPECT_EQ(a.pfad.rfind("$VAZuzev$/Php/KinderSpiel/", 0), 0u) << a.pfad;
}

}  // namespace

#endif
