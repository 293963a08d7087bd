/*
 * Builds and draws a captioned bar in its constructor: the size is raised to a minimum, the frame
 * laid out and drawn, the mark settled, and ZeichneInhalt then fills the inside from the stored
 * members.
 */
#include "ui/CQBalken.h"

#include <algorithm>

#include "ui/CQTextFeld.h"

namespace {
// Palette colours of the inner edges: the light and the dark side.
constexpr uint8_t kHell = 251;
constexpr uint8_t kDunkel = 248;
}  // namespace

CQBalken::CQBalken(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift, bool markiert,
                   const CQPunkt& position, const CQString& text, double breite, double hoehe,
                   CQBefehle* befehle, bool fest) {
    const double mindestHoehe = schrift == 13 ? 31.0 : 27.0;
    const double mindestBreite = TextBreite(schrift, text.GetLength()) + 18.0;
    SetzeFarben(87, 61, 61, 87);
    // A hoehe of 20 goes in as 31 with schrift 13 and as 27 otherwise; larger requests pass
    // unchanged.
    Layout(grenze, welt, schrift, false, position, std::max(breite, mindestBreite),
           std::max(hoehe, mindestHoehe), befehle, fest, 0, 0, false);
    Zeichne();
    Text = text;
    BalkenBreite = Breite;
    BalkenHoehe = Hoehe;
    Markiert = markiert;
    // Hovering can only add the mark, never take away the caller's. This comes before
    // ZeichneInhalt, which picks the edge colours from Markiert.
    if (ZeigendeMaus(befehle) && IstAktiv()) Markiert = true;
    ZeichneInhalt(grenze);
}

void CQBalken::ZeichneInhalt(const CQPunkt& grenze) {
    if (Text.GetLength() > 0) {
        CQTextFeld beschriftung(grenze, Welt, Schrift, Markiert, Text, InnenObenLinks, "<M>",
                                BalkenBreite - 2.0 * Rand, BalkenHoehe - 2.0 * Rand, nullptr,
                                false);
    }
    // Unmarked, the left and top edges get 251, the right and bottom 248; marked swaps the pair.
    const uint8_t obenLinks = Markiert ? kDunkel : kHell;
    const uint8_t untenRechts = Markiert ? kHell : kDunkel;
    const CQPunkt untenLinksEcke(InnenObenLinks.X(), InnenUntenRechts.Y());
    const CQPunkt obenRechtsEcke(InnenUntenRechts.X(), InnenObenLinks.Y());
    ZeichneLinie(untenLinksEcke, InnenObenLinks, obenLinks);
    ZeichneLinie(InnenObenLinks, obenRechtsEcke, obenLinks);
    ZeichneLinie(obenRechtsEcke, InnenUntenRechts, untenRechts);
    ZeichneLinie(InnenUntenRechts, untenLinksEcke, untenRechts);
}
