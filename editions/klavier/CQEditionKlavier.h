#pragma once
// The level-game test build set up as a keyboard piano: the world step
// holds the note-game mode from the first frame, Escape while paused ends
// the program, nothing is ever written, and the player profile stays
// offline; only the name question asks the web server of LokalHost.

#include "editions/bahntest/CQEditionBahnTest.h"

class CQEditionKlavier : public CQEditionBahnTest {
public:
    CQString GibName() const override;
    // The level game's input with Escape ending the program.
    const CQEingabeFormen* GibEingabeFormen() const override;
    // One bank of 49 frequencies; the second bank plays the same notes.
    bool InitMusik(CQMusik& musik) const override;
    // The level game's scripts in the folder "Tamerix3" of the local server.
    HighScorePfade GibHighScorePfade() const override;
    bool MitSpielModusFrei() const override;
    bool MitAnzeigenAmStart() const override;
    // The default game runs: Space pauses it for the keys to play.
    bool MitPauseImStandardSpiel() const override;
    bool MitSpeichern() const override;
    bool MitOnlineProfil() const override;
    bool MitHighScoreHost() const override;
};
