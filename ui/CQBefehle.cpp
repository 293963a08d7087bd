#include "ui/CQBefehle.h"

#include "draw/CQSfmlWindow.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTastaturImSpiel.h"

#include <SFML/Graphics/RenderWindow.hpp>

namespace {

bool IstSlot(int32_t nr) {
    return nr >= 0 && nr < CQBefehle::BefehlZahl;
}

}  // namespace

CQBefehle::CQBefehle(CQTamerixWelt* welt) : Welt(welt) {
    if (!Welt) return;
    Tastatur = new CQTastaturImSpiel(Welt);
    sf::Window* fenster = nullptr;
    if (Welt->pFenster) fenster = Welt->pFenster->RenderFenster;
    Maus = new CQMausImSpiel(fenster, Welt);
}

CQBefehle::~CQBefehle() {
    delete Maus;
    Maus = nullptr;
    delete Tastatur;
    Tastatur = nullptr;
    Welt = nullptr;
}

void CQBefehle::SetzeBefehl(int32_t nr) {
    if (!IstSlot(nr) || Befehle[nr].Stand < 0) return;
    Befehle[nr].Stand = 1;
    Befehle[nr].Anzahl += 1;
    Neu = true;
}

void CQBefehle::LoescheBefehl(int32_t nr) {
    if (IstSlot(nr)) Befehle[nr].Stand = 0;
}

int32_t CQBefehle::BefehlZaehler(int32_t nr) const {
    return IstSlot(nr) ? Befehle[nr].Stand : 0;
}

bool CQBefehle::NimmBefehl(int32_t nr) {
    if (!IstSlot(nr) || Befehle[nr].Stand < 1) return false;
    Befehle[nr].Stand -= 1;
    return true;
}

void CQBefehle::LoescheAlleBefehle() {
    for (CQBefehl& befehl : Befehle) befehl.Stand = 0;
}

bool CQBefehle::ZaehleHerunter() {
    bool eingabe = false;
    for (int32_t nr = 0; nr < BefehlZahl; ++nr) {
        int32_t& stand = Befehle[nr].Stand;
        if (stand == 0) continue;
        if (nr >= ErsterEingabeBefehl) eingabe = true;
        stand += stand > 0 ? -1 : 1;
    }
    return eingabe;
}

bool CQBefehle::SammleEingaben() {
    return false;
}

void CQBefehle::FuehreAus() {
    Neu = false;
}

bool CQBefehle::IstEinfrierTasteGedrueckt() {
    return false;
}

bool CQBefehle::IstMausZeigerSichtbar() const {
    return Maus && Maus->IstCursorSichtbar();
}
