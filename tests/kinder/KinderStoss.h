#pragma once
// A number asteroid pushed onto one that a planet generator holds.

#include <cmath>

#include "base/CQPunkt.h"
#include "physics/CQMobile.h"
#include "tests/common/GeschwindigkeitVektor.h"

// The second body just touching the held one on its side away from the
// generator's centre, moving towards it.
inline void AufDenGehaltenen(const CQMobile* gehalten, CQMobile* stoss, const CQPunkt& generator) {
    const CQPunkt p = gehalten->GibPosition();
    double dx = p.X() - generator.X(), dy = p.Y() - generator.Y();
    const double d = std::hypot(dx, dy);
    if (d < 1.0) {
        dx = 1.0;
        dy = 0.0;
    } else {
        dx /= d;
        dy /= d;
    }
    const double r = 0.9 * (gehalten->GibRadius() + stoss->GibRadius());
    stoss->SetzePosition(CQPunkt(p.X() + r * dx, p.Y() + r * dy));
    SetzeGeschwindigkeitVektor(*stoss, -0.5 * dx, -0.5 * dy);
}
