#include "physics/CQSprung.h"

#include "base/CQBinStream.h"

CQSprung::CQSprung() { KlassenName = "CQSprung"; }

CQSprung::CQSprung(CQMobile* mobil) : CQSprung() { pMobil = mobil; }

void CQSprung::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Schreibe(os, dMasse);
    Schreibe(os, dEnergie);
}

void CQSprung::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Lese(is, dMasse);
    Lese(is, dEnergie);
}
