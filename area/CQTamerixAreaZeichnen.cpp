// What the play area draws of itself each frame: the head-up display over
// the view and the field's edges with the grid.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "area/CQAuswahl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQUbsFenster.h"
#include "base/Geometrie.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"

namespace {

// --- head-up display ---
constexpr int32_t kInfoEbene = 10;
constexpr int32_t kTextEbene = 20;
constexpr int32_t kTextLayer = 0;
constexpr int32_t kKennung = 127;
// Layers of the crosshair and of its labels by crosshair colour 0 ... 3.
constexpr int32_t kKreuzLayer[4] = {103, 104, 105, 106};
constexpr int32_t kKreuzTextLayer[4] = {105, 105, 105, 106};
// Scale circles: none in a view up to this high (field units); the smallest
// circle is 50 units, drawn only above 25 pixels.
constexpr double kKreisSichtMin = 200.0;
constexpr double kKreisBasis = 50.0;
constexpr int32_t kKreisMinPixel = 25;
// Circles up to 50 * 2^60 units: far beyond any field.
constexpr int32_t kKreisStufenMax = 60;
// The switched-off physics are shown in the world's first frames, each line
// 14 pixels above the next, the last one a line above the message log's
// newest.
constexpr uint32_t kAusFrames = 75;
constexpr double kAusZeile = 14.0;
// Above the overview window, as the message log.
constexpr double kUbsTextX = 8.0;
constexpr double kUbsTextY = -21.0;
// The tool's name, below the top edge's middle.
constexpr double kWerkzeugY = 40.0;

// --- field edges ---
constexpr int32_t kRandLayer = 106;
constexpr int32_t kBandLayer = 0;
constexpr int32_t kGitterLayer7 = 101;
constexpr int32_t kGitterLayer = 102;
constexpr int32_t kZellen = 49;
// The fine grid lines only where a cell is wider than this (pixels).
constexpr double kZelleMinPixel = 15.9;
// A band outside an edge narrower than this (pixels) is not filled.
constexpr double kBandMin = 2.5;
constexpr int32_t kRandModusNah = 3;
constexpr int32_t kRandModusUnendlich = 5;

// The tool in use on a paused field; null for none.
const char* WerkzeugName(const CQAuswahl* auswahl) {
    if (!auswahl) return nullptr;
    if (auswahl->GibSchritt() > 0) return "(PeilMessung)";
    if (auswahl->GibFlugbahnZahl() > 0) return "(Gravitations-Flugbahn)";
    if (auswahl->IstHyperSprungZiel()) return "(HyperSprungZiel)";
    return nullptr;
}

}  // namespace

int32_t CQTamerixArea::GibDarstellungsTyp() const {
    return lDarstellungsTyp;
}

