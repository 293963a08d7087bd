/*
 * Sets the world's quit flag when the command runs, and does nothing without a world.
 */
#include "ui/CQKmmndSpielEnde.h"

#include "game/CQTamerixWelt.h"

CQKmmndSpielEnde::CQKmmndSpielEnde() {
    KlassenName = "CQKmmndSpielEnde";
}

CQKmmndSpielEnde::CQKmmndSpielEnde(uint32_t faellig) : CQKmmndSpielEnde() { lFaellig = faellig; }

void CQKmmndSpielEnde::AusfuhrenWelt(CQTamerixWelt* welt) {
    if (welt) welt->bBeenden = true;
}
