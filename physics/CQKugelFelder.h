#pragma once
// The body-projectile and craft-projectile passes of the gravity and
// collision phase on gathered arrays: each particle's position, velocity and
// size are read once, every owner (a celestial body or a craft) runs over
// them in the list's order, and the changed velocities go back to the
// particles once. A pair the arrays cannot decide alone goes to the general
// pair routine: a candidate for contact (d below the contact distance), a
// ball (its switches, hit list and impact), an owner or particle of another
// area or of an unexpected kind. The particle is written back before and read
// again after, so every pair sees the velocity the earlier pairs left.

#include <cstdint>
#include <functional>
#include <list>
#include <vector>

#include "physics/CQFeldBewegung.h"

class CQAreaKug;
class CQMobile;
class CQTamerixArea;

class CQKugelFelder : private CQFeldBewegung {
public:
    // The general routine for the pair (owner, projectile), with the pair count.
    using Allgemein = std::function<void(CQMobile*, CQAreaKug*)>;

    // Reads the projectiles for one pass over owners.
    void Beginne(const std::list<CQAreaKug*>& liste, const CQTamerixArea& area);
    // Every pair of the owner, which takes part, with the projectiles in list
    // order, as long as the owner stays alive; the pairs decided here are
    // added to paarZahl, those handed on to allgemeinZahl.
    void Paare(CQMobile* besitzer, int64_t& paarZahl, int64_t& allgemeinZahl, const Allgemein& allgemein);
    // The changed velocities back to the projectiles.
    void Beende();

private:
    // Switches of a projectile, as bits of one word.
    enum : uint32_t {
        ZAktiv = 1u << 0,
        ZAllgemein = 1u << 1,  // its pairs go to the general routine
        ZBekannt = 1u << 2,    // geschw holds the exact speed
        ZNeuV = 1u << 3,       // the velocity changed here
    };

    void Sammle(CQAreaKug* k);
    void Lies(size_t j);
    void Schreibe(size_t j);
    double Geschwindigkeit(size_t j);
    // A pull (dx, dy) that takes projectile j beyond the speed limit.
    void Begrenze(size_t j, double dx, double dy);

    const std::list<CQAreaKug*>* pListe = nullptr;
    const CQTamerixArea* pArea = nullptr;
    double dG = 0.0;
    double dGrenze2 = 0.0;  // the speed limit squared
    double dLast = 1.0;     // the field's load factor, for the ranges
    bool bGravitation = false;

    std::vector<CQAreaKug*> kugel;  // with their motion in the base; geschw exact while ZBekannt
    std::vector<double> radius;  // at least 1.5
    std::vector<uint32_t> zustand;
};
