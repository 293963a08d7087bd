/*
 * Checks the panel that controls the gravity display: opening it switches the display on, and
 * clicks on its check boxes and sliders are passed on to the area's CQGravFeld. The tests compare
 * both sides, the panel's own values and the fields of the display, after a click. A box click
 * also grants the paused world a single step, while a slider click does not. The last tests cover
 * a panel whose area has no display and the exact bytes of the record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/CQEgbGravFeld.h"
#include "physics/CQGravFeld.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"
#include "tests/editor/PanelWelt.h"

namespace {

// The panel opens at (688, 808.5): the check boxes of rows 1 to 4 lie at
// x 694, 21 apart from y 841.5; the sliders at x 694 to 906, 48 apart
// from y 925.5, 42 high.
constexpr int32_t kBoxX = 700;
// Row 1 gives 848 and row 4 gives 911, each 6.5 below the top edge of its box.
int32_t BoxY(int32_t zeile) { return 848 + 21 * (zeile - 1); }
// Slider 2 gives 946 + 96 = 1042, inside its span from 1021.5 to 1063.5.
int32_t SchieberY(int32_t nr) { return 946 + 48 * nr; }
// The two points lie 3 and 1 inside the slider's ends, close enough to give the bounds.
constexpr int32_t kLinks = 697;
constexpr int32_t kRechts = 905;

class GravPanel : public PanelWelt {
protected:
    void SetUp() override {
        PanelWelt::SetUp();
        // A failed ASSERT in the base leaves just the base's SetUp, so this one has to stop by
        // itself before it uses objects that may not exist.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Oeffne(CQEingaben::AnfrageGravFeld));
        panel = panels->HolGravFeld();
        // Fetched after the request: an area whose display has not been switched on can have none,
        // as the test with the second area shows.
        feld = area->HolAreaObj()->HolGravFeld();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(feld, nullptr);
        // Cleared after opening, so that a step found later comes from the test's own click.
        welt->SetzEinzelSchritt(false);
    }
    CQEgbGravFeld* panel = nullptr;
    CQGravFeld* feld = nullptr;
};

TEST_F(GravPanel, OeffnenSchaltetDieAnzeigeEinMitIhrenWerten) {
    EXPECT_TRUE(area->IstGravFeldAn());
    EXPECT_EQ(panel->GibXTeilung(), 42);
    EXPECT_EQ(panel->GibYTeilung(), 34);
    EXPECT_EQ(panel->GibTakt(), 13);
    EXPECT_TRUE(panel->GibKraftRichtung());
    EXPECT_TRUE(panel->GibQuadrat());
    EXPECT_DOUBLE_EQ(panel->GibPosition().X(), 688.0);
    EXPECT_DOUBLE_EQ(panel->GibPosition().Y(), 808.5);
}

struct BoxFall {
    const char* name;
    int32_t zeile;
};
class GravBox : public GravPanel, public ::testing::WithParamInterface<BoxFall> {};
// One click flips one switch, reaches the display and lets one frame run.
TEST_P(GravBox, KlickKipptUndGibtEinenEinzelSchritt) {
    const int32_t z = GetParam().zeile;
    // Both arrays follow the order of the rows, so index i belongs to row i + 1. For row 2, entry
    // 1 must be inverted and entries 0, 2 and 3 must be unchanged.
    const bool vorher[] = {panel->GibKraftRichtung(), panel->GibHoehenLinien(),
                           panel->GibImpuls(), panel->GibQuadrat()};
    Klick(kBoxX, BoxY(z));
    const bool nachher[] = {panel->GibKraftRichtung(), panel->GibHoehenLinien(),
                            panel->GibImpuls(), panel->GibQuadrat()};
    const uint8_t anzeige[] = {feld->bKraftRichtung, feld->bHoehenLinien, feld->bImpuls,
                               feld->bQuadrat};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(nachher[i], i == z - 1 ? !vorher[i] : vorher[i]) << i;
        EXPECT_EQ(anzeige[i] != 0, nachher[i]) << i;
    }
    EXPECT_FALSE(welt->IstPauseOhneSchritte());
    EXPECT_EQ(befehle->BefehlZaehler(CQMausImSpiel::LinksKlickCode), 0);
}
INSTANTIATE_TEST_SUITE_P(Faelle, GravBox,
                         ::testing::Values(BoxFall{"KraftRichtung", 1}, BoxFall{"HoehenLinien", 2},
                                           BoxFall{"Impuls", 3}, BoxFall{"Quadrat", 4}),
                         [](const auto& i) { return std::string(i.param.name); });

// After opening, force direction is on and contour lines are off, so clearing row 1 switches the
// display off and row 2 alone brings it back. The square switch is still on at that point and does
// not keep the display alive.
TEST_F(GravPanel, HoehenLinienSchaltenDieAnzeigeEinUndAus) {
    Klick(kBoxX, BoxY(1));
    EXPECT_FALSE(area->IstGravFeldAn());
    Klick(kBoxX, BoxY(2));
    EXPECT_TRUE(area->IstGravFeldAn());
    Klick(kBoxX, BoxY(2));
    EXPECT_FALSE(area->IstGravFeldAn());
}

// All three settings are listed for each case, so the two that the click leaves alone are checked
// against their opening values 42, 34 and 13.
struct SchieberFall {
    const char* name;
    int32_t nr;
    int32_t x;
    int32_t xTeilung, yTeilung, takt;
};
class GravSchieber : public GravPanel, public ::testing::WithParamInterface<SchieberFall> {};
// A click at a slider's end gives its bound; the other settings stay.
TEST_P(GravSchieber, KlickAmEnde) {
    const SchieberFall& f = GetParam();
    Klick(f.x, SchieberY(f.nr));
    EXPECT_EQ(panel->GibXTeilung(), f.xTeilung);
    EXPECT_EQ(panel->GibYTeilung(), f.yTeilung);
    EXPECT_EQ(panel->GibTakt(), f.takt);
    EXPECT_EQ(feld->lSpalten, f.xTeilung);
    EXPECT_EQ(feld->lZeilen, f.yTeilung);
    EXPECT_EQ(feld->lIntervall, f.takt);
    EXPECT_EQ(feld->bKraftRichtung, 1);
    EXPECT_EQ(feld->bHoehenLinien, 0);
    EXPECT_EQ(feld->bImpuls, 0);
    EXPECT_EQ(feld->bQuadrat, 1);
    // Unlike a check box, a slider leaves the world paused without a pending step.
    EXPECT_TRUE(welt->IstPauseOhneSchritte());
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, GravSchieber,
    ::testing::Values(SchieberFall{"XLinks", 0, kLinks, 9, 34, 13},
                      SchieberFall{"XRechts", 0, kRechts, 51, 34, 13},
                      SchieberFall{"YLinks", 1, kLinks, 42, 7, 13},
                      SchieberFall{"YRechts", 1, kRechts, 42, 39, 13},
                      SchieberFall{"TaktLinks", 2, kLinks, 42, 34, 1},
                      SchieberFall{"TaktRechts", 2, kRechts, 42, 34, 95}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(GravPanel, ZeigenOhneKlickAendertNichts) {
    // The pointer rests on the left ends, where a click would have given 9, 7 and 1.
    for (int32_t nr = 0; nr < 3; ++nr) Frame(kLinks, SchieberY(nr));
    EXPECT_EQ(panel->GibXTeilung(), 42);
    EXPECT_EQ(panel->GibYTeilung(), 34);
    EXPECT_EQ(panel->GibTakt(), 13);
}

TEST_F(GravPanel, OhneAnzeigeBleibtEsOffenUndZeichnetNichts) {
    std::unique_ptr<CQTamerixArea> zweite = NeueArea(1.0, CQPunkt(800.0, 600.0), kUrsprung,
                                                      CQPunkt(800.0, 600.0));
    ASSERT_EQ(zweite->HolAreaObj()->HolGravFeld(), nullptr);
    CQEgbGravFeld ohne;
    // The panel is tied to the second area directly and not through a request, so nothing creates
    // a display for it.
    ohne.SetzBesitzer(zweite.get());
    ohne.SetzOffen(true);
    bool auf = false;
    bool gezogen = false;
    // Resets the drawing first, so that orders left from opening the fixture's panel do not count.
    welt->GibZeichnen()->RuckSetzen();
    // True means the panel stays open; it must neither draw nor create the missing display.
    EXPECT_TRUE(ohne.Zeige(CQPunkt(1600.0, 1200.0), auf, gezogen));
    EXPECT_TRUE(Auftraege().empty());
    EXPECT_EQ(zweite->HolAreaObj()->HolGravFeld(), nullptr);
}

TEST_F(GravPanel, RecordHatPlatzGroesseUndOffen) {
    CQSpeicherOStream os;
    panel->Speichern(os);
    CQSpeicherOStream punkt;
    panel->GibPosition().Speichern(punkt);
    // The position writes its own part, so this test does not fix the layout of a point. Two raw
    // doubles follow in the machine's byte order, then one byte for the open state. The switches
    // and slider values are not part of the record.
    Bytes erwartet = punkt.GibBytes();
    for (double d : {224.0, 261.0}) {
        const auto* b = reinterpret_cast<const uint8_t*>(&d);
        erwartet.insert(erwartet.end(), b, b + 8);
    }
    erwartet.push_back(1);
    EXPECT_EQ(os.GibBytes(), erwartet);
}

}  // namespace
