#pragma once
// The pairwise impulse object of a moving body: its partner in the gravity
// and collision phase. Only its data and record so far.

#include <cstdint>

#include "base/CQObjekt.h"

class CQMobile;

class CQMobGravImp : public CQObjekt {
public:
    CQMobGravImp() { Ruecksetzen(); }
    explicit CQMobGravImp(CQMobile* besitzer) : CQMobGravImp() { pBesitzer = besitzer; }
    CQMobGravImp(const CQMobGravImp&) = delete;
    CQMobGravImp& operator=(const CQMobGravImp&) = delete;

    // Class name; owner, step count and impact value cleared.
    void Ruecksetzen();

    // lSimpsonSchritte, dStossWert; the owner is not stored.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    CQMobile* GibBesitzer() const { return pBesitzer; }
    void SetzeBesitzer(CQMobile* besitzer) { pBesitzer = besitzer; }
    int32_t GibSimpsonSchritte() const { return lSimpsonSchritte; }
    double GibStossWert() const { return dStossWert; }

    int32_t lSimpsonSchritte = 0;  // 2 to 12 after a relativistic change
    double dStossWert = 0.0;       // last impact exchange

private:
    CQMobile* pBesitzer = nullptr;  // not owned, not stored
};
