#pragma once
// Where a saved game lives. Player names come from the keyboard and from
// file names, save names from the keyboard: every part passes one
// sanitiser before it becomes part of a path, so nothing is written outside
// the save folder. Stored names (titles, the player name) stay as typed.

#include <cstdint>

#include "base/CQString.h"

// Longest name part in a path, bytes.
constexpr int32_t MaxNamensTeil = 120;

// A part that needs no cleaning stays as it is. Otherwise "/", "\" and the
// bytes below 0x20 and 0x7F become "_", a leading "." gets a "_" in front,
// the result is cut to MaxNamensTeil - 9 bytes and gets "~" and eight hex
// digits of a hash of the original part, so that two parts that clean alike
// still give two names. Bytes from 0x80 (Windows-1252 letters) stay. A part
// that already ends in such a mark counts as needing cleaning: no name as
// typed meets a cleaned one, so a cleaned name given again gets a second mark.
CQString SichererNamensTeil(const CQString& teil);

// "./Save/" + player + "#" + name + "." + extension, each part sanitised.
CQString SpeicherPfad(const CQString& spieler, const CQString& name, const CQString& endung);

// The same for a save name as the world hands it on: "player#name" splits
// at its first "#"; a name without "#" (the quick-save) gives
// "./Save/" + name + "." + extension.
CQString SpeicherPfad(const CQString& spielName, const CQString& endung);
