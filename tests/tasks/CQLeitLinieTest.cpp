/*
 * Drives one CQLeitLinie through its record, its countdown and its drawing between two area
 * objects. The record and countdown tests work without an area, while the fixture LeitLinieImFeld
 * puts two craft into a world and reads back what the drawing planes have kept. Zeichne is the
 * call under test there: its return value tells whether the line lives on, the planes tell what
 * became visible. Drawn objects stay in the planes, so RuckSetzen comes before a new look at them.
 */
#include <gtest/gtest.h>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaBoj.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "tasks/CQLeitLinie.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"
#include "tests/craft/MblTyp.h"

TEST(LeitLinie, RecordOhneBasis) {
    CQLeitLinie l;
    EXPECT_EQ(l.GibKlassenName(), "CQLeitLinie");
    EXPECT_EQ(RecordVon(l), Folge({Ganz(0), Ganz(0), {83, 83}, Ganz(-1), Ganz(-1)}));

    // Every value differs from its default above, so a field that Laden skipped would show in the
    // bytes written back.
    Bytes b = Folge({Ganz(300), Ganz(301), {7, 9}, Ganz(0), Ganz(-2)});
    CQSpeicherIStream is(b);
    l.Laden(is);
    EXPECT_EQ(RecordVon(l), b);
    // Runs on the loaded line, since a fresh one would hold the defaults anyway.
    l.Zuruecksetzen();
    EXPECT_EQ(l.Restdauer, -1);
    EXPECT_EQ(l.Farbe1, 83);
}

namespace {

// One start state with its outcome: bleibt is the result of Zeichne, danach the Restdauer it
// leaves behind.
struct DauerFall {
    int32_t dauer;
    uint32_t quelle;
    bool bleibt;
    int32_t danach;
};

class LeitLinieDauer : public ::testing::TestWithParam<DauerFall> {};

}  // namespace

// Without its bodies a living line stays, undrawn, and keeps counting.
TEST_P(LeitLinieDauer, EndetNachRestdauerOderOhneId) {
    CQLeitLinie l;
    l.QuelleId = GetParam().quelle;
    l.ZielObjektId = 301;
    l.Restdauer = GetParam().dauer;
    EXPECT_EQ(l.Zeichne(nullptr), GetParam().bleibt);
    EXPECT_EQ(l.Restdauer, GetParam().danach);
}

// A positive count loses one per call, 25 to 24, and 1 still survives as 0; the call that finds 0
// ends the line and leaves -1. A count of -2 stays as it is, while -1 and -3 end at once, and a
// QuelleId of 0 ends even a -2 line. The names need both values because -2 occurs twice and
// GoogleTest wants them unique.
INSTANTIATE_TEST_SUITE_P(Zeichne, LeitLinieDauer,
                         ::testing::Values(DauerFall{0, 300, false, -1}, DauerFall{1, 300, true, 0},
                                           DauerFall{25, 300, true, 24}, DauerFall{-1, 300, false, -1},
                                           DauerFall{-2, 300, true, -2}, DauerFall{-3, 300, false, -1},
                                           DauerFall{-2, 0, false, -1}),
    [](const auto& i) { return FallName(i.param.dauer, i.param.quelle); });

namespace {

// Two craft of radius 10 in a level area of a world with a headless window
// in kept mode.
class LeitLinieImFeld : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueWelt(1600, 1200, 1.0, CQPunkt(8000.0, 6000.0), true);
        TrageTypEin(*area, "MOBIL", 0);
        quelle = new CQAreaMbl(area.get(), 1, "MOBIL");
        ziel = new CQAreaMbl(area.get(), 1, "MOBIL");
        for (CQAreaMbl* m : {quelle, ziel}) m->SetzeRadius(10.0);
        // Only quelle is placed here; each test places ziel itself, because the distance decides
        // whether the line ends.
        quelle->SetzePosition(CQPunkt(1000.0, 1000.0));
        linie.QuelleId = quelle->GibId();
        linie.ZielObjektId = ziel->GibId();
        // With 0 the line is drawn, and the -2 below lets it outlast several Zeichne calls in one
        // test.
        linie.Unsichtbar = 0;
        linie.Restdauer = -2;
        // Empties the planes so that whatever a test finds there came from its own Zeichne calls.
        welt->GibZeichnen()->RuckSetzen();
    }
    // The kinds of the kept objects of plane 10, layer 108.
    std::vector<int32_t> Arten() const {
        std::vector<int32_t> arten;
        for (const CQZnObjekt* o : Objekte()) arten.push_back(o->Art);
        return arten;
    }
    std::vector<const CQZnObjekt*> Objekte() const {
        // Keeps the order within the layer, because the tests pick the end circle and the label by
        // position.
        std::vector<const CQZnObjekt*> alle;
        for (const CQZnEbene* ebene : welt->GibZeichnen()->GibEbenen())
            for (const CQZnLayer* layer : ebene->Layers)
                if (ebene->Nr == 10 && layer->Nr == 108)
                    for (const CQZnObjekt* o : layer->Objekte) alle.push_back(o);
        return alle;
    }

    CQAreaMbl* quelle = nullptr;  // owned by the area's registry
    CQAreaMbl* ziel = nullptr;
    CQLeitLinie linie;
};

}  // namespace

