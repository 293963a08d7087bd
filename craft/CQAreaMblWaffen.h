#pragma once
// Stands in for a craft's weapons: a fire command is recorded, nothing is
// fired.

#include <cstdint>

class CQAreaMblWaffen {
public:
    // Unit selector (0: all units) and factor of the last command.
    void Feuer(int32_t einheit, double faktor) {
        ++lFeuerZahl;
        lEinheit = einheit;
        dFaktor = faktor;
    }
    int32_t GibFeuerZahl() const { return lFeuerZahl; }
    int32_t GibEinheit() const { return lEinheit; }
    double GibFaktor() const { return dFaktor; }

private:
    int32_t lFeuerZahl = 0;
    int32_t lEinheit = 0;
    double dFaktor = 0.0;
};
