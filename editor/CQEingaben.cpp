#include "editor/CQEingaben.h"

CQEingaben::CQEingaben(CQTamerixArea* area) : pArea(area) { KlassenName = "CQEingaben"; }
