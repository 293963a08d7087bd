/*
 * Draws value histories as dotted curves in a window built anew for a frame. Building resets the
 * series values, so the caller sets point count, height and scale afterwards, then calls LegeAus
 * for the size, ZeichneRaster for window, grid and first series, and Kurve for each further one.
 * Kurve overwrites the shared series fields and draws from them at once, so one series is finished
 * before the next begins.
 */
#include "ui/CQDiagramm.h"

#include <cmath>

#include "base/CQVerlauf.h"
#include "draw/CQZeichnen.h"

namespace {

constexpr uint8_t kRasterFarbe = 45;
constexpr uint8_t kLabelHintergrund = 249;  // while the window is not active
constexpr int32_t kPunktArt = 1;            // one pixel

// The label of the series being drawn: a diagram lives for one frame, the
// text's storage from frame to frame.
CQString sLabel;

}  // namespace

CQDiagramm::CQDiagramm(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift,
                       bool schliessKnopf, const CQPunkt& position, const CQString& titel,
                       CQBefehle* befehle, bool fest)
    : CQFenster(grenze, welt, schrift, schliessKnopf, false, position, titel, 0.0, 0.0, befehle,
                fest) {
    Reset();
}

void CQDiagramm::Baue(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift, bool schliessKnopf,
                      const CQPunkt& position, const CQString& titel, CQBefehle* befehle, bool fest) {
    CQFenster::Baue(grenze, welt, schrift, schliessKnopf, false, position, titel, 0.0, 0.0, befehle, fest);
    Reset();
}

void CQDiagramm::Reset() {
    // Only the CQDiagrammWerte part of the object is set to its defaults; the window just built
    // keeps its values.
    static_cast<CQDiagrammWerte&>(*this) = CQDiagrammWerte{};
    LabelOrt.Setze(-1.0, -1.0);
    ReihenText.Empty();
}

void CQDiagramm::LegeAus(CQBefehle* befehle) {
    const double b = RandBreite;
    const double kopf = Titel.GetLength() > 0 ? KopfHoehe + 2.0 * b : 0.0;
    // The count is converted before 1 is taken off, or 0 points would wrap around in uint32_t.
    // With 200 points the width is 199 plus two borders.
    const double breite = static_cast<double>(PunktZahl) - 1.0 + 2.0 * b;
    Layout(befehle, breite, PlotHoehe + 2.0 * b + kopf, KopfHoehe);
}

bool CQDiagramm::IstMarke(uint32_t i) const {
    // With 60 points and a step of 25 the marks are 0, 25, 50 and 60. The step is tested for 0
    // first, as a remainder by 0 is undefined.
    return i == 0 || i == PunktZahl || (MarkerSchritt > 0 && i % MarkerSchritt == 0);
}

void CQDiagramm::ZeichneRaster() {
    ZeichneFenster();
    const double x0 = KoerperObenLinks.X();
    const CQPunkt unten(x0, KoerperUntenRechts.Y());
    const CQPunkt oben(x0, KoerperObenLinks.Y());
    for (uint32_t i = 0; i <= PunktZahl; ++i) {
        if (!IstMarke(i)) continue;
        CQPunkt von(unten);
        CQPunkt bis(oben);
        von.Verschiebe(i, 0.0);
        bis.Verschiebe(i, 0.0);
        ZeichneLinie(von, bis, kRasterFarbe);
        // If PunktZahl is the largest uint32_t, the loop condition holds for every i and ++i would
        // wrap to 0; this ends the loop.
        if (i == UINT32_MAX) break;
    }
    ZeichneReihe(x0 + PunktZahl);
    ZeichneBeschriftung();
}

void CQDiagramm::ZeichneKurven() {
    ZeichneReihe(KoerperUntenRechts.X());
    ZeichneBeschriftung();
}

void CQDiagramm::Kurve(double skala, const CQString& text, const CQVerlauf* liste, uint8_t farbe,
                       int32_t markerArt) {
    if (!liste) return;
    ++Reihe;
    ReihenText = text;
    Liste = liste;
    Skala = skala;
    MarkerArt = markerArt;
    ReihenFarbe = farbe;
    ZeichneKurven();
}

void CQDiagramm::ZeichneReihe(double startX) const {
    CQZeichnen* z = GibZeichnen();
    // A scale of 0 or less has no height to draw to.
    if (!z || !Liste || !(Skala > 0.0)) return;
    // At height 100 and scale 50 a value of 30 is drawn 60 pixels above the body's bottom. A tiny
    // scale can make the quotient infinite, and then nothing is drawn.
    const double faktor = PlotHoehe / Skala;
    if (!std::isfinite(faktor)) return;
    const double yb = KoerperUntenRechts.Y();
    const std::size_t anzahl = Liste->GibAnzahl();
    double x = startX;
    for (std::size_t k = 0; k < anzahl && k <= PunktZahl; ++k, x -= 1.0) {
        // Newest first.
        const double h = faktor * Liste->Wert(anzahl - 1 - k);
        // The negated test also skips NaN. Skipped values leave a gap in the curve, since x moves
        // on in the loop head.
        if (!(h > 0.0) || !std::isfinite(h)) continue;
        const CQPunkt p(x, yb - h);
        z->Pixel(Ebene, Layer, Kennung, kPunktArt, p, ReihenFarbe);
        if (IstMarke(static_cast<uint32_t>(k)))
            z->Pixel(Ebene, Layer, Kennung, MarkerArt, p, ReihenFarbe);
    }
}

void CQDiagramm::ZeichneBeschriftung() {
    CQZeichnen* z = GibZeichnen();
    const std::string& text = ReihenText.GibText();
    if (!z || text.empty() || text[0] != '^') return;
    const double b = Rand;
    const double l = SchriftGroesse;
    const char ort = text.size() > 1 ? text[1] : '\0';
    double e = 0.0;
    bool links = false;
    if (ort == 'F') {
        e = 1.5 * l + b;
        LabelOrt.Setze(KoerperObenLinks.X() + 1.5 * b, KoerperObenLinks.Y() + 2.5 * b);
    } else if (ort == 'L') {
        e = l + b;
        LabelOrt.Setze(ObenLinks.X() + 1.5 * b, UntenRechts.Y() + e / 2.0 + 2.5 * b);
    } else if (ort == 'R') {
        e = l + b;
        links = true;
        LabelOrt.Setze(UntenRechts.X() - 1.5 * b, UntenRechts.Y() + e / 2.0 + 2.5 * b);
    }
    // At font size 13 and "^F" a row is 19.5 plus the border high, so the third series, index 2,
    // stands 39 plus two borders below the first.
    LabelOrt.Verschiebe(0.0, Reihe * e);
    z->Pixel(Ebene, Layer, Kennung, MarkerArt, LabelOrt, ReihenFarbe);
    LabelOrt.Verschiebe(links ? -e : e, 0.0);
    // The series text is shown as it stands.
    sLabel.SetzeMid(ReihenText, 2);
    z->TextStandard(Ebene, Layer, Kennung, sLabel, CQString(links ? "RM" : "LM"),
                    LabelOrt, static_cast<uint8_t>(SchriftGroesse), ReihenFarbe,
                    IstAktiv() ? 3 : kLabelHintergrund);
}
