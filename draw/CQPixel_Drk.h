#pragma once
// Painter level: triangles (direction triangles, triangles from three points, triangle fill).

#include <cstdint>

#include "draw/CQPixel_Lin.h"

class CQPixel_Drk : public CQPixel_Lin {
public:
    // filled by triangles (direction triangles, triangles from three points, triangle fill)
};
