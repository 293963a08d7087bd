/*
 * Pins the values of shared constants: folders and suffix as they join into file paths, two
 * special points, and numbers derived from roots and powers.
 */
#include <gtest/gtest.h>

#include "base/Konstanten.h"

TEST(Konstanten, DateinamenAusOrdnerUndName) {
    CQString pfad;
    pfad.Format("%s/%s", SaveOrdner.CStr(), (CQString("x.") + EditionsKuerzel).CStr());
    EXPECT_EQ(pfad.GibText(), "./Save/x.tx3q");
    pfad.Format("%s/%s", TxtOrdner.CStr(), "TextDaten.de");
    EXPECT_EQ(pfad.GibText(), "./Txt/TextDaten.de");
}

TEST(Konstanten, KeinPunktUnterscheidetSichNurInXundY) {
    EXPECT_EQ(KeinPunkt.x, -1.0);
    EXPECT_EQ(KeinPunkt.y, -1.0);
    EXPECT_EQ(KeinPunkt.ix, -1);
    EXPECT_EQ(KeinPunkt.iy, -1);
    EXPECT_EQ(KeinPunkt.z, NullPunkt.z);
    EXPECT_EQ(KeinPunkt.dRadius, 0.0);
    EXPECT_EQ(NullPunkt.x, 0.0);
    EXPECT_EQ(NullPunkt.y, 0.0);
    EXPECT_EQ(NullPkt.ix, 0);
    EXPECT_EQ(NullPkt.GibKlassenName(), "CQPkt");
    EXPECT_EQ(KeinPunkt.GibKlassenName(), "CQPunkt");
}

// Quadrat300 is a whole number that a double holds exactly, hence EXPECT_EQ; the others may differ
// by rounding in the last places. The volume is 4/3 * pi * 1.5^3 = 4.5 * pi.
TEST(Konstanten, Reelle) {
    EXPECT_DOUBLE_EQ(Wurzel2, 1.4142135623730951);
    EXPECT_DOUBLE_EQ(EinsDurchWurzel2, 0.7071067811865475);
    EXPECT_DOUBLE_EQ(KubikWurzel3, 1.4422495703074083);
    EXPECT_EQ(Quadrat300, 90000.0);
    EXPECT_DOUBLE_EQ(KugelVolumen15, 14.137166941154067);
}
