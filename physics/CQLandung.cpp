/*
 * Keeps the ids of craft resting on a body and updates each craft's state as it lands or leaves.
 * Landing appends an id and halts the craft, take-off erases one entry, and a full release looks
 * up the remaining ids through the owner's area. Ids are stored rather than pointers, so a listed
 * craft may vanish without leaving a dangling reference here.
 */
#include "physics/CQLandung.h"

#include <algorithm>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "physics/CQMark.h"
#include "physics/CQMobile.h"

namespace {

// The count (-1 without a list), then the ids.
void Ids(const std::vector<uint32_t>* liste, const FeldSchreiber& f) {
    if (!liste) {
        f(int32_t{-1});
        return;
    }
    f.Records(*liste, sizeof(uint32_t));
}

// A count of -1 or less keeps the list; otherwise a new list replaces it.
void Ids(std::vector<uint32_t>*& liste, const FeldLeser& f) {
    int32_t anzahl = -1;
    f(anzahl);
    if (f.is.Fail() || anzahl <= -1) return;
    // A count of 0 gets past the check above and leaves an empty list, which is not the same as
    // null: null is written as -1.
    auto* neu = new std::vector<uint32_t>();
    LeseRecords(f.is, anzahl, *neu);
    delete liste;
    liste = neu;
}

}  // namespace

CQLandung::CQLandung() { KlassenName = "CQLandung"; }

CQLandung::~CQLandung() { delete pListe; }

template <class S, class F>
void CQLandung::Felder(S& s, F&& f) {
    // The constness of s and the type of f choose the overload, so saving and loading share this
    // one field order.
    Ids(s.pListe, f);
}

void CQLandung::Speichern(CQBinOStream& os) const { Felder(*this, FeldSchreiber{os}); }

void CQLandung::Laden(CQBinIStream& is) { Felder(*this, FeldLeser{is}); }

bool CQLandung::Aufnehmen(CQMobile* mbl) {
    if (!pBesitzer || !mbl) return false;
    if (!pListe) pListe = new std::vector<uint32_t>();
    pListe->push_back(mbl->GibId());
    // The craft stores the owner's id as its landing place; 0 there means not landed.
    mbl->SetzGelandetAuf(int32_t(pBesitzer->GibId()));
    mbl->SetzeFreiDrehen(false);
    mbl->SetzeRichtung(0.0);
    mbl->SetzeBewegt(false);
    if (CQMark* mark = mbl->GibMark()) {
        mark->bWoher = false;
        mark->bWohin = false;
    }
    return true;
}

bool CQLandung::Entferne(CQMobile* mbl) {
    if (!pListe || !mbl) return false;
    auto it = std::find(pListe->begin(), pListe->end(), mbl->GibId());
    if (it == pListe->end()) return false;
    mbl->SetzGelandetAuf(0);
    pListe->erase(it);
    return true;
}

void CQLandung::LoeseAlle() {
    if (!pBesitzer || !pListe) return;
    CQTamerixArea* area = pBesitzer->GibWelt();
    CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    for (uint32_t id : *pListe) {
        // The lookup gives null for a craft that has gone; its id is skipped and the list is still
        // deleted below.
        CQAreaMbl* mbl = reg ? reg->FindeMbl(id) : nullptr;
        if (mbl) mbl->SetzGelandetAuf(0);
    }
    delete pListe;
    pListe = nullptr;
}
