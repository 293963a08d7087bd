/*
 * Small helpers for a craft's steps, each of which copes with the part it asks for being absent.
 */
#include "tasks/AfgbMobil.h"

#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTank.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQMobile.h"
#include "physics/CQNaheObjekte.h"

double AfgbZufallsAnteil(const CQMobile& m) {
    CQTamerixWelt* welt = m.HolWelt();
    // Each call moves the ring on, so an extra call changes what later callers draw.
    return welt && welt->HolZufall() ? welt->HolZufall()->Naechster() : 0.0;
}

double AfgbFuellung(const CQAreaMblTank* tank) {
    // The capacity test also keeps the division from meeting zero.
    return tank && tank->GibKapazitaet() > 0.0 ? tank->GibInhalt() / tank->GibKapazitaet() : 0.0;
}

uint32_t AfgbNotierterFeind(const CQMobile& m) {
    const CQNaheObjekte* nahe = m.GibNaheObjekte();
    return nahe ? nahe->lNaechsterFeind : 0;
}

void AfgbTreibWerkAus(CQAreaMbl& m) {
    CQAreaMblTreibWerk* werk = m.GibTreibWerk();
    if (werk && werk->IstAn()) werk->Aus();
}
