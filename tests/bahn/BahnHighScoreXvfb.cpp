// The real level-game program against the tests' own high-score server:
// with a settings file that names the loopback server, the start of level 1
// makes the reachability test and fetches the best points, both on the level
// game's scripts in the server's main folder. Without a server, H shows
// "Hinweis: Kein Internet!" as the newest line of the message log; the
// picture goes to the build folder as bahn_h_ohne_server.png.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include "editions/bahn/CQEditionBahn.h"
#include "tests/common/FernFoto.h"
#include "tests/common/HighScoreProgrammTest.h"

// After SFML: Xlib defines macros such as None.
#include <X11/keysym.h>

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

// The settings file as the set-up lays it out: empty, no host, offline.
class BahnOhneServer : public FernProgrammTest {
protected:
    BahnOhneServer() : FernProgrammTest(TAMERIX_BAHN, TAMERIX_QUELLEN, TAMERIX_BAU) {}
};

// Lit pixels of the message log's newest line: its top edge 21 pixels above
// the window's bottom, at the left, one line of the log's font high.
int32_t NeuesteLogZeile(const sf::Image& bild) {
    const sf::Vector2u g = bild.getSize();
    int32_t n = 0;
    for (unsigned y = g.y > 23 ? g.y - 23 : 0; y + 6 < g.y; ++y)
        for (unsigned x = 0; x < 480 && x < g.x; ++x) {
            const sf::Color c = bild.getPixel(x, y);
            if (c.r + c.g + c.b > 200) ++n;
        }
    return n;
}

// A quiet level of its own, no dialog: before H the newest log line is the
// level start's empty one; after H it holds the hint.
TEST_F(BahnOhneServer, HZeigtKeinInternetImLog) {
    std::filesystem::create_directories(daten / "Lvl");
    std::ofstream((daten / "Lvl" / "HsProbe.lvx").string(), std::ios::binary) << ProbeLevel();
    ASSERT_TRUE(programm.Starte(daten, {"/LvlName=HsProbe"}));
    std::string fehler;
    const unsigned long fenster = x.BestaetigeStart(programm, "bahn", fehler);
    ASSERT_NE(fenster, 0u) << fehler;

    const sf::Image vorher = Foto(x, fenster);
    ASSERT_GT(vorher.getSize().x, 0u);
    EXPECT_LT(NeuesteLogZeile(vorher), 20) << "the newest log line holds text before H";

    x.Tippe(fenster, XK_h);
    EXPECT_GE(WarteAufBild(x, fenster, NeuesteLogZeile, 150, TAMERIX_BAU, "bahn_h_ohne_server"), 150)
        << "no line for H without a server";
    x.Schliesse(fenster);
    EXPECT_EQ(programm.WarteAufEnde(), 0);
}

}  // namespace
