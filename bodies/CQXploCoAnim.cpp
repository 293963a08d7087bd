// The explosion manager's effect animations: impacts, the FI and FE
// explosions, implosion and explosion of a body. They make elements of the
// area's animation container, which launch the particles over the frames
// that follow.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "bodies/CQAnimCo.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQXploCo.h"
#include "craft/CQElemente.h"
#include "physics/CQMobile.h"
#include "physics/CQSpielPhysik.h"

namespace {

// Works out where, when, how fast and with how many particles an effect starts, and stores that in
// animation elements handed to the area's container. The effect methods first ask AnimMitPlatz for
// a free place, which also proves the area exists, and ask again before each further element,
// since an added one may have filled the container. The load factor thins counts and lifetimes.
// Random amounts come from one percentage sequence through NeuesR, so an added, dropped or moved
// draw changes the results that follow.
int32_t Id(const CQMobile& o) { return static_cast<int32_t>(o.GibId()); }

// The start frame a number of frames after the frame counter, wrapping as it does.
int32_t Frame(uint32_t f0, int64_t nach) { return static_cast<int32_t>(f0 + static_cast<uint32_t>(nach)); }

// One row of an impact table.
struct TrefferZeile {
    // The projectile's share in the launch speed is g + k * r / 100, with g the floor and k the
    // random span: k 0.2 and g 0.3 give 0.3 to 0.5.
    double k, g;
    // Zahlen turns c into the lifetime, d into the steps and b into the sparks, while art passes
    // unscaled as the particle kind. The tables fill these fields by position, so their order must
    // not change.
    int32_t c, d, b, art;
};

// Expects the energy from Lage, 0 to 5. The bounds are exclusive, so exactly 0.2 already takes the
// second row. In the last row the caps bind from its start: 3.4 gives 170, 4.9 and 8.5, cut to
// 100, 4 and 7.
TrefferZeile ZeileMbl(double e) {
    if (e < 0.2) return {0.2, 0.3, 20, 1, 2, 10000};
    if (e < 0.7) return {0.25, 0.35, 25, 2, 3, 10007};
    if (e < 1.7) return {0.3, 0.4, 40, 3, 5, 10004};
    if (e < 3.4) return {0.35, 0.45, 100, 4, 7, 10006};
    return {0.38, 0.47, std::min(ZuInt32(50.0 * e), 100), std::min(ZuInt32(e + 1.5), 4),
            std::min(ZuInt32(2.5 * e), 7), 10002};
}

TrefferZeile ZeileGrv(double e) {
    if (e < 0.2) return {0.2, 0.3, 20, 2, 5, 10000};
    if (e < 0.4) return {0.22, 0.33, 30, 3, 6, 10006};
    if (e < 0.7) return {0.23, 0.37, 40, 4, 7, 10004};
    if (e < 1.5) return {0.33, 0.42, 50, 5, 8, 10006};
    if (e < 3.0) return {0.35, 0.45, 70, 7, 11, 10008};
    // No caps are needed here, because Lage ends the energy at 5, where the three products are 5,
    // 9 and 18.
    return {0.38, 0.47, ZuInt32(e), ZuInt32(1.8 * e), ZuInt32(3.6 * e), 10000};
}

// Where an impact sits: the bearing from the object to the projectile,
// turned to the far side for a negative energy; the energy as its
// magnitude, at most 5 (NaN counts 0); the points at 0.9 of the drawn
// radius on the near and far side.
struct TrefferLage {
    double phi = 0.0;
    double energie = 0.0;
    double rho = 0.0;
    CQPunkt a, b;
};
TrefferLage Lage(const CQMobile& o, const CQMobile& k, double energie) {
    TrefferLage l;
    l.phi = o.GibPosition().Winkel(k.GibPosition());
    // NaN alone differs from itself. It has to go before the steps below: it fails the test for a
    // negative value, and std::min would hand it on.
    if (energie != energie) energie = 0.0;
    if (energie < 0.0) {
        l.phi += kPi;
        energie = -energie;
    }
    l.energie = std::min(energie, 5.0);
    l.rho = 0.9 * o.GibRadiusBild();
    // Both points use the bearing after its possible turn, so for a negative energy a lies on the
    // side away from the projectile and b on the side facing it.
    l.a = PolarVerschoben(o.GibPosition(), l.phi, l.rho);
    l.b = PolarVerschoben(o.GibPosition(), l.phi + kPi, l.rho);
    return l;
}

// Counts and lifetime of an impact by the load factor.
struct TrefferZahlen {
    int32_t funken, schritte, leben;
};
TrefferZahlen Zahlen(const TrefferZeile& z, double lf, double rho) {
    // Sparks and steps stay at 1 or more, as the callers divide by the spark count. The lifetime
    // has no such floor and grows with the distance: c 100 at load factor 0.5 and rho 30 gives 100
    // * 0.5 * 30 / 15 = 100.
    return {std::max(ZuInt32(z.b * lf), 1), std::max(ZuInt32(z.d * lf), 1), ZuInt32(z.c * lf * rho / 15.0)};
}

// The first element of an impact, carried with the object.
template <class T>
T* TrefferElement(const CQMobile& o, const TrefferZeile& z, const TrefferZahlen& n, int32_t intervall, int32_t start,
                  double winkel, double winkelSchritt, double geschw, const TrefferLage& l) {
    // The element is set completely here but not yet added. The caller owns it until it passes it
    // to the container.
    auto* e = new T();
    e->lUrsprungId = Id(o);
    e->lSchritte = n.schritte;
    e->lIntervall = intervall;
    e->lAnzahl = n.funken;
    e->lLebensDauer = n.leben;
    e->lArt = z.art;
    e->lStartFrame = start;
    e->dStartWinkel = winkel;
    e->dWinkelSchritt = winkelSchritt;
    e->dGeschw = geschw;
    e->dTraegerRichtung = o.GibRichtung();
    e->dTraegerGeschw = o.GibGeschwindigkeit();
    e->ptErster.Setze(l.a.x, l.a.y);
    e->ptZweiter.Setze(l.b.x, l.b.y);
    return e;
}

// Counts, ring and start of a new FI or FE element.
struct ExploZahlen {
    // Callers fill these by position and all are int32_t, so a changed order would swap values
    // without a compile error.
    int32_t anzahl, rest, leben, ringGroesse, start;
};

// A new FI or FE element of the object: its origin, counts, radius, the
// carried velocity (the object's speed), speeds, centre and element point
// at the distance along the angle.
template <class T>
T* NeueExplosion(const CQMobile& o, const ExploZahlen& z, double radius, double traegerRichtung, double geschw,
                 double rand, double abstand, double winkel) {
    // The ring index and ring count of an FE element are not set here, as FI elements are built by
    // the same code. FE callers set both before adding the element.
    auto* e = new T();
    e->lUrsprungId = Id(o);
    e->lAnzahl = z.anzahl;
    e->lRest = z.rest;
    e->lLebensDauer = z.leben;
    e->lRingGroesse = z.ringGroesse;
    e->lStartFrame = z.start;
    e->dRadius = radius;
    e->dTraegerRichtung = traegerRichtung;
    e->dTraegerGeschw = o.GibGeschwindigkeit();
    e->dGeschw = geschw;
    e->dRandGeschw = rand;
    e->ptZentrum.Setze(o.GibPosition().x, o.GibPosition().y);
    e->ptPunkt = PolarVerschoben(o.GibPosition(), winkel, abstand);
    return e;
}

// Orbital speeds at the contracted radius R of a body of mass M, each at
// most the speed limit: circular, escape, surface pull.
struct KoerperTempi {
    double vo, ve, ga;
};
// Divides by r, so callers must rule out a radius of 0 or less first. With g * masse = 200, r = 4
// and a limit of 11, the results are sqrt(50) = 7.07, sqrt(100) = 10, and 200 / 16 = 12.5 cut to
// 11.
KoerperTempi Tempi(double g, double masse, double r, double vmax) {
    const double gm = std::max(g * masse, 0.0);
    return {std::min(vmax, std::sqrt(gm / r)), std::min(vmax, std::sqrt(2.0 * gm / r)), std::min(vmax, gm / (r * r))};
}

// Rings of an implosion or explosion: two per type code, fewer under load.
int32_t RingZahl(int32_t typ, double lf) {
    // Doubled in 64 bits so that a large type code cannot overflow. A code of 0 or less gives one
    // ring.
    int32_t n = ZuInt32(std::max<int64_t>(2 * static_cast<int64_t>(typ), 1));
    // The two reductions add up: type 2 has 4 rings, 3 below a load factor of 0.75 and 2 below
    // 0.65. The last ring is never taken away.
    if (n > 1 && lf < 0.75) --n;
    if (n > 1 && lf < 0.65) --n;
    return n;
}

// At most 25 elements: one ring fewer, then the ring size cut in one step.
// A ring holds at least one element.
void Grenze25(int64_t& k, int32_t& ringe) {
    // Holding k within int32 keeps the product with the ring count inside 64 bits.
    k = std::min<int64_t>(std::max<int64_t>(k, 1), INT32_MAX);
    if (k * ringe <= 25) return;
    ringe = std::max(ringe - 1, 1);
    // Uses the ring count already lowered: 10 elements in 4 rings become 3 rings of 25 / 3 = 8, so
    // 24. The floor of 1 matters when the quotient is 0, because Implosion divides by k.
    k = std::max<int64_t>(std::min<int64_t>(k, 25 / ringe), 1);
}

// Particles per element by density class: a span, its least value and the
// divisor of the point's scatter.
struct DichteKlasse {
    double von, bis;
    int32_t minimum;
    double teiler;
};
// Without the element table both norms are 0, so a body of positive density gets the last class.
// The largest scatters, 8.5 / 20, 10 / 40 and 14 / 60, stay below 1, which keeps the callers'
// factor 1 - e1 positive.
DichteKlasse Klasse(double rho, const CQElemente* el, bool implosion) {
    const double ast = el ? el->GibNrmAstGa() : 0.0;
    const double pla = el ? el->GibNrmPlaGa() : 0.0;
    if (rho < ast) return {implosion ? 2.5 : 2.0, implosion ? 8.5 : 7.0, 2, 20.0};
    if (rho < pla) return {3.0, 10.0, 3, 40.0};
    return {5.0, 14.0, 4, 60.0};
}

// q cut so that q × elements stays within 300, at least 2.
int32_t Grenze300(int32_t q, int64_t elemente) {
    // The product is formed in 64 bits. For example, 14 particles in 24 elements make 336, so q
    // falls to 300 / 24 = 12 and the total to 288.
    if (elemente > 0 && q * elemente > 300) q = ZuInt32(300 / elemente);
    return std::max(q, 2);
}

}  // namespace

