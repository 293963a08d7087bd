// The overview window on the screen: border, the main view's rectangle, the
// objects around the main view as dots, the player's arrow and the scales.

#include <cmath>
#include <cstdint>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQUbsFenster.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "physics/CQMobGeo.h"
#include "physics/CQSpielPhysik.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"

namespace {

// Border and main view rectangle share this level; dots, arrow and scale texts go to kEbene.
constexpr int32_t kRahmenEbene = 900;
constexpr int32_t kEbene = 20;
constexpr int32_t kLayer = 0;
constexpr int32_t kKennung = 127;
// Border colour codes: mouse over the window, else.
constexpr int kRandMaus = 7;
constexpr int kRand = 6;
// Scale texts, from the window's corner and one below the other.
constexpr double kTextRand = 8.0;
constexpr double kTextZeile = 14.0;
// A view covers its field when its corner and extent are this close.
constexpr double kGanzToleranz = 1e-4;
// Target circles wider than this (field units) are drawn as circles too.
constexpr double kZielKreisGross = 250.0;
// The arrow's size per unit of craft radius, its scale, and below which
// speed no motion is drawn.
constexpr double kPfeilTeil = 150.0;
constexpr double kPfeilSkala = 1.5;
constexpr double kPfeilMinGeschw = 0.01;
constexpr double kPfeilLaenge = 0.6;
constexpr uint8_t kPfeilFarbe = 45;
constexpr uint8_t kPfeilSchub = 169;

// For craft, farbe is the plain colour and eFarbe the one for a selected object; Zeichne passes
// both to the rectangle as a pair.
struct Farben {
    uint8_t farbe;
    uint8_t eFarbe;
};

// Any party number outside 1 to 4 gets the default pair, so an unknown party is still drawn.
Farben ParteiFarben(int32_t partei) {
    switch (partei) {
        case 1: return {100, 181};
        case 2: return {213, 124};
        case 3: return {118, 205};
        case 4: return {112, 197};
        default: return {94, 173};
    }
}

// An object without a mark counts as not selected; HatZMarke treats a null mark the same way.
bool HatEMarke(const CQMobile* o) {
    return o->GibMark() && o->GibMark()->IstAusgewaehlt();
}

bool HatZMarke(const CQMobile* o) {
    return o->GibMark() && o->GibMark()->IstMarkierungAktiv();
}

// Corner and extent of a view within kGanzToleranz of its field.
bool ZeigtGanzesFeld(const CQTamerixFeld& f) {
    const auto nah = [](double a, double b) { return std::fabs(a - b) < kGanzToleranz; };
    return nah(f.GibSichtEcke().X(), f.GibFeldUrsprung().X()) &&
           nah(f.GibSichtEcke().Y(), f.GibFeldUrsprung().Y()) &&
           nah(f.GibSichtGroesse().X(), f.GibFeldGroesse().X()) &&
           nah(f.GibSichtGroesse().Y(), f.GibFeldGroesse().Y());
}

// "<name>=1:<1/zoom>" with the given decimals, "(A)" behind it for a view of
// the whole field.
CQString MassstabText(const char* name, int nachkomma, const CQTamerixFeld& f) {
    const double z = f.GibMassstab();
    // A zoom of 0 or less gives 0 instead of a division by zero. A zoom of 0.05 gives 20, which
    // with two decimals reads "A=1:20.00".
    const double kehrwert = z > 0.0 ? 1.0 / z : 0.0;
    CQString text;
    if (ZeigtGanzesFeld(f))
        text.Format("%s=1:%0.*f(%s)", name, nachkomma, kehrwert, "A");
    else
        text.Format("%s=1:%0.*f", name, nachkomma, kehrwert);
    return text;
}

}  // namespace

CQPunkt CQUbsFenster::PunktImFenster(const CQPunkt& feldPunkt, const CQPunkt& versatz) const {
    CQPunkt p = FeldZuBildKopie(CQPunkt(feldPunkt.X(), feldPunkt.Y()));
    p.Setze(std::round(p.X() + versatz.X()), std::round(p.Y() + versatz.Y()));
    return p;
}

