#pragma once
// 15-bit pseudo-random numbers 0 ... 32767 in the sequence of the Windows C
// runtime's rand: seed = seed * 214013 + 2531011 (mod 2^32), value = bits
// 16 ... 30 of the new seed. One shared state, seeded with 1 at start; the
// hatch patterns and the world's random numbers draw from it.

#include <cstdint>

constexpr int32_t Zufall15Max = 32767;

// Next value, 0 ... Zufall15Max.
int32_t Zufall15();
// Restarts the sequence (srand).
void SetzeZufall15Saat(uint32_t saat);
