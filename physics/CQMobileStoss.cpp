// Collision response of a moving body: impact, damage, collision state, sweep
// contact, explosion sound and the hit-count buoy.

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "base/Rechnen.h"
#include "bodies/CQAreaBoj.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQMobGravImp.h"
#include "physics/CQMobile.h"
#include "physics/CQSpielPhysik.h"
#include "sound/CQKrachVrw.h"

namespace {

// The hit-count buoy belongs to level 15 of group 2.
constexpr int32_t kTrefferGruppe = 2;
constexpr int32_t kTrefferLevel = 15;
constexpr double kPiHalbe = 1.57079632679489661923;

// Callers treat the result as a percentage and divide by 100. Without a world or generator it is
// 0, which gives the lowest damage of the random range.
double Prozent(const CQTamerixWelt* welt) {
    if (welt == nullptr || welt->HolZufall() == nullptr) return 0.0;
    return welt->HolZufall()->Naechster();
}

// Velocity components and spins this close to 0 are taken as 0.
double Null(double v, double grenze) { return std::fabs(v) < grenze ? 0.0 : v; }

CQPunkt Verschoben(const CQPunkt& p, double laenge, double winkel) {
    return CQPunkt(p.X() + laenge * CosExakt(winkel), p.Y() + laenge * SinExakt(winkel));
}

// The cross line of a body's front point: from the front point moved by r
// to the left of the direction to the front point moved by 2r to the right.
bool KreuztQuerLinie(const CQPunkt& von, const CQPunkt& nach, const CQPunkt& front, double r,
                     double richtung) {
    const CQPunkt links = Verschoben(front, r, richtung + kPiHalbe);
    const CQPunkt rechts = Verschoben(front, 2.0 * r, richtung - kPiHalbe);
    int32_t code = 0;
    CQPkt punkt;
    StreckenSchnitt(von, nach, links, rechts, &code, &punkt);
    return code == 3;
}

}  // namespace

// Speeds, masses and radii are copied first, because the impact formula needs the state before the
// collision while both bodies are overwritten further down. The result is that of the formula, or
// 0 when a body, the area of a or its physics is missing.
double CQMobile::Stoss(CQMobile* a, CQMobile* b, double e, CQPunkt kontakt) {
    if (a == nullptr || b == nullptr || a->pArea == nullptr) return 0.0;
    CQSpielPhysik* physik = a->pArea->HolSpielPhysik();
    if (physik == nullptr) return 0.0;

    const double rA = a->dRadiusRel, rB = b->dRadiusRel;
    const double vA = a->geschw.Betrag(), vB = b->geschw.Betrag();
    const double mA = a->dMasseRel, mB = b->dMasseRel;
    const double aA = a->geschw.Richtung(), aB = b->geschw.Richtung();
    const double wA = a->dDrehDx, wB = b->dDrehDx;
    const CQPunkt pA = a->ptPosition;
    const CQPunkt pB = b->ptPosition;

    // A contact of about (-1, -1) stands for none given, and a point on the line between the
    // centres takes its place.
    if (std::fabs(kontakt.X() + 1.0) <= 0.1 && std::fabs(kontakt.Y() + 1.0) <= 0.1) {
        // Weightless pairs get no share; the impact formula gives 0 for them.
        const double d = mA + mB > 0.0 ? (rA + rB) * mA / (mA + mB) : 0.0;
        const double theta = WinkelNorm(Atan2(pB.Y() - pA.Y(), pB.X() - pA.X()));
        kontakt = Verschoben(pA, d, theta);
    }

    const double wert =
        physik->StossErgebnis(e, kontakt, pA, vA, mA, aA, rA, wA, pB, vB, mB, aB, rB, wB);
    // StossErgebnis leaves its velocities and spins in the shared physics object, so they must be
    // used before the next collision is worked out. The limit for spins is far finer than the one
    // for velocities.
    physik->dVx1 = Null(physik->dVx1, 1e-9);
    physik->dVy1 = Null(physik->dVy1, 1e-9);
    physik->dVx2 = Null(physik->dVx2, 1e-9);
    physik->dVy2 = Null(physik->dVy2, 1e-9);
    physik->dDreh1 = Null(physik->dDreh1, 1e-14);
    physik->dDreh2 = Null(physik->dDreh2, 1e-14);

    // The new velocities are added as impulses below, so the old ones must be 0 first or they
    // would be counted again.
    a->geschw.SetzeBetrag(0.0);
    b->geschw.SetzeBetrag(0.0);
    double x1 = physik->dVx1, y1 = physik->dVy1, x2 = physik->dVx2, y2 = physik->dVy2;
    const bool relativ = a->pArea->IstStossImpulsSRT();
    // The relativistic way needs pGravImp; a body without it takes the plain addition, which is
    // limited to the area's highest speed.
    if (relativ && a->teile.pGravImp) a->teile.pGravImp->AddiereImpuls(x1, y1);
    else a->AddiereImpuls(x1, y1);
    if (relativ && b->teile.pGravImp) b->teile.pGravImp->AddiereImpuls(x2, y2);
    else b->AddiereImpuls(x2, y2);

    if (a->bFreiDrehen) a->SetzeDrehDx(physik->dDreh1);
    if (b->bFreiDrehen) b->SetzeDrehDx(physik->dDreh2);
    // Masses and radii belong to the old speeds until this point, so both factors are renewed
    // after the impulses.
    a->BerechneGammaFaktor(0.0);
    b->BerechneGammaFaktor(0.0);
    return wert;
}

