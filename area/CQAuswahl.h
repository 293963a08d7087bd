#pragma once
// Selection tools of an object registry; the tools join with the mouse input.
// Stands in for the selection: an active switch and the selected ids, which
// only a caller sets.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/CQObjekt.h"

class CQTamerixAreaObj;

class CQAuswahl : public CQObjekt {
public:
    explicit CQAuswahl(CQTamerixAreaObj* besitzer = nullptr) : pBesitzer(besitzer) { KlassenName = "CQAuswahl"; }

    void SetzBesitzer(CQTamerixAreaObj* besitzer) { pBesitzer = besitzer; }
    CQTamerixAreaObj* GibBesitzer() const { return pBesitzer; }

    bool IstAktiv() const { return bAktiv != 0; }
    void SetzAktiv(bool an) { bAktiv = an ? 1 : 0; }
    void AddId(uint32_t id) { aIds.push_back(id); }
    bool Enthaelt(uint32_t id) const { return std::find(aIds.begin(), aIds.end(), id) != aIds.end(); }

private:
    CQTamerixAreaObj* pBesitzer = nullptr;  // not owned
    std::vector<uint32_t> aIds;             // not stored
    uint8_t bAktiv = 0;                     // not stored
};
