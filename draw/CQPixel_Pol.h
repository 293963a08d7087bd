#pragma once
// Painter level: point-list outlines and fills.

#include <cstdint>

#include "draw/CQPixel_Eli.h"

class CQPixel_Pol : public CQPixel_Eli {
public:
    // filled by point-list outlines and fills
};
