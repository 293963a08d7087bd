#include "ui/CQTamerixOptnnMenu.h"

void CQTamerixOptnnMenu::Init() {
    Welt = nullptr;
    LoescheSchalter();
}

void CQTamerixOptnnMenu::Schritt() {}

void CQTamerixOptnnMenu::LoescheSchalter() {
    LoescheMenuSchalter();
    Auswahl = 0;
    EingabeWert = 0;
}
