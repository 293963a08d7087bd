#include <gtest/gtest.h>

#include "craft/CQElemente.h"

TEST(CQElemente, ReferenzDichteIstWasserstoffMalGamma) {
    CQElemente e;
    EXPECT_EQ(e.GibKlassenName(), "CQElemente");
    EXPECT_DOUBLE_EQ(e.GibReferenzDichte(), 0.07);
    e.SetzGammaFaktor(2.0);
    EXPECT_DOUBLE_EQ(e.GibReferenzDichte(), 0.14);
}
