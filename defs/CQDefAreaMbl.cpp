#include "defs/CQDefAreaMbl.h"

#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblHulle.h"
#include "defs/CQAreaMblAbteilungen.h"

void CQDefAreaMbl::WendeAn(const CQDefAreaMbl& def, CQAreaMbl* mobil) {
    if (!mobil) return;
    mobil->SetzeTypus(def.lTypus);
    mobil->SetzeSchubWinkel(def.dSchubWinkel);
    mobil->SetzeRadarEnergieFak(def.dRadarEnergieFak);
    mobil->SetzeAutoReparatur(def.dAutoReparatur);
    if (def.dStrukturVolumen > 0.0) {
        auto* hulle = new CQAreaMblHulle();
        mobil->SetzeHulle(hulle);
        hulle->Initialisiere(mobil, &def.lHullTyp, &def.dHullWert1, &def.dHullWert2, &def.dStrukturVolumen);
    }
    if (def.dAbteilVolumen > 0.0)
        mobil->SetzeAbteilungen(
            new CQAreaMblAbteilungen(mobil, def.dAbteilMasse, def.dAbteilSpezMasse, def.lBesatzung));
}

CQDefAreaMblKatalog::CQDefAreaMblKatalog() {
    for (const char* name : {"AREAMOBIL", "MOBIL", "TANKER"}) {
        CQDefAreaMbl def;
        def.sName = name;
        aTypen.push_back(def);
    }
}

const CQDefAreaMbl* CQDefAreaMblKatalog::Finde(const CQString& name) const {
    for (auto it = aTypen.rbegin(); it != aTypen.rend(); ++it)
        if (it->sName == name) return &*it;
    return nullptr;
}

void CQDefAreaMblKatalog::TrageEin(const CQDefAreaMbl& def) {
    for (CQDefAreaMbl& d : aTypen) {
        if (d.sName == def.sName) {
            d = def;
            return;
        }
    }
    aTypen.push_back(def);
}
