// The orbit observation's display: year ray, distance circle, the marks of
// perihelion, mean and aphelion, the point of equal pull and the ellipse
// with its construction lines.

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSys.h"
#include "area/CQTxPkListe.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"

namespace {
// Plane for everything Zeichne draws itself. A recorded track in pBahn goes through ZeichnePunkte
// instead and uses the plane and layer of that depot.
constexpr int32_t kEbene = 400;
// Mean distance in pixels up to which nothing is drawn.
constexpr int32_t kMindestPixel = 40;

// VerschiebePolar moves its argument in place, so the shift is done on a copy and the point passed
// in stays usable for further construction lines.
CQPunkt Polar(const CQPkt& p, double winkel, double abstand) {
    CQPunkt q(p.x, p.y);
    VerschiebePolar(q, winkel, abstand);
    return q;
}
}  // namespace

// Without the cast the integer quotient would be 0 for any count below kKonstruktionen and the
// code would stay at 7. A count of 0 gives 7, the full kKonstruktionen gives 90.
int32_t CQTxGeoSys::EllipsenCode(int32_t konstruktionen) {
    // Real division: the code grows from 7 to 90 with the constructions.
    return ZuInt32(konstruktionen / static_cast<double>(kKonstruktionen) * 83.0 + 7.0);
}

