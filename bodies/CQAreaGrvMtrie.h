#pragma once
// Matter of a celestial body: its Roche limits, the rings of energy balls
// about it, the exchange step toward its compressed density, fusion with a
// body it met, the take-up of a craft it swallowed and matter ejection. It
// keeps no state besides its body and stores nothing.

#include "base/CQObjekt.h"

class CQAreaGrv;
class CQAreaMbl;

class CQAreaGrvMtrie : public CQObjekt {
public:
    CQAreaGrvMtrie() { KlassenName = "CQAreaGrvMtrie"; }
    ~CQAreaGrvMtrie() override { pBesitzer = nullptr; }

    void SetzBesitzer(CQAreaGrv* besitzer) { pBesitzer = besitzer; }
    CQAreaGrv* GibBesitzer() const { return pBesitzer; }

    // The body's two Roche limits from its radius and density; any flag but
    // 1 leaves limits already known.
    void BerechneRocheGrenzen(int flag);
    // The body's limits, -1 without (or without a body).
    double GibRocheInnen() const;
    double GibRocheAussen() const;
    // The kinds regenerate themselves.
    bool UebernimmtRegeneration() const { return false; }
    // The exchange step: the density moves to the compressed density; true
    // when it asked for an explosion.
    bool Verdichte();
    // The heavier body (or a megagrav) absorbs the other; equal masses: the
    // other absorbs. Where the edition fuses physically, Verschmelze does
    // the rest; else two number bodies in contact merge their numbers, or
    // the masses add up at the absorber's radius.
    void Fusion(CQAreaGrv* anderer);
    // The body swallows the craft.
    void TauscheMitMbl(CQAreaMbl* mbl);
    // Throws matter off a body that spins or moves too fast; *masse <= 0
    // lets the body decide how much. True only when it dissolved the body.
    bool MaterieAuswurf(double* masse);
    // Rings of energy balls on orbits about a planet, gravitator or
    // megagrav; umlaufSinn as for the registry's groups.
    void ErzeugeRinge(bool umlaufSinn);

private:
    // The physical fusion of this body b with anderer, s absorbing a: the
    // impulse unless a megagrav takes part, sounds and debris, then with
    // matter on the mass sum, compaction, the radius for it, the angular
    // momentum kept and the shift to the common centre of mass.
    void Verschmelze(CQAreaGrv& b, CQAreaGrv& anderer, CQAreaGrv& s, CQAreaGrv& a);
    // Spin of the body b for the angular momentum drall at radius r and
    // mass m after a take-up, none without either; held below the speed
    // limit less the body's speed at the surface (then the body leaves the
    // field); a spin at the random marker or above is drawn anew.
    static void SetzeDrallNachAufnahme(CQAreaGrv* b, double drall, double r, double m);

    CQAreaGrv* pBesitzer = nullptr;  // not owned, not stored
};
