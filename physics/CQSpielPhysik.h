#pragma once
// The play area's formula object: gravitational constant, orbital formulas and
// the two-body impact with rotation, whose results it keeps.

#include "base/CQFeldStrom.h"
#include "base/CQObjekt.h"

class CQMobile;
class CQPkt;
class CQPkListe;
class CQString;
class CQTamerixArea;

// Sense of revolution: true when the relative velocity of the first body
// (first minus second) lies nearer the tangent bearing - π/2 than the tangent
// bearing + π/2, the bearing taken from the first to the second position.
bool UmlaufRichtung(const CQPkt& p1, double v1, double richtung1, const CQPkt& p2, double v2,
                    double richtung2);

class CQSpielPhysik : public MitFeldern<CQSpielPhysik, CQObjekt> {
public:
    CQSpielPhysik();

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.dG);
        f(s.dKonstante2);
        f(s.dVx1);
        f(s.dVy1);
        f(s.dVx2);
        f(s.dVy2);
        f(s.dDreh1);
        f(s.dDreh2);
        f(s.dHebel);
    }

    // Class name again, area pointer cleared.
    void Ruecksetzen();
    // The area's set-up: constants from its play field, results cleared.
    void SetzKonstanten(double g, double konstante2);
    // After a load: the constants only; the work values of the last impact
    // stay as stored (each impact sets them before it reads them).
    void SetzKonstantenNachLaden(double g, double konstante2) {
        dG = g;
        dKonstante2 = konstante2;
    }
    void SetzArea(CQTamerixArea* area) { pArea = area; }
    CQTamerixArea* GibArea() const { return pArea; }

    // Orbital formulas with the field's G; distances must be above 0 and
    // eccentricities below 1.
    double FluchtGeschw(double masse, double r) const;
    double KreisGeschw(double masse, double r) const;
    double PerihelGeschw(double masse, double r, double e) const;
    // The perihelion distance of an orbit with the speed v there.
    double PerihelAbstand(double masse, double v, double e) const;
    double PerihelBeschl(double masse, double r, double e) const;
    double GravBeschl(double masse, double r) const;
    double MaxDichte(double p, double q) const;
    // a / b for b > 0, else 0.
    static double Teile(double a, double b);
    // dVx2, snapped to 0 within 1e-9.
    double NullNahe();
    // The speeds of the last collision computation: first results (x) and
    // second speeds (y) of both bodies.
    void SetzeStossGeschw(double vx1, double vy1, double vx2, double vy2) {
        dVx1 = vx1;
        dVy1 = vy1;
        dVx2 = vx2;
        dVy2 = vy2;
    }
    double GibVx1() const { return dVx1; }

    // Sum of two polar vectors; with k > 0 each component is clamped to ±k.
    // Angle in [0, 2π). Outputs may be null.
    static void PolarVektorSumme(double l1, double a1, double l2, double a2, double k,
                                 double* laenge, double* winkel);
    // Heading of the tangent from a point at distance p and bearing q to the
    // circle of radius r (s: the clockwise one); the tangent length in laenge.
    // Within the circle: q and p.
    static double TangentenWinkel(double p, double q, double r, bool s, double* laenge);

    // Relative motion of the first object against the second: direction psi
    // and length u of velocity 1 minus velocity 2, the angle w of that to the
    // tangent (bearing + π/2) in (-π, π], bearing beta and distance d from 1 to
    // 2, the side flag. False and nothing written when neither speed is above
    // 0; else true when w >= 0. Outputs may be null.
    static bool RelativDaten(const CQPkt& p1, double richtung1, double v1, const CQPkt& p2,
                             double richtung2, double v2, double* psi, double* u, double* w,
                             double* beta, double* d, bool* seite);
    // The same for two bodies; false when one is missing.
    static bool RelativDatenObjekte(const CQMobile* erster, const CQMobile* zweiter, double* psi,
                                    double* u, double* w, double* beta, double* d, bool* seite);
    // Orbit class of the first object about a central mass at the second:
    // "Kreis", "Ellipse1" ... "Ellipse4" (true), "Parabel", "Hyperbel" (false).
    // RelativDaten's result goes to sinn.
    bool BahnTyp(const CQPkt& p1, double richtung1, double v1, const CQPkt& p2, double richtung2,
                 double v2, double* psi, double* u, double* w, double* beta, double* d,
                 bool* seite, double masse, CQString* text, bool* sinn) const;
    // Centre and inertia factor of a set of circles; each point carries the
    // weight in its speed, the shape factor in its direction and the circle
    // radius in its radius. radius is raised to the outer extent. False for
    // fewer than two points or a weight sum not above 0.
    static bool Traegheit(const CQPkListe* liste, CQPkt* mitte, double* faktor, double* radius);
    // Impact of two discs with restitution e at contact point c; returns the
    // impact value and leaves velocities, spins and lever in the fields.
    double StossErgebnis(double e, const CQPkt& c, const CQPkt& p1, double vA, double m1, double a1,
                         double r1, double w1, const CQPkt& p2, double vB, double m2, double a2,
                         double r2, double w2);

    CQTamerixArea* pArea = nullptr;  // not owned, not stored
    double dG = 6.67259e-6;
    double dKonstante2 = 567030.0;
    double dVx1 = 0;
    double dVy1 = 0;
    double dVx2 = 0;
    double dVy2 = 0;
    double dDreh1 = 0;
    double dDreh2 = 0;
    double dHebel = 0;
};
