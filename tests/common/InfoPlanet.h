#pragma once
// The planet "Erde" of radius 20 that the info display tests draw beside,
// and the length of a recorded line.

#include <cmath>
#include <cstdint>

#include "area/CQTamerixArea.h"
#include "base/CQPunkt.h"
#include "bodies/CQAreaGrv.h"
#include "draw/CQZnObjekt.h"

// At the field point, its picture brought up to date; owned by the area.
inline CQAreaGrv* NeuerInfoPlanet(CQTamerixArea* area, const CQPunkt& ort) {
    static const uint8_t aus = 0;
    static const uint8_t an = 1;
    auto* g = new CQAreaGrv(area, CQString("PLANET.ERDE"), 20.0, 1.0);
    g->SetzeTypus(CQMobGeo::TypPlanet);
    g->SetzeRadius(20.0);
    g->SetzeName(CQString("Erde"));
    g->SetzePosition(ort);
    g->Aktualisiere(&aus, &an);
    return g;
}

inline double LinienLaenge(const CQZnObjekt& linie) {
    return std::hypot(linie.Punkt2->X() - linie.Punkt1->X(), linie.Punkt2->Y() - linie.Punkt1->Y());
}
