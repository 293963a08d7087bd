#pragma once
// The line diagram window: one or more series of values as dotted curves,
// one pixel column per value with the newest at the right, vertical grid
// lines at the marker step and one label row per series. Drawn for one
// frame; the histories it reads stay with the caller.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "ui/CQFenster.h"

class CQBefehle;
class CQTamerixWelt;
class CQVerlauf;

// The current series; the point count, plot height and marker step
// serve every series of the diagram. Reset assigns them anew.
struct CQDiagrammWerte {
    const CQVerlauf* Liste = nullptr;  // not owned
    double Skala = 0.0;        // the value at the top of the plot; a curve needs it above 0
    double PlotHoehe = 0.0;    // pixels
    double KopfHoehe = 0.0;    // title row, pixels
    uint32_t PunktZahl = 0;    // value columns N; N + 1 values are drawn at most
    int32_t MarkerArt = 0;     // pixel kind of the markers
    uint32_t MarkerSchritt = 0;  // values between markers and grid lines; 0: ends only
    int32_t Reihe = 0;         // index of the current series: its label row
    uint8_t ReihenFarbe = 0;
};

class CQDiagramm : public CQFenster, public CQDiagrammWerte {
public:
    // The window's arguments; width and height follow from LegeAus.
    CQDiagramm(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift, bool schliessKnopf,
               const CQPunkt& position, const CQString& titel, CQBefehle* befehle, bool fest);
    // Not yet built: Baue does what the constructor does. A diagram kept
    // from frame to frame and built again keeps its texts' storage.
    CQDiagramm() = default;
    void Baue(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift, bool schliessKnopf,
              const CQPunkt& position, const CQString& titel, CQBefehle* befehle, bool fest);

    void Reset();
    // The window sized to the point count and plot height: the body spans
    // PunktZahl - 1 pixels across and PlotHoehe down, below a title row of
    // KopfHoehe (21, or 25 at font size 13).
    void LegeAus(CQBefehle* befehle);
    // Window, grid and the first series with its label.
    void ZeichneRaster();
    // The current series with its label, from the body's right edge.
    void ZeichneKurven();
    // The next series; nothing without a history.
    void Kurve(double skala, const CQString& text, const CQVerlauf* liste, uint8_t farbe,
               int32_t markerArt);
    // The current series' label: a marker dot and the text after its place
    // code "^F" (in the body, top left), "^L" or "^R" (below the window,
    // left or right). A text without "^" has none.
    void ZeichneBeschriftung();

    // The current series' text and label place; Reset keeps the text's
    // storage.
    CQString ReihenText;
    CQPunkt LabelOrt{-1.0, -1.0};

private:
    // The current series from column x leftwards.
    void ZeichneReihe(double startX) const;
    // Index i carries a marker (and a grid line).
    bool IstMarke(uint32_t i) const;
};
