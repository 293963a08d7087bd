#pragma once
// Where the keyboard and the mouse take their state from each poll: the
// system (X server and window), or a table in tests.

#include <cstdint>

namespace sf {
class Window;
}

class CQEingabeQuelle {
public:
    static constexpr int32_t TastenZahl = 101;
    enum Knopf : int32_t { Links = 0, Rechts = 1, Mitte = 2 };

    virtual ~CQEingabeQuelle() = default;
    // One poll of the keyboard: which keys, by SFML key code, are down.
    virtual void LiesTasten(bool unten[TastenZahl]) = 0;
    virtual bool IstKnopfUnten(Knopf knopf) = 0;
    // The pointer in pixels relative to the window; false when there is no
    // position to read (no window).
    virtual bool LiesPosition(const sf::Window* fenster, int32_t& x, int32_t& y) = 0;
    // The key, by the code the polls use, that a window's key event names
    // by SFML's code; -1 for a key the polls do not know. A table source
    // takes the codes as they are.
    virtual int32_t TasteAusEreignis(int32_t code) { return code; }
};

// The system's keyboard (one key map query per poll), buttons and pointer;
// one for the whole process.
CQEingabeQuelle& SystemEingabe();
