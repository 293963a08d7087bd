/*
 * Runs explosion and impact effects that throw particles over several frames. The container
 * CQAnimCo owns five lists of effects; its Schritt serves at most one list per call in a cycle of
 * six, and a served effect draws random numbers, launches particles through the registry and
 * reports whether it is spent, upon which it is deleted. Gravitation bends the effects' own
 * velocity by the bodies it collects, and Bewege shifts their points along that velocity. The
 * area's load level and load factor decide how many effects are stepped, kept and pulled. Init has
 * to supply the registry first, as Schritt and Gravitation do nothing without it.
 */
#include "bodies/CQAnimCo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "physics/CQSpielPhysik.h"

namespace {

// Draws of one step: a count from a save may be any int32. The formulas
// keep using the count itself.
int32_t Zuege(int32_t n) { return n <= 0 ? 0 : std::min(n, CQAnimCo::kHoechstZuege); }

// Particles left after a step of n draws.
int32_t NachRest(int32_t rest, int32_t n) { return Klemme32(static_cast<int64_t>(rest) - n); }

// A particle with hit factor 1; the registry owns what it launches.
void Starte(CQTamerixAreaObj& reg, const CQPunkt& p, double richtung, double geschw, int32_t leben,
            int32_t art, int32_t urheber, double richtung2, double geschw2, double richtung3,
            double geschw3) {
    reg.ErzeugeKugel(p, richtung, geschw, 1.0, leben, art, static_cast<uint32_t>(urheber), richtung2,
                     geschw2, richtung3, geschw3);
}

// Lifetime of an FI or FE particle of draw i with multiplier g.
int32_t ExploLeben(int32_t l0, double traegerGeschw, int32_t g, int32_t i, int32_t rest, int32_t n) {
    // A lifetime of 0 or less passes through unchanged. Otherwise l0 = 40, carrier speed 20, g =
    // 1, i = 2, rest = 30 and n = 10 give 42 + 40 * 3 = 162, so later draws of a step live longer.
    if (l0 <= 0) return l0;
    const int64_t basis = ZuInt32(std::fabs((traegerGeschw * 0.1 + l0) * g));
    return Klemme32(basis + (static_cast<int64_t>(rest) + n) * (g + i));
}

// The pulls of the frame's bodies, one after the other, on the velocity
// (radians, field units per frame) at the measuring point: a body pulls only
// nearer than its range (strictly), with the distance taken as at least the
// floor; impacts feel nothing within a body. The sums run in components and
// the speed stays within the limit after each body; the polar velocity is
// only rebuilt when a body pulled.
void Ziehe(const CQPkt& mess, const CQAnimZug& zug, bool explosion, uint32_t ohne, double& richtung,
           double& geschw) {
    const double grenze2 = zug.dMaxVg * zug.dMaxVg;
    double vx = 0.0, vy = 0.0;
    bool gezogen = false;
    for (std::size_t i = 0; i < zug.lAnzahl; ++i) {
        const CQAnimZieher& k = zug.pKoerper[i];
        // Id 0 stands for no exclusion.
        if (k.lId == ohne && ohne != 0) continue;
        const double dx = k.x - mess.x;
        const double dy = k.y - mess.y;
        const double d2 = dx * dx + dy * dy;
        // Comparing squares spares the root for bodies out of range. An unlimited range, the
        // largest double, squares to infinity and so exceeds any finite d2; the negated test also
        // skips a NaN distance.
        if (!(k.dReichweite * k.dReichweite > d2)) continue;
        const double d = std::sqrt(d2);
        // The floor keeps the pull finite near the centre. At 5 units from the centre of a body of
        // radius 40 an explosion is pulled as if from 40, while an impact is skipped by the next
        // test; with radius 10 both are pulled as if from 15.
        const double e = std::max(d, explosion ? std::max(k.dRadius, 15.0) : 15.0);
        if (!explosion && e <= k.dRadius) continue;
        // The components are built at the first pull, so an effect out of reach of all bodies
        // keeps its direction and speed to the bit and costs no sine or cosine.
        if (!gezogen) {
            vx = geschw * CosExakt(richtung);
            vy = geschw * SinExakt(richtung);
            gezogen = true;
        }
        const double a = k.dMG / (e * e);
        // At the body's centre the bearing is 0.
        vx += d > 0.0 ? a * dx / d : a;
        vy += d > 0.0 ? a * dy / d : 0.0;
        // Scaling both components keeps the direction. As the limit applies after each body and
        // not to the total, the order of the bodies can change the result.
        const double v2 = vx * vx + vy * vy;
        if (v2 > grenze2) {
            const double f = zug.dMaxVg / std::sqrt(v2);
            vx *= f;
            vy *= f;
        }
    }
    if (!gezogen) return;
    // Rounding can leave the scaled components slightly above the limit, hence the second clamp.
    geschw = std::min(std::sqrt(vx * vx + vy * vy), zug.dMaxVg);
    richtung = WinkelAtan2(vy, vx);
}

// Both points along the same velocity: one sine and cosine for the two.
void BewegeBeide(CQPkt& a, CQPkt& b, double richtung, double geschw) {
    double sinus = 0.0, kosinus = 0.0;
    SinCosExakt(richtung, sinus, kosinus);
    for (CQPkt* p : {&a, &b}) {
        p->x += geschw * kosinus;
        p->y += geschw * sinus;
        p->RundeAufInt();
    }
}

}  // namespace

