#include "draw/CQPixel_Bog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/CQPunkt.h"
#include "base/Geometrie.h"

namespace {
// Arc points further out than this are moved in along their piece before the
// line level sees them: no window reaches that far, and the line level works
// on 32-bit coordinates.
constexpr double kFern = 1073741824.0;  // 2^30

// Dotted arcs with at most this many dots try every dot; beyond it only the
// dots near the window are tried (huge radii at high zoom).
constexpr int64_t kAlleDotsBis = 8192;

// Truncation toward zero; saturates far beyond any window, NaN gives 0.
int64_t Abschneiden(double wert) {
    if (std::isnan(wert))
        return 0;
    constexpr double kGrenze = 4.0e18;
    return ZuGanz<int64_t>(std::clamp(wert, -kGrenze, kGrenze));
}

bool In32(int64_t wert) {
    return wert >= std::numeric_limits<int32_t>::min() &&
           wert <= std::numeric_limits<int32_t>::max();
}

// Cuts the segment (x0, y0)-(x1, y1) to the square of half-side kFern
// (Liang-Barsky); false when nothing of it lies inside.
bool KlippeFern(double& x0, double& y0, double& x1, double& y1) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 + kFern, kFern - x0, y0 + kFern, kFern - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return false;
    }
    const double ax = x0 + t0 * dx, ay = y0 + t0 * dy;
    const double bx = x0 + t1 * dx, by = y0 + t1 * dy;
    x0 = ax;
    y0 = ay;
    x1 = bx;
    y1 = by;
    return true;
}

// An infinite radius or angle has no arc points: NaN offsets would truncate
// to 0 and put pieces through the centre.
bool Endlich(double radius, double start, double ende) {
    return std::isfinite(radius) && std::isfinite(start) && std::isfinite(ende);
}

// From start to end towards growing angles, in [0, 2π): a whole turn (0 to
// 2π, where the angle difference gives 2π) sweeps nothing.
double Schwenk(double start, double ende) {
    const double bogen = WinkelDiff(ende, start);
    return bogen < kZweiPi ? bogen : 0.0;
}

struct IndexBereich {
    int64_t von = 0;
    int64_t bis = -1;  // empty when bis < von
};

}  // namespace

bool CQPixel_Bog::UmschliesstFenster(int64_t cx, int64_t cy, double radius) const {
    const int64_t breite = FensterBreite();
    const int64_t hoehe = FensterHoehe();
    const double dx = static_cast<double>(std::max(cx, breite - cx));
    const double dy = static_cast<double>(std::max(cy, hoehe - cy));
    // A NaN radius counts as enclosing: nothing to draw.
    return !(radius < std::hypot(dx, dy));
}

CQPixel_Bog::BogenOrt CQPixel_Bog::BogenPunkt(int64_t cx, int64_t cy, double radius,
                                              double winkel) {
    BogenOrt ort;
    ort.x = cx + Abschneiden(radius * CosExakt(winkel));
    ort.y = cy + Abschneiden(radius * SinExakt(winkel));
    return ort;
}

bool CQPixel_Bog::Stueck(CQDrawSfmlDrawCollection* sammlung, const BogenOrt& p,
                         const BogenOrt& q, uint8_t farbe) {
    const uint8_t stil = 0;
    if (In32(p.x) && In32(p.y) && In32(q.x) && In32(q.y)) {
        const int32_t x1 = static_cast<int32_t>(p.x), y1 = static_cast<int32_t>(p.y);
        const int32_t x2 = static_cast<int32_t>(q.x), y2 = static_cast<int32_t>(q.y);
        return Linie(sammlung, nullptr, x1, y1, x2, y2, farbe, stil);
    }
    double ax = static_cast<double>(p.x), ay = static_cast<double>(p.y);
    double bx = static_cast<double>(q.x), by = static_cast<double>(q.y);
    if (!KlippeFern(ax, ay, bx, by))
        return false;
    const int32_t x1 = RundeGanz<int32_t>(ax);
    const int32_t y1 = RundeGanz<int32_t>(ay);
    const int32_t x2 = RundeGanz<int32_t>(bx);
    const int32_t y2 = RundeGanz<int32_t>(by);
    return Linie(sammlung, nullptr, x1, y1, x2, y2, farbe, stil);
}

void CQPixel_Bog::Punkt(CQDrawSfmlDrawCollection* sammlung, const BogenOrt& p, uint8_t farbe) {
    if (p.x < 0 || p.x >= FensterBreite() || p.y < 0 || p.y >= FensterHoehe())
        return;
    const int32_t art = 1;  // a single pixel
    const int32_t x = static_cast<int32_t>(p.x);
    const int32_t y = static_cast<int32_t>(p.y);
    ZeichneSymbol(sammlung, art, x, y, farbe);
}

bool CQPixel_Bog::Bogen(CQDrawSfmlDrawCollection* sammlung, const CQPkt& mitte,
                        const double& radius, const double& start, const double& ende,
                        const uint8_t& farbe) {
    if (!GibFenster())
        return false;
    if (UmschliesstFenster(mitte.ix, mitte.iy, radius))
        return true;
    return ZeichneBogen(sammlung, mitte.ix, mitte.iy, radius, start, ende, farbe);
}

bool CQPixel_Bog::BogenGepunktet(CQDrawSfmlDrawCollection* sammlung, const CQPkt& mitte,
                                 const double& radius, const double& start, const double& ende,
                                 const uint8_t& farbe, const uint8_t& stil) {
    if (!GibFenster())
        return false;
    if (UmschliesstFenster(mitte.ix, mitte.iy, radius))
        return true;
    return ZeichneBogenGepunktet(sammlung, mitte.ix, mitte.iy, radius, start, ende, farbe, stil);
}

