/*
 * Lays out, draws and edits a one-line text field. The constructor sizes and draws the frame,
 * clears the field's own values, then has Layout store the text with this frame's key and Zeichne
 * show the text and caret. Editing is a separate, later step: Tastatur works on Text, TastaturIn
 * on a string of the caller, and both read the key that Layout left in TastenText.
 */
#include "ui/CQEingabeFeld.h"

#include <algorithm>

#include "ui/CQBefehle.h"
#include "ui/CQSchreibMarke.h"
#include "ui/CQTastaturImSpiel.h"
#include "ui/CQTextFeld.h"

namespace {

// Removes the last character, when there is one.
void OhneLetztes(CQString& text) {
    if (text.GetLength() > 0) text = text.Left(text.GetLength() - 1);
}

}  // namespace

CQEingabeFeld::CQEingabeFeld(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift,
                             bool aktiv, const CQPunkt& position, const CQString& text,
                             int32_t maxLaenge, double breite, double hoehe, CQBefehle* befehle,
                             bool fest) {
    const double mindestHoehe = schrift == 13 ? 25.0 : 21.0;
    const double mindestBreite = TextBreite(schrift, text.GetLength()) + 12.0;
    SetzeFarben(61, 87, 87, 61);
    // The larger of request and minimum wins: in a font other than 13 a hoehe of 10 becomes 21,
    // while 30 stays 30.
    CQRahmen::Layout(grenze, welt, schrift, false, position, std::max(breite, mindestBreite),
                     std::max(hoehe, mindestHoehe), befehle, fest, 0, 0, false);
    CQRahmen::Zeichne();
    // Replaces all of CQEingabeFeldWerte, so Befehle and everything Layout stores must be set
    // after it.
    Init();
    Befehle = befehle;
    // Hands on the frame's Breite and Hoehe, not the parameters, so that the minimum size also
    // reaches the text area.
    Layout(text, maxLaenge, Breite, Hoehe, aktiv, befehle);
    Zeichne(befehle);
}

void CQEingabeFeld::Init() {
    static_cast<CQEingabeFeldWerte&>(*this) = CQEingabeFeldWerte{};
}

void CQEingabeFeld::Layout(const CQString& text, int32_t maxLaenge, double breite, double hoehe,
                           bool aktiv, CQBefehle* befehle) {
    Text = text;
    TastenText = CQString();
    // A text already longer than the limit raises it: limit 5 with 8 characters gives 8, so
    // nothing is cut but nothing can be added until one is deleted. 0 stays 0, and a negative
    // limit makes Tastatur append nothing.
    MaxLaenge = maxLaenge > 0 ? std::max(maxLaenge, text.GetLength()) : maxLaenge;
    FeldBreite = breite;
    FeldHoehe = hoehe;
    Aktiv = aktiv;
    // TastenText is already empty here, so both early returns leave the field without a key.
    if (!Aktiv || !ZeigendeMaus(befehle) || !befehle->GibTastatur()) return;
    const CQString& taste = befehle->GibTastatur()->Text;
    if (taste.GetLength() == 0) return;
    // The caret key arrives doubled.
    TastenText = taste == "^^" ? CQString("^") : taste;
}

void CQEingabeFeld::Zeichne(CQBefehle* befehle) {
    if (Text.GetLength() > 0) {
        CQTextFeld text(Grenze, Welt, Schrift, Aktiv, Text, InnenObenLinks, "<L>",
                        FeldBreite - 2.0 * Rand, FeldHoehe - 2.0 * Rand, befehle, true);
    }
    if (Aktiv) {
        if (CQSchreibMarke::IstSichtbar()) {
            // One fixed step per character: after 5 characters the caret stands 5 * ZeichenAbstand
            // right of the inner left edge.
            const double x = InnenObenLinks.X() + ZeichenAbstand * Text.GetLength();
            // Fill mode 104 with value 2: the scene manager's caret pattern.
            ZeichneRechtEck(CQPunkt(x, InnenObenLinks.Y()),
                            CQPunkt(x + ZeichenBreite, InnenUntenRechts.Y()), 251, 253, 2, 104);
        }
        CQSchreibMarke::Weiter();
        return;
    }
    const CQPunkt untenLinks(InnenObenLinks.X(), InnenUntenRechts.Y());
    const CQPunkt obenRechts(InnenUntenRechts.X(), InnenObenLinks.Y());
    ZeichneLinie(obenRechts, InnenUntenRechts, 248);
    ZeichneLinie(InnenUntenRechts, untenLinks, 248);
}

bool CQEingabeFeld::IstSteuerTaste(const CQString& taste) {
    // A single "^" is too short to match and is typed as text, which is why Layout first shortens
    // "^^" to it.
    return taste.GetLength() > 1 && taste.CStr()[0] == '^';
}

bool CQEingabeFeld::Tastatur() {
    // Cleared before the IstAktiv test, so a field that is not active reports neither Return nor a
    // change.
    Bestaetigt = false;
    Geaendert = false;
    if (!IstAktiv()) return false;
    if (TastenText == "^RETURN") {
        Bestaetigt = true;
        return Geaendert;
    }
    if (TastenText == "^BACK") {
        OhneLetztes(Text);
        // Uses the key up: a second call in the same frame deletes nothing more, and the append
        // test below sees no key.
        TastenText = CQString();
        Geaendert = true;
    }
    if (TastenText.GetLength() > 0 && !IstSteuerTaste(TastenText) &&
        (MaxLaenge == 0 || Text.GetLength() < MaxLaenge)) {
        // The key stays in TastenText after it is appended, so a second call in the same frame
        // would append it again.
        Text += TastenText;
        Geaendert = true;
        return true;
    }
    return Geaendert;
}

// Leaves Text, Bestaetigt and Geaendert alone. Unlike MaxLaenge, a maxLaenge of 0 is no free pass
// here: the length test then fails and nothing is appended.
bool CQEingabeFeld::TastaturIn(CQString& text, int32_t maxLaenge, bool nurSchwebend) {
    if (nurSchwebend && !IstAktiv()) return false;
    if (TastenText == "^RETURN") return true;
    if (TastenText == "^BACK") {
        OhneLetztes(text);
        TastenText = CQString();
    }
    if (TastenText.GetLength() > 0 && !IstSteuerTaste(TastenText) &&
        text.GetLength() < maxLaenge)
        text += TastenText;
    return false;
}