// ---------------------------------------------------------------- radial



bool CQAnimCoKugExplo::Schritt(CQTamerixAreaObj& reg) {
    const int32_t n = Zuege(lAnzahl);
    int32_t leben = lLebensDauer;
    int32_t art = lArt;
    const int32_t lebenMin = std::max(1, lLebensDauer / 6);
    CQPunkt start;
    for (int32_t i = 0; i < n; ++i) {
        double alpha = kZweiPi * reg.NaechsterProzent() / 100.0;
        const double abstand = dAbstand + dAbstandSpanne * reg.NaechsterProzent() / 100.0;
        start.Setze(ptZentrum.x, ptZentrum.y);
        VerschiebePolar(start, alpha, abstand);
        // leben carries over from particle to particle: 100 with lAnzahl 10 grows to 110 at i = 0
        // and, unless redrawn below, to 115 at i = 1, as 11 / 2 truncates to 5.
        if (leben > 0) leben = Klemme32(leben + static_cast<int64_t>(leben / std::max(lAnzahl, 1)) / (i + 1));
        const double geschw = dGeschw + dGeschwSpanne * reg.NaechsterProzent() / 100.0;
        // Up to π a particle flies along the bearing of its start point. Above π the start point
        // stays, but the flight direction is drawn afresh, counted from dRichtung.
        if (alpha > kPi) alpha = dRichtung + kZweiPi * reg.NaechsterProzent() / 100.0;
        Starte(reg, start, alpha, geschw, leben, art, 0, 0.0, 0.0, 0.0, 0.0);
        // With bArtNull set, only the first particle of a step keeps lArt.
        if (bArtNull == 1) art = 0;
        if (leben > 0 && bNeuLeben == 1) {
            // A lifetime of 90 at a draw of 50 becomes 45 + 22.5, truncated to 67; the floor is a
            // sixth of lLebensDauer, at least 1.
            const int32_t h = leben / 2;
            leben = std::max(lebenMin, ZuInt32(h + h * reg.NaechsterProzent() / 100.0));
        }
    }
    // Takes off the whole lAnzahl even when the loop was capped. At load factor 1, lRest 100 with
    // lAnzahl 30 runs 70, 40, 10, -20, so the fourth step ends the effect.
    lRest = NachRest(lRest, lAnzahl);
    return lRest < 1;
}

// dRichtung and dGeschw also feed the launches in Schritt, so a pull changes how the next
// particles fly and not just where the centre drifts.
void CQAnimCoKugExplo::Gravitation(const CQAnimZug& zug) { Ziehe(ptZentrum, zug, true, 0, dRichtung, dGeschw); }

void CQAnimCoKugExplo::Bewege() { VerschiebePolar(ptZentrum, dRichtung, dGeschw); }

// ---------------------------------------------------------------- FI and FE

void CQAnimCoExplosion::Gravitation(const CQAnimZug& zug) {
    // Never by the body that exploded.
    Ziehe(ptPunkt, zug, true, static_cast<uint32_t>(lUrsprungId), dTraegerRichtung, dTraegerGeschw);
}

void CQAnimCoExplosion::Bewege() { BewegeBeide(ptZentrum, ptPunkt, dTraegerRichtung, dTraegerGeschw); }



