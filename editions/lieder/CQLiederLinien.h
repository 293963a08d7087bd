#pragma once
// The staff of levels 8 to 10: lines of the player's craft, each with the
// window's staff values, and the window they come from.

#include <cstdint>

#include "levels/CQLevelSpiel.h"

struct LiederFenster {
    double Breite = 0.0;
    double Hoehe = 0.0;
    double Abstand = 0.0;  // line spacing, 0.025 of the height
    double Versatz = 0.0;  // staff offset, 0.09 of the height
};
LiederFenster LiederFensterVon(const CQLevelSpiel& level);

// "AUFGABE.SPIELNOTEN= <kopf>, <spacing>, 4, 2, 0, 0, <offset>".
void LiederStaffZeile(CQLevelSpiel& level, const char* kopf);
// The melody from start value 1, a wait of 5, then "X" from zweiterStart.
void LiederStaff(CQLevelSpiel& level, const char* melodie, int32_t zweiterStart);

// A bonus circle, switched off: on entry its points and "WaffeLaden", then
// off, finished and gone.
void LiederBonusKreis(CQLevelSpiel& level, int32_t groesse, const char* name, int32_t x, int32_t y, int32_t punkte);
