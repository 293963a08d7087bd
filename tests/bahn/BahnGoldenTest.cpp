// The scripts of levels 1 to 10 and the end level against their written
// form, line for line; level 1 as every build after the first in a run
// writes it (the first has a program of its own, ErsterAufbau.cpp).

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
                                           GoldenFall{"Level5", 5, 93}, GoldenFall{"Level6", 6, 103},
                                           GoldenFall{"Level7", 7, 110}, GoldenFall{"Level8", 8, 110},
                                           GoldenFall{"Level9", 9, 136}, GoldenFall{"Level10", 10, 207},
                                           GoldenFall{"Ende", 1001, 45}),
                         [](const ::testing::TestParamInfo<GoldenFall>& info) { return std::string(info.param.name); });

// A highlighted hint: the words between two form feeds, the first followed
// by the palette number 217, the second by 0; a doubled percent sign of
// the format shows single.
struct FarbFall {
    const char* name;
    int32_t nummer;
    const char* kopf;   // the line's beginning
    const char* worte;  // what stands between the two switches
};

class BahnFarbHinweis : public BahnSkriptTest, public ::testing::WithParamInterface<FarbFall> {};

TEST_P(BahnFarbHinweis, ZweiFarbwechsel) {
    const FarbFall& fall = GetParam();
    Baue();
    const SkriptZeilen z = Skript(fall.nummer);
    const auto zeile = std::find_if(z.begin(), z.end(), [&](const std::string& s) { return s.rfind(fall.kopf, 0) == 0; });
    ASSERT_NE(zeile, z.end()) << fall.kopf;
    EXPECT_EQ(std::count(zeile->begin(), zeile->end(), '\f'), 2) << *zeile;
    EXPECT_NE(zeile->find(std::string("\f(217)") + fall.worte + "\f(0)"), std::string::npos) << *zeile;
    EXPECT_EQ(zeile->find("%%"), std::string::npos) << *zeile;
    EXPECT_EQ(zeile->find("%d"), std::string::npos) << *zeile;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BahnFarbHinweis,
    ::testing::Values(FarbFall{"Level1", 1, "HINWEIS(hw04 |", "(Empfohlene Reisegeschwindigkeit ~ 0.25%)"},
                      FarbFall{"Level7Bahnen", 7, "HINWEIS(hw01 |", "kreisf\xF6rmigen Umlaufbahnen"},
                      FarbFall{"Level7Kollision", 7, "HINWEIS(hw07 |", "keiner Kollision"},
                      FarbFall{"Level8", 8, "HINWEIS(hw03 |", "<Ramm-St\xF6sse>"},
                      FarbFall{"Level9", 9, "HINWEIS(hw09 |", "-halb-voll-getankt-KW(50%)"},
                      FarbFall{"Level10", 10, "HINWEIS(hw05 |", "Ist der Kraftwerktank leer, gibt es eine Katastrophe!"}),
    [](const ::testing::TestParamInfo<FarbFall>& info) { return std::string(info.param.name); });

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
