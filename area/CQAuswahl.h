#pragma once
// The selection tools of an object registry: the crosshair through the
// mouse, the zoom rectangle drawn with two clicks, the bearing and
// guide-line tool (source, then target), the gravity flight-path tool and
// the hyper-jump target tool. It switches them together with the world's
// input mode and the mouse pointer, draws their overlay and is stored with
// the registry.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/CQFeldStrom.h"
#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/Geometrie.h"

class CQTamerixAreaObj;
class CQZeichnen;

class CQAuswahl : public MitFeldern<CQAuswahl, CQObjekt> {
public:
    explicit CQAuswahl(CQTamerixAreaObj* besitzer = nullptr) : pBesitzer(besitzer) {
        KlassenName = "CQAuswahl";
    }

    // Class name, no owner, everything 0, ring angle π/4, the points at
    // the origin; the selection the body drawing reads stays.
    void Ruecksetzen();
    // After the object part: six bytes, eight 32-bit values, two doubles,
    // four points. Laden leaves mode, pointer and selection setting alone.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.bCursorMerk);
        f(s.bFadenkreuz);
        f(s.bPunkt1);
        f(s.bPunktWechsel);
        f(s.bPunkt2);
        f(s.bLeitLinie);
        f(s.lQuelleZiel);
        f(s.lFlugbahnZahl);
        f(s.lSprungZiel);
        f(s.lFrameZahl);
        f(s.lMausMerk);
        f(s.lAuswahlMerk);
        f(s.lQuelleId);
        f(s.lZielId);
        f(s.dRingWinkel);
        f(s.dRingPuls);
        f(s.ptStart);
        f(s.ptSprungZiel);
        f(s.ptEcke1);
        f(s.ptEcke2);
    }

    void SetzBesitzer(CQTamerixAreaObj* besitzer) { pBesitzer = besitzer; }
    CQTamerixAreaObj* GibBesitzer() const { return pBesitzer; }

    // The selection the body drawing reads; neither is stored.
    bool IstAktiv() const { return bAktiv != 0; }
    void SetzAktiv(bool an) { bAktiv = an ? 1 : 0; }
    void AddId(uint32_t id) { aIds.push_back(id); }
    bool Enthaelt(uint32_t id) const { return std::find(aIds.begin(), aIds.end(), id) != aIds.end(); }

    // Tool switches (1 on, anything else off). On: the world's mode 8
    // (bearing, guide line), 9 (flight path) or 10 (jump target), the
    // pointer shown and the play field's selection setting 0, the earlier
    // pointer switch, mouse value and setting kept. Off: those back and
    // mode 1, whether a tool was on or not. In an area without editor
    // panels only the tool's own state changes.
    void SchaltPeilMessung(uint8_t an);
    void SchaltLeitLinie(uint8_t an);
    void SchaltGravFlugbahn(uint8_t an);
    // On: nothing without a player's craft; without a jump drive a message
    // to the craft and the tool stays off.
    void SchaltHyperSprungZiel(uint8_t an);
    bool IstHyperSprungZiel() const { return lSprungZiel > 0; }
    // The guide line of the object under the mouse goes, else its first
    // bearing measurement; then the bearing tool is off.
    void EntferneUnterMaus();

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
    void SetzFadenkreuz(uint8_t an) { bFadenkreuz = an; }
    // The jump target in field units, as the overlay found it last.
    const CQPunkt& GibSprungZiel() const { return ptSprungZiel; }
    void SetzSprungZiel(const CQPunkt& p) { ptSprungZiel = p; }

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

    uint32_t GibFrameZahl() const { return lFrameZahl; }
    void SetzFrameZahl(uint32_t zahl) { lFrameZahl = zahl; }
    double GibRingWinkel() const { return dRingWinkel; }
    void SetzRingWinkel(double w) { dRingWinkel = w; }
    double GibRingPuls() const { return dRingPuls; }
    void SetzRingPuls(double p) { dRingPuls = p; }

    // One frame of the overlay: the animation, then the parts of what is
    // on. Without owner it draws nothing.
    void ZeichneWerkzeug();
    void ZeichneFadenkreuz();
    void ZeichneMausQuadrat();
    void ZeichneAufziehRahmen();
    void ZoomeAufRahmen();
    void ZeichnePeilWerkzeug();
    void ZeichneGravFlugbahnWerkzeug();
    void ZeichneHyperSprungWerkzeug();
    // The ring with four ticks around the object; its screen point, the
    // origin when the id is not found.
    CQPunkt ZeichneObjektRing(uint32_t id, uint8_t farbe, uint8_t stil, double winkel, double puls,
                              CQZeichnen* zeichnen);

private:
    // The switching shared by the tools, after their own state is set.
    void Schalte(bool an, int32_t modus);
    CQZeichnen* Zeichnen() const;
    CQPunkt MausPunkt() const;
    // The mouse point less (8, 8), rounded.
    CQPunkt TextPunkt() const;

    CQTamerixAreaObj* pBesitzer = nullptr;  // not owned, not stored
    std::vector<uint32_t> aIds;             // not stored
    uint8_t bAktiv = 0;                     // not stored
    uint8_t bCursorMerk = 0;                // pointer shown before a tool went on
    uint8_t bFadenkreuz = 0;
    uint8_t bPunkt1 = 0;
    uint8_t bPunktWechsel = 0;
    uint8_t bPunkt2 = 0;
    uint8_t bLeitLinie = 0;
    int32_t lQuelleZiel = 0;
    int32_t lFlugbahnZahl = 0;
    int32_t lSprungZiel = 0;
    uint32_t lFrameZahl = 0;
    int32_t lMausMerk = 0;                  // kept, read nowhere
    int32_t lAuswahlMerk = 0;               // the field's selection setting before a tool went on
    uint32_t lQuelleId = 0;
    uint32_t lZielId = 0;
    double dRingWinkel = kPi / 4.0;
    double dRingPuls = 0.0;
    CQPunkt ptStart;
    CQPunkt ptSprungZiel;
    CQPunkt ptEcke1;
    CQPunkt ptEcke2;
};
