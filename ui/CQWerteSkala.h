#pragma once
// The value scale: an upright axis from the minimum (bottom) to the maximum
// (top) with ticks, two marker lines, a dot at the value with its whole
// number beside it, the exact value beside the axis below the lower limit,
// in mode 1 the range as texts at the ends, and a label above. Lives for
// one frame.
//
// A span (maximum less minimum) not above 0 draws frame, label, axis and
// texts but no ticks, marker lines or dot; a precision outside 0 to 12 is
// taken as the nearer end.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "ui/CQRahmen.h"

class CQTamerixWelt;

class CQWerteSkala : public CQRahmen {
public:
    CQWerteSkala(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift, bool hervorgehoben,
                 const CQPunkt& position, double breite, double hoehe);

    // Everything but the side text back to its start.
    void Reset();
    // Sizes and draws the scale at the position: the height grows to what
    // label, range texts and a 40-pixel axis need; the width follows from
    // label and value column. Side "Li" puts the value column at the left
    // and the exact value right of the axis.
    void Zeichne(const CQPunkt& position, double hoehe, const CQString& seite,
                 const CQString& label, double wert, int32_t praezision, double minimum,
                 double maximum, uint8_t modus, double marke1, double marke2);
    // The number of divisions of the ticks for a value: the value cut to a
    // whole number from 1 to 10, raised to the next even number.
    static int32_t Teilung(double wert);

    CQString Seite;
    CQString Label;
    CQPunkt Unten{-1.0, -1.0};  // axis end of the minimum
    CQPunkt Oben{-1.0, -1.0};   // axis end of the maximum
    double SkalaBreite = 0.0;   // W; never shrinks between resets
    double SkalaHoehe = 0.0;    // H
    double Laenge = 0.0;        // L, pixels between the axis ends
    double Wert = 0.0;
    double Minimum = 0.0;
    double Maximum = 0.0;
    double UntereGrenze = 0.0;  // marker 1 raised to the minimum
    double ObereGrenze = 0.0;   // marker 2 lowered to the maximum
    int32_t Praezision = 0;
    uint8_t Modus = 1;          // 1: range texts at the axis ends

private:
    // Dot, whole number and exact value.
    void ZeichneWert();
    // Pixels above the bottom end for the value; false for a span not above
    // 0 or a height that is not finite.
    bool HoeheVon(double v, double& hoehe) const;
    bool IstLinks() const { return Seite.GibText() == "Li"; }
};
