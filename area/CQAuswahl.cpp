#include "area/CQAuswahl.h"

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

void CQAuswahl::Ruecksetzen() {
    KlassenName = "CQAuswahl";
    pBesitzer = nullptr;
    bCursorMerk = bFadenkreuz = bPunkt1 = bPunktWechsel = bPunkt2 = bLeitLinie = 0;
    lQuelleZiel = lFlugbahnZahl = lSprungZiel = 0;
    lFrameZahl = 0;
    lMausMerk = lAuswahlMerk = 0;
    lQuelleId = lZielId = 0;
    dRingWinkel = kPi / 4.0;
    dRingPuls = 0.0;
    ptStart = CQPunkt();
    ptSprungZiel = CQPunkt();
    ptEcke1 = CQPunkt();
    ptEcke2 = CQPunkt();
}

void CQAuswahl::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    for (uint8_t b : {bCursorMerk, bFadenkreuz, bPunkt1, bPunktWechsel, bPunkt2, bLeitLinie})
        Schreibe(os, b);
    Schreibe(os, lQuelleZiel);
    Schreibe(os, lFlugbahnZahl);
    Schreibe(os, lSprungZiel);
    Schreibe(os, lFrameZahl);
    Schreibe(os, lMausMerk);
    Schreibe(os, lAuswahlMerk);
    Schreibe(os, lQuelleId);
    Schreibe(os, lZielId);
    Schreibe(os, dRingWinkel);
    Schreibe(os, dRingPuls);
    for (const CQPunkt* p : {&ptStart, &ptSprungZiel, &ptEcke1, &ptEcke2}) p->Speichern(os);
}

void CQAuswahl::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    for (uint8_t* b : {&bCursorMerk, &bFadenkreuz, &bPunkt1, &bPunktWechsel, &bPunkt2, &bLeitLinie})
        Lese(is, *b);
    Lese(is, lQuelleZiel);
    Lese(is, lFlugbahnZahl);
    Lese(is, lSprungZiel);
    Lese(is, lFrameZahl);
    Lese(is, lMausMerk);
    Lese(is, lAuswahlMerk);
    Lese(is, lQuelleId);
    Lese(is, lZielId);
    Lese(is, dRingWinkel);
    Lese(is, dRingPuls);
    for (CQPunkt* p : {&ptStart, &ptSprungZiel, &ptEcke1, &ptEcke2}) p->Laden(is);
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

void CQAuswahl::EntferneUnterMaus() {
    const uint32_t id = pBesitzer ? pBesitzer->GibMausObjekt() : 0;
    CQMobile* objekt = id != 0 ? pBesitzer->FindeNr(id) : nullptr;
    if (objekt) {
        if (objekt->GibLeitLinie()) {
            objekt->LoescheLeitLinie();
        } else if (auto* peilung = dynamic_cast<CQPeilMessung*>(pBesitzer->HolPeilMessung())) {
            delete peilung->NimmErste(id);
        }
    }
    SchaltPeilMessung(0);
}
