// The bearing display: line, ring, ticks, compass, readouts or the landing
// view, the readout windows and the one-time fit of the view.

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQUbsFenster.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "physics/CQMobile.h"
#include "physics/CQPeilMess.h"
#include "physics/CQPeilMessung.h"
#include "sound/CQKrachVrw.h"
#include "ui/CQFenster.h"
#include "ui/CQInfo.h"
#include "ui/CQWerteFeld.h"

namespace {

constexpr int32_t kEbene = 300;
constexpr int32_t kLayer = 20001;
// Degrees per radian, 180 / pi: it multiplies where an angle is shown and divides where one is
// written in degrees.
constexpr double kGrad = 57.29577951308232;
// 157.5 degrees from the shaft's direction points back from the tip, 22.5 degrees off the shaft.
constexpr double kBart = 157.5 / kGrad;          // barb angle
constexpr double kHand = 0.26232298657474773;    // first tolerance hand, radians
constexpr double kFensterBreite = 240.0;
constexpr double kFensterHoehe = 282.0;
constexpr uint8_t kStandard = 127;

CQPunkt Polar(const CQPunkt& p, double winkel, double abstand) {
    CQPunkt q(p.X(), p.Y());
    VerschiebePolar(q, winkel, abstand);
    return q;
}

bool Linie(CQZeichnen* z, const CQPunkt& a, const CQPunkt& b, uint8_t farbe, uint8_t stil) {
    return z->Linie(kEbene, kLayer, 2, a, b, farbe, 2, stil);
}

bool Kreis(CQZeichnen* z, const CQPunkt& m, double r, uint8_t farbe, uint8_t stil) {
    return z->Kreis(z->PixelFlag(), kEbene, kLayer, 2, m, r, farbe, 2, stil);
}

bool Punkt(CQZeichnen* z, int32_t groesse, const CQPunkt& p, uint8_t farbe) {
    return z->Pixel(kEbene, kLayer, 2, groesse, p, farbe);
}

CQZeichnen* ZeichnenVon(CQTamerixAreaObj* objekte) {
    CQTamerixArea* area = objekte ? objekte->HolArea() : nullptr;
    CQTamerixWelt* welt = area ? area->HolWelt() : nullptr;
    return welt ? welt->GibZeichnen() : nullptr;
}

}  // namespace

// The bodies are looked up by id on each call, so a measurement whose body is gone draws nothing
// and keeps its state.
void CQPeilMess::ZeigeFenster(CQTamerixAreaObj* objekte, CQPunkt& fenster, int32_t n, int32_t gruppe,
                              bool mehrere) {
    if (!objekte) return;
    CQMobile* o1 = objekte->FindeNr(lId1);
    CQMobile* o2 = objekte->FindeNr(lId2);
    if (!o1 || !o2) return;
    bGezeigt = 1;
    Zeichne(objekte, o1, o2, fenster, n, gruppe, mehrere);
    // The fit comes after the drawing, so this call has still used the scale it found. The flag is
    // set even when ZeigeMessBereich leaves the view alone, so the fit is tried once.
    if (!bBereichGezeigt) {
        ZeigeMessBereich(o1->HolArea());
        bBereichGezeigt = 1;
    }
}

