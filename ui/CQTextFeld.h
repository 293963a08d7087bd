#pragma once
// A one-line text label on a frame; also the text engine of the other
// widgets (bar captions, input texts, window titles, list cells).

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "ui/CQRahmen.h"

// The label's own state after Ruecksetzen.
struct CQTextFeldWerte : CQTextZeile {
    CQString Text;
    CQString Ausrichtung;
};

class CQTextFeld : public CQRahmen, public CQTextFeldWerte {
public:
    // Built step by step by the caller: frame Init, Layout and Zeichne, then
    // Ruecksetzen, Layout and Zeichne of the label.
    CQTextFeld() = default;
    // Centred ("<M>").
    CQTextFeld(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift, bool hervorgehoben,
               const CQString& text, const CQPunkt& position, double breite, double hoehe,
               CQBefehle* befehle, bool fest);
    // Alignment "<L>", "<M>" or "<R>".
    CQTextFeld(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift, bool hervorgehoben,
               const CQString& text, const CQPunkt& position, const CQString& ausrichtung,
               double breite, double hoehe, CQBefehle* befehle, bool fest);

    // What the constructor above does, on a label used before too: a label
    // kept and built again keeps its text's storage.
    void Baue(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift, bool hervorgehoben,
              const CQString& text, const CQPunkt& position, const CQString& ausrichtung,
              double breite, double hoehe, CQBefehle* befehle, bool fest);

    using CQRahmen::Layout;
    void Ruecksetzen();
    // A width below 0.15 is measured from the text.
    void Layout(const CQString& text, const CQString& ausrichtung, double breite,
                CQBefehle* befehle);
    // The text by the middle letter of the alignment; nothing unless the
    // alignment has exactly three characters.
    void Zeichne();
};
