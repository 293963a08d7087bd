#pragma once
// The program entry every edition calls from its main: command line,
// start-up confirmation, game window, the 40 ms frame loop and shutdown.

#include <cstdint>

#include "base/CQString.h"

namespace sf {
class RenderWindow;
}
class CQEdition;
class CQTamerixWelt;
class CQZeit;

// Process-wide values of the entry. The level name and the language code
// of the command line live in StartLevelName and StartSprache (Konstanten.h).
extern int32_t FilmAb;             // film frame step of /FilmAb=; 0 = none given
extern CQTamerixWelt* Welt;        // the world while it exists, else null
extern bool BeendenAngefordert;    // the world step asked to end the loop

// What the command line asks for.
struct CQStartWerte {
    bool VollBild = true;
    int32_t FilmAb = 0;
    int32_t FilmBreite = 0;        // window size for film recording, pixels
    int32_t FilmHoehe = 0;
    CQString LvlName;
    CQString SprachCode;           // "de", "en", "fr", or empty when not given
};

struct CQFensterPlatz {
    int32_t x = 0;
    int32_t y = 0;
};

// The 4:3 film window on a screen of the given size: as high as the screen
// less 40 pixels, unless the screen is narrower than that.
void FilmFensterGroesse(int32_t bildschirmBreite, int32_t bildschirmHoehe, int32_t& breite,
                        int32_t& hoehe);

// The log's file name in the working folder: the program's name with ".log"
// ("Tamerix3.log" without a name), so that editions started side by side
// keep their own.
CQString LogName(const char* programmPfad);

// Reads the switches of the arguments 1 to anzahl - 1 (argument 0 is the
// program path). The screen size is used only to size the film window.
CQStartWerte LeseKommandoZeile(int anzahl, const char* const* argumente,
                               int32_t bildschirmBreite, int32_t bildschirmHoehe);

// The start values of the edition: those of the command line, or, for an
// edition that reads none, full screen and nothing else.
CQStartWerte StartWerte(const CQEdition& edition, int anzahl, const char* const* argumente,
                        int32_t bildschirmBreite, int32_t bildschirmHoehe);

// The text the user must confirm; empty when nothing needs confirming. A
// missing language code becomes "de" here.
CQString BestaetigungsText(CQStartWerte& werte);

// Where a window that is not full screen goes: centred above a 40-pixel bar
// while filming, else near the lower right corner.
CQFensterPlatz FensterPlatz(int32_t filmAb, int32_t bildschirmBreite, int32_t bildschirmHoehe,
                            int32_t breite, int32_t hoehe);

// One pass of the frame loop: the window's events, the world's step, the
// wait for the rest of the frame with its slack fed to the current play
// field as its load, and the drawing. On the first pass (erster, then
// cleared) the mouse is shown. True when the world's step asked to end.
bool LaufeFrame(CQZeit& zeit, sf::RenderWindow& fenster, CQTamerixWelt& welt, bool& erster);

// Runs the game under the edition and returns the exit code: 0 after a
// normal end, 1 without a display, 2 when the start-up confirmation is
// cancelled, 3 when the game ended because a level could not start (0 for
// an edition that reads no command line).
int TamerixStart(int anzahl, char** argumente, const CQEdition& edition);