// Null stands for a missing area, registry or container as well as for a full one, so a caller
// that gets a pointer may use pArea without a further test.
CQAnimCo* CQXploCo::AnimMitPlatz() const {
    CQTamerixAreaObj* reg = pArea ? pArea->HolAreaObj() : nullptr;
    CQAnimCo* anim = reg ? reg->HolAnimCo() : nullptr;
    return anim && anim->HatPlatz() ? anim : nullptr;
}

// Each call takes a new percentage. Where one draw must decide two things, the callers keep it in
// a local variable. Without a registry the result is 0.
double CQXploCo::NeuesR() const {
    CQTamerixAreaObj* reg = pArea ? pArea->HolAreaObj() : nullptr;
    return reg ? reg->NaechsterProzent() : 0.0;
}

// ---------------------------------------------------------------- impacts

void CQXploCo::TrefferMbl(const CQMobile* mobil, const CQMobile* kug, double energie) {
    if (!mobil || !kug || !AnimMitPlatz()) return;
    const CQMobile& o = *mobil;
    const TrefferLage l = Lage(o, *kug, energie);
    const double lf = pArea->GibLastFaktor();
    const uint32_t f0 = pArea->GibFrameZahl();
    // Between an eighth and a quarter of a half turn, used both as the offset from the bearing and
    // as the base of the angle step.
    const double d = kPi / 8.0 * (1.0 + NeuesR() / 100.0);
    const double u0 = GibGeschw(0) + GibGeschw(3) * NeuesR() / 100.0;
    const TrefferZeile z = ZeileMbl(l.energie);
    // A projectile at speed 40 with g 0.35, k 0.25 and a draw of 60 adds 0.25 * 40 * (0.35 + 0.15)
    // = 5 to the base speed u0.
    const double s = 0.25 * kug->GibGeschwindigkeit() * (z.g + z.k * NeuesR() / 100.0) + u0;
    const TrefferZahlen n = Zahlen(z, lf, l.rho);
    auto* e = TrefferElement<CQAnimCoKugTrfrMbl>(o, z, n, 1, Frame(f0, 3), l.phi + d, d / (2.0 * n.funken), s, l);
    // Nothing was added since the check on entry, so the place found there still stands and the
    // pointer is used untested.
    CQAnimCo* anim = AnimMitPlatz();
    anim->AddTrfrMbl(e);

    // The second from the far side, later and weaker.
    if (!(lf > 0.75) || !(anim = AnimMitPlatz())) return;
    // Copies the first element after it was added, so this relies on the container leaving the
    // element alive during the add. Fields not set below, such as kind and angle step, carry over.
    auto* zweites = new CQAnimCoKugTrfrMbl(*e);
    // Starts 5 to 7 frames after the counter, or 8 at a draw of exactly 100: a draw of 50 gives
    // floor(3.5) = 3, plus 3 makes 6. The first starts after 3.
    zweites->lStartFrame = Frame(f0, 3 + ZuInt64(std::floor(2.0 + 3.0 * NeuesR() / 100.0)));
    zweites->lSchritte = std::max(n.schritte / 2, 1);
    zweites->lAnzahl = std::max(n.funken / 2, 1);
    zweites->lLebensDauer = n.leben / 2;
    zweites->dStartWinkel = l.phi + d + kPi;
    zweites->dGeschw = s / 2.0;
    zweites->ptErster.Setze(l.b.x, l.b.y);
    zweites->ptZweiter.Setze(l.a.x, l.a.y);
    anim->AddTrfrMbl(zweites);
}

