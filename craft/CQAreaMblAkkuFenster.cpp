// The battery bank's window: type, efficiency, mass, stored energy, loss and
// fill level, with connectors on the energy row for the plant's lines.

#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblAkku.h"
#include "craft/CQTechnikFenster.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQFenster.h"

void CQAreaMblAkku::TechnikFenster(const CQPunkt* position, CQPunkt* rechts, CQPunkt* links,
                                   CQPunkt* seite) {
    using namespace Technik;
    CQAreaMbl* mbl = GibMbl();
    // Returns before any connector is drawn, so rechts, links and seite keep whatever the caller
    // had in them.
    if (!mbl || werte.bVorhanden != 1) return;
    CQTamerixWelt* welt = mbl->HolWelt();
    const CQPunkt p = position ? *position : BeiMbl(*mbl, -100.0, 2.5);
    CQFenster fenster(Grenze(welt), welt, kSchrift, false, true, p, CQString("AKKU's"), 200.0,
                      144.0, welt ? welt->HolBefehle() : nullptr, true);
    // Rows are added in call order from the inner corner of the window, so the sequence of calls
    // below is the layout.
    CQTechnikZeilen zeilen(welt, fenster.GibInnenEcke(), fenster.GibInnenBreite());
    CQString wert;
    wert.Format("%s'%s", sKurzName.CStr(), sAkkuSymbol.CStr());
    zeilen.Zeile("Typ:", wert);
    wert.Format("%0.3f", werte.dWirkungsGrad);
    zeilen.Zeile("WirkgGrd:", wert);
    // Structure plus mass equivalent, so the shown mass rises with the charge.
    wert.Format("%0.3f", werte.dMassenAequivalent + werte.dStrukturMasse);
    zeilen.Zeile("AkkuMa:", wert);
    zeilen.Trenner();
    wert.Format("%0.3f", werte.dLadung);
    // The connectors start at the edges of this row, so they are drawn in the callback that
    // receives it.
    zeilen.Zeile("Energie:", wert, 227, [&](CQWerteFeld& zeile) {
        CQZeichnen* z = zeilen.GibZeichnen();
        if (!z) return;
        // The side arrow is passed along with the right connector only; a seite given without
        // rechts is not filled.
        if (rechts) {
            const CQPunkt a = RechterRand(zeile);
            z->AnschlussDreifach(kEbene, kLayer, kWert, a, Plus(a, 3.0 * kRand, 0.0), kRand,
                                 kRing, kPfeil, rechts, seite, nullptr);
        }
        if (links) {
            const CQPunkt a = LinkerRand(zeile);
            z->AnschlussDreifach(kEbene, kLayer, kWert, a, Plus(a, -3.0 * kRand, 0.0), kRand,
                                 kRing, kPfeil, links, nullptr, nullptr);
        }
    });
    zeilen.Trenner();
    wert.Format("%0.3f", werte.dSelbstEntladung);
    zeilen.Zeile("Verlust:", wert);
    // A charge of 250 in a capacity of 1000 shows as 25.0%.
    wert.Format("%0.1f%%", Quote(werte.dLadung, werte.dKapazitaet) * 100.0);
    zeilen.Zeile("Voll:", wert);
}
