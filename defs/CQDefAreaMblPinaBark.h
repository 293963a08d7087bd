#pragma once
// Builder of the pinnace (1001) and the barge (1002): both alike, scaled by
// the radius the catalogue gave the definition.

#include "defs/CQDefAreaMbl.h"

class CQDefAreaMblPinaBark : public CQDefAreaMbl {
public:
    // Fills the definition; null does nothing. The builder itself stays a
    // plain default record.
    explicit CQDefAreaMblPinaBark(CQDefAreaMbl* def);
    ~CQDefAreaMblPinaBark() override = default;

    // The two halves of the fill: the names, pictures and kinds, then the
    // values, circles, mount points and picture parts from the texts the
    // definition holds at that moment. Null does nothing.
    static void SetzeTexte(CQDefAreaMbl* def);
    static void BaueTeile(CQDefAreaMbl* def);
};
