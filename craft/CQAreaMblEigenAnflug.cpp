// The approach step toward a target point and the collision-course test of
// a computer-flown craft.

#include <algorithm>
#include <cmath>
#include <utility>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "area/CQTxPkListe.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblEigen.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQSpielPhysik.h"

namespace {

// The approach starts its engine at full throttle (per mille).
constexpr int32_t kVollGas = 1000;

// Relative motion of the craft against a point, as the physics object gives
// it; the values keep what they held when nothing is computed.
struct Relativ {
    double psi = 0.0;
    double u = 0.0;
    double w = 0.0;
    double beta = 0.0;
    double d = 0.0;
    bool seite = false;
    bool naht = false;

    void Rechne(const CQPunkt& p, double richtung, double v, const CQPunkt& ziel,
                double zielRichtung, double zielV) {
        naht = CQSpielPhysik::RelativDaten(p, richtung, v, ziel, zielRichtung, zielV, &psi, &u,
                                           &w, &beta, &d, &seite);
    }
};

// Into (-π, π].
double Halb(double winkel) {
    double a = WinkelNorm(winkel);
    if (a > kPi) a -= kZweiPi;
    return a;
}

// Target speed of the approach at distance x with reference distance r:
// upper threshold far out, lower in the middle band, falling to unten and
// then to 0 at the target.
double ZielGeschw(double x, double r, double oben, double mitte, double unten) {
    if (x > 19.2 * r) return oben;
    if (x > 4.8 * r) return LinearInterpolation(x, 19.2 * r, oben, 4.8 * r, mitte);
    if (x > 1.6 * r) return mitte;
    if (x > 0.8 * r) return LinearInterpolation(x, 1.6 * r, mitte, 0.8 * r, unten);
    return std::max(0.0, LinearInterpolation(x, 0.8 * r, unten, 0.0, 0.0));
}

// Escape speed sqrt(2 G M / d) of the nearby body; 0 without it or at a
// recorded distance of 0 or less.
double FluchtGeschw(const CQMobile* koerper, double abstand, double g) {
    if (!koerper || !(abstand > 0.0)) return 0.0;
    return std::sqrt(std::max(0.0, 2.0 * g * koerper->GibMasseRel() / abstand));
}

// One sector test of the approach: forward or rear, its bearing, and the
// cone and wide flags (the side flag is always clear).
struct Sektor {
    bool vorn = true;
    double peilung = 0.0;
    bool kegel = true;
    bool weit = true;
};

// Turns the craft at once: through the limited turn with its rate factor 2,
// not gradual, or straight to the orientation; neither while the turn lock
// holds. Then the engine runs exactly while the sector test passes; without
// a test it is switched off.
void Richte(CQAreaMbl& c, double ausrichtung, bool direkt, const Sektor* test, bool spiegel) {
    if (direkt) {
        // The collision counter is the turn lock.
        if (c.GibKollision() <= 0) c.SetzeAusrichtung(WinkelNorm(ausrichtung));
    } else {
        c.DreheZu(false, ausrichtung, 2.0, false);
    }
    bool an = false;
    if (test) {
        an = test->vorn ? c.PruefeSektorVorn(spiegel, test->peilung, false, false, test->weit, test->kegel)
                        : c.PruefeSektorHinten(spiegel, test->peilung, false, false, test->weit, test->kegel);
    }
    CQAreaMblTreibWerk* treib = c.GibTreibWerk();
    if (!treib) return;
    if (an && !treib->IstAn())
        c.StarteTreibWerk(kVollGas);
    else if (!an && treib->IstAn())
        treib->Aus();
}

}  // namespace

