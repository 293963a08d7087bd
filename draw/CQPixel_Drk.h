#pragma once
// Painter level: triangles (direction triangles, triangles from three points,
// triangle fill from span lists).

#include <cstdint>

#include "draw/CQPixel_Lin.h"

class CQPixel_Drk : public CQPixel_Lin {
public:
    // Upright marker with its apex at (x, y) and hoehe rows below it
    // (richtung 1: pointing up) or above it (any other value: pointing down).
    // Outline in farbe; the inside in fuellFarbe when its index byte is
    // above 3. True; false without window.
    bool RichtungsDreiEckSenkrecht(CQDrawSfmlDrawCollection* sammlung, const int32_t& x,
                                   const int32_t& y, const int32_t& hoehe,
                                   const int32_t& richtung, const uint8_t& farbe,
                                   const uint8_t& fuellFarbe);
    // Lying marker, drawn column by column: richtung 2 points right (base
    // column x - laenge), any other value left (base column x + laenge).
    // A length below 1 draws the apex only. True; false without window.
    bool RichtungsDreiEckWaagrecht(CQDrawSfmlDrawCollection* sammlung, const int32_t& x,
                                   const int32_t& y, const int32_t& laenge,
                                   const int32_t& richtung, const uint8_t& farbe,
                                   const uint8_t& fuellFarbe);

    // Triangle from three points: filled when fuellFarbe is 4 or more, the
    // three edges drawn in farbe and stil when the two colours differ. The
    // result of the last drawing step; false without window.
    bool DreiEck(CQDrawSfmlDrawCollection* sammlung, const int32_t& x1, const int32_t& y1,
                 const int32_t& x2, const int32_t& y2, const int32_t& x3, const int32_t& y3,
                 const uint8_t& farbe, const uint8_t& fuellFarbe, const uint8_t& stil);
    // Fills the rows between the edges. False when two corners coincide (or
    // without window), else whether the lower edge spans two rows or more.
    bool FuelleDreiEck(CQDrawSfmlDrawCollection* sammlung, const int32_t& x1, const int32_t& y1,
                       const int32_t& x2, const int32_t& y2, const int32_t& x3,
                       const int32_t& y3, const uint8_t& fuellFarbe);
    // Fills row by row between two edges collected as span lists (one span
    // per row, rows monotonic), aligned at ends whose rows agree. False when
    // the short list holds fewer than 2 spans.
    bool FuelleZwischenKanten(CQDrawSfmlDrawCollection* sammlung, const CQSpannListe& lang,
                              const CQSpannListe& kurz, const uint8_t& farbe);
    // One row from erste to letzte: the columns are put in order and clipped
    // to the window in place. False when the row lies outside the window or
    // nothing of the span is left.
    bool FuelleZeile(CQDrawSfmlDrawCollection* sammlung, const int32_t& zeile, int32_t& erste,
                     int32_t& letzte, const uint8_t& farbe);

    // Widening of a direction marker: half-width w after each step. Period
    // steps come every g steps and widen by one, the steps between widen on
    // every second one: about 0.58 per step, an apex angle near 60 degrees.
    struct Verbreiterung {
        int64_t f = -1;  // steps since the last period step
        int64_t g = 5;   // period
        int64_t j = 2;   // phase, picks the next period
        int64_t t = 0;   // toggle between period steps
        int64_t w = 0;   // half-width, pixels
        int64_t l = 0;   // steps taken
        // One step; true when it widened.
        bool Schritt();
        // Whole cycles at once, keeping l <= lBis and w < wBis; the last few
        // steps are left to Schritt. Same state as stepping one by one.
        void Springe(int64_t lBis, int64_t wBis);
    };

private:
    // Pairs the records of two edges along the walks the alignment gives;
    // no lower bound on the count.
    void FuellePaare(CQDrawSfmlDrawCollection* sammlung, const CQSpannListe& lang,
                     const CQSpannListe& kurz, uint8_t farbe);
    // The spans of a solid unclipped line (as ZeichneLinie collects them) on
    // the rows 0 ... H - 1 only, without stepping through the others.
    void SichtbareSpannen(CQSpannListe& spannen, int32_t x1, int32_t y1, int32_t x2,
                          int32_t y2) const;
    // Pixels strictly between columns a and b on a row, in the window.
    void Zwischen(CQDrawSfmlDrawCollection* sammlung, int64_t zeile, int64_t a, int64_t b,
                  uint8_t farbIndex);
    void DrkPixel(CQDrawSfmlDrawCollection* sammlung, int64_t x, int64_t y, uint8_t farbIndex);
};
