#include "ui/CQTamerixHauptMenu.h"

#include "ui/CQDatVerw.h"

CQTamerixHauptMenu::CQTamerixHauptMenu(CQTamerixWelt* welt) : CQTamerixMenu(welt) {
    if (Welt) {
        DatVerw = new CQDatVerw(this);
        DatVerw->Ruecksetzen();
        DatVerw->Aktualisiere();
    }
}

CQTamerixHauptMenu::~CQTamerixHauptMenu() {
    delete DatVerw;
    DatVerw = nullptr;
}

void CQTamerixHauptMenu::Init() {
    Welt = nullptr;
    ListenPos = 0;
    LoescheMenuSchalter();
    Auswahl = false;
}

void CQTamerixHauptMenu::Schritt() {}

void CQTamerixHauptMenu::LoescheSchalter() {
    LoescheMenuSchalter();
    Auswahl = false;
    if (DatVerw) DatVerw->Ruecksetzen();
}
