#pragma once
// The motion of gathered bodies for the pair passes on arrays: position and
// velocity, one array per component, and the speed, exact once taken, else
// a bound that needs no root.

#include <cstddef>
#include <vector>

class CQMobile;

class CQFeldBewegung {
protected:
    // The upper speed bound grows by each impulse's length and this share,
    // which covers the rounding of the components and of the length.
    static constexpr double kObenZuschlag = 1e-12;

    void LeereBewegung();
    // Appends one body at rest.
    void NeueBewegung();
    // Body i's motion from m; true when m's exact speed was at hand.
    bool LiesBewegung(size_t i, const CQMobile& m);
    // Velocity and exact speed again, after m's own routine changed them.
    void LiesGeschwindigkeit(size_t i, const CQMobile& m);
    // The exact speed of body i from its components, as the body computes it.
    double RechneGeschwindigkeit(size_t i);

    std::vector<double> x, y, vx, vy;
    std::vector<double> geschw;      // the exact speed once taken
    std::vector<double> geschwOben;  // never below the exact speed
};
