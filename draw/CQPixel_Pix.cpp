#include "draw/CQPixel_Pix.h"

#include <algorithm>

#include <SFML/Graphics/Vertex.hpp>

#include "draw/CQDrawSfml.h"
#include "draw/CQDrawSfmlDrawCollection.h"
#include "draw/CQPxlDrw.h"

namespace {

// Colour of a pixel: palette entry farbIndex, or the direct colour for a
// negative index. False for an index beyond the palette.
bool PixelFarbe(const CQFarbEintrag* palette, int32_t farbIndex, const sf::Color& direkt,
                sf::Color& farbe) {
    if (farbIndex < 0) {
        farbe = direkt;
        return true;
    }
    if (farbIndex >= CQPxlDrw::PalettenGroesse)
        return false;
    farbe = palette[farbIndex].Farbe;
    return true;
}

sf::Vertex PixelVertex(int64_t x, int64_t y, const sf::Color& farbe) {
    return sf::Vertex(sf::Vector2f(static_cast<float>(static_cast<double>(x) + 0.5),
                                   static_cast<float>(static_cast<double>(y) + 0.5)),
                      farbe, sf::Vector2f(0.f, 0.f));
}

}  // namespace

void CQPixel_Pix::Pixel(CQDrawSfmlDrawCollection* sammlung, const int32_t& x, const int32_t& y,
                        const int32_t& farbIndex, const sf::Color& direkt) {
    const CQFarbEintrag* palette = GibPalette();
    if (!palette)
        return;
    sf::Color farbe;
    if (!PixelFarbe(palette, farbIndex, direkt, farbe) || !sammlung)
        return;
    sammlung->HolPoints().HaengeAn(PixelVertex(x, y, farbe));
}

void CQPixel_Pix::Reihe(CQDrawSfmlDrawCollection* sammlung, const int32_t& x, const int32_t& y,
                        const int32_t& anzahl, const int32_t& farbIndex,
                        const sf::Color& direkt) {
    const CQFarbEintrag* palette = GibPalette();
    if (!palette || anzahl <= 0)
        return;
    sf::Color farbe;
    if (!PixelFarbe(palette, farbIndex, direkt, farbe) || !sammlung)
        return;
    // Only the visible part: a run far outside the window would otherwise
    // append up to 2^31 vertices that SFML throws away.
    const int64_t breite = FensterBreite();
    if (y < 0 || y >= FensterHoehe())
        return;
    const int64_t von = std::max<int64_t>(x, 0);
    const int64_t bis = std::min<int64_t>(static_cast<int64_t>(x) + anzahl - 1, breite - 1);
    if (von > bis)
        return;
    CQDrawSfmlPoints& punkte = sammlung->HolPoints();
    for (int64_t i = von; i <= bis; ++i)
        punkte.HaengeAn(PixelVertex(i, y, farbe));
}
