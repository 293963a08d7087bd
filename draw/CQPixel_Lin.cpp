/*
 * Turns a pair of end points into window pixels or into a list of row spans. Linie sorts the line
 * into one of four kinds, orders its ends and, unless spans are being collected, has KlippeLinie
 * cut it to the window before ZeichneLinie draws it. ZeichneLinie stores the palette index in
 * uAktFarbIndex, which the drawing helpers read later, so it has to run before them. Level and
 * upright lines are handled there directly, while sloped ones go through the template Schritte, an
 * integer error-term stepping shared by flat and steep lines. Dashes are decided by a counter or,
 * on level lines, by a loop over whole dashes.
 */
#include "draw/CQPixel_Lin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <SFML/Graphics/Color.hpp>

#include "base/Geometrie.h"

namespace {

// Passed to Pixel and Reihe as the direct colour, which they use for a negative palette index
// only.
const sf::Color kSchwarz(0, 0, 0, 255);

// A row or column number as stored in a span; saturates.
int32_t Zu32(int64_t wert) {
    // The clamp comes before the cast, so a 64-bit value outside the 32-bit range ends at the
    // nearest limit instead of wrapping round.
    return static_cast<int32_t>(std::clamp<int64_t>(wert, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Truncation toward zero, held inside a range where the clipping sums cannot
// overflow (a nearly flat line far outside gives offsets beyond 64 bits).
int64_t Ganz(double wert) {
    // One offset of this size plus a 32-bit coordinate stays below the 64-bit limit of about
    // 9.2e18.
    constexpr double kGrenze = 4.0e18;
    return ZuGanz<int64_t>(std::clamp(wert, -kGrenze, kGrenze));
}

// The dash counter: starts at -gap, a pixel is drawn while it is 0 or more,
// after dash drawn pixels it restarts at -gap.
struct StrichZaehler {
    int32_t Strich = 0;
    int32_t Luecke = 0;
    int32_t Wert = 0;
    StrichZaehler(int32_t strich, int32_t luecke) : Strich(strich), Luecke(luecke), Wert(-luecke) {}
    bool Zeichnen() const { return Wert >= 0; }
    void Weiter() {
        // With dash 2 and gap 3 the values run -3, -2, -1, 0, 1 and back to -3: three pixels left
        // out, two drawn. With (0, 0) the value returns to 0 after each step, so nothing is left
        // out.
        if (++Wert >= Strich)
            Wert = -Luecke;
    }
};

// The stepping of a flat (x1 <= x2) or steep (y1 <= y2) line, spans or
// pixels: strich > 0 dashed, the counter deciding which pixels are drawn,
// no spans.
template <bool steil, class Pixel>
void Schritte(CQSpannListe* spannen, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int32_t strich,
              int32_t luecke, Pixel&& pixel) {
    if (strich > 0)
        spannen = nullptr;
    // A solid line's counter (0, 0) draws every pixel.
    StrichZaehler zaehler(strich, luecke);
    // a: the axis stepped one by one (columns of a flat line, rows of a
    // steep one); b: the other, moved by the error term.
    auto spalte = [](int64_t a, int64_t b) { return steil ? b : a; };
    // These two map the stepping axes back to column and row, so the loop below needs no separate
    // code for steep lines when it draws pixels.
    auto zeile = [](int64_t a, int64_t b) { return steil ? a : b; };
    const int64_t a1 = steil ? y1 : x1;
    const int64_t a2 = steil ? y2 : x2;
    const int64_t b1 = steil ? x1 : y1;
    const int64_t b2 = steil ? x2 : y2;
    const int64_t da = a2 - a1;
    const int64_t db = b2 - b1;
    // Starting at half of da centres the steps of b. From (0,0) to (4,2), da is 4, db is 2 and e
    // starts at 2; it exceeds 4 after columns 1 and 3, which gives the pixels (0,0), (1,0), (2,1),
    // (3,1), (4,2).
    int64_t e = db <= 0 ? -(da / 2) : da / 2;
    int64_t b = b1;
    // A flat line grows its span along the row; a steep one has a span a row.
    if (!steil && spannen)
        spannen->push_back(CQSpanne{Zu32(b1), Zu32(a1), Zu32(a1)});
    for (int64_t a = a1; a <= a2; ++a) {
        if (spannen) {
            if (steil)
                spannen->push_back(CQSpanne{Zu32(a), Zu32(b), Zu32(b)});
            else
                spannen->back().LetzteSpalte = Zu32(a);
        } else {
            if (zaehler.Zeichnen())
                pixel(spalte(a, b), zeile(a, b));
            // The counter moves on for skipped pixels too; otherwise it would never leave the gap.
            zaehler.Weiter();
        }
        e += db;
        const int64_t vorher = b;
        if (db > 0 && e > da) {
            e -= da;
            // The loop adds db once more after the last pixel. From (0,0) to (2,2) that third
            // addition would carry b to 3; the test holds it at b2.
            if (b < b2)
                ++b;
        }
        // Mirror image for falling b: e and its threshold are negative. For db = 0 the error stays
        // at -(da / 2) and b never moves.
        if (db <= 0 && e < -da) {
            e += da;
            if (b > b2)
                --b;
        }
        // A row change ends the current span. The new one opens at the following column and is
        // widened as the loop goes on: (0,0) to (4,2) gives row 0 with columns 0 to 1, row 1 with
        // 2 to 3 and row 2 with 4.
        if (!steil && spannen && b != vorher)
            spannen->push_back(CQSpanne{Zu32(b), Zu32(a + 1), Zu32(a + 1)});
    }
    // b moves at most once per step of a, so a piece with |db| above da + 1 ends short of b2. With
    // da = 0 and db = 2 the loop makes one pixel, and the end point is added here.
    if (b != b2) {
        if (spannen)
            spannen->push_back(CQSpanne{Zu32(y2), Zu32(x2), Zu32(x2)});
        else if (zaehler.Zeichnen())
            pixel(x2, y2);
    }
}

}  // namespace

// Unlisted styles, 7 for example, get 10 and 10. A new style needs a dash of at least 1: Schritte
// takes 0 as solid, and the dashed level line in ZeichneLinie advances by dash plus gap, so a sum
// of 0 would loop forever.
void CQPixel_Lin::GibStrichMuster(const uint8_t& stil, int32_t& strich, int32_t& luecke) {
    switch (stil) {
    case 0: strich = 0; luecke = 0; break;
    case 1: strich = 1; luecke = 3; break;
    case 2: strich = 2; luecke = 3; break;
    case 3: strich = 3; luecke = 7; break;
    case 4: strich = 4; luecke = 6; break;
    case 5: strich = 5; luecke = 11; break;
    case 6:
    case 8: strich = 8; luecke = 12; break;
    case 16: strich = 16; luecke = 22; break;
    case 32: strich = 32; luecke = 40; break;
    default: strich = 10; luecke = 10; break;
    }
}

// The vector keeps its capacity, so a list that is filled again can reuse its memory.
void CQPixel_Lin::LeereSpannListe(CQSpannListe& spannen) {
    spannen.clear();
}

// Pixel does not clip, so whatever reaches this point has to be clipped already.
void CQPixel_Lin::LinienPixel(CQDrawSfmlDrawCollection* sammlung, int64_t x, int64_t y) {
    Pixel(sammlung, Zu32(x), Zu32(y), static_cast<int32_t>(uAktFarbIndex), kSchwarz);
}

bool CQPixel_Lin::Linie(CQDrawSfmlDrawCollection* sammlung, CQSpannListe* spannen,
                        const int32_t& x1, const int32_t& y1, const int32_t& x2,
                        const int32_t& y2, const uint8_t& farbe, const uint8_t& stil) {
    if (!GibFenster())
        return false;
    int32_t ax = x1, ay = y1, bx = x2, by = y2;
    // The difference of two 32-bit coordinates can need 33 bits, hence the widening before the
    // subtraction.
    const int64_t dx = static_cast<int64_t>(bx) - ax;
    const int64_t dy = static_cast<int64_t>(by) - ay;
    uint8_t art = ArtWaagerecht;
    double steigung = 1.0;
    if (dy == 0) {
        art = ArtWaagerecht;
    } else if (dx == 0) {
        art = ArtSenkrecht;
    } else {
        // Swapping the ends changes the sign of both dx and dy, so the slope stays valid after the
        // exchange below. From (5,0) to (1,8) it is 8 / -4 = -2, a steep line. The 1.0 set above
        // for level and upright lines is not read by KlippeLinie.
        steigung = static_cast<double>(dy) / static_cast<double>(dx);
        art = (std::llabs(dy) <= std::llabs(dx)) ? ArtFlach : ArtSteil;
    }
    // Upright lines are ordered by row, all others by column. KlippeLinie relies on this order; a
    // steep line is turned to rising rows later, in ZeichneLinie.
    const bool tauschen = (art == ArtSenkrecht) ? (by < ay) : (bx < ax);
    if (tauschen) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    // Whatever is drawn is clipped first; only span collection (style 0)
    // sees the whole line. A dashed line given a span list draws pixels.
    if (!spannen || stil != 0) {
        if (!KlippeLinie(art, ax, ay, bx, by, steigung, 0, 0, FensterBreite(), FensterHoehe()))
            return false;
    }
    return ZeichneLinie(sammlung, spannen, art, ax, ay, bx, by, farbe, stil);
}

// Expects ordered ends, and for sloped kinds a slope other than 0, since it divides by it. An
// early false leaves the points untouched, but a false found after a move still writes the moved
// points back.
bool CQPixel_Lin::KlippeLinie(const uint8_t& art, int32_t& x1, int32_t& y1, int32_t& x2,
                              int32_t& y2, const double& steigung, const int32_t& links,
                              const int32_t& oben, const int32_t& breite,
                              const int32_t& hoehe) {
    const int64_t L = links;
    const int64_t T = oben;
    // breite and hoehe act as exclusive right and lower bounds, not as lengths counted from links
    // and oben.
    const int64_t R = static_cast<int64_t>(breite) - 1;
    const int64_t B = static_cast<int64_t>(hoehe) - 1;
    // The std::clamp calls at the end also need L <= R and T <= B, which this test guarantees.
    if (R < L || B < T)
        return false;  // empty rectangle: nothing can be seen

    if (art == ArtWaagerecht) {
        if (y1 < T || y1 > B || x2 < L || x1 > R)
            return false;
        x1 = static_cast<int32_t>(std::max<int64_t>(x1, L));
        x2 = static_cast<int32_t>(std::min<int64_t>(x2, R));
        return true;
    }
    if (art == ArtSenkrecht) {
        if (x1 < L || x1 > R || y2 < T || y1 > B)
            return false;
        y1 = static_cast<int32_t>(std::max<int64_t>(y1, T));
        y2 = static_cast<int32_t>(std::min<int64_t>(y2, B));
        return true;
    }
    if (art != ArtFlach && art != ArtSteil)
        return false;

    auto innen = [&](int64_t x, int64_t y) { return x >= L && x <= R && y >= T && y <= B; };
    int64_t a = x1, b = y1, c = x2, d = y2;  // 64 bits: offsets far outside do not overflow
    if (innen(a, b) && innen(c, d))
        return true;
    const double m = steigung;
    bool bewegt = false;
    bool ergebnis = true;
    // With a negative slope the left end (a, b) has the larger row, so it can leave through the
    // bottom or left edge and the right end (c, d) through the top or right edge.
    if (m < 0) {
        if (c < L || d > B || a > R || b < T)
            return false;
        if (b > B) {
            // Dividing by the negative slope makes this subtraction move a to the right. For
            // (10,120) to (60,20) and B = 99, 21 / -2 is cut to -10, so the start becomes (20,99).
            a = a - Ganz(static_cast<double>(b - B) / m);
            b = B;
            bewegt = true;
        }
        if (a < L) {
            b = b + Ganz(static_cast<double>(L - a) * m);
            a = L;
            bewegt = true;
        }
        // The start now satisfies b <= B and a >= L. If it also passes this test it lies inside,
        // so the other end needs no further rejection.
        if (a > R || b < T) {
            ergebnis = false;
        } else if (!innen(c, d)) {
            if (c > R) {
                d = d - Ganz(static_cast<double>(c - R) * m);
                c = R;
                bewegt = true;
            }
            if (d < T) {
                c = c + Ganz(static_cast<double>(T - d) / m);
                d = T;
                bewegt = true;
            }
        }
    } else {
        if (c < L || d < T || a > R || b > B)
            return false;
        // Both ends run downwards to the right here, so the start is checked against left and top,
        // the end against bottom and right. For (-10,5) with slope 0.5 and L = 0 the start becomes
        // (0,10).
        if (a < L) {
            b = b + Ganz(static_cast<double>(L - a) * m);
            a = L;
            bewegt = true;
        }
        if (b < T) {
            a = a + Ganz(static_cast<double>(T - b) / m);
            b = T;
            bewegt = true;
        }
        if (a > R || b > B) {
            ergebnis = false;
        } else if (!innen(c, d)) {
            if (d > B) {
                c = c - Ganz(static_cast<double>(d - B) / m);
                d = B;
                bewegt = true;
            }
            if (c > R) {
                d = d - Ganz(static_cast<double>(c - R) * m);
                c = R;
                bewegt = true;
            }
        }
    }
    if (bewegt) {
        // Ganz cuts off fractions, so a moved point can miss the edge slightly; the clamp puts it
        // back and keeps the narrowing casts in range.
        x1 = static_cast<int32_t>(std::clamp(a, L, R));
        x2 = static_cast<int32_t>(std::clamp(c, L, R));
        y1 = static_cast<int32_t>(std::clamp(b, T, B));
        y2 = static_cast<int32_t>(std::clamp(d, T, B));
    }
    return ergebnis;
}

bool CQPixel_Lin::ZeichneLinie(CQDrawSfmlDrawCollection* sammlung, CQSpannListe* spannen,
                               const uint8_t& art, const int32_t& x1, const int32_t& y1,
                               const int32_t& x2, const int32_t& y2, const uint8_t& farbe,
                               const uint8_t& stil) {
    if (!GibFenster() || art < ArtWaagerecht || art > ArtSteil)
        return false;
    // Set before any branch, because LinienPixel and the Reihe call take their colour from this
    // member.
    uAktFarbIndex = GibFarbIndex(farbe);
    int32_t strich = 0, luecke = 0;
    GibStrichMuster(stil, strich, luecke);
    const bool gestrichelt = stil != 0;
    // Spans only for solid lines; a dashed line leaves the list alone.
    CQSpannListe* liste = gestrichelt ? nullptr : spannen;

    switch (art) {
    case ArtWaagerecht:
        if (!gestrichelt) {
            if (liste) {
                liste->push_back(CQSpanne{y1, x1, x2});
            } else {
                // The run shows no column left of 0; starting there keeps its
                // count inside 32 bits.
                const int64_t von = std::max<int64_t>(x1, 0);
                const int64_t anzahl = static_cast<int64_t>(x2) - von + 1;
                // A run ending left of column 0 gives a count of 0 or less and is dropped; columns
                // -5 to 3 become start 0 and count 4.
                if (anzahl > 0)
                    Reihe(sammlung, static_cast<int32_t>(von), y1, Zu32(anzahl),
                          static_cast<int32_t>(uAktFarbIndex), kSchwarz);
            }
        } else {
            // The pattern opens with a gap: style 1 (dash 1, gap 3) from column 0 draws columns 3,
            // 7, 11 and so on.
            for (int64_t start = static_cast<int64_t>(x1) + luecke; start < x2;
                 start += strich + luecke)
                for (int64_t x = start; x < start + strich; ++x)
                    LinienPixel(sammlung, x, y1);
        }
        return true;
    case ArtSenkrecht: {
        // Counting starts at the y1 passed in, so on a clipped line the pattern begins at the
        // window edge, not at the original end.
        StrichZaehler zaehler(strich, luecke);  // solid: (0, 0), every pixel
        for (int64_t y = y1; y <= y2; ++y) {
            if (liste) {
                liste->push_back(CQSpanne{Zu32(y), x1, x1});
            } else {
                if (zaehler.Zeichnen())
                    LinienPixel(sammlung, x1, y);
                zaehler.Weiter();
            }
        }
        return true;
    }
    case ArtFlach:
        if (!gestrichelt)
            return ZeichneFlacheLinie(sammlung, liste, x1, y1, x2, y2);
        FlachSchritte(sammlung, nullptr, x1, y1, x2, y2, strich, luecke);
        return true;
    default: {  // ArtSteil: rows rising
        // Linie ordered the ends by column, so a steep line with negative slope arrives with
        // falling rows. (1,8) to (5,0) is passed on as (5,0) to (1,8); Schritte would run no step
        // if the first row were the larger.
        const bool tauschen = y2 < y1;
        const int32_t& xa = tauschen ? x2 : x1;
        const int32_t& ya = tauschen ? y2 : y1;
        const int32_t& xb = tauschen ? x1 : x2;
        const int32_t& yb = tauschen ? y1 : y2;
        if (!gestrichelt)
            return ZeichneSteileLinie(sammlung, liste, xa, ya, xb, yb);
        return ZeichneSteileLinieMitStil(sammlung, stil, xa, ya, xb, yb);
    }
    }
}

bool CQPixel_Lin::ZeichneFlacheLinie(CQDrawSfmlDrawCollection* sammlung, CQSpannListe* spannen,
                                     const int32_t& x1, const int32_t& y1, const int32_t& x2,
                                     const int32_t& y2) {
    FlachSchritte(sammlung, spannen, x1, y1, x2, y2, 0, 0);
    return true;
}

bool CQPixel_Lin::ZeichneSteileLinie(CQDrawSfmlDrawCollection* sammlung, CQSpannListe* spannen,
                                     const int32_t& xa, const int32_t& ya, const int32_t& xb,
                                     const int32_t& yb) {
    SteilSchritte(sammlung, spannen, xa, ya, xb, yb, 0, 0);
    return true;
}

bool CQPixel_Lin::ZeichneSteileLinieMitStil(CQDrawSfmlDrawCollection* sammlung,
                                            const uint8_t& stil, const int32_t& xa,
                                            const int32_t& ya, const int32_t& xb,
                                            const int32_t& yb) {
    int32_t strich = 0, luecke = 0;
    GibStrichMuster(stil, strich, luecke);
    // Style 0 has no gap: every pixel drawn.
    SteilSchritte(sammlung, nullptr, xa, ya, xb, yb, strich, luecke);
    return true;
}

void CQPixel_Lin::FlachSchritte(CQDrawSfmlDrawCollection* sammlung, CQSpannListe* spannen,
                                int64_t x1, int64_t y1, int64_t x2, int64_t y2, int32_t strich,
                                int32_t luecke) {
    Schritte<false>(spannen, x1, y1, x2, y2, strich, luecke,
                    [this, sammlung](int64_t x, int64_t y) { LinienPixel(sammlung, x, y); });
}

void CQPixel_Lin::SteilSchritte(CQDrawSfmlDrawCollection* sammlung, CQSpannListe* spannen,
                                int64_t xa, int64_t ya, int64_t xb, int64_t yb, int32_t strich,
                                int32_t luecke) {
    Schritte<true>(spannen, xa, ya, xb, yb, strich, luecke,
                   [this, sammlung](int64_t x, int64_t y) { LinienPixel(sammlung, x, y); });
}
