/*
 * Computes orbital speeds and accelerations around a mass, the relative motion of two bodies, the
 * class of an orbit and the outcome of an impact between two spinning discs. The orbital formulas
 * read dG and change nothing, while the relative-motion and geometry helpers are static and keep
 * no state. BahnTyp feeds the relative speed, angle and distance from RelativDaten into its tests.
 * StossErgebnis overwrites the velocity, spin and lever fields, so its results must be read before
 * the next impact. Angles are in radians.
 */
#include "physics/CQSpielPhysik.h"

#include <algorithm>
#include <cmath>

#include "base/CQBinStream.h"
#include "base/CQPkListe.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "base/Geometrie.h"
#include "physics/CQMobile.h"

namespace {
const double kWurzel2 = std::sqrt(2.0);
// Length of the two lines that find the lever of an impact, field units.
const double kHebelStrecke = 999999.9;

// [0, 2π).
double Norm(double w) {
    w = std::fmod(w, kZweiPi);
    if (w < 0.0) w += kZweiPi;
    // A tiny negative angle such as -1e-17 plus 2π rounds to 2π itself, which lies outside the
    // range, so it becomes 0.
    return w >= kZweiPi ? 0.0 : w;
}

// (-π, π].
double NormPi(double w) {
    w = Norm(w);
    return w > kPi ? w - kZweiPi : w;
}

double Bearing(const CQPkt& von, const CQPkt& nach) {
    return Norm(std::atan2(nach.y - von.y, nach.x - von.x));
}

}  // namespace

bool UmlaufRichtung(const CQPkt& p1, double v1, double richtung1, const CQPkt& p2, double v2,
                    double richtung2) {
    const double b = Bearing(p1, p2);
    const double x = v1 * CosExakt(richtung1) - v2 * CosExakt(richtung2);
    const double y = v1 * SinExakt(richtung1) - v2 * SinExakt(richtung2);
    const double g = NormPi(std::atan2(y, x));
    // With the second body along +x (b = 0) and only the first moving, at -π/2, a is π and bb is
    // 0, so the result is true; at +π/2 it is false. A tie counts as true.
    const double a = NormPi((b + kPi / 2) - g);
    const double bb = NormPi(g - (b - kPi / 2));
    return std::fabs(a) >= std::fabs(bb);
}

CQSpielPhysik::CQSpielPhysik() { KlassenName = "CQSpielPhysik"; }

void CQSpielPhysik::Ruecksetzen() {
    KlassenName = "CQSpielPhysik";
    pArea = nullptr;
}

void CQSpielPhysik::SetzKonstanten(double g, double konstante2) {
    dG = g;
    dKonstante2 = konstante2;
    dVx1 = dVy1 = dVx2 = dVy2 = 0;
    dDreh1 = dDreh2 = dHebel = 0;
}

double CQSpielPhysik::FluchtGeschw(double masse, double r) const { return std::sqrt(2.0 * masse * dG / r); }

double CQSpielPhysik::KreisGeschw(double masse, double r) const { return std::sqrt(dG * masse / r); }

double CQSpielPhysik::PerihelGeschw(double masse, double r, double e) const {
    // r / (1 - e) is the semi-major axis that belongs to the perihelion distance r. The whole
    // reduces to sqrt(dG * masse * (1 + e) / r), so e = 0 gives KreisGeschw.
    return std::sqrt(dG * masse / (r / (1.0 - e)) * (1.0 + e) / (1.0 - e));
}

double CQSpielPhysik::PerihelAbstand(double masse, double v, double e) const {
    return (1.0 + e) * dG * masse / (v * v);
}

double CQSpielPhysik::PerihelBeschl(double masse, double r, double e) const {
    return (e + 1.0) / (1.0 - e) * (dG * masse) * (1.0 - e) / (r * r);
}

double CQSpielPhysik::GravBeschl(double masse, double r) const { return dG * masse / (r * r); }

