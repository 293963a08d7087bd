#pragma once
// Stands in for a craft's crew compartments: condition, mass, specific mass
// (compartment mass per unit of its mass value), the crew total and the
// damage marks.

#include <cstdint>

#include "base/CQObjekt.h"

class CQAreaMbl;
class CQZustand;

class CQAreaMblAbteilungen : public CQObjekt {
public:
    CQAreaMblAbteilungen();
    CQAreaMblAbteilungen(CQAreaMbl* mobil, double masse, double spezMasse, int32_t besatzung);
    ~CQAreaMblAbteilungen() override;
    CQAreaMblAbteilungen(const CQAreaMblAbteilungen&) = delete;
    CQAreaMblAbteilungen& operator=(const CQAreaMblAbteilungen&) = delete;

    // Damage marks as an owned part, condition, mass, specific mass, crew.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    void SetzeAreaMbl(CQAreaMbl* mobil) { pMobil = mobil; }
    CQAreaMbl* GibAreaMbl() const { return pMobil; }

    double GibZustand() const { return dZustand; }
    void SetzeZustand(double zustand) { dZustand = zustand; }
    double GibMasse() const { return dMasse; }
    double GibSpezMasse() const { return dSpezMasse; }
    int32_t GibBesatzung() const { return lBesatzung; }
    CQZustand* GibSchaden() const { return pSchaden; }

private:
    CQAreaMbl* pMobil = nullptr;    // not owned, not stored
    CQZustand* pSchaden = nullptr;  // owned
    double dZustand = 1.0;
    double dMasse = 0.0;
    double dSpezMasse = 0.0;
    int32_t lBesatzung = 0;
};
