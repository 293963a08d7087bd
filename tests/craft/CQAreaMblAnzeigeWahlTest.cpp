// Which display a craft gets in the level game: info text flags, the
// player's instrument panel or short label, and the hover label they leave.

#include <gtest/gtest.h>

#include <string>

#include "area/CQTamerixArea.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/craft/MblTyp.h"

namespace {

// The inherited constructors build it like any craft; the using-declaration lets a case write
// dZustand directly instead of having to damage the craft first.
class WahlMbl : public CQAreaMbl {
public:
    using CQAreaMbl::CQAreaMbl;
    using CQAreaMbl::dZustand;
};

// The case rows fill these fields by position, and a run of bools swaps without any warning from
// the compiler. A new field therefore has to be added to each row at the same place.
struct WahlFall {
    const char* name;
    bool spieler;      // the craft chosen for is the player's
    double abstand;    // of the computer craft from the player's; 0: no player
    bool infoAn;       // the area's info switch
    double zustand;
    bool markiert;
    bool ubs;          // the area's display switch
    bool maus;         // pointer over the craft
    int32_t typus;
    // expected
    bool zeigen, nah, kurz, info, panel, label;
    bool beschriftung;  // the mark's hover label afterwards (set before)
};

class AnzeigeWahl : public FeldWeltTest, public ::testing::WithParamInterface<WahlFall> {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueWelt(1000, 750, 0.5, CQPunkt(2000, 1500));
        TrageTypEin(*area, "SCHIFF", 1001);
        TrageTypEin(*area, "STATION", 1013);
    }
    WahlMbl* Neu(const char* typ, const CQPunkt& ort) {
        auto* m = new WahlMbl(area.get(), 1, CQString(typ));
        m->SetzeRadius(10.0);
        m->SetzePositionUndBild(ort);
        return m;
    }
};

TEST_P(AnzeigeWahl, FlagsNachSchalternAbstandUndZustand) {
    const WahlFall& f = GetParam();
    const CQPunkt mitte(1000.0, 750.0);
    WahlMbl* spieler = nullptr;
    // A computer craft at distance 0 is the only case with no player craft in the area. A distance
    // above 0 needs a player to measure from, so one is placed in the middle as well.
    if (f.spieler || f.abstand > 0.0) {
        spieler = Neu("SCHIFF", mitte);
        spieler->SetzeAreaMobil(true);
    }
    WahlMbl* m = f.spieler ? spieler
                           : Neu(f.typus == 1013 ? "STATION" : "SCHIFF", CQPunkt(1000.0 + f.abstand, 750.0));
    if (!f.spieler && f.abstand == 0.0) m->SetzePositionUndBild(CQPunkt(1900.0, 750.0));
    CQMark* mark = m->ErzeugeMark();
    mark->bMarkiert = f.markiert;
    // Set before the call, so a false afterwards shows that the choice itself cleared it.
    mark->bBeschriftung = true;
    m->dZustand = f.zustand;
    m->SetzeMausUeber(f.maus);
    area->SetzMarkierung(f.infoAn);
    area->SetzUbsZeigen(f.ubs);

    // The choice reads the switches, the state and the pointer set above and also changes the
    // mark, so it has to come after them and before the check of the mark.
    const CQAreaMbl::AnzeigeWahl w = m->WaehleAnzeige();
    EXPECT_EQ(w.zeigen, f.zeigen);
    EXPECT_EQ(w.nah, f.nah);
    EXPECT_EQ(w.kurz, f.kurz);
    EXPECT_EQ(w.info, f.info);
    EXPECT_EQ(w.panel, f.panel);
    EXPECT_EQ(w.label, f.label);
    EXPECT_EQ(mark->bBeschriftung, f.beschriftung);
}

// A distance of 200 counts as near while exactly 150 and exactly 300 do not, so both bounds are
// exclusive. A state of 0.98 brings the info text even with the info switch off, but type 1013
// gets none even at 0.5 and marked. For the player the display switch picks panel or label, and
// info text under the pointer replaces both.
const WahlFall kWahlFaelle[] = {
    {"BeschaedigtKurzInfo", false, 0.0, false, 0.98, false, true, false, 1001, true, false, true, true, false, false, false},
    {"NahBei200", false, 200.0, true, 1.0, false, true, false, 1001, true, true, true, true, false, false, false},
    {"GenauBei150", false, 150.0, true, 1.0, false, true, false, 1001, false, false, false, false, false, false, false},
    {"GenauBei300", false, 300.0, true, 1.0, false, true, false, 1001, false, false, false, false, false, false, false},
    {"Typ1013Nie", false, 0.0, false, 0.5, true, true, false, 1013, true, false, true, false, false, false, false},
    {"SpielerPanel", true, 0.0, false, 1.0, false, true, false, 1001, false, false, false, false, true, false, true},
    {"SpielerLabel", true, 0.0, false, 1.0, false, false, false, 1001, false, false, false, false, false, true, true},
    {"SpielerInfoOhneMaus", true, 0.0, true, 1.0, false, true, false, 1001, false, false, false, false, true, false, false},
    {"SpielerInfoOhneMausLabel", true, 0.0, true, 1.0, false, false, false, 1001, false, false, false, false, false, true, false},
    {"SpielerInfoMitMaus", true, 0.0, true, 1.0, false, true, true, 1001, true, true, false, true, false, false, true},
};

// The names become part of the test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Faelle, AnzeigeWahl, ::testing::ValuesIn(kWahlFaelle), 
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