void CQXploCo::TrefferGrv(const CQAreaGrv* grv, const CQMobile* kug, double energie) {
    if (!grv || !kug || !AnimMitPlatz()) return;
    const CQAreaGrv& o = *grv;
    const TrefferLage l = Lage(o, *kug, energie);
    const double lf = pArea->GibLastFaktor();
    const uint32_t f0 = pArea->GibFrameZahl();
    const double d = kPi / 8.0 * (1.0 + NeuesR() / 100.0);
    double w1 = 0.0, w2 = 0.0;
    // Gives 0 for both values if the body has no radius or mass, and the base speed u0 is then 0.
    // Otherwise u0 lies between the spread w2 and the full speed w1.
    TruemmerTempo(&o, 1.15 * o.GibRadiusRel(), w1, w2);
    const double u0 = w2 + (w1 - w2) * NeuesR() / 100.0;
    const TrefferZeile z = ZeileGrv(l.energie);
    const double s = 0.15 * kug->GibGeschwindigkeit() * (z.g + z.k * NeuesR() / 100.0) + u0;
    const TrefferZahlen n = Zahlen(z, lf, l.rho);
    auto* e = TrefferElement<CQAnimCoKugTrfrGrv>(o, z, n, 3, Frame(f0, 0), l.phi + d, d / n.funken, s, l);
    CQAnimCo* anim = AnimMitPlatz();
    anim->AddTrfrGrv(e);

    // The second at the same place, sooner or later, with half the sparks.
    if (!(lf > 0.75) || !(anim = AnimMitPlatz())) return;
    auto* zweites = new CQAnimCoKugTrfrGrv(*e);
    zweites->lIntervall = 2;
    // Starts 2 to 19 frames after the counter, while the first starts at once. Points, angles,
    // speed and lifetime stay those of the first.
    zweites->lStartFrame = Frame(f0, ZuInt32(2.0 + 17.0 * NeuesR() / 100.0));
    zweites->lSchritte = std::max(n.schritte / 2, 1);
    zweites->lAnzahl = std::max(n.funken / 2, 1);
    anim->AddTrfrGrv(zweites);
}

