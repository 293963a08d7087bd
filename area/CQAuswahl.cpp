/*
 * Switches the selection tools on and off and removes measurements under the mouse. A switch sets
 * its own step counter, clears its picked id and then leaves the shared part to Schalte, which
 * changes pointer, selection setting and world mode. The step counters set here decide which tool
 * the overlay draws.
 */
#include "area/CQAuswahl.h"

#include <utility>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQPeilMess.h"
#include "physics/CQPeilMessung.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"

// The ids and their active switch move into a fresh object first, so the assignment brings them
// back while everything else is overwritten. The owner becomes null too and has to be set again.
void CQAuswahl::Ruecksetzen() {
    CQAuswahl frisch;
    frisch.aIds.swap(aIds);
    frisch.bAktiv = bAktiv;
    *this = std::move(frisch);
}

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
    // Off is never refused: a craft lost while the tool is on must not
    // keep the world in its mode.
    if (an == 1) {
        CQAreaMbl* spieler = pBesitzer ? pBesitzer->HolAreaMobil() : nullptr;
        if (!spieler) return;
        if (!spieler->GibSprung()) {
            spieler->Melde(CQString("Keine <GravSprungSpule> vorhanden!"));
            return;
        }
    }
    lSprungZiel = an == 1 ? 1 : 0;
    lQuelleId = 0;
    Schalte(an == 1, CQTamerixWelt::ModusSprungZielWerkzeug);
}

void CQAuswahl::Schalte(bool an, int32_t modus) {
    CQTamerixArea* area = pBesitzer ? pBesitzer->HolArea() : nullptr;
    if (!area || !area->GibEingaben()) return;
    CQTamerixWelt* welt = area->HolWelt();
    CQMausImSpiel* maus = welt && welt->HolBefehle() ? welt->HolBefehle()->GibMaus() : nullptr;
    if (an) {
        // Pointer state and selection setting are read before they are changed below. In the other
        // order, switching off would restore the tool's own values instead of the earlier ones.
        bCursorMerk = maus && maus->IstCursorSichtbar() ? 1 : 0;
        bFadenkreuz = 1;
        bPunkt1 = 1;
        lMausMerk = maus ? maus->GibCursorId() : 0;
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

// Id 0 stands for no object under the mouse, and it is also what a missing owner yields, so
// pBesitzer is dereferenced only when it exists.
void CQAuswahl::EntferneUnterMaus() {
    const uint32_t id = pBesitzer ? pBesitzer->GibMausObjekt() : 0;
    CQMobile* objekt = id != 0 ? pBesitzer->FindeNr(id) : nullptr;
    if (objekt) {
        if (objekt->GibLeitLinie()) {
            objekt->LoescheLeitLinie();
        } else if (auto* peilung = dynamic_cast<CQPeilMessung*>(pBesitzer->HolPeilMessung())) {
            // NimmErste hands the measurement over to the caller, which has to delete it here.
            delete peilung->NimmErste(id);
        }
    }
    SchaltPeilMessung(0);
}
