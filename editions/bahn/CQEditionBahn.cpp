#include "editions/bahn/CQEditionBahn.h"

#include "editions/bahn/CQBahnLevels.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelSpiel.h"

CQString CQEditionBahn::GibName() const {
    return CQString("bahn");
}

CQString CQEditionBahn::GibSpeicherEndung() const {
    return CQString("tx3");
}

double CQEditionBahn::GibStrukturMassFaktor() const {
    return 1.0;
}

bool CQEditionBahn::MitFrachtKreisen() const {
    return false;
}

bool CQEditionBahn::ErzeugeLevel(CQLevelSpiel& level, int32_t nummer) const {
    const CQLevelZeile* zeile = FindeBahnLevel(nummer);
    if (!zeile) return false;
    return level.BaueLevel(zeile->Fuelle, zeile->BasisPunkte, zeile->TankReferenz, zeile->NurWelt);
}

bool CQEditionBahn::AddStartDialog(CQLevelSpiel& level, CQTamerixWelt* welt) const {
    const CQString frage = welt ? welt->HolText(CQString("01002"), CQString()) : CQString();
    level.AddStartDialogStandard(welt, frage + ":");
    return true;
}

bool CQEditionBahn::AddLevelDialog(CQLevelSpiel& level, CQTamerixWelt* welt, const CQString& optionen) const {
    level.AddLevelDialogStandard(welt, optionen, "01016");
    return true;
}
