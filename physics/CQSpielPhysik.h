#pragma once
// The play area's formula object: gravitational constant and impact results.

#include "base/CQObjekt.h"

class CQTamerixArea;

class CQSpielPhysik : public CQObjekt {
public:
    CQSpielPhysik();

    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // Class name again, area pointer cleared.
    void Ruecksetzen();
    // The area's set-up: constants from its play field, results cleared.
    void SetzKonstanten(double g, double konstante2);
    void SetzArea(CQTamerixArea* area) { pArea = area; }
    CQTamerixArea* GibArea() const { return pArea; }

    CQTamerixArea* pArea = nullptr;  // not owned, not stored
    double dG = 6.67259e-6;
    double dKonstante2 = 567030.0;
    double dVx1 = 0;
    double dVy1 = 0;
    double dVx2 = 0;
    double dVy2 = 0;
    double dDreh1 = 0;
    double dDreh2 = 0;
    double dHebel = 0;
};
