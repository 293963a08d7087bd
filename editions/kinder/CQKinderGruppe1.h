#pragma once
// What the scripts of level group 1 share beyond the frame of every level.

#include <cstdint>
#include <initializer_list>

#include "levels/CQLevelSpiel.h"

namespace KinderGruppe1 {

constexpr int32_t kSpielZeit = 22500;   // frames, 15 minutes
constexpr int32_t kTastenHilfeBis = 4;  // level starts in this run
constexpr const char* kAlleZielkreise = "@_LVLFTG_ALLE_ZIELKREISE_FERTIG";
constexpr const char* kAlleBuchstabenkreise = "@_LVLFTG_ALLE_BUCHSTABENZIELKREISE_FERTIG";

// The further hints of K1 to K8: at the end of the play time, every 50005
// frames.
void WeitereHinweise(CQLevelSpiel& level, const char* kuerzel);
// The task dialog at frame 2, every 50005 frames, key help of form A.
void Aufgabe(CQLevelSpiel& level, const char* kuerzel, std::initializer_list<const char*> hinweise);

}  // namespace KinderGruppe1
