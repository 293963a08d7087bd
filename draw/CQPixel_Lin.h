#pragma once
// Line level of the painter: straight lines in one palette colour, solid or
// dashed, clipped to the window; or collected as horizontal spans for the
// triangle fill.

#include <cstdint>
#include <vector>

#include "draw/CQPixel_Pix.h"

// One horizontal span of a rasterised line.
struct CQSpanne {
    int32_t Zeile = 0;
    int32_t ErsteSpalte = 0;
    int32_t LetzteSpalte = 0;
};
// Spans in the order the line made them; walked from both ends by the fill.
using CQSpannListe = std::vector<CQSpanne>;

class CQPixel_Lin : public CQPixel_Pix {
public:
    // Line kinds, decided from the end points.
    static constexpr uint8_t ArtWaagerecht = 1;  // rows equal
    static constexpr uint8_t ArtSenkrecht = 2;   // columns equal
    static constexpr uint8_t ArtFlach = 3;       // |slope| <= 1
    static constexpr uint8_t ArtSteil = 4;       // |slope| > 1

    // Classifies and orders the points; without a span list clips them to
    // the window and draws, with one collects spans without clipping. False
    // when nothing of the line lies in the window (or there is no window).
    bool Linie(CQDrawSfmlDrawCollection* sammlung, CQSpannListe* spannen, const int32_t& x1,
               const int32_t& y1, const int32_t& x2, const int32_t& y2, const uint8_t& farbe,
               const uint8_t& stil);
    // Moves the points of a classified, ordered line onto the edges of the
    // rectangle; true when a visible piece is left.
    bool KlippeLinie(const uint8_t& art, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2,
                     const double& steigung, const int32_t& links, const int32_t& oben,
                     const int32_t& breite, const int32_t& hoehe);
    // Draws (or collects) a classified, ordered, clipped line; false for an
    // unknown kind.
    bool ZeichneLinie(CQDrawSfmlDrawCollection* sammlung, CQSpannListe* spannen,
                      const uint8_t& art, const int32_t& x1, const int32_t& y1,
                      const int32_t& x2, const int32_t& y2, const uint8_t& farbe,
                      const uint8_t& stil);
    // Solid line of kind 3 (x1 <= x2) in the current colour index.
    bool ZeichneFlacheLinie(CQDrawSfmlDrawCollection* sammlung, CQSpannListe* spannen,
                            const int32_t& x1, const int32_t& y1, const int32_t& x2,
                            const int32_t& y2);
    // Solid line of kind 4 (ya <= yb) in the current colour index.
    bool ZeichneSteileLinie(CQDrawSfmlDrawCollection* sammlung, CQSpannListe* spannen,
                            const int32_t& xa, const int32_t& ya, const int32_t& xb,
                            const int32_t& yb);
    // Dashed line of kind 4 (ya <= yb) in the current colour index.
    bool ZeichneSteileLinieMitStil(CQDrawSfmlDrawCollection* sammlung, const uint8_t& stil,
                                   const int32_t& xa, const int32_t& ya, const int32_t& xb,
                                   const int32_t& yb);
    // Dash and gap lengths of a style, pixels; style 0 is solid.
    static void GibStrichMuster(const uint8_t& stil, int32_t& strich, int32_t& luecke);
    // Frees the span records; the list stays, empty.
    static void LeereSpannListe(CQSpannListe& spannen);

private:
    // Pixel in the current colour index.
    void LinienPixel(CQDrawSfmlDrawCollection* sammlung, int64_t x, int64_t y);
    // Stepping of the flat and steep lines. strich > 0: dashed, the counter
    // deciding which pixels are drawn, no spans.
    void FlachSchritte(CQDrawSfmlDrawCollection* sammlung, CQSpannListe* spannen, int64_t x1,
                       int64_t y1, int64_t x2, int64_t y2, int32_t strich, int32_t luecke);
    void SteilSchritte(CQDrawSfmlDrawCollection* sammlung, CQSpannListe* spannen, int64_t xa,
                       int64_t ya, int64_t xb, int64_t yb, int32_t strich, int32_t luecke);
};
