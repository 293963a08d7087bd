#pragma once
// Root of the painter chain: the state every pixel routine shares (symbol
// anchor, current colour index, the window), the circle table and the
// window accessors. Every routine is reached through the one CQMalenSfml.

#include <cstdint>

#include <SFML/Graphics/Color.hpp>

class CQSfmlWindow;
class CQDrawSfmlDrawCollection;
struct CQFarbEintrag;

class CQPixel {
public:
    static constexpr int32_t KreisRadius = 1024;  // radius the circle table is scaled to

    CQPixel() = default;
    virtual ~CQPixel();
    CQPixel(const CQPixel&) = delete;
    CQPixel& operator=(const CQPixel&) = delete;

    // Clears anchor, colour index and window, fills the circle table.
    void Init();

    // The scene manager hands the window over; not owned.
    void SetzeFenster(CQSfmlWindow* fenster) { pFenster = fenster; }
    CQSfmlWindow* GibFenster() const { return pFenster; }
    // Window size in pixels, 0 without window.
    int32_t FensterBreite() const;
    int32_t FensterHoehe() const;
    // Left and top limit of the drawable area.
    static int32_t GibNull() { return 0; }

    // The 256 entries of the palette in force (second palette in scheme 1),
    // null without window.
    const CQFarbEintrag* GibPalette() const;
    // Index byte of palette entry n: what the pixel routines hand to Pixel.
    // 0 without window.
    uint8_t GibFarbIndex(uint8_t farbe) const;
    // Colour of palette entry n; opaque black without window.
    sf::Color GibFarbe(uint8_t farbe) const;
    // Half-width of row k of a circle of radius 1024; 0.0 above 1024.
    double GibKreisBreite(int64_t k) const {
        return (k >= 0 && k <= KreisRadius) ? KreisTabelle[k] : 0.0;
    }

    int32_t iAktX = 0;              // anchor column of the point symbol being drawn
    int32_t iAktY = 0;              // anchor row of the point symbol being drawn
    uint32_t uAktFarbIndex = 0;     // palette index byte the inner routines draw with
    CQSfmlWindow* pFenster = nullptr;  // not owned
    // Entry i = sqrt(1024^2 - i^2).
    double KreisTabelle[KreisRadius + 1] = {};
};