bool CQAreaMblEigen::FliegeZumZiel(CQAreaMbl* mobil, double anflugRadius, double ankunftGeschw,
                                   const CQPunkt& ziel, double zielGeschw, double& bremsWeg) {
    if (!mobil) return false;
    CQAreaMbl& c = *mobil;
    const CQTamerixArea* area = c.GibWelt();
    const double m = std::max(anflugRadius, c.GibRadius());
    const CQPunkt& p = c.GibPosition();
    const double v = c.GibGeschwindigkeit();
    const double phi = c.GibRichtung();

    // The point half the approach radius short of the target, toward the craft.
    Relativ rel;
    rel.beta = p.Winkel(ziel);
    CQPunkt vorZiel(ziel);
    VerschiebePolar(vorZiel, rel.beta + kPi, 0.5 * anflugRadius);
    rel.Rechne(p, phi, v, vorZiel, vorZiel.dRichtung, vorZiel.dGeschwindigkeit);

    // Lead: where the moving target will be when the craft gets there. The
    // gate sets the relative direction psi against 0.05 v; the relative
    // speed divides, so it must be above 0.
    if (rel.naht && zielGeschw > 0.0 && rel.psi < 0.05 * v && rel.u > 0.0) {
        double dv = rel.d;
        CQPunkt vorhalt(vorZiel);
        for (int i = 0; i < 3; ++i) {
            vorhalt.Setze(vorZiel.x, vorZiel.y);
            VerschiebePolar(vorhalt, vorZiel.dRichtung, dv / rel.u * zielGeschw);
            dv = p.Abstand(vorhalt);
        }
        rel.Rechne(p, phi, v, vorhalt, vorZiel.dRichtung, vorZiel.dGeschwindigkeit);
    }
    const double x = rel.naht ? rel.d : p.Abstand(vorZiel);
    const double unten = area ? area->GibVgGrenzeUnten() : 0.0;
    const double oben = area ? area->GibVgGrenzeOben() : 0.0;
    const double u = std::max(1.5 * (ankunftGeschw + zielGeschw), 0.025 * unten);
    double v0 = 0.0015 * (area ? area->GibC() : 0.0);

    if (x < 0.5 * anflugRadius && v < ankunftGeschw + zielGeschw + 0.025) return true;

    // Gravity floor and course from the nearest gravitator, planet and
    // asteroid; the course from the last one found.
    double chi = phi;
    const CQNaheObjekte* nahe = c.GibNaheObjekte();
    const CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    if (nahe && reg) {
        const double g = area->HolSpielPhysik() ? area->HolSpielPhysik()->dG : 0.0;
        const std::pair<uint32_t, double> faecher[3] = {{nahe->lNaechsterGrv, nahe->dAbstandGrv},
                                                       {nahe->lNaechsterPlanet, nahe->dAbstandPlanet},
                                                       {nahe->lNaechsterAsteroid, nahe->dAbstandAsteroid}};
        const CQMobile* letzter = nullptr;
        double h = 0.0;
        for (const auto& [id, abstand] : faecher) {
            const CQMobile* koerper = id >= 2 ? reg->FindeGrv(id) : nullptr;
            if (!koerper) continue;
            letzter = koerper;
            h = std::max(h, FluchtGeschw(koerper, abstand, g));
        }
        if (h > 0.0) v0 = std::max(v0, h);
        if (letzter) {
            double vorschlag = 0.0;
            bool gedreht = false;
            chi = c.KursZumZiel(letzter, vorschlag, gedreht);
        }
    }
    const double delta = Halb(rel.beta - chi);
    const double betrag = std::fabs(delta);
    const double s = delta < 0.0 ? -1.0 : 1.0;

    double tau1 = kPi / 16.0;
    double tau2 = 0.015 * kPi;
    double tau3 = kPi / 400.0;
    if (x > 0.001) {
        tau1 = std::max(std::atan2(0.8 * m, x), tau1);
        tau2 = std::max(std::atan2(0.4 * m, x), tau2);
        tau3 = std::max(std::atan2(0.04 * m, x), tau3);
    }

    Sektor test;
    double ausrichtung = 0.0;
    if (rel.naht && betrag < tau1) {
        const double b = std::fabs(c.GibBremsWeg());
        if (b > 0.0) {
            bremsWeg = b;
            dAnflugAbstand = std::max(10.0 * c.GibRadius(), b);
        }
        const double vz = ZielGeschw(x, dAnflugAbstand, oben, unten, u);
        const double y = x - bremsWeg;
        if (y > m && betrag < tau2 && std::fabs(v - vz) < 0.025) {
            // Coasting at the target speed: tail first, engine off.
            Richte(c, rel.beta + kPi, false, nullptr, false);
            return false;
        }
        const double schwelle = bAnflugBremsen ? m : 0.001;
        const bool bremsen = y < schwelle || v > vz;
        bAnflugBremsen = bremsen ? 1 : 0;
        const double dreh = bremsen ? kPi : 0.0;
        const double vorzeichen = bremsen ? -1.0 : 1.0;
        if ((bremsen && y < schwelle) || betrag < tau2) {
            ausrichtung = rel.beta + dreh + vorzeichen * s * kPi / 1000.0;
            test = {!bremsen, rel.beta + vorzeichen * s * kPi / 1000.0, true, true};
        } else if (betrag > tau2) {
            ausrichtung = rel.beta + dreh + vorzeichen * s * 0.167 * kPi;
            test = {!bremsen, rel.beta + vorzeichen * s * kPi / 16.0, false, true};
        } else {
            // Exactly at the second tolerance: a cone test, wide only
            // outside the third.
            const bool weit = betrag > tau3;
            const double versatz = weit ? kPi / 8.0 : kPi / 16.0;
            ausrichtung = rel.beta + dreh + vorzeichen * s * versatz;
            test = {!bremsen, rel.beta + vorzeichen * s * versatz, true, weit};
        }
        Richte(c, ausrichtung, false, &test, delta > 0.0);
        return false;
    }

    bAnflugBremsen = 0;
    if (betrag < tau1) {
        ausrichtung = rel.beta;
        test = {true, rel.beta, true, true};
    } else if (v > v0) {
        // Tail to the course, thrusting against it.
        ausrichtung = chi + kPi;
        test = {false, chi, true, true};
    } else {
        const double e = Halb(rel.beta - phi);
        ausrichtung = e > 0.0 ? phi + kPi / 2.0 : phi - kPi / 2.0;
        test = {true, ausrichtung, true, true};
    }
    Richte(c, ausrichtung, true, &test, delta > 0.0);
    return false;
}

