#pragma once
// The special behaviour of a craft: every craft owns one. Keeps the state of
// the approach step and the definition in use while the type is applied.

#include <cstdint>

#include "base/CQObjekt.h"

class CQAreaMbl;
struct CQDefAreaMbl;

class CQAreaMblEigen : public CQObjekt {
public:
    CQAreaMblEigen() { Ruecksetzen(); }
    ~CQAreaMblEigen() override { pMobil = nullptr; }

    // Approach reference distance (8 bytes), approach braking flag (1 byte).
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // Class name, no craft or definition, approach state 0.
    void Ruecksetzen();

    void SetzeAreaMbl(CQAreaMbl* mobil) { pMobil = mobil; }
    CQAreaMbl* GibAreaMbl() const { return pMobil; }
    // Set only while the craft's type is being applied.
    void SetzeDef(const CQDefAreaMbl* def) { pDef = def; }
    const CQDefAreaMbl* GibDef() const { return pDef; }

    // Field units.
    double GibAnflugAbstand() const { return dAnflugAbstand; }
    void SetzeAnflugAbstand(double abstand) { dAnflugAbstand = abstand; }
    bool IstAnflugBremsen() const { return bAnflugBremsen != 0; }
    void SetzeAnflugBremsen(bool an) { bAnflugBremsen = an ? 1 : 0; }

private:
    CQAreaMbl* pMobil = nullptr;           // not owned, not stored
    const CQDefAreaMbl* pDef = nullptr;    // not owned, not stored
    double dAnflugAbstand = 0.0;
    uint8_t bAnflugBremsen = 0;
};
