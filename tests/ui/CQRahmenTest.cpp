/*
 * Lays out CQRahmen under a scripted mouse and checks its corners, hover flags, drag state,
 * colours and drawing. Layout reads the mouse and the command counters as they stand when it is
 * called, so a test sets the mouse first, then calls Layout, then reads the fields. Position and
 * drag flag belong to the caller: tests that span several pictures copy ObenLinks and Gezogen out
 * and pass them into the next Layout. The tables cover single mouse situations and positions at
 * the ends of the 32-bit range, while the separate tests cover polling, inner area, drawing,
 * setters and Init.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "tests/common/FallName.h"
#include "tests/common/SkriptEingabe.h"
#include "tests/ui/WidgetTest.h"
#include "ui/CQRahmen.h"

namespace {

// The mouse of one frame.
struct Schritt {
    int32_t x;
    int32_t y;
    int32_t ereignis;
    int32_t dx;
    int32_t dy;
};

// Rows are filled by position, so a new or moved member shifts the meaning of the values in
// kRahmenFaelle.
struct RahmenFall {
    const char* name;
    // The frame as the caller hands it in on the first frame; the caller
    // keeps position and drag flag from frame to frame.
    uint8_t schrift;
    int32_t x;
    int32_t y;
    // With 0 the mouse test is skipped: the pointer at (100, 110) gives no hover, and the
    // highlight and the command stay as handed in.
    double breite;
    // With 0 the height follows from the font: 9 gives 15 and 13 gives 19, the font size plus two
    // borders of 3.
    double hoehe;
    // A drag already running goes on even when the pointer is off the frame: at (500, 500) a drag
    // of 10 still moves x from 100 to 110.
    bool gezogen;
    bool zeiger;
    // A fixed frame still reports hover and uses up the drag command, but neither moves nor starts
    // a drag.
    bool fest;
    int32_t grenzeX;
    // Needs at least one step, because the checks after the loop read the result of the last
    // Layout.
    std::vector<Schritt> schritte;
    // After the last frame; the right drag is raised before every frame.
    double hoeheNach;
    int32_t xNach;
    int32_t yNach;
    // The edges do not count: for x 100 and width 50 the pointer is on the frame from 101 to 149.
    bool mausDrauf;
    bool gezogenNach;
    bool hervorgehoben;  // the caller hands in true
    // Command counter left at the end: 1 in the two rows where no mouse test runs (width 0, hidden
    // pointer), 0 in the others.
    int32_t rechtsZiehen;
};

void PrintTo(const RahmenFall& f, std::ostream* os) { *os << f.name; }

// The same code serves as mouse event in Maus and as command number in SetzeBefehl.
constexpr int32_t kZiehen = CQMausImSpiel::RechtsZiehen;

// The drag rows pin down the snapping to the window's edges. A frame left 30 pixels from an edge
// snaps (y 100 - 70 = 30 ends at 0), one 40 pixels away stays. At the bottom 500 + 50 = 550 puts
// the lower edge at 580, so y becomes 600 - 30 = 570. When both sides are near, the right one
// wins: 40 - 10 = 30 with width 60 in a window of 120 ends at 60.
const RahmenFall kRahmenFaelle[] = {
    {"HoeheNullSchrift9", 9, 100, 100, 50, 0, false, true, false, 800, {{500, 500, 0, 0, 0}},
     15, 100, 100, false, false, false, 0},
    {"HoeheNullSchrift13", 13, 100, 100, 50, 0, false, true, false, 800, {{500, 500, 0, 0, 0}},
     19, 100, 100, false, false, false, 0},
    {"BreiteNullOhneMaustest", 9, 100, 100, 0, 30, false, true, false, 800,
     {{100, 110, kZiehen, 5, 0}}, 30, 100, 100, false, false, true, 1},
    {"MausAufLinkerKante", 9, 100, 100, 50, 30, false, true, false, 800, {{100, 115, 0, 0, 0}},
     30, 100, 100, false, false, false, 0},
    {"MausAufRechterKante", 9, 100, 100, 50, 30, false, true, false, 800, {{150, 115, 0, 0, 0}},
     30, 100, 100, false, false, false, 0},
    {"MausAufObererKante", 9, 100, 100, 50, 30, false, true, false, 800, {{125, 100, 0, 0, 0}},
     30, 100, 100, false, false, false, 0},
    {"MausAufUntererKante", 9, 100, 100, 50, 30, false, true, false, 800, {{125, 130, 0, 0, 0}},
     30, 100, 100, false, false, false, 0},
    {"MausEckeInnen", 9, 100, 100, 50, 30, false, true, false, 800, {{149, 129, 0, 0, 0}}, 30,
     100, 100, true, false, true, 0},
    {"ZiehenAufX20EndetBei0", 9, 100, 100, 50, 30, false, true, false, 800,
     {{125, 115, kZiehen, -80, 0}}, 30, 0, 100, true, true, true, 0},
    {"EntlangDesRandesBleibtBei0", 9, 0, 100, 50, 30, true, true, false, 800,
     {{10, 115, kZiehen, 10, 0}, {20, 115, kZiehen, 10, 0}, {30, 115, kZiehen, 10, 0}}, 30, 0,
     100, true, true, true, 0},
    {"VierzigPixelLoesenVomRand", 9, 0, 100, 50, 30, true, true, false, 800,
     {{25, 115, kZiehen, 40, 0}}, 30, 40, 100, true, true, true, 0},
    {"BeideRaenderRechtsGewinnt", 9, 40, 100, 60, 30, false, true, false, 120,
     {{60, 115, kZiehen, -10, 0}}, 30, 60, 100, true, true, true, 0},
    {"ObenAnDenRand", 9, 100, 100, 50, 30, false, true, false, 800,
     {{125, 115, kZiehen, 0, -70}}, 30, 100, 0, true, true, true, 0},
    {"UntenAnDenRand", 9, 100, 500, 50, 30, false, true, false, 800,
     {{125, 515, kZiehen, 0, 50}}, 30, 100, 570, true, true, true, 0},
    {"FestZiehtNicht", 9, 100, 100, 50, 30, false, true, true, 800,
     {{125, 115, kZiehen, -80, 0}}, 30, 100, 100, true, false, true, 0},
    {"GezogenOhneMausDrauf", 9, 100, 100, 50, 30, true, true, false, 800,
     {{500, 500, kZiehen, 10, 0}}, 30, 110, 100, false, true, false, 0},
    {"LoslassenEndetZiehen", 9, 100, 100, 50, 30, true, true, false, 800,
     {{125, 115, 0, 0, 0}}, 30, 100, 100, true, false, true, 0},
    {"VerborgenerZeiger", 9, 100, 100, 50, 30, false, false, false, 800,
     {{125, 115, kZiehen, 50, 0}}, 30, 100, 100, false, false, true, 1},
};

class RahmenTabelle : public WidgetTest, public ::testing::WithParamInterface<RahmenFall> {};

}  // namespace

// Plays the caller's part over several pictures and checks only the state after the last one.
TEST_P(RahmenTabelle, HoverUndZiehen) {
    const RahmenFall& f = GetParam();
    maus->Zeiger = f.zeiger;
    CQPunkt position(f.x, f.y);
    bool gezogen = f.gezogen;
    CQRahmen r;
    for (const Schritt& s : f.schritte) {
        befehle->SetzeBefehl(kZiehen);
        Maus(s.x, s.y, s.ereignis, s.dx, s.dy);
        // The same object is used for every step, so Init clears it first; what carries over goes
        // through position and gezogen alone.
        r.Init();
        r.Layout(CQPunkt(f.grenzeX, 600), welt.get(), f.schrift, true, position, f.breite,
                 f.hoehe, befehle, f.fest, 0, 0, gezogen);
        // Handing the snapped position back is what keeps a slow drag at the edge: three drags of
        // 10 start from 0 each time and end at 0, where an unsnapped sum would reach 30.
        position = r.ObenLinks;
        gezogen = r.Gezogen;
    }
    EXPECT_DOUBLE_EQ(r.Hoehe, f.hoeheNach);
    EXPECT_EQ(r.ObenLinks.IntX(), f.xNach);
    EXPECT_EQ(r.ObenLinks.IntY(), f.yNach);
    // These three checks hold for every row: the outer corners lie Breite apart, and the inner
    // corners sit one border of 3 inside them.
    EXPECT_DOUBLE_EQ(r.UntenRechts.X() - r.ObenLinks.X(), r.Breite);
    EXPECT_DOUBLE_EQ(r.InnenObenLinks.X() - r.ObenLinks.X(), 3.0);
    EXPECT_DOUBLE_EQ(r.UntenRechts.Y() - r.InnenUntenRechts.Y(), 3.0);
    EXPECT_EQ(r.MausDrauf, f.mausDrauf);
    EXPECT_EQ(r.Gezogen, f.gezogenNach);
    EXPECT_EQ(r.Hervorgehoben, f.hervorgehoben);
    EXPECT_EQ(befehle->BefehlZaehler(kZiehen), f.rechtsZiehen);
}

// googletest needs unique parameter names, so no two rows may end up with the same name.
INSTANTIATE_TEST_SUITE_P(Rahmen, RahmenTabelle, ::testing::ValuesIn(kRahmenFaelle),
                         [](const auto& info) { return FallName(info.param.name); });

// A dialog's stored position from a damaged save at either end of the
// 32-bit range, dragged on: the sums with the drag stay inside 32 bits and
// the frame is brought back to the window's edge (at the top of the range
// its right corner was cut there, so it comes back to the right edge).
struct FernRahmenFall {
    const char* name;
    int32_t x;
    int32_t dx;
    // "Hoechst" expects 800, not 800 - 50 = 750: with both corners cut at the end of the range, no
    // width is left between them.
    int32_t xNach;
};
class RahmenFern : public WidgetTest, public ::testing::WithParamInterface<FernRahmenFall> {};
TEST_P(RahmenFern, ZiehenBleibtImBereich) {
    const FernRahmenFall& f = GetParam();
    CQPunkt position(f.x, 100);
    // The drag must already be running, since the pointer at (500, 500) is off the frame and could
    // not start one.
    bool gezogen = true;
    befehle->SetzeBefehl(kZiehen);
    Maus(500, 500, kZiehen, f.dx, 0);
    CQRahmen r;
    r.Init();
    r.Layout(CQPunkt(800, 600), welt.get(), 9, true, position, 50, 30, befehle, false, 0, 0, gezogen);
    EXPECT_TRUE(r.Gezogen);
    EXPECT_EQ(r.ObenLinks.IntX(), f.xNach);
    EXPECT_EQ(r.ObenLinks.IntY(), 100);
}
INSTANTIATE_TEST_SUITE_P(Rahmen, RahmenFern,
                         ::testing::Values(FernRahmenFall{"Hoechst", INT32_MAX, 10, 800},
                                           FernRahmenFall{"Tiefst", INT32_MIN, -10, 0},
                                           FernRahmenFall{"MitteNachRechts", 100, 10, 110}),
                         [](const auto& info) { return FallName(info.param.name); });

using RahmenTest = WidgetTest;

// The mouse itself turns a held button into a drag from the seventh poll.
TEST_F(RahmenTest, RechterKnopfSiebenBilderGehaltenZiehtUndLoslassenEndet) {
    SkriptEingabe eingabe;
    maus->SetzQuelle(&eingabe);
    // The middle of the frame, which spans 100 to 150 and 100 to 130, so hover holds throughout.
    maus->X = 125;
    maus->Y = 115;
    CQPunkt position(100, 100);
    bool gezogen = false;
    // One picture in order: count the commands down, poll the mouse, lay out. Polling has to come
    // before Layout, which would otherwise see the mouse of the picture before.
    auto bild = [&] {
        befehle->ZaehleHerunter();
        maus->EreignisGrund(*befehle);
        // A new frame per picture, so the drag survives only through the captured position and
        // flag.
        CQRahmen r;
        r.Layout(grenze, welt.get(), 9, false, position, 50, 30, befehle, false, 0, 0, gezogen);
        position = r.ObenLinks;
        gezogen = r.Gezogen;
    };
    eingabe.Knoepfe(false, true, false);
    for (int bilder = 1; bilder <= 6; ++bilder) {
        bild();
        EXPECT_FALSE(gezogen) << bilder;
    }
    // The seventh poll with the button held.
    bild();
    EXPECT_TRUE(gezogen);
    eingabe.Knoepfe(false, false, false);
    bild();
    EXPECT_FALSE(gezogen);
    EXPECT_EQ(befehle->BefehlZaehler(kZiehen), 0);
    // The source is a local object, so the mouse must let go of it before the test body ends.
    maus->SetzQuelle(nullptr);
}

TEST_F(RahmenTest, EreignisNurUeberDemRahmen) {
    CQRahmen r;
    Maus(500, 500, CQMausImSpiel::LinksKlickCode, 3, 4);
    // Set once for both layouts: the first one, with the pointer elsewhere, reports 0 and must
    // leave the wheel for the second.
    maus->BewegungRad = 1;
    r.Layout(grenze, welt.get(), 9, false, CQPunkt(100, 100), 50, 30, befehle, false, 0, 0, false);
    EXPECT_EQ(r.MausEreignis, 0);
    EXPECT_EQ(r.MausDx, 0);
    EXPECT_EQ(r.MausRad, 0);
    Maus(120, 110, CQMausImSpiel::LinksKlickCode, 3, 4);
    r.Layout(grenze, welt.get(), 9, false, CQPunkt(100, 100), 50, 30, befehle, false, 0, 0, false);
    EXPECT_EQ(r.MausEreignis, CQMausImSpiel::LinksKlickCode);
    EXPECT_EQ(r.MausDx, 3);
    EXPECT_EQ(r.MausDy, 4);
    EXPECT_EQ(r.MausRad, 1);
    EXPECT_TRUE(r.IstAktiv());
}

// The inner rectangle runs from 103 to 147 in x and from 103 to 127 in y, its border lines
// excluded.
TEST_F(RahmenTest, InnenStrengImInnerenRechteck) {
    CQRahmen r;
    r.Layout(grenze, welt.get(), 9, false, CQPunkt(100, 100), 50, 30, nullptr, false, 0, 0,
             false);
    Maus(103, 115);
    EXPECT_FALSE(r.PruefeInnen(befehle));  // on the inner border line
    Maus(104, 126);
    EXPECT_TRUE(r.PruefeInnen(befehle));
    maus->Zeiger = false;
    EXPECT_FALSE(r.PruefeInnen(befehle));
    EXPECT_FALSE(r.PruefeInnen(nullptr));

    // x 102 lies between the outer edge at 100 and the inner one at 103: on the frame, but not
    // inside.
    Maus(102, 115);
    maus->Zeiger = true;
    r.Layout(grenze, welt.get(), 9, false, CQPunkt(100, 100), 50, 30, befehle, false, 0, 0,
             false);
    EXPECT_TRUE(r.MausDrauf);
    EXPECT_FALSE(r.MausInnen);
}

// The pointer is moved before each Layout, because that call decides between resting and active
// colours.
TEST_F(RahmenTest, ZeichnetRuheUndAktivFarbenMitFuellung) {
    Maus(500, 500);
    CQRahmen ruhe;
    ruhe.Layout(grenze, welt.get(), 9, false, CQPunkt(10, 20), 100, 27, befehle, false, 4, 104,
                false);
    ruhe.Zeichne();
    Maus(50, 30);
    CQRahmen aktiv;
    aktiv.Layout(grenze, welt.get(), 9, false, CQPunkt(10, 20), 100, 27, befehle, false, 201,
                 203, false);
    aktiv.Zeichne();
    // A recorded line holds the two corners (10 + 100 = 110, 20 + 27 = 47), fill and line colour,
    // then the pair handed to Layout.
    EXPECT_EQ(Auftraege(),
              (std::vector<std::string>{"R 10,20 110,47 50/78 4/104",
                                        "R 10,20 110,47 88/37 201/203"}));
    EXPECT_EQ(aktiv.FarbeFlaeche, 88);
    EXPECT_EQ(aktiv.FarbeLinie, 37);
}

TEST_F(RahmenTest, OhneInnenflaecheOderWeltNichtsGezeichnet) {
    CQRahmen schmal;
    // Width 6 is used up by the two borders of 3, leaving an inner width of 0.
    schmal.Layout(grenze, welt.get(), 9, false, CQPunkt(10, 20), 6, 27, nullptr, false, 0, 0,
                  false);
    schmal.Zeichne();
    CQRahmen ohneWelt;
    ohneWelt.Layout(grenze, nullptr, 9, false, CQPunkt(10, 20), 60, 27, nullptr, false, 0, 0,
                    false);
    ohneWelt.Zeichne();
    EXPECT_TRUE(Auftraege().empty());
}

TEST_F(RahmenTest, BreiteHoeheUndEckeSetzen) {
    CQRahmen r;
    r.Layout(grenze, welt.get(), 13, false, CQPunkt(10, 20), 0, 0, nullptr, false, 0, 0, false);
    EXPECT_EQ(r.GibSchriftGroesse(), 13);
    EXPECT_EQ(r.ZeichenBreite, 9);
    EXPECT_EQ(r.ZeichenAbstand, 11);
    // The left corner stays at x 10: the right one moves to 10 + 40 = 50, the inner one to 47, and
    // 40 - 6 = 34 is left inside.
    r.SetzeBreite(40);
    EXPECT_DOUBLE_EQ(r.InnenBreite, 34);
    EXPECT_EQ(r.UntenRechts.IntX(), 50);
    EXPECT_EQ(r.InnenUntenRechts.IntX(), 47);
    r.SetzeHoehe(25);
    EXPECT_DOUBLE_EQ(r.InnenHoehe, 19);
    EXPECT_EQ(r.UntenRechts.IntY(), 45);
    EXPECT_EQ(r.InnenUntenRechts.IntY(), 42);
    // Width and height are taken back from the corners: 70 - 10 = 60 and 60 - 20 = 40.
    r.SetzeEcke(CQPunkt(70, 60));
    EXPECT_DOUBLE_EQ(r.Breite, 60);
    EXPECT_DOUBLE_EQ(r.Hoehe, 40);
    EXPECT_DOUBLE_EQ(r.InnenBreite, 34);  // the inner size stays
    EXPECT_EQ(r.InnenUntenRechts.IntX(), 67);
    EXPECT_EQ(r.InnenUntenRechts.IntY(), 57);
}

TEST(Rahmen, InitGibtDieGrundwerte) {
    CQRahmen r;
    // Layout also works with neither world nor commands. The flags go in as true so that the
    // checks below can tell a reset from a value never set.
    r.Layout(CQPunkt(800, 600), nullptr, 77, true, CQPunkt(5, 5), 50, 30, nullptr, true, 1, 2,
             true);
    EXPECT_EQ(r.Schrift, 9);  // neither 9 nor 13 counts as 9
    // Colours unlike the defaults, so the values checked after Init can only come from Init.
    r.SetzeFarben(1, 2, 3, 4);
    r.Init();
    EXPECT_EQ(r.Grenze.IntX(), -1);
    EXPECT_EQ(r.Grenze.IntY(), -1);
    EXPECT_FALSE(r.Fest || r.Gezogen || r.Hervorgehoben);
    EXPECT_DOUBLE_EQ(r.Breite, 0.0);
    EXPECT_EQ(r.FarbeFlaecheAktiv, 88);
    EXPECT_EQ(r.FarbeLinieAktiv, 37);
    EXPECT_EQ(r.FarbeFlaecheRuhe, 50);
    EXPECT_EQ(r.FarbeLinieRuhe, 78);
    EXPECT_EQ(r.ObenLinks.IntX(), 0);
}
