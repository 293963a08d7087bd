#pragma once
// Stands in for a craft's engine: a running switch, the acceleration and
// thrust as the caller sets them, a thrust factor of 1, its own condition
// and mass, the full-thrust values the craft's equipment reads, and the tank
// it owns.

#include <cstdint>

#include "base/CQObjekt.h"

class CQAreaMbl;
class CQAreaMblTank;

class CQAreaMblTreibWerk : public CQObjekt {
public:
    CQAreaMblTreibWerk();
    explicit CQAreaMblTreibWerk(CQAreaMbl* mobil);
    ~CQAreaMblTreibWerk() override;
    CQAreaMblTreibWerk(const CQAreaMblTreibWerk&) = delete;
    CQAreaMblTreibWerk& operator=(const CQAreaMblTreibWerk&) = delete;

    // Running switch, condition, mass, the full-thrust values, then the
    // tank as an owned part.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // Back reference, passed on to the tank.
    void SetzeAreaMbl(CQAreaMbl* mobil);
    CQAreaMbl* GibAreaMbl() const { return pMobil; }

    void Starte() { bLaeuft = 1; }
    void Aus() { bLaeuft = 0; }
    bool IstAn() const { return bLaeuft != 0; }

    // Field units per frame squared.
    double GibBeschleunigung() const { return dBeschleunigung; }
    void SetzeBeschleunigung(double a) { dBeschleunigung = a; }
    // Divided by the craft's mass it gives the thrust acceleration.
    double GibSchub() const { return dSchub; }
    void SetzeSchub(double schub) { dSchub = schub; }
    // Boost from the battery; without a battery 1.
    double SchubFaktor() const;

    // The engine's own condition.
    double GibTreibWerkZustand() const { return dZustand; }
    // 1.0 for engine and tank cells while the craft takes no damage; else
    // the engine condition (above 0.01) changes by the step, held in
    // [0.01, 1], and the tank takes the same step.
    void AendereTreibWerkZustand(double schritt);
    void SetzeTreibWerkZustand(double zustand) { dZustand = zustand; }
    // Mean of the own condition and the tank's mean cell condition.
    double GibMittlererZustand() const;

    // The engine alone, without its tank.
    double GibMasse() const { return dMasse; }
    void SetzeMasse(double masse) { dMasse = masse; }

    // Full thrust: efficiency, largest flow (mass per frame) and exhaust
    // speed (field units per frame); the force at full thrust.
    double GibWirkungsGrad() const { return dWirkungsGrad; }
    double GibMaxFluss() const { return dMaxFluss; }
    double GibAusstossGeschw() const { return dAusstossGeschw; }
    void SetzeVollSchub(double wirkungsGrad, double maxFluss, double ausstossGeschw);
    double GibReserve() const { return dReserve; }
    void SetzeReserve(double reserve) { dReserve = reserve; }

    // Owned; setting deletes the old tank.
    CQAreaMblTank* GibTank() const { return pTank; }
    void SetzeTank(CQAreaMblTank* tank);

private:
    CQAreaMbl* pMobil = nullptr;     // not owned, not stored
    CQAreaMblTank* pTank = nullptr;  // owned
    double dBeschleunigung = 0.0;
    double dSchub = 0.0;
    double dZustand = 1.0;
    double dMasse = 0.0;
    double dWirkungsGrad = 0.0;
    double dMaxFluss = 0.0;
    double dAusstossGeschw = 0.0;
    double dReserve = 0.0;
    uint8_t bLaeuft = 0;
};
