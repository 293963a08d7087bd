#pragma once
// A 10000 x 10000 field on a windowless world, for the tasks that step on
// the list of an owner "Halter"; and the same field with a message log, for
// the waits whose craft dock with each other, where the edition goes back to
// the engine's after each test.

#include <gtest/gtest.h>

#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "tasks/AufgabenSchritte.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/FeldWeltTest.h"
#include "ui/CQInfo.h"

class HalterFeld : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(10000.0, 10000.0));
        OhneRelativitaet(*area);
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
    }
    CQAreaMbl* Craft(const char* name, double x, double y = 5000.0) {
        auto* m = new CQAreaMbl(area.get(), 2, CQString("AREAMOBIL"));
        m->SetzeName(CQString(name));
        m->SetzePosition(CQPunkt(x, y));
        return m;
    }
    CQAreaGrv* Koerper(const char* name, int32_t typus, double x, double y, double radius = 50.0) {
        auto* g = new CQAreaGrv(area.get(), CQString("ASTEROID.FELS"), radius, 1.0);
        g->SetzeTypus(typus);
        g->SetzeName(CQString(name));
        g->SetzePosition(CQPunkt(x, y));
        return g;
    }
    // The list's owner "Halter" at (x, y).
    void HalterBei(double x, double y) {
        halter = Craft("Halter", x, y);
        liste = halter->GibAufgaben();
    }
    // One step of the task on the owner's list, by its kind; true when it
    // was one of the control kinds.
    bool Schritt(CQAfgb& t) { return SteuerSchritt(*liste, t); }

    CQTamerixAreaObj* reg = nullptr;
    CQAreaMbl* halter = nullptr;
    CQAufgaben* liste = nullptr;
};

class AndockFeld : public HalterFeld {
protected:
    void SetUp() override {
        HalterFeld::SetUp();
        if (!welt->pInfo) welt->pInfo = new CQInfo(welt.get());
    }
    void TearDown() override {
        SetzeEdition(nullptr);
        FeldWeltTest::TearDown();
    }
    // Newest line of the message log; "-" when the log is empty.
    std::string Meldung(int32_t i = 0) const {
        const CQString* z = welt->HolInfo()->GibZeile(i);
        return z ? z->GibText() : std::string("-");
    }
};
