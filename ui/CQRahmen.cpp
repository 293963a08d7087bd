/*
 * Turns a position and size into outer and inner corners, tests the pointer against them, moves
 * them during a right drag and hands drawing requests to the world's scene manager. Layout stores
 * the geometry first and then runs PruefeMaus and PruefeInnen on it; Zeichne comes after, since it
 * picks its colours by the highlight the hover test sets. The results stay in the base fields,
 * where derived widgets read them. Whoever changes the size after Layout has to repeat the tests,
 * as NeueBreite does.
 */
#include "ui/CQRahmen.h"

#include "base/Ganzzahl.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"

namespace {

// The pixel font: glyph cell and advance of size 13, else of size 9.
void Schriftmass(uint8_t schrift, int32_t& zeichenBreite, int32_t& zeichenAbstand) {
    const bool gross = schrift == 13;
    zeichenBreite = gross ? 9 : 7;
    zeichenAbstand = gross ? 11 : 8;
}

}  // namespace

// Resets only the frame's own base part; a derived widget's fields stay. Colours from SetzeFarben
// are lost too, so they have to be set after this.
void CQRahmen::Init() {
    static_cast<CQRahmenWerte&>(*this) = CQRahmenWerte{};
}

// Needs Rand before the inner sizes, and Gezogen before the hover test, which continues a drag by
// it. Position (10, 20), width 100, height 0 and font 9 give a height of 9 + 6 = 15, outer corners
// (10, 20) and (110, 35) and inner ones (13, 23) and (107, 32).
void CQRahmen::Layout(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift,
                      bool hervorgehoben, const CQPunkt& position, double breite, double hoehe,
                      CQBefehle* befehle, bool fest, int32_t fuellWert, int32_t fuellArt,
                      bool gezogen) {
    Grenze = grenze;
    Welt = welt;
    Schriftmass(schrift, ZeichenBreite, ZeichenAbstand);
    Schrift = schrift == 13 ? 13 : 9;
    SchriftGroesse = Schrift;
    Fest = fest;
    ObenLinks = position;
    Rand = RandBreite;
    Breite = breite;
    Hoehe = hoehe < 3.0 ? SchriftGroesse + 2.0 * RandBreite : hoehe;
    InnenBreite = Breite - 2.0 * Rand;
    InnenHoehe = Hoehe - 2.0 * Rand;
    UntenRechts.Setze(ObenLinks.X() + Breite, ObenLinks.Y() + Hoehe);
    InnenObenLinks.Setze(ObenLinks.X() + Rand, ObenLinks.Y() + Rand);
    InnenUntenRechts.Setze(UntenRechts.X() - Rand, UntenRechts.Y() - Rand);
    Hervorgehoben = hervorgehoben;
    MausDrauf = false;
    MausInnen = false;
    Gezogen = gezogen;
    MausEreignis = 0;
    MausDx = 0;
    MausDy = 0;
    MausRad = 0;
    // Once the test runs, its hover result replaces the highlight passed in; without a shown
    // pointer the caller's value stands.
    if (ZeigendeMaus(befehle) && breite >= 3.0) {
        PruefeMaus(befehle);
        MausInnen = MausDrauf && PruefeInnen(befehle);
    }
    FuellWert = fuellWert;
    FuellArt = fuellArt;
}

bool CQRahmen::PruefeMaus(CQBefehle* befehle) {
    const CQMausImSpiel* maus = ZeigendeMaus(befehle);
    if (!maus) return MausDrauf;
    // Taken over before the hit test because a running drag needs event and movement even when the
    // pointer has slipped off the frame; they are cleared further down if it is outside.
    MausEreignis = maus->GibEreignis();
    MausDx = maus->Dx;
    MausDy = maus->Dy;
    MausRad = maus->BewegungRad;
    MausDrauf = IstInnerhalb(maus->X, maus->Y, ObenLinks, UntenRechts);
    Hervorgehoben = MausDrauf;
    if (!Fest) {
        // Any event but the right drag ends dragging. A new drag starts only over the frame, a
        // running one goes on wherever the pointer is.
        if (MausEreignis != CQMausImSpiel::RechtsZiehen) {
            Gezogen = false;
        } else if (Gezogen || MausDrauf) {
            Gezogen = true;
            Ziehe();
        }
    }
    befehle->LoescheBefehl(CQMausImSpiel::RechtsZiehen);
    if (!MausDrauf) {
        MausEreignis = 0;
        MausDx = 0;
        MausDy = 0;
        MausRad = 0;
    }
    return MausDrauf;
}

