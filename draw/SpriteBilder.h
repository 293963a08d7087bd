#pragma once
// Program-wide switch for the sprite pictures: on at start; the world turns
// it off when the pixel sheet is missing, and the scene manager then
// registers no pictures.

#include <cstdint>

extern uint8_t SpriteBilderAn;
