/*
 * Keeps the geometry behind one body's track: the trail behind it, a forecast ahead, versions of
 * both relative to a reference body, and points linking it to neighbours. AddSpurPunkt feeds the
 * trail; BerechneWohin fits a circle to the trail's first points and steps along it, or runs
 * straight on when no circle fits. ZeichneSpur turns this into a relative forecast, either by
 * subtracting the reference body's forecast point by point or by fitting the relative trail.
 * BerechneWohin therefore has to run first, for both bodies, where the forecasts are subtracted.
 * The object owns its five point lists but not the body, whose mark supplies their sizes and the
 * time step.
 */
#include "area/CQTxGeoSpr.h"

#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/Geometrie.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMark.h"
#include "physics/CQMobile.h"
#include "physics/CQNaheObjekte.h"

namespace {
constexpr int32_t kNachbarArt = 6;     // list kind of the neighbour points
// Points run from index 0, the present, to 24, so a forecast reaches 24 time steps ahead.
constexpr int32_t kVorschauPunkte = 25;
// A trail point this near the body (field units, both axes) starts the circle.
constexpr double kKreisNahe = 5.0;
// Trail points beyond which the second forecast is averaged in.
constexpr int32_t kZweiteVorschauAb = 23;

CQTamerixWelt* WeltVon(const CQMobile* m) { return m ? m->HolWelt() : nullptr; }

// Takes the pointer by reference so that the member ends up on the new list. The old list and its
// points are gone afterwards, so a pointer kept to it dangles. An art of 0 leaves the list kind as
// the depot's constructor set it.
void Ersetze(CQTxPkDepot*& depot, int32_t maxAnzahl, const CQMobile& m, int32_t art = 0) {
    delete depot;
    depot = new CQTxPkDepot(maxAnzahl, m.GibArt(), m.GibTypus(), WeltVon(&m));
    if (art != 0) depot->lArt = art;
}
}  // namespace

CQTxGeoSpr::CQTxGeoSpr(CQMobile* besitzer) : pBesitzer(besitzer) {
    KlassenName = "CQTxGeoSpr";
    CQTamerixWelt* welt = WeltVon(besitzer);
    // Without a world or its random source p stays 0, which gives the colours 75 and 71.
    const double p = welt && welt->HolZufall() ? welt->HolZufall()->Naechster() : 0.0;
    cFarbeA = ZuGanz<uint8_t>(p + 75.0);  // p is a percentage: 75 to 175
    cFarbeB = static_cast<uint8_t>(cFarbeA - 4);
    const CQMark* mark = besitzer ? besitzer->GibMark() : nullptr;
    if (!mark) return;
    pWoher = new CQTxPkDepot(mark->lWoherPunkte, besitzer->GibArt(), besitzer->GibTypus(), welt);
    pWohin = new CQTxPkDepot(mark->lWohinPunkte, besitzer->GibArt(), besitzer->GibTypus(), welt);
    // The forecast starts out holding copies of the body's present position, one for each point
    // the mark asks for. A list made later by BaueDepots starts without them.
    for (int32_t i = 0; i < mark->lWohinPunkte; ++i) pWohin->AddKopieAnfang(besitzer->GibPosition());
    ErneuereWoherDepot();
    ErneuereWohinDepot();
    Ersetze(pNachbarn, mark->lWoherPunkte, *besitzer, kNachbarArt);
}

CQTxGeoSpr::~CQTxGeoSpr() {
    for (CQTxPkDepot* d : {pWoher, pWohin, pWoherRelativ, pWohinRelativ, pNachbarn}) delete d;
    pBesitzer = nullptr;
}

// Lists that already exist stay as they are, with the points, kind and type of the previous owner;
// only missing ones are built for the new body.
void CQTxGeoSpr::SetzeBesitzer(CQMobile* besitzer) {
    pBesitzer = besitzer;
    BaueDepots();
}

