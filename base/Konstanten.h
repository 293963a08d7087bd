#pragma once
// Program-wide constants: the data folders below the working directory
// (without a trailing slash; a file below one is "%s/%s"), the edition
// string, the point constants and some precomputed reals.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"

extern const CQString SaveOrdner;         // "./Save"
extern const CQString FontsOrdner;        // "./Fonts"
extern const CQString KlangOrdner;        // "./Klang"
extern const CQString TexturenOrdner;     // "./Texturen"
extern const CQString FilmUndBildOrdner;  // "./FilmUndBild"
extern const CQString IniOrdner;          // "./Ini"
extern const CQString LvlOrdner;          // "./Lvl"
extern const CQString TxtOrdner;          // "./Txt"

// Save extension and options-file suffix; "tx3q" for the children's edition,
// an edition sets its own at start.
extern CQString EditionsKuerzel;
// Extension of the number-coded level files.
extern const CQString LevelEndung;
// Default craft type of the player's vehicle.
extern const CQString AreaMobilTyp;
// Written only by the program entry, from /LvlName= and /Sprache= or /Lang=.
extern CQString StartLevelName;
extern CQString StartSprache;
// Level-end picture: file name, then colour values (file|r,g,b,a,mr,mg,mb).
extern const CQString LevelEndeBild;

extern const CQPkt NullPkt;
extern const CQPunkt NullPunkt;
// Marks a point as not set: x = y = -1.
extern const CQPunkt KeinPunkt;

// One frame of the game, ms; everything is counted in these frames.
constexpr double FrameDauer = 40.0;
// Frames a second at that period.
constexpr int32_t FramesJeSekunde = 25;
static_assert(FramesJeSekunde * FrameDauer == 1000.0, "whole frames a second");

extern const double Wurzel2;           // sqrt(2)
extern const double EinsDurchWurzel2;  // 1 / sqrt(2)
extern const double KubikWurzel3;      // cube root of 3
extern const double Quadrat300;        // 300^2, square of the default speed of light
extern const double KugelVolumen15;    // volume of a sphere of radius 1.5
