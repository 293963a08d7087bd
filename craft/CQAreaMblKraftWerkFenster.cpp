// The power plant's displays: the diagram panel of its histories, and its
// window of twelve rows with the tank window above, the battery window
// below, the panel to the left and the pipes between them; a click on the
// output row opens the editor of the three power settings.

#include <cstddef>

#include "area/CQTamerixArea.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQTechnikFenster.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQBefehle.h"
#include "ui/CQDiagramm.h"
#include "ui/CQEingabeFeld.h"
#include "ui/CQFenster.h"
#include "ui/CQMausImSpiel.h"

using namespace Technik;

// Draws six histories into one panel: the consumption through ErsteReihe, the other five through
// Kurve. TechnikFenster calls it with the panel 253 to the left of its own window; without a craft
// it draws nothing.
void CQAreaMblKraftWerk::Diagramm(const CQPunkt& position, int32_t faktor, double plotHoehe,
                                  const CQString& praefix) {
    CQAreaMbl* mbl = GibMbl();
    if (!mbl) return;
    CQTamerixWelt* welt = mbl->HolWelt();
    CQBefehle* befehle = welt ? welt->HolBefehle() : nullptr;
    const KraftWerkWerte& w = kw;

    // Kept from frame to frame: formatted again, they keep their storage.
    static CQString titel;
    // Consumption in thousandths of the maximum: 0.002 burned at a maximum of 0.004 gives 500. The
    // title also gets r != 0, so a share too small to survive the conversion to an integer counts
    // there as no consumption.
    const int32_t r = ZuInt32(Quote(w.dVerbrannt * 1000.0, w.dMaxProduktion));
    DiagrammTitel(titel, mbl->UebersetzeText(CQString("00011")), lArt, mbl->GibName(),
                  w.dBrennGrad, r != 0, r);
    // One panel object serves every plant in the program, so Baue has to run with this call's
    // position and title before a series goes in.
    static CQDiagramm d;
    d.Baue(Grenze(welt), welt, kSchrift, false, position, titel, nullptr, true);
    const CQVerlauf& leistung = aVerlauf[VerlaufVerbrannt];
    // The 0.0 after the scale is the value an empty history shows; the tank series below passes
    // its capacity in that place instead.
    ReihenText(d.ReihenText, leistung, "%s%s%0.8f < %0.4f", "%s%s%0.8f", praefix, "KrfMa= ",
               w.dMaxProduktion, 0.0);
    ErsteReihe(d, leistung, w.dMaxProduktion, plotHoehe, faktor, TankFarbe(*mbl, 1, 2), befehle);

    // One buffer carries the labels of the five remaining curves, so each text must reach Kurve
    // before the next ReihenText overwrites it.
    static CQString text;
    const CQVerlauf& temperatur = aVerlauf[VerlaufTemperatur];
    // The label names dT3 as the limit, while the curve below is scaled to dHoechstTemperatur;
    // changing one does not move the other.
    ReihenText(text, temperatur, "%s%s%0.4f < %0.1f", "%s%s%0.1f", praefix, "TmPtr= ", w.dT3, 0.0);
    d.Kurve(w.dHoechstTemperatur, text, &temperatur, 169, 4);

    // The energy yield at full consumption tops the scale: 5000 per unit of mass at a maximum of
    // 0.002 gives 10.
    const double energieSkala = w.dSpezEnergie * w.dMaxProduktion;
    const CQVerlauf& energie = aVerlauf[VerlaufEnergie];
    ReihenText(text, energie, "%s%s%0.2f < %0.2f", "%s%s%0.2f", praefix, "EnLvl= ", energieSkala,
               0.0);
    d.Kurve(energieSkala, text, &energie, 177, 5);

    // An empty tank history still shows the capacity.
    const CQVerlauf& tank = aVerlauf[VerlaufTankInhalt];
    const CQString tankName = GibNamensText(true);
    ReihenText(text, tank, "%s%s%0.0f < %0.0f (%s)", "%s%s%0.0f (%s)", praefix, "KTank= ",
               GibKapazitaet(), GibKapazitaet(), tankName.CStr());
    d.Kurve(GibKapazitaet(), text, &tank, 242, 6);

    const double betrieb = mbl->GibGrundLast();
    const CQVerlauf& grundLast = aVerlauf[VerlaufGrundLast];
    ReihenText(text, grundLast, "%s%s%0.2f < %0.2f", "%s%s%0.2f", praefix, "EnBtb= ", betrieb, 0.0);
    // One percent of headroom keeps a steady load off the upper edge: at a base load of 100 the
    // scale ends at 101.
    d.Kurve(betrieb * 1.01, text, &grundLast, 253, 7);

    const CQVerlauf& ladung = aVerlauf[VerlaufLadung];
    ReihenText(text, ladung, "%s%s%0.0f < %0.0f(%s)", "%s%s%0.0f(%s)", praefix, "Akku= ",
               GibAkkuKapazitaet(), 0.0, GibAkkuSymbol().CStr());
    d.Kurve(GibAkkuKapazitaet(), text, &ladung, 227, 8);
}

