// The player's instrument row and the technical window above a craft. All
// widgets are locals of the call: laid out, drawn and gone each frame.

#include <cmath>

#include "area/CQTamerixArea.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblAkku.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTank.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQTechnikFenster.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQFenster.h"
#include "ui/CQSchieberH.h"
#include "ui/CQWerteFeld.h"
#include "ui/CQWerteSkala.h"
#include "ui/CQWerteZeiger.h"

namespace {

// Draws the player's instrument row at the lower edge and the technical window above a craft.
// Instrumente works out the row's width first, centres it and then places gauges, scales and level
// bars at fixed offsets from one origin; TechnikFenster builds a small window with text rows and a
// speed gauge and then lets the engine or plant add its own. The helpers Balken and Skala lay out
// and draw one widget per call. Both methods read the craft's values and draw nothing without a
// world or an area.
constexpr uint8_t kSchrift = 9;
constexpr uint8_t kGrosseSchrift = 13;
constexpr double kHoehe = 67.0;
constexpr double kBalkenHoehe = 66.0;
constexpr double kBalkenBreite = 10.0;
constexpr double kSkalaBreite = 42.0;
constexpr double kZeigerBreite = 86.0;
constexpr double kStreifenHoehe = 18.0;
constexpr double kFensterBreite = 140.0;
constexpr double kFensterHoehe = 175.0;

// Per cent of teil in ganz; 0 for an empty whole or no finite quotient.
double Anteil(double teil, double ganz) {
    return Technik::Quote(teil, ganz) * 100.0;
}

// Fill and line in every state, swapped at rest.
void Farben(CQRahmen& rahmen, uint8_t flaeche, uint8_t linie) {
    rahmen.FarbeFlaeche = flaeche;
    rahmen.FarbeLinie = linie;
    // The four state colours are passed separately from the two fields above, so both have to be
    // set for the frame to match.
    rahmen.SetzeFarben(flaeche, linie, linie, flaeche);
}

// A level bar that only shows its value: no label width, no window to drag it.
void Balken(const CQPunkt& grenze, CQTamerixWelt* welt, const CQPunkt& ort, double breite,
            double hoehe, bool hell, const CQString& label, double wert, int32_t schritt,
            double minimum, double maximum) {
    CQSchieberH balken;
    // The frame is set up and drawn before the slider, which then paints over it. The qualified
    // names are needed to reach the base class's own versions of methods that the slider also has.
    balken.CQRahmen::Init();
    balken.CQRahmen::Layout(grenze, welt, kSchrift, hell, ort, breite, hoehe, nullptr, true, 0, 0,
                            false);
    balken.CQRahmen::Zeichne();
    balken.Init();
    balken.Layout(false, breite, hoehe, label, 0.0, wert, schritt, minimum, maximum, nullptr);
    balken.Zeichne();
}

void Skala(const CQPunkt& grenze, CQTamerixWelt* welt, const CQPunkt& ort, bool hell,
           uint8_t schrift, const CQString& label, double wert, int32_t stellen, double maximum) {
    static const CQString kLinks("Li");
    // Without the range rows (mode 0) a labelled scale keeps the row's height;
    // with them it grows to 95 pixels and runs past the window's bottom edge.
    constexpr uint8_t kOhneBereich = 0;
    CQWerteSkala skala(grenze, welt, schrift, hell, ort, kSkalaBreite, kHoehe);
    skala.Zeichne(ort, kHoehe, kLinks, label, wert, stellen, 0.0, maximum, kOhneBereich, 0.0, 0.0);
}

}  // namespace

// Picks the top of the speed scale from the speed in per cent. The steps lie at 75 or 80 per cent
// of each range, so the needle moves to the next range before it reaches the end: 3 uses the scale
// to 5, and exactly 3.75 already the one to 10.
double CQAreaMbl::GeschwSkala(double v) {
    if (v < 0.75) return 1.0;
    if (v < 2.0) return 2.5;
    if (v < 3.75) return 5.0;
    if (v < 7.5) return 10.0;
    if (v < 20.0) return 25.0;
    if (v < 37.5) return 50.0;
    return 100.0;
}

