#include "defs/CQDefAreaMblStart.h"

#include "craft/CQAreaMblAkku.h"
#include "craft/CQAreaMblTreibWerk.h"

namespace {

// A cell at (x, y) relative to the craft, with its radius.
CQPunkt Zelle(double x, double y, double r) {
    CQPunkt p(x, y);
    p.SetzeRadius(r);
    return p;
}

}  // namespace

CQDefAreaMbl DefRakete() {
    CQDefAreaMbl def;
    def.sName = "RAKETE";
    def.lTypus = 1013;
    def.dRadius = 6.0;
    def.sInfo1 = "Milit\xE4r";
    def.sInfo2 = "Rakete Typ0";
    def.lHullTyp = 1;
    def.dHullWert1 = 1.0;
    def.dHullWert2 = -2.0;
    def.dStrukturVolumen = 20.0;
    def.lKraftWerkArt = CQAreaMblAkku::Uran;
    def.dKraftWerkGroesse = 2.0;
    def.dKraftWerkZellGroesse = 1.0;
    def.dKwTankZellGroesse = 1.0;
    def.dKwTankZellVolumen = 5.0;
    def.aKwTankZellen = {Zelle(1.5, 0.0, 1.0)};
    def.lTreibWerkTyp = CQAreaMblTreibWerk::kTypNormal;
    def.dTreibWerkWertA = 2.0;
    def.dTreibWerkWertB = 3.0;
    def.dTreibWerkEinheit = 1.0;
    def.aTreibWerkEinheiten = {Zelle(-5.0, 0.0, 1.0)};
    def.dTwTankZellGroesse = 1.5;
    def.dTwTankZellVolumen = 15.0;
    def.aTwTankZellen = {Zelle(-1.5, 0.0, 1.5)};
    return def;
}

CQDefAreaMbl DefSondeKlein() {
    CQDefAreaMbl def;
    def.sName = "SATELLITKLEIN";
    def.lTypus = 1019;
    def.dRadius = 4.0;
    def.sInfo1 = "Milit\xE4r";
    def.sInfo2 = "Sonde Typ0";
    def.dRadarEnergieFak = 0.5;
    def.lHullTyp = 1;
    def.dHullWert1 = 1.0;
    def.dHullWert2 = -2.0;
    def.dStrukturVolumen = 10.0;
    def.lKraftWerkArt = CQAreaMblAkku::Uran;
    def.dKraftWerkGroesse = 1.5;
    def.dKraftWerkZellGroesse = 1.0;
    def.dKwTankZellGroesse = 1.0;
    def.dKwTankZellVolumen = 3.0;
    def.aKwTankZellen = {Zelle(-1.0, 0.0, 1.0)};
    def.dAkkuZellRadius = 1.0;
    def.dAkkuZellVolumen = 2.0;
    def.dAkkuProzent = 100.0;
    def.aAkkuZellen = {Zelle(1.0, 0.0, 1.0)};
    return def;
}
