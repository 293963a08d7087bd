// The level game's technical displays: body info texts, labelled forecasts
// and the gravity probe at the mouse.

#include "editions/bahn/CQEditionBahn.h"

bool CQEditionBahn::MitTechnikAnzeigen() const {
    return true;
}
