#pragma once
// Built-in body types: the catalogue a body looks its type name up in.
// Stands in for the catalogue of the type definitions; holds a handful of
// records.

#include <cstdint>

#include "base/CQString.h"

struct CQDefAreaGrv {
    CQString sName;
    int32_t lTypus = 0;          // 0 asteroid, 1 planet, 2 gravitator, 3 megagrav
    int32_t lEbene = 400;        // drawing plane
    int32_t lLayer = 1003;
    int32_t lEcken = -1;         // corner count; negative: drawn at random
    int32_t lPeriode = 0;        // regeneration interval, frames; 0: drawn at random
    int32_t lSpurLaenge = 0;     // trace points
    int32_t lSpurWert2 = 0;
    double dDrehDx = 1111.1;     // radians per frame; 1111.1 or more: drawn at random
    double dRadius = 0.0;        // field units
    double dDichte = 0.0;
    double dTrefferEffekt = 0.0; // 0 or less: drawn at random
    double dZustand = 1.0;
    CQString sTextur;
    CQString sInfo1;
    CQString sInfo2;
};

// The record of the type name (exact match), or null.
const CQDefAreaGrv* FindeDefAreaGrv(const CQString& typName);