void CQRahmen::Ziehe() {
    // In 64 bits: the stored corners come from a save and may lie anywhere
    // in the 32-bit range.
    const int64_t links = int64_t{ObenLinks.IntX()} + MausDx;
    const int64_t oben = int64_t{ObenLinks.IntY()} + MausDy;
    const int64_t rechts = int64_t{UntenRechts.IntX()} + MausDx;
    const int64_t unten = int64_t{UntenRechts.IntY()} + MausDy;
    const int64_t grenzeX = Grenze.IntX();
    const int64_t grenzeY = Grenze.IntY();
    int64_t kx = 0;
    int64_t ky = 0;
    if (!(links > KantenFang && oben > KantenFang && rechts < grenzeX - KantenFang &&
          unten < grenzeY - KantenFang)) {
        // The correction brings a near edge to 0 or to the window size: left 15 gives kx = -15,
        // right 780 in a window of 800 gives kx = 20. If both sides are near, the later test wins,
        // so right beats left and bottom beats top.
        if (links <= KantenFang) kx = -links;
        if (rechts >= grenzeX - KantenFang) kx = grenzeX - rechts;
        if (oben <= KantenFang) ky = -oben;
        if (unten >= grenzeY - KantenFang) ky = grenzeY - unten;
    }
    ObenLinks.SetzeInt(Klemme32(links + kx), Klemme32(oben + ky));
    UntenRechts.SetzeInt(Klemme32(rechts + kx), Klemme32(unten + ky));
    // The inner corners get the same total shift, mouse movement plus correction, which keeps the
    // border width.
    InnenObenLinks.VerschiebeInt(Klemme32(MausDx + kx), Klemme32(MausDy + ky));
    InnenUntenRechts.VerschiebeInt(Klemme32(MausDx + kx), Klemme32(MausDy + ky));
}

bool CQRahmen::PruefeInnen(CQBefehle* befehle) {
    int32_t x = 0;
    int32_t y = 0;
    MausInnen = MausPosition(befehle, x, y) && IstInnerhalb(x, y, InnenObenLinks, InnenUntenRechts);
    return MausInnen;
}

void CQRahmen::Zeichne() {
    // With a border of 3, a frame has to be laid out more than 6 pixels wide and high to be drawn.
    if (!(InnenBreite > 0.0 && InnenHoehe > 0.0 && Welt)) return;
    FarbeFlaeche = Hervorgehoben ? FarbeFlaecheAktiv : FarbeFlaecheRuhe;
    FarbeLinie = Hervorgehoben ? FarbeLinieAktiv : FarbeLinieRuhe;
    ZeichneRechtEck(ObenLinks, UntenRechts, FarbeFlaeche, FarbeLinie, FuellWert, FuellArt);
}

void CQRahmen::SetzeBreite(double breite) {
    Breite = breite;
    InnenBreite = breite - 2.0 * Rand;
    UntenRechts.Setze(ObenLinks.X() + Breite, UntenRechts.Y());
    InnenUntenRechts.Setze(UntenRechts.X() - Rand, InnenUntenRechts.Y());
}

void CQRahmen::SetzeHoehe(double hoehe) {
    Hoehe = hoehe;
    InnenHoehe = hoehe - 2.0 * Rand;
    UntenRechts.Setze(UntenRechts.X(), ObenLinks.Y() + Hoehe);
    InnenUntenRechts.Setze(InnenUntenRechts.X(), UntenRechts.Y() - Rand);
}

void CQRahmen::SetzeEcke(const CQPunkt& ecke) {
    UntenRechts = ecke;
    Breite = ecke.X() - ObenLinks.X();
    Hoehe = ecke.Y() - ObenLinks.Y();
    InnenUntenRechts.Setze(ecke.X() - Rand, ecke.Y() - Rand);
}

CQMausImSpiel* CQRahmen::ZeigendeMaus(CQBefehle* befehle) {
    CQMausImSpiel* maus = befehle ? befehle->GibMaus() : nullptr;
    return maus && maus->IstCursorSichtbar() ? maus : nullptr;
}

bool CQRahmen::MausPosition(CQBefehle* befehle, int32_t& x, int32_t& y) {
    const CQMausImSpiel* maus = ZeigendeMaus(befehle);
    // x and y stay untouched when the result is false.
    if (!maus) return false;
    x = maus->X;
    y = maus->Y;
    return true;
}

