// The explosion manager's particle effects: rings, debris fans, push
// sparks and explosions, outflow, orbit sparkles and comet tails. Counts
// and lifetimes are worked in doubles and saturated into int32 (ZuInt32),
// so arguments from commands and saves of any size stay bounded.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "bodies/CQXploCo.h"
#include "craft/CQElemente.h"
#include "physics/CQMobile.h"
#include "physics/CQNaheObjekte.h"

namespace {

// Launches particles at once through the area's registry, rather than over later frames. The
// effects fill an Umfeld with the area's present values and stop without effect if there is no
// registry. They then turn counts, lifetimes and speeds into launches, thinned by the load factor.
// StossExplosion and KometenSchweif pass their fans on to ExplosionsTruemmer. All random amounts
// use the registry's percentage sequence, so changing the number or order of draws changes what
// follows.
constexpr int32_t kGravEnergie = 10000;    // particle kinds
constexpr int32_t kKomet = 10001;
constexpr int32_t kKollision = 10002;
constexpr int32_t kExplosion = 10003;
constexpr int32_t kAsteroidenTreffer = 10005;
constexpr int32_t kFliegerTreffer = 10006;
constexpr int32_t kThermo = 10007;
// Other negative kinds also give a random kind, but draw it once for the whole effect.
constexpr int32_t kZufallsArt = -2;        // kind argument: a random kind per particle
// Other values below 1 are not this marker: their magnitude sets the range from which one lifetime
// is drawn.
constexpr int32_t kZufallsLeben = -1;      // lifetime argument: random, and per later particle
constexpr uint32_t kOhneUrsprung = 127;    // origin id of an effect without an object
// Compared for exact equality, so callers must pass this very constant. A real direction or speed
// of 1000 would be taken as a request to draw.
constexpr double kZufallsWert = 1000.0;    // direction and speed arguments to be drawn
constexpr int32_t kRingHoechst = 80;       // particles of one ring or fan
constexpr int32_t kLebenHoechst = 600;     // frames
// The registry never holds more particles than this; a push-spark round
// launches up to four, so more rounds than a quarter of it add nothing.
constexpr int32_t kStossRundenHoechst = 4800 / 4;

// What every effect reads from its area at the moment of the call, and its
// random percentages.
struct Umfeld {
    // Null until HolUmfeld has succeeded. r() and everything built on it use the pointer untested,
    // so no draw may come before that check.
    CQTamerixAreaObj* reg = nullptr;
    double c = 0.0;
    double vMax = 0.0;
    double last = 1.0;     // load factor 0.5 ... 1
    double g = 0.0;
    int32_t schlupf = 0;   // ms the last frame had to spare

    double r() const { return reg->NaechsterProzent(); }
    // x ... y with a new percentage.
    double Spanne(double x, double y) const { return x + (y - x) * r() / 100.0; }
    // 10003 ... 10005, 10006 only at 100 %.
    int32_t ZufallsArt() const { return ZuInt32(std::floor(kExplosion + 3.0 * r() / 100.0)); }

