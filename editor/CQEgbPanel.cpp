#include "editor/CQEgbPanel.h"

#include "area/CQTamerixArea.h"
#include "editor/CQEingaben.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQBefehle.h"
#include "ui/CQFenster.h"
#include "ui/CQMausImSpiel.h"

bool CQEgbPanel::HolWeltUndBefehle(CQTamerixWelt*& welt, CQBefehle*& befehle) const {
    welt = Besitzer ? Besitzer->HolWelt() : nullptr;
    befehle = welt ? welt->HolBefehle() : nullptr;
    return befehle != nullptr;
}

void CQEgbPanel::SetzErstePosition() {
    Position = CQEingaben::ErstePosition(CQEingaben::FensterGroesse(Besitzer->HolWelt()), Breite,
                                         Hoehe);
}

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

void CQEgbPanel::NimmKlick(CQBefehle& befehle) {
    befehle.LoescheBefehl(CQMausImSpiel::LinksKlickCode);
}
