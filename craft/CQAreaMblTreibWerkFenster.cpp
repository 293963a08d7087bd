// The engine's displays: the panel of its histories, and its window of
// eleven rows with the plant's window to the left, the tank window below,
// the panel to the right and the pipes of the flow schematic; and the two
// engine figures the displays read.

#include "area/CQTamerixArea.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQTechnikFenster.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQDiagramm.h"
#include "ui/CQFenster.h"

using namespace Technik;

double CQAreaMblTreibWerk::GibBrennAnteil() const {
    const double verbrannt = GibLetzteEntnahme();
    // The negated comparison also catches a value that is no number, so the display then gets 0.
    if (!(verbrannt > 0.0)) return 0.0;
    return Quote(verbrannt, w.dSchubAnteil);
}

void CQAreaMblTreibWerk::Diagramm(const CQPunkt& position, int32_t n, double plotHoehe,
                                  const CQString& ort) {
    CQAreaMbl* mbl = GibAreaMbl();
    if (!mbl || !IstVerfuegbar()) return;
    CQTamerixWelt* welt = mbl->HolWelt();

    // Kept from frame to frame: formatted again, they keep their storage.
    static CQString titel;
    // Throttle in thousandths for the title: 0.75 becomes 750. The flag beside it tells the title
    // whether the throttle is below full.
    const int32_t p = ZuInt32(w.dGas * 1000.0);
    DiagrammTitel(titel, mbl->UebersetzeText(CQString("00100")), w.lTyp, mbl->GibName(),
                  w.dWirkungsGrad, p < 1000, p);
    // One static panel serves every engine and is built anew on each call, so a call has to finish
    // its curves before the next engine's call begins.
    static CQDiagramm d;
    d.Baue(Grenze(welt), welt, kSchrift, false, position, titel, nullptr, true);
    const CQVerlauf& fluss = verlauf[VerlaufFluss];
    ReihenText(d.ReihenText, fluss, "%s%s%0.4f < %0.4f", "%s%s%0.4f", ort, "AstmM= ",
               2.0 * w.dMaxFluss, 0.0);
    ErsteReihe(d, fluss, 2.0 * w.dMaxFluss, plotHoehe, n, TankFarbe(*mbl, 4, 5),
               welt ? welt->HolBefehle() : nullptr);

    // The same buffer is formatted for each of the following labels, so every text must be handed
    // to its curve before the next one is written.
    static CQString text;
    const CQVerlauf& temperatur = verlauf[VerlaufTemperatur];
    ReihenText(text, temperatur, "%s%s%0.3f < %0.0f", "%s%s%0.0f", ort, "Tmptr= ", w.dT3, 0.0);
    d.Kurve(w.dHoechstTemperatur, text, &temperatur, 169, 4);

    const CQVerlauf& kraft = verlauf[VerlaufKraft];
    // Letzter() is read only when the history holds a value; an empty one shows 0 without a limit.
    if (kraft.GibAnzahl() > 0) {
        const double m = mbl->GibGesamtMasse();
        text.Format("%s%s%0.5f < %0.5f", ort.CStr(), "Schub/M= ", Quote(kraft.Letzter(), m),
                    Quote(2.0 * w.dReserve, m));
    } else {
        text.Format("%s%s%0.5f", ort.CStr(), "Schub/M= ", 0.0);
    }
    // The curve takes the plain force although its label is per mass: force and limit would both
    // be divided by the same mass, which leaves their ratio unchanged.
    d.Kurve(2.0 * w.dReserve, text, &kraft, 177, 5);

    // An empty tank history shows the capacity.
    const CQVerlauf& inhalt = verlauf[VerlaufInhalt];
    ReihenText(text, inhalt, "%s%s%0.0f < %0.0f", "%s%s%0.2f", ort, "TTank= ", GibKapazitaet(),
               GibKapazitaet());
    d.Kurve(GibKapazitaet(), text, &inhalt, 242, 6);

    ReihenText(text, kraft, "%s%s%0.2f < %0.2f", "%s%s%0.2f", ort, "Schub= ", 2.0 * w.dReserve,
               0.0);
    // The force history is used a second time, with 2.5 instead of 2 times the reserve as its
    // bound. A force equal to the reserve is thus 0.4 of the bound here and 0.5 above, which keeps
    // the two curves apart.
    d.Kurve(2.5 * w.dReserve, text, &kraft, 253, 7);
}