void CQTxGeoSpr::BaueDepots() {
    const CQMark* mark = pBesitzer ? pBesitzer->GibMark() : nullptr;
    if (!mark) return;
    if (!pWoher) Ersetze(pWoher, mark->lWoherPunkte, *pBesitzer);
    if (!pWohin) Ersetze(pWohin, mark->lWohinPunkte, *pBesitzer);
    if (!pWoherRelativ) ErneuereWoherDepot();
    if (!pWohinRelativ) ErneuereWohinDepot();
    if (!pNachbarn) Ersetze(pNachbarn, mark->lWoherPunkte, *pBesitzer, kNachbarArt);
}

// Trail points and the forecast's start both come from this position, so BerechneWohin's nearness
// test compares like with like. Callers must have checked pBesitzer first.
const CQPunkt& CQTxGeoSpr::Ort() const { return pBesitzer->GibSpurPosition(); }

// The point's fields are reused: the radius holds the acceleration and the number holds the frame.
// The name tells thrust ("T") from coasting ("X").
void CQTxGeoSpr::AddSpurPunkt(bool schub, double geschw, double richtung, double beschleunigung,
                              uint32_t frame) {
    if (!pBesitzer || !pWoher) return;
    const CQPunkt& ort = Ort();
    CQPunkt p(ort.X(), ort.Y());
    p.SetzeGeschwindigkeit(geschw);
    p.SetzeRichtung(richtung);
    p.SetzeRadius(beschleunigung);
    p.SetzeNr(static_cast<int32_t>(frame));
    p.sName = CQString(schub ? "T" : "X");
    pWoher->AddPunkt(p);
}

// Steps along the circle by the angle s = z * v / r, the arc covered in one time step. With r =
// 100, v = 5 and z = 4 that is 0.2 radians per point. Callers must ensure r > 0, because it is a
// divisor. With mitteln set, the list must already hold a forecast, which is blended with this one
// instead of being replaced.
void BerechneBogenVorschau(const CQPunkt& zentrum, double r, double richtung, double v, double z,
                           const CQPunkt& p, CQTxPkDepot& liste, bool mitteln) {
    if (!mitteln) liste.BeginneFuellen();
    double b = zentrum.Winkel(p);
    const double s = z * v / r;
    CQPunkt q(zentrum.x, zentrum.y);
    VerschiebePolar(q, b, r);
    CQPunkt q2(q);
    // Finds the sense of rotation. One line runs from the body's place on the circle along its
    // heading, the other from the centre through the next angle b + s. Take the centre at 0/0, r =
    // 100, b = 0 and s = 0.2: heading +y, the lines meet near 100/20, so the angle grows; heading
    // -y, they do not meet, so it shrinks.
    VerschiebePolar(q2, richtung, 2.5 * r);
    CQPunkt m2(zentrum.x, zentrum.y);
    VerschiebePolar(m2, b + s, 2.5 * r);
    int32_t code = 0;
    CQPkt schnitt;
    StreckenSchnitt(q, q2, zentrum, m2, &code, &schnitt);
    const double schritt = code == 3 ? s : -s;
    CQPunkt neu;
    for (int32_t k = 0; k < kVorschauPunkte; ++k) {
        neu.Setze(zentrum.x, zentrum.y);
        VerschiebePolar(neu, b, r);
        // This is the angle seen from the centre, so it stands across the path, not along it. The
        // straight forecast adds a quarter turn to its heading for the same reason.
        neu.SetzeRichtung(b);
        neu.SetzeNr(ZuInt32(k * z));
        if (!mitteln) {
            liste.Fuelle(neu);
        } else {
            CQPunkt alt = liste.HolPunkt(k);
            // Points less than half a unit apart on both axes stay as they are. Otherwise the
            // place becomes the midpoint, 100 and 104 giving 102, while direction and number stay
            // those of the first forecast.
            if (std::fabs(neu.x - alt.x) >= 0.5 || std::fabs(neu.y - alt.y) >= 0.5) {
                alt.Setze(0.5 * (alt.x + neu.x), 0.5 * (alt.y + neu.y));
                alt.SetzeRichtung(liste.HolPunkt(k).GibRichtung());
                alt.SetzeNr(liste.HolPunkt(k).lNr);
                liste.SetzPunkt(k, alt);
            }
        }
        b += schritt;
    }
    if (!mitteln) liste.BeendeFuellen();
}

