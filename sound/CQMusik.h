#pragma once
// The note instrument: 98 note samples in two banks of 49 notes, A 220 Hz
// to A 3520 Hz, played by note index. It stands in for the samples: it
// loads none and notes the indices it is asked to play while its bank is
// ready and holds them.

#include <cstdint>
#include <vector>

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
    int32_t GibTonZahl() const { return TonZahl; }

    static constexpr int32_t BankGroesse = 98;

    bool Bereit = false;       // the sample bank is usable
    uint8_t Ein = 0;           // note circles sound only while on
    int32_t TonZahl = 0;       // loaded note sounds, at most BankGroesse
    CQString InstrumentName;
    std::vector<int32_t> Gespielt;  // indices played, oldest first
};

// Note index of a note name: 0..48 first bank, "$" in front for the second
// bank (49..97); 98, or 147 with the marker, for a name that is no note.
int32_t NotenIndex(const CQString& name);

// Merges the notes of the text into the player's melody text. It stands in
// for parsing the notes: the text is appended, after a "," when the melody
// is not empty. Nothing without player.
void NotenZerlegen(CQTxMusik* musik, const CQString& noten);

// The music list's instrument when its note bank is loaded, else none
// (also for no music list).
CQMusik* GeladenesInstrument(const CQTxMusik* musik);
