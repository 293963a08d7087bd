#include "area/CQTamerixFeld.h"

#include <algorithm>
#include <cmath>

#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "levels/CQLevelFertig.h"

namespace {

// Zoom bounds of a field, pixels per field unit.
constexpr double kMaxMassstab = 20.0;
constexpr double kMinMassstabTeil = 0.25;  // of the zoom at which the field fits
// A view centre that moved less than this (field units) is kept.
constexpr double kMitteToleranz = 0.015;
// A loaded view extent within this factor of screen size / zoom is kept:
// window resizes let it drift from that; far beyond lies a damaged file.
constexpr double kSichtSpielraum = 64.0;
// Points this far outside the view (field units) still count as shown.
constexpr double kBildRand = 240.0;
// Id ranges: the usual counter hands out 255 ... 655349, the reusing one
// 655605 ... 4294967294; ids above 655604 can be given back.
constexpr uint32_t kIdStart = 255;
constexpr uint32_t kIdEnde = 655349;
constexpr uint32_t kObjektIdStart = 655605;
constexpr uint32_t kObjektIdEnde = 4294967294u;
constexpr uint32_t kFreigabeAb = 655604;

bool Positiv(const CQPunkt& p) {
    return p.X() > 0.0 && p.Y() > 0.0;
}

bool PositivEndlich(const CQPunkt& p) {
    return Positiv(p) && std::isfinite(p.X()) && std::isfinite(p.Y());
}

// ist lies within the factor kSichtSpielraum of soll (both finite).
bool ImSpielraum(double ist, double soll) {
    return std::isfinite(ist) && std::isfinite(soll) && ist >= soll / kSichtSpielraum &&
           ist <= soll * kSichtSpielraum;
}

// The zoom at which the whole field fits the screen; 0 while either size is
// not positive.
double PassenderMassstab(const CQPunkt& bild, const CQPunkt& feld) {
    if (feld.X() <= 0.0 || feld.Y() <= 0.0) return 0.0;
    return std::min(bild.X() / feld.X(), bild.Y() / feld.Y());
}

}  // namespace

CQTamerixFeld::CQTamerixFeld() {
    KlassenName = "CQTamerixFeld";
}

CQTamerixFeld::CQTamerixFeld(CQTamerixWelt* welt, bool aktiv, double massstab,
                             const CQPunkt& feldUrsprung, const CQPunkt& feldGroesse,
                             const CQPunkt& bildUrsprung, const CQPunkt& bildGroesse,
                             const CQString& fertigText) {
    KlassenName = "CQTamerixFeld";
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
    pLevelFertig = new CQLevelFertig(this);
    pLevelFertig->LeseText(fertigText.GibText());
}

CQTamerixFeld::~CQTamerixFeld() {
    delete pLevelFertig;
    pLevelFertig = nullptr;
    pWelt = nullptr;
}

void CQTamerixFeld::SetzWelt(CQTamerixWelt* welt) {
    pWelt = welt;
}

