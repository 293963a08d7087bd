/*
 * Samples gravity on a grid over the visible part of the area and shows it as arrows, triangles,
 * iso-lines, a text and a DXF file. Abtasten comes first: it fills the probes, chooses the scale
 * and rebuilds the mesh with its lines. Zeichne, Statistik and SchreibeDxf then work from that
 * stored result. The sampled value travels as the speed of a point, through probes, corners and
 * line ends alike. The field owns its probes and triangles, and each triangle its line pieces, all
 * by raw pointer.
 */
#include "physics/CQGravFeld.h"

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQDxf.h"
#include "base/CQFeldStrom.h"
#include "base/Geometrie.h"
#include "draw/CQFarbTab.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"
#include "ui/CQInfo.h"

namespace {

// The trace overlay: arrows, edges and shading on one layer, iso-lines on
// the next; the statistics text in the head-up display.
constexpr int32_t kEbene = 200;
constexpr int32_t kLayerFeld = 109;
constexpr int32_t kLayerLinien = 110;
constexpr int32_t kKennung = 127;
constexpr int32_t kTextEbene = 20;
constexpr int32_t kTextLayer = 10001;
// Drawing bytes that mean the layer's defaults.
constexpr uint8_t kFarbe = 1;
constexpr uint8_t kCode = 2;
constexpr uint8_t kStil = 127;
constexpr uint8_t kPfeilSpitze = 217;
// Levels tried per triangle.
constexpr int32_t kMaxStufen = 32;

// Angle in [0, 2 pi).
double Norm(double winkel) {
    const double w = WinkelNorm(winkel);
    // A result that reaches 2 pi is folded to 0, which keeps the upper end of the range open.
    return w >= kZweiPi ? 0.0 : w;
}

// The range of the scale; one that is not above 0 counts as 1.
double Bereich(double max, double min) {
    // Callers divide by this, so a field with equal values everywhere must not yield 0.
    const double d = max - min;
    return d > 0.0 ? d : 1.0;
}

// The crossing of one edge from a to b by the level: a copy of a moved
// along the edge, its value the level.
bool KanteSchnitt(const CQPunkt& a, const CQPunkt& b, double stufe, CQPunkt& punkt) {
    const double va = a.GibGeschwindigkeit();
    const double vb = b.GibGeschwindigkeit();
    // Both comparisons are strict: a level equal to a corner's value is no crossing, and equal
    // corners never pass, so the division below cannot be by zero. On false the point is left
    // untouched, which IsoPunkte relies on. With values 2 and 6, level 3 lies a quarter of the way
    // from a to b.
    if (!(std::min(va, vb) < stufe && stufe < std::max(va, vb))) return false;
    punkt.Kopiere(a);
    VerschiebePolar(punkt, a.Winkel(b), (stufe - va) / (vb - va) * a.Abstand(b));
    punkt.SetzeGeschwindigkeit(stufe);
    return true;
}

// Shade colour of a triangle by its slope.
uint8_t SchattenFarbe(double neigung) {
    // The slope is first turned into a weight and then into one of five colours. A slope of 30
    // degrees gives 0.6 + 0.133 = 0.733 and colour 253; 70 degrees gives 0.911 and 251.
    const double s = std::fabs(neigung);
    double w = 0.0;
    if (s <= kPi / 180.0)
        w = 0.0;
    else if (s < kPi / 8.0)
        w = 0.7 * s / (kPi / 8.0);
    else
        w = 0.6 + 0.2 * s / (kPi / 4.0);
    if (w < 0.7) return 255;
    if (w < 0.87) return 253;
    if (w < 0.97) return 251;
    if (w < 0.99) return 249;
    return 247;
}

// Uses the same limit of one degree below which SchattenFarbe sets the weight to 0.
bool IstSchattiert(double neigung) { return std::fabs(neigung) > kPi / 180.0; }

// Iso-line colour without a colour table, by the relative level.
uint8_t LinienFarbe(double q) {
    // The first row whose limit lies above q wins, so the rows must stay in rising order. A q of
    // 0.3 passes the 1/4 row and takes 94 from the 1/2 row; from 0.8 on the colour is 217.
    struct Schwelle { double unter; uint8_t farbe; };
    static const Schwelle tabelle[] = {{1.0 / 64.0, 141}, {1.0 / 32.0, 134}, {1.0 / 16.0, 220},
                                       {1.0 / 8.0, 219},  {1.0 / 4.0, 172},  {1.0 / 2.0, 94},
                                       {0.6, 217},        {0.7, 169},        {0.8, 215}};
    for (const Schwelle& s : tabelle)
        if (q < s.unter) return s.farbe;
    return 217;
}

// The share of a value in per mille of 25 c, truncated.
int32_t Anteil(double wert, double c) {
    // A value of 5 with c = 2 gives 5000 / 50 = 100. A c that is not above 0 gives 0 instead of a
    // division by zero.
    return c > 0.0 ? ZuInt32(wert * 1000.0 / (25.0 * c)) : 0;
}

// A point of the relief: y mirrored at e, the value as depth (0 - v, so a
// value of 0 is written as 0, not -0).
CQPkt Relief(const CQPunkt& p, double e) {
    CQPkt t;
    t.Setze(p.X(), e - p.Y(), 0.0 - p.GibGeschwindigkeit());
    return t;
}

// Follows the chain from object to area to world and gives null as soon as one link is absent.
CQTamerixWelt* WeltVon(const CQTamerixAreaObj* reg) {
    return reg && reg->HolArea() ? reg->HolArea()->HolWelt() : nullptr;
}

}  // namespace

