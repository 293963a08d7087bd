/*
 * Runs a craft's jump drive: it charges an energy store, derives the reach of a jump from the
 * gravity at the craft's tail and nose, searches for a departure point towards a target, carries
 * out the jump and draws the data. Ruecksetzen places the probes, SondiereGravitation adds one
 * body's pull per call, and LadeEnergie turns the sums into reach, speed and time, calling
 * BerechneSprungDaten on the way. Springe uses those fields and refuses while lHyperZeit is 0.
 * Apart from charging and the craft's own marks, the work needs an active target.
 */
#include "physics/CQSprung.h"

#include <cmath>
#include <limits>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "base/Geometrie.h"
#include "bodies/CQXploCo.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQSpielPhysik.h"

namespace {

constexpr double kGrad = 57.29577951308232;
constexpr int32_t kEbene = 200;
constexpr int32_t kLayer = 109;
constexpr int32_t kKennung = 127;

// Truncated toward zero, saturated at the range; 0 when not finite.
uint32_t ZuUint32(double wert) {
    return std::isfinite(wert) ? ZuUInt32(wert) : 0;
}

int32_t ZeitZuInt32(uint32_t wert) {
    return wert > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())
               ? std::numeric_limits<int32_t>::max()
               : static_cast<int32_t>(wert);
}

CQZeichnen* ZeichnenVon(const CQMobile* m) {
    CQTamerixWelt* welt = m->HolWelt();
    return welt ? welt->GibZeichnen() : nullptr;
}

double Gamma(const CQTamerixArea* area) {
    const CQSpielPhysik* physik = area ? area->HolSpielPhysik() : nullptr;
    return physik ? physik->dG : 0.0;
}

}  // namespace

CQSprung::CQSprung(CQAreaMbl* besitzer) : CQSprung() {
    pBesitzer = besitzer;
    if (!pBesitzer) return;
    // Must come before the energy lines because it sets dLaenge to twice the radius. Radius 10 and
    // a battery capacity of 100 give a store of 20 * 3 * 100 = 6000, filled to 4500 at the start.
    Ruecksetzen();
    if (const CQAreaMblKraftWerk* werk = pBesitzer->GibKraftWerk()) {
        dEnergieMax = dLaenge * 3.0 * werk->GibAkkuKapazitaet();
        dEnergie = 0.75 * dEnergieMax;
    }
    dReserve2 = dLaenge * dLaenge;
}

// Puts the probes on the craft's outline for its present place and heading and clears the pull
// sums. A new round of SondiereGravitation needs this first, since that method only adds. The
// target, the energy and lHyperZeit stay.
void CQSprung::Ruecksetzen() {
    if (!pBesitzer) return;
    const CQPunkt& p = pBesitzer->GibPosition();
    const double phi = pBesitzer->GibRichtung();
    const double r = pBesitzer->GibRadius();
    ptSondeHinten.Setze(p.X(), p.Y());
    ptSondeVorn.Setze(p.X(), p.Y());
    dSondenRichtung = phi;
    dLaenge = 2.0 * r;
    VerschiebePolar(ptSondeHinten, phi + kPi, r);
    VerschiebePolar(ptSondeVorn, phi, r);
    for (double* d : {&dBahnRadius, &dGravHintenX, &dGravHintenY, &dGravVornX, &dGravVornY,
                      &dGravDifferenz, &dGravMittel, &dFluchtVg, &dHyperVg, &dTangente,
                      &dTangentenWinkel, &dWeitenFaktor, &dWeite})
        *d = 0.0;
}

void CQSprung::SetzeZiel(const CQPunkt& ziel) {
    ptZiel.Setze(ziel.X(), ziel.Y());
    // A negative value marks a missing solution; InfoText draws nothing until the search has
    // stored one above 0.
    dSprungLoesung = -1.0;
    bZielAktiv = 1;
}

void CQSprung::SondiereGravitation(const CQMobile* koerper) {
    if (!bZielAktiv || !koerper) return;
    const double gamma = pBesitzer ? Gamma(pBesitzer->HolArea()) : 0.0;
    const CQPunkt& b = koerper->GibPosition();
    struct Sonde { const CQPunkt* p; double* x; double* y; };
    const Sonde sonden[] = {{&ptSondeHinten, &dGravHintenX, &dGravHintenY},
                            {&ptSondeVorn, &dGravVornX, &dGravVornY}};
    for (const Sonde& s : sonden) {
        // The floor of 1.5 keeps the division below finite when a body lies on a probe: d * d is
        // never under 2.25.
        const double d = std::max(s.p->Abstand(b), 1.5);
        const double w = s.p->Winkel(b);
        const double h = koerper->GibMasseRel() * gamma / (d * d);
        *s.x += h * CosExakt(w);
        *s.y += h * SinExakt(w);
    }
}

