/*
 * Shared tools for the technical windows: anchor points and pipes, guarded ratios, diagram setup,
 * a row writer and the focus state of an editor. The row writer keeps a cursor, ort, that moves
 * down as separators are added. The editor switches the world between dialog and play mode; Fokus,
 * Verloren and Abschluss work together through two flags, so the order in which they are called
 * matters.
 */
#include "craft/CQTechnikFenster.h"

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQWeltZustand.h"
#include "ui/CQDiagramm.h"

namespace Technik {

CQPunkt Grenze(const CQTamerixWelt* welt) {
    const CQSfmlWindow* fenster = welt ? welt->GibFenster() : nullptr;
    if (!fenster) return CQPunkt(0.0, 0.0);
    return CQPunkt(static_cast<double>(fenster->GibBreite()),
                   static_cast<double>(fenster->GibHoehe()));
}

// Lies half a row above the lower right corner, LinkerRand half a row below the upper left one; in
// a frame one row high both have the same height.
CQPunkt RechterRand(const CQRahmen& zeile) {
    return Plus(zeile.GibEckeUntenRechts(), 0.0, -0.5 * kZeilenHoehe);
}

CQPunkt LinkerRand(const CQRahmen& zeile) {
    return Plus(zeile.GibEckeObenLinks(), 0.0, 0.5 * kZeilenHoehe);
}

CQPunkt Plus(const CQPunkt& p, double dx, double dy) {
    CQPunkt q(p);
    q.Verschiebe(dx, dy);
    return q;
}

// The sign of seite picks the side: 1 puts the second point three kRand to the right of a, -1 to
// the left. The arrow point is filled in by the drawing call.
CQPunkt Anschluss(CQZeichnen& z, int32_t richtung, const CQPunkt& a, double seite) {
    CQPunkt pfeil;
    z.AnschlussRichtung(kEbene, kLayer, kWert, richtung, a, Plus(a, seite * 3.0 * kRand, 0.0),
                        kRand, kRing, kPfeil, &pfeil);
    return pfeil;
}

void Rohr(CQZeichnen& z, const CQPunkt& p, const CQPunkt& q) {
    z.Rohr(kEbene, kLayer, kWert, p, q, kRohrBreite, kRohrEinzug, false);
}

CQPunkt BeiMbl(const CQAreaMbl& mbl, double dx, double radien) {
    const CQTamerixArea* area = mbl.HolArea();
    const double massstab = area ? area->GibMassstab() : 1.0;
    // Only the radius is scaled, dx is added as it is: radius 10, scale 0.5 and radien 2 give a
    // shift of 10 downwards.
    return Plus(mbl.GibBildPunkt(), dx, radien * mbl.GibRadius() * massstab);
}

double Quote(double a, double b) {
    if (b == 0.0) return 0.0;
    const double q = a / b;
    return std::isfinite(q) ? q : 0.0;
}

int32_t Prozent(double a, double b) {
    const double p = Quote(a, b) * 100.0;
    // The bound keeps the value inside the int32_t range; a ratio of 3e7 would be 3e9 percent and
    // gives 0.
    return std::fabs(p) < 2e9 ? ZuInt32(p) : 0;
}

void DiagrammTitel(CQString& titel, const CQString& name, int32_t art, const CQString& mblName,
                   double wirkungsGrad, bool mitPromille, int32_t promille) {
    if (mitPromille)
        titel.Format("%s%d(%s) #%0.3f(%d%%%%)", name.CStr(), art, mblName.CStr(), wirkungsGrad,
                     promille);
    else
        titel.Format("%s%d(%s) #%0.3f", name.CStr(), art, mblName.CStr(), wirkungsGrad);
}

uint8_t TankFarbe(const CQAreaMbl& mbl, int32_t hell, int32_t mittel) {
    const CQTamerixArea* area = mbl.HolArea();
    const int32_t status = area ? area->GibTankStatus() : -1;
    // hell is tested first, so it wins if both numbers are equal. Without an area the status is
    // -1.
    return status == hell ? 255 : status == mittel ? 253 : 193;
}

// The diagram keeps a pointer to liste, so the list must outlive its use there. Schrift has to be
// set before the call, because the head height depends on it.
void ErsteReihe(CQDiagramm& d, const CQVerlauf& liste, double skala, double plotHoehe,
                int32_t n, uint8_t farbe, CQBefehle* befehle) {
    d.Reihe = 0;
    d.Liste = &liste;
    d.Skala = skala;
    d.PlotHoehe = plotHoehe;
    // Eight points per step, so n = 5 gives 40. A negative n is raised to 0 first, as the unsigned
    // cast would turn it into a huge count.
    d.PunktZahl = static_cast<uint32_t>(8 * std::max(n, 0));
    d.MarkerArt = 3;
    d.MarkerSchritt = 8;
    d.ReihenFarbe = farbe;
    d.KopfHoehe = d.Schrift == 13 ? 25.0 : 21.0;
    d.LegeAus(befehle);
    d.ZeichneRaster();
}

}  // namespace Technik

