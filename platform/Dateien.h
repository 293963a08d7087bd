#pragma once
// File services as the game expects them from the Windows C runtime: the kind
// of a path, file times, and the wildcard search of a folder.

#include <ctime>
#include <string>
#include <vector>

enum class PfDateiArt { Fehlt, Datei, Ordner, Anderes };

// What the path names; a path that cannot be examined counts as missing.
PfDateiArt PfGibDateiArt(const char* pfad);

// True when the path names a regular file that opens for reading. Opened
// without blocking, so a FIFO cannot hang the caller, and closed at once.
bool PfIstLesbareDatei(const char* pfad);

enum class PfZeitArt { Erstellt, Zugriff, Geaendert };

// Opens the regular file read-only and reads one of its times. False when it
// cannot be opened or its status cannot be read. The creation time is the
// birth time where the file system keeps one, else the time of the last
// status change (the nearest that Linux offers).
bool PfDateiZeit(const char* pfad, PfZeitArt art, std::time_t& zeit);

// Wildcard match of a whole name: "*" any run of characters, "?" exactly one.
// Case-blind for A to Z only, as the Windows search that this stands in for;
// the game builds its save patterns itself and expects them to match in any
// case.
bool PfPasstMuster(const char* name, const char* muster);

// Names of the entries of the pattern's folder whose name matches its last
// part (wildcards only there). "." and ".." are left out. Sorted case-blind
// by name, ties bytewise. Empty when the folder cannot be read.
std::vector<std::string> PfSucheDateien(const char* muster);

// Creates the folder and any missing folders above it (mode 0777 less the
// umask). True when the path names a folder afterwards, also when it was
// there already; false when it cannot be made or something else is in the
// way.
bool PfErstelleOrdner(const char* pfad);

// Renames the file to the new path, replacing a file of that name. False
// when it cannot (the file then keeps its name).
bool PfBenenneUm(const char* alt, const char* neu);
