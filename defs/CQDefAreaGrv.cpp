#include "defs/CQDefAreaGrv.h"

#include <cstring>

namespace {

// Densities in the element table's units: asteroids about NrmAstGa (3.1),
// planets about NrmPlaGa (347), gravitators about NrmGrvGa (26200).
CQDefAreaGrv Record(const char* name, int32_t typus, int32_t layer, int32_t ecken, int32_t periode,
                    double drehDx, double radius, double dichte, double trefferEffekt,
                    const char* info1) {
    CQDefAreaGrv d;
    d.sName = name;
    d.lTypus = typus;
    d.lLayer = layer;
    d.lEcken = ecken;
    d.lPeriode = periode;
    d.dDrehDx = drehDx;
    d.dRadius = radius;
    d.dDichte = dichte;
    d.dTrefferEffekt = trefferEffekt;
    d.sInfo1 = info1;
    return d;
}

const CQDefAreaGrv kKatalog[] = {
    Record("ASTEROID.SCHROTT", 0, 1005, -1, 0, 1111.1, 8.0, 7.86, 0.9, "Schrott"),
    Record("ASTEROID.SCHROTT1", 0, 1005, -1, 0, 1111.1, 4.0, 7.86, 0.9, "Schrott"),
    Record("ASTEROID.FELS", 0, 1003, 13, 300, 0.0, 20.0, 3.0, 0.9, "Asteroid"),
    Record("ASTEROID.KIESEL.ZUFALL", 0, 1003, -1, 0, 1111.1, 12.0, 2.0, 0.0, "Asteroid"),
    Record("PLANET.ERDE", 1, 1101, 0, 200, 0.0, 64.0, 350.0, 0.18, "Planet"),
    Record("GRAVITATOR.SONNE", 2, 1201, 0, 150, 0.0, 200.0, 26000.0, 0.008, "Sonne"),
};

}  // namespace

const CQDefAreaGrv* FindeDefAreaGrv(const CQString& typName) {
    for (const CQDefAreaGrv& d : kKatalog)
        if (d.sName == typName) return &d;
    return nullptr;
}
