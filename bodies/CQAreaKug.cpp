#include "bodies/CQAreaKug.h"

#include <cstdlib>

#include "base/Zufall15.h"

namespace {
constexpr int32_t kPartikelArt = 10000;
constexpr int32_t kPartikelArten = 8;
constexpr int32_t kLangeLebensDauer = 19200;  // frames, for lifetime -2

double Zufall01() {
    return static_cast<double>(Zufall15()) / Zufall15Max;
}
}  // namespace

CQAreaKug::CQAreaKug(CQTamerixArea* area, int32_t art, const CQPunkt& position, double richtung,
                     double geschw, int32_t lebensDauer)
    : CQMobile(area, ArtKugel, art, false), dRichtung(richtung), dGeschw(geschw) {
    KlassenName = "CQAreaKug";
    sName = "KUGEL";
    ptPosition = position;
    if (lTypus == 0) lTypus = kPartikelArt + Zufall15() % kPartikelArten;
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

void CQAreaKug::TrageKugEin() {}
