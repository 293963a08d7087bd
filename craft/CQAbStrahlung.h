#pragma once
// Radiation cooling of a hot craft part (power plant, engine).

class CQAreaMbl;

struct AbStrahlung {
    double dWaermeKapazitaet = 0.0;  // 0: the energy itself is the change of temperature
    double dFlaeche = 0.0;           // radiating area
    double dKuehlGrenze = 0.0;       // largest share of the temperature lost per frame
    double dAnteilAussen = 0.0;      // share radiated into space
    double dAnteilMbl = 0.0;         // share of the excess over the craft passed to the craft
};

// One frame: the part at temperature t radiates into space, then passes heat
// to its craft while hotter than the craft. False (nothing changed) where
// the area has no radiation constant.
bool StrahleAb(double& t, const AbStrahlung& s, CQAreaMbl* mbl);
