// The tank's window: type, masses, fill level and flow limits, with a
// port on its outflow row for the window that joins it with a pipe.

#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTank.h"
#include "craft/CQTechnikFenster.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQFenster.h"

// Rows appear in call order and read the tank's current values; nothing in the tank changes. On
// the early return oben and unten keep what the caller put there.
void CQAreaMblTank::TechnikFenster(const CQPunkt* position, CQPunkt* oben, CQPunkt* unten) {
    using namespace Technik;
    CQAreaMbl* mbl = GibMbl();
    if (!mbl || bVorhanden != 1) return;
    CQTamerixWelt* welt = mbl->HolWelt();
    const CQPunkt p = position ? *position : BeiMbl(*mbl, -100.0, 2.5);
    CQFenster fenster(Grenze(welt), welt, kSchrift, false, true, p, CQString("TANK"), 200.0, 141.0,
                      welt ? welt->HolBefehle() : nullptr, true);
    CQTechnikZeilen zeilen(welt, fenster.GibInnenEcke(), fenster.GibInnenBreite());
    // One buffer serves all rows, so each value must be handed to its row before the next Format
    // overwrites it.
    CQString wert;
    wert.Format("%s'%s", sStoffSymbol.CStr(), sKlassenSymbol.CStr());
    zeilen.Zeile("Typ:", wert);
    // Structure plus content: 12 and 30 show as 42.0.
    wert.Format("%0.1f", werte.dStrukturMasse + werte.dInhalt);
    zeilen.Zeile("TankMa:", wert);
    wert.Format("%0.1f", werte.dInhalt);
    zeilen.Zeile("TreibStoff:", wert);
    wert.Format("%0.1f%%", Quote(werte.dInhalt, werte.dKapazitaet) * 100.0);
    zeilen.Zeile("Voll:", wert);
    zeilen.Trenner();
    wert.Format("%0.3f", werte.dVerbrauchsGrenze);
    zeilen.Zeile("(-)Abgabe:", wert, 222, [&](CQWerteFeld& zeile) {
        if (!oben && !unten) return;
        const CQPunkt a = RechterRand(zeile);
        // Without a drawing object no port is drawn and oben and unten stay unwritten; the null
        // between them declines the middle arrow point.
        if (CQZeichnen* z = zeilen.GibZeichnen())
            z->AnschlussDreifach(kEbene, kLayer, kWert, a, Plus(a, 3.0 * kRand, 0.0), kRand, kRing,
                                 kPfeil, oben, nullptr, unten);
    });
    wert.Format("%0.3f", werte.dUmfuellGrenze);
    // The hex escape ends at the l, which is no hex digit; a letter from a to f there would be
    // swallowed.
    zeilen.Zeile("(+)F\xFCllen:", wert);
}
