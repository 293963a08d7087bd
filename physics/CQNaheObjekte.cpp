/*
 * Keeps, for one moving body, the nearest object per kind in fixed slots, plus a list of entries
 * with at most one per id. Pair reports arrive through MeldeNachbarn or MeldeNachbar, which
 * compare distances and then write a slot, a list entry or both; for two vehicles they also keep
 * the hostile and friendly slots and raise the threat level. Reports only add or refresh entries,
 * so Aufraeumen has to run between frames to age and drop them. SucheImKegel later picks a target
 * id from the list. Slot holders are checked against the registry by id, with hits cached per pair
 * walk.
 */
#include "physics/CQNaheObjekte.h"

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "base/Rechnen.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "physics/CQMobile.h"

double NachbarPeilung::Hin() {
    if (!bHin) {
        const double w = WinkelAtan2(dDy, dDx);
        // The fold to 0 keeps the range half open, should rounding yield exactly 2π.
        dHin = w >= kZweiPi ? 0.0 : w;
        bHin = true;
    }
    return dHin;
}

double NachbarPeilung::Zurueck() {
    if (!bZurueck) {
        // Builds on the cached Hin, so the arc tangent runs once even if both directions are
        // stored. Example: Hin = 3π/2 gives 5π/2, normalised to π/2.
        const double w = WinkelNorm(Hin() + kPi);
        dZurueck = w >= kZweiPi ? 0.0 : w;
        bZurueck = true;
    }
    return dZurueck;
}

void CQNaheObjekte::Leeren() {
    lNaechsterGrv = lNaechsterPlanet = lNaechsterAsteroid = 0;
    lNaechsterMbl = lNaechsterFeind = lNaechsterFreund = 0;
    dAbstandGrv = dWinkelGrv = 0.0;
    dAbstandPlanet = dWinkelPlanet = 0.0;
    dAbstandAsteroid = dWinkelAsteroid = 0.0;
    dAbstandMbl = dWinkelMbl = 0.0;
    dAbstandFeind = dWinkelFeind = 0.0;
    dAbstandFreund = dWinkelFreund = 0.0;
    // The look-up cache may stay, because it is keyed by walk number and id and not by what the
    // slots hold.
    Eintraege.clear();
}

// Matches by id alone: the kind is overwritten and the entry keeps its place in the list.
bool CQNaheObjekte::Auffrischen(int32_t art, uint32_t id, double winkel, double abstand, bool kontakt) {
    for (NaheEintrag& e : Eintraege) {
        if (e.lId != id) continue;
        e.lArt = art;
        e.dWinkel = winkel;
        e.dAbstand = abstand;
        // The hold count starts at 2, or grows by 1 if still running, and each Aufraeumen takes 1
        // off. A report without contact sets it to 0 at once, even if an earlier report had
        // contact.
        e.bKontakt = kontakt ? 1 : 0;
        // A touching object is held for at least two frames.
        e.lHalten = kontakt ? (e.lHalten == 0 ? 2 : Plus32(e.lHalten, 1)) : 0;
        return true;
    }
    return false;
}

// Overwrites the slot without comparing distances; that decision lies with the caller. Id 0 with
// zero values empties a slot.
void CQNaheObjekte::SetzeNaechstes(int32_t art, uint32_t id, double winkel, double abstand, bool eintragen,
                                   bool kontakt) {
    switch (art) {
        case ArtAsteroid:
            lNaechsterAsteroid = id, dAbstandAsteroid = abstand, dWinkelAsteroid = winkel;
            break;
        case ArtPlanet:
            lNaechsterPlanet = id, dAbstandPlanet = abstand, dWinkelPlanet = winkel;
            break;
        case ArtGrv:
        case ArtMegaGrv:
            lNaechsterGrv = id, dAbstandGrv = abstand, dWinkelGrv = winkel;
            break;
        case ArtMbl:
            lNaechsterMbl = id, dAbstandMbl = abstand, dWinkelMbl = winkel;
            break;
        default:
            // Id 1 marks the slot empty (below 255).
            lNaechsterMbl = 1, dAbstandMbl = 0.0, dWinkelMbl = 0.0;
            break;
    }
    // New entries go to the front, which matters to SucheImKegel: it takes the first match on
    // request, and the earlier entry on equal distance.
    if (eintragen) TrageEin(art, id, winkel, abstand, kontakt, true);
}

void CQNaheObjekte::Eintragen(int32_t art, uint32_t id, double winkel, double abstand, bool kontakt) {
    TrageEin(art, id, winkel, abstand, kontakt, false);
}

