#pragma once
// A 10000 x 10000 field on a windowless world with a message log, for the
// waits whose craft dock with each other; the edition goes back to the
// engine's after each test.

#include <gtest/gtest.h>

#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/FeldWeltTest.h"
#include "ui/CQInfo.h"

class AndockFeld : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(10000.0, 10000.0));
        OhneRelativitaet(*area);
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
        if (!welt->pInfo) welt->pInfo = new CQInfo(welt.get());
    }
    void TearDown() override {
        SetzeEdition(nullptr);
        FeldWeltTest::TearDown();
    }
    CQAreaMbl* Craft(const char* name, double x, double y = 5000.0) {
        auto* m = new CQAreaMbl(area.get(), 2, CQString("AREAMOBIL"));
        m->SetzeName(CQString(name));
        m->SetzePosition(CQPunkt(x, y));
        return m;
    }
    // Newest line of the message log; "-" when the log is empty.
    std::string Meldung(int32_t i = 0) const {
        const CQString* z = welt->HolInfo()->GibZeile(i);
        return z ? z->GibText() : std::string("-");
    }

    CQTamerixAreaObj* reg = nullptr;
};
