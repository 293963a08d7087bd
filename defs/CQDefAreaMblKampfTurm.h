#pragma once
// Builder of the six turrets (types 1028 to 1030 for the player's craft,
// 1031 to 1033 for the scout).

#include <cstdint>

#include "defs/CQDefAreaMbl.h"

class CQDefAreaMblKampfTurm : public CQDefAreaMbl {
public:
    // Fills the definition by its Typ and Radius; null does nothing. The
    // model number goes into the gun entry (null: model 1).
    CQDefAreaMblKampfTurm(CQDefAreaMbl* def, const int32_t* modell);
    ~CQDefAreaMblKampfTurm() override = default;

    // The two halves of the constructor: the texts, then values, circles,
    // parts and gun from the texts as they stand.
    static void SetzeTexte(CQDefAreaMbl* def);
    static void BaueTeile(CQDefAreaMbl* def, int32_t modell);

    // Weapon type of the turret's gun by Typ; 0 for a type that is no turret.
    static int32_t WaffenTypVon(int32_t typ);
};
