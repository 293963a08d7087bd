#pragma once
// The gravity look-ahead: for every watched body a predicted path of 25
// points under the pull of the other watched bodies' predicted paths,
// written into the where-to depot of the body's trace.

#include <cstdint>
#include <vector>

#include "base/CQFeldStrom.h"
#include "base/CQObjekt.h"
#include "base/CQPunkt.h"

class CQMobile;
class CQTamerixAreaObj;

// One watched body.
class CQFlgbahn : public MitFeldern<CQFlgbahn, CQObjekt> {
public:
    static constexpr int32_t kPunkte = 25;

    CQFlgbahn() { KlassenName = "CQFlgbahn"; }

    // Switches, kind, id, lifetime, then the attracting ids.
    // Appends the ids it reads.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.bEin);
        f(s.bVerbinden);
        f(s.lObjektArt);
        f(s.lObjektId);
        f(s.lDauer);
        f.Records(s.pZiele, sizeof(uint32_t));
    }

    void LeereZiele() { pZiele.clear(); }
    // The nearby bodies' and measured partners' ids; true when any.
    bool BildeZiele(const CQTamerixAreaObj* reg);
    // The predicted path into the body's where-to depot; true on success.
    bool Berechne(const CQTamerixAreaObj* reg);
    // The body by the entry's kind: -1 bodies then craft, 1 bodies, 2 craft.
    CQMobile* FindeKoerper(const CQTamerixAreaObj* reg) const;

    std::vector<uint32_t> pZiele;
    uint8_t bEin = 1;
    uint8_t bVerbinden = 0;
    uint32_t lObjektId = 0;
    int32_t lDauer = 0;        // updates left; 0 unlimited
    int32_t lObjektArt = -1;
};

class CQGrvFlugbahn : public MitFeldern<CQGrvFlugbahn, CQObjekt> {
public:
    CQGrvFlugbahn() { KlassenName = "CQGrvFlugbahn"; }
    ~CQGrvFlugbahn() override;
    CQGrvFlugbahn(const CQGrvFlugbahn&) = delete;
    CQGrvFlugbahn& operator=(const CQGrvFlugbahn&) = delete;

    // The entries as a count and per entry the mark 1, "CQFlgbahn" and its
    // record, then monitoring, reference id and the two reference points.
    // Entries whose mark is not 1 are skipped; a class that is no entry
    // ends the program (exit code 1002).
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f.Liste(s.pEintraege);
        f(s.bUeberwachung);
        f(s.lReferenzId);
        f(s.ptReferenz);
        f(s.ptReferenz2);
    }

    // Every watched body's path of this frame; the last computation's result.
    bool Aktualisiere();
    // Adds an entry for the body, or removes its entries when it is watched
    // already; true when one was added or removed.
    bool UmschaltenObjekt(uint32_t id, int32_t art, bool verbinden, bool markieren, int32_t dauer);
    bool EntferneObjekt(uint32_t id);
    // Near-miss lines between the paths of connected entries of which one
    // is the player's craft; true when a pair drew.
    bool ZeichneVerbindungen(int32_t relativ, uint8_t anzeige);
    // Appends the entry; the list owns it.
    void HaengeAn(CQFlgbahn* eintrag) { pEintraege.push_back(eintrag); }

    void SetzeAktiv(bool an) { bUeberwachung = an ? 1 : 0; }
    bool IstAktiv() const { return bUeberwachung != 0; }
    bool IstUeberwacht(uint32_t id) const;
    void Leeren();
    const std::vector<CQFlgbahn*>& GibEintraege() const { return pEintraege; }
    uint32_t GibReferenzId() const { return lReferenzId; }
    const CQPunkt& GibReferenz() const { return ptReferenz; }
    // Toggles so far, for the tests of the callers.
    int32_t GibUmschaltZahl() const { return lUmschaltZahl; }

    CQTamerixAreaObj* pAreaObj = nullptr;  // not owned, not stored

private:
    void Loesche(std::size_t i);

    std::vector<CQFlgbahn*> pEintraege;  // owned
    uint32_t lReferenzId = 0;
    CQPunkt ptReferenz;
    CQPunkt ptReferenz2;
    uint8_t bUeberwachung = 0;
    int32_t lUmschaltZahl = 0;  // not stored
};