// Works in two parts after the shared checks: ray, circle and axis marks, which need a centre of a
// gravitating type, then the ellipse or the recorded track, which needs bEllipseGueltig. Angles
// come from the observation as they are; lengths are turned into pixels with the area's scale.
void CQTxGeoSys::Zeichne() {
    CQAreaGrv* k = GibKoerper();
    // The negated comparison also turns away a NaN distance, which a test for <= 0 would let
    // through.
    if (!k || !(dAbstand > 0.0) || lZentrumId == 0) return;
    CQTamerixArea* area = k->HolArea();
    const CQTamerixAreaObj* obj = area ? area->HolAreaObj() : nullptr;
    CQAreaGrv* zentrum = obj ? obj->FindeGrv(static_cast<uint32_t>(lZentrumId)) : nullptr;
    const CQMark* mark = k->GibMark();
    const CQMarks* marks = obj ? obj->HolMarks() : nullptr;
    CQZeichnen* z = area && area->HolWelt() ? area->HolWelt()->GibZeichnen() : nullptr;
    if (!zentrum || !mark || !marks || !marks->IstMarkiert() || !marks->IstSystem() || !z) return;
    // One of the two bodies in view is enough. With both outside nothing is drawn, even if the
    // circle would cross the picture.
    if (!area->IstImBild(zentrum->GibPosition()) && !area->IstImBild(k->GibPosition())) return;
    const int32_t layer = k->GibTypus() == CQMobGeo::TypAsteroid ? 1004 : 1102;
    const double s = area->GibMassstab();
    // K is the centre, B the observed body and N the point of equal pull, converted to the screen
    // once; all later construction happens in pixels.
    const CQPunkt K = area->FeldZuBildKopie(CQPunkt(zentrum->GibPosition().x, zentrum->GibPosition().y));
    const CQPunkt B = area->FeldZuBildKopie(CQPunkt(k->GibPosition().x, k->GibPosition().y));
    const CQPunkt N = area->FeldZuBildKopie(CQPunkt(ptGleichZug.x, ptGleichZug.y));
    const double W = area->GibBildGroesse().x;
    const double H = area->GibBildGroesse().y;
    uint8_t koerperFarbe = 177, strahlFarbe = 185;
    if (k->GibTypus() == CQMobGeo::TypAsteroid) { koerperFarbe = 237; strahlFarbe = 197; }
    else if (k->GibTypus() == CQMobGeo::TypPlanet) { koerperFarbe = 227; strahlFarbe = 181; }
    uint8_t bereichFarbe = 169;
    // The range colour reacts only from the third year on. Then 222 marks a distance below the
    // recorded minimum and 237 one above the maximum; anything between keeps 169.
    if (lJahre >= 3) {
        if (dAbstand < dMinimum) bereichFarbe = 222;
        else if (dAbstand > dMaximum) bereichFarbe = 237;
    }
    // Whole-pixel radii for mean, current, smallest and largest distance. The size check below
    // uses the mean, so an eccentric orbit does not flicker in and out as the body moves.
    const int32_t Rm = ZuInt32(s * dMittel);
    const int32_t Rc = ZuInt32(s * dAbstand);
    const int32_t Rn = ZuInt32(s * dMinimum);
    const int32_t Rx = ZuInt32(s * dMaximum);
    if (Rm <= kMindestPixel) return;
    const bool pix = z->PixelFlag();
    const bool jahr = marks->IstJahreszeiten();
    const bool achsen = marks->IstAphelPerihel();
    const double kr = k->GibRadius() * s;
    auto linie = [&](const CQPunkt& a, const CQPunkt& b, uint8_t farbe, uint8_t c1, uint8_t c2) {
        z->Linie(kEbene, layer, 0, a, b, farbe, c1, c2);
    };
    if (IstGrvZentrumTyp(zentrum->GibTypus())) {
        if (jahr && Rc < H) {
            const CQPunkt ende = Polar(K, dJahresAnfang, Rc);
            linie(K, ende, strahlFarbe, 3, 5);
            // The label sits 60 pixels back from the ray's end towards the centre. The limit of
            // 120 therefore keeps it more than 60 pixels away from K.
            if (Rc > 120 && k->GibTypus() == CQMobGeo::TypPlanet && mark->IstInfoLang()) {
                CQString text;
                text.Format("Jahr(%d)::%s\n%s", static_cast<int32_t>(lJahre), k->GibName().CStr(),
                            GibBeobachtungsText().CStr());
                z->Text(pix, kEbene, layer, 0, text, "MM", Polar(ende, dJahresAnfang + kPi, 60.0), 9, 253, 3);
            }
            z->Kreis(pix, kEbene, layer, 0, K, Rc, koerperFarbe, 3, 3);
        }
        if (achsen) {
            CQPunkt ende;
            // Overshoot of the axis beyond both extremes: 15 percent of the body's radius on
            // screen, but at least 4 pixels.
            const double r1 = std::max(4.0, 0.15 * kr);
            if (Rx < 3 * H) {
                // Draws the axis as two parallel lines, each 2 pixels to one side of dPeilung, so
                // a gap of 4 pixels separates them.
                for (double seite : {kPi / 2.0, -kPi / 2.0}) {
                    const CQPunkt a = Polar(Polar(K, dPeilung, Rn - r1), dPeilung + seite, 2.0);
                    const CQPunkt b = Polar(Polar(K, dPeilung, Rx + r1), dPeilung + seite, 2.0);
                    linie(a, b, bereichFarbe, 2, 127);
                }
                // Stroke across the axis at distance r from K; halb is half its length. With a
                // body radius of 100 pixels the extremes get 25 to each side and the mean 50.
                auto kreuz = [&](int32_t r, double halb, uint8_t farbe) {
                    const CQPunkt m = Polar(K, dPeilung, r);
                    linie(Polar(m, dPeilung + kPi / 2.0, halb), Polar(m, dPeilung - kPi / 2.0, halb), farbe, 2, 127);
                };
                kreuz(Rn, std::max(8.0, 0.25 * kr), 217);
                kreuz(Rm, std::max(16.0, 0.5 * kr), bereichFarbe);
                kreuz(Rx, std::max(8.0, 0.25 * kr), 237);
            }
            // With a point of equal pull the connection is split there: both parts stop 5 pixels
            // from N, which leaves 2 pixels of air around its circle of radius 3. The two parts
            // may meet at an angle, since N need not lie on the line from K to B.
            if (dGleichZugAbstand > 0.0) {
                z->Kreis(pix, kEbene, layer, 0, N, 3, koerperFarbe, 3, 127);
                const double kn = K.Winkel(N);
                linie(K, Polar(N, kn + kPi, 5.0), koerperFarbe, 2, 127);
                ende = B;
                linie(Polar(N, N.Winkel(B), 5.0), B, koerperFarbe, 2, 127);
            } else if (Rx < 3 * H) {
                ende = Polar(B, K.Winkel(B), std::max(8.0, 0.25 * kr));
                linie(K, ende, koerperFarbe, 2, 127);
            } else {
                // A very large orbit gets a ray of three picture heights along dPeilung instead of
                // a line to the body, which bounds the length drawn.
                ende = Polar(K, dPeilung, 3 * H);
                linie(K, ende, koerperFarbe, 2, 127);
            }
            // When the connection ends outside the picture, the body's name goes where the line
            // from K to B crosses a frame set in by 50 pixels at the sides and 25 above and below.
            // The edges are tried in order, the modulo closes the frame, and the break keeps the
            // name from appearing twice at a corner.
            if ((ende.x < 0.0 || ende.y < 0.0 || ende.x > W || ende.y > H) &&
                (mark->IstInfoKurz() || mark->IstInfoLang())) {
                const CQPunkt ecken[4] = {CQPunkt(50.0, 25.0), CQPunkt(W - 50.0, 25.0), CQPunkt(W - 50.0, H - 25.0),
                                          CQPunkt(50.0, H - 25.0)};
                for (int32_t i = 0; i < 4; ++i) {
                    int32_t code = 0;
                    CQPkt schnitt;
                    if (StreckenSchnitt(K, B, ecken[i], ecken[(i + 1) % 4], &code, &schnitt) && code != 0) {
                        z->Text(pix, kEbene, layer, 0, k->GibName(), "MM", CQPunkt(schnitt.x, schnitt.y), 9, 253, 3);
                        break;
                    }
                }
            }
        }
    }
    if (!bEllipseGueltig) return;
    // A recorded track replaces the ellipse, its label and all constructions. Its points are held
    // relative to the centre, hence the offset.
    if (pBahn) {
        pBahn->ZeichnePunkte(area, &ptZentrum, 4);
        return;
    }
    const double A = s * dA, Bs = s * dB, C = s * dC;
    const CQPunkt E = area->FeldZuBildKopie(CQPunkt(ptEllipsenMitte.x, ptEllipsenMitte.y));
    const CQPunkt F1 = area->FeldZuBildKopie(CQPunkt(ptBrennPunkt.x, ptBrennPunkt.y));
    const CQPunkt F2 = area->FeldZuBildKopie(CQPunkt(ptBrennPunkt2.x, ptBrennPunkt2.y));
    // Ends of the axes: h and g on the long one, with h on the side of F1 and so the perihelion, f
    // and f2 on the short one.
    const CQPunkt h = Polar(E, dAchse + kPi, A), g = Polar(E, dAchse, A);
    const CQPunkt f = Polar(E, dAchse - kPi / 2.0, Bs), f2 = Polar(E, dAchse + kPi / 2.0, Bs);
    if (CQZnEbene* ebene = z->FindeEbene(kEbene))
        if (CQZnLayer* l = ebene->ZielLayer(layer))
            l->Ellipse(pix, z->GibPalette(), 0, true, F1, A, Bs, C, dAchse - kPi, EllipsenCode(lKonstruktionen), 10);
    if (achsen) z->Kreis(pix, kEbene, layer, 0, E, 4, 169, 2, 127);
    if (jahr && lKonstruktionen > 23 && (mark->IstInfoKurz() || mark->IstInfoLang())) {
        CQString text;
        if (mark->IstInfoLang()) {
            // Angle of the body seen from the focus, counted from the perihelion direction dAchse
            // - kPi. With dAchse at 4.0 that direction is about 0.86, so a body seen at 1.36 shows
            // 0.50.
            const double anomalie = WinkelNorm(ptBrennPunkt.Winkel(k->GibPosition()) - (dAchse - kPi));
            text.Format("%s/%s\nnE=%0.2f/wA=%0.2f/r=%0.0f\na=%0.0f/b=%0.0f/e=%0.0f\nPerihel=%0.0f/Aphel=%0.0f",
                        sZentrumName.CStr(), k->GibName().CStr(), dE, anomalie, ptBrennPunkt.Abstand(k->GibPosition()),
                        dA, dB, dC, dA - dC, dA + dC);
        } else {
            text.Format("%s/%s", sZentrumName.CStr(), k->GibName().CStr());
        }
        // Half the sum of both semi-axes plus 15 pixels to the right of the centre: 200 and 100
        // give 165.
        z->Text(pix, kEbene, layer, 0, text, "LM", CQPunkt(E.x + (A + Bs) / 2.0 + 15.0, E.y), 9, 193, 3);
    }
    // The stages are cumulative: each threshold adds lines and takes none away, so a count of 150
    // shows the first three groups.
    const int32_t n = lKonstruktionen;
    if (n > 46) {
        linie(F1, F2, 169, 2, 127);
        z->Kreis(pix, kEbene, layer, 0, F1, C, 185, 3, 1);
        z->Kreis(pix, kEbene, layer, 0, F2, C, 185, 3, 1);
        // Prolongs the line from f through F2 by C beyond the focus; the next line does the same
        // from f2.
        linie(F2, Polar(F2, f.Winkel(F2), C), 185, 3, 1);
        linie(F2, Polar(F2, f2.Winkel(F2), C), 185, 3, 1);
    }
    if (n > 92) {
        // Closes the long axis: the middle piece between the foci was already added by the
        // previous stage.
        linie(h, F1, 177, 2, 127);
        linie(F2, g, 177, 2, 127);
        z->Kreis(pix, kEbene, layer, 0, E, A, 177, 3, 4);
    }
    if (n > 140) {
        linie(f, f2, 177, 2, 127);
        z->Kreis(pix, kEbene, layer, 0, E, Bs, 177, 3, 4);
    }
    if (n > 188) {
        // Each of these four lines is as long as the semi-major axis, because a² = b² + c² in an
        // ellipse.
        linie(F1, f, 185, 3, 2);
        linie(f, F2, 185, 3, 2);
        linie(F2, f2, 185, 3, 2);
        linie(f2, F1, 185, 3, 2);
    }
    if (n > 236) {
        linie(h, f, 169, 3, 2);
        linie(f, g, 169, 3, 2);
        linie(g, f2, 169, 3, 2);
        linie(f2, h, 169, 3, 2);
    }
    if (n > 284) {
        // Circles around the focus with perihelion and aphelion distance, A - C and A + C. Their
        // radii are drawn at right angles to the long axis, to opposite sides, so they do not
        // cover it or each other.
        z->Kreis(pix, kEbene, layer, 0, F1, A - C, 193, 3, 4);
        z->Kreis(pix, kEbene, layer, 0, F1, A + C, 193, 3, 4);
        linie(F1, Polar(F1, dAchse + kPi / 2.0, A - C), 193, 3, 4);
        linie(F1, Polar(F1, dAchse - kPi / 2.0, A + C), 193, 3, 4);
    }
}
