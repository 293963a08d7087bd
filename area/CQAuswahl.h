#pragma once
// Selection tools of an object registry; the tools join with the mouse input.

#include "base/CQObjekt.h"

class CQTamerixAreaObj;

class CQAuswahl : public CQObjekt {
public:
    explicit CQAuswahl(CQTamerixAreaObj* besitzer = nullptr) : pBesitzer(besitzer) { KlassenName = "CQAuswahl"; }

    void SetzBesitzer(CQTamerixAreaObj* besitzer) { pBesitzer = besitzer; }
    CQTamerixAreaObj* GibBesitzer() const { return pBesitzer; }

private:
    CQTamerixAreaObj* pBesitzer = nullptr;  // not owned
};