CQMobile* CQSprung::Gravitator() const {
    if (!pBesitzer) return nullptr;
    const CQNaheObjekte* nahe = pBesitzer->GibNaheObjekte();
    CQTamerixArea* area = pBesitzer->HolArea();
    const CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    // An id of 0 stands for no body nearby. The body is looked up by id on each call and no
    // pointer is kept; the callers test the result for null.
    if (!nahe || !reg || nahe->lNaechsterGrv == 0) return nullptr;
    return reg->FindeMblOderGrv(nahe->lNaechsterGrv);
}

void CQSprung::Melde(const char* text) {
    if (pBesitzer) pBesitzer->Melde(CQString(text));
}

void CQSprung::LadeEnergie() {
    if (!pBesitzer) return;
    if (CQAreaMblKraftWerk* werk = pBesitzer->GibKraftWerk()) {
        const double e = werk->GibLadung();
        const double c = werk->GibAkkuKapazitaet();
        // The offer grows with the square of the charge: at capacity 100 a charge of 80 offers 16,
        // a charge of 40 only 4.
        double q = c > 0.0 ? 0.25 * e * e / c : 0.0;
        if (q > 0.0) {
            if (dEnergie + q > dEnergieMax) q = dEnergieMax - dEnergie;
            // The level before this charge decides: below 70 % full the plant is set to 60 % of
            // its maximum, below 90 % to 50 %, and above that its setting is left alone.
            if (dEnergie < 0.7 * dEnergieMax)
                werk->SetzeProduktion(0.6 * werk->GibMaxProduktion());
            else if (dEnergie < 0.9 * dEnergieMax)
                werk->SetzeProduktion(0.5 * werk->GibMaxProduktion());
            double menge = 0.0;
            if (werk->IstAkkuBenutzt() && e > 0.0) {
                if (e > q) {
                    menge = q;
                    const double f = werk->GibAkkuWirkungsGrad();
                    // The battery gives up more than the store gains: q = 16 at an efficiency of
                    // 0.8 takes 20. An efficiency of 0 or less is treated as lossless.
                    werk->SetzeLadung(e - (f > 0.0 ? q / f : q));
                } else {
                    menge = e;
                    werk->SetzeLadung(0.0);
                }
            }
            dEnergie += menge;
        }
    }

    if (!bZielAktiv) return;
    const CQMobile* g = Gravitator();
    if (!g) return;
    BerechneSprungDaten();
    const double gh = std::hypot(dGravHintenX, dGravHintenY);
    const double gv = std::hypot(dGravVornX, dGravVornY);
    dGravDifferenz = gh - gv;
    dGravMittel = (gh + gv) / 2.0;
    // A jump needs a stronger pull at the tail than at the nose, as when the craft points away
    // from a mass. Otherwise the reach, speed and time below are not computed anew.
    if (!(dGravDifferenz > 0.0)) return;
    const double ah = WinkelAtan2(dGravHintenY, dGravHintenX);
    const double av = WinkelAtan2(dGravVornY, dGravVornX);
    const double dh = WinkelDiff(dSondenRichtung, ah);
    const double dv = WinkelDiff(dSondenRichtung, av);
    dTangente = std::fabs(gh * CosExakt(dh) - gv * CosExakt(dv));
    if (!(dTangente > 0.0)) return;
    CQTamerixArea* area = pBesitzer->HolArea();
    const double gamma = Gamma(area);
    const double vmax = area ? area->GibMaxVg() : 0.0;
    // The angle whose tangent is dTangente / dLaenge. The sine of twice this angle is used as in
    // the range of a throw, v² sin(2θ) / g.
    dTangentenWinkel = WinkelAtan2(dTangente, dLaenge);
    const double sigma = SinExakt(2.0 * dTangentenWinkel);
    // The factor 0.6 also stands in BerechneSprungDaten and Springe. The three must change
    // together, or the planned and the real jump no longer agree.
    const double gStrich = 0.6 * dGravMittel;
    const double abstand = g->GibPosition().Abstand(pBesitzer->GibPosition());
    dFluchtVg = std::min(std::sqrt(2.0 * g->GibMasseRel() * gamma / abstand), vmax);
    const double e = dFluchtVg;
    const double v = pBesitzer->GibGeschwindigkeit();
    dWeitenFaktor = dSprungKonstante * e * e * v * v * sigma / gStrich;
    // A full store and a speed equal to dFluchtVg give the whole dWeitenFaktor; a half-full store
    // halves it.
    dWeite = dEnergieMax != 0.0 ? (dEnergie / dEnergieMax) * dWeitenFaktor * v / e : 0.0;
    // The throw formula solved for the speed: dWeite = 500, gStrich = 2 and sigma = 0.1 give u =
    // 100 and a time of 5.
    const double u = std::sqrt(dWeite * gStrich / sigma);
    dHyperVg = u;
    lHyperZeit = u != 0.0 ? ZuUint32(dWeite / u) : 0;
    dEnergieBedarf = 0.5 * pBesitzer->GibMasseRel() * u;
}

