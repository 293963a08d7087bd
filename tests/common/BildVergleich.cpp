#include "tests/common/BildVergleich.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

int32_t Abstand(const sf::Color& p, const sf::Color& q) {
    return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
}

// Whether a neighbour of (x, y) differs from it by at least schwelle.
bool AnKante(const sf::Image& bild, unsigned x, unsigned y, int32_t schwelle) {
    const sf::Vector2u g = bild.getSize();
    const sf::Color mitte = bild.getPixel(x, y);
    for (unsigned ny = y > 0 ? y - 1 : 0; ny <= std::min(y + 1, g.y - 1); ++ny)
        for (unsigned nx = x > 0 ? x - 1 : 0; nx <= std::min(x + 1, g.x - 1); ++nx)
            if (Abstand(bild.getPixel(nx, ny), mitte) >= schwelle) return true;
    return false;
}

enum class Pixelart { Gleich, Erlaubt, Regelbruch };

// The pixel's kind; grund gets its difference, and abseits whether it lies
// on no edge.
Pixelart Pruefe(const sf::Image& a, const sf::Image& b, unsigned x, unsigned y, const BildRegel& regel,
                int32_t& grund, bool& abseits) {
    grund = Abstand(a.getPixel(x, y), b.getPixel(x, y));
    abseits = false;
    if (grund == 0) return Pixelart::Gleich;
    abseits = !AnKante(a, x, y, regel.kante) && !AnKante(b, x, y, regel.kante);
    return abseits || grund > regel.hoechstens ? Pixelart::Regelbruch : Pixelart::Erlaubt;
}

}  // namespace

bool BildUnterschied::NurKanten(const BildRegel& regel) const {
    return gleicheGroesse && abseits == 0 && zuStark == 0 && abweichend * regel.anteil <= pixel;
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
            bool abseits = false;
            const Pixelart art = Pruefe(a, b, x, y, regel, grund, abseits);
            if (art == Pixelart::Gleich) continue;
            ++u.abweichend;
            u.groesste = std::max(u.groesste, grund);
            if (art == Pixelart::Erlaubt) continue;
            if (abseits)
                ++u.abseits;
            else
                ++u.zuStark;
            if (u.x < 0) u.x = static_cast<int32_t>(x), u.y = static_cast<int32_t>(y);
        }
    return u;
}

std::string Beschreibe(const BildUnterschied& u, const BildRegel& regel) {
    if (!u.gleicheGroesse) return "sizes differ (or a picture is empty)";
    if (u.Gleich()) return "identical";
    std::ostringstream s;
    s << u.abweichend << " pixels differ (" << u.abweichend * 1000000 / u.pixel << " per million), largest difference "
      << u.groesste << "; " << (u.NurKanten(regel) ? "only along edges" : "BEYOND the edge rule");
    if (u.abseits > 0) s << ", " << u.abseits << " away from every edge";
    if (u.zuStark > 0) s << ", " << u.zuStark << " by more than " << regel.hoechstens;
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
            bool abseits = false;
            const Pixelart art = Pruefe(a, b, x, y, regel, grund, abseits);
            const sf::Color p = a.getPixel(x, y);
            bild.setPixel(x, y,
                          art == Pixelart::Gleich     ? sf::Color(p.r / 4, p.g / 4, p.b / 4)
                          : art == Pixelart::Erlaubt ? sf::Color::White
                                                     : sf::Color::Red);
        }
    return bild;
}
