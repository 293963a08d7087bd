#pragma once
// Painter level: point lists drawn by mode, as outlines or filled.
//   0 polyline            1 fan around P1        2 strip of triangles
//   3 separate triangles  4 rectangles from corner pairs
//   5 quadrilaterals      6 star from P1         7 separate segments
//   8 one circle per point (by its radius)

#include <cstdint>
#include <vector>

#include "base/CQPunkt.h"
#include "draw/CQPixel_Eli.h"

class CQPixel_Pol : public CQPixel_Eli {
public:
    static constexpr int32_t ModusPolylinie = 0;
    static constexpr int32_t ModusFaecher = 1;
    static constexpr int32_t ModusStreifen = 2;
    static constexpr int32_t ModusDreiEcke = 3;
    static constexpr int32_t ModusRechtEcke = 4;
    static constexpr int32_t ModusVierEcke = 5;
    static constexpr int32_t ModusStern = 6;
    static constexpr int32_t ModusStrecken = 7;
    static constexpr int32_t ModusKreise = 8;

    // Outline of the mode in the outline colour and line style. False for an
    // absent or empty sequence and an unknown mode; otherwise the result of
    // the last painter call, true when there was none. Null entries of the
    // sequence are passed over.
    bool PLinieUmriss(CQDrawSfmlDrawCollection* sammlung, const int32_t& modus,
                      const CQPunktFolge* folge, const uint8_t& farbe, const uint8_t& stil);
    // Fills the areas of the mode in the fill colour, then the outline. Fill
    // colour 3 (no colour) draws the outline alone.
    bool PLinie(CQDrawSfmlDrawCollection* sammlung, const int32_t& modus,
                const CQPunktFolge* folge, const uint8_t& farbe, const uint8_t& fuellFarbe,
                const uint8_t& stil);

private:
    // Copies the non-null entries into vPunkte; the buffer keeps its room.
    void SammlePunkte(const CQPunktFolge& folge);
    bool Strecke(CQDrawSfmlDrawCollection* sammlung, const CQPkt& a, const CQPkt& b,
                 uint8_t farbe, uint8_t stil);
    // Mode 8, one point; filled only with a fill colour other than 3.
    bool KreisAmPunkt(CQDrawSfmlDrawCollection* sammlung, const CQPunkt& p, uint8_t farbe,
                      uint8_t fuellFarbe, uint8_t stil, bool gefuellt);

    std::vector<const CQPunkt*> vPunkte;  // the points of the call in progress
};
