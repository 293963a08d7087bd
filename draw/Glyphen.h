#pragma once
// The two built-in glyph sets of the pixel font, by Windows-1252 code.

#include <cstdint>

// Size 9: 10 rows of 7 columns, row 0 eight rows above the baseline, row 9
// one below it; bit 0x40 is column 0. Null for a code without a glyph.
const uint8_t* GibGlyphe9(uint8_t code);

// Size 13: 14 rows of 9 columns, row 0 twelve rows above the baseline, row
// 13 one below it; bit 0x100 is column 0. Null for a code without a glyph.
const uint16_t* GibGlyphe13(uint8_t code);
