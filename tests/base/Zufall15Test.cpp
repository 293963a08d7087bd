/*
 * Checks a seeded generator of fifteen-bit numbers for known sequences and for its range; the seed
 * outlives a call, so each test sets its own first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/Zufall15.h"

namespace {

TEST(Zufall15, FolgeDerWindowsLaufzeit) {
    SetzeZufall15Saat(1);
    std::vector<int32_t> folge;
    for (int i = 0; i < 5; ++i)
        folge.push_back(Zufall15());
    // From seed 1 the first value is (214013 + 2531011) >> 16 = 41.
    EXPECT_EQ(folge, (std::vector<int32_t>{41, 18467, 6334, 26500, 19169}));

    SetzeZufall15Saat(12345);
    EXPECT_EQ(Zufall15(), 7584);
    EXPECT_EQ(Zufall15(), 19164);
}

TEST(Zufall15, FuenfzehnBit) {
    SetzeZufall15Saat(0xFFFFFFFFu);
    int32_t groesster = 0;
    int32_t kleinster = Zufall15Max;
    for (int i = 0; i < 100000; ++i) {
        const int32_t v = Zufall15();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, Zufall15Max);
        groesster = std::max(groesster, v);
        kleinster = std::min(kleinster, v);
    }
    // 100000 draws give each of 32768 values about three chances, so both ends are nearly reached.
    EXPECT_GT(groesster, 32700);
    EXPECT_LT(kleinster, 100);
}

}  // namespace
