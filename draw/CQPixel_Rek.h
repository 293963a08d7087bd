#pragma once
// Painter level: rectangles and hatch patterns.

#include <cstdint>

#include "draw/CQPixel_Drk.h"

class CQPixel_Rek : public CQPixel_Drk {
public:
    // filled by rectangles and hatch patterns
};
