#include "craft/CQZustand.h"

#include "base/CQPkListe.h"

CQZustand::CQZustand() { KlassenName = "CQZustand"; }

CQZustand::~CQZustand() { LoescheSchaeden(); }

void CQZustand::Speichern(CQBinOStream& os) const { CQObjekt::Speichern(os); }

void CQZustand::Laden(CQBinIStream& is) { CQObjekt::Laden(is); }

void CQZustand::Aktualisiere(CQZufall*, const double& zustand, const double&, const bool&,
                             const CQPunkt*, CQMobGeo*) {
    dZustand = zustand;
}

uint8_t CQZustand::Zeichne(CQMobGeo*, CQTamerixArea*, int32_t, const CQPunkt&, double, double, bool,
                           int32_t) {
    return 0;
}

CQFarbTabSchale* CQZustand::WaehleTabelle(const CQFarbTab&, const CQMobGeo*, int32_t) { return nullptr; }

int32_t CQZustand::GibAnzahl() const { return 0; }

void CQZustand::LoescheSchaeden() {
    delete pSchaeden;
    pSchaeden = nullptr;
}
