// The end level after the last group: congratulations, then the start menu.

#include "editions/kinder/CQKinderLevels.h"
#include "levels/CQLevelSpiel.h"

void FuelleTamerixLevel_K1001(CQLevelSpiel& level) { level.AddEndeLevel("Kinder", "BARKASSE", false); }
