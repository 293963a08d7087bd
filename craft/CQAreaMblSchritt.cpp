#include "craft/CQAreaMbl.h"

bool CQAreaMbl::Schritt(const uint8_t* pause) { return CQMobile::Schritt(pause); }