// Works in screen pixels: field points go through FeldZuBildKopie, field lengths are multiplied by
// the scale s, and plain numbers are pixels.
void CQPeilMess::Zeichne(CQTamerixAreaObj* objekte, CQMobile* o1, CQMobile* o2, CQPunkt& fenster,
                         int32_t n, int32_t gruppe, bool mehrere) {
    CQTamerixArea* area = objekte->HolArea();
    CQZeichnen* z = ZeichnenVon(objekte);
    if (!area || !z) return;
    const CQPunkt e = area->FeldZuBildKopie(ptVon);
    const CQPunkt d = area->FeldZuBildKopie(ptNach);
    const uint8_t c = bDirektAnflug ? 97 : 1;
    if (bDirektAnflug)
        z->BreiteLinie(kEbene, kLayer, 2, e, d, 2, c, 2, 0);
    else
        Linie(z, e, d, c, 3);
    if (bLandung) {
        ZeichnePfeil(objekte);
        return;
    }

    const double s = area->GibMassstab();
    // The compass radii grow with the speeds and not with the scale, so zooming leaves their size
    // alone; 60 pixels is the floor. With dUmlaufVg 50 l2 is 70.7, with 40 it would be 56.6 and
    // becomes 60.
    const double l2 = std::max(std::sqrt(2.0) * dUmlaufVg, 60.0);
    const double l1 = dNahVg > 60.0 ? dNahVg : 60.0;
    const uint8_t stil = ptVon.Abstand(ptNach) < 120.0 ? 1 : (bDirektAnflug ? 0 : 3);
    const CQPunkt v = area->FeldZuBildKopie(ptMarke);

    // PruefeAnkunft does more than test: it draws the route and can pause the game. It must
    // therefore stay behind bWeitWeg, so that it runs only for such a journey.
    if (bWeitWeg && PruefeAnkunft(objekte))
        Linie(z, o2->GibBildPunkt(), area->FeldZuBildKopie(ptReise2), 1, stil);

    // The gruppe share keeps the rings of several measurements from one craft apart: 2 pixels
    // beyond the body's radius for group 1, 4 for group 2.
    if (o1->GibArt() == CQMobGeo::ArtMbl)
        Kreis(z, e, Plus32(ZuInt32(o1->GibRadius() * s), Mal32(2, gruppe)), c, kStandard);
    // Marks where the approach radius begins, measured back from the target along the bearing.
    // With dDistanz not above the radius the point would lie at or behind the source, so it is
    // left out.
    if (dAnflugRadius > 0.0 && dDistanz > dAnflugRadius)
        Kreis(z, Polar(d, dPeilung + kPi, s * dAnflugRadius), 5, c, kStandard);
    // One tick per 50 field units, shown only above a scale of 0.32, where they are more than 16
    // pixels apart. Even ticks are twice as long and mark the hundreds: at scale 0.5 tick 2 sits
    // 50 pixels from the source and is 16 pixels long.
    if (lStriche > 1 && 50.0 * s > 16.0) {
        for (int32_t i = 1; i < lStriche; ++i) {
            const CQPunkt p = Polar(e, dPeilung, 50.0 * s * i);
            const double halb = i % 2 ? 4.0 : 8.0;
            Linie(z, Polar(p, dPeilung + kPi / 2.0, halb), Polar(p, dPeilung - kPi / 2.0, halb), c, 0);
        }
    }

    uint8_t text = 177, ring = 177, kompass = 177, achse = bDirektAnflug ? 222 : 177;
    if (lBahnTyp == 1) {
        text = 255; ring = 253; kompass = 222; achse = 222;
    } else if (lBahnTyp == 2) {
        text = 237; ring = 251; kompass = 222; achse = 222;
    } else if (lBahnTyp >= 3 && lBahnTyp <= 6) {
        text = 209; ring = 249; kompass = 173; achse = bDirektAnflug ? 222 : 173;
    }

    if (o1->GibArt() == CQMobGeo::ArtMbl) {
        z->Pixel(kEbene, kLayer, 2, 10, v, kompass);
        const CQPunkt spitze = Polar(v, dScherRi, l1);
        Linie(z, v, spitze, kompass, 0);
        Linie(z, spitze, Polar(spitze, dScherRi + kBart, 8.0), kompass, 0);
        const CQPunkt achseB = Polar(v, dScherRi + kPi, l2);
        Linie(z, Polar(v, dScherRi, l2), achseB, achse, stil);
        z->Pixel(kEbene, kLayer, 2, 11, achseB, achse);
        z->KreisStandard(kEbene, kLayer, 2, v, ZuInt32(l1), kompass, 2, stil);
        // A crossbar at right angles to the bearing, its ends on the l2 circle. The hooks differ
        // by 180 degrees, 67.5 and 247.5, so the figure looks the same when turned half round.
        const CQPunkt bPlus = Polar(v, dPeilung + kPi / 2.0, l2);
        const CQPunkt bMinus = Polar(v, dPeilung - kPi / 2.0, l2);
        Linie(z, Polar(bMinus, dPeilung + 67.5 / kGrad, 8.0), bMinus, c, 0);
        Linie(z, bMinus, bPlus, c, 0);
        Linie(z, bPlus, Polar(bPlus, dPeilung + 247.5 / kGrad, 8.0), c, 0);
        Linie(z, bMinus, Polar(bMinus, dPeilung + kPi, 16.0), kompass, 0);
        Linie(z, bPlus, Polar(bPlus, dPeilung, 16.0), kompass, 0);
        Kreis(z, v, ZuInt32(l2), c, stil);
        Kreis(z, v, ZuInt32(l2), kompass, stil);
        Kreis(z, v, ZuInt32(0.9 * l2), ring, 0);
        Kreis(z, v, ZuInt32(1.1 * l2), ring, 0);
    }

    ZeigeWerte(objekte, o1, o2, fenster, n, mehrere, text, v, e, d);
}

