#pragma once
// A buoy: a marker or speech bubble that lives a number of frames.

#include <cstdint>

#include "base/CQString.h"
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

    // The bubble's text lines, 0 at the top. Setting line i raises the line
    // count to at least i + 1; other indices are ignored and read empty.
    static constexpr int32_t ZeilenGrenze = 25;
    void SetzeZeile(int32_t i, const CQString& text);
    const CQString& GibZeile(int32_t i) const;
    int32_t GibZeilenZahl() const { return lZeilenZahl; }

protected:
    int32_t lDauer = 0;  // frames
    int32_t lZeilenZahl = 0;
    CQString aZeilen[ZeilenGrenze];  // not stored
};