CQTechnikZeilen::CQTechnikZeilen(CQTamerixWelt* welt, const CQPunkt& start, double breite)
    : welt(welt), grenze(Technik::Grenze(welt)), ort(start), breite(breite) {}

CQZeichnen* CQTechnikZeilen::GibZeichnen() const { return welt ? welt->GibZeichnen() : nullptr; }

void CQTechnikZeilen::Trenner() {
    if (CQZeichnen* z = GibZeichnen())
        z->Linie(Technik::kEbene, Technik::kLayer, Technik::kWert, ort,
                 Technik::Plus(ort, breite, 0.0), Technik::kTrennFarbe, 2, 127);
    // The cursor moves even when nothing can be drawn, so the layout stays the same.
    ort.Verschiebe(0.0, Technik::kRand);
}

void CQTechnikZeilen::WerkZeilen(const CQString& typ, double wirkungsGrad, const char* masseLabel,
                                 double masse, const CQString& temperaturLabel, double temperatur,
                                 uint8_t temperaturFarbe) {
    Zeile("Typ:", typ);
    CQString wert;
    wert.Format("%0.3f", wirkungsGrad);
    Zeile("WirkgGrd:", wert);
    wert.Format("%0.1f", masse);
    Zeile(masseLabel, wert);
    wert.Format("%0.3f\xB0", temperatur);
    Zeile(temperaturLabel, wert, temperaturFarbe);
}

// All callers share this one editor, created on the first call.
CQKraftWerkEditor& CQKraftWerkEditor::Gib() {
    static CQKraftWerkEditor editor;
    return editor;
}

void CQKraftWerkEditor::Fokus(CQTamerixWelt* welt) {
    werte.bModusGesetzt = true;
    werte.bFokusGesehen = true;
    if (welt) welt->SetzSpielModus(CQWeltZustand::ModusDialog);
}

void CQKraftWerkEditor::Bestaetigt(CQTamerixWelt* welt) {
    werte.bModusGesetzt = false;
    werte.bFokusGesehen = false;
    if (welt) welt->SetzSpielModus(CQWeltZustand::ModusSpiel);
}

void CQKraftWerkEditor::Verloren(CQTamerixWelt* welt) {
    // While focus was seen since the last Abschluss, the loss is ignored and dialog mode stays.
    if (!werte.bFokusGesehen) Bestaetigt(welt);
}

// Ends a pass. The pass in which Fokus came only clears the seen flag; the next one without a new
// Fokus finds the mode still set and returns to play mode.
void CQKraftWerkEditor::Abschluss(CQTamerixWelt* welt) {
    if (werte.bModusGesetzt && !werte.bFokusGesehen) Bestaetigt(welt);
    werte.bFokusGesehen = false;
}
