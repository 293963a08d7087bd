// Speed rings and near-miss marks of the trace set.

#include <algorithm>
#include <cmath>
#include <limits>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixSpielFeld.h"
#include "area/CQTxGeoSpr.h"
#include "base/Geometrie.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "physics/CQMobile.h"
#include "physics/CQSpielPhysik.h"

namespace {
// Just under the speed of light: a ring's speed stays below it.
constexpr double kFastC = 0.999999999;
// Speeds at or below this end the ring table, so k / (u * u) is not evaluated for a zero u.
constexpr double kKleinsteGeschw = 0.0000001;

struct Stufe {
    double ab;
    double schritt;
    uint8_t farbe;
};
// Sorted by falling threshold, because the search takes the first entry whose ab lies below the
// mean speed spacing e.
constexpr Stufe kStufen[] = {{15.0, 15.0, 211}, {6.0, 6.0, 215}, {3.0, 3.0, 169}, {1.5, 1.5, 217},
                             {0.6, 0.6, 94},    {0.3, 0.3, 172}, {0.15, 0.15, 219}, {0.06, 0.06, 220},
                             {0.03, 0.03, 134}};

CQZeichnen* ZeichnenVon(const CQTamerixSpielFeld* feld) {
    CQTamerixWelt* welt = feld ? feld->HolWelt() : nullptr;
    return welt ? welt->GibZeichnen() : nullptr;
}
}  // namespace

// Inverts the circular-orbit law v = sqrt(k / r): speeds fall in equal steps from the innermost
// ring outward, and each radius follows as k / (v * v).
void CQTxGeoSpr::BerechneGravRinge() {
    CQTamerixArea* area = pBesitzer ? pBesitzer->HolArea() : nullptr;
    const CQSpielPhysik* physik = area ? area->HolSpielPhysik() : nullptr;
    if (!physik) return;
    const double k = physik->dG * pBesitzer->GibMasse();
    const double c = area->GibC();
    const double c1 = kFastC * c;
    if (!(k > 0.0) || !(c > 0.0)) return;
    // The innermost radius is the larger of two limits: where the orbital speed would reach c1,
    // and 2.5 percent outside the body's own radius.
    const double rmin = std::max(k / (c1 * c1), 1.025 * pBesitzer->GibRadius());
    if (!(rmin > 1.5)) return;
    const double vmax = std::sqrt(k / rmin);
    if (!(vmax > 0.001 * c)) return;
    const int32_t n = vmax < 0.01 * c ? 17 : vmax < 0.05 * c ? 25 : kRinge;
    // Integer halving of the ring count: 17, 25 and 51 give 8, 12 and 25.
    const double e = vmax / static_cast<double>(n / 2);
    // Kept when e is 0.03 or less; the table then holds at most two rings, at vmax and at half of
    // it.
    double g = vmax / 2.0;
    uint8_t farbe = 141;
    for (const Stufe& s : kStufen) {
        if (e > s.ab) {
            g = s.schritt;
            farbe = s.farbe;
            break;
        }
    }
    // Finds the largest multiple of the step not above vmax. With vmax 100 and n 51, e is 4 and
    // the step 3, so u starts at 102, drops to 99, and 33 rings follow down to speed 3.
    double u = (std::max(1.0, std::floor(vmax / g)) + 1.0) * g;
    while (u > vmax) u -= g;
    for (int32_t i = 0; i < kRinge; ++i) {
        if (i < n && u > kKleinsteGeschw && k / (u * u) >= rmin) {
            aRinge[i] = GravRing{k / (u * u), u, farbe};
            u -= g;
        } else {
            // Setting u to 0 makes all later entries fail the test too, so the filled rings stay
            // contiguous and colour 0 can end the drawing loop.
            aRinge[i] = GravRing{-1.0, -1.0, 0};
            u = 0.0;
        }
    }
}

void CQTxGeoSpr::ZeichneGravRinge(const CQTamerixSpielFeld* feld) const {
    CQZeichnen* z = ZeichnenVon(feld);
    // ZeichnenVon gives null for a null field, so this check also covers the uses of feld below.
    if (!z || !pBesitzer) return;
    const auto* area = dynamic_cast<const CQTamerixArea*>(feld);
    // For a field that is no area the limit becomes 0, and rings with a positive speed are then
    // not drawn.
    const double c1 = kFastC * (area ? area->GibC() : 0.0);
    const CQMark* mark = pBesitzer->GibMark();
    const bool info = mark && (mark->IstInfoKurz() || mark->IstInfoLang());
    const double s = feld->GibMassstab();
    const CQPunkt& bild = pBesitzer->GibBildPunkt();
    // A screenshot takes the labels in its own text code.
    const CQTamerixWelt* welt = feld->HolWelt();
    const uint8_t textCode = welt && welt->bBildschuss ? 2 : 53;
    int32_t vorher = 0;
    int32_t letzteBeschriftung = 0;
    CQString text;
    for (int32_t i = 0; i < kRinge; ++i) {
        const GravRing& ring = aRinge[i];
        const double pixel = s * ring.dRadius;
        // Beyond int32 (or not finite) no ring is seen any more.
        if (!std::isfinite(pixel) || pixel >= static_cast<double>(std::numeric_limits<int32_t>::max()))
            break;
        const int32_t q = ZuInt32(pixel);
        if (q < 0 || ring.cFarbe == 0) break;
        // A ring needs more than 2 pixels distance from the table entry before it, drawn or not.
        // Of radii 10, 12 and 15 the 12 is left out and the 15 is drawn.
        if (ring.dGeschw <= c1 && (i == 0 || q > vorher + 2)) {
            z->Kreis(z->PixelFlag(), 200, 109, 0, bild, q, ring.cFarbe, 3, 4);
            if (info && area && (i == 0 || (i % 5 == 0 && i - letzteBeschriftung > 4) || q > vorher + 30)) {
                letzteBeschriftung = i;
                text.Format(" <%s> ", area->VgText(ring.dGeschw, 3).CStr());
                const CQPunkt ort(bild.x, bild.y + q + 7.0);
                z->Text(z->PixelFlag(), 200, 110, 0, text, "MM", ort, 9, 255, textCode);
            }
        }
        vorher = q;
    }
}

