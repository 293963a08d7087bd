// What a moving body draws beyond its base drawing, its braking distances,
// thrust particles and gravity rings.

#include <algorithm>
#include <cmath>

#include "area/CQAuswahl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "base/CQEdition.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "bodies/CQXploCo.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQMark.h"
#include "physics/CQMobile.h"
#include "physics/CQSpielPhysik.h"
#include "tasks/CQAufgaben.h"

namespace {

// Task text.
constexpr int32_t kTextEbene = 20;
constexpr int32_t kTextLayer = 10001;
constexpr double kTextAbstandMax = 50.0;  // pixels below the body

// Marker circles.
constexpr int32_t kMarkEbene = 200;
constexpr int32_t kMarkLayer = 109;
constexpr double kMarkMinPixel = 1.5;
constexpr double kKontraktion = 0.985;  // below this share the contracted circle shows

// Gravity rings.
constexpr int32_t kRingEbene = 100;
constexpr int32_t kKleinEbene = 400;
constexpr int32_t kRingLayer = 1301;
constexpr uint8_t kKeineFuellung = 3;
constexpr uint8_t kLayerStil = 127;
constexpr int32_t kBlitzPartikel = 80;       // particles per flash segment
// A flash whose particles times segments exceed this is shortened, and above kBlitzBudgetMax its
// segments get fewer particles too.
constexpr int32_t kBlitzBudget = 240;
constexpr int32_t kBlitzBudgetMax = 300;

// A craft's forecast colours: h, and h + 1 and h + 2 above these shares of
// the speed threshold.
constexpr double kVorschauStufe1 = 0.85;
// With a threshold of 200, class h + 1 starts above 170 and h + 2 above 198.
constexpr double kVorschauStufe2 = 0.99;

// Thrust particles: kinds, and the spread of ±0.9032 rad.
constexpr int32_t kSchubArtHell = 10007;
constexpr int32_t kSchubArtDunkel = 10000;
constexpr double kSpreizung = 0.9032078879070654;
// Pairs of thrust particles a frame at most: the square root of a speed of
// 10000 field units a frame, far above any flight.
constexpr int32_t kMaxSchubTeilchen = 100;

// The world holds the game: paused with no single steps pending.
bool WeltRuht(const CQTamerixWelt* welt) { return welt && welt->IstPauseOhneSchritte(); }

// Callers divide by 100 to get a share. Without a generator every draw is 0, so the drawing goes
// on with the lowest values.
double Zufall(const CQTamerixWelt* welt) {
    return welt && welt->HolZufall() ? welt->HolZufall()->Naechster() : 0.0;
}

}  // namespace

