#include "ui/CQTamerixStartMenu.h"

CQTamerixStartMenu::CQTamerixStartMenu(CQTamerixWelt* welt) {
    Init();
    Welt = welt;
}

CQTamerixStartMenu::~CQTamerixStartMenu() {
    Welt = nullptr;
}

void CQTamerixStartMenu::Init() {
    Welt = nullptr;
    MausUeber = false;
    PauseMerk = false;
    Offen = false;
}

void CQTamerixStartMenu::Schritt() {}
