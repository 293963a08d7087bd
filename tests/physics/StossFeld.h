#pragma once
// A world without window and a level's area of 8000 x 6000 with every
// relativistic switch off, for the impact tests; the area owns the bodies
// made here.

#include "area/CQTamerixArea.h"
#include "base/CQPunkt.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/craft/MblTyp.h"

class StossFeldTest : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(8000.0, 6000.0), true, CQPunkt(1600.0, 1200.0));
        OhneRelativitaet(*area);
        // Craft of no built-in type, so that they carry no systems.
        TrageTypEin(*area, "MOBIL", 0);
    }
    CQAreaGrv* Grv(int32_t typ, CQPunkt pos, double r, double m) {
        auto* g = new CQAreaGrv(area.get(), CQString("ASTEROID.FELS"), r, 0.0);
        Richte(g, typ, pos, m);
        return g;
    }
    CQAreaMbl* Mbl(int32_t typ, CQPunkt pos, double r, double m) {
        auto* f = new CQAreaMbl(area.get(), 1, CQString("MOBIL"));
        f->SetzeRadius(r);
        Richte(f, typ, pos, m);
        return f;
    }
    // Type, impulse object, masses, position and gamma factor.
    static void Richte(CQMobile* k, int32_t typ, CQPunkt pos, double m) {
        k->SetzeTypus(typ);
        k->ErzeugeGravImp();
        k->SetzeMassen(m, m);
        k->SetzePosition(pos);
        k->BerechneGammaFaktor(0.0);
    }
};
