#pragma once
// The in-game mouse, owned by the input layer CQBefehle: the mouse state of
// CQMaus, the command slots it raises, and the pointer in window pixels and
// in play-field units.

#include <cstdint>

#include "base/CQPunkt.h"
#include "ui/CQMaus.h"

class CQBefehle;
class CQTamerixWelt;
class CQZeichnen;

class CQMausImSpiel : public CQMaus {
public:
    // Event codes of a frame.
    enum Code : int32_t {
        KeinEreignis = 0, Bewegung = 4, LinksKlickCode = 8, LinksZiehen = 9,
        RechtsKlickCode = 10, RechtsZiehen = 11, MitteKlickCode = 12, MitteZiehen = 13
    };

    // Both may be absent; the window is not owned.
    explicit CQMausImSpiel(sf::Window* fenster = nullptr, CQTamerixWelt* welt = nullptr);
    ~CQMausImSpiel() override;

    // The mouse's start values, then the points to (-1, -1) and no event.
    void Init();

    // Polls the mouse and raises its slots; true when anything changed. The
    // edition may replace it.
    bool Ereignis(CQBefehle& tabelle);
    // The engine's own form.
    bool EreignisGrund(CQBefehle& tabelle);
    // Middle button, middle drag and wheel on the play field.
    void FeldBefehle(CQBefehle& tabelle);

    // The pointer of the last poll in window pixels and in play-field units
    // of the world's current field. Nothing without a current field.
    void WeltPosition();

    // Relative to the window's screen position.
    void SetzPosition(int32_t x, int32_t y) override;
    void SetzPositionPkt(const CQPunkt& punkt) override;

    bool IstImFeld() const { return ImFeld && !UeberFenster; }

    // The gravity probe beside the pointer: field coordinates, and by the
    // field's probe mode (its selection setting, 0 while a tool is on) the
    // pull as an arrow with its strength.
    void ZeigeGravSonde(CQZeichnen& zeichnen);
    // Its drawing from the probe's result (pull strength as speed, its
    // direction as direction; null: no probe ran) against the speed of
    // light c.
    void ZeichneGravSonde(CQZeichnen& zeichnen, int32_t modus, const CQPunkt* sonde, double c);
    int32_t GibEreignis() const { return EreignisCode; }

    // Mouse input on or off (the world's bMausAn follows the same rule).
    void SetzMausAn(bool an) { MausAn = an; }
    bool IstMausAn() const { return MausAn; }

    void SetzCursorId(int32_t id) { Cursor = id; }
    int32_t GibCursorId() const { return Cursor; }

    CQPunkt GibBildPunkt() const { return BildPunkt; }
    CQPunkt GibWeltPunkt() const { return WeltPunkt; }
    void SetzWelt(CQTamerixWelt* welt) { Welt = welt; }

    CQTamerixWelt* Welt = nullptr;  // not owned
    CQPunkt BildPunktAlt;           // window pixels, previous frame
    CQPunkt BildPunkt;              // window pixels
    CQPunkt SichtPunkt;             // relative to the field's screen centre
    CQPunkt WeltPunktAlt;           // play-field units, previous frame
    CQPunkt WeltPunkt;              // play-field units
    int32_t EreignisCode = KeinEreignis;
    bool ImFeld = false;       // the mouse acts on the play field
    bool UeberFenster = false;  // over the overview window
    bool MausAn = false;        // mouse input enabled
};
