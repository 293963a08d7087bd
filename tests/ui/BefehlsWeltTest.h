#pragma once
// A windowless world in play (level 0, running) whose current field is the
// fixture's area, with its registry and overview window. The world's own
// command table reads keys and mouse from a script.

#include <initializer_list>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQUbsFenster.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SkriptEingabe.h"
#include "ui/CQBefehle.h"
#include "ui/CQInfo.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTastaturImSpiel.h"

class BefehlsWeltTest : public FeldWeltTest {
protected:
    // A level's area of 8000 x 6000 units on an 800 x 600 screen, with a
    // message log and a player, which a world without window lacks.
    void BaueSpielWelt() {
        BaueFensterloseWelt(CQPunkt(8000.0, 6000.0), true);
        if (!welt->pInfo) welt->pInfo = new CQInfo(welt.get());
        if (!welt->pSpieler) welt->pSpieler = new CQSpieler(welt.get(), CQString(""), CQString("Test"));
        RichteBefehleEin();
    }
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
