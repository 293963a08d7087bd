#include "craft/CQElemente.h"

#include "base/CQBinStream.h"

CQElem::CQElem() { Ruecksetzen(); }

CQElem::CQElem(int32_t nummer, double atomMasse, double dichte, const CQString& symbol,
               const CQString& name, double bestand, double volumenJeEinheit, double waerme,
               double schmelzPunkt, uint8_t natuerlich, uint8_t zweites) {
    Ruecksetzen();
    bNatuerlich = natuerlich;
    bZweites = zweites;
    lNummer = nummer;
    dAtomMasse = atomMasse;
    dDichte = dichte;
    dWaerme = waerme;
    dSchmelzPunkt = schmelzPunkt;
    dBestand = bestand;
    dVolumenJeEinheit = volumenJeEinheit;
    sSymbol = symbol;
    sName = name;
}

void CQElem::Ruecksetzen() { KlassenName = "CQElem"; }

void CQElem::Speichern(CQBinOStream& os) const { CQObjekt::Speichern(os); }

void CQElem::Laden(CQBinIStream& is) { CQObjekt::Laden(is); }

CQElemente::CQElemente() { Ruecksetzen(); }

CQElemente::CQElemente(CQTamerixArea* area) {
    Ruecksetzen();
    FuelleTabelle(area);
}

CQElemente::~CQElemente() { LoescheListe(); }

void CQElemente::Ruecksetzen() { KlassenName = "CQElemente"; }

void CQElemente::Speichern(CQBinOStream& os) const { CQObjekt::Speichern(os); }

void CQElemente::Laden(CQBinIStream& is) { CQObjekt::Laden(is); }

void CQElemente::FuelleTabelle(CQTamerixArea* area) {
    pArea = area;
    dGammaFaktor = 1.0;
    dRhoH = 0.07;
}

void CQElemente::BerechneGrenzen() {}

void CQElemente::BerechneGrenzen(double, double) {}

void CQElemente::SetzGammaFaktor(const double& f) { dGammaFaktor = f; }

double CQElemente::SetzRocheFaktor(const double&) { return dRocheC; }

double CQElemente::GibDichte(const int32_t&) const { return 0.0; }

CQString CQElemente::SymbolVon(const int32_t&) const { return CQString(); }

CQElem* CQElemente::Element(const int32_t&) const { return nullptr; }

double CQElemente::DichteRegel(double, double, double) { return 0.0; }

void CQElemente::LoescheListe() {
    if (!pListe) return;
    for (CQElem* e : *pListe) delete e;
    delete pListe;
    pListe = nullptr;
}
