#pragma once
// The script words of the condition tasks: condition names to condition
// codes, value words to comparison values, and the keyword of each
// condition code. All fixed; names and words are compared without regard
// to case.

#include <cstdint>

#include "base/CQString.h"

// The code of a condition name; 0 for an unknown name.
int32_t GibBedingungsCode(const CQString& name);
// A value word's value, else the text read as a real in the C locale (0.0
// for empty or non-numeric text).
double GibVergleichsWert(const CQString& text);
// The keyword of a condition code 1001 ... 1061; "UNBEKANNT" for any other.
const char* GibBedingungsKennwort(int32_t code);
