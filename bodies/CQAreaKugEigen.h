#pragma once
// The behaviour object of a projectile: the table of its twelve kinds,
// applied at launch, and the look that follows speed, age, condition and
// zoom every frame. It stores nothing of its own.

#include <cstdint>

#include "base/CQFreiListe.h"
#include "base/CQObjekt.h"

class CQAreaKug;

class CQAreaKugEigen : public CQObjekt, public CQAusFreiListe<CQAreaKugEigen> {
public:
    // Weapon rounds age from one kind into the next.
    enum : int32_t { RoterDrachen = 101, GelberTeufel = 102, BlauerGlueher = 103 };
    static constexpr int32_t kPartikelLetzter = 10008;  // the fusion particle

    CQAreaKugEigen() { Ruecksetzen(); }
    // With a projectile, its kind's row of the table is applied; an unknown
    // kind leaves it gone.
    explicit CQAreaKugEigen(CQAreaKug* kug);

    // The look of the frame; nothing without a projectile.
    void Aktualisiere();

    CQAreaKug* GibProjektil() const { return pProjektil; }
    void SetzeProjektil(CQAreaKug* kug) { pProjektil = kug; }

private:
    void Ruecksetzen() { KlassenName = "CQAreaKugEigen"; }
    void WendeTypTabelleAn();

    CQAreaKug* pProjektil = nullptr;  // not owned, not stored
};
