#pragma once
// The options window: a movable window with five bars that show the colour
// tables, switch music and sound effects, go back to the game with the
// gravity lines, or go over to the main menu. Built, tested and drawn anew
// every frame; only the corner and the flags below last.

#include <cstdint>

#include "base/CQPunkt.h"
#include "ui/CQTamerixMenu.h"

class CQBefehle;
class CQZeigFarbTab;

class CQTamerixOptnnMenu : public CQTamerixMenu {
public:
    // The bars whose hover flags are kept from frame to frame; Zurueck is
    // the colour view's way back.
    enum Knopf : int32_t { Farben = 0, Musik, Krach, Gravitation, HauptMenu, Zurueck, KnopfZahl };

    static constexpr double FensterBreite = 256.0;
    static constexpr double FensterHoehe = 345.0;

    explicit CQTamerixOptnnMenu(CQTamerixWelt* welt = nullptr);
    ~CQTamerixOptnnMenu() override;

    // No world and no viewer (not deleted), not placed, every flag off.
    void Zuruecksetzen();
    // One frame of the open menu: the colour view or the options window.
    void Schritt();
    // A left click on the element hovered in the last built frame; the
    // click is always taken.
    void FuehreKlickAus();
    // Closing: every flag off, so the next opening shows the window again
    // where it was left.
    void LoescheSchalter();

    bool IstFarbAnsicht() const { return FarbAnsicht; }
    bool IstMausAuf(Knopf k) const { return MausAuf[k]; }
    const CQPunkt& GibEcke() const { return Ecke; }
    const CQPunkt& GibFernEcke() const { return FernEcke; }

    CQZeigFarbTab* Betrachter = nullptr;  // owned; made on the first colour-view frame
    CQPunkt Ecke{-1, -1};                 // window pixels; x below 0: not placed yet
    CQPunkt FernEcke{-1, -1};             // Ecke + window size
    bool Gezogen = false;                 // dragged in the last frame
    bool FarbAnsicht = false;
    bool Geschlossen = false;             // the close box took a click in the last frame
    bool MausAuf[KnopfZahl] = {};

private:
    void FensterSchritt(CQBefehle& befehle);
    void FarbSchritt(CQBefehle& befehle);
    // The sound button's confirmation, when effects are on.
    void SpielBestaetigung();
    CQPunkt Grenze() const;
};
