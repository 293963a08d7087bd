#include "area/CQTamerixFeld.h"

#include <algorithm>
#include <cmath>

#include "levels/CQLevelFertig.h"

namespace {

// Zoom bounds of a field, pixels per field unit.
constexpr double kMaxMassstab = 20.0;
constexpr double kMinMassstabTeil = 0.25;  // of the zoom at which the field fits
// A view centre that moved less than this (field units) is kept.
constexpr double kMitteToleranz = 0.015;

// The zoom at which the whole field fits the screen; 0 while either size is
// not positive.
double PassenderMassstab(const CQPunkt& bild, const CQPunkt& feld) {
    if (feld.X() <= 0.0 || feld.Y() <= 0.0) return 0.0;
    return std::min(bild.X() / feld.X(), bild.Y() / feld.Y());
}

}  // namespace

CQTamerixFeld::CQTamerixFeld() {
    CQTamerixFeld::Initialisiere();
}

CQTamerixFeld::CQTamerixFeld(CQTamerixWelt* welt, bool aktiv, double massstab,
                             const CQPunkt& feldUrsprung, const CQPunkt& feldGroesse,
                             const CQPunkt& bildUrsprung, const CQPunkt& bildGroesse,
                             const CQString& fertigText) {
    CQTamerixFeld::Initialisiere();
    if (!welt) return;
    pWelt = welt;
    SetzAktiv(aktiv);
    ptFeldUrsprung.Setze(feldUrsprung.X(), feldUrsprung.Y());
    ptFeldGroesse.Setze(feldGroesse.X(), feldGroesse.Y());
    dFeldDiagonale = std::hypot(ptFeldGroesse.X(), ptFeldGroesse.Y());
    ptFeldMitte.Setze(ptFeldUrsprung.X() + ptFeldGroesse.X() / 2.0,
                      ptFeldUrsprung.Y() + ptFeldGroesse.Y() / 2.0);
    ptBildUrsprung.Setze(bildUrsprung.X(), bildUrsprung.Y());
    ptBildGroesse.Setze(bildGroesse.X(), bildGroesse.Y());
    dBildDiagonale = std::hypot(ptBildGroesse.X(), ptBildGroesse.Y());
    dMassstab = massstab;
    dMinMassstab = PassenderMassstab(ptBildGroesse, ptFeldGroesse);
    dMassstab = std::max(dMassstab, dMinMassstab);
    ptMitte.Setze(ptFeldMitte.X(), ptFeldMitte.Y());
    // A zoom of 0 or less would make the view infinite: the view is then
    // left empty.
    if (dMassstab > 0.0) {
        ptSichtGroesse.Setze(ptBildGroesse.X() / dMassstab, ptBildGroesse.Y() / dMassstab);
        ptSichtEcke.Setze(ptMitte.X() - ptSichtGroesse.X() / 2.0,
                          ptMitte.Y() - ptSichtGroesse.Y() / 2.0);
    }
    // The conditions are read from the text once the levels can do so.
    (void)fertigText;
    pLevelFertig = new CQLevelFertig(this);
}

CQTamerixFeld::~CQTamerixFeld() {
    delete pLevelFertig;
    pLevelFertig = nullptr;
    pWelt = nullptr;
}

void CQTamerixFeld::Initialisiere() {
    KlassenName = "CQTamerixFeld";
    pWelt = nullptr;
    delete pLevelFertig;
    pLevelFertig = nullptr;
    for (CQPunkt* p : {&ptFeldUrsprung, &ptFeldGroesse, &ptFeldMitte, &ptBildUrsprung,
                       &ptBildGroesse, &ptSichtEcke, &ptSichtGroesse, &ptMitte})
        p->Null();
    sHintergrund.Empty();
    sVordergrund.Empty();
    dFeldDiagonale = 0.0;
    dBildDiagonale = 0.0;
    dMassstab = 1.0;
    dMinMassstab = 0.0;
    dLastWert = 1.0;
    dLastMittel = 1.0;
    dLastMinimum = 1.0;
    dLastSumme = 0.0;
    dLastFaktor = 1.0;
    lLastStufe = 25;
    bAktiv = 0;
    bTransparent = 0;
    bFreieSicht = 0;
    bFrieden = 1;
    bZeigeHintergrund = 0;
    bZeigeVordergrund = 0;
}

void CQTamerixFeld::SetzWelt(CQTamerixWelt* welt) {
    pWelt = welt;
}

void CQTamerixFeld::SetzMassstab(const double& massstab) {
    if (massstab > 0.0) {
        const double unten = kMinMassstabTeil * PassenderMassstab(ptBildGroesse, ptFeldGroesse);
        dMassstab = massstab < unten ? std::min(unten, kMaxMassstab)
                                     : std::min(massstab, kMaxMassstab);
    }
    dMassstab = std::max(dMassstab, dMinMassstab);
    if (dMassstab <= 0.0) return;
    ptSichtGroesse.Setze(ptBildGroesse.X() / dMassstab, ptBildGroesse.Y() / dMassstab);
    ptSichtEcke.Setze(ptMitte.X() - ptSichtGroesse.X() / 2.0,
                      ptMitte.Y() - ptSichtGroesse.Y() / 2.0);
    SetzZoom();
}

bool CQTamerixFeld::SetzZoom() {
    if (ptBildGroesse.Y() <= 0.0) return true;
    const double a = ptBildGroesse.X() / ptBildGroesse.Y();
    double w = ptSichtGroesse.X();
    double h = ptSichtGroesse.Y();
    if (w > h)
        h = w / a;
    else
        w = h * a;
    ptSichtGroesse.Setze(w, h);
    if (bFreieSicht) return true;

    bool geaendert = false;
    double ex = ptSichtEcke.X();
    double ey = ptSichtEcke.Y();
    if (ptFeldUrsprung.X() > ex) {
        ex = ptFeldUrsprung.X();
        geaendert = true;
    } else if (ex + w > ptFeldUrsprung.X() + ptFeldGroesse.X()) {
        ex = ptFeldUrsprung.X() + ptFeldGroesse.X() - w;
        geaendert = true;
    }
    if (ptFeldUrsprung.Y() > ey) {
        ey = ptFeldUrsprung.Y();
        geaendert = true;
    } else if (ey + h > ptFeldUrsprung.Y() + ptFeldGroesse.Y()) {
        ey = ptFeldUrsprung.Y() + ptFeldGroesse.Y() - h;
        geaendert = true;
    }
    if (geaendert) ptSichtEcke.Setze(ex, ey);

    const double cx = ex + w / 2.0;
    const double cy = ey + h / 2.0;
    if (!(std::fabs(cx - ptMitte.X()) < kMitteToleranz &&
          std::fabs(cy - ptMitte.Y()) < kMitteToleranz)) {
        ptMitte.Setze(cx, cy);
        geaendert = true;
    }
    return !geaendert;
}
