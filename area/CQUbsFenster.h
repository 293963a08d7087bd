#pragma once
// The overview window: a small second view of the play area in a rectangle
// of the game window, at its own coarser zoom. Its own field geometry comes
// from the field base; the owner area is not stored and is set again by the
// area.

#include <cstdint>

#include "area/CQTamerixFeld.h"
#include "base/CQFeldStrom.h"
#include "base/CQPkListe.h"

class CQAreaGrv;
class CQAreaMbl;
class CQTamerixArea;
class CQZeichnen;

class CQUbsFenster : public MitFeldern<CQUbsFenster, CQTamerixFeld> {
public:
    // Class factory: the field defaults.
    CQUbsFenster();
    // The field with geometry.
    CQUbsFenster(CQTamerixWelt* welt, bool aktiv, double massstab, const CQPunkt& feldUrsprung,
                 const CQPunkt& feldGroesse, const CQPunkt& bildUrsprung,
                 const CQPunkt& bildGroesse, const CQString& fertigText);
    ~CQUbsFenster() override;

    // Class name, no owner, the switches on (ZEIGA1 stays as it is).
    void Initialisiere();

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lUbsArt);
        f(s.bTrefferTest);
        f(s.bGrvZeigen);
        f(s.bMblZeigen);
        f(s.bReserveU);
        f(s.bObjekteZeigen);
        f(s.bZeigA1);
    }

    // Strictly inside the screen rectangle (pixels), and only while the
    // hit-test switch is set.
    bool IstImFenster(const CQPunkt& punkt) const;
    // 16 pixels from the left and the bottom edge of the drawing window.
    void SetzLinksUnten();
    // Arms the hit test, then draws the window's border, the main view's
    // rectangle, the objects around the main view as dots, the player's
    // craft as an arrow (ZEIGA1) and the two scale texts.
    void Zeichne();

    void SetzArea(CQTamerixArea* area) { pArea = area; }
    CQTamerixArea* HolArea() const { return pArea; }
    int32_t GibUbsArt() const { return lUbsArt; }
    void SetzUbsArt(int32_t art) { lUbsArt = art; }
    bool IstTrefferTest() const { return bTrefferTest != 0; }
    void SetzTrefferTest(bool an) { bTrefferTest = an ? 1 : 0; }
    bool IstGrvZeigen() const { return bGrvZeigen != 0; }
    void SetzGrvZeigen(bool an) { bGrvZeigen = an ? 1 : 0; }
    bool IstMblZeigen() const { return bMblZeigen != 0; }
    void SetzMblZeigen(bool an) { bMblZeigen = an ? 1 : 0; }
    bool IstReserve() const { return bReserveU != 0; }
    void SetzReserve(bool an) { bReserveU = an ? 1 : 0; }
    bool IstObjekteZeigen() const { return bObjekteZeigen != 0; }
    void SetzObjekteZeigen(bool an) { bObjekteZeigen = an ? 1 : 0; }
    bool IstZeigA1() const { return bZeigA1 != 0; }
    void SetzZeigA1(uint8_t an) { bZeigA1 = an; }

private:
    // The dots of the bodies and craft, shifted by versatz (pixels).
    void ZeichneGrvPunkte(CQZeichnen* zeichnen, const CQPunkt& versatz);
    void ZeichneMblPunkte(CQZeichnen* zeichnen, const CQPunkt& versatz);
    // The player's craft as an arrow in the middle of the window.
    void ZeichnePfeil(CQZeichnen* zeichnen);
    // The window point of a field point shifted by versatz, rounded.
    CQPunkt PunktImFenster(const CQPunkt& feldPunkt, const CQPunkt& versatz) const;

    CQTamerixArea* pArea = nullptr;  // not owned, not stored
    int32_t lUbsArt = 0;             // the play field's overview setting; stored only
    uint8_t bTrefferTest = 1;        // IstImFenster answers only while set
    uint8_t bGrvZeigen = 1;          // celestial bodies
    uint8_t bMblZeigen = 1;          // craft
    uint8_t bReserveU = 1;
    uint8_t bObjekteZeigen = 1;      // bodies and craft at all
    uint8_t bZeigA1 = 0;             // the player's craft as an arrow
    CQPkListe aPfeil;                // the arrow's points, kept between frames; not stored
};
