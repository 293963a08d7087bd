#pragma once
// Failures the player must be told of: a save that could not be written.

#include <string>

#include "base/CQString.h"

class CQTamerixWelt;

// The line goes to the world's message log and, after "Tamerix3: ", to
// standard error.
void MeldeFehler(CQTamerixWelt& welt, const CQString& zeile);

// A save or the options file that could not be written (was: what, as
// "Spielstand 'name'"): the status overlay shows it, "Warnung" plays, and
// the reason goes where MeldeFehler writes. Refused saves are not failures:
// they keep the last good file on purpose.
void MeldeSpeicherFehler(CQTamerixWelt& welt, const CQString& was, const std::string& grund);