void CQNaheObjekte::TrageEin(int32_t art, uint32_t id, double winkel, double abstand, bool kontakt,
                             bool vorne) {
    if (id == 0) return;
    // Refreshing first keeps ids unique. A listed entry is not moved, so the front or back choice
    // counts for new ones only.
    if (Auffrischen(art, id, winkel, abstand, kontakt)) return;
    NaheEintrag e;
    e.lArt = art;
    e.lId = id;
    e.dAbstand = abstand;
    e.dWinkel = winkel;
    e.bKontakt = kontakt ? 1 : 0;
    e.lHalten = kontakt ? 2 : 0;
    if (vorne) Eintraege.insert(Eintraege.begin(), e);
    else Eintraege.push_back(e);
}

void CQNaheObjekte::Aufraeumen() {
    // Compacts in place: this runs every frame.
    size_t ziel = 0;
    for (size_t i = 0; i < Eintraege.size(); ++i) {
        NaheEintrag& e = Eintraege[i];
        bool imSlot = e.lId == lNaechsterAsteroid || e.lId == lNaechsterPlanet || e.lId == lNaechsterGrv ||
                      e.lId == lNaechsterMbl || e.lId == lNaechsterFeind;
        // Example outside the slots: an entry touched once starts with hold 2. The first cleaning
        // leaves 1 and clears the contact, the second leaves 0, the third drops it.
        if (!imSlot && e.lHalten == 0 && e.bKontakt == 0) continue;
        if (e.lHalten > 0) --e.lHalten;
        e.bKontakt = 0;
        // The target index never passes the read index, so no unread entry is overwritten and the
        // order survives.
        Eintraege[ziel++] = e;
    }
    Eintraege.resize(ziel);
}

namespace {
constexpr uint32_t kErsteId = 255;       // ids of bodies start here
constexpr double kWaffenFaktor = 1.2;    // of the weapon range
constexpr double kRadarFaktor = 0.5;     // of the radar radius

CQTamerixAreaObj* Registry(const CQMobile* m) {
    return m && m->GibWelt() ? m->GibWelt()->HolAreaObj() : nullptr;
}

// The slot of a vehicle list entry: id, distance and bearing.
void Belege(uint32_t& id, double& abstand, double& winkel, uint32_t neuId, double neuAbstand, double neuWinkel) {
    id = neuId;
    abstand = neuAbstand;
    winkel = neuWinkel;
}

}  // namespace

const CQMobile* CQNaheObjekte::FindeFach(const CQTamerixAreaObj* reg, Fach fach, uint32_t id) {
    if (!reg) return nullptr;
    const uint64_t lauf = reg->GibPaarLauf();
    // Walk number and id must both match, so a pointer from an earlier walk is not returned.
    // Number 0 means no caching: each call searches the registry.
    if (lauf != 0 && lauf == lFundLauf && lFundId[fach] == id) return pFund[fach];
    const CQMobile* m = nullptr;
    // Relies on the order of Fach: the celestial slots must stay before the vehicle slots.
    if (fach <= FachGrv) m = reg->FindeGrv(id);
    else m = reg->FindeMbl(id);
    // Only what was found is kept: a missing id may still join during the walk.
    if (lauf != 0 && m) {
        if (lFundLauf != lauf) {
            lFundLauf = lauf;
            // Id 0 marks a cache place as unused, so callers must ask for real ids only; the old
            // pointers stay behind it.
            for (uint32_t& f : lFundId) f = 0;
        }
        lFundId[fach] = id;
        pFund[fach] = m;
    }
    return m;
}

uint32_t CQNaheObjekte::SucheImKegel(const CQMobile* besitzer, const CQNaheObjekte* andere, double richtung,
                                     double halbWinkel, int32_t typFilter, bool feindlich,
                                     bool ersteTreffer) const {
    const CQNaheObjekte& liste = andere ? *andere : *this;
    if (liste.Eintraege.empty()) return 0;
    const CQTamerixAreaObj* reg = Registry(besitzer);
    const NaheEintrag* wahl = nullptr;
    for (const NaheEintrag& e : liste.Eintraege) {
        if (e.lArt < 0 || e.lArt > 2) continue;
        const double delta = WinkelDiffVz(richtung, e.dWinkel);
        // Both edges are exclusive, so a half-angle of 0 matches nothing. The negated form also
        // rejects a NaN difference.
        if (!(delta > -halbWinkel && delta < halbWinkel)) continue;
        // Tested before the registry look-up, which spares the search for vehicles that could not
        // win anyway.
        if (wahl && !(e.dAbstand < wahl->dAbstand)) continue;
        if (e.lArt == 2) {
            // Kind 2 entries are vehicles.
            const CQAreaMbl* mbl = reg ? reg->FindeMbl(e.lId) : nullptr;
            if (!mbl) continue;
            // The filter excludes: a vehicle of exactly this type is passed over.
            if (typFilter != 0 && mbl->GibTypus() == typFilter) continue;
            if (feindlich && !(besitzer && besitzer->IstFeind(mbl))) continue;
        }
        wahl = &e;
        if (ersteTreffer) break;
    }
    if (wahl) return wahl->lId;
    // The fallback ignores direction and distance, so a returned id need not lie in the cone.
    return liste.lNaechsterFeind != 0 ? liste.lNaechsterFeind : liste.lNaechsterAsteroid;
}

