/*
 * Keeps the state and position of the small second view and answers whether a point lies in it.
 * The hit test and SetzLinksUnten work on the same image rectangle, so a move changes at once
 * which points count as inside. Zeichne uses that test to drop dots, so it must be armed before
 * drawing.
 */
#include "area/CQUbsFenster.h"

#include "area/CQTamerixArea.h"
#include "base/CQBinStream.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQTamerixWelt.h"

namespace {

// Distance of the window from the left and bottom edge, pixels.
constexpr double kRand = 16.0;

}  // namespace

CQUbsFenster::CQUbsFenster() {
    KlassenName = "CQUbsFenster";
}

CQUbsFenster::CQUbsFenster(CQTamerixWelt* welt, bool aktiv, double massstab,
                           const CQPunkt& feldUrsprung, const CQPunkt& feldGroesse,
                           const CQPunkt& bildUrsprung, const CQPunkt& bildGroesse,
                           const CQString& fertigText)
    : MitFeldern(welt, aktiv, massstab, feldUrsprung, feldGroesse, bildUrsprung, bildGroesse,
                    fertigText) {
    KlassenName = "CQUbsFenster";
}

CQUbsFenster::~CQUbsFenster() {
    pArea = nullptr;
}

// A reset of a live window: the values of a new one.
void CQUbsFenster::Initialisiere() {
    KlassenName = "CQUbsFenster";
    pArea = nullptr;
    lUbsArt = 0;
    bTrefferTest = 1;
    bGrvZeigen = 1;
    bMblZeigen = 1;
    bReserveU = 1;
    bObjekteZeigen = 1;
}

// All four comparisons are strict: with a left edge at 16, x = 16 is outside and 17 may be inside.
bool CQUbsFenster::IstImFenster(const CQPunkt& p) const {
    return bTrefferTest == 1 && ptBildUrsprung.X() < p.X() &&
           p.X() < ptBildUrsprung.X() + ptBildGroesse.X() && ptBildUrsprung.Y() < p.Y() &&
           p.Y() < ptBildUrsprung.Y() + ptBildGroesse.Y();
}

void CQUbsFenster::SetzLinksUnten() {
    if (!pArea) return;
    CQTamerixWelt* welt = pArea->HolWelt();
    if (!welt || !welt->pZeichnen || !welt->pFenster) return;
    // With a window 600 high and an image 150 high, y is 600 - 150 - 16 = 434.
    const double y = welt->pFenster->GibHoehe() - ptBildGroesse.Y() - kRand;
    if (ptBildUrsprung.X() == kRand && ptBildUrsprung.Y() == y) return;
    ptBildUrsprung.Setze(kRand, y);
    ptBildUrsprung.RundeAufInt();
}


