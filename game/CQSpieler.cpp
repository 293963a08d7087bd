#include "game/CQSpieler.h"

#include "game/CQTamerixWelt.h"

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

void CQSpieler::SpeichereLevelErgebnis(uint8_t erfolg) {
    if (!erfolg || !pWelt) return;
    const int32_t nummer = pWelt->GibLevelNummer();
    if (nummer >= 0 && nummer < LevelRekorde) ++aGeloest[nummer];
}

int32_t CQSpieler::GibGeloest(int32_t nummer) const {
    return nummer >= 0 && nummer < LevelRekorde ? aGeloest[nummer] : 0;
}
