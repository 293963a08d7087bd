#include "craft/CQElemente.h"

CQElemente::CQElemente(CQTamerixArea* area) : pArea(area) { KlassenName = "CQElemente"; }
