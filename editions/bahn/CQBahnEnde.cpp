// The end level after level 10: congratulations, then the start menu.

#include "editions/bahn/CQBahnLevels.h"
#include "levels/CQLevelSpiel.h"

void FuelleTamerixLevel_1001(CQLevelSpiel& level) { level.AddEndeLevel("Level", "FERNAUFKLARER", true); }