// Point k lies k * z * v ahead: with v = 5 and z = 4 the points are 20 apart and the last is 480
// away. At speed 0 they all fall on p.
void BerechneGeradeVorschau(const CQPunkt& p, double richtung, double v, double z, CQTxPkDepot& liste) {
    liste.BeginneFuellen();
    CQPunkt neu;
    for (int32_t k = 0; k < kVorschauPunkte; ++k) {
        neu.Setze(p.x, p.y);
        VerschiebePolar(neu, richtung, k * z * v);
        neu.SetzeRichtung(richtung + kPi / 2.0);
        neu.SetzeNr(ZuInt32(k * z));
        liste.Fuelle(neu);
    }
    liste.BeendeFuellen();
}

// Returns false only when the owner, its mark or the trail is missing; otherwise some forecast is
// written, a straight one if need be.
bool CQTxGeoSpr::BerechneWohin() {
    const CQMark* mark = pBesitzer ? pBesitzer->GibMark() : nullptr;
    if (!mark || !pWoher) return false;
    if (!pWohin) Ersetze(pWohin, mark->lWohinPunkte, *pBesitzer);
    const CQPunkt& p = Ort();
    const double v = pBesitzer->GibGeschwindigkeit();
    const double d = pBesitzer->GibRichtung();
    const double z = mark->lZeitWert;
    const int32_t n = pWoher->GibAnzahl();
    if (n <= 2) {
        BerechneGeradeVorschau(p, d, v, z, *pWohin);
        return true;
    }
    const CQPunkt t0 = pWoher->HolPunkt(0);
    // A circle through two almost identical points is badly determined. If the first trail point
    // is that close to the body, it replaces the body's position and trail points 0, 1 and 2 are
    // used; otherwise the body and points 0 and 1 are.
    const bool nahe = std::fabs(t0.x - p.x) < kKreisNahe && std::fabs(t0.y - p.y) < kKreisNahe;
    const CQPunkt erster = nahe ? t0 : CQPunkt(p.x, p.y);
    CQPunkt zentrum;
    double r = 0.0;
    const bool kreis = nahe ? t0.UmKreis(pWoher->HolPunkt(1), pWoher->HolPunkt(2), &zentrum, &r)
                            : erster.UmKreis(t0, pWoher->HolPunkt(1), &zentrum, &r);
    if (!kreis || !(r > 0.0)) {
        BerechneGeradeVorschau(p, d, v, z, *pWohin);
        return true;
    }
    BerechneBogenVorschau(zentrum, r, d, v, z, p, *pWohin, false);
    // The second circle reaches further back, to points 3 and 4, which damps the jitter of closely
    // spaced points. It reuses zentrum and r, so it has to come after the first forecast.
    if (mark->IstWohin2() && n > kZweiteVorschauAb &&
        erster.UmKreis(pWoher->HolPunkt(3), pWoher->HolPunkt(4), &zentrum, &r) && r > 0.0)
        BerechneBogenVorschau(zentrum, r, d, v, z, p, *pWohin, true);
    return true;
}

