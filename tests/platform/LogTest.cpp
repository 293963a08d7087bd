#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SFML/System/Err.hpp>

#include "platform/Log.h"
#include "tests/common/DatenOrdner.h"

namespace {

class LogTest : public DatenOrdnerTest {
protected:
    void TearDown() override {
        LgSchliesse();
        DatenOrdnerTest::TearDown();
    }
    static std::string Text(const char* name) {
        const std::vector<uint8_t> b = LeseDatei(name);
        return std::string(b.begin(), b.end());
    }
};

}  // namespace

// SFML's warnings and the game's own lines go into the file while it is
// open; closing gives SFML its own stream back.
TEST_F(LogTest, NimmtSfmlsFehlerStromAuf) {
    std::streambuf* vorher = sf::err().rdbuf();
    SchreibeDatei("spiel.log", {'a', 'l', 't', '\n'});
    ASSERT_TRUE(LgOeffne("spiel.log"));
    EXPECT_STREQ(LgPfad(), "spiel.log");
    EXPECT_NE(sf::err().rdbuf(), vorher);
    sf::err() << "Warning: context" << std::endl;
    LgZeile("Spielstand beiseitegelegt");
    EXPECT_EQ(Text("spiel.log"), "Warning: context\nSpielstand beiseitegelegt\n");

    LgSchliesse();
    EXPECT_EQ(sf::err().rdbuf(), vorher);
    EXPECT_STREQ(LgPfad(), "");
    LgZeile("danach");
    EXPECT_EQ(Text("spiel.log"), "Warning: context\nSpielstand beiseitegelegt\n");
}

TEST_F(LogTest, OhneDateiBleibtDerStrom) {
    std::streambuf* vorher = sf::err().rdbuf();
    EXPECT_FALSE(LgOeffne("fehlt/spiel.log"));
    EXPECT_FALSE(LgOeffne(nullptr));
    EXPECT_EQ(sf::err().rdbuf(), vorher);
    EXPECT_STREQ(LgPfad(), "");
}

// A second open closes the first log and keeps SFML's own stream for the end.
TEST_F(LogTest, ZweitesOeffnenSchliesstDasErste) {
    std::streambuf* vorher = sf::err().rdbuf();
    ASSERT_TRUE(LgOeffne("eins.log"));
    ASSERT_TRUE(LgOeffne("zwei.log"));
    sf::err() << "x\n";
    EXPECT_EQ(Text("eins.log"), "");
    EXPECT_EQ(Text("zwei.log"), "x\n");
    LgSchliesse();
    EXPECT_EQ(sf::err().rdbuf(), vorher);
}
