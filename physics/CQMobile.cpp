#include "physics/CQMobile.h"

CQMobile::CQMobile(CQTamerixArea* area, int32_t art, int32_t typus, bool sprite)
    : CQMobGeo(area, art, typus, sprite) {
    KlassenName = "CQMobile";
}
