/*
 * Runs the body commands. Apart from creation, which goes through the registry, each run looks its
 * body up afresh by id and keeps no pointer afterwards, so a body that has gone since the command
 * was queued is skipped. Most runs write values or raise requests on the body, while tails,
 * implosions and explosions are handed to the explosion manager of the body's area.
 */
#include "area/CQKmmndGrv.h"

#include <cmath>
#include <cstdint>

#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "bodies/CQXploCo.h"
#include "game/CQTamerixWelt.h"

namespace {

// The largest int32_t: one more would be signed overflow, which is undefined, so the counter has
// to turn over before it.
constexpr int32_t kRocheZaehlerHoechst = 2147483647;

// Size and kind; the next movement phase works out gravity energy and
// relativity again. The requests go last: the new data already settle the
// relativity request once.
void NeueForm(CQAreaGrv* grv, int32_t typus, double radius, double dichte) {
    grv->SetzNeueDaten(typus, radius, dichte);
    grv->SetzeGravEnergieAnfrage(true);
    grv->SetzeNeuBerechnung(true);
}

}  // namespace

void CQKmmndAddAreaGrv::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    if (!areaObj) return;
    CQAreaGrv* grv = areaObj->AddAreaGrv(sTyp, sName, bRelativ, ptPosition, dRichtung, dGeschw, dDrehDx,
                                         dRadius, dDichte, lFragmentGeneration, lStartVersatz);
    // The angle is not among the creation arguments, so it is set on the finished body.
    if (grv) grv->SetzeWinkel(dWinkel, true);
}

void CQKmmndNeueDatenGrv::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    CQAreaGrv* grv = kmmnd::Grv(areaObj, lZielId);
    if (!grv) return;
    grv->SetzePosition(ptPosition);
    // Unlike NeueForm, this run adds no gravity-energy or relativity request of its own.
    grv->SetzNeueDaten(lTypus, dRadius, dDichte);
    grv->SetzeFragmentGeneration(lFragmentGeneration);
    grv->SetzePeriode(lPeriode);
    // The draw goes by kind, so it has to follow SetzNeueDaten. Zero counts as a given number: -1
    // draws, 0 stays 0, 7 stays 7.
    grv->SetzeEcken(lEcken >= 0 ? lEcken : grv->ZufallsEckenZahl());
    grv->SetzeZustand(dZustand);
}

void CQKmmndNeueForm1Grv::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    // SetzNeueDaten takes a kind as well, so the body's current one is handed back to it.
    if (CQAreaGrv* grv = kmmnd::Grv(areaObj, lZielId)) NeueForm(grv, grv->GibTypus(), dRadius, dDichte);
}

void CQKmmndNeueForm2Grv::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    CQAreaGrv* grv = kmmnd::Grv(areaObj, lZielId);
    if (!grv) return;
    NeueForm(grv, lTypus, dRadius, dDichte);
    grv->SetzeFragmentGeneration(lFragmentGeneration);
    grv->SetzeZustand(dZustand);
}

void CQKmmndPosVekOriGrv::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    CQAreaGrv* grv = kmmnd::Grv(areaObj, lZielId);
    if (!grv) return;
    const CQTamerixWelt* welt = kmmnd::WeltVon(areaObj);
    // Without a world the due frame stands in for the current one, which makes the elapsed time 0
    // and leaves the position as stored.
    const uint32_t frame = welt ? welt->lSpielFrames : lFaellig;
    // Unsigned: the game frame wraps from 4294967295 to 1.
    const double vergangen = static_cast<double>(frame - lFaellig);
    if (vergangen != 0.0) {
        // Due at frame 100, run at 110 with speed 2: the point moves 20 units along dRichtung. The
        // command's own fields change, not a copy, so its record then holds the advanced place.
        VerschiebePolar(ptPosition, dRichtung, vergangen * dGeschw);
        bVorgerueckt = 1;
    }
    grv->SetzePosition(ptPosition);
    grv->SetzeRichtung(dRichtung);
    grv->SetzeGeschwindigkeit(std::fabs(dGeschw));
    grv->SetzeWinkel(dWinkel, true);
}

void CQKmmndKometenSchweif::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    CQAreaGrv* grv = kmmnd::Grv(areaObj, lZielId);
    // XploVon accepts null, so this one test covers a missing body, area and manager.
    if (CQXploCo* xplo = kmmnd::XploVon(grv)) xplo->KometenSchweif(grv, dWert1, dWert2);
}

void CQKmmndFusionGrv::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    CQAreaGrv* grv = kmmnd::Grv(areaObj, lZielId);
    // The partner is looked up just to confirm that it exists; the body receives its id, not a
    // pointer. If it is absent, an earlier fusion id stays untouched.
    if (grv && kmmnd::Grv(areaObj, lPartnerId)) grv->SetzeFusionId(static_cast<int32_t>(lPartnerId));
}

void CQKmmndZustandGrv::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    if (CQAreaGrv* grv = kmmnd::Grv(areaObj, lZielId)) grv->SetzeZustand(dZustand);
}

void CQKmmndTemperaturGrv::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    if (CQAreaGrv* grv = kmmnd::Grv(areaObj, lZielId)) grv->SetzeTemperaturKopien(lWert1, lWert2);
}

void CQKmmndSetTypusGrv::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    if (CQAreaGrv* grv = kmmnd::Grv(areaObj, lZielId)) grv->SetzeTypus(lTypus, false);
}

void CQKmmndInRocheGrenzeGrv::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    CQAreaGrv* grv = kmmnd::Grv(areaObj, lZielId);
    if (!grv) return;
    // Set before the Eigen lookup, so a body without that part still gets the switch and merely
    // skips the counter.
    grv->SetzeRocheGrenze(bInnen != 0);
    CQAreaGrvEigen* eigen = grv->GibEigen();
    if (!eigen) return;
    const int32_t zaehler = eigen->GibRocheZaehler();
    // Exactly 1 counts on, and any other byte a record carries resets: 7 becomes 8 with 1, but 0
    // with 0 or 2.
    if (bZaehlen == 1)
        eigen->SetzeRocheZaehler(zaehler == kRocheZaehlerHoechst ? 1 : zaehler + 1);
    else
        eigen->SetzeRocheZaehler(0);
}

void GrvAktionen::Fuehre(Aktion aktion, CQTamerixAreaObj* areaObj, uint32_t id) {
    CQAreaGrv* grv = kmmnd::Grv(areaObj, id);
    if (!grv) return;
    switch (aktion) {
        case Aktion::Zerstorung:
            grv->SetzeZerstoert(true);
            // areaObj cannot be null here, because Grv finds no body without a registry.
            areaObj->ErhoeheEntfernZahl();
            break;
        case Aktion::Implosion:
            if (CQXploCo* xplo = kmmnd::XploVon(grv)) xplo->Implosion(grv, false);
            break;
        case Aktion::Explosion:
            if (CQXploCo* xplo = kmmnd::XploVon(grv)) xplo->Explosion(grv);
            break;
        // The remaining cases just set a switch on the body and need neither manager nor registry.
        case Aktion::Exodus: grv->SetzeExodus(true); break;
        case Aktion::GravEnergie: grv->SetzeGravEnergieAnfrage(true); break;
        case Aktion::Kollision: grv->SetzeKollision(true); break;
        case Aktion::CheckRelativ: grv->SetzeNeuBerechnung(true); break;
        case Aktion::Regen: grv->SetzEreignisJetzt(true); break;
    }
}