void CQUbsFenster::Zeichne() {
    // Set before any early return, and needed by the dot methods, which ask IstImFenster. A
    // switch-off through SetzTrefferTest therefore lasts only until the next call of Zeichne.
    bTrefferTest = 1;
    CQTamerixWelt* welt = pArea ? pArea->HolWelt() : nullptr;
    CQZeichnen* zeichnen = welt ? welt->pZeichnen : nullptr;
    // A non-null zeichnen implies that pArea and welt are set, so both are used below without
    // another check. The registry is checked here because the dot and arrow methods use it
    // unchecked.
    if (!zeichnen || !pArea->HolAreaObj()) return;
    const CQMausImSpiel* maus = welt->pBefehle ? welt->pBefehle->GibMaus() : nullptr;
    const bool mausDrin = maus && maus->IstMausAn() && maus->UeberFenster;

    ZeichneFeldRand(zeichnen, kRahmenEbene, mausDrin ? kRandMaus : kRand, true, true,
                    bTransparent != 0);

    // The main view, shifted so that its centre stands at the field's centre.
    const CQPunkt d(pArea->GibMitte().X() - pArea->GibFeldMitte().X(),
                    pArea->GibMitte().Y() - pArea->GibFeldMitte().Y());
    const CQPunkt ohne;
    // The corners are shifted by d in field units before the conversion, so no pixel shift is
    // added here. The dots take the same shift the other way round, in pixels after the
    // conversion.
    CQPunkt c1 = PunktImFenster(
        CQPunkt(pArea->GibSichtEcke().X() - d.X(), pArea->GibSichtEcke().Y() - d.Y()), ohne);
    CQPunkt c2 = PunktImFenster(CQPunkt(pArea->GibSichtEcke().X() - d.X() + pArea->GibSichtGroesse().X(),
                                        pArea->GibSichtEcke().Y() - d.Y() + pArea->GibSichtGroesse().Y()),
                                ohne);
    const double ox = ptBildUrsprung.X();
    const double oy = ptBildUrsprung.Y();
    const double ox2 = ox + ptBildGroesse.X();
    const double oy2 = oy + ptBildGroesse.Y();
    // Edges beyond the window stand one pixel outside it.
    c1.Setze(c1.X() <= ox ? ox - 1.0 : c1.X(), c1.Y() <= oy ? oy - 1.0 : c1.Y());
    // With a window from x = 16 to 216, a left edge at 10 moves to 15 and a right edge at 230 to
    // 217. An edge exactly on the border is moved too, so it does not cover the window's own
    // border.
    c2.Setze(c2.X() >= ox2 ? ox2 + 1.0 : c2.X(), c2.Y() >= oy2 ? oy2 + 1.0 : c2.Y());
    // A view wholly outside the window fails here: with a right border at 216, a left edge at 300
    // stays while the right edge is cut to 217, so no inverted rectangle is drawn.
    if (c2.X() > c1.X() && c2.Y() > c1.Y()) {
        // Without a window object the focus counts as present. The order of the cases below
        // matters: transparency wins over lost focus, and lost focus over the mouse.
        const bool fokus = !welt->pFenster || welt->pFenster->Fokus;
        Farben f{61, 248};
        if (bTransparent)
            f = {185, 3};
        else if (!fokus)
            f = {37, 251};
        else if (mausDrin)
            f = {19, 249};
        zeichnen->RechtEck(kRahmenEbene, kLayer, kKennung, c1, c2, f.farbe, f.eFarbe, 0, 0, 0);
    }

    // This switch stands above the two for bodies and craft: when it is off, neither is drawn,
    // whatever they say. The arrow below does not depend on it.
    if (bObjekteZeigen) {
        // The field shift d turned into pixels by this window's zoom: d.X() = 1000 at zoom 0.05
        // moves the dots by -50. It keeps them in line with the centred main view rectangle.
        const CQPunkt versatz(-dMassstab * d.X(), -dMassstab * d.Y());
        if (bGrvZeigen) ZeichneGrvPunkte(zeichnen, versatz);
        if (bMblZeigen) ZeichneMblPunkte(zeichnen, versatz);
    }
    if (bZeigA1) ZeichnePfeil(zeichnen);

    const bool pixel = zeichnen->PixelFlag();
    const CQString anker("LO");
    // For a window corner at (16, 434) the first text stands at (24, 442) and the second at (24,
    // 456). The first gives the area's scale, the second this window's own, with four decimals
    // instead of two.
    CQPunkt ort(ox + kTextRand, oy + kTextRand);
    zeichnen->Text(pixel, kEbene, kLayer, kKennung, MassstabText("A", 2, *pArea), anker, ort, 127,
                   1, 3);
    ort.Setze(ort.X(), ort.Y() + kTextZeile);
    zeichnen->Text(pixel, kEbene, kLayer, kKennung, MassstabText("\xDC", 4, *this), anker, ort,
                   127, 1, 3);
}

