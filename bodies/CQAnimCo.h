#pragma once
// Stands in for the animation container of an object registry: keeps the FE
// explosions handed to it and counts them; animates nothing.

#include <cstdint>
#include <vector>

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"

class CQTamerixAreaObj;

// An FE explosion: rings of particles around a centre. Holds its values;
// emits nothing.
class CQAnimCoKugExploFE : public CQObjekt {
public:
    CQAnimCoKugExploFE() { KlassenName = "CQAnimCoKugExploFE"; }

    int32_t lUrheber = 0;          // id of the exploding object
    int32_t lProSchritt = 0;       // draws per step
    int32_t lRest = 0;             // particles left
    int32_t lLeben = 0;            // base lifetime, frames
    int32_t lRingGroesse = 0;      // angular divisor
    int32_t lRing = 0;             // ring index
    int32_t lRingZahl = 0;
    uint32_t lStartFrame = 0;      // area frame
    double dRadius = 0.0;          // smallest start distance from the centre
    double dRichtung = 0.0;        // carried direction, radians
    double dGeschw = 0.0;          // carried speed
    double dTeilchenGeschw = 0.0;
    double dRandGeschw = 0.0;
    CQPunkt ptMitte;
    CQPunkt ptPunkt;               // the first bearing points at it
};

class CQAnimCo : public CQObjekt {
public:
    CQAnimCo() { KlassenName = "CQAnimCo"; }
    ~CQAnimCo() override {
        for (CQAnimCoKugExploFE* e : aExploFE) delete e;
    }
    CQAnimCo(const CQAnimCo&) = delete;
    CQAnimCo& operator=(const CQAnimCo&) = delete;

    void Init(CQTamerixAreaObj* registry) { pAreaObj = registry; }
    CQTamerixAreaObj* GibAreaObj() const { return pAreaObj; }

    // Elements of all lists together; creators add only below 800.
    int32_t GibAnzahl() const { return static_cast<int32_t>(aExploFE.size()); }
    // Takes the element, at the end of the FE list.
    void HaengeAn(CQAnimCoKugExploFE* element) {
        if (element) aExploFE.push_back(element);
    }
    const std::vector<CQAnimCoKugExploFE*>& GibExploFE() const { return aExploFE; }

    // Number of elements handled.
    int Schritt() { return 0; }
    void Bewege() {}

private:
    CQTamerixAreaObj* pAreaObj = nullptr;  // not owned
    std::vector<CQAnimCoKugExploFE*> aExploFE;  // owned
};
