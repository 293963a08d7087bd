#pragma once
// Note colours of the note staff and the note circles.

#include <cstdint>

#include "base/CQString.h"

// Palette colour of a note name ("$" bank mark and one octave digit 1..9
// allowed, case ignored) in colour set 0, 1 or any other; 169 for no note.
int32_t NotenFarbe(const CQString& name, const int32_t& satz);
