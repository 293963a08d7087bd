#pragma once
// The nearest objects a moving body met in the gravity and collision phase,
// one slot per kind, and a short list of further objects of interest.

#include <cstdint>
#include <vector>

#include "base/CQFeldStrom.h"
#include "base/CQObjekt.h"
#include "base/CQPunkt.h"

class CQMobile;
class CQTamerixAreaObj;

struct NaheEintrag {
    int32_t lArt = 0;
    uint32_t lId = 0;
    double dAbstand = 0.0;   // field units
    double dWinkel = 0.0;    // radians from the owner; not stored
    uint8_t bKontakt = 0;    // touched the owner this frame
    int32_t lHalten = 0;     // frames it survives without a refresh
    CQPunkt ptVorhalt;       // predicted point of the player's aiming display; not stored

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lArt);
        f(s.lId);
        f(s.dAbstand);
        f(s.bKontakt);
        f(s.lHalten);
    }
};

// The bearing of a pair, from the first body to the second and back, in
// [0, 2π), taken on first use: most pairs store neither.
class NachbarPeilung {
public:
    // From the offset of the second body from the first.
    NachbarPeilung(double dx, double dy) : dDx(dx), dDy(dy) {}
    // A bearing already known.
    explicit NachbarPeilung(double hin) : dHin(hin), bHin(true) {}
    double Hin();
    // Hin + π, normalised.
    double Zurueck();

private:
    double dDx = 0.0;
    double dDy = 0.0;
    double dHin = 0.0;
    double dZurueck = 0.0;
    bool bHin = false;
    bool bZurueck = false;
};

class CQNaheObjekte : public MitFeldern<CQNaheObjekte, CQObjekt> {
public:
    // Slot kinds of SetzeNaechstes.
    enum : int32_t { ArtAsteroid = 0, ArtPlanet = 1, ArtGrv = 2, ArtMegaGrv = 3, ArtMbl = 4 };

    CQNaheObjekte() { KlassenName = "CQNaheObjekte"; }
    explicit CQNaheObjekte(CQMobile* besitzer) : CQNaheObjekte() { pBesitzer = besitzer; }
    CQNaheObjekte(const CQNaheObjekte&) = delete;
    CQNaheObjekte& operator=(const CQNaheObjekte&) = delete;

    // The six ids, twelve reals, the entry count and per entry kind, id,
    // distance, contact, hold count (no bearing).
    // Appends the stored entries; their bearings are 0.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lNaechsterGrv);
        f(s.lNaechsterPlanet);
        f(s.lNaechsterAsteroid);
        f(s.lNaechsterMbl);
        f(s.lNaechsterFeind);
        f(s.lNaechsterFreund);
        f(s.dAbstandGrv);
        f(s.dWinkelGrv);
        f(s.dAbstandPlanet);
        f(s.dWinkelPlanet);
        f(s.dAbstandAsteroid);
        f(s.dWinkelAsteroid);
        f(s.dAbstandMbl);
        f(s.dWinkelMbl);
        f(s.dAbstandFeind);
        f(s.dWinkelFeind);
        f(s.dAbstandFreund);
        f(s.dWinkelFreund);
        f.Records(s.Eintraege, 4 + 4 + 8 + 1 + 4);
    }

    // Clears the slots and empties the entry list.
    void Leeren();
    // Fills the slot of the kind (other kinds clear the vehicle slot); with
    // the record switch also records the object as an entry at the front.
    void SetzeNaechstes(int32_t art, uint32_t id, double winkel, double abstand, bool eintragen, bool kontakt);
    // Records or refreshes an entry at the end; nothing for id 0.
    void Eintragen(int32_t art, uint32_t id, double winkel, double abstand, bool kontakt);
    // Per-frame cleaning: keeps slot objects, held and touched entries.
    void Aufraeumen();

    // The nearest entry of kind 0 to 2 within the half-angle (radians) of
    // the direction, from the other list when given, else from this one.
    // Vehicles (kind 2) must still exist, not be of the filter type (0: no
    // filter) and, with the hostile switch, be hostile to the owner. Without
    // a match the searched list's hostile id, else its asteroid id; 0 for an
    // empty list.
    uint32_t SucheImKegel(const CQMobile* besitzer, const CQNaheObjekte* andere, double richtung,
                          double halbWinkel, int32_t typFilter, bool feindlich, bool ersteTreffer) const;

    // Records a and b in each other's lists, without contact.
    static void MeldeNachbarn(CQMobile* a, CQMobile* b);
    // Records o in r's list: distance d (field units), bearing w from r to o.
    static void MeldeNachbar(CQMobile* r, CQMobile* o, double d, double w, bool kontakt);
    // The same with the pair's bearing, taken only when stored: from r to o,
    // or with zurueck from o to r.
    static void MeldeNachbar(CQMobile* r, CQMobile* o, double d, NachbarPeilung& peilung, bool zurueck,
                             bool kontakt);
    // The slot kind of a celestial body's type (ArtAsteroid, ArtPlanet,
    // ArtGrv), -1 for a type without slot.
    static int32_t SlotArt(int32_t typus);

    CQMobile* GibBesitzer() const { return pBesitzer; }
    void SetzeBesitzer(CQMobile* besitzer) { pBesitzer = besitzer; }
    const std::vector<NaheEintrag>& GibEintraege() const { return Eintraege; }
    // For the aiming display, which writes the entries' predicted points.
    std::vector<NaheEintrag>& HolEintraege() { return Eintraege; }

    // Ids below 255 mark an empty slot.
    uint32_t lNaechsterGrv = 0;
    uint32_t lNaechsterPlanet = 0;
    uint32_t lNaechsterAsteroid = 0;
    uint32_t lNaechsterMbl = 0;
    uint32_t lNaechsterFeind = 0;
    uint32_t lNaechsterFreund = 0;
    double dAbstandGrv = 0.0, dWinkelGrv = 0.0;
    double dAbstandPlanet = 0.0, dWinkelPlanet = 0.0;
    double dAbstandAsteroid = 0.0, dWinkelAsteroid = 0.0;
    double dAbstandMbl = 0.0, dWinkelMbl = 0.0;
    double dAbstandFeind = 0.0, dWinkelFeind = 0.0;
    double dAbstandFreund = 0.0, dWinkelFreund = 0.0;

private:
    // Refreshes the entry with the id; false when there is none.
    bool Auffrischen(int32_t art, uint32_t id, double winkel, double abstand, bool kontakt);
    // A new entry at the front or the back unless the id is listed (then
    // refreshed) or 0.
    void TrageEin(int32_t art, uint32_t id, double winkel, double abstand, bool kontakt, bool vorne);

    // The slots by what they hold, for the registry look-ups.
    enum Fach : int32_t { FachAsteroid, FachPlanet, FachGrv, FachMbl, FachFeind, FachFreund, FachZahl };
    // The slot's object in the registry by id (a celestial body for the
    // first three slots, else a vehicle), or null. During a pair walk an
    // object found once is kept, so the registry is searched once per slot
    // and walk, not once per pair.
    const CQMobile* FindeFach(const CQTamerixAreaObj* reg, Fach fach, uint32_t id);

    CQMobile* pBesitzer = nullptr;   // not owned, not stored
    std::vector<NaheEintrag> Eintraege;  // insertion order
    // Objects found during the pair walk numbered lFundLauf, by slot; not
    // stored.
    uint64_t lFundLauf = 0;
    uint32_t lFundId[FachZahl] = {};
    const CQMobile* pFund[FachZahl] = {};
};