// Each accepted draw launches a pair from ptPunkt in opposite directions along the bearing between
// ptZentrum and ptPunkt; both particles also get the carrier velocity and a sideways one of
// dRandGeschw. lRest falls only after the loop, so the lifetimes use the amount left before this
// step.
bool CQAnimCoKugExploFI::Schritt(CQTamerixAreaObj& reg) {
    const int32_t n = Zuege(lAnzahl);
    const double beta = ptZentrum.Winkel(ptPunkt);
    const double s = dGeschw;
    for (int32_t i = 0; i < n; ++i) {
        const double d = reg.NaechsterProzent();
        // The first half of the draws launches whatever d is. With lAnzahl 10, draws 5 to 9 launch
        // only for d strictly between 10 and 90.
        if (i >= lAnzahl / 2 && !(d > 10.0 && d < 90.0)) continue;
        int32_t k1 = 10001, k2 = 10004;  // cold kinds for lifetimes of 0 or less
        if (lLebensDauer > 0) {
            k1 = d > 50.0 ? 10003 : 10008;
            k2 = d > 50.0 ? 10008 : 10003;
        }
        // d = 95 gives f = 9 and g = 2, d = 15 gives f = 1 and g = 3, and d = 50 gives g = 1, so
        // the rarer outer draws get the longer lifetimes.
        const int32_t f = ZuInt32(d * 0.1);
        const int32_t g = f > 8 ? 2 : (f < 2 ? 3 : 1);
        const int32_t leben = ExploLeben(lLebensDauer, dTraegerGeschw, g, i, lRest, lAnzahl);
        // Each p and q add up to 1, so a draw of 100 gives the full dGeschw; with f = 7 a draw of
        // 0 gives 0.8 of it for the first particle and 0.7 for the second.
        const double p1 = f > 4 ? 0.2 : 0.3, q1 = f > 4 ? 0.8 : 0.7;
        const double p2 = f > 4 ? 0.3 : 0.4, q2 = f > 4 ? 0.7 : 0.6;
        const double rand = beta + kPi / 2.0;
        const double v1 = q1 * s + p1 * s * reg.NaechsterProzent() / 100.0;
        Starte(reg, ptPunkt, beta + kPi, v1, leben, k1, lUrsprungId, dTraegerRichtung, dTraegerGeschw, rand,
               dRandGeschw);
        const double v2 = q2 * s + p2 * s * reg.NaechsterProzent() / 100.0;
        Starte(reg, ptPunkt, beta, v2, leben, k2, lUrsprungId, dTraegerRichtung, dTraegerGeschw, rand,
               dRandGeschw);
    }
    lRest = NachRest(lRest, lAnzahl);
    return lRest < 1;
}


// ---------------------------------------------------------------- FE