bool CQPixel_Bog::ZeichneBogen(CQDrawSfmlDrawCollection* sammlung, const int32_t& cx,
                               const int32_t& cy, const double& radius, const double& start,
                               const double& ende, const uint8_t& farbe) {
    if (!GibFenster() || !Endlich(radius, start, ende))
        return false;
    const double bogen = Schwenk(start, ende);
    const int32_t n = ZuInt32(bogen / StueckWinkel);  // below 180

    BogenOrt p = BogenPunkt(cx, cy, radius, start);
    bool letztes = false;
    for (int32_t j = 1; j < n; ++j) {
        const BogenOrt q = BogenPunkt(cx, cy, radius, start + j * StueckWinkel);
        letztes = Stueck(sammlung, p, q, farbe);
        p = q;
    }
    const BogenOrt e = BogenPunkt(cx, cy, radius, ende);
    if (e.x == p.x && e.y == p.y)
        return letztes;
    const bool schluss = Stueck(sammlung, p, e, farbe);
    return schluss || letztes;
}

bool CQPixel_Bog::ZeichneBogenGepunktet(CQDrawSfmlDrawCollection* sammlung, const int32_t& cx,
                                        const int32_t& cy, const double& radius,
                                        const double& start, const double& ende,
                                        const uint8_t& farbe, const uint8_t& stil) {
    if (!GibFenster() || !Endlich(radius, start, ende))
        return false;
    int32_t strich = 0;
    int32_t luecke = 0;
    GibStrichMuster(stil, strich, luecke);
    const double bogen = Schwenk(start, ende);

    // Dots about 4 * dash pixels apart along the arc. A dash of 0 (style 0)
    // would space them at 0: then, as for a radius of 0 or less, only the
    // end dot is left.
    const double anzahl = bogen / (strich * 4.0 / radius);
    int64_t m = 0;
    if (std::isfinite(anzahl) && anzahl >= 1.0)
        m = ZuGanz<int64_t>(std::min(anzahl, 1.0e15));

    if (m > 0) {
        const double schritt = bogen / static_cast<double>(m);
        IndexBereich bereiche[2];
        bereiche[0] = IndexBereich{0, m - 1};
        if (m > kAlleDotsBis) {
            // Only the dots whose point may fall into the window: the window,
            // widened for truncation, as a ring of distances and, seen from a
            // centre outside it, a sector of angles.
            bereiche[0] = IndexBereich{};
            const int64_t breite = FensterBreite();
            const int64_t hoehe = FensterHoehe();
            const double links = static_cast<double>(-2 - static_cast<int64_t>(cx));
            const double rechts = static_cast<double>(breite + 1 - cx);
            const double oben = static_cast<double>(-2 - static_cast<int64_t>(cy));
            const double unten = static_cast<double>(hoehe + 1 - cy);
            const double nx = std::max({links, 0.0, -rechts});
            const double ny = std::max({oben, 0.0, -unten});
            const double naechste = std::hypot(nx, ny);
            const double fernste = std::hypot(std::max(-links, rechts), std::max(-oben, unten));
            const double spielraum = 2.0 + radius * 1e-8;  // pixels
            const bool ringTrifft =
                radius >= naechste - spielraum && radius <= fernste + spielraum;
            if (ringTrifft && naechste == 0.0) {
                bereiche[0] = IndexBereich{0, m - 1};  // centre in the window: radius is small
            } else if (ringTrifft) {
                const double mitteWinkel =
                    std::atan2((oben + unten) * 0.5, (links + rechts) * 0.5);
                const double ex[4] = {links, rechts, links, rechts};
                const double ey[4] = {oben, oben, unten, unten};
                double lo = 0.0, hi = 0.0;
                for (int i = 0; i < 4; ++i) {
                    const double d =
                        std::remainder(std::atan2(ey[i], ex[i]) - mitteWinkel, kZweiPi);
                    lo = std::min(lo, d);
                    hi = std::max(hi, d);
                }
                const double spiel = 1e-7;  // radians: exact-zero sine and cosine, rounding
                const double breiteWinkel = hi - lo + 2.0 * spiel;
                double versatz = std::fmod(mitteWinkel + lo - spiel - start, kZweiPi);
                if (versatz < 0.0)
                    versatz += kZweiPi;
                const double anfaenge[2] = {versatz - kZweiPi, versatz};
                int n = 0;
                for (double anfang : anfaenge) {
                    const double ab = std::max(anfang, 0.0);
                    const double bis = std::min(anfang + breiteWinkel, bogen);
                    if (bis < ab)
                        continue;
                    IndexBereich b;
                    // One dot more on each side against rounding of the step.
                    const int64_t erster = ZuGanz<int64_t>(std::floor(ab / schritt)) - 1;
                    const int64_t letzter = ZuGanz<int64_t>(std::ceil(bis / schritt)) + 1;
                    b.von = std::max<int64_t>(erster, 0);
                    b.bis = std::min<int64_t>(letzter, m - 1);
                    if (n > 0)
                        b.von = std::max(b.von, bereiche[n - 1].bis + 1);
                    bereiche[n++] = b;
                }
            }
        }
        for (const IndexBereich& b : bereiche)
            for (int64_t j = b.von; j <= b.bis; ++j)
                Punkt(sammlung,
                      BogenPunkt(cx, cy, radius, start + static_cast<double>(j) * schritt),
                      farbe);
    }
    Punkt(sammlung, BogenPunkt(cx, cy, radius, ende), farbe);
    return true;
}
