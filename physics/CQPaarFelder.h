#pragma once
// The body-body pass of the gravity and collision phase on gathered arrays:
// each celestial body's hot fields (position, velocity, mass, radius,
// switches, its nearby slots) are read once into contiguous arrays, the
// pairs run over them in the list's order, and what changed goes back to the
// bodies once. A pair the arrays cannot decide alone (a candidate for
// contact, a megagrav, a coupled body) goes to the general pair routine; its
// two bodies are written back before and read again after, so every pair
// sees the speeds the earlier pairs left, as in the general walk.

#include <cstdint>
#include <functional>
#include <list>
#include <vector>

#include "physics/CQFeldBewegung.h"

class CQAreaGrv;
class CQTamerixArea;
class CQTamerixAreaObj;
class CQNaheObjekte;
class NachbarPeilung;

class CQPaarFelder : private CQFeldBewegung {
public:
    // The general routine for the pair (owner, partner), with the registry's
    // consequences and its pair count.
    using Allgemein = std::function<void(CQAreaGrv*, CQAreaGrv*)>;

    // Whether the arrays can run the pass: not with relativistic gravity
    // impulses, which go through each body's own routine.
    static bool Moeglich(const CQTamerixArea* area);
    // Pass 1 over the list; the pairs decided here are added to paarZahl.
    void KoerperPaare(const std::list<CQAreaGrv*>& liste, const CQTamerixAreaObj& reg, const CQTamerixArea& area,
                      int64_t& paarZahl, const Allgemein& allgemein);

private:
    // Nearby slots per body: asteroid, planet, gravitator, and one that
    // never stores (a recorder without list, a type without slot).
    static constexpr size_t kSlots = 4;
    // Switches of a body, as bits of one word.
    enum : uint32_t {
        ZTeil = 1u << 0,       // alive and started
        ZAktiv = 1u << 1,
        ZAllgemein = 1u << 2,  // its pairs go to the general routine
        ZKontakt = 1u << 3,
        ZSchwer = 1u << 4,     // effective mass above the routine's minimum
        ZBekannt = 1u << 5,    // geschw holds the exact speed
    };
    // What goes back to a body.
    enum : uint32_t { NeuV = 1u << 0, NeuG = 1u << 1, NeuK = 1u << 2 };

    void Leeren();
    void Sammle(CQAreaGrv* g);  // appends one body
    void Lies(size_t i);        // body i again from its object
    void Schreibe(size_t i);    // body i back, where it changed
    // The exact speed, taken once after each change.
    double Geschwindigkeit(size_t i);
    // The velocity change of body i, cut at the speed limit by the body's own
    // routine; b its length.
    void Impuls(size_t i, double dx, double dy, double b);
    // The threshold of slot s of body i: a partner at this distance or beyond
    // (other than the slot's) changes nothing; below it Melde decides.
    void Schwelle(size_t s);
    // Records o in r's nearby list, as the general routine does for two free
    // celestial bodies without contact.
    void Melde(size_t r, size_t o, double d, NachbarPeilung& peilung, bool zurueck);

    const CQTamerixAreaObj* pReg = nullptr;
    const CQTamerixArea* pArea = nullptr;
    double dGrenze2 = 0.0;  // the speed limit squared

    std::vector<CQAreaGrv*> koerper;  // with their motion in the base; geschw exact while ZBekannt
    std::vector<double> masse, radius, gravX, gravY;
    std::vector<int32_t> gruppe;
    std::vector<uint32_t> id;
    std::vector<uint32_t> zustand, neu;
    std::vector<uint32_t> slotArt;  // own slot in a recorder's list, kSlots - 1 for none
    std::vector<CQNaheObjekte*> nahe;
    std::vector<uint32_t> slotId;  // kSlots per body
    std::vector<double> slotAbstand, schwelle;
    std::vector<uint32_t> slotGefunden;  // the slot's id was found in the registry this walk
};
