#pragma once
// The player profile: name and form of address, owned by the world and
// stored inside every save; it holds no learning values, level results,
// points or high-score data.

#include <cstdint>

#include "base/CQObjekt.h"
#include "base/CQString.h"

class CQAreaMbl;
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

    // Stand-ins for the world's hooks into results, high scores and the
    // properties window; they do nothing.
    // Level results back to their start values.
    void LoescheErgebnisse() {}
    // The results of one level group (1 to 3) back to their start values.
    void LoescheGruppe(int32_t /*gruppe*/) {}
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
    // The level line and the result block beside the player's craft.
    void ZeichneLevelStand(const CQPunkt&, const CQMobile*) {}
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

    // Learning scores of the dialogs' counting questions. Stands in for the
    // properties record: keeps the last score of each property, not stored.
    static constexpr int32_t EigenschaftDenken = 0;
    static constexpr int32_t EigenschaftReagieren = 12;
    static constexpr int32_t Eigenschaften = 18;
    void BewerteLernErgebnis(int32_t eigenschaft, int32_t wert) {
        if (eigenschaft >= 0 && eigenschaft < Eigenschaften) aLernErgebnis[eigenschaft] = wert;
    }
    int32_t GibLernErgebnis(int32_t eigenschaft) const {
        return eigenschaft >= 0 && eigenschaft < Eigenschaften ? aLernErgebnis[eigenschaft] : 0;
    }
    int32_t aLernErgebnis[Eigenschaften] = {};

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
};