bool CQAnimCoKugExploFE::Schritt(CQTamerixAreaObj& reg) {
    // Launches from a ring around ptZentrum. beta starts at the bearing between the two points and
    // wanders on with each launch; it is local, so the next step starts from that bearing again.
    // The last ring uses each accepted draw, the others only those with d between 25 and 75.
    const int32_t n = Zuege(lAnzahl);
    // Negative, and smaller in size for larger rings: lRingGroesse 4 gives -π/8, about -0.39. The
    // max keeps a size of 0 from dividing by zero.
    const double q = -kPi / (2.0 * std::max(1, lRingGroesse));
    const double s = dGeschw;
    const double c = reg.HolArea() ? reg.HolArea()->GibC() : 0.0;
    // Taken in 64 bits because lRingZahl - 1 could overflow at the lowest int32.
    const bool letzterRing = static_cast<int64_t>(lRingIndex) == static_cast<int64_t>(lRingZahl) - 1;
    double beta = ptZentrum.Winkel(ptPunkt);
    CQPunkt start;
    for (int32_t i = 0; i < n; ++i) {
        const double d = reg.NaechsterProzent();
        if (i >= lAnzahl / 2 && !(d > 15.0 && d < 85.0)) continue;
        // Kind 10008 reaches a launch only in the first half of a last ring's draws, since
        // elsewhere d below 15 is turned away.
        const int32_t k = d < 15.0 ? 10008 : (d < 30.0 ? 10000 : (d < 45.0 ? 10004 : 10003));
        const double sigma = s * 0.5 + dRadius * 0.25;
        const int32_t g = lRingIndex > 8 ? 2 : (lRingIndex < 2 ? 3 : 1);
        const int32_t leben = ExploLeben(lLebensDauer, dTraegerGeschw, g, i, lRest, lAnzahl);
        if (letzterRing) {
            const double abstand = dRadius + 0.25 * sigma * reg.NaechsterProzent() / 100.0;
            // Draws of 0, 50 and 100 turn beta by π * q, 0 and -π * q; with lRingGroesse 4 that is
            // about 1.23 radians to either side.
            beta += kPi * (q - 2.0 * q * reg.NaechsterProzent() / 100.0);
            start.Setze(ptZentrum.x, ptZentrum.y);
            VerschiebePolar(start, beta, abstand);
            const double v = 0.9 * s + 0.1 * s * reg.NaechsterProzent() / 100.0;
            Starte(reg, start, beta, v, leben, k, lUrsprungId, dTraegerRichtung, dTraegerGeschw, beta + kPi / 2.0,
                   dRandGeschw);
        } else if (d > 25.0 && d < 75.0) {
            const double abstand = dRadius + 0.35 * sigma * reg.NaechsterProzent() / 100.0;
            // One and a half times the turn of the last ring, about 1.85 radians to either side
            // with lRingGroesse 4.
            beta += kPi * (1.5 * q - 3.0 * q * reg.NaechsterProzent() / 100.0);
            start.Setze(ptZentrum.x, ptZentrum.y);
            VerschiebePolar(start, beta, abstand);
            const double v = 0.85 * s + 0.15 * s * reg.NaechsterProzent() / 100.0;
            Starte(reg, start, beta, v, leben, k, lUrsprungId, dTraegerRichtung, dTraegerGeschw, beta + kPi / 2.0,
                   dRandGeschw);
            // Now and then a fast one.
            if (reg.NaechsterProzent() < 14.0)
                Starte(reg, start, beta, v + 0.5 * c, leben / 2, 10000, lUrsprungId, dTraegerRichtung,
                       dTraegerGeschw, beta + kPi / 2.0, dRandGeschw);
        }
    }
    lRest = NachRest(lRest, lAnzahl);
    return lRest < 1;
}


// ---------------------------------------------------------------- impacts



bool CQAnimCoTreffer::Schritt(CQTamerixAreaObj& reg, const Art& a) {
    // Launches up to three particles per draw: two from ptErster along a turning beta and, from
    // the second draw on, one from ptZweiter the opposite way. The shifts of both points stay in
    // the members, so the next step continues from there, whereas beta begins at dStartWinkel
    // again.
    const int32_t n = Zuege(lAnzahl);
    const double s = dGeschw;
    const double w = dWinkelSchritt;
    const double l = lLebensDauer;
    double beta = dStartWinkel;
    for (int32_t i = 0; i < n; ++i) {
        const double u = a.a1 * s + a.b1 * s * reg.NaechsterProzent() / 100.0;
        const int32_t leben = ZuInt32(a.c1 * l + a.d1 * l * reg.NaechsterProzent() / 100.0);
        VerschiebePolar(ptErster, kZweiPi * reg.NaechsterProzent() / 100.0, a.dZitter);
        VerschiebePolar(ptErster, beta, 1.5);
        Starte(reg, ptErster, beta, u, leben, lArt, lUrsprungId, dTraegerRichtung, dTraegerGeschw, 0.0, 0.0);
        // beta falls twice per draw. With w = 0.2, e = f = 0.5 and a draw of 50 this is 0.1 + 0.05
        // = 0.15 radians.
        beta -= a.e * w + a.f * w * reg.NaechsterProzent() / 100.0;
        const double u2 = a.a2 * s + a.b2 * s * reg.NaechsterProzent() / 100.0;
        const int32_t leben2 = ZuInt32(a.c2 * l + a.d2 * l * reg.NaechsterProzent() / 100.0);
        // A second lifetime divisible by 10, 0 included, drops this particle along with its shift
        // of ptErster; u2 and leben2 still serve the third one.
        if (leben2 % 10 != 0) {
            VerschiebePolar(ptErster, kZweiPi * reg.NaechsterProzent() / 100.0, a.dZitter);
            Starte(reg, ptErster, beta, u2, leben2, lArt, lUrsprungId, dTraegerRichtung, dTraegerGeschw, 0.0, 0.0);
        }
        if (i != 0) {
            VerschiebePolar(ptZweiter, kZweiPi * reg.NaechsterProzent() / 100.0, a.dZitter);
            Starte(reg, ptZweiter, beta + kPi, 0.5 * u2, leben2 / 2, 10002, lUrsprungId, dTraegerRichtung,
                   dTraegerGeschw, 0.0, 0.0);
        }
        beta -= a.e * w + a.f * w * reg.NaechsterProzent() / 100.0;
    }
    // lSchritte 3 answers false, false, true; a value of 0 or less ends after one step, just as 1
    // does.
    if (lSchritte <= 1) return true;
    --lSchritte;
    return false;
}

