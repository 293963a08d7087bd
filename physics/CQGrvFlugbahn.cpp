/*
 * Predicts the coming path of each watched body under the pull of nearby ones and keeps the list
 * of watched bodies. A pass through Aktualisiere rebuilds an entry's target ids, lets Berechne
 * fill the body's own depot of future points and drops entries that have run out or can't be
 * computed. Berechne reads the targets' positions from their depots, so the entries depend on each
 * other: a target computed earlier in the pass supplies its new path, a later one the path it
 * still holds. Entries hold ids instead of pointers and look the body up again each time, so a
 * body may vanish between passes.
 */
#include "physics/CQGrvFlugbahn.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "area/CQTxPkListe.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQPeilMessung.h"
#include "physics/CQSpielPhysik.h"
#include "ui/CQInfo.h"

namespace {

// Frames a look-ahead step covers at most (the keys reach 500).
constexpr int32_t kMaxZeitWert = 5000;

bool IstIntakt(const CQMobile* m) { return !m->IstExodus() && !m->IstExodusion() && !m->IstZerstoert(); }

// The gravity body wins when both kinds know the id.
CQMobile* FindeGrvOderMbl(const CQTamerixAreaObj* reg, uint32_t id) {
    if (CQMobile* g = reg->FindeGrv(id)) return g;
    return reg->FindeMbl(id);
}

void LoescheWohin(CQMobile* m) {
    if (m && m->GibMark()) m->GibMark()->SetzeWohin(false);
}

// The kind test has to come first, as the cast holds only for ArtMbl.
bool IstSpieler(const CQMobile* m) {
    return m->GibArt() == CQMobGeo::ArtMbl && static_cast<const CQAreaMbl*>(m)->IstAreaMobil();
}

}  // namespace

// ---------------------------------------------------------------- one entry

CQMobile* CQFlgbahn::FindeKoerper(const CQTamerixAreaObj* reg) const {
    // Kind -1 searches both lists, 1 and 2 only their own; any other kind finds nothing, which
    // makes Berechne refuse the entry.
    if (!reg) return nullptr;
    switch (lObjektArt) {
    case -1: return FindeGrvOderMbl(reg, lObjektId);
    case 1: return reg->FindeGrv(lObjektId);
    case 2: return reg->FindeMbl(lObjektId);
    default: return nullptr;
    }
}

// Appends to pZiele without emptying it, so a caller that rebuilds the targets calls LeereZiele
// first. False means there is nothing to be pulled by, and Berechne then refuses as well.
bool CQFlgbahn::BildeZiele(const CQTamerixAreaObj* reg) {
    const CQMobile* k = FindeKoerper(reg);
    if (!k) return false;
    if (const CQNaheObjekte* nahe = k->GibNaheObjekte()) {
        for (uint32_t id : {nahe->lNaechsterGrv, nahe->lNaechsterPlanet, nahe->lNaechsterAsteroid,
                            nahe->lNaechsterMbl})
            if (id > 255) pZiele.push_back(id);
    }
    if (const auto* peilung = dynamic_cast<const CQPeilMessung*>(reg->HolPeilMessung()))
        peilung->FlugbahnZiele(lObjektId, pZiele, pZiele);
    return !pZiele.empty();
}