double CQSpielPhysik::MaxDichte(double p, double q) const {
    // Both branches give 3 / (4π dG) at q = p, so the result has no jump there.
    if (q >= p) return 3.0 * q / (4.0 * kPi * dG * p);
    return 3.0 * q * q / (4.0 * kPi * dG * p * p);
}

double CQSpielPhysik::Teile(double a, double b) { return b > 0.0 ? a / b : 0.0; }

// The snap is written back to the field, so later readers of dVx2 see the 0 too.
double CQSpielPhysik::NullNahe() {
    if (std::fabs(dVx2) < 1e-9) dVx2 = 0.0;
    return dVx2;
}

void CQSpielPhysik::PolarVektorSumme(double l1, double a1, double l2, double a2, double k,
                                     double* laenge, double* winkel) {
    double x = l2 * CosExakt(a2) + l1 * CosExakt(a1);
    double y = l2 * SinExakt(a2) + l1 * SinExakt(a1);
    // Each component is cut on its own, so the direction can change: (10, 5) with k = 4 becomes
    // (4, 4) and the angle π/4.
    if (k > 0.0) {
        if (std::fabs(x) > k) x = x < 0.0 ? -k : k;
        if (std::fabs(y) > k) y = y < 0.0 ? -k : k;
    }
    if (winkel) *winkel = Norm(std::atan2(y, x));
    if (laenge) *laenge = std::hypot(x, y);
}

double CQSpielPhysik::TangentenWinkel(double p, double q, double r, bool s, double* laenge) {
    if (laenge) *laenge = p;
    // Also taken for p = r, with the length p set above. Outside the circle, p = 5 and r = 3 give
    // t = 4 and delta = atan2(3, 4), about 0.64.
    if (!(p > r)) return q;
    const double t = std::sqrt(p * p - r * r);
    if (laenge) *laenge = t;
    const double delta = NormPi(std::atan2(r, t));
    return Norm(s ? q - delta : q + delta);
}

bool CQSpielPhysik::RelativDaten(const CQPkt& p1, double richtung1, double v1, const CQPkt& p2,
                                 double richtung2, double v2, double* psi, double* u, double* w,
                                 double* beta, double* d, bool* seite) {
    if (!(v1 > 0.0) && !(v2 > 0.0)) return false;
    const double b = Bearing(p1, p2);
    const double x = v1 * CosExakt(richtung1) - v2 * CosExakt(richtung2);
    const double y = v1 * SinExakt(richtung1) - v2 * SinExakt(richtung2);
    const double g = Norm(std::atan2(y, x));
    const double a = NormPi(WinkelDiff(b + kPi / 2, g));
    const double andere = NormPi(WinkelDiff(g, b - kPi / 2));
    if (beta) *beta = b;
    if (d) *d = std::hypot(p2.x - p1.x, p2.y - p1.y);
    if (psi) *psi = g;
    if (u) *u = std::hypot(x, y);
    if (w) *w = a;
    if (seite) *seite = std::fabs(a) >= std::fabs(andere);
    // The result tells the side of the tangent, not success: false can come back with the outputs
    // filled in.
    return a >= 0.0;
}

bool CQSpielPhysik::RelativDatenObjekte(const CQMobile* erster, const CQMobile* zweiter, double* psi,
                                        double* u, double* w, double* beta, double* d, bool* seite) {
    if (!erster || !zweiter) return false;
    return RelativDaten(erster->GibPosition(), erster->GibRichtung(), erster->GibGeschwindigkeit(),
                        zweiter->GibPosition(), zweiter->GibRichtung(), zweiter->GibGeschwindigkeit(),
                        psi, u, w, beta, d, seite);
}

