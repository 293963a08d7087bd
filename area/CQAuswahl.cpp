#include "area/CQAuswahl.h"

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQPeilMessung.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"

void CQAuswahl::SchaltPeilMessung(uint8_t an) {
    bLeitLinie = 0;
    lQuelleZiel = an == 1 ? 1 : 0;
    lQuelleId = lZielId = 0;
    if (an == 1 && pBesitzer && pBesitzer->HolArea() && pBesitzer->HolArea()->GibEingaben())
        pBesitzer->GibPeilMessung()->SetzeAnzeige(true);
    Schalte(an == 1, CQTamerixWelt::ModusPeilWerkzeug);
}

void CQAuswahl::SchaltLeitLinie(uint8_t an) {
    bLeitLinie = 1;
    lQuelleZiel = an == 1 ? 1 : 0;
    lQuelleId = lZielId = 0;
    Schalte(an == 1, CQTamerixWelt::ModusPeilWerkzeug);
}

void CQAuswahl::SchaltGravFlugbahn(uint8_t an) {
    lFlugbahnZahl = an == 1 ? 1 : 0;
    lQuelleId = 0;
    if (an == 1 && pBesitzer && pBesitzer->HolArea() && pBesitzer->HolArea()->GibEingaben())
        pBesitzer->GibGrvFlugbahn()->SetzeAktiv(true);
    Schalte(an == 1, CQTamerixWelt::ModusFlugbahnWerkzeug);
}

void CQAuswahl::SchaltHyperSprungZiel(uint8_t an) {
    bHyperSprungZiel = an == 1 ? 1 : 0;
    Schalte(an == 1, CQTamerixWelt::ModusSprungZielWerkzeug);
}

void CQAuswahl::Schalte(bool an, int32_t modus) {
    CQTamerixArea* area = pBesitzer ? pBesitzer->HolArea() : nullptr;
    if (!area || !area->GibEingaben()) return;
    CQTamerixWelt* welt = area->HolWelt();
    CQMausImSpiel* maus = welt && welt->HolBefehle() ? welt->HolBefehle()->GibMaus() : nullptr;
    if (an) {
        bCursorMerk = maus && maus->IstCursorSichtbar() ? 1 : 0;
        bFadenkreuz = 1;
        bPunkt1 = 1;
        lAuswahlMerk = area->GibAuswahlArt();
        if (maus) maus->ZeigCursor(true);
        area->SetzAuswahlArt(0);
        if (welt) welt->lSpielModus = modus;
        return;
    }
    bFadenkreuz = 0;
    bPunkt1 = 0;
    if (maus) maus->ZeigCursor(bCursorMerk != 0);
    area->SetzAuswahlArt(lAuswahlMerk);
    if (welt) welt->lSpielModus = CQTamerixWelt::ModusSpiel;
}