// The pull is measured at ptErster alone, and Bewege then carries ptZweiter along with the same
// velocity.
void CQAnimCoTreffer::Gravitation(const CQAnimZug& zug) {
    Ziehe(ptErster, zug, false, 0, dTraegerRichtung, dTraegerGeschw);
}

void CQAnimCoTreffer::Bewege() { BewegeBeide(ptErster, ptZweiter, dTraegerRichtung, dTraegerGeschw); }

bool CQAnimCoKugTrfrMbl::Schritt(CQTamerixAreaObj& reg) {
    // The eleven values are matched to the coefficients by position, here and in kGrv, so a change
    // to the order in Art has to be carried into both.
    static constexpr Art kMbl{3.75, 0.8, 0.4, 0.6, 0.4, 0.95, 0.1, 0.6, 0.3, 0.5, 0.5};
    return CQAnimCoTreffer::Schritt(reg, kMbl);
}

bool CQAnimCoKugTrfrGrv::Schritt(CQTamerixAreaObj& reg) {
    static constexpr Art kGrv{1.5, 0.7, 0.4, 0.5, 0.5, 0.8, 0.3, 0.5, 0.3, 0.4, 0.4};
    return CQAnimCoTreffer::Schritt(reg, kGrv);
}

// ---------------------------------------------------------------- container