void CQAreaMbl::Instrumente() {
    CQTamerixWelt* welt = HolWelt();
    if (!welt || !pArea) return;
    const CQPunkt grenze = Technik::Grenze(welt);
    CQAreaMblWaffen* waffen = GibWaffen();
    const bool raketen = GibRaketenPlaetze() > 0;
    const bool sonden = GibSondenPlaetze() > 0;
    // The base row takes 304, the weapons add 98 and each of the two counters 44, so a full row is
    // 490 wide. The offsets used further down must add up to the same widths.
    double breite = waffen ? 402.0 : 304.0;
    if (raketen) breite += 44.0;
    if (sonden) breite += 44.0;
    const double versatz = raketen && sonden ? -5.0 : 0.0;
    // Rounded to whole pixels. With weapons alone in a picture 1000 wide the row starts at 299;
    // with both counters as well it is 250, including the shift of 5 to the left.
    const CQPunkt o(std::round((grenze.X() - breite) * 0.5 + versatz), std::round(grenze.Y() - 72.0));
    // Offsets do not close up when a part is missing: without an engine the stretch from 98 to 152
    // stays empty.
    auto bei = [&o](double dx, double dy) { return CQPunkt(o.X() + dx, o.Y() + dy); };

    {
        CQRahmen rahmen;
        rahmen.Init();
        // The background comes first, as everything after it is painted on top. It reaches one
        // pixel beyond the row at the upper left and is 69 high for widgets of 67.
        Farben(rahmen, 53, 251);
        rahmen.Layout(grenze, welt, kSchrift, false, bei(-1.0, -1.0), breite, 69.0, nullptr, true, 0, 0,
                      false);
        rahmen.Zeichne();
    }

    static const CQString kLeer;
    // The same percentage is shown and chooses the scale, so 3 per cent of C appears on a scale
    // from 0 to 5.
    const double v = Anteil(geschw.Betrag(), pArea->GibC());
    {
        static const CQString kVg("#Vg:");
        CQWerteZeigerOb zeiger(grenze, welt, kSchrift, false, o, kZeigerBreite, kHoehe);
        zeiger.Zeichne(o, kZeigerBreite, kHoehe, kVg, v, 3, 0.0, GeschwSkala(v), 1, 0.0, 0.0);
    }
    const double zustand = GibZustand() * 100.0;
    // The flag before the label switches the bar to bright above a limit, which is 80 here and
    // differs for the bars further on.
    Balken(grenze, welt, bei(86.0, 0.0), kBalkenBreite, kBalkenHoehe, zustand > 80.0, kLeer, zustand, 1,
           0.0, 100.0);

    const int32_t tanken = pArea->GibTankStatus();
    if (CQAreaMblTreibWerk* tw = GibTreibWerk()) {
        CQAreaMblTank* tank = tw->GibTank();
        static const CQString kTw("Tw");
        // States 3 to 5 light up the engine's tank and 0 to 2 the plant's. The second and third
        // state of each group also enlarge the type, so 3 is bright in small type and 4 bright in
        // large.
        Skala(grenze, welt, bei(98.0, 0.0), tanken >= 3 && tanken <= 5,
              tanken == 4 || tanken == 5 ? kGrosseSchrift : kSchrift, kTw,
              Anteil(tank->GibInhalt(), tank->GibKapazitaet()), 1, 100.0);
        // Engine and tank count half each: 1.0 and 0.5 give 75, which still shows bright.
        const double werk = (tw->GibTreibWerkZustand() + tank->MittlererTankZustand()) * 0.5 * 100.0;
        Balken(grenze, welt, bei(140.0, 0.0), kBalkenBreite, kBalkenHoehe, werk > 70.0, kLeer, werk, 1, 0.0,
               100.0);
    }

    CQAreaMblKraftWerk* kw = GibKraftWerk();
    // Battery, weapons and both counters come after this line, so they are drawn only for a craft
    // with a plant.
    if (!kw) return;
    const CQAreaMblTank* ktank = kw;
    static const CQString kKw("Kw");
    Skala(grenze, welt, bei(152.0, 0.0), tanken >= 0 && tanken <= 2,
          tanken == 1 || tanken == 2 ? kGrosseSchrift : kSchrift, kKw,
          Anteil(ktank->GibInhalt(), ktank->GibKapazitaet()), 1, 100.0);
    const double werk = kw->GibZustand() * 100.0;
    Balken(grenze, welt, bei(194.0, 0.0), kBalkenBreite, kBalkenHoehe, werk > 30.0, kLeer, werk, 1, 0.0,
           100.0);
    const CQAreaMblAkku* akku = kw->GibAkku();
    {
        static const CQString kAk("#Ak:");
        const CQPunkt ort = bei(206.0, 0.0);
        CQWerteZeigerUn zeiger(grenze, welt, kSchrift, false, ort, kZeigerBreite, kHoehe);
        zeiger.Zeichne(ort, kZeigerBreite, kHoehe, kAk, Anteil(akku->GibLadung(), akku->GibAkkuKapazitaet()),
                       1, 0.0, 100.0, 1, 0.0, 0.0);
    }
    const double zellen = akku->GibAkkuMittlererZustand() * 100.0;
    Balken(grenze, welt, bei(292.0, 0.0), kBalkenBreite, kBalkenHoehe, zellen > 30.0, kLeer, zellen, 1, 0.0,
           100.0);

    if (waffen) {
        static const CQString kBereit("#Bereit");
        static const CQString kLager("#Lager");
        // The bar's upper end is the craft's own loading capacity, so a full bar means fully
        // loaded, whatever the number of rounds.
        Balken(grenze, welt, bei(304.0, 0.0), kZeigerBreite, kStreifenHoehe, false, kBereit,
               waffen->GeladeneSchuesse(), 0, 0.0, waffen->LadeKapazitaet());
        Balken(grenze, welt, bei(304.0, 34.0), kZeigerBreite, kStreifenHoehe, false, kLager,
               waffen->MunitionsBestand(), 0, 0.0, waffen->MunitionsKapazitaet());
        const double bucht = waffen->GibZustand() * 100.0;
        Balken(grenze, welt, bei(390.0, 0.0), kBalkenBreite, kBalkenHoehe, bucht > 50.0, kLeer, bucht, 1, 0.0,
               100.0);
    }
    // Starts where the fixed part ends. The second counter stands at 446 behind the first in a row
    // with weapons, or at 402 if the first is missing.
    double r = waffen ? 402.0 : 304.0;
    if (raketen) {
        static const CQString kRk("Rk");
        Skala(grenze, welt, bei(r, 0.0), false, kSchrift, kRk, GibRaketen(), 0, GibRaketenPlaetze());
        r += 44.0;
    }
    if (sonden) {
        static const CQString kSd("Sd");
        Skala(grenze, welt, bei(r, 0.0), false, kSchrift, kSd, GibSonden(), 0, GibSondenPlaetze());
    }
}

