#pragma once
// The built-in levels of the children's edition: per level number its fill
// function and its score values.

#include <cstdint>

#include "levels/CQLevelSpiel.h"
#include "levels/CQLevelTabelle.h"

// The entry of the level number; null for a number that is no level.
const CQLevelZeile* FindeKinderLevel(int32_t nummer);
// The number of levels in the table.
int32_t KinderLevelZahl();

// The levels' scripts (CQTamerixLevel_K1 ... K30 and the end level K1001).
void FuelleTamerixLevel_K1(CQLevelSpiel& level);
void FuelleTamerixLevel_K2(CQLevelSpiel& level);
void FuelleTamerixLevel_K3(CQLevelSpiel& level);
void FuelleTamerixLevel_K4(CQLevelSpiel& level);
void FuelleTamerixLevel_K5(CQLevelSpiel& level);
void FuelleTamerixLevel_K6(CQLevelSpiel& level);
void FuelleTamerixLevel_K7(CQLevelSpiel& level);
void FuelleTamerixLevel_K8(CQLevelSpiel& level);
void FuelleTamerixLevel_K9(CQLevelSpiel& level);
void FuelleTamerixLevel_K10(CQLevelSpiel& level);
void FuelleTamerixLevel_K11(CQLevelSpiel& level);
void FuelleTamerixLevel_K12(CQLevelSpiel& level);
void FuelleTamerixLevel_K13(CQLevelSpiel& level);
void FuelleTamerixLevel_K14(CQLevelSpiel& level);
void FuelleTamerixLevel_K15(CQLevelSpiel& level);
void FuelleTamerixLevel_K16(CQLevelSpiel& level);
void FuelleTamerixLevel_K17(CQLevelSpiel& level);
void FuelleTamerixLevel_K18(CQLevelSpiel& level);
void FuelleTamerixLevel_K19(CQLevelSpiel& level);
void FuelleTamerixLevel_K20(CQLevelSpiel& level);
void FuelleTamerixLevel_K21(CQLevelSpiel& level);
void FuelleTamerixLevel_K22(CQLevelSpiel& level);
void FuelleTamerixLevel_K23(CQLevelSpiel& level);
void FuelleTamerixLevel_K24(CQLevelSpiel& level);
void FuelleTamerixLevel_K25(CQLevelSpiel& level);
void FuelleTamerixLevel_K26(CQLevelSpiel& level);
void FuelleTamerixLevel_K27(CQLevelSpiel& level);
void FuelleTamerixLevel_K28(CQLevelSpiel& level);
void FuelleTamerixLevel_K29(CQLevelSpiel& level);
void FuelleTamerixLevel_K30(CQLevelSpiel& level);
void FuelleTamerixLevel_K1001(CQLevelSpiel& level);
