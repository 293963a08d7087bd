#pragma once
// Editor panels of a play area; the panels themselves join with the editor.

#include "base/CQObjekt.h"

class CQTamerixArea;

class CQEingaben : public CQObjekt {
public:
    explicit CQEingaben(CQTamerixArea* area = nullptr);

    void SetzArea(CQTamerixArea* area) { pArea = area; }
    CQTamerixArea* GibArea() const { return pArea; }

private:
    CQTamerixArea* pArea = nullptr;  // not owned
};
