#pragma once
// Pixel level of the painter: the single pixel and the horizontal run on
// which every pixel routine rests, and the point symbols.

#include <cstdint>

#include <SFML/Graphics/Color.hpp>

#include "draw/CQPixel.h"

class CQPixel_Pix : public CQPixel {
public:
    // Appends one vertex at (x + 0.5, y + 0.5) to the collection's Points
    // batch, not clipped. Colour: the colour of palette entry farbIndex when
    // it is 0 or more, else the direct colour. Nothing without window or
    // collection.
    void Pixel(CQDrawSfmlDrawCollection* sammlung, const int32_t& x, const int32_t& y,
               const int32_t& farbIndex, const sf::Color& direkt);
    // Pixel at x ... x + anzahl - 1 on row y; nothing when anzahl <= 0.
    // Pixels outside the window are left out.
    void Reihe(CQDrawSfmlDrawCollection* sammlung, const int32_t& x, const int32_t& y,
               const int32_t& anzahl, const int32_t& farbIndex, const sf::Color& direkt);

    // --- point symbols: filled by the point symbols (CQPixel_Symbole.cpp) ---
    // Checked entry: draws the symbol at the point's integer copies only when
    // its half size h fits, h <= ix < W - h and h <= iy < H - h; otherwise
    // nothing, and true.
    bool Symbol(CQDrawSfmlDrawCollection* sammlung, const int32_t& art,
                const class CQPunkt& punkt, const uint8_t& farbe);
    // Stores anchor and colour index as the current ones, then draws the
    // symbol in palette entry farbe: kinds 1 to 11 clipped pixel by pixel,
    // pictograms (100 to 109, 200 to 209) whole when their anchor lies in
    // their range, else not at all. False for an unknown kind and without
    // window.
    bool ZeichneSymbol(CQDrawSfmlDrawCollection* sammlung, const int32_t& art, const int32_t& x,
                       const int32_t& y, const uint8_t& farbe);
    // Half size of a kind for the checked entry: 1 for kinds 2 to 8, 2 for
    // kind 10, 3 for kind 11, else 0.
    static int32_t SymbolHalbeGroesse(int32_t art);
    // --- end of point symbols ---
};
