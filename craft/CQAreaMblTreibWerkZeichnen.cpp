// The engine drawn at its nozzles: the flame of each, the smoke and leaks
// of a damaged engine, and while the player's engine ramps up its start
// effect, two fins behind the craft of which one fills with the throttle.

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "area/CQTamerixArea.h"
#include "base/CQEdition.h"
#include "base/CQPunkt.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"

namespace {

// Flames.
constexpr int32_t kFlammenEbene = 500;
constexpr int32_t kFlammenLayer = 2400;
// Start effect.
constexpr int32_t kEffektEbene = 20;
constexpr int32_t kEffektLayer = 10001;
constexpr uint8_t kStil = 127;      // the layer's style
constexpr uint8_t kZweiteFarbe = 2;  // the layer's second colour
// Point list kinds: a closed line, a strip of triangles.
constexpr int32_t kLinienZug = 0;
constexpr int32_t kDreiecksBand = 2;
// The last start-effect steps fade: outline 249, fills 251.
constexpr int32_t kVerblassenUnter = 25;

}  // namespace

CQPunktFolge* CQAreaMblTreibWerk::NaechsteEffektFolge(std::initializer_list<CQPunkt> punkte) {
    if (effektBelegt == effektFolgen.size()) effektFolgen.emplace_back();
    EffektFolge& f = effektFolgen[effektBelegt++];
    f.punkte.assign(punkte);
    f.folge.clear();
    for (CQPunkt& p : f.punkte) f.folge.push_back(&p);
    return &f.folge;
}

void CQAreaMblTreibWerk::Zeichne(bool pause, double achse) {
    CQAreaMbl* mbl = pMbl;
    const CQPunktFolge* duesen = einheiten.pPunkte;
    if (!mbl || !IstAn() || !(w.dFluss > 0.0) || !duesen) return;
    const double massstab = mbl->GibBildMassstab();
    const bool effekt = mbl->IstAreaMobil() && w.dGas < 1.0 && GibEdition().MitStartEffekt();
    effektBelegt = 0;
    for (const CQPunkt* duese : *duesen) {
        if (!duese) continue;
        CQPunkt punkt(duese->X(), duese->Y());
        punkt.DreheUm(mbl->GibWinkel(), mbl->GibPosition());
        ZeichneFlamme(kFlammenEbene, kFlammenLayer, kStil, pause, punkt, achse, massstab, true);
        if (!pause) {
            Qualm();
            Lecke();
        }
        // Counted per nozzle; a halted game keeps the count.
        if (effekt && w.lStatusHalt != 0) {
            if (!pause) w.lStatusHalt = Runter32(w.lStatusHalt);
            ZeichneStartEffekt(kStil, achse, massstab);
        }
    }
}

void CQAreaMblTreibWerk::ZeichneStartEffekt(int32_t wert, double achse, double massstab) {
    CQAreaMbl* mbl = pMbl;
    CQTamerixWelt* welt = mbl ? mbl->HolWelt() : nullptr;
    CQZeichnen* zeichnen = welt ? welt->GibZeichnen() : nullptr;
    if (!einheiten.pPunkte || !zeichnen) return;
    const double r = 1.25 * mbl->GibRadius();
    // Against the thrust, in 0 ... 2π.
    double hinten = achse + kPi;
    if (hinten < 0.0) hinten = std::fmod(hinten, 2.0 * kPi) + 2.0 * kPi;
    if (hinten > 2.0 * kPi) hinten = std::fmod(hinten, 2.0 * kPi);
    const CQPunkt mitte = PolarVerschoben(mbl->GibBildPunkt(), hinten, r * massstab);
    const double laenge = std::min(4.0 * r, 16.0) * massstab;
    const double breite = std::min(r, 8.0) * massstab;
    const bool blass = w.lStatusHalt < kVerblassenUnter;
    const uint8_t rand = blass ? 249 : 253;
    for (const int u : {1, -1}) {
        const double aussen = achse + u * kPi / 2.0;
        const double innen = aussen + kPi;
        const CQPunkt p1 = PolarVerschoben(mitte, aussen, laenge);
        const CQPunkt p2 = PolarVerschoben(p1, aussen, breite);
        const CQPunkt p3 = PolarVerschoben(p2, hinten, laenge);
        const CQPunkt p4 = PolarVerschoben(p1, hinten, laenge);
        const double sprossen[] = {breite / 4.0, breite / 2.0, breite / 4.0};
        for (int k = 1; k <= 3; ++k) {
            const CQPunkt q1 = PolarVerschoben(p1, hinten, k * laenge / 4.0);
            const CQPunkt q2 = PolarVerschoben(p2, hinten, k * laenge / 4.0);
            zeichnen->Linie(kEffektEbene, kEffektLayer, wert, PolarVerschoben(q1, innen, sprossen[k - 1]),
                            PolarVerschoben(q2, aussen, sprossen[k - 1]), rand, kZweiteFarbe, kStil);
        }
        zeichnen->Polygon(kEffektEbene, kEffektLayer, wert, true, kLinienZug,
                          NaechsteEffektFolge({p1, p2, p3, p4, p1}), rand, rand, kStil);
        // The side away from the first fills with the throttle.
        const double fuellung = u > 0 ? laenge : laenge * w.dGas;
        zeichnen->Polygon(kEffektEbene, kEffektLayer, wert, true, kDreiecksBand,
                          NaechsteEffektFolge({p1, PolarVerschoben(p1, hinten, fuellung), p2,
                                               PolarVerschoben(p2, hinten, fuellung)}),
                          blass ? 251 : 255, blass ? 251 : (u > 0 ? 169 : 185), kStil);
    }
}