    CQAreaKug* Kugel(const CQPunkt& p, double richtung, double geschw, int32_t leben, int32_t art,
                     uint32_t ursprung, double traegerRichtung, double traegerGeschw,
                     double seitenRichtung = 0.0, double seitenGeschw = 0.0) const {
        return reg->ErzeugeKugel(p, richtung, geschw, 1.0, leben, art, ursprung, traegerRichtung,
                                 traegerGeschw, seitenRichtung, seitenGeschw);
    }
};

// A false result covers both a missing area and a missing registry. After true, the methods may
// use their area pointer directly.
bool HolUmfeld(const CQTamerixArea* area, Umfeld& u) {
    u.reg = area ? area->HolAreaObj() : nullptr;
    if (!u.reg) return false;
    u.c = area->GibC();
    u.vMax = area->GibMaxVg();
    u.last = area->GibLastFaktor();
    u.g = area->GibGravKonstante();
    u.schlupf = area->GibLastStufe();
    return true;
}

uint32_t UrsprungVon(const CQMobile* m) { return m ? m->GibId() : kOhneUrsprung; }

// Count of a ring or fan: from 1 at most the cap, -1 random 10 to 50, other
// values random |n| to 2|n|; never above 80.
int32_t RingZahl(const Umfeld& u, int32_t n, int32_t kappe) {
    double z = 0.0;
    if (n >= 1) {
        z = std::min(n, kappe);
    } else if (n == -1) {
        // Needs its own branch, since the rule for other negative values would turn -1 into 1 to
        // 2.
        z = std::trunc(u.Spanne(10.0, 50.0));
    } else {
        // Worked in doubles, because negating or doubling the lowest int32 would overflow. A
        // request of -10 gives 10 to 20, one of 0 gives no particles.
        const double b = -static_cast<double>(n);
        z = std::trunc(u.Spanne(b, 2.0 * b));
    }
    return ZuInt32(std::min(z, static_cast<double>(kRingHoechst)));
}

// Now and then a lifetime doubles; never above 600 frames.
int32_t Verlaengert(const Umfeld& u, int32_t t) {
    // Doubled in 64 bits before the limit is applied: 400 becomes 800 and then 600.
    const int64_t l = u.r() > 95.0 ? 2 * static_cast<int64_t>(t) : t;
    return static_cast<int32_t>(std::min<int64_t>(l, kLebenHoechst));
}

}  // namespace

void CQXploCo::TruemmerTempo(const CQMobile* koerper, double abstand, double& tempo, double& streuung) {
    // Cleared first, so that each early return leaves both results defined.
    tempo = streuung = 0.0;
    Umfeld u;
    if (!koerper || !HolUmfeld(pArea, u)) return;
    // The distance counts only if it lies outside the body. A smaller one is replaced by the
    // radius.
    const double rho = std::max(koerper->GibRadiusRel(), abstand);
    const double gm = u.g * koerper->GibMasseRel();
    // Division guard: a body without radius or mass throws nothing.
    if (rho <= 0.0 || gm <= 0.0) return;
    // Weighted mean of surface pull, circular speed and escape speed, the last counted twice. With
    // gm = 200 and rho = 4 it is (12.5 + 7.07 + 20) / 4 = 9.89.
    double w = (gm / (rho * rho) + std::sqrt(gm / rho) + 2.0 * std::sqrt(2.0 * gm / rho)) / 4.0;
    w = std::min(w, u.vMax);
    tempo = w * u.Spanne(0.85, 1.0);
    // Derived from the speed already drawn, so the spread is 5 to 10 percent of it and also
    // respects the speed limit.
    streuung = tempo * 0.05 * (1.0 + u.r() / 100.0);
}

void CQXploCo::ExplosionAmPunkt(const CQMobile* herkunft, const CQPunkt& punkt, int32_t n, int32_t leben,
                                int32_t art, bool schnell) {
    Umfeld u;
    if (!HolUmfeld(pArea, u)) return;
    int32_t zahl = RingZahl(u, n, 40);
    int32_t t = 0;
    if (leben >= 1) {
        t = std::min(leben, 300);
        // Limits count times lifetime, and so the particles' total load: 40 particles of 300
        // frames make 12000, so the count falls to 9600 / 300 = 32.
        if (zahl * t > 9600) zahl = 9600 / t;
    } else if (leben == kZufallsLeben) {
        t = ZuInt32(std::trunc(u.Spanne(20.0, 100.0)));
    } else {
        // -50 gives 0 to 50 frames. A lifetime of 0 ends the effect at the check below.
        t = ZuInt32(std::trunc(u.Spanne(0.0, -static_cast<double>(leben))));
    }
    t = Verlaengert(u, t);
    double e = Tempo1() + Spanne21() * u.r() / 100.0;
    if (!schnell) e *= u.Spanne(0.35, 0.7);
    double a = kZweiPi * u.r() / 100.0;
    // One direction shared by all particles, up to half a turn on from the first angle.
    const double drift = a + kPi * u.r() / 100.0;
    const double streuung = u.Spanne(5.0, 20.0);
    int32_t sorte = art >= 0 ? art : u.ZufallsArt();
    const int32_t m = ZuInt32(std::trunc(zahl * u.last));
    int32_t l = ZuInt32(std::trunc(t * u.last));
    // m >= 1 keeps the angle step 2π / N and l / m finite.
    if (m <= 0 || l <= 0) return;
    const uint32_t ursprung = UrsprungVon(herkunft);
    for (int32_t i = 1; i <= m; ++i) {
        const CQPunkt q = PolarVerschoben(punkt, a, streuung * u.r() / 100.0);
        // Integer steps lengthen the lifetime less and less: 100 with m = 10 becomes 110, then
        // 115, then 118. With a random lifetime the new draw further down replaces this.
        l = Plus32(l, (l / m) / i);
        const double s = e * (schnell ? u.Spanne(0.7, 1.0) : u.Spanne(0.5, 1.0));
        u.reg->ErzeugeSplitter(q, a, l, sorte, ursprung, drift, s);
        // About one particle in seven gets a companion with half its lifetime and up to half of c
        // more speed.
        if (u.r() < 14.0)
            u.reg->ErzeugeSplitter(q, a, l / 2, kGravEnergie, ursprung, drift, s + 0.5 * u.c * u.r() / 100.0);
        if (art == kZufallsArt) sorte = u.ZufallsArt();
        if (leben == kZufallsLeben) l = ZuInt32(std::trunc(u.Spanne(5.0, 75.0)));
        // The step comes from the count before load scaling, so load shortens the arc instead of
        // widening the gaps.
        a += kZweiPi / zahl;
    }
}

