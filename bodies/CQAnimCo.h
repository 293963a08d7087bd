#pragma once
// The animation container of an object registry and its five element
// classes. An element is an emitter that launches particles from its point
// over many frames through the registry's launcher; it draws nothing.

#include <cstddef>
#include <cstdint>
#include <list>
#include <vector>

#include "base/CQFeldStrom.h"
#include "base/CQObjekt.h"
#include "base/CQPunkt.h"

class CQAreaGrv;
class CQTamerixAreaObj;

// A body that pulls on the animations this frame.
struct CQAnimZieher {
    double x = 0.0, y = 0.0;
    double dMG = 0.0;         // effective mass × G
    double dRadius = 0.0;     // contracted radius
    double dReichweite = 0.0; // pulls only nearer than this
    uint32_t lId = 0;
};

// The frame's pulling bodies in their order, and the speed limit.
struct CQAnimZug {
    const CQAnimZieher* pKoerper = nullptr;
    std::size_t lAnzahl = 0;
    double dMaxVg = 0.0;  // field units per frame
};

// A radial explosion: particles leave a moving centre in random directions.
// Only saves make them.
class CQAnimCoKugExplo : public MitFeldern<CQAnimCoKugExplo, CQObjekt> {
public:
    CQAnimCoKugExplo() { KlassenName = "CQAnimCoKugExplo"; }

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.bNeuLeben);
        f(s.bArtNull);
        for (auto* l : {&s.lAnzahl, &s.lRest, &s.lLebensDauer, &s.lArt, &s.lStartFrame}) f(*l);
        for (auto* d : {&s.dAbstand, &s.dAbstandSpanne, &s.dRichtung, &s.dGeschw, &s.dGeschwSpanne}) f(*d);
        f(s.ptZentrum);
    }

    // One step's particles; true when the element is finished.
    bool Schritt(CQTamerixAreaObj& reg);
    void Gravitation(const CQAnimZug& zug);
    void Bewege();
    const CQPkt& GibMessPunkt() const { return ptZentrum; }

    uint8_t bNeuLeben = 0;   // 1: the lifetime is drawn anew after every particle
    uint8_t bArtNull = 0;    // 1: the kind becomes 0 after the first particle
    int32_t lAnzahl = 0;     // particles per step
    int32_t lRest = 0;       // particles left; finished below 1
    int32_t lLebensDauer = 0;  // frames; 0 or less is passed on
    int32_t lArt = 0;
    int32_t lStartFrame = 0; // the area's frame counter, compared unsigned
    double dAbstand = 0.0;   // smallest start distance from the centre
    double dAbstandSpanne = 0.0;
    double dRichtung = 0.0;  // of the centre's motion
    double dGeschw = 0.0;    // of the centre; smallest particle speed
    double dGeschwSpanne = 0.0;
    CQPunkt ptZentrum;
};

// Fields of the FI and FE explosions: particles leave the element point
// (FI) or the centre (FE), carried along with the exploding object.
struct CQAnimCoExplosion {
    // The record of both; a kind keeps fields of its own (FE: its rings)
    // before the start frame.
    template <class S, class F, class Eigene>
    static void FelderMit(S& s, F& f, Eigene eigene) {
        for (auto* l : {&s.lUrsprungId, &s.lAnzahl, &s.lRest, &s.lLebensDauer, &s.lRingGroesse}) f(*l);
        eigene();
        f(s.lStartFrame);
        for (auto* d : {&s.dRadius, &s.dTraegerRichtung, &s.dTraegerGeschw, &s.dGeschw, &s.dRandGeschw}) f(*d);
        f(s.ptZentrum);
        f(s.ptPunkt);
    }

    void Gravitation(const CQAnimZug& zug);
    void Bewege();
    const CQPkt& GibMessPunkt() const { return ptPunkt; }

