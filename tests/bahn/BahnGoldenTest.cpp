// The scripts of levels 1 to 6 against their written form, line for line;
// level 1 as every build after the first in a run writes it (the first has a
// program of its own, ErsterAufbau.cpp).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/CQString.h"
#include "tests/bahn/BahnSkript.h"

namespace {

struct GoldenFall {
    const char* name;
    int32_t nummer;
    int32_t eigene;  // lines of the level's own, besides the shared blocks
};

class BahnGolden : public BahnSkriptTest, public ::testing::WithParamInterface<GoldenFall> {};

TEST_P(BahnGolden, GleichDerGeschriebenenFassung) {
    const GoldenFall& fall = GetParam();
    Baue();
    if (fall.nummer == 1) Skript(1);
    // Built first: the standard dialogs carry the world's level number.
    const SkriptZeilen ist = Skript(fall.nummer);
    const SkriptZeilen soll = Erwartet(LevelName(fall.nummer) + ".txt", false);
    ASSERT_GT(soll.size(), 100u);
    EXPECT_TRUE(GleicheZeilen(ist, soll));
}

// The written form itself: its lines besides the markers and the name and
// commands dialogs are the level's own.
TEST_P(BahnGolden, GeschriebeneFassungHatDieEigenenZeilen) {
    const GoldenFall& fall = GetParam();
    const SkriptZeilen datei = LeseGolden(std::string(TAMERIX_BAHN_GOLDEN) + "/" + LevelName(fall.nummer) + ".txt");
    int32_t eigene = 0;
    bool block = false;
    for (const std::string& zeile : datei) {
        if (zeile.rfind("@@erst DIALOG(Name::", 0) == 0 || zeile.rfind("DIALOG({01015}", 0) == 0) block = true;
        const bool gezaehlt = !block && zeile.rfind("@@", 0) != 0;
        if (gezaehlt) ++eigene;
        if (block && zeile == "DIALOG()") block = false;
    }
    EXPECT_EQ(eigene, fall.eigene);
}

INSTANTIATE_TEST_SUITE_P(Levels, BahnGolden,
                         ::testing::Values(GoldenFall{"Level1", 1, 107}, GoldenFall{"Level2", 2, 95},
                                           GoldenFall{"Level3", 3, 70}, GoldenFall{"Level4", 4, 85},
                                           GoldenFall{"Level5", 5, 93}, GoldenFall{"Level6", 6, 103}),
                         [](const ::testing::TestParamInfo<GoldenFall>& info) { return std::string(info.param.name); });

// The recommended speed shows a single percent sign; the highlight is
// switched on and off by two form feeds.
TEST_F(BahnSkriptTest, Level1ReisegeschwindigkeitMitFarbwechsel) {
    Baue();
    const SkriptZeilen z = Skript(1);
    const auto hw04 = std::find_if(z.begin(), z.end(), [](const std::string& s) { return s.rfind("HINWEIS(hw04 |", 0) == 0; });
    ASSERT_NE(hw04, z.end());
    EXPECT_NE(hw04->find("0.25%)"), std::string::npos) << *hw04;
    EXPECT_EQ(hw04->find("%%"), std::string::npos) << *hw04;
    EXPECT_EQ(std::count(hw04->begin(), hw04->end(), '\f'), 2);
    EXPECT_NE(hw04->find("\f(217)"), std::string::npos);
    EXPECT_NE(hw04->find("\f(0)"), std::string::npos);
}

// The hint lines of level 1 follow the language table: a key the table
// lacks leaves its line empty, the others keep their texts.
TEST_F(BahnSkriptTest, Level1HinweiseAusDerSprachTabelle) {
    std::filesystem::create_directories("Txt");
    const std::string datei = "01016 \"Tasten:\"\n01017 \"W/S\"\n01019 \"Q/E\"\n";
    SchreibeDatei("Txt/TextDaten.de", std::vector<uint8_t>(datei.begin(), datei.end()));
    Baue();
    const SkriptZeilen z = Skript(1);
    for (const char* zeile : {"HINWEIS(hw05 | Tasten:)", "HINWEIS(hw06 | W/S)", "HINWEIS(hw07 | )",
                              "HINWEIS(hw08 | Q/E)", "HINWEIS(hw17 | )"})
        EXPECT_EQ(std::count(z.begin(), z.end(), zeile), 1) << zeile;
}

}  // namespace
