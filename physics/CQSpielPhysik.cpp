#include "physics/CQSpielPhysik.h"

#include "base/CQBinStream.h"

CQSpielPhysik::CQSpielPhysik() { KlassenName = "CQSpielPhysik"; }

void CQSpielPhysik::Ruecksetzen() {
    KlassenName = "CQSpielPhysik";
    pArea = nullptr;
}

void CQSpielPhysik::SetzKonstanten(double g, double konstante2) {
    dG = g;
    dKonstante2 = konstante2;
    dVx1 = dVy1 = dVx2 = dVy2 = 0;
    dDreh1 = dDreh2 = dHebel = 0;
}

void CQSpielPhysik::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    for (double d : {dG, dKonstante2, dVx1, dVy1, dVx2, dVy2, dDreh1, dDreh2, dHebel}) Schreibe(os, d);
}

void CQSpielPhysik::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    for (double* d : {&dG, &dKonstante2, &dVx1, &dVy1, &dVx2, &dVy2, &dDreh1, &dDreh2, &dHebel}) Lese(is, *d);
}
