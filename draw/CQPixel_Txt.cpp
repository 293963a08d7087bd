#include "draw/CQPixel_Txt.h"

#include <cstdint>
#include <limits>

#include <SFML/Graphics/Color.hpp>

#include "base/CQString.h"
#include "draw/CQPxlDrw.h"
#include "draw/Glyphen.h"

namespace {

// Metrics of one size, in pixels.
struct Schriftmass {
    int32_t Spalten;     // cell width
    int32_t Zeilen;      // cell height; the last row lies one below the baseline
    int32_t Vorschub;    // pen advance per drawn character
    int32_t Zeilenschritt;
    int32_t KastenBreite;
    int32_t KastenOben;  // box rows from y + 2 up to y - KastenOben
    int32_t KastenAbY;   // boxes only while the baseline y is at least this
};

constexpr Schriftmass kMass9{7, 10, 8, 14, 10, 9, 10};
constexpr Schriftmass kMass13{9, 14, 11, 18, 12, 12, 13};

const sf::Color kSchwarz(0, 0, 0, 255);  // direct colour; unused for indices >= 0

constexpr uint8_t kZeilenvorschub = 10;
constexpr uint8_t kSeitenvorschub = 12;  // starts a colour switch
constexpr uint8_t kLeer = 32;

uint8_t Zeichen(const CQString& text, int32_t i) {
    return static_cast<uint8_t>(text.GibText()[static_cast<std::size_t>(i)]);
}

int32_t Begrenze(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

}  // namespace

uint8_t CQPixel_Txt::Farbwechsel(const CQString& text, int32_t& i) {
    const int32_t laenge = text.GetLength();
    i += 2;  // the form feed and the character after it, whatever it is
    if (i >= laenge)
        return kLeer;
    const uint8_t wert = static_cast<uint8_t>(static_cast<uint32_t>(text.ToInt(i)));
    if (wert <= 3) {
        TextFarbe = MerkFarbe;
    } else {
        MerkFarbe = TextFarbe;
        TextFarbe = GibFarbIndex(wert);
    }
    while (i < laenge && Zeichen(text, i) != ')')
        ++i;
    ++i;
    // Taken as it is: no backslash mapping, no line break.
    return i < laenge ? Zeichen(text, i) : kLeer;
}

bool CQPixel_Txt::Text(CQDrawSfmlDrawCollection* sammlung, const CQString& text,
                       const int32_t& x, const int32_t& y, const int32_t& groesse,
                       const uint8_t& farbe, const uint8_t& hgFarbe) {
    TextStartX = x;
    TextZeilenY = y;
    const CQFarbEintrag* palette = GibPalette();
    if (!palette)
        return false;
    TextFarbe = palette[farbe].Index;
    HgFarbe = palette[hgFarbe].Index;
    // A restore before this text's first switch returns to its own colour,
    // never to one saved by an earlier call.
    MerkFarbe = TextFarbe;
    if (groesse != 9 && groesse != 13)
        return false;

    const bool gross = groesse == 13;
    const Schriftmass& m = gross ? kMass13 : kMass9;
    const int32_t breite = FensterBreite();
    const int32_t hoehe = FensterHoehe();
    const int32_t oben = m.Zeilen - 2;  // rows above the baseline
    const bool kaesten = hgFarbe != 3 && hgFarbe != farbe;
    const int32_t laenge = text.GetLength();

    // 64 bits: long texts or pens near the int32 limits must not overflow.
    int64_t penX = TextStartX;
    int64_t penY = TextZeilenY;
    for (int32_t i = 0; i < laenge; ++i) {
        uint8_t c = Zeichen(text, i);
        if (c == '\\')
            c = '/';
        if (c == kZeilenvorschub) {
            penY += m.Zeilenschritt;
            TextZeilenY = Begrenze(penY);
            penX = TextStartX;
        }
        while (c == kSeitenvorschub)
            c = Farbwechsel(text, i);

        if (penX < GibNull() || penX >= breite - m.Spalten || penY < GibNull() + oben ||
            penY + 1 >= hoehe) {
            penX += m.Vorschub;
            continue;
        }
        const int32_t px = static_cast<int32_t>(penX);
        const int32_t py = static_cast<int32_t>(penY);

        if (kaesten && py >= m.KastenAbY) {
            const int32_t links = px == 0 ? 0 : px - 1;
            for (int32_t ky = py + 2; ky >= py - m.KastenOben; --ky)
                for (int32_t kx = links; kx < links + m.KastenBreite; ++kx)
                    Pixel(sammlung, kx, ky, HgFarbe, kSchwarz);
        }

        const int32_t oberste = py - oben;
        if (gross) {
            const uint16_t* g = GibGlyphe13(c);
            if (!g)
                continue;
            for (int32_t r = 0; r < m.Zeilen; ++r)
                for (int32_t s = 0; s < m.Spalten; ++s)
                    if (g[r] & (0x100u >> s))
                        Pixel(sammlung, px + s, oberste + r, TextFarbe, kSchwarz);
        } else {
            const uint8_t* g = GibGlyphe9(c);
            if (!g)
                continue;
            for (int32_t r = 0; r < m.Zeilen; ++r)
                for (int32_t s = 0; s < m.Spalten; ++s)
                    if (g[r] & (0x40u >> s))
                        Pixel(sammlung, px + s, oberste + r, TextFarbe, kSchwarz);
        }
        penX += m.Vorschub;
    }
    return true;
}

bool CQPixel_Txt::GlyphZeile(CQDrawSfmlDrawCollection* sammlung, const int32_t& zeile,
                             const CQString& reihe, const int32_t& farbIndex,
                             const int32_t& basisY, const int32_t& basisX) {
    const int64_t py = static_cast<int64_t>(basisY) - zeile;
    if (py < std::numeric_limits<int32_t>::min() || py > std::numeric_limits<int32_t>::max())
        return true;  // no pixel row there
    const int32_t laenge = reihe.GetLength();
    for (int32_t i = 0; i < laenge; ++i) {
        if (Zeichen(reihe, i) != '1')
            continue;
        const int64_t px = static_cast<int64_t>(basisX) + i;
        if (px > std::numeric_limits<int32_t>::max())
            break;
        Pixel(sammlung, static_cast<int32_t>(px), static_cast<int32_t>(py), farbIndex, kSchwarz);
    }
    return true;
}
