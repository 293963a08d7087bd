#pragma once
// A craft of the play area.

#include <cstdint>

#include "physics/CQMobile.h"

class CQAreaMbl : public CQMobile {
public:
    CQAreaMbl() { KlassenName = "CQAreaMbl"; }
    // A craft of the party and type; enters itself into the registry's craft
    // list once equipped.
    CQAreaMbl(CQTamerixArea* area, int32_t partei, const CQString& typName);

    // The registry entry; nothing while the registry is not built.
    void TrageMblEin();

    // The player's craft.
    bool IstAreaMobil() const { return bAreaMobil != 0; }
    void SetzAreaMobil(bool an) { bAreaMobil = an ? 1 : 0; }

    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

protected:
    uint8_t bAreaMobil = 0;
};
