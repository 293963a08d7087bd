#pragma once
// A craft of the play area.

#include <cstdint>

#include "craft/CQAreaMblTreibWerk.h"
#include "physics/CQMobile.h"

class CQAreaMblWaffen;

class CQAreaMbl : public CQMobile {
public:
    CQAreaMbl() { KlassenName = "CQAreaMbl"; }
    // A craft of the party and type; enters itself into the registry's craft
    // list once equipped.
    CQAreaMbl(CQTamerixArea* area, int32_t partei, const CQString& typName);
    ~CQAreaMbl() override;

    // The registry entry; nothing while the registry is not built.
    void TrageMblEin();

    // The player's craft.
    bool IstAreaMobil() const { return bAreaMobil != 0; }
    void SetzAreaMobil(bool an) { bAreaMobil = an ? 1 : 0; }

    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // Take-off: off the landing list of the body it rests on. A body that no
    // longer exists only clears the landed-on id.
    void Abheben();
    // Impact damage: changes the condition by the difference.
    void VerteileEnergie(double differenz);

    CQAreaMblTreibWerk* GibTreibWerk() const { return pTreibWerk; }
    CQAreaMblTreibWerk* ErzeugeTreibWerk();

    bool IstWrack() const { return bWrack != 0; }
    void SetzeWrack(bool an) { bWrack = an ? 1 : 0; }
    // Contact partner of the last craft-craft or ram result.
    uint32_t GibGerammt() const { return lGerammt; }
    void SetzeGerammt(uint32_t id) { lGerammt = id; }
    // Set by a hit in the collision phase; the damage model takes it up.
    bool IstTrefferAnforderung() const { return bTrefferAnforderung != 0; }
    void SetzeTrefferAnforderung(bool an) { bTrefferAnforderung = an ? 1 : 0; }

    // Weapons: range in field units, only when the craft has weapons.
    bool HatWaffen() const { return bWaffen != 0; }
    double GibWaffenReichweite() const { return dWaffenReichweite; }
    void SetzeWaffen(bool an, double reichweite) { bWaffen = an ? 1 : 0; dWaffenReichweite = reichweite; }

    // Frames left in a hyperspace jump; 0 while in the play field.
    uint32_t GibHyperRaumZeit() const { return lHyperRaumZeit; }
    void SetzeHyperRaumZeit(uint32_t frames) { lHyperRaumZeit = frames; }

    // Planet generator (type 1034): field switch and collector cooldown (frames).
    bool IstFeldAn() const { return IstAktivSchalter(); }
    void SetzeFeld(bool an) { SetzAktiv(an); }
    int32_t GibAbkuehlung() const { return lZeit2; }
    void SetzeAbkuehlung(int32_t frames) { lZeit2 = frames; }
    bool IstGefangen() const { return bGefangen != 0; }
    void SetzeGefangen(bool an) { bGefangen = an ? 1 : 0; }

    // Sum of the turns impacts gave a craft without free spin; the
    // orientation follows it when the switch is set.
    double GibStossDrehSumme() const { return dStossDrehSumme; }
    void SetzeStossDrehSumme(double summe) { dStossDrehSumme = summe; }
    bool IstWinkelFolgtStoss() const { return bWinkelFolgtStoss != 0; }
    void SetzeWinkelFolgtStoss(bool an) { bWinkelFolgtStoss = an ? 1 : 0; }

    // Stand-ins for the craft's steering: the course-following switch (the
    // craft turns toward its direction of motion while set), the to-scrap
    // switch (set when destruction spreads through a coupling) and the
    // reached switch; none of them is stored.
    bool IstKursFolgen() const { return bKursFolgen != 0; }
    void SetzeKursFolgen(bool an) { bKursFolgen = an ? 1 : 0; }
    bool IstZuSchrott() const { return bZuSchrott != 0; }
    void SetzeZuSchrott(bool an) { bZuSchrott = an ? 1 : 0; }
    bool IstErreicht() const { return bErreicht != 0; }
    void SetzeErreicht(bool an) { bErreicht = an ? 1 : 0; }
    // Turns the orientation toward the target (absolute, else relative to
    // the present orientation) by a limited step: the larger of the angle
    // left / 300 and the spin times the factor. Nothing while paused.
    void DreheZu(const bool& pause, const double& ziel, const double& faktor, const bool& absolut);

    // The weapons' fire commands; none until created.
    CQAreaMblWaffen* GibWaffen() const { return pWaffen; }
    CQAreaMblWaffen* ErzeugeWaffen();

protected:
    CQAreaMblTreibWerk* pTreibWerk = nullptr;  // owned; may be none
    CQAreaMblWaffen* pWaffen = nullptr;        // owned; may be none
    double dWaffenReichweite = 0.0;            // field units
    double dStossDrehSumme = 0.0;              // radians
    uint32_t lHyperRaumZeit = 0;               // frames
    uint32_t lGerammt = 0;
    uint8_t bAreaMobil = 0;
    uint8_t bWrack = 0;
    uint8_t bWaffen = 0;
    uint8_t bWinkelFolgtStoss = 0;
    uint8_t bTrefferAnforderung = 0;
    uint8_t bKursFolgen = 1;
    uint8_t bZuSchrott = 0;
    uint8_t bErreicht = 0;
};
