#pragma once
// The one-line text input. The caller keeps the text and the focus: each
// frame it builds the field with them, applies the frame's key with
// Tastatur (or TastaturIn on a text of its own), keeps GibText for the next
// frame and acts on IstBestaetigt. The field draws the text it was given,
// so a key shows on the next frame.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "ui/CQRahmen.h"

class CQBefehle;

// The field's own state after Init.
struct CQEingabeFeldWerte {
    CQBefehle* Befehle = nullptr;  // not owned
    int32_t MaxLaenge = 0;         // 0: no limit
    CQString Text;
    CQString TastenText;           // the key of this frame
    double FeldBreite = 0.0;
    double FeldHoehe = 0.0;
    bool Aktiv = false;            // keyboard focus
    bool Bestaetigt = false;       // Return this frame
    bool Geaendert = false;        // text changed this frame
};

class CQEingabeFeld : public CQRahmen, public CQEingabeFeldWerte {
public:
    // At least 21 high (25 in font size 13) and wide enough for the text
    // with a margin of 12. maxLaenge 0: no limit. aktiv: the field has the
    // keyboard focus; it takes keys only then, with a shown pointer.
    CQEingabeFeld(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift, bool aktiv,
                  const CQPunkt& position, const CQString& text, int32_t maxLaenge,
                  double breite, double hoehe, CQBefehle* befehle, bool fest);

    using CQRahmen::Layout;
    // The field's own state back to its start; the frame's is CQRahmen::Init.
    void Init();
    // Takes the frame's key text while focused with a shown pointer.
    void Layout(const CQString& text, int32_t maxLaenge, double breite, double hoehe, bool aktiv,
                CQBefehle* befehle);
    // Text, then the caret while focused, else the lower inner edges.
    void Zeichne(CQBefehle* befehle);

    // Applies the key to Text while the field is hovered or dragged; true
    // when the text changed.
    bool Tastatur();
    // Applies the key to the caller's text, appending only while it is
    // shorter than maxLaenge; nurSchwebend: only while hovered or dragged.
    // True for Return.
    bool TastaturIn(CQString& text, int32_t maxLaenge, bool nurSchwebend);

    CQString GibText() const { return Text; }
    bool IstBestaetigt() const { return Bestaetigt; }
    // The key token taken in this frame; empty without one.
    CQString GibTaste() const { return TastenText; }

    // Key texts that begin with '^' are editing keys, except a typed '^'.
    static bool IstSteuerTaste(const CQString& taste);
};
