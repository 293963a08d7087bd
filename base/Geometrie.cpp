/*
 * Does plane geometry on points and angles in radians: rounding, angle differences, crossings of
 * circles and segments, a polygon's centroid, and circles and ellipses through given points.
 * WinkelNorm brings angles to 0 to 2π, and the differences rest on it. StreckenSchnitt carries the
 * larger constructions: UmKreis and BogenKonstruktion build two rays as long segments and take
 * their crossing. Nothing is kept between calls, and pointers for results may be null. Many
 * tolerances are absolute, so the scale of the coordinates matters.
 */
#include "base/Geometrie.h"

#include <cmath>

#include "base/Rechnen.h"

namespace {
constexpr double kHalbPi = 0.5 * kPi;
constexpr double kDreiHalbePi = 1.5 * kPi;

// 2^31: first magnitude outside the 32-bit range
constexpr double kGrenze32 = 2147483648.0;

bool Nahe(double a, double b, double toleranz) { return std::fabs(a - b) < toleranz; }

// Expects 0 to 2π. A border belongs to the lower quadrant: π/2 gives 1, π gives 2.
int Quadrant(double winkel) {
    if (winkel > kDreiHalbePi) return 4;
    if (winkel > kPi) return 3;
    if (winkel > kHalbPi) return 2;
    return 1;
}

double Abstand(double x1, double y1, double x2, double y2) { return Hypot(x2 - x1, y2 - y1); }

}  // namespace

int32_t Runde(double wert) {
    if (std::isnan(wert)) return 0;
    const double betrag = std::fabs(wert);
    // Casting a double outside the 32-bit range is undefined, so such values, infinities included,
    // go to the nearer end first.
    if (betrag >= kGrenze32) return wert > 0.0 ? INT32_MAX : INT32_MIN;
    double ganz = std::floor(betrag);
    // Rounds the magnitude up from just below one half: 2.496 gives 3, 2.49 gives 2 and -2.496
    // gives -3.
    if (betrag - ganz > 0.495) ganz += 1.0;
    if (wert < 0.0) return static_cast<int32_t>(-ganz);  // down to -2^31, in range
    return ganz >= kGrenze32 ? INT32_MAX : static_cast<int32_t>(ganz);
}

int32_t ZuInt32(double wert) { return ZuGanz<int32_t>(wert); }

namespace {
// Angles whose cosine or sine counts as exactly 0.
bool KosinusNull(double winkel) { return Nahe(winkel, kHalbPi, 1e-9) || Nahe(winkel, kDreiHalbePi, 1e-9); }
bool SinusNull(double winkel) {
    return Nahe(winkel, 0.0, 1e-9) || Nahe(winkel, kPi, 1e-9) || Nahe(winkel, kZweiPi, 1e-9);
}
}  // namespace

// Within 1e-9 of π/2 or 3π/2 the result is a true 0, not a rest such as 6e-17. Angles beyond one
// turn are not recognised: 5π/2 goes to Kosinus as it is.
double CosExakt(double winkel) { return KosinusNull(winkel) ? 0.0 : Kosinus(winkel); }

double SinExakt(double winkel) { return SinusNull(winkel) ? 0.0 : Sinus(winkel); }

void SinCosExakt(double winkel, double& sinus, double& kosinus) {
    // One call for both; glibc's sincos gives the bits of sin and cos.
    SinusKosinus(winkel, sinus, kosinus);
    if (KosinusNull(winkel)) kosinus = 0.0;
    if (SinusNull(winkel)) sinus = 0.0;
}

namespace {

// Removes whole turns beyond ±2π; the count is kept as a real, so huge
// angles do not overflow an integer.
double OhneGanzeDrehungen(double winkel) {
    if (winkel < -kZweiPi) {
        const double k = std::trunc(std::fabs(winkel) / kZweiPi);
        if (k > 0.0) winkel += k * kZweiPi;
    } else if (winkel > kZweiPi) {
        const double k = std::trunc(winkel / kZweiPi);
        if (k > 0.0) winkel -= k * kZweiPi;
    }
    return winkel;
}

}  // namespace

