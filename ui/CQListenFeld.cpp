/*
 * Works out the geometry, scrolling, row choice and grid of a table whose columns come as
 * comma-separated texts. SetzeZeilen fixes the row count and height, and Layout turns them and the
 * column widths into corner points, so rows and texts have to be set before Layout, and Layout has
 * to run before Maus and Zeichne. Maus holds the pointer against these corners and leaves its
 * result in ErsteZeile and AuswahlZeile. The grid is drawn from the same corners, so the lines
 * seen and the areas hit agree.
 */
#include "ui/CQListenFeld.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/Geometrie.h"
#include "platform/Laufzeit.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTextFeld.h"

namespace {

// Row heights in pixels by font size 9 / 13: given visible rows, and the
// taller rows of a count of 0 or below.
constexpr double kZeilenhoehe9 = 18.0;
constexpr double kZeilenhoehe13 = 22.0;
constexpr double kHoheZeile9 = 21.0;
constexpr double kHoheZeile13 = 25.0;
// A pixel of scroll movement moves this many row heights.
constexpr double kRollFaktor = 2.5;
constexpr uint8_t kRollAktiv = 50;  // track lines with the mouse on them

// The sign of dy is dropped; the caller adds the direction. With rows of 18 pixels, 36 pixels
// either way give 2.5 * 36 / 18 = 5 rows. The row height must not be 0, so SetzeZeilen has to come
// first.
int32_t RollZeilen(int32_t dy, double zeilenhoehe) {
    return ZuInt32(kRollFaktor * std::abs(dy) / zeilenhoehe);
}

}  // namespace

CQListenFeld::CQListenFeld(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift,
                           bool schliessKnopf, const CQPunkt& position, const CQString& titel,
                           bool fest)
    : CQFenster(grenze, welt, schrift, schliessKnopf, false, position, titel, 0.0, 0.0, nullptr,
                fest) {}

