// Stands in for the hits, collisions and scrap of a craft: the hooks the
// frame step calls do nothing, except that a craft turned to scrap leaves
// play.

#include "craft/CQAreaMbl.h"

void CQAreaMbl::SpielStossMbl() {}

void CQAreaMbl::VerteileSchaden(double /*energie*/) {}

void CQAreaMbl::FusionZuSchrott(CQAreaMbl* /*partner*/) {}

void CQAreaMbl::ZuSchrott() { SetzeExodus(true); }

void CQAreaMbl::BehandleTreffer() {}

void CQAreaMbl::SpielZerstorungMbl() {}