// Every refusal comes before BeginneFuellen, so a refused body keeps the points its depot already
// had.
bool CQFlgbahn::Berechne(const CQTamerixAreaObj* reg) {
    if (!reg || lObjektId == 0 || pZiele.empty()) return false;
    CQMobile* k = FindeKoerper(reg);
    if (!k || !IstIntakt(k) || !k->GibGeoSpur() || !k->GibMark()) return false;
    if (k->GibArt() == CQMobGeo::ArtMbl && k->IstFeldAktiv()) return false;
    CQTxPkDepot* wohin = k->GibGeoSpur()->GibWohin();
    if (!wohin) return false;
    // The whole path whatever the depot's size.
    if (wohin->lMaxAnzahl > 0 && wohin->lMaxAnzahl < kPunkte) wohin->lMaxAnzahl = kPunkte;
    const CQMobile* bezug = reg->HolBezugsKoerper();
    // Measured against itself the body would have no speed left, so its own path keeps absolute
    // values.
    if (bezug == k) bezug = nullptr;

    CQPunkt punkt(k->GibPosition());
    wohin->BeginneFuellen();
    // A body that doesn't move by itself still gets a full set of equal points, because other
    // entries look up points i and i + 1 of their targets.
    if ((k->GibArt() == CQMobGeo::ArtGrv && k->GibTypus() == CQMobGeo::TypMegaGravitator) || k->IstGefangen()) {
        for (int32_t i = 0; i < kPunkte; ++i) wohin->Fuelle(punkt);
        wohin->BeendeFuellen();
        return true;
    }

    const CQTamerixArea* area = reg->HolArea();
    const CQSpielPhysik* physik = area ? area->HolSpielPhysik() : nullptr;
    // A time value below 1 would leave the step undefined; one from a
    // damaged save or a script far above the keys' 500 would step the path
    // without end.
    const int32_t schritte = std::clamp<int32_t>(k->GibMark()->lZeitWert, 1, kMaxZeitWert);
    const double n = schritte;
    // Without an area both the speed limit and the gravity constant are 0, and the whole path
    // stays on the starting point.
    const double vmax = area ? area->GibMaxVg() : 0.0;
    const double gk = physik ? physik->dG : 0.0;
    double theta = k->GibRichtung();
    double weg = n * k->GibGeschwindigkeit();
    const double grenze = n * vmax;
    // The present position is the first point; the loop adds the other kPunkte - 1.
    wohin->Fuelle(punkt);
    double x = punkt.X();
    double y = punkt.Y();
    uint32_t frames = 0;
    for (int32_t i = 0; i < kPunkte - 1; ++i) {
        // The limit acts at the start of a step: with 10 frames, a limit of 5 and a speed of 6,
        // weg is 60, grenze 50, and the step begins at speed 5. Within the step the pull may lift
        // the speed above it again.
        const double f = std::min(grenze, weg);
        // The pull is taken at the point half a step ahead in a straight line, and held constant
        // for all frames of the step.
        const double sx = x + f / 2.0 * CosExakt(theta);
        const double sy = y + f / 2.0 * SinExakt(theta);
        double ax = 0.0;
        double ay = 0.0;
        for (uint32_t id : pZiele) {
            const CQMobile* t = FindeGrvOderMbl(reg, id);
            if (!t || !IstIntakt(t) || (t->GibArt() == CQMobGeo::ArtMbl && t->IstFeldAktiv())) continue;
            // Two bodies coupled to the same carrier don't pull each other.
            if (k->IstGekoppelt() && t->IstGekoppelt() && k->GibTraeger() == t->GibTraeger()) continue;
            const CQTxGeoSpr* spur = t->GibGeoSpur();
            const CQTxPkDepot* ihre = spur ? spur->GibWohin() : nullptr;
            // Step i needs the target's points i and i + 1, its places at the start and end of the
            // step. A target whose path is too short exerts no pull from there on.
            if (!ihre || ihre->GibAnzahl() < i + 2) continue;
            const CQPunkt& a1 = *(*ihre->pListe)[static_cast<std::size_t>(i)];
            const CQPunkt& a2 = *(*ihre->pListe)[static_cast<std::size_t>(i) + 1];
            // Distances never fall below the sum of the radii, which keeps the pull finite when
            // the paths overlap.
            const double r = t->GibRadius() + k->GibRadius();
            const double m = t->GibWirksameMasse();
            const double d1 = std::max(std::hypot(a1.X() - sx, a1.Y() - sy), r);
            const double d2 = std::max(std::hypot(a2.X() - sx, a2.Y() - sy), r);
            const double dm = std::max((d1 + d2) / 2.0, r);
            // A pull at distance 0 has no direction.
            if (!(d1 > 0.0) || !(d2 > 0.0)) continue;
            const double cx = (a1.X() + a2.X()) / 2.0;
            const double cy = (a1.Y() + a2.Y()) / 2.0;
            const double phi = WinkelAtan2(cy - sy, cx - sx);
            const double kf = std::sqrt((n + i) / (n + 24.0));
            const double gm = gk * m;
            // Weighted mean of the pulls at start, middle and end, 1 : 4 : 1. With gm 3600, d1 10
            // and d2 20, dm is 15 and the pulls are 36, 16 and 9: (64 + 36 + 9) / 6 = 18.17.
            double g = (gm / (dm * dm) * 4.0 + gm / (d1 * d1) + gm / (d2 * d2)) / 6.0;
            // Damping grows with the pull and with the step number. With 24 frames and i = 0, kf
            // squared is 24 / 48 = 0.5, so a g of 2 becomes 2 * (1 - 0.1) = 1.8.
            g = g * (1.0 - kf * (0.1 * kf * g));
            ax += g * CosExakt(phi);
            ay += g * SinExakt(phi);
        }
        double v = f / n;
        // Frame by frame the velocity is changed first and the position moved with the new
        // velocity.
        for (int32_t s = 0; s < schritte; ++s) {
            const double vx = v * CosExakt(theta) + ax;
            const double vy = v * SinExakt(theta) + ay;
            theta = WinkelAtan2(vy, vx);
            v = std::hypot(vx, vy);
            x += v * CosExakt(theta);
            y += v * SinExakt(theta);
        }
        punkt.Setze(x, y);
        if (bezug) {
            double l = 0.0;
            double w = 0.0;
            // Adding the reference body's velocity turned by half a circle subtracts it. Its
            // present velocity serves for all points; the position stays absolute.
            CQSpielPhysik::PolarVektorSumme(v, theta, bezug->GibGeschwindigkeit(), bezug->GibRichtung() + kPi,
                                            vmax, &l, &w);
            punkt.SetzeGeschwindigkeit(l);
            punkt.SetzeRichtung(w);
        } else {
            punkt.SetzeGeschwindigkeit(v);
            punkt.SetzeRichtung(theta);
        }
        // Points are numbered by frames from now: with a time value of 50 the computed ones carry
        // 50, 100, 150 and so on.
        frames += static_cast<uint32_t>(schritte);
        punkt.SetzeNr(static_cast<int32_t>(frames));
        wohin->Fuelle(punkt);
        weg = n * v;
    }
    wohin->BeendeFuellen();
    return true;
}