// ------------------------------------------------------------------ CQGravHli

CQGravHli::CQGravHli() { KlassenName = "CQGravHli"; }

// ------------------------------------------------------------------ CQGravDrk

CQGravDrk::CQGravDrk() { KlassenName = "CQGravDrk"; }

CQGravDrk::CQGravDrk(const CQPunkt& ecke1, const CQPunkt& ecke2, const CQPunkt& ecke3, bool neigung)
    : CQGravDrk() {
    Setze(ecke1, ecke2, ecke3, neigung);
}

CQGravDrk::~CQGravDrk() { LeereLinien(); }

void CQGravDrk::Setze(const CQPunkt& ecke1, const CQPunkt& ecke2, const CQPunkt& ecke3, bool neigung) {
    ptEcke1.Kopiere(ecke1);
    ptEcke2.Kopiere(ecke2);
    ptEcke3.Kopiere(ecke3);
    // The three results are cleared first because BerechneNeigung may give up without setting
    // them. The old line pieces belong to the former corners and go too, which lets BaueNetz use a
    // triangle again.
    dMaxWert = dGradRichtung = dNeigung = 0.0;
    if (neigung) BerechneNeigung();
    LeereLinien();
}

template <class S, class F>
void CQGravDrk::Felder(S& s, F&& f) {
    // Writing and reading share this one list, so their order cannot drift apart. Moving, adding
    // or removing an entry changes the stored format.
    f(s.ptEcke1);
    f(s.ptEcke2);
    f(s.ptEcke3);
    f(s.dMaxWert);
    f(s.dGradRichtung);
    f(s.dNeigung);
    f.Liste(s.pLinien);
}

void CQGravDrk::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQGravDrk::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    LeereLinien();
    Felder(*this, FeldLeser{is});
}

void CQGravDrk::LeereLinien() { LoescheListe(pLinien); }

