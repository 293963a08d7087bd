/*
 * Polls buttons, pointer and wheel and derives clicks, drags and movement from them. The event
 * pump leaves button events through MerkeKnopf and wheel steps through AddRad between polls;
 * AktualisiereGrund then counts held polls, reads the position and passes each button through
 * Verfolge and Werte. That order matters, since the click test needs this poll's counter and
 * pointer place. Button events are used up by the poll, while Rad stays until its user clears it.
 */
#include "ui/CQMaus.h"

#include <cmath>
#include <cstdlib>

#include <SFML/Window/Mouse.hpp>
#include <SFML/Window/Window.hpp>

#include "base/CQPunkt.h"
#include "platform/Ton.h"
#include "ui/CQEingabeFormen.h"
#include "ui/CQEingabeQuelle.h"

namespace {

// Shared by all mouse objects; SetzePiep exchanges it.
CQMaus::PiepFunktion piepFunktion = TonPiepNebenbei;

// The hold counter of one poll.
void Zaehle(int32_t& zaehler, bool unten) {
    // Three polls held and then let go give 1, 2, 3, -1, 0. The -1 lasts a single poll and marks
    // the release for Verfolge.
    if (unten)
        zaehler += 1;
    else
        zaehler = zaehler > 0 ? -1 : 0;
}

// Tests each axis by itself with the limit included: from (10, 10), the point (15, 5) is near and
// (16, 10) is not.
bool IstNah(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    return std::abs(x1 - x0) <= CQMaus::KlickWeg && std::abs(y1 - y0) <= CQMaus::KlickWeg;
}

// Where the press began and where it ended (the window's event places
// where it showed them, else the poll's), and whether the pointer has left
// the click distance in between.
void Verfolge(CQKnopfSpur& spur, int32_t zaehler, int32_t x, int32_t y) {
    // A counter of 1 is the first poll of a press. The event's place is preferred because the
    // pointer may have moved on before the poll.
    if (zaehler == 1) {
        spur.DruckX = spur.EreignisDruck ? spur.EreignisX : x;
        spur.DruckY = spur.EreignisDruck ? spur.EreignisY : y;
        spur.Weit = false;
    }
    // For the same reason the release is measured where its event was, so a quick move after
    // letting go does not spoil the click.
    if (zaehler == -1 && spur.EreignisLos) {
        x = spur.LosX;
        y = spur.LosY;
    }
    // Weit stays set until the next press: leaving the click distance and coming back gives no
    // click.
    if (zaehler != 0 && !IstNah(spur.DruckX, spur.DruckY, x, y)) spur.Weit = true;
}

// Click, drag and down flags of one button after its count. A release near
// the press is a click however long the button was held; a press and
// release that both fell between the last poll and this one is a click too.
void Werte(int32_t& zaehler, const CQKnopfSpur& spur, bool& klick, bool& zieht, bool& unten,
           bool& geaendert) {
    // unten still holds the previous poll's state here, so true with a counter of 0 or below means
    // the button has just gone up. It is cleared below, so one release gives one click.
    if (zaehler <= 0) {
        if (unten && !spur.Weit) {
            klick = true;
            geaendert = true;
        } else if (!unten && spur.EreignisDruck && spur.EreignisLos &&
                   IstNah(spur.EreignisX, spur.EreignisY, spur.LosX, spur.LosY)) {
            zaehler = -1;  // it went up in this poll
            klick = true;
            geaendert = true;
        }
        zieht = false;
        unten = false;
    } else {
        // With KlickPolls 6 the drag starts at counter 7. A long press that stays near its start
        // therefore drags first and still ends in a click.
        if (zaehler > CQMaus::KlickPolls) zieht = true;
        geaendert = true;
        unten = true;
    }
}

}  // namespace

// Quelle lies outside CQMausWerte, so Init leaves it alone.
CQMaus::CQMaus() : Quelle(&SystemEingabe()) {
    Init();
}

CQMaus::~CQMaus() {
    Fenster = nullptr;
}

// Also drops the window and turns polling on; a caller who wants to keep the window has to save it
// around this call.
void CQMaus::Init() {
    static_cast<CQMausWerte&>(*this) = CQMausWerte{};
}

// Null selects the system's source, so Quelle is never null and the poll uses it without a test.
void CQMaus::SetzQuelle(CQEingabeQuelle* quelle) {
    Quelle = quelle ? quelle : &SystemEingabe();
}

bool CQMaus::Aktualisiere() {
    return EingabeFormen().Aktualisiere(*this);
}

void CQMaus::MerkeKnopf(CQEingabeQuelle::Knopf knopf, bool unten, int32_t x, int32_t y) {
    // knopf is the index into Spur, so a value outside the three buttons must not get further.
    if (knopf < CQEingabeQuelle::Links || knopf > CQEingabeQuelle::Mitte) return;
    CQKnopfSpur& spur = Spur[knopf];
    if (unten) {
        // A second press before the poll starts the pair afresh.
        spur.EreignisDruck = true;
        spur.EreignisLos = false;
        spur.EreignisX = x;
        spur.EreignisY = y;
    } else {
        // EreignisDruck is left as it is: together with a press since the last poll this forms the
        // pair Werte can take for a quick click; alone it just gives the place of the release.
        spur.EreignisLos = true;
        spur.LosX = x;
        spur.LosY = y;
    }
}