void CQSprung::LoescheLoesungsPunkte() {
    ptAnkunft.Setze(0.0, 0.0);
    ptAbsprung.Setze(0.0, 0.0);
    ptAbsprung2.Setze(0.0, 0.0);
}

// Searches for a trial speed, k times the value of GibC, whose reach just covers the way to the
// target. The result numbers are cleared first, so an early return does not leave an old solution
// marked as valid.
void CQSprung::BerechneSprungDaten() {
    const double vorher = dSprungLoesung;
    dSprungWinkel = dSprungGrav = dSprungFluchtVg = dSprungDistanz = dSprungHyperVg = 0.0;
    dSprungLoesung = -1.0;
    lSprungHyperZeit = 0;
    if (!bZielAktiv || !pBesitzer || !(ptZiel.X() > 0.0) || !(ptZiel.Y() > 0.0)) return;
    const CQMobile* grv = Gravitator();
    if (!grv) return;
    CQTamerixArea* area = pBesitzer->HolArea();
    const double c = area ? area->GibC() : 0.0;
    const double gamma = Gamma(area);
    const double mm = grv->GibMasseRel() * gamma;
    const CQPunkt& g = grv->GibPosition();
    const CQPunkt& t = ptZiel;
    const double v = pBesitzer->GibGeschwindigkeit();
    const double r = dLaenge;
    const double d0 = t.Abstand(g);
    const double wurzel = 3.0 * std::sqrt(d0 / c);
    // For d0 = 900 and c = 100, wurzel is 9, so k starts at 0.09 and delta is about 0.061, which
    // passes the limit of 0.9 after 14 plain steps.
    double k = wurzel / c;
    double delta = (c - wurzel) / 15.0 / c;
    bool geloest = false;
    bool ungueltig = false;
    for (int32_t schritt = 0; k < 0.9 && !geloest && schritt < kMaxSuchSchritte; ++schritt) {
        const double w = k * c;
        // w is the circular speed at the distance rc, and √2 times w is the escape speed there. A
        // larger k therefore means a smaller circle around the mass.
        const double vVersuch = std::sqrt(2.0) * w;
        const double vEff = std::max(v, vVersuch);
        const double rc = mm / (w * w);
        dBahnRadius = rc;
        // No tangent runs from a target inside the circle, so the search ends and the target is
        // switched off; SetzeZiel has to be called again.
        if (d0 <= rc) {
            bZielAktiv = 0;
            ungueltig = true;
            break;
        }
        // Target, centre and touching point form a right triangle: d0 = 5 and rc = 3 give tl = 4
        // and alpha of about 0.64, and l becomes 4 - 2 * 3 * 0.6 = 0.4.
        const double tl = std::sqrt(d0 * d0 - rc * rc);
        const double alpha = WinkelAtan2(rc, tl);
        const double beta = WinkelAtan2(g.Y() - t.Y(), g.X() - t.X());
        const double gammaW = beta - alpha;
        const double l = tl - 2.0 * rc * SinExakt(alpha);
        const CQPunkt pc(t.X() + l * CosExakt(gammaW), t.Y() + l * SinExakt(gammaW));
        // pc and pd lie one craft length apart on the tangent and stand for tail and nose. pe is
        // halfway between them, and pf is its mirror point on the other tangent.
        const CQPunkt pd = PolarVerschoben(t, gammaW, l - r);
        const CQPunkt pe = PolarVerschoben(t, gammaW, l - r / 2.0);
        const CQPunkt pf = PolarVerschoben(t, beta + alpha, l - r / 2.0);
        const double dc = pc.Abstand(g);
        const double dd = pd.Abstand(g);
        const double gc = mm / (dc * dc);
        const double gd = mm / (dd * dd);
        const double dg = gc - gd;
        if (dg > 0.0) {
            const double gMittel = (gc + gd) / 2.0;
            const double gStrich = 0.6 * gMittel;
            const double theta = WinkelAtan2(dg, r);
            const double sigma = SinExakt(2.0 * theta);
            const double u = std::sqrt(gStrich * d0 / sigma);
            // The range formula solved for the escape speed needed to cover d0. q compares it with
            // the trial: above 1 the trial is too slow, and at 0.95 or less it overshoots.
            const double k2 = std::sqrt(d0 / (dSprungKonstante * vEff * vEff * sigma / gStrich));
            const double q = k2 / vVersuch;
            if (q > 0.95 && q <= 1.0) {
                ptAnkunft.Setze(t.X(), t.Y());
                ptAbsprung.Setze(pe.X(), pe.Y());
                ptAbsprung2.Setze(pf.X(), pf.Y());
                dSprungWinkel = theta;
                dSprungGrav = gMittel;
                dSprungFluchtVg = vVersuch;
                dSprungDistanz = d0;
                dSprungLoesung = k2;
                dSprungHyperVg = u;
                lSprungHyperZeit = ZuUint32(d0 / u);
                dSprungEnergie = 0.5 * pBesitzer->GibMasseRel() * u;
                geloest = true;
                break;
            }
            if (q <= 0.95) {
                // After an overshoot the search goes back one step and continues in quarter steps.
                // With delta = 0.06, k drops by 0.045 in total, because the new delta of 0.015 is
                // added below.
                k -= delta;
                delta /= 4.0;
            }
        }
        LoescheLoesungsPunkte();
        k += delta;
    }
    if (ungueltig) {
        Melde("OT: Ung\xFCltiges Sprungziel!");
    } else if (vorher < 0.0) {
        Melde("OT: Sprungdatenberechnung fertig!");
    } else if (!geloest) {
        Melde("OT: Sprungdatenberechnung erfolglos!");
    }
}

