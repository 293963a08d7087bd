#pragma once
// Craft types: a definition and the step that turns it into a craft. Stands
// in for the type catalogue and the craft builders: a definition sets the
// type code and type values and builds the hull, the crew compartments, the
// power plant and the engine.

#include <cstdint>
#include <vector>

#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQAreaMbl;

struct CQDefAreaMblAlt {
    CQString sName;
    int32_t lTypus = 0;
    double dSchubWinkel = 0.0;        // radians from the orientation
    double dRadarEnergieFak = 1.0;
    double dAutoReparatur = 0.0;      // condition per frame
    double dRadius = 0.0;             // field units; 0 leaves the craft's
    CQString sInfo1;                  // info texts; empty ones leave the craft's
    CQString sInfo2;
    // Hull, only for a structure volume above 0.
    int32_t lHullTyp = 0;
    double dHullWert1 = 0.0;
    double dHullWert2 = 0.0;
    double dStrukturVolumen = 0.0;
    // Crew compartments, only for a compartment volume above 0.
    double dAbteilVolumen = 0.0;
    double dAbteilMasse = 0.0;
    double dAbteilSpezMasse = 0.0;
    int32_t lBesatzung = 0;
    // Power plant, only for a kind above 0 (1 fission, 2 fusion, 3
    // antimatter): sizes, fuel tank cells and battery cells (points relative
    // to the craft, with their radius).
    int32_t lKraftWerkArt = 0;
    double dKraftWerkGroesse = 0.0;
    double dKraftWerkZellGroesse = 0.0;
    double dKwTankZellGroesse = 0.0;
    double dKwTankZellVolumen = 0.0;
    double dKwTankProzent = 100.0;
    std::vector<CQPunkt> aKwTankZellen;
    double dAkkuZellRadius = 0.0;
    double dAkkuZellVolumen = 0.0;
    double dAkkuProzent = 0.0;
    std::vector<CQPunkt> aAkkuZellen;
    // Engine, only for a type above 0 and a craft with a power plant: the
    // two engine values, unit size and points, the tank cells.
    int32_t lTreibWerkTyp = 0;
    double dTreibWerkWertA = 0.0;
    double dTreibWerkWertB = 0.0;
    double dTreibWerkEinheit = 0.0;
    std::vector<CQPunkt> aTreibWerkEinheiten;
    double dTwTankZellGroesse = 0.0;
    double dTwTankZellVolumen = 0.0;
    std::vector<CQPunkt> aTwTankZellen;
    bool bBooster = false;

    // Type code with its display values, type values, hull, compartments,
    // power plant and engine (unlimited fuel by the area's switch).
    static void WendeAn(const CQDefAreaMblAlt& def, CQAreaMbl* mobil);
};

// The craft types of a play area: a few built-in plain types (type code 0,
// no parts), the launched rocket and probe, and those entered.
class CQDefAreaMblKatalog {
public:
    CQDefAreaMblKatalog();
    // By exact name, the entered ones first; null when none.
    const CQDefAreaMblAlt* Finde(const CQString& name) const;
    // Replaces an entry of the same name.
    void TrageEin(const CQDefAreaMblAlt& def);

private:
    std::vector<CQDefAreaMblAlt> aTypen;
};
