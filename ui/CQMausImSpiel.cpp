/*
 * Turns the mouse poll into numbered command slots and converts the pointer from window pixels to
 * play-field units. EreignisGrund polls, raises the slots for movement and buttons, and hands over
 * to FeldBefehle for middle button and wheel on the field. FeldBefehle judges by the points
 * WeltPosition stored last, and no method here calls WeltPosition, so the caller has to keep them
 * current.
 */
#include "ui/CQMausImSpiel.h"

#include <cmath>
#include <cstdlib>

#include <SFML/Window/Mouse.hpp>
#include <SFML/Window/Window.hpp>

#include "area/CQTamerixArea.h"
#include "area/CQUbsFenster.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQBefehle.h"
#include "ui/CQEingabeFormen.h"
#include "ui/CQTastaturImSpiel.h"

CQMausImSpiel::CQMausImSpiel(sf::Window* fenster, CQTamerixWelt* welt) : Welt(welt) {
    Init();
    Fenster = fenster;
}

CQMausImSpiel::~CQMausImSpiel() {
    Welt = nullptr;
}

// CQMaus::Init sets the window to null, so it is saved and put back. Welt, UeberFenster and MausAn
// are not touched. The method is not virtual: called through a CQMaus, just the base part runs.
void CQMausImSpiel::Init() {
    sf::Window* fenster = Fenster;
    CQMaus::Init();
    Fenster = fenster;
    for (CQPunkt* punkt : {&BildPunktAlt, &BildPunkt, &SichtPunkt, &WeltPunktAlt, &WeltPunkt})
        punkt->SetzeInt(-1, -1);
    EreignisCode = KeinEreignis;
    ImFeld = false;
}

bool CQMausImSpiel::Ereignis(CQBefehle& tabelle) {
    return EingabeFormen().Ereignis(*this, tabelle);
}

// Later cases overwrite EreignisCode, while the slots add up: movement gives 4, then left, right
// and middle follow in turn. A left click during a right drag raises slots 8 and 11 and leaves the
// code 11.
bool CQMausImSpiel::EreignisGrund(CQBefehle& b) {
    const bool geaendert = Aktualisiere();
    EreignisCode = KeinEreignis;
    if (!geaendert) return false;

    if (Bewegt) {
        // Movement alone raises the mouse-event slot only from idle.
        if (b.BefehlZaehler(2) == 0) b.SetzeBefehl(2);
        if (Dx != 0) {
            b.SetzeBefehl(4);
            b.SetzeBefehl(5);
            EreignisCode = Bewegung;
        }
        if (Dy != 0) {
            b.SetzeBefehl(4);
            b.SetzeBefehl(6);
            EreignisCode = Bewegung;
        }
        if (Rad != 0) {
            b.SetzeBefehl(4);
            b.SetzeBefehl(7);
            EreignisCode = Bewegung;
            // The wheel is used up here, or each further poll would report a change. FeldBefehle
            // still gets the steps from BewegungRad.
            Rad = 0;
        }
    }
    struct Knopf {
        bool klick;
        bool zieht;
        int32_t klickSlot;
    };
    const Knopf knoepfe[3] = {{LinksKlick, LinksZieht, 8},
                              {RechtsKlick, RechtsZieht, 10},
                              {MitteKlick, MitteZieht, 12}};
    for (const Knopf& k : knoepfe) {
        if (k.klick) {
            b.SetzeBefehl(2);
            b.SetzeBefehl(3);
            b.SetzeBefehl(k.klickSlot);
            EreignisCode = k.klickSlot;
            if (k.klickSlot == 12) break;
        } else if (k.zieht) {
            b.SetzeBefehl(2);
            // The drag slot follows its click slot: 8 and 9 for left, 10 and 11 for right, 12 and
            // 13 for middle.
            b.SetzeBefehl(k.klickSlot + 1);
            EreignisCode = k.klickSlot + 1;
        }
    }
    FeldBefehle(b);
    return true;
}