void CQSprung::Springe() {
    if (!pBesitzer || !bZielAktiv || lHyperZeit == 0) {
        Melde("Im Moment ist kein <Sprung> m\xF6glich!");
        return;
    }
    // Measured before the points are overwritten further down. If the search has cleared both, d
    // is 0, the time becomes 0 and the jump is refused.
    const double d = ptAnkunft.Abstand(ptAbsprung);
    const double m = pBesitzer->GibMasseRel();
    // The new values wait in locals until the last check has passed, so a refused jump leaves the
    // fields as they were.
    double weite = dWeite;
    double hyperVg = dHyperVg;
    double bedarf = dEnergieBedarf;
    double energie = 0.0;
    uint32_t zeit = lHyperZeit;
    // A reach beyond the planned distance is cut to it: 800 against 500 jumps 500 and pays only
    // for that. A reach that does not exceed the distance is jumped in full, and energie stays 0,
    // which empties the store.
    if (dWeite > d) {
        weite = d;
        hyperVg = std::sqrt(0.6 * dGravMittel * d / SinExakt(2.0 * dTangentenWinkel));
        bedarf = 0.5 * m * hyperVg;
        energie = dEnergie - bedarf;
        zeit = hyperVg != 0.0 ? ZuUint32(d / hyperVg) : 0;
    }
    // Without a time in hyperspace the craft would never come back.
    if (zeit == 0) {
        Melde("Im Moment ist kein <Sprung> m\xF6glich!");
        return;
    }
    dWeite = weite;
    dHyperVg = hyperVg;
    dEnergieBedarf = bedarf;
    dEnergie = energie;
    lHyperZeit = zeit;

    pBesitzer->SetzeHyperRaumZeit(ZeitZuInt32(lHyperZeit));
    pBesitzer->SetzAktiv(false);
    pBesitzer->SetzeSichtbar(false);
    const CQPunkt& p = pBesitzer->GibPosition();
    const double phi = pBesitzer->GibRichtung();
    ptAbsprung.Setze(p.X(), p.Y());
    ptAbsprung2.Setze(p.X(), p.Y());
    // The arrival point lies straight ahead along the heading and replaces the planned one, so the
    // craft has to be aimed before the jump.
    const CQPunkt ankunft = PolarVerschoben(p, phi, dWeite);
    ptAnkunft.Setze(ankunft.X(), ankunft.Y());
    CQTamerixArea* area = pBesitzer->HolArea();
    if (CQXploCo* xplo = area ? area->HolXploCo() : nullptr) {
        xplo->ExplosionFI(pBesitzer);
        xplo->ExplosionFE(pBesitzer);
    }
    const double e = dFluchtVg;
    const double v = pBesitzer->GibGeschwindigkeit();
    // With e = 100 and v = 25 the new speed is 0.5 * 75 = 37.5 and the craft is turned around.
    // With e = 25 and v = 100 the speed is the same, but the heading stays.
    if (e > v) {
        pBesitzer->SetzeGeschwindigkeit(std::fabs(std::sqrt(v / e) * (e - v)));
        pBesitzer->SetzeRichtung(WinkelNorm(phi + kPi));
    } else {
        pBesitzer->SetzeGeschwindigkeit(v > 0.0 ? std::fabs(std::sqrt(e / v) * (v - e)) : 0.0);
    }
}

