#pragma once
// Saturating truncation of a real to an integer type: NaN gives 0, beyond
// the range the nearer limit, in range the plain cast. Here for platform/,
// which includes nothing above it; the rest of the program converts through
// ZuGanz and its kin in base/Geometrie.h, built on this.

#include <limits>
#include <type_traits>

template <class T> constexpr T PlattformGanz(double wert) {
    static_assert(std::is_integral_v<T>, "an integer type");
    // max + 1 is the first magnitude above the range (2^63 and 2^64 are rounded
    // to already); the lowest value is exact in double.
    constexpr double oben = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    constexpr double unten = static_cast<double>(std::numeric_limits<T>::lowest());
    if (wert != wert) return 0;
    if (wert >= oben) return std::numeric_limits<T>::max();
    if constexpr (std::is_signed_v<T>) {
        if (wert <= unten) return std::numeric_limits<T>::lowest();
    } else if (wert <= -1.0) {
        return 0;
    }
    return static_cast<T>(wert);
}
