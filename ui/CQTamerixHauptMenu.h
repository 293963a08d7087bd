#pragma once
// The main menu (modes 3 and 4): back to the start menu, load a saved game,
// save the running game under a name, or end the program. Its entries come
// up one after another after the world opens it; loading and saving show
// the lists and the save window of the load/save screen beside it. Built
// from widgets anew in every step; the menu keeps its position, its step
// counter and what was under the mouse in the last step. In an edition with
// the test menu it is " T E S T ", taller, with the level files, a
// multiplayer entry that does nothing and the options among its entries.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "ui/CQTamerixMenu.h"

class CQBefehle;
class CQDatVerw;

class CQTamerixHauptMenu : public CQTamerixMenu {
public:
    static constexpr double Breite = 240.0;
    static constexpr double Hoehe = 285.0;
    // Steps after opening past which the entries show, top to bottom.
    static constexpr int32_t StartAb = 12;
    static constexpr int32_t LadenAb = 18;
    static constexpr int32_t SpeichernAb = 24;
    static constexpr int32_t EndeAb = 30;
    // The test menu's height; its entries come up every 6 steps from 12 on,
    // the end entry after 48.
    static constexpr double TestHoehe = 465.0;
    static constexpr int32_t TestEndeAb = 48;

    // With a world: the load/save screen is created, reset and filled.
    explicit CQTamerixHauptMenu(CQTamerixWelt* welt = nullptr);
    // Deletes the load/save screen.
    ~CQTamerixHauptMenu() override;

    // No world, not placed, step counter 0, every switch off; the load/save
    // screen stays.
    void Init();
    // One frame of the open menu: the window, the entries that are due, the
    // list display and, on a left click, the action.
    void Schritt();
    // The list of saved games or of level files beside the window, and in
    // save mode the save window.
    void ZeigeListen(CQBefehle* befehle);
    // What the left click of this frame chose: end, close, start menu, list
    // mode, a row or the save window's field and button. Takes the click.
    void Aktion();
    // Closing: every switch off and the load/save screen reset.
    void LoescheSchalter();

    CQDatVerw* GibDatVerw() const { return DatVerw; }
    // Steps since the world last opened or closed the menu.
    int32_t GibListenPos() const { return ListenPos; }
    void SetzListenPos(int32_t pos) { ListenPos = pos; }
    const CQPunkt& GibPosition() const { return Position; }
    const CQPunkt& GibUntenRechts() const { return UntenRechts; }
    bool IstListeOffen() const { return ListeOffen; }
    bool IstLadeAnfrage() const { return LadeAnfrage; }
    bool IstSpeichernAnfrage() const { return SpeichernAnfrage; }
    bool IstGesperrt() const { return Gesperrt; }
    // The window's height: the test menu's in an edition that has it.
    static double GibHoehe();

    CQDatVerw* DatVerw = nullptr;  // owned
    CQPunkt Position{-1.0, -1.0};     // top-left corner; (-1, -1) not placed yet
    CQPunkt UntenRechts{-1.0, -1.0};  // position + (240, 285)
    int32_t ListenPos = 0;            // steps since opening or closing
    bool ListeOffen = false;
    bool LadeAnfrage = false;       // the list of saved games for loading
    bool LevelAnfrage = false;      // the list of level files
    bool SpeichernAnfrage = false;  // the list of saved games and the save window
    // Entries under the mouse in the last step.
    bool StartEintrag = false;
    bool LadeEintrag = false;       // only while a saved game exists
    bool SpeichernEintrag = false;
    bool EndeEintrag = false;
    // The test menu's further entries; the multiplayer entry does nothing.
    bool LevelEintrag = false;
    bool MehrspielerEintrag = false;
    bool OptionenEintrag = false;
    bool MausAufSchliessen = false;  // on the close box of the menu or the save window
    bool Gezogen = false;
    bool Gesperrt = false;          // list mode: the entries cannot be pointed at

private:
    CQString LadeText;         // the load entry's label for LadeTextZahl saves
    int32_t LadeTextZahl = -1;
    CQString LevelText;        // the level entry's label for LevelTextZahl files
    int32_t LevelTextZahl = -1;
    // A row of the list of saved games (load mode) or of level files was
    // clicked.
    void LadeWahl(bool level);
};
