#include "ui/CQDatVerw.h"

CQDatVerw::CQDatVerw(CQTamerixHauptMenu* besitzer) : Besitzer(besitzer) {}

CQDatVerw::~CQDatVerw() {
    Besitzer = nullptr;
}

void CQDatVerw::Ruecksetzen() {
    Titel = " L A D E N + S P E I C H E R N ";
    GewaehlterName.Empty();
    NamensText.Empty();
    SpielZahl = 0;
    LevelZahl = 0;
    ScrollPos = 0;
    ZeileGewaehlt = false;
    MausUeberName = false;
    NameAktiv = false;
    SpeichernKnopf = false;
}

void CQDatVerw::Aktualisiere() {
    SpielZahl = 0;
}
