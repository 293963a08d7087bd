#pragma once
// The player profile: name and form of address, owned by the world and
// stored inside every save; the container of the built-in level being
// played. Its level results, bonus and learning scores are kept for the run
// only; it holds no high-score data.

#include <cstdint>

#include "base/CQObjekt.h"
#include "base/CQString.h"

class CQAreaMbl;
class CQLevelSpiel;
class CQMobile;
class CQPunkt;
class CQTamerixWelt;

class CQSpieler : public CQObjekt {
public:
    // The class factory's profile: no world until the loader sets it.
    CQSpieler();
    CQSpieler(CQTamerixWelt* welt, const CQString& anrede, const CQString& name);
    ~CQSpieler() override;
    CQSpieler(const CQSpieler&) = delete;
    CQSpieler& operator=(const CQSpieler&) = delete;

    // Every field to its start value; name and form of address ".".
    void Initialisiere();

    // Stand-ins for the world's hooks into high scores and the properties
    // window; they do nothing.
    // Points of the current level back to their start value.
    void LoescheLevelPunkte() { lPunkte = LevelPunkteStart; }
    // The player's record from the high-score list (only while online).
    void HoleOnlineDaten() {}
    // The properties window of one frame.
    void EigenschaftenFenster() {}
    // The high-score tables of one frame for the level group.
    void HighScoreTabellen(bool, int32_t) {}
    // Level bookkeeping of one frame with the player's craft (none once the
    // level has ended).
    void AktualisiereLevelPunkte(const CQAreaMbl*, int32_t) {}
    // The level line beside the player's craft: the built-in level's points
    // box; the line itself stands in empty.
    void ZeichneLevelStand(const CQPunkt& start, const CQMobile*);
    // The result block beside the player's craft.
    void ZeichneLevelErgebnis(const CQPunkt&, bool, int32_t, const CQPunkt&) {}

    // Stands in for the running level points: they stay at their start
    // value, so no level fails for want of points.
    int32_t GibLevelPunkte() const { return lPunkte; }
    // Records a finished level of the world's level number: a solved level
    // below 31 counts once more. The high-score lists are not touched.
    void SpeichereLevelErgebnis(uint8_t erfolg);
    // How often the level of the number was solved; 0 outside 0 ... 30.
    int32_t GibGeloest(int32_t nummer) const;
    // Stands in for dropping the fetched high-score tables: there are none.
    void LoescheHighScoreTabellen() {}

    // Bonus points of the level; never below 0, not stored.
    void AddBonus(int32_t punkte) { lBonus = lBonus + punkte < 0 ? 0 : lBonus + punkte; }
    int32_t GibBonus() const { return lBonus; }

    // Stands in for the level results: the solved counts and the bonus
    // points back to 0, of every level or from the first level of the
    // group (1 to 3) on.
    void LoescheErgebnisse();
    void LoescheGruppe(int32_t gruppe);

    // The container of the built-in level being played; the one held
    // before is deleted. Null: none (a level file).
    void SetzLevel(CQLevelSpiel* level);
    CQLevelSpiel* GibLevel() const { return pLevel; }

    // Learning properties ("DENKEN" 0 ... "REAGIEREN" 12 ... 17).
    static constexpr int32_t EigenschaftDenken = 0;
    static constexpr int32_t EigenschaftReagieren = 12;
    static constexpr int32_t LernEigenschaften = 18;
    // Stands in for the learning record: keeps the last score of the
    // property and counts the scores; other properties are ignored.
    void BewerteLernErgebnis(int32_t eigenschaft, int32_t punkte);
    int32_t GibLernErgebnis(int32_t eigenschaft) const;
    int32_t GibLernZahl(int32_t eigenschaft) const;

    const CQString& GibName() const { return strName; }
    const CQString& GibAnrede() const { return strAnrede; }
    void SetzName(const CQString& name) { strName = name; }
    void SetzAnrede(const CQString& anrede) { strAnrede = anrede; }
    bool IstOnline() const { return bOnline != 0; }
    void SetzWelt(CQTamerixWelt* welt) { pWelt = welt; }
    CQTamerixWelt* GibWelt() const { return pWelt; }

    CQTamerixWelt* pWelt = nullptr;  // not owned
    CQString strAnrede;
    CQString strName;
    uint8_t bEigenschaftenZeigen = 0;
    // The high-score server answered; never stored. No client sets it: off.
    uint8_t bOnline = 0;
    int32_t lBonus = 0;

    static constexpr int32_t LevelPunkteStart = 1000;
    static constexpr int32_t LevelRekorde = 31;  // level numbers 0 ... 30
    int32_t lPunkte = LevelPunkteStart;          // running points of the level; not stored
    int32_t aGeloest[LevelRekorde] = {};         // not stored
    CQLevelSpiel* pLevel = nullptr;              // owned
    int32_t aLernErgebnis[LernEigenschaften] = {};  // not stored
    int32_t aLernZahl[LernEigenschaften] = {};      // not stored
};
