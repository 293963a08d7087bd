#pragma once
// What the effect animations of an area hold: elements by origin id.

#include <cstdint>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAnimCo.h"

// The area's animation container; null without registry.
inline CQAnimCo* AnimVon(const CQTamerixArea& area) {
    return area.HolAreaObj() ? area.HolAreaObj()->HolAnimCo() : nullptr;
}

// Elements of a list made for the object of that id.
template <class T>
int32_t ZahlVon(const std::vector<T*>& liste, uint32_t id) {
    int32_t n = 0;
    for (const T* e : liste) n += static_cast<uint32_t>(e->lUrsprungId) == id ? 1 : 0;
    return n;
}
