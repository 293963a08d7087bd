/*
 * Lookups that follow the links from a registry or an object and pass null on at each step, so a
 * run needs to test just the final pointer.
 */
#include "area/CQKmmndFelder.h"

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "physics/CQMobGeo.h"

namespace kmmnd {

CQTamerixArea* AreaVon(const CQTamerixAreaObj* areaObj) {
    return areaObj ? areaObj->HolArea() : nullptr;
}

CQTamerixWelt* WeltVon(const CQTamerixAreaObj* areaObj) {
    const CQTamerixArea* area = AreaVon(areaObj);
    return area ? area->HolWelt() : nullptr;
}

// Goes by the object's own area, not the registry's; callers may hand in an unchecked lookup
// result.
CQXploCo* XploVon(const CQMobGeo* objekt) {
    const CQTamerixArea* area = objekt ? objekt->HolArea() : nullptr;
    return area ? area->HolXploCo() : nullptr;
}

CQAreaGrv* Grv(const CQTamerixAreaObj* areaObj, uint32_t id) {
    return areaObj ? areaObj->FindeGrv(id) : nullptr;
}

CQAreaMbl* Mbl(const CQTamerixAreaObj* areaObj, uint32_t id) {
    return areaObj ? areaObj->FindeMbl(id) : nullptr;
}

}  // namespace kmmnd
