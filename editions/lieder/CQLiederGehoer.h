#pragma once
// What the ear-training levels share: the target tone on the staff, the
// question circle "__?.1__" that compares the craft's tone with it, the
// note circles' listening tasks, and the OK, bonus and goal circles with
// the staff lines of the craft.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/CQString.h"
#include "editions/lieder/CQLiederRahmen.h"
#include "levels/CQLevelSpiel.h"

class CQZufall;

// The note index t, or the natural note above it when t names a flat or a
// sharp ("Bb", "Cis").
int32_t LiederNaturAb(int32_t t);
// The target's note text: t = von + a whole draw in bereich, its top taken
// as von + bereich - 1, then moved up past an accidental.
CQString LiederZiehZiel(CQZufall* ring, int32_t von, int32_t bereich);

// "AUFGABE.ANWEISUNGANMBL= <besitzer>, <ziel>, SETZ_INFO, 2, <text>".
void LiederInfo(CQLevelSpiel& level, const CQString& besitzer, const char* ziel, const CQString& text);
// "AUFGABE.ZIELKREIS= <besitzer>, <kreis>, <modus>" for each circle.
void LiederSchalte(CQLevelSpiel& level, const CQString& besitzer, const std::vector<LiederNote>& kreise,
                   const char* modus);
void LiederSchalte(CQLevelSpiel& level, const CQString& besitzer, const char* kreis, const char* modus);
// The question circle's order to the note circle named in its second info
// text: "AUFGABE.ZIELKREIS_IN_INFO2= __?.1__, __?.1__, <modus>".
void LiederFrageAnKreis(CQLevelSpiel& level, const char* modus);

// The target on the staff by besitzer, asked ("?1~" + ziel, then X from 50)
// or answered (the sound "Djjiieeeng", "1" + ziel, then X from 75).
void LiederZielGefragt(CQLevelSpiel& level, const char* besitzer, const CQString& ziel);
void LiederZielGeloest(CQLevelSpiel& level, const CQString& ziel);

// The question circle, off, its tone the target, and its tasks up to the
// jump to "_MARKE1_" when the craft's tone equals its own.
void LiederFrageKopf(CQLevelSpiel& level, const CQString& ziel);

// A note circle's tasks on entry: the craft inside, its info text
// "INNERHALB(<name>)", the question circle told the name.
void LiederHoerEintritt(CQLevelSpiel& level, const LiederNote& note);
// Then: the craft takes the circle's tone, the staff the target in its "1~"
// form; ohneLeer writes the later staff line without a blank after "=".
void LiederHoerTon(CQLevelSpiel& level, const LiederNote& note, const CQString& ziel, bool ohneLeer);
// The listening loop: mal times the tone and a wait of warten frames, the
// wait first when warteZuerst.
void LiederHoerSchleife(CQLevelSpiel& level, const LiederNote& note, int32_t mal, int32_t warten, bool warteZuerst);
// After the loop: the question circle off, the craft's info text
// "AUSSERHALB(<name>)".
void LiederHoerAus(CQLevelSpiel& level, const LiederNote& note);

// The OK circle at (30, -30), the bonus circle (size 30) at (bonusX,
// bonusY), the goal circle at (30, 30) that shows the target before the
// level ends, and the craft's three staff lines with the target asked.
void LiederGehoerSchluss(CQLevelSpiel& level, const CQString& ziel, int32_t bonusX, int32_t bonusY);