void CQXploCo::ExplosionsTruemmer(const CQMobile* herkunft, const CQPunkt& punkt, double h, int32_t n,
                                  int32_t leben, int32_t art, double richtung, double geschw,
                                  double traegerRichtung, double traegerGeschw, double seitenRichtung,
                                  double seitenGeschw, uint8_t schnell, uint8_t extra) {
    Umfeld u;
    if (!HolUmfeld(pArea, u)) return;
    int32_t zahl = RingZahl(u, n, kRingHoechst);
    int32_t t = 0;
    if (leben >= 1) {
        t = std::min(leben, kLebenHoechst);
        // The same kind of budget as in ExplosionAmPunkt at twice the size: 80 particles of 300
        // frames make 24000, so 19200 / 300 = 64 remain.
        if (zahl * t > 19200) zahl = std::max(19200 / t, 5);
    } else if (leben == kZufallsLeben) {
        t = ZuInt32(std::trunc(u.Spanne(20.0, 100.0)));
    } else {
        const double b = -static_cast<double>(leben);
        // The range is 0.7 to 1.2 times the magnitude, so -50 gives 35 to 60 frames.
        t = ZuInt32(std::trunc(0.7 * b + 0.5 * b * u.r() / 100.0));
    }
    t = Verlaengert(u, t);
    double b = 0.0;
    double spanne = kPi / 2.0;
    if (richtung == kZufallsWert) {
        b = kZweiPi * u.r() / 100.0;
        spanne = kZweiPi;
    } else {
        // Start of a quarter-turn fan centred on the given direction. A drawn direction opens the
        // full circle instead.
        b = richtung - kPi / 4.0;
    }
    // A given speed skips the base reduction for slow effects. The factor per particle in the loop
    // applies to it too.
    double e = geschw;
    if (geschw == kZufallsWert) {
        e = Tempo1() + Spanne21() * u.r() / 100.0;
        if (schnell == 0) e *= u.Spanne(0.35, 0.7);
    }
    double innen = 0.0;
    double tiefe = 0.0;
    if (h < 0.001) {
        innen = u.vMax * u.r() / 100.0;
        tiefe = u.Spanne(u.vMax, 3.0 * u.vMax);
    } else {
        // With h = 15 both values lie between 7.5 and 15. The start points then begin 0 to 7.5
        // from the centre and reach at most 22.5.
        innen = u.Spanne(0.5 * h, h);
        tiefe = u.Spanne(0.5 * h, h);
    }
    int32_t sorte = art >= 0 ? art : u.ZufallsArt();
    const int32_t m = ZuInt32(std::trunc(zahl * u.last));
    int32_t l = ZuInt32(std::trunc(t * u.last));
    // m >= 1 keeps the angle step span / N and l / m finite.
    if (m <= 0 || l <= 0) return;
    const double schritt = spanne / zahl;
    const uint32_t ursprung = UrsprungVon(herkunft);
    for (int32_t i = 1; i <= m; ++i) {
        const CQPunkt q = PolarVerschoben(punkt, b, (h - innen) + tiefe * u.r() / 100.0);
        l = Plus32(l, (l / m) / i);
        double seite = seitenRichtung;
        // A side direction to be drawn is taken at right angles to the particle's own direction,
        // and the sign of the side speed picks the side.
        if (seitenRichtung == kZufallsWert) seite = seitenGeschw > 0.0 ? b + kPi / 2.0 : b - kPi / 2.0;
        const double s = e * (schnell == 1 ? u.Spanne(0.7, 1.0) : u.Spanne(0.5, 1.0));
        u.Kugel(q, b, s, l, sorte, ursprung, traegerRichtung, traegerGeschw, seite, seitenGeschw);
        if (extra == 1 && u.r() < 14.0)
            u.Kugel(q, b, 2.0 * s, l / 2, kGravEnergie, ursprung, traegerRichtung, traegerGeschw, seite,
                    seitenGeschw);
        if (art == kZufallsArt) sorte = u.ZufallsArt();
        if (leben == kZufallsLeben) l = ZuInt32(std::trunc(u.Spanne(5.0, 75.0)));
        b += schritt;
    }
}