void CQMausImSpiel::FeldBefehle(CQBefehle& b) {
    // Leaves ImFeld and UeberFenster as they were.
    if (!Welt || !Welt->IstStufeErreicht(1)) return;
    const CQTamerixSpielFeld* feld = Welt->HolSpielFeld();
    const int32_t modus = Welt->GibSpielModus();
    // In these two modes the whole window counts as field; otherwise the pointer has to lie within
    // the field's rectangle, edges included.
    if (modus == 8 || modus == 9) {
        ImFeld = true;
    } else if (feld) {
        const CQPunkt ecke = feld->GibFeldUrsprung();
        const CQPunkt groesse = feld->GibFeldGroesse();
        ImFeld = modus == CQTamerixWelt::ModusSpiel && ecke.X() <= WeltPunkt.X() &&
                 WeltPunkt.X() <= ecke.X() + groesse.X() && ecke.Y() <= WeltPunkt.Y() &&
                 WeltPunkt.Y() <= ecke.Y() + groesse.Y();
    } else {
        ImFeld = false;
    }
    // The cast of a null field gives null, so no separate test is needed. Without an overview
    // window UeberFenster keeps its last value.
    const CQTamerixArea* area = dynamic_cast<const CQTamerixArea*>(feld);
    if (area && area->HolUbsFenster()) UeberFenster = area->HolUbsFenster()->IstImFenster(BildPunkt);
    if (!ImFeld) return;

    const CQTastaturImSpiel* tastatur = b.GibTastatur();
    const bool alt = tastatur && tastatur->Alt;
    const bool strg = tastatur && tastatur->Strg;
    // The overview window takes precedence over Alt, and Alt over Strg, so Alt and Strg together
    // give 81. The return keeps a click from also dragging or turning the wheel.
    if (MitteKlick) {
        b.SetzeBefehl(UeberFenster ? 79 : alt ? 81 : strg ? 80 : 78);
        return;
    }
    // Movement of one pixel is ignored. The larger axis decides and a tie goes to the vertical:
    // (-4, 2) raises 83, (3, -5) raises 84 and (3, 3) raises 85.
    if ((MitteZieht || MitteZiehtBewegt) && (std::abs(BewegungX) > 1 || std::abs(BewegungY) > 1)) {
        if (std::abs(BewegungX) <= std::abs(BewegungY))
            b.SetzeBefehl(BewegungY < 1 ? 84 : 85);
        else
            b.SetzeBefehl(BewegungX < 1 ? 83 : 82);
        return;
    }
    if (BewegungRad < 0) b.SetzeBefehl(UeberFenster ? 87 : alt ? 89 : strg ? 88 : 86);
    if (BewegungRad > 0) b.SetzeBefehl(UeberFenster ? 91 : alt ? 93 : strg ? 92 : 90);
}

void CQMausImSpiel::WeltPosition() {
    if (!Welt) return;
    const CQTamerixSpielFeld* feld = Welt->HolSpielFeld();
    if (!feld) return;

    // The old points are saved before the new ones are set, so each call moves the pair on by one
    // step; a second call in a frame would lose the previous frame's place.
    BildPunktAlt = BildPunkt;
    BildPunkt.SetzeInt(X, Y);
    // Relative to the screen centre, then through the inverse view transform.
    const CQPunkt ursprung = feld->GibBildUrsprung();
    const CQPunkt groesse = feld->GibBildGroesse();
    // With the picture at (0, 0), 800 by 600 in size, the pixel (500, 200) becomes (100, -100).
    SichtPunkt.Setze(std::round(BildPunkt.X() - (ursprung.X() + groesse.X() / 2.0)),
                     std::round(BildPunkt.Y() - (ursprung.Y() + groesse.Y() / 2.0)));
    WeltPunktAlt = WeltPunkt;
    const double massstab = feld->GibMassstab();
    // Guards the division; without a positive scale WeltPunkt keeps its value. With scale 0.5 and
    // centre (1000, 1000), the view point (100, -100) becomes (1200, 800).
    if (massstab > 0.0) {
        const CQPunkt mitte = feld->GibMitte();
        WeltPunkt.Setze(std::round(mitte.X() + SichtPunkt.X() / massstab),
                        std::round(mitte.Y() + SichtPunkt.Y() / massstab));
    }
}

// Without a window the coordinates are taken as desktop ones by the base form.
void CQMausImSpiel::SetzPosition(int32_t x, int32_t y) {
    if (Fenster)
        sf::Mouse::setPosition(sf::Vector2i(x, y), *Fenster);
    else
        CQMaus::SetzPosition(x, y);
}

void CQMausImSpiel::SetzPositionPkt(const CQPunkt& punkt) {
    SetzPosition(punkt.IntX(), punkt.IntY());
}
