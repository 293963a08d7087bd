#pragma once
// A bar with a caption, used as a button. The caller decides a click: the
// bar is active (IstAktiv) and the left click is pending; it then takes
// the click from the command table and acts.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "ui/CQRahmen.h"

class CQBalken : public CQRahmen {
public:
    // At least 27 high (31 in font size 13) and wide enough for the caption
    // with a margin of 18. markiert: the caller's marked look; the bar also
    // shows it while hovered or dragged.
    CQBalken(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift, bool markiert,
             const CQPunkt& position, const CQString& text, double breite, double hoehe,
             CQBefehle* befehle, bool fest);

    // The caption centred, then the inner edges: raised, or pressed in
    // while marked.
    void ZeichneInhalt(const CQPunkt& grenze);

    CQString Text;
    double BalkenBreite = 0.0;
    double BalkenHoehe = 0.0;
    bool Markiert = false;
};
