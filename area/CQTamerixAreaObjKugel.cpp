#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaBoj.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQMark.h"
#include "physics/CQSpielPhysik.h"

namespace {
// Admissions of a frame before refusals begin.
constexpr uint32_t kFreieZulassungen = 120;
// Projectile-list length that is always admitted, and the one past which
// nothing is.
constexpr int32_t kKugelnFrei = 2400;
constexpr int32_t kKugelnVoll = 4800;

// Refusal percentage of the frame's admission count.
double SperrProzentNachZahl(uint32_t zahl) {
    if (zahl <= 160) return 77.0;
    if (zahl <= 240) return 87.0;
    return 97.0;
}

// Refusal percentage of the projectile-list length (up to kKugelnVoll).
double SperrProzentNachListe(int32_t n) {
    if (n <= kKugelnFrei) return 0.0;
    if (n <= 3200) return 25.0;
    if (n <= 3600) return 50.0;
    return 75.0;
}

// Projectiles that count as particles for the admission.
bool BrauchtZulassung(int32_t art) {
    return art == 0 || (art >= CQMobGeo::TypPartikel && art <= CQMobGeo::TypPartikel + 8);
}

// Extra speed of a splinter kind as multiples of the speed limit: base and
// random span. The odd values are deliberate.
struct SplitterSchub {
    double dBasis;
    double dSpanne;
};
bool SplitterSchubVon(int32_t art, SplitterSchub& schub) {
    switch (art - CQMobGeo::TypPartikel) {
        case 0: schub = {0.4375, 0.56249}; return true;
        case 1:
        case 2: schub = {0.21875, 0.21875}; return true;
        case 3: schub = {0.328125, 0.318125}; return true;
        case 4: schub = {0.109275, 0.21875}; return true;
        case 5:
        case 6: schub = {0.109275, 0.318125}; return true;
        case 7: schub = {0.56249, 0.4375}; return true;
        case 8: schub = {0.328125, 0.21875}; return true;
        default: return false;
    }
}
}  // namespace

void CQTamerixAreaObj::ZaehleMarken() {
    lMarkMbl = lMarkGrv = 0;
    for (const CQAreaGrv* grv : Grv.GibListe())
        if (grv->GibMark() && grv->GibMark()->IstMarkiert()) ++lMarkGrv;
    for (const CQAreaMbl* mbl : Mbl.GibListe())
        if (mbl->GibMark() && mbl->GibMark()->IstMarkiert()) ++lMarkMbl;
}

double CQTamerixAreaObj::NaechsterProzent() {
    if (lTestProzentPos < aTestProzente.size()) return aTestProzente[lTestProzentPos++];
    CQTamerixWelt* welt = pBesitzer ? pBesitzer->HolWelt() : nullptr;
    return welt && welt->HolZufall() ? welt->HolZufall()->Naechster() : 0.0;
}

bool CQTamerixAreaObj::LasseTeilchenZu() {
    const double p = NaechsterProzent();
    const uint32_t vorher = lKugKlammerZahl;
    ++lKugKlammerZahl;
    if (lKugKlammerZahl > kFreieZulassungen && p < SperrProzentNachZahl(lKugKlammerZahl)) {
        lKugKlammerZahl = vorher;
        return false;
    }
    // A refusal for the list length keeps the raised count.
    const int32_t n = Kug.GibAnzahl();
    if (n > kKugelnVoll) return false;
    return !(p < SperrProzentNachListe(n));
}

CQAreaKug* CQTamerixAreaObj::ErzeugeKugel(const CQPunkt& punkt, double richtung, double geschw,
                                          double faktor, int32_t lebensDauer, int32_t art,
                                          uint32_t urheber, double richtung2, double geschw2,
                                          double richtung3, double geschw3) {
    if (!pBesitzer) return nullptr;
    if (BrauchtZulassung(art) && !LasseTeilchenZu()) return nullptr;
    double vx = geschw * CosExakt(richtung);
    double vy = geschw * SinExakt(richtung);
    for (const double* teil : {&richtung2, &richtung3}) {
        const double v = teil == &richtung2 ? geschw2 : geschw3;
        if (v <= 0.0) continue;
        vx += v * CosExakt(*teil);
        vy += v * SinExakt(*teil);
    }
    // Each component on its own, so the speed may reach the limit times √2.
    const double grenze = pBesitzer->GibMaxVg();
    if (std::fabs(vx) > grenze) vx = vx > 0.0 ? grenze : -grenze;
    if (std::fabs(vy) > grenze) vy = vy > 0.0 ? grenze : -grenze;
    auto* kug = new CQAreaKug(pBesitzer, art, punkt, WinkelAtan2(vy, vx), std::hypot(vx, vy),
                              lebensDauer);
    // By its own node: another projectile may carry the same id after a wrap.
    if (!kug->IstAktiv()) {
        if (!EntferneKugObjekt(kug)) delete kug;
        return nullptr;
    }
    if (urheber != 0) kug->SetzUrsprungId(urheber);
    // A hit effect of 0 or less draws a random one for the kind.
    const double h1 = kug->GibTrefferEffekt() * faktor;
    kug->SetzeTrefferEffekt(h1);
    if (faktor < 1.0) {
        kug->SetzeZustand(kug->GibZustand() * faktor);
        kug->SetzeTrefferEffekt(h1 * faktor);
    }
    return kug;
}

CQAreaKug* CQTamerixAreaObj::ErzeugeSplitter(const CQPunkt& punkt, double zusatzRichtung,
                                             int32_t lebensDauer, int32_t art, uint32_t urheber,
                                             double richtung, double geschw) {
    if (!pBesitzer) return nullptr;
    if (art >= CQMobGeo::TypPartikel && !LasseTeilchenZu()) return nullptr;
    const double grenze = pBesitzer->GibMaxVg();
    double zusatz = 0.0;
    SplitterSchub schub{};
    if (SplitterSchubVon(art, schub))
        zusatz = schub.dBasis * grenze + NaechsterProzent() / 100.0 * schub.dSpanne * grenze;
    double betrag = 0.0;
    double winkel = 0.0;
    CQSpielPhysik::PolarVektorSumme(geschw, richtung, zusatz, zusatzRichtung, grenze, &betrag, &winkel);
    auto* kug = new CQAreaKug(pBesitzer, art, punkt, winkel, betrag, lebensDauer);
    if (!kug->IstAktiv()) {
        if (!EntferneKugObjekt(kug)) delete kug;
        return nullptr;
    }
    if (urheber != 0) kug->SetzUrsprungId(urheber);
    return kug;
}

CQAreaBoj* CQTamerixAreaObj::AddBoje(const CQPunkt& punkt, int32_t art, int32_t dauer) {
    if (!pBesitzer) return nullptr;
    auto* boj = new CQAreaBoj(pBesitzer, punkt, art, dauer);
    if (!boj->IstEingetragen() || !boj->IstAktiv()) {
        if (!EntferneBojObjekt(boj)) delete boj;
        return nullptr;
    }
    return boj;
}
