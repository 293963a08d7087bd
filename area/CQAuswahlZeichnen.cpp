// The overlay of the selection tools: crosshair, mouse square, rubber band
// and zoom, the prompts and the rings around picked objects.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "area/CQAuswahl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQString.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMobile.h"

namespace {

// Level, layer and tag go unchanged into each line, circle and text drawn here, so the whole
// overlay shares one place in the drawing order.
constexpr int32_t kEbene = 20;
constexpr int32_t kLayer = 10002;
constexpr int32_t kKennung = 127;
constexpr uint8_t kTextGroesse = 9;
// The rings turn every seventh overlay.
constexpr uint32_t kAnimTakt = 7;
// One step is 4.5 degrees. A full turn takes about 80 steps, which at one step every seventh
// overlay is roughly 560 overlays.
constexpr double kRingSchritt = kPi / 40.0;
// The pulse grows by 1 per step: 0, 1, up to 7; the next value, 8, exceeds 7.5 and falls back to
// 0. It is added to the ring radius in pixels.
constexpr double kPulsMax = 7.5;
constexpr double kRingAbstand = 7.5;
constexpr double kStrichTeil = 0.35;
constexpr double kQuadrat = 10.0;
constexpr double kTextVersatz = 8.0;
constexpr double kZweiteZeile = 16.0;
constexpr double kBahnMasseMin = 100.0;
constexpr double kBahnVgMin = 0.1;
constexpr double kZielKreis = 20.0;
constexpr int32_t kZoomStufe = 3;
// How far from a body's centre a jump ends, by its kind.
constexpr double kSprungAsteroid = 120.0;
constexpr double kSprungPlanet = 240.0;
constexpr double kSprungGravitator = 720.0;
// Ring radii beyond this are kept there, so that truncation and the tick
// ends stay inside the integer range.
constexpr double kRadiusMax = static_cast<double>(INT_MAX) / 2.0;

// Umlauts are written as single-byte hex escapes. Such an escape swallows all hex digits that
// follow it, so a letter from a to f directly after one would need the literal to be split.
const char* const kPeilQuelle = "Bitte Peil-Mess-Quelle w\xE4hlen : ";
const char* const kPeilZiel = "Bitte Peil-Mess-Ziel w\xE4hlen : ";
const char* const kLinieQuelle = "Bitte f\xFCr Leitlinie Mess-Quelle w\xE4hlen : ";
const char* const kLinieZiel = "Bitte Leitlinie Mess-Ziel w\xE4hlen : ";
const char* const kFehler = "Fehler : ";
const char* const kFlugErstes = "Bitte Objekt zur Flugbahn-Berechnung w\xE4hlen : ";
const char* const kFlugWeiteres = "Bitte weiteres Objekt\n\nzur Flugbahn-Berechnung w\xE4hlen : ";
const char* const kSprung = "Bitte <Punkt> oder <Objekt> als 'Hyper-Sprung-Ziel' w\xE4hlen : ";

// Rounds to whole pixels but returns doubles, because CQPunkt holds its coordinates that way.
CQPunkt Gerundet(double x, double y) {
    return CQPunkt(static_cast<double>(Runde(x)), static_cast<double>(Runde(y)));
}

void Linie(CQZeichnen& z, const CQPunkt& a, const CQPunkt& b) {
    z.Linie(kEbene, kLayer, kKennung, a, b, 1, 2, 127);
}

void Text(CQZeichnen& z, const char* text, const char* anker, const CQPunkt& ort, uint8_t farbe) {
    z.Text(z.PixelFlag(), kEbene, kLayer, kKennung, CQString(text), CQString(anker), ort,
           kTextGroesse, farbe, 3);
}

// Field units by which the jump target is moved off a body's centre. Objects of another kind, and
// bodies of other types, give 0, so there the target is the centre itself.
double SprungAbstand(const CQMobile& objekt) {
    if (objekt.GibArt() != CQMobGeo::ArtGrv) return 0.0;
    switch (objekt.GibTypus()) {
    case CQMobGeo::TypAsteroid: return kSprungAsteroid;
    case CQMobGeo::TypPlanet: return kSprungPlanet;
    case CQMobGeo::TypGravitator: return kSprungGravitator;
    default: return 0.0;
    }
}

}  // namespace

// Null as soon as owner, area or world is missing. A non-null result therefore proves that all
// three exist, and the drawing methods rely on this when they use pBesitzer->HolArea() without a
// further check.
CQZeichnen* CQAuswahl::Zeichnen() const {
    CQTamerixArea* area = pBesitzer ? pBesitzer->HolArea() : nullptr;
    CQTamerixWelt* welt = area ? area->HolWelt() : nullptr;
    return welt ? welt->GibZeichnen() : nullptr;
}

