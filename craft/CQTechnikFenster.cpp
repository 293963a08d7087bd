#include "craft/CQTechnikFenster.h"

#include <cmath>

#include "area/CQTamerixArea.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQWeltZustand.h"

namespace Technik {

CQPunkt Grenze(const CQTamerixWelt* welt) {
    const CQSfmlWindow* fenster = welt ? welt->GibFenster() : nullptr;
    if (!fenster) return CQPunkt(0.0, 0.0);
    return CQPunkt(static_cast<double>(fenster->GibBreite()),
                   static_cast<double>(fenster->GibHoehe()));
}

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

CQPunkt BeiMbl(const CQAreaMbl& mbl, double dx, double radien) {
    const CQTamerixArea* area = mbl.HolArea();
    const double massstab = area ? area->GibMassstab() : 1.0;
    return Plus(mbl.GibBildPunkt(), dx, radien * mbl.GibRadius() * massstab);
}

double Quote(double a, double b) {
    if (b == 0.0) return 0.0;
    const double q = a / b;
    return std::isfinite(q) ? q : 0.0;
}

}  // namespace Technik

CQTechnikZeilen::CQTechnikZeilen(CQTamerixWelt* welt, const CQPunkt& start, double breite)
    : welt(welt), grenze(Technik::Grenze(welt)), ort(start), breite(breite) {}

CQZeichnen* CQTechnikZeilen::GibZeichnen() const { return welt ? welt->GibZeichnen() : nullptr; }

void CQTechnikZeilen::Trenner() {
    if (CQZeichnen* z = GibZeichnen())
        z->Linie(Technik::kEbene, Technik::kLayer, Technik::kWert, ort,
                 Technik::Plus(ort, breite, 0.0), Technik::kTrennFarbe, 2, 127);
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
    if (!werte.bFokusGesehen) Bestaetigt(welt);
}

void CQKraftWerkEditor::Abschluss(CQTamerixWelt* welt) {
    if (werte.bModusGesetzt && !werte.bFokusGesehen) Bestaetigt(welt);
    werte.bFokusGesehen = false;
}
