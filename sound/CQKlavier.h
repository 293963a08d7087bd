#pragma once
// The keyboard piano's key handler. It stands in for playing and recording
// notes: it counts each press by its key code and plays nothing.

#include <cstdint>

class CQTamerixWelt;
class CQTxMusik;

struct CQKlavierProtokoll {
    static constexpr int32_t TastenZahl = 101;
    int32_t Anschlaege = 0;               // calls
    int32_t ProTaste[TastenZahl] = {};    // calls per key code
};

// One key press in piano mode; the key code (0 ... 100) is not changed.
void KlavierTaste(CQTxMusik* musik, CQTamerixWelt* welt, int32_t& taste);

// The presses counted so far, for the whole process.
CQKlavierProtokoll& KlavierProtokoll();