void CQXploCo::StossEnergie(const CQMobile* a, const CQMobile* b, int32_t runden) {
    Umfeld u;
    if (!a || !b || !HolUmfeld(pArea, u)) return;
    const double va = a->GibGeschwindigkeit();
    const double vb = b->GibGeschwindigkeit();
    const double ra = a->GibRadiusRel();
    const double rb = b->GibRadiusRel();
    // Division guard: objects without size make no sparks.
    if (ra + rb <= 0.0) return;
    // Stays in force when the two objects are of different kinds. Equal kinds choose below.
    int32_t sorte = kExplosion;
    double energie = (va + vb) / 4.0;
    double grund = Tempo1();
    if (a->GibArt() == b->GibArt()) {
        if (a->GibArt() <= CQMobGeo::ArtGrv) {
            // The higher type code of the pair decides, so a small body hitting a large one gets
            // the sparks of the large one.
            const int32_t typ = std::max(a->GibTypus(), b->GibTypus());
            sorte = kAsteroidenTreffer;
            if (typ <= 0) {
                energie = (va + vb) / 8.0;
                grund = Tempo1() / 4.0;
            } else if (typ == 1) {
                grund = Tempo1() / 2.0;
            } else {
                energie = (va + vb) / 2.0;
            }
        } else {
            sorte = kFliegerTreffer;
            // The geometric mean is 0 as soon as one of the two rests. The speed then comes from
            // the random base share alone.
            energie = 0.5 * std::sqrt(va * vb);
        }
    }
    double c0 = std::min(energie + grund * u.r() / 100.0, u.vMax);
    double phi = a->GibPosition().Winkel(b->GibPosition());
    double delta = a->GibPosition().Abstand(b->GibPosition());
    // The bearing says little at such a short distance, so a random one replaces it, and the
    // distance is set from the sizes: radii of 10 and 10 give (10 + 15 + 10) / 2 = 17.5.
    if (delta < 15.0) {
        phi = kZweiPi * u.r() / 100.0;
        delta = (ra + 15.0 + rb) / 2.0;
    }
    const double s = 0.05 * (ra + rb);
    // Divides by s, which the check on the radii keeps above 0. Radii adding up to 20 at distance
    // 20 give s = 1, c3 = 63 and d4 = 256.
    const double c3 = (delta / s + 1.0) * 3.0;
    const double d4 = (c3 + 1.0) * 4.0;
    const CQPunkt mitte = PolarVerschoben(a->GibPosition(), phi, delta / 2.0);
    const int32_t n = std::min(u.last < 0.75 ? 1 : runden, kStossRundenHoechst);
    CQPunkt c = mitte;
    const double links = phi + kPi / 2.0;
    const double rechts = phi + 3.0 * kPi / 2.0;
    for (int32_t i = 0; i < n; ++i) {
        const CQPunkt pl = PolarVerschoben(c, links, s);
        const CQPunkt pr = PolarVerschoben(c, rechts, s);
        const int32_t t = ZuInt32(std::trunc((0.1 * vb + c3 + d4 * u.r() / 100.0) * u.last));
        const int32_t t17 = Plus32(t, 17);
        // Sparks to the left belong to a, those to the right to b. On both sides the collision
        // kind is carried with b's motion and the second kind with a's.
        u.Kugel(pl, links, c0 * u.Spanne(0.8, 1.2), t, kKollision, a->GibId(), b->GibRichtung(), vb);
        if (u.last > 0.75)
            u.Kugel(pl, links, c0 * u.Spanne(0.8, 1.2), t17, sorte, a->GibId(), a->GibRichtung(), va);
        u.Kugel(pr, rechts, c0 * u.Spanne(0.8, 1.2), t, kKollision, b->GibId(), b->GibRichtung(), vb);
        if (u.last > 0.75)
            u.Kugel(pr, rechts, c0 * u.Spanne(0.8, 1.2), t17, sorte, b->GibId(), a->GibRichtung(), va);
        const double dx = u.Spanne(-0.25 * s, 0.25 * s);
        const double dy = u.Spanne(-0.25 * s, 0.25 * s);
        // Scattered around the fixed middle rather than the last point, so the centre does not
        // wander off over the rounds.
        c = CQPunkt(mitte.X() + dx, mitte.Y() + dy);
        c.RundeAufInt();
        // Each round is launched about 10 percent faster than the one before. The limit set above
        // applies to the first value.
        c0 *= 1.05 * 1.05;
    }
}

