#pragma once
// Beeps: short sine tones generated in memory and played through SFML's
// audio. Silent when there is no audio device.

#include <cstdint>

class CQUhr;

// A system beep by its message-beep type (1 and 3 sound different; any
// other type sounds like 1). Returns at once; the tone plays on.
void TonSignal(int32_t art);

// A tone of the frequency (Hz) and duration (ms); blocks for the duration,
// as the Windows beep does. Nothing for a frequency or duration <= 0.
void TonPiep(int32_t frequenz, int32_t dauerMs);

// The same tone without waiting for it: returns at once, the tone plays on.
void TonPiepNebenbei(int32_t frequenz, int32_t dauerMs);

// The clock TonPiep waits on; nullptr for the system clock.
void TonSetzeUhr(CQUhr* uhr);
