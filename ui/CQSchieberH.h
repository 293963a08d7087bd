#pragma once
// The slider: a number between a minimum and a maximum, set by a click on
// the track. A frame wider than high lies along x with a label row above
// the track and the ends below it; a narrower one stands along y without
// label row. Lives for one frame; the caller keeps Wert.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "ui/CQRahmen.h"

class CQBefehle;
class CQTamerixWelt;

// The slider's own state after Init.
struct CQSchieberWerte {
    CQString Bezeichnung;
    double Laenge = 0.0;            // along the track
    double Dicke = 0.0;             // across the track
    double BezeichnungHoehe = 0.0;
    double TextHoehe = 0.0;
    double SkalaHoehe = 0.0;        // row of the end values below the track
    double SchienenHoehe = 0.0;     // thickness of the track
    double Wert = 0.0;
    double Minimum = 0.0;
    double Maximum = 0.0;
    double MausWert = -1.0;         // value under the mouse, -1 for none
    int32_t Stellen = 0;            // decimals of the label; 0 an integer
    int32_t MausVersatz = -1;       // mouse along the track, pixels; -1 none
    bool Waagerecht = true;
    bool Aktiv = false;             // follows the mouse
};

class CQSchieberH : public CQRahmen, public CQSchieberWerte {
public:
    // Built step by step by the caller: frame Init, Layout and Zeichne, then
    // Init, Layout and Zeichne of the slider.
    CQSchieberH() = default;
    // All the steps at once.
    CQSchieberH(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift,
                const CQPunkt& position, double breite, double hoehe, bool aktiv,
                const CQString& bezeichnung, double bezeichnungHoehe, double wert,
                int32_t stellen, double minimum, double maximum, CQBefehle* befehle);

    using CQRahmen::Layout;
    void Init();
    // A label beginning with "#" gets no label row (the "#" is dropped).
    // A left click over the slider takes the click and sets Wert to the
    // value under the mouse.
    void Layout(bool aktiv, double breite, double hoehe, const CQString& bezeichnung,
                double bezeichnungHoehe, double wert, int32_t stellen, double minimum,
                double maximum, CQBefehle* befehle);
    // Track, value bar, mouse bar and, with a label, label and end values.
    void Zeichne();

private:
    // A point T + (along, across) in window pixels.
    CQPunkt Ort(const CQPunkt& t, double laengs, double quer) const;
    void ZeichneTexte();
};