// The result can be 2π as well as 0: -4π loses two turns and then gains one. -7 becomes -0.717 and
// then 5.566.
double WinkelNorm(double winkel) {
    if (winkel < 0.0) return OhneGanzeDrehungen(winkel) + kZweiPi;
    return OhneGanzeDrehungen(winkel);
}

double WinkelNormPi(double winkel) {
    winkel = OhneGanzeDrehungen(winkel);
    if (winkel < 0.0) return winkel < -kPi ? winkel + kZweiPi : winkel;
    return winkel > kPi ? winkel - kZweiPi : winkel;
}

double WinkelAtan2(double y, double x) { return WinkelNorm(Atan2(y, x)); }

// The turn from b forward to a, 0 to 2π. If a is in a lower quadrant than b, it lies past the zero
// direction and gets a whole turn: 0.1 and 6.2 give 6.383 - 6.2 = 0.183. Within one quadrant the
// sign decides at the end: 0.1 and 0.2 give 6.183.
double WinkelDiff(double a, double b) {
    double na = WinkelNorm(a);
    const double nb = WinkelNorm(b);
    if (Quadrant(na) < Quadrant(nb)) na += kZweiPi;
    const double d = na - nb;
    // Has to come before the sign test, or a rounding rest of -1e-16 would become a whole turn.
    if (Nahe(d, 0.0, 1e-14)) return 0.0;
    return d < 0.0 ? d + kZweiPi : d;
}

// The shorter way round, with its sign: 0.1 and 0.2 give -0.1. Opposite directions give +π.
double WinkelDiffVz(double a, double b) {
    const double d = WinkelDiff(a, b);
    return d > kPi ? d - kZweiPi : d;
}

// Both bounds are strict, so a tolerance of 0 is not met even by equal values.
bool IstNahe(double a, double b, double toleranz) { return b > a - toleranz && b < a + toleranz; }

double HarmonischeSumme(int32_t n) {
    if (n < 2) return 1.0;
    double summe = 0.0;
    // Adding the small terms first loses less to rounding. n = 3 gives 1/3 + 1/2 + 1 = 1.833.
    for (int32_t k = n; k >= 2; --k) summe += 1.0 / k;
    return summe + 1.0;
}

// On false, erster and zweiter keep what they held. A circle lying inside the other passes the
// distance test below and is turned away later by disk.
bool KreisSchnitt(const CQPkt& mitte1, double radius1, const CQPkt& mitte2, double radius2,
                  const CQPkt* bezug, CQPunkt* erster, CQPunkt* zweiter) {
    if (Nahe(mitte2.x, mitte1.x, 1e-6) && Nahe(mitte2.y, mitte1.y, 1e-6)) return false;

    const double dx = mitte2.x - mitte1.x;
    const double dy = mitte2.y - mitte1.y;
    const double d2 = dx * dx + dy * dy;
    const double summe = radius1 + radius2;
    // touching from outside counts as not crossing
    if (!(d2 > 0.0 && d2 < summe * summe)) return false;

    // y offsets w of the crossings from centre 1: w² + p·w + q = 0
    const double a = radius1 * radius1;
    const double b = radius2 * radius2;
    const double k = a + d2 - b;
    const double p = -k * dy / d2;
    const double q = (k * k - 4.0 * a * dx * dx) / (4.0 * d2);

    // Near 0 the circles touch and both roots fall together. Down to -0.015 a negative value still
    // goes on, by its magnitude; below that there is no crossing.
    double disk = p * p / 4.0 - q;
    if (Nahe(disk, 0.0, 1e-7)) {
        disk = 0.0;
    } else if (disk < -0.015) {
        return false;
    }
    const double m = Wurzel(std::fabs(disk));

    const double w[2] = {-p / 2.0 + m, -p / 2.0 - m};
    double u[2] = {0.0, 0.0};
    for (int i = 0; i < 2; ++i) {
        const double w2 = w[i] * w[i];
        // Rounding can push w² a little past a; within 1e-6 that counts as u = 0 and not as a
        // miss.
        if (a >= w2) {
            u[i] = Wurzel(a - w2);
        } else if (Nahe(w2, a, 1e-6)) {
            u[i] = 0.0;
        } else {
            return false;
        }
    }

    // u is found without its sign: mirror a candidate that misses circle 2
    double bx = mitte1.x + u[0];
    const double by = mitte1.y + w[0];
    double ax = bx;
    double ay = by;
    if (!(Nahe(u[1], u[0], 1e-6) && Nahe(w[1], w[0], 1e-6))) {
        ax = mitte1.x + u[1];
        ay = mitte1.y + w[1];
        if (!Nahe(Abstand(bx, by, mitte2.x, mitte2.y), radius2, 1e-6)) bx = mitte1.x - u[0];
        if (!Nahe(Abstand(ax, ay, mitte2.x, mitte2.y), radius2, 1e-6)) ax = mitte1.x - u[1];
    }
    // Centres one above the other: both crossings share the y offset and the
    // sign test cannot part them; the second is the mirror of the first when
    // that lies on circle 2 too (not so for circles touching from inside).
    if (u[0] > 1e-6 && Nahe(ax, bx, 1e-6) && Nahe(ay, by, 1e-6)) {
        const double spiegelX = 2.0 * mitte1.x - bx;
        if (Nahe(Abstand(spiegelX, ay, mitte2.x, mitte2.y), radius2, 1e-6)) ax = spiegelX;
    }

    CQPunkt pa(ax, ay);
    CQPunkt pb(bx, by);
    // The crossing nearer to bezug comes first. On equal distance, or without bezug, it is the one
    // from the larger root w[0].
    const bool aZuerst =
        bezug && Abstand(bx, by, bezug->x, bezug->y) > Abstand(ax, ay, bezug->x, bezug->y);
    if (erster) erster->Kopiere(aZuerst ? pa : pb);
    if (zweiter) zweiter->Kopiere(aZuerst ? pb : pa);
    return true;
}

