/*
 * Builds a one-line label by laying out and drawing its frame first and then placing and drawing
 * the text on it. Both constructors end in Baue, which can also rebuild a label in use. The text
 * position set during layout is what drawing starts from, so Layout has to run before Zeichne.
 */
#include "ui/CQTextFeld.h"

#include "ui/CQBefehle.h"

namespace {
// Below this a width counts as not given.
constexpr double kOhneBreite = 0.15;
}  // namespace

CQTextFeld::CQTextFeld(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift,
                       bool hervorgehoben, const CQString& text, const CQPunkt& position,
                       double breite, double hoehe, CQBefehle* befehle, bool fest)
    : CQTextFeld(grenze, welt, schrift, hervorgehoben, text, position, CQString("<M>"), breite,
                 hoehe, befehle, fest) {}

CQTextFeld::CQTextFeld(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift,
                       bool hervorgehoben, const CQString& text, const CQPunkt& position,
                       const CQString& ausrichtung, double breite, double hoehe,
                       CQBefehle* befehle, bool fest) {
    Baue(grenze, welt, schrift, hervorgehoben, text, position, ausrichtung, breite, hoehe, befehle, fest);
}

void CQTextFeld::Baue(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift, bool hervorgehoben,
                      const CQString& text, const CQPunkt& position, const CQString& ausrichtung,
                      double breite, double hoehe, CQBefehle* befehle, bool fest) {
    // The frame is initialised and the label's own values reset before any layout, so nothing of
    // an earlier use carries over.
    Init();
    Ruecksetzen();
    CQRahmen::Layout(grenze, welt, schrift, hervorgehoben, position, breite, hoehe, befehle, fest,
                     0, 0, false);
    CQRahmen::Zeichne();
    Layout(text, ausrichtung, breite, befehle);
    Zeichne();
}

void CQTextFeld::Ruecksetzen() {
    // Assigns only the CQTextFeldWerte part; the frame's values stay as they are.
    static_cast<CQTextFeldWerte&>(*this) = CQTextFeldWerte{};
}

void CQTextFeld::Layout(const CQString& text, const CQString& ausrichtung, double breite,
                        CQBefehle* befehle) {
    Text = text;
    Ausrichtung = ausrichtung;
    // The measured width depends on the number of characters, not on which they are, plus one
    // margin per side. Zero and negative widths come here too.
    if (breite < kOhneBreite) NeueBreite(TextBreite(text.GetLength()) + 2.0 * RandBreite, befehle);
    LegeTextZeile(*this);
}

void CQTextFeld::Zeichne() {
    // Also guards the access to the middle letter below.
    if (Ausrichtung.GetLength() != 3) return;
    switch (Ausrichtung.CStr()[1]) {
    // With the text's left edge at 1 and an inner width of 4, "M" anchors at 3, "R" at 5 and other
    // letters at 1.
    case 'M':
        ZeichneText(Text, "MO", CQPunkt(TextObenLinks.X() + InnenBreite / 2.0, TextObenLinks.Y()),
                    TextFarbe);
        break;
    case 'R':
        ZeichneText(Text, "RO", CQPunkt(TextObenLinks.X() + InnenBreite, TextObenLinks.Y()),
                    TextFarbe);
        break;
    default:
        ZeichneText(Text, "LO", TextObenLinks, TextFarbe);
        break;
    }
}
