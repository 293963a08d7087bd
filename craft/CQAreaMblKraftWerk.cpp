#include "craft/CQAreaMblKraftWerk.h"

#include <algorithm>

#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblAkku.h"

CQAreaMblKraftWerk::CQAreaMblKraftWerk() { KlassenName = "CQAreaMblKraftWerk"; }

CQAreaMblKraftWerk::CQAreaMblKraftWerk(CQAreaMbl* mobil) : CQAreaMblKraftWerk() { pMobil = mobil; }

CQAreaMblKraftWerk::~CQAreaMblKraftWerk() { delete pAkku; }

void CQAreaMblKraftWerk::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Schreibe(os, dZustand);
    Schreibe(os, dMasse);
    SpeichereObjekt(os, pAkku);
}

void CQAreaMblKraftWerk::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Lese(is, dZustand);
    Lese(is, dMasse);
    LadeObjekt(is, pAkku);
    if (pAkku) pAkku->SetzeMbl(pMobil);
}

void CQAreaMblKraftWerk::SetzeAreaMbl(CQAreaMbl* mobil) {
    pMobil = mobil;
    if (pAkku) pAkku->SetzeMbl(mobil);
}

void CQAreaMblKraftWerk::SetzeZustand(double zustand) {
    dZustand = pMobil && !pMobil->IstSchadenAn() ? 1.0 : std::clamp(zustand, 0.01, 1.0);
}

void CQAreaMblKraftWerk::SetzeAkku(CQAreaMblAkku* akku) {
    if (pAkku != akku) delete pAkku;
    pAkku = akku;
    if (pAkku) pAkku->SetzeMbl(pMobil);
}
