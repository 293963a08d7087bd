#pragma once
// The level points of a level-game level as the rules give them: base
// points and bonus, minus a twentieth of the frames and a fortieth of the
// path, plus 30 per percent of both tank fills above the tank reference
// (only with a reference above 0); at least 1.

#include <cmath>
#include <cstdint>

inline int32_t ErwartetePunkte(int32_t basis, int32_t bonus, double referenz, uint32_t frames, double weg,
                               double kraftWerkProzent, double treibWerkProzent) {
    const auto zeit = static_cast<int32_t>(-0.05 * frames);
    const auto wege = static_cast<int32_t>(-0.025 * std::trunc(weg));
    const auto tank =
        referenz > 0.0 ? static_cast<int32_t>(30.0 * (kraftWerkProzent + treibWerkProzent - referenz)) : 0;
    const int32_t summe = basis + bonus + wege + zeit + tank;
    return summe > 1 ? summe : 1;
}
