#include "physics/CQMobGravImp.h"

#include "base/CQBinStream.h"

KugelRoutinenZaehler gKugelRoutinen;

void CQMobGravImp::Ruecksetzen() {
    KlassenName = "CQMobGravImp";
    pBesitzer = nullptr;
    lSimpsonSchritte = 0;
    dStossWert = 0.0;
}

void CQMobGravImp::Speichern(CQBinOStream& os) const {
    Schreibe(os, lSimpsonSchritte);
    Schreibe(os, dStossWert);
}

void CQMobGravImp::Laden(CQBinIStream& is) {
    Lese(is, lSimpsonSchritte);
    Lese(is, dStossWert);
}
