/*
 * Writes a CQMobGravImp to its record and reads it back, checking that step count and kick value
 * keep their order and widths in both directions.
 */
#include <gtest/gtest.h>

#include "base/CQKlassenFabrik.h"
#include "physics/CQMobGravImp.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"

TEST(MobGravImp, RecordSindSchrittzahlUndStosswert) {
    CQMobGravImp g;
    EXPECT_EQ(g.GibKlassenName(), "CQMobGravImp");
    g.lSimpsonSchritte = 6;
    g.dStossWert = -2.0;
    // 6, then -2.0 as an 8-byte real.
    Bytes erwartet = Folge({Ganz(6), {0, 0, 0, 0, 0, 0, 0x00, 0xC0}});
    EXPECT_EQ(RecordVon(g), erwartet);

    CQMobGravImp geladen;
    CQSpeicherIStream is(erwartet);
    geladen.Laden(is);
    EXPECT_EQ(geladen.lSimpsonSchritte, 6);
    EXPECT_EQ(geladen.dStossWert, -2.0);
    EXPECT_EQ(geladen.GibBesitzer(), nullptr);
    // Loading must consume the whole record and leave no bytes over.
    EXPECT_EQ(is.GibPosition(), erwartet.size());
}
