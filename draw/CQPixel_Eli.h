#pragma once
// Painter level: circles and rings of ellipse points. Circles are rasterised
// row by row from the circle table (solid, dashed, filled); ellipses are
// drawn as rings of point symbols.

#include <cstdint>

#include "draw/CQPixel_Bog.h"

class CQPkt;

class CQPixel_Eli : public CQPixel_Bog {
public:
    // Most symbols of one ellipse ring; a larger count is lowered to it.
    static constexpr int32_t MaxRingSymbole = 65536;

    // Solid outline at the centre's integer copies. True without drawing when
    // the circle encloses the whole window, else ZeichneKreis.
    bool Kreis(CQDrawSfmlDrawCollection* sammlung, const CQPkt& mitte, const int32_t& radius,
               const uint8_t& farbe);
    // Dashed outline in a dash style; as Kreis.
    bool KreisMitStil(CQDrawSfmlDrawCollection* sammlung, const CQPkt& mitte,
                      const int32_t& radius, const uint8_t& farbe, const uint8_t& stil);
    // Disc: true without drawing when the fill colour is 3 or less (no fill)
    // and the circle encloses the whole window, else ZeichneKreisGefuellt.
    bool KreisGefuellt(CQDrawSfmlDrawCollection* sammlung, const CQPkt& mitte,
                       const int32_t& radius, const uint8_t& farbe, const uint8_t& fuellFarbe);

    // The rasterisers: false without window, for a radius below 1 and for a
    // circle wholly outside the window, else true after drawing.
    bool ZeichneKreis(CQDrawSfmlDrawCollection* sammlung, const int32_t& cx, const int32_t& cy,
                      const int32_t& radius, const uint8_t& farbe);
    // Dashes of dash + 1 pixels, one counter per quadrant, symmetric about
    // both axes.
    bool ZeichneKreisMitStil(CQDrawSfmlDrawCollection* sammlung, const int32_t& cx,
                             const int32_t& cy, const int32_t& radius, const uint8_t& farbe,
                             const uint8_t& stil);
    // Outline as ZeichneKreis plus the inside in the fill colour; fill
    // colours 0 to 3 fill nothing.
    bool ZeichneKreisGefuellt(CQDrawSfmlDrawCollection* sammlung, const int32_t& cx,
                              const int32_t& cy, const int32_t& radius, const uint8_t& farbe,
                              const uint8_t& fuellFarbe);

    // Ring of anzahl point symbols on the ellipse with semi-axes a and b and
    // focal distance c, turned by drehung (radians): around its focus, or
    // around its centre. Kind 1 goes through the checked Symbol, every other
    // kind through ZeichneSymbol. False without window; a count of 0 or less
    // draws nothing.
    bool EllipseBrennPunkt(CQDrawSfmlDrawCollection* sammlung, const CQPkt& brennPunkt,
                           const double& a, const double& b, const double& c,
                           const double& drehung, const int32_t& anzahl, const int32_t& art,
                           const uint8_t& farbe);
    bool EllipseMittelPunkt(CQDrawSfmlDrawCollection* sammlung, const CQPkt& mitte,
                            const double& a, const double& b, const double& c,
                            const double& drehung, const int32_t& anzahl, const int32_t& art,
                            const uint8_t& farbe);

private:
    enum class KreisArt { Voll, Gestrichelt, Gefuellt };
    bool Rastere(CQDrawSfmlDrawCollection* sammlung, int64_t cx, int64_t cy, int64_t r,
                 uint8_t farbe, uint8_t stil, uint8_t fuellFarbe, KreisArt art);
    bool EllipsenRing(CQDrawSfmlDrawCollection* sammlung, const CQPkt& punkt, double a, double b,
                      double c, double drehung, int32_t anzahl, int32_t art, uint8_t farbe,
                      bool umBrennPunkt);
    // Half-width of row i of a circle of radius r, from the circle table.
    int64_t HalbeBreite(int64_t i, int64_t r) const;
};