// Task text and markings are handed to the drawing before the base drawing. Afterwards the
// per-frame threat is cleared and the frame timers run down.
bool CQMobile::Zeichne(bool pause) {
    // The step sets the level anew each frame; the craft's weapons have
    // read it by now.
    lUnfallStufe = 0;
    CQZeichnen* zeichnen = HolZeichnen();
    const double zoom = pArea ? pArea->GibMassstab() : 1.0;
    CQMark* mark = teile.pMark;
    CQAufgaben* aufgaben = teile.pAufgaben;
    if (aufgaben && (!mark || mark->IstMarkiert()) && pArea && pArea->IstAufgabenText() &&
        aufgaben->IstListeSichtbar() && aufgaben->GibAnzahl() > 0) {
        // The text moves down with the drawn size, up to the cap: at zoom 1 a radius of 10 puts it
        // 20 pixels below, a radius of 40 puts it 50 instead of 80.
        const CQPunkt punkt(ptBild.X(), ptBild.Y() + std::min(2.0 * zoom * dRadius, kTextAbstandMax));
        aufgaben->ListenText(punkt, zeichnen, kTextEbene, kTextLayer);
    }

    CQTxGeoSpr* spur = teile.pGeoSpur;
    if (mark && spur && IstImRadar() && pArea && pArea->IstMarkierungAn() && mark->IstMarkiert()) {
        const CQTamerixAreaObj* registry = pArea->HolAreaObj();
        const CQAreaMbl* mbl = lArt == ArtMbl ? dynamic_cast<const CQAreaMbl*>(this) : nullptr;
        const bool spieler = mbl && mbl->IstAreaMobil();
        // A centre body switches from the absolute traces to those relative to it; the two are not
        // drawn together.
        const CQMobile* bezug = registry ? registry->HolZentrum() : nullptr;
        if (mark->IstInfoKurz() || mark->IstInfoLang()) ZeichneMarkierung();
        if (lArt == ArtGrv && mark->IstUmlaufBahn()) spur->ZeichneGravRinge(pArea);
        if (mark->IstSpur()) {
            const int32_t h = mark->lSpurCode;
            if (mark->IstNahSpur() && teile.pNaheObjekte) ZeichneNachbarn(*spur);
            if (!bezug) {
                CQTxPkDepot* woher = spur->GibWoher();
                if (mark->IstWoher() && !IstFeldAktiv() && woher)
                    woher->ZeichneSpur(pArea, &ptBild, spur->GibFarbeA(), spur->GibFarbeB(), 1);
                if (mark->IstWohin()) {
                    const double v = geschw.Betrag();
                    const double schwelle = pArea->GibVgGrenzeUnten();
                    // The labelled forecast of the technical displays keeps the style.
                    const bool heben = !GibEdition().MitTechnikAnzeigen();
                    int32_t klasse = h;
                    // The higher share is tested first, since a speed above it also passes the
                    // lower one.
                    if (heben && v > kVorschauStufe2 * schwelle)
                        klasse = Plus32(h, 2);
                    else if (heben && v > kVorschauStufe1 * schwelle)
                        klasse = Plus32(h, 1);
                    ZeichneWohin(spieler, false, klasse);
                }
            } else {
                CQTxPkDepot* woher = spur->GibWoherRelativ();
                // The centre body has no trace relative to itself.
                if (mark->IstWoher() && bezug != this && woher)
                    woher->ZeichneSpurRelativ(pArea, bezug->ptPosition, &ptPosition, 1);
                // The relative forecast takes its class from the mark alone, shifted by 200,
                // whatever the speed.
                if (mark->IstWohin()) ZeichneWohin(spieler, true, Plus32(h, 200));
            }
        }
    }

    const bool ergebnis = CQMobGeo::Zeichne();
    // Schritt has read the threat by now. It must be reported again before the next step, or the
    // emergency tasks end there.
    lBedrohung = 0;
    // The timers count drawn frames in play, so a flash tied to lZeit1 does not run out while the
    // game is held.
    if (!pause && !WeltRuht(HolWelt())) {
        for (int32_t* zeit : {&lZeit1, &lZeit2, &lZeit3})
            if (*zeit > 0) --*zeit;
    }
    return ergebnis;
}

void CQMobile::ZeichneMarkierung() {
    const double zoom = pArea ? pArea->GibMassstab() : 1.0;
    // b is the contracted radius in pixels and r the radius at rest. Written as !(b > limit), the
    // test below also turns away a NaN.
    const double b = dRadiusRel * zoom;
    if (bImBild == 0 || bSichtbar == 0 || !(b > kMarkMinPixel)) return;
    CQZeichnen* zeichnen = HolZeichnen();
    if (!zeichnen) return;
    const double r = dRadius * zoom;
    const int32_t kennung = static_cast<int32_t>(lId);
    auto kreis = [&](double radius, uint8_t farbe, uint8_t fuellung, uint8_t stil) {
        zeichnen->Kreis(zeichnen->PixelFlag(), kMarkEbene, kMarkLayer, kennung, ptBild,
                        ZuInt32(radius), farbe, fuellung, stil);
    };
    const CQTamerixAreaObj* registry = pArea ? pArea->HolAreaObj() : nullptr;
    const CQAuswahl* auswahl = registry ? registry->HolAuswahl() : nullptr;
    if (auswahl && auswahl->IstAktiv() && auswahl->Enthaelt(lId)) kreis(1.3 * r, 41, 3, 2);
    // The circle shows as soon as a flight path exists; its colour tells whether that path is
    // active. Its radius differs from the one for the selection, so both stay visible together.
    if (const CQGrvFlugbahn* flugbahn = registry ? registry->FindeGrvFlugbahn() : nullptr)
        kreis(1.35 * r, flugbahn->IstAktiv() ? 227 : 45, 3, 3);
    if (lKollisionsGefahr > 0) kreis(2.0 * r, 217, 3, 2);
    // The share of 0.985 is reached at about 17 percent of c. ArtGrv then shows its size at rest,
    // and ArtMbl the contracted size as well.
    if (b < kKontraktion * r) {
        if (lArt == ArtGrv) kreis(r, 249, 3, 1);
        if (lArt == ArtMbl) {
            kreis(r, 249, 3, 1);
            kreis(b, 251, 3, 0);
        }
    }
}

