#include "physics/CQLandung.h"

#include <algorithm>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "physics/CQMark.h"
#include "physics/CQMobile.h"

CQLandung::CQLandung() { Ruecksetzen(); }

CQLandung::~CQLandung() { delete pListe; }

void CQLandung::Ruecksetzen() {
    KlassenName = "CQLandung";
    pListe = nullptr;
    pBesitzer = nullptr;
}

void CQLandung::Speichern(CQBinOStream& os) const {
    if (!pListe) {
        Schreibe(os, int32_t(-1));
        return;
    }
    Schreibe(os, int32_t(pListe->size()));
    for (uint32_t id : *pListe) Schreibe(os, id);
}

void CQLandung::Laden(CQBinIStream& is) {
    int32_t anzahl = -1;
    Lese(is, anzahl);
    if (is.Fail() || anzahl <= -1) return;
    auto* liste = new std::vector<uint32_t>();
    LeseRecords(is, anzahl, *liste);
    delete pListe;
    pListe = liste;
}

bool CQLandung::Aufnehmen(CQMobile* mbl) {
    if (!pBesitzer || !mbl) return false;
    if (!pListe) pListe = new std::vector<uint32_t>();
    pListe->push_back(mbl->GibId());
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
        CQAreaMbl* mbl = reg ? reg->FindeMbl(id) : nullptr;
        if (mbl) mbl->SetzGelandetAuf(0);
    }
    delete pListe;
    pListe = nullptr;
}
