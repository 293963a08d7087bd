#pragma once
// Two pictures of the same frame compared: the same, or differing only along
// anti-aliased edges, where a vertex moved by a last bit of float flips a
// sample of a pixel that an edge covers in part.

#include <cstdint>
#include <string>

#include <SFML/Graphics/Image.hpp>

// The rule for pictures that may differ along edges. Colours are compared
// in their red, green and blue channels (0 .. 255).
struct BildRegel {
    // A pixel lies on an edge when a pixel of its 3 x 3 neighbourhood, in
    // either picture, differs from it in the same picture by at least this
    // much in some channel.
    int32_t kante = 48;
    // Largest difference of a channel a pixel on an edge may show: half the
    // range, more than a flipped sample of four at full contrast.
    int32_t hoechstens = 128;
    // At most one pixel in this many may differ: a shift of whole shapes
    // lights every edge of them.
    int64_t anteil = 200;
};

struct BildUnterschied {
    bool gleicheGroesse = true;
    int64_t pixel = 0;        // of the picture
    int64_t abweichend = 0;   // pixels differing in some channel
    int32_t groesste = 0;     // largest difference of a channel
    int64_t abseits = 0;      // differing pixels on no edge of either picture
    int64_t zuStark = 0;      // differing pixels on an edge beyond the rule's amount
    int32_t x = -1, y = -1;   // the first pixel that breaks the rule

    bool Gleich() const { return gleicheGroesse && abweichend == 0; }
    // Same, or differing only as the rule allows.
    bool NurKanten(const BildRegel& regel) const;
};

BildUnterschied VergleicheBilder(const sf::Image& a, const sf::Image& b, const BildRegel& regel = {});

// One line: "identical", or the counts, the largest difference and the
// first pixel that breaks the rule.
std::string Beschreibe(const BildUnterschied& u, const BildRegel& regel = {});

// The picture a dimmed to a quarter, the differing pixels white where the
// rule allows them and red where it does not: where to look.
sf::Image UnterschiedsBild(const sf::Image& a, const sf::Image& b, const BildRegel& regel = {});