KollisionsKurs CQAreaMblEigen::PruefeKollisionsKurs(CQAreaMbl* mobil, const CQMobile* koerper,
                                                    KollisionsWerte& werte) {
    if (!mobil || !koerper) return KollisionsKurs::KeineGefahr;
    CQAreaMbl& c = *mobil;
    const CQPunkt& p = c.GibPosition();
    werte.ptGefahr.Setze(koerper->GibPosition());
    werte.dKurs = c.GibRichtung();
    werte.dGeschw = c.GibGeschwindigkeit();
    const double v = werte.dGeschw;

    Relativ rel;
    rel.psi = werte.dPsi;
    rel.u = werte.dU;
    rel.w = werte.dW;
    rel.seite = werte.bSeite;
    auto uebernimm = [&]() {
        werte.dPsi = rel.psi;
        werte.dU = rel.u;
        werte.dW = rel.w;
        werte.bSeite = rel.seite;
    };
    // Closing fast widens the danger.
    auto weite = [&]() { return 1.0 + 0.1 * std::sqrt(std::max(rel.u, 0.0)); };

    rel.Rechne(p, werte.dKurs, v, koerper->GibPosition(), koerper->GibRichtung(),
               koerper->GibGeschwindigkeit());
    uebernimm();
    if (rel.naht) werte.dRadiusAussen *= weite();
    if (werte.dAbstand > werte.dRadiusAussen && !(rel.naht && std::fabs(rel.w) <= 7.0 * kPi / 8.0))
        return KollisionsKurs::KeineGefahr;

    bool gedreht = false;
    werte.dKurs = c.KursZumZiel(koerper, werte.dVorschlag, gedreht);
    werte.bWarnung = gedreht;

    const CQTxPkDepot* eigene = c.GibGeoSpur() ? c.GibGeoSpur()->GibWohin() : nullptr;
    if (eigene && eigene->GibAnzahl() > 0) {
        const CQTxPkDepot* andere = nullptr;
        if (const CQTxGeoSpr* spur = koerper->GibGeoSpur()) {
            andere = spur->GibWohin();
        } else {
            // A straight line in the body's motion, one point per forecast point.
            if (!pLinie) pLinie = new CQTxPkDepot(eigene->GibAnzahl(), 0, 0, nullptr);
            CQPunkt punkt(koerper->GibPosition());
            const int32_t n = eigene->GibAnzahl();
            pLinie->SetzMaxAnzahl(n);
            for (int32_t i = 0; i < n; ++i) {
                if (i < pLinie->GibAnzahl())
                    (*pLinie->pListe)[static_cast<std::size_t>(i)]->Setze(punkt.x, punkt.y);
                else
                    pLinie->AddKopieEnde(punkt);
                VerschiebePolar(punkt, koerper->GibRichtung(), koerper->GibGeschwindigkeit());
            }
            andere = pLinie;
        }
        CQPunkt mitte;
        CQPunkt pc;
        CQPunkt pb;
        if (andere && CQTxGeoSpr::NaechsteAnnaeherung(*eigene, *andere, mitte, pc, pb) &&
            pc.Abstand(pb) < 0.5 * werte.dRadiusInnen) {
            werte.ptGefahr.Setze(mitte.x, mitte.y);
            werte.dAbstand = p.Abstand(mitte);
            werte.dPeilung = p.Winkel(mitte);
            rel.Rechne(p, werte.dKurs, v, mitte, koerper->GibRichtung(), koerper->GibGeschwindigkeit());
            uebernimm();
            if (rel.naht) werte.dRadiusAussen *= weite();
        }
    }

    if (werte.dVorschlag > v) werte.bWarnung = true;
    if (rel.naht) {
        const double k = weite();
        werte.dRadiusInnen *= k;
        werte.dRadiusMitte *= k;
    }
    if (werte.dRadiusMitte > werte.dAbstand) {
        werte.dRadiusAussen = werte.dRadiusMitte;
        werte.dRadiusMitte = werte.dRadiusInnen;
    }
    if (werte.bWarnung || werte.dRadiusInnen > werte.dAbstand) return KollisionsKurs::Gefahr;

    // The two tangents from the craft to the middle danger circle.
    werte.bWarnung = false;
    const double d = werte.dAbstand;
    const double rm = werte.dRadiusMitte;
    werte.dTangLaenge1 = werte.dTangLaenge2 = d;
    werte.dTangWinkel1 = werte.dTangWinkel2 = werte.dPeilung;
    if (d > rm) {
        const double t = std::sqrt(d * d - rm * rm);
        const double alpha = Halb(std::atan2(rm, t));
        werte.dTangLaenge1 = werte.dTangLaenge2 = t;
        werte.dTangWinkel1 = WinkelNorm(werte.dPeilung + alpha);
        werte.dTangWinkel2 = WinkelNorm(werte.dPeilung - alpha);
    }
    VerschiebePolar(werte.ptTangente1, werte.dTangWinkel1, werte.dTangLaenge1);
    VerschiebePolar(werte.ptTangente2, werte.dTangWinkel2, werte.dTangLaenge2);
    return KollisionsKurs::Kollision;
}
