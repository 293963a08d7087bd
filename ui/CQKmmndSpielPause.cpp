#include "ui/CQKmmndSpielPause.h"

#include "base/CQBinStream.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"

CQKmmndSpielPause::CQKmmndSpielPause() {
    KlassenName = "CQKmmndSpielPause";
}

CQKmmndSpielPause::CQKmmndSpielPause(uint32_t faellig, bool pause) : CQKmmndSpielPause() {
    lFaellig = faellig;
    bPause = pause ? 1 : 0;
}

void CQKmmndSpielPause::Speichern(CQBinOStream& os) const {
    CQwKmmnd::Speichern(os);
    Schreibe(os, bPause);
}

void CQKmmndSpielPause::Laden(CQBinIStream& is) {
    CQwKmmnd::Laden(is);
    Lese(is, bPause);
}

void CQKmmndSpielPause::AusfuhrenWelt(CQTamerixWelt* welt) {
    if (!welt) return;
    welt->SetzPause(bPause != 0);
    if (CQZeichnen* zeichnen = welt->GibZeichnen()) zeichnen->RuckSetzen();
}
