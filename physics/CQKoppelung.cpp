#include "physics/CQKoppelung.h"

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "physics/CQMobile.h"

CQKoppl::CQKoppl(CQMobile* traeger, CQMobile* objekt, double lageWinkel, double abstand, double ausrichtung) {
    Ruecksetzen();
    if (!traeger) return;
    pObjekt = objekt;
    lObjektId = objekt ? objekt->GibId() : 0;
    dLageWinkel = lageWinkel;
    dAbstand = abstand;
    dAusrichtung = ausrichtung;
    if (objekt) {
        objekt->SetzeGekoppelt(true);
        objekt->SetzeTraeger(traeger);
    }
}

void CQKoppl::Ruecksetzen() {
    KlassenName = "CQKoppl";
    pObjekt = nullptr;
    dAbstand = 0.0;
    dLageWinkel = 0.0;
    dAusrichtung = 0.0;
    lObjektId = 0;
}

void CQKoppl::Speichern(CQBinOStream& os) const {
    Schreibe(os, lObjektId);
    Schreibe(os, dAbstand);
    Schreibe(os, dLageWinkel);
    Schreibe(os, dAusrichtung);
}

void CQKoppl::Laden(CQBinIStream& is) {
    Lese(is, lObjektId);
    Lese(is, dAbstand);
    Lese(is, dLageWinkel);
    Lese(is, dAusrichtung);
}

namespace {
void SpeichereEintraege(CQBinOStream& os, const std::vector<CQKoppl*>* liste) {
    if (!liste) {
        Schreibe(os, static_cast<int32_t>(0));
        return;
    }
    SpeichereListe(os, *liste);
}

// A count of 0 or less leaves the list as it is; otherwise the entries
// replace it.
void LadeEintraege(CQBinIStream& is, std::vector<CQKoppl*>*& liste) {
    int32_t anzahl = 0;
    Lese(is, anzahl);
    if (anzahl <= 0) return;
    auto* neu = new std::vector<CQKoppl*>();
    for (int32_t i = 0; i < anzahl && !is.Fail(); ++i) {
        CQKoppl* k = nullptr;
        LadeObjekt(is, k);
        if (k) neu->push_back(k);
    }
    if (liste) {
        LoescheListe(*liste);
        delete liste;
    }
    liste = neu;
}
}  // namespace

CQKoppelung::~CQKoppelung() {
    LoeseAlle();
    LoeseUndLoesche(pReserve);
    pBesitzer = nullptr;
}

void CQKoppelung::LoescheEintraege(std::vector<CQKoppl*>*& liste) {
    if (!liste) return;
    LoescheListe(*liste);
    delete liste;
    liste = nullptr;
}

void CQKoppelung::Ruecksetzen() {
    KlassenName = "CQKoppelung";
    pBesitzer = nullptr;
    pGekoppelte = nullptr;
    pReserve = nullptr;
    lPartnerId = 0;
    ptAnker = CQPunkt(-1.0, -1.0);
    ptAnkerBild = CQPunkt(-1.0, -1.0);
    dGesamtMasse = dGesamtMasseRel = dAusdehnung = dAusdehnungRel = 0.0;
    bDauerhaft = bSchwerpunkt = bMitDrehen = bOhneWinkel = 0;
}

void CQKoppelung::Speichern(CQBinOStream& os) const {
    SpeichereEintraege(os, pGekoppelte);
    ptAnker.Speichern(os);
    ptAnkerBild.Speichern(os);
    Schreibe(os, dGesamtMasse);
    Schreibe(os, dGesamtMasseRel);
    Schreibe(os, dAusdehnung);
    Schreibe(os, dAusdehnungRel);
    Schreibe(os, bDauerhaft);
    Schreibe(os, bSchwerpunkt);
    Schreibe(os, bMitDrehen);
    Schreibe(os, bOhneWinkel);
    Schreibe(os, lPartnerId);
    SpeichereEintraege(os, pReserve);
}

