#pragma once
// The keyboard piano: in the note-game mode every key press plays one note
// or a chord of the music list's instrument and appends it to the
// recording; F12 clears the recording, F11 drops its last note, Space plays
// it back or stops the playback, Escape leaves the mode.

#include <cstdint>

class CQTamerixWelt;
class CQTxMusik;
class CQUhr;

// One key press in piano mode; the key code (0 ... 100) is not changed.
// Nothing without a loaded instrument. With escapeBeendet, Escape ends the
// program (play mode, keys cleared, the quit flag) instead of leaving the
// mode: the melody stays and nothing waits.
void KlavierTaste(CQTxMusik* musik, CQTamerixWelt* welt, int32_t& taste, bool escapeBeendet = false);

// The clock of Escape's wait (not owned); null gives back the system clock.
void SetzKlavierUhr(CQUhr* uhr);

// Milliseconds Escape waits, pumping the window's events, so that the key
// does not reach the game.
constexpr int32_t kKlavierEndeWarten = 300;
