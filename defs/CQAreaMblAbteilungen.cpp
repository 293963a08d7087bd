#include "defs/CQAreaMblAbteilungen.h"

#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "craft/CQZustand.h"

CQAreaMblAbteilungen::CQAreaMblAbteilungen() { KlassenName = "CQAreaMblAbteilungen"; }

CQAreaMblAbteilungen::CQAreaMblAbteilungen(CQAreaMbl* mobil, double masse, double spezMasse, int32_t besatzung)
    : CQAreaMblAbteilungen() {
    pMobil = mobil;
    pSchaden = new CQZustand();
    dMasse = masse;
    dSpezMasse = spezMasse;
    lBesatzung = besatzung;
}

CQAreaMblAbteilungen::~CQAreaMblAbteilungen() { delete pSchaden; }

void CQAreaMblAbteilungen::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    SpeichereObjekt(os, pSchaden);
    for (double d : {dZustand, dMasse, dSpezMasse}) Schreibe(os, d);
    Schreibe(os, lBesatzung);
}

void CQAreaMblAbteilungen::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    LadeObjekt(is, pSchaden);
    for (double* d : {&dZustand, &dMasse, &dSpezMasse}) Lese(is, *d);
    Lese(is, lBesatzung);
}