// Finds the two points where a level cuts the triangle's border. With corner values 1, 3 and 5,
// level 2 cuts the edges 1-2 and 3-1. Level 3 runs exactly through the second corner, gives fewer
// than two strict crossings and returns false.
bool CQGravDrk::IsoPunkte(double stufe, CQPunkt& erster, CQPunkt& zweiter) const {
    const double a = ptEcke1.GibGeschwindigkeit();
    const double b = ptEcke2.GibGeschwindigkeit();
    const double c = ptEcke3.GibGeschwindigkeit();
    if (!(std::min({a, b, c}) < stufe && stufe < std::max({a, b, c}))) return false;
    const bool kante12 = KanteSchnitt(ptEcke1, ptEcke2, stufe, erster);
    // The second edge writes to whichever point is still free, so a lone crossing always sits in
    // erster and the third edge can fill zweiter.
    const bool kante23 = KanteSchnitt(ptEcke2, ptEcke3, stufe, kante12 ? zweiter : erster);
    if (kante12 && kante23) return true;
    if (kante12 || kante23) return KanteSchnitt(ptEcke3, ptEcke1, stufe, zweiter);
    return false;
}

bool CQGravDrk::IsoLinie(double stufe, double relHoehe) {
    CQPunkt erster;
    CQPunkt zweiter;
    if (!IsoPunkte(stufe, erster, zweiter)) return false;
    auto* stueck = new CQGravHli();
    stueck->ptAnfang.Kopiere(erster);
    stueck->ptEnde.Kopiere(zweiter);
    stueck->dRelHoehe = relHoehe;
    // The list takes ownership of the new piece; LeereLinien frees it.
    pLinien.push_back(stueck);
    return true;
}

bool CQGravDrk::BerechneNeigung() {
    const double a = ptEcke1.GibGeschwindigkeit();
    const double b = ptEcke2.GibGeschwindigkeit();
    const double c = ptEcke3.GibGeschwindigkeit();
    const double hoch = std::max({a, b, c});
    const double tief = std::min({a, b, c});
    // A level triangle has no direction, but its value is still recorded, since the shading
    // compares dMaxWert with the scale.
    if (!(hoch - tief > 0.0)) {
        dMaxWert = hoch;
        dGradRichtung = 0.0;
        dNeigung = 0.0;
        return true;
    }
    // The two levels keep an eighth of the range away from the extreme corners, where the cut
    // would shrink to a point. Corners from 0 to 8 give the levels 1 and 7.
    const double e = (hoch - tief) / 8.0;
    const double unten = tief + e;
    const double oben = hoch - e;
    CQPunkt g1, g2, h1, h2;
    if (!IsoPunkte(unten, g1, g2) || !IsoPunkte(oben, h1, h2)) return false;
    // Across the lower iso-line towards the upper one.
    CQPunkt u(g1);
    // From g1 the helper point u lies at a right angle to the lower iso-line. The cut x of that
    // direction with the upper line gives the shortest way between the two levels.
    VerschiebePolar(u, Norm(std::atan2(g2.Y() - g1.Y(), g2.X() - g1.X())) + kPi / 2.0, 100.0);
    int32_t code = 0;
    CQPkt x;
    if (!StreckenSchnitt(g1, u, h1, h2, &code, &x)) return false;
    // The slope is the level difference over the distance between the lines: 6 over 6 field units
    // is 45 degrees. The gradient direction runs from g1 to x, from the low level to the high one.
    dNeigung = Norm(std::atan2(oben - unten, g1.Abstand(x)));
    dGradRichtung = Norm(std::atan2(x.Y() - g1.Y(), x.X() - g1.X()));
    dMaxWert = hoch;
    return true;
}

