#pragma once
// The pictures by which the drawing is compared from build to build: seven
// levels of three programs, each started afresh with a fixed random ring,
// its dialogs closed with Enter as they open and nothing else pressed, the
// pointer in the window's top left corner, photographed once its area has
// run kBildFrame frames of play.

#include <cstdint>
#include <string>
#include <vector>

#include <SFML/Graphics/Image.hpp>

enum class BildProgramm { Kinder, Bahn, Lieder };

struct BildLevel {
    const char* name;   // of the picture file and the test case
    const char* level;  // as /LvlName= takes it
    BildProgramm programm;
};

constexpr uint32_t kBildFrame = 300;

const std::vector<BildLevel>& BildLevels();
// The level of that name, or null.
const BildLevel* FindeBildLevel(const std::string& name);

// Plays the level in the process's own X server, in a data folder laid out
// in the working directory, and takes its picture. False with the reason in
// fehler. Several levels may be taken one after another in one process.
bool NimmBildAuf(const BildLevel& level, sf::Image& bild, std::string& fehler);
