#include "levels/CQLevelFertig.h"

#include <gtest/gtest.h>

// A script's level-end request is kept as given until the next one.
TEST(CQLevelFertig, VorgabeHaeltDenCode) {
    CQLevelFertig fertig;
    EXPECT_EQ(fertig.GibVorgabe(), 0);
    fertig.SetzVorgabe(-4);
    EXPECT_EQ(fertig.GibVorgabe(), -4);
    fertig.SetzVorgabe(2);
    EXPECT_EQ(fertig.GibVorgabe(), 2);
    EXPECT_FALSE(fertig.IstBeendet());
}
