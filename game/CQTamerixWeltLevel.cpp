// The world's creation of a level's play area.

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "game/CQAreaEinstellungen.h"
#include "game/CQTamerixWelt.h"

CQTamerixArea* CQTamerixWelt::NeueArea(const CQAreaEinstellungen& werte) {
    lPartei = werte.lPartei;
    const CQPunkt null(0.0, 0.0);
    auto* area = new CQTamerixArea(this, 0, true, werte.bSichtbar, werte.dMassstab, null,
                                   werte.ptFeldGroesse, werte.ptFensterUrsprung,
                                   werte.ptFensterGroesse, werte.sLevelFertig,
                                   werte.bUnTreibstoff, werte.bUnMunition, 0.0);
    CQTamerixAreaObj* obj = area->HolAreaObj();
    if (obj) {
        if (!pSpielFelder)
            pSpielFelder = new CQSpielFeldListe;
        else if (werte.bNeu)
            SetzSpielFeld(nullptr);
        SetzSpielFeld(area);
        SetzSpielFeld(area);
    }
    if (werte.lAreaMobil > 0) {
        bMitAreaMobil = true;
        sAreaMobil = werte.sAreaMobilTyp;
        lStartPosition = werte.lStartPosition;
        if (obj) obj->AddAreaMobil(werte.sAreaMobilTyp);
    }
    if (!obj) {
        delete area;
        return nullptr;
    }
    return area;
}
