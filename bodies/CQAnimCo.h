#pragma once
// Stands in for the animation container of an object registry; holds no elements.

#include "base/CQObjekt.h"

class CQTamerixAreaObj;

class CQAnimCo : public CQObjekt {
public:
    CQAnimCo() { KlassenName = "CQAnimCo"; }

    void Init(CQTamerixAreaObj* registry) { pAreaObj = registry; }
    CQTamerixAreaObj* GibAreaObj() const { return pAreaObj; }

    // Number of elements handled.
    int Schritt() { return 0; }
    void Bewege() {}

private:
    CQTamerixAreaObj* pAreaObj = nullptr;  // not owned
};
