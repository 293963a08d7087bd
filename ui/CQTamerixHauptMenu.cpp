#include "ui/CQTamerixHauptMenu.h"

#include "ui/CQDatVerw.h"

CQTamerixHauptMenu::CQTamerixHauptMenu(CQTamerixWelt* welt) {
    Init();
    Welt = welt;
    if (Welt) {
        DatVerw = new CQDatVerw(this);
        DatVerw->Ruecksetzen();
        DatVerw->Aktualisiere();
    }
}

CQTamerixHauptMenu::~CQTamerixHauptMenu() {
    delete DatVerw;
    DatVerw = nullptr;
    Welt = nullptr;
}

void CQTamerixHauptMenu::Init() {
    Welt = nullptr;
    ListenPos = 0;
    PauseMerk = false;
    Offen = false;
    MausUeber = false;
    Auswahl = false;
}

void CQTamerixHauptMenu::Schritt() {}

void CQTamerixHauptMenu::LoescheSchalter() {
    PauseMerk = false;
    Offen = false;
    MausUeber = false;
    Auswahl = false;
    if (DatVerw) DatVerw->Ruecksetzen();
}
