/*
 * Each stored amount is booked twice, in the entry's dBestand and in the silo's totals of units,
 * mass and volume, and Einlagern and Auslagern change both sides together. Unit masses are read
 * from the table at the time of the call and include its gamma factor; unit volumes come straight
 * from the entry. The silo deletes its table but only borrows the owner, which has to be set again
 * after loading.
 */
#include "craft/CQSilo.h"

#include <algorithm>

#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQElemente.h"

CQSilo::CQSilo() { KlassenName = "CQSilo"; }

CQSilo::~CQSilo() {
    pAreaMbl = nullptr;
    delete pElemente;
}

void CQSilo::SetzeElemente(CQElemente* tabelle) {
    // Without this return, handing in the table already held would delete it and keep the dangling
    // pointer.
    if (tabelle == pElemente) return;
    delete pElemente;
    pElemente = tabelle;
}

// Writing and reading share this list, so its order is the stored format.
template <class S, class F>
void CQSilo::Felder(S& s, F&& f) {
    f.Objekt(s.pElemente);
    for (auto* d : {&s.dEinheitenKapazitaet, &s.dMassenKapazitaet, &s.dVolumenKapazitaet, &s.dEinheiten, &s.dMasse,
                    &s.dVolumen, &s.dZustand, &s.dEigenMasse})
        f(*d);
}

void CQSilo::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQSilo::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}

double CQSilo::GibEinheitMasse(const int32_t& index) const {
    return pElemente ? pElemente->GibDichte(index) : 0.0;
}

double CQSilo::GibEinheitVolumen(const int32_t& index) const {
    const CQElem* e = pElemente ? pElemente->Element(index) : nullptr;
    return e ? e->dVolumenJeEinheit : 0.0;
}

double CQSilo::Einlagern(const int32_t& index, const double& menge) {
    if (!pElemente) return 0.0;
    const double m = GibEinheitMasse(index);
    const double v = GibEinheitVolumen(index);
    // Reaching a limit exactly already counts as full: at mass 499990 of 500000, one unit of mass
    // 10 is refused.
    if (dMassenKapazitaet > menge * m + dMasse && dVolumenKapazitaet > menge * v + dVolumen) {
        if (CQElem* e = pElemente->Element(index)) e->dBestand += menge;
        dEinheiten += menge;
        dMasse += menge * m;
        dVolumen += menge * v;
        return 0.0;
    }
    if (pAreaMbl) pAreaMbl->Melde(CQString("SI an K: Kein Lagerplatz mehr frei!"));
    return menge;
}

double CQSilo::Auslagern(const int32_t& index, const double& menge) {
    // This tests the total over all entries; the entry's own stock limits the amount below. With
    // 10 units in all and 3 of this entry, asking for 5 yields 3.
    if (!pElemente || menge > dEinheiten) return 0.0;
    const double m = GibEinheitMasse(index);
    const double v = GibEinheitVolumen(index);
    double genommen = menge;
    if (CQElem* e = pElemente->Element(index)) {
        genommen = std::min(menge, e->dBestand);
        e->dBestand = std::max(e->dBestand - menge, 0.0);
    }
    dEinheiten = std::max(dEinheiten - genommen, 0.0);
    dMasse = std::max(dMasse - genommen * m, 0.0);
    dVolumen = std::max(dVolumen - genommen * v, 0.0);
    return genommen;
}

double CQSilo::AuslagernMasse(const int32_t& index, const double& masse) {
    const double m = GibEinheitMasse(index);
    // Zero also stands for a missing table or entry, and it must not become the divisor.
    if (m == 0.0) return 0.0;
    return m * Auslagern(index, masse / m);
}

double CQSilo::Bestand(const int32_t& index) const {
    const CQElem* e = pElemente ? pElemente->Element(index) : nullptr;
    return e ? e->dBestand * GibEinheitMasse(index) : 0.0;
}

CQString CQSilo::MaterialName(const int32_t& index) const {
    const CQElem* e = pElemente ? pElemente->Element(index) : nullptr;
    return e ? e->sName : CQString();
}
