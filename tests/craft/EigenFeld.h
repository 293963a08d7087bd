#pragma once
// The craft-type world of FahrzeugFeld with the radar on: a craft of type
// SCHIFF, and power plants, tanks and couplings the special-behaviour tests
// give it.

#include <cstdint>
#include <vector>

#include "area/CQTamerixArea.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblAkku.h"
#include "craft/CQAreaMblEigen.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTank.h"
#include "craft/CQElemente.h"
#include "tests/craft/FahrzeugFeld.h"
#include "tests/craft/ZellFolge.h"

class EigenFeld : public FahrzeugFeld {
protected:
    void SetUp() override {
        FahrzeugFeld::SetUp();
        area->SetzRadar(true);
        mbl = Schiff(500.0, 500.0);
    }

    // A craft of type SCHIFF at the point, radius 10, at rest.
    CQAreaMbl* Schiff(double x, double y) {
        CQAreaMbl* m = Neu("SCHIFF");
        m->SetzeRadius(10.0);
        m->SetzePositionUndBild(CQPunkt(x, y));
        m->BerechneMasse();
        return m;
    }
    // A fission plant for the craft: fuel and battery filled by the shares
    // (percent); akkuVolumen the volume of each of its three battery cells.
    CQAreaMblKraftWerk* Werk(CQAreaMbl* m, double tankProzent, double akkuProzent,
                             double akkuVolumen = 100.0) {
        auto* werk = new CQAreaMblKraftWerk(
            m, CQAreaMblAkku::Uran, 10.0, 2.0, 2.0, 50.0, false, tankProzent, ZellFolge({8.0, 8.0}),
            CQString("KWERK"), nullptr, 4.0, 7.5, akkuVolumen, ZellFolge({4.0, 4.0, 4.0}),
            CQString("AKKU"), nullptr, akkuProzent);
        m->SetzeKraftWerk(werk);
        return werk;
    }
    // Sets the tank up for hydrogen in two cells, full.
    static void RichteTankEin(CQAreaMblTank* tank) {
        tank->Einrichten(CQElemente::WasserStoff, 0, 2.0, 50.0, ZellFolge({8.0, 8.0}),
                         CQString("TANK"), nullptr, false, 100.0);
    }

    CQAreaMbl* mbl = nullptr;  // owned by the registry
};
