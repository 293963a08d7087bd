// Speed by class of object, as the stop task of the scripts sets it.
#include <cmath>

#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"

namespace {

constexpr double kStillstand = 0.000001;
constexpr int32_t kArtMbl = 4;

void SetzeVg(CQMobile& objekt, double geschw) {
    objekt.SetzeGeschwindigkeit(std::fabs(geschw));
    if (geschw < 0.0) objekt.SetzeRichtung(objekt.GibRichtung() + kPi);
    // A stop in place ends the object.
    if (std::fabs(geschw) < kStillstand) objekt.SetzeExplosionsAnfrage(true);
}

}  // namespace

bool CQTamerixAreaObj::SetzVgFuerArt(int32_t art, double geschw) {
    bool gesetzt = false;
    if (art >= 0 && art <= 2) {
        for (CQAreaGrv* g : Grv.GibListe()) {
            if (!g || !g->IstAktiv() || g->GibTypus() != art) continue;
            SetzeVg(*g, geschw);
            gesetzt = true;
        }
    } else if (art == kArtMbl) {
        for (CQAreaMbl* m : Mbl.GibListe()) {
            // A stowed craft is not in the field.
            if (!m || !m->IstAktiv() || m->GibHyperRaumZeit() != 0) continue;
            SetzeVg(*m, geschw);
            gesetzt = true;
        }
    }
    return gesetzt;
}