void CQGravDrk::ZeichneLinien(const CQTamerixArea& area, CQZeichnen& zeichnen) const {
    CQSfmlWindow* fenster = area.HolWelt() ? area.HolWelt()->GibFenster() : nullptr;
    const CQFarbTabSchale* verlauf = fenster && fenster->FarbTab ? fenster->FarbTab->RotCyan : nullptr;
    for (const CQGravHli* stueck : pLinien) {
        const double q = stueck->dRelHoehe;
        uint8_t farbe = 0;
        if (verlauf) {
            // The root spreads the low levels over more colours: q = 0.25 gives 16.5 and so entry
            // 16. Entry 33 is the highest one used, so the table must have at least 34.
            const double k = q > 0.0 ? 33.0 * std::sqrt(q) : 0.0;
            const int32_t eintrag = k < 33.0 ? ZuInt32(k) : 33;
            farbe = std::max<uint8_t>(verlauf->Eintraege[eintrag].Index, 21);
        } else {
            farbe = LinienFarbe(q);
        }
        zeichnen.Linie(kEbene, kLayerLinien, kKennung, area.FeldZuBildKopie(stueck->ptAnfang),
                       area.FeldZuBildKopie(stueck->ptEnde), farbe, kCode, kStil);
    }
}

// ----------------------------------------------------------------- CQGravFeld

CQGravSkala CQGravFeld::sSkala;

CQGravFeld::CQGravFeld() {
    // The outline gets its three points once; ZeichneDreieck only overwrites them and relies on
    // the places 0 to 2 being there.
    Schattierung.AddKopieEnde(CQPunkt());
    Schattierung.AddKopieEnde(CQPunkt());
    Schattierung.AddKopieEnde(CQPunkt());
    Ruecksetzen();
}

CQGravFeld::~CQGravFeld() {
    // The area object is only referred to and is not deleted here.
    pAreaObj = nullptr;
    LeereSonden();
    LeereDreiecke();
}

void CQGravFeld::Ruecksetzen() {
    KlassenName = "CQGravFeld";
    pAreaObj = nullptr;
    // Assigns the base part alone, which puts switches, counts and scale values back to their
    // defaults. The pointer lists are not covered and are emptied separately; the shared sSkala
    // keeps its values.
    static_cast<CQGravFeldWerte&>(*this) = CQGravFeldWerte{};
    LeereSonden();
    LeereDreiecke();
    bStatistikGueltig = false;
}

void CQGravFeld::LeereSonden() { LoescheListe(pSonden); }

void CQGravFeld::LeereDreiecke() { LoescheListe(pDreiecke); }

namespace {

int32_t Begrenze(int32_t zahl) { return std::clamp(zahl, CQGravFeld::MinZahl, CQGravFeld::MaxZahl); }

}  // namespace

void CQGravFeld::SetzeIntervall(int32_t frames) { lIntervall = Begrenze(frames); }
void CQGravFeld::SetzeSpalten(int32_t spalten) { lSpalten = Begrenze(spalten); }
void CQGravFeld::SetzeZeilen(int32_t zeilen) { lZeilen = Begrenze(zeilen); }

template <class S, class F>
void CQGravFeld::Felder(S& s, F&& f) {
    // The order of these fields is the stored format for both directions, as with the triangle.
    f(s.bKraftRichtung);
    f(s.bHoehenLinien);
    f(s.bImpuls);
    f(s.bQuadrat);
    f(s.bNeigung);
    f(s.bKanten);
    f(s.lIntervall);
    f(s.lSpalten);
    f(s.lZeilen);
    f(s.dZellBreite);
    f(s.dZellHoehe);
    f(s.dSkalaMax);
    f(s.dSkalaMin);
    f(s.dStufe);
    f.Liste(s.pSonden);
    f.Liste(s.pDreiecke);
}

void CQGravFeld::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQGravFeld::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    LeereSonden();
    LeereDreiecke();
    Felder(*this, FeldLeser{is});
    // The loaded counts go through the setters again to be clamped. Abtasten divides by the
    // columns and rows and sizes the probe list from them.
    SetzeIntervall(lIntervall);
    SetzeSpalten(lSpalten);
    SetzeZeilen(lZeilen);
    bStatistikGueltig = false;
}

// ------------------------------------------------------------------- sampling

