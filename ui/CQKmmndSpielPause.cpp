#include "ui/CQKmmndSpielPause.h"

#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"

CQKmmndSpielPause::CQKmmndSpielPause(uint32_t faellig, bool pause) : CQKmmndSpielPause() {
    lFaellig = faellig;
    bPause = pause ? 1 : 0;
}

void CQKmmndSpielPause::AusfuhrenWelt(CQTamerixWelt* welt) {
    if (!welt) return;
    welt->SetzPause(bPause != 0);
    if (CQZeichnen* zeichnen = welt->GibZeichnen()) zeichnen->RuckSetzen();
}
