#pragma once
// A world on a headless window (the world makes its random ring with the
// window) with a level's area of 8000 x 6000 at zoom 1 for the celestial
// body tests; the area owns the bodies made here. The ring is emptied (every
// draw 0) or seeded, so each case draws the same numbers.

#include <cstdint>

#include "area/CQTamerixArea.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQElemente.h"
#include "game/CQZufall.h"
#include "tests/common/FeldWeltTest.h"

class GrvFeldTest : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(8000.0, 6000.0), true));
        LeererRing();
    }
    // Every draw gives 0.
    void LeererRing() { welt->HolZufall()->Leere(); }
    void Ring(uint32_t saat) { welt->HolZufall()->Saeen(saat); }

    CQAreaGrv* Neu(const char* typName, double radius = 0.0, double dichte = 0.0) {
        return new CQAreaGrv(area.get(), CQString(typName), radius, dichte);
    }
    const CQElemente& E() const { return *area->HolElemente(); }

    // Steps the body until its second step counter passes 255, where the
    // movement phase starts serving requests.
    static void Altere(CQAreaGrv* g) {
        while (g->GibAlter() <= 255) g->CQMobile::Schritt(false);
    }
};
