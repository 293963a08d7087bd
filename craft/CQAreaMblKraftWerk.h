#pragma once
// Stands in for a craft's power plant: its own condition and mass, and the
// battery bank it owns; produces nothing.

#include "base/CQObjekt.h"

class CQAreaMbl;
class CQAreaMblAkku;

class CQAreaMblKraftWerk : public CQObjekt {
public:
    CQAreaMblKraftWerk();
    explicit CQAreaMblKraftWerk(CQAreaMbl* mobil);
    ~CQAreaMblKraftWerk() override;
    CQAreaMblKraftWerk(const CQAreaMblKraftWerk&) = delete;
    CQAreaMblKraftWerk& operator=(const CQAreaMblKraftWerk&) = delete;

    // Condition, mass, then the battery bank as an owned part.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // Back reference, passed on to the battery bank.
    void SetzeAreaMbl(CQAreaMbl* mobil);
    CQAreaMbl* GibAreaMbl() const { return pMobil; }

    // The plant's own condition: 1.0 while the craft takes no damage, else
    // the value held in [0.01, 1].
    double GibZustand() const { return dZustand; }
    void SetzeZustand(double zustand);
    // The value as it stands, for the craft's condition steps.
    void SetzeZustandDirekt(double zustand) { dZustand = zustand; }

    // The plant alone, without battery and fuel.
    double GibMasse() const { return dMasse; }
    void SetzeMasse(double masse) { dMasse = masse; }

    // Owned; setting deletes the old bank.
    CQAreaMblAkku* GibAkku() const { return pAkku; }
    void SetzeAkku(CQAreaMblAkku* akku);

private:
    CQAreaMbl* pMobil = nullptr;     // not owned, not stored
    CQAreaMblAkku* pAkku = nullptr;  // owned
    double dZustand = 1.0;
    double dMasse = 0.0;
};
