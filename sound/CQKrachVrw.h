#pragma once
// The named-sound manager: loads a list of names from one folder below
// "./Klang", plays, restarts and stops a sound by name, keeps a volume and
// a pitch per sound, stores its sounds in a save and steps a simple music
// playlist. The effect list CQTxKrach, the music list CQTxMusik and the note
// instrument CQMusik derive from it.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/CQMapStringToPtr.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "sound/CQKrach.h"

class CQKlangVorrat;

// Process-wide switches: sound effects on until their check file is found
// missing; music off at program start.
inline bool KrachAn = true;
inline bool MusikAn = false;

// One named sound; the manager owns it, the holder owns buffer and sound.
struct KrachEintrag {
    CQString Name;                  // file name without extension
    CQString Endung;                // ".ogg"
    sf::SoundBuffer* Puffer = nullptr;
    sf::Sound* Klang = nullptr;
    uint8_t AktivBeimStart = 0;     // a start by name also sets MusikAktiv
    uint8_t MusikAktiv = 0;         // the playlist step restarts it when silent
    uint8_t StoppMarke = 0;         // stopped by StoppAlle(true, ...)
    double StandardLautstarke = 100.0;
    double Lautstarke = 50.0;       // percent 0 ... 100
    double StandardTonhohe = 1.0;
    double Tonhohe = 1.0;           // factor

    // The stored fields: name, extension, the three marks, the volumes and
    // the pitches; buffer and sound are not stored.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Name);
        f(s.Endung);
        f(s.AktivBeimStart);
        f(s.MusikAktiv);
        f(s.StoppMarke);
        f(s.StandardLautstarke);
        f(s.Lautstarke);
        f(s.StandardTonhohe);
        f(s.Tonhohe);
    }
};

class CQKrachVrw : public CQKrach {
public:
    CQKrachVrw();
    ~CQKrachVrw() override;

    // Loads every name of Namen from the folder below "./Klang" ("/_QKrach")
    // as a plain sound at half its volume; the sound whose count (from 1)
    // equals startNummer starts at once. Returns AllesGeladen.
    bool LadeKrachListe(const CQString& ordner, int32_t& startNummer);

    // The operations below are virtual so that tests can note the calls.
    // Starts (again from the beginning) or stops the sound of the name.
    virtual void SpielKrach(const CQString& name, bool start);
    // Stops every sound, or only those with StoppMarke; optionally clears
    // their MusikAktiv.
    virtual void StoppAlle(bool nurMarkierte, bool aktiveLoeschen);
    // StoppAlle(false, true).
    virtual void StoppeMusik();
    // Makes the sound of the name the running music piece; an empty name
    // stops the music.
    virtual void SpielMusik(const CQString& name);
    // One playlist step: the next piece of Namen when the current one ended.
    virtual void MusikWeiter();
    // Volume rule: negative gives the entry's StandardLautstarke, above 100
    // gives 100; nothing for a name the manager lacks.
    virtual void SetzLautstarke(const CQString& name, double lautstaerke);
    void SetzLautstarkeAlle(double lautstaerke);
    // The volume rule and the pitch rule (negative keeps the current pitch)
    // on the entry of the name, set on its sound at once: what callers do
    // before a start with a volume or pitch of their own.
    virtual void SetzeKlang(const CQString& name, double lautstaerke, double tonhoehe);
    // The entry of the name, or null. "Diing1" to "Diing3" find "Diingg1" to
    // "Diingg3" when no entry has the exact name.
    KrachEintrag* HolEintrag(const CQString& name) const;
    // Off (everything stopped) when on and fully loaded, else on and one
    // playlist step.
    void SchaltAnAus();

    bool IstEingeschaltet() const { return Eingeschaltet != 0; }
    bool IstAllesGeladen() const { return AllesGeladen != 0; }

    void Speichern(CQBinOStream& os) const override;
    // Replaces the entries by those of the record whose files load; a
    // record of no entries keeps the current ones.
    void Laden(CQBinIStream& is) override;
    // The count, then each entry's fields.
    template <class S, class F>
    static void Felder(S& s, F&& f);

