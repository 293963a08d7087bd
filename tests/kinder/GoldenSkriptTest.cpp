// The scripts of the first children's levels against their written form,
// line for line: with the key help of the first level starts of a run and
// without it later. The first build of the first level in a run has a
// program of its own (ErsterAufbau.cpp).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <filesystem>

#include "base/CQString.h"
#include "game/CQZufall.h"
#include "tests/kinder/KinderSkript.h"

namespace {

struct GoldenFall {
    const char* name;
    int32_t nummer;
    int32_t starts;  // level starts counted in the run before this build
    bool hilfe;      // the key help is expected
    // The levels drawn at every start: the ring's percentages and a list
    // file of one line in the text folder.
    std::vector<double> ring = {};
    const char* datei = nullptr;
    const char* liste = nullptr;
};

constexpr const char* kListe19 = "Txt/KinderSpiel_LevelNummer_19_RechenAufgaben.txt";

// K12 with its built-in list: the last sum, one digit decoy.
const std::vector<double> kRingK12 = {100, 50, 50, 50, 50, 50, 50, 0, 0, 0, 10, 50, 50, 50, 50};
// K19 with "3-1=?2": three units, the third drawn onto the first and again;
// the building values "3" and the empty one.
const std::vector<double> kRingK19 = {0,  0,  0,  50, 50, 50, 50, 100, 100, 50, 50, 50,
                                      50, 0,  0,  50, 50, 50, 50, 50,  50,  0,  100, 50,
                                      50, 50, 50, 50, 100, 0, 100, 50, 50,  50, 50};
// K20 with "1+?4=5": four units and four two-asteroids at the corners of
// their boxes, a sign "," drawn again ("@"), the empty sign, two planets.
const std::vector<double> kRingK20 = {
    0,   0,  0,  50, 50, 50, 50, 100, 100, 50, 50, 50, 50, 0,  100, 50, 50, 50, 50, 100, 0,  50, 50, 50, 50,
    0,   0,  50, 50, 50, 50, 100, 100, 50, 50, 50, 50, 0,  100, 50, 50, 50, 50, 100, 0,  50, 50, 50, 50,
    50,  50, 9,  50, 50, 50, 50, 50, 25, 75, 100, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50};
// K30 with its built-in list: radii turned twice, angles once, corners three
// times, "2*?3=6"; numbers drawn at both ends of their tables.
const std::vector<double> kRingK30 = {40, 20, 75, 50, 0, 50, 0, 100, 50, 0, 50, 50, 0, 30, 50, 0, 80, 50, 0,
                                      50, 0, 50, 0, 100, 50, 0, 50, 50, 0, 60, 50, 0, 20, 50, 0,
                                      50, 0, 50, 0, 50, 0, 50, 0, 50, 0, 50, 0};

class GoldenSkript : public KinderSkriptTest, public ::testing::WithParamInterface<GoldenFall> {};

TEST_P(GoldenSkript, GleichDerGeschriebenenFassung) {
    const GoldenFall& fall = GetParam();
    if (fall.datei) {
        std::filesystem::create_directories("Txt");
        const std::string zeile = std::string(fall.liste) + "\n";
        SchreibeDatei(fall.datei, std::vector<uint8_t>(zeile.begin(), zeile.end()));
    }
    Baue();
    if (!fall.ring.empty()) welt->HolZufall()->LadeWerte(fall.ring);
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
                      GoldenFall{"K21MitHilfe", 21, 1, true}, GoldenFall{"K21NachZweiStarts", 21, 2, false},
                      GoldenFall{"K22MitHilfe", 22, 1, true}, GoldenFall{"K22NachZweiStarts", 22, 2, false},
                      GoldenFall{"K23MitHilfe", 23, 1, true}, GoldenFall{"K23NachZweiStarts", 23, 2, false},
                      GoldenFall{"K24MitHilfe", 24, 1, true}, GoldenFall{"K24NachZweiStarts", 24, 2, false},
                      GoldenFall{"K25MitHilfe", 25, 1, true}, GoldenFall{"K25NachZweiStarts", 25, 2, false},
                      GoldenFall{"K26MitHilfe", 26, 1, true}, GoldenFall{"K26NachZweiStarts", 26, 2, false},
                      GoldenFall{"K27MitHilfe", 27, 1, true}, GoldenFall{"K27NachZweiStarts", 27, 2, false},
                      GoldenFall{"K28MitHilfe", 28, 1, true}, GoldenFall{"K28NachZweiStarts", 28, 2, false},
                      GoldenFall{"K29MitHilfe", 29, 1, true}, GoldenFall{"K29NachZweiStarts", 29, 2, false},
                      GoldenFall{"K12MitHilfe", 12, 2, true, kRingK12},
                      GoldenFall{"K12NachDreiStarts", 12, 3, false, kRingK12},
                      GoldenFall{"K19MitHilfe", 19, 2, true, kRingK19, kListe19, "3-1=?2"},
                      GoldenFall{"K19NachDreiStarts", 19, 3, false, kRingK19, kListe19, "3-1=?2"},
                      GoldenFall{"K20MitHilfe", 20, 2, true, kRingK20, kListe19, "1+?4=5"},
                      GoldenFall{"K20NachDreiStarts", 20, 3, false, kRingK20, kListe19, "1+?4=5"},
                      GoldenFall{"K30MitHilfe", 30, 1, true, kRingK30},
                      GoldenFall{"K30NachZweiStarts", 30, 2, false, kRingK30},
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
