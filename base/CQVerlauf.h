#pragma once
// A diagram history: the newest values of one quantity, at most a fixed
// count, kept in a ring so that a new value overwrites the oldest without
// moving the others. Memory is taken once, on the first value; per-frame
// use allocates nothing.

#include <cstddef>
#include <vector>

class CQVerlauf {
public:
    // Appends the value; a full history drops its oldest first. A smaller
    // limit than before drops the oldest values down to it.
    void Notiere(double wert, std::size_t grenze) {
        if (grenze == 0) return;
        if (werte.size() > grenze) Kuerze(grenze);
        if (werte.capacity() < grenze) werte.reserve(grenze);
        if (werte.size() < grenze) {
            // Not yet full: the ring starts at 0 again once it is in order.
            Ordne();
            werte.push_back(wert);
            return;
        }
        werte[anfang] = wert;
        anfang = (anfang + 1) % werte.size();
    }
    // Number of values held.
    std::size_t GibAnzahl() const { return werte.size(); }
    // Value i, oldest first; 0 outside.
    double Wert(std::size_t i) const {
        return i < werte.size() ? werte[(anfang + i) % werte.size()] : 0.0;
    }
    // The newest value; 0 when empty.
    double Letzter() const { return werte.empty() ? 0.0 : Wert(werte.size() - 1); }
    void Leere() {
        werte.clear();
        anfang = 0;
    }

private:
    // Drops the oldest values down to grenze (rare: only when the limit
    // shrinks).
    void Kuerze(std::size_t grenze) {
        Ordne();
        werte.erase(werte.begin(), werte.begin() + static_cast<std::ptrdiff_t>(werte.size() - grenze));
    }
    // Puts the values in order from index 0.
    void Ordne() {
        if (anfang == 0) return;
        std::vector<double> geordnet;
        geordnet.reserve(werte.capacity());
        for (std::size_t i = 0; i < werte.size(); ++i) geordnet.push_back(Wert(i));
        werte.swap(geordnet);
        anfang = 0;
    }

    std::vector<double> werte;
    std::size_t anfang = 0;  // index of the oldest value once full
};
