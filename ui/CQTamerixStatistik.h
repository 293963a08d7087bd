#pragma once
// Status and timing overlay: four stopwatches the world starts and reads
// around its step, input, play-field pass and draw, and the times they
// measured. It shows no text.

#include <cstdint>

class CQTamerixWelt;
class CQZeit;

class CQTamerixStatistik {
public:
    // The four phases the world measures.
    enum Phase : int32_t { Schritt = 0, Eingabe = 1, Durchlauf = 2, Zeichnen = 3 };
    static constexpr int32_t PhasenZahl = 4;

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

    // Stands in for the overlay of one frame (ruhig: the game stands
    // still); draws nothing.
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

private:
    static bool Gueltig(int32_t phase) { return phase >= 0 && phase < PhasenZahl; }

    CQTamerixWelt* Welt = nullptr;                 // not owned
    CQZeit* Uhren[PhasenZahl] = {};                // owned: G, E, B, Z
    double Aktuell[PhasenZahl] = {};               // ms
    double Summe[PhasenZahl] = {};
    double Maximum[PhasenZahl] = {};
    double Minimum[PhasenZahl] = {};
};