void CQKoppelung::Laden(CQBinIStream& is) {
    // Bodies are resolved by id after loading; those held so far let go,
    // so none keeps pointing at a carrier that no longer knows it.
    for (std::vector<CQKoppl*>* liste : {pGekoppelte, pReserve}) {
        if (!liste) continue;
        for (CQKoppl* k : *liste) {
            if (!k->pObjekt) continue;
            k->pObjekt->SetzeGekoppelt(false);
            k->pObjekt->SetzeTraeger(nullptr);
            k->pObjekt = nullptr;
        }
    }
    LadeEintraege(is, pGekoppelte);
    ptAnker.Laden(is);
    ptAnkerBild.Laden(is);
    Lese(is, dGesamtMasse);
    Lese(is, dGesamtMasseRel);
    Lese(is, dAusdehnung);
    Lese(is, dAusdehnungRel);
    Lese(is, bDauerhaft);
    Lese(is, bSchwerpunkt);
    Lese(is, bMitDrehen);
    Lese(is, bOhneWinkel);
    Lese(is, lPartnerId);
    LadeEintraege(is, pReserve);
    // The carrier sets itself after loading.
    pBesitzer = nullptr;
}

void CQKoppelung::SetzeTraeger(CQMobile* traeger) {
    if (!traeger) return;
    LoescheEintraege(pGekoppelte);
    pGekoppelte = new std::vector<CQKoppl*>();
    pBesitzer = traeger;
    pGekoppelte->push_back(new CQKoppl(traeger, traeger, 0.0, 0.0, 0.0));
    SetzeAnker(traeger->GibPosition());
}

void CQKoppelung::SetzeAnker(const CQPunkt& punkt) {
    ptAnker = punkt;
    CQTamerixArea* area = pBesitzer ? pBesitzer->HolArea() : nullptr;
    ptAnkerBild = area ? area->FeldZuBildKopie(punkt) : punkt;
}

void CQKoppelung::SetzeAnker(const CQPunkt& punkt, const CQPunkt& bild) {
    ptAnker = punkt;
    ptAnkerBild = bild;
}

void CQKoppelung::FuehreMit(bool /*pause*/) {
    if (!pGekoppelte || !pBesitzer) return;
    // Carrier mode: the carrier follows its anchor; in centre-of-mass mode
    // it is placed with the members.
    if (!bSchwerpunkt) pBesitzer->SetzePositionUndBild(ptAnker);
}

void CQKoppelung::BerechneMassen() {
    if (!pGekoppelte) return;
    dGesamtMasse = 0.0;
    dGesamtMasseRel = 0.0;
    CQTamerixArea* area = pBesitzer ? pBesitzer->HolArea() : nullptr;
    CQTamerixAreaObj* obj = area ? area->HolAreaObj() : nullptr;
    for (CQKoppl* k : *pGekoppelte) {
        if (!k->pObjekt && obj) k->pObjekt = obj->FindeMblOderGrv(k->lObjektId);
        if (k->pObjekt) dGesamtMasse += k->pObjekt->GibMasse();
    }
    double gamma = pBesitzer ? pBesitzer->GibGamma() : 1.0;
    // A gamma of 0 would divide by zero; it only arises from a damaged record.
    dGesamtMasseRel = gamma > 0.0 ? dGesamtMasse / gamma : dGesamtMasse;
    dAusdehnungRel = dAusdehnung > 0.0 ? dAusdehnung * gamma : 0.0;
}

void CQKoppelung::LoeseAlle() {
    LoeseUndLoesche(pGekoppelte);
}

void CQKoppelung::LoeseUndLoesche(std::vector<CQKoppl*>*& liste) {
    if (!liste) return;
    for (CQKoppl* k : *liste) {
        if (!k->pObjekt) continue;
        k->pObjekt->SetzeGekoppelt(false);
        k->pObjekt->SetzeTraeger(nullptr);
    }
    LoescheEintraege(liste);
}

int32_t CQKoppelung::GibAnzahl() const {
    return pGekoppelte ? static_cast<int32_t>(pGekoppelte->size()) : 0;
}

const CQKoppl* CQKoppelung::GibEintrag(int32_t n) const {
    if (!pGekoppelte || n < 0 || n >= GibAnzahl()) return nullptr;
    return (*pGekoppelte)[static_cast<size_t>(n)];
}