// Crosses the two lines and tells by code where the point lies: 3 on both segments, 1 only on
// P1P2, 2 only on P3P4, 0 on neither. True means at least one. (0, 0)-(2, 0) against (5, -1)-(5,
// 1) gives t = 2.5, s = 0.5, so code 2 and the point (5, 0). punkt is set on code 0 too, unless
// the lines are parallel.
bool StreckenSchnitt(const CQPkt& p1, const CQPkt& p2, const CQPkt& p3, const CQPkt& p4,
                     int32_t* code, CQPkt* punkt) {
    if (code) *code = 0;
    const double d1x = p2.x - p1.x;
    const double d1y = p2.y - p1.y;
    const double d2x = p4.x - p3.x;
    const double d2y = p4.y - p3.y;
    // Grows with both lengths, so the limit also turns away very short segments: two of length
    // 0.003 at right angles give 9e-6.
    const double kreuz = d2x * d1y - d2y * d1x;
    // parallel or degenerate
    if (std::fabs(kreuz) < 1e-5) return false;

    // P1 + t·d1 = P3 + s·d2, by Cramer's rule: the only divisor is the cross
    // product checked above.
    const double wx = p3.x - p1.x;
    const double wy = p3.y - p1.y;
    const double t = (wy * d2x - wx * d2y) / kreuz;
    const double s = (wy * d1x - wx * d1y) / kreuz;

    if (punkt) punkt->Setze(p1.x + t * d1x, p1.y + t * d1y);

    auto aufStrecke = [](double par) { return par >= -1e-5 && par <= 1.00001; };
    int32_t c = 0;
    if (aufStrecke(t) && aufStrecke(s)) {
        c = 3;
    } else if (aufStrecke(t)) {
        c = 1;
    } else if (aufStrecke(s)) {
        c = 2;
    }
    if (code) *code = c;
    return c != 0;
}

// modus 1 asks for a point on both segments, 0 for one on at least one; other values give false.
bool StreckenSchnittTest(const CQPkt& p1, const CQPkt& p2, uint8_t modus, const CQPkt& p3,
                         const CQPkt& p4) {
    int32_t code = 0;
    CQPunkt schnitt;
    StreckenSchnitt(p1, p2, p3, p4, &code, &schnitt);
    if (modus == 1) return code == 3;
    if (modus == 0) return code > 0;
    return false;
}

bool PolarAddition(double laenge1, double winkel1, double laenge2, double winkel2,
                   double* laenge, double* winkel) {
    const double x = laenge2 * CosExakt(winkel2) + laenge1 * CosExakt(winkel1);
    const double y = laenge2 * SinExakt(winkel2) + laenge1 * SinExakt(winkel1);
    if (laenge) *laenge = Hypot(std::fabs(x), std::fabs(y));
    if (winkel) *winkel = WinkelAtan2(y, x);
    return true;
}