// Relies on Zeichne having found area, world and drawing object, which are not tested again. It
// gives either a short text in the corner or a window, the latter only under the switches tested
// below.
void CQPeilMess::ZeigeWerte(CQTamerixAreaObj* objekte, CQMobile* o1, CQMobile* o2, CQPunkt& fenster,
                            int32_t n, bool mehrere, uint8_t textFarbe, const CQPunkt& v,
                            const CQPunkt& e, const CQPunkt& d) {
    CQTamerixArea* area = objekte->HolArea();
    CQTamerixWelt* welt = area->HolWelt();
    CQZeichnen* z = welt->GibZeichnen();
    if (sPeilung.GetLength() > 0 && !mehrere) {
        const CQPunkt u(area->GibBildUrsprung().X() + area->GibBildGroesse().X() - 18.0,
                        area->GibBildUrsprung().Y() + 18.0);
        z->TextStandard(kEbene, kLayer, 3, sPeilung, CQString("RO"), u, 9, textFarbe, kStandard);
        return;
    }
    const CQPeilMessung* manager = dynamic_cast<const CQPeilMessung*>(objekte->HolPeilMessung());
    const CQMarks* marks = objekte->HolMarks();
    if (!manager || !manager->IstFenster() || !marks || !(marks->IstInfoKurz() || marks->IstInfoLang()))
        return;

    // The program window's size; without one the play screen's.
    const CQPunkt grenze = welt->GibFenster()
                               ? CQPunkt(welt->GibFenster()->GibFensterGroesse())
                               : CQPunkt(area->GibBildUrsprung().X() + area->GibBildGroesse().X(),
                                         area->GibBildUrsprung().Y() + area->GibBildGroesse().Y());
    // A negative x is the mark Zeige sets while no window is placed. fenster is a reference, so
    // each window moves it on for the next: with a width of 1000 the first stands at 757, 3 and
    // the second at 757, 288.
    if (fenster.X() < 0.0)
        fenster.Setze(grenze.X() - kFensterBreite - 3.0, 3.0);
    else
        fenster.Setze(fenster.X(), fenster.Y() + kFensterHoehe + 3.0);
    CQString titel;
    titel.Format("%s(%d)", "Peilung", n);
    CQFenster rahmen(grenze, welt, 9, true, true, fenster, titel, kFensterBreite, kFensterHoehe,
                     welt->HolBefehle(), false);
    const double rand = rahmen.GibRand();
    const double h = 3.0 * rand + rahmen.GibSchriftGroesse();
    CQPunkt zeile = rahmen.GibInnenEcke();
    CQPunkt zweite = zeile;

    const uint8_t direkt = bDirektAnflug ? 222 : 0;
    CQString wert;
    // One row with its label and value, drawn again in the colour when one is given.
    auto reihe = [&](const char* bezeichnung, uint8_t farbe) {
        CQWerteFeld feld(grenze, welt, 9, false, CQString(bezeichnung), wert, zeile,
                         kFensterBreite - 2.0 * rand, 0.0, welt->HolBefehle(), true);
        if (farbe) {
            feld.ZeichneInFarbe(farbe);
            feld.Zeichne();
        }
        zeile.Setze(zeile.X(), zeile.Y() + h);
    };
    wert = o1->GibName();
    reihe("Von:", 255);
    zweite = zeile;
    wert = o2->GibName();
    reihe("Nach:", 255);
    wert.Format("%0.1f\xB0", dRichtung1Grad);
    reihe("BewggRi:", 0);
    wert.Format("%0.1f", dDistanz);
    reihe("Distanz:", 0);
    wert.Format("%0.2f\xB0", dPeilung * kGrad);
    reihe(" Richtung:", direkt);
    wert.Format("%0.3f", dNahVg);
    reihe(" NahVg:", 0);
    // 25 steps make one second and the integer division drops the rest: 130 steps read 5s(130).
    wert.Format("%ds(%0d)", lFlugZeit / 25, lFlugZeit);
    reihe(" FlugZ:", 0);
    wert.Format("%0.6f", dGravA);
    reihe(" GravA:", 0);
    wert.Format("%0.2f\xB0(%0.2f\xB0)", dScherRi * kGrad, WinkelNorm(dScherRi + kPi) * kGrad);
    reihe("ScherRi:", direkt);
    wert.Format("%0.3f", dScherVg);
    reihe(" ScherVg:", direkt);
    wert = sBahnName;
    reihe("BahnTyp:", textFarbe);
    if (bDirektAnflug)
        wert = "-";
    else
        wert.Format("%0.1f", dUmlaufVg);
    reihe(" UmlaufVg:", 0);
    if (bDirektAnflug)
        wert = "-";
    else
        wert.Format("%0d", lLaufZeit);
    reihe(" LaufZeit:", 0);
    wert.Format("%0.3f", std::sqrt(2.0) * dUmlaufVg);
    reihe(" FluchtVg(Von):", 0);

    if (!mehrere) return;
    const uint8_t q = static_cast<uint8_t>(std::max(100, 240 - 4 * n) % 256);
    // The connector leaves at the second row and goes n row heights to the left, so the vertical
    // parts of different windows stand in separate columns.
    const CQPunkt l0(rahmen.ObenLinks.X(), zweite.Y());
    const CQPunkt l1(l0.X() - n * h, l0.Y());
    CQPunkt seite = Polar(v, dPeilung + kPi / 2.0, 2.0 * h);
    const CQPunkt rechts(seite.X() + grenze.X(), seite.Y());
    // The bearing line is extended far past the target. If the horizontal from seite towards the
    // right would cross it, the connector reaches the mark from the other side.
    const CQPunkt weit = Polar(d, dPeilung, 1000.0 * grenze.X());
    if (StreckenSchnittTest(seite, rechts, 1, e, weit)) seite = Polar(v, dPeilung - kPi / 2.0, 2.0 * h);
    // The vertical through L1 and the horizontal through S always cross.
    const CQPunkt l2(l1.X(), seite.Y());
    const CQPunkt* kette[] = {&l0, &l1, &l2, &seite, &v};
    for (int i = 0; i < 4; ++i) z->Linie(kEbene, kLayer, 2, *kette[i], *kette[i + 1], q, q, 2);
}

