#pragma once
// What the flight, fight and evasion steps ask of the craft they fly.

#include <cstdint>

class CQAreaMbl;
class CQAreaMblTank;
class CQMobile;

// The next random share (0 ... 100) of the world's ring; 0 without one.
double AfgbZufallsAnteil(const CQMobile& m);
// Content share of a tank; a missing or empty tank counts 0.
double AfgbFuellung(const CQAreaMblTank* tank);
// The enemy the body's nearby-object list notes; 0 for none.
uint32_t AfgbNotierterFeind(const CQMobile& m);
// Switches a running engine off at once.
void AfgbTreibWerkAus(CQAreaMbl& m);
