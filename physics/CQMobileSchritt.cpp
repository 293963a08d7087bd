// Per-frame step and motion of a moving body.

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "base/Rechnen.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMobile.h"
#include "tasks/CQAufgaben.h"

namespace {

// The area's defaults stand for a body without an area.
constexpr double kLichtGeschw = 300.0;
// Without an area the limit is 300 * 0.999999999, just below c, so BerechneGammaFaktor still gets
// a root above 0 there.
constexpr double kMaxVgAnteil = 0.999999999;

double LichtGeschw(const CQTamerixArea* a) { return a ? a->GibC() : kLichtGeschw; }
double MaxVg(const CQTamerixArea* a) { return a ? a->GibMaxVg() : kMaxVgAnteil * kLichtGeschw; }
bool IstRelativ(const CQTamerixArea* a) { return a ? a->IstSRT() : true; }
bool IstGravImpulsRelativ(const CQTamerixArea* a) { return a ? a->IstGraviImpulsSRT() : true; }

// All bits set are followed by 1, never by 0.
uint32_t Weiter(uint32_t zaehler) { return zaehler == 0xFFFFFFFFu ? 1u : zaehler + 1u; }

}  // namespace

// Level and duration are raised separately, so a weaker but longer accident prolongs the stronger
// one: level 3 for 10 frames plus a report of level 1 for 40 gives level 3 for 40 frames.
void CQMobile::MeldeUnfall(int32_t stufe, int32_t frames) {
    lUnfallLauf = std::max(lUnfallLauf, stufe);
    lUnfallDauer = std::max(lUnfallDauer, frames);
}

// Paused, the body only keeps its accident level and anchor up to date; in play it is either
// marked destroyed or run through counters, tasks and motion. Aktualisiere follows in all three
// cases, and the result is true in all of them.
bool CQMobile::Schritt(bool pause) {
    const bool ruhig = pause;
    // A running accident shows while paused too, but runs out only in play.
    if (lUnfallDauer > 0) {
        lUnfallStufe = std::max(lUnfallStufe, lUnfallLauf);
        // The running level goes with the last frame. Left standing, it would win the maximum in
        // MeldeUnfall and raise the next, weaker accident.
        if (!ruhig && --lUnfallDauer == 0) lUnfallLauf = 0;
    }
    if (ruhig) {
        if (IstTraeger()) teile.pKoppelung->SetzeAnker(ptPosition, ptBild);
    } else if (GibZustand() < 0.01) {
        // ZustandNachTreffer stops at 0.01, which is not below this limit, so a hit worked out
        // there does not lead here by itself.
        bZerstoert = 1;
        if (pArea && pArea->HolAreaObj()) pArea->HolAreaObj()->ErhoeheEntfernZahl();
    } else {
        lSchritt = Weiter(lSchritt);
        lAlter = Weiter(lAlter);
        // Counted as the radar compares it, unsigned: a negative countdown
        // runs the long way round to 0.
        if (lRadarZeit != 0) lRadarZeit = Runter32(lRadarZeit);
        // SetzeKollision(true) adds 4 to this count, and one played frame takes 1 off.
        if (lKollision > 0) --lKollision;
        // The group lasts as long as the grace time: both are cleared in the frame in which the
        // count reaches 0.
        if (lSchonZeit > 0) {
            --lSchonZeit;
            if (lSchonZeit < 1) lSchonZeit = lGruppe = 0;
        }
        if (lArt <= ArtKugel) {
            // The acceleration is the change of speed since the last step, so it must be taken
            // before dGeschwVorher is overwritten: 12 after 10 gives 2.
            dBeschleunigung = geschw.Betrag() - dGeschwVorher;
            dGeschwVorher = geschw.Betrag();
            SetzeAnzeigeRadius(dRadiusRel);
        } else {
            if (bRandDurchgang == 0) SetzeAnzeigeRadius(dRadiusRel);
            dBeschleunigung = geschw.Betrag() - dGeschwVorher;
            dGeschwVorher = geschw.Betrag();
            // The factor depends on speed alone, so a mere change of direction needs no new one;
            // bNeuBerechnung forces it where the speed stayed the same.
            if (bNeuBerechnung != 0 || std::fabs(dBeschleunigung) > 0.0) BerechneGammaFaktor(0.0);
            if ((teile.pAufgaben || lBedrohung > 0) && pArea && pArea->GibFrameZahl() > 1) {
                // The call matters although its result is dropped: a threat can lead here without
                // a list, and pAufgaben is used below without a null test.
                GibAufgaben();
                // The emergency list is deleted only after the resting list is back in place, so
                // pAufgaben does not point to freed memory. Zeichne sets the threat back to 0, so
                // it has to be reported again each frame for the emergency to last.
                if (lBedrohung < 3 && teile.pAufgabenRuhend) {
                    CQAufgaben* notfall = teile.pAufgaben;
                    teile.pAufgaben = teile.pAufgabenRuhend;
                    teile.pAufgabenRuhend = nullptr;
                    delete notfall;
                } else if (lBedrohung >= 3 && !teile.pAufgabenRuhend) {
                    CQAufgaben* notfall = CQAufgaben::NotfallListe(this);
                    // Without an emergency list the normal tasks simply run on, and the swap is
                    // tried again in the next step under threat.
                    if (notfall) {
                        teile.pAufgabenRuhend = teile.pAufgaben;
                        teile.pAufgaben = notfall;
                    }
                }
                teile.pAufgaben->Schritt();
            }
        }
        // A free body moves itself and a carrier moves the anchor of its coupling, which brings
        // the members along. A coupled body without a coupling of its own does not move here, or
        // it would be shifted twice.
        if (bBewegt != 0 && geschw.Betrag() > 0.0) {
            if (teile.bGekoppelt == 0) {
                VerschiebePolar(ptPosition, geschw.Richtung(), geschw.Betrag());
                dWegSumme = dWegSumme >= DBL_MAX ? 0.0 : dWegSumme + geschw.Betrag();
            } else if (teile.pKoppelung) {
                CQPunkt anker = teile.pKoppelung->GibAnker();
                VerschiebePolar(anker, geschw.Richtung(), geschw.Betrag());
                teile.pKoppelung->SetzeAnker(anker);
                dWegSumme = dWegSumme >= DBL_MAX ? 0.0 : dWegSumme + geschw.Betrag();
                teile.pKoppelung->FuehreMit(false);
            }
        }
    }
    uint8_t drehen = 1;
    if (teile.bGekoppelt != 0) {
        // A coupled body without its own coupling hands 0 to Aktualisiere; free bodies and
        // carriers hand over 1.
        drehen = teile.pKoppelung ? 1 : 0;
        if (teile.pKoppelung) teile.pKoppelung->FuehreMit(ruhig);
    }
    const uint8_t pauseWert = ruhig ? 1 : 0;
    Aktualisiere(&pauseWert, &drehen);
    return true;
}