void CQPeilMess::ZeigeMessBereich(CQTamerixArea* area) {
    if (!area) return;
    double x0 = std::min(ptVon.X(), ptNach.X()), x1 = std::max(ptVon.X(), ptNach.X());
    double y0 = std::min(ptVon.Y(), ptNach.Y()), y1 = std::max(ptVon.Y(), ptNach.Y());
    if (bWeitWeg) {
        for (const CQPunkt* p : {&ptReise1, &ptReise2}) {
            x0 = std::min(x0, p->X());
            x1 = std::max(x1, p->X());
            y0 = std::min(y0, p->Y());
            y1 = std::max(y1, p->Y());
        }
    }
    // The fixed 480 keeps both sizes above zero even when the points coincide, so the divisions
    // below are defined. A width of 1000 becomes 1730.
    double w = (x1 - x0) * 1.25 + 480.0;
    double h = (y1 - y0) * 1.25 + 480.0;
    // The smaller ratio lets both directions fit. With 1730 by 480 field units on 1000 by 700
    // pixels the ratios are 0.578 and 1.458, so g is 0.578.
    const double g = std::min(area->GibBildGroesse().Y() / h, area->GibBildGroesse().X() / w);
    // The view changes only when the fit is closer than the present scale; written as a negation,
    // the test also stops on NaN.
    if (!(g > area->GibMassstab())) return;
    if (area->IstUbsFensterAktiv()) {
        const CQUbsFenster* ubs = area->HolUbsFenster();
        w += 2.5 * ubs->GibBildGroesse().X() / g;
        h += 2.5 * ubs->GibBildGroesse().Y() / g;
    }
    area->SetzFeldGroesse(w, h, (x0 + x1) / 2.0, (y0 + y1) / 2.0);
}