void CQMobile::ZeichneWohin(bool spieler, bool relativ, int32_t vgKlasse) {
    CQTxGeoSpr* spur = teile.pGeoSpur;
    if (!spur || IstFeldAktiv() || !pArea) return;
    const CQMark* mark = teile.pMark;
    const bool beschriftet = mark && (mark->IstInfoKurz() || mark->IstInfoLang());
    const bool frameText = mark && mark->IstInfoLang();
    const CQTamerixAreaObj* registry = pArea->HolAreaObj();
    // The mere existence of a flight path decides for the labelled forecast; whether it is active
    // is just passed on.
    if (const CQGrvFlugbahn* flugbahn = registry ? registry->FindeGrvFlugbahn() : nullptr) {
        // The predicted paths, labelled with the list's switch and this
        // body's collision danger.
        if (relativ && registry->HolZentrum() == this) return;
        CQTxPkDepot* depot = relativ ? spur->GibWohinRelativ() : spur->GibWohin();
        // The depot may be null or empty here, so it is tested before it is drawn.
        if (!spur->GibBesitzer() || !depot || depot->GibAnzahl() == 0) return;
        ZeichneVorschauBeschriftet(depot, spieler, pArea, dRadiusBild, beschriftet, frameText, flugbahn->IstAktiv(),
                                   vgKlasse, lKollisionsGefahr);
        return;
    }
    if (!relativ) {
        CQTxPkDepot* wohin = spur->GibWohin();
        if (!mark || !wohin) return;
        // The edition decides between marked points and the plain forecast. Marked points need at
        // least one entry in the depot.
        if (GibEdition().MitTechnikAnzeigen()) {
            if (wohin->GibAnzahl() > 0)
                wohin->ZeichneMitMarken(spieler, pArea, dRadius, static_cast<uint32_t>(mark->lZeitWert), 1,
                                        vgKlasse);
        } else {
            wohin->ZeichneVorschau(spieler, pArea, vgKlasse);
        }
        return;
    }
    ZeichneVorschauBeschriftet(spur->GibWohinRelativ(), spieler, pArea, dRadius, beschriftet, frameText, false,
                               vgKlasse, 0);
}

// The neighbour outline: the extra points of the neighbour depot, which
// nothing fills, so an empty extra list is skipped before any list is made.
void CQMobile::ZeichneNachbarn(CQTxGeoSpr& spur) {
    CQTxPkDepot* nachbarn = spur.GibNachbarn();
    CQZeichnen* zeichnen = HolZeichnen();
    if (!nachbarn || !zeichnen || nachbarn->GibAnzahl() <= 1 || !nachbarn->pExtra || nachbarn->pExtra->empty())
        return;
    // The picture points come as a list that belongs to this method and is deleted at its end, so
    // no return may be put in between.
    CQPkListe* bild = nachbarn->GibBildPunkte(pArea);
    if (bild && bild->pListe && !bild->pListe->empty())
        zeichnen->Polygon(nachbarn->lEbenenId, nachbarn->lLayerId, 0, true, nachbarn->lArt, bild->pListe, 251, 251,
                          3);
    delete bild;
}

