// The client operations on one player's record, against the tests' own
// loopback server: the report of a solved level, the level points taken over
// into the profile's records, and the name check.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/CQSpieler.h"
#include "game/CQTamerixHighScore.h"
#include "game/CQTamerixInet.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/HighScoreServer.h"

namespace {

// Fixed day handed to the date source, so that a stored record can be compared field by field on
// any day the test runs.
CQString FesterTag() { return CQString("2019-12-31"); }

class HighScoreTest : public DatenOrdnerTest {
protected:
    void SetUp() override {
        // ASSERT_TRUE leaves SetUp at once if the server does not start, and gtest then skips the
        // test body, so the client is set up only for a running server.
        DatenOrdnerTest::SetUp();
        ASSERT_TRUE(server.Starte());
        server.StelleClientEin();
        CQTamerixHighScore::SetzDatumQuelle(FesterTag);
    }
    void TearDown() override {
        // The date source and the clock are static and outlive the fixture. The clock of a name
        // search test is a local of its body, already destroyed here, so the pointer must be
        // cleared before another test can use it.
        CQTamerixHighScore::SetzDatumQuelle(nullptr);
        CQTamerixHighScore::SetzUhr(nullptr);
        DatenOrdnerTest::TearDown();
    }
    // The record the last store request sent, field by field.
    std::vector<std::string> Gesendet() const {
        std::vector<std::string> felder;
        // Walks the requests in order and starts afresh at each store, so the last one wins; with
        // no store the result is empty. Field 0 of a request is the control code and is skipped,
        // which makes the Feld constants fit as indices.
        for (const auto& a : server.Anfragen())
            if (a.pfad == CQEdition().GibHighScorePfade().pSetze) {
                felder.clear();
                for (std::size_t i = 1; i < a.felder.size(); ++i) felder.push_back(a.felder[i].second);
            }
        return felder;
    }
    // A record with the level fields given, the others empty.
    static std::vector<std::string> Satz(const std::string& name, const std::string& rechner,
                                         const std::vector<std::pair<int32_t, std::string>>& level) {
        // The totals 999 and 888 and the old date match no sum of the levels used, so a test can
        // tell a value taken over from one worked out anew. The three group sums stay empty.
        std::vector<std::string> s(SatzFelder);
        s[FeldName] = name;
        s[FeldRechner] = rechner;
        s[FeldPunkte] = "999";
        s[FeldPunkteAlt] = "888";
        s[FeldDatum] = "2001-01-01";
        for (const auto& l : level) s[LevelFeld(l.first)] = l.second;
        return s;
    }
    HighScoreServer server;
};

// With no record on the server the previous total is "0". Level 12 falls into the group 11 to 20,
// so 700 appears as level, group and total, while the other level fields stay empty and do not
// become "0".
TEST_F(HighScoreTest, MeldungFuerUnbekanntenNamen) {
    EXPECT_TRUE(CQTamerixHighScore::MeldeLevelPunkte(CQString("Neu"), CQString("#42"), 12, 700));
    std::vector<std::string> erwartet(SatzFelder);
    erwartet[FeldName] = "Neu";
    erwartet[FeldRechner] = "#42";
    erwartet[FeldPunkte] = "700";
    erwartet[FeldPunkteAlt] = "0";
    erwartet[FeldDatum] = "2019-12-31";
    erwartet[LevelFeld(12)] = "700";
    erwartet[FeldPunkte01_10] = "0";
    erwartet[FeldPunkte11_20] = "700";
    erwartet[FeldPunkte21_30] = "0";
    EXPECT_EQ(Gesendet(), erwartet);
}

// The new value replaces the old one even when it is lower: 900 becomes 100, the first group is
// 100 + 50 = 150, and with the 7 of level 25 the total is 157. The server's old total 999 moves to
// the previous total.
TEST_F(HighScoreTest, NiedrigerePunkteErsetzenHoehere) {
    server.LegeSatzAn(Satz("Anna", "#1", {{3, "900"}, {4, "50"}, {25, "7"}}));
    EXPECT_TRUE(CQTamerixHighScore::MeldeLevelPunkte(CQString("Anna"), CQString("#1"), 3, 100));
    const std::vector<std::string> s = Gesendet();
    ASSERT_EQ(s.size(), static_cast<std::size_t>(SatzFelder));
    EXPECT_EQ(s[LevelFeld(3)], "100");
    EXPECT_EQ(s[FeldPunkte01_10], "150");
    EXPECT_EQ(s[FeldPunkte21_30], "7");
    EXPECT_EQ(s[FeldPunkte], "157");
    EXPECT_EQ(s[FeldPunkteAlt], "999");
}

// Level 0 belongs to no field, so the 700 is dropped, yet the record is still sent. The sums come
// from the level fields alone: the stored 5000 gives way to 20, and "x" counts as 0 but goes back
// unchanged. The total is 10 + 20 + 0 = 30.
TEST_F(HighScoreTest, LevelNullSendetDenServerSatzMitNeuenSummen) {
    std::vector<std::string> satz = Satz("Anna", "#alt", {{1, "10"}, {11, "20"}, {30, "x"}});
    satz[FeldPunkte11_20] = "5000";
    server.LegeSatzAn(satz);
    EXPECT_TRUE(CQTamerixHighScore::MeldeLevelPunkte(CQString("Anna"), CQString("#neu"), 0, 700));
    std::vector<std::string> erwartet = satz;
    erwartet[FeldRechner] = "#neu";
    erwartet[FeldPunkteAlt] = "999";
    erwartet[FeldDatum] = "2019-12-31";
    erwartet[FeldPunkte01_10] = "10";
    erwartet[FeldPunkte11_20] = "20";
    erwartet[FeldPunkte21_30] = "0";
    erwartet[FeldPunkte] = "30";
    EXPECT_EQ(Gesendet(), erwartet);
}

// 2147483647 twice is 4294967294, which is -2 in 32 bits; the 2 reported for level 3 brings the
// group sum to 0.
TEST_F(HighScoreTest, SummenLaufenIn32BitUm) {
    server.LegeSatzAn(Satz("Anna", "#1", {{1, "2147483647"}, {2, "2147483647"}}));
    EXPECT_TRUE(CQTamerixHighScore::MeldeLevelPunkte(CQString("Anna"), CQString("#1"), 3, 2));
    const std::vector<std::string> s = Gesendet();
    ASSERT_EQ(s.size(), static_cast<std::size_t>(SatzFelder));
    EXPECT_EQ(s[FeldPunkte01_10], "0");
}

// Two status lines stand for two failed requests: the first failure does not end the report, but
// the result is still false.
TEST_F(HighScoreTest, MeldungOhneServerIstFalsch) {
    server.SetzeModus(HighScoreServer::Modus::Status500);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(CQTamerixHighScore::MeldeLevelPunkte(CQString("Anna"), CQString("#1"), 3, 2));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "status: 500\nstatus: 500\n");
}