// Called from Zeichne, which has checked the area and its registry. A body must pass all four
// state tests, and its rounded point must lie strictly inside the window.
void CQUbsFenster::ZeichneGrvPunkte(CQZeichnen* zeichnen, const CQPunkt& versatz) {
    for (const CQAreaGrv* grv : pArea->HolAreaObj()->GibGrvListe()) {
        if (!grv->IstAktiv() || !grv->IstFrei() || !grv->IstAktivSchalter() || !grv->IstImRadar())
            continue;
        const CQPunkt p = PunktImFenster(grv->GibPosition(), versatz);
        if (!IstImFenster(p)) continue;
        // The two marks act separately: selection changes the colour, an active marking raises the
        // code by 100, as from 101 to 201. Types without a case below keep code 100 and colour 253
        // and show neither.
        const bool e = HatEMarke(grv);
        const bool zm = HatZMarke(grv);
        int32_t code = 100;
        uint8_t farbe = 253;
        switch (grv->GibTypus()) {
            case 0: {
                const CQAreaGrvEigen* eigen = grv->GibEigen();
                code = zm ? 201 : 101;
                // Selection comes first, then a running ejection counter, then the plain colour. A
                // type 0 body without its own data falls through to the plain one.
                farbe = e ? 237 : eigen && eigen->GibAuswurfZaehler() > 0 ? 197 : 232;
                break;
            }
            case 1:
                code = zm ? 202 : 102;
                farbe = e ? 227 : 181;
                break;
            case 2:
            case 3:
                code = zm ? 203 : 103;
                farbe = e ? 222 : 173;
                break;
            default: break;
        }
        // The dot carries the object's id, while border rectangle and texts share kKennung.
        zeichnen->Pixel(kEbene, kLayer, static_cast<int32_t>(grv->GibId()), code, p, farbe);
    }
}

void CQUbsFenster::ZeichneMblPunkte(CQZeichnen* zeichnen, const CQPunkt& versatz) {
    const bool pixel = zeichnen->PixelFlag();
    for (const CQAreaMbl* mbl : pArea->HolAreaObj()->GibMblListe()) {
        const bool zielKreis = mbl->GibTypus() == CQMobGeo::TypZielKreis;
        if (!mbl->IstAktiv() || mbl->GibArt() != 2 || !mbl->IstFrei() || !mbl->IstAktivSchalter())
            continue;
        // Off the radar only a target circle that has not been reached is still drawn; once
        // reached, it needs the radar like other craft.
        if (!mbl->IstImRadar() && !(zielKreis && !mbl->IstErreicht())) continue;
        const CQPunkt p = PunktImFenster(mbl->GibPosition(), versatz);
        if (!IstImFenster(p)) continue;
        const auto kennung = static_cast<int32_t>(mbl->GibId());
        const bool e = HatEMarke(mbl);
        const bool zm = HatZMarke(mbl);
        const Farben partei = ParteiFarben(mbl->GibPartei());
        const uint8_t parteiFarbe = e ? partei.eFarbe : partei.farbe;
        // The code for types without a case of their own; the cases below override it, and some
        // the colour as well.
        int32_t code = zm ? 204 : 104;
        uint8_t farbe = parteiFarbe;
        switch (mbl->GibTypus()) {
            case 1014:
            case 1015:
            case 1016:
                code = zm ? 207 : 107;
                // These three types ignore the party in their plain colour; only a selected one
                // shows its party's eFarbe.
                farbe = e ? partei.eFarbe : 64;
                break;
            case 1018: code = zm ? 206 : 106; break;
            case 1019: code = zm ? 208 : 108; break;
            case 1020:
            case 1023:
            case 1024: code = zm ? 207 : 107; break;
            case 1013: code = zm ? 204 : 109; break;
            case CQMobGeo::TypZielKreis: {
                const bool an = mbl->IstAktivSchalter();
                code = 100;
                farbe = an ? 185 : mbl->IstErreicht() ? 253 : 177;
                // The radius is compared in field units but drawn in pixels: 400 at zoom 0.05
                // gives a circle of 20, while exactly 250 gets none. The dot after the switch is
                // drawn in either case.
                if (mbl->GibRadius() > kZielKreisGross && mbl->GibMassstab() > -1.0)
                    zeichnen->Kreis(pixel, kEbene, kLayer, kennung, p,
                                    ZuInt32(dMassstab * mbl->GibRadius()), farbe, 3,
                                    an ? 3 : 0);
                break;
            }
            default: break;
        }
        zeichnen->Pixel(kEbene, kLayer, kennung, code, p, farbe);
    }
}

