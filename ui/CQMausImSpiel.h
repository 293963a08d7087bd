#pragma once
// The in-game mouse, owned by the input layer CQBefehle: focus and input
// switches, the wheel total filled by the event pump, the pointer in window
// pixels and in play-field units, and the cursor id. It raises no command
// slots.

#include <cstdint>

#include "base/CQPunkt.h"

namespace sf {
class Window;
}
class CQBefehle;
class CQTamerixWelt;

class CQMausImSpiel {
public:
    // Both may be absent; the window is not owned.
    explicit CQMausImSpiel(sf::Window* fenster = nullptr, CQTamerixWelt* welt = nullptr);
    virtual ~CQMausImSpiel();
    CQMausImSpiel(const CQMausImSpiel&) = delete;
    CQMausImSpiel& operator=(const CQMausImSpiel&) = delete;

    // Counters and switches back to their start values, the points to
    // (-1, -1); focus on, input off, cursor id 0.
    void Init();

    // Turns this frame's mouse state into command slots; true when mouse
    // input arrived. Stands in for it: raises nothing, always false.
    bool Ereignis(CQBefehle& befehle);

    // Takes the pointer position of the window (window pixels) and works out
    // its play-field position on the world's current field. Nothing without
    // a current field.
    void WeltPosition();

    // Shows or hides the system pointer over the window (when there is one).
    void ZeigCursor(bool zeigen);
    bool IstCursorSichtbar() const { return Zeiger; }

    // Mouse input on or off (the world's bMausAn follows the same rule).
    void SetzMausAn(bool an) { MausAn = an; }
    bool IstMausAn() const { return MausAn; }

    // The window's focus, set by the event pump.
    void SetzFokus(bool fokus) { Aktiv = fokus; }
    bool IstFokus() const { return Aktiv; }

    // The event pump adds each wheel turn (whole steps, either wheel).
    void AddRad(int32_t schritte) { Rad += schritte; }
    int32_t GibRad() const { return Rad; }

    void SetzCursorId(int32_t id) { Cursor = id; }
    int32_t GibCursorId() const { return Cursor; }

    // Copies of the pointer in window pixels and in play-field units.
    CQPunkt GibBildPunkt() const { return BildPunkt; }
    CQPunkt GibWeltPunkt() const { return WeltPunkt; }

    void SetzFenster(sf::Window* fenster) { Fenster = fenster; }
    sf::Window* GibFenster() const { return Fenster; }
    void SetzWelt(CQTamerixWelt* welt) { Welt = welt; }

    sf::Window* Fenster = nullptr;  // not owned
    CQTamerixWelt* Welt = nullptr;  // not owned
    bool Aktiv = true;              // polling enabled (window focus)
    bool MausAn = false;            // mouse input enabled
    bool Zeiger = false;            // system pointer shown
    int32_t Rad = 0;                // wheel total, whole steps
    int32_t Cursor = 0;             // cursor id last set
    CQPunkt BildPunktAlt;           // window pixels, previous frame
    CQPunkt BildPunkt;              // window pixels
    CQPunkt SichtPunkt;             // relative to the field's screen centre
    CQPunkt WeltPunktAlt;           // play-field units, previous frame
    CQPunkt WeltPunkt;              // play-field units
};
