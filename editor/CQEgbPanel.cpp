/*
 * Gives the editor panels their reset, first placing, access to the world and the follow-up to
 * each frame's window. Reset comes before placing, since it drops owner and size. NachFenster then
 * carries position and drag state from one frame to the next.
 */
#include "editor/CQEgbPanel.h"

#include "area/CQTamerixArea.h"
#include "editor/CQEingaben.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQBefehle.h"
#include "ui/CQFenster.h"
#include "ui/CQMausImSpiel.h"

const CQString CQEgbPanel::Mitte("<M>");
const CQString CQEgbPanel::Links("<L>");

bool CQEgbPanel::HolWeltUndBefehle(CQTamerixWelt*& welt, CQBefehle*& befehle) const {
    welt = Besitzer ? Besitzer->HolWelt() : nullptr;
    befehle = welt ? welt->HolBefehle() : nullptr;
    return befehle != nullptr;
}

void CQEgbPanel::RuecksetzenPanel(const char* klassenName) {
    KlassenName = klassenName;
    Besitzer = nullptr;
    Position = CQPunkt();
    Breite = Hoehe = 0.0;
    Offen = Gezogen = false;
}

bool CQEgbPanel::Platziere(CQTamerixArea* area, double breite, double hoehe) {
    Besitzer = area;
    if (!Besitzer) return false;
    Breite = breite;
    Hoehe = hoehe;
    SetzErstePosition();
    return true;
}

// Reads Breite and Hoehe and goes through Besitzer, so all three must be set before the call, as
// Platziere does.
void CQEgbPanel::SetzErstePosition() {
    Position = CQEingaben::ErstePosition(CQEingaben::FensterGroesse(Besitzer->HolWelt()), Breite,
                                         Hoehe);
}

// On closing, the two output flags keep the caller's values. Position follows the window only
// during a drag.
bool CQEgbPanel::NachFenster(const CQFenster& fenster, bool& aufPanel, bool& panelGezogen) {
    if (fenster.Geschlossen) {
        Offen = false;
        Gezogen = false;
        return false;
    }
    aufPanel = fenster.IstAktiv();
    panelGezogen = fenster.Gezogen;
    Gezogen = fenster.Gezogen;
    if (Gezogen) Position = fenster.ObenLinks;
    return true;
}

bool CQEgbPanel::KlickAnstehend(CQBefehle& befehle) {
    return befehle.BefehlZaehler(CQMausImSpiel::LinksKlickCode) > 0;
}

// Clears the slot that KlickAnstehend reads, so one click serves one widget.
void CQEgbPanel::NimmKlick(CQBefehle& befehle) {
    befehle.LoescheBefehl(CQMausImSpiel::LinksKlickCode);
}
