#pragma once
// A running level area on a world without window for the frame and phase
// tests, with plain bodies and craft to put on it.

#include <cstdint>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQZeichnen.h"
#include "game/CQZufall.h"
#include "tests/common/FeldWeltTest.h"

namespace frame {
constexpr double kSeite = 10000.0;
constexpr double kMitte = kSeite / 2.0;
}  // namespace frame

// A running level area on a world without window; relativity and matter
// off, so that bodies keep their masses.
class AreaFrameFeld : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFeld();
    }
    // The world and its area; again after both were dropped, for a fresh
    // world.
    void BaueFeld() {
        Baue();
        ASSERT_NE(area, nullptr);
        OhneRelativitaet(*area);
        area->SetzMaterie(false);
        area->SetzGravitation(true);
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
        ASSERT_TRUE(area->IstLaeuft());
        ASSERT_TRUE(area->IstAktiv());
    }

    CQAreaGrv* Koerper(double x, double y, int32_t typus = CQMobGeo::TypAsteroid, double r = 10.0,
                       double masse = 1e3) {
        auto* g = new CQAreaGrv(area.get(), CQString("ASTEROID.FELS"), r, 1.0);
        g->SetzeTypus(typus);
        g->SetzeRadius(r);
        g->SetzeMassen(masse, masse);
        g->SetzePosition(CQPunkt(x, y));
        g->SetzeStartGeschwindigkeit(0.0);
        return g;
    }
    CQAreaMbl* Craft(double x, double y, int32_t partei = 1) {
        auto* m = new CQAreaMbl(area.get(), partei, CQString("AREAMOBIL"));
        m->SetzeTypus(1001);
        m->SetzeRadius(6.0);
        m->SetzeMassen(900.0, 900.0);
        m->SetzePosition(CQPunkt(x, y));
        return m;
    }
    // A particle with a fixed lifetime (the constructor draws a share).
    CQAreaKug* Partikel(double x, double y, int32_t leben) {
        auto* k = new CQAreaKug(area.get(), 10000, CQPunkt(x, y), 0.0, 0.0, leben);
        k->SetzeLebensdauer(leben);
        return k;
    }
    // A seeded random ring of 997 values for the world, which owns it:
    // effects and random defaults draw from it.
    void SaeeZufall(uint32_t saat = 4711) {
        delete welt->pZufall;
        welt->pZufall = new CQZufall;
        welt->pZufall->SetzAnzahlWerte(997);
        welt->pZufall->Saeen(saat);
    }
    virtual void Baue() { BaueFensterloseWelt(CQPunkt(frame::kSeite, frame::kSeite), true); }
    bool Frame(bool ruhig) { return area->FrameSchritt(ruhig); }

    CQTamerixAreaObj* reg = nullptr;
};

// A 1024 x 768 window in kept mode over a level area at zoom 1, whose scene
// manager holds the drawing requests.
class AreaBildFeld : public AreaFrameFeld {
protected:
    void Baue() override { ASSERT_TRUE(BaueWelt(1024, 768, 1.0, CQPunkt(frame::kSeite, frame::kSeite), true)); }
    void SetUp() override {
        AreaFrameFeld::SetUp();
        z = welt->GibZeichnen();
        ASSERT_NE(z, nullptr);
        ASSERT_FALSE(z->IstDirekt());
    }

    CQZeichnen* z = nullptr;
};
