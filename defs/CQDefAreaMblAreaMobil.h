#pragma once
// Builder of the player's craft, types 1003 to 1006: without turret and
// with one of three turrets mounted behind the centre.

#include "defs/CQDefAreaMbl.h"

class CQDefAreaMblAreaMobil : public CQDefAreaMbl {
public:
    // Fills the definition, which carries its owner, type code and radius;
    // null leaves everything alone. The builder itself stays a default
    // record.
    explicit CQDefAreaMblAreaMobil(CQDefAreaMbl* def);
};
