#pragma once
// Matter of a celestial body: rings, energy balls, matter exchange. Stands in
// for the matter object; it stores nothing, has no Roche limits (-1) and
// exchanges and fuses nothing.

#include "base/CQObjekt.h"

class CQAreaGrv;
class CQAreaMbl;

class CQAreaGrvMtrie : public CQObjekt {
public:
    CQAreaGrvMtrie() { KlassenName = "CQAreaGrvMtrie"; }

    void SetzBesitzer(CQAreaGrv* besitzer) { pBesitzer = besitzer; }
    CQAreaGrv* GibBesitzer() const { return pBesitzer; }

    // Roche limits from the body's size and density; flag 1: also the rings.
    void BerechneRocheGrenzen(int /*flag*/) {}
    double GibRocheInnen() const { return -1.0; }
    double GibRocheAussen() const { return -1.0; }
    // True when the matter object runs the body's regeneration itself.
    bool UebernimmtRegeneration() const { return false; }
    // Matter exchange with the bodies met this frame.
    void Austausch() {}
    void Fusion(CQAreaGrv* /*partner*/) {}
    void AustauschMbl(CQAreaMbl* /*mbl*/) {}
    // Stands in for the ejection of matter from a body that spins or moves
    // too fast; *masse <= 0 lets the body decide. Throws nothing, false.
    bool MaterieAuswurf(double* /*masse*/) { return false; }
    // Stands in for the rings and energy balls about the body made from its
    // matter radii; makes none.
    void ErzeugeRinge(bool /*schalter*/) {}

private:
    CQAreaGrv* pBesitzer = nullptr;  // not owned, not stored
};
