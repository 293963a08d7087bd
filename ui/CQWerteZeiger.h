#pragma once
// The half-circle dial gauges: CQWerteZeigerOb sweeps its needle from the
// left end (minimum) over the top to the right end (maximum) with title and
// range texts above the dial, CQWerteZeigerUn from the right end through
// the bottom to the left end with its rows below. Both show 18 ticks, two
// marker lines and the value as a number or as a per cent of the maximum;
// a label "#name:" puts the number and the name inside the dial. Each
// lives for one frame.
//
// A span (maximum less minimum) not above 0 draws frame, arcs and texts but
// no ticks, marker lines or needle; a precision outside 0 to 12 is taken as
// the nearer end. A label "#name" without ":" keeps room for a title row,
// shows its number in a row below the dial and no name.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "ui/CQRahmen.h"

class CQTamerixWelt;

class CQWerteZeiger : public CQRahmen {
public:
    CQWerteZeiger(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift, bool hervorgehoben,
                  const CQPunkt& position, double breite, double hoehe);

    void Reset();
    // The needle from the centre at the angle, reaching 1.5 border widths
    // beyond the radius.
    void ZeichneZeiger(const CQPunkt& mitte, double winkel, double radius) const;

    CQString Titel;               // the label unless it begins with "#"
    CQPunkt Mitte{-1.0, -1.0};    // centre of the dial
    double ZeigerBreite = 0.0;    // W
    double ZeigerHoehe = 0.0;     // H
    double Wert = 0.0;
    double Minimum = 0.0;
    double Maximum = 0.0;
    double Marke1 = 0.0;
    double Marke2 = 0.0;
    int32_t Praezision = 0;
    uint8_t BereichsZeile = 1;    // 1: the range texts in a row of their own

    // Colours by the highlight state.
    struct Farben {
        uint8_t aussen;   // outer arc, odd ticks
        uint8_t innen;    // inner arc, even ticks
        uint8_t marke1;
        uint8_t marke2;
        uint8_t durchmesser;
        uint8_t rahmen;   // row, base and closing lines, inner hub
        uint8_t text;     // texts, outer hub
        uint8_t zeiger;
    };

protected:
    // What the label and the sizes give one draw.
    struct Teile {
        CQString name;       // drawn only with the value inside the dial
        CQString wertText;
        bool innen = false;  // the value text inside the dial
        bool titelZeile = false;
        double radius = 0.0;  // R; the inner arc lies a border width inside
    };

    // Stores the arguments, reads the label, sizes and draws the frame.
    Teile Bereite(const CQPunkt& position, double breite, double hoehe, const CQString& label,
                  double wert, int32_t praezision, double minimum, double maximum,
                  uint8_t bereichsZeile, double marke1, double marke2);
    const Farben& GibFarben() const;
    // The angle of a value with the dial starting at the angle anfang;
    // false for a span not above 0 or an angle that is not finite.
    bool WinkelVon(double v, double anfang, double& winkel) const;
    // The range texts in the row whose top is at oben: half the maximum in
    // the middle for a minimum of 0, else the minimum left and the maximum
    // right.
    void ZeichneBereich(double oben) const;
    // Both arcs of the half from anfang.
    void ZeichneBoegen(const Teile& teile, double anfang) const;
    // Hubs, diameter line, markers, ticks and needle of the half from anfang.
    void ZeichneInneres(const Teile& teile, double anfang) const;
    CQString Zahl(double wert) const;
};

class CQWerteZeigerOb : public CQWerteZeiger {
public:
    using CQWerteZeiger::CQWerteZeiger;
    void Zeichne(const CQPunkt& position, double breite, double hoehe, const CQString& label,
                 double wert, int32_t praezision, double minimum, double maximum,
                 uint8_t bereichsZeile, double marke1, double marke2);
};

class CQWerteZeigerUn : public CQWerteZeiger {
public:
    using CQWerteZeiger::CQWerteZeiger;
    void Zeichne(const CQPunkt& position, double breite, double hoehe, const CQString& label,
                 double wert, int32_t praezision, double minimum, double maximum,
                 uint8_t bereichsZeile, double marke1, double marke2);
};
