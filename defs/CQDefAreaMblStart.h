#pragma once
// The craft a launch creates: the rocket "RAKETE" (type 1013) and the small
// probe "SATELLITKLEIN" (type 1019).

#include "defs/CQDefAreaMbl.h"

// Hull, fission plant without battery, one engine unit with its tank.
CQDefAreaMbl DefRakete();
// Hull, fission plant with one battery cell, half the radar energy.
CQDefAreaMbl DefSondeKlein();
