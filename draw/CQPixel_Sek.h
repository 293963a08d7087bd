#pragma once
// Painter level: the hexagon.

#include <cstdint>

#include "draw/CQPixel_Rek.h"

class CQPixel_Sek : public CQPixel_Rek {
public:
    // filled by the hexagon
};
