#include "craft/CQAreaMblTreibWerk.h"

#include <algorithm>

#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTank.h"

CQAreaMblTreibWerk::CQAreaMblTreibWerk() { KlassenName = "CQAreaMblTreibWerk"; }

CQAreaMblTreibWerk::CQAreaMblTreibWerk(CQAreaMbl* mobil) : CQAreaMblTreibWerk() { pMobil = mobil; }

CQAreaMblTreibWerk::~CQAreaMblTreibWerk() { delete pTank; }

void CQAreaMblTreibWerk::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Schreibe(os, bLaeuft);
    for (double d : {dZustand, dMasse, dWirkungsGrad, dMaxFluss, dAusstossGeschw, dReserve}) Schreibe(os, d);
    SpeichereObjekt(os, pTank);
}

void CQAreaMblTreibWerk::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Lese(is, bLaeuft);
    for (double* d : {&dZustand, &dMasse, &dWirkungsGrad, &dMaxFluss, &dAusstossGeschw, &dReserve}) Lese(is, *d);
    LadeObjekt(is, pTank);
    if (pTank) pTank->SetzeMbl(pMobil);
}

void CQAreaMblTreibWerk::SetzeAreaMbl(CQAreaMbl* mobil) {
    pMobil = mobil;
    if (pTank) pTank->SetzeMbl(mobil);
}

double CQAreaMblTreibWerk::SchubFaktor() const { return 1.0; }

void CQAreaMblTreibWerk::AendereTreibWerkZustand(double schritt) {
    if (pMobil && !pMobil->IstSchadenAn()) {
        dZustand = 1.0;
        if (pTank) pTank->SetzeTankZustand(1.0);
        return;
    }
    if (dZustand > 0.01) dZustand = std::clamp(dZustand + schritt, 0.01, 1.0);
    if (pTank) pTank->AendereTankZustand(schritt);
}

double CQAreaMblTreibWerk::GibMittlererZustand() const {
    return pTank ? 0.5 * (dZustand + pTank->GibMittlererZustand()) : dZustand;
}

void CQAreaMblTreibWerk::SetzeVollSchub(double wirkungsGrad, double maxFluss, double ausstossGeschw) {
    dWirkungsGrad = wirkungsGrad;
    dMaxFluss = maxFluss;
    dAusstossGeschw = ausstossGeschw;
}

void CQAreaMblTreibWerk::SetzeTank(CQAreaMblTank* tank) {
    if (pTank != tank) delete pTank;
    pTank = tank;
    if (pTank) pTank->SetzeMbl(pMobil);
}
