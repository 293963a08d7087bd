/*
 * Checks the geometry, mouse handling and drawing of a window that does all its work in the
 * constructor. The tests place windows at (100, 80), set the mouse and any command slot
 * beforehand, and then read the finished object's fields or the recorded drawing requests. The
 * frame is 3 wide, so the inside of these windows begins at (103, 83).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/CQZnObjekt.h"
#include "tests/common/FallName.h"
#include "tests/ui/WidgetWelt.h"
#include "ui/CQFenster.h"

namespace {

const CQPunkt kOrt{100.0, 80.0};
using Fenster = WidgetWelt;

// A title height of 0 lets the font decide: 9 gives 21 and 13 gives 25. A given height is used as
// it is. The body starts 6 below the title row, or right at the top if there is no title.
struct LageFall {
    const char* name;
    uint8_t schrift;
    const char* titel;
    double titelHoehe;
    double erwarteteTitelHoehe;
    double koerperAbstand;  // body below the inner top
};
class FensterLage : public WidgetWelt, public ::testing::WithParamInterface<LageFall> {};

// The close box sits at the right end of the first title row, title or not.
TEST_P(FensterLage, TitelKoerperUndKnopf) {
    const LageFall& f = GetParam();
    CQFenster w(kGrenze, welt.get(), f.schrift, true, false, kOrt, CQString(f.titel), 300.0,
                200.0, nullptr, false, f.titelHoehe);
    EXPECT_DOUBLE_EQ(w.TitelHoehe, f.erwarteteTitelHoehe);
    EXPECT_DOUBLE_EQ(w.KoerperObenLinks.X(), 103.0);
    EXPECT_DOUBLE_EQ(w.KoerperObenLinks.Y(), 83.0 + f.koerperAbstand);
    EXPECT_DOUBLE_EQ(w.KoerperBreite, 294.0);
    // The body loses the title part and the frame at top and bottom: 200 - 27 - 6 = 167 for font
    // 9.
    EXPECT_DOUBLE_EQ(w.KoerperHoehe, 200.0 - f.koerperAbstand - 6.0);
    EXPECT_DOUBLE_EQ(w.KoerperUntenRechts.Y(), 83.0 + 194.0);
    EXPECT_DOUBLE_EQ(w.GibInnenEcke().Y(), w.KoerperObenLinks.Y());
    // The box is a square as high as the title row and flush with the right inner edge: 397 - 21 =
    // 376.
    EXPECT_DOUBLE_EQ(w.KnopfObenLinks.X(), 103.0 + 294.0 - f.erwarteteTitelHoehe);
    EXPECT_DOUBLE_EQ(w.KnopfObenLinks.Y(), 83.0);
    EXPECT_DOUBLE_EQ(w.KnopfUntenRechts.X(), 397.0);
    EXPECT_DOUBLE_EQ(w.KnopfUntenRechts.Y(), 83.0 + f.erwarteteTitelHoehe);
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, FensterLage,
    ::testing::Values(LageFall{"Schrift9", 9, "Titel", 0.0, 21.0, 27.0},
                      LageFall{"Schrift13", 13, "Titel", 0.0, 25.0, 31.0},
                      LageFall{"EigeneHoehe", 9, "Titel", 30.0, 30.0, 36.0},
                      LageFall{"OhneTitel", 9, "", 0.0, 21.0, 0.0}),
    [](const ::testing::TestParamInfo<LageFall>& i) { return std::string(i.param.name); });

// One mouse event on a window, with what it may change: closing, the click slot, the position.
struct KnopfFall {
    const char* name;
    int32_t x, y;  // the mouse
    int32_t ereignis;
    bool geschlossen;
    bool klickBleibt;   // slot 8 still raised afterwards
    bool verschoben;    // moved by (5, 7)
};
class FensterKnopf : public WidgetWelt, public ::testing::WithParamInterface<KnopfFall> {};

// The close box of a 300 x 200 window at (100, 80) spans x 376..397, y 83..104.
TEST_P(FensterKnopf, KlickSchliesstRechtsZiehenVerschiebt) {
    const KnopfFall& f = GetParam();
    // The click slot is raised by hand. A window that closes uses the click up, any other leaves
    // it for whoever comes next.
    befehle->SetzeBefehl(8);
    // The last two values are the mouse movement, which shifts the window from (100, 80) to (105,
    // 87) when it is dragged.
    Maus(f.x, f.y, f.ereignis, 5, 7);
    CQFenster w(kGrenze, welt.get(), 9, true, true, kOrt, CQString("Titel"), 300.0, 200.0,
                befehle, false);
    EXPECT_EQ(w.Geschlossen, f.geschlossen);
    EXPECT_EQ(befehle->BefehlZaehler(8) > 0, f.klickBleibt);
    EXPECT_DOUBLE_EQ(w.ObenLinks.X(), f.verschoben ? 105.0 : 100.0);
    EXPECT_DOUBLE_EQ(w.ObenLinks.Y(), f.verschoben ? 87.0 : 80.0);
    EXPECT_EQ(w.Gezogen, f.verschoben);
}
// The left edge of the close box does not belong to it: x 376 leaves the window open, 390 closes
// it. A right drag works on the box as well and does not close the window.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FensterKnopf,
    ::testing::Values(KnopfFall{"KlickAufKnopf", 390, 90, 8, true, false, false},
                      KnopfFall{"KlickAufTitel", 200, 90, 8, false, true, false},
                      KnopfFall{"KlickAufKnopfRand", 376, 90, 8, false, true, false},
                      KnopfFall{"RechtsZiehenAufKnopf", 390, 90, 11, false, true, true},
                      KnopfFall{"KlickNebenFenster", 500, 90, 8, false, true, false}),
    [](const ::testing::TestParamInfo<KnopfFall>& i) { return std::string(i.param.name); });

// Frame, title label and text, the line under the title, the close box and
// its two diagonals; in the rest colours, and in the active ones with the
// mouse on the close box.
TEST_F(Fenster, ZeichnetRahmenTitelUndKnopf) {
    CQFenster ruhig(kGrenze, welt.get(), 9, true, true, kOrt, CQString("Titel"), 300.0, 200.0,
                    befehle, false);
    EXPECT_EQ(Auftraege(), (std::vector<std::string>{
                               "R 100,80 400,280 9/11 0/0", "R 103,83 373,104 50/78 0/0",
                               TextZeile("Titel", "MO", 238, 89, 9, 255),
                               "L 100,107 400,107 9", "R 376,83 397,104 11/9 0/0",
                               "L 376,83 397,104 11", "L 397,83 376,104 11"}));
    // Discards the requests of the resting window so that the second list holds the active one
    // alone.
    NeuesBild();
    Maus(390, 90);
    CQFenster aktiv(kGrenze, welt.get(), 9, true, true, kOrt, CQString("Titel"), 300.0, 200.0,
                    befehle, false);
    EXPECT_TRUE(aktiv.MausAufKnopf);
    EXPECT_EQ(Auftraege(), (std::vector<std::string>{
                               "R 100,80 400,280 11/9 0/0", "R 103,83 373,104 88/37 0/0",
                               TextZeile("Titel", "MO", 238, 89, 9, 227),
                               "L 100,107 400,107 11", "R 376,83 397,104 253/9 0/0",
                               "L 376,83 397,104 253", "L 397,83 376,104 253"}));
}

// Two reasons to draw nothing: drawing switched off, and a width of 6 that the two frame sides of
// 3 use up completely, leaving a body width of 0.
TEST_F(Fenster, OhneZeichnenOderKoerperbreiteZeichnetNichts) {
    CQFenster verborgen(kGrenze, welt.get(), 9, true, false, kOrt, CQString("T"), 300.0, 200.0,
                        nullptr, false);
    CQFenster schmal(kGrenze, welt.get(), 9, true, true, kOrt, CQString("T"), 6.0, 200.0,
                     nullptr, false);
    EXPECT_DOUBLE_EQ(schmal.KoerperBreite, 0.0);
    EXPECT_TRUE(Auftraege().empty());
}

}  // namespace