// Fills pWohinRelativ and draws nothing itself. On the look-ahead branch, a missing forecast on
// either side leaves no points to fill in, yet the result is still true.
bool CQTxGeoSpr::ZeichneSpur(const CQMobile* bezug, const CQPunkt& bezugsPosition) {
    if (!pBesitzer || !bezug) return false;
    CQTamerixArea* area = pBesitzer->HolArea();
    const CQTamerixAreaObj* obj = area ? area->HolAreaObj() : nullptr;
    const CQGrvFlugbahn* flugbahn = obj ? obj->FindeGrvFlugbahn() : nullptr;
    const CQMark* mark = pBesitzer->GibMark();
    // With a look-ahead list, on or off, the relative forecast follows the
    // predicted paths, not the trail's circle.
    if (flugbahn) {
        if (!pWohinRelativ) {
            if (!mark) return false;
            ErneuereWohinDepot();
        }
        pWohinRelativ->BeginneFuellen();
        const CQTxGeoSpr* andere = bezug->GibGeoSpur();
        const CQTxPkDepot* ihre = andere ? andere->GibWohin() : nullptr;
        if (ihre && pWohin && pWohin->pListe && ihre->pListe) {
            const CQPunktFolge& a = *pWohin->pListe;
            const CQPunktFolge& b = *ihre->pListe;
            CQPunkt neu;
            for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
                // Point 0 rightly has the number 0. On a later point a 0 in either list means
                // there is no usable difference, so the point is put on the reference position.
                // Otherwise, with own x 300, the other's 120 and the reference at 100, the result
                // is 280.
                const bool versetzt = k == 0 || (a[k]->lNr != 0 && b[k]->lNr != 0);
                neu.Kopiere(*a[k]);
                neu.Setze(bezugsPosition.x + (versetzt ? a[k]->x - b[k]->x : 0.0),
                          bezugsPosition.y + (versetzt ? a[k]->y - b[k]->y : 0.0));
                neu.SetzeGeschwindigkeit(a[k]->dGeschwindigkeit);
                neu.SetzeRichtung(a[k]->dRichtung);
                neu.SetzeRadius(a[k]->dRadius);
                neu.SetzeNr(a[k]->lNr);
                pWohinRelativ->Fuelle(neu);
            }
        }
        pWohinRelativ->BeendeFuellen();
        return true;
    }
    if (!mark || !pWoherRelativ) return false;
    if (!pWohinRelativ) ErneuereWohinDepot();
    const double vx = pBesitzer->GibGeschwX() - bezug->GibGeschwX();
    const double vy = pBesitzer->GibGeschwY() - bezug->GibGeschwY();
    const double t = std::hypot(vx, vy);
    const double d = WinkelNorm(std::atan2(vy, vx));
    const CQPunkt& p = pBesitzer->GibPosition();
    const double z = mark->lZeitWert;
    if (t > 0.0 && pWoherRelativ->GibAnzahl() > 2) {
        CQPunkt zentrum;
        double r = 0.0;
        if (pWoherRelativ->HolPunkt(0).UmKreis(pWoherRelativ->HolPunkt(1), pWoherRelativ->HolPunkt(2), &zentrum,
                                               &r) &&
            r > 0.0) {
            // The relative trail holds offsets from the reference body, while p is a field
            // position. The centre must be moved into the field before its angle to p is taken.
            zentrum.Setze(zentrum.x + bezugsPosition.x, zentrum.y + bezugsPosition.y);
            BerechneBogenVorschau(zentrum, r, d, t, z, p, *pWohinRelativ, false);
            return true;
        }
    }
    BerechneGeradeVorschau(p, d, t, z, *pWohinRelativ);
    return true;
}

