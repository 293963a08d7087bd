#pragma once
// Stands in for the online list's table fetch: the server never answers, so
// no lines come back.

#include <cstdint>
#include <vector>

#include "base/CQString.h"

class CQTamerixInet {
public:
    // Appends at most anzahl formatted lines of the list around the player
    // name; 1 when rows came back, else 0. The stand-in returns 0.
    static int32_t HoleHighScoreTabelle(std::vector<CQString>& zeilen, int32_t anzahl,
                                        const CQString& name);
};
