#pragma once
// Stands in for the completion conditions of a play field: the check
// reports "not ended" and the object keeps the switches the world reads.

#include <cstdint>

#include "base/CQObjekt.h"

class CQTamerixFeld;

class CQLevelFertig : public CQObjekt {
public:
    CQLevelFertig();
    explicit CQLevelFertig(CQTamerixFeld* feld);
    ~CQLevelFertig() override;
    CQLevelFertig(const CQLevelFertig&) = delete;
    CQLevelFertig& operator=(const CQLevelFertig&) = delete;

    // Once per world step; ruhig: the game stands still. 1 on the one frame
    // on which the level's end wait runs out, else 0. Without conditions: 0.
    int32_t Pruefe(bool ruhig);

    void SetzFeld(CQTamerixFeld* feld) { pFeld = feld; }
    CQTamerixFeld* HolFeld() const { return pFeld; }

    bool IstBeendet() const { return Beendet != 0; }
    bool IstErfolg() const { return Erfolg != 0; }
    // The level's result value; -1: the player's craft is lost. Not stored.
    int32_t GibErgebnis() const { return Ergebnis; }
    void SetzErgebnis(int32_t wert) { Ergebnis = wert; }
    // Frames left of the level-end wait; 0 while the level runs.
    int32_t GibAbspann() const { return Abspann; }
    void SetzAbspann(int32_t frames) { Abspann = frames; }
    // The player closed the properties window (a completion condition).
    bool IstEigenschaftenZu() const { return EigenschaftenZu != 0; }
    void SetzEigenschaftenZu(bool zu) { EigenschaftenZu = zu ? 1 : 0; }
    // A level-end request of a script: 0 none, positive ends the level with
    // the area's success byte, negative as a failure.
    int32_t GibVorgabe() const { return Vorgabe; }
    void SetzVorgabe(int32_t code) { Vorgabe = code; }

private:
    CQTamerixFeld* pFeld = nullptr;  // not owned
    int32_t Abspann = 0;
    int32_t Ergebnis = 0;
    int32_t Vorgabe = 0;
    uint8_t Beendet = 0;
    uint8_t Erfolg = 0;
    uint8_t EigenschaftenZu = 0;
};