// Returns true when at least one neighbour was found. The owner's own position is then added last,
// and only once; with no neighbour the list stays empty.
bool CQTxGeoSpr::SammleNachbarPunkte() {
    if (!pBesitzer || !pNachbarn) return false;
    pNachbarn->Leeren();
    CQTamerixArea* area = pBesitzer->HolArea();
    const CQTamerixAreaObj* obj = area ? area->HolAreaObj() : nullptr;
    CQNaheObjekte* nahe = pBesitzer->GibNaheObjekte();
    const CQPunkt& p = pBesitzer->GibPosition();
    bool etwas = false;
    const CQGrvFlugbahn* flugbahn = obj ? obj->FindeGrvFlugbahn() : nullptr;
    // Unlike in ZeichneSpur, the look-ahead list counts here only while it is active.
    if (flugbahn && flugbahn->IstAktiv()) {
        // The attracting bodies of every watched path stand in for the
        // nearest ones.
        for (const CQFlgbahn* eintrag : flugbahn->GibEintraege()) {
            if (eintrag->lObjektId == 0) continue;
            for (uint32_t id : eintrag->pZiele) {
                const CQMobile* m = id != 0 ? obj->FindeMblOderGrv(id) : nullptr;
                if (!m) continue;
                pNachbarn->AddKopieAnfang(m->GibPosition());
                etwas = true;
            }
        }
    } else if (nahe && obj) {
        struct Platz { uint32_t id; int32_t art; };
        const Platz plaetze[] = {{nahe->lNaechsterAsteroid, CQNaheObjekte::ArtAsteroid},
                                 {nahe->lNaechsterPlanet, CQNaheObjekte::ArtPlanet},
                                 {nahe->lNaechsterGrv, CQNaheObjekte::ArtGrv}};
        for (const Platz& platz : plaetze) {
            if (platz.id == 0) continue;
            if (const CQMobile* m = obj->FindeMblOderGrv(platz.id)) {
                pNachbarn->AddKopieAnfang(m->GibPosition());
                etwas = true;
            } else {
                // The noted body can no longer be found, so its slot is cleared and the next call
                // skips it.
                nahe->SetzeNaechstes(platz.art, 0, 0.0, 0.0, false, false);
            }
        }
    }
    if (nahe && obj && nahe->lNaechsterMbl != 0) {
        if (const CQMobile* m = obj->FindeMblOderGrv(nahe->lNaechsterMbl)) {
            pNachbarn->AddKopieAnfang(m->GibPosition());
            pNachbarn->AddKopieAnfang(p);
            return true;
        }
        nahe->SetzeNaechstes(CQNaheObjekte::ArtMbl, 0, 0.0, 0.0, false, false);
    }
    if (!etwas) return false;
    pNachbarn->AddKopieAnfang(p);
    return true;
}

void CQTxGeoSpr::ErneuereWoherDepot() {
    const CQMark* mark = pBesitzer ? pBesitzer->GibMark() : nullptr;
    if (mark) Ersetze(pWoherRelativ, mark->lWoherPunkte, *pBesitzer);
}

void CQTxGeoSpr::ErneuereWohinDepot() {
    const CQMark* mark = pBesitzer ? pBesitzer->GibMark() : nullptr;
    if (mark) Ersetze(pWohinRelativ, mark->lWohinPunkte, *pBesitzer);
}

// Only the two trail lists follow this limit; the forecasts and neighbour points keep theirs.
void CQTxGeoSpr::SetzeWoherMaxAnzahl(int32_t anzahl) {
    for (CQTxPkDepot* depot : {pWoher, pWoherRelativ})
        if (depot) depot->SetzMaxAnzahl(anzahl);
}

// Needs at least six relative trail points, since indices up to 5 are read. On an early false the
// output parameters are left untouched.
bool CQTxGeoSpr::KonstruiereBahn(const CQPunkt& zentrum, CQPunkt* mitte, double* a, double* b, CQPunkt* f2,
                                 double* c, double* e, double* achse, uint8_t glaetten) const {
    const CQMark* mark = pBesitzer ? pBesitzer->GibMark() : nullptr;
    if (!mark || !pWoherRelativ || pWoherRelativ->GibAnzahl() <= 5) return false;
    auto punkt = [&](int32_t i) {
        CQPunkt q = pWoherRelativ->HolPunkt(i);
        q.Setze(q.x + zentrum.x, q.y + zentrum.y);
        q.SetzeRichtung(pWoherRelativ->HolPunkt(i).GibRichtung());
        return q;
    };
    CQPunkt p2;
    CQPunkt p3;
    if (mark->IstBewegungsSpur()) {
        p2 = punkt(0);
        p3 = punkt(1);
    } else {
        p2 = punkt(1);
        // Here the direction at a point is taken from the chord between its two neighbours, from
        // the higher index to the lower, that is, towards the body. With point 2 at 0/0 and point
        // 0 at 10/0, point 1 gets direction 0 even if it lies at 5/1. A movement trail uses the
        // directions stored in its points instead.
        p2.SetzeRichtung(punkt(2).Winkel(punkt(0)));
        p3 = punkt(4);
        p3.SetzeRichtung(punkt(5).Winkel(punkt(3)));
    }
    return BogenKonstruktion(zentrum, p2, p3, mitte, a, b, f2, c, e, achse, glaetten);
}
