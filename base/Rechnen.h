#pragma once
// The root and angle functions of the pair walk and what it calls. Each
// counts its calls while counting is switched on (physbench --zaehlen, which
// holds the walk to a budget of such calls per pair); off, a call costs one
// well-predicted test.

#include <cmath>
#include <cstdint>

struct RechenZaehler {
    uint64_t lAtan2 = 0;
    uint64_t lSin = 0;
    uint64_t lCos = 0;
    uint64_t lSinCos = 0;
    uint64_t lSqrt = 0;
    uint64_t lHypot = 0;

    uint64_t Wurzeln() const { return lSqrt + lHypot; }
    uint64_t Winkel() const { return lAtan2 + lSin + lCos + lSinCos; }
};

extern bool gRechenZaehlen;
extern RechenZaehler gRechenZaehler;

inline double Wurzel(double x) {
    if (gRechenZaehlen) ++gRechenZaehler.lSqrt;
    return std::sqrt(x);
}
inline double Hypot(double x, double y) {
    if (gRechenZaehlen) ++gRechenZaehler.lHypot;
    return std::hypot(x, y);
}
inline double Atan2(double y, double x) {
    if (gRechenZaehlen) ++gRechenZaehler.lAtan2;
    return std::atan2(y, x);
}
inline double Sinus(double x) {
    if (gRechenZaehlen) ++gRechenZaehler.lSin;
    return std::sin(x);
}
inline double Kosinus(double x) {
    if (gRechenZaehlen) ++gRechenZaehler.lCos;
    return std::cos(x);
}
// glibc's sincos: the bits of sin and cos in one call.
inline void SinusKosinus(double x, double& sinus, double& kosinus) {
    if (gRechenZaehlen) ++gRechenZaehler.lSinCos;
    ::sincos(x, &sinus, &kosinus);
}
