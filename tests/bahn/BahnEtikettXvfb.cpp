// Levels of the level game in the real window: a named body carries no big
// name label over it (its info text names it when it is marked or pointed
// at). The box where the label stood shows almost none of the label's
// colour. Each picture goes to the build folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include "base/CQPunkt.h"
#include "draw/CQPxlDrw.h"
#include "draw/CQZeichnen.h"
#include "physics/CQMobile.h"
#include "tests/bahn/BahnLauf.h"

namespace {

// The label: text size 40, centred on the body's screen point, in palette
// entry 255. Its box, generous: a character is at most 40 pixels wide.
constexpr int32_t kGroesse = 40;
constexpr uint8_t kEtikettFarbe = 255;
constexpr int32_t kFarbToleranz = 30;
// Pixels of the label's colour tolerated in the box: stars and the trail
// light a few; a drawn label lights hundreds.
constexpr int32_t kHoechstens = 40;
// Frames after the level runs, so that the body is drawn in place.
constexpr int32_t kFrames = 5;

struct EtikettFall {
    const char* name;
    const char* level;
    const char* koerper;
};

class BahnOhneEtikett : public BahnLevelLauf, public ::testing::WithParamInterface<EtikettFall> {};

TEST_P(BahnOhneEtikett, KeinNameUeberDemKoerper) {
    const EtikettFall& f = GetParam();
    ASSERT_TRUE(Starte(f.level));
    ASSERT_TRUE(LevelLaeuft(f.koerper));
    for (int32_t i = 0; i < kFrames; ++i) ASSERT_FALSE(fahrer->Frame());
    const CQMobile* koerper = fahrer->Objekt(f.koerper);
    ASSERT_NE(koerper, nullptr) << f.koerper;
    const sf::Image bild = fahrer->Foto();
    const std::string pfad = std::string(TAMERIX_BAU) + "/bahn_ohne_etikett_" + f.name + ".png";
    EXPECT_TRUE(bild.saveToFile(pfad));
    std::cout << f.name << ": " << pfad << "\n";

    const CQZeichnen* z = fahrer->Welt()->GibZeichnen();
    ASSERT_TRUE(z && z->GibPalette());
    const sf::Color farbe = z->GibPalette()[kEtikettFarbe].Farbe;
    const CQPunkt& p = koerper->GibBildPunkt();
    const int32_t breite = kGroesse * static_cast<int32_t>(std::string(f.koerper).size());
    const int32_t x0 = std::max(static_cast<int32_t>(p.X()) - breite / 2, 0);
    const int32_t y0 = std::max(static_cast<int32_t>(p.Y()) - kGroesse, 0);
    const int32_t x1 = std::min(static_cast<int32_t>(p.X()) + breite / 2, static_cast<int32_t>(bild.getSize().x));
    const int32_t y1 = std::min(static_cast<int32_t>(p.Y()) + kGroesse, static_cast<int32_t>(bild.getSize().y));
    ASSERT_LT(x0, x1);
    ASSERT_LT(y0, y1);
    int32_t n = 0;
    for (int32_t y = y0; y < y1; ++y)
        for (int32_t x = x0; x < x1; ++x) {
            const sf::Color c = bild.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
            if (std::abs(c.r - farbe.r) <= kFarbToleranz && std::abs(c.g - farbe.g) <= kFarbToleranz &&
                std::abs(c.b - farbe.b) <= kFarbToleranz)
                ++n;
        }
    std::cout << f.name << ": " << n << " pixels of the label colour over " << f.koerper << "\n";
    EXPECT_LE(n, kHoechstens) << "a label over " << f.koerper;
}

INSTANTIATE_TEST_SUITE_P(Levels, BahnOhneEtikett,
                         ::testing::Values(EtikettFall{"Level6Sonne", "TamerixLevel_6", "Tam"},
                                           EtikettFall{"Level10Planet", "TamerixLevel_10", "Eri"}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
