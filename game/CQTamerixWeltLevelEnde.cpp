#include "game/CQTamerixWelt.h"

// Stands in for the level-end screen (result lines, the next level's text,
// the closing texts); draws nothing.
void CQTamerixWelt::ZeichneLevelEnde() {}
