#pragma once
// A level area with two equipped flyers, "Eigner" (the list's owner) and
// "Zweiter": hull, fusion plant with battery, engine with tank; a weapon
// bay on request. The set-up of the tasks on craft systems.

#include <gtest/gtest.h>

#include <cstdint>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQWaffeKK.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/craft/MblTyp.h"

class SystemFeld : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(10000.0, 10000.0), true);
        reg = area->HolAreaObj();
        CQDefAreaMbl* def = NeuerTyp(*area, "FLIEGER", 1001);
        RuesteFliegerAus(def);
        TrageTypEin(*area, def);
        eigner = Neu("Eigner", CQPunkt(3000.0, 3000.0));
        zweiter = Neu("Zweiter", CQPunkt(6000.0, 6000.0));
        liste = eigner->GibAufgaben();
        ASSERT_NE(eigner->GibKraftWerk(), nullptr);
        ASSERT_NE(eigner->GibTreibWerk(), nullptr);
    }
    void TearDown() override {
        SetzeEdition(nullptr);
        FeldWeltTest::TearDown();
    }
    CQAreaMbl* Neu(const char* name, const CQPunkt& wo) {
        auto* m = new CQAreaMbl(area.get(), 1, CQString("FLIEGER"));
        m->SetzeName(name);
        m->SetzePosition(wo);
        return m;
    }
    // A bay with one weapon unit per magazine and stock pair.
    CQAreaMblWaffen* Bewaffne(CQAreaMbl* m, std::initializer_list<std::pair<double, double>> munition) {
        auto* bucht = new CQAreaMblWaffen(m, 20.0, 5.0, 1.0, nullptr, CQString("BUCHT"), nullptr);
        m->SetzeWaffen(bucht);
        for (const auto& [geladen, vorrat] : munition) {
            bucht->AddWaffe(0.0, 1, 1, CQPunkt(), 0.0, 10.0, 2.0, 1.0);
            bucht->GibWaffenListe().back()->dGeladen = geladen;
            bucht->GibWaffenListe().back()->dVorrat = vorrat;
        }
        return bucht;
    }
    CQAfgb* Erste() const { return liste->GibAufgabe(0); }

    CQTamerixAreaObj* reg = nullptr;
    CQAreaMbl* eigner = nullptr;
    CQAreaMbl* zweiter = nullptr;
    CQAufgaben* liste = nullptr;
};
