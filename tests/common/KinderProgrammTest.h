#pragma once
// The real children's program on the test's X server (see FernProgrammTest).
// The including target defines TAMERIX_KINDER (the program), TAMERIX_QUELLEN
// and TAMERIX_BAU (source and build folders).

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/common/ProgrammFernsteuerung.h"

class KinderProgrammTest : public FernProgrammTest {
protected:
    KinderProgrammTest() : FernProgrammTest(TAMERIX_KINDER, TAMERIX_QUELLEN, TAMERIX_BAU) {}

    // "<name>.lvx" in the data folder's level folder.
    void SchreibeLevel(const char* name, const std::string& text) const {
        std::filesystem::create_directories(daten / "Lvl");
        std::ofstream((daten / "Lvl" / (std::string(name) + ".lvx")).string(), std::ios::binary) << text;
    }
};
