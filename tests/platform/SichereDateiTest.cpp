// Whole-file writes never leave a half-written file in place of a good one;
// whole-file reads take only a regular file of bounded size.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/SichereDatei.h"
#include "tests/common/DatenOrdner.h"

namespace {

const std::vector<uint8_t> kAlt{'a', 'l', 't'};

class ErsetzeDatei : public DatenOrdnerTest {
protected:
    static bool OhneTemp() { return !std::filesystem::exists("spiel.tmp"); }
};

TEST_F(ErsetzeDatei, ErsetztDieAlteDateiGanz) {
    SchreibeDatei("spiel", std::vector<uint8_t>(1000, 'x'));
    const std::vector<uint8_t> neu{'n', 'e', 'u'};
    ASSERT_TRUE(PfErsetzeDatei("spiel", neu.data(), neu.size()));
    EXPECT_EQ(LeseDatei("spiel"), neu);
    EXPECT_TRUE(OhneTemp());
}

TEST_F(ErsetzeDatei, OrdnerAmTempNamenLaesstAllesStehen) {
    SchreibeDatei("spiel", kAlt);
    std::filesystem::create_directory("spiel.tmp");
    const std::vector<uint8_t> neu{'n'};
    std::string grund;
    EXPECT_FALSE(PfErsetzeDatei("spiel", neu.data(), neu.size(), &grund));
    EXPECT_EQ(grund, "open spiel.tmp: Is a directory");
    EXPECT_EQ(LeseDatei("spiel"), kAlt);
    EXPECT_TRUE(std::filesystem::is_directory("spiel.tmp"));
}

TEST_F(ErsetzeDatei, FehlenderOrdnerGibtFalse) {
    const std::vector<uint8_t> neu{'n'};
    EXPECT_FALSE(PfErsetzeDatei("fehlt/spiel", neu.data(), neu.size()));
    EXPECT_FALSE(std::filesystem::exists("fehlt"));
}

// In a child: 0 when a write past a file-size limit (root is bound by it
// too) is reported as failed, with the write as its reason.
[[noreturn]] void SchreibeUeberGrenze() {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit grenze{};
    grenze.rlim_cur = grenze.rlim_max = 4096;
    setrlimit(RLIMIT_FSIZE, &grenze);
    const std::vector<uint8_t> gross(100000, 'g');
    std::string grund;
    const bool gut = PfErsetzeDatei("spiel", gross.data(), gross.size(), &grund);
    _exit(!gut && grund == "write spiel.tmp: File too large" ? 0 : 1);
}

TEST_F(ErsetzeDatei, VolleGrenzeLaesstDieAlteDateiStehen) {
    SchreibeDatei("spiel", kAlt);
    EXPECT_EXIT(SchreibeUeberGrenze(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(LeseDatei("spiel"), kAlt);
    EXPECT_TRUE(OhneTemp());
}

class LeseGanzeDatei : public DatenOrdnerTest {};

TEST_F(LeseGanzeDatei, NurRegulaereDateienBisZurGrenze) {
    SchreibeDatei("spiel", kAlt);
    std::vector<uint8_t> bytes{'v'};
    EXPECT_TRUE(PfLeseGanzeDatei("spiel", 3, bytes));
    EXPECT_EQ(bytes, kAlt);
    EXPECT_FALSE(PfLeseGanzeDatei("spiel", 2, bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(PfLeseGanzeDatei("fehlt", 100, bytes));
    std::filesystem::create_directory("ordner");
    EXPECT_FALSE(PfLeseGanzeDatei("ordner", 100, bytes));
    ASSERT_EQ(mkfifo("rohr", 0600), 0);
    EXPECT_FALSE(PfLeseGanzeDatei("rohr", 100, bytes));
}

}  // namespace
