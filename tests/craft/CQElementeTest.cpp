#include <gtest/gtest.h>

#include "craft/CQElemente.h"

TEST(CQElemente, LeereTabelle) {
    CQElemente e;
    EXPECT_EQ(e.GibKlassenName(), "CQElemente");
    EXPECT_EQ(e.GibAnzahl(), 0);
}
