/*
 * Copies the motion of single bodies into parallel arrays and keeps their speed entries in step.
 * One index means the same body in each array, so they are emptied and extended together.
 * NeueBewegung must have made the place before LiesBewegung writes to it.
 */
#include "physics/CQFeldBewegung.h"

#include <cmath>

#include "base/Rechnen.h"
#include "physics/CQMobile.h"

void CQFeldBewegung::LeereBewegung() {
    for (auto* v : {&x, &y, &vx, &vy, &geschw, &geschwOben}) v->clear();
}

void CQFeldBewegung::NeueBewegung() {
    for (auto* v : {&x, &y, &vx, &vy, &geschw, &geschwOben}) v->push_back(0.0);
}

bool CQFeldBewegung::LiesBewegung(size_t i, const CQMobile& m) {
    x[i] = m.GibPosition().X();
    y[i] = m.GibPosition().Y();
    vx[i] = m.GibGeschwX();
    vy[i] = m.GibGeschwY();
    const bool bekannt = m.IstGeschwindigkeitBekannt();
    geschw[i] = bekannt ? m.GibGeschwindigkeit() : 0.0;
    // |vx| + |vy| bounds the speed without a root.
    geschwOben[i] = bekannt ? geschw[i] : (std::fabs(vx[i]) + std::fabs(vy[i])) * (1.0 + kObenZuschlag);
    return bekannt;
}

void CQFeldBewegung::LiesGeschwindigkeit(size_t i, const CQMobile& m) {
    vx[i] = m.GibGeschwX();
    vy[i] = m.GibGeschwY();
    geschw[i] = geschwOben[i] = m.GibGeschwindigkeit();
}

double CQFeldBewegung::RechneGeschwindigkeit(size_t i) {
    geschw[i] = Wurzel(vx[i] * vx[i] + vy[i] * vy[i]);
    geschwOben[i] = geschw[i];
    return geschw[i];
}
