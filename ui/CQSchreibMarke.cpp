/*
 * Derives the writing mark's uneven blinking from one shared counter: visible at multiples of 7,
 * 11 or 13.
 */
#include "ui/CQSchreibMarke.h"

uint32_t CQSchreibMarke::SchreibMarkeZaehler = 1;

bool CQSchreibMarke::IstSichtbar() {
    const uint32_t n = SchreibMarkeZaehler;
    return n % 7 == 0 || n % 11 == 0 || n % 13 == 0;
}

void CQSchreibMarke::Weiter() {
    SchreibMarkeZaehler = SchreibMarkeZaehler == UINT32_MAX ? 1 : SchreibMarkeZaehler + 1;
}
