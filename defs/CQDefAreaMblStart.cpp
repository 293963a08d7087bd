#include "defs/CQDefAreaMblStart.h"

#include "craft/CQAreaMblAkku.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "defs/CQDefAreaMbl.h"

namespace {

// A cell at (x, y) relative to the craft, with its radius.
CQPunkt Zelle(double x, double y, double r) {
    CQPunkt p(x, y);
    p.SetzeRadius(r);
    return p;
}

// A vector of one cell.
CQPunktFolge* EineZelle(double x, double y, double r) { return new CQPunktFolge{new CQPunkt(Zelle(x, y, r))}; }

// Plane, layer, texts and the values both launched craft share.
void BaueKlein(CQDefAreaMbl* def, const char* typName, int32_t typ, double radius, const char* info2) {
    def->lTyp = typ;
    def->sTypName = typName;
    def->sInfo1 = "Milit\xE4r";
    def->sInfo2 = info2;
    def->sName = "";
    def->lEbene = 500;
    def->lLayer = 2102;
    def->dRadius = radius;
    def->dAutoReparatur = 0.0;
    def->lHulleTyp = 1;
    def->dHulleWert1 = 1.0;
    def->dHulleWert2 = -2.0;
    def->lKraftWerkTyp = CQAreaMblAkku::Uran;
}

}  // namespace

void BaueRakete(CQDefAreaMbl* def) {
    if (!def) return;
    BaueKlein(def, "RAKETE", 1013, 6.0, "Rakete Typ0");
    def->dHulleVolumen = 20.0;
    def->dKraftWerkWert1 = 2.0;  // plant size
    def->dKraftWerkWert2 = 1.0;  // plant cell size
    def->dKraftWerkWert3 = 1.0;  // fuel cell size
    def->dKraftWerkWert4 = 5.0;  // fuel cell volume
    def->SetzKraftWerkPunkte(EineZelle(1.5, 0.0, 1.0));
    def->lTreibWerkTyp = CQAreaMblTreibWerk::kTypNormal;
    def->dTreibWerkWert1 = 2.0;
    def->dTreibWerkWert2 = 3.0;
    def->dTreibWerkWert3 = 1.0;  // unit size
    def->SetzTreibWerkPunkte(EineZelle(-5.0, 0.0, 1.0));
    def->dTankWert1 = 1.5;       // tank cell size
    def->dTankWert2 = 15.0;      // tank cell volume
    def->SetzTankPunkte(EineZelle(-1.5, 0.0, 1.5));
}

void BaueSondeKlein(CQDefAreaMbl* def) {
    if (!def) return;
    BaueKlein(def, "SATELLITKLEIN", 1019, 4.0, "Sonde Typ0");
    def->dHulleVolumen = 10.0;
    def->dKraftWerkWert1 = 1.5;
    def->dKraftWerkWert2 = 1.0;
    def->dKraftWerkWert3 = 1.0;
    def->dKraftWerkWert4 = 3.0;
    def->SetzKraftWerkPunkte(EineZelle(-1.0, 0.0, 1.0));
    def->dKraftWerkWert5 = 1.0;  // battery cell radius
    def->dKraftWerkWert7 = 2.0;  // battery cell volume
    def->SetzAkkuPunkte(EineZelle(1.0, 0.0, 1.0));
    def->dRadarRadiusPowFak = 0.5;
}