void CQGravFeld::Abtasten() {
    CQTamerixArea* area = pAreaObj ? pAreaObj->HolArea() : nullptr;
    if (!area) return;
    const CQPunkt ecke = area->GibSichtEcke();
    const CQPunkt groesse = area->GibSichtGroesse();
    // One field unit stays free on each side. A view 802 wide with 20 columns has cells of 40 and
    // 21 probes in a row.
    dZellBreite = (groesse.X() - 2.0) / lSpalten;
    dZellHoehe = (groesse.Y() - 2.0) / lZeilen;
    const double minAbstand = std::min(dZellBreite, dZellHoehe) / 2.0;

    // The probe objects are kept from one sampling to the next.
    const size_t anzahl = static_cast<size_t>(lZeilen + 1) * static_cast<size_t>(lSpalten + 1);
    // Columns and rows count cells, so there is one probe more each way. The list is only trimmed
    // or extended to the new number.
    while (pSonden.size() > anzahl) {
        delete pSonden.back();
        pSonden.pop_back();
    }
    while (pSonden.size() < anzahl) pSonden.push_back(new CQPunkt());

    double groesster = 0.0;
    double kleinster = 0.0;
    CQPunkt punkt;
    size_t k = 0;
    for (int32_t i = 0; i <= lZeilen; ++i) {
        for (int32_t j = 0; j <= lSpalten; ++j) {
            // Each place is worked out afresh from the corner instead of from its neighbour, so
            // rounding does not add up along the grid.
            punkt.Kopiere(ecke);
            punkt.Setze(ecke.X() + 1.0, ecke.Y() + 1.0, ecke.Z());
            if (i > 0) VerschiebePolar(punkt, kPi / 2.0, i * dZellHoehe);
            if (j > 0) VerschiebePolar(punkt, 0.0, j * dZellBreite);
            CQPunkt& sonde = *pSonden[k];
            // Probes are filled row by row, with k running alongside. BaueNetz derives its
            // neighbours from exactly this order.
            pAreaObj->GravSonde(sonde, punkt, bImpuls, minAbstand);
            const double wert = sonde.GibGeschwindigkeit();
            // The first probe sets both extremes, so the starting zeros do not distort a field
            // whose values all lie above or below 0.
            if (k == 0 || wert > groesster) groesster = wert;
            if (k == 0 || wert < kleinster) kleinster = wert;
            ++k;
        }
    }

    // The scale changes only when the largest value leaves a factor of 5.
    const double gemerkt = sSkala.dMax;
    // With a remembered maximum of 10 the scale holds while the largest value lies between 2 and
    // 50. This keeps colours and arrow lengths from flickering. The memory is static and therefore
    // common to all fields, and the minimum is taken over or kept together with the maximum.
    if (gemerkt < 0.001 || gemerkt < 0.2 * groesster || gemerkt > 5.0 * groesster) {
        dSkalaMax = groesster;
        dSkalaMin = kleinster;
        sSkala.dMax = groesster;
        sSkala.dMin = kleinster;
    } else {
        dSkalaMax = gemerkt;
        dSkalaMin = sSkala.dMin;
    }
    dStufe = 0.0;

    // With every mesh switch off the last mesh stays, for the export.
    if (!IstNetz()) return;
    // The mesh has to come first, since setting a triangle deletes its lines. The step must be
    // known before ZieheLinien adds it up.
    BaueNetz();
    if (!bHoehenLinien) return;
    dStufe = StufenAbstand();
    for (CQGravDrk* drk : pDreiecke) ZieheLinien(*drk);
}

