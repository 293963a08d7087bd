/*
 * Ties a play field to its world and window, turns frame slack into a load factor, scales the
 * field and stores its settings. SetzWelt is where the connection is made: it registers the field
 * with the world, fits the view to the window and passes the world on to the dialogs. The world
 * and its window may both be null, so code that reaches through them checks first. The frame step,
 * drawing and interaction methods are neutral defaults for derived classes to override.
 */
#include "area/CQTamerixSpielFeld.h"

#include <cfloat>
#include <cmath>

#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/CQEdition.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelDialog.h"
#include "ui/CQTamerixStatistik.h"

namespace {

// Load values are averaged over this many world frames.
constexpr uint32_t kLastFrames = 25;
// Above this the load factor is 1; at or below kLastUnten it is 0.5.
constexpr double kLastOben = 0.93;
constexpr double kLastUnten = 0.5;
bool Positiv(const CQPunkt& p) {
    return p.X() > 0.0 && p.Y() > 0.0;
}

// Factors this close to 1 leave the field as it is.
constexpr double kFaktorToleranz = 1e-6;

}  // namespace

CQTamerixSpielFeld::CQTamerixSpielFeld() {
    InitialisiereSpielFeld();
}

CQTamerixSpielFeld::CQTamerixSpielFeld(CQTamerixWelt* welt, bool aktiv, double massstab,
                                       const CQPunkt& feldUrsprung, const CQPunkt& feldGroesse,
                                       const CQPunkt& bildUrsprung, const CQPunkt& bildGroesse,
                                       const CQString& fertigText)
    : CQTamerixFeld(welt, aktiv, massstab, feldUrsprung, feldGroesse, bildUrsprung, bildGroesse,
                    fertigText) {
    // Runs after the base constructor and the member initialisers, so the edition's display
    // switches replace the defaults of 1 in the class.
    InitialisiereSpielFeld();
}

CQTamerixSpielFeld::~CQTamerixSpielFeld() {
    delete pLevelDialoge;
    pLevelDialoge = nullptr;
}

void CQTamerixSpielFeld::SetzLevelDialoge(CQLevelDialogs* dialoge) {
    // Handing in the list already held must stop here, or the delete below would destroy the list
    // that is then kept.
    if (dialoge == pLevelDialoge) return;
    delete pLevelDialoge;
    pLevelDialoge = dialoge;
    if (pLevelDialoge) pLevelDialoge->SetzWelt(pWelt);
}

void CQTamerixSpielFeld::InitialisiereSpielFeld() {
    KlassenName = "CQTamerixSpielFeld";
    const uint8_t anzeigen = GibEdition().MitAnzeigenAmStart() ? 1 : 0;
    bFadenKreuz = anzeigen;
    bFadenKreuzText = anzeigen;
    bInfoZeigen = anzeigen;
}

void CQTamerixSpielFeld::SetzWelt(CQTamerixWelt* welt) {
    // The base call comes first because PasseAnFenster reads pWelt to find the window.
    CQTamerixFeld::SetzWelt(welt);
    if (!welt) return;
    welt->SetzSpielFeld(this);
    PasseAnFenster();
    if (pLevelDialoge) pLevelDialoge->SetzWelt(welt);
}

void CQTamerixSpielFeld::RuecksetzZeit() {
    lFrameZahl = 0;
}

// Leaves lFrameZahl alone; a derived class that counts frames has to advance it itself.
bool CQTamerixSpielFeld::FrameSchritt(bool /*ruhig*/) {
    return true;
}

CQEingaben* CQTamerixSpielFeld::GibEingaben() {
    return nullptr;
}

void CQTamerixSpielFeld::ZeichneInfo(CQZeichnen* /*zeichnen*/, bool /*ruhig*/) {}

void CQTamerixSpielFeld::Zeichne(CQZeichnen* /*zeichnen*/, bool /*ruhig*/) {}

bool CQTamerixSpielFeld::Wechselwirkung() {
    return true;
}

int32_t CQTamerixSpielFeld::GibDarstellungsTyp() const {
    return 0;
}

bool CQTamerixSpielFeld::PasseAnFenster() {
    if (!pWelt || !pWelt->pFenster) return true;
    const double breite = pWelt->pFenster->GibBreite();
    const double hoehe = pWelt->pFenster->GibHoehe();
    if (breite == ptBildGroesse.X() && hoehe == ptBildGroesse.Y()) return true;
    // A window without area or a zoom of 0 would spoil the divisions below, so the old view stays
    // and the result is true as well.
    if (breite <= 0.0 || hoehe <= 0.0 || dMassstab <= 0.0) return true;
    // The new screen shows the same view centre at the same zoom.
    ptBildUrsprung.Setze(0.0, 0.0);
    ptBildGroesse.Setze(breite, hoehe);
    dBildDiagonale = std::hypot(breite, hoehe);
    // Example: 1000 pixels at zoom 2 show 500 field units; with the centre at x = 300 the corner
    // lands at x = 50. SetzZoom then moves the view back inside the field if it sticks out.
    ptSichtGroesse.Setze(breite / dMassstab, hoehe / dMassstab);
    ptSichtEcke.Setze(ptMitte.X() - ptSichtGroesse.X() / 2.0,
                      ptMitte.Y() - ptSichtGroesse.Y() / 2.0);
    SetzZoom();
    return false;
}

