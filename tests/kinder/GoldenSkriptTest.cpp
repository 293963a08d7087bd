// The scripts of the first children's levels against their written form,
// line for line: with the key help of the first level starts of a run and
// without it later. The first build of the first level in a run has a
// program of its own (ErsterAufbau.cpp).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/CQString.h"
#include "tests/kinder/KinderSkript.h"

namespace {

struct GoldenFall {
    const char* name;
    int32_t nummer;
    int32_t starts;  // level starts counted in the run before this build
    bool hilfe;      // the key help is expected
};

class GoldenSkript : public KinderSkriptTest, public ::testing::WithParamInterface<GoldenFall> {};

TEST_P(GoldenSkript, GleichDerGeschriebenenFassung) {
    const GoldenFall& fall = GetParam();
    Baue();
    // The first level asks at once only on its first build in the run.
    if (fall.nummer == 1) Skript(1, 0);
    const SkriptZeilen ist = Skript(fall.nummer, fall.starts);
    const SkriptZeilen soll = Erwartet(LevelName(fall.nummer) + ".txt", false, fall.hilfe);
    ASSERT_GT(soll.size(), 20u);
    EXPECT_TRUE(GleicheZeilen(ist, soll));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, GoldenSkript,
    ::testing::Values(GoldenFall{"K1MitHilfe", 1, 0, true}, GoldenFall{"K1NachVierStarts", 1, 4, false},
                      GoldenFall{"K2MitHilfe", 2, 0, true}, GoldenFall{"K2NachVierStarts", 2, 4, false},
                      GoldenFall{"K3MitHilfe", 3, 0, true}, GoldenFall{"K3NachVierStarts", 3, 4, false},
                      GoldenFall{"K4MitHilfe", 4, 3, true}, GoldenFall{"K4NachVierStarts", 4, 4, false},
                      GoldenFall{"K5MitHilfe", 5, 0, true}, GoldenFall{"K5NachVierStarts", 5, 4, false},
                      GoldenFall{"K6MitHilfe", 6, 0, true}, GoldenFall{"K6NachVierStarts", 6, 4, false},
                      GoldenFall{"K7MitHilfe", 7, 0, true}, GoldenFall{"K7NachVierStarts", 7, 4, false},
                      GoldenFall{"K8MitHilfe", 8, 0, true}, GoldenFall{"K8NachVierStarts", 8, 4, false},
                      GoldenFall{"K9MitHilfe", 9, 3, true}, GoldenFall{"K9NachVierStarts", 9, 4, false},
                      GoldenFall{"K11MitHilfe", 11, 2, true}, GoldenFall{"K11NachDreiStarts", 11, 3, false},
                      GoldenFall{"K1001", 1001, 0, false}, GoldenFall{"K1001NachVierStarts", 1001, 4, false}),
    [](const ::testing::TestParamInfo<GoldenFall>& info) { return std::string(info.param.name); });

// A language table without the braking key leaves that key line empty; the
// other key lines keep their texts.
TEST_F(KinderSkriptTest, FehlenderTastenTextGibtLeereZeile) {
    std::filesystem::create_directories("Txt");
    const std::string datei =
        "01033 \"Tasten:\"\n01017 \"W/S\"\n01018 \"A/D\"\n01019 \"Q/E\"\n01021 \"F\"\n01022 \"H\"\n"
        "01023 \"P\"\n01024 \"TAB\"\n01025 \"ESC\"\n01026 \"0+I\"\n01027 \"1+I\"\n01028 \"2+I\"\n";
    SchreibeDatei("Txt/TextDaten.de", std::vector<uint8_t>(datei.begin(), datei.end()));
    Baue();
    const SkriptZeilen z = Skript(2, 0);
    const SkriptZeilen erwartet = {
        "HINWEIS(hw11 | Tasten:)", "HINWEIS(hw12 | W/S)", "HINWEIS(hw13 | A/D)",
        "HINWEIS(hw14 | Q/E)",     "HINWEIS(hw15 | )",    "HINWEIS(hw16 | F)",
        "HINWEIS(hw17 | H)",       "HINWEIS(hw18 | P)",   "HINWEIS(hw19 | TAB)",
        "HINWEIS(hw20 | ESC)",     "HINWEIS(hw21 | 0+I)", "HINWEIS(hw22 | 1+I)",
        "HINWEIS(hw23 | 2+I)",
    };
    SkriptZeilen hilfe;
    for (const std::string& zeile : z)
        for (const std::string& e : erwartet)
            if (zeile.compare(0, 15, e, 0, 15) == 0) hilfe.push_back(zeile);
    EXPECT_TRUE(GleicheZeilen(hilfe, erwartet));
    EXPECT_TRUE(GleicheZeilen(z, Erwartet("TamerixLevel_K2.txt", false, true)));
}

}  // namespace
