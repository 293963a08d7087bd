// The real children's program against the tests' own high-score server: with
// a settings file that names the loopback server, a start on K1 makes the
// reachability test and fetches the best points on the children's paths. A
// server that stalls at the level start, or from the program's start on, is
// shown on the status overlay, as the children's levels hide the message
// log; the pictures go to the build folder as kinder_server_stockt.png and
// kinder_server_stumm.png.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include "editions/kinder/CQEditionKinder.h"

#ifdef TAMERIX_KINDER

#include "tests/common/FernFoto.h"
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

// Pixels in the colour of the overlay's notice, in the lower left corner
// where the children's levels, without their message log, show it (above
// the darker green switched-off physics lines of a level's first frames).
int32_t HinweisZeile(const sf::Image& bild) {
    const sf::Vector2u g = bild.getSize();
    int32_t n = 0;
    for (unsigned y = g.y > 250 ? g.y - 250 : 0; y + 2 < g.y; ++y)
        for (unsigned x = 4; x < 600 && x < g.x; ++x) {
            const sf::Color c = bild.getPixel(x, y);
            // Yellow-green, whichever way the photo orders red and blue.
            const int hoch = std::max(c.r, c.b), tief = std::min(c.r, c.b);
            if (hoch > 90 && c.g > 150 && tief < 80) ++n;
        }
    return n;
}

int32_t HinweisImBild(FernAnzeige& x, unsigned long fenster, const char* name) {
    return WarteAufBild(x, fenster, HinweisZeile, 100, TAMERIX_BAU, name);
}

// The best points of the level start get no answer: after the time limit of
// one second the overlay says "Hinweis: Kein Internet!".
TEST_F(HighScoreProgramm, StockenderServerAmLevelStartSiehtManImBild) {
    std::ofstream((daten / "Ini" / "HighScore.ini").string(), std::ios::binary | std::ios::trunc)
        << server.Einstellungen(1);
    server.SetzeModusFuer(pfade.pBestPunkte, HighScoreServer::Modus::Schweigen);
    ASSERT_TRUE(programm.Starte(daten, {"/LvlName=TamerixLevel_K1"}));
    std::string fehler;
    const unsigned long fenster = x.BestaetigeStart(programm, "kinder", fehler);
    ASSERT_NE(fenster, 0u) << fehler;
    for (int32_t i = 0; i < kProgrammFensterPolls && !HatAnfrage(pfade.pBestPunkte) && programm.LaeuftNoch(); ++i)
        WartePolls();
    ASSERT_TRUE(HatAnfrage(pfade.pBestPunkte));
    EXPECT_GE(HinweisImBild(x, fenster, "kinder_server_stockt"), 100) << "the stalled server shows nothing";
    // No further request: the profile is offline.
    EXPECT_EQ(server.AnfragenZahl(), 2);
    x.Schliesse(fenster);
    EXPECT_EQ(programm.WarteAufEnde(), 0);
}

// The server stalls from the program's start: the profile's reachability
// test runs out, and the level start says so on the overlay without asking
// anything more.
TEST_F(HighScoreProgramm, StummerServerVomStartAnSiehtManImBild) {
    std::ofstream((daten / "Ini" / "HighScore.ini").string(), std::ios::binary | std::ios::trunc)
        << server.Einstellungen(1);
    server.SetzeModus(HighScoreServer::Modus::Schweigen);
    ASSERT_TRUE(programm.Starte(daten, {"/LvlName=TamerixLevel_K1"}));
    std::string fehler;
    const unsigned long fenster = x.BestaetigeStart(programm, "kinder", fehler);
    ASSERT_NE(fenster, 0u) << fehler;
    EXPECT_GE(HinweisImBild(x, fenster, "kinder_server_stumm"), 100) << "the silent server shows nothing";
    EXPECT_EQ(server.AnfragenZahl(), 1);
    x.Schliesse(fenster);
    EXPECT_EQ(programm.WarteAufEnde(), 0);
}

}  // namespace

#endif
