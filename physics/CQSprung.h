#pragma once
// A craft's jump drive ("GSS"): stores jump energy charged from the craft's
// power plant, probes the nearest gravitator's field behind and ahead of the
// craft, searches a jump solution to the chosen target and takes the craft
// through hyperspace.

#include <cmath>
#include <cstdint>

#include "base/CQFeldStrom.h"
#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQAreaMbl;
class CQMobile;

class CQSprung : public MitFeldern<CQSprung, CQObjekt> {
public:
    // Search steps of one frame at most; ending there finds no solution.
    static constexpr int32_t kMaxSuchSchritte = 1000;

    CQSprung() { KlassenName = "CQSprung"; }
    // Defaults, the owner, the probes and the energy limits from its plant.
    explicit CQSprung(CQAreaMbl* besitzer);
    ~CQSprung() override { pBesitzer = nullptr; }

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.sName);
        f(s.sZusatz);
        f(s.ptZiel);
        f(s.ptSondeHinten);
        f(s.ptSondeVorn);
        f(s.ptAnkunft);
        f(s.ptAbsprung);
        f(s.ptAbsprung2);
        f(s.dSprungKonstante);
        f(s.dReserve1);
        f(s.dGravHintenX);
        f(s.dGravHintenY);
        f(s.dGravVornX);
        f(s.dGravVornY);
        f(s.dGravDifferenz);
        f(s.dGravMittel);
        f(s.dFluchtVg);
        f(s.dHyperVg);
        f(s.dSondenRichtung);
        f(s.dBahnRadius);
        f(s.dLaenge);
        f(s.dTangente);
        f(s.dTangentenWinkel);
        f(s.dWeitenFaktor);
        f(s.dWeite);
        f(s.dEnergieBedarf);
        f(s.dEnergie);
        f(s.dEnergieMax);
        f(s.dReserve2);
        f(s.dSprungWinkel);
        f(s.dSprungGrav);
        f(s.dSprungFluchtVg);
        f(s.dSprungDistanz);
        f(s.dSprungLoesung);
        f(s.dSprungHyperVg);
        f(s.dSprungEnergie);
        f(s.lHyperZeit);
        f(s.lSprungHyperZeit);
        f(s.bZielAktiv);
    }

    // Probes at the owner's rear and front, the field values cleared.
    void Ruecksetzen();
    // Energy as a share of the maximum; not bounded.
    void SetzeLadung(double anteil) { dEnergie = dEnergieMax * anteil; }
    // Adds the body's field at both probes while a target is set.
    void SondiereGravitation(const CQMobile* koerper);
    // Charging, search and field evaluation of one unpaused frame.
    void LadeEnergie();
    void BerechneSprungDaten();
    // Starts a jump, or refuses with a message when none is possible.
    void Springe();
    // Readouts beside the player's craft and its time in hyperspace.
    void InfoText();
    void PruefText();
    void HyperRaumZeitText();

    // The target tool: the chosen point, the search anew; off cancels.
    void SetzeZiel(const CQPunkt& ziel);
    void SetzeZielAktiv(bool an) { bZielAktiv = an ? 1 : 0; }
    bool IstZielAktiv() const { return bZielAktiv != 0; }

    void SetzeMobil(CQAreaMbl* besitzer) { pBesitzer = besitzer; }
    CQAreaMbl* GibMobil() const { return pBesitzer; }
    // The drive has no mass of its own; its energy weighs through c².
    double GibMasse() const { return 0.0; }
    double GibEnergie() const { return dEnergie; }

    CQString sName{"GSS"};
    CQString sZusatz{"At"};
    CQPunkt ptZiel;
    CQPunkt ptSondeHinten;
    CQPunkt ptSondeVorn;
    CQPunkt ptAnkunft;
    CQPunkt ptAbsprung;
    CQPunkt ptAbsprung2;
    double dSprungKonstante = std::cbrt(3.0);
    double dReserve1 = 1.0;
    double dGravHintenX = 0.0;
    double dGravHintenY = 0.0;
    double dGravVornX = 0.0;
    double dGravVornY = 0.0;
    double dGravDifferenz = 0.0;
    double dGravMittel = 0.0;
    double dFluchtVg = 0.0;
    double dHyperVg = 0.0;
    double dSondenRichtung = 0.0;
    double dBahnRadius = 0.0;
    double dLaenge = 0.0;
    double dTangente = 0.0;
    double dTangentenWinkel = 0.0;
    double dWeitenFaktor = 0.0;
    double dWeite = 0.0;
    double dEnergieBedarf = 0.0;
    double dEnergie = 0.0;
    double dEnergieMax = 0.0;
    double dReserve2 = 0.0;
    double dSprungWinkel = 0.0;
    double dSprungGrav = 0.0;
    double dSprungFluchtVg = 0.0;
    double dSprungDistanz = 0.0;
    double dSprungLoesung = -1.0;
    double dSprungHyperVg = 0.0;
    double dSprungEnergie = 0.0;
    uint32_t lHyperZeit = 0;
    uint32_t lSprungHyperZeit = 0;
    uint8_t bZielAktiv = 0;

private:
    // The owner's nearest gravitator; null without one.
    CQMobile* Gravitator() const;
    void Melde(const char* text);
    // Plain search results; the points go to the origin.
    void LoescheLoesungsPunkte();

    CQAreaMbl* pBesitzer = nullptr;  // not owned, not stored
    CQString sText;                  // readout buffer, not stored
};
