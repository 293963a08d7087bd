#pragma once
// The engine of a craft. Stands in for the full engine: a running switch,
// the current acceleration and the thrust as the caller sets them, and a
// thrust factor of 1.

#include <cstdint>

class CQAreaMblTreibWerk {
public:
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

private:
    double dBeschleunigung = 0.0;
    double dSchub = 0.0;
    uint8_t bLaeuft = 0;
};
