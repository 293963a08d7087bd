#include "draw/CQPixel_Eli.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <SFML/Graphics/Color.hpp>

#include "base/CQPunkt.h"
#include "base/Geometrie.h"

namespace {
// Symbols further out than this cannot reach the window; their anchors would
// only saturate.
constexpr double kFern = 1073741824.0;  // 2^30

const sf::Color kSchwarz(0, 0, 0, 255);  // direct colour, unused with an index

// Dash counter of one quadrant: a pixel is drawn while the counter lies in
// 0 ... dash, after which it restarts at -gap.
struct KreisStrich {
    int64_t Strich = 0;
    int64_t Luecke = 0;
    int64_t Wert = 0;

    bool Schritt() {
        const bool zeichnen = Wert >= 0 && Wert <= Strich;
        if (++Wert > Strich)
            Wert = -Luecke;
        return zeichnen;
    }
    // n steps at once: the counter runs in a cycle of dash + gap + 1.
    void Vor(int64_t n) {
        const int64_t periode = Strich + Luecke + 1;
        Wert = -Luecke + (Wert + Luecke + n) % periode;
    }
};

struct ZeilenBereich {
    int64_t von = 0;
    int64_t bis = -1;  // empty when bis < von
};

}  // namespace

int64_t CQPixel_Eli::HalbeBreite(int64_t i, int64_t r) const {
    if (i <= 0)
        return r;
    if (i >= r)
        return 0;  // the cap row
    const double faktor = static_cast<double>(KreisRadius) / static_cast<double>(r);
    const int64_t k = ZuGanz<int64_t>(static_cast<double>(i) * faktor);
    const double v = GibKreisBreite(k + 1) / faktor;
    int64_t w = ZuGanz<int64_t>(v);
    if (v - static_cast<double>(w) > 0.5)
        ++w;  // exactly 0.5 rounds down
    return w;
}

bool CQPixel_Eli::Kreis(CQDrawSfmlDrawCollection* sammlung, const CQPkt& mitte,
                        const int32_t& radius, const uint8_t& farbe) {
    if (!GibFenster())
        return false;
    if (UmschliesstFenster(mitte.ix, mitte.iy, radius))
        return true;
    return ZeichneKreis(sammlung, mitte.ix, mitte.iy, radius, farbe);
}

bool CQPixel_Eli::KreisMitStil(CQDrawSfmlDrawCollection* sammlung, const CQPkt& mitte,
                               const int32_t& radius, const uint8_t& farbe,
                               const uint8_t& stil) {
    if (!GibFenster())
        return false;
    if (UmschliesstFenster(mitte.ix, mitte.iy, radius))
        return true;
    return ZeichneKreisMitStil(sammlung, mitte.ix, mitte.iy, radius, farbe, stil);
}

bool CQPixel_Eli::KreisGefuellt(CQDrawSfmlDrawCollection* sammlung, const CQPkt& mitte,
                                const int32_t& radius, const uint8_t& farbe,
                                const uint8_t& fuellFarbe) {
    if (!GibFenster())
        return false;
    // A real fill covers the window even when the outline cannot be seen.
    if (fuellFarbe <= 3 && UmschliesstFenster(mitte.ix, mitte.iy, radius))
        return true;
    return ZeichneKreisGefuellt(sammlung, mitte.ix, mitte.iy, radius, farbe, fuellFarbe);
}

bool CQPixel_Eli::ZeichneKreis(CQDrawSfmlDrawCollection* sammlung, const int32_t& cx,
                               const int32_t& cy, const int32_t& radius, const uint8_t& farbe) {
    return Rastere(sammlung, cx, cy, radius, farbe, 0, 0, KreisArt::Voll);
}

bool CQPixel_Eli::ZeichneKreisMitStil(CQDrawSfmlDrawCollection* sammlung, const int32_t& cx,
                                      const int32_t& cy, const int32_t& radius,
                                      const uint8_t& farbe, const uint8_t& stil) {
    return Rastere(sammlung, cx, cy, radius, farbe, stil, 0, KreisArt::Gestrichelt);
}

bool CQPixel_Eli::ZeichneKreisGefuellt(CQDrawSfmlDrawCollection* sammlung, const int32_t& cx,
                                       const int32_t& cy, const int32_t& radius,
                                       const uint8_t& farbe, const uint8_t& fuellFarbe) {
    return Rastere(sammlung, cx, cy, radius, farbe, 0, fuellFarbe, KreisArt::Gefuellt);
}

