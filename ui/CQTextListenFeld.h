#pragma once
// The table widget with its rows: cells drawn as labels, the chosen row
// under the mouse and the scroll thumb. Lives for one frame.

#include <cstdint>
#include <vector>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "ui/CQListenFeld.h"

class CQBefehle;
class CQTamerixWelt;

// The rows' state after Init.
struct CQTextListenFeldWerte {
    CQTamerixWelt* TextWelt = nullptr;  // not owned; draws the cells
    const std::vector<CQString>* ZeilenListe = nullptr;  // the caller's
    std::vector<CQString> AuswahlZellen;  // cell texts of the chosen row
    int32_t MarkierteZeile = -1;          // drawn highlighted
    int32_t Ungenutzt = 0;
};

class CQTextListenFeld : public CQListenFeld, public CQTextListenFeldWerte {
public:
    // ungenutzt is kept and not used. zeilen: the caller's rows, read
    // while the widget lives.
    CQTextListenFeld(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift,
                     bool schliessKnopf, bool zeichnen, const CQPunkt& position,
                     const CQString& titel, int32_t ungenutzt, const CQString& kopfTexte,
                     const CQString& kopfAusrichtungen, const CQString& spaltenBreiten,
                     const std::vector<CQString>& zeilen, int32_t sichtbar, int32_t ersteZeile,
                     int32_t markierteZeile, CQBefehle* befehle, bool fest);

    void Init();
    // The visible rows, the chosen row's cells into AuswahlZellen, the thumb.
    void ZeichneZeilen(CQBefehle* befehle);
    void ZeichneSchieber();
    int32_t GibAnzahl() const { return ZeilenListe ? static_cast<int32_t>(ZeilenListe->size()) : 0; }
    // The text as a cell of the width shows it: a text wider than the
    // cell's inside is cut and ends in "...", so it stays in its column.
    // A text with colour switches is left whole.
    static CQString ZellenText(const CQString& text, uint8_t schrift, double breite);
};
