#include "game/CQSpieler.h"

CQSpieler::CQSpieler() { Initialisiere(); }

CQSpieler::CQSpieler(CQTamerixWelt* welt, const CQString& anrede, const CQString& name) {
    Initialisiere();
    pWelt = welt;
    strAnrede = anrede;
    strName = name;
}

CQSpieler::~CQSpieler() { pWelt = nullptr; }

void CQSpieler::Initialisiere() {
    KlassenName = "CQSpieler";
    pWelt = nullptr;
    bOnline = 0;
    strAnrede = ".";
    strName = ".";
    bEigenschaftenZeigen = 0;
}