// Turns an impact of strength e into a lower state. Kinds other than ArtGrv and ArtMbl take no
// damage here, though the floor of 0.01 still holds for them when e is above 0.
double CQMobile::ZustandNachTreffer(double z, double e) {
    if (e <= 0.0) return z;
    // Damage grows as the state falls, but the divisor stops at 0.5, so the effect at most doubles
    // against a state of 1.
    const double k = dTrefferEffekt / std::max(z, 0.5) * dStosszahl;
    double d = 0.0;
    if (lArt == ArtGrv) {
        d = std::min(k * e / std::max(dRadius, 15.0), 1.0);
        // A worn body loses less per hit: at z = 0.4 a damage of 0.8 becomes 0.2, and below 0.15
        // the cut is partly taken back, to 0.3.
        if (z < 0.5) {
            d *= 0.25;
            if (z < 0.15) d *= 1.5;
        } else if (d > 0.5) {
            // Above one half, part of the damage is left to chance: 0.9 becomes 0.4 plus up to
            // 0.5.
            d = d - 0.5 + 0.5 * Prozent(HolWelt()) / 100.0;
        }
    } else if (lArt == ArtMbl) {
        d = std::min(k * e / std::max(dRadius, 6.0), 1.0);
        // Here the cut follows the state itself: z = 0.4 turns 0.8 into 0.32.
        if (z < 0.5) d *= z;
        else if (d > 0.5) d = d - 0.5 + 0.5 * Prozent(HolWelt()) / 100.0;
    }
    return std::max(z - d, 0.01);
}

void CQMobile::SetzeKollision(bool v) {
    if (v) lKollision = Plus32(lKollision, 4);
    else lKollision = 0;
    const uint8_t neu = v ? 1 : 0;
    // Further calls with the same state just lengthen or clear the count; the registry hears of
    // changes alone.
    if (neu == bKollision) return;
    bKollision = neu;
    // Kinds below ArtGrv keep their own collision state but set no switches in the registry.
    if (lArt < ArtGrv || pArea == nullptr || pArea->HolAreaObj() == nullptr) return;
    CQTamerixAreaObj* reg = pArea->HolAreaObj();
    reg->SetzSchalter(CQTamerixAreaObj::SchKollision, true);
    if (lArt == ArtGrv) {
        if (lTypus == TypAsteroid) reg->SetzSchalter(CQTamerixAreaObj::SchKollisionAstr, true);
        else if (lTypus == TypPlanet) reg->SetzSchalter(CQTamerixAreaObj::SchKollisionPlan, true);
        else if (lTypus == TypGravitator) reg->SetzSchalter(CQTamerixAreaObj::SchKollisionGrav, true);
    } else if (lArt == ArtMbl) {
        reg->SetzSchalter(CQTamerixAreaObj::SchKollisionMbl, true);
        const CQAreaMbl* mbl = dynamic_cast<const CQAreaMbl*>(this);
        if (mbl && mbl->IstAreaMobil())
            reg->SetzSchalter(CQTamerixAreaObj::SchKollisionAreaMobil, true);
        else
            reg->SetzSchalter(CQTamerixAreaObj::SchKollisionAndereMbl, true);
    }
}

