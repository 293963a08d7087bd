#include "craft/CQAreaMblEigen.h"

#include "base/CQBinStream.h"

void CQAreaMblEigen::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Schreibe(os, dAnflugAbstand);
    Schreibe(os, bAnflugBremsen);
}

void CQAreaMblEigen::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Lese(is, dAnflugAbstand);
    Lese(is, bAnflugBremsen);
}

void CQAreaMblEigen::Ruecksetzen() {
    KlassenName = "CQAreaMblEigen";
    pMobil = nullptr;
    pDef = nullptr;
    dAnflugAbstand = 0.0;
    bAnflugBremsen = 0;
}