void CQXploCo::StossExplosion(const CQMobile* a, const CQMobile* b, int32_t runden) {
    Umfeld u;
    if (!a || !b || !HolUmfeld(pArea, u)) return;
    const double phi = a->GibPosition().Winkel(b->GibPosition());
    // The point of a's edge that faces b. Later rounds scatter around it.
    const CQPunkt c0 = PolarVerschoben(a->GibPosition(), phi, a->GibRadiusRel());
    // Held in [1.5, 240]; NaN from a save gives the lower end.
    const double summe = a->GibRadiusRel() + b->GibRadiusRel();
    const double rho = summe > 1.5 ? std::min(summe, 240.0) : 1.5;
    double vc = 0.0;
    double dc = 0.0;
    // The sum of both velocities, which carries the debris of both fans.
    PolarAddition(a->GibGeschwindigkeit(), a->GibRichtung(), b->GibGeschwindigkeit(), b->GibRichtung(), &vc, &dc);
    if (u.schlupf <= -2) return;
    const int32_t n = u.last < 0.75 ? 1 : runden;
    if (n <= 0) return;
    const int32_t q = ZuInt32(std::sqrt(rho) * kPi / 2.0);
    const int32_t h = ZuInt32(0.5 * rho);
    const uint8_t schnell = runden >= 3 ? 1 : 0;
    CQPunkt c = c0;
    for (int32_t i = 0; i < n; ++i) {
        int32_t leben = h;
        int32_t basis = q;
        // With less than 6 ms to spare in the last frame, lifetime and count are halved.
        if (u.schlupf < 6) {
            leben /= 2;
            basis /= 2;
        }
        // In 64 bits: runden + 1 + i overflows near the int32 limit. A
        // divisor of 0 or less (few rounds asked under load) makes nothing.
        const int64_t teiler = static_cast<int64_t>(runden) + 1 + i;
        // The divisor grows by one per round: a basis of 24 with 3 rounds is divided by 4, 5 and 6
        // and gives 6, 4 and 4 particles per fan.
        const int64_t zahl = teiler > 0 ? basis / teiler : 0;
        // The count only falls from round to round.
        if (zahl <= 1 && teiler > 0) break;
        if (zahl > 1) {
            const auto z = static_cast<int32_t>(zahl);
            // Two fans from the same point, each belonging to one object and aimed along the
            // other's heading. Kind -1 draws one kind for the whole fan.
            ExplosionsTruemmer(a, c, 15.0, z, leben, -1, b->GibRichtung(), kZufallsWert, dc, vc, 0.0, 0.0,
                               schnell, 1);
            ExplosionsTruemmer(b, c, 15.0, z, leben, -1, a->GibRichtung(), kZufallsWert, dc, vc, 0.0, 0.0,
                               schnell, 1);
        }
        const double dx = u.Spanne(-7.5, 7.5);
        const double dy = u.Spanne(-7.5, 7.5);
        c = CQPunkt(c0.X() + dx, c0.Y() + dy);
        c.RundeAufInt();
    }
}