bool CQPixel_Eli::Rastere(CQDrawSfmlDrawCollection* sammlung, int64_t cx, int64_t cy, int64_t r,
                          uint8_t farbe, uint8_t stil, uint8_t fuellFarbe, KreisArt art) {
    if (!GibFenster())
        return false;
    // 64 bits throughout: centre and radius may each be near the 32-bit ends.
    const int64_t breite = FensterBreite();
    const int64_t hoehe = FensterHoehe();
    if (r < 1 || cx + r < 0 || cx - r >= breite || cy + r < 0 || cy - r >= hoehe)
        return false;

    const int32_t index = GibFarbIndex(farbe);
    const int32_t fuellIndex = GibFarbIndex(fuellFarbe);
    const bool fuellen = art == KreisArt::Gefuellt && fuellFarbe > 3;  // 0 ... 3: no fill

    auto punkt = [&](int64_t x, int64_t y) {
        if (x >= 0 && x < breite)
            Pixel(sammlung, static_cast<int32_t>(x), static_cast<int32_t>(y), index, kSchwarz);
    };
    // Only the columns inside the window: at high zoom a run can be far
    // longer than the window is wide.
    auto lauf = [&](int64_t von, int64_t bis, int64_t y, int32_t farbIndex) {
        von = std::max<int64_t>(von, 0);
        bis = std::min<int64_t>(bis, breite - 1);
        if (von <= bis)
            Reihe(sammlung, static_cast<int32_t>(von), static_cast<int32_t>(y),
                  static_cast<int32_t>(bis - von + 1), farbIndex, kSchwarz);
    };
    // Dashed quadrants: the walked part of a gap run is its part from column 0
    // on; the pixels of a run that starts left of the window and ends right of
    // it are walked up to its end, so the counter steps over them unseen.
    auto linksLaufen = [&](KreisStrich& z, int64_t a, int64_t b, int64_t rand, int64_t y) {
        for (int64_t x = std::max<int64_t>(a, 0); x <= std::min<int64_t>(b, breite - 1); ++x)
            if (z.Schritt())
                Pixel(sammlung, static_cast<int32_t>(x), static_cast<int32_t>(y), index,
                      kSchwarz);
        if (a < 0 && b >= breite)
            z.Vor(b - (breite - 1));
        if (z.Schritt())
            punkt(rand, y);
    };
    auto rechtsLaufen = [&](KreisStrich& z, int64_t a, int64_t b, int64_t rand, int64_t y) {
        if (a < 0 && b >= breite)
            z.Vor(b - (breite - 1));
        for (int64_t x = std::min<int64_t>(b, breite - 1); x >= std::max<int64_t>(a, 0); --x)
            if (z.Schritt())
                Pixel(sammlung, static_cast<int32_t>(x), static_cast<int32_t>(y), index,
                      kSchwarz);
        if (z.Schritt())
            punkt(rand, y);
    };

    if (art != KreisArt::Gestrichelt && cy >= 0 && cy < hoehe) {
        punkt(cx - r, cy);
        punkt(cx + r, cy);
        if (fuellen)
            lauf(cx - r + 1, cx + r - 1, cy, fuellIndex);
    }

    int32_t strich = 0;
    int32_t luecke = 0;
    GibStrichMuster(stil, strich, luecke);
    // Upper left, upper right, lower left, lower right.
    KreisStrich zaehler[4];
    for (KreisStrich& z : zaehler)
        z = KreisStrich{strich, luecke, -(luecke / 2)};

    // Rows i = 1 ... r whose upper row cy - i or lower row cy + i lies in the
    // window; the others are skipped, so a huge circle costs at most two
    // window heights of rows.
    ZeilenBereich bereiche[2] = {
        {std::max<int64_t>(1, cy - hoehe + 1), std::min<int64_t>(r, cy)},
        {std::max<int64_t>(1, -cy), std::min<int64_t>(r, hoehe - 1 - cy)}};
    if (bereiche[1].von < bereiche[0].von)
        std::swap(bereiche[0], bereiche[1]);
    if (bereiche[0].bis >= bereiche[0].von && bereiche[1].bis >= bereiche[1].von &&
        bereiche[1].von <= bereiche[0].bis + 1) {
        bereiche[0].bis = std::max(bereiche[0].bis, bereiche[1].bis);
        bereiche[1] = ZeilenBereich{};
    }

    int64_t zuletzt = 0;  // last row stepped through; 0 is the centre row
    for (const ZeilenBereich& bereich : bereiche) {
        if (bereich.bis < bereich.von)
            continue;
        // The gap runs join to the previous row's boundary columns.
        int64_t pL = cx - HalbeBreite(bereich.von - 1, r);
        int64_t pR = cx + HalbeBreite(bereich.von - 1, r);
        if (bereich.von - 1 > zuletzt)
            for (KreisStrich& z : zaehler)
                z.Wert = 0;  // the skipped rows lay outside the window
        for (int64_t i = bereich.von; i <= bereich.bis; ++i) {
            const int64_t w = HalbeBreite(i, r);
            const int64_t L = cx - w;
            const int64_t R = cx + w;
            const int64_t zeilen[2] = {cy - i, cy + i};
            for (int seite = 0; seite < 2; ++seite) {
                const int64_t y = zeilen[seite];
                const bool sichtbar = y >= 0 && y < hoehe;
                if (art == KreisArt::Gestrichelt) {
                    KreisStrich& zl = zaehler[2 * seite];
                    KreisStrich& zr = zaehler[2 * seite + 1];
                    if (!sichtbar) {
                        zl.Wert = 0;
                        zr.Wert = 0;
                        continue;
                    }
                    linksLaufen(zl, pL + 1, L - 1, L, y);
                    rechtsLaufen(zr, R + 1, pR - 1, R, y);
                    continue;
                }
                if (!sichtbar)
                    continue;
                punkt(L, y);
                lauf(pL + 1, L - 1, y, index);
                punkt(R, y);
                lauf(R + 1, pR - 1, y, index);
                if (fuellen)
                    lauf(L + 1, R - 1, y, fuellIndex);
            }
            pL = L;
            pR = R;
            zuletzt = i;
        }
    }
    return true;
}

