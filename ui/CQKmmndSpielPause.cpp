#include "ui/CQKmmndSpielPause.h"

#include "base/CQBinStream.h"
#include "game/CQTamerixWelt.h"

CQKmmndSpielPause::CQKmmndSpielPause() {
    KlassenName = "CQKmmndSpielPause";
    lCode = Code;
}

CQKmmndSpielPause::CQKmmndSpielPause(uint32_t faellig, bool pause) : CQKmmndSpielPause() {
    lFaellig = faellig;
    bPause = pause;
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
    if (welt) welt->SetzPause(bPause);
}
