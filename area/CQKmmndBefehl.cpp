/*
 * Presses the stored slot of the world's input table; a missing registry, area, world or table
 * ends the run without effect.
 */
#include "area/CQKmmndBefehl.h"

#include "game/CQTamerixWelt.h"
#include "ui/CQBefehle.h"

void CQKmmndBefehl::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    if (lBefehlNr < 0 || lBefehlNr >= CQBefehle::BefehlZahl) return;
    CQTamerixWelt* welt = kmmnd::WeltVon(areaObj);
    CQBefehle* befehle = welt ? welt->HolBefehle() : nullptr;
    if (befehle) befehle->SetzeSkriptBefehl(lBefehlNr);
}
