// The level game's high-score scripts: each request of the one client goes
// to its script in the server's main folder, "$VAZuzev$" unchanged; the
// children's edition at the same server asks its own folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editions/bahn/CQEditionBahn.h"
#include "editions/kinder/CQEditionKinder.h"
#include "game/CQTamerixInet.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FallName.h"
#include "tests/common/HighScoreServer.h"

namespace {

// Requests run against a loopback server while the level game is the current edition. SetzeEdition
// takes a pointer, so the edition is a member that outlives each test body and TearDown.
class BahnHighScore : public DatenOrdnerTest {
protected:
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        SetzeEdition(&bahn);
        ASSERT_TRUE(server.Starte());
        server.StelleClientEin();
    }
    void TearDown() override {
        // The server stops first, then the edition is cleared; both happen before the members
        // themselves are destroyed.
        server.Stoppe();
        SetzeEdition(nullptr);
        DatenOrdnerTest::TearDown();
    }
    // Must stay declared before the server: members are built in declaration order, and the
    // server's initializer already asks this object for its paths.
    const CQEditionBahn bahn;
    HighScoreServer server{bahn.GibHighScorePfade()};
};

struct SkriptFall {
    const char* name;
    // Carries its own expectations on the return value, so each case checks the call's result as
    // well as its target.
    std::function<void()> anfrage;
    const char* ziel;  // the request target
};
class BahnSkripte : public BahnHighScore, public ::testing::WithParamInterface<SkriptFall> {};

TEST_P(BahnSkripte, ZielDerAnfrage) {
    // A record for Ida, so that the queries for her in the cases below find one row and return 1.
    server.LegeSatzAn({"Ida", "1", "10"});
    GetParam().anfrage();
    const auto anfragen = server.Anfragen();
    ASSERT_EQ(anfragen.size(), 1u);
    const std::string& roh = anfragen[0].roh;
    // Compares the whole request line up to the first line break, for example "POST
    // /$VAZuzev$/Php/Tamerix3HighScoreGet.php HTTP/1.0". An escaped dollar sign or a full address
    // in the target would fail here.
    EXPECT_EQ(roh.substr(0, roh.find("\r\n")), std::string("POST ") + GetParam().ziel + " HTTP/1.0");
}

const char* const kGet = "/$VAZuzev$/Php/Tamerix3HighScoreGet.php";
const char* const kSet = "/$VAZuzev$/Php/Tamerix3HighScoreSet.php";
const char* const kTabelle = "/$VAZuzev$/Php/Tamerix3HighScore.php";
const char* const kBest = "/$VAZuzev$/Php/Tamerix3HighScoreHolBestPunkte.php";

// Any result from 0 up will do, as the target is what counts: level 0 asks the table script, level
// 5 the best-points script.
void BestPunkte(int32_t level) {
    CQString name, levelName;
    int32_t punkte = 0;
    EXPECT_GE(CQTamerixInet::HoleBestPunkte(name, level, levelName, punkte), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Anfragen, BahnSkripte,
    ::testing::Values(
        SkriptFall{"PruefeVerbindung", [] { EXPECT_TRUE(CQTamerixInet::PruefeVerbindung()); }, kGet},
        SkriptFall{"HoleSpielerDaten",
                   [] {
                       HighScoreSatz satz;
                       EXPECT_EQ(CQTamerixInet::HoleSpielerDaten(CQString("Ida"), satz), 1);
                   },
                   kGet},
        SkriptFall{"SetzeSpielerDaten",
                   [] {
                       HighScoreSatz satz;
                       satz[0] = "Bo";
                       EXPECT_TRUE(CQTamerixInet::SetzeSpielerDaten(satz));
                   },
                   kSet},
        SkriptFall{"BestPunkteLevel0", [] { BestPunkte(0); }, kTabelle},
        SkriptFall{"BestPunkteLevel5", [] { BestPunkte(5); }, kBest},
        SkriptFall{"HighScoreTabelle",
                   [] {
                       std::vector<CQString> zeilen;
                       EXPECT_EQ(CQTamerixInet::HoleHighScoreTabelle(zeilen, 9, CQString("Ida")), 1);
                   },
                   kTabelle},
        SkriptFall{"BestPunkteListen",
                   [] {
                       std::vector<CQString> a, b, c;
                       EXPECT_EQ(CQTamerixInet::HoleBestPunkteListen(a, b, c), 1);
                   },
                   kBest}),
    [](const auto& i) { return FallName(i.param.name); });

TEST_F(BahnHighScore, KinderFragtSeinenOrdner) {
    const CQEditionKinder kinder;
    // Replaces the edition set by SetUp. The server was still built with the level game's paths,
    // so the results of the two calls are not checked, only where they went.
    SetzeEdition(&kinder);
    CQString name, levelName;
    int32_t punkte = 0;
    CQTamerixInet::PruefeVerbindung();
    CQTamerixInet::HoleBestPunkte(name, 5, levelName, punkte);
    const auto anfragen = server.Anfragen();
    ASSERT_EQ(anfragen.size(), 2u);
    // The parsed path carries no leading slash, unlike the raw targets above.
    EXPECT_EQ(anfragen[0].pfad, "$VAZuzev$/Php/KinderSpiel/Tamerix3HighScoreKinderSpielGet.php");
    EXPECT_EQ(anfragen[1].pfad, "$VAZuzev$/Php/KinderSpiel/Tamerix3HighScoreHolBestPunkteKinderSpiel.php");
}

}  // namespace
