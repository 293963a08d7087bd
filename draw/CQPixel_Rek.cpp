/*
 * Draws axis-parallel rectangles row by row with Reihe and Pixel, and their dashed edges with
 * ZeichneLinie. RechtEck passes its corners to ZeichneRechtEck, which looks up both colour
 * indices, orders the corners and picks the path. A style other than 0 goes on unclipped to
 * ZeichneRechtEckMitStil, two different indices go on clipped to ZeichneRechtEckMitRand, and a
 * single index is drawn on the spot. All three paths ask IstMusterPunkt, pixel by pixel, whether a
 * hatched inside is set there.
 */
#include "draw/CQPixel_Rek.h"

#include <algorithm>
#include <cstdint>

#include <SFML/Graphics/Color.hpp>

#include "base/CQPunkt.h"
#include "base/Zufall15.h"

namespace {

const sf::Color kSchwarz(0, 0, 0, 255);  // direct colour, unused with an index

// The pattern arithmetic is 32-bit signed and wraps: offsets and products of
// huge rectangles stay defined and keep the pattern's 32-bit values.
int32_t Wickle(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
// Multiplied as unsigned because signed overflow is undefined in C++: 50000 * 50000 becomes
// -1794967296.
int32_t Mal32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// Remainder of the truncating division is 0; in 64 bits so that
// INT32_MIN % -1 cannot trap.
bool Teilbar(int32_t v, int32_t n) {
    if (n == 0)
        return false;
    // Only a remainder of 0 counts, so signs do not matter: 6 and -6 are both multiples of 3.
    // Pattern differences are negative wherever dx < dy.
    return static_cast<int64_t>(v) % static_cast<int64_t>(n) == 0;
}

// h = r / 32767 * 100 of one 15-bit random value.
double ZufallsProzent() {
    // Converted before dividing; an integer quotient would be 0 for every value below the maximum.
    return static_cast<double>(Zufall15()) / static_cast<double>(Zufall15Max) * 100.0;
}

}  // namespace

// Apart from the two random patterns, each one combines divisibility by n of the offsets, their
// product, sum and difference. With n = 4 the offset (2, 2) has product 4, sum 4 and difference 0,
// so 101 to 105 set it, while 106 to 109, which test dx and dy themselves, do not.
bool CQPixel_Rek::IstMusterPunkt(const int32_t& muster, const int32_t& dx, const int32_t& dy,
                                 const int32_t& n) {
    if (n == 0)
        return false;
    const int32_t produkt = Mal32(dx, dy);
    const int32_t summe = Wickle(static_cast<int64_t>(dx) + dy);
    const int32_t differenz = Wickle(static_cast<int64_t>(dx) - dy);
    switch (muster) {
    case 101: return Teilbar(produkt, n);
    case 102: return Teilbar(summe, n);
    case 103: return Teilbar(differenz, n);
    case 104: return Teilbar(summe, n) || Teilbar(differenz, n);
    // Stricter than 104: with n = 4 the offset (3, 1) has sum 4 but difference 2, so 104 sets it
    // and 105 does not.
    case 105: return Teilbar(summe, n) && Teilbar(differenz, n);
    case 106: return Teilbar(dy, n);
    case 107: return Teilbar(dx, n);
    case 108: return Teilbar(dx, n) || Teilbar(dy, n);
    case 109: return Teilbar(dx, n) && Teilbar(dy, n);
    case 110: return Teilbar(produkt, n) && Teilbar(summe, n) && Teilbar(differenz, n);
    case 111: return Teilbar(produkt, n) || Teilbar(summe, n) || Teilbar(differenz, n);
    // As long as the product does not wrap, 112 sets the same points as 109 and 113 the same as
    // 101, because a multiple of n in dx or dy makes the product one too.
    case 112: return Teilbar(produkt, n) && Teilbar(dx, n) && Teilbar(dy, n);
    case 113: return Teilbar(produkt, n) || Teilbar(dx, n) || Teilbar(dy, n);
    case 114: {
        // speckle: a third of all pixels, plus grid points in the outer bands
        const double h = ZufallsProzent();
        if (h > 33.0 && h < 67.0)
            return true;
        // A product of 0 would pass as divisible; the sign test keeps it, and products wrapped to
        // negative, out of this branch.
        if ((h > 85.0 || h < 15.0) && produkt > 0)
            return Teilbar(produkt, n);
        return false;
    }
    // The product is tested first, so the generator advances only for multiples of n. With n = 4,
    // offset (2, 2) is set only for h between 33 and 67; offset (10, 10), product 100 = 25 * 4, is
    // also set for h above 85 or below 15.
    case 115: {
        if (!Teilbar(produkt, n))
            return false;
        const double h = ZufallsProzent();
        if (h > 33.0 && h < 67.0)
            return true;
        if ((h > 85.0 || h < 15.0) && produkt > 0)
            return Teilbar(produkt, Mal32(25, n));
        return false;
    }
    default: return false;
    }
}

bool CQPixel_Rek::RechtEck(CQDrawSfmlDrawCollection* sammlung, const CQPkt& a, const CQPkt& b,
                           const uint8_t& farbe, const uint8_t& fuellFarbe,
                           const int32_t& abstand, const int32_t& muster,
                           const uint8_t& stil) {
    return ZeichneRechtEck(sammlung, a.ix, a.iy, b.ix, b.iy, farbe, fuellFarbe, abstand, muster,
                           stil);
}

bool CQPixel_Rek::ZeichneRechtEck(CQDrawSfmlDrawCollection* sammlung, const int32_t& x1,
                                  const int32_t& y1, const int32_t& x2, const int32_t& y2,
                                  const uint8_t& farbe, const uint8_t& fuellFarbe,
                                  const int32_t& abstand, const int32_t& muster,
                                  const uint8_t& stil) {
    if (!GibFenster())
        return false;
    // Looked up before the comparison below, so two different colour numbers with the same index
    // count as one colour.
    const uint8_t rand = GibFarbIndex(farbe);
    const uint8_t fuell = GibFarbIndex(fuellFarbe);
    int32_t links = std::min(x1, x2);
    int32_t rechts = std::max(x1, x2);
    int32_t oben = std::min(y1, y2);
    int32_t unten = std::max(y1, y2);
    // Must branch off before the clipping: the styled path needs the true corners to leave out
    // edges beyond the window and to anchor its hatch.
    if (stil != 0)
        return ZeichneRechtEckMitStil(sammlung, links, oben, rechts, unten, rand, fuell, abstand,
                                      muster, stil);

    const int32_t breite = FensterBreite();
    const int32_t hoehe = FensterHoehe();
    links = std::max(links, 0);
    rechts = std::min(rechts, breite - 1);
    oben = std::max(oben, 0);
    unten = std::min(unten, hoehe - 1);
    // Also catches rectangles wholly outside: in a window 800 wide, x from 850 to 900 clips to
    // links 850 and rechts 799.
    if (links >= rechts || oben >= unten)
        return false;
    if (rand != fuell)
        return ZeichneRechtEckMitRand(sammlung, links, oben, rechts, unten, rand, fuell, abstand,
                                      muster);

    const int32_t index = fuell;
    for (int32_t zeile = oben; zeile <= unten; ++zeile) {
        if (abstand == 0 || zeile == oben || zeile == unten) {
            Reihe(sammlung, links, zeile, rechts - links + 1, index, kSchwarz);
            continue;
        }
        Pixel(sammlung, links, zeile, index, kSchwarz);
        // Offsets count from the clipped corner, so a rectangle cut at the left has its hatch
        // origin in window column 0.
        for (int32_t spalte = links + 1; spalte < rechts; ++spalte)
            if (IstMusterPunkt(muster, spalte - links, zeile - oben, abstand))
                Pixel(sammlung, spalte, zeile, index, kSchwarz);
        Pixel(sammlung, rechts, zeile, index, kSchwarz);
    }
    return true;
}

bool CQPixel_Rek::ZeichneRechtEckMitRand(CQDrawSfmlDrawCollection* sammlung,
                                         const int32_t& links, const int32_t& oben,
                                         const int32_t& rechts, const int32_t& unten,
                                         const uint8_t& farbe, const uint8_t& fuellFarbe,
                                         const int32_t& abstand, const int32_t& muster) {
    if (!GibFenster())
        return false;
    const int32_t rand = farbe;
    const int32_t fuell = fuellFarbe;
    // The corners come clipped; the loops stay inside the window all the same.
    const int64_t breite = FensterBreite();
    const int64_t hoehe = FensterHoehe();
    const int64_t l = links;
    const int64_t r = rechts;
    // A rectangle two pixels wide has no inside: l = 10 and r = 11 give columns 11 to 10, and the
    // loop does not run.
    const int64_t ersteSpalte = std::max<int64_t>(l + 1, 0);
    const int64_t letzteSpalte = std::min<int64_t>(r - 1, breite - 1);

    const auto randZeile = [&](int64_t zeile) {
        if (zeile < 0 || zeile >= hoehe)
            return;
        const int32_t von = static_cast<int32_t>(std::max<int64_t>(l, 0));
        const int32_t bis = static_cast<int32_t>(std::min<int64_t>(r, breite - 1));
        Reihe(sammlung, von, static_cast<int32_t>(zeile), bis - von + 1, rand, kSchwarz);
    };

    randZeile(oben);
    const int64_t ersteZeile = std::max<int64_t>(static_cast<int64_t>(oben) + 1, 0);
    const int64_t letzteZeile = std::min<int64_t>(static_cast<int64_t>(unten) - 1, hoehe - 1);
    for (int64_t z = ersteZeile; z <= letzteZeile; ++z) {
        const int32_t zeile = static_cast<int32_t>(z);
        if (abstand != 0) {
            // The rows and columns next to the outline are filled completely, so the hatch proper
            // begins at offset 2. With spacing, the fill index is not compared with 3.
            const bool ring = z == static_cast<int64_t>(oben) + 1 ||
                              z == static_cast<int64_t>(unten) - 1;
            const int32_t dy = Wickle(z - oben);
            for (int64_t s = ersteSpalte; s <= letzteSpalte; ++s) {
                if (ring || s == l + 1 || s == r - 1 ||
                    IstMusterPunkt(muster, Wickle(s - l), dy, abstand))
                    Pixel(sammlung, static_cast<int32_t>(s), zeile, fuell, kSchwarz);
            }
        } else if (fuell > 3 && ersteSpalte <= letzteSpalte) {
            Reihe(sammlung, static_cast<int32_t>(ersteSpalte), zeile,
                  static_cast<int32_t>(letzteSpalte - ersteSpalte + 1), fuell, kSchwarz);
        }
        if (l >= 0 && l < breite)
            Pixel(sammlung, links, zeile, rand, kSchwarz);
        if (r >= 0 && r < breite)
            Pixel(sammlung, rechts, zeile, rand, kSchwarz);
    }
    // A rectangle of one row has the same top and bottom edge, which is drawn once.
    if (unten != oben)
        randZeile(unten);
    return true;
}

bool CQPixel_Rek::ZeichneRechtEckMitStil(CQDrawSfmlDrawCollection* sammlung,
                                         const int32_t& links, const int32_t& oben,
                                         const int32_t& rechts, const int32_t& unten,
                                         const uint8_t& farbe, const uint8_t& fuellFarbe,
                                         const int32_t& abstand, const int32_t& muster,
                                         const uint8_t& stil) {
    if (!GibFenster())
        return false;
    const int64_t breite = FensterBreite();
    const int64_t hoehe = FensterHoehe();
    const int32_t fuell = fuellFarbe;

    // Inside, clipped; 64 bits because the corners may lie anywhere.
    const int64_t ersteSpalte = std::max<int64_t>(static_cast<int64_t>(links) + 1, 0);
    const int64_t letzteSpalte = std::min<int64_t>(static_cast<int64_t>(rechts) - 1, breite - 1);
    const int64_t ersteZeile = std::max<int64_t>(static_cast<int64_t>(oben) + 1, 0);
    const int64_t letzteZeile = std::min<int64_t>(static_cast<int64_t>(unten) - 1, hoehe - 1);
    bool ergebnis = false;
    // Needs at least two visible inner columns and rows: links 10 and rechts 12 leave only column
    // 11, and the inside stays empty.
    if (ersteSpalte < letzteSpalte && ersteZeile < letzteZeile && fuell != 3) {
        for (int64_t z = ersteZeile; z <= letzteZeile; ++z) {
            const int32_t zeile = static_cast<int32_t>(z);
            if (abstand == 0) {
                Reihe(sammlung, static_cast<int32_t>(ersteSpalte), zeile,
                      static_cast<int32_t>(letzteSpalte - ersteSpalte + 1), fuell, kSchwarz);
                continue;
            }
            // The ring follows the clipped inside and so runs along a window border that cuts the
            // rectangle. The hatch keeps its true origin: with links = -20, column 0 has offset
            // 20.
            const bool ring = z == ersteZeile || z == letzteZeile;
            const int32_t dy = Wickle(z - oben);
            for (int64_t s = ersteSpalte; s <= letzteSpalte; ++s) {
                if (ring || s == ersteSpalte || s == letzteSpalte ||
                    IstMusterPunkt(muster, Wickle(s - links), dy, abstand))
                    Pixel(sammlung, static_cast<int32_t>(s), zeile, fuell, kSchwarz);
            }
        }
        ergebnis = true;
    }

    const int32_t kLinks = std::max(links, 0);
    const int32_t kRechts = static_cast<int32_t>(std::min<int64_t>(rechts, breite - 1));
    const int32_t kOben = std::max(oben, 0);
    const int32_t kUnten = static_cast<int32_t>(std::min<int64_t>(unten, hoehe - 1));
    // Ergebnis is still false here, since a filled inside requires more than one visible column
    // and row.
    if (kLinks >= kRechts || kOben >= kUnten)
        return ergebnis;
    // Edges outside the window are left out, not moved onto its border.
    if (oben >= 0)
        ergebnis = ZeichneLinie(sammlung, nullptr, ArtWaagerecht, kLinks, oben, kRechts, oben,
                                farbe, stil);
    // One comparison per edge is enough, because the check above has already ruled out rectangles
    // lying entirely beyond any side.
    if (unten < hoehe)
        ergebnis = ZeichneLinie(sammlung, nullptr, ArtWaagerecht, kLinks, unten, kRechts, unten,
                                farbe, stil);
    if (rechts < breite)
        ergebnis = ZeichneLinie(sammlung, nullptr, ArtSenkrecht, rechts, kOben, rechts, kUnten,
                                farbe, stil);
    if (links >= 0)
        ergebnis = ZeichneLinie(sammlung, nullptr, ArtSenkrecht, links, kOben, links, kUnten,
                                farbe, stil);
    // A rectangle surrounding the window has no edge to draw; the result is then true if the
    // inside was filled and false for fill index 3.
    return ergebnis;
}
