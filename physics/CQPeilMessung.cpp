/*
 * Keeps the list of bearing measurements between two bodies and drives their calculation, drawing
 * and storage. A pair has no order, so 3, 7 and 7, 3 are the same measurement. New pairs enter
 * through Umschalte, which PeileMarkiertes also uses after it has found a reference body and its
 * neighbours. Aktualisiere and Zeige walk the list and do nothing while bAnzeige is off; the list
 * itself can change in that state. pAreaObj gives access to bodies, messages and the world, and
 * has to be set from outside.
 */
#include "physics/CQPeilMessung.h"

#include <algorithm>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/CQPunkt.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMobile.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQPeilMess.h"
#include "ui/CQInfo.h"

namespace {

bool IstPaar(const CQPeilMess* p, uint32_t id1, uint32_t id2) {
    return (p->lId1 == id1 && p->lId2 == id2) || (p->lId1 == id2 && p->lId2 == id1);
}

}  // namespace

CQPeilMessung::CQPeilMessung() { KlassenName = "CQPeilMessung"; }

CQPeilMessung::~CQPeilMessung() { LoescheListe(aMessungen); }

// One field list serves writing and reading, so both keep the same order; S is const when writing.
template <class S, class F>
void CQPeilMessung::Felder(S& s, F&& f) {
    f.Liste(s.aMessungen);
    f(s.lMaxAnzahl);
    f(s.bAnzeige);
    f(s.bFenster);
}

void CQPeilMessung::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

// The owned entries are released before the list is filled anew. pAreaObj is not part of the
// record and stays as it was.
void CQPeilMessung::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    LoescheListe(aMessungen);
    Felder(*this, FeldLeser{is});
}

void CQPeilMessung::Meldung(const char* text) const {
    CQTamerixArea* area = pAreaObj ? pAreaObj->HolArea() : nullptr;
    CQTamerixWelt* welt = area ? area->HolWelt() : nullptr;
    if (welt && welt->HolInfo()) welt->HolInfo()->NeueMeldung(CQString(text));
}

void CQPeilMessung::Umschalte(uint32_t id1, int32_t art1, uint32_t id2, int32_t art2) {
    // The limit is compared unsigned; a full list refuses even a removal.
    if (static_cast<uint32_t>(aMessungen.size()) >= static_cast<uint32_t>(lMaxAnzahl)) {
        Meldung("OT: Maximale Anzahl Peilungen erreicht.");
        return;
    }
    if (IstGemessen(id1, id2)) {
        Meldung("OT: PeilMessung gel\xF6scht.");
        Entferne(id1, id2);
        return;
    }
    aMessungen.push_back(new CQPeilMess(id1, art1, id2, art2));
    CQTamerixArea* area = pAreaObj ? pAreaObj->HolArea() : nullptr;
    if (CQTamerixWelt* welt = area ? area->HolWelt() : nullptr) welt->SetzEinzelSchritt(true);
}

bool CQPeilMessung::Entferne(uint32_t id1, uint32_t id2) {
    const auto vorher = aMessungen.size();
    // Deleting inside the predicate works because remove_if applies it exactly once to each
    // element; the stale pointers left at the tail go with the erase that follows.
    aMessungen.erase(std::remove_if(aMessungen.begin(), aMessungen.end(),
                                    [id1, id2](CQPeilMess* p) {
                                        if (!IstPaar(p, id1, id2)) return false;
                                        delete p;
                                        return true;
                                    }),
                     aMessungen.end());
    return aMessungen.size() != vorher;
}

// Erases the pointer without deleting the measurement, so the caller owns it from here on and has
// to delete it.
CQPeilMess* CQPeilMessung::NimmErste(uint32_t id) {
    const auto it = std::find_if(aMessungen.begin(), aMessungen.end(),
                                 [id](const CQPeilMess* p) { return p->lId1 == id || p->lId2 == id; });
    if (it == aMessungen.end()) return nullptr;
    CQPeilMess* messung = *it;
    aMessungen.erase(it);
    return messung;
}

bool CQPeilMessung::IstGemessen(uint32_t id1, uint32_t id2) const {
    return std::any_of(aMessungen.begin(), aMessungen.end(),
                       [id1, id2](const CQPeilMess* p) { return IstPaar(p, id1, id2); });
}

