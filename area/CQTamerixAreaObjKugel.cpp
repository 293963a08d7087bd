#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMbl.h"
#include "physics/CQMark.h"

void CQTamerixAreaObj::ZaehleMarken() {
    lMarkMbl = lMarkGrv = 0;
    for (const CQAreaGrv* grv : Grv.GibListe())
        if (grv->GibMark() && grv->GibMark()->IstMarkiert()) ++lMarkGrv;
    for (const CQAreaMbl* mbl : Mbl.GibListe())
        if (mbl->GibMark() && mbl->GibMark()->IstMarkiert()) ++lMarkMbl;
}

CQAreaKug* CQTamerixAreaObj::ErzeugeKugel(const CQPunkt& punkt, double richtung, double geschw,
                                          double faktor, int32_t lebensDauer, int32_t art,
                                          uint32_t urheber, double richtung2, double geschw2,
                                          double richtung3, double geschw3) {
    if (!pBesitzer) return nullptr;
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
    if (!kug->IstAktiv()) {
        if (!EntferneKugObjekt(kug)) delete kug;
        return nullptr;
    }
    if (urheber != 0) kug->SetzUrsprungId(urheber);
    const double h1 = kug->GibTrefferEffekt() * faktor;
    kug->SetzeTrefferEffekt(h1);
    if (faktor < 1.0) {
        kug->SetzeZustand(kug->GibZustand() * faktor);
        kug->SetzeTrefferEffekt(h1 * faktor);
    }
    return kug;
}