void CQXploCo::Abstrom(const CQMobile* koerper) {
    Umfeld u;
    if (!koerper || !HolUmfeld(pArea, u)) return;
    const double m = koerper->GibMasseRel();
    const double r = koerper->GibRadiusRel();
    // Division guard: a body without radius or mass has no outflow.
    if (r <= 0.0 || m <= 0.0) return;
    // The nearest gravitation body of the nearby list; one at distance 0
    // or less counts as none.
    double gN = 0.0;
    double theta = 0.0;
    const CQNaheObjekte* nahe = koerper->GibNaheObjekte();
    const CQAreaGrv* zentrum = nahe && nahe->lNaechsterGrv != 0 ? u.reg->FindeGrv(nahe->lNaechsterGrv) : nullptr;
    const double abstand = zentrum ? koerper->GibPosition().Abstand(zentrum->GibPosition()) : 0.0;
    double alpha = 0.0;
    if (zentrum && abstand > 0.0) {
        // From here on a positive pull also marks that an attracting body was found. The jets and
        // the displaced start point depend on it.
        gN = u.g * zentrum->GibMasseRel() / (abstand * abstand);
        theta = koerper->GibPosition().Winkel(zentrum->GibPosition());
        // Up to about 120 degrees on from the bearing to the attracting body. Without one, the
        // angle is drawn from the full circle.
        alpha = theta + 0.666 * kPi * u.r() / 100.0;
    } else {
        alpha = kZweiPi * u.r() / 100.0;
    }
    const double vE = std::min(u.vMax, std::sqrt(std::max(2.0 * u.g * m / r, 0.0)));
    const double vO = std::min(u.vMax, std::sqrt(std::max(u.g * m / r, 0.0)));
    const double basis = (vE + 3.0 * vO) / 4.0;
    // The shown condition lies in [0.01, 1]; held there so k stays finite,
    // NaN from a save at the lower end.
    const double zustand = koerper->GibZustandAnzeige();
    // The worse the condition, the stronger the outflow: 1 gives k = 1, 0.25 gives 2 and the lower
    // limit 0.01 gives 10.
    const double k = 1.0 / std::sqrt(zustand > 0.01 ? std::min(zustand, 1.0) : 0.01);
    const double sHoch = std::min(u.vMax, basis * k);
    const double sTief = std::min(sHoch, basis * k / 4.0);
    const double sR = sTief * (1.0 + u.r() / 100.0);
    // Follows the same factor, from 2 steps at k = 1 up to 6. At 60 degrees per step, 6 make a
    // full circle.
    const int32_t schritte = std::clamp(ZuInt32(k + 1.0), 1, 6);
    const int32_t grund = ZuInt32(std::trunc((50.0 + 10.0 * sHoch * u.r() / 100.0) * u.last));
    // Upper end of the random lifetimes. The lower limit of 25 keeps them at 12 frames or more
    // even for a weak outflow.
    const int32_t cn = std::clamp(Mal32(grund, schritte), 25, 625);
    const double versatz = (0.1 * sHoch + r) * (1.0 + 0.1 * u.r() / 100.0);
    const CQPunkt p = gN > 0.0 ? PolarVerschoben(koerper->GibPosition(), alpha, versatz) : koerper->GibPosition();
    const uint32_t id = koerper->GibId();
    const double v = koerper->GibGeschwindigkeit();
    const double d = koerper->GibRichtung();
    // A call draws anew, so particles launched with the same arguments still differ.
    auto leben = [&]() { return ZuInt32(std::trunc(u.Spanne(cn / 2.0, cn))); };
    auto tempo = [&]() { return u.Spanne(sR, sHoch); };

    if (gN > 0.0) {
        auto strahl = [&](int32_t art, double faktor) {
            // A narrow jet towards the attracting body, at most 11.25 degrees to either side.
            const double richtung = u.Spanne(theta - kPi / 16.0, theta + kPi / 16.0);
            const double s = faktor * tempo();
            u.Kugel(p, richtung, s, leben(), art, id, d, v);
        };
        strahl(kExplosion, 1.0);
        strahl(kThermo, 1.0);
        if (u.last > 0.75) strahl(kGravEnergie, 0.85);
        if (u.last > 0.85) strahl(kThermo, 0.75);
        // A pull above a quarter of c adds a second set of jets. As with the first, the load
        // factor decides how many of them are launched.
        if (gN > 0.25 * u.c) {
            strahl(kKollision, 1.0);
            if (u.last > 0.75) strahl(kGravEnergie, 0.85);
            if (u.last > 0.85) strahl(kThermo, 0.75);
        }
    }
    double drehung = koerper->GibDrehDx();
    // A body that hardly rotates gets a random sense of rotation. Just the sign is used below, to
    // launch at a right angle to one side or the other.
    if (std::fabs(drehung) < 0.000001) drehung = kZweiPi * u.r() / 100.0 - kPi;
    for (int32_t i = 0; i < schritte; ++i) {
        const CQPunkt q = PolarVerschoben(p, alpha, versatz);
        const double richtung = drehung < 0.0 ? alpha - kPi / 2.0 : alpha + kPi / 2.0;
        // One particle per step gets the full 625 frames, however short the drawn lifetimes are.
        u.Kugel(q, richtung, tempo(), 625, kGravEnergie, id, d, v);
        u.Kugel(q, richtung, tempo(), leben(), kGravEnergie, id, d, v);
        if (u.last > 0.75) u.Kugel(q, richtung, tempo(), leben(), kThermo, id, d, v);
        if (u.last > 0.85) u.Kugel(q, richtung, tempo(), leben(), kThermo, id, d, v);
        alpha += kPi / 3.0;
    }
}

