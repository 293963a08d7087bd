#pragma once
// The player profile: name and form of address, eighteen learning
// properties, the results of levels 1 to 30 with their total, the running
// points of the current level, the bonus, the best values of the online
// list and the built-in level being played. Owned by the world and stored
// inside every save.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "base/Ganzzahl.h"

class CQAreaMbl;
class CQLevelSpiel;
class CQHighScoreFrist;
class CQMobile;
class CQTamerixHighScore;
class CQTamerixWelt;

// One learning property: value 0 ... 100, how often it changed, its name.
struct CQEigenschaft {
    int32_t lWert = 50;
    int32_t lAnzahl = 0;
    CQString strName;  // not stored

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lWert);
        f(s.lAnzahl);
    }
};

// The result of one level; record 0 holds the total of all levels.
struct CQLevelErgebnis {
    CQString strName;
    int32_t lMal = 0;        // how often solved (total: how often a new best)
    int32_t lPunkte = 0;     // best points (total: sum of the bests)
    int32_t lLevel = 0;      // level number at the last recording
    int32_t lPunkteAlt = 0;  // best points before the last recording

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.strName);
        f(s.lMal);
        f(s.lPunkte);
        f(s.lLevel);
        f(s.lPunkteAlt);
    }
};

class CQSpieler : public CQObjekt {
public:
    // The class factory's profile: no world until the loader sets it.
    CQSpieler();
    CQSpieler(CQTamerixWelt* welt, const CQString& anrede, const CQString& name);
    ~CQSpieler() override;
    CQSpieler(const CQSpieler&) = delete;
    CQSpieler& operator=(const CQSpieler&) = delete;

    // The start values that are not plain defaults: the class name, the
    // online check, the names of the properties and of the results.
    void Initialisiere();

    // Both property lists with their one count, texts, points, the level
    // records with their count, the properties switch, the level container.
    // Surplus properties and level records are read and dropped, so the
    // fields after them stay in step.
    template <class S, class F>
    static void Felder(S& s, F&& f);
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // Points and bonus of the current level back to their start values; the
    // new level's countdown shows every bubble again.
    void LoescheLevelPunkte() {
        lPunkte = LevelPunkteStart;
        lBonus = 0;
        lBlasenZeit = -1;
    }
    // The best values of the online list and the player's own results,
    // once a game has started. A server that does not answer turns the
    // profile offline; offline the log says so, at every call. Both
    // requests together have the time limit of one.
    void HoleOnlineDaten();
    // The same at a level start, where offline the player is told only
    // once, of a server that did not answer the profile's reachability test.
    // While that test waits for the world's first frames (a level named on
    // the command line), the fetch waits with it, so the level is drawn
    // before any request.
    void HoleLevelStartDaten();
    // While set, a new profile leaves its reachability test for later: the
    // world sets it while it is built, so its first frames show before any
    // request.
    static void SetzPruefungAufschieben(bool aufschieben);
    // The reachability test left for later, then the online fetch asked for
    // meanwhile. A server the settings name that does not answer is told at
    // once. Nothing when no test waits.
    void HolePruefungNach();
    bool IstPruefungOffen() const { return bPruefungOffen != 0; }
    // The player's level points from the server record into the results,
    // with the group sums recomputed; online only, within the time left of
    // frist (null: the time limit of one request). True when a record came.
    bool SynchronisiereErgebnisse(const CQHighScoreFrist* frist = nullptr);
    // The properties window of one frame, while it is switched on: every
    // property with its value, the changed ones between stars, and a
    // comment on the overall value. Closing it marks the values as seen.
    void EigenschaftenFenster();
    // The high-score tables of one frame: all three for group 0, else the
    // group's own. Offline the stored tables are dropped; a missing one or
    // a refresh fetches all three anew.
    void HighScoreTabellen(bool neuHolen, int32_t gruppe);

    // Per-frame running points of the built-in level with the player's
    // craft (null once the level has failed), and the countdown bubbles.
    void AktualisiereLevelPunkte(const CQAreaMbl* mbl, int32_t level);
    // The running level lines at the top left: the built-in level's points
    // box, the total and, online, the best values. Returns the point below.
    CQPunkt ZeichneLevelStand(const CQMobile* mobil);
    // Whether ZeichneLevelStand draws the level's points system: a level is
    // held and the world shows texts.
    bool ZeigtPunkteSystem() const;
    // The result block below the running lines once the level has ended,
    // and the bubbles of the end countdown. Returns the point below.
    CQPunkt ZeichneLevelErgebnis(bool erfolg, int32_t level, const CQPunkt& start);

    int32_t GibLevelPunkte() const { return lPunkte; }
    // Records a solved level of the world's number 1 ... 30: how often, its
    // best points and the total; a new best goes to the online list.
    void SpeichereLevelErgebnis(uint8_t erfolg);
    // How often the level of the number was solved; 0 outside 1 ... 30.
    int32_t GibGeloest(int32_t nummer) const;
    // Deletes the fetched high-score tables with their rows.
    void LoescheHighScoreTabellen();