namespace {

// Before every step lifetimes and amounts shrink with the load factor.
template <class T>
void BereiteExplo(T& e, double lf) {
    // The result is written back, so the factor compounds: at 0.5 a lifetime of 100 runs 50, 25,
    // 12, 6 and then stays at 6. Lifetimes of 0 or less are left alone, as the FI step chooses its
    // cold kinds by them.
    if (e.lLebensDauer > 0) e.lLebensDauer = std::max(6, ZuInt32(e.lLebensDauer * lf));
    e.lRest = std::max(1, ZuInt32(e.lRest * lf));
}

void BereiteTreffer(CQAnimCoTreffer& e, double lf, int32_t lebenMin) {
    if (e.lLebensDauer > 0) e.lLebensDauer = std::max(lebenMin, ZuInt32(e.lLebensDauer * lf));
    // Impacts end by lSchritte and not by a remaining amount, so load thins the draws per step
    // instead, down to one.
    e.lAnzahl = std::max(1, ZuInt32(e.lAnzahl * lf));
}

// The unsigned comparison turns a negative start frame into a very late one: -1 counts as
// 4294967295.
bool IstFaellig(int32_t startFrame, uint32_t frame) { return static_cast<uint32_t>(startFrame) <= frame; }

// Under load a list keeps its first elements.
template <class T>
void Trimme(std::vector<T*>& liste, int32_t luecke) {
    // Of 130 elements, the last 30 go at luecke 3 and the last 120 at -3. They are deleted whether
    // or not they have launched anything yet.
    const std::size_t k = luecke >= -2 ? 100 : 10;
    while (liste.size() > k) {
        delete liste.back();
        liste.pop_back();
    }
}

// An explosion list's turn: every due element while the frame has time,
// else one picked at random, none when the frame ran late. Elements stepped.
template <class T>
int32_t SchritteExplo(std::vector<T*>& liste, CQTamerixAreaObj& reg, int32_t luecke, uint32_t frame,
                      double lf) {
    if (liste.empty()) return 0;
    if (luecke > 7) {
        int32_t gestept = 0;
        // Survivors move up over the gaps in their old order, with bleibt never ahead of the
        // element being read. Schritt must not add to this list, since growth could invalidate the
        // loop's iterators.
        std::size_t bleibt = 0;
        for (T* e : liste) {
            bool fertig = false;
            if (IstFaellig(e->lStartFrame, frame)) {
                BereiteExplo(*e, lf);
                fertig = e->Schritt(reg);
                ++gestept;
            }
            if (fertig) {
                delete e;
            } else {
                liste[bleibt++] = e;
            }
        }
        liste.resize(bleibt);
        return gestept;
    }
    // Trimming comes before the return, so a list shrinks even in a frame that steps nothing.
    Trimme(liste, luecke);
    if (luecke <= -2) return 0;
    // A pick at the end of the list steps nothing.
    const auto i = ZuGanz<std::size_t>(reg.NaechsterProzent() * static_cast<double>(liste.size()) / 100.0);
    // With four elements a draw of 60 picks index 2, and a draw of 100 gives 4, which is past the
    // end. A pick that is not due uses up the turn as well.
    if (i >= liste.size() || !IstFaellig(liste[i]->lStartFrame, frame)) return 0;
    BereiteExplo(*liste[i], lf);
    if (liste[i]->Schritt(reg)) {
        delete liste[i];
        // erase keeps the order of the rest, which decides what Trimme drops later.
        liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return 1;
}

// An impact list's turn: trimmed under load, yet every due element steps and
// waits its interval, which shortens by a frame each step.
template <class T>
int32_t SchritteTreffer(std::vector<T*>& liste, CQTamerixAreaObj& reg, int32_t luecke, uint32_t frame, double lf,
                        int32_t lebenMin) {
    if (liste.empty()) return 0;
    if (luecke < 7) Trimme(liste, luecke);
    int32_t gestept = 0;
    std::size_t bleibt = 0;
    for (T* e : liste) {
        bool fertig = false;
        if (IstFaellig(e->lStartFrame, frame)) {
            BereiteTreffer(*e, lf, lebenMin);
            fertig = e->Schritt(reg);
            ++gestept;
            if (!fertig) {
                // Counts on from the planned frame, not the current one: start 100 with interval 5
                // moves to 105, then 109, then 112. At interval 0 the effect stays due at each
                // turn of its list. The unsigned sum wraps where a signed one would overflow.
                e->lStartFrame = static_cast<int32_t>(static_cast<uint32_t>(e->lStartFrame) +
                                                      static_cast<uint32_t>(e->lIntervall));
                if (e->lIntervall > 0) --e->lIntervall;
            }
        }
        if (fertig) {
            delete e;
        } else {
            liste[bleibt++] = e;
        }
    }
    liste.resize(bleibt);
    return gestept;
}

}  // namespace

CQAnimCo::~CQAnimCo() { Leere(); }

void CQAnimCo::Leere() {
    LoescheListe(aExplo);
    LoescheListe(aExploFI);
    LoescheListe(aExploFE);
    LoescheListe(aTrfrMbl);
    LoescheListe(aTrfrGrv);
}

// pAreaObj is not saved, and setting it here empties the lists, so Init has to run before Laden
// for the loaded effects to survive.
void CQAnimCo::Init(CQTamerixAreaObj* registry) {
    KlassenName = "CQAnimCo";
    Leere();
    pAreaObj = registry;
    lZyklus = 0;
}

// Counts effects waiting or running, not the particles they launched.
int32_t CQAnimCo::GibAnzahl() const {
    return static_cast<int32_t>(aExplo.size() + aExploFI.size() + aExploFE.size() + aTrfrMbl.size() +
                                aTrfrGrv.size());
}

template <class S, class F>
void CQAnimCo::Felder(S& s, F&& f) {
    // Saving and loading share this sequence, so it is the stream layout: a line added in the
    // middle or moved shifts what is read from existing saves. aZieher is left out because
    // Gravitation refills it.
    f.Liste(s.aExplo);
    f.Liste(s.aExploFI);
    f.Liste(s.aExploFE);
    f.Liste(s.aTrfrMbl);
    f.Liste(s.aTrfrGrv);
    f(s.lZyklus);
    f(s.lLetzteLuecke);
}

void CQAnimCo::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQAnimCo::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}

