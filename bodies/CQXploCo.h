#pragma once
// Explosion manager of a play area. The effect animations are made; the
// particle effects stand in: their calls are only counted, with the last
// call's arguments.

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

    // Push explosion between two bodies, effect code 1 to 4.
    void StossExplosion(const CQMobile* k1, const CQMobile* k2, int32_t code);
    // Particle ring at a field point (count n, life, particle kind, switch).
    void ExplosionAmPunkt(const CQMobile* kontext, const CQPunkt& punkt, int32_t n, int32_t leben,
                          int32_t art, bool schalter);
    // A fan of debris about a point: radius h, count n, lifetime, kind, fan
    // direction and speed, carried and side velocity, fast and extra flags.
    void ExplosionsTruemmer(const CQMobile* herkunft, const CQPunkt& punkt, double h, int32_t n,
                            int32_t leben, int32_t art, double richtung, double geschw,
                            double traegerRichtung, double traegerGeschw, double seitenRichtung,
                            double seitenGeschw, uint8_t schnell, uint8_t extra);

    // Debris speed and its spread at the distance from a body's centre;
    // both 0 for a body without radius or mass.
    void TruemmerTempo(const CQMobile* koerper, double abstand, double& tempo, double& spanne);

    // Zerlege stands in for the break-up: the body leaves the area (exodus)
    // and the result is true.
    bool Zerlege(uint32_t zerfall, CQAreaGrv* grv);
    void GravEnergieGrv(CQAreaGrv* grv);
    // The orbit sparkles of a craft; stands in and is only counted.
    void UmlaufPartikel(const CQMobile* mobil);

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

    // What the effects were asked for.
    struct Aufruf {
        int32_t lAnzahl = 0;
        uint32_t lId1 = 0;
        uint32_t lId2 = 0;
        int32_t lCode = 0;   // effect code, the count n at a point, the fast flag of debris
        CQPunkt ptPunkt;
        double dRadius = 0.0;  // debris radius
        int32_t lFolge = 0;    // number of the last call among all counted calls
        int32_t lMenge = 0;    // the count value n of debris
    };
    const Aufruf& GibStossExplosionen() const { return Stoss; }
    const Aufruf& GibExplosionenAmPunkt() const { return AmPunkt; }
    const Aufruf& GibTruemmer() const { return Truemmer; }
    const Aufruf& GibUmlaufPartikel() const { return Umlauf; }
    void LoescheAufrufe() {
        Stoss = AmPunkt = Truemmer = Umlauf = Aufruf();
        lFolge = 0;
    }

private:
    // The area's container while it has room for one more element.
    CQAnimCo* AnimMitPlatz() const;
    double NeuesR() const;
    // G of the area's physics, else of the area.
    double GravKonstante() const;

    CQTamerixArea* pArea = nullptr;  // not owned, not stored
    double dGeschw[kGeschwAnzahl] = {};
    Aufruf Stoss;
    Aufruf AmPunkt;
    Aufruf Truemmer;
    Aufruf Umlauf;
    int32_t lFolge = 0;
};
