#pragma once
// Craft types: a definition and the step that turns it into a craft. Stands
// in for the type catalogue and the craft builders: a definition sets the
// type code and type values and builds the hull and the crew compartments.

#include <cstdint>
#include <vector>

#include "base/CQString.h"

class CQAreaMbl;

struct CQDefAreaMbl {
    CQString sName;
    int32_t lTypus = 0;
    double dSchubWinkel = 0.0;        // radians from the orientation
    double dRadarEnergieFak = 1.0;
    double dAutoReparatur = 0.0;      // condition per frame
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

    // Type code with its display values, type values, hull, compartments.
    static void WendeAn(const CQDefAreaMbl& def, CQAreaMbl* mobil);
};

// The craft types of a play area: a few built-in plain types (type code 0,
// no parts) and those entered.
class CQDefAreaMblKatalog {
public:
    CQDefAreaMblKatalog();
    // By exact name, the entered ones first; null when none.
    const CQDefAreaMbl* Finde(const CQString& name) const;
    // Replaces an entry of the same name.
    void TrageEin(const CQDefAreaMbl& def);

private:
    std::vector<CQDefAreaMbl> aTypen;
};