// Falls back to the origin when no world can be reached, so callers get a usable point in any
// case.
CQPunkt CQAuswahl::MausPunkt() const {
    CQTamerixArea* area = pBesitzer ? pBesitzer->HolArea() : nullptr;
    CQTamerixWelt* welt = area ? area->HolWelt() : nullptr;
    return welt ? welt->HolMausPosition() : CQPunkt();
}

CQPunkt CQAuswahl::TextPunkt() const {
    const CQPunkt m = MausPunkt();
    return Gerundet(m.X() - kTextVersatz, m.Y() - kTextVersatz);
}

// The animation advances before the owner is checked, so the counter runs even while nothing is
// drawn. The rubber band comes before the zoom because it writes the second corner, which the zoom
// reads.
void CQAuswahl::ZeichneWerkzeug() {
    lFrameZahl += 1;  // wraps to 0, which counts as a multiple
    if (lFrameZahl % kAnimTakt == 0) {
        dRingWinkel += kRingSchritt;
        if (dRingWinkel > kZweiPi) dRingWinkel = 0.0;
        dRingPuls += 1.0;
        if (dRingPuls > kPulsMax) dRingPuls = 0.0;
    }
    if (!pBesitzer || !Zeichnen()) return;
    if (bFadenkreuz) ZeichneFadenkreuz();
    if (bPunkt1) ZeichneMausQuadrat();
    if (bPunktWechsel) ZeichneAufziehRahmen();
    if (bPunkt2) ZoomeAufRahmen();
    if (lQuelleZiel > 0) ZeichnePeilWerkzeug();
    if (lFlugbahnZahl > 0) ZeichneGravFlugbahnWerkzeug();
    if (lSprungZiel > 0) ZeichneHyperSprungWerkzeug();
}

void CQAuswahl::ZeichneFadenkreuz() {
    CQZeichnen* z = Zeichnen();
    if (!z) return;
    CQTamerixArea* area = pBesitzer->HolArea();
    const CQSfmlWindow* fenster = area->HolWelt()->GibFenster();
    // The window's size comes first; the area's picture size serves only when the world has no
    // window.
    const double w = fenster ? fenster->GibBreite() : area->GibBildGroesse().X();
    const double h = fenster ? fenster->GibHoehe() : area->GibBildGroesse().Y();
    const CQPunkt m = MausPunkt();
    const double mx = Runde(m.X());
    const double my = Runde(m.Y());
    Linie(*z, CQPunkt(mx, 0.0), CQPunkt(mx, static_cast<double>(Runde(h))));
    Linie(*z, CQPunkt(0.0, my), CQPunkt(static_cast<double>(Runde(w)), my));
}

void CQAuswahl::ZeichneMausQuadrat() {
    CQZeichnen* z = Zeichnen();
    if (!z) return;
    const CQPunkt m = MausPunkt();
    const CQPunkt ecken[4] = {Gerundet(m.X() - kQuadrat, m.Y() - kQuadrat),
                              Gerundet(m.X() + kQuadrat, m.Y() - kQuadrat),
                              Gerundet(m.X() + kQuadrat, m.Y() + kQuadrat),
                              Gerundet(m.X() - kQuadrat, m.Y() + kQuadrat)};
    // The modulo leads the fourth side back to the first corner: i = 3 joins corner 3 with corner
    // 0.
    for (int i = 0; i < 4; ++i) Linie(*z, ecken[i], ecken[(i + 1) % 4]);
}

void CQAuswahl::ZeichneAufziehRahmen() {
    CQZeichnen* z = Zeichnen();
    if (!z) return;
    // Changes state as well as drawing: the second corner follows the mouse with each overlay
    // until the band is switched off.
    ptEcke2 = MausPunkt();
    const CQPunkt ecken[4] = {CQPunkt(ptEcke1.X(), ptEcke1.Y()), CQPunkt(ptEcke2.X(), ptEcke1.Y()),
                              CQPunkt(ptEcke2.X(), ptEcke2.Y()), CQPunkt(ptEcke1.X(), ptEcke2.Y())};
    for (int i = 0; i < 4; ++i) Linie(*z, ecken[i], ecken[(i + 1) % 4]);
}

