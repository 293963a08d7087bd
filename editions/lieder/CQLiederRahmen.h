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

class CQStartFreiraum;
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

// The header, the task dialog with the level's hints, the closing dialogs,
// the play field and "[OBJEKTE]"; then LiederMitNoten.
bool LiederBisObjekte(CQLevelSpiel& level, int32_t nummer, std::initializer_list<const char*> hinweise,
                      const char* startPunkt);

// A note of a level: circle name "Note<k>(<name>)" and note text with octave.
struct LiederNote {
    CQString Name;
    CQString Text;
    int32_t Index = 0;  // the note player's
};
// The natural notes of indices von..bis in order (flats and sharps skipped),
// named with their running number from erste.
std::vector<LiederNote> LiederNaturNoten(int32_t von, int32_t bis, int32_t erste = 0);

// A resting circle: "MOBIL.ZIELKREIS<groesse>= 0, <name>, %0, <0, %x, %y,
// 0.0, EIN|AUS".
void LiederRuhenderKreis(CQLevelSpiel& level, int32_t groesse, const char* name, int32_t x, int32_t y, bool ein);
// A moving circle, switched on: "MOBIL.ZIELKREIS<groesse>= 0, <name>,
// %<tempo>, <richtung>, %x, %y, 0.0, EIN" (tempo with two decimals).
void LiederBewegterKreis(CQLevelSpiel& level, int32_t groesse, const char* name, double tempo, int32_t richtung,
                         int32_t x, int32_t y);
// The note tasks of a circle: wait inside, play, "Diingg2", 12 frames, add to
// the melody, repeat value + 19.
void LiederNotenAufgaben(CQLevelSpiel& level, const LiederNote& note);
// Their first four (up to the 12 frames) and their last two.
void LiederNotenKlang(CQLevelSpiel& level, const LiederNote& note);
void LiederNotenMelodie(CQLevelSpiel& level, const LiederNote& note, int32_t wiederholung);
// The circle off, finished and gone.
void LiederKreisEnde(CQLevelSpiel& level, const char* name);

// The OK circle at (x, y), off; eigene are its tasks before its wait for
// the craft, which switches on the bonus and the goal circle.
void LiederOkKreis(CQLevelSpiel& level, int32_t x, int32_t y, const std::vector<CQString>& eigene);
// The goal circle at (x, y), off; eigene are its tasks between the craft's
// entry and the level's end.
void LiederZielKreis(CQLevelSpiel& level, int32_t x, int32_t y, const std::vector<CQString>& eigene);
// The OK, bonus and goal circles of levels 1 to 4, at the bottom of the field;
// okEigene are the OK circle's tasks before its wait for the craft.
void LiederStandardKreise(CQLevelSpiel& level, const std::vector<CQString>& okEigene = {});

// A staff line: anfang (up to the melody text), then the window's staff
// values around 4, stufe, 0, 0; the line, or the line appended.
CQString LiederNotenText(const CQLevelSpiel& level, const CQString& anfang, int32_t stufe);
void LiederNotenZeile(CQLevelSpiel& level, const CQString& anfang, int32_t stufe);

// The two staff lines: the melody with its marks, then "X" from start value
// zweiterStart, both with the window's staff values.
void LiederNotenLinien(CQLevelSpiel& level, const char* melodie, int32_t stufe, int32_t zweiterStart);

// "[]" after the loadout of both tanks and the craft's traces.
void LiederRuestung(CQLevelSpiel& level, int32_t wohinPunkte);

// Places in percent of the field, drawn from the ring: x in -40..40 and y
// in -30..25, each new one at least 3 away from every earlier in x and in
// y, and none where the start keeps room for the player's craft. A ring that jams the
// draw would repeat forever: after one ring cycle of candidates the places
// are laid anew on a grid, x = -40 + 6 i and y = -30 + 4 j with i and j
// permutations drawn from the ring (at most 14); a grid place on the start
// trades its row with one that leaves both clear.
struct LiederOrt {
    int32_t X;
    int32_t Y;
};
std::vector<LiederOrt> LiederOrte(CQZufall* ring, int32_t anzahl, const CQStartFreiraum& start);
// The radius of the note circles of size 30 that most levels place, field
// units (those of size 25 are smaller).
constexpr double kLiederKreisRadius = 30.3;
// Candidates drawn before the grid is laid.
constexpr int32_t kLiederOrtVersuche = 1200;
