#pragma once
// A diagram history: the newest values of one quantity, at most kLaenge of
// them, kept in a fixed ring so that noting a value never allocates.

#include <array>
#include <cstddef>

class CQVerlauf {
public:
    static constexpr std::size_t kLaenge = 305;

    // Appends the value; the oldest one goes when the ring is full.
    void Neu(double wert) {
        werte[(kopf + anzahl) % kLaenge] = wert;
        if (anzahl < kLaenge) ++anzahl;
        else kopf = (kopf + 1) % kLaenge;
    }
    void Leere() { kopf = anzahl = 0; }
    std::size_t GibAnzahl() const { return anzahl; }
    // Value i, the oldest first; 0 outside the history.
    double Gib(std::size_t i) const { return i < anzahl ? werte[(kopf + i) % kLaenge] : 0.0; }
    double GibNeuesten() const { return anzahl > 0 ? Gib(anzahl - 1) : 0.0; }

private:
    std::array<double, kLaenge> werte{};
    std::size_t kopf = 0;
    std::size_t anzahl = 0;
};