void CQTamerixSpielFeld::MessLast(const int& schlupf) {
    // Without a world the period is 0, which gives a load value of 0 and the lowest factor, 0.5.
    const double periode = pWelt ? pWelt->dFrameDauer : 0.0;
    const uint32_t frameZahl = pWelt ? pWelt->GibFrameZahl() : 0u;
    MessLast(static_cast<int32_t>(schlupf), periode, frameZahl);
}

void CQTamerixSpielFeld::MessLast(int32_t schlupf, double periode, uint32_t frameZahl) {
    lLastStufe = schlupf;
    // Square root of the share of the period left over: 16 ms of 25 give 0.8, which is also the
    // factor; 4 ms of 25 give 0.4, and the factor stops at 0.5. Late frames have negative slack
    // and count as 0, which keeps the root real.
    const double v = periode > 0.0 ? std::sqrt(std::max(schlupf, 0) / periode) : 0.0;
    dLastWert = v;
    if (v > kLastOben)
        dLastFaktor = 1.0;
    else if (v > kLastUnten)
        dLastFaktor = v;
    else
        dLastFaktor = kLastUnten;
    dLastSumme += v;
    if (frameZahl % kLastFrames == 0) {
        // The divisor is fixed, so the average holds only with one call per world frame.
        dLastMittel = dLastSumme / kLastFrames;
        dLastMinimum = std::min(dLastMinimum, dLastMittel);
        dLastSumme = 0.0;
    }
}

void CQTamerixSpielFeld::SetzDbgInfo(bool an) {
    bDbgInfo = an ? 1 : 0;
    // The timing lines go off together with the overlay, but switching the overlay on does not
    // bring them back.
    if (!an) bZeitStatistik = 0;
    if (pWelt && pWelt->pStatistik) pWelt->pStatistik->Ruecksetzen();
}

bool CQTamerixSpielFeld::SkaliereFeld(const double& faktor) {
    const double w = ptFeldGroesse.X();
    const double h = ptFeldGroesse.Y();
    if (w <= 0.0 || h <= 0.0 || !Positiv(ptBildGroesse)) return false;
    if (faktor <= 0.0 || std::fabs(faktor - 1.0) < kFaktorToleranz) return false;
    // Dividing the limit avoids overflow in the test itself; the negated form also rejects a NaN
    // factor, which passes the comparisons above.
    if (!(faktor < DBL_MAX / w && faktor < DBL_MAX / h)) return false;
    const CQPunkt neu(w * faktor, h * faktor);
    // The origin has to move first, since UebernimmFeldGroesse keeps it fixed. A 100 x 60 field
    // centred on (50, 30) with factor 2 becomes 200 x 120 with its origin at (-50, -30).
    ptFeldUrsprung.Setze(ptFeldMitte.X() - neu.X() / 2.0, ptFeldMitte.Y() - neu.Y() / 2.0);
    UebernimmFeldGroesse(neu);
    if (CQTamerixFeld* ubs = HolUbsFeld()) {
        ubs->SetzeFeldUrsprung(ptFeldUrsprung);
        ubs->UebernimmFeldGroesse(ptFeldGroesse);
        ubs->SetzMitte(ptMitte, false);
    }
    return true;
}

// One list serves both writing and reading, so its order is the record layout; inserting, removing
// or swapping an entry makes existing records unreadable. lLayerNr and lInfoStufe are left out.
template <class S, class F>
void CQTamerixSpielFeld::Felder(S& s, F&& f) {
    f.Objekt(s.pLevelDialoge);
    f(s.dGravKonstante);
    f(s.dStrahlKonstante);
    f(s.aMobilKonstanten);
    f(s.lPanelCursor);
    f(s.lFrameZahl);
    f(s.lUbsArt);
    f(s.lFeldNummer);
    f(s.lFadenKreuzFarbe);
    f(s.lAuswahlArt);
    f(s.bHatUbsFenster);
    f(s.bLaeuft);
    f(s.bAktuell);
    f(s.bZeigHullKreise);
    f(s.bVorSchrittFaellig);
    f(s.bMarkierung);
    f(s.bDbgInfo);
    f(s.bZeitStatistik);
    f(s.bZeigeSpielZeit);
    f(s.bFadenKreuz);
    f(s.bFadenKreuzText);
    f(s.bInfoZeigen);
    f(s.bRadar);
    f(s.bRadar2);
}

void CQTamerixSpielFeld::Speichern(CQBinOStream& os) const {
    // The base part leads the record, and Laden must read in the same order.
    CQTamerixFeld::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQTamerixSpielFeld::Laden(CQBinIStream& is) {
    CQTamerixFeld::Laden(is);
    Felder(*this, FeldLeser{is});
}

// Changes the picture name only; whether it is shown stays with SetzZeigeHintergrund.
void CQTamerixSpielFeld::SetzHintergrund(const CQString& name) {
    sHintergrund = name;
    if (pWelt && pWelt->pFenster) pWelt->pFenster->Hintergrund.Spec = name;
}

void CQTamerixSpielFeld::SetzVordergrund(const CQString& name) {
    sVordergrund = name;
    if (pWelt && pWelt->pFenster) pWelt->pFenster->Vordergrund.Spec = name;
}

void CQTamerixSpielFeld::SetzZeigeHintergrund(bool an) {
    bZeigeHintergrund = an ? 1 : 0;
    if (pWelt && pWelt->pFenster) pWelt->pFenster->HintergrundZeigen = an;
}

void CQTamerixSpielFeld::SetzZeigeVordergrund(bool an) {
    bZeigeVordergrund = an ? 1 : 0;
    if (pWelt && pWelt->pFenster) pWelt->pFenster->VordergrundZeigen = an;
}