// Works out three distances from v * v / (2 * a): at the present deceleration, at normal thrust
// and at full thrust. All need an engine and an area; otherwise the values stay as
// AktualisiereSpur cleared them.
void CQMobile::BerechneBremsWeg() {
    CQAreaMbl* mbl = lArt == ArtMbl ? dynamic_cast<CQAreaMbl*>(this) : nullptr;
    const CQAreaMblTreibWerk* werk = mbl ? mbl->GibTreibWerk() : nullptr;
    if (!werk || !pArea) return;
    const double d = pArea->GibFeldDiagonale();
    const double c = pArea->GibC();
    const double v2 = geschw.Betrag() * geschw.Betrag();

    // Without a deceleration there is no distance, so a stopped engine's
    // negation never flips a value of an earlier frame.
    dBremsWeg = 0.0;
    const double verzoegerung = std::fabs(dBeschleunigung);
    if (verzoegerung > 0.0) {
        // At speed 10 and a change of 0.5 a frame this gives 100 / 1 = 100.
        dBremsWeg = v2 / (2.0 * verzoegerung);
        // A distance beyond half the field diagonal is dropped if it is also long against the body
        // or c. With diagonal 1000 and radius 5, 600 exceeds both 500 and 375 and becomes 0.
        if (dBremsWeg > d / 2.0 && (dBremsWeg > 75.0 * dRadius || dBremsWeg > 6.0 * c)) dBremsWeg = 0.0;
    }

    dBremsWegSchub = dBremsWegVoll = 0.0;
    // An acceleration of 0 from the engine is replaced by thrust over mass. The mass is that of
    // the whole coupling, since the engine has to slow down all of it.
    double a = werk->GibBeschleunigung();
    if (a == 0.0) {
        const double masse = GibGesamtMasse();
        a = masse > 0.0 ? werk->GibSchub() / masse : 0.0;  // no mass: no thrust acceleration
    }
    if (a > 0.0) {
        double sinus = 0.0;
        double kosinus = 0.0;
        // Braking thrust points opposite to dWinkel, the angle of the body, which need not be the
        // direction of flight.
        SinCosExakt(WinkelNorm(dWinkel + kPi), sinus, kosinus);
        // Against the thrust turned back, with the gravity gathered this frame.
        auto verzoegert = [&](double schub) {
            // Thrust and gravity are added as vectors and their length is used: thrust 3 across a
            // pull of 4 gives 5.
            return std::hypot(schub * kosinus + dGravX, schub * sinus + dGravY);
        };
        const double f = verzoegert(a);
        dBremsWegSchub = f > 0.0 ? v2 / (2.0 * f) : 0.0;
        if (dBremsWeg > 0.75 * d && (dBremsWegSchub > 112.5 * dRadius || dBremsWegSchub > 9.0 * c)) {
            dBremsWegSchub = dBremsWegVoll = 0.0;
        } else if (werk->SchubFaktor() > 1.0) {
            // A factor above 1 means the engine has a stronger stage, which usually gives the
            // shorter distance. With a factor of 1 or less the full distance is taken from normal
            // thrust below.
            const double f2 = verzoegert(werk->SchubFaktor() * a);
            dBremsWegVoll = f2 > 0.0 ? v2 / (2.0 * f2) : 0.0;
        }
    }
    if (dBremsWegVoll == 0.0) dBremsWegVoll = dBremsWegSchub;
    dBremsWegVoll = std::max(dBremsWegVoll, dBremsWeg);
    // A negative sign marks an engine that is off; the amount is still the distance. The sign must
    // come last, because the maximum above compares positive values.
    if (!werk->IstAn()) {
        dBremsWeg = -dBremsWeg;
        dBremsWegSchub = -dBremsWegSchub;
        dBremsWegVoll = -dBremsWegVoll;
    }
}

// Throws pairs of particles to both sides of the direction of flight. Number, start distance and
// speed grow with the body's speed, and the kind of body sets the shares.
void CQMobile::ErzeugeSchubTeilchen() {
    CQTamerixAreaObj* registry = pArea ? pArea->HolAreaObj() : nullptr;
    if (!registry) return;
    const CQTamerixWelt* welt = HolWelt();
    const double a = geschw.Richtung();
    const double v = geschw.Betrag();
    // A body that is not accelerating gets fewer pairs: at speed 200 the root is 10 instead of
    // about 14.
    const double d = dBeschleunigung > 0.0 ? std::sqrt(v) : std::sqrt(0.5 * v);
    // Draws from 0 to 100 give a life of 19 to 114 frames, shortened under load and again for
    // ArtKugel and ArtGrv.
    double leben = std::floor(Zufall(welt) * 95.0 / 100.0 + 19.0);
    if (pArea->GibLastFaktor() < 1.0) leben *= pArea->GibLastFaktor();
    // A speed from a damaged save would ask for particles without end.
    int32_t n = std::clamp(ZuInt32(d), 1, kMaxSchubTeilchen);
    double m = 0.15 * v;
    double l = 0.15;
    double h = 0.35;
    double rand = 1.25;
    if (lArt == ArtKugel) {
        leben *= 0.35;
        // Halving may give 0, so a slow ArtKugel body throws nothing.
        n /= 2;
        m = 0.75 * v;
        l = -0.2;
        h = 0.3;
        rand = 1.15;
    } else if (lArt == ArtGrv) {
        leben *= 0.7;
        m = 0.25 * v;
        l = 0.1;
        h = 0.25;
        rand = 1.05;
    }
    const int32_t frames = ZuInt32(leben);
    // Particles start outside the body: radius 10 at speed 100 with the first set of values gives
    // 12.5 + 15 = 27.5, contracted by dGamma like the body.
    const double abstand = (rand * dRadius + m) * dGamma;
    for (int32_t i = 0; i < n; ++i) {
        // The speed lies between v * l and v * (l + h), with the first set 0.15 v to 0.5 v. For
        // ArtKugel l is negative, so the speed may be too.
        const double w = v * h * Zufall(welt) / 100.0 + v * l;
        int32_t art = kSchubArtHell;
        // The dark kind needs a place in the later part of the loop and a low speed, with the
        // first set below 0.25 v.
        if (i > n / 2 && w < (v * l + v * h) / 2.0) art = kSchubArtDunkel;
        const double delta = kSpreizung - (Zufall(welt) / 100.0) * 2.0 * kSpreizung;
        // Both sides share one random angle and speed, which keeps the pair symmetric. The flight
        // angle is twice the start angle, so the particles spread apart.
        for (double seite : {1.0, -1.0}) {
            CQPunkt start = ptPosition;
            VerschiebePolar(start, WinkelNorm(a + seite * delta), abstand);
            registry->ErzeugeKugel(start, WinkelNorm(a + 2.0 * seite * delta), w, 1.0, frames, art,
                                   lId, a, v, 0.0, 0.0);
        }
    }
}

