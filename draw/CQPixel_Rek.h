#pragma once
// Painter level: axis-parallel rectangles with an outline colour and a fill
// colour; the inside solid, empty or hatched in one of fifteen patterns, the
// outline solid or dashed.

#include <cstdint>

#include "draw/CQPixel_Drk.h"

class CQPkt;

class CQPixel_Rek : public CQPixel_Drk {
public:
    // Hatch patterns 101 ... 115; any other value hatches nothing.
    static constexpr int32_t ErstesMuster = 101;
    static constexpr int32_t LetztesMuster = 115;

    // ZeichneRechtEck with the corners' integer copies.
    bool RechtEck(CQDrawSfmlDrawCollection* sammlung, const CQPkt& a, const CQPkt& b,
                  const uint8_t& farbe, const uint8_t& fuellFarbe, const int32_t& abstand,
                  const int32_t& muster, const uint8_t& stil);
    // Both corners belong to the rectangle and may come in any order. Style
    // not 0: ZeichneRechtEckMitStil. Otherwise clipped to the window (the
    // outline runs along the edge it was cut at); false without drawing when
    // the clipped rectangle is one pixel wide or high or less, or without
    // window. One colour: spacing 0 is a solid block, else border and hatch.
    // Two colours: ZeichneRechtEckMitRand.
    bool ZeichneRechtEck(CQDrawSfmlDrawCollection* sammlung, const int32_t& x1,
                         const int32_t& y1, const int32_t& x2, const int32_t& y2,
                         const uint8_t& farbe, const uint8_t& fuellFarbe,
                         const int32_t& abstand, const int32_t& muster, const uint8_t& stil);
    // The next two take both colours as index bytes (ZeichneRechtEck looks
    // them up). Corners ordered and clipped. Outline in farbe; inside: with
    // spacing not 0 the inner ring and the hatch, with spacing 0 solid when
    // the fill colour is above 3, else empty. True.
    bool ZeichneRechtEckMitRand(CQDrawSfmlDrawCollection* sammlung, const int32_t& links,
                                const int32_t& oben, const int32_t& rechts,
                                const int32_t& unten, const uint8_t& farbe,
                                const uint8_t& fuellFarbe, const int32_t& abstand,
                                const int32_t& muster);
    // Corners ordered, not clipped. The inside (only fill colour 3 means
    // none; the hatch measured from the unclipped corner), then the dashed
    // edges that lie in the window, farbe going to ZeichneLinie as colour. Result: that of the last edge drawn, else whether
    // the inside was filled.
    bool ZeichneRechtEckMitStil(CQDrawSfmlDrawCollection* sammlung, const int32_t& links,
                                const int32_t& oben, const int32_t& rechts,
                                const int32_t& unten, const uint8_t& farbe,
                                const uint8_t& fuellFarbe, const int32_t& abstand,
                                const int32_t& muster, const uint8_t& stil);
    // True when the hatch pixel at offset (dx, dy) from the pattern origin is
    // set; spacing n must not be 0 (false for 0). Patterns 114 and 115 draw
    // one value of the 15-bit generator per call.
    static bool IstMusterPunkt(const int32_t& muster, const int32_t& dx, const int32_t& dy,
                               const int32_t& n);
};
