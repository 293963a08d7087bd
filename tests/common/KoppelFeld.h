#pragma once
// A windowless world with a 10000 x 10000 area whose registry owns the craft
// and celestial bodies of a coupling test; relativity off, a random ring
// seeded with 1. Bodies are made at rest with the given mass and radius.

#include <cstdint>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblWaffen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/craft/MblTyp.h"

using ProbeMbl = CQAreaMbl;

class KoppelFeld : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(10000.0, 10000.0));
        OhneRelativitaet(*area);
        // A world without window has no random ring; percentages are then 0.
        if (welt->HolZufall()) welt->HolZufall()->Saeen(1);
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
        // Craft of no built-in type, so that they carry no systems.
        TrageTypEin(*area, "MOBIL", 0);
    }

    CQAreaGrv* Asteroid(double x, double y, double masse = 100.0, double radius = 10.0) {
        auto* g = new CQAreaGrv(area.get(), CQString("ASTEROID.FELS"), radius, 1.0);
        g->SetzeTypus(CQMobGeo::TypAsteroid);
        Stelle(g, x, y, masse, radius);
        return g;
    }
    ProbeMbl* Craft(double x, double y, double masse = 100.0, int32_t typus = 1001, double radius = 6.0) {
        auto* m = new ProbeMbl(area.get(), 1, CQString("MOBIL"));
        m->SetzeTypus(typus);
        Stelle(m, x, y, masse, radius);
        return m;
    }

    CQTamerixAreaObj* reg = nullptr;

private:
    static void Stelle(CQMobile* m, double x, double y, double masse, double radius) {
        m->SetzeRadius(radius);
        m->SetzeAnzeigeRadius(radius);
        m->SetzeMassen(masse, masse);
        m->SetzeDrehDxDirekt(0.0);
        m->SetzeWinkelDirekt(0.0);
        m->SetzePositionUndBild(CQPunkt(x, y));
    }
};
