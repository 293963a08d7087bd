#include <gtest/gtest.h>

#include <cstdint>

#include "area/CQTamerixArea.h"
#include "bodies/CQAreaBoj.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "tests/common/FallName.h"

namespace {

struct LebensFall {
    int32_t art;
    int32_t vorgabe;
    int32_t min;
    int32_t max;
};
class KugLeben : public ::testing::TestWithParam<LebensFall> {};

TEST_P(KugLeben, LebensdauerAusDerVorgabe) {
    CQTamerixArea area;
    const LebensFall& f = GetParam();
    for (int i = 0; i < 20; ++i) {
        CQAreaKug k(&area, f.art, CQPunkt(0.0, 0.0), 0.0, 1.0, f.vorgabe);
        EXPECT_GE(k.GibLebensdauer(), f.min);
        EXPECT_LE(k.GibLebensdauer(), f.max);
        EXPECT_TRUE(k.IstAktiv());
    }
}

INSTANTIATE_TEST_SUITE_P(Grenzen, KugLeben,
                         ::testing::Values(LebensFall{1, 0, 1, 1}, LebensFall{1, 1, 1, 1},
                                           LebensFall{1, -1, -1, -1},
                                           LebensFall{1, -2, 19200, 19200},
                                           LebensFall{1, -100, 50, 100},
                                           LebensFall{1, INT32_MIN, INT32_MAX / 2, INT32_MAX},
                                           LebensFall{1, 500, 500, 500},
                                           LebensFall{10003, 500, 1, 500}),
    [](const auto& i) { return FallName(i.param.art, i.param.vorgabe); });

TEST(AreaKug, ArtNullIstZufallsTeilchen) {
    CQTamerixArea area;
    for (int i = 0; i < 50; ++i) {
        CQAreaKug k(&area, 0, CQPunkt(0.0, 0.0), 0.0, 1.0, 10);
        EXPECT_GE(k.GibTypus(), 10000);
        EXPECT_LE(k.GibTypus(), 10007);
        EXPECT_EQ(k.GibArt(), CQMobGeo::ArtKugel);
    }
}

TEST(AreaBoj, DauerNullHeisst600UndKoerperNehmenUeblicheIds) {
    CQTamerixArea area;
    CQAreaGrv g(&area, CQString("PLANET.ERDE"), 10.0, 1.0);
    CQAreaBoj b0(&area, CQPunkt(1.0, 2.0), 100003, 0);
    CQAreaBoj b1(&area, CQPunkt(1.0, 2.0), 100001, 42);
    EXPECT_EQ(g.GibId(), 256u);
    EXPECT_EQ(b0.GibId(), 257u);
    EXPECT_EQ(b0.GibDauer(), 600);
    EXPECT_EQ(b1.GibDauer(), 42);
    EXPECT_TRUE(b0.GibName() == "BOJE");
    EXPECT_EQ(b0.GibArt(), CQMobGeo::ArtBoj);
}

}  // namespace
