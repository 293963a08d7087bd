/*
 * Names the children's edition and builds its levels: the number picks a row of the level table,
 * and that row, or the fill function given at construction, fills the level.
 */
#include "editions/kinder/CQEditionKinder.h"

#include "editions/kinder/CQKinderLevels.h"

CQString CQEditionKinder::GibName() const {
    return CQString("kinder");
}

CQString CQEditionKinder::GibSpeicherEndung() const {
    return CQString("tx3q");
}

double CQEditionKinder::GibStrukturMassFaktor() const {
    return 0.1;
}

bool CQEditionKinder::ErzeugeLevel(CQLevelSpiel& level, int32_t nummer) const {
    const CQLevelZeile* eintrag = FindeKinderLevel(nummer);
    // An unknown number leaves the level untouched.
    if (!eintrag) return false;
    return level.BaueLevel(Fuellung ? Fuellung : eintrag->Fuelle, eintrag->BasisPunkte,
                           eintrag->TankReferenz, eintrag->NurWelt);
}