TEST_F(HighScoreTest, LevelPunkteFuerLevel30SchreibenAlleRekorde) {
    std::vector<std::pair<int32_t, std::string>> level;
    for (int32_t k = 1; k <= 30; ++k) level.emplace_back(k, std::to_string(10 * k));
    server.LegeSatzAn(Satz("Anna", "#1", level));
    // Entry 0 takes the total and the previous total, entries 1 to 30 the levels, so the array
    // needs at least 31 entries. The result is the points of the level asked for. lMal is set
    // beforehand to show that taking over points leaves it alone.
    CQLevelErgebnis e[CQSpieler::LevelRekorde];
    e[7].lMal = 3;
    EXPECT_EQ(CQTamerixHighScore::HoleLevelPunkte(CQString("Anna"), 30, e), 300);
    EXPECT_EQ(e[0].lPunkte, 999);
    EXPECT_EQ(e[0].lPunkteAlt, 888);
    for (int32_t k = 1; k <= 30; ++k) EXPECT_EQ(e[k].lPunkte, 10 * k) << k;
    EXPECT_EQ(e[7].lMal, 3);
    // A level past the last one and a name without a record both give 0.
    EXPECT_EQ(CQTamerixHighScore::HoleLevelPunkte(CQString("Anna"), 31, e), 0);
    EXPECT_EQ(CQTamerixHighScore::HoleLevelPunkte(CQString("Fremd"), 30, e), 0);
}

TEST_F(HighScoreTest, NameVergebenNurAnEinenAnderenRechner) {
    server.LegeSatzAn(Satz("Anna", "#1", {}));
    EXPECT_FALSE(CQTamerixHighScore::IstNameVergeben(CQString("Anna"), CQString("#1")));
    EXPECT_TRUE(CQTamerixHighScore::IstNameVergeben(CQString("Anna"), CQString("#2")));
    EXPECT_FALSE(CQTamerixHighScore::IstNameVergeben(CQString("Bert"), CQString("#2")));
    // With the server gone the question cannot be answered, and the name then counts as not taken;
    // only the status line tells this apart from a free name.
    server.Stoppe();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(CQTamerixHighScore::IstNameVergeben(CQString("Anna"), CQString("#2")));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "status: 1001\n");
}

// The settings give 5 s; at half a second a request the search stops after
// ten of them with the typed name.
TEST_F(HighScoreTest, NamensSucheHatDieZeitEinerAnfrage) {
    server.SetzeModus(HighScoreServer::Modus::AlleNamenVergeben);
    AnfragenUhr uhr(server);
    CQTamerixHighScore::SetzUhr(&uhr);
    // Both outputs start with values the call must change: the number goes back to 0 and the flag
    // becomes true. Ten requests at 0.5 s use up the 5 s.
    int32_t zusatz = -1;
    bool aufgegeben = false;
    EXPECT_EQ(CQTamerixHighScore::FreierName(CQString("Anna"), CQString("#1"), zusatz, &aufgegeben),
              CQString("Anna"));
    EXPECT_EQ(zusatz, 0);
    EXPECT_TRUE(aufgegeben);
    EXPECT_EQ(server.AnfragenZahl(), 10);
}

// Within the time a free name ends the search as before.
TEST_F(HighScoreTest, NamensSucheInDerZeitFindetDenFreienNamen) {
    // Anna and Anna1 belong to another computer, so the third request finds Anna2 free after 1.5
    // s, well within the limit. The flag starts as true because the call has to clear it on
    // success.
    server.LegeSatzAn(Satz("Anna", "#2", {}));
    server.LegeSatzAn(Satz("Anna1", "#2", {}));
    AnfragenUhr uhr(server);
    CQTamerixHighScore::SetzUhr(&uhr);
    int32_t zusatz = 0;
    bool aufgegeben = true;
    EXPECT_EQ(CQTamerixHighScore::FreierName(CQString("Anna"), CQString("#1"), zusatz, &aufgegeben),
              CQString("Anna2"));
    EXPECT_EQ(zusatz, 2);
    EXPECT_FALSE(aufgegeben);
    EXPECT_EQ(server.AnfragenZahl(), 3);
}

}  // namespace
