#pragma once
// Painter level: arcs, solid as a chain of 2-degree lines or dotted with
// point symbols spaced by a dash style.

#include <cstdint>

#include "draw/CQPixel_Sek.h"

class CQPkt;

class CQPixel_Bog : public CQPixel_Sek {
public:
    // π/90: the angle of one straight piece of a solid arc.
    static constexpr double StueckWinkel = 0.03490658503988659;

    // Arcs around the centre's integer copies from start to end (radians,
    // towards growing angles). True without drawing when the circle encloses
    // the whole window, else the result of the rasteriser.
    bool Bogen(CQDrawSfmlDrawCollection* sammlung, const CQPkt& mitte, const double& radius,
               const double& start, const double& ende, const uint8_t& farbe);
    bool BogenGepunktet(CQDrawSfmlDrawCollection* sammlung, const CQPkt& mitte,
                        const double& radius, const double& start, const double& ende,
                        const uint8_t& farbe, const uint8_t& stil);

    // Solid arc; true when the closing piece or the last intermediate piece
    // was drawn. Both rasterisers draw nothing and give false without window
    // and for a radius or angle that is not finite.
    bool ZeichneBogen(CQDrawSfmlDrawCollection* sammlung, const int32_t& cx, const int32_t& cy,
                      const double& radius, const double& start, const double& ende,
                      const uint8_t& farbe);
    // Single-pixel dots about 4 * dash pixels apart and one at the end; true.
    bool ZeichneBogenGepunktet(CQDrawSfmlDrawCollection* sammlung, const int32_t& cx,
                               const int32_t& cy, const double& radius, const double& start,
                               const double& ende, const uint8_t& farbe, const uint8_t& stil);

    // Whether a circle of this radius around (cx, cy) holds every corner of
    // the window, so that its outline cannot be seen.
    bool UmschliesstFenster(int64_t cx, int64_t cy, double radius) const;

private:
    struct BogenOrt {
        int64_t x = 0;
        int64_t y = 0;
    };
    static BogenOrt BogenPunkt(int64_t cx, int64_t cy, double radius, double winkel);
    // One straight piece, drawn as a solid line clipped to the window.
    bool Stueck(CQDrawSfmlDrawCollection* sammlung, const BogenOrt& p, const BogenOrt& q,
                uint8_t farbe);
    void Punkt(CQDrawSfmlDrawCollection* sammlung, const BogenOrt& p, uint8_t farbe);
};