    // Bonus points of the level; never below 0. The stored bonus comes from
    // a save, so the sum stays inside 32 bits.
    void AddBonus(int32_t punkte) { lBonus = std::max(0, Plus32(lBonus, punkte)); }
    int32_t GibBonus() const { return lBonus; }

    // The level results back to the start: all of them, or with a world of
    // group 2 or 3 the bonus and group sums only.
    void LoescheErgebnisse();
    // The results from the first level of the group (1 to 3) on; nothing
    // without a world.
    void LoescheGruppe(int32_t gruppe);

    // The container of the built-in level being played; the one held
    // before is deleted. Null: none (a level file).
    void SetzLevel(CQLevelSpiel* level);
    CQLevelSpiel* GibLevel() const { return pLevel; }

    // Learning properties, by the number learning dialogs pass.
    enum Eigenschaft : int32_t {
        EigenschaftDenken = 0,
        EigenschaftReagieren = 12,
        EigenschaftErfolg = 13,
        EigenschaftVersagen = 14,
        EigenschaftErfahrung = 15,
        EigenschaftGesundheit = 16,
        EigenschaftGesamt = 17,
    };
    static constexpr int32_t LernEigenschaften = 18;
    // Folds a score (0 ... 100) into the property, success or failure,
    // experience and the overall value.
    void BewerteLernErgebnis(int32_t eigenschaft, int32_t punkte);
    // Recomputes "GESAMT" from all properties; returns its new value.
    int32_t BerechneGesamt();
    // Value and change count of a property; 0 outside 0 ... 17.
    int32_t GibLernErgebnis(int32_t eigenschaft) const;
    int32_t GibLernZahl(int32_t eigenschaft) const;

    const CQString& GibName() const { return strName; }
    const CQString& GibAnrede() const { return strAnrede; }
    void SetzName(const CQString& name) { strName = name; }
    void SetzAnrede(const CQString& anrede) { strAnrede = anrede; }
    bool IstOnline() const { return bOnline != 0; }
    // Offline until the next profile, the fetched tables dropped; a
    // reachability test left for later is not made.
    void GehOffline() {
        bOnline = 0;
        bPruefungOffen = 0;
        bDatenOffen = KeineDaten;
        LoescheHighScoreTabellen();
    }
    // The world of the profile and of its built-in level's container.
    void SetzWelt(CQTamerixWelt* welt);
    CQTamerixWelt* GibWelt() const { return pWelt; }

    static constexpr int32_t LevelPunkteStart = 1000;
    static constexpr int32_t LevelRekorde = 31;  // the total and levels 1 ... 30
    using Tabelle = std::vector<CQString>;

    CQTamerixWelt* pWelt = nullptr;             // not owned
    CQTamerixHighScore* pHighScore = nullptr;   // owned; never stored
    CQLevelSpiel* pLevel = nullptr;             // owned
    Tabelle* pTabelle01_10 = nullptr;           // owned; never stored
    Tabelle* pTabelle11_20 = nullptr;
    Tabelle* pTabelle21_30 = nullptr;
    CQEigenschaft aEigenschaften[LernEigenschaften];
    CQEigenschaft aEigenschaftenGesehen[LernEigenschaften];
    CQLevelErgebnis aErgebnisse[LevelRekorde];
    CQString strAnrede = ".";
    CQString strName = ".";
    CQString strBesterName;
    CQString strLevelBesterName;
    int32_t lBonus = 0;
    int32_t lLevelBestPunkte = 0;
    int32_t lReserve = 0;
    int32_t lLevelMax = 0;
    int32_t lPunkte = LevelPunkteStart;
    int32_t lBestPunkte = 0;
    int32_t lPunkte01_10 = 0;
    int32_t lPunkte11_20 = 0;
    int32_t lPunkte21_30 = 0;
    uint8_t bEigenschaftenZeigen = 0;
    uint8_t bOnline = 0;  // the high-score server answered; never stored
    // The server the settings name did not answer the reachability test,
    // and no notice has said so yet; never stored.
    uint8_t bOfflineUngesagt = 0;
    uint8_t bPruefungOffen = 0;  // the reachability test waits; never stored
    // What waits for that test: nothing, the fetch of HoleOnlineDaten, or a
    // level start's; never stored.
    enum DatenOffen : uint8_t { KeineDaten = 0, OnlineDaten = 1, LevelStartDaten = 2 };
    uint8_t bDatenOffen = KeineDaten;

    // Rows of the properties window's last frame, kept so the list is
    // not allocated anew each frame; not stored.
    Tabelle aFensterZeilen;
    // First shown row of the high-score tables, from one frame to the
    // next; not stored.
    int32_t lTabellenZeile = 0;

    // Time left (frames) of the last countdown bubble, so a paused
    // countdown shows it once; not stored.
    int32_t lBlasenZeit = -1;
    // End countdown (frames) of the last result block, so a paused
    // countdown adds its bubble once; not stored.
    int32_t lAbspannBlase = -1;
};
