#pragma once
// Explosion manager of a play area; the effects join with the bodies. Until
// then the effect calls are only counted, with the last call's arguments.

#include <cstdint>

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"

class CQAreaGrv;
class CQAreaKug;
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

    // Effects of celestial bodies. Zerlege stands in for the break-up: the
    // body leaves the area (exodus) and the result is true. The others stand
    // in for their effects and do nothing.
    bool Zerlege(uint32_t zerfall, CQAreaGrv* grv);
    void Implosion(CQAreaGrv* grv, bool exodusion);
    void Explosion(CQAreaGrv* grv);
    void TrefferGrv(CQAreaGrv* grv, CQAreaKug* kug, double energie);
    void GravEnergieGrv(CQAreaGrv* grv);
    // Effects of a craft: the implosion flash, the explosion and the orbit
    // sparkles; they stand in and are only counted.
    void ExplosionFI(const CQMobile* mobil);
    void ExplosionFE(const CQMobile* mobil);
    void UmlaufPartikel(const CQMobile* mobil);
    // The impact on a craft of the projectile with the energy; stands in
    // and is only counted.
    void TrefferMbl(const CQMobile* mobil, const CQAreaKug* kug, double energie);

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
        double dEnergie = 0.0; // impact energy
    };
    const Aufruf& GibStossExplosionen() const { return Stoss; }
    const Aufruf& GibExplosionenAmPunkt() const { return AmPunkt; }
    const Aufruf& GibTruemmer() const { return Truemmer; }
    const Aufruf& GibImplosionenMbl() const { return ImplosionMbl; }
    const Aufruf& GibExplosionenMbl() const { return ExplosionMbl; }
    const Aufruf& GibUmlaufPartikel() const { return Umlauf; }
    const Aufruf& GibTrefferMbl() const { return Einschlag; }
    void LoescheAufrufe() {
        Stoss = AmPunkt = Truemmer = ImplosionMbl = ExplosionMbl = Umlauf = Einschlag = Aufruf();
        lFolge = 0;
    }

private:
    CQTamerixArea* pArea = nullptr;  // not owned, not stored
    double dGeschw[kGeschwAnzahl] = {};
    Aufruf Stoss;
    Aufruf AmPunkt;
    Aufruf Truemmer;
    Aufruf ImplosionMbl;
    Aufruf ExplosionMbl;
    Aufruf Umlauf;
    Aufruf Einschlag;
    int32_t lFolge = 0;
};
