#pragma once
// Craft types of the tests in the area's catalogue: a record of the type
// name and code that leaves everything else as a new craft has it (radius,
// texts, turn rate, repair, collision factor, no radar range), filled
// further by the test.

#include <cstdint>
#include <initializer_list>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPunkt.h"
#include "craft/CQAreaMblAkku.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "defs/CQDefAreaMbl.h"

// A new record of the area's registry; the caller fills it and hands it to
// TrageTypEin.
inline CQDefAreaMbl* NeuerTyp(CQTamerixArea& area, const char* typName, int32_t typ) {
    auto* def = new CQDefAreaMbl(area.HolAreaObj());
    def->sTypName = typName;
    def->lTyp = typ;
    def->sInfo1 = "";
    def->sInfo2 = "";
    def->sName = "";
    def->dRadius = 1.0;
    def->dAutoReparatur = 0.0;
    def->dStossKM = area.GibStosszahlAreaMobil();
    def->dRadarRadiusPowFak = 0.0;  // no radar range, so no radar load
    return def;
}

// The catalogue takes the record.
inline void TrageTypEin(CQTamerixArea& area, CQDefAreaMbl* def) {
    area.HolAreaObj()->HolDefAreaMbl()->AddKatalog(def);
}

inline void TrageTypEin(CQTamerixArea& area, const char* typName, int32_t typ) {
    TrageTypEin(area, NeuerTyp(area, typName, typ));
}

// The crew factor that gives compartments of the volume on a craft of the
// radius the crew.
inline double BesatzungsFaktor(double volumen, double radius, int32_t besatzung) {
    return besatzung / (volumen / (radius + 6.0) + 3.0);
}

// Points at (x, y) relative to the craft, each with its radius.
struct MblZelle {
    double x;
    double y;
    double r;
};
inline CQPunktFolge* Zellen(std::initializer_list<MblZelle> zellen) {
    auto* folge = new CQPunktFolge;
    for (const MblZelle& z : zellen) {
        auto* p = new CQPunkt(z.x, z.y);
        p->SetzeRadius(z.r);
        folge->push_back(p);
    }
    return folge;
}

// A small flyer: hull, fusion plant with two fuel and two battery cells, a
// normal engine with two units and two tank cells.
inline void RuesteFliegerAus(CQDefAreaMbl* def) {
    def->lHulleTyp = 6;
    def->dHulleWert1 = 2.5;
    def->dHulleWert2 = -4.0;
    def->dHulleVolumen = 200.0;
    def->lKraftWerkTyp = CQAreaMblAkku::Fusion;
    def->dKraftWerkWert1 = 12.0;
    def->dKraftWerkWert2 = 4.0;
    def->dKraftWerkWert3 = 2.0;
    def->dKraftWerkWert4 = 50.0;
    def->SetzKraftWerkPunkte(Zellen({{-5.0, 5.0, 5.0}, {-5.0, -5.0, 5.0}}));
    def->dKraftWerkWert5 = 2.0;
    def->dKraftWerkWert7 = 4.0;
    def->SetzAkkuPunkte(Zellen({{5.0, 3.0, 2.0}, {5.0, -3.0, 2.0}}));
    def->lTreibWerkTyp = CQAreaMblTreibWerk::kTypNormal;
    def->dTreibWerkWert1 = 4.0;
    def->dTreibWerkWert2 = 6.0;
    def->dTreibWerkWert3 = 3.0;
    def->SetzTreibWerkPunkte(Zellen({{-12.0, 2.0, 2.0}, {-12.0, -2.0, 2.0}}));
    def->dTankWert1 = 2.0;
    def->dTankWert2 = 40.0;
    def->SetzTankPunkte(Zellen({{0.0, 6.0, 4.0}, {0.0, -6.0, 4.0}}));
}
