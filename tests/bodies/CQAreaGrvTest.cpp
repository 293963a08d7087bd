#include <gtest/gtest.h>

#include "bodies/CQAreaGrv.h"

TEST(AreaGrv, KollisionsZustandLoeschtAnfragenUndAbsorbierte) {
    CQAreaGrv g;
    g.SetzeFragmentAnfrage(true);
    g.SetzeSchluckAnfrage(true);
    g.SetzeGefangen(true);
    g.SetzeAbsorbiertGrv(300);
    g.SetzeAbsorbiertMbl(301);
    g.SetzeMaterie(true);
    g.SetzeFragmentSchwelle(8);

    CQMobile& m = g;  // through the virtual slot
    EXPECT_EQ(m.LoescheKollisionsZustand(), 0);
    EXPECT_FALSE(g.IstFragmentAnfrage());
    EXPECT_FALSE(g.IstSchluckAnfrage());
    EXPECT_FALSE(g.IstGefangen());
    EXPECT_EQ(g.GibAbsorbiertGrv(), 0u);
    EXPECT_EQ(g.GibAbsorbiertMbl(), 0u);
    // What the body is, not what happened to it this frame, stays.
    EXPECT_TRUE(g.HatMaterie());
    EXPECT_EQ(g.GibFragmentSchwelle(), 8);
}