void CQSprung::InfoText() {
    if (!bZielAktiv || !(dSprungLoesung > 0.0) || !pBesitzer) return;
    CQTamerixArea* area = pBesitzer->HolArea();
    CQZeichnen* z = ZeichnenVon(pBesitzer);
    if (!area || !z) return;
    const bool sofort = z->PixelFlag();
    // The view's scale: the drive's marks keep the field's size, not the
    // craft's own picture scale.
    const double s = area->GibMassstab();
    const double c = area->GibC();
    const CQPunkt sa = area->FeldZuBildKopie(ptAnkunft);
    const CQPunkt se = area->FeldZuBildKopie(ptAbsprung);
    const CQPunkt sf = area->FeldZuBildKopie(ptAbsprung2);
    const double rho = std::max<double>(ZuInt32(s * dLaenge), 15.0);
    z->Kreis(sofort, kEbene, kLayer, kKennung, se, rho, 237, 2, 127);
    z->Kreis(sofort, kEbene, kLayer, kKennung, sf, rho, 237, 3, 1);
    z->Kreis(sofort, kEbene, kLayer, kKennung, sa, rho, 237, 2, 127);
    z->Linie(kEbene, kLayer, kKennung, se, sa, 115, 2, 127);
    z->Linie(kEbene, kLayer, kKennung, sf, sa, 115, 3, 1);
    sText.Format("Tangente(Grv)= %0.6f\xB0\nFeldst\xE4rke(Grv)= %0.3f\nFluchtVg= %0.1f\nWeite= %0.0f\n"
                 "HypZeit= %d\nHypVg= %d(%dfacheSysVg)\nHypEn= %d",
                 dSprungWinkel * kGrad, dSprungGrav, dSprungFluchtVg, dSprungDistanz,
                 ZeitZuInt32(lSprungHyperZeit), ZuInt32(dSprungHyperVg),
                 ZuInt32(c != 0.0 ? dSprungHyperVg / c : 0.0), ZuInt32(dSprungEnergie));
    z->Text(sofort, kEbene, kLayer, kKennung, sText, CQString("MM"), CQPunkt(se.X() + 300.0, se.Y()), 13,
            237, 3);
    const CQMobile* g = Gravitator();
    if (!g) return;
    const CQPunkt& sg = g->GibBildPunkt();
    const double phiG = WinkelAtan2(sg.Y() - se.Y(), sg.X() - se.X());
    const double delta = sg.Abstand(se);
    struct Bogen { double faktor; double dreh; uint8_t stil; };
    // Each centre q is exactly one radius away from se, and a points from q back to se. Both arcs
    // therefore start at the departure point and sweep 3π/8, or 67.5 degrees.
    for (const Bogen& b : {Bogen{0.9, kPi / 16.0, 1}, Bogen{1.1, -kPi / 16.0, 2}}) {
        const CQPunkt q = PolarVerschoben(se, phiG + b.dreh, b.faktor * delta);
        const double a = WinkelAtan2(se.Y() - q.Y(), se.X() - q.X());
        if (!z->BogenMitStil(kEbene, kLayer, kKennung, q, b.faktor * delta, a, a + 3.0 * kPi / 8.0, 237, 237,
                             b.stil))
            z->BogenMitStil(20, 0, kKennung, q, b.faktor * delta, a, a + 3.0 * kPi / 8.0, 237, 237, b.stil);
    }
}

