// Stands in for the built-in catalogue: holds only the launched rocket and
// probe; the builder calls and the generator and target-circle shapes do
// nothing today.
#include "defs/CQDefAreaMbl.h"
#include "defs/CQDefAreaMblStart.h"

void CQDefAreaMbl::BaueKatalog() {
    LoescheTeile();
    LoescheWaffen();
    LoescheAnbauten();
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
