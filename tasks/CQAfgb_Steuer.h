#pragma once
// Control tasks of the list.

#include "tasks/CQAfgb.h"

// VONVORNE: makes every task of the list pending again.
class CQAfgb_VonVorne : public CQAfgb {
public:
    CQAfgb_VonVorne();
    // Variant V: neither ends nor restarts.
    void SchrittFertig() override {}
    void Neustart() override {}
};