void CQSprung::PruefText() {
    if (!pBesitzer) return;
    CQTamerixArea* area = pBesitzer->HolArea();
    CQZeichnen* z = ZeichnenVon(pBesitzer);
    if (!area || !z) return;
    const bool sofort = z->PixelFlag();
    const double s = area->GibMassstab();  // the view's, as above
    const double r = pBesitzer->GibRadius();
    const double phi = pBesitzer->GibRichtung();
    const CQPunkt& bild = pBesitzer->GibBildPunkt();
    if (bZielAktiv) {
        const double c = area->GibC();
        uint8_t farbe = 237;
        // A jump counts as possible only beyond 2.5 craft lengths: a radius of 10 gives dLaenge =
        // 20, so the reach must exceed 50.
        if (dTangentenWinkel > 0.0 && dWeite > 2.5 * dLaenge) {
            sText.Format("Tangente(Grv)= %0.6f\xB0\nFeldst\xE4rke(Grv)= %0.3f\nFluchtVg= %0.1f\n"
                         "Weite= %0.0f(%0.0f)\nHypZeit= %d\nHypVg= %d(%dfacheSysVg)\nGSS(En)= %d(%d)",
                         dTangentenWinkel * kGrad, dGravMittel, dFluchtVg, dWeite, dWeitenFaktor,
                         ZeitZuInt32(lHyperZeit), ZuInt32(dHyperVg), ZuInt32(c != 0.0 ? dHyperVg / c : 0.0),
                         ZuInt32(dEnergie), ZuInt32(dEnergieBedarf));
            if (dWeite > 0.9 * dSprungDistanz) farbe = 232;
        } else {
            // A minus sign before the field strength tells that the nose is pulled harder than the
            // tail.
            sText.Format("Kein Sprung m\xF6glich!\nGravFeldSt\xE4rke= %0.6f\nGSS(En)= %d(%d%%)",
                         dGravDifferenz < 0.0 ? -dGravMittel : dGravMittel, ZuInt32(dEnergie),
                         ZuInt32(dEnergieMax != 0.0 ? 100.0 * dEnergie / dEnergieMax : 0.0));
        }
        z->Text(sofort, kEbene, kLayer, kKennung, sText, CQString("MO"),
                CQPunkt(bild.X(), bild.Y() + s * r + 14.0), 9, farbe, 3);
    }
    const double rho = s * r;
    // These marks carry the craft's own id, whereas the text and the jump plan share kKennung.
    const auto kennung = static_cast<int32_t>(pBesitzer->GibId());
    CQPunkt a = PolarVerschoben(bild, phi + kPi, rho);
    CQPunkt b = PolarVerschoben(bild, phi, rho);
    z->Kreis(sofort, 500, 2200, kennung, a, ZuInt32(0.33 * rho), 37, 37, 127);
    z->Kreis(sofort, 500, 2200, kennung, b, ZuInt32(0.22 * rho), 39, 39, 127);
    z->Linie(500, 2200, kennung, a, b, 217, 2, 127);
    VerschiebePolar(a, phi + kPi / 2.0, 0.05 * rho);
    VerschiebePolar(b, phi + kPi / 2.0, 0.05 * rho);
    z->Linie(500, 2200, kennung, a, b, 169, 2, 127);
    // The points already sit 0.05 rho to one side, so moving back by 0.1 leaves them 0.05 on the
    // other, and the two thin offsets lie evenly about the middle line.
    VerschiebePolar(a, phi - kPi / 2.0, 0.1 * rho);
    VerschiebePolar(b, phi - kPi / 2.0, 0.1 * rho);
    z->Linie(500, 2200, kennung, a, b, 169, 2, 127);
}

void CQSprung::HyperRaumZeitText() {
    if (!bZielAktiv || !pBesitzer) return;
    CQZeichnen* z = ZeichnenVon(pBesitzer);
    const CQSfmlWindow* fenster = z ? z->GibFenster() : nullptr;
    if (!z) return;
    const double breite = fenster ? fenster->GibBreite() : 0.0;
    const double hoehe = fenster ? fenster->GibHoehe() : 0.0;
    sText.Format("Hyper-Raum-Zeit= %d", pBesitzer->GibHyperRaumZeit());
    z->Text(z->PixelFlag(), kEbene, kLayer, kKennung, sText, CQString("MM"),
            CQPunkt(breite / 2.0, hoehe / 2.0), 13, 237, 3);
}
