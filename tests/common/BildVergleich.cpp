/*
 * Sorts each pixel pair of two pictures into equal, explained by an edge, or unexplained, and
 * turns that into counts, a one-line report or a marked picture. Pruefe decides for one pixel, and
 * both VergleicheBilder and UnterschiedsBild go through it, so with the same rule the red pixels
 * are those counted in abseits. NurKanten and Beschreibe judge by the counts alone, without the
 * pictures.
 */
#include "tests/common/BildVergleich.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

// Alpha is left out, so pixels that differ only in transparency count as equal.
int32_t Abstand(const sf::Color& p, const sf::Color& q) {
    return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
}

// The largest span of a channel among the eight neighbours of (x, y).
int32_t Spanne(const sf::Image& bild, unsigned x, unsigned y) {
    const sf::Vector2u g = bild.getSize();
    int32_t tief[3] = {255, 255, 255}, hoch[3] = {0, 0, 0};
    for (unsigned ny = y > 0 ? y - 1 : 0; ny <= std::min(y + 1, g.y - 1); ++ny)
        for (unsigned nx = x > 0 ? x - 1 : 0; nx <= std::min(x + 1, g.x - 1); ++nx) {
            if (nx == x && ny == y) continue;
            const sf::Color c = bild.getPixel(nx, ny);
            const int32_t k[3] = {c.r, c.g, c.b};
            for (int32_t i = 0; i < 3; ++i) tief[i] = std::min(tief[i], k[i]), hoch[i] = std::max(hoch[i], k[i]);
        }
    // The 0 covers a picture of one pixel: without neighbours the bounds keep their start values
    // and each span would be 0 - 255 = -255.
    return std::max({hoch[0] - tief[0], hoch[1] - tief[1], hoch[2] - tief[2], 0});
}

enum class Pixelart { Gleich, Erlaubt, Abseits };

// The pixel's kind; grund gets its difference.
Pixelart Pruefe(const sf::Image& a, const sf::Image& b, unsigned x, unsigned y, const BildRegel& regel,
                int32_t& grund) {
    grund = Abstand(a.getPixel(x, y), b.getPixel(x, y));
    if (grund == 0) return Pixelart::Gleich;
    // With teiler 2 a difference of 50 needs a span of 100; from 128 on it would need 256, more
    // than a channel can span, so such a pixel never passes.
    const int32_t noetig = regel.teiler * grund;
    return Spanne(a, x, y) >= noetig || Spanne(b, x, y) >= noetig ? Pixelart::Erlaubt : Pixelart::Abseits;
}

}  // namespace

bool BildUnterschied::NurKanten(const BildRegel& regel) const {
    // With anteil 100, a picture of 800 x 600 passes with 4800 differing pixels and fails with
    // 4801.
    return gleicheGroesse && abseits == 0 && abweichend * regel.anteil <= pixel;
}

BildUnterschied VergleicheBilder(const sf::Image& a, const sf::Image& b, const BildRegel& regel) {
    BildUnterschied u;
    const sf::Vector2u g = a.getSize();
    if (g != b.getSize() || g.x == 0 || g.y == 0) {
        u.gleicheGroesse = false;
        return u;
    }
    u.pixel = static_cast<int64_t>(g.x) * g.y;
    for (unsigned y = 0; y < g.y; ++y)
        for (unsigned x = 0; x < g.x; ++x) {
            int32_t grund = 0;
            const Pixelart art = Pruefe(a, b, x, y, regel, grund);
            if (art == Pixelart::Gleich) continue;
            ++u.abweichend;
            u.groesste = std::max(u.groesste, grund);
            if (art == Pixelart::Erlaubt) continue;
            ++u.abseits;
            // The scan runs row by row, so this keeps the topmost unexplained pixel, the leftmost
            // in its row; -1 marks none found yet.
            if (u.x < 0) u.x = static_cast<int32_t>(x), u.y = static_cast<int32_t>(y);
        }
    return u;
}

std::string Beschreibe(const BildUnterschied& u, const BildRegel& regel) {
    // Empty pictures end here too, which keeps the division by u.pixel below from meeting zero.
    if (!u.gleicheGroesse) return "sizes differ (or a picture is empty)";
    if (u.Gleich()) return "identical";
    std::ostringstream s;
    s << u.abweichend << " pixels differ (" << u.abweichend * 1000000 / u.pixel << " per million), largest difference "
      << u.groesste << "; " << (u.NurKanten(regel) ? "only along edges" : "BEYOND the edge rule");
    if (u.abseits > 0) s << ", " << u.abseits << " off an edge that explains them";
    if (u.abweichend * regel.anteil > u.pixel) s << ", more than 1 in " << regel.anteil;
    if (u.x >= 0) s << ", first at (" << u.x << ", " << u.y << ")";
    return s.str();
}

sf::Image UnterschiedsBild(const sf::Image& a, const sf::Image& b, const BildRegel& regel) {
    sf::Image bild;
    const sf::Vector2u g = a.getSize();
    if (g != b.getSize()) return bild;
    bild.create(g.x, g.y);
    for (unsigned y = 0; y < g.y; ++y)
        for (unsigned x = 0; x < g.x; ++x) {
            int32_t grund = 0;
            const Pixelart art = Pruefe(a, b, x, y, regel, grund);
            const sf::Color p = a.getPixel(x, y);
            // Quartering leaves at most 63 per channel, so the ground cannot be mistaken for a
            // white or red mark.
            bild.setPixel(x, y,
                          art == Pixelart::Gleich     ? sf::Color(p.r / 4, p.g / 4, p.b / 4)
                          : art == Pixelart::Erlaubt ? sf::Color::White
                                                     : sf::Color::Red);
        }
    return bild;
}