void CQMobile::SetzePosition(const CQPunkt& punkt) {
    CQMobGeo::SetzePosition(punkt);
    ExodusRegel();
}

void CQMobile::SetzePositionUndBild(const CQPunkt& punkt) {
    CQMobGeo::SetzePositionUndBild(punkt);
    ExodusRegel();
}

// The test follows the new position in both setters, since it reads ptPosition.
void CQMobile::ExodusRegel() {
    if (!pArea) return;
    const CQPunkt u = pArea->GibFeldUrsprung();
    const CQPunkt g = pArea->GibFeldGroesse();
    const double x = ptPosition.X();
    const double y = ptPosition.Y();
    // The border itself belongs to the field: with origin 0 and size 1000, x = 1000 is inside and
    // 1000.5 is outside.
    if (x >= u.X() && x <= u.X() + g.X() && y >= u.Y() && y <= u.Y() + g.Y()) return;
    // A coupled member is not counted by itself; a body with its own coupling is.
    if (teile.bGekoppelt != 0 && !teile.pKoppelung) return;
    // Counted once: a body already gone is not counted again.
    if (bExodus == 0) SetzeExodus(true);
}

// dGeschwVorher stays, so the next step sees the change as acceleration and renews the gamma
// factor. The sign is dropped: -5 sets 5.
double CQMobile::SetzeGeschwindigkeit(const double& v) {
    geschw.SetzeBetrag(std::fabs(v));
    return geschw.Betrag();
}

void CQMobile::SetzeStartGeschwindigkeit(const double& v) {
    geschw.SetzeBetrag(std::fabs(v));
    // With the previous speed set along, a start at v >= 0 does not look like a sudden
    // acceleration in the next step.
    dGeschwVorher = v;
    dBeschleunigung = 0.0;
    dBremsWeg = dBremsWegSchub = dBremsWegVoll = 0.0;
    BerechneGammaFaktor(0.0);
}

void CQMobile::SetzeGeschwindigkeitXY(const double& x, const double& y) {
    dGeschwVorher = Wurzel(x * x + y * y);
    geschw.SetzeBetrag(dGeschwVorher);
    dBeschleunigung = 0.0;
    dBremsWeg = dBremsWegSchub = dBremsWegVoll = 0.0;
    BerechneGammaFaktor(0.0);
}

// Adds two polar vectors through their components: 3 at angle 0 and 4 at pi/2 give 5 at about
// 0.927. The gamma factor is left to the next step.
void CQMobile::SetzeGeschwindigkeitPolar(const double& l1, const double& a1, const double& l2,
                                         const double& a2) {
    double vx = 0.0;
    double vy = 0.0;
    if (l1 != 0.0) {
        vx += l1 * CosExakt(a1);
        vy += l1 * SinExakt(a1);
    }
    if (l2 != 0.0) {
        vx += l2 * CosExakt(a2);
        vy += l2 * SinExakt(a2);
    }
    geschw.SetzePolar(Wurzel(vx * vx + vy * vy), WinkelNorm(Atan2(vy, vx)));
}