void CQNaheObjekte::MeldeNachbarn(CQMobile* a, CQMobile* b) {
    if (!a || !b || (!a->GibNaheObjekte() && !b->GibNaheObjekte())) return;
    for (const CQMobile* m : {a, b})
        if (m->GibArt() == CQMobGeo::ArtMbl && m->GibTypus() == CQMobGeo::TypZielKreis) return;
    const double d = a->GibPosition().Abstand(b->GibPosition());
    const double w = a->GibPosition().Winkel(b->GibPosition());
    MeldeNachbar(a, b, d, w, false);
    double zurueck = WinkelNorm(w + kPi);
    if (zurueck >= kZweiPi) zurueck = 0.0;
    MeldeNachbar(b, a, d, zurueck, false);
}

// Both gravitator types share one slot, so ArtMegaGrv is not returned. CQPaarFelder maps -1 to a
// column that stores nothing.
int32_t CQNaheObjekte::SlotArt(int32_t typus) {
    switch (typus) {
        case CQMobGeo::TypAsteroid: return ArtAsteroid;
        case CQMobGeo::TypPlanet: return ArtPlanet;
        case CQMobGeo::TypGravitator:
        case CQMobGeo::TypMegaGravitator: return ArtGrv;
        default: return -1;
    }
}

void CQNaheObjekte::MeldeNachbar(CQMobile* r, CQMobile* o, double d, double w, bool kontakt) {
    NachbarPeilung peilung(w);
    MeldeNachbar(r, o, d, peilung, false, kontakt);
}

