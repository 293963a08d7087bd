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

void CQAreaMblEigen::Schritt(const uint8_t*) {}

void CQAreaMblEigen::RadarSchritt() {}

void CQAreaMblEigen::ZeigeWerftReparatur(const uint8_t*) {}

void CQAreaMblEigen::SystemeVerloren(CQAreaMbl*) {}

bool CQAreaMblEigen::FliegeZumZiel(CQAreaMbl*, double, double, const CQPunkt&, double, double&) {
    return false;
}

KollisionsKurs CQAreaMblEigen::PruefeKollisionsKurs(CQAreaMbl*, const CQMobile*, KollisionsWerte&) {
    return KollisionsKurs::KeineGefahr;
}
