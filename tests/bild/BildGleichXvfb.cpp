// The pictures of three levels at frame 300 against those kept in
// tests/bild/referenz/, recorded from the drawing as it was: the drawing
// must show the same, apart from anti-aliased edges (BildVergleich.h). K29
// holds orbits drawn as polylines, dotted rings, letter sprites, circles with
// labels and the points box; KK8 the staff's lines, the note circles and the
// song's counter; level 10 of the level game its background picture, the
// asteroids' sprites and labels, a speech bubble, the corner panels with
// their diagrams, the message log, the map and the instrument row.
//
// To record the pictures again, run the cases with TAMERIX_BILD_NEU=1 in the
// environment: they write this build's pictures into tests/bild/referenz/
// instead of comparing (look at them before committing them; ImageMagick's
// convert -define png:compression-level=9 makes them smaller, pixels kept):
//   TAMERIX_BILD_NEU=1 build/tests/bild/test_bild_gleich
// The pictures are Mesa's software renderer's; another renderer draws the
// edges otherwise.
// Each picture, and the map of a difference, goes to <build>/bildschirmfotos/.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include "tests/bild/BildAufnahme.h"
#include "tests/common/BildVergleich.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FernFoto.h"

namespace {

bool NeuAufnehmen() {
    const char* neu = std::getenv("TAMERIX_BILD_NEU");
    return neu && std::string(neu) == "1";
}

class BildGleich : public DatenOrdnerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BildGleich, WieGespeichert) {
    const BildLevel* level = FindeBildLevel(GetParam());
    ASSERT_NE(level, nullptr);
    sf::Image bild;
    std::string fehler;
    ASSERT_TRUE(NimmBildAuf(*level, bild, fehler)) << level->name << ": " << fehler;
    const std::string name = std::string("bild_") + level->name;
    EXPECT_TRUE(LegeFotoAb(bild, TAMERIX_BAU, name));
    const std::filesystem::path datei = std::filesystem::path(TAMERIX_BILD_REFERENZ) / (std::string(level->name) + ".png");
    if (NeuAufnehmen()) {
        ASSERT_TRUE(bild.saveToFile(datei.string())) << "cannot write " << datei;
        std::cout << "recorded " << datei << "\n";
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(datei))
        << "no stored picture " << datei << ": record it with TAMERIX_BILD_NEU=1 (see the head of this file)";
    sf::Image referenz;
    ASSERT_TRUE(referenz.loadFromFile(datei.string())) << "cannot read " << datei;
    const BildRegel regel;
    const BildUnterschied u = VergleicheBilder(referenz, bild, regel);
    if (!u.Gleich() && u.gleicheGroesse) LegeFotoAb(UnterschiedsBild(referenz, bild, regel), TAMERIX_BAU, name + "_unterschied");
    std::cout << level->name << ": " << Beschreibe(u, regel) << "\n";
    EXPECT_TRUE(u.NurKanten(regel)) << level->name << " against " << datei << ": " << Beschreibe(u, regel);
}

INSTANTIATE_TEST_SUITE_P(Frame300, BildGleich, ::testing::Values("K29", "KK8", "Bahn10"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
