#pragma once
// The completion conditions of a play field: a list of coded tests read
// from the level's completion text, the level-end request of scripts and
// the state of the level-end wait.

#include <cstdint>
#include <list>
#include <string>

#include "base/CQObjekt.h"

class CQSpieler;
class CQString;
class CQTamerixArea;
class CQTamerixFeld;
class CQTamerixWelt;

// One completion condition.
class CQLvlFtg : public CQObjekt {
public:
    CQLvlFtg();
    CQLvlFtg(int32_t code, int32_t objektNr, int32_t anzahl);

    // ObjektNr, Code, Anzahl.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    int32_t GibCode() const { return Code; }
    int32_t GibObjektNr() const { return ObjektNr; }
    int32_t GibAnzahl() const { return Anzahl; }

private:
    int32_t ObjektNr = 0;  // the id of code 9
    int32_t Anzahl = 0;    // threshold of codes 15 to 20; its sign: success or failure
    int32_t Code = 0;
};

class CQLevelFertig : public CQObjekt {
public:
    // Bytes of Erledigt: one per code 0 ... 61.
    static constexpr int32_t ErledigtZahl = 62;

    CQLevelFertig();
    explicit CQLevelFertig(CQTamerixFeld* feld);
    ~CQLevelFertig() override;
    CQLevelFertig(const CQLevelFertig&) = delete;
    CQLevelFertig& operator=(const CQLevelFertig&) = delete;

    // Nothing without a list; otherwise the 62 done bytes, the conditions,
    // Erfolg, Beendet, Vorgabe, both refuelling targets and Abspann.
    void Speichern(CQBinOStream& os) const override;
    // A stored byte count above 62 is read whole and the excess dropped.
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // Parses a completion text ("33, 45", "19:-2", ...). Each new condition
    // goes to the front, so the list runs opposite to the text.
    void LeseText(const std::string& text);

    // A condition with its code at the front; nothing without a list.
    void AddBedingung(int32_t code, int32_t objektNr = 0, int32_t anzahl = 0);
    // 50: the half-full code and target 50; else the full code and 100.
    void AddTreibWerkTanken(int32_t prozent);
    void AddKraftWerkTanken(int32_t prozent);
    // Deletes every condition and the list.
    void Leere();

    // Tests the conditions in list order; the first met one that ends the
    // level decides. True then, with erfolg set (a condition marked done
    // counts as a success). Conditions that only act run their action and go
    // on. On a play field other than a level's own (field number not 0) only
    // the done marks count.
    bool TesteBedingungen(bool& erfolg);
    // One condition: true when met; endet false for those that never end
    // the level, erfolg the outcome.
    bool Teste(const CQLvlFtg& bedingung, bool& endet, bool& erfolg);

    // Once per world step; ruhig: the game is paused with no single steps
    // pending (nothing is tested, the end wait stands). 1 on the one step on
    // which the world is to act on the finished level, else 0. A numbered
    // level shows its end screen for 75 steps first; a level without number
    // reports after at most 75 steps and then runs on.
    int32_t Pruefe(bool ruhig);

    // Steps of the level-end wait.
    static constexpr int32_t AbspannSchritte = 75;
    // The end wait after the skip key: at most this many steps.
    static constexpr int32_t AbspannKurz = 25;
    // The input slot that skips the end wait.
    static constexpr int32_t AbspannBefehl = 15;
    // The end picture of a numbered level, as a picture spec with its colour
    // values.
    static CQString EndBild(int32_t levelNummer);

    void SetzFeld(CQTamerixFeld* feld) { pFeld = feld; }
    CQTamerixFeld* HolFeld() const { return pFeld; }

    bool HatListe() const { return pBedingungen != nullptr; }
    // Empty when there is no list.
    const std::list<CQLvlFtg*>& GibBedingungen() const;

    bool IstErledigt(int32_t code) const {
        return code >= 0 && code < ErledigtZahl && Erledigt[code] != 0;
    }
    void SetzErledigt(int32_t code, bool an) {
        if (code >= 0 && code < ErledigtZahl) Erledigt[code] = an ? 1 : 0;
    }

    bool IstBeendet() const { return Beendet != 0; }
    void SetzBeendet(bool an) { Beendet = an ? 1 : 0; }
    bool IstErfolg() const { return Erfolg != 0; }
    void SetzErfolg(bool an) { Erfolg = an ? 1 : 0; }
    // Frames left of the level-end wait; 0 while the level runs.
    int32_t GibAbspann() const { return Abspann; }
    void SetzAbspann(int32_t frames) { Abspann = frames; }
    // The player closed the properties window (a completion condition).
    bool IstEigenschaftenZu() const { return EigenschaftenZu != 0; }
    void SetzEigenschaftenZu(bool zu) { EigenschaftenZu = zu ? 1 : 0; }
    // A level-end request of a script or of the player's lost craft: 0
    // none, positive ends the level with the area's success byte, negative
    // as a failure.
    int32_t GibVorgabe() const { return Vorgabe; }
    void SetzVorgabe(int32_t code) { Vorgabe = code; }
    int32_t GibZielKraftWerk() const { return ZielKraftWerk; }
    int32_t GibZielTreibWerk() const { return ZielTreibWerk; }
    // The fill minimums (percent) a target circle asks of the craft.
    void SetzZielKraftWerk(int32_t prozent) { ZielKraftWerk = prozent; }
    void SetzZielTreibWerk(int32_t prozent) { ZielTreibWerk = prozent; }

private:
    CQTamerixArea* HolArea() const;
    // Whether the level has ended in this step and how; the time-out and
    // zero-points lines go to the message log.
    bool IstLevelZuEnde(CQTamerixWelt& welt, int32_t punkte, bool& erfolg);
    // The end screen of a numbered level: film off, result, music, picture.
    void ZeigeAbspann(CQTamerixWelt& welt, CQSpieler& spieler, bool erfolg);

    CQTamerixFeld* pFeld = nullptr;               // not owned
    std::list<CQLvlFtg*>* pBedingungen = nullptr;  // owned, with its conditions
    uint8_t Erledigt[ErledigtZahl] = {};
    int32_t Vorgabe = 0;
    int32_t ZielKraftWerk = 0;
    int32_t ZielTreibWerk = 0;
    int32_t Abspann = 0;
    uint8_t Beendet = 0;
    uint8_t Erfolg = 0;
    uint8_t EigenschaftenZu = 0;
};
