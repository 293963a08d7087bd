#pragma once
// Two pictures of the same frame compared: the same, or differing only along
// anti-aliased edges, where a vertex moved by a last bit of float flips a
// sample of a pixel that an edge covers in part.

#include <cstdint>
#include <string>

#include <SFML/Graphics/Image.hpp>

// The rule for pictures that may differ along edges. Colours are compared
// in their red, green and blue channels (0 .. 255); a pixel's difference is
// the largest of its channels'. A differing pixel passes when it lies on an
// edge that explains it: among its eight neighbours, in one of the two
// pictures, some channel spans at least teiler times the difference. A
// sample of four flipped at an edge of contrast C changes a pixel by C / 4
// while its neighbours span C; a line or dot gone or come, or a shift of
// colour on a flat ground, changes pixels by as much as their neighbours
// span, or more.
struct BildRegel {
    int32_t teiler = 2;
    // At most one pixel in this many may differ: a shift of whole shapes
    // lights every edge of them.
    int64_t anteil = 100;
};

struct BildUnterschied {
    bool gleicheGroesse = true;
    int64_t pixel = 0;        // of the picture
    int64_t abweichend = 0;   // pixels differing in some channel
    int32_t groesste = 0;     // largest difference of a channel
    int64_t abseits = 0;      // differing pixels no edge explains
    int32_t x = -1, y = -1;   // the first of them

    bool Gleich() const { return gleicheGroesse && abweichend == 0; }
    // Same, or differing only as the rule allows.
    bool NurKanten(const BildRegel& regel) const;
};

BildUnterschied VergleicheBilder(const sf::Image& a, const sf::Image& b, const BildRegel& regel = {});

// One line: "identical", or the counts, the largest difference and the
// first pixel no edge explains.
std::string Beschreibe(const BildUnterschied& u, const BildRegel& regel = {});

// The picture a dimmed to a quarter, the differing pixels white where an
// edge explains them and red where none does: where to look.
sf::Image UnterschiedsBild(const sf::Image& a, const sf::Image& b, const BildRegel& regel = {});
