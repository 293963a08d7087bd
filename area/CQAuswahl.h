#pragma once
// Selection tools of an object registry; the tools join with the mouse input.
// Stands in for the selection: an active switch and the selected ids, which
// only a caller sets, and the switching of the bearing, guide-line and
// gravity flight-path and hyper-jump target tools with the world's mode;
// it draws nothing.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"

class CQTamerixAreaObj;

class CQAuswahl : public CQObjekt {
public:
    explicit CQAuswahl(CQTamerixAreaObj* besitzer = nullptr) : pBesitzer(besitzer) { KlassenName = "CQAuswahl"; }

    void SetzBesitzer(CQTamerixAreaObj* besitzer) { pBesitzer = besitzer; }
    CQTamerixAreaObj* GibBesitzer() const { return pBesitzer; }

    bool IstAktiv() const { return bAktiv != 0; }
    void SetzAktiv(bool an) { bAktiv = an ? 1 : 0; }
    void AddId(uint32_t id) { aIds.push_back(id); }
    bool Enthaelt(uint32_t id) const { return std::find(aIds.begin(), aIds.end(), id) != aIds.end(); }

    // Tool switches (1 on, anything else off). On: the world's mode 8
    // (bearing, guide line) or 9 (flight path), the mouse pointer shown and
    // the play field's selection setting 0, the earlier pointer switch and
    // setting kept. Off: those back and mode 1. Only the tool's own state
    // changes in an area without editor panels.
    void SchaltPeilMessung(uint8_t an);
    void SchaltLeitLinie(uint8_t an);
    void SchaltGravFlugbahn(uint8_t an);
    // The hyper-jump target tool: mode 10.
    void SchaltHyperSprungZiel(uint8_t an);
    bool IstHyperSprungZiel() const { return bHyperSprungZiel != 0; }
    // Stands in for removing the guide line or bearing of the object under
    // the mouse: does nothing.
    void EntferneUnterMaus() {}

    // Bearing and guide-line tool: 0 off, 1 choose the source, 2 the target.
    int32_t GibSchritt() const { return lQuelleZiel; }
    void SetzSchritt(int32_t schritt) { lQuelleZiel = schritt; }
    bool IstLeitLinie() const { return bLeitLinie != 0; }
    uint32_t GibQuelleId() const { return lQuelleId; }
    void SetzQuelleId(uint32_t id) { lQuelleId = id; }
    uint32_t GibZielId() const { return lZielId; }
    void SetzZielId(uint32_t id) { lZielId = id; }
    // Above 0 while the flight-path tool takes picks.
    int32_t GibFlugbahnZahl() const { return lFlugbahnZahl; }
    void SetzFlugbahnZahl(int32_t zahl) { lFlugbahnZahl = zahl; }
    bool IstFadenkreuz() const { return bFadenkreuz != 0; }
    // The crosshair alone, as the editor's placing shows it.
    void SetzFadenkreuz(bool an) { bFadenkreuz = an ? 1 : 0; }

    // The zoom rectangle the mouse pick draws with clicks in empty space:
    // the first point switch (also set while a tool is on), the toggle that
    // waits for the second corner, the second point switch and both
    // corners in screen pixels.
    bool IstPunkt1() const { return bPunkt1 != 0; }
    void SetzPunkt1(bool an) { bPunkt1 = an ? 1 : 0; }
    bool IstPunktWechsel() const { return bPunktWechsel != 0; }
    void SetzPunktWechsel(bool an) { bPunktWechsel = an ? 1 : 0; }
    bool IstPunkt2() const { return bPunkt2 != 0; }
    void SetzPunkt2(bool an) { bPunkt2 = an ? 1 : 0; }
    const CQPunkt& GibEcke1() const { return ptEcke1; }
    const CQPunkt& GibEcke2() const { return ptEcke2; }
    void SetzEcke1(const CQPunkt& p) { ptEcke1 = p; }
    void SetzEcke2(const CQPunkt& p) { ptEcke2 = p; }
    // Stands in for one frame of the tool overlay: draws nothing.
    void ZeichneWerkzeug() {}

private:
    // The switching shared by the tools, after their own state is set.
    void Schalte(bool an, int32_t modus);

    CQTamerixAreaObj* pBesitzer = nullptr;  // not owned
    std::vector<uint32_t> aIds;             // not stored
    uint8_t bAktiv = 0;                     // not stored
    uint8_t bCursorMerk = 0;                // pointer shown before a tool went on
    uint8_t bFadenkreuz = 0;
    uint8_t bHyperSprungZiel = 0;
    uint8_t bPunkt1 = 0;
    uint8_t bPunktWechsel = 0;
    uint8_t bPunkt2 = 0;
    uint8_t bLeitLinie = 0;
    int32_t lQuelleZiel = 0;
    int32_t lFlugbahnZahl = 0;
    int32_t lAuswahlMerk = 0;               // the field's selection setting before a tool went on
    uint32_t lQuelleId = 0;
    uint32_t lZielId = 0;
    CQPunkt ptEcke1;
    CQPunkt ptEcke2;
};
