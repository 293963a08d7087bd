#include "ui/CQMaus.h"

#include <SFML/Window/Mouse.hpp>
#include <SFML/Window/Window.hpp>

#include "base/CQPunkt.h"
#include "ui/CQEingabeFormen.h"
#include "ui/CQEingabeQuelle.h"

namespace {

// The hold counter of one poll.
void Zaehle(int32_t& zaehler, bool unten) {
    if (unten)
        zaehler += 1;
    else
        zaehler = zaehler > 0 ? -1 : 0;
}

// Click, drag and down flags of one button after its count.
void Werte(int32_t zaehler, bool& klick, bool& zieht, bool& unten, bool& geaendert) {
    if (zaehler <= 0) {
        if (unten && !zieht) {
            klick = true;
            geaendert = true;
        }
        zieht = false;
        unten = false;
    } else {
        if (zaehler > CQMaus::KlickPolls) zieht = true;
        geaendert = true;
        unten = true;
    }
}

}  // namespace

CQMaus::CQMaus() : Quelle(&SystemEingabe()) {
    Init();
}

CQMaus::~CQMaus() {
    Fenster = nullptr;
}

void CQMaus::Init() {
    static_cast<CQMausWerte&>(*this) = CQMausWerte{};
}

void CQMaus::SetzQuelle(CQEingabeQuelle* quelle) {
    Quelle = quelle ? quelle : &SystemEingabe();
}

bool CQMaus::Aktualisiere() {
    return EingabeFormen().Aktualisiere(*this);
}

bool CQMaus::AktualisiereGrund() {
    Geaendert = false;
    if (!Aktiv) return false;
    LinksKlick = RechtsKlick = MitteKlick = false;
    LinksZiehtBewegt = RechtsZiehtBewegt = MitteZiehtBewegt = false;
    Bewegt = false;

    bool aenderung = false;
    const bool links = Quelle->IstKnopfUnten(CQEingabeQuelle::Links);
    const bool rechts = Quelle->IstKnopfUnten(CQEingabeQuelle::Rechts);
    const bool mitte = Quelle->IstKnopfUnten(CQEingabeQuelle::Mitte);
    Zaehle(Links, links);
    Zaehle(Rechts, rechts);
    Zaehle(Mitte, mitte);
    aenderung = links || rechts || mitte;

    int32_t x = 0;
    int32_t y = 0;
    if (Quelle->LiesPosition(Fenster, x, y)) {
        // The first poll takes the previous position from the current one.
        if (XAlt == 0 && YAlt == 0) {
            XAlt = x;
            YAlt = y;
        } else {
            XAlt = X;
            YAlt = Y;
        }
        X = x;
        Y = y;
        Dx = X - XAlt;
        Dy = Y - YAlt;
        if (Dx != 0 || Dy != 0) aenderung = true;
    }
    if (Rad != 0) aenderung = true;
    if (aenderung) Geaendert = true;

    Werte(Links, LinksKlick, LinksZieht, LinksUnten, Geaendert);
    Werte(Mitte, MitteKlick, MitteZieht, MitteUnten, Geaendert);
    Werte(Rechts, RechtsKlick, RechtsZieht, RechtsUnten, Geaendert);

    if (X == XAlt && Y == YAlt && Rad == 0) {
        BewegungX = BewegungY = BewegungRad = 0;
        PosX = PosXAlt = X;
        PosY = PosYAlt = Y;
    } else {
        Bewegt = true;
        Geaendert = true;
        BewegungX = Dx;
        BewegungY = Dy;
        BewegungRad = Rad;
        PosX = X;
        PosY = Y;
        PosXAlt = XAlt;
        PosYAlt = YAlt;
        LinksZiehtBewegt = LinksZieht;
        RechtsZiehtBewegt = RechtsZieht;
        MitteZiehtBewegt = MitteZieht;
    }
    return Geaendert;
}

void CQMaus::ZeigCursor(bool zeigen) {
    Zeiger = zeigen;
    if (Fenster && Fenster->isOpen()) Fenster->setMouseCursorVisible(zeigen);
}

void CQMaus::SetzPosition(int32_t x, int32_t y) {
    sf::Mouse::setPosition(sf::Vector2i(x, y));
}

void CQMaus::SetzPositionPkt(const CQPunkt& punkt) {
    SetzPosition(punkt.IntX(), punkt.IntY());
}
