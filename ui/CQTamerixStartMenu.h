#pragma once
// Stands in for the start menu window (mode 2): it shows nothing and keeps
// its switches.

#include "ui/CQTamerixMenu.h"

class CQTamerixStartMenu : public CQTamerixMenu {
public:
    explicit CQTamerixStartMenu(CQTamerixWelt* welt = nullptr) : CQTamerixMenu(welt) {}

    // No world, every switch off.
    void Init();
    // One frame of the open menu; does nothing.
    void Schritt();
};
