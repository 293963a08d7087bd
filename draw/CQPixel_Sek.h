#pragma once
// Painter level: the regular hexagon with a flat top and bottom edge and a
// pointed left and right corner, rasterised row by row without trigonometry.

#include <cstdint>

#include "draw/CQPixel_Rek.h"

class CQPixel_Sek : public CQPixel_Rek {
public:
    // Hexagon at (x, y); r is the distance from the centre to the flat edges.
    // Outline always in farbe, the inside in fuellFarbe when its index byte
    // is above 3. Clipped to the window. True (also for r <= 0, which draws
    // the centre pixel for 0 and nothing below); false without window.
    bool SechsEck(CQDrawSfmlDrawCollection* sammlung, const int32_t& x, const int32_t& y,
                  const int32_t& r, const uint8_t& farbe, const uint8_t& fuellFarbe);
};
