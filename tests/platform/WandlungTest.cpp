// platform/'s copy of the saturating truncation gives ZuGanz's results.

#include "platform/Wandlung.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "base/Geometrie.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kUnendlich = std::numeric_limits<double>::infinity();
// Values around the limits of the tested types: 255.9 truncates to 255 and still fits uint8_t,
// 256.0 is one too many.
constexpr double kWerte[] = {0.0, -0.0, 2.9, -2.9, 255.9, 256.0, -0.9, -1.0, 32767.9, 32768.0,
                             -32768.9, -40000.0, 2147483647.9, -2147483648.9, 5e9, -5e9,
                             9.3e18, -9.3e18, 1.9e19, kUnendlich, -kUnendlich, kNaN};

template <class T> void VergleicheMitZuGanz() {
    // Holds the two functions against each other, not against fixed numbers, so a change made to
    // both alike still passes.
    for (const double w : kWerte) EXPECT_EQ(PlattformGanz<T>(w), ZuGanz<T>(w)) << w;
}

}  // namespace

TEST(PlattformGanz, WieZuGanz) {
    VergleicheMitZuGanz<uint8_t>();
    VergleicheMitZuGanz<int16_t>();
    VergleicheMitZuGanz<int>();
    VergleicheMitZuGanz<uint32_t>();
    VergleicheMitZuGanz<int64_t>();
    VergleicheMitZuGanz<uint64_t>();
}
