#include "draw/CQPixel_Sek.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <SFML/Graphics/Color.hpp>

#include "base/Geometrie.h"

namespace {

const sf::Color kSchwarz(0, 0, 0, 255);  // direct colour, unused with an index

// Widening schedule of the sloped sides: one pixel every second row plus one
// at the start of each period of 7 or 5 rows, about 1 / sqrt(3) per row.
struct SeitenPlan {
    int64_t s = -1;  // step within the period
    int64_t P = 5;   // period length
    int64_t u = 2;   // period counter
    int64_t p = 0;   // pair counter

    // One row; true when the sides move out by a pixel.
    bool Schritt() {
        ++s;
        if (s % P != 0) {
            const int64_t q = p;
            ++p;
            if (q % 2 != 0) {
                p = 0;
                return true;
            }
            return false;
        }
        s = 0;
        ++u;
        if (u % 4 != 0) {
            P = 7;
            if (u % 19 == 0) {
                u = 4;
                P = 5;
            }
        } else {
            P = 5;
        }
        p = 0;
        return true;
    }

    // From the first period with u = 4 on (row 8) the schedule repeats every
    // 97 rows (eleven periods of 7, four of 5) with 56 widenings.
    static constexpr int64_t kZyklusZeilen = 97;
    static constexpr int64_t kZyklusWeiten = 56;
    bool AmZyklusAnfang() const { return s == 0 && u == 4 && p == 0; }

    // n rows at once; the number of widenings.
    int64_t Ueberspringe(int64_t n) {
        int64_t weiten = 0;
        while (n > 0 && !AmZyklusAnfang()) {
            weiten += Schritt() ? 1 : 0;
            --n;
        }
        const int64_t zyklen = n / kZyklusZeilen;
        weiten += zyklen * kZyklusWeiten;
        n -= zyklen * kZyklusZeilen;
        for (; n > 0; --n)
            weiten += Schritt() ? 1 : 0;
        return weiten;
    }
};

}  // namespace

bool CQPixel_Sek::SechsEck(CQDrawSfmlDrawCollection* sammlung, const int32_t& x,
                           const int32_t& y, const int32_t& r, const uint8_t& farbe,
                           const uint8_t& fuellFarbe) {
    if (!GibFenster())
        return false;
    if (r < 0)
        return true;
    const int64_t breite = FensterBreite();
    const int64_t hoehe = FensterHoehe();
    const int32_t rand = GibFarbIndex(farbe);
    const int32_t fuell = GibFarbIndex(fuellFarbe);
    const bool fuellen = fuell > 3;

    // Half-width of the flat edges, r / sqrt(3), rounded up above .495.
    const double c = static_cast<double>(r) * 0.57735;
    const double boden = std::floor(c);
    const int64_t f = ZuGanz<int64_t>(boden) + (c - boden > 0.495 ? 1 : 0);
    const int64_t mx = x;
    const int64_t my = y;
    const int64_t rr = r;
    int64_t links = mx - f;
    int64_t rechts = mx + f;

    const auto lauf = [&](int64_t zeile, int64_t von, int64_t bis, int32_t index) {
        von = std::max<int64_t>(von, 0);
        bis = std::min<int64_t>(bis, breite - 1);
        if (zeile < 0 || zeile >= hoehe || von > bis)
            return;
        Reihe(sammlung, static_cast<int32_t>(von), static_cast<int32_t>(zeile),
              static_cast<int32_t>(bis - von + 1), index, kSchwarz);
    };
    const auto seitenZeile = [&](int64_t zeile) {
        if (zeile < 0 || zeile >= hoehe)
            return;
        const int32_t z = static_cast<int32_t>(zeile);
        if (links >= 0 && links < breite)
            Pixel(sammlung, static_cast<int32_t>(links), z, rand, kSchwarz);
        if (rechts >= 0 && rechts < breite)
            Pixel(sammlung, static_cast<int32_t>(rechts), z, rand, kSchwarz);
        if (fuellen)
            lauf(zeile, links + 1, rechts - 1, fuell);
    };

    lauf(my - rr, links, rechts, rand);
    if (r == 0)
        return true;  // both flat edges are the centre row
    lauf(my + rr, links, rechts, rand);

    // Row pair k: top-side row y - r + k and bottom-side row y + r - k. Only
    // the k whose rows lie in the window are walked; the schedule skips the
    // others, so a huge hexagon costs no more than the window's rows.
    struct Bereich {
        int64_t von = 0;
        int64_t bis = -1;
    };
    Bereich oberhalb{std::max<int64_t>(1, rr - my), std::min<int64_t>(rr, rr - my + hoehe - 1)};
    Bereich unterhalb{std::max<int64_t>(1, my + rr - hoehe + 1),
                      std::min<int64_t>(rr, my + rr)};
    if (unterhalb.von < oberhalb.von)
        std::swap(oberhalb, unterhalb);
    Bereich bereiche[2] = {oberhalb, unterhalb};
    if (bereiche[0].von <= bereiche[0].bis && bereiche[1].von <= bereiche[1].bis &&
        bereiche[1].von <= bereiche[0].bis + 1) {  // overlapping or adjacent: one range
        bereiche[0].bis = std::max(bereiche[0].bis, bereiche[1].bis);
        bereiche[1] = Bereich{};
    }

    SeitenPlan plan;
    int64_t k = 0;  // rows of the schedule done
    for (const Bereich& b : bereiche) {
        if (b.von > b.bis)
            continue;
        const int64_t weiten = plan.Ueberspringe(b.von - 1 - k);
        links -= weiten;
        rechts += weiten;
        for (k = b.von; k <= b.bis; ++k) {
            if (plan.Schritt()) {
                --links;
                ++rechts;
            }
            seitenZeile(my - rr + k);
            if (k < rr)
                seitenZeile(my + rr - k);
        }
        k = b.bis;
    }
    return true;
}
