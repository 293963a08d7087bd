#include "area/CQKmmndBefehl.h"

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQBefehle.h"

CQKmmndBefehl::CQKmmndBefehl() {
    KlassenName = "CQKmmndBefehl";
}

CQKmmndBefehl::CQKmmndBefehl(uint32_t faellig, int32_t befehlNr) : CQKmmndBefehl() {
    lFaellig = faellig;
    lBefehlNr = befehlNr;
}

void CQKmmndBefehl::Speichern(CQBinOStream& os) const {
    CQaKmmnd::Speichern(os);
    Schreibe(os, lBefehlNr);
}

void CQKmmndBefehl::Laden(CQBinIStream& is) {
    CQaKmmnd::Laden(is);
    Lese(is, lBefehlNr);
}

void CQKmmndBefehl::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    if (lBefehlNr < 0 || lBefehlNr >= CQBefehle::BefehlZahl) return;
    CQTamerixArea* area = areaObj ? areaObj->HolArea() : nullptr;
    CQTamerixWelt* welt = area ? area->HolWelt() : nullptr;
    CQBefehle* befehle = welt ? welt->HolBefehle() : nullptr;
    if (befehle) befehle->SetzeSkriptBefehl(lBefehlNr);
}