CQPunkt CQAreaMbl::TechnikFenster() {
    // The widget colours' clear scheme: fill 11, line 9.
    constexpr uint8_t kFlaeche = 11;
    constexpr uint8_t kLinie = 9;
    CQTamerixWelt* welt = HolWelt();
    // The corner is worked out before the test for a missing area, hence the substitute scale of
    // 1.
    const double massstab = pArea ? pArea->GibMassstab() : 1.0;
    // Half of the 140 pixels centres the window over the craft, and its lower edge stays 1.25
    // radii above the centre. Radius 40 at scale 2 puts that edge 100 and the top 275 above the
    // craft.
    const CQPunkt ecke =
        Technik::Plus(GibBildPunkt(), -70.0, -(massstab * dRadius * 1.25 + kFensterHoehe));
    CQPunkt ergebnis(ecke.X(), ecke.Y());
    // The returned point also carries the window's size: the width in its speed and the height in
    // its direction. The caller gets corner and size even when nothing is drawn.
    ergebnis.SetzeGeschwindigkeit(kFensterBreite);
    ergebnis.SetzeRichtung(kFensterHoehe);
    if (!welt || !pArea) return ergebnis;

    CQBefehle* befehle = welt->HolBefehle();
    CQFenster fenster(Technik::Grenze(welt), welt, kSchrift, true, false, ecke, GibName(), kFensterBreite,
                      kFensterHoehe, befehle, true);
    Farben(fenster, kFlaeche, kLinie);
    fenster.Layout(befehle, kFensterBreite, kFensterHoehe, 0.0);
    // If the layout leaves no inner width or a negative body height, frame, title and close button
    // are left out.
    if (fenster.GibInnenBreite() > 0.0 && fenster.KoerperHoehe >= 0.0) {
        fenster.CQRahmen::Zeichne();
        fenster.TitelFarbe = kFlaeche;
        fenster.ZeichneTitel();
        fenster.ZeichneSchliessKnopf();
    }

    CQTechnikZeilen zeilen(welt, fenster.GibInnenEcke(), fenster.GibInnenBreite());
    static CQString sWert;
    // One buffer serves both rows, so each value must go to Zeile before the next Format
    // overwrites it.
    sWert.Format("%0.1f", GibGesamtMasse());
    zeilen.Zeile("Masse:", sWert);
    sWert.Format("%0.3f\xB0", GibTemperatur());
    zeilen.Zeile("Tmp:", sWert);
    {
        static const CQString kGeschw("Geschwindigkeit");
        // The position is read after the two text rows have been added, so the gauge follows them.
        CQWerteZeigerOb zeiger(Technik::Grenze(welt), welt, kSchrift, false, zeilen.GibOrt(),
                               fenster.GibInnenBreite(), 0.0);
        zeiger.Zeichne(zeilen.GibOrt(), fenster.GibInnenBreite(), 0.0, kGeschw, geschw.Betrag(), 2, 0.0,
                       pArea->GibC(), 0, pArea->GibVg(2), pArea->GibMaxVg());
    }

    // The engine's window goes first; the plant's opens only for a craft without an engine.
    if (CQAreaMblTreibWerk* tw = GibTreibWerk()) {
        static const CQString kRechts("^R");
        tw->TechnikFenster(kRechts);
    } else if (CQAreaMblKraftWerk* kw = GibKraftWerk()) {
        static const CQString kLinks("^L");
        kw->TechnikFenster(kLinks, nullptr, nullptr, nullptr);
    }
    return ergebnis;
}
