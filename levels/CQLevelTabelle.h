#pragma once
// One row of an edition's table of built-in levels: the level number, its
// score values and its fill function. Both editions with a level pack keep
// their levels in such a table.

#include <cstddef>
#include <cstdint>

#include "levels/CQLevelSpiel.h"

struct CQLevelZeile {
    int32_t Nummer;
    int32_t BasisPunkte;
    double TankReferenz;  // percent
    bool NurWelt;         // the end level: no score values
    CQLevelSpiel::FuellFunktion Fuelle;  // null: no script, as for an unknown number
};

// The row of the number among anzahl rows, or null.
inline const CQLevelZeile* FindeLevelZeile(const CQLevelZeile* zeilen, std::size_t anzahl, int32_t nummer) {
    for (std::size_t i = 0; i < anzahl; ++i)
        if (zeilen[i].Nummer == nummer) return &zeilen[i];
    return nullptr;
}
