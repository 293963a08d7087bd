#pragma once
// The landing list of a celestial body: ids of the craft resting on it, in
// landing order.

#include <cstdint>
#include <vector>

#include "base/CQObjekt.h"

class CQAreaGrv;
class CQMobile;

class CQLandung : public CQObjekt {
public:
    CQLandung();
    ~CQLandung() override;
    CQLandung(const CQLandung&) = delete;
    CQLandung& operator=(const CQLandung&) = delete;

    // Count (-1 without a list), then the ids; no class header of its own.
    void Speichern(CQBinOStream& os) const override;
    // A count of -1 or less keeps the list; otherwise a new list replaces it.
    // Stops at the end of the stream.
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // Appends the craft's id (twice when it lands twice) and sets it down on
    // the owner. False without owner or craft.
    bool Aufnehmen(CQMobile* mbl);
    // Take-off: removes the first entry with the craft's id and clears its
    // landed-on id. False when the craft is not on the list.
    bool Entferne(CQMobile* mbl);
    // Every craft on the list that still exists is released; the list goes.
    void LoeseAlle();

    void SetzBesitzer(CQAreaGrv* besitzer) { pBesitzer = besitzer; }
    CQAreaGrv* GibBesitzer() const { return pBesitzer; }
    const std::vector<uint32_t>* GibListe() const { return pListe; }

    std::vector<uint32_t>* pListe = nullptr;  // owned; null until the first landing or a load
    CQAreaGrv* pBesitzer = nullptr;           // not owned, not stored
};