int32_t CQAnimCo::Schritt() {
    // An empty container returns before lZyklus advances, so the cycle resumes where it stopped.
    if (GibAnzahl() == 0) return 0;
    CQTamerixArea* area = pAreaObj ? pAreaObj->HolArea() : nullptr;
    if (!area) return 0;
    CQTamerixAreaObj& reg = *pAreaObj;
    const int32_t luecke = area->GibLastStufe();
    lLetzteLuecke = luecke;
    const uint32_t frame = area->GibFrameZahl();
    const double lf = area->GibLastFaktor();
    int32_t gestept = 0;
    // A list gets one turn in six calls, so a due effect can wait several calls; phase 1 serves
    // none.
    switch (lZyklus) {
        case 0: gestept = SchritteExplo(aExploFI, reg, luecke, frame, lf); break;
        case 2: gestept = SchritteExplo(aExplo, reg, luecke, frame, lf); break;
        case 3: gestept = SchritteExplo(aExploFE, reg, luecke, frame, lf); break;
        case 4: gestept = SchritteTreffer(aTrfrMbl, reg, luecke, frame, lf, 6); break;
        case 5: gestept = SchritteTreffer(aTrfrGrv, reg, luecke, frame, lf, 1); break;
        default: break;  // a frame of rest
    }
    // A counter from a save outside the cycle starts it again.
    lZyklus = lZyklus >= 5 || lZyklus < 0 ? 0 : lZyklus + 1;
    return gestept;
}

// Moves effects that are not yet due as well, and under any load, so a delayed one starts from
// where its points have drifted.
void CQAnimCo::Bewege() {
    for (CQAnimCoKugExplo* e : aExplo) e->Bewege();
    for (CQAnimCoKugExploFI* e : aExploFI) e->Bewege();
    for (CQAnimCoKugExploFE* e : aExploFE) e->Bewege();
    for (CQAnimCoKugTrfrMbl* e : aTrfrMbl) e->Bewege();
    for (CQAnimCoKugTrfrGrv* e : aTrfrGrv) e->Bewege();
}

// Gathers the pulling bodies once and then applies the same set to each effect, which keeps the
// filtering out of the inner loop.
void CQAnimCo::Gravitation(const std::list<CQAreaGrv*>& koerper) {
    if (GibAnzahl() == 0) return;
    CQTamerixArea* area = pAreaObj ? pAreaObj->HolArea() : nullptr;
    if (!area) return;
    const int32_t luecke = area->GibLastStufe();
    lLetzteLuecke = luecke;
    const CQSpielPhysik* physik = area->HolSpielPhysik();
    if (koerper.empty() || luecke <= -2 || !physik) return;
    const double g = physik->dG;
    const double lf = area->GibLastFaktor();
    // Celestial bodies have type codes 0 to 3: at lower load factors none pulls.
    const int32_t schwelle = lf > 0.87 ? 0 : (lf > 0.67 ? 10000 : 10001);
    // Kept as a member and refilled on each call. zug points into it, so it must not change until
    // the loops below have finished.
    aZieher.clear();
    for (const CQAreaGrv* k : koerper) {
        if (!k || k->IstExodus() || k->IstExodusion() || k->IstZerstoert() || k->GibTypus() < schwelle) continue;
        // Unlimited unless the area and the body both have matter switched on. Then the reach
        // scales with the load factor, an asteroid's being 13500 at 0.9, and types outside the
        // three get 0 and are dropped below.
        double reichweite = std::numeric_limits<double>::max();
        if (area->IstMaterie() && k->IstMaterieSchalter()) {
            switch (k->GibTypus()) {
                case CQMobGeo::TypAsteroid: reichweite = 15000.0 * lf; break;
                case CQMobGeo::TypPlanet: reichweite = 60000.0 * lf; break;
                case CQMobGeo::TypGravitator: reichweite = 180000.0 * lf; break;
                default: reichweite = 0.0; break;
            }
        }
        if (!(reichweite > 0.0)) continue;
        aZieher.push_back({k->GibPosition().x, k->GibPosition().y, k->GibWirksameMasse() * g, k->GibRadiusRel(),
                           reichweite, k->GibId()});
    }
    if (aZieher.empty()) return;
    const CQAnimZug zug{aZieher.data(), aZieher.size(), area->GibMaxVg()};
    for (CQAnimCoKugExplo* e : aExplo) e->Gravitation(zug);
    for (CQAnimCoKugExploFI* e : aExploFI) e->Gravitation(zug);
    for (CQAnimCoKugExploFE* e : aExploFE) e->Gravitation(zug);
    for (CQAnimCoKugTrfrMbl* e : aTrfrMbl) e->Gravitation(zug);
    for (CQAnimCoKugTrfrGrv* e : aTrfrGrv) e->Gravitation(zug);
}