void CQGravFeld::BaueNetz() {
    const int64_t c = lSpalten;
    const int64_t n = static_cast<int64_t>(pSonden.size());
    size_t zahl = 0;
    auto neues = [this, &zahl](int64_t a, int64_t b, int64_t d) {
        const CQPunkt& pa = *pSonden[static_cast<size_t>(a)];
        const CQPunkt& pb = *pSonden[static_cast<size_t>(b)];
        const CQPunkt& pd = *pSonden[static_cast<size_t>(d)];
        // Existing triangles are refilled and new ones made only when the mesh has grown; the loop
        // at the end deletes what is left over.
        if (zahl < pDreiecke.size())
            pDreiecke[zahl]->Setze(pa, pb, pd, bNeigung);
        else
            pDreiecke.push_back(new CQGravDrk(pa, pb, pd, bNeigung));
        ++zahl;
    };
    // Here i is the upper right probe of a cell. With two columns and two rows there are nine
    // probes, i runs from 1 to 5, and 3 is skipped because it starts a row: four cells remain.
    for (int64_t i = 1; i <= n - c - 2; ++i) {
        if (i % (c + 1) == 0) continue;  // the first probe of a row
        // The cell's corners are p and q above, s below p and t below q; one row holds c + 1
        // probes.
        const int64_t p = i - 1;
        const int64_t q = i;
        const int64_t s = i + c;
        const int64_t t = i + c + 1;
        const int64_t zeile = p / (c + 1);
        // The diagonal changes from cell to cell along a row, so the mesh has no single slant.
        // With two columns, p = 0 is cut from p to t and p = 1 from q to s.
        if ((p + zeile) % 2 == 0) {
            neues(p, t, s);
            neues(p, q, t);
        } else {
            neues(q, s, p);
            neues(q, t, s);
        }
    }
    while (pDreiecke.size() > zahl) {
        delete pDreiecke.back();
        pDreiecke.pop_back();
    }
}

double CQGravFeld::StufenAbstand() const {
    const double d = Bereich(dSkalaMax, dSkalaMin);
    // In this mode ZieheLinien halves its way down and does not use the step, so the range serves
    // only the statistics text.
    if (bQuadrat) return d;
    // A range of 5 gives steps of 0.2; from 12.5 upwards the step stays at 0.5.
    if (!bImpuls) return std::min(0.5, d / 25.0);
    // The lines through (10, 2) and (500, 100), and (500, 100) and (5000, 500).
    if (d < 500.0) return 0.2 * d;
    return 100.0 + (d - 500.0) * 400.0 / 4500.0;
}

void CQGravFeld::ZieheLinien(CQGravDrk& drk) const {
    const double d = Bereich(dSkalaMax, dSkalaMin);
    int32_t versuche = 0;
    if (!bQuadrat) {
        // The cap limits the work per triangle: a range of 100 in steps of 0.5 would need about
        // 200 levels, but only the lowest 32 are tried. The step is above 0 because the range is,
        // so the level keeps rising.
        for (double stufe = 1.05 * dSkalaMin; stufe < dSkalaMax && versuche < kMaxStufen; ++versuche) {
            drk.IsoLinie(stufe, (stufe - dSkalaMin) / d);
            stufe += dStufe;
        }
        return;
    }
    // Each pass halves the distance to the minimum. From 0 to 100 the levels are 95, 47.5, 23.75
    // and so on, with q at 1, 0.5, 0.25. The minimum itself is not reached by halving; the limit
    // on q ends the loop after at most ten passes.
    double stufe = 0.95 * dSkalaMax;
    for (double q = 1.0; stufe > dSkalaMin && versuche < kMaxStufen && q > 0.001; ++versuche) {
        drk.IsoLinie(stufe, q);
        stufe -= (stufe - dSkalaMin) / 2.0;
        q /= 2.0;
    }
}

// -------------------------------------------------------------------- drawing

void CQGravFeld::Zeichne() {
    const CQTamerixArea* area = pAreaObj ? pAreaObj->HolArea() : nullptr;
    CQTamerixWelt* welt = WeltVon(pAreaObj);
    CQZeichnen* zeichnen = welt ? welt->GibZeichnen() : nullptr;
    if (!area || !zeichnen) return;
    // Arrows need only the probes, so they are drawn even when no mesh switch is on.
    if (bKraftRichtung) ZeichnePfeile(*area, *zeichnen, zeichnen->PixelFlag());
    if (!IstNetz()) return;
    for (const CQGravDrk* drk : pDreiecke) {
        ZeichneDreieck(*area, *zeichnen, *drk);
        if (bHoehenLinien) drk->ZeichneLinien(*area, *zeichnen);
    }
}