bool CQMaus::AktualisiereGrund() {
    Geaendert = false;
    if (!Aktiv) {
        // Without the focus nothing is seen, the window's events included.
        for (CQKnopfSpur& spur : Spur) spur.EreignisDruck = spur.EreignisLos = false;
        // Counters, flags and position keep their last values, so callers should go by the result
        // before reading clicks.
        return false;
    }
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
    // A held button counts as a change in each poll, even with the pointer still.
    aenderung = links || rechts || mitte;

    int32_t x = 0;
    int32_t y = 0;
    if (Quelle->LiesPosition(Fenster, x, y)) {
        // The first poll takes the previous position from the current one.
        if (XAlt == 0 && YAlt == 0) {
            // Keeps the first reading from looking like a jump: at (300, 200), Dx and Dy come out
            // as 0.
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

    // The references let one loop write straight into the members of all three buttons.
    struct Knopf {
        CQEingabeQuelle::Knopf nr;
        bool jetztUnten;
        int32_t& zaehler;
        bool& klick;
        bool& zieht;
        bool& unten;
    };
    Knopf knoepfe[3] = {{CQEingabeQuelle::Links, links, Links, LinksKlick, LinksZieht, LinksUnten},
                        {CQEingabeQuelle::Mitte, mitte, Mitte, MitteKlick, MitteZieht, MitteUnten},
                        {CQEingabeQuelle::Rechts, rechts, Rechts, RechtsKlick, RechtsZieht, RechtsUnten}};
    for (Knopf& k : knoepfe) {
        CQKnopfSpur& spur = Spur[k.nr];
        // Has to run before Werte, which reads Weit.
        Verfolge(spur, k.zaehler, X, Y);
        Werte(k.zaehler, spur, k.klick, k.zieht, k.unten, Geaendert);
        // A press whose release event has not come in yet waits for it.
        spur.EreignisDruck = !k.jetztUnten && spur.EreignisDruck && !spur.EreignisLos;
        // A release event serves one poll; kept longer, it could pair with a later press.
        spur.EreignisLos = false;
    }

    // Runs after the button loop so that the moved-drag flags take this poll's drag state. A wheel
    // turn without movement also lands in the else branch and adds 0 to Weg; a move of (3, 4) adds
    // 5.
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
        Weg += std::sqrt(static_cast<double>(Dx) * Dx + static_cast<double>(Dy) * Dy);
    }
    return Geaendert;
}

// Calls AktualisiereGrund directly, so a poll set through EingabeFormen is passed by. Without the
// diagnostic or the focus, Text keeps its earlier line.
bool CQMaus::Aktualisiere(bool diagnose) {
    const bool geaendert = AktualisiereGrund();
    if (!diagnose || !Aktiv) return geaendert;
    Text.Empty();
    Text.Format("Maus(%d/%d/%d): ", Dx, Dy, Rad);
    struct Knopf {
        bool klick, zieht, bewegt;
        int32_t frequenz;
        const char* name;
    };
    const Knopf knoepfe[3] = {{LinksKlick, LinksZieht, LinksZiehtBewegt, 400, " Button1"},
                              {RechtsKlick, RechtsZieht, RechtsZiehtBewegt, 500, " Button2"},
                              {MitteKlick, MitteZieht, MitteZiehtBewegt, 700, " Button3"}};
    for (const Knopf& k : knoepfe) {
        if (k.klick) {
            piepFunktion(k.frequenz, 100);
            Text += k.name;
            Text += "::Klick";
        } else if (k.zieht) {
            Text += k.name;
            Text += "::Down";
            if (k.bewegt) Text += "+Move";
        }
    }
    CQString teil;
    if (Bewegt) {
        teil.Format(" X: %d Y: %d", BewegungX, BewegungY);
        Text += teil;
    }
    teil.Format(" Weg: %0.0f", Weg);
    Text += teil;
    return geaendert;
}

// The old function is returned so that a caller can put it back. piep must not be null, as the
// diagnostic calls it without a test.
CQMaus::PiepFunktion CQMaus::SetzePiep(PiepFunktion piep) {
    PiepFunktion alt = piepFunktion;
    piepFunktion = piep;
    return alt;
}

void CQMaus::ZeigCursor(bool zeigen) {
    // Remembered even without an open window, so IstCursorSichtbar gives the last wish rather than
    // what the system shows.
    Zeiger = zeigen;
    if (Fenster && Fenster->isOpen()) Fenster->setMouseCursorVisible(zeigen);
}

// Without a window argument SFML takes desktop coordinates; CQMausImSpiel overrides this with
// window coordinates.
void CQMaus::SetzPosition(int32_t x, int32_t y) {
    sf::Mouse::setPosition(sf::Vector2i(x, y));
}

void CQMaus::SetzPositionPkt(const CQPunkt& punkt) {
    SetzPosition(punkt.IntX(), punkt.IntY());
}