void CQTamerixFeld::SetzMassstab(const double& massstab) {
    // A field not yet given its geometry (class factory) has nothing to fit.
    if (!Positiv(ptBildGroesse) || !Positiv(ptFeldGroesse)) return;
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
    if (!Positiv(ptBildGroesse) || !Positiv(ptFeldGroesse)) return true;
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

bool CQTamerixFeld::SetzMitte(const CQPunkt& punkt, const bool& relativ) {
    if (relativ)
        ptMitte.Setze(ptMitte.X() + punkt.X(), ptMitte.Y() + punkt.Y(), ptMitte.z + punkt.z);
    else
        ptMitte.Setze(punkt);
    ptSichtEcke.Setze(ptMitte.X() - ptSichtGroesse.X() / 2.0,
                      ptMitte.Y() - ptSichtGroesse.Y() / 2.0);
    return SetzZoom();
}

double CQTamerixFeld::UebernimmFeldGroesse(const CQPunkt& groesse) {
    ptFeldGroesse.Setze(groesse.X(), groesse.Y());
    // The width alone decides here.
    if (groesse.X() > 0.0) dMinMassstab = ptBildGroesse.X() / groesse.X();
    ptFeldMitte.Setze(ptFeldUrsprung.X() + groesse.X() / 2.0,
                      ptFeldUrsprung.Y() + groesse.Y() / 2.0);
    dFeldDiagonale = std::hypot(groesse.X(), groesse.Y());
    return dFeldDiagonale;
}

void CQTamerixFeld::SetzFeldGroesseMittig(const CQPunkt& groesse) {
    ptFeldUrsprung.Setze(ptFeldUrsprung.X() + (ptFeldGroesse.X() - groesse.X()) / 2.0,
                         ptFeldUrsprung.Y() + (ptFeldGroesse.Y() - groesse.Y()) / 2.0);
    ptFeldGroesse.Setze(groesse.X(), groesse.Y());
}

bool CQTamerixFeld::IstImBild(const CQPunkt& p) const {
    return ptSichtEcke.X() - kBildRand < p.X() &&
           p.X() < ptSichtEcke.X() + ptSichtGroesse.X() + kBildRand &&
           ptSichtEcke.Y() - kBildRand < p.Y() &&
           p.Y() < ptSichtEcke.Y() + ptSichtGroesse.Y() + kBildRand;
}

void CQTamerixFeld::FeldZuBild(CQPunkt& punkt) const {
    punkt.x = (punkt.x - ptSichtEcke.x) * dMassstab + ptBildUrsprung.x;
    punkt.y = (punkt.y - ptSichtEcke.y) * dMassstab + ptBildUrsprung.y;
    punkt.dRadius *= dMassstab;
    punkt.RundeAufInt();
}

CQPunkt CQTamerixFeld::FeldZuBildKopie(const CQPunkt& punkt) const {
    CQPunkt kopie(punkt);
    FeldZuBild(kopie);
    return kopie;
}

void CQTamerixFeld::BildZuFeld(CQPunkt& punkt) const {
    if (dMassstab == 0.0) return;
    const double kehrwert = 1.0 / dMassstab;
    punkt.x = (punkt.x - ptBildUrsprung.x) * kehrwert + ptSichtEcke.x;
    punkt.y = (punkt.y - ptBildUrsprung.y) * kehrwert + ptSichtEcke.y;
    punkt.RundeAufInt();
}

CQPunkt CQTamerixFeld::BildZuFeldKopie(const CQPunkt& punkt) const {
    CQPunkt kopie(punkt);
    BildZuFeld(kopie);
    return kopie;
}

uint32_t CQTamerixFeld::HolNeueId() {
    uint32_t id = lIdZaehler < kIdEnde ? lIdZaehler + 1 : kIdStart;
    if (id == kIdStart) bIdUmlauf = true;
    if (bIdUmlauf && pIdBelegung) {
        // One round through the range at most; with every id held the next
        // one is given anyway.
        for (uint32_t n = 0; n <= kIdEnde - kIdStart && pIdBelegung->IstIdBelegt(id); ++n)
            id = id < kIdEnde ? id + 1 : kIdStart;
    }
    lIdZaehler = id;
    lLetzteId = id;
    return id;
}

uint32_t CQTamerixFeld::HolNeueObjektId() {
    uint32_t id = 0;
    if (!aFreieIds.empty()) {
        id = aFreieIds.back();
        aFreieIds.pop_back();
    } else {
        id = lObjektIdZaehler < kObjektIdEnde ? lObjektIdZaehler + 1 : kObjektIdStart;
        lObjektIdZaehler = id;
    }
    lLetzteObjektId = id;
    return id;
}

void CQTamerixFeld::GibIdFrei(uint32_t id) {
    if (id <= kFreigabeAb) return;
    if (std::find(aFreieIds.begin(), aFreieIds.end(), id) != aFreieIds.end()) return;
    aFreieIds.push_back(id);
}

void CQTamerixFeld::RuecksetzIds() {
    lIdZaehler = kIdStart;
    lObjektIdZaehler = kObjektIdStart;
    lLetzteId = 0;
    lLetzteObjektId = 0;
    aFreieIds.clear();
    bIdUmlauf = false;
}

template <class S, class F>
void CQTamerixFeld::Felder(S& s, F&& f) {
    f.Objekt(s.pLevelFertig);
    f(s.ptFeldUrsprung);
    f(s.ptFeldGroesse);
    f(s.ptFeldMitte);
    f(s.ptBildUrsprung);
    f(s.ptBildGroesse);
    f(s.ptSichtEcke);
    f(s.ptSichtGroesse);
    f(s.ptMitte);
    f(s.ptFreiVersatz);
    f(s.ptFolgeVersatz);
    f(s.sHintergrund);
    f(s.sVordergrund);
    f(s.dFeldDiagonale);
    f(s.dBildDiagonale);
    f(s.dMassstab);
    f(s.dMinMassstab);
    f(s.lIdZaehler);
    f(s.lObjektIdZaehler);
    f(s.lLetzteId);
    f(s.lLetzteObjektId);
    // The released ids, in their order: after a load the reusing counter
    // hands out the ids the uninterrupted game would.
    if constexpr (IstLeser<F>) {
        int32_t freie = 0;
        f(freie);
        s.aFreieIds.clear();
        LeseRecords(f.is, freie, s.aFreieIds);
    } else {
        f(static_cast<int32_t>(s.aFreieIds.size()));
        for (uint32_t id : s.aFreieIds) f(id);
    }
    f(s.bAktiv);
    f(s.bTransparent);
    f(s.bFreieSicht);
    f(s.bFrieden);
    f(s.bZeigeHintergrund);
    f(s.bZeigeVordergrund);
    f(s.bReserve1);
    f(s.bReserve2);
}

void CQTamerixFeld::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQTamerixFeld::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
    if (pLevelFertig) pLevelFertig->SetzFeld(this);
    // Whether the counter had wrapped is not stored: skip held ids from now
    // on, which changes nothing unless an id is still in use.
    bIdUmlauf = true;
    BegrenzeGeladeneSicht();
}

