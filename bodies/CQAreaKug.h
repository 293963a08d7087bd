#pragma once
// A projectile; kinds from 10000 up are particles.

#include <cstdint>

#include "physics/CQMobile.h"

class CQAreaKug : public CQMobile {
public:
    CQAreaKug() { KlassenName = "CQAreaKug"; }
    // Kind 0 becomes a random particle kind 10000 ... 10007. Lifetime in
    // frames: 0 and 1 one frame, -1 endless, -2 19200, other negative values
    // a random lifetime between half their magnitude and their magnitude;
    // particles live a random share of it.
    CQAreaKug(CQTamerixArea* area, int32_t art, const CQPunkt& position, double richtung,
              double geschw, int32_t lebensDauer);

    // The registry entry (id map only below kind 10000); nothing while the
    // registry is not built.
    void TrageKugEin();

    bool IstPartikel() const { return lTypus >= TypPartikel; }
    // Mass = volume × density; the largest mass so far is kept.
    void SetzeDichte(double dichte) {
        dMasse = dVolumen * dichte;
        if (dMasse > dMasseMax) dMasseMax = dMasse;
    }

    uint32_t GibUrsprungId() const { return lUrsprungId; }
    void SetzUrsprungId(uint32_t id) { lUrsprungId = id; }

protected:
    uint32_t lUrsprungId = 0;     // 0: none
};