bool CQSpielPhysik::BahnTyp(const CQPkt& p1, double richtung1, double v1, const CQPkt& p2,
                            double richtung2, double v2, double* psi, double* u, double* w,
                            double* beta, double* d, bool* seite, double masse, CQString* text,
                            bool* sinn) const {
    if (text) *text = CQString();
    double rel = 0.0;
    double winkel = 0.0;
    double abstand = 0.0;
    const bool r = RelativDaten(p1, richtung1, v1, p2, richtung2, v2, psi, &rel, &winkel, beta,
                                &abstand, seite);
    if (sinn) *sinn = r;
    // u, w and d pass through locals because the tests below need the values even when the caller
    // passes null. They are handed on only when r is true, whereas psi, beta and seite went
    // straight to RelativDaten.
    if (r) {
        if (u) *u = rel;
        if (w) *w = winkel;
        if (d) *d = abstand;
    }

    // Strict on both sides: a within tol of b.
    auto nahe = [](double a, double b, double tol) { return a > b - tol && a < b + tol; };
    // The distance at which v1 is the circular speed, KreisGeschw turned around. dG * masse = 100
    // and v1 = 5 give c = 4, and the circle test then accepts distances between about 3.73 and
    // 4.27.
    const double c = dG * masse / (v1 * v1);
    const double flucht = v1 * kWurzel2;
    const char* klasse = "Hyperbel";
    bool gebunden = false;
    // The first match wins, so the narrow classes come first. From Kreis through Ellipse3 the
    // angle limit grows by a factor of 1.75 and the distance limit by 1.25 per class.
    if (nahe(v1, rel, 0.05) && nahe(winkel, 0.0, 0.031415926535897934) && nahe(abstand, c, c / 15)) {
        klasse = "Kreis";
        gebunden = true;
    } else if (nahe(rel, flucht, 0.05)) {
        // Tested before the ellipses: for v1 = 10 the limit is about 14.14, and a rel of 14.10
        // would otherwise end as an ellipse.
        klasse = "Parabel";
    } else if (nahe(v1, rel, 0.15) && nahe(winkel, 0.0, 0.05497787143782139) &&
               nahe(abstand, c, 1.25 * c / 15)) {
        klasse = "Ellipse1";
        gebunden = true;
    } else if (rel < flucht && nahe(winkel, 0.0, 0.09621127501618743) &&
               nahe(abstand, c, 1.5625 * c / 15)) {
        klasse = "Ellipse2";
        gebunden = true;
    } else if (rel < flucht && nahe(winkel, 0.0, 0.168369731278328) &&
               nahe(abstand, c, 1.953125 * c / 15)) {
        klasse = "Ellipse3";
        gebunden = true;
    } else if (rel < flucht) {
        klasse = "Ellipse4";
        gebunden = true;
    }
    if (text) *text = CQString(klasse);
    return gebunden;
}

bool CQSpielPhysik::Traegheit(const CQPkListe* liste, CQPkt* mitte, double* faktor, double* radius) {
    if (!liste || !liste->pListe) return false;
    const CQPunktFolge& folge = *liste->pListe;
    if (folge.size() < 2 || !folge[0]) return false;
    const CQPunkt& p0 = *folge[0];
    auto traeg = [](const CQPunkt& p) { return p.dRadius * p.dRadius * (p.dRichtung * 0.5 * p.dGeschwindigkeit); };
    double summeI = traeg(p0);
    double summeW = p0.dGeschwindigkeit;
    double dx = 0.0;
    double dy = 0.0;
    for (size_t i = 1; i < folge.size(); ++i) {
        if (!folge[i]) continue;
        const CQPunkt& p = *folge[i];
        summeI += traeg(p);
        // Offsets are taken from the first point and weighted. Weights 1 at x = 0 and 3 at x = 4
        // give dx = 12 and a centre at 12 / 4 = 3.
        dx += (p.x - p0.x) * p.dGeschwindigkeit;
        dy += (p.y - p0.y) * p.dGeschwindigkeit;
        summeW += p.dGeschwindigkeit;
    }
    // Without weight there is no centre.
    if (!(summeW > 0.0)) return false;
    const double mx = p0.x + dx / summeW;
    const double my = p0.y + dy / summeW;
    // The caller's radius is read as a lower limit, so it must hold a value on entry.
    double r = radius ? *radius : 0.0;
    for (const CQPunkt* p : folge) {
        if (p) r = std::max(r, std::hypot(p->x - mx, p->y - my) + p->dRadius);
    }
    if (mitte) mitte->Setze(mx, my);
    if (radius) *radius = r;
    if (faktor) *faktor = r > 0.0 ? 2.0 * summeI / (r * r * summeW) : 0.0;
    return true;
}

