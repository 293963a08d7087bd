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
// Starts the engine with that burn length unless it runs; off when not an.
void AfgbSchub(CQAreaMbl& m, bool an, int32_t laenge);
// The forward (rear) sector tests of a bearing, the plain ones or, with
// kegel, the cones about the nose (the tail).
bool AfgbSektorVorn(const CQAreaMbl& m, double winkel, bool kegel = false);
bool AfgbSektorHinten(const CQAreaMbl& m, double winkel, bool kegel = false);