bool CQPixel_Eli::EllipseBrennPunkt(CQDrawSfmlDrawCollection* sammlung, const CQPkt& brennPunkt,
                                    const double& a, const double& b, const double& c,
                                    const double& drehung, const int32_t& anzahl,
                                    const int32_t& art, const uint8_t& farbe) {
    return EllipsenRing(sammlung, brennPunkt, a, b, c, drehung, anzahl, art, farbe, true);
}

bool CQPixel_Eli::EllipseMittelPunkt(CQDrawSfmlDrawCollection* sammlung, const CQPkt& mitte,
                                     const double& a, const double& b, const double& c,
                                     const double& drehung, const int32_t& anzahl,
                                     const int32_t& art, const uint8_t& farbe) {
    return EllipsenRing(sammlung, mitte, a, b, c, drehung, anzahl, art, farbe, false);
}

bool CQPixel_Eli::EllipsenRing(CQDrawSfmlDrawCollection* sammlung, const CQPkt& punkt, double a,
                               double b, double c, double drehung, int32_t anzahl, int32_t art,
                               uint8_t farbe, bool umBrennPunkt) {
    if (!GibFenster())
        return false;
    // A count of 0 or less has no step that goes round the ring.
    if (anzahl <= 0)
        return true;
    const int32_t n = std::min(anzahl, MaxRingSymbole);
    const double schritt = kZweiPi / n;
    const double e = c / a;
    const double b2 = b * b;
    CQPunkt ort;
    for (int32_t j = 0; j < n; ++j) {
        const double theta = j * schritt;
        const double k = e * std::cos(theta);
        const double rho = umBrennPunkt ? (b2 / a) / (1.0 + k) : std::sqrt(b2 / (1.0 - k * k));
        const double x = punkt.x + rho * CosExakt(theta + drehung);
        const double y = punkt.y + rho * SinExakt(theta + drehung);
        // Points that are not finite (an open orbit, a = 0) are not placed,
        // NaN would round to pixel 0; nor are points beyond any window.
        if (!(std::fabs(x) <= kFern) || !(std::fabs(y) <= kFern))
            continue;
        ort.Setze(x, y);
        if (art == 1)
            Symbol(sammlung, art, ort, farbe);
        else
            ZeichneSymbol(sammlung, art, ort.ix, ort.iy, farbe);
    }
    return true;
}