void CQGravFeld::ZeichnePfeile(const CQTamerixArea& area, CQZeichnen& zeichnen, bool pixel) const {
    // The shorter cell side in picture units is the longest arrow allowed, so arrows stay within
    // about one cell.
    const double laenge = std::min(dZellBreite, dZellHoehe) * area.GibMassstab();
    const double k = laenge / Bereich(dSkalaMax, dSkalaMin);
    for (const CQPunkt* sonde : pSonden) {
        const CQPunkt s = area.FeldZuBildKopie(*sonde);
        zeichnen.Kreis(pixel, kEbene, kLayerFeld, kKennung, s, 2.0, kFarbe, kCode, kStil);
        double l = k * sonde->GibGeschwindigkeit();
        // A probe without a positive value shows its circle but gets no arrow.
        if (!(l > 0.0)) continue;
        // For a cell side of 40 the arrow is between 4 and 40 long. Small values stay visible, and
        // values beyond a kept scale do not run across the picture.
        l = std::min(std::max(l, laenge / 10.0), laenge);
        CQPunkt schaft(s);
        VerschiebePolar(schaft, sonde->GibRichtung(), 0.75 * l);
        CQPunkt spitze(schaft);
        VerschiebePolar(spitze, sonde->GibRichtung(), 0.25 * l);
        zeichnen.Linie(kEbene, kLayerFeld, kKennung, s, schaft, kFarbe, kCode, kStil);
        zeichnen.Linie(kEbene, kLayerFeld, kKennung, schaft, spitze, kPfeilSpitze, kCode, kStil);
    }
}

void CQGravFeld::ZeichneDreieck(const CQTamerixArea& area, CQZeichnen& zeichnen, const CQGravDrk& drk) {
    if (!bKanten && !bNeigung) return;
    const CQPunkt a = area.FeldZuBildKopie(drk.ptEcke1);
    const CQPunkt b = area.FeldZuBildKopie(drk.ptEcke2);
    const CQPunkt c = area.FeldZuBildKopie(drk.ptEcke3);
    if (bKanten) {
        zeichnen.Linie(kEbene, kLayerFeld, kKennung, a, b, kFarbe, kCode, kStil);
        zeichnen.Linie(kEbene, kLayerFeld, kKennung, b, c, kFarbe, kCode, kStil);
        zeichnen.Linie(kEbene, kLayerFeld, kKennung, c, a, kFarbe, kCode, kStil);
    }
    if (!bNeigung) return;
    const double bereich = dSkalaMax - dSkalaMin;
    // The share of the triangle's highest value above the minimum. A nearly level triangle is
    // shaded only if this is above 0, so flat ground at the minimum stays empty.
    const double anteil = bereich != 0.0 ? (drk.dMaxWert - dSkalaMin) / bereich : 0.0;
    if (!IstSchattiert(drk.dNeigung) && !(anteil > 0.0)) return;
    // Inserted at the front one after the other, the list holds C, B, A.
    Schattierung.SetzPunkt(0, c);
    Schattierung.SetzPunkt(1, b);
    Schattierung.SetzPunkt(2, a);
    const uint8_t farbe = SchattenFarbe(drk.dNeigung);
    zeichnen.PLinie(kEbene, kLayerFeld, kKennung, false, &Schattierung, nullptr, farbe, farbe, kStil);
}

