#pragma once
// Failures the player must be told of: a save that could not be written and
// a level that cannot start.

#include <string>

#include "base/CQString.h"

class CQLevelLeser;
class CQTamerixWelt;

// Set by every level start: true when the level that /LvlName= named could
// not start, so that the program, which then ends, leaves with exit code 3.
// A level of the running game that cannot start leaves it false.
extern bool LevelStartFehler;

// The line goes to the world's message log and, after "Tamerix3: ", to
// standard error.
void MeldeFehler(CQTamerixWelt& welt, const CQString& zeile);

// A save or the options file that could not be written (was: what, as
// "Spielstand 'name'"): the status overlay shows it, "Warnung" plays, and
// the reason goes where MeldeFehler writes. Refused saves are not failures:
// they keep the last good file on purpose.
void MeldeSpeicherFehler(CQTamerixWelt& welt, const CQString& was, const std::string& grund);

// Why a level could not start: leser is the reader the start used (null
// when the name was refused), gelesen whether it had read its lines or file
// before building the level, namen the three level-file names tried (empty
// when none was).
CQString LevelFehlerGrund(const CQLevelLeser* leser, bool gelesen, const CQString namen[3]);
