#pragma once
// A buoy: a marker or speech bubble that lives a number of frames.

#include <cstdint>

#include "physics/CQMobile.h"

class CQAreaBoj : public CQMobile {
public:
    CQAreaBoj() { KlassenName = "CQAreaBoj"; }
    // Kind 100001 ... 100006 (100003 speech bubble); duration in frames,
    // 0 meaning 600. Enters itself into the registry's buoy list.
    CQAreaBoj(CQTamerixArea* area, const CQPunkt& position, int32_t art, int32_t dauer);

    // The registry entry; nothing while the registry is not built.
    void TrageBojEin();

    int32_t GibDauer() const { return lDauer; }

protected:
    int32_t lDauer = 0;  // frames
};
