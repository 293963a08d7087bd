#pragma once
// Builder of the long-range sensor pods that the scouts mount (types 1025,
// 1026, 1027).

#include "defs/CQDefAreaMbl.h"

class CQDefAreaMblFernOrtung : public CQDefAreaMbl {
public:
    // Fills the definition by its Typ and Radius; null does nothing. Any
    // other type gets only the empty circle list and sensor vectors.
    explicit CQDefAreaMblFernOrtung(CQDefAreaMbl* def);
    ~CQDefAreaMblFernOrtung() override = default;
};
