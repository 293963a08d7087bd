#pragma once
// One bearing measurement between two objects of a play field: distance,
// bearing, relative motion, pull, orbit type and landing data, recomputed
// each frame, and its display.

#include <cstdint>

#include "base/CQFeldStrom.h"
#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQMobile;
class CQTamerixArea;
class CQTamerixAreaObj;

class CQPeilMess : public MitFeldern<CQPeilMess, CQObjekt> {
public:
    CQPeilMess();
    CQPeilMess(uint32_t id1, int32_t art1, uint32_t id2, int32_t art2);

    // 8 bytes, 9 integers, 33 reals, 5 texts, 11 points.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.bGezeigt);
        f(s.bReserve);
        f(s.bLandung);
        f(s.bDirektAnflug);
        f(s.bWeitWeg);
        f(s.bBereichGezeigt);
        f(s.bUmkehrpunkt);
        f(s.bZielErreicht);
        f(s.lId1);
        f(s.lId2);
        f(s.lArt1);
        f(s.lArt2);
        f(s.lLaufZeit);
        f(s.lFlugZeit);
        f(s.lBahnTyp);
        f(s.lStriche);
        f(s.lZaehler);
        f(s.dRichtung1);
        f(s.dRichtung2);
        f(s.dVg1);
        f(s.dVg2);
        f(s.dMasse1);
        f(s.dMasse2);
        f(s.dDistanz);
        f(s.dPeilung);
        f(s.dScherVg);
        f(s.dQuerVg);
        f(s.dNahVg);
        f(s.dScherRi);
        f(s.dRichtung1Grad);
        f(s.dGravKraft);
        f(s.dGravA);
        f(s.dUmlaufVg);
        f(s.dAbweichung);
        f(s.dSeite);
        f(s.dAnflugRadius);
        f(s.dLandeVg);
        f(s.dLandeRi);
        f(s.dRueckPeilung);
        f(s.dOberflGravA);
        f(s.dSchubA);
        f(s.dGleichRadius);
        f(s.dHoehe);
        f(s.dReiseVg);
        f(s.dReiseBeschl);
        f(s.dReiseBrems);
        f(s.dReiseWeg);
        f(s.dReiseZeit);
        f(s.dReiseKw);
        f(s.dReiseTw);
        f(s.sMarke);
        f(s.sPeilung);
        f(s.sBahnName);
        f(s.sBahnTyp);
        f(s.sLandeDaten);
        f(s.ptVon);
        f(s.ptNach);
        f(s.ptMarke);
        f(s.ptMarke2);
        f(s.ptZiel);
        f(s.ptReise1);
        f(s.ptReise2);
        f(s.ptReise3);
        f(s.ptReise4);
        f(s.ptReise5);
        f(s.ptReise6);
    }

    // The per-frame computation with the landing step; false when it did
    // nothing (no registry, cleared ids, an object not found).
    bool LandeDaten(CQTamerixAreaObj* objekte);

    // Line, ring, ticks, compass and readouts (or the landing view); fenster
    // is the frame's shared window point, n the window index, gruppe the
    // group count.
    void ZeigeFenster(CQTamerixAreaObj* objekte, CQPunkt& fenster, int32_t n, int32_t gruppe,
                      bool mehrere);
    // Zooms in once so that both objects fit.
    void ZeigeMessBereich(CQTamerixArea* area);
    // The trip supervision; false unless a trip was laid into the fields.
    bool PruefeAnkunft(CQTamerixAreaObj* objekte);
    // The landing view about the celestial body.
    void ZeichnePfeil(CQTamerixAreaObj* objekte);

    uint8_t bGezeigt = 0;
    uint8_t bLandung = 0;
    uint8_t bDirektAnflug = 0;
    uint8_t bWeitWeg = 0;
    uint8_t bReserve = 1;
    uint8_t bBereichGezeigt = 0;
    uint8_t bUmkehrpunkt = 0;
    uint8_t bZielErreicht = 0;
    uint32_t lId1 = 0;
    uint32_t lId2 = 0;
    int32_t lArt1 = -1;
    int32_t lArt2 = -1;
    int32_t lLaufZeit = 0;
    int32_t lFlugZeit = 0;
    int32_t lBahnTyp = 0;
    int32_t lStriche = 0;
    int32_t lZaehler = 0;
    double dRichtung1 = 0.0;
    double dRichtung2 = 0.0;
    double dVg1 = 0.0;
    double dVg2 = 0.0;
    double dMasse1 = 0.0;
    double dMasse2 = 0.0;
    double dDistanz = 0.0;
    double dPeilung = 0.0;
    double dScherVg = 0.0;
    double dQuerVg = 0.0;
    double dNahVg = 0.0;
    double dScherRi = 0.0;
    double dRichtung1Grad = 0.0;
    double dGravKraft = 0.0;
    double dGravA = 0.0;
    double dUmlaufVg = 0.0;
    double dAbweichung = 0.0;
    double dSeite = 0.0;
    double dAnflugRadius = 0.0;
    double dLandeVg = 0.0;
    double dLandeRi = 0.0;
    double dRueckPeilung = 0.0;
    double dOberflGravA = 0.0;
    double dSchubA = 0.0;
    double dGleichRadius = 0.0;
    double dHoehe = 0.0;
    // Trip fields: stored and loaded, filled by nothing.
    double dReiseVg = 0.0;
    double dReiseBeschl = 0.0;
    double dReiseBrems = 0.0;
    double dReiseWeg = 0.0;
    double dReiseZeit = 0.0;
    double dReiseKw = 0.0;
    double dReiseTw = 0.0;
    CQString sMarke;
    CQString sPeilung;
    CQString sBahnTyp;
    CQString sBahnName;
    CQString sLandeDaten;
    CQPunkt ptVon;
    CQPunkt ptNach;
    CQPunkt ptMarke;
    CQPunkt ptMarke2;
    CQPunkt ptZiel;
    CQPunkt ptReise1;
    CQPunkt ptReise2;
    CQPunkt ptReise3;
    CQPunkt ptReise4;
    CQPunkt ptReise5;
    CQPunkt ptReise6;

private:
    // The landing step, after the texts; the same objects and info switch.
    void LandeSchritt(CQTamerixAreaObj* objekte, CQMobile* o1, CQMobile* o2, CQMobile* m1,
                      CQMobile* m2, bool info, bool texte);
    void Zeichne(CQTamerixAreaObj* objekte, CQMobile* o1, CQMobile* o2, CQPunkt& fenster,
                 int32_t n, int32_t gruppe, bool mehrere);
    void ZeigeWerte(CQTamerixAreaObj* objekte, CQMobile* o1, CQMobile* o2, CQPunkt& fenster,
                    int32_t n, bool mehrere, uint8_t textFarbe, const CQPunkt& v,
                    const CQPunkt& e, const CQPunkt& d);
};