    int32_t lUrsprungId = 0;   // the exploding object; it does not pull, its id goes to the particles
    int32_t lAnzahl = 0;       // draws per step
    int32_t lRest = 0;         // particles left; finished below 1
    int32_t lLebensDauer = 0;  // frames; for FI 0 or less also picks the cold kinds
    int32_t lRingGroesse = 0;  // FE: angular divisor; FI: stored only
    int32_t lStartFrame = 0;   // the area's frame counter, compared unsigned
    double dRadius = 0.0;      // FE: smallest start distance from the centre; FI: stored only
    double dTraegerRichtung = 0.0;
    double dTraegerGeschw = 0.0;
    double dGeschw = 0.0;      // particle speed
    double dRandGeschw = 0.0;  // side speed along the rim
    CQPunkt ptZentrum;
    CQPunkt ptPunkt;           // FI: where the particles start; FE: the first bearing points to it
};

// An FI explosion: particle pairs leave the element point away from and
// toward the centre.
class CQAnimCoKugExploFI : public MitFeldern<CQAnimCoKugExploFI, CQObjekt>, public CQAnimCoExplosion {
public:
    CQAnimCoKugExploFI() { KlassenName = "CQAnimCoKugExploFI"; }

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        FelderMit(s, f, [] {});
    }

    bool Schritt(CQTamerixAreaObj& reg);
};

// An FE explosion: particles leave the centre ring by ring.
class CQAnimCoKugExploFE : public MitFeldern<CQAnimCoKugExploFE, CQObjekt>, public CQAnimCoExplosion {
public:
    CQAnimCoKugExploFE() { KlassenName = "CQAnimCoKugExploFE"; }

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        FelderMit(s, f, [&] {
            f(s.lRingIndex);
            f(s.lRingZahl);
        });
    }

    bool Schritt(CQTamerixAreaObj& reg);

    int32_t lRingIndex = 0;    // also picks the lifetime multiplier
    int32_t lRingZahl = 0;     // the last ring has the index ring count - 1
};

// Fields and record of both impact animations: sparks fan out from the
// first point, backward sparks from the second.
class CQAnimCoTreffer : public MitFeldern<CQAnimCoTreffer, CQObjekt> {
public:
    // The start frame second.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        for (auto* l : {&s.lUrsprungId, &s.lStartFrame, &s.lSchritte, &s.lIntervall, &s.lAnzahl, &s.lLebensDauer,
                        &s.lArt})
            f(*l);
        for (auto* d : {&s.dStartWinkel, &s.dWinkelSchritt, &s.dGeschw, &s.dTraegerRichtung, &s.dTraegerGeschw})
            f(*d);
        f(s.ptErster);
        f(s.ptZweiter);
    }

    void Gravitation(const CQAnimZug& zug);
    void Bewege();
    const CQPkt& GibMessPunkt() const { return ptErster; }

    int32_t lUrsprungId = 0;
    int32_t lSchritte = 0;      // steps to come; the one starting at 1 or less is the last
    int32_t lIntervall = 0;     // frames added to the start frame after a step
    int32_t lAnzahl = 0;        // draws per step
    int32_t lLebensDauer = 0;   // base lifetime, frames
    int32_t lArt = 0;           // kind of the main sparks
    int32_t lStartFrame = 0;
    double dStartWinkel = 0.0;
    double dWinkelSchritt = 0.0;
    double dGeschw = 0.0;       // spark speed
    double dTraegerRichtung = 0.0;
    double dTraegerGeschw = 0.0;
    CQPunkt ptErster;           // drifts along the sparks
    CQPunkt ptZweiter;

protected:
    // The constants of one kind of impact.
    struct Art {
        double dZitter;            // jitter distance
        double a1, b1, c1, d1;     // first spark: speed and lifetime shares
        double e, f;               // turn per half draw, in angle steps
        double a2, b2, c2, d2;     // second spark
    };
    bool Schritt(CQTamerixAreaObj& reg, const Art& art);
};

// A projectile's impact on a craft.
class CQAnimCoKugTrfrMbl : public CQAnimCoTreffer {
public:
    CQAnimCoKugTrfrMbl() { KlassenName = "CQAnimCoKugTrfrMbl"; }
    bool Schritt(CQTamerixAreaObj& reg);
};

