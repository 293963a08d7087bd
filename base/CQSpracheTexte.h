#pragma once
// The German texts built into the program: the last fall-back of the
// language table, and the reference for the conversions of format texts.

#include <cstdint>

struct CQSprachText {
    const char* Schluessel;  // five digits
    const char* Text;        // Windows-1252
};

// In key order.
extern const CQSprachText EingebauteSprachTexte[];
extern const int32_t EingebauteSprachTexteAnzahl;

// The built-in text of a key, or null when there is none.
const char* EingebauterSprachText(const char* schluessel);
