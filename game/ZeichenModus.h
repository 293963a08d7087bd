#pragma once
// The world's choice of the drawing mode. Direct mode paints every request
// at once and shows sprites; it needs the pixel sheet "$Pixel1$.png" in the
// textures folder, without which the game draws in kept mode.

// While SpriteBilderAn is on, switches it off when the pixel sheet is
// missing; returns it as the direct-mode switch for the scene manager.
bool WaehleZeichenModus();
