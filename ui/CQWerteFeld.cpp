/*
 * Draws a framed line with a label at its left and a value at its right. The constructor sets up
 * and draws the plain frame, clears the line's own state, then lays out the texts and draws frame
 * and texts again, because the layout may have widened the frame.
 */
#include "ui/CQWerteFeld.h"

CQWerteFeld::CQWerteFeld(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift,
                         bool hervorgehoben, const CQString& bezeichnung, const CQString& wert,
                         const CQPunkt& position, double breite, double hoehe,
                         CQBefehle* befehle, bool fest) {
    CQRahmen::Layout(grenze, welt, schrift, hervorgehoben, position, breite, hoehe, befehle, fest,
                     0, 0, false);
    CQRahmen::Zeichne();
    Ruecksetzen();
    Layout(bezeichnung, wert, breite, befehle);
    Zeichne();
}

void CQWerteFeld::Ruecksetzen() {
    // The cast limits the assignment to the value part of the object, so the frame's state from
    // CQRahmen survives.
    static_cast<CQWerteFeldWerte&>(*this) = CQWerteFeldWerte{};
}

void CQWerteFeld::Layout(const CQString& bezeichnung, const CQString& wert, double breite,
                         CQBefehle* befehle) {
    Bezeichnung = bezeichnung;
    Wert = wert;
    // Label, one blank, value.
    const int32_t zeichen = bezeichnung.GetLength() + 1 + wert.GetLength();
    // With a label of 5 and a value of 3 characters, 9 are counted; at a ZeichenAbstand of 8 a
    // width below 72 is replaced.
    if (breite < zeichen * ZeichenAbstand)
        NeueBreite(TextBreite(zeichen) + 2.0 * RandBreite, befehle);
    LegeTextZeile(*this);
}

void CQWerteFeld::Zeichne() {
    CQRahmen::Zeichne();
    ZeichneTexte();
}

void CQWerteFeld::ZeichneInFarbe(uint8_t farbe) {
    TextFarbe = farbe;
    Zeichne();
}

void CQWerteFeld::ZeichneTexte() {
    ZeichneText(Bezeichnung, "LO", TextObenLinks, TextFarbe);
    ZeichneText(Wert, "RO", CQPunkt(TextObenLinks.X() + InnenBreite, TextObenLinks.Y()),
                TextFarbe);
}
