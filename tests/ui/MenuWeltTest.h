#pragma once
// A world in play on a headless 1600 x 1200 window, with its input layer
// and in-game mouse (pointer shown): what the menu tests step.

#include "base/CQPunkt.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/FeldWeltTest.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"

class MenuWeltTest : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(1600, 1200, 1.0, CQPunkt(1600.0, 1200.0)));
        befehle = welt->HolBefehle();
        ASSERT_NE(befehle, nullptr);
        maus = befehle->GibMaus();
        maus->Zeiger = true;
        welt->lSpielModus = CQWeltZustand::ModusSpiel;
    }

    CQBefehle* befehle = nullptr;  // the world's
    CQMausImSpiel* maus = nullptr;
};
