#pragma once
// 32-bit integer arithmetic for counters and sizes that may come from a save
// or a level file: worked in 64 bits and brought back to the nearer end of
// the 32-bit range, so that no stored value overflows. In range the result
// is the exact one.

#include <cstdint>

constexpr int32_t Klemme32(int64_t wert) {
    return wert > INT32_MAX ? INT32_MAX : wert < INT32_MIN ? INT32_MIN : static_cast<int32_t>(wert);
}
constexpr int32_t Plus32(int32_t a, int32_t b) { return Klemme32(int64_t{a} + b); }
constexpr int32_t Minus32(int32_t a, int32_t b) { return Klemme32(int64_t{a} - b); }
constexpr int32_t Mal32(int32_t a, int32_t b) { return Klemme32(int64_t{a} * b); }
// A countdown's next value, one less: the lowest value wraps round to the
// highest, so that a negative count from a save runs on down the long way
// round to 0.
constexpr int32_t Runter32(int32_t n) { return static_cast<int32_t>(static_cast<uint32_t>(n) - 1u); }