void CQTamerixArea::ZeichneInfo(CQZeichnen* zeichnen, bool ruhig) {
    if (!zeichnen) return;
    const bool pixel = zeichnen->PixelFlag();
    const double z = dMassstab;
    const CQPunkt m(ptMitte.X(), ptMitte.Y());
    const double w = ptSichtGroesse.X();
    const double h = ptSichtGroesse.Y();

    if (bFadenKreuz) {
        const int farbe = lFadenKreuzFarbe >= 0 && lFadenKreuzFarbe <= 3 ? lFadenKreuzFarbe : 0;
        const int32_t layer = kKreuzLayer[farbe];
        const int32_t textLayer = kKreuzTextLayer[farbe];
        const auto linie = [&](double x1, double y1, double x2, double y2) {
            zeichnen->Linie(kInfoEbene, layer, kKennung, FeldZuBildKopie(CQPunkt(x1, y1)),
                            FeldZuBildKopie(CQPunkt(x2, y2)), 1, 2, 127);
        };
        linie(m.X(), m.Y() - h / 2.0, m.X(), m.Y() + h / 2.0);
        linie(m.X() - w / 2.0, m.Y(), m.X() + w / 2.0, m.Y());

        if (h > kKreisSichtMin && z > 0.0) {
            // Powers of two from the circle that a quarter of a pixel per
            // unit would show, up to two beyond the view's height.
            // Bounded, so a zoom or view that no field should have costs
            // a few circles, not an infinite log2 in an int.
            const int32_t k0 = std::clamp(ZuInt32(std::log2(0.25 / z)), 0, kKreisStufenMax);
            const int32_t k1 = std::clamp(ZuInt32(std::log2(h / kKreisSichtMin)), 0, kKreisStufenMax);
            const int32_t breitePixel = ZuInt32(z * w);
            const CQPunkt mitte = FeldZuBildKopie(m);
            for (int k = k0; k < std::max(k0, k1) + 2; ++k) {
                const double groesse = kKreisBasis * std::ldexp(1.0, k);
                const int32_t n = ZuInt32(groesse * z);
                if (n <= kKreisMinPixel || n >= breitePixel) continue;
                zeichnen->Kreis(pixel, kInfoEbene, layer, kKennung, mitte, n, 1, 2, 127);
                if (!bFadenKreuzText) continue;
                const double drittel = groesse / 3.0;
                linie(m.X() - drittel, m.Y() + groesse, m.X() + drittel, m.Y() + groesse);
                char text[48];
                std::snprintf(text, sizeof text, "%0.1f%%", drittel);
                const CQPunkt ort = FeldZuBildKopie(
                    CQPunkt(m.X() + drittel + 4.5 / z, m.Y() + groesse + 4.5 / z));
                zeichnen->Text(pixel, kInfoEbene, textLayer, kKennung, CQString(text),
                               CQString("LU"), ort, 9, 1, 3);
            }
        }
    }

    if (ruhig && pAreaObj) {
        if (const char* name = WerkzeugName(pAreaObj->HolAuswahl())) {
            const CQPunkt ort(ptBildUrsprung.X() + ptBildGroesse.X() / 2.0,
                              ptBildUrsprung.Y() + kWerkzeugY);
            zeichnen->Text(pixel, kTextEbene, kTextLayer, 0, CQString(name), CQString("MO"), ort,
                           9, 177, 3);
        }
    }

    int32_t aus = 0;
    CQPunkt ort;
    if (!GibAusTextOrt(ort, aus)) return;
    CQString text = pWelt->pFenster ? pWelt->pFenster->GibZeichenSystem() : CQString();
    const bool regen = pAreaObj && pAreaObj->GibSchalter(CQTamerixAreaObj::SchRegen);
    const struct {
        bool aus;
        const char* zeile;
    } zeilen[] = {{!bSRT, "SRT= AUS\n"},
                  {!bGravitation, "Gravitation= AUS\n"},
                  {!bMaterie, "Materie= AUS\n"},
                  {!regen, "Regen= AUS\n"}};
    for (const auto& zeile : zeilen)
        if (zeile.aus) text = CQString(zeile.zeile) + text;
    zeichnen->Text(pixel, kTextEbene, kTextLayer, 0, text, CQString("LO"), ort, 9, 103, 3);
}

bool CQTamerixArea::GibAusTextOrt(CQPunkt& ort, int32_t& aus) const {
    if (!pWelt || pWelt->lFrameZahl >= kAusFrames || pWelt->bOhneTexte) return false;
    ort.Setze(pWelt->ptInfo.X(), pWelt->ptInfo.Y() - kAusZeile);
    if (IstUbsFensterAktiv()) {
        const CQPunkt ecke = pUbsFenster->GibBildUrsprung();
        ort.Setze(ecke.X() + kUbsTextX, ecke.Y() + kUbsTextY - kAusZeile);
    }
    const bool regen = pAreaObj && pAreaObj->GibSchalter(CQTamerixAreaObj::SchRegen);
    aus = !bSRT + !bGravitation + !bMaterie + !regen;
    ort.Setze(ort.X(), ort.Y() - aus * kAusZeile);
    return true;
}

