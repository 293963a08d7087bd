#pragma once
// The main menu window with its load/save screen. The world opens and
// closes it (modes 3 and 4) and steps it once per frame while it is open and
// the game stands still. Its window and entries come with the user
// interface; the object keeps its switches and owns the load/save screen.

#include <cstdint>

class CQDatVerw;
class CQTamerixWelt;

class CQTamerixHauptMenu {
public:
    // With a world: the load/save screen is created, reset and filled.
    explicit CQTamerixHauptMenu(CQTamerixWelt* welt = nullptr);
    // Deletes the load/save screen.
    virtual ~CQTamerixHauptMenu();
    CQTamerixHauptMenu(const CQTamerixHauptMenu&) = delete;
    CQTamerixHauptMenu& operator=(const CQTamerixHauptMenu&) = delete;

    // No world, list position 0, every switch off; the load/save screen
    // stays.
    void Init();
    // One frame of the open menu. Nothing yet.
    void Schritt();
    // Closing: every switch off (open, remembered pause, mouse over, the
    // selection) and the load/save screen reset.
    void LoescheSchalter();

    void SetzWelt(CQTamerixWelt* welt) { Welt = welt; }
    CQTamerixWelt* GibWelt() const { return Welt; }
    CQDatVerw* GibDatVerw() const { return DatVerw; }
    bool IstOffen() const { return Offen; }
    void SetzOffen(bool offen) { Offen = offen; }
    bool IstMausUeber() const { return MausUeber; }
    void SetzMausUeber(bool ueber) { MausUeber = ueber; }
    bool GibPauseMerk() const { return PauseMerk; }
    void SetzPauseMerk(bool pause) { PauseMerk = pause; }
    // Steps since the world last opened or closed the menu.
    int32_t GibListenPos() const { return ListenPos; }
    void SetzListenPos(int32_t pos) { ListenPos = pos; }
    bool IstAuswahl() const { return Auswahl; }

    CQTamerixWelt* Welt = nullptr;  // not owned
    CQDatVerw* DatVerw = nullptr;   // owned
    int32_t ListenPos = 0;
    bool PauseMerk = false;
    bool Offen = false;
    bool MausUeber = false;
    bool Auswahl = false;           // an entry's list is shown
};
