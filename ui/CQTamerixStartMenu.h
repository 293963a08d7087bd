#pragma once
// The start menu window (mode 2). Its window and entries come with the user
// interface; the object keeps its switches.

#include "ui/CQTamerixMenu.h"

class CQTamerixStartMenu : public CQTamerixMenu {
public:
    explicit CQTamerixStartMenu(CQTamerixWelt* welt = nullptr) : CQTamerixMenu(welt) {}

    // No world, every switch off.
    void Init();
    // One frame of the open menu. Nothing yet.
    void Schritt();
};
