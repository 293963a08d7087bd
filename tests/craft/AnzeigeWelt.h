#pragma once
// A world on a headless window with a running game and two craft types,
// "FLIEGER" (type 1001, fully equipped) and "LEER" (type 1034), for the
// craft's displays; craft stand in the middle of the picture.

#include <cstdint>

#include "area/CQTamerixArea.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/craft/MblTyp.h"

// A craft whose condition the tests set.
class AnzeigeMbl : public CQAreaMbl {
public:
    using CQAreaMbl::CQAreaMbl;
    using CQAreaMbl::dZustand;
};

class AnzeigeWelt : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueAnzeigeWelt(1000, 750);
    }
    void BaueAnzeigeWelt(int32_t breite, int32_t hoehe) {
        BaueWelt(breite, hoehe, 0.5, CQPunkt(2000, 1500));
        welt->bPause = false;
        CQDefAreaMbl* def = NeuerTyp(*area, "FLIEGER", 1001);
        RuesteFliegerAus(def);
        TrageTypEin(*area, def);
        TrageTypEin(*area, "LEER", 1034);
    }
    // A craft of the type with the radius, owned by the area.
    template <class M = AnzeigeMbl>
    M* NeuesMbl(const char* typ, double radius) {
        auto* m = new M(area.get(), 1, CQString(typ));
        m->SetzeRadius(radius);
        m->SetzePositionUndBild(CQPunkt(1000, 750));
        return m;
    }
};
