// Stands in for the built-in catalogue: holds the launched rocket and probe
// and three plain types ("AREAMOBIL", "MOBIL", "TANKER": a type code of 0
// and nothing that changes the craft); the builder calls and the generator
// and target-circle shapes do nothing today.
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "defs/CQDefAreaMbl.h"
#include "defs/CQDefAreaMblStart.h"

namespace {

// Radius, repair, collision factor and radar range as a new craft of the
// area has them.
void BaueSchlicht(CQDefAreaMbl* def, const char* typName) {
    def->lTyp = 0;
    def->sTypName = typName;
    def->sInfo1 = "";
    def->sInfo2 = "";
    def->sName = "";
    def->dRadius = 1.0;
    def->dAutoReparatur = 0.0;
    const CQTamerixArea* area = def->pBesitzer ? def->pBesitzer->HolArea() : nullptr;
    def->dStossKM = area ? area->GibStosszahlAreaMobil() : 0.0;
    def->dRadarRadiusPowFak = 0.0;
}

}  // namespace

void CQDefAreaMbl::BaueKatalog() {
    LoescheTeile();
    LoescheWaffen();
    LoescheAnbauten();
    for (const char* name : {"AREAMOBIL", "MOBIL", "TANKER"}) {
        auto* def = new CQDefAreaMbl(pBesitzer);
        BaueSchlicht(def, name);
        AddKatalog(def);
    }
    for (void (*baue)(CQDefAreaMbl*) : {BaueRakete, BaueSondeKlein}) {
        auto* def = new CQDefAreaMbl(pBesitzer);
        baue(def);
        AddKatalog(def);
    }
}

void CQDefAreaMbl::RufeBauer(CQDefAreaMbl*, CQDefAreaMbl*) {}

void CQDefAreaMbl::RufeOrtungBauer(CQDefAreaMbl*, CQDefAreaMbl*) {}

void CQDefAreaMbl::RufeTurmBauer(CQDefAreaMbl*, CQDefAreaMbl*) {}

void CQDefAreaMbl::BaueUmriss(CQDefAreaMbl*, CQDefAreaMbl*, const CQString&, const CQString&,
                              const CQString&, const CQString&, double) {}

void CQDefAreaMbl::BaueZielKreis(CQDefAreaMbl*, CQDefAreaMbl*, const CQString&, const CQString&,
                                 const CQString&, const CQString&, double) {}
