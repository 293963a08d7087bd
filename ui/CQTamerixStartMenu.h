#pragma once
// The start menu (mode 2): a new game of a level group, a single level
// reached before, or the loaded game goes on. Built, hit-tested and drawn
// anew in every step; only the position, the hover flags and the level
// pointed at last stay between steps. A choice goes through the world.

#include <cstdint>

#include "base/CQPunkt.h"
#include "ui/CQTamerixMenu.h"

class CQBefehle;

class CQTamerixStartMenu : public CQTamerixMenu {
public:
    static constexpr double Breite = 370.0;

    explicit CQTamerixStartMenu(CQTamerixWelt* welt = nullptr) : CQTamerixMenu(welt) {}

    // No world, not placed, every flag off, nothing chosen.
    void Init();
    // One frame of the open menu. The edition may replace it.
    void Schritt();
    // The engine's own step.
    void SchrittGrund();
    // The row of ten level boxes of a group from its first level, starting
    // at start; where the next entry begins.
    CQPunkt ZeigeLevelReihe(const CQPunkt& grenze, const CQPunkt& start, CQBefehle* befehle,
                            int32_t gruppe, int32_t ersterLevel);
    // A left click: the entry under the mouse, or the level pointed at last.
    void Aktion();

    // Window height for the highest group g and level m reached, with or
    // without a loaded game to go on with.
    static double FensterHoehe(int32_t g, int32_t m, bool weiter);

    CQPunkt Position{-1.0, -1.0};  // top-left corner; (-1, -1) not placed yet
    bool Gezogen = false;
    bool MausAufKnopf = false;     // the close box
    bool Gruppe1 = false;          // entries under the mouse in the last step
    bool Gruppe2 = false;
    bool Gruppe3 = false;
    bool Weiter = false;
    int32_t WahlGruppe = 0;        // the level box pointed at last; 0 none
    int32_t WahlLevel = 0;
};