double CQSpielPhysik::StossErgebnis(double e, const CQPkt& c, const CQPkt& p1, double vA, double m1,
                                    double a1, double r1, double w1, const CQPkt& p2, double vB,
                                    double m2, double a2, double r2, double w2) {
    // Cleared first, so an impact refused below leaves zeros and not the previous result.
    dVx1 = dVy1 = dVx2 = dVy2 = 0;
    dDreh1 = dDreh2 = dHebel = 0;
    if (!(m1 > 1e-10 && m2 > 1e-10 && r1 > 1e-10 && r2 > 1e-10)) return 0.0;

    // Discs.
    const double i1 = r1 * r1 * 0.5 * m1;
    const double i2 = r2 * r2 * 0.5 * m2;
    const double phi = Bearing(p2, p1);
    const double phiS = Norm(phi + kPi / 2);

    // Lever: the line from P1 along phi' meets the line from C along phi at
    // P1 + t (phi'), C + s (phi); both lines are kHebelStrecke long. The
    // crossing is taken exactly: the usual segment tolerance (1e-5 of the
    // length, 10 units here) would flip the sign of small levers.
    const double t = (c.x - p1.x) * CosExakt(phiS) + (c.y - p1.y) * SinExakt(phiS);
    const double s = (p1.x - c.x) * CosExakt(phi) + (p1.y - c.y) * SinExakt(phi);
    const bool aufErster = t >= 0.0 && t <= kHebelStrecke;
    const bool aufZweiter = s >= 0.0 && s <= kHebelStrecke;
    double h = 0.0;
    // t = 2 with s = 1 gives -2, and t = 2 with s = -1 gives 2. If neither line is met, h stays 0
    // and the impact changes no spin.
    if (aufErster || aufZweiter) h = aufErster && aufZweiter ? -std::fabs(t) : std::fabs(t);
    dHebel = h;

    // Each velocity is split into a part along the line of centres, which the impact changes, and
    // a part across it, which goes back in unchanged at the end.
    const double nA = vA * CosExakt(a1 - phi);
    const double t1 = vA * SinExakt(a1 - phi);
    const double nB = vB * CosExakt(a2 - phi);
    const double t2 = vB * SinExakt(a2 - phi);

    double s1 = w1 * h;
    double s2 = w2 * h;
    if (s1 * s2 < 0.0) s1 = s2 = 0.0;

    // For h = 0, e = 1, both masses 1, nA = -2 and nB = 0, j is -2. Then nA2 is 0 and nB2 is -2,
    // so the bodies exchange their speeds, and the method returns 2 / 4 = 0.5.
    const double j = (nA - s1 - (s2 + nB)) / (h * h / i1 + (1.0 / m1 + 1.0 / m2) + h * h / i2) * (1.0 + e);

    // Both at rest: no speed share in the spin factor.
    const double summe = vA + vB;
    const double anteil = summe != 0.0 ? std::min(vA, vB) / (summe * summe) : 0.0;
    const double k1 = i1 / m1;
    const double k2 = i2 / m2;
    const double kMax = std::max(k1, k2);
    const double f = (1.0 - e + anteil) * (std::min(k1, k2) / (kMax * kMax));

    dDreh1 = w1 - h * j / i1 * f;
    dDreh2 = j * h / i2 * f + w2;

    // What one body loses in j the other gains, so m1 * nA + m2 * nB stays the same.
    const double nA2 = nA - j / m1;
    const double nB2 = j / m2 + nB;
    dVx1 = CosExakt(phi) * nA2 + t1 * CosExakt(phiS);
    dVy1 = SinExakt(phi) * nA2 + t1 * SinExakt(phiS);
    dVx2 = CosExakt(phi) * nB2 + t2 * CosExakt(phiS);
    dVy2 = SinExakt(phi) * nB2 + t2 * SinExakt(phiS);
    return std::fabs(j) / (2.0 * (m1 + m2));
}
