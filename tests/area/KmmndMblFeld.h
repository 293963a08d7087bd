#pragma once
// A world without window, a 10000 x 10000 field and the craft "Boot" of
// party 2 at (1000, 1000): the craft commands' runs act on it.

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "craft/CQAreaMbl.h"
#include "tests/common/FeldWeltTest.h"

class KmmndMblFeld : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(10000.0, 10000.0));
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
        boot = new CQAreaMbl(area.get(), 2, CQString("AREAMOBIL"));
        boot->SetzeName(CQString("Boot"));
        boot->SetzePosition(CQPunkt(1000.0, 1000.0));
    }

    CQTamerixAreaObj* reg = nullptr;
    CQAreaMbl* boot = nullptr;
};
