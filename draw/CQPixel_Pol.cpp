/*
 * Draws a sequence of points as lines, triangles, rectangles, quadrilaterals or circles, chosen by
 * a mode number. PLinie is the filling entry: it hands modes without an inside, and any call with
 * the no-colour fill, to PLinieUmriss, which draws outlines only. Both first copy the non-null
 * point pointers into the shared member vPunkte, so a nested call replaces the list of its caller.
 * Segments go through Strecke to Linie, circles through KreisAmPunkt, which picks the figure from
 * the point's radius.
 */
#include "draw/CQPixel_Pol.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "base/Geometrie.h"

namespace {

// Point symbol kind 9: the pixel and its four neighbours.
constexpr int32_t SymbolVierNachbarn = 9;
// The filled quadrilaterals and rectangles are never hatched.
constexpr int32_t KeinAbstand = 0;
constexpr int32_t KeinMuster = 0;
// Palette entry 3 is the no-colour marker.
constexpr uint8_t KeineFarbe = 3;

// Radius truncated toward zero, its absolute value; saturates at the
// largest 32-bit value, which no window can see the rim of.
int32_t GanzerRadius(double rho) {
    // Both signs give the same size: -2.7 and 2.7 become 2. The caller sorts out NaN beforehand,
    // as it would pass the comparison below unnoticed.
    const double a = std::fabs(rho);
    if (a >= 2147483647.0)
        return INT32_MAX;
    return ZuInt32(a);
}

}  // namespace

// Null entries vanish before grouping, so pairs, triples and fours are counted over the remaining
// points. The vector holds borrowed pointers; the points have to outlive the drawing call.
void CQPixel_Pol::SammlePunkte(const CQPunktFolge& folge) {
    vPunkte.clear();
    for (const CQPunkt* p : folge)
        if (p)
            vPunkte.push_back(p);
}

// Uses the integer copies of the points and passes no span list, so the segment is clipped and
// drawn at once. False means that nothing of it lies in the window.
bool CQPixel_Pol::Strecke(CQDrawSfmlDrawCollection* sammlung, const CQPkt& a, const CQPkt& b,
                          uint8_t farbe, uint8_t stil) {
    return Linie(sammlung, nullptr, a.ix, a.iy, b.ix, b.iy, farbe, stil);
}

bool CQPixel_Pol::KreisAmPunkt(CQDrawSfmlDrawCollection* sammlung, const CQPunkt& p,
                               uint8_t farbe, uint8_t fuellFarbe, uint8_t stil, bool gefuellt) {
    // The sign selects the figure: 0 is a small symbol, a negative radius a disc filled with the
    // outline colour whatever gefuellt and stil say, a positive one a circle. A radius of 0.4 is
    // cut to 0, for which the rasterisers return false.
    const double rho = p.dRadius;
    if (rho == 0.0)
        return Symbol(sammlung, SymbolVierNachbarn, p, farbe);
    // A radius that is not a number has no circle to draw.
    if (std::isnan(rho))
        return true;
    const int32_t r = GanzerRadius(rho);
    if (rho < 0.0)
        return KreisGefuellt(sammlung, p, r, farbe, farbe);
    // A filled circle takes no dash style; stil matters only for the plain outline below.
    if (gefuellt)
        return KreisGefuellt(sammlung, p, r, farbe, fuellFarbe);
    if (stil == 0)
        return Kreis(sammlung, p, r, farbe);
    return KreisMitStil(sammlung, p, r, farbe, stil);
}

