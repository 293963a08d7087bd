#pragma once
// World commands of the note game: one plays a note on the world's note
// player, the other also shows it for 12 frames as a marker in the current
// play field. Without a music list or note player neither does anything; a
// name that is no note, or one the player lacks, plays nothing.

#include <cstdint>

#include "area/CQKmmndFelder.h"
#include "area/CQwKmmnd.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

// Plays the note text; a leading "_" is dropped.
class CQKmmndSpielTon : public CQKmmndMitFeldern<CQKmmndSpielTon, CQwKmmnd> {
public:
    // The code of a command the note game queues.
    static constexpr int32_t kCodeNotenSpiel = 11001;

    CQKmmndSpielTon() : CQKmmndMitFeldern("CQKmmndSpielTon", StandardCode) {}
    explicit CQKmmndSpielTon(uint32_t faellig) : CQKmmndSpielTon() { lFaellig = faellig; }
    void AusfuhrenWelt(CQTamerixWelt* welt) override;

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.sNote);
    }

    CQString sNote;
};

// Plays the note text without its leading sign ("_", "-", "/" or "~") and,
// unless the sign is "_", puts a target circle named "Note(" sign, name
// without a closing octave digit 1 to 9, ")" at the position for 12 frames.
// Without a current play area only the note sounds.
class CQKmmndZeigSpielTon : public CQKmmndMitFeldern<CQKmmndZeigSpielTon, CQwKmmnd> {
public:
    // The code of a command CQwKmmnds::AddZeigSpielTon queues.
    static constexpr int32_t kCodeNotenSystem = 11001;
    // Frames the marker stays.
    static constexpr int32_t kMarkeFrames = 12;

    CQKmmndZeigSpielTon() : CQKmmndMitFeldern("CQKmmndZeigSpielTon", StandardCode) {}
    explicit CQKmmndZeigSpielTon(uint32_t faellig) : CQKmmndZeigSpielTon() { lFaellig = faellig; }
    CQKmmndZeigSpielTon(uint32_t faellig, const CQString& note, const CQPunkt& position)
        : CQKmmndZeigSpielTon(faellig) {
        sNote = note;
        ptPosition = position;
    }
    void AusfuhrenWelt(CQTamerixWelt* welt) override;

    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.sNote);
        f(s.ptPosition);
    }

    CQString sNote;
    CQPunkt ptPosition;  // field units
};
