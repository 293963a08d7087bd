#pragma once
// The sound managers as the world holds them: the game's sound effects
// CQTxKrach and the music playlist CQTxMusik, both on CQKrachVrw. They
// stand in for the sounds, playlists and note instruments: they play nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/CQMapStringToPtr.h"
#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "sound/CQKrach.h"

// Process-wide switches: sound effects on until their check file is found
// missing; music off at program start.
inline bool KrachAn = true;
inline bool MusikAn = false;

class CQKrachVrw : public CQObjekt {
public:
    CQKrachVrw() { KlassenName = "CQKrachVrw"; }
    ~CQKrachVrw() override;
    CQKrachVrw(const CQKrachVrw&) = delete;
    CQKrachVrw& operator=(const CQKrachVrw&) = delete;

    // Plays (1) or stops (0) the sound of the name.
    virtual void SpielKrach(const CQString& /*name*/, uint8_t /*spielen*/) {}
    // Volume (percent, at most 100) and pitch of the sound of the name, kept
    // for its next start; a negative value keeps the sound's own.
    virtual void SetzeKlang(const CQString& /*name*/, double /*lautstaerke*/, double /*tonhoehe*/) {}
    // Stops every sound, or only the marked ones; optionally clears their
    // active flags.
    virtual void StoppAlle(bool /*nurMarkierte*/, bool /*aktiveLoeschen*/) {}
    // Starts the piece of the name as the music; stops the music.
    virtual void SpielMusik(const CQString& /*name*/) {}
    virtual void StoppeMusik() {}
    // Per-frame playlist step: the next piece when the current one ended.
    virtual void MusikWeiter() {}
    // Volume (0..100) of the effect of the name; nothing for a name it lacks.
    virtual void SetzLautstarke(const CQString& name, int32_t lautstaerke);

    // The effect of the name with a sound; an effect of that name already
    // held takes the new pitch.
    CQKrachEintrag* NeuerEffekt(const CQString& name, double tonhoehe);

    // The effects by name; the entries belong to the manager.
    CQMapStringToPtr Effekte;

private:
    std::vector<std::unique_ptr<CQKrachEintrag>> EigeneEffekte;
};

class CQTxKrach : public CQKrachVrw {
public:
    CQTxKrach() { KlassenName = "CQTxKrach"; }
};

// The effect manager as tests install it: it notes every call in order, as
// "Spiel:name:flag", "Stopp:nurMarkierte:aktiveLoeschen", "Musik:name",
// "StoppeMusik", "Laut:name:volume", and counts the starts of its sounds.
class CQKrachProtokoll : public CQTxKrach {
public:
    void SpielKrach(const CQString& name, uint8_t spielen) override;
    void StoppAlle(bool nurMarkierte, bool aktiveLoeschen) override;
    void SpielMusik(const CQString& name) override;
    void StoppeMusik() override;
    void SetzLautstarke(const CQString& name, int32_t lautstaerke) override;

    std::vector<CQString> Aufrufe;
};

class CQMusik;

class CQTxMusik : public CQKrachVrw {
public:
    CQTxMusik() { KlassenName = "CQTxMusik"; }
    ~CQTxMusik() override;

    // The note instrument, or none.
    CQMusik* HolInstrument() const { return Instrument; }
    // Takes ownership; the former instrument is deleted.
    void SetzeInstrument(CQMusik* instrument);

    // Plays the note of the name on the loaded instrument; nothing without
    // one or for a name that is no note.
    void SpielNotenName(const CQString& name);
    // Staff point, the two integer and the real timing value, the melody
    // text and the repeat value. The text "X" keeps the melody text,
    // "NurKlavier" takes back the stored one.
    void SetzeMelodie(const CQPunkt& punkt, int32_t zahl1, int32_t zahl2, double zeitWert,
                      const CQString& melodie, int32_t wiederholung);

    CQString sAktuell;  // name of the current piece

    // The melody of the note game. It stands in for the note player's
    // melody: the values are kept, nothing is played from them.
    CQString Melodie;           // notes separated by ","; "?" marks the active one, "!" the next ones
    CQString GemerkteMelodie;   // the text that "NurKlavier" takes back
    int32_t Wiederholung = 0;   // repeat value
    CQPunkt NotenPunkt;         // staff position
    int32_t Zahl1 = 0;
    int32_t Zahl2 = 0;
    double ZeitWert = 0.0;

private:
    CQMusik* Instrument = nullptr;  // owned
};
