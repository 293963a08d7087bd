#include "bodies/CQAreaKug.h"

#include <cstdlib>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Zufall15.h"

namespace {
constexpr int32_t kPartikelArten = 8;
constexpr int32_t kLangeLebensDauer = 19200;  // frames, for lifetime -2
constexpr int32_t kEbene = 500;   // drawing plane and layer until the type sets them
constexpr int32_t kLayer = 2102;

double Zufall01() {
    return static_cast<double>(Zufall15()) / Zufall15Max;
}
}  // namespace

CQAreaKug::CQAreaKug(CQTamerixArea* area, int32_t art, const CQPunkt& position, double richtung,
                     double geschw, int32_t lebensDauer)
{
    Init(area, ArtKugel, CQString("KUGEL"), 1.0, kEbene, kLayer, 0);
    KlassenName = "CQAreaKug";
    SetzeName(CQString("KUGEL"));
    StoppeBewegung();
    SetzeTypus(art != 0 ? art : TypPartikel + Zufall15() % kPartikelArten);
    ptPosition = position;
    SetzeRichtung(richtung);
    SetzeGeschwindigkeit(geschw);
    if (lebensDauer == 0 || lebensDauer == 1) {
        lLebensDauer = 1;
    } else if (lebensDauer == -1) {
        lLebensDauer = -1;
    } else if (lebensDauer == -2) {
        lLebensDauer = kLangeLebensDauer;
    } else if (lebensDauer < 0) {
        // magnitude of INT32_MIN does not fit; clamp first
        const int32_t betrag = lebensDauer == INT32_MIN ? INT32_MAX : -lebensDauer;
        lLebensDauer = betrag / 2 + static_cast<int32_t>(Zufall01() * (betrag - betrag / 2));
    } else {
        lLebensDauer = lebensDauer;
        if (IstPartikel()) lLebensDauer = 1 + static_cast<int32_t>(Zufall01() * (lebensDauer - 1));
    }
    if (IstAktiv()) {
        TrageKugEin();
    } else {
        bZerstoert = 1;
    }
}

void CQAreaKug::TrageKugEin() {
    // particles stay out of the id map
    if (pArea && pArea->HolAreaObj()) pArea->HolAreaObj()->TrageKugEin(this, !IstPartikel());
}
