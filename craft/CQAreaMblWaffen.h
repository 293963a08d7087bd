#pragma once
// Stands in for a craft's weapon bay: the bay's and its units' conditions
// and mass, its range, and a record of fire commands; nothing is fired.

#include <cstdint>
#include <vector>

#include "base/CQObjekt.h"
#include "base/CQString.h"

class CQAreaMbl;

class CQAreaMblWaffen : public CQObjekt {
public:
    CQAreaMblWaffen();
    explicit CQAreaMblWaffen(CQAreaMbl* mobil);
    ~CQAreaMblWaffen() override;

    // Conditions, destroyed flag, mass, range, then the unit conditions.
    void Speichern(CQBinOStream& os) const override;
    // At most as many units as the bytes left can hold.
    void Laden(CQBinIStream& is) override;

    void SetzeAreaMbl(CQAreaMbl* mobil) { pMobil = mobil; }
    CQAreaMbl* GibAreaMbl() const { return pMobil; }

    // Unit selector (0: all units) and factor of the last command.
    void Feuer(int32_t einheit, double faktor) {
        ++lFeuerZahl;
        lEinheit = einheit;
        dFaktor = faktor;
    }
    int32_t GibFeuerZahl() const { return lFeuerZahl; }
    int32_t GibEinheit() const { return lEinheit; }
    double GibFaktor() const { return dFaktor; }

    // Field units.
    double GibReichweite() const { return dReichweite; }
    void SetzeReichweite(double weite) { dReichweite = weite; }
    // Bay with units and rounds.
    double GibMasse() const { return dMasse; }
    void SetzeMasse(double masse) { dMasse = masse; }

    // The bay's own condition and the mean over it and its units.
    double GibZustand() const { return dZustand; }
    void SetzeZustandDirekt(double zustand) { dZustand = zustand; }
    double GibMittlererZustand() const { return dMittlererZustand; }
    // Bay and units to the condition; 1.0 while the craft takes no damage.
    void SetzeZustand(double zustand);
    // Mean of the bay's condition and its units'; both 1.0 while the craft
    // takes no damage.
    void AktualisiereZustand();
    // Every unit gone.
    void WaffenWerkZerstoert();
    // The unit at the position leaves the bay.
    void WaffeAusgefallen(int32_t nummer);
    bool IstZerstoert() const { return bZerstoert != 0; }
    void SetzeZerstoert(bool an) { bZerstoert = an ? 1 : 0; }
    // Civil until a military unit joins; paces the computer's fire.
    bool IstZivil() const { return bZivil != 0; }
    void SetzeZivil(bool an) { bZivil = an ? 1 : 0; }

    // Name of the craft's shape that shows the bay; a bay named "TRAKTOR"
    // is the craft's tractor. Not stored by this stand-in.
    const CQString& GibName() const { return sName; }
    void SetzeName(const CQString& name) { sName = name; }
    // Chosen by the craft every frame; 0 none. Not stored.
    uint32_t GibZiel() const { return lZiel; }
    void SetzeZiel(uint32_t id) { lZiel = id; }
    // Radians; -1 before a unit aimed. Not stored by this stand-in.
    double GibLetzterVorhalt() const { return dLetzterVorhalt; }
    void SetzeLetzterVorhalt(double winkel) { dLetzterVorhalt = winkel; }

    // A unit of the condition.
    void AddWaffe(double zustand) { aEinheiten.push_back(zustand); }
    std::vector<double>& GibEinheiten() { return aEinheiten; }
    const std::vector<double>& GibEinheiten() const { return aEinheiten; }

private:
    CQAreaMbl* pMobil = nullptr;      // not owned, not stored
    std::vector<double> aEinheiten;   // unit conditions, in list order
    double dZustand = 1.0;
    double dMittlererZustand = 1.0;
    double dMasse = 0.0;
    double dReichweite = 0.0;
    int32_t lFeuerZahl = 0;           // not stored
    int32_t lEinheit = 0;
    double dFaktor = 0.0;
    uint8_t bZerstoert = 0;
    CQString sName;
    uint32_t lZiel = 0;
    double dLetzterVorhalt = -1.0;
    uint8_t bZivil = 1;               // not stored
};
