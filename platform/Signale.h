#pragma once
// SIGTERM and SIGINT as a request to close the game window, so that the
// normal shutdown with its saves runs.

// Installs the handlers once; further calls change nothing. After the first
// signal the default action is back, so a second one ends the process.
void SgFangeBeendenSignale();

// True once one of the signals arrived.
bool SgIstBeendenAngefordert();

// Clears the request (tests).
void SgSetzeBeendenZurueck();

// Raises the request as a signal would (tests).
void SgFordereBeendenAn();