bool PolygonSchwerpunkt(const CQPunktFolge* folge, CQPkt* schwerpunkt) {
    if (!folge) return false;

    const CQPunkt* erster = nullptr;
    const CQPunkt* letzter = nullptr;
    int64_t anzahl = 0;
    for (const CQPunkt* p : *folge) {
        if (!p) continue;
        if (!erster) erster = p;
        letzter = p;
        ++anzahl;
    }
    if (!erster) return false;

    // An open ring is walked from its last point on, which closes it; the
    // caller's sequence is never touched.
    const bool geschlossen = Nahe(letzter->x, erster->x, 1.5e-4) && Nahe(letzter->y, erster->y, 1.5e-4) &&
                             Nahe(letzter->z, erster->z, 1.5e-4);
    // The closing point counts: an open triangle makes 3 + 1, a closed one has 4 already, two
    // points are too few.
    if (anzahl + (geschlossen ? 0 : 1) < 4) return false;

    double summeC = 0.0;
    double summeX = 0.0;
    double summeY = 0.0;
    const CQPunkt* vorher = geschlossen ? nullptr : letzter;
    for (const CQPunkt* p : *folge) {
        if (!p) continue;
        if (vorher) {
            // Shoelace term. A clockwise ring turns the sign of all three sums, which cancels in
            // the division. The square (0, 0), (2, 0), (2, 2), (0, 2) gives summeC = 8, summeX =
            // 24 and so x = 24 / 6 / 4 = 1.
            const double c = vorher->x * p->y - vorher->y * p->x;
            summeC += c;
            summeX += (vorher->x + p->x) * c;
            summeY += (vorher->y + p->y) * c;
        }
        vorher = p;
    }

    const double flaeche = summeC * 0.5;
    // no area, no centroid
    if (flaeche == 0.0 || !std::isfinite(flaeche)) return false;
    if (schwerpunkt) schwerpunkt->Setze(summeX / 6.0 / flaeche, summeY / 6.0 / flaeche);
    return true;
}

// Circle through this point, b and c. b must differ from each of the others in both x and y, or no
// circle is reported. With zentrum null, radius is not written either.
bool CQPunkt::UmKreis(const CQPunkt& b, const CQPunkt& c, CQPunkt* zentrum, double* radius) const {
    bool gefunden = false;
    CQPunkt schnitt;
    if (x != b.x && y != b.y && b.x != c.x && b.y != c.y) {
        // perpendicular bisectors of AB and CB, each as a 100-unit ray
        const double wAB = Winkel(b);
        CQPunkt m1(*this);
        VerschiebePolar(m1, wAB, Abstand(b) / 2.0);
        CQPunkt e1(m1);
        VerschiebePolar(e1, wAB + kHalbPi, 100.0);

        const double wCB = c.Winkel(b);
        CQPunkt m2(c);
        VerschiebePolar(m2, wCB, c.Abstand(b) / 2.0);
        CQPunkt e2(m2);
        VerschiebePolar(e2, wCB + kHalbPi, 100.0);

        int32_t code = 0;
        // code is not looked at: the centre counts as found when it lies on at least one of the
        // two rays.
        gefunden = StreckenSchnitt(m1, e1, m2, e2, &code, &schnitt);
    }
    if (!zentrum) return gefunden;
    if (gefunden) {
        zentrum->Kopiere(schnitt);
        zentrum->dRadius = Abstand(*zentrum);
        if (radius) *radius = zentrum->dRadius;
    } else {
        zentrum->Setze(0.0, 0.0, 0.0);
        if (radius) *radius = 0.0;
    }
    return gefunden;
}

