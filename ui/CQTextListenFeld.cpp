/*
 * Lays out a scrolling list of text rows in columns, handles the mouse and draws the visible cells
 * with a scroll thumb, all from the constructor. The rows stay in the caller's vector, each
 * holding an alignment and a text per column. The first visible row is settled before the mouse is
 * handled, and both come before drawing, which depends on them.
 */
#include "ui/CQTextListenFeld.h"

#include <algorithm>

#include "ui/CQBefehle.h"
#include "ui/CQTextFeld.h"

namespace {

constexpr uint8_t kLayerFarbe = 1;  // the layer's own colour
// Thumb: fill and outline with the mouse in the scroll area, and without.
constexpr uint8_t kDaumenFlaecheAktiv = 88;
constexpr uint8_t kDaumenLinieAktiv = 37;
constexpr uint8_t kDaumenFlaeche = 50;
constexpr uint8_t kDaumenLinie = 78;

// The count below must match the length of this text, since ZellenText subtracts it.
const char* const kAuslassung = "...";
constexpr int32_t kAuslassungZeichen = 3;

}  // namespace

CQTextListenFeld::CQTextListenFeld(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift,
                                   bool schliessKnopf, bool zeichnen, const CQPunkt& position,
                                   const CQString& titel, int32_t ungenutzt,
                                   const CQString& kopfTexte, const CQString& kopfAusrichtungen,
                                   const CQString& spaltenBreiten,
                                   const std::vector<CQString>& zeilen, int32_t sichtbar,
                                   int32_t ersteZeile, int32_t markierteZeile, CQBefehle* befehle,
                                   bool fest)
    : CQListenFeld(grenze, welt, schrift, schliessKnopf, position, titel, fest) {
    CQListenFeld::Init();
    KopfTexte = kopfTexte;
    KopfAusrichtungen = kopfAusrichtungen;
    SpaltenBreiten = spaltenBreiten;
    SetzeZeilen(sichtbar);
    CQListenFeld::Layout();
    // Resets only this class's own values, so it must come before the assignments below.
    Init();
    TextWelt = welt;
    // Keeps the address, not a copy: the vector must outlive each use of the list.
    ZeilenListe = &zeilen;
    Ungenutzt = ungenutzt;
    const int32_t anzahl = GibAnzahl();
    // Keeps the last page full: with 20 rows, 5 visible and 18 asked for, the list starts at 15.
    // An empty list, or one that fits, starts at 0.
    ErsteZeile = ersteZeile <= 0 || Zeilen >= anzahl ? 0 : std::min(ersteZeile, anzahl - Zeilen);
    MarkierteZeile = markierteZeile;
    // Runs even when nothing is to be drawn, so the mouse still acts on the list.
    Maus(befehle, anzahl);
    if (!zeichnen) return;
    CQListenFeld::Zeichne();
    ZeichneZeilen(befehle);
}

void CQTextListenFeld::Init() {
    static_cast<CQTextListenFeldWerte&>(*this) = CQTextListenFeldWerte{};
}

void CQTextListenFeld::ZeichneZeilen(CQBefehle* befehle) {
    const int32_t anzahl = GibAnzahl();
    // The column count comes from the widths, not from the rows.
    const int32_t spalten = Eintraege(SpaltenBreiten);
    int32_t x = 0;
    int32_t y = 0;
    const bool zeigt = MausPosition(befehle, x, y);
    for (int32_t i = 0; i < Zeilen && ErsteZeile + i < anzahl; ++i) {
        const int32_t nr = ErsteZeile + i;
        const CQString& zeile = (*ZeilenListe)[static_cast<std::size_t>(nr)];
        const bool gewaehlt = nr == AuswahlZeile;
        const double oben = ZeilenObenLinks.Y() + i * Zeilenhoehe;
        double links = ZeilenObenLinks.X();
        for (int32_t k = 0; k < spalten; ++k) {
            const double w = SpaltenBreite(k);
            // Entries come in pairs: column 1 has its alignment in entry 2 and its text in entry
            // 3.
            const CQString text = Eintrag(zeile, 2 * k + 1);
            // The label draws itself on construction, so the object is needed no longer than this
            // pass.
            CQTextFeld zelle(Grenze, TextWelt, Schrift, nr == MarkierteZeile || gewaehlt,
                             ZellenText(text, Schrift, w),
                             CQPunkt(links, oben), Eintrag(zeile, 2 * k), w, Zeilenhoehe,
                             nullptr, false);
            if (gewaehlt && zeigt) {
                // Collects the full text, not the shortened one shown in the cell.
                AuswahlZellen.push_back(text);
                // Both bounds are exclusive, so a mouse exactly on a column border marks no cell.
                if (links < x && x < links + w) {
                    const CQPunkt ecke(links, oben);
                    ZeichneLinie(ecke, CQPunkt(links + w, oben), kLayerFarbe);
                    ZeichneLinie(ecke, CQPunkt(links, oben + Zeilenhoehe), kLayerFarbe);
                }
            }
            links += w;
        }
    }
    ZeichneSchieber();
}

CQString CQTextListenFeld::ZellenText(const CQString& text, uint8_t schrift, double breite) {
    const int32_t laenge = text.GetLength();
    const double innen = breite - 2.0 * CQRahmen::RandBreite;
    // A text containing a form feed is returned whole, however wide it is.
    if (laenge == 0 || TextBreite(schrift, laenge) <= innen || text.Find("\f") >= 0) return text;
    int32_t passt = 0;
    while (passt < laenge && TextBreite(schrift, passt + 1) <= innen) ++passt;
    // With 10 characters and room for 7, the result is 4 characters and the dots. With room for 3
    // or fewer, the text is just cut, as the dots would leave nothing of it.
    if (passt <= kAuslassungZeichen) return text.Left(passt);
    return text.Left(passt - kAuslassungZeichen) + kAuslassung;
}

void CQTextListenFeld::ZeichneSchieber() {
    const int32_t anzahl = GibAnzahl();
    // No thumb when all rows fit; this also keeps an empty list from reaching the divisions below.
    if (anzahl <= Zeilen) return;
    const double spur = RollLinksUnten.Y() - RollLinksOben.Y();
    const double m = Rand / 2.0;
    // Position and height are shares of the track: with 20 rows, 5 visible, first row 15 and a
    // track of 8, the thumb starts 6 plus m below the top and is 2 minus 2m high, but at least one
    // row high.
    const double oben = RollLinksOben.Y() + m + static_cast<double>(ErsteZeile) / anzahl * spur;
    const double hoehe = std::max(Zeilenhoehe, static_cast<double>(Zeilen) / anzahl * spur - 2.0 * m);
    ZeichneRechtEck(CQPunkt(RollLinksOben.X() - m, oben), CQPunkt(RollRechtsOben.X() + m, oben + hoehe),
                    MausAufRollen ? kDaumenFlaecheAktiv : kDaumenFlaeche,
                    MausAufRollen ? kDaumenLinieAktiv : kDaumenLinie);
}
