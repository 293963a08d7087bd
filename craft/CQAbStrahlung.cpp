/*
 * Cools a hot part twice per frame, each loss capped by a share of its temperature: outward by the
 * fourth power of that temperature, then into the craft by the fourth power of the excess. With a
 * cap of 0.1, a part at 1000 loses at most 100 outward.
 */
#include "craft/CQAbStrahlung.h"

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "craft/CQAreaMbl.h"

bool StrahleAb(double& t, const AbStrahlung& s, CQAreaMbl* mbl) {
    const CQTamerixArea* area = mbl->HolArea();
    const double p = area ? area->GibStrahlKonstante() : 0.0;
    if (p <= 0.0) return false;
    const double h = s.dWaermeKapazitaet;
    auto jeWaerme = [h](double energie) { return h > 0.0 ? energie / h : energie; };
    const double q = jeWaerme(std::pow(t, 4.0) * s.dAnteilAussen * s.dFlaeche / p);
    t = std::max(t - std::min(q, s.dKuehlGrenze * t), 0.0);
    const double delta = t - mbl->GibTemperatur();
    if (delta > 0.0) {
        const double waerme = s.dAnteilMbl * s.dFlaeche * std::pow(delta, 4.0) / p;
        const double g = std::min(jeWaerme(waerme), s.dKuehlGrenze * t);
        if (g < t) {
            mbl->NimmWaerme(waerme);
            t -= g;
        } else {
            mbl->NimmWaerme(delta * h);
            // Levels the part with its craft.
            t -= delta;
        }
    }
    return true;
}
