#pragma once
// A moving body of the play area.

#include <cstdint>

#include "physics/CQMobGeo.h"

class CQMobile : public CQMobGeo {
public:
    CQMobile() { KlassenName = "CQMobile"; }
    CQMobile(CQTamerixArea* area, int32_t art, int32_t typus, bool sprite);
};
