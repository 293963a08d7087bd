#pragma once
// Editor panels of a play area. Stands in for the panel manager: it takes
// the panel requests of the command table and opens no panel.

#include "base/CQObjekt.h"

class CQTamerixArea;

class CQEingaben : public CQObjekt {
public:
    explicit CQEingaben(CQTamerixArea* area = nullptr);

    // The panels' frame step: clears every raised panel request; true when
    // a panel is open after it (never).
    bool Verarbeite();
    // A panel holds the mouse in this frame, so keys act on the panel only.
    bool IstMausAufPanel() const { return false; }

    void SetzArea(CQTamerixArea* area) { pArea = area; }
    CQTamerixArea* GibArea() const { return pArea; }

private:
    CQTamerixArea* pArea = nullptr;  // not owned
};