bool CQPeilMessung::PeileMarkiertes(int32_t klasse, int32_t typ, uint8_t darfMarkieren) {
    if (!pAreaObj) return false;
    // The list is emptied before class, type and reference body are checked, so a false result can
    // leave it empty.
    LoescheListe(aMessungen);

    uint32_t id = pAreaObj->GibZentrumId();
    if (id == 0) {
        const CQMobile* einzel = nullptr;
        if (klasse == CQMobGeo::ArtGrv) {
            if (typ == 0)
                einzel = pAreaObj->HolEAstr();
            else if (typ == 1)
                einzel = pAreaObj->HolEPlan();
            else if (typ == 2 || typ == 3)
                einzel = pAreaObj->HolEGrav();
            else
                return false;
        } else if (klasse == CQMobGeo::ArtMbl) {
            einzel = pAreaObj->HolEMbl();
        } else {
            return false;
        }
        if (einzel) id = einzel->GibId();
    }
    if (id == 0 && darfMarkieren) {
        // Types 2 and 3 share one mark, as in the choice above, hence 3 is asked for as 2.
        const int32_t art = klasse == CQMobGeo::ArtMbl ? 2 : (typ == 3 ? 2 : typ);
        if (const CQMobile* markiert = pAreaObj->MarkiereObjekt(klasse, art)) id = markiert->GibId();
    }
    if (id == 0) return false;

    CQMobile* bezug = nullptr;
    if (klasse == CQMobGeo::ArtGrv)
        bezug = pAreaObj->FindeGrv(id);
    else if (klasse == CQMobGeo::ArtMbl)
        bezug = pAreaObj->FindeMbl(id);
    if (!bezug) return false;
    // The centre body was taken whatever its type, so the type is checked here; a negative typ
    // accepts each type.
    if (typ >= 0 && bezug->GibTypus() != typ) return false;
    const CQNaheObjekte* nahe = bezug->GibNaheObjekte();
    if (!nahe) return false;

    int32_t hinzu = 0;
    // Toggles the pair with the neighbour when it is recorded and found.
    auto peile = [&](uint32_t nachbar, bool fahrzeug) {
        if (nachbar == 0) return false;
        CQMobile* o = fahrzeug ? static_cast<CQMobile*>(pAreaObj->FindeMbl(nachbar))
                               : static_cast<CQMobile*>(pAreaObj->FindeGrv(nachbar));
        if (!o) return false;
        Umschalte(bezug->GibId(), bezug->GibArt(), o->GibId(), o->GibArt());
        ++hinzu;
        return true;
    };
    if (klasse == CQMobGeo::ArtMbl) {
        peile(nahe->lNaechsterGrv, false);
        peile(nahe->lNaechsterPlanet, false);
        peile(nahe->lNaechsterAsteroid, false);
        peile(nahe->lNaechsterMbl, true);
    } else if (bezug->GibTypus() == CQMobGeo::TypAsteroid) {
        peile(nahe->lNaechsterGrv, false);
        if (!peile(nahe->lNaechsterPlanet, false)) peile(nahe->lNaechsterAsteroid, false);
    } else if (bezug->GibTypus() == CQMobGeo::TypPlanet) {
        peile(nahe->lNaechsterGrv, false);
        if (!peile(nahe->lNaechsterAsteroid, false)) peile(nahe->lNaechsterPlanet, false);
    } else {
        // lNaechsterGrv is the fallback in two cases: the recorded asteroid is not found, or none
        // is recorded and no planet was paired. A planet without a recorded asteroid therefore
        // gives one pair.
        const bool planet = peile(nahe->lNaechsterPlanet, false);
        if (nahe->lNaechsterAsteroid != 0) {
            if (!peile(nahe->lNaechsterAsteroid, false)) peile(nahe->lNaechsterGrv, false);
        } else if (!planet) {
            peile(nahe->lNaechsterGrv, false);
        }
    }
    return hinzu > 0;
}

// ziele is appended to and not cleared, and the count covers this call's additions alone. Ids are
// searched among the gravity bodies first, then among the craft.
int32_t CQPeilMessung::FlugbahnZiele(uint32_t id, std::vector<uint32_t>& ziele,
                                     const std::vector<uint32_t>& eintragZiele) const {
    if (!pAreaObj) return 0;
    auto finde = [this](uint32_t nr) -> CQMobile* {
        if (CQMobile* g = pAreaObj->FindeGrv(nr)) return g;
        return pAreaObj->FindeMbl(nr);
    };
    int32_t anzahl = 0;
    for (const CQPeilMess* p : aMessungen) {
        const CQMobile* a = finde(p->lId1);
        const CQMobile* b = finde(p->lId2);
        if (!a || !b || !a->GibMark() || !b->GibMark() || !a->GibGeoSpur() || !b->GibGeoSpur())
            continue;
        uint32_t partner = 0;
        if (p->lId1 == id)
            partner = p->lId2;
        else if (p->lId2 == id)
            partner = p->lId1;
        else
            continue;
        if (std::find(eintragZiele.begin(), eintragZiele.end(), partner) != eintragZiele.end())
            continue;
        ziele.push_back(partner);
        ++anzahl;
    }
    return anzahl;
}

void CQPeilMessung::Aktualisiere() {
    if (!bAnzeige) return;
    for (CQPeilMess* p : aMessungen) p->LandeDaten(pAreaObj);
}

void CQPeilMessung::Zeige() {
    if (!bAnzeige || !pAreaObj || aMessungen.empty()) return;
    const bool mehrere = aMessungen.size() > 1;
    // The negative x tells the first window to take its place at the top right; later ones are set
    // below it through the same variable.
    CQPunkt fenster(-1.0, -1.0);
    int32_t n = 0;
    for (size_t i = 0; i < aMessungen.size(); ++i) {
        CQPeilMess* p = aMessungen[i];
        p->ZeigeFenster(pAreaObj, fenster, ++n, 1, mehrere);
        int32_t gruppe = 1;
        for (size_t j = i + 1; j < aMessungen.size(); ++j)
            if (aMessungen[j]->lId1 == p->lId1)
                aMessungen[j]->ZeigeFenster(pAreaObj, fenster, ++n, ++gruppe, mehrere);
    }
}
