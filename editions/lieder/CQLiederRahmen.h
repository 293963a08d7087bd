#pragma once
// What every script of the song levels shares: the header, the task dialog
// with its greeting and key help, the closing dialogs, the play field, the
// note circles with their tasks, the OK, bonus and goal circles, the staff
// lines and the craft's loadout; and the draw of the circles' places.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/CQString.h"
#include "levels/CQLevelSpiel.h"

class CQZufall;

// The definitions and "[LEVEL]" up to the completion line; levels 1 to 10
// chain by "TamerixLevel_KK<n + 1>", level 10 to the end level.
void LiederKopf(CQLevelSpiel& level, int32_t nummer);

// "DIALOG(Aufgabe::Tamerix::Level::KK<n>, 1, 50005)", "PAUSE", the greeting,
// the level's hints, the key help while fewer than 4 level starts are
// counted, "DIALOG()".
void LiederAufgabenDialog(CQLevelSpiel& level, int32_t nummer, std::initializer_list<const char*> hinweise);

// Both repeat questions and the "[]" that closes the header section.
void LiederSchlussDialoge(CQLevelSpiel& level);

// "[SPIELFELD]" to its closing "[]", with the level's background and the
// craft's start point (the text after "AREAMOBILSTARTPK= ").
void LiederSpielfeld(CQLevelSpiel& level, int32_t nummer, const CQString& startPunkt);

// Whether the world has a music list with a note player: only then are
// circles and staff written.
bool LiederMitNoten(const CQLevelSpiel& level);

// A note of a level: circle name "Note<k>(<name>)" and note text with octave.
struct LiederNote {
    CQString Name;
    CQString Text;
};
// The natural notes of indices von..bis in order (flats and sharps skipped),
// named with their running number from 0.
std::vector<LiederNote> LiederNaturNoten(int32_t von, int32_t bis);

// A resting circle: "MOBIL.ZIELKREIS<groesse>= 0, <name>, %0, <0, %x, %y,
// 0.0, EIN|AUS".
void LiederRuhenderKreis(CQLevelSpiel& level, int32_t groesse, const char* name, int32_t x, int32_t y, bool ein);
// The note tasks of a circle: wait inside, play, "Diingg2", 12 frames, add to
// the melody, repeat value + 19.
void LiederNotenAufgaben(CQLevelSpiel& level, const LiederNote& note);
// The circle off, finished and gone.
void LiederKreisEnde(CQLevelSpiel& level, const char* name);

// The OK, bonus and goal circles of levels 1 to 4, at the bottom of the field.
void LiederStandardKreise(CQLevelSpiel& level);

// The two staff lines: the melody with its marks, then "X" from start value
// zweiterStart, both with the window's staff values.
void LiederNotenLinien(CQLevelSpiel& level, const char* melodie, int32_t stufe, int32_t zweiterStart);

// "[]" after the loadout of both tanks and the craft's traces.
void LiederRuestung(CQLevelSpiel& level, int32_t wohinPunkte);

// Places in percent of the field, drawn from the ring: x in -40..40 and y
// in -30..25, each new one at least 3 away from every earlier in x and in
// y. A ring that jams the draw would repeat forever: after one ring cycle
// of candidates the places are laid anew on a grid, x = -40 + 6 i and
// y = -30 + 4 j with i and j permutations drawn from the ring (at most 14).
struct LiederOrt {
    int32_t X;
    int32_t Y;
};
std::vector<LiederOrt> LiederOrte(CQZufall* ring, int32_t anzahl);
// Candidates drawn before the grid is laid.
constexpr int32_t kLiederOrtVersuche = 1200;
