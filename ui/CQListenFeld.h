#pragma once
// The base of the table widget: a window with columns, a header row, a
// grid, visible rows of a fixed height and a scroll area on the right; the
// rows are its subclass's (ui/CQTextListenFeld.h). Texts are comma-separated
// lists, one entry a column: widths in pixels ("25.0, 200.0"), header
// alignments ("<R>,<M>") and captions; a row holds an alignment and a cell
// text per column ("<L>,%s,<R>,%s"). Lives for one frame; the caller keeps
// ErsteZeile, the marked row, ObenLinks and Gezogen.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "ui/CQFenster.h"

class CQBefehle;
class CQTamerixWelt;

// The list's own state after Init.
struct CQListenFeldWerte {
    uint8_t ListenFarbe = 11;  // grid while hovered or dragged
    CQPunkt ZeilenObenLinks;
    CQPunkt ZeilenUntenRechts;
    CQPunkt RollObenLinks;
    CQPunkt RollUntenRechts;
    CQPunkt RollLinksOben;     // the two scroll-track lines
    CQPunkt RollRechtsOben;
    CQPunkt RollLinksUnten;
    CQPunkt RollRechtsUnten;
    CQString KopfTexte;
    CQString KopfAusrichtungen;
    CQString SpaltenBreiten;
    double Zeilenhoehe = 0.0;
    double KopfHoehe = 0.0;    // title and header rows above the rows
    double ZeilenBereichHoehe = 0.0;
    double ListenBreite = 0.0;
    double RollBreite = 0.0;   // the scroll area is three of these wide
    int32_t Zeilen = 0;        // visible rows
    int32_t RollSchritt = 0;
    int32_t MausZeile = -1;
    int32_t ErsteZeile = -1;
    int32_t AuswahlZeile = -1; // row under the mouse, -1 for none
    bool MausAufRollen = false;
};

class CQListenFeld : public CQFenster, public CQListenFeldWerte {
public:
    // Entry k of a comma-separated list; empty past its end.
    static CQString Eintrag(const CQString& liste, int32_t k);
    // Entries of a comma-separated list; 0 for an empty text.
    static int32_t Eintraege(const CQString& liste);
    // Width of column k (blanks dropped), pixels.
    double SpaltenBreite(int32_t k) const;

    void Init();
    // Columns, rows and scroll area from the window's corners.
    void Layout();
    // True with a shown pointer in the scroll area; RollSchritt: the rows
    // this frame's click or left drag scrolls.
    bool PruefeRollen(CQBefehle* befehle);
    // MausZeile: the visible row under the mouse, -1 for none.
    void PruefeZeile(CQBefehle* befehle);
    // Hover, drag, close box, scrolling and the chosen row for a list of
    // anzahl rows.
    void Maus(CQBefehle* befehle, int32_t anzahl);
    // Window, header and grid.
    void Zeichne();
    void ZeichneKopf();
    void ZeichneRaster();
    double SpaltenSumme() const;

protected:
    // The window part: not drawn, no input, sized by Layout.
    CQListenFeld(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift, bool schliessKnopf,
                 const CQPunkt& position, const CQString& titel, bool fest);
    // A count above 0: that many rows of 18 (font 13: 22) pixels; 0 or
    // below: |count| rows of 21 (25).
    void SetzeZeilen(int32_t sichtbar);
    // Grid lines in ListenFarbe while hovered or dragged.
    uint8_t RasterFarbe() const;
};
