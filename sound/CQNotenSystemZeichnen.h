#pragma once
// The note staff of the music list with the melody's notes.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQTamerixWelt;
class CQTxMusik;

// Draws the staff of takte bars of schlaege beats, lines schrittweite
// pixels apart, at punkt (x and y 0 with a height above 0: centred in the
// window, top line at that height), with the melody's notes, and counts
// them into the music list's NotenZahl. On the game frames that are a
// multiple of wiederholung the marked notes are queued as show-note
// commands at their heads. Without bars, beats or step width it draws and
// counts nothing.
void ZeichneNotenSystem(CQTxMusik* musik, CQTamerixWelt* welt, const CQPunkt& punkt,
                        int32_t takte, int32_t schlaege, double schrittweite,
                        const CQString& melodie, int32_t wiederholung);

// One token of a melody text: "!" or "?", a duration digit, the prefixes
// "_", "-", "/", "~" and the note name ("P" a rest).
struct CQNotenToken {
    char Marke = 0;        // '!', '?' or 0
    int32_t Dauer = 1;     // 1, 2, 4, 8 ...; missing or 0 gives 1
    bool Versteckt = false;  // "_": not drawn
    bool Grau = false;       // "-" or "~": head in colour 3
    char Zeichen = 0;        // the last of "-", "/", "~", handed on
    const char* Name = "";   // into the melody text
    int32_t NamenLaenge = 0;
};

// Reads the token of text[anfang, ende), leading blanks skipped.
CQNotenToken LiesNotenToken(const char* anfang, const char* ende);
