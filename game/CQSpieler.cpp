#include "game/CQSpieler.h"

#include "base/CQPunkt.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelSpiel.h"

CQSpieler::CQSpieler() { Initialisiere(); }

CQSpieler::CQSpieler(CQTamerixWelt* welt, const CQString& anrede, const CQString& name) {
    Initialisiere();
    pWelt = welt;
    strAnrede = anrede;
    strName = name;
}

CQSpieler::~CQSpieler() {
    SetzLevel(nullptr);
    pWelt = nullptr;
}

void CQSpieler::SetzLevel(CQLevelSpiel* level) {
    if (level == pLevel) return;
    delete pLevel;
    pLevel = level;
}

void CQSpieler::ZeichneLevelStand(const CQPunkt& start, const CQMobile*) {
    if (!pLevel) return;
    CQPunkt unten;
    pLevel->ZeichnePunkteSystem(unten, start, *this);
}

void CQSpieler::LoescheErgebnisse() {
    lBonus = 0;
    for (int32_t& geloest : aGeloest) geloest = 0;
}

void CQSpieler::LoescheGruppe(int32_t gruppe) {
    lBonus = 0;
    // Ten levels a group: group 2 begins with level 11.
    const int32_t ab = gruppe <= 1 ? 0 : (gruppe - 1) * 10 + 1;
    for (int32_t nummer = ab; nummer < LevelRekorde; ++nummer) aGeloest[nummer] = 0;
}

void CQSpieler::BewerteLernErgebnis(int32_t eigenschaft, int32_t punkte) {
    if (eigenschaft < 0 || eigenschaft >= LernEigenschaften) return;
    aLernErgebnis[eigenschaft] = punkte;
    ++aLernZahl[eigenschaft];
}

int32_t CQSpieler::GibLernErgebnis(int32_t eigenschaft) const {
    return eigenschaft >= 0 && eigenschaft < LernEigenschaften ? aLernErgebnis[eigenschaft] : 0;
}

int32_t CQSpieler::GibLernZahl(int32_t eigenschaft) const {
    return eigenschaft >= 0 && eigenschaft < LernEigenschaften ? aLernZahl[eigenschaft] : 0;
}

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