// Draws the outer and inner ring of a gravity body and sometimes a flash from its centre. While
// the world rests there is no flash, and fewer circles are drawn.
void CQMobile::ZeichneGravRing(const uint8_t* blitz) {
    CQZeichnen* zeichnen = HolZeichnen();
    if (!zeichnen || !pArea) return;
    const CQTamerixWelt* welt = HolWelt();
    const bool ruht = WeltRuht(welt);
    const bool blitzen = blitz && *blitz != 0 && !ruht;
    const double masse = GibWirksameMasse();
    const double g = pArea->HolSpielPhysik() ? pArea->HolSpielPhysik()->dG : 0.0;
    const double vmax = pArea->GibMaxVg();
    // Where the escape speed reaches the speed limit.
    const double horizont = vmax > 0.0 ? 2.0 * g * masse / (vmax * vmax) : 0.0;
    const double z = GibBildMassstab();
    const int32_t kennung = static_cast<int32_t>(lId);
    auto kreis = [&](int32_t ebene, double radius, uint8_t farbe, uint8_t fuellung, uint8_t stil) {
        zeichnen->Kreis(zeichnen->PixelFlag(), ebene, kRingLayer, kennung, ptBild,
                        ZuInt32(radius), farbe, fuellung, stil);
    };

    const bool generator = lArt == ArtMbl && lTypus == TypPlanetGenerator;
    double ring = std::max(dRadiusRel, horizont);
    if (generator) {
        kreis(kRingEbene, ZuInt32(z * dRadiusAussenBild), 33, 5, 127);
        // The field ring lies inside the generator's radius: radius 100 and outer radius 120 give
        // 100 - 24 = 76 before contraction. It is drawn while the field is active.
        ring = std::max((dRadius - 1.2 * (dRadiusAussenBild - dRadius)) * dGamma, horizont);
        if (!IstFeldAktiv()) return;
    }
    const int32_t aussen = ZuInt32(z * ring);
    // Rings this small would run into each other, so a single circle of 4 pixels stands for all.
    if (aussen < 5) {
        kreis(kKleinEbene, 4, 169, kKeineFuellung, 127);
        return;
    }
    const double halbHorizont = vmax > 0.0 ? g * masse / (vmax * vmax) : 0.0;
    // The inner ring is at least a quarter of the contracted radius, or half the horizon if that
    // is larger.
    const int32_t innen = ZuInt32(z * std::max(0.25 * dRadiusRel, halbHorizont));
    uint8_t t1 = 1;
    uint8_t t2 = 2;
    if (blitzen) {
        // Random styles from 1 to 5 make the rings flicker while flashing; otherwise they keep 1
        // and 2.
        t1 = ZuGanz<uint8_t>(1.0 + 4.0 * Zufall(welt) / 100.0);
        t2 = ZuGanz<uint8_t>(1.0 + 4.0 * Zufall(welt) / 100.0);
    }
    kreis(kRingEbene, Minus32(aussen, 1), generator ? 8 : 249, kKeineFuellung, kLayerStil);
    kreis(kRingEbene, aussen, 169, kKeineFuellung, t1);
    if (!ruht) kreis(kRingEbene, Plus32(aussen, 1), 169, kKeineFuellung, t2);
    kreis(kRingEbene, Minus32(innen, 1), generator ? 6 : 247, kKeineFuellung, kLayerStil);
    if (!ruht) kreis(kRingEbene, Plus32(innen, 1), 201, kKeineFuellung, 8);
    kreis(kRingEbene, innen, 255, kKeineFuellung, 1);

    // Even when flashing is asked for, a draw below 50 is needed, so about half of the frames show
    // none.
    if (!blitzen || !(Zufall(welt) < 50.0)) return;
    const double phi = 2.0 * kPi * Zufall(welt) / 100.0;
    const int32_t stufen = z > 1.0 ? 7 : z > 0.5 ? 5 : z > 0.25 ? 4 : 3;
    const double r2 = Zufall(welt);
    const double r1 = Zufall(welt);
    // A closer zoom gives more segments. With stufen = 7, r1 = 30 and r2 = 50 this is -1 + 10 = 9.
    int32_t k = Plus32(ZuInt32(std::floor(2.0 * r1 / 100.0 - 1.0)),
                       ZuInt32(std::floor(r2 * stufen / 100.0 + stufen)));
    // Several megagravs flash at once: they share the segments.
    const CQTamerixAreaObj* registry = pArea->HolAreaObj();
    const int32_t megas = registry ? registry->GibMegaZahl() : 0;
    if (megas >= 2) k /= megas;
    int32_t p = kBlitzPartikel;
    const double last = pArea->GibLastFaktor();
    if (last < 1.0) {
        // Under load both the segments and their particles shrink, so the cost falls with the
        // square of the factor.
        k = ZuInt32(k * last);
        p = ZuInt32(kBlitzPartikel * last);
    }
    // Load or shared segments can bring k to 0, and the step length is divided by it.
    k = std::max(k, 1);
    int32_t leben = 300;
    // Seven segments of 80 particles make 560: one segment is dropped, then p falls to 50 to meet
    // 300. Four make 320 and become three with 80 each. Both live 150 instead of 300.
    if (p * k > kBlitzBudget) {
        k = std::max(k - 1, 1);
        while (p * k > kBlitzBudgetMax && p > 2) --p;
        leben = 150;
    }
    const uint8_t farbe = ZuGanz<uint8_t>(std::floor(Zufall(welt) * 45.0 / 100.0 + 177.0));
    // In doubles: the flash count comes from the save and may be any int32.
    const double schritt = (lZeit1 > 0 ? static_cast<double>(lZeit1) * aussen : aussen) / static_cast<double>(k);
    // Explosions along the flash appear while lZeit1 runs; without it just the line is drawn.
    CQXploCo* xplo = lZeit1 > 0 ? pArea->HolXploCo() : nullptr;
    double sinus = 0.0;
    double kosinus = 0.0;
    SinCosExakt(phi, sinus, kosinus);
    CQPunkt achse = ptBild;
    CQPunkt ende = ptBild;
    for (int32_t i = 0; i < k; ++i) {
        // The axis runs straight on while the drawn points jump to its sides. As the offset starts
        // from the axis anew each time, the flash zigzags without drifting away.
        achse = CQPunkt(achse.X() + schritt * kosinus, achse.Y() + schritt * sinus);
        // Sideways by a share of [-1.25, 1.25) steps.
        const double quer = schritt * (2.5 * Zufall(welt) / 100.0 - 1.25);
        // (-sinus, kosinus) is the axis turned by a right angle, so quer moves the point purely
        // sideways.
        const CQPunkt neu(achse.X() - quer * sinus, achse.Y() + quer * kosinus);
        zeichnen->BreiteLinie(kKleinEbene, kRingLayer, kennung, ende, neu, 2, farbe, farbe, 127);
        // The next segment starts where this one ended, which keeps the line unbroken.
        ende = neu;
        // Negative amounts ask the explosion for random ones.
        if (xplo) xplo->ExplosionAmPunkt(nullptr, pArea->BildZuFeldKopie(ende), -p, -leben, -2, true);
    }
}