void CQTamerixArea::Zeichne(CQZeichnen* zeichnen, bool /*ruhig*/) {
    if (!zeichnen || !(dMassstab > 0.0)) return;
    const double z = dMassstab;
    const double fx = ptFeldUrsprung.X();
    const double fy = ptFeldUrsprung.Y();
    const double fx2 = fx + ptFeldGroesse.X();
    const double fy2 = fy + ptFeldGroesse.Y();
    const double cx = ptSichtEcke.X();
    const double cy = ptSichtEcke.Y();
    const double cx2 = cx + ptSichtGroesse.X();
    const double cy2 = cy + ptSichtGroesse.Y();
    const double sx = ptBildUrsprung.X();
    const double sy = ptBildUrsprung.Y();
    const double sx2 = sx + ptBildGroesse.X() - 1.0;
    const double sy2 = sy + ptBildGroesse.Y() - 1.0;
    // How far inside the view an edge must lie to be drawn (field units),
    // and how far out the second line runs (pixels); border mode 3 draws
    // edges up to a pixel outside and the second line a pixel inside.
    const bool nah = lRandArt == kRandModusNah;
    const double d = nah ? -1.0 / z : 0.5 / z;
    const double e = nah ? -1.0 : 2.0;

    // One edge from field point a to b; aussen is -1 when the outside lies
    // towards smaller coordinates.
    const auto kante = [&](const CQPunkt& a, const CQPunkt& b, bool senkrecht, double aussen) {
        CQPunkt p1 = FeldZuBildKopie(a);
        CQPunkt p2 = FeldZuBildKopie(b);
        if (senkrecht)
            p2.Setze(p2.X(), p2.Y() - 1.0);
        else
            p2.Setze(p2.X() - 1.0, p2.Y());
        zeichnen->Linie(kInfoEbene, kRandLayer, kKennung, p1, p2, 255, 255, 0);

        if (senkrecht) {
            const double x = p1.X();
            const double band = aussen < 0.0 ? x - sx : sx2 - x;
            if (band > kBandMin) {
                const CQPunkt r1(aussen < 0.0 ? sx + 1.0 : x + 1.0, sy);
                const CQPunkt r2(aussen < 0.0 ? x - 1.0 : sx2 - 1.0, sy2);
                zeichnen->RechtEck(kInfoEbene, kBandLayer, kKennung, r1, r2, 249, 249, 0, 0, 127);
            }
            const double x2 = x + aussen * e;
            zeichnen->Linie(kInfoEbene, kRandLayer, kKennung, CQPunkt(x2, p1.Y() - e),
                            CQPunkt(x2, p2.Y() + e), 1, 2, 127);
        } else {
            const double y = p1.Y();
            const double band = aussen < 0.0 ? y - sy : sy2 - y;
            if (band > kBandMin) {
                const CQPunkt r1(sx, aussen < 0.0 ? sy + 1.0 : y + 1.0);
                const CQPunkt r2(sx2, aussen < 0.0 ? y - 1.0 : sy2 - 1.0);
                zeichnen->RechtEck(kInfoEbene, kBandLayer, kKennung, r1, r2, 249, 249, 0, 0, 127);
            }
            const double y2 = y + aussen * e;
            zeichnen->Linie(kInfoEbene, kRandLayer, kKennung, CQPunkt(p1.X() - e, y2),
                            CQPunkt(p2.X() + e, y2), 1, 2, 127);
        }
    };

    bool imBild = false;
    if (cx < fx - d) {
        kante(CQPunkt(fx, std::max(fy, cy)), CQPunkt(fx, std::min(fy2, cy2)), true, -1.0);
        imBild = true;
    }
    if (cy < fy - d) {
        kante(CQPunkt(std::max(fx, cx), fy), CQPunkt(std::min(fx2, cx2), fy), false, -1.0);
        imBild = true;
    }
    if (cx2 >= fx2 + d) {
        kante(CQPunkt(fx2, std::max(fy, cy)), CQPunkt(fx2, std::min(fy2, cy2)), true, 1.0);
        imBild = true;
    }
    if (cy2 >= fy2 + d) {
        kante(CQPunkt(std::max(fx, cx), fy2), CQPunkt(std::min(fx2, cx2), fy2), false, 1.0);
        imBild = true;
    }

    if (bQuadranten) {
        const double w = ptSichtGroesse.X();
        const double h = ptSichtGroesse.Y();
        const bool fein = z * w / kZellen > kZelleMinPixel;
        for (int i = 1; i < kZellen; ++i) {
            const bool siebte = i % 7 == 0;
            if (!siebte && !fein) continue;
            const int32_t layer = siebte ? kGitterLayer7 : kGitterLayer;
            const double y = cy + h * i / kZellen;
            const double x = cx + w * i / kZellen;
            zeichnen->Linie(kInfoEbene, layer, kKennung, FeldZuBildKopie(CQPunkt(cx, y)),
                            FeldZuBildKopie(CQPunkt(cx2, y)), 1, 2, 127);
            zeichnen->Linie(kInfoEbene, layer, kKennung, FeldZuBildKopie(CQPunkt(x, cy)),
                            FeldZuBildKopie(CQPunkt(x, cy2)), 1, 2, 127);
        }
    }

    if (imBild && lRandArt == kRandModusUnendlich) VerdoppleFeld();
}
