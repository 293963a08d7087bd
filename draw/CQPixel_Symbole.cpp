// Point symbols of the pixel level: small symbols clipped pixel by pixel,
// pictograms drawn whole or not at all.

#include <algorithm>
#include <cstdint>

#include <SFML/Graphics/Color.hpp>

#include "base/CQPunkt.h"
#include "draw/CQPixel_Pix.h"
#include "draw/CQPixel_SymbolDaten.h"

int32_t CQPixel_Pix::SymbolHalbeGroesse(int32_t art) {
    if (art >= 2 && art <= 8)
        return 1;
    if (art == 10)
        return 2;
    if (art == 11)
        return 3;
    return 0;
}

bool CQPixel_Pix::Symbol(CQDrawSfmlDrawCollection* sammlung, const int32_t& art,
                         const CQPunkt& punkt, const uint8_t& farbe) {
    const int32_t h = SymbolHalbeGroesse(art);
    const int32_t ix = punkt.ix;
    const int32_t iy = punkt.iy;
    // Without window W and H are 0: nothing fits, nothing is read.
    if (ix < h || ix >= FensterBreite() - h || iy < h || iy >= FensterHoehe() - h)
        return true;
    return ZeichneSymbol(sammlung, art, ix, iy, farbe);
}

bool CQPixel_Pix::ZeichneSymbol(CQDrawSfmlDrawCollection* sammlung, const int32_t& art,
                                const int32_t& x, const int32_t& y, const uint8_t& farbe) {
    // No palette to take the index byte from.
    if (!GibPalette())
        return false;
    iAktX = x;
    iAktY = y;
    uAktFarbIndex = GibFarbIndex(farbe);

    const CQSymbolBild* bild = GibSymbolBild(art);
    if (!bild)
        return false;

    // 64 bits: an anchor near the ends of the 32-bit range must not wrap
    // into the window.
    const int64_t breite = FensterBreite();
    const int64_t hoehe = FensterHoehe();
    int64_t ax = x;
    int64_t ay = y;
    if (art == 2) {
        // Top-left of the block: down to even x and y, also below 0.
        ax -= ax & 1;
        ay -= ay & 1;
    }
    if (IstPiktogramm(art) &&
        (ax < bild->XVon || ax > breite - bild->XRand || ay < bild->YVon ||
         ay > hoehe - bild->YRand))
        return true;  // does not fit: drawn not at all, still a known kind

    const int32_t index = static_cast<int32_t>(uAktFarbIndex);
    const sf::Color schwarz(0, 0, 0, 255);  // direct colour, unused with an index
    for (int32_t i = 0; i < bild->AnzahlLaeufe; ++i) {
        const CQSymbolLauf& lauf = bild->Laeufe[i];
        const int64_t reihe = ay + lauf.Reihe;
        if (reihe < 0 || reihe >= hoehe)
            continue;
        const int64_t von = std::max<int64_t>(ax + lauf.Spalte, 0);
        const int64_t bis = std::min<int64_t>(ax + lauf.Spalte + lauf.Laenge - 1, breite - 1);
        if (von > bis)
            continue;
        const int32_t sx = static_cast<int32_t>(von);
        const int32_t sy = static_cast<int32_t>(reihe);
        const int32_t anzahl = static_cast<int32_t>(bis - von + 1);
        Reihe(sammlung, sx, sy, anzahl, index, schwarz);
    }
    return true;
}
