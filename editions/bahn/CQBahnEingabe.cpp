/*
 * Forwards both calls to the device objects with fixed flags and keeps no state.
 */
#include "editions/bahn/CQBahnEingabe.h"

#include "ui/CQMaus.h"
#include "ui/CQTastaturImSpiel.h"

bool CQBahnEingabe::Aktualisiere(CQMaus& maus) const {
    return maus.Aktualisiere(false);
}

bool CQBahnEingabe::Befehle(CQTastaturImSpiel& tastatur, CQBefehle& tabelle) const {
    return tastatur.BefehleGrund(tabelle, true);
}
