#include "ui/CQTamerixOptnnMenu.h"

CQTamerixOptnnMenu::CQTamerixOptnnMenu(CQTamerixWelt* welt) {
    Init();
    Welt = welt;
}

CQTamerixOptnnMenu::~CQTamerixOptnnMenu() {
    Welt = nullptr;
}

void CQTamerixOptnnMenu::Init() {
    Welt = nullptr;
    Auswahl = 0;
    EingabeWert = 0;
    PauseMerk = false;
    Offen = false;
    MausUeber = false;
}

void CQTamerixOptnnMenu::Schritt() {}

void CQTamerixOptnnMenu::LoescheSchalter() {
    Auswahl = 0;
    EingabeWert = 0;
    PauseMerk = false;
    Offen = false;
    MausUeber = false;
}