void CQAreaMblTreibWerk::TechnikFenster(const CQString& ort) {
    CQAreaMbl* mbl = GibAreaMbl();
    if (!mbl || !IstVerfuegbar()) return;
    CQTamerixWelt* welt = mbl->HolWelt();
    const CQPunkt o0 = BeiMbl(*mbl, -100.0, 1.25);

    CQAreaMblKraftWerk* werk = GibKraftWerk();
    CQPunkt pegel, akku;
    if (werk) {
        const CQPunkt werkOrt = Plus(o0, -244.0, 0.0);
        // The plant's window stands to the left of this one, so labels meant for the right are
        // turned to the left there. The call also fills pegel and akku, which the energy row below
        // needs for its pipes.
        werk->TechnikFenster(ort == "^R" ? CQString("^L") : ort, &werkOrt, &pegel, &akku);
    }
    CQPunkt tankPunkt;
    const CQPunkt tankOrt = Plus(o0, 0.0, 275.0);
    // The qualified name picks the tank part's own window. It has to run before the flow row,
    // whose pipe starts at the tankPunkt it fills.
    CQAreaMblTank::TechnikFenster(&tankOrt, &tankPunkt, nullptr);
    Diagramm(Plus(o0, 216.0, 0.0), 29, 82.0, ort);

    CQFenster fenster(Grenze(welt), welt, kSchrift, false, true, o0, CQString("TREIBWERK"), 200.0,
                      237.0, welt ? welt->HolBefehle() : nullptr, true);
    CQTechnikZeilen zeilen(welt, fenster.GibInnenEcke(), fenster.GibInnenBreite());
    CQZeichnen* z = zeilen.GibZeichnen();
    // The hotter limit is tested first; a temperature exactly at a limit still has the colour of
    // the range below it.
    const uint8_t tFarbe = w.dTemperatur > w.dT2 ? 217 : w.dTemperatur > w.dT1 ? 255 : 253;
    zeilen.WerkZeilen(sFormName, w.dWirkungsGrad, "TrbWkMa:", w.dStrukturMasse, sSchwellenText,
                      w.dTemperatur, tFarbe);
    CQString wert;

    // Share of the requested flow reached; the throttle in brackets while
    // the flow lags behind it.
    const double r = w.dFluss > 0.0 ? Quote(w.dFluss, w.dFlussZiel) : 0.0;
    // With flow 2, flow target 4 and throttle 0.75, r is 0.5 and the row reads 50%(75%). Once r
    // has caught up with the throttle, the throttle stands alone.
    if (w.dGas > r)
        wert.Format("%0d%%(%d%%)", ZuInt32(r * 100.0), ZuInt32(w.dGas * 100.0));
    else
        wert.Format("%0d%%", ZuInt32(w.dGas * 100.0));
    zeilen.Zeile("AStromMaFk:", wert);
    zeilen.Trenner();

    wert.Format("%0.3f", w.dFluss);
    zeilen.Zeile("AnTreibMa:", wert, 227, [&](CQWerteFeld& zeile) {
        if (!z) return;
        Rohr(*z, tankPunkt, Anschluss(*z, 3, RechterRand(zeile), 1.0));
    });
    zeilen.Trenner();

    const CQTamerixArea* area = mbl->HolArea();
    // Exhaust speed as a percentage of the area's C: 6 with a C of 300 reads 2.00%. Without an
    // area the divisor is 0, which Quote has to take.
    wert.Format("%0.2f%%", Quote(w.dAusstossGeschw, area ? area->GibC() : 0.0) * 100.0);
    zeilen.Zeile("AStromVg:", wert);
    wert.Format("%0.3f", w.dVerluste);
    zeilen.Zeile("(-)WrmEn:", wert, 217);
    wert.Format("%0.3f", w.dKuehlLeistung);
    zeilen.Zeile("(-)KhlEn:", wert, 217);

    const double d = w.dLeistungErhalten;
    const double q = w.dLeistungBedarf;
    // Within 0.15 of the demand only the received energy is shown. For a demand of 10, 9.9 reads
    // 9.900, while 9.5 reads 9.500(10).
    if (q - 0.15 < d && d < q + 0.15)
        wert.Format("%0.3f", d);
    else
        wert.Format("%0.3f(%0.0f)", d, q);
    zeilen.Zeile("En:", wert, 227, [&](CQWerteFeld& zeile) {
        // Without a plant pegel and akku were not filled, so there is nothing to connect.
        if (!z || !werk) return;
        const CQPunkt pfeil = Anschluss(*z, 2, LinkerRand(zeile), -1.0);
        // Vertical pipes from the plant's points down or up to the arrow.
        for (const CQPunkt* ende : {&pegel, &akku}) {
            // The pipe stands halfway between the two points. From (100, 40) to an arrow at (200,
            // 90) it runs from (150, 40) to (150, 90).
            const double x = 0.5 * (ende->X() + pfeil.X());
            CQPunkt c(x, ende->Y());
            CQPunkt e(x, pfeil.Y());
            c.RundeAufInt();
            e.RundeAufInt();
            Rohr(*z, c, e);
        }
    });
    zeilen.Trenner();

    // Read through GibSchubKraft and not from w.dKraft, so that a stopped engine shows 0 whatever
    // force is still stored.
    wert.Format("%0.0f", GibSchubKraft());
    zeilen.Zeile("Schub(M*a):", wert, 222);
}
