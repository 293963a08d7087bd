#pragma once
// A world on a headless 1600 x 1200 window with its area current, the
// input layer with a shown pointer the test places, and one frame of the
// panels: Verarbeite after the mouse and key of the frame are set.

#include <gtest/gtest.h>

#include <cstdint>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "editor/CQEingaben.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/FeldWeltTest.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTastaturImSpiel.h"

class PanelWelt : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(1600, 1200, 1.0, CQPunkt(1600.0, 1200.0)));
        welt->pSpielFeld = area.get();
        befehle = welt->HolBefehle();
        ASSERT_NE(befehle, nullptr);
        maus = befehle->GibMaus();
        ASSERT_NE(maus, nullptr);
        panels = area->GibEingaben();
        ASSERT_NE(panels, nullptr);
        welt->ZeigMaus(true);
        welt->SetzPause(false);
        Maus(5, 5);
    }
    void TearDown() override {
        if (welt) welt->pSpielFeld = nullptr;
        FeldWeltTest::TearDown();
    }

    void Maus(int32_t x, int32_t y) {
        maus->X = x;
        maus->Y = y;
        maus->BildPunkt = CQPunkt(x, y);
        maus->EreignisCode = 0;
    }
    // One frame with the pointer at (x, y): a left click, a key, or nothing.
    bool Frame(int32_t x, int32_t y, bool klick = false, const char* taste = "") {
        Maus(x, y);
        if (klick) {
            maus->EreignisCode = CQMausImSpiel::LinksKlickCode;
            befehle->SetzeBefehl(CQMausImSpiel::LinksKlickCode);
        }
        befehle->GibTastatur()->Text = CQString(taste);
        const bool offen = panels->Verarbeite();
        befehle->GibTastatur()->Text = CQString();
        return offen;
    }
    // The pointer over (x, y) for a frame, then a left click there.
    void Klick(int32_t x, int32_t y) {
        Frame(x, y);
        Frame(x, y, true);
    }
    bool Oeffne(int32_t slot) {
        befehle->SetzeBefehl(slot);
        return Frame(5, 5);
    }
    // A text typed key by key into the field at (x, y), the mouse over it
    // one frame ahead so the field has the focus.
    void Tippe(int32_t x, int32_t y, const char* text) {
        Frame(x, y);
        for (const char* c = text; *c; ++c) {
            const char taste[2] = {*c, 0};
            Frame(x, y, false, taste);
        }
    }

    CQBefehle* befehle = nullptr;
    CQMausImSpiel* maus = nullptr;
    CQEingaben* panels = nullptr;
};
