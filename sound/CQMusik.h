#pragma once
// The note instrument: 98 note samples in two banks of the same 49 notes,
// A 220 Hz to A 3520 Hz, played by note index; sound i of the holder is
// note i. "Klavier" loads the piano samples, any other name the sine ones.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/CQString.h"
#include "base/Geometrie.h"
#include "sound/CQKrachVrw.h"

class CQTamerixWelt;

class CQMusik : public CQKrachVrw {
public:
    // The piano.
    CQMusik();
    explicit CQMusik(const CQString& instrumentName);
    ~CQMusik() override;

    // Class name, flags and the frequency table; the edition may replace it
    // (CQEdition::InitMusik), the engine's own form is StandardInit.
    void Init();
    void StandardInit();
    // Finds the note samples below "./Klang/_QTon/" for the instrument
    // name, a pitched sine reference for a note whose own file is missing
    // or does not open; each note's file is decoded when it first sounds.
    void LadeTonBank(const CQString& instrumentName);

    // Plays note index (0..97) when the bank is ready, its samples decoded
    // first when it has not sounded before; the arguments are not changed.
    void SpielNote(const int32_t& index, const bool& neuStart, const bool& nurWennStill);
    // Number of note sounds (a note that failed to load keeps its place as
    // a sound that plays nothing).
    int32_t GibTonZahl() const { return static_cast<int32_t>(Klaenge.size()); }

    static constexpr int32_t BankGroesse = 98;

    std::unique_ptr<sf::SoundBuffer> PruefPuffer;  // the check sample
    std::unique_ptr<sf::Sound> PruefKlang;         // declared after its buffer
    bool Bereit = true;        // the sample bank is usable
    bool IstSinus = false;
    bool IstKlavier = true;
    uint8_t Ein = 0;           // note circles sound only while on
    std::vector<float> Frequenzen;  // Hz per note index
    CQString InstrumentName;
};

// Note index of a note name: 0..48 first bank, "$" in front for the second
// bank (49..97); 98, or 147 with the marker, for a name that is no note.
int32_t NotenIndex(const CQString& name);

// German name of a note index of either bank ("A", "Bb", "H", "C", "Cis",
// ...), empty outside 0..97.
CQString NotenName(const int32_t& index);
// The name with the octave digit, which changes at the A's: none below
// position 24 of the bank, "2", "3", then "4" at 48 ("A2", "C2", "A4").
CQString NotenNameMitOktave(const int32_t& index);

// Vertical place of a note name on the staff: (18 - natural steps) times
// the spacing; a name that is no note gives -34 times the spacing.
double NotenHoehe(const CQString& name, const double& abstand);

// Fills the first marked note of the melody ("!", or a "?" before it) with
// the note text, or appends ", " and it when no "!" is left. A text without
// a leading duration gets "4"; "v" takes the marked note's duration, a "V"
// after the duration its name. Nothing without music list.
void NotenZerlegen(CQTxMusik* musik, const CQString& noten);

// Game frames a note of duration d lasts: a whole note 75.
inline uint32_t NotenDauer(int32_t d) { return ZuGanz<uint32_t>(75.0 / d); }

// Queues each token of the melody as a play-note command, the first due at
// the next game frame, each following after the one before has lasted. A
// token without a leading number is a whole note named by the whole token.
void PlaneMelodie(CQTamerixWelt* welt, const CQString& melodie);

// The music list's instrument when its note bank is ready, else none
// (also for no music list).
CQMusik* GeladenesInstrument(const CQTxMusik* musik);