// Tests whether the two bodies meet within the coming frame, so that fast ones do not pass through
// each other between two steps.
bool CQMobile::BahnKontakt(const CQMobile* a, const CQMobile* b) {
    if (a == nullptr || b == nullptr) return false;
    const CQPunkt& pA = a->ptPosition;
    const CQPunkt& pB = b->ptPosition;
    const double theta = WinkelNorm(Atan2(pA.Y() - pB.Y(), pA.X() - pB.X()));
    // theta points from b to a. The value is b's speed towards a less a's speed away from b: with
    // b at 5 and a at 3 in that direction the gap closes by 2. Pairs that keep or widen their
    // distance end here.
    const double naehern = Kosinus(theta - b->geschw.Richtung()) * b->geschw.Betrag() -
                           Kosinus(theta - a->geschw.Richtung()) * a->geschw.Betrag();
    if (naehern <= 0.0) return false;
    const bool relativ = a->pArea && a->pArea->IstStossImpulsSRT();
    auto reichweite = [relativ](const CQMobile* m) {
        // With relativistic impacts the drawn size counts, at least 1.5, so tiny bodies can still
        // be met.
        return relativ ? std::max({m->dRadiusBild, m->dRadiusAussenBild, 1.5}) : m->dRadiusRel;
    };
    const double rA = reichweite(a);
    const double rB = reichweite(b);
    const CQPunkt frontA = Verschoben(pA, rA, a->geschw.Richtung());
    const CQPunkt frontB = Verschoben(pB, rB, b->geschw.Richtung());
    // The speed is a distance per frame, so the targets are the front points one step ahead.
    const CQPunkt zielB = Verschoben(frontB, b->geschw.Betrag(), b->geschw.Richtung());
    const CQPunkt zielA = Verschoben(frontA, a->geschw.Betrag(), a->geschw.Richtung());
    return KreuztQuerLinie(pB, zielB, frontA, rA, a->geschw.Richtung()) ||
           KreuztQuerLinie(pB, zielA, frontB, rB, b->geschw.Richtung());
}

void CQMobile::SpielExplosionsKrach() {
    if (bExplosionsKrach == 1) {
        if (lArt == ArtGrv) {
            if (auto* grv = dynamic_cast<CQAreaGrv*>(this)) grv->SpielExplosionGrv();
        } else if (lArt == ArtMbl) {
            CQTamerixWelt* welt = HolWelt();
            if (welt && welt->HolKrach()) {
                welt->HolKrach()->SpielKrach(CQString("EinschlagGrv"), 1);
                welt->HolKrach()->SpielKrach(CQString("ExplosionGrv"), 1);
            }
        }
    }
    // Cleared whatever its value and whether or not a sound was found, so one setting gives at
    // most one explosion sound.
    bExplosionsKrach = 0;
}

void CQMobile::ZeigeTrefferZahl(CQMobGeo* koerper) {
    if (koerper == nullptr || koerper->HolArea() == nullptr || !GibEdition().MitTrefferZahlBoje())
        return;
    CQTamerixWelt* welt = koerper->HolWelt();
    if (welt == nullptr || welt->lLevelGruppe != kTrefferGruppe ||
        welt->GibLevelNummer() != kTrefferLevel)
        return;
    const int32_t n = koerper->GibTrefferZahl();
    // No sound comes without a bubble, so a refused one stays silent.
    if (!CQAreaBoj::ZahlBlase(koerper->HolArea(), koerper->GibPosition(), n)) return;
    if (welt->HolKrach()) {
        // The sound changes with the count: up to 4 hits, 5 to 8, 9 to 11, and from 12 on.
        const char* name = n <= 4 ? "Warnung" : n <= 8 ? "Diing3" : n <= 11 ? "Diing2" : "Diing1";
        welt->HolKrach()->SpielKrach(CQString(name), 1);
    }
}
