#pragma once
// The in-game keyboard: the state of the 101 keys SFML knows, owned by the
// input layer CQBefehle. It keeps the records, the focus switch and the
// clear; it polls no keys and has no key texts.

#include <cstdint>

class CQTamerixWelt;

// State of one key, indexed by the SFML key code.
struct CQTaste {
    int32_t Gehalten = 0;     // consecutive polls with the key down; 0 while up
    int32_t Losgelassen = 0;  // 1 from the poll in which it went up until consumed
    int32_t Anzahl = 0;       // releases since construction
};

class CQTastaturImSpiel {
public:
    static constexpr int32_t TastenZahl = 101;

    explicit CQTastaturImSpiel(CQTamerixWelt* welt = nullptr);
    virtual ~CQTastaturImSpiel();
    CQTastaturImSpiel(const CQTastaturImSpiel&) = delete;
    CQTastaturImSpiel& operator=(const CQTastaturImSpiel&) = delete;

    // Stands in for one poll of the keys (true when a key was down or went
    // up): always false.
    bool Abfrage();

    // Every key record back to 0 (level start: keys held while loading do
    // not act).
    void LoescheTasten();

    // Held counter of a key; 0 for a code outside 0 ... 100.
    int32_t GibGehalten(int32_t taste) const;

    // The window's focus: the event pump sets it on gaining the focus and
    // clears it on losing it; no poll while it is off.
    void SetzFokus(bool fokus) { Aktiv = fokus; }
    bool IstFokus() const { return Aktiv; }

    void SetzWelt(CQTamerixWelt* welt) { Welt = welt; }
    CQTamerixWelt* GibWelt() const { return Welt; }

    CQTaste Tasten[TastenZahl];
    bool Aktiv = true;              // polling enabled (window focus)
    CQTamerixWelt* Welt = nullptr;  // not owned
};