// ---------------------------------------------------------------- FI and FE

void CQXploCo::ExplosionFI(const CQMobile* objekt) {
    if (!objekt || !AnimMitPlatz()) return;
    const CQMobile& o = *objekt;
    const double lf = pArea->GibLastFaktor();
    const uint32_t f0 = pArea->GibFrameZahl();
    const double a = std::min(o.GibMasseRel() / 1000.0, 100.0);
    const double b = std::min(2.0 * o.GibRadiusBild() / 15.0 + 3.0, 30.0);
    // The floor of 15 also keeps the angle step finite.
    const int32_t n = std::max(ZuInt32((a + b * NeuesR() / 100.0) * lf), 15);
    // The same formula with a draw of its own. This value is not a count but the base lifetime of
    // the elements.
    const int32_t n2 = std::max(ZuInt32((a + b * NeuesR() / 100.0) * lf), 15);
    const double rc = o.GibRadiusRel();
    const double schritt = kZweiPi / n;
    double alpha = o.GibRichtung();
    // The angle advances in the loop header, so an element skipped by continue leaves its gap in
    // the ring.
    for (int32_t i = 0; i < n; ++i, alpha += schritt) {
        CQAnimCo* anim = AnimMitPlatz();
        if (!anim) return;  // the count does not fall within the call
        const double kappa = 3.0 + 9.0 * NeuesR() / 100.0;
        const int32_t m = ZuInt32(kappa * lf);
        const double k1 = kappa / 12.0;
        if (m <= 0) continue;
        // One draw picks the side: outward at 1.125 to 1.5 radii or inward at 0.75 down to 0, the
        // more particles the further.
        const double abstand = NeuesR() < 50.0 ? rc * (1.0 + 0.5 * k1) : rc * (1.0 - k1);
        // Lifetimes grow by one frame per element. The first part of the ring starts together, the
        // rest one frame apart: with n = 15, elements 0 to 8 start at once, element 9 after 1
        // frame and element 14 after 6.
        const ExploZahlen z{std::max(m / 3, 2), m, n2 + i, n, Frame(f0, std::max(0, i - n / 2 - 1))};
        anim->AddExploFI(NeueExplosion<CQAnimCoKugExploFI>(o, z, rc, o.GibRichtung(), 0.0, 0.0, abstand, alpha));
    }
}

