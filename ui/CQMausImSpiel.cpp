#include "ui/CQMausImSpiel.h"

#include <SFML/Window/Mouse.hpp>
#include <SFML/Window/Window.hpp>

#include "area/CQTamerixSpielFeld.h"
#include "game/CQTamerixWelt.h"

namespace {

void SetzeUnbekannt(CQPunkt& punkt) {
    punkt.SetzeInt(-1, -1);
}

}  // namespace

CQMausImSpiel::CQMausImSpiel(sf::Window* fenster, CQTamerixWelt* welt)
    : Fenster(fenster), Welt(welt) {
    Init();
}

CQMausImSpiel::~CQMausImSpiel() {
    Fenster = nullptr;
    Welt = nullptr;
}

void CQMausImSpiel::Init() {
    Aktiv = true;
    MausAn = false;
    Rad = 0;
    Cursor = 0;
    SetzeUnbekannt(BildPunktAlt);
    SetzeUnbekannt(BildPunkt);
    SetzeUnbekannt(SichtPunkt);
    SetzeUnbekannt(WeltPunktAlt);
    SetzeUnbekannt(WeltPunkt);
}

bool CQMausImSpiel::Ereignis(CQBefehle& /*befehle*/) {
    return false;
}

void CQMausImSpiel::WeltPosition() {
    if (!Welt) return;
    const CQTamerixSpielFeld* feld = Welt->HolSpielFeld();
    if (!feld) return;

    BildPunktAlt = BildPunkt;
    if (Fenster && Fenster->isOpen()) {
        const sf::Vector2i pos = sf::Mouse::getPosition(*Fenster);
        BildPunkt.SetzeInt(pos.x, pos.y);
    }
    // Relative to the screen centre, then through the inverse view transform.
    const CQPunkt ursprung = feld->GibBildUrsprung();
    const CQPunkt groesse = feld->GibBildGroesse();
    SichtPunkt.Setze(BildPunkt.X() - (ursprung.X() + groesse.X() / 2.0),
                     BildPunkt.Y() - (ursprung.Y() + groesse.Y() / 2.0));
    WeltPunktAlt = WeltPunkt;
    const double massstab = feld->GibMassstab();
    if (massstab > 0.0) {
        const CQPunkt mitte = feld->GibMitte();
        WeltPunkt.Setze(mitte.X() + SichtPunkt.X() / massstab,
                        mitte.Y() + SichtPunkt.Y() / massstab);
    }
}

void CQMausImSpiel::ZeigCursor(bool zeigen) {
    Zeiger = zeigen;
    if (Fenster && Fenster->isOpen()) Fenster->setMouseCursorVisible(zeigen);
}
