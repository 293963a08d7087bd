// Level 1 built for the first time in a run: its name dialog opens at once.
// The state that remembers this lives for the whole process, so this
// program holds this one test and nothing resets the state before it.

#include <gtest/gtest.h>

#include "levels/CQLevelSpiel.h"
#include "tests/bahn/BahnSkript.h"

namespace {

TEST_F(BahnSkriptTest, ErsterLevelErstesMalImLauf) {
    ASSERT_FALSE(CQLevelSpiel::GibFabrik().StartDialogGebaut);
    Baue();
    const SkriptZeilen ist = Skript(1);
    EXPECT_TRUE(CQLevelSpiel::GibFabrik().StartDialogGebaut);
    EXPECT_TRUE(GleicheZeilen(ist, Erwartet("TamerixLevel_1.txt", true)));
}

}  // namespace
