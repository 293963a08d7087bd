// The registry's coupling requests and the projectile spawn.

#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMbl.h"
#include "physics/CQKoppelung.h"

namespace {

// Strength of the dissolving push as a share of the speed of light.
constexpr double kStossAnteil = 0.00025;

// Folds a missing and an inactive object into null, so the passes below need only one test after a
// lookup by id.
CQMobile* Lebend(CQMobile* m) { return m && m->IstAktiv() ? m : nullptr; }

}  // namespace

// Runs the queued requests kind by kind, not in the order they were queued: releases first, then
// couplings, takeovers and hand-backs. With a coupling of 5 and 7 queued before a release of 5,
// body 5 is released first and then coupled. The count n is taken once, so a request appended
// during a pass sits at index n or later, survives the erase and waits for the next call.
void CQTamerixAreaObj::FuehreKoppelAuftraegeAus() {
    if (aKoppelAuftraege.empty()) return;
    const size_t n = aKoppelAuftraege.size();
    KoppelAuftraegeLoesen(n);
    KoppelAuftraegeKoppeln(n);
    KoppelAuftraegeUebernehmen(n);
    KoppelAuftraegeZurueckgeben(n);
    aKoppelAuftraege.erase(aKoppelAuftraege.begin(), aKoppelAuftraege.begin() + static_cast<std::ptrdiff_t>(n));
}

// Requests are read by index: a walk may append to the queue.
void CQTamerixAreaObj::KoppelAuftraegeLoesen(size_t n) {
    // Without an owner the speed is 0, so a release with push still goes through, with a push of
    // 0.
    const double c = pBesitzer ? pBesitzer->GibC() : 0.0;
    for (size_t i = 0; i < n; ++i) {
        // A copy and not a reference, since an append during the walk may reallocate the queue.
        const KoppelAuftrag a = aKoppelAuftraege[i];
        if (a.lArt != KoppelAuftrag::LoesenMitStoss && a.lArt != KoppelAuftrag::Loesen) continue;
        const bool mitStoss = a.lArt == KoppelAuftrag::LoesenMitStoss;
        // The two ids are released independently; 0 marks an unused slot, and a body without a
        // coupling is passed over.
        for (uint32_t id : {a.lErstes, a.lZweites}) {
            if (id == 0) continue;
            CQMobile* m = Lebend(FindeMblOderGrv(id));
            if (!m || !m->GibKoppelung()) continue;
            // The push deletes the unit; the body is asked again below.
            if (mitStoss) m->GibKoppelung()->LoeseMitStoss(c * kStossAnteil);
            m->LoeseKoppelung();
        }
    }
}

void CQTamerixAreaObj::KoppelAuftraegeKoppeln(size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const KoppelAuftrag a = aKoppelAuftraege[i];
        // A coupling needs two different, non-zero ids, so a body is never coupled to itself.
        if (a.lArt != KoppelAuftrag::Koppeln || a.lErstes == 0 || a.lZweites == 0 || a.lErstes == a.lZweites)
            continue;
        CQMobile* traeger = Lebend(FindeMblOderGrv(a.lErstes));
        CQMobile* objekt = Lebend(FindeMblOderGrv(a.lZweites));
        if (traeger && objekt) traeger->Kopple(objekt, false, true, true, false, false, 1.0);
    }
}

void CQTamerixAreaObj::KoppelAuftraegeUebernehmen(size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const KoppelAuftrag a = aKoppelAuftraege[i];
        if (a.lArt != KoppelAuftrag::Uebernehmen || a.lErstes == 0 || a.lZweites == 0 ||
            a.lErstes == a.lZweites)
            continue;
        CQMobile* erstes = Lebend(FindeMblOderGrv(a.lErstes));
        CQMobile* zweites = Lebend(FindeMblOderGrv(a.lZweites));
        if (!erstes || !zweites) continue;
        CQKoppelung* k = erstes->ErzeugeKoppelung();
        k->SetzePartnerId(zweites->GibId());
        if (CQKoppelung* alt = zweites->GibKoppelung()) {
            // The partner's group becomes the reserve of the first body's unit, and the partner's
            // two mode flags come with it. A partner without a unit leaves the reserve empty and
            // the first body's own flags as they were.
            k->SetzeReserve(alt->NimmGekoppelte());
            k->SetzeModus(alt->IstSchwerpunkt(), alt->IstMitDrehen(), false);
        } else {
            k->SetzeReserve(nullptr);
            k->SetzeModus(k->IstSchwerpunkt(), k->IstMitDrehen(), false);
        }
        CQKoppelung::KoppleKandidaten(erstes);
        // A body of the partner's group that was not taken over would keep
        // pointing at the partner, whose unit goes now.
        for (int32_t r = 0; r < k->GibReserveAnzahl(); ++r) {
            CQMobile* b = k->GibReserveEintrag(r)->pObjekt;
            // Only bodies that still name the partner as carrier are freed; one whose carrier has
            // changed in the meantime keeps it.
            if (b && b != zweites && b->GibTraeger() == zweites) {
                b->SetzeGekoppelt(false);
                b->SetzeTraeger(nullptr);
            }
        }
        // Released last, once no body left in the reserve points at the partner as its carrier.
        zweites->LoeseKoppelung();
    }
}

// Counterpart of the takeover: the group held in reserve goes back to the partner whose id was
// stored in the unit.
void CQTamerixAreaObj::KoppelAuftraegeZurueckgeben(size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const KoppelAuftrag a = aKoppelAuftraege[i];
        if (a.lArt != KoppelAuftrag::Zurueckgeben || a.lErstes == 0) continue;
        CQMobile* erstes = Lebend(FindeMblOderGrv(a.lErstes));
        if (!erstes) continue;
        // This runs before the coupling is looked at, so a craft of this type is flagged even when
        // it holds no unit.
        if (erstes->GibArt() == CQMobGeo::ArtMbl && erstes->GibTypus() == CQMobGeo::TypWerft)
            static_cast<CQAreaMbl*>(erstes)->SetzeErreicht(true);
        CQKoppelung* k = erstes->GibKoppelung();
        const uint32_t partnerId = k ? k->GibPartnerId() : 0;
        CQKopplListe* liste = nullptr;
        CQMobile* partner = Lebend(FindeMbl(partnerId));
        if (!partner) partner = Lebend(FindeGrv(partnerId));
        // Partner id and reserve are read out before the release below, and k is not used after
        // it. Without a living partner the reserve is not taken and the list stays null.
        if (k && partner) liste = k->NimmReserve();
        erstes->LoeseKoppelung();
        CQMobile* ziel = FindeMblOderGrv(partnerId);
        if (!ziel) {
            // Nothing was taken without a partner; a list would be freed here.
            CQKoppelung frei;
            frei.SetzeGekoppelte(liste);
            continue;
        }
        CQKoppelung* neu = ziel->ErzeugeKoppelung();
        // The partner's present group is dissolved before the returned list is set, so the two
        // don't mix; the group is then moved once to follow its carrier.
        neu->LoeseAlle();
        neu->SetzeGekoppelte(liste);
        neu->BewegeGekoppelte();
    }
}
