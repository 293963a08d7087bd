// The ports and pipes of the flow schematic between the subsystem windows.
// Each call only issues drawing requests, in the order ring, arrows, handed
// back points, pipe walls.

#include <cmath>
#include <cstdint>

#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "draw/CQZeichnen.h"

namespace {

constexpr uint8_t kWandFarbe = 253;  // pipe walls, ring outline
constexpr uint8_t kRingFuellung = 177;
constexpr uint8_t kRichtungsRingFuellung = 185;
// Linie gives this second colour no effect, so walls show in kWandFarbe alone; the argument merely
// fills the parameter.
constexpr uint8_t kZweiteFarbe = 2;  // the layer's
// Stands for the layer's own Stil, so ring and walls follow the style of whichever layer they land
// in.
constexpr uint8_t kLayerStil = 127;

// Orientation codes of an arrow head.
enum PfeilRichtung : int32_t { Hoch = 1, Rechts = 2, Runter = 3, Links = 4 };

// B moved by (dx, dy).
CQPunkt Neben(const CQPunkt& b, double dx, double dy) {
    // Verschiebe moves a point in place, so the shift goes to a copy and the caller's B stays
    // usable for the next arrow and the pipe.
    CQPunkt p(b);
    p.Verschiebe(dx, dy);
    return p;
}

void Gib(CQPunkt* ziel, const CQPunkt& ort) {
    if (ziel) ziel->Kopiere(ort);
}

// The ring at B: its radius cut to whole pixels, style the layer's.
void Ring(CQZeichnen& z, int32_t ebene, int32_t layer, int32_t kennung, const CQPunkt& b,
          double radius, uint8_t fuellung) {
    // Arrows and pipe keep the uncut radius: at 7.9 the ring is drawn with 7 while they are placed
    // by 7.9, leaving a gap of less than one pixel.
    z.Kreis(z.PixelFlag(), ebene, layer, kennung, b, std::trunc(radius), kWandFarbe, fuellung,
            kLayerStil);
}

void Pfeil(CQZeichnen& z, int32_t ebene, int32_t layer, int32_t kennung, const CQPunkt& ort,
           double pfeil, int32_t richtung) {
    // The head's size becomes a whole number here, while its place was computed from the
    // unconverted pfeil.
    z.DreiEck(ebene, layer, kennung, ort, ZuInt32(pfeil), richtung);
}

// The two walls from A to the ring's edge at x, wand apart.
void Rohrstueck(CQZeichnen& z, int32_t ebene, int32_t layer, int32_t kennung, const CQPunkt& a,
                const CQPunkt& b, double randX, double wand) {
    // Both walls are shifted along y, not across the pipe's direction, so they are wand apart
    // vertically; on a slanted pipe the distance measured across it is smaller.
    for (const double seite : {-wand / 2.0, wand / 2.0}) {
        CQPunkt von(a);
        von.Verschiebe(0.0, seite);
        CQPunkt bis(b);
        // Turns the absolute edge into a shift from B: with b.x 100 and randX 90 the wall ends 10
        // left of the centre.
        bis.Verschiebe(randX - b.x, seite);
        z.Linie(ebene, layer, kennung, von, bis, kWandFarbe, kZweiteFarbe, kLayerStil);
    }
}

}  // namespace

void CQZeichnen::AnschlussDreifach(int32_t ebene, int32_t layer, int32_t kennung,
                                   const CQPunkt& a, const CQPunkt& b, double wand, double radius,
                                   double pfeil, CQPunkt* oben, CQPunkt* seite, CQPunkt* unten) {
    // Equal x counts as not right: the arrow then goes left and the pipe meets the ring at b.x +
    // radius.
    const bool rechts = b.x > a.x;
    // With pfeil 8 and radius 10 this is 20, so for B at (100, 50) the upper arrow stands at (100,
    // 30) and the lower at (100, 70); y grows downwards.
    const double d = 1.25 * pfeil + radius;
    Ring(*this, ebene, layer, kennung, b, radius, kRingFuellung);
    const CQPunkt daneben = Neben(b, rechts ? d : -d, 0.0);
    const CQPunkt drueber = Neben(b, 0.0, -d);
    const CQPunkt drunter = Neben(b, 0.0, d);
    Pfeil(*this, ebene, layer, kennung, daneben, pfeil, rechts ? Rechts : Links);
    Pfeil(*this, ebene, layer, kennung, drueber, pfeil, Hoch);
    Pfeil(*this, ebene, layer, kennung, drunter, pfeil, Runter);
    // The points are handed back even while the manager is muted and the requests are dropped, so
    // a caller can go on computing its layout. They must not be A or B themselves, because the
    // pipe below still reads both.
    Gib(seite, daneben);
    Gib(oben, drueber);
    Gib(unten, drunter);
    Rohrstueck(*this, ebene, layer, kennung, a, b, rechts ? b.x - radius : b.x + radius, wand);
}

