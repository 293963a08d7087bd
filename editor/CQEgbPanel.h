#pragma once
// What the editor panels share: the owner, the window's place and size,
// the open flag, and the window of the frame with its close box and drag.

#include <cstdint>

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQBefehle;
class CQFenster;
class CQTamerixArea;
class CQTamerixWelt;

class CQEgbPanel : public CQObjekt {
public:
    // The owner is not owned.
    ~CQEgbPanel() override { Besitzer = nullptr; }

    void SetzBesitzer(CQTamerixArea* area) { Besitzer = area; }
    CQTamerixArea* GibBesitzer() const { return Besitzer; }
    void SetzOffen(bool offen) { Offen = offen; }
    bool IstOffen() const { return Offen; }
    const CQPunkt& GibPosition() const { return Position; }

protected:
    // Alignments of the panels' labels.
    static const CQString Mitte;
    static const CQString Links;

    // The shared reset: class name, no owner, origin, no size, closed.
    void RuecksetzenPanel(const char* klassenName);
    // The owner; with one, the window's size and its first place. False
    // without owner.
    bool Platziere(CQTamerixArea* area, double breite, double hoehe);
    // The world and its input layer of the owner; false when either is
    // missing, and the panel then does nothing.
    bool HolWeltUndBefehle(CQTamerixWelt*& welt, CQBefehle*& befehle) const;
    // The first place in the owner's game window.
    void SetzErstePosition();
    // After the window of the frame is built: false when its close box took
    // a click (Offen then false); else the manager's two flags and, while
    // dragged, the window's new place.
    bool NachFenster(const CQFenster& fenster, bool& aufPanel, bool& panelGezogen);
    // A click of the left button pending (slot 8).
    static bool KlickAnstehend(CQBefehle& befehle);
    static void NimmKlick(CQBefehle& befehle);

    CQTamerixArea* Besitzer = nullptr;  // not owned, not stored
    CQPunkt Position;
    double Breite = 0.0;
    double Hoehe = 0.0;
    bool Offen = false;
    bool Gezogen = false;  // the window was dragged in the last frame; not stored
};
