#pragma once
// The game's log: a text file that takes what the terminal should not show,
// SFML's own warnings first of all.

// Opens the file at pfad (emptied first) and sends SFML's error stream
// there from now on. False, with the stream left as it was, when the file
// cannot be opened. A log already open is closed first.
bool LgOeffne(const char* pfad);

// One line into the log; nothing while none is open.
void LgZeile(const char* text);

// The path of the open log, or an empty text.
const char* LgPfad();

// SFML's error stream back to the terminal and the file closed.
void LgSchliesse();
