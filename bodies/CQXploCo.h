#pragma once
// Explosion manager of a play area: every explosion ring, debris fan, push
// spark, outflow, orbit sparkle and comet tail is launched here as
// particles through the registry's two launchers, which apply the particle
// budget; impacts, flashes, implosions and explosions are effect animations
// in the registry's container. Random percentages come from the registry
// (the world's ring), in the order the code below draws them.

#include <cstdint>

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"

class CQAnimCo;
class CQAreaGrv;
class CQMobile;
class CQTamerixArea;

class CQXploCo : public CQObjekt {
public:
    static constexpr int kGeschwAnzahl = 9;

    CQXploCo() { KlassenName = "CQXploCo"; }
    // Speed steps a, b, d, then b-a, d-a, d-b, limit-d, limit-b, limit-a.
    CQXploCo(CQTamerixArea* area, const double (&geschw)[kGeschwAnzahl]);

    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    void SetzArea(CQTamerixArea* area) { pArea = area; }
    CQTamerixArea* GibArea() const { return pArea; }
    double GibGeschw(int i) const { return i >= 0 && i < kGeschwAnzahl ? dGeschw[i] : 0.0; }

    void Schritt() {}

    // Debris speed and its spread at distance d from a body's centre (at
    // least its radius); both 0 for a body without radius or mass.
    void TruemmerTempo(const CQMobile* koerper, double abstand, double& tempo, double& streuung);
    // A ring of splinters at a point. Count n: from 1 at most 40, -1 random
    // 10 to 50, other n <= 0 random |n| to 2|n|. Lifetime L in frames: from
    // 1 at most 300, -1 random 20 to 100 (and 5 to 75 for each later
    // splinter), other L <= 0 random up to |L|. Kind from 0 as given, -1 one
    // random kind, -2 one per splinter. Origin none: id 127.
    void ExplosionAmPunkt(const CQMobile* herkunft, const CQPunkt& punkt, int32_t n, int32_t leben,
                          int32_t art, bool schnell);
    // A fan of debris about a point: radius h (below 0.001 spread over up
    // to three speed limits), count n (at most 80), lifetime, kind as
    // above, fan direction (exactly 1000: a full ring from a random start,
    // else a quarter centred on it) and speed (exactly 1000: random), the
    // carried and side velocity (side direction exactly 1000: square to the
    // fan by the side speed's sign), fast and extra flags.
    void ExplosionsTruemmer(const CQMobile* herkunft, const CQPunkt& punkt, double h, int32_t n,
                            int32_t leben, int32_t art, double richtung, double geschw,
                            double traegerRichtung, double traegerGeschw, double seitenRichtung,
                            double seitenGeschw, uint8_t schnell, uint8_t extra);
    // Sparks to both sides of the line between two objects, n rounds (one
    // under load).
    void StossEnergie(const CQMobile* a, const CQMobile* b, int32_t runden);
    // Debris fans where two objects meet, n rounds (one under load); none
    // while the last frame ran 2 ms late or more.
    void StossExplosion(const CQMobile* a, const CQMobile* b, int32_t runden);
    // The outflow of a body losing energy or mass: a ring about it and,
    // towards its nearest gravitation body, a stream.
    void Abstrom(const CQMobile* koerper);
    // One or two sparkles on the orbit about an object.
    void UmlaufPartikel(const CQMobile* mobil);
    // The tail of a comet of strength s (about 0 to 1) in the direction.
    void KometenSchweif(const CQAreaGrv* grv, double staerke, double richtung);

    // The break-up of a destroyed body, the zerfall-th of the frame: the
    // body is given up (exodusion, for its movement phase to dissolve) and,
    // while matter is on, fragments are made from its mass, along its hull
    // circles when it has them. True: the body is given up.
    bool Zerlege(uint32_t zerfall, CQAreaGrv* grv);
    // One fragment of the body's own kind per hull circle; false (nothing
    // made) without hull circles.
    bool ZerlegeHuellKreise(CQAreaGrv* grv);

    // Effect animations. Each tests the container's cap before every
    // element it makes; without area, registry or container nothing is made.
    // A projectile's impact on a craft, energy E (negative: on the far side).
    void TrefferMbl(const CQMobile* mobil, const CQMobile* kug, double energie);
    // An impact on a celestial body.
    void TrefferGrv(const CQAreaGrv* grv, const CQMobile* kug, double energie);
    // A craft or body ending in fire: the flash and the explosion rings.
    void ExplosionFI(const CQMobile* objekt);
    void ExplosionFE(const CQMobile* objekt);
    // A body imploding on an inward spiral; eng doubles every element.
    void Implosion(const CQAreaGrv* grv, bool eng);
    // A body exploding in rings.
    void Explosion(const CQAreaGrv* grv);

private:
    template <class S, class F>
    static void Felder(S& s, F&& f);
    // The speeds the effects read.
    double Tempo1() const { return dGeschw[0]; }
    double Tempo2() const { return dGeschw[1]; }
    double Spanne21() const { return dGeschw[3]; }
    // The area's container while it has room for one more element.
    CQAnimCo* AnimMitPlatz() const;
    double NeuesR() const;

    CQTamerixArea* pArea = nullptr;  // not owned, not stored
    double dGeschw[kGeschwAnzahl] = {};
};
