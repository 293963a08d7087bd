#include "draw/CQPixel_Drk.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include <SFML/Graphics/Color.hpp>

namespace {

const sf::Color kSchwarz(0, 0, 0, 255);

// Exact products of two 33-bit values (a line from -2^31 to 2^31 - 1).
__extension__ typedef __int128 Gross;

int32_t Zu32(int64_t wert) {
    return static_cast<int32_t>(std::clamp<int64_t>(wert, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// An edge outside the window stands in as column 0 (left of it) or W - 1.
int64_t Ersatz(int64_t spalte, int64_t breite) {
    if (spalte >= 0 && spalte < breite)
        return spalte;
    return spalte < breite ? 0 : breite - 1;
}

// The line stepper of the line level (major length D > 0, minor length
// |d| >= 1): after i steps the minor coordinate has moved this far, before
// it is held at the end point.
struct LinienSchritte {
    int64_t D = 0;   // major length
    int64_t ad = 0;  // |minor length|
    int64_t e0 = 0;  // |start error|: D / 2

    // Minor offset after i error updates.
    int64_t Versatz(int64_t i) const {
        const Gross n = static_cast<Gross>(e0) + static_cast<Gross>(i) * ad;
        if (n <= 0)
            return 0;
        return static_cast<int64_t>((n - 1) / D);
    }
    // First i whose offset is at least k.
    int64_t ErsterSchritt(int64_t k) const {
        if (k <= 0)
            return 0;
        const Gross z = static_cast<Gross>(k) * D + 1 - e0;
        if (z <= 0)
            return 0;
        return static_cast<int64_t>((z + ad - 1) / ad);
    }
};

// What both direction markers start from: the window, the two colour indices
// (the inside is filled only for an index above 3), the apex and the size.
struct MarkerRahmen {
    int64_t W = 0;
    int64_t H = 0;
    uint8_t rand = 0;
    uint8_t fuell = 0;
    int64_t ax = 0;
    int64_t ay = 0;
    int64_t h = 0;
    MarkerRahmen(const CQPixel& maler, int32_t x, int32_t y, int32_t groesse, uint8_t farbe,
                 uint8_t fuellFarbe)
        : W(maler.FensterBreite()), H(maler.FensterHoehe()), rand(maler.GibFarbIndex(farbe)),
          fuell(maler.GibFarbIndex(fuellFarbe)), ax(x), ay(y), h(groesse) {}
    bool Fuellen() const { return fuell > 3; }
    bool Innen(int64_t px, int64_t py) const { return px >= 0 && px < W && py >= 0 && py < H; }
};

}  // namespace

// ---------------------------------------------------------------- widening

bool CQPixel_Drk::Verbreiterung::Schritt() {
    ++l;
    ++f;
    if (f % g == 0) {
        ++j;
        f = 0;
        if (j % 4 == 0) {
            g = 5;
        } else if (j % 19 == 0) {
            j = 4;
            g = 5;
        } else {
            g = 7;
        }
        ++w;
        t = 0;
        return true;
    }
    t = 1 - t;
    if (t == 0) {
        ++w;
        return true;
    }
    return false;
}

void CQPixel_Drk::Verbreiterung::Springe(int64_t lBis, int64_t wBis) {
    // From step 8 on (phase 4, period 5) the counters repeat every 97 steps,
    // in which the half-width grows by 56.
    constexpr int64_t kZyklusStart = 8;
    constexpr int64_t kZyklusSchritte = 97;
    constexpr int64_t kZyklusBreite = 56;
    auto einzeln = [&](int64_t bis) {
        while (l < bis && l < lBis) {
            Verbreiterung n = *this;
            n.Schritt();
            if (n.w >= wBis)
                return false;
            *this = n;
        }
        return l >= bis;
    };
    if (!einzeln(kZyklusStart))
        return;
    if (wBis > w) {
        const int64_t k = std::min((lBis - l) / kZyklusSchritte, (wBis - 1 - w) / kZyklusBreite);
        if (k > 0) {
            l += k * kZyklusSchritte;
            w += k * kZyklusBreite;
        }
    }
    einzeln(std::numeric_limits<int64_t>::max());
}

// ---------------------------------------------------------------- helpers

void CQPixel_Drk::DrkPixel(CQDrawSfmlDrawCollection* sammlung, int64_t x, int64_t y,
                           uint8_t farbIndex) {
    Pixel(sammlung, Zu32(x), Zu32(y), farbIndex, kSchwarz);
}

void CQPixel_Drk::Zwischen(CQDrawSfmlDrawCollection* sammlung, int64_t zeile, int64_t a,
                           int64_t b, uint8_t farbIndex) {
    if (a > b)
        std::swap(a, b);
    const int64_t von = std::max<int64_t>(a + 1, 0);
    const int64_t bis = std::min<int64_t>(b - 1, static_cast<int64_t>(FensterBreite()) - 1);
    if (von > bis || zeile < 0 || zeile >= FensterHoehe())
        return;
    Reihe(sammlung, static_cast<int32_t>(von), static_cast<int32_t>(zeile),
          static_cast<int32_t>(bis - von + 1), farbIndex, kSchwarz);
}

// ---------------------------------------------------------------- direction triangles

bool CQPixel_Drk::RichtungsDreiEckSenkrecht(CQDrawSfmlDrawCollection* sammlung,
                                            const int32_t& x, const int32_t& y,
                                            const int32_t& hoehe, const int32_t& richtung,
                                            const uint8_t& farbe, const uint8_t& fuellFarbe) {
    if (!GibFenster())
        return false;
    const MarkerRahmen r(*this, x, y, hoehe, farbe, fuellFarbe);
    const auto& [W, H, rand, fuell, ax, ay, h] = r;

    if (r.Innen(ax, ay))
        DrkPixel(sammlung, ax, ay, rand);

    // Only the steps whose row can be seen; the widening state is brought
    // forward to the first of them.
    const int64_t vz = (richtung == 1) ? 1 : -1;
    int64_t lVon = 1;
    int64_t lBis = h;
    if (vz > 0) {
        lVon = std::max<int64_t>(lVon, -ay);
        lBis = std::min<int64_t>(lBis, H - 1 - ay);
    } else {
        lVon = std::max<int64_t>(lVon, ay - (H - 1));
        lBis = std::min<int64_t>(lBis, ay);
    }
    if (lVon > lBis)
        return true;

    Verbreiterung v;
    v.Springe(lVon - 1, std::numeric_limits<int64_t>::max());
    while (v.l < lBis) {
        v.Schritt();
        const int64_t zeile = ay + vz * v.l;
        const int64_t xl = ax - v.w;
        const int64_t xr = ax + v.w;
        const int64_t el = Ersatz(xl, W);
        const int64_t er = Ersatz(xr, W);
        if (v.l == h && er - el >= 2) {
            // Base: one run in the outline colour, covering both edge pixels.
            Reihe(sammlung, static_cast<int32_t>(el), static_cast<int32_t>(zeile),
                  static_cast<int32_t>(er - el + 1), rand, kSchwarz);
            continue;
        }
        if (r.Innen(xl, zeile))
            DrkPixel(sammlung, xl, zeile, rand);
        if (r.Innen(xr, zeile))
            DrkPixel(sammlung, xr, zeile, rand);
        if (v.l < h && r.Fuellen())
            Zwischen(sammlung, zeile, el, er, fuell);
    }
    return true;
}

bool CQPixel_Drk::RichtungsDreiEckWaagrecht(CQDrawSfmlDrawCollection* sammlung,
                                            const int32_t& x, const int32_t& y,
                                            const int32_t& laenge, const int32_t& richtung,
                                            const uint8_t& farbe, const uint8_t& fuellFarbe) {
    if (!GibFenster())
        return false;
    const MarkerRahmen r(*this, x, y, laenge, farbe, fuellFarbe);
    const auto& [W, H, rand, fuell, ax, ay, h] = r;

    if (h < 1) {
        if (r.Innen(ax, ay))
            DrkPixel(sammlung, ax, ay, rand);
        return true;
    }
    const int64_t vz = (richtung == 2) ? -1 : 1;  // columns walk from the apex to the base
    const int64_t basis = ax + vz * h;
    const int64_t eb = Ersatz(basis, W);

    if (ay >= 0 && ay < H) {
        if (r.Innen(ax, ay))
            DrkPixel(sammlung, ax, ay, rand);
        if (r.Innen(basis, ay))
            DrkPixel(sammlung, basis, ay, rand);
        if (r.Fuellen())
            Zwischen(sammlung, ay, Ersatz(ax, W), eb, fuell);
    }

    // Half-widths whose rows y - w or y + w can be seen: one interval.
    int64_t wVon = 0;
    int64_t wBis = 0;
    if (ay < 0) {
        wVon = -ay;
        wBis = H - 1 - ay;
    } else if (ay >= H) {
        wVon = ay - (H - 1);
        wBis = ay;
    } else {
        wBis = std::max<int64_t>(ay, H - 1 - ay);
    }
    if (H <= 0)
        return true;

    Verbreiterung v;
    v.Springe(h, wVon);
    while (v.l < h) {
        const bool breiter = v.Schritt();
        if (v.w > wBis)
            break;
        if (v.w < wVon)
            continue;
        const int64_t spalte = ax + vz * v.l;
        const int64_t zeilen[2] = {ay - v.w, ay + v.w};
        for (int64_t zeile : zeilen) {
            if (zeile < 0 || zeile >= H)
                continue;
            if (r.Innen(spalte, zeile))
                DrkPixel(sammlung, spalte, zeile, rand);
            if (!breiter)
                continue;
            // A new pair of rows: the base pixel and the inside up to it.
            if (spalte != basis && r.Innen(basis, zeile))
                DrkPixel(sammlung, basis, zeile, rand);
            if (r.Fuellen())
                Zwischen(sammlung, zeile, Ersatz(spalte, W), eb, fuell);
        }
    }
    return true;
}

// ---------------------------------------------------------------- general triangles

bool CQPixel_Drk::DreiEck(CQDrawSfmlDrawCollection* sammlung, const int32_t& x1,
                          const int32_t& y1, const int32_t& x2, const int32_t& y2,
                          const int32_t& x3, const int32_t& y3, const uint8_t& farbe,
                          const uint8_t& fuellFarbe, const uint8_t& stil) {
    if (!GibFenster())
        return false;
    bool ergebnis = true;
    if (fuellFarbe >= 4)
        ergebnis = FuelleDreiEck(sammlung, x1, y1, x2, y2, x3, y3, fuellFarbe);
    if (farbe == fuellFarbe)
        return ergebnis;
    Linie(sammlung, nullptr, x1, y1, x2, y2, farbe, stil);
    Linie(sammlung, nullptr, x2, y2, x3, y3, farbe, stil);
    return Linie(sammlung, nullptr, x3, y3, x1, y1, farbe, stil);
}

bool CQPixel_Drk::FuelleDreiEck(CQDrawSfmlDrawCollection* sammlung, const int32_t& x1,
                                const int32_t& y1, const int32_t& x2, const int32_t& y2,
                                const int32_t& x3, const int32_t& y3,
                                const uint8_t& fuellFarbe) {
    if (!GibFenster())
        return false;
    struct Ecke {
        int32_t x = 0;
        int32_t y = 0;
    };
    const Ecke ecken[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
    auto gleich = [](const Ecke& a, const Ecke& b) { return a.x == b.x && a.y == b.y; };
    if (gleich(ecken[0], ecken[1]) || gleich(ecken[1], ecken[2]) || gleich(ecken[2], ecken[0]))
        return false;

    // Top corner: smallest row; on a tie corner 2 before 3 before 1.
    int oben = 1;
    for (int i : {2, 0})
        if (ecken[i].y < ecken[oben].y)
            oben = i;
    const Ecke& t = ecken[oben];
    const Ecke& b = ecken[(oben + 1) % 3];
    const Ecke& a = ecken[(oben + 2) % 3];
    const Ecke& unten = (b.y < a.y) ? a : b;
    const Ecke& mitte = (b.y < a.y) ? b : a;

    // The edges as the line level collects them unclipped, kept to the rows
    // that can be seen: corners far outside cannot cost a span per row.
    CQSpannListe lang, obere, untere;
    SichtbareSpannen(lang, t.x, t.y, unten.x, unten.y);
    SichtbareSpannen(obere, t.x, t.y, mitte.x, mitte.y);
    SichtbareSpannen(untere, mitte.x, mitte.y, unten.x, unten.y);

    // An edge of one row (fewer than 2 spans uncut) fills nothing.
    if (t.y != mitte.y)
        FuellePaare(sammlung, lang, obere, fuellFarbe);
    const bool ergebnis = mitte.y != unten.y;
    if (ergebnis)
        FuellePaare(sammlung, lang, untere, fuellFarbe);
    LeereSpannListe(lang);
    LeereSpannListe(obere);
    LeereSpannListe(untere);
    return ergebnis;
}

bool CQPixel_Drk::FuelleZwischenKanten(CQDrawSfmlDrawCollection* sammlung,
                                       const CQSpannListe& lang, const CQSpannListe& kurz,
                                       const uint8_t& farbe) {
    if (kurz.size() < 2)
        return false;
    FuellePaare(sammlung, lang, kurz, farbe);
    return true;
}

void CQPixel_Drk::FuellePaare(CQDrawSfmlDrawCollection* sammlung, const CQSpannListe& lang,
                              const CQSpannListe& kurz, uint8_t farbe) {
    if (kurz.empty() || lang.empty())
        return;
    const std::ptrdiff_t nK = static_cast<std::ptrdiff_t>(kurz.size());
    const std::ptrdiff_t nL = static_cast<std::ptrdiff_t>(lang.size());
    // Start index and step of each walk.
    std::ptrdiff_t k = 0, dk = 1, g = 0, dg = 1;
    if (kurz.front().Zeile == lang.front().Zeile) {
    } else if (kurz.back().Zeile == lang.back().Zeile) {
        k = nK - 1;
        dk = -1;
        g = nL - 1;
        dg = -1;
    } else if (kurz.front().Zeile == lang.back().Zeile) {
        g = nL - 1;
        dg = -1;
    } else {
        k = nK - 1;
        dk = -1;
    }
    // Until the short list is used up; a long list too short ends it as well.
    for (; k >= 0 && k < nK && g >= 0 && g < nL; k += dk, g += dg) {
        const CQSpanne& s = kurz[static_cast<std::size_t>(k)];
        const CQSpanne& r = lang[static_cast<std::size_t>(g)];
        int32_t erste = std::min({s.ErsteSpalte, s.LetzteSpalte, r.ErsteSpalte, r.LetzteSpalte});
        int32_t letzte = std::max({s.ErsteSpalte, s.LetzteSpalte, r.ErsteSpalte, r.LetzteSpalte});
        FuelleZeile(sammlung, s.Zeile, erste, letzte, farbe);
    }
}

bool CQPixel_Drk::FuelleZeile(CQDrawSfmlDrawCollection* sammlung, const int32_t& zeile,
                              int32_t& erste, int32_t& letzte, const uint8_t& farbe) {
    if (!GibFenster() || zeile < 0 || zeile >= FensterHoehe())
        return false;
    if (letzte < erste)
        std::swap(erste, letzte);
    erste = std::max(erste, 0);
    letzte = std::min(letzte, FensterBreite() - 1);
    if (letzte < erste)
        return false;
    Reihe(sammlung, erste, zeile, letzte - erste + 1, GibFarbIndex(farbe), kSchwarz);
    return true;
}

void CQPixel_Drk::SichtbareSpannen(CQSpannListe& spannen, int32_t x1, int32_t y1, int32_t x2,
                                   int32_t y2) const {
    const int64_t H = FensterHoehe();
    const int64_t dx = static_cast<int64_t>(x2) - x1;
    const int64_t dy = static_cast<int64_t>(y2) - y1;
    if (dy == 0) {  // one run
        if (y1 >= 0 && y1 < H)
            spannen.push_back(CQSpanne{y1, std::min(x1, x2), std::max(x1, x2)});
        return;
    }
    if (dx == 0) {  // one pixel per row, rows rising
        const int64_t von = std::max<int64_t>(std::min(y1, y2), 0);
        const int64_t bis = std::min<int64_t>(std::max(y1, y2), H - 1);
        for (int64_t z = von; z <= bis; ++z)
            spannen.push_back(CQSpanne{static_cast<int32_t>(z), x1, x1});
        return;
    }
    if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if (std::llabs(dy) > std::llabs(dx)) {
        // Steep: one pixel per row, rows rising, the column stepping.
        int64_t xa = x1, ya = y1, xb = x2, yb = y2;
        if (yb < ya) {
            std::swap(xa, xb);
            std::swap(ya, yb);
        }
        LinienSchritte s;
        s.D = yb - ya;
        s.ad = std::llabs(xb - xa);
        s.e0 = s.D / 2;
        const int64_t vz = xb > xa ? 1 : -1;
        const int64_t iVon = std::max<int64_t>(0, -ya);
        const int64_t iBis = std::min<int64_t>(s.D, H - 1 - ya);
        for (int64_t i = iVon; i <= iBis; ++i) {
            const int64_t spalte = xa + vz * std::min(s.Versatz(i), s.ad);
            spannen.push_back(CQSpanne{static_cast<int32_t>(ya + i), static_cast<int32_t>(spalte),
                                       static_cast<int32_t>(spalte)});
        }
        return;
    }
    // Flat: one span per row; row y1 + vz * k holds the columns of the steps
    // whose offset is k. A row reached only after the last column opens a
    // span one column beyond the end, as the line level does.
    LinienSchritte s;
    s.D = static_cast<int64_t>(x2) - x1;
    s.ad = std::llabs(static_cast<int64_t>(y2) - y1);
    s.e0 = s.D / 2;
    const int64_t vz = y2 > y1 ? 1 : -1;
    int64_t kVon = 0, kBis = s.ad;
    if (vz > 0) {
        kVon = std::max<int64_t>(kVon, -static_cast<int64_t>(y1));
        kBis = std::min<int64_t>(kBis, H - 1 - y1);
    } else {
        kVon = std::max<int64_t>(kVon, y1 - (H - 1));
        kBis = std::min<int64_t>(kBis, y1);
    }
    for (int64_t k = kVon; k <= kBis; ++k) {
        const int64_t iErst = s.ErsterSchritt(k);
        const int64_t iLetzt = (k < s.ad) ? s.ErsterSchritt(k + 1) - 1 : s.D + 1;
        const int64_t erste = x1 + iErst;
        const int64_t letzte = std::max(erste, x1 + std::min(iLetzt, s.D));
        spannen.push_back(CQSpanne{static_cast<int32_t>(y1 + vz * k), Zu32(erste), Zu32(letzte)});
    }
}