void CQXploCo::ExplosionFE(const CQMobile* objekt) {
    if (!objekt || !AnimMitPlatz()) return;
    const CQMobile& o = *objekt;
    const double lf = pArea->GibLastFaktor();
    const uint32_t f0 = pArea->GibFrameZahl();
    double masse = o.GibMasseRel();
    if (std::fabs(masse) < 1e-9 && pArea->HolElemente()) masse = pArea->HolElemente()->GibMinTeilchenMasse();
    const double a = std::min(masse / 1000.0, 100.0);
    // Negative for a drawn radius below about 6.7. The floor of 10 in the counts below absorbs
    // that.
    const double b = std::min(0.6 * o.GibRadiusBild() - 4.0, 100.0);
    // Halved because the elements are spread over two rings. At least 5 remain, so the angle step
    // stays finite.
    const int32_t n = std::max(ZuInt32(a + b * NeuesR() / 100.0), 10) / 2;
    const int32_t n2 = std::max(ZuInt32((a + b * NeuesR() / 100.0) * lf), 10);
    const double alpha = o.GibRichtung() + kPi * NeuesR() / 100.0 - kPi / 2.0;
    const double schritt = kZweiPi / n;
    const double rc = o.GibRadiusRel();
    for (int32_t j = 0; j < 2; ++j) {
        const double rho = j == 0 ? rc : 1.1 * rc;
        // The outer ring has one element fewer and is turned by half a step, which puts its
        // elements into the gaps of the inner one: with n = 5 the inner ring steps by 72 degrees
        // and the outer one starts at 36.
        for (int32_t i = 0; i < n - j; ++i) {
            CQAnimCo* anim = AnimMitPlatz();
            if (!anim) return;
            const double winkel = alpha + j * schritt / 2.0 + i * schritt;
            const double w = 2.0 + 5.0 * NeuesR() / 100.0;
            const int32_t m = ZuInt32(w * lf);
            const double w1 = w / 14.0;
            if (m <= 0) continue;
            const double s = GibGeschw(0) + GibGeschw(3) * NeuesR() / 100.0;
            const double abstand = NeuesR() < 50.0 ? rho * (1.0 + 0.5 * w1) : rho * (1.0 - w1);
            const ExploZahlen z{m, m, n2, n - j, Frame(f0, j)};
            auto* e = NeueExplosion<CQAnimCoKugExploFE>(o, z, rho, alpha, s, 0.0, abstand, winkel);
            e->lRingIndex = j;
            e->lRingZahl = 2;
            anim->AddExploFE(e);
        }
    }
}