TEST_F(LeitLinieImFeld, EndetWennSichDieErweitertenKreiseBeruehren) {
    ASSERT_NE(welt->GibZeichnen(), nullptr);
    // Enlarged radii 15 + 15: at 30 the line ends, at 30.7 it is drawn.
    ziel->SetzePosition(CQPunkt(1030.0, 1000.0));
    // The distance 30 equals 15 + 15, so the limit itself already ends the line. Ending this way
    // must leave the ids and Restdauer usable, as the same object has to draw again below.
    EXPECT_FALSE(linie.Zeichne(area.get()));

    EXPECT_TRUE(Arten().empty());

    ziel->SetzePosition(CQPunkt(1030.7, 1000.0));
    EXPECT_TRUE(linie.Zeichne(area.get()));
    // Two end circles, the band, the middle circle and the label.
    EXPECT_EQ(Arten(), (std::vector<int32_t>{CQZnObjekt::ArtKreis, CQZnObjekt::ArtKreis, CQZnObjekt::ArtPLinie,
                                             CQZnObjekt::ArtKreis, CQZnObjekt::ArtPixelText}));
    // The label comes last in the layer. Its number is the distance 30.7 shown as 31, not cut down
    // to 30.
    ASSERT_NE(Objekte().back()->Text, nullptr);
    EXPECT_EQ(*Objekte().back()->Text, CQString("(31)"));
    // End circles of 1.1 radius, at least 15, in screen pixels (scale 1).
    EXPECT_EQ(Objekte()[0]->Radius, 15);

    welt->GibZeichnen()->RuckSetzen();
    // Hiding is not ending: Zeichne still returns true but adds nothing to the layer.
    linie.Unsichtbar = -1;
    EXPECT_TRUE(linie.Zeichne(area.get()));
    EXPECT_TRUE(Arten().empty());
}

TEST_F(LeitLinieImFeld, PauseHaeltDenCountdownAn) {
    ziel->SetzePosition(CQPunkt(2000.0, 1000.0));
    linie.Restdauer = 5;
    welt->SetzPause(true);
    EXPECT_TRUE(linie.Zeichne(area.get()));
    EXPECT_EQ(linie.Restdauer, 5);
    // The pause is still set, yet a single step lets the countdown move once, from 5 to 4.
    welt->SetzEinzelSchritt(true);
    EXPECT_TRUE(linie.Zeichne(area.get()));
    EXPECT_EQ(linie.Restdauer, 4);
}

namespace {

// Objects on the tractor's plane and layer.
int32_t TraktorKreise(const CQZeichnen& zeichnen) {
    // Counts on plane 20 only, so the line's own circles on plane 10 do not enter the result.
    int32_t n = 0;
    for (const CQZnEbene* ebene : zeichnen.GibEbenen())
        for (const CQZnLayer* layer : ebene->Layers)
            if (ebene->Nr == 20 && layer->Nr == 10001) n += static_cast<int32_t>(layer->Objekte.size());
    return n;
}

}  // namespace

// A craft with a power plant and a tractor bay draws the tractor circles
// toward a craft of sub-kind 0; not toward a buoy, and not without a plant.
TEST_F(LeitLinieImFeld, TraktorKreiseZumSchleppbaren) {
    quelle->SetzeKraftWerk(new CQAreaMblKraftWerk());
    quelle->SetzeWaffen(new CQAreaMblWaffen(quelle, 20.0, 5.0, 1.0, nullptr, CQString("TRAKTOR"), nullptr));
    ziel->SetzePosition(CQPunkt(1200.0, 1000.0));
    // Guards the premise of the test: with another sub-kind, missing circles would say nothing
    // about the plant or the bay.
    ASSERT_EQ(ziel->GibTypus(), 0);
    EXPECT_TRUE(linie.Zeichne(area.get()));
    EXPECT_GT(TraktorKreise(*welt->GibZeichnen()), 0);

    // Without this the circles of the first draw would still be counted and the zero below could
    // not hold.
    welt->GibZeichnen()->RuckSetzen();
    CQAreaBoj* boje = area->HolAreaObj()->AddBoje(CQPunkt(1200.0, 1200.0), 100003, 200);
    ASSERT_NE(boje, nullptr);
    linie.ZielObjektId = boje->GibId();
    EXPECT_TRUE(linie.Zeichne(area.get()));
    EXPECT_EQ(TraktorKreise(*welt->GibZeichnen()), 0);

    welt->GibZeichnen()->RuckSetzen();
    // Back to the target that worked, so the removed plant is the only difference from the first
    // draw.
    linie.ZielObjektId = ziel->GibId();
    quelle->SetzeKraftWerk(nullptr);
    EXPECT_TRUE(linie.Zeichne(area.get()));
    EXPECT_EQ(TraktorKreise(*welt->GibZeichnen()), 0);
}
