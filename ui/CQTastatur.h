#pragma once
// The state of the 101 keys SFML knows, polled once a frame, and the text
// of the keys released in the poll: characters of the German layout as
// Windows-1252 bytes, editing and navigation keys as tokens beginning with
// "^" (the caret key itself gives "^^"). The window's key presses and
// releases since the last poll are queued beside the poll, so that a tap
// shorter than a frame still shows as held in one poll and released in the
// next.

#include <cstdint>

#include "base/CQString.h"

class CQEingabeQuelle;

// State of one key, indexed by the SFML key code.
struct CQTaste {
    int32_t Gehalten = 0;     // consecutive polls with the key down; 0 while up
    int32_t Losgelassen = 0;  // 1 from the poll in which it went up until consumed
    int32_t Anzahl = 0;       // releases since construction
};

// A press or release the window reported, by the key code of the polls.
struct CQTastenEreignis {
    int32_t Taste = 0;
    bool Unten = false;
};

class CQTastatur {
public:
    static constexpr int32_t TastenZahl = 101;
    // Presses and releases kept between two polls; later ones are dropped
    // (the poll still sees the keys held).
    static constexpr int32_t EreignisPlaetze = 128;

    CQTastatur();
    virtual ~CQTastatur();
    CQTastatur(const CQTastatur&) = delete;
    CQTastatur& operator=(const CQTastatur&) = delete;

    // Polls the keys and builds the texts; true when a key was down or went
    // up. While inactive nothing is polled and the records keep their
    // values, so a key held when the focus went reports its release later.
    bool Abfrage();

    // Held counter of a key; 0 for a code outside 0 ... 100.
    int32_t GibGehalten(int32_t taste) const;
    bool IstGehalten(int32_t taste) const { return GibGehalten(taste) > 0; }
    // Reads and consumes the key's release.
    bool NimmLosgelassen(int32_t taste);
    // Held, or released (the release consumed).
    bool NimmGehaltenOderLos(int32_t taste);
    // Every key record back to 0, and the events not yet shown dropped.
    void LoescheTasten();
    // The release flag of every key that is up.
    void LoescheLosgelasseneOhneGehalten();

    // Polling on or off: the event pump follows the window's focus.
    void SetzFokus(bool fokus) { Aktiv = fokus; }
    bool IstFokus() const { return Aktiv; }

    // The event pump hands on each key press and release of the window, by
    // SFML's key code. A press of a key already down (the window's key
    // repeat) is not kept, nor anything while polling is off.
    void MerkeEreignis(int32_t code, bool unten);
    // The events not yet shown dropped (while nothing may take input).
    void VerwirfEreignisse() { EreignisZahl = 0; }
    int32_t GibEreignisZahl() const { return EreignisZahl; }

    // The state source (not owned); the system's unless set.
    void SetzQuelle(CQEingabeQuelle* quelle);
    CQEingabeQuelle* GibQuelle() const { return Quelle; }

    CQTaste Tasten[TastenZahl];
    CQString Text;     // key text of the last key handled in this poll
    CQString Eingabe;  // characters of this poll in the order produced (no tokens)
    int32_t LetzteTaste = -1;
    int32_t LetzteLos = -1;        // highest key released in this poll
    int32_t LetzteGedrueckt = -1;  // highest key down in this poll
    bool Aktiv = true;
    bool TastenEreignis = false;
    bool TextEreignis = false;
    bool Alt = false;
    bool Strg = false;
    bool Umschalt = false;
    bool System = false;
    bool Menue = false;
    bool IstZeichen = false;  // the text is a character, Backspace or Enter
    bool Ziffer = false;      // a digit key down or released, no modifier held

private:
    void NimmEreignisse(bool unten[TastenZahl]);
    void Zeichen(const CQString& zeichen);
    void ErzeugeZeichen(bool modifikator);
    void ErzeugeTokens();

    CQEingabeQuelle* Quelle = nullptr;  // not owned
    CQTastenEreignis Ereignisse[EreignisPlaetze];  // in the order they came
    int32_t EreignisZahl = 0;
};
