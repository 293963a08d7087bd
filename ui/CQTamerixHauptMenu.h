#pragma once
// Stands in for the main menu window (modes 3 and 4): it shows nothing,
// keeps its switches and owns the load/save screen.

#include <cstdint>

#include "ui/CQTamerixMenu.h"

class CQDatVerw;

class CQTamerixHauptMenu : public CQTamerixMenu {
public:
    // With a world: the load/save screen is created, reset and filled.
    explicit CQTamerixHauptMenu(CQTamerixWelt* welt = nullptr);
    // Deletes the load/save screen.
    ~CQTamerixHauptMenu() override;

    // No world, list position 0, every switch off; the load/save screen
    // stays.
    void Init();
    // One frame of the open menu; does nothing.
    void Schritt();
    // Closing: every switch off (open, remembered pause, mouse over, the
    // selection) and the load/save screen reset.
    void LoescheSchalter();

    CQDatVerw* GibDatVerw() const { return DatVerw; }
    // Steps since the world last opened or closed the menu.
    int32_t GibListenPos() const { return ListenPos; }
    void SetzListenPos(int32_t pos) { ListenPos = pos; }
    bool IstAuswahl() const { return Auswahl; }

    CQDatVerw* DatVerw = nullptr;   // owned
    int32_t ListenPos = 0;
    bool Auswahl = false;           // an entry's list is shown

    // The save list and the save window are shown.
    bool IstSpeicherAnfrage() const { return SpeicherAnfrage; }
    bool SpeicherAnfrage = false;
};
