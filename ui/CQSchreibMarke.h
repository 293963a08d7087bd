#pragma once
// The blink count of the caret, shared by every input field of the
// program: it starts at 1 and goes up once per focused field drawn, from
// 4294967295 back to 1, so two focused fields blink from one count.

#include <cstdint>

class CQSchreibMarke {
public:
    static uint32_t GibZaehler() { return SchreibMarkeZaehler; }
    // The caret shows on counts divisible by 7, 11 or 13.
    static bool IstSichtbar();
    static void Weiter();
    // Tests start from a known count.
    static void Setze(uint32_t stand = 1) { SchreibMarkeZaehler = stand; }

private:
    static uint32_t SchreibMarkeZaehler;
};