// Finds the ellipse with focus f1 from two points and their directions of motion. In modus 1, a
// and c are read as well as written: earlier positive values are averaged with the new ones. A
// failure sets the given outputs to 0, so the next such call starts without them.
bool BogenKonstruktion(const CQPunkt& f1, const CQPunkt& p2, const CQPunkt& p3, CQPunkt* mitte,
                       double* a, double* b, CQPunkt* f2, double* c, double* e, double* winkel,
                       uint8_t modus) {
    auto fehler = [&]() {
        if (mitte) mitte->Setze(0.0, 0.0, 0.0);
        if (f2) f2->Setze(0.0, 0.0, 0.0);
        if (a) *a = 0.0;
        if (b) *b = 0.0;
        if (c) *c = 0.0;
        if (e) *e = 0.0;
        if (winkel) *winkel = 0.0;
        return false;
    };
    if (!(p2.x != p3.x && p2.y != p3.y)) return fehler();

    // The ray from a point towards F1, mirrored at the normal of its motion,
    // passes through the second focus.
    auto strahl = [&](const CQPunkt& p) {
        const double beta = p.Winkel(f1);
        const double n = WinkelNorm(p.dRichtung + kHalbPi);
        CQPunkt q(p);
        // Adding the turn from beta to n once more mirrors the direction: in degrees, n = 90 and
        // beta = 60 give 120.
        VerschiebePolar(q, n + WinkelDiff(n, beta), 100.0);
        return q;
    };
    const CQPunkt q2 = strahl(p2);
    const CQPunkt q3 = strahl(p3);
    CQPunkt brennpunkt2;
    int32_t code = 0;
    if (!StreckenSchnitt(p2, q2, p3, q3, &code, &brennpunkt2)) return fehler();
    if (f2) f2->Kopiere(brennpunkt2);

    double cNeu = f1.Abstand(brennpunkt2) / 2.0;
    if (modus == 1 && c && *c > 0.0) cNeu = (*c + cNeu) / 2.0;
    // On an ellipse the distances to both foci add up to 2a. Sums of 8 and 10 at the two points
    // give 4 and 5, so 4.5.
    double aNeu = ((brennpunkt2.Abstand(p3) + p3.Abstand(f1)) / 2.0 +
                   (brennpunkt2.Abstand(p2) + p2.Abstand(f1)) / 2.0) /
                  2.0;
    if (modus == 1 && a && *a > 0.0) aNeu = (*a + aNeu) / 2.0;

    // c > a has no real semi-minor axis: 0 then
    const double bQuadrat = aNeu * aNeu - cNeu * cNeu;
    const double bNeu = bQuadrat > 0.0 ? Wurzel(bQuadrat) : 0.0;
    const double theta = WinkelNorm(f1.Winkel(brennpunkt2));

    if (mitte) {
        CQPunkt m(f1);
        VerschiebePolar(m, theta, cNeu);
        mitte->Kopiere(m);
    }
    if (a) *a = aNeu;
    if (b) *b = bNeu;
    if (c) *c = cNeu;
    if (e) *e = aNeu != 0.0 ? cNeu / aNeu : 0.0;
    if (winkel) *winkel = theta;
    return true;
}

double LinearInterpolation(double x, double x1, double y1, double x2, double y2) {
    // Equal x1 and x2 give slope 0, and so y1 for every x.
    const double steigung = std::fabs(x2 - x1) > 0.0 ? (y2 - y1) / (x2 - x1) : 0.0;
    return (y1 - steigung * x1) + steigung * x;
}

// Mean of √(1 - (x/grenze)²) between unten and oben by Simpson's rule, whose weights 1, 4, 2, ...,
// 4, 1 call for an even n. unten must not lie below -grenze, or the root gets a negative value. n
// = 2 from 0 to 1 with grenze 1 gives (1 + 4·0.866 + 0) / 6 = 0.744.
double SimpsonMittel(int32_t n, double oben, double unten, double grenze) {
    if (n < 1) return 0.0;
    const double h = (oben - unten) / n;
    if (!(std::fabs(h) > 0.0)) return 0.0;

    auto f = [grenze](double x) {
        const double v = x / grenze;
        return Wurzel(1.0 - v * v);
    };
    double x = unten > grenze ? grenze : unten;
    double summe = f(x);
    for (int32_t k = 1; k <= n; ++k) {
        x += h;
        // Adding up h can overshoot grenze by a rounding rest, which would put a negative value
        // under the root.
        if (x > grenze) x = grenze;
        const double gewicht = (k == n) ? 1.0 : (k % 2 == 1 ? 4.0 : 2.0);
        summe += gewicht * f(x);
    }
    return (h / 3.0) * summe / (n * h);
}