// Skips k commas, then cuts up to the next one or the end. Blanks stay in: entry 1 of "25.0,
// 200.0" is " 200.0", and entry 2 finds no comma and is empty.
CQString CQListenFeld::Eintrag(const CQString& liste, int32_t k) {
    const std::string& text = liste.GibText();
    std::size_t anfang = 0;
    for (int32_t i = 0; i < k; ++i) {
        const std::size_t komma = text.find(',', anfang);
        if (komma == std::string::npos) return CQString();
        anfang = komma + 1;
    }
    const std::size_t ende = text.find(',', anfang);
    return CQString(text.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
}

// Counts commas plus one, so a closing comma adds an empty entry: "a," has 2. The empty text needs
// its own case, or it would count as 1.
int32_t CQListenFeld::Eintraege(const CQString& liste) {
    if (liste.GetLength() == 0) return 0;
    const std::string& text = liste.GibText();
    return 1 + static_cast<int32_t>(std::count(text.begin(), text.end(), ','));
}

// Cuts and parses the text anew on each call, so a change to SpaltenBreiten takes effect at once.
double CQListenFeld::SpaltenBreite(int32_t k) const {
    std::string zahl = Eintrag(SpaltenBreiten, k).GibText();
    zahl.erase(std::remove(zahl.begin(), zahl.end(), ' '), zahl.end());
    return LzAtof(zahl.c_str());
}

double CQListenFeld::SpaltenSumme() const {
    double summe = 0.0;
    const int32_t spalten = Eintraege(SpaltenBreiten);
    for (int32_t k = 0; k < spalten; ++k) summe += SpaltenBreite(k);
    return summe;
}

// Assigns just the list's own part of the object; the state of the window base stays. ErsteZeile
// goes back to -1, not 0.
void CQListenFeld::Init() {
    static_cast<CQListenFeldWerte&>(*this) = CQListenFeldWerte{};
}

void CQListenFeld::SetzeZeilen(int32_t sichtbar) {
    const bool gross = SchriftGroesse == 13;
    if (sichtbar > 0) {
        Zeilen = sichtbar;
        Zeilenhoehe = gross ? kZeilenhoehe13 : kZeilenhoehe9;
    } else {
        // INT32_MIN has no positive counterpart in 32 bits, so negating it would overflow; it
        // becomes INT32_MAX. A count of -3 in font 9 gives 3 rows of 21, 63 pixels in all.
        Zeilen = sichtbar == INT32_MIN ? INT32_MAX : -sichtbar;
        Zeilenhoehe = gross ? kHoheZeile13 : kHoheZeile9;
    }
    ZeilenBereichHoehe = Zeilen * Zeilenhoehe;
}

void CQListenFeld::Layout() {
    RollBreite = 2.0 * Rand + 1.0;
    const bool mitKopf = KopfTexte.GetLength() > 0;
    // The title row and the header row each count only if their text is set, so a list without
    // both starts its rows at the top.
    KopfHoehe = (Titel.GetLength() > 0 ? Zeilenhoehe + 2.0 * Rand : 0.0) +
                (mitKopf ? Zeilenhoehe + Rand : 0.0);
    ListenBreite = SpaltenSumme();
    // The window is laid out before the corners below, which build on its body corner and body
    // width. With a Rand of 4, RollBreite is 9 and the width asked for is the columns plus 8 plus
    // 27.
    CQFenster::Layout(nullptr, ListenBreite + 2.0 * Rand + 3.0 * RollBreite,
                      KopfHoehe + ZeilenBereichHoehe + 2.0 * Rand, Zeilenhoehe);
    ZeilenObenLinks.Setze(KoerperObenLinks.X(),
                          KoerperObenLinks.Y() + (mitKopf ? Zeilenhoehe + Rand : 0.0));
    ZeilenUntenRechts.Setze(ZeilenObenLinks.X() + ListenBreite,
                            ZeilenObenLinks.Y() + ZeilenBereichHoehe);
    RollObenLinks.Setze(ZeilenObenLinks.X() + ListenBreite, ZeilenObenLinks.Y());
    RollUntenRechts.Setze(ZeilenObenLinks.X() + KoerperBreite, ZeilenUntenRechts.Y());
    RollLinksOben.Setze(RollObenLinks.X() + RollBreite, RollObenLinks.Y());
    RollRechtsOben.Setze(RollLinksOben.X() + RollBreite, RollObenLinks.Y());
    RollLinksUnten.Setze(RollLinksOben.X(), RollLinksOben.Y() + ZeilenBereichHoehe);
    RollRechtsUnten.Setze(RollRechtsOben.X(), RollRechtsOben.Y() + ZeilenBereichHoehe);
    // Maus skips PruefeRollen for an inactive list; the reset here keeps such a list from
    // scrolling on an earlier hover.
    MausAufRollen = false;
}

// Both results are cleared first, so a pointer outside the area leaves no old step behind.
bool CQListenFeld::PruefeRollen(CQBefehle* befehle) {
    MausAufRollen = false;
    RollSchritt = 0;
    int32_t x = 0;
    int32_t y = 0;
    if (!MausPosition(befehle, x, y) || !IstInnerhalb(x, y, RollObenLinks, RollUntenRechts))
        return false;
    MausAufRollen = true;
    const int32_t dy = MausDy;
    switch (MausEreignis) {
    case CQMausImSpiel::LinksZiehen:
        // A drag without vertical movement scrolls nothing. With rows of 18 pixels, dy = 36 gives
        // 1 + 5 = 6 rows and dy = -36 gives -6.
        if (dy > 0) RollSchritt = 1 + RollZeilen(dy, Zeilenhoehe);
        if (dy < 0) RollSchritt = -1 - RollZeilen(dy, Zeilenhoehe);
        break;
    case CQMausImSpiel::LinksKlickCode:  // one row down with the mouse still
        // dy keeps its sign here, unlike in the right click below, where movement either way adds
        // to the step up.
        RollSchritt = 1 + ZuInt32(kRollFaktor * dy / Zeilenhoehe);
        break;
    case CQMausImSpiel::RechtsKlickCode:  // one row up
        RollSchritt = -1 - RollZeilen(dy, Zeilenhoehe);
        break;
    default:
        break;
    }
    // True also without a step: the pointer is over the scroll area, and Maus then looks for no
    // row.
    return true;
}

void CQListenFeld::PruefeZeile(CQBefehle* befehle) {
    MausZeile = -1;
    int32_t x = 0;
    int32_t y = 0;
    if (!MausPosition(befehle, x, y)) return;
    const double links = ZeilenObenLinks.IntX();
    double oben = ZeilenObenLinks.IntY();
    for (int32_t i = 0; i < Zeilen; ++i, oben += Zeilenhoehe) {
        // All borders are exclusive, so a pointer exactly on the line between two rows hits
        // neither. With the first row at 100 and a height of 18, y = 118 gives none and y = 119
        // gives row 1.
        if (links < x && x < links + Breite && oben < y && y < oben + Zeilenhoehe) {
            MausZeile = i;
            return;
        }
    }
}

void CQListenFeld::Maus(CQBefehle* befehle, int32_t anzahl) {
    if (!befehle) {
        // Without a command table there is no pointer to test; the choice is dropped and the
        // scroll position stays.
        AuswahlZeile = -1;
        return;
    }
    PruefeMaus(befehle);
    if (Gezogen) Layout();  // the areas follow the window
    if (IstAktiv()) {
        PruefeInnen(befehle);
        PruefeSchliessen(befehle);
        // The scroll area goes first because the row test spans Breite from the left edge of the
        // rows and does not leave that area out itself.
        if (!PruefeRollen(befehle)) PruefeZeile(befehle);
    }
    if (MausAufRollen) {
        AuswahlZeile = -1;
        const int32_t neu = ErsteZeile + RollSchritt;
        // Keeps the last page full: with 50 rows, 10 visible, ErsteZeile 38 and a step of 6, 44 is
        // cut to 40. A list that fits, or a target of 0 or below, starts at row 0, which also
        // replaces the initial -1.
        ErsteZeile = neu > 0 && anzahl > Zeilen ? std::min(neu, anzahl - Zeilen) : 0;
    } else {
        const int32_t zeile = MausZeile + ErsteZeile;
        // Visible row 2 with ErsteZeile 40 is list row 42. Visible rows past the end of a short
        // list choose nothing.
        AuswahlZeile = MausZeile >= 0 && zeile < anzahl ? zeile : -1;
    }
}

uint8_t CQListenFeld::RasterFarbe() const {
    return IstAktiv() ? ListenFarbe : FarbeFlaeche;
}

void CQListenFeld::Zeichne() {
    ZeichneFenster();
    // Layout reserves the header row by KopfTexte, while drawing asks for KopfAusrichtungen. Set
    // both or neither: alignments alone would put the header over the first row.
    if (KopfAusrichtungen.GetLength() > 0) ZeichneKopf();
    if (Zeilen > 1) ZeichneRaster();
}

void CQListenFeld::ZeichneKopf() {
    const int32_t spalten = Eintraege(SpaltenBreiten);
    const double halb = Rand / 2.0;
    double links = KoerperObenLinks.X();
    for (int32_t k = 0; k < spalten; ++k) {
        const double w = SpaltenBreite(k);
        // Half a border between neighbouring cells.
        double breite = w;
        // The outer cells give up half a border, the inner ones half on both sides. With Rand 4
        // and widths 25, 200 and 50 the cells are 23, 196 and 48 wide and start at 0, 27 and 227,
        // which leaves gaps of 4.
        if (spalten > 1) breite = k == 0 || k == spalten - 1 ? w - halb : w - Rand;
        const double x = k == 0 ? links : links + halb;
        CQTextFeld zelle(Grenze, Welt, Schrift, false, Eintrag(KopfTexte, k),
                         CQPunkt(x, KoerperObenLinks.Y()), Eintrag(KopfAusrichtungen, k), breite,
                         Zeilenhoehe, nullptr, false);
        links += w;
        ZeichneLinie(CQPunkt(links, ZeilenObenLinks.Y()),
                     CQPunkt(links, ZeilenObenLinks.Y() + ZeilenBereichHoehe), RasterFarbe());
    }
    // After the loop links is the right edge of the last column, so this empty cell continues the
    // header across the scroll area.
    CQTextFeld ueberRollen(Grenze, Welt, Schrift, false, CQString(),
                           CQPunkt(links + halb, KoerperObenLinks.Y()), CQString("<M>"),
                           3.0 * RollBreite - halb, Zeilenhoehe, nullptr, false);
}

void CQListenFeld::ZeichneRaster() {
    const uint8_t farbe = RasterFarbe();
    // The frame takes in the scroll area, whereas the row lines below end at the last column.
    const CQPunkt obenRechts(RollUntenRechts.X(), ZeilenObenLinks.Y());
    const CQPunkt untenLinks(ZeilenObenLinks.X(), ZeilenUntenRechts.Y());
    ZeichneLinie(ZeilenObenLinks, obenRechts, farbe);
    ZeichneLinie(obenRechts, RollUntenRechts, farbe);
    ZeichneLinie(RollUntenRechts, untenLinks, farbe);
    ZeichneLinie(untenLinks, ZeilenObenLinks, farbe);
    const uint8_t spur = MausAufRollen ? kRollAktiv : farbe;
    ZeichneLinie(RollLinksOben, RollLinksUnten, spur);
    ZeichneLinie(RollRechtsOben, RollRechtsUnten, spur);
    // Starts at 1 because the frame already draws the top and bottom edges: 10 rows need 9 lines.
    for (int32_t i = 1; i < Zeilen; ++i) {
        const double y = ZeilenObenLinks.Y() + i * Zeilenhoehe;
        ZeichneLinie(CQPunkt(ZeilenObenLinks.X(), y), CQPunkt(ZeilenObenLinks.X() + ListenBreite, y),
                     farbe);
    }
}