bool CQPixel_Pol::PLinieUmriss(CQDrawSfmlDrawCollection* sammlung, const int32_t& modus,
                               const CQPunktFolge* folge, const uint8_t& farbe,
                               const uint8_t& stil) {
    if (!folge || modus < ModusPolylinie || modus > ModusKreise || !GibFenster())
        return false;
    SammlePunkte(*folge);
    const std::vector<const CQPunkt*>& p = vPunkte;
    const std::size_t n = p.size();
    if (n == 0)
        return false;

    // Each piece overwrites this value, so the result is that of the last piece and not a summary:
    // a polyline whose last segment lies outside the window returns false even if earlier ones
    // were drawn.
    bool ergebnis = true;
    switch (modus) {
    case ModusPolylinie:
        for (std::size_t k = 1; k < n; ++k)
            ergebnis = Strecke(sammlung, *p[k - 1], *p[k], farbe, stil);
        break;
    case ModusFaecher:
        // The rim only: no segment touches the hub P1.
        for (std::size_t k = 1; k + 1 < n; ++k)
            ergebnis = Strecke(sammlung, *p[k], *p[k + 1], farbe, stil);
        break;
    case ModusStreifen:
        if (n < 2)
            break;
        // Draws the border of the strip without its inner cross edges. Five points give P1P2, then
        // P1P3, P2P4, P3P5 and finally P4P5.
        ergebnis = Strecke(sammlung, *p[0], *p[1], farbe, stil);
        for (std::size_t k = 2; k < n; ++k)
            ergebnis = Strecke(sammlung, *p[k - 2], *p[k], farbe, stil);
        ergebnis = Strecke(sammlung, *p[n - 2], *p[n - 1], farbe, stil);
        break;
    case ModusDreiEcke:
        // Points left over after the last full group are ignored: seven points make two triangles.
        // Writing k + 2 < n instead of k < n - 2 avoids an unsigned wrap for short lists.
        for (std::size_t k = 0; k + 2 < n; k += 3) {
            Strecke(sammlung, *p[k], *p[k + 1], farbe, stil);
            Strecke(sammlung, *p[k + 1], *p[k + 2], farbe, stil);
            ergebnis = Strecke(sammlung, *p[k + 2], *p[k], farbe, stil);
        }
        break;
    case ModusRechtEcke:
        for (std::size_t k = 0; k + 1 < n; k += 2) {
            const CQPunkt& a = *p[k];
            const CQPunkt& b = *p[k + 1];
            // The two given points are opposite corners; e and f are the missing ones. (2,3) and
            // (8,6) yield e = (8,3) and f = (2,6).
            const CQPkt e(b.x, a.y);
            const CQPkt f(a.x, b.y);
            Strecke(sammlung, a, e, farbe, stil);
            Strecke(sammlung, e, b, farbe, stil);
            Strecke(sammlung, b, f, farbe, stil);
            ergebnis = Strecke(sammlung, f, a, farbe, stil);
        }
        break;
    case ModusVierEcke:
        for (std::size_t k = 0; k + 3 < n; k += 4) {
            Strecke(sammlung, *p[k], *p[k + 1], farbe, stil);
            Strecke(sammlung, *p[k + 1], *p[k + 2], farbe, stil);
            Strecke(sammlung, *p[k + 2], *p[k + 3], farbe, stil);
            ergebnis = Strecke(sammlung, *p[k + 3], *p[k], farbe, stil);
        }
        break;
    case ModusStern:
        for (std::size_t k = 1; k < n; ++k)
            ergebnis = Strecke(sammlung, *p[0], *p[k], farbe, stil);
        break;
    case ModusStrecken:
        for (std::size_t k = 0; k + 1 < n; k += 2)
            ergebnis = Strecke(sammlung, *p[k], *p[k + 1], farbe, stil);
        break;
    case ModusKreise:
        // Points with a negative radius are still filled here, since KreisAmPunkt looks at the
        // sign before the flag.
        for (std::size_t k = 0; k < n; ++k)
            ergebnis = KreisAmPunkt(sammlung, *p[k], farbe, KeineFarbe, stil, false);
        break;
    default:
        return false;
    }
    return ergebnis;
}

