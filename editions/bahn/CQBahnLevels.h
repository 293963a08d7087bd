#pragma once
// The built-in levels of the level game: per level number its fill function
// and its score values.

#include <cstdint>

#include "levels/CQLevelSpiel.h"
#include "levels/CQLevelTabelle.h"

// The row of the level number; null for a number that is no level.
const CQLevelZeile* FindeBahnLevel(int32_t nummer);
// The number of rows in the table.
int32_t BahnLevelZahl();

// The levels' scripts (CQTamerixLevel_1 ... CQTamerixLevel_10, and the end
// level CQTamerixLevel_1001).
void FuelleTamerixLevel_1(CQLevelSpiel& level);
void FuelleTamerixLevel_2(CQLevelSpiel& level);
void FuelleTamerixLevel_3(CQLevelSpiel& level);
void FuelleTamerixLevel_4(CQLevelSpiel& level);
void FuelleTamerixLevel_5(CQLevelSpiel& level);
void FuelleTamerixLevel_6(CQLevelSpiel& level);
void FuelleTamerixLevel_7(CQLevelSpiel& level);
void FuelleTamerixLevel_8(CQLevelSpiel& level);
void FuelleTamerixLevel_9(CQLevelSpiel& level);
void FuelleTamerixLevel_10(CQLevelSpiel& level);
void FuelleTamerixLevel_1001(CQLevelSpiel& level);