void CQXploCo::UmlaufPartikel(const CQMobile* mobil) {
    Umfeld u;
    if (!mobil || !HolUmfeld(pArea, u)) return;
    const double gm = u.g * mobil->GibMasseRel();
    double rho = std::max(1.15 * mobil->GibRadiusRel(), 15.0);
    double vO = std::max(std::sqrt(std::max(gm / rho, 0.0)), Tempo1());
    int32_t leben = 75;
    if (vO > u.vMax) {
        vO = u.vMax;
        // Solves the circular speed for the radius, so that the speed limit fits the orbit: gm =
        // 40000 and a limit of 20 give a radius of 100.
        rho = gm / (u.vMax * u.vMax);
        leben = 150;
    }
    const double w = 0.242640687 * vO;
    // Spreads the speed evenly around vO, by about 12 percent to either side.
    const double sO = vO - w / 2.0 + w * u.r() / 100.0;
    const double beta = mobil->GibRichtung() + kZweiPi * u.r() / 100.0;
    const CQPunkt p = PolarVerschoben(mobil->GibPosition(), beta, rho);
    const double s = std::min(0.3 * sO + Tempo1() * u.r() / 100.0, u.vMax);
    const double v = mobil->GibGeschwindigkeit();
    const double d = mobil->GibRichtung();
    u.Kugel(p, beta, s, leben, kKollision, mobil->GibId(), d, v);
    // Going back two radii from p through the centre puts the second particle exactly opposite the
    // first. It is slower and dropped under load.
    if (u.last > 0.75)
        u.Kugel(PolarVerschoben(p, beta + kPi, 2.0 * rho), beta + kPi, 0.8 * s, leben, kGravEnergie, mobil->GibId(), d, v);
}

