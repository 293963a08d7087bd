#include "area/CQTamerixArea.h"

#include "area/CQTamerixAreaObj.h"

namespace {

// Highest zoom of a play area, pixels per field unit.
constexpr double kMaxAreaMassstab = 4.0;

}  // namespace

CQTamerixArea::CQTamerixArea() {
    InitialisiereArea();
}

CQTamerixArea::CQTamerixArea(CQTamerixWelt* welt, bool aktiv, double massstab,
                             const CQPunkt& feldUrsprung, const CQPunkt& feldGroesse,
                             const CQPunkt& bildUrsprung, const CQPunkt& bildGroesse,
                             const CQString& fertigText)
    : CQTamerixSpielFeld(welt, aktiv, massstab, feldUrsprung, feldGroesse, bildUrsprung,
                         bildGroesse, fertigText) {
    InitialisiereArea();
    ErzeugeTeile();
}

CQTamerixArea::CQTamerixArea(CQTamerixWelt* welt, const int& feldNummer, const bool& laeuft,
                             bool aktiv, double massstab, const CQPunkt& feldUrsprung,
                             const CQPunkt& feldGroesse, const CQPunkt& bildUrsprung,
                             const CQPunkt& bildGroesse, const CQString& fertigText,
                             const bool& unTreibstoff, const bool& unMunition,
                             const double& /*vgFaktor*/)
    : CQTamerixSpielFeld(welt, aktiv, massstab, feldUrsprung, feldGroesse, bildUrsprung,
                         bildGroesse, fertigText) {
    if (welt) {
        lFeldNummer = feldNummer;
        bHatUbsFenster = 1;
        SetzLaeuft(laeuft);
        bAktuell = 0;
    }
    InitialisiereArea();
    if (welt) {
        bUnTreibstoff = unTreibstoff ? 1 : 0;
        bUnMunition = unMunition ? 1 : 0;
        ErzeugeTeile();
    }
}

CQTamerixArea::~CQTamerixArea() {
    delete pAreaObj;
    pAreaObj = nullptr;
}

void CQTamerixArea::Initialisiere() {
    InitialisiereArea();
}

void CQTamerixArea::InitialisiereArea() {
    KlassenName = "CQTamerixArea";
    delete pAreaObj;
    pAreaObj = nullptr;
    lDarstellungsTyp = 0;
    bGravFeld = 0;
    bUnTreibstoff = 0;
    bUnMunition = 0;
}

void CQTamerixArea::SetzWelt(CQTamerixWelt* welt) {
    if (!welt) return;
    CQTamerixSpielFeld::SetzWelt(welt);
    ErzeugeTeile();
}

void CQTamerixArea::SetzMassstab(const double& massstab) {
    const double begrenzt = massstab > kMaxAreaMassstab ? kMaxAreaMassstab : massstab;
    CQTamerixSpielFeld::SetzMassstab(begrenzt);
}

void CQTamerixArea::RuecksetzZeit() {
    lFrameZahl = 0;
}

bool CQTamerixArea::FrameSchritt(const bool& ruhig) {
    if (!pAreaObj || !bLaeuft) return false;
    // The largest count is followed by 1: 0 marks a level that has not run.
    if (!ruhig) lFrameZahl = lFrameZahl == UINT32_MAX ? 1u : lFrameZahl + 1u;
    return true;
}

void CQTamerixArea::ZeichneInfo(CQZeichnen* /*zeichnen*/, const bool& /*ruhig*/) {}

void CQTamerixArea::Zeichne(CQZeichnen* /*zeichnen*/, const bool& /*ruhig*/) {}

bool CQTamerixArea::Wechselwirkung() {
    return pAreaObj ? pAreaObj->Wechselwirkung() : false;
}

void CQTamerixArea::ErzeugeTeile() {
    if (!pWelt) return;
    if (!pAreaObj) pAreaObj = new CQTamerixAreaObj(this);
}
