#pragma once
// The built-in levels of the song game: per level number its fill function
// and its score values.

#include <cstdint>

#include "levels/CQLevelSpiel.h"
#include "levels/CQLevelTabelle.h"

// The entry of the level number; null for a number that is no level.
const CQLevelZeile* FindeLiederLevel(int32_t nummer);

// The levels' scripts (CQTamerixLevel_KK1 and the end level KK1001).
void FuelleTamerixLevel_KK1(CQLevelSpiel& level);
void FuelleTamerixLevel_KK1001(CQLevelSpiel& level);