bool CQPixel_Pol::PLinie(CQDrawSfmlDrawCollection* sammlung, const int32_t& modus,
                         const CQPunktFolge* folge, const uint8_t& farbe,
                         const uint8_t& fuellFarbe, const uint8_t& stil) {
    if (!folge || modus < ModusPolylinie || modus > ModusKreise || !GibFenster())
        return false;
    // Tested before the points are collected, because PLinieUmriss collects them itself.
    if (fuellFarbe == KeineFarbe)
        return PLinieUmriss(sammlung, modus, folge, farbe, stil);

    switch (modus) {
    case ModusPolylinie:
    case ModusStern:
    case ModusStrecken:
        return PLinieUmriss(sammlung, modus, folge, farbe, stil);
    default:
        break;
    }

    SammlePunkte(*folge);
    const std::vector<const CQPunkt*>& p = vPunkte;
    const std::size_t n = p.size();
    bool ergebnis = true;
    switch (modus) {
    case ModusFaecher:
        // Each triangle joins the first point with two neighbours on the rim, so n points give n -
        // 2 triangles; with fewer than three, only the outline call is left.
        for (std::size_t k = 1; k + 1 < n; ++k)
            FuelleDreiEck(sammlung, p[0]->ix, p[0]->iy, p[k]->ix, p[k]->iy, p[k + 1]->ix,
                          p[k + 1]->iy, fuellFarbe);
        // The outline comes after the fill so that it lies on top. PLinieUmriss refills vPunkte,
        // the vector behind p, so p must not be used after this call.
        return PLinieUmriss(sammlung, modus, folge, farbe, stil);
    case ModusStreifen:
        // Every point from the third on closes a triangle with its two predecessors: four points
        // give P1P2P3 and P2P3P4.
        for (std::size_t k = 2; k < n; ++k)
            FuelleDreiEck(sammlung, p[k - 2]->ix, p[k - 2]->iy, p[k - 1]->ix, p[k - 1]->iy,
                          p[k]->ix, p[k]->iy, fuellFarbe);
        return PLinieUmriss(sammlung, modus, folge, farbe, stil);
    case ModusDreiEcke:
        for (std::size_t k = 0; k + 2 < n; k += 3) {
            const CQPunkt& a = *p[k];
            const CQPunkt& b = *p[k + 1];
            const CQPunkt& c = *p[k + 2];
            // When outline and fill colour are equal, the edges are skipped and this result
            // counts; otherwise that of the last edge replaces it.
            ergebnis = FuelleDreiEck(sammlung, a.ix, a.iy, b.ix, b.iy, c.ix, c.iy, fuellFarbe);
            // The edges of a filled triangle are solid, whatever the style.
            if (farbe != fuellFarbe) {
                Strecke(sammlung, a, b, farbe, 0);
                Strecke(sammlung, b, c, farbe, 0);
                ergebnis = Strecke(sammlung, c, a, farbe, 0);
            }
        }
        break;
    case ModusRechtEcke:
        for (std::size_t k = 0; k + 1 < n; k += 2)
            ergebnis = ZeichneRechtEck(sammlung, p[k]->ix, p[k]->iy, p[k + 1]->ix, p[k + 1]->iy,
                                       farbe, fuellFarbe, KeinAbstand, KeinMuster, stil);
        break;
    case ModusVierEcke:
        // Drawn as the axis-parallel rectangle of its first and third point.
        for (std::size_t k = 0; k + 3 < n; k += 4)
            ergebnis = ZeichneRechtEck(sammlung, p[k]->ix, p[k]->iy, p[k + 2]->ix, p[k + 2]->iy,
                                       farbe, fuellFarbe, KeinAbstand, KeinMuster, stil);
        break;
    case ModusKreise:
        for (std::size_t k = 0; k < n; ++k)
            ergebnis = KreisAmPunkt(sammlung, *p[k], farbe, fuellFarbe, stil, true);
        break;
    default:
        return false;
    }
    return ergebnis;
}