bool CQTxGeoSpr::ZeichneVerbindung(bool spieler, CQMobile* a, CQMobile* b, int32_t auswahl, int32_t anzahl,
                                   const CQTamerixSpielFeld* feld) {
    if (!a || !b || !feld || !a->GibGeoSpur() || !b->GibGeoSpur()) return false;
    if (a->IstGetragen() && b->IstGetragen() && (a->GibTraeger() == b || b->GibTraeger() == a)) return false;
    const CQTxGeoSpr& sa = *a->GibGeoSpur();
    const CQTxGeoSpr& sb = *b->GibGeoSpur();
    const CQTxPkDepot* la = auswahl == 0 ? sa.GibWohin() : auswahl == 1 ? sa.GibWohinRelativ() : nullptr;
    const CQTxPkDepot* lb = auswahl == 0 ? sb.GibWohin() : auswahl == 1 ? sb.GibWohinRelativ() : nullptr;
    if (!la || !lb || la->GibAnzahl() == 0 || lb->GibAnzahl() == 0 || anzahl <= 0) return false;
    // May be null; the danger counts and the result are still worked out then, only the drawing is
    // left out.
    CQZeichnen* z = ZeichnenVon(feld);
    const double ra = a->GibRadius();
    const double rb = b->GibRadius();
    const double o = ra + rb;
    const double s = feld->GibMassstab();
    const double f0 = spieler ? 0.25 : 0.15, f1 = spieler ? 0.2 : 0.12, f2 = spieler ? 0.17 : 0.1,
                 f3 = spieler ? 0.14 : 0.08;
    int32_t summe = 0;
    bool ergebnis = false;
    CQPunkt marke;
    CQPunkt pa;
    CQPunkt pb;
    const CQPunktFolge& fa = *la->pListe;
    const CQPunktFolge& fb = *lb->pListe;
    for (std::size_t k = 0; k < fa.size() && k < fb.size(); ++k) {
        const CQPunkt& qa = *fa[k];
        const CQPunkt& qb = *fb[k];
        const double m = qa.Abstand(qb);
        if (m >= 80.0 * o) continue;
        double u = auswahl == 0 ? LinearInterpolation(m, o, 40.0, 40.0 * o, 240.0)
                                : LinearInterpolation(m, o, 160.0, 40.0 * o, 40.0);
        // Pairs up to 80 * o apart get here, while the second interpolation point lies at 40 * o.
        // The clamp keeps the colour between 40 and 240 and so within uint8_t.
        u = std::min(240.0, std::max(40.0, u));
        uint8_t farbe = ZuGanz<uint8_t>(u);
        if (m < 4.0 * o) {
            marke.Setze(qa.x, qa.y);
            // Puts the mark in the middle of the gap between the two surfaces, not between the
            // centres. With ra 10, rb 20 and m 100 the gap runs from 10 to 80 and the mark sits at
            // 45.
            VerschiebePolar(marke, qa.Winkel(qb), (ra + m - rb) / 2.0);
            // Converts the point in place, which is why copies are used here and for the line ends
            // rather than the depot's own points.
            feld->FeldZuBild(marke);
            if (z) {
                z->Kreis(z->PixelFlag(), 200, 109, 0, marke, std::min(8, ZuInt32(f0 * s * o)), 217, 2, 127);
                if (m < 2.0 * o)
                    z->Kreis(z->PixelFlag(), 200, 109, 0, marke, std::min(7, ZuInt32(f1 * s * o)), 222, 2,
                             127);
                if (m < 1.1 * o) {
                    z->Kreis(z->PixelFlag(), 200, 109, 0, marke, std::min(6, ZuInt32(f2 * s * o)), 237, 2,
                             127);
                    z->Kreis(z->PixelFlag(), 200, 109, 0, marke, std::min(5, ZuInt32(f3 * s * o)), 255,
                             255, 127);
                }
            }
            summe += m < 0.9 * o ? 10 : m < 1.1 * o ? 6 : m < 2.0 * o ? 3 : 1;
            // The running sum is passed on, not the single weight. Pairs at 3, 1.5 and 1 times o
            // weigh 1, 3 and 6, so the calls get 1, 4 and 10.
            a->ErhoeheKollisionsGefahr(summe);
            b->ErhoeheKollisionsGefahr(summe);
            ergebnis = true;
            farbe = 2.0 * o <= m ? 222 : 255;
        }
        if (spieler && z) {
            pa.Setze(qa.x, qa.y);
            pb.Setze(qb.x, qb.y);
            feld->FeldZuBild(pa);
            feld->FeldZuBild(pb);
            z->Linie(200, 109, 0, pa, pb, farbe, farbe, 3);
        }
    }
    return ergebnis;
}