// ---------------------------------------------------------------- bodies

void CQXploCo::Implosion(const CQAreaGrv* grv, bool eng) {
    // Without a contracted radius no speed can be derived.
    if (!grv || !(grv->GibRadiusRel() > 0.0) || !AnimMitPlatz()) return;
    const CQAreaGrv& o = *grv;
    const double lf = pArea->GibLastFaktor();
    const uint32_t f0 = pArea->GibFrameZahl();
    const double c = pArea->GibC();
    const double rc = o.GibRadiusRel();
    const KoerperTempi t = Tempi(pArea->GibGravKonstante(), o.GibMasseRel(), rc, pArea->GibMaxVg());
    // The weights add up to 4, so dividing by 8 gives half the weighted mean, at most half the
    // speed limit. Explosion divides by 4.
    double v = (2.0 * t.ve + t.vo + t.ga) / 8.0;
    double s = 0.05 * v * (1.0 + NeuesR() / 100.0);
    double rand = o.GibDrehDx() * rc;
    // Keeps the sense of rotation but lifts the magnitude to at least v. With v = 10, 4 becomes 10
    // and -4 becomes -10; a body without rotation also gets -10.
    rand = rand > 0.0 ? std::max(rand, v) : std::min(rand, -v);
    const double u = (0.1 * s + rc) * (1.0 + NeuesR() / 100.0);
    int32_t ringe = RingZahl(o.GibTypus(), lf);
    const int32_t leben = ZuInt32(2.5 * lf * (80.0 + 20.0 * v * NeuesR() / 100.0));
    int64_t k = static_cast<int64_t>(ZuInt32((8.0 + 0.2 * v * NeuesR() / 100.0) * lf)) + ZuInt32(0.05 * u);
    Grenze25(k, ringe);
    // Comes after the lifetime, counts and edge speed are derived from the full v, so eng slows
    // just the particle speed p.
    if (eng) {
        v *= 0.2;
        s *= 0.2;
    }
    const int64_t gesamt = k * ringe;
    // One element alone lies at the start of the spiral.
    const double winkelSchritt = gesamt > 1 ? kZweiPi / static_cast<double>(gesamt - 1) : 0.0;
    // The radius falls evenly from u to 0 while the angle makes one full turn. Five elements with
    // u = 40 lie at 40, 30, 20, 10 and 0, a quarter turn apart.
    const double radiusSchritt = gesamt > 1 ? u / static_cast<double>(gesamt - 1) : 0.0;
    const DichteKlasse kl = Klasse(o.GibDichte(), pArea->HolElemente(), true);
    for (int64_t i = 0; i < gesamt; ++i) {
        CQAnimCo* anim = AnimMitPlatz();
        if (!anim) return;
        const int64_t ring = i / k, imRing = i % k;
        const double ui = u - static_cast<double>(i) * radiusSchritt;
        const double alpha = o.GibRichtung() + static_cast<double>(i) * winkelSchritt;
        const double e = kl.von + (kl.bis - kl.von) * NeuesR() / 100.0;
        const int32_t q0 = std::max(ZuInt32(e), kl.minimum);
        const int32_t q = Grenze300(std::max(ZuInt32(q0 * lf), 2), gesamt);
        const double e1 = e / kl.teiler;
        // Kept because it decides both the side of the point and, below, whether a second element
        // follows.
        const double r3 = NeuesR();
        const double abstand = r3 < 50.0 ? ui * (1.0 + e1) : ui * (1.0 - e1);
        const double p = s + (v - s) * NeuesR() / 100.0;
        // Each ring starts one frame later and lives 7 frames longer, each place in it 5 more: a
        // base of 80 in ring 1, place 2 gives 97.
        const ExploZahlen z{eng ? q / 2 : q, q, ZuInt32(leben + 7 * ring + 5 * imRing), ZuInt32(k), Frame(f0, ring)};
        auto* el = NeueExplosion<CQAnimCoKugExploFI>(o, z, ui, o.GibRichtung(), p, rand, abstand, alpha);
        anim->AddExploFI(el);
        const bool zweites = eng || (p > 0.5 * c && r3 >= 85.0) || (p >= 0.75 * c && r3 >= 50.0);
        if (!zweites || !(anim = AnimMitPlatz())) continue;
        auto* langsam = new CQAnimCoKugExploFI(*el);
        // With eng the pair is uneven, q / 2 fast particles against 2 * q slow ones. As q is at
        // least 2, the fast half is never empty.
        langsam->lAnzahl = eng ? 2 * q : q;
        langsam->dGeschw = 0.05 * p;
        langsam->dRandGeschw = 0.1 * rand;
        anim->AddExploFI(langsam);
    }
}

