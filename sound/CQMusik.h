#pragma once
// The note instrument: 98 note samples in two banks of 49 notes, A 220 Hz
// to A 3520 Hz, played by note index. It loads no samples, so the bank is
// never ready and every note stays silent.

#include <cstdint>

#include "base/CQString.h"
#include "sound/CQKrachVrw.h"

class CQMusik : public CQKrachVrw {
public:
    CQMusik() { KlassenName = "CQMusik"; }
    explicit CQMusik(const CQString& instrumentName);

    // Plays note index (0..97) when the bank is ready; the arguments are
    // not changed.
    void SpielNote(const int32_t& index, const bool& neuStart, const bool& nurWennStill);
    // Number of loaded note sounds.
    int32_t GibTonZahl() const { return 0; }

    bool Bereit = false;       // the sample bank is usable
    CQString InstrumentName;
};

// Note index of a note name: 0..48 first bank, "$" in front for the second
// bank (49..97); 98, or 147 with the marker, for a name that is no note.
int32_t NotenIndex(const CQString& name);

// The music list's instrument when its note bank is loaded, else none
// (also for no music list).
CQMusik* GeladenesInstrument(const CQTxMusik* musik);