bool CQRahmen::IstInnerhalb(int32_t x, int32_t y, const CQPunkt& obenLinks,
                            const CQPunkt& untenRechts) {
    // With corners (10, 20) and (110, 35), x counts from 11 to 109 and y from 21 to 34.
    return obenLinks.IntX() < x && x < untenRechts.IntX() && obenLinks.IntY() < y &&
           y < untenRechts.IntY();
}

int32_t CQRahmen::TextBreite(uint8_t schrift, int32_t zeichen) {
    int32_t zeichenBreite = 0;
    int32_t zeichenAbstand = 0;
    Schriftmass(schrift, zeichenBreite, zeichenAbstand);
    // The last glyph adds its cell, not an advance: 5 characters in size 9 take 7 + 8 * 4 = 39
    // pixels.
    return zeichenBreite + zeichenAbstand * (zeichen - 1);
}

void CQRahmen::SetzeFarben(uint8_t flaecheAktiv, uint8_t linieAktiv, uint8_t flaecheRuhe,
                           uint8_t linieRuhe) {
    FarbeFlaecheAktiv = flaecheAktiv;
    FarbeLinieAktiv = linieAktiv;
    FarbeFlaecheRuhe = flaecheRuhe;
    FarbeLinieRuhe = linieRuhe;
}

void CQRahmen::InitFest(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift,
                        bool hervorgehoben, const CQPunkt& position, double breite,
                        double hoehe) {
    Init();
    Layout(grenze, welt, schrift, hervorgehoben, position, breite, hoehe, nullptr, true, 0, 0,
           false);
}

void CQRahmen::ZeichneFestAn(const CQPunkt& position, double breite, double hoehe) {
    // Feeding the frame's own values back in keeps window, world, font, highlight and fill; the
    // colours survive because Init is not run.
    Layout(Grenze, Welt, Schrift, Hervorgehoben, position, breite, hoehe, nullptr, true, FuellWert,
           FuellArt, false);
    Zeichne();
}

void CQRahmen::NeueBreite(double breite, CQBefehle* befehle) {
    // Corners first, then the tests on them, then the drawing with the resulting highlight.
    SetzeBreite(breite);
    PruefeMaus(befehle);
    PruefeInnen(befehle);
    Zeichne();
}

void CQRahmen::LegeTextZeile(CQTextZeile& zeile) const {
    zeile.TextObenLinks = InnenObenLinks;
    zeile.TextUntenRechts = InnenUntenRechts;
    if (InnenHoehe > SchriftGroesse) {
        // Half the spare height goes off each end: inner height 19 and size 9 move both corners by
        // 5, leaving a band of 9. Without spare height the line keeps the inner corners.
        const double d = (InnenHoehe - SchriftGroesse) / 2.0;
        zeile.TextObenLinks.Verschiebe(0.0, d);
        zeile.TextUntenRechts.Verschiebe(0.0, -d);
    }
    zeile.TextFarbe = Hervorgehoben ? 227 : 255;
}

CQZeichnen* CQRahmen::GibZeichnen() const {
    return Welt ? Welt->GibZeichnen() : nullptr;
}

void CQRahmen::ZeichneRechtEck(const CQPunkt& ecke1, const CQPunkt& ecke2, uint8_t flaeche,
                               uint8_t linie, int32_t wert, int32_t art) const {
    // The scene manager takes the outline first.
    if (CQZeichnen* z = GibZeichnen())
        z->RechtEck(Ebene, Layer, Kennung, ecke1, ecke2, linie, flaeche, wert, art, LayerStil);
}

void CQRahmen::ZeichneLinie(const CQPunkt& von, const CQPunkt& bis, uint8_t farbe) const {
    // The second value has no effect on a line.
    if (CQZeichnen* z = GibZeichnen())
        z->Linie(Ebene, Layer, Kennung, von, bis, farbe, 2, LayerStil);
}

void CQRahmen::ZeichneText(const CQString& text, const char* anker, const CQPunkt& ort,
                           uint8_t farbe, uint8_t hgFarbe) const {
    if (CQZeichnen* z = GibZeichnen())
        z->TextStandard(Ebene, Layer, Kennung, text, CQString(anker), ort,
                        static_cast<uint8_t>(SchriftGroesse), farbe, hgFarbe);
}

void CQRahmen::ZeichneTextObjekt(const CQString& text, const char* anker, const CQPunkt& ort,
                                 uint8_t farbe, uint8_t hgFarbe) const {
    if (CQZeichnen* z = GibZeichnen())
        z->TextObjekt(Ebene, Layer, Kennung, text, CQString(anker), ort,
                      static_cast<uint8_t>(SchriftGroesse), farbe, hgFarbe);
}