// Turns the two screen corners into a view. With corners (100, 100) and (500, 300) at scale 2 the
// extent is 200 by 100 field units; on a picture of 800 by 600 the ratios are 4 and 6, and the new
// scale is 4.
void CQAuswahl::ZoomeAufRahmen() {
    CQTamerixArea* area = pBesitzer ? pBesitzer->HolArea() : nullptr;
    if (!area) return;
    // Cleared before the size is tested, so a rectangle without area also ends the zoom and is not
    // tried again in the next frame.
    bPunkt1 = 0;
    bPunkt2 = 0;
    const double zoom = area->GibMassstab();
    const double w = zoom > 0.0 ? std::fabs(ptEcke1.X() - ptEcke2.X()) / zoom : 0.0;
    const double h = zoom > 0.0 ? std::fabs(ptEcke1.Y() - ptEcke2.Y()) / zoom : 0.0;
    // The midpoint has to be converted while the old scale and centre still hold; after the calls
    // below the same pixels would mean another place in the field.
    const CQPunkt mitte = area->BildZuFeldKopie(
        CQPunkt((ptEcke1.X() + ptEcke2.X()) / 2.0, (ptEcke1.Y() + ptEcke2.Y()) / 2.0));
    ptEcke1 = CQPunkt();
    ptEcke2 = CQPunkt();
    // Written as a negated test so that NaN is rejected along with zero.
    if (!(w > 0.0 && h > 0.0)) return;
    area->SetzSichtGroesse(CQPunkt(w, h));
    area->SetzMitte(mitte, false);
    const CQPunkt bild = area->GibBildGroesse();
    // The smaller ratio is taken so that the rectangle fits in both directions; the larger would
    // cut off one side.
    const double s = std::min(bild.X() / w, bild.Y() / h);
    if (s > 0.0) area->SetzMassstab(s);
    // Fitting the extent to the screen's aspect keeps its corner; the
    // rectangle's midpoint stays the centre.
    area->SetzMitte(mitte, false);
}

// The radius is the object's radius in pixels plus 7.5 plus the pulse. Radius 10 at scale 2
// without pulse gives 27.5. Without a drawing target the screen point is still returned.
CQPunkt CQAuswahl::ZeichneObjektRing(uint32_t id, uint8_t farbe, uint8_t stil, double winkel,
                                     double puls, CQZeichnen* zeichnen) {
    const CQMobile* objekt = pBesitzer ? pBesitzer->FindeNr(id) : nullptr;
    if (!objekt) return CQPunkt();
    const CQPunkt p = objekt->GibBildPunkt();
    if (!zeichnen) return p;
    const double zoom = pBesitzer->HolArea() ? pBesitzer->HolArea()->GibMassstab() : 1.0;
    double r = objekt->GibRadius() * zoom + kRingAbstand + puls;
    // Infinity and NaN become 0 before the clamp, because clamp would pass NaN on to the integer
    // conversion.
    r = std::isfinite(r) ? std::clamp(r, 0.0, kRadiusMax) : 0.0;
    zeichnen->Kreis(zeichnen->PixelFlag(), kEbene, kLayer, kKennung, p, ZuInt32(r), farbe, 3, stil);
    for (int i = 0; i < 4; ++i) {
        // The ticks stand 90 degrees apart and reach outwards from the ring to 1.35 times its
        // radius, so turning the angle turns all four together.
        const double phi = winkel + i * (kPi / 2.0);
        const double c = CosExakt(phi);
        const double s = SinExakt(phi);
        const double ax = p.X() + r * c;
        const double ay = p.Y() + r * s;
        zeichnen->Linie(kEbene, kLayer, kKennung, Gerundet(ax, ay),
                        Gerundet(ax + kStrichTeil * r * c, ay + kStrichTeil * r * s), farbe, 3, 0);
    }
    return p;
}

