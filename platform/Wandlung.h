#pragma once
// Saturating truncation of a real to an integer type for platform/, which
// includes nothing above it and so cannot reach ZuGanz in base/Geometrie.h,
// the conversion the rest of the program uses. The same result: NaN gives
// 0, beyond the range the nearer limit, in range the plain cast.

#include <limits>
#include <type_traits>

template <class T> constexpr T PlattformGanz(double wert) {
    static_assert(std::is_integral_v<T>, "an integer type");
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
