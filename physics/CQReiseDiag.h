#pragma once
// Stands in for a craft's travel diagram: kept through the record, with no
// fields of its own.

#include "base/CQObjekt.h"

class CQMobile;

class CQReiseDiag : public CQObjekt {
public:
    CQReiseDiag() { KlassenName = "CQReiseDiag"; }

    void SetzeMobil(CQMobile* mobil) { pMobil = mobil; }
    CQMobile* GibMobil() const { return pMobil; }

private:
    CQMobile* pMobil = nullptr;  // not owned, not stored
};