// Draws the prompt at the mouse, a steady ring around the chosen source, an animated one around
// the object under the mouse, and the line between them with its distance. Until a source is
// chosen it stops after the rings.
void CQAuswahl::ZeichnePeilWerkzeug() {
    CQZeichnen* z = Zeichnen();
    if (!z) return;
    CQTamerixArea* area = pBesitzer->HolArea();
    const uint32_t m = pBesitzer->GibMausObjekt();
    // Stays the error text for a step other than 1 or 2.
    const char* aufforderung = kFehler;
    if (lQuelleZiel == 1) aufforderung = bLeitLinie ? kLinieQuelle : kPeilQuelle;
    if (lQuelleZiel == 2) aufforderung = bLeitLinie ? kLinieZiel : kPeilZiel;
    char text[512];
    const CQMobile* unterMaus = m != 0 ? pBesitzer->FindeNr(m) : nullptr;
    if (unterMaus)
        std::snprintf(text, sizeof text, "%s< %s >", aufforderung, unterMaus->GibName().CStr());
    else
        std::snprintf(text, sizeof text, "%s", aufforderung);
    const CQPunkt ort = TextPunkt();
    Text(*z, text, "RU", ort, 255);

    CQPunkt quelle;
    // The mass stays 0 unless the source is found and the world has reached the required level;
    // with 0 the orbit speed is left out of the text below.
    double g = 0.0;
    if (lQuelleId != 0) {
        quelle = ZeichneObjektRing(lQuelleId, 255, 0, 0.0, 0.0, z);
        const CQMobile* q = pBesitzer->FindeNr(lQuelleId);
        CQTamerixWelt* welt = area->HolWelt();
        if (q && welt && welt->IstStufeErreicht(kZoomStufe)) g = q->GibMasse();
    }
    const bool zweiter = lQuelleZiel == 2;
    // With an object under the mouse the line snaps to that object's screen point, otherwise it
    // ends at the mouse itself.
    const CQPunkt ziel = m != 0 ? ZeichneObjektRing(m, zweiter ? 209 : 255, zweiter ? 2 : 4,
                                                    dRingWinkel, dRingPuls, z)
                                : MausPunkt();
    if (lQuelleId == 0) return;
    z->Linie(kEbene, kLayer, kKennung, quelle, ziel, zweiter ? 209 : 255, 3, 0);
    const double zoom = area->GibMassstab();
    // Both points are in screen pixels, so dividing by the scale gives field units: 300 pixels at
    // scale 2 are 150. Zero distance, as when source and target coincide, ends here and keeps the
    // division below valid.
    const double d = zoom > 0.0 ? quelle.Abstand(ziel) / zoom : 0.0;
    if (!(d > 0.0)) return;
    // Speed of a circular orbit, the square root of mass times gravity constant over distance.
    // Mass 400, constant 1 and distance 100 give 2.0.
    const double v = g > kBahnMasseMin ? std::sqrt(g * area->GibGravKonstante() / d) : 0.0;
    if (g > kBahnMasseMin && v > kBahnVgMin)
        std::snprintf(text, sizeof text, "(Entfernung = %0.1f * BahnVg = %0.1f) : ", d, v);
    else
        std::snprintf(text, sizeof text, "(Entfernung = %0.1f) : ", d);
    Text(*z, text, "RO", CQPunkt(ort.X(), ort.Y() + kZweiteZeile), 209);
}

void CQAuswahl::ZeichneGravFlugbahnWerkzeug() {
    CQZeichnen* z = Zeichnen();
    if (!z) return;
    Text(*z, lFlugbahnZahl == 1 ? kFlugErstes : kFlugWeiteres, "RU", TextPunkt(), 255);
    const uint32_t m = pBesitzer->GibMausObjekt();
    if (m != 0) ZeichneObjektRing(m, 255, lFlugbahnZahl == 1 ? 4 : 0, dRingWinkel, dRingPuls, z);
}

// Works out the jump target anew with each overlay and leaves it in ptSprungZiel, where
// GibSprungZiel reads it. Without a player's craft the last target stays.
void CQAuswahl::ZeichneHyperSprungWerkzeug() {
    CQZeichnen* z = Zeichnen();
    const CQAreaMbl* spieler = pBesitzer ? pBesitzer->HolAreaMobil() : nullptr;
    if (!z || !spieler) return;
    CQTamerixArea* area = pBesitzer->HolArea();
    // The free point under the mouse is the default; an object found under the mouse replaces it
    // below.
    ptSprungZiel = area->BildZuFeldKopie(MausPunkt());
    ptStart = spieler->GibPosition();
    const uint32_t m = pBesitzer->GibMausObjekt();
    if (m != 0) {
        ZeichneObjektRing(m, 255, lSprungZiel == 1 ? 4 : 0, dRingWinkel, dRingPuls, z);
        if (const CQMobile* objekt = pBesitzer->FindeMblOderGrv(m)) {
            CQPunkt ziel(objekt->GibPosition().X(), objekt->GibPosition().Y());
            // Moves the target off the object's centre along the angle between object and craft,
            // by 240 units for a planet. A distance of 0 leaves it on the centre.
            VerschiebePolar(ziel, ziel.Winkel(ptStart), SprungAbstand(*objekt));
            ptSprungZiel = ziel;
        }
    }
    char text[256];
    std::snprintf(text, sizeof text, "%s\nSprungWeite= %0.0f", kSprung,
                  ptSprungZiel.Abstand(ptStart));
    Text(*z, text, "RU", TextPunkt(), 255);
    // Start and target are kept in field units and converted back for drawing, so line and circle
    // show the stored target, which may lie beside the mouse.
    const CQPunkt ziel = area->FeldZuBildKopie(ptSprungZiel);
    z->Linie(kEbene, kLayer, kKennung, area->FeldZuBildKopie(ptStart), ziel, 255, 3, 0);
    z->Kreis(z->PixelFlag(), kEbene, kLayer, kKennung, ziel, kZielKreis, 255, 3, 0);
}
