#pragma once
// One sound of the effect manager and the manager's entry for it. The sound
// stands in for an audio source: it keeps the pitch and volume set on it
// and counts its starts.

#include <cstdint>

#include "base/CQObjekt.h"

class CQKrach : public CQObjekt {
public:
    CQKrach() { KlassenName = "CQKrach"; }

    // Sets the pitch of the audio source.
    void SetzeTonhoehe(double tonhoehe) { Tonhoehe = tonhoehe; }

    double Tonhoehe = 1.0;
    double Lautstaerke = 100.0;  // percent
    int32_t Starts = 0;
};

// An effect by name: its stored pitch and its sound (may be absent; owned).
struct CQKrachEintrag {
    CQKrachEintrag() = default;
    ~CQKrachEintrag() { delete Klang; }
    CQKrachEintrag(const CQKrachEintrag&) = delete;
    CQKrachEintrag& operator=(const CQKrachEintrag&) = delete;

    double Tonhoehe = 0.0;
    CQKrach* Klang = nullptr;
};