// An impact on a celestial body; a sibling, so neither list takes the other.
class CQAnimCoKugTrfrGrv : public CQAnimCoTreffer {
public:
    CQAnimCoKugTrfrGrv() { KlassenName = "CQAnimCoKugTrfrGrv"; }
    bool Schritt(CQTamerixAreaObj& reg);
};

class CQAnimCo : public CQObjekt {
public:
    // Creators add only while the lists hold fewer elements together.
    static constexpr int32_t kHoechstZahl = 800;
    // Draws of one element step at most: the registry never holds more
    // particles, whatever count a save or definition gives.
    static constexpr int32_t kHoechstZuege = 4800;

    CQAnimCo() { Init(nullptr); }
    ~CQAnimCo() override;
    CQAnimCo(const CQAnimCo&) = delete;
    CQAnimCo& operator=(const CQAnimCo&) = delete;

    void Speichern(CQBinOStream& os) const override;
    // Appends to the lists. An element of another class than its list's, or
    // one the factory does not know, ends the program with 1002; the cap is
    // not applied.
    void Laden(CQBinIStream& is) override;

    // Empty lists, cycle from the start, the registry as owner.
    void Init(CQTamerixAreaObj* registry);
    // The owner again after loading; the lists stay.
    void SetzBesitzer(CQTamerixAreaObj* registry) { pAreaObj = registry; }
    CQTamerixAreaObj* GibAreaObj() const { return pAreaObj; }

    // Elements of the five lists together.
    int32_t GibAnzahl() const;
    bool HatPlatz() const { return GibAnzahl() < kHoechstZahl; }
    // Each takes the element over: FI and impacts at the front of their
    // list, FE and radial at the back.
    void AddExplo(CQAnimCoKugExplo* e) { aExplo.push_back(e); }
    void AddExploFI(CQAnimCoKugExploFI* e) { aExploFI.insert(aExploFI.begin(), e); }
    void AddExploFE(CQAnimCoKugExploFE* e) { aExploFE.push_back(e); }
    void AddTrfrMbl(CQAnimCoKugTrfrMbl* e) { aTrfrMbl.insert(aTrfrMbl.begin(), e); }
    void AddTrfrGrv(CQAnimCoKugTrfrGrv* e) { aTrfrGrv.insert(aTrfrGrv.begin(), e); }
    const std::vector<CQAnimCoKugExplo*>& GibExplo() const { return aExplo; }
    const std::vector<CQAnimCoKugExploFI*>& GibExploFI() const { return aExploFI; }
    const std::vector<CQAnimCoKugExploFE*>& GibExploFE() const { return aExploFE; }
    const std::vector<CQAnimCoKugTrfrMbl*>& GibTrfrMbl() const { return aTrfrMbl; }
    const std::vector<CQAnimCoKugTrfrGrv*>& GibTrfrGrv() const { return aTrfrGrv; }
    int32_t GibZyklus() const { return lZyklus; }
    void SetzZyklus(int32_t zyklus) { lZyklus = zyklus; }
    int32_t GibLetzteLuecke() const { return lLetzteLuecke; }

    // Housekeeping, once a frame: one list by the cycle emits, finished
    // elements go, late frames thin the lists. Elements stepped.
    int32_t Schritt();
    // Movement, once a frame.
    void Bewege();
    // The bodies' pull on the elements, once a frame.
    void Gravitation(const std::list<CQAreaGrv*>& koerper);

private:
    template <class S, class F>
    static void Felder(S& s, F&& f);
    void Leere();
    CQTamerixAreaObj* pAreaObj = nullptr;  // not owned
    // Radial, FI, FE, craft-impact and body-impact animations, owned.
    std::vector<CQAnimCoKugExplo*> aExplo;
    std::vector<CQAnimCoKugExploFI*> aExploFI;
    std::vector<CQAnimCoKugExploFE*> aExploFE;
    std::vector<CQAnimCoKugTrfrMbl*> aTrfrMbl;
    std::vector<CQAnimCoKugTrfrGrv*> aTrfrGrv;
    int32_t lZyklus = 0;        // the list the next step serves
    int32_t lLetzteLuecke = 0;  // frame slack, ms; only stored
    std::vector<CQAnimZieher> aZieher;  // the pull's bodies, kept for its room
};
