#pragma once
// Painter level: text in the built-in pixel font, sizes 9 and 13, drawn
// pixel by pixel into a draw collection's Points batch.

#include <cstdint>

#include "draw/CQPixel_Pol.h"

class CQString;

class CQPixel_Txt : public CQPixel_Pol {
public:
    // Draws text with the pen's first cell at x, baseline y. A line feed
    // returns to x one line step lower (14 / 18); form feed + "(n)" switches
    // to palette entry n (n of 4 to 255) or restores the colour saved by the
    // last switch (n of 0 to 3, low 8 bits count); characters outside the
    // drawable area are skipped but advance the pen (8 / 11). A background
    // colour other than 3 and the text colour lays a box under every drawn
    // cell. False for a size other than 9 or 13, and without window or
    // palette; then nothing is drawn.
    bool Text(CQDrawSfmlDrawCollection* sammlung, const CQString& text, const int32_t& x,
              const int32_t& y, const int32_t& groesse, const uint8_t& farbe,
              const uint8_t& hgFarbe);

    // One glyph row as a string of '0' and '1': a '1' at index i puts a pixel
    // at (basisX + i, basisY - zeile) in colour farbIndex (negative: black).
    // Always true.
    bool GlyphZeile(CQDrawSfmlDrawCollection* sammlung, const int32_t& zeile,
                    const CQString& reihe, const int32_t& farbIndex, const int32_t& basisY,
                    const int32_t& basisX);

    int32_t TextStartX = 0;   // x a line break returns to
    int32_t TextZeilenY = 0;  // baseline of the current line
    int32_t TextFarbe = 0;    // palette index byte glyphs are drawn with
    int32_t MerkFarbe = 0;    // colour saved by the last switch
    int32_t HgFarbe = 0;      // index byte of the background boxes

private:
    // Handles the colour switch whose form feed is at i; moves i past it and
    // gives the character that takes the form feed's place.
    uint8_t Farbwechsel(const CQString& text, int32_t& i);
};
