#pragma once
// The animation container of an object registry with its five lists, and
// the FE explosion element. Stands in for the effect animations: the
// elements are kept, counted, stored and loaded, but nothing is animated.

#include <cstdint>
#include <list>
#include <vector>

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"

class CQAreaGrv;
class CQTamerixAreaObj;

// An FE explosion: particles leave the centre ring by ring.
class CQAnimCoKugExploFE : public CQObjekt {
public:
    CQAnimCoKugExploFE() { KlassenName = "CQAnimCoKugExploFE"; }

    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    int32_t lUrsprungId = 0;      // the exploding object; its particles carry the id
    int32_t lAnzahl = 0;          // draws per step
    int32_t lRest = 0;            // particles left; finished below 1
    int32_t lLebensDauer = 0;     // frames
    int32_t lRingGroesse = 0;     // angular divisor
    int32_t lRingIndex = 0;
    int32_t lRingZahl = 0;
    int32_t lStartFrame = 0;      // the area's frame counter, compared unsigned
    double dRadius = 0.0;         // smallest start distance from the centre
    double dTraegerRichtung = 0.0;
    double dTraegerGeschw = 0.0;
    double dGeschw = 0.0;         // particle speed
    double dRandGeschw = 0.0;
    CQPunkt ptZentrum;
    CQPunkt ptPunkt;              // the first bearing points from the centre to it
};

class CQAnimCo : public CQObjekt {
public:
    // Creators add only while the lists hold fewer elements together.
    static constexpr int32_t kHoechstZahl = 800;

    CQAnimCo() { KlassenName = "CQAnimCo"; }
    ~CQAnimCo() override;
    CQAnimCo(const CQAnimCo&) = delete;
    CQAnimCo& operator=(const CQAnimCo&) = delete;

    void Speichern(CQBinOStream& os) const override;
    // Appends to the lists; an element class the factory does not know ends
    // the program with 1002.
    void Laden(CQBinIStream& is) override;

    void Init(CQTamerixAreaObj* registry) { pAreaObj = registry; }
    CQTamerixAreaObj* GibAreaObj() const { return pAreaObj; }

    // Elements of the five lists together.
    int32_t GibAnzahl() const;
    // Takes the element over, at the back of its list.
    void AddExploFE(CQAnimCoKugExploFE* element) { aExploFE.push_back(element); }
    const std::vector<CQAnimCoKugExploFE*>& GibExploFE() const { return aExploFE; }

    // Number of elements handled.
    int Schritt() { return 0; }
    void Bewege() {}
    // The particles' pull toward the bodies; there are no particles to pull.
    void Gravitation(const std::list<CQAreaGrv*>& /*koerper*/) {}

private:
    CQTamerixAreaObj* pAreaObj = nullptr;  // not owned
    // Radial, FI, FE, craft-impact and body-impact animations, owned; only
    // the FE elements have a class so far.
    std::vector<CQObjekt*> aExplo;
    std::vector<CQObjekt*> aExploFI;
    std::vector<CQAnimCoKugExploFE*> aExploFE;
    std::vector<CQObjekt*> aTrfrMbl;
    std::vector<CQObjekt*> aTrfrGrv;
    int32_t lZyklus = 0;      // the list the next step serves
    int32_t lLetzteLuecke = 0;  // frame slack, ms; only stored
};