// Changes only r's side; a pair needs a second call with the roles swapped. CQPaarFelder::Melde
// repeats the slot rules for free celestial bodies without contact, so both must change together.
void CQNaheObjekte::MeldeNachbar(CQMobile* r, CQMobile* o, double d, NachbarPeilung& peilung, bool zurueck,
                                 bool kontakt) {
    if (!r || !o || !r->IstFrei() || !o->IstFrei()) return;
    CQNaheObjekte* L = r->GibNaheObjekte();
    if (!L) return;
    const CQTamerixAreaObj* reg = Registry(r);
    const uint32_t id = o->GibId();
    CQAreaMbl* rMbl = r->GibArt() == CQMobGeo::ArtMbl ? dynamic_cast<CQAreaMbl*>(r) : nullptr;
    const bool waffen = rMbl && rMbl->HatWaffen();
    const double waffenWeite = waffen ? kWaffenFaktor * rMbl->GibWaffenReichweite() : 0.0;
    // Evaluated only where a bearing is stored, which saves the arc tangent for the other pairs.
    auto w = [&peilung, zurueck] { return zurueck ? peilung.Zurueck() : peilung.Hin(); };

    if (o->GibArt() == CQMobGeo::ArtGrv) {
        int32_t art = 0;
        Fach fach = FachAsteroid;
        uint32_t slot = 0;
        double slotAbstand = 0.0;
        switch (o->GibTypus()) {
            case CQMobGeo::TypAsteroid:
                art = ArtAsteroid, fach = FachAsteroid;
                slot = L->lNaechsterAsteroid, slotAbstand = L->dAbstandAsteroid;
                break;
            case CQMobGeo::TypPlanet:
                art = ArtPlanet, fach = FachPlanet;
                slot = L->lNaechsterPlanet, slotAbstand = L->dAbstandPlanet;
                break;
            case CQMobGeo::TypGravitator:
            case CQMobGeo::TypMegaGravitator:
                art = ArtGrv, fach = FachGrv;
                slot = L->lNaechsterGrv, slotAbstand = L->dAbstandGrv;
                break;
            default:
                return;
        }
        // A report about the holder itself skips the comparison, so its distance is renewed even
        // when it moves away.
        if (slot >= kErsteId && slot != id) {
            // A holder gone from the registry only empties the slot; o is not entered now, but a
            // later report finds the slot free.
            if (!L->FindeFach(reg, fach, slot)) {
                L->SetzeNaechstes(art, 0, 0.0, 0.0, false, false);
                return;
            }
            // Contact beats distance: with the holder at 100, a body at 150 takes the slot only if
            // it touches.
            if (!(d < slotAbstand) && !kontakt) {
                // A farther asteroid or planet within weapon reach is still of interest.
                if (art != ArtGrv && waffen && d < waffenWeite) L->Eintragen(art, id, w(), d, kontakt);
                return;
            }
        }
        L->SetzeNaechstes(art, id, w(), d, true, kontakt);
        return;
    }
    if (o->GibArt() != CQMobGeo::ArtMbl) return;

    const bool feind = rMbl && r->IstFeind(o);
    // A vehicle's own list does not receive its nearest vehicle from here; other bodies record
    // theirs.
    const bool eintragen = rMbl == nullptr;
    if (L->lNaechsterMbl < kErsteId || L->lNaechsterMbl == id) {
        L->SetzeNaechstes(ArtMbl, id, w(), d, eintragen, kontakt);
    } else if (L->FindeFach(reg, FachMbl, L->lNaechsterMbl)) {
        if (d < L->dAbstandMbl || kontakt) {
            L->SetzeNaechstes(ArtMbl, id, w(), d, eintragen, kontakt);
        } else if (rMbl) {
            // Example: weapon range 100 and radar radius 600 list a hostile vehicle below 120 for
            // an armed owner, and any other case below 300.
            const bool inReichweite = feind && waffen ? d < waffenWeite : d < kRadarFaktor * r->GibRadarRadius();
            // Kind 2 is the vehicle kind SucheImKegel accepts; ArtMbl (4) would fall through its
            // filter.
            if (inReichweite) L->Eintragen(2, id, w(), d, kontakt);
        }
    } else {
        L->SetzeNaechstes(ArtMbl, 0, 0.0, 0.0, false, false);
    }

    CQAreaMbl* oMbl = dynamic_cast<CQAreaMbl*>(o);
    if (!rMbl || !oMbl) return;
    const bool spieler = rMbl->IstAreaMobil();
    const bool zaehlt = !spieler || o->IstImRadar();
    // References into L, so one path serves both slots and the threat step below already sees the
    // new values.
    uint32_t& slot = feind ? L->lNaechsterFeind : L->lNaechsterFreund;
    double& slotAbstand = feind ? L->dAbstandFeind : L->dAbstandFreund;
    double& slotWinkel = feind ? L->dWinkelFeind : L->dWinkelFreund;
    if (slot < kErsteId || !L->FindeFach(reg, feind ? FachFeind : FachFreund, slot)) {
        if (zaehlt)
            Belege(slot, slotAbstand, slotWinkel, id, d, w());
        else
            Belege(slot, slotAbstand, slotWinkel, 0, 0.0, 0.0);
    } else if ((slotAbstand > d || slot == id) && zaehlt) {
        Belege(slot, slotAbstand, slotWinkel, id, d, w());
    }

    // Threat level from the nearest hostile vehicle.
    if (L->lNaechsterFeind <= 1) return;
    // Judges the slot's holder, not o, so a report about a friendly vehicle also re-evaluates the
    // threat.
    const CQMobile* gegner = L->FindeFach(reg, FachFeind, L->lNaechsterFeind);
    if (!gegner) return;
    if (r->IstGekoppelt() && gegner->GibTypus() == 1013) return;
    const double e = L->dAbstandFeind;
    const double C = waffenWeite;
    const double zustand = r->GibZustand();
    // With C = 120, condition 1 gives 60 and 4 gives 30; at 0.25 or less the result is capped at
    // 120. Testing for above 0 avoids a division by zero.
    const double D = waffen ? (zustand > 0.0 ? std::fmin(C, 0.5 * C / Wurzel(zustand)) : C) : 0.0;
    int32_t stufe = 0;
    if (D > e)
        stufe = 3;
    else if (C > e)
        stufe = 2;
    else if (kRadarFaktor * r->GibRadarRadius() > e)
        stufe = 1;
    // Only raises the level within this function. Example with C = 120, D = 60 and radar radius
    // 600: distance 50 gives 3, 100 gives 2, 200 gives 1, 400 gives 0. Without weapons C and D are
    // 0, leaving at most 1.
    r->SetzeBedrohung(std::max(r->GibBedrohung(), stufe));
}
