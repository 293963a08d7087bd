#pragma once
// Status and timing overlay: the version line, the mode label and, while
// the current play field's debug or timing switch is on, the block of
// diagnostic lines with the timing statistics of four phases of the frame.
// The world starts and reads the four stopwatches around its step, input,
// play-field pass and draw, and calls Zeichne last in its play-field pass.

#include <cstdint>
#include <string>

#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQSfmlWindow;
class CQSprache;
class CQTamerixArea;
class CQTamerixAreaObj;
class CQTamerixSpielFeld;
class CQTamerixWelt;
class CQZeichnen;
class CQZeit;

class CQTamerixStatistik {
public:
    // The four phases the world measures.
    enum Phase : int32_t { Schritt = 0, Eingabe = 1, Durchlauf = 2, Zeichnen = 3 };
    static constexpr int32_t PhasenZahl = 4;

    // Frames after a reset in which the debug block stays hidden.
    static constexpr uint32_t VorlaufFrames = 25;

    explicit CQTamerixStatistik(CQTamerixWelt* welt = nullptr);
    // Deletes the stopwatches.
    virtual ~CQTamerixStatistik();
    CQTamerixStatistik(const CQTamerixStatistik&) = delete;
    CQTamerixStatistik& operator=(const CQTamerixStatistik&) = delete;

    // Current values, sums and maxima 0, minima the largest finite double;
    // with a world also its frame counter 0 and the current field's lowest
    // load average 1.
    void Ruecksetzen();

    // Starts the phase's stopwatch.
    void Starte(int32_t phase);
    // Stores the phase's elapsed time (ms; 0 when the stopwatch cannot be
    // read) as its current value and returns it.
    double Stoppe(int32_t phase);

    // The overlay of one frame; ruhig: the game is paused with no single
    // steps pending. Also draws the world's level-end screen while it is due
    // and the game runs. Nothing without a current play field or scene
    // manager, nor in an edition with the overlay-off switch while it is set.
    void Zeichne(bool ruhig);

    // Null for a phase outside 0 ... 3.
    CQZeit* GibStoppUhr(int32_t phase) const;
    // Current value of a phase in ms; 0 outside 0 ... 3.
    double GibZeit(int32_t phase) const;
    void SetzZeit(int32_t phase, double ms);
    double GibSchrittZeit() const { return Aktuell[Schritt]; }
    double GibEingabeZeit() const { return Aktuell[Eingabe]; }
    double GibDurchlaufZeit() const { return Aktuell[Durchlauf]; }
    double GibZeichenZeit() const { return Aktuell[Zeichnen]; }
    double GibSumme(int32_t phase) const;
    double GibMaximum(int32_t phase) const;
    double GibMinimum(int32_t phase) const;

    void SetzWelt(CQTamerixWelt* welt) { Welt = welt; }

    // Frames a notice stays on the overlay (10 s).
    static constexpr int32_t HinweisFrames = 250;
    // A line the player must see for HinweisFrames drawn frames: below the
    // version line, or in the message log's place where the log is not
    // drawn; a newer notice replaces it.
    void SetzHinweis(const CQString& text);
    const CQString& GibHinweis() const { return Hinweis; }
    int32_t GibHinweisRest() const { return HinweisRest; }

private:
    static bool Gueltig(int32_t phase) { return phase >= 0 && phase < PhasenZahl; }

    void ZeichneVersion(CQZeichnen& zeichnen, double mitteX);
    void ZeichneHinweis(CQZeichnen& zeichnen, CQTamerixSpielFeld& feld, double mitteX);
    // abspann: frames left of the level-end countdown.
    void ZeichneModus(CQZeichnen& zeichnen, int32_t abspann, double mitteX, bool ruhig);
    void ZeichneDebug(CQZeichnen& zeichnen, CQTamerixSpielFeld& feld);
    // After the phase lines, for a level's own play area: masses, objects,
    // collision timing, physics switches and the mark panels.
    void ZeichneArea(CQZeichnen& zeichnen, CQTamerixArea& area, CQTamerixAreaObj& reg,
                     CQPunkt& p);
    // Sums, maxima and minima take in the current values.
    void Aktualisiere();

    // Formats into the line buffer and leaves Zeilen[nr] as it is when the
    // bytes did not change, so a steady line costs no new text.
    const CQString& Zeile(int32_t nr, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    // One debug line at p, then p moves down by abstand pixels.
    void DebugZeile(CQZeichnen& zeichnen, CQPunkt& p, const CQString& text, uint8_t farbe,
                    double abstand = 16.0);
    // TausenderText of the value into the slot, formatted again only when
    // the value changed.
    const char* Tausender(int32_t slot, double wert, int32_t dezimalen);

    CQTamerixWelt* Welt = nullptr;                 // not owned
    CQString Hinweis;
    int32_t HinweisRest = 0;                       // frames the notice still shows
    CQZeit* Uhren[PhasenZahl] = {};                // owned: G, E, B, Z
    double Aktuell[PhasenZahl] = {};               // ms
    double Summe[PhasenZahl] = {};
    double Maximum[PhasenZahl] = {};
    double Minimum[PhasenZahl] = {};

    // Running maxima of the whole run, never reset.
    uint32_t MaxZeichenZahl = 0;
    int32_t MaxAnims = 0;
    double MaxMxA = 0.0;
    int32_t MaxObjekte = 0;
    uint32_t MaxKuglKlammer = 0;

    // Lines kept between frames (slot by place in the overlay).
    static constexpr int32_t ZeilenZahl = 24;
    CQString Zeilen[ZeilenZahl];
    char Puffer[512] = {};

    // The version line and what it was built from; the language table is
    // read once at start-up, so its texts need no comparison.
    const CQSprache* VersionSprache = nullptr;
    bool VersionGebaut = false;
    std::string VersionSpieler;
    std::string VersionAnrede;

    // Number texts with the value they were made from.
    static constexpr int32_t TausenderZahl = 11;
    double TausenderWert[TausenderZahl] = {};
    int32_t TausenderDezimalen[TausenderZahl] = {};
    bool TausenderGueltig[TausenderZahl] = {};
    std::string TausenderTexte[TausenderZahl];

    // The drawing system's name, read again only for another window.
    const CQSfmlWindow* SystemFenster = nullptr;
    std::string SystemName;
    // The border mode's name, read again only for another mode.
    int32_t RandArt = -1;
    const CQTamerixArea* RandArea = nullptr;
    std::string RandName;
};