void CQXploCo::Explosion(const CQAreaGrv* grv) {
    if (!grv || !(grv->GibRadiusRel() > 0.0) || !AnimMitPlatz()) return;
    const CQAreaGrv& o = *grv;
    const double lf = pArea->GibLastFaktor();
    const uint32_t f0 = pArea->GibFrameZahl();
    const double c = pArea->GibC();
    const double vmax = pArea->GibMaxVg();
    const double rc = o.GibRadiusRel();
    const CQElemente* el = pArea->HolElemente();
    const double rho = o.GibDichte();
    double masse = o.GibMasseRel();
    // Light bodies explode as if of normal asteroid density; no density keeps the mass.
    if (el && rho > 0.0 && rho < el->GibNrmAstGa()) masse = masse * el->GibNrmAstGa() / rho;
    const KoerperTempi t = Tempi(pArea->GibGravKonstante(), masse, rc, vmax);
    const double v = (2.0 * t.ve + t.vo + t.ga) / 4.0;
    const double s = 0.125 * v * (1.0 + NeuesR() / 100.0);
    const double rand = std::fabs(o.GibDrehDx() * rc);
    const double u = (0.125 * s + rc) * (1.0 + NeuesR() / 100.0);
    int32_t ringe = RingZahl(o.GibTypus(), lf);
    const int32_t leben = ZuInt32((100.0 + 10.0 * v * NeuesR() / 100.0) * lf);
    // One draw serves all three count formulas, so the type does not change how many percentages
    // are used.
    const double r5 = NeuesR() / 100.0;
    double kRoh = (10.0 + 0.1 * v * r5) * lf;
    if (o.GibTypus() == CQMobGeo::TypAsteroid) kRoh = (1.0 + 0.01 * v * r5) * lf;
    if (o.GibTypus() == CQMobGeo::TypPlanet) kRoh = (5.0 + 0.05 * v * r5) * lf;
    int64_t k = std::max(ZuInt32(kRoh), 1);
    Grenze25(k, ringe);
    // A ring of one element lies at its start angle.
    const double sigma = k > 1 ? kZweiPi / static_cast<double>(k - 1) : 0.0;
    const DichteKlasse kl = Klasse(rho, el, false);
    for (int64_t j = 0; j < ringe; ++j) {
        // The rings shrink by 1, 2, 3 and so on: k = 10 gives 10, 9, 7 and 4 elements.
        const int64_t kj = k - j * (j + 1) / 2;
        if (kj <= 0) break;  // the rings only shrink
        // The delay is the sum of the squares up to j, so the rings start 0, 1, 5 and 14 frames
        // on, with growing pauses.
        const int32_t start = Frame(f0, j * (j + 1) * (2 * j + 1) / 6);
        const double startWinkel = o.GibRichtung() + static_cast<double>(j) * sigma / 2.0;
        for (int64_t i = 0; i < kj; ++i) {
            CQAnimCo* anim = AnimMitPlatz();
            if (!anim) return;
            const double alpha = startWinkel + static_cast<double>(i) * sigma;
            const double e = kl.von + (kl.bis - kl.von) * NeuesR() / 100.0;
            // Takes this ring's size times the ring count as the number of elements. Later rings
            // are smaller and may therefore get more particles per element.
            const int32_t q = Grenze300(std::max(ZuInt32(std::max(ZuInt32(e), kl.minimum) * lf), 2), kj * ringe);
            const double e1 = e / kl.teiler;
            const double r2 = NeuesR();
            const double abstand = r2 < 50.0 ? u * (1.0 + e1) : u * (1.0 - e1);
            const double p = s + (v - s) * NeuesR() / 100.0;
            const ExploZahlen z{q, q, leben, ZuInt32(kj), start};
            auto* fe = NeueExplosion<CQAnimCoKugExploFE>(o, z, u, o.GibRichtung(), p, rand, abstand, alpha);
            fe->lRingIndex = ZuInt32(j);
            fe->lRingZahl = ringe;
            anim->AddExploFE(fe);
            // A second, faster element needs a high speed p and a high draw. The faster p is, the
            // lower the draw that suffices: 85 above half of c, 50 from three quarters of c.
            const bool zweites = o.GibTypus() != CQMobGeo::TypAsteroid &&
                                 ((p > 0.5 * c && r2 >= 85.0) || (p >= 0.75 * c && r2 >= 50.0));
            if (!zweites || !(anim = AnimMitPlatz())) continue;
            auto* schnell = new CQAnimCoKugExploFE(*fe);
            schnell->lAnzahl = q / 2;
            schnell->lRest = q / 3;
            schnell->lLebensDauer = leben / 4;
            schnell->lRingGroesse = ZuInt32(kj / 5);
            // v never exceeds vmax, because it is a weighted mean of values capped there. The
            // result thus lies between half of v and half of vmax.
            schnell->dGeschw = (v + (vmax - v) * NeuesR() / 100.0) / 2.0;
            schnell->dRandGeschw = rand / 2.0;
            anim->AddExploFE(schnell);
        }
    }
}