void CQZeichnen::AnschlussSenkrecht(int32_t ebene, int32_t layer, int32_t kennung,
                                    const CQPunkt& a, const CQPunkt& b, double wand,
                                    double radius, double pfeil, CQPunkt* ergebnis) {
    const double d = 1.25 * pfeil + radius;
    Ring(*this, ebene, layer, kennung, b, radius, kRingFuellung);
    const CQPunkt drunter = Neben(b, 0.0, d);
    Pfeil(*this, ebene, layer, kennung, Neben(b, 0.0, -d), pfeil, Hoch);
    Pfeil(*this, ebene, layer, kennung, drunter, pfeil, Runter);
    Gib(ergebnis, drunter);
    Rohrstueck(*this, ebene, layer, kennung, a, b, b.x - radius, wand);
}

void CQZeichnen::AnschlussWaagrecht(int32_t ebene, int32_t layer, int32_t kennung,
                                    const CQPunkt& a, const CQPunkt& b, double wand,
                                    double radius, double pfeil, CQPunkt* ergebnis) {
    const bool rechts = b.x > a.x;
    const double d = 1.25 * pfeil + radius;
    Ring(*this, ebene, layer, kennung, b, radius, kRingFuellung);
    const CQPunkt daneben = Neben(b, rechts ? d : -d, 0.0);
    Pfeil(*this, ebene, layer, kennung, daneben, pfeil, rechts ? Rechts : Links);
    Gib(ergebnis, daneben);
    Rohrstueck(*this, ebene, layer, kennung, a, b, rechts ? b.x - radius : b.x + radius, wand);
}

void CQZeichnen::AnschlussRichtung(int32_t ebene, int32_t layer, int32_t kennung,
                                   int32_t richtung, const CQPunkt& a, const CQPunkt& b,
                                   double wand, double radius, double pfeil, CQPunkt* ergebnis) {
    const bool rechts = b.x > a.x;
    // Smaller than in the other ports because the handed back point lies one more pfeil outwards:
    // with pfeil 8 and radius 10 the arrow stands at 12 and the point at 20, the same 1.25 pfeil +
    // radius.
    const double d = 0.25 * pfeil + radius;
    // The arrow's side as a unit step, and the way it points: into the ring.
    double sx = -1.0;
    double sy = 0.0;
    // The defaults put the arrow left of B, pointing right. Code 4 and unknown codes keep them.
    int32_t spitze = Rechts;
    if (richtung == Hoch) {
        sx = 0.0;
        sy = -1.0;
        spitze = Runter;
    } else if (richtung == Runter) {
        sx = 0.0;
        sy = 1.0;
        spitze = Hoch;
    } else if (richtung == Rechts && rechts) {
        // When A is to the right of B, code 2 does not get here and keeps the defaults, since left
        // is then the side away from A.
        sx = 1.0;
        spitze = Links;
    }
    Ring(*this, ebene, layer, kennung, b, radius, kRichtungsRingFuellung);
    const CQPunkt ort = Neben(b, sx * d, sy * d);
    Pfeil(*this, ebene, layer, kennung, ort, pfeil, spitze);
    Gib(ergebnis, Neben(ort, sx * pfeil, sy * pfeil));
    Rohrstueck(*this, ebene, layer, kennung, a, b, rechts ? b.x - radius : b.x + radius, wand);
}

void CQZeichnen::Rohr(int32_t ebene, int32_t layer, int32_t kennung, const CQPunkt& p,
                      const CQPunkt& q, double breite, double einzug, bool offen) {
    const double theta = WinkelAtan2(q.y - p.y, q.x - p.x);
    CQPunkt p1(p);
    CQPunkt q1(q);
    // Zero leaves the ends at p and q; a negative value passes the test too and is applied with
    // its sign.
    if (std::fabs(einzug) > 0.0) {
        VerschiebePolar(p1, theta, einzug);
        VerschiebePolar(q1, theta + kPi, einzug);
    }
    // The half width goes on after the inset, at right angles to the pipe, so the walls are breite
    // apart at any slope. For p (0, 0), q (100, 0), breite 10 and einzug 5 the first wall runs
    // from (5, 5) to (95, 5).
    VerschiebePolar(p1, theta + kPi / 2.0, breite / 2.0);
    VerschiebePolar(q1, theta + kPi / 2.0, breite / 2.0);
    Linie(ebene, layer, kennung, p1, q1, kWandFarbe, kZweiteFarbe, kLayerStil);
    CQPunkt p2(p1);
    CQPunkt q2(q1);
    // A turn of 3/2 pi is opposite to the first shift, so the full breite leads across the axis to
    // the other wall, from (5, -5) to (95, -5) in the example.
    VerschiebePolar(p2, theta + 3.0 * kPi / 2.0, breite);
    VerschiebePolar(q2, theta + 3.0 * kPi / 2.0, breite);
    Linie(ebene, layer, kennung, p2, q2, kWandFarbe, kZweiteFarbe, kLayerStil);
    if (offen) return;
    // The end caps join the already inset wall ends, so they too lie einzug inside p and q.
    Linie(ebene, layer, kennung, p1, p2, kWandFarbe, kZweiteFarbe, kLayerStil);
    Linie(ebene, layer, kennung, q1, q2, kWandFarbe, kZweiteFarbe, kLayerStil);
}
