#pragma once
// A line of a label on the left and a value text on the right, on a frame.
// The caller formats the value.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "ui/CQRahmen.h"

// The value line's own state after Ruecksetzen.
struct CQWerteFeldWerte : CQTextZeile {
    CQString Bezeichnung;
    CQString Wert;
};

class CQWerteFeld : public CQRahmen, public CQWerteFeldWerte {
public:
    CQWerteFeld(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift, bool hervorgehoben,
                const CQString& bezeichnung, const CQString& wert, const CQPunkt& position,
                double breite, double hoehe, CQBefehle* befehle, bool fest);

    using CQRahmen::Layout;
    void Ruecksetzen();
    // Widened to label, blank and value when the width given is too small.
    void Layout(const CQString& bezeichnung, const CQString& wert, double breite,
                CQBefehle* befehle);
    // Frame and texts.
    void Zeichne();
    void ZeichneInFarbe(uint8_t farbe);
    void ZeichneTexte();
};
