// The fields of a task line's value, cut from the left at its commas.

#include <gtest/gtest.h>

#include "levels/CQAufgabenFelder.h"

namespace {

TEST(AufgabenFelder, BlankVorDemKommaBleibtDahinterFaelltWeg) {
    // Blanks are dropped only behind a comma, so the value is cut into "A ", "10 " and "x";
    // whoever compares texts must reckon with a blank at the end.
    CQAufgabenFelder f("A ,   10 ,x");
    EXPECT_EQ(f.Text(), CQString("A "));
    EXPECT_EQ(f.Text(), CQString("10 "));
    EXPECT_EQ(f.Text(), CQString("x"));
    EXPECT_FALSE(f.Mehr());
    // Beyond the end every field is empty.
    EXPECT_EQ(f.Text(), CQString());
    EXPECT_EQ(f.Ganz(), 0);
    EXPECT_DOUBLE_EQ(f.Real(), 0.0);
}

TEST(AufgabenFelder, KommaAmEndeGibtEinLeeresFeldMitFlagNull) {
    // The closing comma opens one more field, so Mehr stays true after the 5. Reading that empty
    // field as a flag gives 0 and uses it up.
    CQAufgabenFelder mit("A, 5,");
    EXPECT_EQ(mit.Text(), CQString("A"));
    EXPECT_EQ(mit.Ganz(), 5);
    ASSERT_TRUE(mit.Mehr());
    EXPECT_EQ(mit.Flag(), 0);
    EXPECT_FALSE(mit.Mehr());

    CQAufgabenFelder ohne("A, 5");
    ohne.Text();
    ohne.Ganz();
    EXPECT_FALSE(ohne.Mehr());
}

TEST(AufgabenFelder, FlagUnterEinsIstNull) {
    // Flag folds numbers to 0 or 1: 7 becomes 1, while -3 and the non-numeric x become 0.
    CQAufgabenFelder f("-3, 0, 1, 7, x");
    EXPECT_EQ(f.Flag(), 0);
    EXPECT_EQ(f.Flag(), 0);
    EXPECT_EQ(f.Flag(), 1);
    EXPECT_EQ(f.Flag(), 1);
    EXPECT_EQ(f.Flag(), 0);
}

TEST(AufgabenFelder, LeereFelderUndRestOhneKomma) {
    // The rest is taken whole: its inner comma does not split it.
    CQAufgabenFelder f("A,, 2,  {a, b}");
    EXPECT_EQ(f.Text(), CQString("A"));
    EXPECT_EQ(f.Text(), CQString());
    EXPECT_EQ(f.Ganz(), 2);
    EXPECT_EQ(f.RestOhneKomma(), CQString("{a, b}"));
    CQAufgabenFelder leer("");
    EXPECT_TRUE(leer.Mehr());  // the appended comma: one empty field
    EXPECT_EQ(leer.Text(), CQString());
    EXPECT_FALSE(leer.Mehr());
    EXPECT_EQ(leer.RestOhneKomma(), CQString());
}

}  // namespace
