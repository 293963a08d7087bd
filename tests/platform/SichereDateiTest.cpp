// Whole-file writes never leave a half-written file in place of a good one;
// whole-file reads take only a regular file of bounded size.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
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

// What a crash or a hand left at the temp name does not stop the write: a
// link is taken away itself, never followed, so what it points to stays; a
// folder with something in it stays as it is and the write goes round it.
void LegeDatei(const char* name, const std::vector<uint8_t>& bytes) {
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

struct TempFall {
    const char* name;
    void (*lege)();  // puts the entry at "spiel.tmp"
    bool bleibt;     // the entry is still there afterwards
};

class AlterTemp : public DatenOrdnerTest, public ::testing::WithParamInterface<TempFall> {};

TEST_P(AlterTemp, WirdWeggeraeumtOhneEinemLinkZuFolgen) {
    namespace fs = std::filesystem;
    SchreibeDatei("spiel", kAlt);
    fs::permissions("spiel", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_directory("woanders");
    SchreibeDatei("woanders/ziel", kAlt);
    GetParam().lege();
    const std::vector<uint8_t> neu{'n', 'e', 'u'};
    std::string grund;
    ASSERT_TRUE(PfErsetzeDatei("spiel", neu.data(), neu.size(), &grund)) << grund;
    EXPECT_EQ(grund, "");
    EXPECT_EQ(LeseDatei("spiel"), neu);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("spiel")));
    if (GetParam().bleibt) {
        // The save written round the folder keeps its mode.
        EXPECT_EQ(fs::status("spiel").permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    EXPECT_EQ(LeseDatei("woanders/ziel"), kAlt);
    EXPECT_EQ(fs::exists(fs::symlink_status("spiel.tmp")), GetParam().bleibt);
    if (GetParam().bleibt) {
        EXPECT_EQ(LeseDatei("spiel.tmp/drin"), kAlt);
    }
    // Nothing else is left beside the save.
    size_t eintraege = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(".")) eintraege += e.path().filename() != "woanders";
    EXPECT_EQ(eintraege, GetParam().bleibt ? 2u : 1u);
    // And the next write goes the same way.
    ASSERT_TRUE(PfErsetzeDatei("spiel", kAlt.data(), kAlt.size()));
    EXPECT_EQ(LeseDatei("spiel"), kAlt);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AlterTemp,
    ::testing::Values(
        TempFall{"AlteDatei", [] { LegeDatei("spiel.tmp", {'h', 'a', 'l', 'b'}); }, false},
        TempFall{"LinkAufDatei", [] { std::filesystem::create_symlink("woanders/ziel", "spiel.tmp"); }, false},
        TempFall{"LinkInsLeere", [] { std::filesystem::create_symlink("woanders/fehlt", "spiel.tmp"); }, false},
        TempFall{"LinkAufOrdner", [] { std::filesystem::create_directory_symlink("woanders", "spiel.tmp"); }, false},
        TempFall{"LeererOrdner", [] { std::filesystem::create_directory("spiel.tmp"); }, false},
        TempFall{"Fifo", [] { ASSERT_EQ(mkfifo("spiel.tmp", 0600), 0); }, false},
        TempFall{"VollerOrdner",
                 [] {
                     std::filesystem::create_directory("spiel.tmp");
                     LegeDatei("spiel.tmp/drin", kAlt);
                 },
                 true}),
    [](const ::testing::TestParamInfo<TempFall>& info) { return std::string(info.param.name); });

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