void CQMobile::AddiereImpuls(const double& dx, const double& dy) { geschw.Addiere(dx, dy, MaxVg(pArea)); }

// Length and direction are derived from dX and dY when needed, and the flags tell which is stale.
// The components must be valid here.
void MobilGeschw::BetragRechnen() const {
    dBetrag = Wurzel(dX * dX + dY * dY);
    bBetragAlt = false;
}

void MobilGeschw::RichtungRechnen() const {
    dRichtung = WinkelNorm(Atan2(dY, dX));
    bRichtungAlt = false;
}

// The reverse way: length and direction must both be current before the components are built from
// them.
void MobilGeschw::XYRechnen() const {
    double sn = 0.0;
    double cs = 0.0;
    SinCosExakt(dRichtung, sn, cs);
    dX = dBetrag * cs;
    dY = dBetrag * sn;
    bXY = true;
}

// q is the squared length and must be above 0. For (400, 0) and a limit of 300, q = 160000 gives f
// = 0.75 and (300, 0). The length is set to the limit itself, so rounding cannot leave it slightly
// above.
void MobilGeschw::Begrenze(double q, double grenze) {
    RichtungRechnen();
    const double f = grenze / Wurzel(q);
    dX *= f;
    dY *= f;
    dBetrag = grenze;
    bBetragAlt = false;
}

// An f of 0 or less asks for the factor to be worked out from the speed; a positive f is taken as
// given. Without pGravImp nothing changes, and bNeuBerechnung stays set.
void CQMobile::BerechneGammaFaktor(double f) {
    if (!teile.pGravImp) return;
    bNeuBerechnung = 0;
    if (!IstRelativ(pArea)) {
        dMasseRel = dMasse;
        dRadiusRel = dRadius;
        return;
    }
    const double vmax = MaxVg(pArea);
    // Cut only when above: an equal speed keeps its components.
    if (geschw.Betrag() > vmax) geschw.SetzeBetrag(vmax);
    if (f <= 0.0) {
        const double c = LichtGeschw(pArea);
        // A speed limit at or above c (or no c) would give no real factor.
        const double q = c > 0.0 ? geschw.Betrag() / c : 0.0;
        // The factor is the reciprocal of the usual Lorentz factor, at most 1: at 0.6 c it is 0.8,
        // so mass 100 becomes 125 and radius 10 becomes 8.
        f = q < 1.0 ? Wurzel(1.0 - q * q) : 0.0;
    }
    // For this kind the mass grows to at most four times its rest value and the radius shrinks to
    // no less than a quarter.
    if (lArt == ArtMbl && f < 0.25) f = 0.25;
    dMasseRel = f > 0.0 ? dMasse / f : DBL_MAX;
    dGamma = f;
    dRadiusRel = f * dRadius;
}

double CQMobile::SetzeAnzeigeRadius(const double& v) {
    // Without a radius the scale stays as it is rather than turning infinite.
    if (v > 0.0) {
        dRadiusBild = v * dGamma;
        if (dRadius > 0.0) dMassstab = dRadiusBild / dRadius;
    } else {
        // A v of 0 or less is a change, not a radius: at a picture radius of 20, v = -5 gives 25.
        // The result is kept at 15 or more.
        dRadiusBild = std::fmax(dRadiusBild - v, 15.0);
        if (dRadius > 0.0) dMassstab = std::fmax(dRadiusBild / dRadius, dGamma);
    }
    dRadiusAussenBild = (dRadiusZusatz + dRadius) * dMassstab;
    return dRadiusAussenBild;
}

double CQMobile::GibWirksameMasse() const {
    return IstGravImpulsRelativ(pArea) ? GibGesamtMasseRel() : GibGesamtMasse();
}

// Null means the body counts alone. A member without its own coupling uses its carrier's, so both
// report the mass of the whole group.
const CQKoppelung* CQMobile::GibWirkKoppelung() const {
    if (teile.bGekoppelt == 0) return nullptr;
    return teile.pKoppelung ? teile.pKoppelung : (teile.pTraeger ? teile.pTraeger->teile.pKoppelung : nullptr);
}

double CQMobile::GibGesamtMasse() const {
    const CQKoppelung* k = GibWirkKoppelung();
    return k ? k->GibGesamtMasse() : dMasse;
}

double CQMobile::GibGesamtMasseRel() const {
    const CQKoppelung* k = GibWirkKoppelung();
    return k ? k->GibGesamtMasseRel() : dMasseRel;
}
