#pragma once
// The mouse of one frame: three buttons with hold counters, clicks (a
// button let go near where it went down, however long it was held, or
// pressed and let go between two polls), drags (from the 7th poll held),
// the pointer in window pixels with its movement, and the wheel.

#include <cstdint>

#include "base/CQString.h"
#include "ui/CQEingabeQuelle.h"

class CQPunkt;

namespace sf {
class Window;
}

// One button's press as the clicks need it: where it went down, whether
// the pointer has left the click distance since, and what the window's
// button events showed since the last poll (positions in window pixels).
struct CQKnopfSpur {
    int32_t DruckX = 0;
    int32_t DruckY = 0;
    bool Weit = false;
    bool EreignisDruck = false;
    bool EreignisLos = false;
    int32_t EreignisX = 0;  // where the press event was
    int32_t EreignisY = 0;
    int32_t LosX = 0;       // where the release event was
    int32_t LosY = 0;
};

// The mouse's state with its start values; Init returns to them.
struct CQMausWerte {
    // Hold counters: polls held; -1 in the poll it went up; else 0.
    int32_t Links = 0;
    int32_t Rechts = 0;
    int32_t Mitte = 0;
    int32_t Dx = 0;
    int32_t Dy = 0;
    int32_t Rad = 0;  // wheel steps since the last use
    int32_t X = 0;
    int32_t Y = 0;
    int32_t XAlt = 0;
    int32_t YAlt = 0;
    sf::Window* Fenster = nullptr;  // not owned
    int32_t Cursor = 0;             // cursor id last set
    int32_t WunschCursor = 0;       // cursor id widgets and menus ask for
    bool LinksZieht = false;
    bool LinksUnten = false;
    bool RechtsZieht = false;
    bool RechtsUnten = false;
    bool MitteZieht = false;
    bool MitteUnten = false;
    bool LinksKlick = false;
    bool RechtsKlick = false;
    bool MitteKlick = false;
    bool LinksZiehtBewegt = false;
    bool RechtsZiehtBewegt = false;
    bool MitteZiehtBewegt = false;
    bool Bewegt = false;  // position or wheel changed in this poll
    int32_t PosX = -1;
    int32_t PosY = -1;
    int32_t PosXAlt = -1;
    int32_t PosYAlt = -1;
    // Movement and wheel of the last poll that had any (0 after one without).
    int32_t BewegungX = 0;
    int32_t BewegungY = 0;
    int32_t BewegungRad = 0;
    double Weg = 0.0;  // pixels the pointer has travelled, summed over the polls
    CQString Text;     // the diagnostic line of the last poll that wrote one
    bool Aktiv = true;
    bool Geaendert = false;
    bool Zeiger = false;
    CQKnopfSpur Spur[3];  // by CQEingabeQuelle::Knopf
};

class CQMaus : public CQMausWerte {
public:
    // Polls a button has to be held before it drags.
    static constexpr int32_t KlickPolls = 6;
    // A release is a click while the pointer has stayed this close (pixels,
    // on each axis) to where the press began.
    static constexpr int32_t KlickWeg = 5;

    CQMaus();
    virtual ~CQMaus();
    CQMaus(const CQMaus&) = delete;
    CQMaus& operator=(const CQMaus&) = delete;

    // Everything back to the start: no window, counters and movement 0,
    // position copies -1, polling on.
    void Init();

    // One poll; true when anything changed. The edition may replace it.
    bool Aktualisiere();
    // The engine's own poll.
    bool AktualisiereGrund();
    // The engine's poll; with the diagnostic on (only tests turn it on), a
    // line on the mouse in Text and a beep for each click.
    bool Aktualisiere(bool diagnose);

    // The beep of the diagnostic; the platform's tone that does not wait
    // unless set. Returns the one before.
    using PiepFunktion = void (*)(int32_t frequenz, int32_t dauerMs);
    static PiepFunktion SetzePiep(PiepFunktion piep);

    // Shows or hides the system pointer over the window (when there is one).
    void ZeigCursor(bool zeigen);
    bool IstCursorSichtbar() const { return Zeiger; }

    // Moves the system pointer to (x, y) of the window's screen.
    virtual void SetzPosition(int32_t x, int32_t y);
    virtual void SetzPositionPkt(const CQPunkt& punkt);

    // Polling on or off: the event pump follows the window's focus.
    void SetzFokus(bool fokus) { Aktiv = fokus; }
    bool IstFokus() const { return Aktiv; }
    // The event pump adds each wheel turn (whole steps).
    void AddRad(int32_t schritte) { Rad += schritte; }
    // The event pump hands on each button press and release of the window,
    // so that a click between two polls still counts.
    void MerkeKnopf(CQEingabeQuelle::Knopf knopf, bool unten, int32_t x, int32_t y);
    int32_t GibRad() const { return Rad; }

    void SetzFenster(sf::Window* fenster) { Fenster = fenster; }
    sf::Window* GibFenster() const { return Fenster; }

    // The state source (not owned); the system's unless set.
    void SetzQuelle(CQEingabeQuelle* quelle);
    CQEingabeQuelle* GibQuelle() const { return Quelle; }

private:
    CQEingabeQuelle* Quelle = nullptr;  // not owned
};
