#pragma once
// The in-game keyboard, owned by the input layer CQBefehle: the key state
// of CQTastatur and the tables that turn it into command slots in play and
// while a level dialog waits.

#include <cstdint>

#include "ui/CQTastatur.h"

class CQBefehle;
class CQTamerixWelt;

class CQTastaturImSpiel : public CQTastatur {
public:
    explicit CQTastaturImSpiel(CQTamerixWelt* welt = nullptr);
    ~CQTastaturImSpiel() override;

    // The play key table; true when it raised a slot. The edition may
    // replace it.
    bool Befehle(CQBefehle& tabelle);
    // The engine's own play key table. With pfeileSchwenken the arrow keys
    // pan the view, as the keypad does, instead of turning and thrusting.
    bool BefehleGrund(CQBefehle& tabelle, bool pfeileSchwenken = false);
    // While a level dialog waits: Enter or Escape released confirm, cancel
    // and right-click at once; true when they did.
    bool DialogBefehle(CQBefehle& tabelle);
    // The four pan slots back to idle.
    void LoeschePanBefehle(CQBefehle& tabelle);

    void SetzWelt(CQTamerixWelt* welt) { Welt = welt; }
    CQTamerixWelt* GibWelt() const { return Welt; }

    CQTamerixWelt* Welt = nullptr;  // not owned
};