void CQXploCo::KometenSchweif(const CQAreaGrv* grv, double staerke, double richtung) {
    Umfeld u;
    if (!grv || !HolUmfeld(pArea, u)) return;
    const CQElemente* elemente = pArea->HolElemente();
    const double rocheC = elemente ? elemente->GibRocheC() : 0.0;
    const double rocheD = elemente ? elemente->GibRocheD() : 0.0;
    const double rho = grv->GibRadiusBild();
    const CQPunkt& pos = grv->GibPosition();
    // The two flank points lie 67.5 degrees to either side of the tail's direction, inside the
    // drawn radius. The third lies on the edge in that direction.
    const CQPunkt pl = PolarVerschoben(pos, richtung + 3.0 * kPi / 8.0, 0.7 * rho);
    const CQPunkt pr = PolarVerschoben(pos, richtung - 3.0 * kPi / 8.0, 0.7 * rho);
    const CQPunkt pc = PolarVerschoben(pos, richtung, rho);
    // The upper bound is applied last, so it wins if the two bounds cross. Without the element
    // table both are 0.
    const double delta = std::min(std::max(grv->GibDichte(), 0.1 * rocheC), 2.0 * rocheD);
    // The two lines meet at a strength of 0.25, where both give 1, so the tail grows without a
    // jump but more steeply from there on.
    double h = staerke < 0.25 ? 3.9 * staerke + 0.025 : 12.0 * staerke - 2.0;
    const int32_t schweife = u.reg->GibSchweifZahl();
    if (schweife == 2)
        h /= 2.0;
    else if (schweife >= 3)
        h *= 0.2 * (HarmonischeSumme(schweife) - 1.0);
    // A comet that is not seen in all three respects gets a fifth of the effort. This must come
    // before the count and the speed, which are both derived from h.
    if (!(grv->IstSichtbar() && grv->IstImBild() && grv->IstImRadar())) h *= 0.2;
    int32_t n = std::max(ZuInt32(std::trunc(h)), 1);
    int32_t m = ZuInt32(std::trunc(delta * 100.0 * staerke));
    const double v = grv->GibGeschwindigkeit();
    const double d = grv->GibRichtung();
    const double tempo = ((Tempo1() + Tempo2() * u.r() / 100.0) * staerke + v) * 0.1 * h;
    // Division guard: without a span between the two Roche values the
    // counts stay as they are.
    if (delta > rocheC && rocheD > rocheC) {
        // The share of the way between the two Roche values thins the tail: with values of 1 and 3
        // and a density of 2 it is 0.5, and 20 particles become 20 + (10 - 20) * 0.5 = 15.
        const double anteil = (delta - rocheC) / (rocheD - rocheC);
        n = ZuInt32(std::trunc(n + (n / 2 - n) * anteil));
        m = ZuInt32(std::trunc(m + (m / 2 - m) * anteil));
    }
    const int32_t ct = ZuInt32(std::trunc(u.Spanne(0.5 * n, n)));
    const int32_t lt = ZuInt32(std::trunc(u.Spanne(0.5 * m, m)));
    const double radius = rho / 4.0;
    ExplosionsTruemmer(grv, pl, radius, ct, lt, -1, richtung, tempo, d, v, 0.0, 0.0, 0, 0);
    // The floor of 1 matters because ExplosionsTruemmer reads a count of 0 as no particles. The
    // lifetime is shorter than in the first fan.
    ExplosionsTruemmer(grv, pr, radius, std::max(ct / 2, 1), lt / 2, kKomet, richtung, tempo, d, v, 0.0, 0.0, 0, 0);
    if (u.last > 0.75)
        ExplosionsTruemmer(grv, pc, radius, std::max(ct / 2, 1), lt / 3, kKomet, richtung, tempo, d, v, 0.0, 0.0, 1,
                           0);
    // Three single particles from the comet's centre, launched whatever the load. They are up to
    // half as fast again as the fans' base speed and live up to three times as long as lt.
    for (int i = 0; i < 3; ++i) {
        const double s = u.Spanne(tempo, 1.5 * tempo);
        const int32_t leben = ZuInt32(std::trunc(std::floor(u.Spanne(lt, 3.0 * lt))));
        u.Kugel(pos, richtung, s, leben, kKomet, grv->GibId(), d, v);
    }
}