// Both neighbour windows come first because the rows need their connection points for the pipes.
// The points for the caller are filled on the way: akku by the battery window, pegel by the output
// energy row. Without a craft both stay untouched.
void CQAreaMblKraftWerk::TechnikFenster(const CQString& praefix, const CQPunkt* position,
                                        CQPunkt* pegel, CQPunkt* akku) {
    CQAreaMbl* mbl = GibMbl();
    if (!mbl) return;
    CQTamerixWelt* welt = mbl->HolWelt();
    CQBefehle* befehle = welt ? welt->HolBefehle() : nullptr;
    constexpr double kBreite = 200.0;
    // Without a given position the window goes beside the craft, at an offset of -300 and 2.5.
    const CQPunkt p = position ? *position : BeiMbl(*mbl, -1.5 * kBreite, 2.5);

    CQPunkt tankPunkt, akku1, akku2;
    const CQPunkt tankOrt = Plus(p, 0.0, -160.0);
    CQAreaMblTank::TechnikFenster(&tankOrt, nullptr, &tankPunkt);
    // The offset of 275 exceeds the window height of 255 by 20, so a taller window needs a larger
    // offset here.
    const CQPunkt akkuOrt = Plus(p, 0.0, 275.0);
    CQAreaMblAkku::TechnikFenster(&akkuOrt, &akku1, &akku2, akku);
    Diagramm(Plus(p, -253.0, 0.0), 29, 97.0, praefix);

    CQFenster fenster(Grenze(welt), welt, kSchrift, false, true, p, CQString("KRAFTWERK"), kBreite,
                      255.0, befehle, true);
    const double bw = fenster.GibInnenBreite();
    CQTechnikZeilen zeilen(welt, fenster.GibInnenEcke(), bw);
    // May be null, which is why each callback tests z before it draws; the rows themselves are
    // still produced.
    CQZeichnen* z = zeilen.GibZeichnen();
    const KraftWerkWerte& w = kw;
    zeilen.WerkZeilen(sWerkName, w.dBrennGrad, "KrfWkMa:", w.dStrukturMasse, sSchwellenText,
                      w.dTemperatur, 253);
    CQString wert;
    wert.Format("%0.1f", w.dSpezEnergie);
    zeilen.Zeile("EnAusMa:", wert);
    zeilen.Trenner();

    // The row callback only notes the click. The switch waits until all rows are done, so the
    // editor is drawn after the complete window.
    bool umschalten = false;
    CQPunkt editorOrt;
    wert.Format("%0.9f", w.dVerbrannt);
    // This is the only row that is handed befehle, and the only one whose callback reads the
    // mouse.
    zeilen.Zeile("KrfMa:", wert, 227, [&](CQWerteFeld& zeile) {
        if (z) Rohr(*z, tankPunkt, Anschluss(*z, 1, RechterRand(zeile), 1.0));
        umschalten = zeile.GibMausEreignis() == CQMausImSpiel::LinksKlickCode && zeile.IstMausInnen();
        editorOrt = CQPunkt(zeile.GibEckeObenLinks().X() + 2.0 * kRand,
                            zeile.GibEckeUntenRechts().Y() + 3.0 * kRand);
        editorOrt.RundeAufInt();
    }, befehle);
    zeilen.Trenner();

    wert.Format("%0.3f", w.dEnergieErzeugt);
    zeilen.Zeile("(+)EnLvl:", wert, 227, [&](CQWerteFeld& zeile) {
        if (!z) return;
        Rohr(*z, Anschluss(*z, 3, LinkerRand(zeile), -1.0), akku2);
        // The outgoing connector is drawn only for a caller that asks for its end point.
        if (pegel) {
            const CQPunkt rechts = RechterRand(zeile);
            z->AnschlussWaagrecht(kEbene, kLayer, kWert, rechts, Plus(rechts, 3.0 * kRand, 0.0),
                                  kRand, kRing, kPfeil, pegel);
        }
    });
    // The heat and cooling values flicker with the craft's step counter.
    const bool waerme = mbl->IstSchrittPhase(11, 1) || mbl->IstSchrittPhase(12, 1) ||
                        mbl->IstSchrittPhase(13, 1);
    wert.Format("%0.3f", w.dVerluste);
    zeilen.Zeile("(-)WrmEn:", wert, waerme ? 232 : 217);
    const bool kuehl = mbl->IstSchrittPhase(7, 1) || mbl->IstSchrittPhase(8, 1) ||
                       mbl->IstSchrittPhase(9, 1);
    wert.Format("%0.3f", w.dKuehlLeistung);
    zeilen.Zeile("(-)KhlEn:", wert, kuehl ? 232 : 217);
    wert.Format("%0.3f", w.dGrundLast);
    zeilen.Zeile("(-)BtbEn:", wert);
    wert.Format("%0.3f", w.dNachfrageMittel);
    // The number is the mean demand in both cases; only the label reacts to the current one. A
    // demand of 12 against a mean of 10 shows 10.000 behind "(<)", an equal demand keeps "(-)".
    zeilen.Zeile(w.dNachfrage > w.dNachfrageMittel ? "(<)ZszEn:" : "(-)ZsZEn:", wert, 193);
    zeilen.Trenner();
    wert.Format("%0.3f", w.dEnergieVerfuegbar);
    zeilen.Zeile("(=)RstEn:", wert, 222, [&](CQWerteFeld& zeile) {
        if (!z) return;
        const CQPunkt a = RechterRand(zeile);
        CQPunkt pfeil;
        z->AnschlussSenkrecht(kEbene, kLayer, kWert, a, Plus(a, 3.0 * kRand, 0.0), kRand, kRing,
                              kPfeil, &pfeil);
        // The pipe starts at the tip that AnschlussSenkrecht has just written into pfeil, so the
        // connector must be drawn first.
        Rohr(*z, pfeil, akku1);
    });

    if (umschalten) {
        // A second click on the row closes the editor again. Position and texts are taken only on
        // opening, so what is being typed is not overwritten by the plant's values in later
        // frames.
        bEditieren = bEditieren ? 0 : 1;
        if (bEditieren) {
            ptEditor = editorOrt;
            CQKraftWerkEditor::Werte& e = CQKraftWerkEditor::Gib().werte;
            // The three labels are equally long, 11 characters up to the number, because Editor
            // cuts the same kPraefix from every field. A renamed label must keep that length.
            e.aText[0].Format("StdKrfMa = %0.5f", w.dProduktion);
            e.aText[1].Format("NrmKrfMa = %0.5f", w.dMinProduktion);
            e.aText[2].Format("MaxKrfMa = %0.5f", w.dMaxProduktion);
        }
    }
    if (bEditieren) Editor(bw);
}