    CQMapStringToPtr Eintraege;                 // name to owned KrachEintrag
    std::unique_ptr<CQMapStringToPtr> Spielliste;  // name to entry, not owned
    std::vector<CQString> Namen;                // load order, playlist order
    CQString Ordner;                            // "./" until a list is loaded
    uint8_t Eingeschaltet = 0;
    uint8_t AllesGeladen = 0;
    // The files are decoded when their sound first plays, not when loaded.
    bool DekodiertBeimSpielen = false;

protected:
    // The file of a name: "./Klang", the folder, "/", the name and extension.
    static CQString KrachDatei(const CQString& ordner, const CQString& name, const CQString& endung);
    // Deletes every entry (not the sounds).
    void LoescheEintraege();
    // Loads the file of the name from Ordner into a buffer with its sound
    // and files a fresh entry under the name; an entry of that name is
    // deleted and leaves the playlist. Null when the file does not load (no
    // message). With DekodiertBeimSpielen the file is only opened here and
    // decoded when its sound first plays.
    KrachEintrag* NeuerEintrag(const CQString& name, const CQString& endung);
    // Readies the sound (CQKrach::Bereite) and plays it.
    void Spiele(sf::Sound* klang);
    // The volume rule on the entry and its sound.
    static void WendeLautstaerkeAn(KrachEintrag* eintrag, double lautstaerke);

private:
    // The stored entries of the count, as Laden describes.
    void LadeEintraege(CQBinIStream& is, int32_t anzahl);
};

// The effect list: the game's 35 effects from "/_QKrach", loaded when
// "/_QKrach/SoundLaden1.ogg" exists; "Warnung" sounds once on creation.
class CQTxKrach : public CQKrachVrw {
public:
    CQTxKrach();
    // Names the files the constructor will load to the stock, for decoding
    // ahead; none when the constructor would load none.
    static void MerkeVor(CQKlangVorrat& vorrat);
};

class CQMusik;
class CQTamerixWelt;

// The music list: four pieces from "/_QMusik" (none started; each decoded
// when it first plays), the note instrument and the state of the note game.
class CQTxMusik : public CQKrachVrw {
public:
    CQTxMusik();
    // Deletes the instrument.
    ~CQTxMusik() override;

    // The note instrument, or none.
    CQMusik* HolInstrument() const { return Instrument; }
    // Takes ownership; the former instrument is deleted.
    void SetzeInstrument(CQMusik* instrument);
    // Make the instrument the piano or the sine tone; nothing when it is
    // that one already.
    void WaehleKlavier();
    void WaehleSinus();

    // Plays the note of the name on the instrument; nothing without one,
    // for a name that is no note or while its bank is not ready.
    void SpielNotenName(const CQString& name);
    // Staff point, bars, beats, step width, the melody text and the repeat
    // interval. The text "X" keeps the melody, "NurKlavier" makes the
    // recording the melody.
    void SetzeMelodie(const CQPunkt& punkt, int32_t takte, int32_t schlaege, double schrittweite,
                      const CQString& melodie, int32_t wiederholung);

    // The keyboard piano's play key, in the note-game mode only: while the
    // game runs (a playback) it pauses, stops the marked sounds and drops
    // the queued notes; while paused it resumes, plays the recording
    // without its markers from game frame 2 on and replays its marked notes
    // every NotenZahl / 2 x 20 + 50 frames.
    void SpielAufnahme(CQTamerixWelt* welt);

    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    CQPunkt NotenPunkt;         // staff position
    int32_t Takte = 0;          // bars drawn; 0 draws nothing
    int32_t Schlaege = 0;       // beats per bar
    int32_t Wiederholung = 0;   // repeat interval in game frames, 0 none
    int32_t NotenZahl = 0;      // weighted notes placed in the last frame
    double Schrittweite = 0.0;  // distance of two staff lines
    CQString Melodie;           // notes separated by ","
    CQString Aufnahme;          // the keyboard piano's recording
    CQString sAktuell;          // current piece name, cleared at each level start

private:
    CQMusik* Instrument = nullptr;  // owned
};
