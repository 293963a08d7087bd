#pragma once
// Plane geometry helpers. Angles in radians from the positive x axis towards
// the positive y axis; lengths in the caller's units. Output arguments may be
// null and are then not written.

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "base/CQPunkt.h"
#include "platform/Wandlung.h"

constexpr double kPi = 3.14159265358979323846;
constexpr double kZweiPi = 2.0 * kPi;

// Rounds with the threshold 0.495 on the magnitude, sign restored. Saturates
// at the 32-bit range; NaN gives 0.
int32_t Runde(double wert);
// Truncates towards zero; saturates like Runde, NaN gives 0.
int32_t ZuInt32(double wert);

// The one home of float-to-integer conversions: a float or double from a save
// or a level can hold anything, and a plain cast of NaN or of a value beyond
// the target's range is undefined. Truncates towards zero into T's range: NaN
// gives 0, beyond the range the nearer limit. In range it is the plain cast.
template <class T> constexpr T ZuGanz(double wert) { return PlattformGanz<T>(wert); }
// Nearest integer, halves away from zero (std::lround's rounding), saturated.
template <class T> T RundeGanz(double wert) { return ZuGanz<T>(std::round(wert)); }
// Nearest integer, halves to even (std::lrint's rounding), saturated.
template <class T> T RundeGanzGerade(double wert) { return ZuGanz<T>(std::nearbyint(wert)); }
inline int64_t ZuInt64(double wert) { return ZuGanz<int64_t>(wert); }
inline uint32_t ZuUInt32(double wert) { return ZuGanz<uint32_t>(wert); }

// Exactly 0 within 1e-9 of π/2 and 3π/2 (cosine) or of 0, π and 2π (sine);
// the angle is not normalised first.
double CosExakt(double winkel);
double SinExakt(double winkel);
// Both at once, with the same snapping and the same bits as the two above.
void SinCosExakt(double winkel, double& sinus, double& kosinus);
// The larger number, the other one when one is NaN: std::fmax without the
// library call.
inline double Groesser(double a, double b) { return a > b || b != b ? a : b; }

// [0, 2π]: 2π stays 2π, -2π gives 0.
double WinkelNorm(double winkel);
// [-π, π]: both π and -π stay.
double WinkelNormPi(double winkel);
// atan2(y, x) in [0, 2π].
double WinkelAtan2(double y, double x);
// How far a lies beyond b in the positive sense, [0, 2π]: WinkelDiff(2π, 0) is 2π.
double WinkelDiff(double a, double b);
// The same in (-π, π].
double WinkelDiffVz(double a, double b);

// b strictly within the tolerance of a.
bool IstNahe(double a, double b, double toleranz);
// 1 + 1/2 + ... + 1/n; 1 for n below 2.
double HarmonischeSumme(int32_t n);

// The crossings of two circles; circles that only touch count as not
// crossing. Without a reference the first output has the larger y offset,
// with one it is the crossing nearer to it.
bool KreisSchnitt(const CQPkt& mitte1, double radius1, const CQPkt& mitte2, double radius2,
                  const CQPkt* bezug, CQPunkt* erster, CQPunkt* zweiter);

// Crossing of the lines P1-P2 and P3-P4. Code 3: on both segments, 1: on P1-P2
// alone, 2: on P3-P4 alone, 0: on neither (also for parallel lines). True when
// the code is not 0; the point is written whenever the lines cross.
bool StreckenSchnitt(const CQPkt& p1, const CQPkt& p2, const CQPkt& p3, const CQPkt& p4,
                     int32_t* code, CQPkt* punkt);
// Mode 1: the segments cross; mode 0: any code above 0; other modes: false.
bool StreckenSchnittTest(const CQPkt& p1, const CQPkt& p2, uint8_t modus, const CQPkt& p3,
                         const CQPkt& p4);

// Adds two vectors given as length and angle; angle in [0, 2π].
bool PolarAddition(double laenge1, double winkel1, double laenge2, double winkel2,
                   double* laenge, double* winkel);

// Centroid of the polygon, closed when its last point does not repeat the
// first. The sequence is not changed. False for fewer than three corners.
bool PolygonSchwerpunkt(const CQPunktFolge* folge, CQPkt* schwerpunkt);

// Orbit ellipse with the focus f1 through p2 and p3, whose direction fields
// hold their directions of motion. Mode 1 averages a and c with their
// incoming values when those are above 0.
bool BogenKonstruktion(const CQPunkt& f1, const CQPunkt& p2, const CQPunkt& p3, CQPunkt* mitte,
                       double* a, double* b, CQPunkt* f2, double* c, double* e, double* winkel,
                       uint8_t modus);

// The line through (x1, y1) and (x2, y2) at x; slope 0 when x1 equals x2.
double LinearInterpolation(double x, double x1, double y1, double x2, double y2);

// Mean of sqrt(1 - (x / grenze)²) over [unten, oben] by Simpson's rule with
// n steps (n even); samples above the limit are lowered to it.
double SimpsonMittel(int32_t n, double oben, double unten, double grenze);
