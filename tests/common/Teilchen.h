#pragma once
// The particles an effect left in the registry: all of them, and how many
// lie within a distance of a point.

#include <cstddef>
#include <vector>

#include "area/CQTamerixAreaObj.h"
#include "base/CQPunkt.h"
#include "bodies/CQAreaKug.h"

inline std::vector<const CQAreaKug*> Teilchen(const CQTamerixAreaObj& reg) {
    std::vector<const CQAreaKug*> liste;
    for (const CQAreaKug* k : reg.GibKugListe())
        if (k->IstPartikel()) liste.push_back(k);
    return liste;
}

inline std::size_t TeilchenZahl(const CQTamerixAreaObj& reg) { return Teilchen(reg).size(); }

// Particles farther than the distance from the point.
inline std::size_t TeilchenAusserhalb(const CQTamerixAreaObj& reg, const CQPunkt& punkt, double abstand) {
    std::size_t n = 0;
    for (const CQAreaKug* k : Teilchen(reg))
        if (k->GibPosition().Abstand(punkt) > abstand) ++n;
    return n;
}
