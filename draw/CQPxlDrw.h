#pragma once
// The pixel surface: two fixed 256-entry palettes (dark and light scheme),
// the scheme switch, the window size and centre, the drawing-system name and
// the colour tables derived from the active palette. The game window
// CQSfmlWindow derives from it; without a window a surface of a given size
// serves drawing code in tests.

#include <cstdint>

#include <SFML/Graphics/Color.hpp>

#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQFarbTab;

// A palette entry: the number of the entry that supplies the colour, and
// the colour. The colour tables keep entries of the same form.
struct CQFarbEintrag {
    uint8_t Index = 0;
    sf::Color Farbe = sf::Color(0, 0, 0, 255);
};

class CQPxlDrw {
public:
    static constexpr int PalettenGroesse = 256;

    // Black palettes, size and centre at the origin, scheme 0, no colour
    // table, empty drawing-system name.
    CQPxlDrw();
    // A surface without a window: size and centre set, the scheme given
    // (0 dark, 1 light) and the default palettes with their colour table
    // built. The drawing-system name stays empty.
    CQPxlDrw(int32_t breite, int32_t hoehe, uint8_t schema = 0);
    virtual ~CQPxlDrw();

    CQPxlDrw(const CQPxlDrw&) = delete;
    CQPxlDrw& operator=(const CQPxlDrw&) = delete;

    // Size := the point; centre := half of it.
    void SetzeGroesse(const CQPkt& groesse);
    CQPkt GibFensterGroesse() const { return Groesse; }
    CQString GibZeichenSystem() const { return ZeichenSystem; }

    // 256 entries: the second palette in scheme 1, else the first.
    const CQFarbEintrag* GibPalette() const;

    // A point given for a 1600 x 1200 screen, scaled to this window.
    void SkaliereAufFenster(CQPkt& punkt) const;

    // Builds both default palettes, then replaces the colour table by one
    // made from the new active palette. The window calls it last in its
    // constructor, after the scheme and size are set.
    void BaueStandardPalette();

    // Dark share of a ring corner (a, b, c its channels): 0 for an unknown
    // mode.
    static int NebenAnteil(int modus, int a, int b, int c);

    CQFarbEintrag Palette1[PalettenGroesse];  // dark scheme
    CQFarbEintrag Palette2[PalettenGroesse];  // light scheme
    CQFarbTab* FarbTab = nullptr;             // owned; may be absent
    uint8_t Schema = 0;                       // 0 dark (Palette1), 1 light (Palette2)
    CQPkt Groesse;                            // x width, y height in pixels
    CQPkt Zentrum;                            // half the size
    CQString ZeichenSystem;                   // "Sfml" once the window is built

private:
    void BaueErstePalette();
    void BaueZweitePalette();
};
