#pragma once
// A body's whole velocity from its components. The game's component setter
// takes only the speed from them and keeps the direction of motion, so the
// direction is set after it.

#include "base/Geometrie.h"
#include "physics/CQMobile.h"

// A zero vector keeps the old direction: it has none of its own.
inline void SetzeGeschwindigkeitVektor(CQMobile& m, double vx, double vy) {
    m.SetzeGeschwindigkeitXY(vx, vy);
    if (vx != 0.0 || vy != 0.0) m.SetzeRichtung(WinkelAtan2(vy, vx));
}