// ---------------------------------------------------------------- the list

CQGrvFlugbahn::~CQGrvFlugbahn() {
    Leeren();
    pAreaObj = nullptr;
}

void CQGrvFlugbahn::Leeren() { LoescheListe(pEintraege); }

// Deletes the entry and moves the later ones down by one. Pointers to the entry are dead
// afterwards, and a forward loop must look at the same index again.
void CQGrvFlugbahn::Loesche(std::size_t i) {
    delete pEintraege[i];
    pEintraege.erase(pEintraege.begin() + static_cast<std::ptrdiff_t>(i));
}

bool CQGrvFlugbahn::IstUeberwacht(uint32_t id) const {
    return std::any_of(pEintraege.begin(), pEintraege.end(),
                       [id](const CQFlgbahn* e) { return e->lObjektId == id; });
}

bool CQGrvFlugbahn::EntferneObjekt(uint32_t id) {
    bool geloescht = false;
    // Backwards, so that erasing doesn't shift entries still to be visited.
    for (std::size_t i = pEintraege.size(); i-- > 0;) {
        if (pEintraege[i]->lObjektId != id) continue;
        Loesche(i);
        geloescht = true;
    }
    return geloescht;
}

// True after adding as well as after removing; false only when the registry is not set or has no
// such body. When removing, the other arguments are ignored.
bool CQGrvFlugbahn::UmschaltenObjekt(uint32_t id, int32_t art, bool verbinden, bool markieren,
                                     int32_t dauer) {
    ++lUmschaltZahl;
    if (IstUeberwacht(id)) {
        const bool geloescht = EntferneObjekt(id);
        CQTamerixArea* area = pAreaObj ? pAreaObj->HolArea() : nullptr;
        CQTamerixWelt* welt = area ? area->HolWelt() : nullptr;
        if (welt && welt->HolInfo()) {
            CQString text;
            text.Format("OT: Aus GravVorausListe gel\xF6scht (akt.: %d)", static_cast<int32_t>(pEintraege.size()));
            welt->HolInfo()->NeueMeldung(text);
        }
        return geloescht;
    }
    CQMobile* k = pAreaObj ? FindeGrvOderMbl(pAreaObj, id) : nullptr;
    if (!k) return false;
    auto* e = new CQFlgbahn;
    e->lObjektId = id;
    e->lObjektArt = art;
    // The result may be ignored here: an entry without targets is kept, and the next Aktualisiere
    // rebuilds them and drops it if there are still none.
    e->BildeZiele(pAreaObj);
    e->bVerbinden = verbinden ? 1 : 0;
    e->lDauer = dauer;
    pEintraege.push_back(e);
    if (markieren) {
        if (k->GibMark() && (art == 1 || art == 2)) k->GibMark()->SetzeMarkiert(true, pAreaObj);
        bUeberwachung = 1;
        CQMarks* marks = pAreaObj->HolMarks();
        // If one of the three displays is off, all three are switched on and applied to this body;
        // if all are on, nothing changes.
        if (marks && !(marks->IstSpur() && marks->IstWoher() && marks->IstWohin())) {
            marks->SetzeSpur(true);
            marks->SetzeWoher(true);
            marks->SetzeWohin(true);
            marks->WendeAn(k);
        }
    }
    return true;
}

