#pragma once
// Where a body on an orbit about a reference stands and which way it moves:
// the orbit angle counts from the reference's direction of motion phi, a
// negative distance goes round the other way. norm brings an angle into
// [0, 2 pi) (the two level readers keep their own rule for exactly 2 pi).

#include "base/Geometrie.h"

struct UmlaufLage {
    double abstand = 0.0;   // field units, not negative
    double lage = 0.0;      // angle of the body seen from the reference
    double bewegung = 0.0;  // direction of its orbit speed
};

template <class Norm>
UmlaufLage UmlaufLageVon(double phi, double winkel, double abstand, Norm norm) {
    UmlaufLage u;
    u.abstand = abstand;
    if (abstand < 0.0) {
        u.abstand = -abstand;
        u.lage = norm(phi - winkel);
        u.bewegung = u.lage - kPi / 2.0;
    } else {
        u.lage = norm(phi + winkel);
        u.bewegung = u.lage + kPi / 2.0;
    }
    u.bewegung = norm(u.bewegung);
    return u;
}