void CQGravFeld::Statistik() {
    const CQTamerixArea* area = pAreaObj ? pAreaObj->HolArea() : nullptr;
    CQTamerixWelt* welt = WeltVon(pAreaObj);
    CQZeichnen* zeichnen = welt ? welt->GibZeichnen() : nullptr;
    if (!area || !zeichnen) return;
    const double c = area->GibC();
    const double werte[5] = {dSkalaMax, dSkalaMin, dStufe, c, static_cast<double>(bImpuls)};
    // The text is formatted again only if one of the five inputs changed. A further value in the
    // text must also join this list, or the display would go stale.
    if (!bStatistikGueltig || !std::equal(std::begin(werte), std::end(werte), std::begin(aStatistikWerte))) {
        if (bImpuls) {
            sStatistik.Format("GravFeld(Impuls):\nMax=%9.6f\nMin=%9.6f\nDif=%9.6f", dSkalaMax, dSkalaMin, dStufe);
        } else {
            // Per frame squared to per second squared.
            const double a1 = 625.0 * dSkalaMin;
            const double a2 = 625.0 * dStufe;
            const double a3 = 625.0 * dSkalaMax;
            sStatistik.Format("GravFeld(Beschleunigung):\nMin=%11.6f[c/s\xB2](%4d%%%%)\nDif=%11.6f[c/s\xB2](%4d%%%%)\n"
                              "Max=%11.6f[c/s\xB2](%4d%%%%)",
                              a1, Anteil(a1, c), a2, Anteil(a2, c), a3, Anteil(a3, c));
        }
        std::copy(std::begin(werte), std::end(werte), std::begin(aStatistikWerte));
        bStatistikGueltig = true;
    }
    const CQSfmlWindow* fenster = welt->GibFenster();
    const CQPkt groesse = fenster ? fenster->GibFensterGroesse() : CQPkt();
    zeichnen->Text(zeichnen->PixelFlag(), kTextEbene, kTextLayer, kKennung, sStatistik, CQString("RO"),
                   CQPunkt(groesse.X() - 8.0, groesse.Y() - 121.0), 9, kFarbe, 3);
}

// --------------------------------------------------------------------- export

void CQGravFeld::SchreibeDxf() {
    const CQTamerixArea* area = pAreaObj ? pAreaObj->HolArea() : nullptr;
    if (!area) return;
    CQTamerixWelt* welt = area->HolWelt();
    CQDxf dxf;
    const CQString pfad = dxf.Offnen(welt ? welt->HolSpielName() : CQString());
    // The view height is the mirror line for y: a point at y = 0 is written at e.
    const double e = area->GibSichtGroesse().Y();
    const CQString flaeche("Tamerix_GravFlache");
    const CQString linien("Tamerix_GravLinien");
    const CQString flaechenFarbe("2");
    const CQString linienFarbe("5");
    for (const CQGravDrk* drk : pDreiecke) {
        const CQPkt ecke3 = Relief(drk->ptEcke3, e);
        // A face takes four corners, so the third is given twice to make a triangle.
        dxf.Flache3D(flaeche, flaechenFarbe, Relief(drk->ptEcke1, e), Relief(drk->ptEcke2, e), ecke3, ecke3, 0);
        for (const CQGravHli* stueck : drk->pLinien)
            dxf.Linie(linien, CQString(), linienFarbe, 0.0, Relief(stueck->ptAnfang, e), Relief(stueck->ptEnde, e));
    }
    pAreaObj->SchreibeDxf(dxf, e, dSkalaMax);
    // Whether the file is complete is known only after closing, so the sound and the choice of
    // message wait for this result.
    const bool ganz = dxf.Schliessen();
    if (ganz && welt && welt->HolKrach()) welt->HolKrach()->SpielKrach(CQString("Diing1"), true);
    if (welt && welt->HolInfo()) {
        CQString text;
        text.Format(ganz ? "Gravitations-Dxf-Datei <%s> geschrieben." : "Gravitations-Dxf-Datei <%s> nicht geschrieben!",
                    pfad.CStr());
        welt->HolInfo()->NeueMeldung(text);
    }
}
