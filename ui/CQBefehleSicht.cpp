// The view and zoom actions of the command table: zoom steps, fixed views,
// zoom on the mouse, centring on the player's craft and panning, each with
// its click sound.

#include "ui/CQBefehle.h"

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQUbsFenster.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"

namespace {

// A step out multiplies by the double nearest the inverse of the step in,
// so that in and out are the same kind of operation.
constexpr double kAus105 = 0.952380952380952380952;  // 1 / 1.05
constexpr double kAus12 = 0.833333333333333333333;   // 1 / 1.2
constexpr double kAus15 = 0.666666666666666666667;   // 1 / 1.5

// A pan step is the pan base width / (zoom x 100) field units; the base is
// the field's screen width in pixels, so a step is a hundredth of the view.
constexpr double kPanTeil = 100.0;
// While the view follows an object its offset moves a tenth of a step.
constexpr double kFolgeTeil = 0.1;

// What the actions work on: the current play field and, when it is a play
// area, its registry and overview window (each may be null).
struct Sicht {
    CQTamerixWelt* welt = nullptr;
    CQTamerixSpielFeld* feld = nullptr;
    CQTamerixAreaObj* reg = nullptr;
    CQUbsFenster* ubs = nullptr;
};

Sicht HolSicht(CQTamerixWelt* welt) {
    Sicht s;
    if (!welt || !welt->HolSpielFeld()) return s;
    s.welt = welt;
    s.feld = welt->HolSpielFeld();
    if (auto* area = dynamic_cast<CQTamerixArea*>(s.feld)) {
        s.reg = area->HolAreaObj();
        s.ubs = area->HolUbsFenster();
    }
    return s;
}

void NeuZeichnen(const Sicht& s) {
    if (CQZeichnen* z = s.welt->GibZeichnen()) z->RuckSetzen();
}

// "RandZoom" for a step, then "DoppelKlick" for a jump to a fixed view.
void Klick(const Sicht& s, bool festeSicht) {
    CQTxKrach* krach = s.welt->HolKrach();
    if (!krach) return;
    static const CQString kRandZoom("RandZoom");
    static const CQString kDoppelKlick("DoppelKlick");
    krach->SpielKrach(kRandZoom, true);
    if (festeSicht) krach->SpielKrach(kDoppelKlick, true);
}

// The overview window on the whole field, as the play field shows its own:
// the field as view extent, fitted to the window's aspect (the larger side
// kept, the other widened), at the zoom that shows it, around the field
// centre and kept inside the field.
void UbsGanzesFeld(CQUbsFenster& ubs, CQTamerixAreaObj& reg) {
    reg.LoescheMarken();
    const CQPunkt feld = ubs.GibFeldGroesse();
    const CQPunkt bild = ubs.GibBildGroesse();
    if (!(feld.X() > 0.0) || !(feld.Y() > 0.0) || !(bild.X() > 0.0) || !(bild.Y() > 0.0)) return;
    ubs.SetzMassstab(feld.X() > feld.Y() ? bild.X() / feld.X() : bild.Y() / feld.Y());
    ubs.SetzMitte(ubs.GibFeldMitte(), false);
}

uint32_t FolgeId(const Sicht& s) {
    return s.reg ? s.reg->GibZentrumId() : 0;
}

// Back to the view on the object itself while one is followed, else the
// free view offset.
void SetzVersatzZurueck(const Sicht& s) {
    if (FolgeId(s) != 0)
        s.feld->FolgeVersatz().Null();
    else
        s.feld->FreierSichtVersatz().Null();
}

// The first two calls of every mouse and centring row.
void BeginneSichtZeile(const Sicht& s) {
    NeuZeichnen(s);
    if (s.reg) s.reg->LoescheMarken();
}

// One pan step in the direction (dx, dy), each -1, 0 or 1. The edge test
// looks at the view centre even while the follow offset is what moves.
void Schwenke(const Sicht& s, double dx, double dy) {
    NeuZeichnen(s);
    CQTamerixSpielFeld& feld = *s.feld;
    const double zoom = feld.GibMassstab();
    // A field without a zoom has no step.
    if (!(zoom > 0.0)) return;
    const double schritt = feld.GibBildGroesse().X() / (zoom * kPanTeil);
    const CQPunkt mitte = feld.GibMitte();
    const CQPunkt ursprung = feld.GibFeldUrsprung();
    const CQPunkt groesse = feld.GibFeldGroesse();
    const CQPunkt sicht = feld.GibSichtGroesse();
    const bool frei = (dx < 0.0 && mitte.X() > ursprung.X()) ||
                      (dx > 0.0 && mitte.X() + sicht.X() / 2.0 < ursprung.X() + groesse.X()) ||
                      (dy > 0.0 && mitte.Y() + sicht.Y() / 2.0 < ursprung.Y() + groesse.Y()) ||
                      (dy < 0.0 && mitte.Y() > ursprung.Y());
    if (!frei) return;
    if (FolgeId(s) == 0) {
        CQPunkt neu(mitte.X() + dx * schritt, mitte.Y() + dy * schritt);
        neu.RundeAufInt();
        // The view corner follows the centre before the view is applied.
        feld.SetzMitte(neu, false);
        return;
    }
    CQPunkt& versatz = feld.FolgeVersatz();
    versatz.Setze(versatz.X() + dx * schritt * kFolgeTeil, versatz.Y() + dy * schritt * kFolgeTeil);
    versatz.RundeAufInt();
    feld.SetzZoom();
}

// The zoom rows that multiply the zoom (or set it), in their order.
struct ZoomZeile {
    int32_t nr;
    double faktor;
    bool setzen;           // the factor is the new zoom
    bool festeSicht;       // a jump to a fixed view
    bool ohneHintergrund;  // the window's background picture is freed first
};
constexpr ZoomZeile kZoomZeilen[] = {
    {86, kAus105, false, false, false},  // keypad -, wheel down
    {88, kAus12, false, false, false},   // Shift+keypad -, Ctrl+wheel down
    {89, kAus15, false, false, true},    // Alt+keypad -, Alt+wheel down
    {90, 1.05, false, false, false},     // keypad +, wheel up
    {92, 1.2, false, false, false},      // Shift+keypad +, Ctrl+wheel up
    {93, 1.5, false, false, false},      // Alt+keypad +, Alt+wheel up
    {94, 1.0, true, true, false},        // keypad *
    {95, 0.5, false, true, false},       // Ctrl+keypad *
    {96, 2.0, false, true, false},       // Alt+keypad *
};

// The centring rows on the player's craft with their zoom (0 keeps it).
struct ZentrierZeile {
    int32_t nr;
    double zoom;
};
constexpr ZentrierZeile kZentrierZeilen[] = {
    {101, 0.0},  // keypad Enter
    {102, 1.0},  // Ctrl+keypad Enter
    {103, 0.5},  // Alt+keypad Enter
    {104, 0.2},  // Shift+keypad Enter
};

struct PanZeile {
    int32_t nr;
    double dx;
    double dy;
};
constexpr PanZeile kPanZeilen[] = {
    {82, -1.0, 0.0},  // left
    {83, 1.0, 0.0},   // right
    {84, 0.0, 1.0},   // down
    {85, 0.0, -1.0},  // up
};

}  // namespace

