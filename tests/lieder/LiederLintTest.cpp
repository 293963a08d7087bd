// Checks over the script of every built-in song level, whatever its content:
// the rules every built-in script follows (SkriptRegeln.h) against the song
// level table, with and without the key help. A level whose fill writes
// nothing yet is skipped.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "defs/CQDefAreaMbl.h"
#include "editions/lieder/CQLiederLevels.h"
#include "tests/common/SkriptRegeln.h"
#include "tests/lieder/LiederSkript.h"

namespace {

struct LiedZeile {
    const char* name;
    int32_t nummer;
    int32_t gruppe;
    int32_t spielZeit;  // frames
    const char* weiter;
    const char* fertig;  // codes separated by commas; empty: none
};

class LiederLint : public LiederSkriptTest, public ::testing::WithParamInterface<LiedZeile> {
protected:
    void TearDown() override {
        katalog.LeereKatalog();
        LiederSkriptTest::TearDown();
    }
    CQDefAreaMbl katalog;
};

TEST_P(LiederLint, SkriptNachDenRegeln) {
    const LiedZeile& level = GetParam();
    ASSERT_NE(FindeLiederLevel(level.nummer), nullptr);
    katalog.BaueKatalog();
    BaueMit(1024, true);
    CQLevelSpiel definitionen(welt.get());
    definitionen.AddDefinitionen();
    const SkriptZeilen kopf =
        KopfZeilen(level.nummer, level.gruppe, level.spielZeit, level.weiter, level.fertig);
    for (int32_t starts : {3, 4}) {
        const SkriptZeilen z = Skript(level.nummer, starts);
        if (z.empty()) GTEST_SKIP() << "the level writes no script yet";
        PruefeSkriptRegeln(z, ZeilenVon(definitionen), kopf, katalog);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AlleLevels, LiederLint,
    ::testing::Values(LiedZeile{"KK1", 1, 1, 22500, "TamerixLevel_KK2", "33"},
                      LiedZeile{"KK2", 2, 1, 22500, "TamerixLevel_KK3", "33"},
                      LiedZeile{"KK3", 3, 1, 22500, "TamerixLevel_KK4", "33"},
                      LiedZeile{"KK4", 4, 1, 22500, "TamerixLevel_KK5", "33"},
                      LiedZeile{"KK5", 5, 1, 22500, "TamerixLevel_KK6", "33"},
                      LiedZeile{"KK6", 6, 1, 22500, "TamerixLevel_KK7", "33"},
                      LiedZeile{"KK7", 7, 1, 22500, "TamerixLevel_KK8", "33"},
                      LiedZeile{"KK8", 8, 1, 22500, "TamerixLevel_KK9", "33"},
                      LiedZeile{"KK9", 9, 1, 22500, "TamerixLevel_KK10", "33"},
                      LiedZeile{"KK10", 10, 1, 22500, "TamerixLevel_KK1001", "33"},
                      LiedZeile{"KK1001", 1001, 2, 7500, "KEINER", ""}),
    [](const ::testing::TestParamInfo<LiedZeile>& info) { return std::string(info.param.name); });

}  // namespace
