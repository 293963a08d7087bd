#pragma once
// The play area in which a level runs: a play field that owns its object
// registry and holds the level's physics and display settings. Bodies,
// physics and the area's other parts come with their subsystems; for now an
// area has an empty registry and its frame step only counts its frames.

#include <cstdint>

#include "area/CQTamerixSpielFeld.h"

class CQTamerixAreaObj;

class CQTamerixArea : public CQTamerixSpielFeld {
public:
    // Class factory: defaults, no parts.
    CQTamerixArea();
    // The initial area of a new world: the field geometry, then the parts
    // (with a world). The area does not run.
    CQTamerixArea(CQTamerixWelt* welt, bool aktiv, double massstab, const CQPunkt& feldUrsprung,
                  const CQPunkt& feldGroesse, const CQPunkt& bildUrsprung,
                  const CQPunkt& bildGroesse, const CQString& fertigText);
    // A level's area: as above, with the field number and the runs switch.
    CQTamerixArea(CQTamerixWelt* welt, const int& feldNummer, const bool& laeuft, bool aktiv,
                  double massstab, const CQPunkt& feldUrsprung, const CQPunkt& feldGroesse,
                  const CQPunkt& bildUrsprung, const CQPunkt& bildGroesse,
                  const CQString& fertigText, const bool& unTreibstoff, const bool& unMunition,
                  const double& vgFaktor);
    // Deletes the parts.
    ~CQTamerixArea() override;

    void Initialisiere() override;
    // Nothing without a world; else as the play field, then the parts.
    void SetzWelt(CQTamerixWelt* welt) override;
    // Zoom requests above 4 are taken as 4.
    void SetzMassstab(const double& massstab) override;
    // Frames back to 0.
    void RuecksetzZeit() override;
    // Nothing without a registry or while the area does not run; otherwise
    // counts the frame unless ruhig (4294967295 is followed by 1).
    bool FrameSchritt(const bool& ruhig) override;
    // Head-up texts and field edges: nothing yet.
    void ZeichneInfo(CQZeichnen* zeichnen, const bool& ruhig) override;
    void Zeichne(CQZeichnen* zeichnen, const bool& ruhig) override;
    // The registry's interaction pass; false without a registry.
    bool Wechselwirkung() override;
    int32_t GibDarstellungsTyp() const override { return lDarstellungsTyp; }

    // Creates the missing parts; nothing while the world is null.
    void ErzeugeTeile();

    CQTamerixAreaObj* HolAreaObj() const { return pAreaObj; }
    // No overview window yet.
    bool HatUbsFenster() const { return false; }
    bool IstUbsFensterAktiv() const { return false; }

    bool IstGravFeldAn() const { return bGravFeld != 0; }
    void SetzGravFeld(bool an) { bGravFeld = an ? 1 : 0; }
    bool IstUnTreibstoff() const { return bUnTreibstoff != 0; }
    bool IstUnMunition() const { return bUnMunition != 0; }

private:
    void InitialisiereArea();

    CQTamerixAreaObj* pAreaObj = nullptr;  // owned
    int32_t lDarstellungsTyp = 0;          // 0 ordinary view ... 4
    uint8_t bGravFeld = 0;                 // gravity-field display
    uint8_t bUnTreibstoff = 0;
    uint8_t bUnMunition = 0;
};