// True means that there is a route to show, not that the craft has arrived; it is returned even
// when nothing can be drawn. A travel speed of zero or a missing body gives false.
bool CQPeilMess::PruefeAnkunft(CQTamerixAreaObj* objekte) {
    if (!objekte || !(dReiseVg > 0.0)) return false;
    CQMobile* o1 = objekte->FindeMblOderGrv(lId1);
    CQMobile* o2 = objekte->FindeMblOderGrv(lId2);
    if (!o1 || !o2) return false;
    CQTamerixArea* area = objekte->HolArea();
    CQTamerixWelt* welt = area ? area->HolWelt() : nullptr;
    auto* fahrzeug = o1->GibArt() == CQMobGeo::ArtMbl ? dynamic_cast<CQAreaMbl*>(o1) : nullptr;
    // Arrival counts only with the engine running. Each of the two events fires once, since
    // nothing here clears its flag, and with both set the whole test is skipped.
    if ((!bUmkehrpunkt || !bZielErreicht) && fahrzeug && fahrzeug->GibTreibWerk() &&
        fahrzeug->GibTreibWerk()->IstAn() && welt) {
        // The turning zone is a square around the middle of the two points, its half width a
        // quarter of their distance. For 0, 0 and 400, 0 the centre is 200, 0 and r is 100; the
        // target zone below then has a half width of 250.
        const double mx = (ptReise5.X() + ptReise6.X()) / 2.0;
        const double my = (ptReise5.Y() + ptReise6.Y()) / 2.0;
        const double r = ptReise5.Abstand(ptReise6) / 4.0;
        const CQPunkt& p = o1->GibPosition();
        auto innen = [&p](double x, double y, double halb) {
            return x - halb < p.X() && p.X() < x + halb && y - halb < p.Y() && p.Y() < y + halb;
        };
        if (!bUmkehrpunkt && innen(mx, my, r)) {
            welt->SetzPause(true);
            if (welt->HolKrach()) welt->HolKrach()->SpielKrach(CQString("Diing1"), 1);
            if (welt->HolInfo()) welt->HolInfo()->NeueMeldung(CQString("Umkehrpunkt erreicht!"));
            // Set even without sound or message, or the game would be paused again on the next
            // call inside the zone.
            bUmkehrpunkt = 1;
        }
        if (!bZielErreicht && innen(ptNach.X(), ptNach.Y(), 2.5 * r)) {
            welt->SetzPause(true);
            if (welt->HolKrach()) {
                welt->HolKrach()->SpielKrach(CQString("Diing1"), 1);
                welt->HolKrach()->SpielKrach(CQString("SieHabenDasZielErreicht"), 1);
            }
            if (welt->HolInfo()) welt->HolInfo()->NeueMeldung(CQString("Sie haben das Ziel erreicht!"));
            bZielErreicht = 1;
        }
    }
    CQZeichnen* z = welt ? welt->GibZeichnen() : nullptr;
    if (!z) return true;
    const double s = area->GibMassstab();
    const CQPunkt r2 = area->FeldZuBildKopie(ptReise2);
    const CQPunkt r3 = area->FeldZuBildKopie(ptReise3);
    const CQPunkt r4 = area->FeldZuBildKopie(ptReise4);
    const CQPunkt r1 = area->FeldZuBildKopie(ptReise1);
    if (!(std::fabs(r4.X() - r3.X()) < 9.0 && std::fabs(r4.Y() - r3.Y()) < 9.0))
        Kreis(z, r4, r4.Abstand(r3), 41, 0);
    // The radius is the way covered in 25 steps at travel speed, at least the body's radius and at
    // most 240 pixels. At scale 0.5 speed 10 gives 125, while speed 30 would give 375 and is cut
    // to 240.
    Kreis(z, r2, std::min(240.0, std::max(o1->GibRadius() * s, 25.0 * s * dReiseVg)), 41, 0);
    Linie(z, r2, r3, 41, 0);
    Linie(z, r3, r4, 41, 0);
    Linie(z, r4, r1, 41, 0);
    for (const CQPunkt* p : {&r2, &r3, &r4}) Punkt(z, 11, *p, 41);

    const CQPunkt mitte((r1.X() + r2.X()) / 2.0, (r1.Y() + r2.Y()) / 2.0 - 98.0);
    CQString text;
    text.Format("Vg  = %0.4f%%\nWeg = %0.0f\nZeit= %ds\nKw  = %0.1f%%\nTw  = %0.1f%%",
                area->VgProzentC(dReiseVg), dReiseWeg, ZuInt32(dReiseZeit) / 25, dReiseKw, dReiseTw);
    z->Text(z->PixelFlag(), kEbene, kLayer, 3, text, CQString("MM"), mitte, 9, 222, kStandard);
    const double beschl = fahrzeug ? fahrzeug->GibBeschleunigung() : 0.0;
    // The tolerance is a tenth of dReiseBeschl, for braking as well. With 0.02 planned, 0.019
    // gives 227, 0.015 gives 217 and 0.025 gives 222.
    auto farbe = [this](double plan, double ist) -> uint8_t {
        if (std::fabs(ist - plan) <= std::fabs(dReiseBeschl) / 10.0) return 227;
        return plan > ist ? 217 : 222;
    };
    text.Format("Aa= %0.6f%%\nAv= %0.6f%%", area->VgProzentC(dReiseBeschl), area->VgProzentC(beschl));
    z->Text(z->PixelFlag(), kEbene, kLayer, 3, text, CQString("MM"), r3, 9, farbe(dReiseBeschl, beschl),
            kStandard);
    // The measured acceleration changes sign so that slowing down counts as positive braking.
    text.Format("Ab= %0.6f%%\nAv= %0.6f%%", area->VgProzentC(dReiseBrems), area->VgProzentC(-beschl));
    z->Text(z->PixelFlag(), kEbene, kLayer, 3, text, CQString("MM"), r4, 9, farbe(dReiseBrems, -beschl),
            kStandard);
    return true;
}

