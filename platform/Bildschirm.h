#pragma once
// The screen as the game window needs it.

#include <cstdint>

// True when there is a display to open windows on: DISPLAY names an X
// server that accepts us. Without one the window library would end the
// process on its first call. Asked of the server once per DISPLAY value.
bool BsIstBildschirmDa();

// Width and height of the primary screen in pixels; 0 and 0 when there is
// no display or the size is not known. Linux needs no DPI switch before.
void BsGibBildschirmGroesse(int32_t& breite, int32_t& hoehe);

// Name of the window property that BsMeldeErstesBild sets.
constexpr const char* BsErstesBildEigenschaft = "_TAMERIX_ERSTES_BILD";

// Marks the X window (its id as the window library gives it) with the
// property above once its first frame is shown, so a start-up benchmark can
// see it; the player sees nothing. Does nothing without a display.
void BsMeldeErstesBild(unsigned long fenster);
