#pragma once
// A check box bound to the caller's flag. It shows the flag, inverted in
// the frame it is clicked; the caller keeps Wert, or toggles its own flag
// when the box is active and takes the left click.

#include <cstdint>

#include "base/CQPunkt.h"
#include "ui/CQRahmen.h"

class CQKlickFeld : public CQRahmen {
public:
    // A width below a quarter of the height makes the box square.
    CQKlickFeld(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift, bool wert,
                const CQPunkt& position, double breite, double hoehe, CQBefehle* befehle,
                bool fest);

    // Two nested squares and, while Wert is set, the check mark.
    void ZeichneKasten();

    bool Wert = false;
    double KastenBreite = 0.0;
    double KastenHoehe = 0.0;
    CQPunkt KastenObenLinks;
    CQPunkt KastenUntenRechts;
    uint8_t HakenFarbe = 255;  // 227 when the flag was set on entry
};
