// The physical fusion of two colliding bodies and the spin a body keeps
// after taking matter up.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "area/CQTamerixArea.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvMtrie.h"
#include "bodies/CQXploCo.h"
#include "craft/CQElemente.h"

namespace {
constexpr double kZufallsDreh = 1111.1;  // a spin of this or more is drawn at random
constexpr double kMinVerschub = 0.015;   // field units; smaller shifts of the centre are dropped
}  // namespace

// Inverts the disc's angular momentum, drall = 0.5 * m * r * r * w: a drall of 200 at r = 10 and m
// = 4 gives w = 1.
void CQAreaGrvMtrie::SetzeDrallNachAufnahme(CQAreaGrv* b, double drall, double r, double m) {
    if (!b) return;
    // Without radius or mass the body keeps no spin.
    double w = r > 0.0 && m > 0.0 ? 2.0 * drall / (r * r * m) : 0.0;
    if (!std::isfinite(w)) w = 0.0;
    const CQTamerixArea* area = b->HolArea();
    // Surface speed still free beside the body's own motion. With a limit of 10, a speed of 4 and
    // r = 3, a w of 5 would need 15 of the remaining 6, so it becomes 2. Without an area nothing
    // is free and the spin drops to 0.
    const double rest = std::max((area ? area->GibMaxVg() : 0.0) - b->GibGeschwindigkeit(), 0.0);
    if (r > 0.0 && std::fabs(w) * r > rest) {
        w = (w < 0.0 ? -rest : rest) / r;
        b->SetzeExodus(true);
    }
    b->SetzeDrehDxWert(w < kZufallsDreh ? w : b->ZufallsDrehDx());
}

void CQAreaGrvMtrie::Verschmelze(CQAreaGrv& b, CQAreaGrv& anderer, CQAreaGrv& s, CQAreaGrv& a) {
    const bool mega = b.GibTypus() == CQMobGeo::TypMegaGravitator || anderer.GibTypus() == CQMobGeo::TypMegaGravitator;
    if (!mega) CQMobile::Stoss(&b, &anderer, 0.0, CQPunkt(-1.0, -1.0));
    CQTamerixArea* area = s.HolArea();
    CQXploCo* xplo = area ? area->HolXploCo() : nullptr;
    s.SpielImplosionGrv();
    a.SpielExplosionGrv();
    if (xplo) xplo->Explosion(&a);
    a.SetzeExodusion(true);
    // Without matter s keeps its mass and radius; only a goes.
    if (!s.IstMaterieAn()) return;

    const double m1 = s.GibMasse();
    const double m2 = a.GibMasse();
    const double summe = m1 + m2;
    if (s.GibTypus() == CQMobGeo::TypMegaGravitator) {
        s.SetzeMasseMax(std::max(s.GibMasseMax(), m1));
        s.SetzeMasseWert(summe);
        // A megagrav keeps its radius, so the added mass raises its density instead. It returns
        // before the spin and centre steps and stays where it is.
        s.UebernimmDichte(s.SetzeRadiusBehalteMasse(s.GibRadius()));
        if (xplo) xplo->Explosion(&s);
        return;
    }

    if (xplo) xplo->Implosion(&s, true);
    const double r1 = s.GibRadius();
    const double r2 = a.GibRadius();
    // Taken from both bodies before s gets its new mass and radius; afterwards the old momentum
    // could no longer be computed.
    const double drall = r1 * r1 * 0.5 * s.GibDrehDx() * m1 + r2 * r2 * 0.5 * a.GibDrehDx() * m2;
    const int32_t ecken = s.ZufallsEckenZahl();
    const int32_t periode = s.ZufallsPeriode();
    const GrvDichten d = s.GibDichten();
    // The negated test also catches a NaN sum.
    if (!(summe > d.dMinTeilchenMasse)) {
        s.SetzeExodusion(true);
        return;
    }
    // The mean of both states, moved halfway to 1: 0.6 and 0.8 give 0.85.
    const double zustand = (s.GibZustand() + a.GibZustand() + 2.0) / 4.0;
    const double dichte = std::min(s.VerdichteteDichte(s.GibDichte()), d.dOhneRadius);
    s.LoescheKollisionsZustand();
    s.SetzeMasseMax(std::max(s.GibMasseMax(), m1));
    s.SetzeMasseWert(summe);
    // Needs the summed mass already set, as the radius follows from mass and density.
    const double r = s.SetzeDichteBehalteMasse(dichte);
    s.SetzePeriodeDirekt(Plus32(periode > 0 ? periode : s.ZufallsPeriode(), static_cast<int32_t>(s.GibId())));
    s.SetzeEcken(ecken >= 0 ? ecken : s.ZufallsEckenZahl());
    s.SetzeZustand(zustand);
    SetzeDrallNachAufnahme(&s, drall, r, summe);

    // The fused body stands at the common centre of mass.
    const CQPunkt p1 = s.GibPosition();
    const CQPunkt p2 = a.GibPosition();
    const double dx = p2.X() - p1.X();
    const double dy = p2.Y() - p1.Y();
    // The centre of mass lies m2 / summe of the way to a: masses 3 and 1 at distance 10 shift s by
    // 2.5.
    const double verschub = summe > 0.0 ? std::hypot(dx, dy) * m2 / summe : 0.0;
    if (std::isfinite(verschub) && verschub > kMinVerschub) {
        const double winkel = WinkelNorm(std::atan2(dy, dx));
        s.SetzePosition(CQPunkt(p1.X() + verschub * std::cos(winkel), p1.Y() + verschub * std::sin(winkel)));
    }
    if (xplo) xplo->Explosion(&s);
}