void CQTamerixFeld::BegrenzeGeladeneSicht() {
    if (std::isnan(dMinMassstab) || dMinMassstab < 0.0) dMinMassstab = 0.0;
    dMinMassstab = std::min(dMinMassstab, kMaxMassstab);
    const bool masse = PositivEndlich(ptBildGroesse) && PositivEndlich(ptFeldGroesse);
    const double passend = masse ? PassenderMassstab(ptBildGroesse, ptFeldGroesse) : 0.0;
    double z = dMassstab;
    // No usable zoom: the one at which the field fits, as the constructor
    // gives for a zoom of 0.
    if (!(std::isfinite(z) && z > 0.0)) z = passend > 0.0 ? passend : 1.0;
    z = std::min(std::max(z, std::min(kMinMassstabTeil * passend, kMaxMassstab)), kMaxMassstab);
    z = std::max(z, dMinMassstab);
    const bool neu = z != dMassstab;
    dMassstab = z;
    if (!masse) {
        if (!std::isfinite(ptSichtGroesse.X()) || !std::isfinite(ptSichtGroesse.Y()))
            ptSichtGroesse.Null();
        return;
    }
    const double sollX = ptBildGroesse.X() / dMassstab;
    const double sollY = ptBildGroesse.Y() / dMassstab;
    if (!neu && ImSpielraum(ptSichtGroesse.X(), sollX) && ImSpielraum(ptSichtGroesse.Y(), sollY))
        return;
    // As the zoom setter leaves it.
    ptSichtGroesse.Setze(sollX, sollY);
    ptSichtEcke.Setze(ptMitte.X() - sollX / 2.0, ptMitte.Y() - sollY / 2.0);
    SetzZoom();
}