// Takes the first craft in the list that reports IstAreaMobil and draws it at the window's middle,
// independent of its field position and of the dots' shift. An empty list or no such craft draws
// nothing.
void CQUbsFenster::ZeichnePfeil(CQZeichnen* zeichnen) {
    const CQTamerixAreaObj* reg = pArea->HolAreaObj();
    if (reg->GibMblListe().empty()) return;
    const CQAreaMbl* spieler = nullptr;
    for (const CQAreaMbl* mbl : reg->GibMblListe()) {
        if (mbl->IstAreaMobil()) {
            spieler = mbl;
            break;
        }
    }
    if (!spieler) return;
    const auto kennung = static_cast<int32_t>(spieler->GibId());
    const CQPunkt mitte(ptBildUrsprung.X() + ptBildGroesse.X() / 2.0,
                        ptBildUrsprung.Y() + ptBildGroesse.Y() / 2.0);
    const double r = spieler->GibRadius();
    const double k = r / kPfeilTeil;
    // An infinite or NaN radius would spoil every point of the shape, so a single dot marks the
    // craft instead.
    if (!std::isfinite(k)) {
        zeichnen->Pixel(kEbene, kLayer, kennung, 104, mitte, kPfeilFarbe);
        return;
    }
    // Points 1 and 5 coincide and close the outline around the tip, point 3; point 0 is the
    // shape's origin. For a radius of 15, k is 0.1: the tip lies at 20 and the wings at (-12, -12)
    // and (-12, 12), before kPfeilSkala is applied.
    const double form[6][2] = {{0.0, 0.0},          {-60.0 * k, 0.0}, {-120.0 * k, -120.0 * k},
                               {200.0 * k, 0.0},    {-120.0 * k, 120.0 * k}, {-60.0 * k, 0.0}};
    // The kept list of six points is written in place.
    for (int i = 0; i < 6; ++i) {
        const CQPunkt punkt(form[i][0], form[i][1]);
        // The first pass appends the points, later ones overwrite them. They must be written anew
        // each frame, because Transformiere leaves screen positions in the list and a second
        // transformation would build on those.
        if (aPfeil.HolListe()->size() > static_cast<size_t>(i))
            aPfeil.SetzPunkt(i, punkt);
        else
            aPfeil.AddKopieEnde(punkt);
    }
    aPfeil.Transformiere(kPfeilSkala, spieler->GibWinkel(), mitte.X(), mitte.Y());
    zeichnen->PLinie(kEbene, kLayer, kennung, false, &aPfeil, nullptr, kPfeilFarbe, 2, 127);

    const double v = spieler->GibGeschwindigkeit();
    // Written as a negated comparison so that a NaN speed also ends here.
    if (!(v > kPfeilMinGeschw)) return;
    double richtung = spieler->GibRichtung();
    const CQMobile* zentrum = reg->HolZentrum();
    if (zentrum && zentrum != spieler) {
        // Adding the centre's velocity turned by half a circle subtracts it, so the line shows
        // motion relative to the centre. Only the direction is taken over; the length result is
        // not requested. If the player is the centre, its own direction stays.
        CQSpielPhysik::PolarVektorSumme(v, richtung, zentrum->GibGeschwindigkeit(),
                                        zentrum->GibRichtung() + kPi, pArea->GibMaxVg(), nullptr,
                                        &richtung);
    }
    // The length follows the radius, not the speed: a radius of 40 gives 24. The circle uses the
    // same value as its radius, so the line runs from its centre to its rim.
    const int32_t laenge = ZuInt32(kPfeilLaenge * r);
    const CQPunkt anfang = aPfeil.HolPunkt(0);
    const uint8_t farbe = spieler->IstTreibWerkAn() ? kPfeilSchub : kPfeilFarbe;
    zeichnen->Kreis(zeichnen->PixelFlag(), kEbene, kLayer, kennung, anfang, laenge, farbe, 3, 1);
    zeichnen->Linie(kEbene, kLayer, kennung, anfang,
                    CQPunkt(anfang.X() + laenge * std::cos(richtung),
                            anfang.Y() + laenge * std::sin(richtung)),
                    farbe, 3, 2);
}
