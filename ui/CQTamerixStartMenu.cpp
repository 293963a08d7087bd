#include "ui/CQTamerixStartMenu.h"

void CQTamerixStartMenu::Init() {
    Welt = nullptr;
    LoescheMenuSchalter();
}

void CQTamerixStartMenu::Schritt() {}