// Runs once per frame while bEditieren is set, and relies on TechnikFenster having checked that
// the craft exists.
void CQAreaMblKraftWerk::Editor(double breite) {
    CQAreaMbl* mbl = GibMbl();
    CQTamerixWelt* welt = mbl->HolWelt();
    CQBefehle* befehle = welt ? welt->HolBefehle() : nullptr;
    CQMausImSpiel* maus = befehle ? befehle->GibMaus() : nullptr;
    CQFenster fenster(Grenze(welt), welt, kSchrift, true, true, ptEditor, CQString("KraftWerk"),
                      breite, 100.0, befehle, true);
    fenster.PruefeSchliessen(befehle);
    // Only the flag is cleared, so the fields below are still handled once in this frame.
    if (fenster.Geschlossen) bEditieren = 0;

    CQKraftWerkEditor& editor = CQKraftWerkEditor::Gib();
    // The order must match the texts filled in TechnikFenster, since index k links text, key state
    // and target value.
    double* ziele[CQKraftWerkEditor::kFelder] = {&kw.dProduktion, &kw.dMinProduktion,
                                                 &kw.dMaxProduktion};
    CQPunkt ort = fenster.GibInnenEcke();
    for (int32_t k = 0; k < CQKraftWerkEditor::kFelder; ++k) {
        CQString& text = editor.werte.aText[static_cast<std::size_t>(k)];
        uint8_t& taste = editor.werte.aTaste[static_cast<std::size_t>(k)];
        // The field is built with the key state of the previous frame; the state changes only
        // below, so its look follows the pointer one frame later.
        CQEingabeFeld feld(Grenze(welt), welt, kSchrift, taste == 1, ort, text, 0,
                           fenster.GibInnenBreite(), 0.0, befehle, true);
        // Pointing at a field is enough to type into it, no click is needed.
        if (feld.IstMausInnen()) {
            taste = 1;
            editor.Fokus(welt);
            CQString eingabe = feld.GibTaste();
            if (eingabe == "^RETURN") {
                editor.Bestaetigt(welt);
                // Leaves the bare number, "0.00200" from "StdKrfMa = 0.00200". The label returns
                // when the editor is next opened and the text formatted anew.
                text = text.Mid(CQKraftWerkEditor::kPraefix).Trim();
                *ziele[k] = ZuDouble(text);
                bEditieren = 0;
            } else {
                if (eingabe == "^BACK") {
                    if (text.GetLength() > CQKraftWerkEditor::kPraefix - 1)
                        text = text.Left(text.GetLength() - 1);
                    // Emptied so that the token itself is not appended as text below.
                    eingabe.Empty();
                }
                // Any other token, "^TAB" too, is typed as it came.
                if (eingabe.GetLength() > 0 && text.GetLength() < CQKraftWerkEditor::kMaxLaenge)
                    text += eingabe;
                // The pointer stays on the field, behind the last character.
                if (maus && maus->GibEreignis() == 0)
                    maus->SetzPositionPkt(Plus(ort,
                                               (text.GetLength() + 1) * feld.ZeichenAbstand,
                                               0.5 * feld.GibHoehe()));
            }
        } else if (taste == 1) {
            // The pointer has just left this field. That stores the number as RETURN does, but the
            // label stays in the text and the editor stays open.
            taste = 0;
            editor.Verloren(welt);
            // A text shorter than the label leaves the plant's value as it was.
            if (text.GetLength() > CQKraftWerkEditor::kPraefix - 1) {
                CQString zahl = text.Mid(CQKraftWerkEditor::kPraefix);
                *ziele[k] = ZuDouble(zahl.Trim());
            }
        }
        // Last in the loop, because the pointer placement above still needs the position of the
        // current field.
        ort.Verschiebe(0.0, kZeilenSchritt);
    }
}
