/*
 * Runs one frame of a guide line. The lifetime is settled first, then both bodies are looked up by
 * number in the area, then a band between their end circles is laid out in field units, turned
 * into picture units and drawn. The result tells the caller whether to keep the line, not whether
 * it was drawn: a missing body, a hidden line or a missing drawing object also gives true.
 */
#include "tasks/CQLeitLinie.h"

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "craft/CQAreaMbl.h"
#include "base/CQBinStream.h"
#include "base/CQPkListe.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "base/Geometrie.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMobile.h"

namespace {
constexpr int32_t kBisErsetzt = -2;  // Restdauer: shown until replaced
constexpr int32_t kEbene = 10;
constexpr int32_t kLayer = 108;
constexpr uint8_t kLinienArt = 3;
}  // namespace

bool CQLeitLinie::Zeichne(CQTamerixArea* area) {
    CQTamerixWelt* welt = area ? area->HolWelt() : nullptr;
    // A Restdauer of 3 is drawn at 2, 1 and 0 and ends on the fourth call; -2 fails the first test
    // and so does not run down.
    if (Restdauer >= 0 && !(welt && welt->IstPauseOhneSchritte())) --Restdauer;
    if ((Restdauer < 0 && Restdauer != kBisErsetzt) || QuelleId == 0 || ZielObjektId == 0) {
        Restdauer = -1;
        return false;
    }
    CQTamerixAreaObj* obj = area ? area->HolAreaObj() : nullptr;
    CQMobile* quelle = obj ? obj->FindeNr(QuelleId) : nullptr;
    CQMobile* ziel = obj ? obj->FindeNr(ZielObjektId) : nullptr;
    // Stays, undrawn, until both bodies are there again.
    if (!quelle || !ziel) return true;

    CQPunkt ps = quelle->GibPosition();
    CQPunkt pz = ziel->GibPosition();
    double d = std::hypot(std::fabs(pz.x - ps.x), std::fabs(pz.y - ps.y));
    // End circles: 1.1 radius, at least 15 field units.
    double rs = std::max(1.1 * quelle->GibRadius(), 15.0);
    double rz = std::max(1.1 * ziel->GibRadius(), 15.0);
    // Radii of 20 and 5 give circles of 22 and 15, so at a distance of 37 or less no band fits
    // between them and the line ends.
    if (d <= rs + rz) return false;

    CQString text;
    text.Format("(%0.0f)", d);
    double a = WinkelAtan2(pz.y - ps.y, pz.x - ps.x);
    if (a >= kZweiPi) a -= kZweiPi;
    double f = std::min(0.2 * rz, 0.2 * rs);
    // Half the band width f as an angle on each circle, so that both ends are about equally wide.
    // k and j enter with opposite signs below, which keeps the edges s1-z1 and s2-z2 from
    // crossing.
    double k = 0.5 * f / rs;
    double j = 0.5 * f / rz;
    double l = std::max(0.4 * f, 2.5);
    double e = std::min(0.5 * d, std::max(1.5 * rs, 0.25 * d));
    CQPunkt s1 = ps, s2 = ps, z1 = pz, z2 = pz, m = ps;
    VerschiebePolar(s1, a - k, rs);
    VerschiebePolar(s2, a + k, rs);
    VerschiebePolar(z1, a + kPi + j, rz);
    VerschiebePolar(z2, a + kPi - j, rz);
    VerschiebePolar(m, a, e);
    // From here on the points are in picture units, so the lengths still held in field units need
    // skala. The area cannot be null here, since without it no body was found above.
    for (CQPunkt* p : {&ps, &pz, &s1, &z1, &z2, &s2, &m}) area->FeldZuBild(*p);
    double skala = area->GibMassstab();

    CQZeichnen* zeichnen = welt ? welt->GibZeichnen() : nullptr;
    if (Unsichtbar != 0 || !zeichnen) return true;
    bool pixel = zeichnen->PixelFlag();
    zeichnen->Kreis(pixel, kEbene, kLayer, -1, ps, ZuInt32(rs * skala), Farbe1, Farbe2, 0);
    zeichnen->Kreis(pixel, kEbene, kLayer, -1, pz, ZuInt32(rz * skala), Farbe1, Farbe2, 0);
    CQPkListe band;
    // Read in threes, the points give two triangles that share the edge z1-s2 and together cover
    // the band.
    for (const CQPunkt* p : {&s1, &z1, &s2, &z1, &z2, &s2}) band.AddKopieEnde(*p);
    zeichnen->PLinie(kEbene, kLayer, -1, false, &band, nullptr, Farbe1, Farbe2, kLinienArt);
    zeichnen->Kreis(pixel, kEbene, kLayer, -1, m, ZuInt32(l * skala), 237, 185, 0);
    CQPunkt beschriftung = m;
    VerschiebePolar(beschriftung, 0.0, f * skala);
    zeichnen->Text(pixel, kEbene, kLayer, -1, text, "LM", beschriftung, 9, 185, 3);
    // A craft with a power plant toward a plain body or craft: the range
    // test draws the tractor circles.
    auto* schlepper = dynamic_cast<CQAreaMbl*>(quelle);
    if (schlepper && schlepper->GibKraftWerk() && (ziel->GibArt() == 1 || ziel->GibArt() == 2) &&
        ziel->GibTypus() == 0) {
        double innen = 0.0, aussen = 0.0, anzeige = 0.0, grenze = 0.0, relativ = 0.0, energie = 0.0;
        schlepper->IstInTraktorReichweite(ziel, innen, aussen, anzeige, grenze, relativ, energie);
    }
    return true;
}
