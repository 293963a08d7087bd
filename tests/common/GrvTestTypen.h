#pragma once
// Body types of the tests, added to an area's catalogue after the built-in
// ones: fixed values (corners, period, density) that the built-in types
// leave to chance or to the element table.

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "defs/CQDefAreaGrv.h"

inline void TrageTestGrvTypenEin(CQTamerixArea& area) {
    CQTamerixAreaObj* reg = area.HolAreaObj();
    CQDefAreaGrv* katalog = reg ? reg->HolDefAreaGrv() : nullptr;
    if (!katalog) return;
    struct Zeile {
        const char* name;
        int32_t art, layer, ecken, modRegen;
        double drehDx, radius, gamma, trefferEffekt;
        const char* info1;
    };
    const Zeile zeilen[] = {
        {"ASTEROID.SCHROTT", 0, 1005, -1, 0, 1111.1, 8.0, 7.86, 0.9, "Schrott"},
        {"ASTEROID.FELS", 0, 1003, 13, 300, 0.0, 20.0, 3.0, 0.9, "Asteroid"},
        {"ASTEROID.KIESEL.ZUFALL", 0, 1003, -1, 0, 1111.1, 12.0, 2.0, 0.0, "Asteroid"},
        {"PLANET.ERDE", 1, 1101, 0, 200, 0.0, 64.0, 350.0, 0.18, "Planet"},
        {"GRAVITATOR.SONNE", 2, 1201, 0, 150, 0.0, 200.0, 26000.0, 0.008, "Sonne"},
    };
    for (const Zeile& z : zeilen) {
        auto* def = new CQDefAreaGrv(reg);
        def->Name = z.name;
        def->Art = z.art;
        def->Ebene = 400;
        def->Layer = z.layer;
        def->Ecken = z.ecken;
        def->ModRegen = z.modRegen;
        def->DrehDx = z.drehDx;
        def->Radius = z.radius;
        def->Gamma = z.gamma;
        def->TrefferEffekt = z.trefferEffekt;
        def->Info1 = z.info1;
        def->Info2.Empty();
        katalog->AddTyp(def);
    }
}
