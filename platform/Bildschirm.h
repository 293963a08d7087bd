#pragma once
// The screen as the game window needs it.

#include <cstdint>

// True when there is a display to open windows on. Without one the window
// library would end the process on its first call.
bool BsIstBildschirmDa();

// Width and height of the primary screen in pixels; 0 and 0 when there is
// no display or the size is not known. Linux needs no DPI switch before.
void BsGibBildschirmGroesse(int32_t& breite, int32_t& hoehe);
