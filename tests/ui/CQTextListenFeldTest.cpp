/*
 * Builds text list widgets in a small test world and checks their geometry, scrolling, row choice
 * and drawn objects. The widget does its work in the constructor, so a test places the mouse
 * first, then builds the list, then reads the outcome from public fields or from the objects drawn
 * into the world. Those objects stay after the widget is gone and add up over the lists of one
 * test. The expected numbers follow from one layout, whose origin and column widths the fixture
 * fixes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/CQZnObjekt.h"
#include "tests/common/FallName.h"
#include "tests/ui/WidgetWelt.h"
#include "ui/CQTextListenFeld.h"

namespace {

// The load/save screen's table at (50, 40), font size 9, rows of 18: the
// rows span x 53..453 and y 88 + 18 i; the scroll area x 453..474.
class Liste : public WidgetWelt {
protected:
    // Each cell is an alignment mark and its text, so eight comma-separated parts give four cells:
    // row 7 reads "7", "Spiel7", "d", "t". The row number inside the text lets a test tell which
    // row was drawn or chosen. A count of 0 gives an empty table.
    static std::vector<CQString> Zeilen(int32_t anzahl) {
        std::vector<CQString> zeilen;
        for (int32_t i = 0; i < anzahl; ++i) {
            CQString z;
            z.Format("<R>,%d,<L>,Spiel%d,<M>,d,<M>,t", i, i);
            zeilen.push_back(z);
        }
        return zeilen;
    }
    // Position, title and columns are fixed, so a case varies just the rows, the window onto them,
    // the font and the close button. Without `mitBefehlen` the list gets a null command pointer.
    CQTextListenFeld Baue(const std::vector<CQString>& zeilen, int32_t sichtbar, int32_t erste,
                          bool mitBefehlen = true, uint8_t schrift = 9,
                          bool schliessKnopf = false) {
        return CQTextListenFeld(kGrenze, welt.get(), schrift, schliessKnopf, true,
                                CQPunkt(50.0, 40.0), CQString("Spiele"), 0,
                                CQString("Nr, Spiel, Datum, Zeit"), CQString("<R>,<M>,<M>,<M>"),
                                CQString("25.0, 200.0, 100.0, 75.0"), zeilen, sichtbar, erste,
                                -1, mitBefehlen ? befehle : nullptr, false);
    }
};

// `sichtbar` carries a sign: a positive count gives rows of font size + 9, while zero or a
// negative count gives font size + 12, and the number of rows is its absolute value. So 10 at size
// 9 gives 18 a row, and -12 gives 12 rows of 21.
struct LageFall {
    const char* name;
    uint8_t schrift;
    int32_t sichtbar;
    int32_t zeilen;
    double zeilenhoehe;
};
class ListeLage : public Liste, public ::testing::WithParamInterface<LageFall> {};

// Four columns 25 + 200 + 100 + 75, two borders and three scroll widths of 7.
TEST_P(ListeLage, BreiteUndZeilen) {
    const LageFall& f = GetParam();
    const auto zeilen = Zeilen(3);
    const CQTextListenFeld l = Baue(zeilen, f.sichtbar, 0, false, f.schrift);
    EXPECT_DOUBLE_EQ(l.Breite, 427.0);
    EXPECT_EQ(l.Zeilen, f.zeilen);
    EXPECT_DOUBLE_EQ(l.Zeilenhoehe, f.zeilenhoehe);
    EXPECT_DOUBLE_EQ(l.ZeilenBereichHoehe, f.zeilen * f.zeilenhoehe);
    // With ten rows of 18 the head is 2 * 18 + 9 = 45 and the rows 180, so the whole height is 45
    // + 180 + 6 = 231, the 6 being both borders of 3.
    EXPECT_DOUBLE_EQ(l.KopfHoehe, 2.0 * f.zeilenhoehe + 9.0);
    EXPECT_DOUBLE_EQ(l.Hoehe, l.KopfHoehe + l.ZeilenBereichHoehe + 6.0);
    EXPECT_DOUBLE_EQ(l.ZeilenObenLinks.Y(), 40.0 + 3.0 + 2.0 * f.zeilenhoehe + 9.0);
    // Left edge 50, border 3 and 400 of columns end at 453; three scroll widths of 7 lead to 474.
    EXPECT_DOUBLE_EQ(l.RollObenLinks.X(), 453.0);
    EXPECT_DOUBLE_EQ(l.RollUntenRechts.X(), 474.0);
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, ListeLage,
    ::testing::Values(LageFall{"Zehn", 9, 10, 10, 18.0}, LageFall{"Zehn gross", 13, 10, 10, 22.0},
                      LageFall{"Minus zwoelf", 9, -12, 12, 21.0},
                      LageFall{"Minus zwoelf gross", 13, -12, 12, 25.0},
                      LageFall{"Null", 9, 0, 0, 21.0}),
    [](const ::testing::TestParamInfo<LageFall>& i) { return FallName(i.param.name); });

// The first row is held between 0 and `anzahl - sichtbar`, and 0 wins when that difference is
// negative: 25 of 30 with 10 shown becomes 20, while 5 of 8 with 10 shown becomes 0.
struct ErsteFall {
    int32_t anzahl, sichtbar, erste, erwartet;
};
class ListeErste : public Liste, public ::testing::WithParamInterface<ErsteFall> {};

TEST_P(ListeErste, ErsteZeileBleibtImBereich) {
    const ErsteFall& f = GetParam();
    const auto zeilen = Zeilen(f.anzahl);
    EXPECT_EQ(Baue(zeilen, f.sichtbar, f.erste).ErsteZeile, f.erwartet);
}
INSTANTIATE_TEST_SUITE_P(Faelle, ListeErste,
                         ::testing::Values(ErsteFall{30, 10, 25, 20}, ErsteFall{8, 10, 5, 0},
                                           ErsteFall{30, 10, -3, 0}, ErsteFall{30, 10, 7, 7},
                                           ErsteFall{30, 10, 20, 20}, ErsteFall{0, 10, 3, 0}),
                         [](const ::testing::TestParamInfo<ErsteFall>& i) {
                             return FallName(i.param.anzahl, i.param.sichtbar, i.param.erste);
                         });

// A drag turns `dy` into rows, drops the fraction and adds one row in its direction: 36 * 2.5 / 18
// = 5, so 6. With `dy` 0 the extra row is left out and nothing moves.
struct RollFall {
    const char* name;
    int32_t ereignis;
    int32_t dy;
    int32_t schritt;
};
class ListeRollen : public Liste, public ::testing::WithParamInterface<RollFall> {};

// 2.5 row heights a pixel: 12 pixels at 18 a row are one row more.
TEST_P(ListeRollen, RollSchrittNachEreignis) {
    const RollFall& f = GetParam();
    Maus(463, 150, f.ereignis, 0, f.dy);
    const auto zeilen = Zeilen(30);
    // Starting at row 5 of a possible 0 to 20, the steps from -2 to 6 stay clear of both ends, so
    // the first row shows the whole step.
    const CQTextListenFeld l = Baue(zeilen, 10, 5);
    EXPECT_TRUE(l.MausAufRollen);
    EXPECT_EQ(l.RollSchritt, f.schritt);
    EXPECT_EQ(l.ErsteZeile, 5 + f.schritt);
    EXPECT_EQ(l.AuswahlZeile, -1);
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, ListeRollen,
    ::testing::Values(RollFall{"Klick", 8, 0, 1}, RollFall{"Rechtsklick", 10, 0, -1},
                      RollFall{"Ziehen runter", 9, 12, 2}, RollFall{"Ziehen hoch", 9, -12, -2},
                      RollFall{"Ziehen still", 9, 0, 0}, RollFall{"Nur drauf", 0, 0, 0},
                      RollFall{"Weit runter", 9, 36, 6}),
    [](const ::testing::TestParamInfo<RollFall>& i) { return FallName(i.param.name); });

// The chosen row counts from the start of the table, not of the view: y 133 lies (133 - 88) / 18 =
// 2.5 rows down, so third visible row, 5 + 2 = 7. A mouse exactly on a row line (88 + 36 = 124)
// chooses nothing, nor does one below the last filled row.
struct AuswahlFall {
    const char* name;
    int32_t anzahl;
    int32_t x, y;
    int32_t auswahl;
};
class ListeAuswahl : public Liste, public ::testing::WithParamInterface<AuswahlFall> {};

// With the rows from 5 on (from 0 when all fit): the row under the mouse is chosen, its cells
// are handed out and the cell under the mouse gets a corner of two lines.
TEST_P(ListeAuswahl, ZeileUnterDerMaus) {
    const AuswahlFall& f = GetParam();
    Maus(f.x, f.y);
    const auto zeilen = Zeilen(f.anzahl);
    const CQTextListenFeld l = Baue(zeilen, 10, 5);
    EXPECT_EQ(l.AuswahlZeile, f.auswahl);
    std::vector<std::string> zellen;
    for (const CQString& z : l.AuswahlZellen) zellen.push_back(z.GibText());
    if (f.auswahl < 0) {
        EXPECT_TRUE(zellen.empty());
        return;
    }
    const std::string nr = std::to_string(f.auswahl);
    EXPECT_EQ(zellen, (std::vector<std::string>{nr, "Spiel" + nr, "d", "t"}));
    // The corner of the "Spiel" cell: its top edge, then its left edge.
    int ecken = 0;
    // Both corner lines start at the cell's upper left point: x 53 + 25 = 78 after the first
    // column, y 88 + 2 * 18 = 124 for the third visible row.
    for (const CQZnObjekt* o : VonArt(CQZnObjekt::ArtLinie))
        if (o->Farbe == 1 && o->Punkt1->x == 78.0 && o->Punkt1->y == 124.0) ++ecken;
    EXPECT_EQ(ecken, 2);
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, ListeAuswahl,
    ::testing::Values(AuswahlFall{"Dritte sichtbare", 30, 100, 133, 7},
                      AuswahlFall{"Auf der Grenze", 30, 100, 124, -1},
                      AuswahlFall{"Im Kopf", 30, 100, 75, -1},
                      AuswahlFall{"Im Rollbereich", 30, 463, 133, -1},
                      AuswahlFall{"Neben der Liste", 30, 600, 133, -1},
                      AuswahlFall{"Hinter der letzten", 6, 100, 223, -1}),
    [](const ::testing::TestParamInfo<AuswahlFall>& i) { return FallName(i.param.name); });

// One row gives 1 + 4 = 5 lines. Two rows add 4 for the outline, 2 for the track and 1 between the
// rows, making 12; each further row adds one.
struct RasterFall {
    int32_t sichtbar;
    std::size_t linien;
};
class ListeRaster : public Liste, public ::testing::WithParamInterface<RasterFall> {};

// Title line and four column separators always; the grid (outline, two
// track lines, a line under each row but the last) from two rows on.
TEST_P(ListeRaster, GitterErstAbZweiZeilen) {
    const auto zeilen = Zeilen(30);
    Baue(zeilen, GetParam().sichtbar, 0, false);
    EXPECT_EQ(VonArt(CQZnObjekt::ArtLinie).size(), GetParam().linien);
}
INSTANTIATE_TEST_SUITE_P(Faelle, ListeRaster,
                         ::testing::Values(RasterFall{1, 5u}, RasterFall{2, 12u},
                                           RasterFall{3, 13u}),
                         [](const ::testing::TestParamInfo<RasterFall>& i) {
                             return FallName("Sichtbar", i.param.sichtbar);
                         });

// 30 rows, 10 shown from 20 on: the thumb covers the last third of the
// 180-pixel track, less half a border at either end.
TEST_F(Liste, DaumenNachErsterZeile) {
    const auto zeilen = Zeilen(30);
    Baue(zeilen, 10, 25, false);
    const auto rechtecke = VonArt(CQZnObjekt::ArtRechtEck);
    // The thumb is drawn after every other rectangle, so the last one is taken; a rectangle drawn
    // later would break this lookup.
    const CQZnObjekt* daumen = rechtecke.back();
    EXPECT_DOUBLE_EQ(daumen->Punkt1->x, 458.5);
    EXPECT_DOUBLE_EQ(daumen->Punkt2->x, 468.5);
    // 20 of 30 rows lie above the view, 20 / 30 * 180 = 120 down the track. The thumb's height is
    // 10 / 30 * 180 = 60 less the border of 3.
    EXPECT_DOUBLE_EQ(daumen->Punkt1->y, 88.0 + 1.5 + 120.0);
    EXPECT_DOUBLE_EQ(daumen->Punkt2->y - daumen->Punkt1->y, 57.0);
    EXPECT_EQ(daumen->FuellFarbe, 50);
    EXPECT_EQ(daumen->Farbe, 78);
    const std::vector<std::string> texte = Texte();
    ASSERT_GE(texte.size(), 6u);
    EXPECT_EQ(texte[0], "Spiele");
    EXPECT_EQ(std::vector<std::string>(texte.begin() + 1, texte.begin() + 5),
              (std::vector<std::string>{"Nr", " Spiel", " Datum", " Zeit"}));
    // The start row 25 was pulled back to 20, so the first cell after title and header is number
    // 20.
    EXPECT_EQ(texte[5], "20");
    EXPECT_EQ(texte.back(), "t");

    // The first list's rectangles are still in the world, so the second list is counted by
    // difference.
    const std::size_t vorher = VonArt(CQZnObjekt::ArtRechtEck).size();
    const auto wenige = Zeilen(8);
    Baue(wenige, 10, 0, false);
    // Frame, title label, four header cells, the cell over the scroll
    // area, four cells of each of the eight rows, and no thumb.
    EXPECT_EQ(VonArt(CQZnObjekt::ArtRechtEck).size() - vorher, 1u + 1u + 4u + 1u + 32u);
}

TEST_F(Liste, SchliessKnopfUndZiehen) {
    const auto zeilen = Zeilen(30);
    // The click on the close button uses up its command: the counter must read 0 afterwards, so
    // that the same click does not act again elsewhere.
    befehle->SetzeBefehl(8);
    Maus(465, 50, 8);
    const CQTextListenFeld zu = Baue(zeilen, 10, 0, true, 9, true);
    EXPECT_TRUE(zu.Geschlossen);
    EXPECT_EQ(befehle->BefehlZaehler(8), 0);

    // The drag of (10, 20) already counts in the list built with it: the corner goes from 50 to
    // 60, the rows from 88 to 108 and the scroll area from 453 to 463.
    Maus(200, 150, 11, 10, 20);
    const CQTextListenFeld gezogen = Baue(zeilen, 10, 0, true, 9, true);
    EXPECT_TRUE(gezogen.Gezogen);
    EXPECT_FALSE(gezogen.Geschlossen);
    EXPECT_DOUBLE_EQ(gezogen.ObenLinks.X(), 60.0);
    EXPECT_DOUBLE_EQ(gezogen.ZeilenObenLinks.Y(), 108.0);
    EXPECT_DOUBLE_EQ(gezogen.RollObenLinks.X(), 463.0);
}

}  // namespace