void CQBefehle::ZoomAktionen() {
    const Sicht s = HolSicht(Welt);
    if (!s.feld) return;
    CQTamerixSpielFeld& feld = *s.feld;

    for (const ZoomZeile& z : kZoomZeilen) {
        if (BefehlZaehler(z.nr) <= 0) continue;
        feld.SetzMassstab(z.setzen ? z.faktor : feld.GibMassstab() * z.faktor);
        if (z.ohneHintergrund && Welt->GibFenster()) Welt->GibFenster()->LoescheHintergrund();
        NeuZeichnen(s);
        Klick(s, z.festeSicht);
        LoescheBefehl(z.nr);
    }
    // keypad /: the whole field, in the overview window too
    if (BefehlZaehler(97) > 0) {
        feld.ZeigeGanzesFeld(nullptr);
        if (s.ubs && s.reg) UbsGanzesFeld(*s.ubs, *s.reg);
        NeuZeichnen(s);
        Klick(s, true);
        LoescheBefehl(97);
    }
    // Shift+keypad /: the whole field in the overview window only
    if (BefehlZaehler(98) > 0) {
        if (s.ubs && s.reg) {
            UbsGanzesFeld(*s.ubs, *s.reg);
            NeuZeichnen(s);
            Klick(s, true);
        }
        LoescheBefehl(98);
    }
    // keypad 0 and keypad 5: every object, of the shown and of the marked box
    for (const int32_t nr : {99, 116}) {
        if (BefehlZaehler(nr) <= 0) continue;
        feld.ZeigeAlleObjekte(nullptr, nr == 116);
        NeuZeichnen(s);
        Klick(s, true);
        LoescheBefehl(nr);
    }
}

void CQBefehle::SichtAktionen() {
    const Sicht s = HolSicht(Welt);
    if (!s.feld) return;
    CQTamerixSpielFeld& feld = *s.feld;

    // Alt+keypad 5: the field twice as large around its centre
    if (BefehlZaehler(118) > 0) {
        feld.SkaliereFeld(2.0);
        LoescheBefehl(118);
    }
    // middle click on the field: the mouse point becomes the view centre
    if (BefehlZaehler(78) > 0) {
        BeginneSichtZeile(s);
        SetzVersatzZurueck(s);
        feld.ZoomeAufMaus(feld.GibMassstab());
        Klick(s, false);
        LoescheBefehl(78);
    }
    // middle click over the overview window: its view moves there
    if (BefehlZaehler(79) > 0) {
        if (s.ubs) {
            BeginneSichtZeile(s);
            s.ubs->ZoomeAufMaus(0.0);
            Klick(s, false);
        }
        LoescheBefehl(79);
    }
    // Ctrl+ and Alt+middle click: on the mouse at zoom 1 and one step in
    for (const int32_t nr : {80, 81}) {
        if (BefehlZaehler(nr) <= 0) continue;
        BeginneSichtZeile(s);
        SetzVersatzZurueck(s);
        feld.ZoomeAufMaus(nr == 80 ? 1.0 : feld.GibMassstab() * 1.5);
        Klick(s, false);
        LoescheBefehl(nr);
    }
    for (const ZentrierZeile& z : kZentrierZeilen) {
        if (BefehlZaehler(z.nr) <= 0) continue;
        BeginneSichtZeile(s);
        SetzVersatzZurueck(s);
        feld.ZentriereAufObjekt(s.reg ? s.reg->HolAreaMobil() : nullptr, z.zoom, true);
        Klick(s, false);
        LoescheBefehl(z.nr);
    }
    for (const PanZeile& p : kPanZeilen) {
        if (BefehlZaehler(p.nr) <= 0) continue;
        Schwenke(s, p.dx, p.dy);
        LoescheBefehl(p.nr);
    }
}
