#pragma once
// Stands in for a craft's jump drive: kept through the record with its own
// mass and stored energy (both 0); it does not jump.

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"

class CQMobile;

class CQSprung : public CQObjekt {
public:
    CQSprung();
    explicit CQSprung(CQMobile* mobil);

    // Mass, then stored energy.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // Clears the jump state.
    void Ruecksetzen() {}
    // Charging of one unpaused frame; the stand-in stores nothing.
    void LadeEnergie() {}

    void SetzeMobil(CQMobile* mobil) { pMobil = mobil; }
    CQMobile* GibMobil() const { return pMobil; }
    double GibMasse() const { return dMasse; }
    double GibEnergie() const { return dEnergie; }
    // Energy as a share of the maximum; the stand-in has none and keeps 0.
    void SetzeLadung(double) {}
    // The jump drive's state and check texts beside the player's craft; they
    // show nothing.
    void InfoText() const {}
    void PruefText() const {}
    // The time left in hyperspace beside the stowed player's craft; shows
    // nothing.
    void HyperRaumZeitText() const {}

    // A jump waiting for the stow countdown to end; the craft then comes
    // out at the target point. Not stored: the stand-in never starts one.
    bool IstAnstehend() const { return bAnstehend; }
    void SetzeAnstehend(bool an) { bAnstehend = an; }
    const CQPunkt& GibZielPunkt() const { return ptZiel; }
    void SetzeZielPunkt(const CQPunkt& ziel) { ptZiel = ziel; }

private:
    CQMobile* pMobil = nullptr;  // not owned, not stored
    double dMasse = 0.0;
    double dEnergie = 0.0;
    bool bAnstehend = false;
    CQPunkt ptZiel;
};