bool CQGrvFlugbahn::Aktualisiere() {
    if (!pAreaObj) return false;
    bool ergebnis = false;
    const CQMobile* bezug = pAreaObj->HolBezugsKoerper();
    if (bezug) {
        lReferenzId = bezug->GibId();
        ptReferenz.Kopiere(bezug->GibPosition());
        ptReferenz2.Kopiere(ptReferenz);
        // The reference body's entry goes first, so that entries having it as a target use its new
        // path. The main loop computes it once more, and only there does its duration run.
        for (std::size_t i = 0; i < pEintraege.size(); ++i) {
            CQFlgbahn* e = pEintraege[i];
            if (e->lObjektId != lReferenzId) continue;
            e->LeereZiele();
            e->BildeZiele(pAreaObj);
            const CQMobile* k = e->FindeKoerper(pAreaObj);
            ergebnis = k && k->GibMark() && e->Berechne(pAreaObj);
            if (!ergebnis) Loesche(i);
            break;
        }
    } else {
        lReferenzId = 0;
    }
    for (std::size_t i = 0; i < pEintraege.size();) {
        CQFlgbahn* e = pEintraege[i];
        CQMobile* k = FindeGrvOderMbl(pAreaObj, e->lObjektId);
        if (!k) {
            Loesche(i);
            continue;
        }
        // A duration of 0 from the start means no limit; otherwise the entry goes as soon as the
        // count reaches 0.
        if (e->lDauer != 0 && (e->lDauer = Runter32(e->lDauer)) == 0) {
            Loesche(i);
            LoescheWohin(k);
            continue;
        }
        e->LeereZiele();
        e->BildeZiele(pAreaObj);
        ergebnis = k->GibMark() && e->Berechne(pAreaObj);
        if (!ergebnis) {
            Loesche(i);
            LoescheWohin(k);
            continue;
        }
        if (lReferenzId != 0 && bezug) k->GibGeoSpur()->ZeichneSpur(bezug, ptReferenz);
        ++i;
    }
    // The outcome of the last path computed; entries removed for a vanished body or an expired
    // duration don't change it.
    return ergebnis;
}

bool CQGrvFlugbahn::ZeichneVerbindungen(int32_t relativ, uint8_t anzeige) {
    if (!pAreaObj) return false;
    const CQMarks* marks = pAreaObj->HolMarks();
    CQTamerixArea* area = pAreaObj->HolArea();
    auto zeigt = [](const CQMobile* m) {
        const CQMark* mark = m->GibMark();
        return mark && mark->IstMarkiert() && mark->IstSpur() && mark->IstWohin();
    };
    bool ergebnis = false;
    for (std::size_t i = 0; i < pEintraege.size(); ++i) {
        if (!pEintraege[i]->bVerbinden) continue;
        // Starting at i + 1 takes each pair once and no entry with itself.
        for (std::size_t j = i + 1; j < pEintraege.size(); ++j) {
            if (!pEintraege[j]->bVerbinden) continue;
            CQMobile* a = FindeGrvOderMbl(pAreaObj, pEintraege[i]->lObjektId);
            CQMobile* b = FindeGrvOderMbl(pAreaObj, pEintraege[j]->lObjektId);
            // At least one of the two must be a craft for which IstAreaMobil holds, and both must
            // be marked with track and future path shown.
            if (!a || !b || !(IstSpieler(a) || IstSpieler(b)) || !zeigt(a) || !zeigt(b)) continue;
            if (CQTxGeoSpr::ZeichneVerbindung(anzeige != 0, a, b, relativ, marks ? marks->lZeitWert : 50, area))
                ergebnis = true;
        }
    }
    return ergebnis;
}