// Draws around ptZiel, with the sum of both radii as the unit of length. A landing speed of zero
// shows nothing, and without a target body that unit is 100.
void CQPeilMess::ZeichnePfeil(CQTamerixAreaObj* objekte) {
    CQTamerixArea* area = objekte ? objekte->HolArea() : nullptr;
    CQTamerixWelt* welt = area ? area->HolWelt() : nullptr;
    CQZeichnen* z = welt ? welt->GibZeichnen() : nullptr;
    if (!z || !welt->IstStufeErreicht(3) || !(std::fabs(dLandeVg) > 0.0) || !area->IstImBild(ptZiel))
        return;
    const CQMobile* o1 = objekte->FindeMbl(lId1);
    if (!o1) return;
    const CQMobile* o2 = objekte->FindeMbl(lId2);
    if (!o2) o2 = objekte->FindeGrv(lId2);

    const double s = area->GibMassstab();
    const double t = o2 ? o1->GibRadius() + o2->GibRadius() : 100.0;
    const double w = std::fabs(dLandeVg);
    // u turns speeds into lengths so that the landing speed w is drawn as long as t. For a tiny w
    // the quotient is not formed; u = 0 marks this case and m becomes a share of t.
    const double u = w > 0.00015 ? t / w : 0.0;
    const double m = w > 0.00015 ? 0.075 * w : 0.075 * t;
    const double o = t * s;
    const CQPunkt c0 = area->FeldZuBildKopie(ptZiel);

    Punkt(z, 11, c0, 253);
    const CQPunkt spitze = Polar(c0, dLandeRi, o);
    Linie(z, c0, spitze, 253, 3);
    Linie(z, spitze, Polar(spitze, dLandeRi + kBart, 8.0 * s), 253, 3);
    Linie(z, spitze, Polar(spitze, dLandeRi - kBart, 8.0 * s), 253, 3);

    // Both branches come to 1.075 and 0.925 times o. With t = 100 and s = 2, o is 200, hi 215 and
    // lo 185.
    const double hi = u > 0.0 ? (w + m) * u * s : (t + m) * s;
    const double lo = u > 0.0 ? (w - m) * u * s : (t - m) * s;
    // The sign of dLandeVg only picks the side of dLandeRi to which the hands turn; the lengths
    // use its absolute value.
    const double vz = dLandeVg > 0.0 ? 1.0 : -1.0;
    const int32_t breite = ZuInt32(2.0 * s);
    const struct {
        double radius, winkel;
        uint8_t farbe;
    } haende[] = {{hi, kHand, 169}, {lo, kPi / 4.0, 169}, {2.0 * o, kPi / 2.0, 217}};
    for (const auto& hand : haende) {
        z->BreiteLinie(kEbene, kLayer, 2, c0, Polar(c0, dLandeRi + vz * hand.winkel, hand.radius), breite,
                       hand.farbe, 2, 3);
        Kreis(z, c0, ZuInt32(hand.radius), hand.farbe, 3);
    }

    const uint8_t k = dVg1 + m > w && w > dVg1 - m ? 227 : 242;
    // The arrow ends on the ring of radius o when dVg1 equals the landing speed, and at twice that
    // when it is double. Without u its length is fixed at o and it shows the direction only.
    const double laenge = (u > 0.0 ? u * dVg1 : t) * s;
    const CQPunkt pfeil = Polar(c0, dRichtung1, laenge);
    z->BreiteLinie(kEbene, kLayer, 2, c0, Polar(c0, dRichtung1, laenge - 2.0 * s), breite, k, 2, 0);
    Linie(z, pfeil, Polar(pfeil, dRichtung1 + kBart, 12.0 * s), k, 0);
    Linie(z, pfeil, Polar(pfeil, dRichtung1 - kBart, 12.0 * s), k, 0);

    // The place along dRueckPeilung is capped at o: with t = 100 a distance of 250 is drawn as
    // 100. The dot further down uses the full distance.
    const CQPunkt r = Polar(c0, dRueckPeilung, dDistanz * s > o ? o : dDistanz * s);
    Kreis(z, r, ZuInt32((hi - lo) * 0.5), k, 3);
    Linie(z, r, Polar(r, dRueckPeilung + kHand, 0.75 * o), k, 3);
    Linie(z, r, Polar(r, dRueckPeilung - kHand, 0.75 * o), k, 3);

    Kreis(z, c0, ZuInt32(o), 253, 3);
    Kreis(z, c0, ZuInt32(2.5 * s), 253, 0);
    const uint8_t dFarbe = dDistanz > dGleichRadius ? 193 : 169;
    Kreis(z, c0, ZuInt32(dDistanz * s), dFarbe, 0);
    Punkt(z, 11, Polar(c0, dRueckPeilung, dDistanz * s), dFarbe);
    if (dGleichRadius > 0.0) Kreis(z, c0, ZuInt32(dGleichRadius * s), 37, 3);

    z->Text(z->PixelFlag(), kEbene, kLayer, 3, sLandeDaten, CQString("RO"),
            CQPunkt(c0.X(), c0.Y() + 32.0), 9, 177, 3);
}
