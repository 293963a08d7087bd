/*
 * Commands here either switch something of the whole game or pass an event between objects on to
 * the explosion manager. Each one walks from the registry to the world, area, mark or manager it
 * needs and stops at the first that is absent. The two impact commands share Einschlag, which also
 * retires the projectile, and the two point explosions share Quelle, whose null result is a valid
 * answer.
 */
#include "area/CQKmmndSpiel.h"

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "bodies/CQXploCo.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "sound/CQKrachVrw.h"

namespace {

// The source of an explosion: the craft of the id, else the body, else none.
const CQMobile* Quelle(const CQTamerixAreaObj* areaObj, int32_t id) {
    // The record keeps the source id signed while the lookups take it unsigned; the cast keeps the
    // bits, so a stored -2 is searched as 4294967294.
    const auto nr = static_cast<uint32_t>(id);
    if (const CQAreaMbl* mbl = kmmnd::Mbl(areaObj, nr)) return mbl;
    return kmmnd::Grv(areaObj, nr);
}

// The effect when the target is there, then the projectile goes.
template <class Ziel, class Treffer>
void Einschlag(CQTamerixAreaObj* areaObj, Ziel* ziel, uint32_t kugId, Treffer&& treffer) {
    CQAreaKug* kug = areaObj ? areaObj->FindeKug(kugId) : nullptr;
    if (!kug) return;
    // The manager is reached through the target, so a missing target skips only the effect. The
    // effect is given the projectile and therefore runs before it is marked gone.
    if (CQXploCo* xplo = kmmnd::XploVon(ziel)) treffer(*xplo, ziel, kug);
    kug->SetzeExodus(true);
}

}  // namespace

void CQKmmndPause::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    CQTamerixWelt* welt = kmmnd::WeltVon(areaObj);
    if (!welt) return;
    // A running game gives true and pauses; a pause without pending steps gives false and resumes;
    // a pause with steps pending gives true again.
    const bool pause = !welt->IstPauseOhneSchritte();
    welt->bPause = pause;
    CQKrachVrw* krach = welt->HolKrach();
    CQKrachVrw* musik = welt->HolMusik();
    // Sound and music managers are tested one by one, so the absence of one does not keep the
    // other from following the pause.
    for (CQKrachVrw* vrw : {krach, musik}) {
        if (!vrw) continue;
        if (pause)
            vrw->StoppAlle(true, false);
        else
            vrw->MusikWeiter();
    }
}

void CQKmmndMarken::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    // The null names no single object, so the settings go to all marks.
    if (CQMarks* marks = areaObj ? areaObj->HolMarks() : nullptr) marks->WendeAn(nullptr);
}

void CQKmmndVaria::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    if (CQTamerixArea* area = kmmnd::AreaVon(areaObj)) area->SetzMassstab(dMassstab);
}

void CQKmmndZentrumAktiv::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    CQAreaGrv* grv = kmmnd::Grv(areaObj, lZielId);
    CQMark* mark = grv ? grv->GibMark() : nullptr;
    if (!mark) return;
    mark->bMarkierungAktiv = true;
    mark->SetzeMarkierungAktiv(true);
}

void CQKmmndKugelEinschlagMbl::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    // The lambda may capture this because Einschlag calls it before returning and does not keep
    // it.
    Einschlag(areaObj, kmmnd::Mbl(areaObj, lZielId), lKugId,
              [this](CQXploCo& xplo, const CQAreaMbl* mbl, const CQAreaKug* kug) {
                  xplo.TrefferMbl(mbl, kug, dEnergie);
              });
}

void CQKmmndKugelEinschlagGrv::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    Einschlag(areaObj, kmmnd::Grv(areaObj, lZielId), lKugId,
              [this](CQXploCo& xplo, const CQAreaGrv* grv, const CQAreaKug* kug) {
                  xplo.TrefferGrv(grv, kug, dEnergie);
              });
}

void CQKmmndStossEnergie::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    const CQMobile* grvA = kmmnd::Grv(areaObj, lZielId);
    const CQMobile* grvB = kmmnd::Grv(areaObj, lZweiteId);
    const CQMobile* mblA = kmmnd::Mbl(areaObj, lZielId);
    const CQMobile* mblB = kmmnd::Mbl(areaObj, lZweiteId);
    // In mixed pairs the body comes first. If the first id is a craft and the second a body, grvA
    // and mblB are null, the first three pairs drop out and the fourth passes the body, then the
    // craft.
    const CQMobile* paare[4][2] = {{grvA, grvB}, {mblA, mblB}, {grvA, mblB}, {grvB, mblA}};
    for (const auto& paar : paare) {
        if (!paar[0] || !paar[1]) continue;
        // A pair without a manager does not end the search; the first with one does, so a run
        // makes at most one effect.
        if (CQXploCo* xplo = kmmnd::XploVon(paar[0])) {
            xplo->StossEnergie(paar[0], paar[1], lEnergie);
            return;
        }
    }
}

void CQKmmndStossExplosion::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    if (!areaObj) return;
    const CQMobile* erstes = areaObj->FindeMblOderGrv(lZielId);
    const CQMobile* zweites = areaObj->FindeMblOderGrv(lZweiteId);
    if (!erstes || !zweites) return;
    if (CQXploCo* xplo = kmmnd::XploVon(erstes)) xplo->StossExplosion(erstes, zweites, 1);
}

void CQKmmndExplosionXa::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    const CQTamerixArea* area = kmmnd::AreaVon(areaObj);
    CQXploCo* xplo = area ? area->HolXploCo() : nullptr;
    if (!xplo) return;
    // The point comes from the record, so the explosion is made even when the source is gone.
    xplo->ExplosionAmPunkt(Quelle(areaObj, lQuelle), ptPosition, lAnzahl, lLeben, lArt, bSchnell != 0);
}

void CQKmmndExplosionXb::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    const CQTamerixArea* area = kmmnd::AreaVon(areaObj);
    CQXploCo* xplo = area ? area->HolXploCo() : nullptr;
    if (!xplo) return;
    // The arguments do not follow the stored order: Felder visits dWert4 first, the call passes
    // dWert1 first. An untouched direction or speed goes on as 1000.0, which asks for a random
    // one.
    xplo->ExplosionsTruemmer(Quelle(areaObj, lQuelle), ptPosition, dRing, lAnzahl, lLeben, lArt, dRichtung, dGeschw,
                             dWert1, dWert2, dWert3, dWert4, bSchnell, bExtra);
}
