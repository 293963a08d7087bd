#pragma once
// The craft a launch creates: the rocket "RAKETE" (type 1013) and the small
// probe "SATELLITKLEIN" (type 1019). Each fills a record the catalogue made.

class CQDefAreaMbl;

// Hull, fission plant without battery, one engine unit with its tank.
void BaueRakete(CQDefAreaMbl* def);
// Hull, fission plant with one battery cell; half the radar range factor.
void BaueSondeKlein(CQDefAreaMbl* def);
