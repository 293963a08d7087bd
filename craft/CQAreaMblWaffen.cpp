#include "craft/CQAreaMblWaffen.h"

#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "craft/CQAreaMbl.h"

CQAreaMblWaffen::CQAreaMblWaffen() { KlassenName = "CQAreaMblWaffen"; }

CQAreaMblWaffen::CQAreaMblWaffen(CQAreaMbl* mobil) : CQAreaMblWaffen() { pMobil = mobil; }

CQAreaMblWaffen::~CQAreaMblWaffen() = default;

void CQAreaMblWaffen::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    for (double d : {dZustand, dMittlererZustand, dMasse, dReichweite}) Schreibe(os, d);
    Schreibe(os, bZerstoert);
    Schreibe(os, static_cast<int32_t>(aEinheiten.size()));
    for (double u : aEinheiten) Schreibe(os, u);
}

void CQAreaMblWaffen::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    for (double* d : {&dZustand, &dMittlererZustand, &dMasse, &dReichweite}) Lese(is, *d);
    Lese(is, bZerstoert);
    aEinheiten.clear();
    LadeRecords(is, aEinheiten, sizeof(double), [](CQBinIStream& s, double& u) { Lese(s, u); });
}

void CQAreaMblWaffen::SetzeZustand(double zustand) {
    const double z = pMobil && !pMobil->IstSchadenAn() ? 1.0 : zustand;
    dZustand = z;
    for (double& u : aEinheiten) u = z;
    if (dZustand < 0.015) {
        bZerstoert = 1;
        dZustand = 0.0;
        WaffenWerkZerstoert();
    }
    AktualisiereZustand();
}

void CQAreaMblWaffen::AktualisiereZustand() {
    double summe = dZustand;
    for (double u : aEinheiten) summe += u;
    dMittlererZustand = summe / static_cast<double>(aEinheiten.size() + 1);
}

void CQAreaMblWaffen::WaffenWerkZerstoert() { aEinheiten.clear(); }

void CQAreaMblWaffen::WaffeAusgefallen(int32_t nummer) {
    if (nummer >= 0 && nummer < static_cast<int32_t>(aEinheiten.size()))
        aEinheiten.erase(aEinheiten.begin() + nummer);
}
