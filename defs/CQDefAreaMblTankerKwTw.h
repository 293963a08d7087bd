#pragma once
// Builder of the three tankers (1014 to 1016): all alike, scaled by
// the radius the catalogue gave the definition.

#include "defs/CQDefAreaMbl.h"

class CQDefAreaMblTankerKwTw : public CQDefAreaMbl {
public:
    // Fills the definition; null does nothing. The builder itself stays a
    // plain default record.
    explicit CQDefAreaMblTankerKwTw(CQDefAreaMbl* def);
    ~CQDefAreaMblTankerKwTw() override = default;

    // The two halves of the fill: the names, pictures and kinds, then the
    // values, circles, mount points and picture parts from the texts the
    // definition holds at that moment. Null does nothing.
    static void SetzeTexte(CQDefAreaMbl* def);
    static void BaueTeile(CQDefAreaMbl* def);
};
