#pragma once
// A windowless world in play (level 0, running) whose current field is the
// fixture's area, with its registry and overview window. The world's own
// command table reads keys and mouse from a script.

#include <initializer_list>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQUbsFenster.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SkriptEingabe.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTastaturImSpiel.h"

class BefehlsWeltTest : public FeldWeltTest {
protected:
    // Once the world and its area are built.
    void RichteBefehleEin() {
        reg = area->HolAreaObj();
        ubs = area->HolUbsFenster();
        ASSERT_NE(reg, nullptr);
        ASSERT_NE(ubs, nullptr);
        welt->pSpielFeld = area.get();
        // A world without window has no table of its own.
        ASSERT_EQ(welt->pBefehle, nullptr);
        welt->pBefehle = new CQBefehle(welt.get());
        befehle = welt->pBefehle;
        befehle->GibTastatur()->SetzQuelle(&quelle);
        befehle->GibMaus()->SetzQuelle(&quelle);
        quelle.Position(400, 300);
        welt->lSpielModus = CQWeltZustand::ModusSpiel;
        welt->SetzLevelNummer(0);
        welt->bPause = false;
    }
    void TearDown() override {
        if (welt) welt->pSpielFeld = nullptr;
        FeldWeltTest::TearDown();
    }

    // One frame of the world's input pass with exactly these keys down.
    void Frame(std::initializer_list<int32_t> tasten) {
        quelle.Tasten(tasten);
        befehle->Durchgang();
    }

    SkriptEingabe quelle;
    CQBefehle* befehle = nullptr;  // the world's
    CQTamerixAreaObj* reg = nullptr;
    CQUbsFenster* ubs = nullptr;
};
