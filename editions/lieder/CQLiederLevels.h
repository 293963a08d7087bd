#pragma once
// The built-in levels of the song game: per level number its fill function
// and its score values.

#include <cstdint>

#include "levels/CQLevelSpiel.h"
#include "levels/CQLevelTabelle.h"

// The entry of the level number; null for a number that is no level.
const CQLevelZeile* FindeLiederLevel(int32_t nummer);

// The levels' scripts (CQTamerixLevel_KK1 to KK7 and the end level KK1001).
void FuelleTamerixLevel_KK1(CQLevelSpiel& level);
void FuelleTamerixLevel_KK2(CQLevelSpiel& level);
void FuelleTamerixLevel_KK3(CQLevelSpiel& level);
void FuelleTamerixLevel_KK4(CQLevelSpiel& level);
void FuelleTamerixLevel_KK5(CQLevelSpiel& level);
void FuelleTamerixLevel_KK6(CQLevelSpiel& level);
void FuelleTamerixLevel_KK7(CQLevelSpiel& level);
void FuelleTamerixLevel_KK8(CQLevelSpiel& level);
void FuelleTamerixLevel_KK9(CQLevelSpiel& level);
void FuelleTamerixLevel_KK10(CQLevelSpiel& level);
void FuelleTamerixLevel_KK1001(CQLevelSpiel& level);
