#pragma once
// The level game's levels as their scripts (tests/common/LevelSkript.h):
// the real level-game edition, levels by number, the written scripts of
// tests/bahn/golden.

#include <cstdint>
#include <string>

#include "editions/bahn/CQEditionBahn.h"
#include "tests/common/LevelSkript.h"

class BahnSkriptTest : public LevelSkriptTest<CQEditionBahn> {
protected:
    // The script of level "TamerixLevel_<nummer>" after the given number of
    // level starts in this run.
    SkriptZeilen Skript(int32_t nummer, int32_t starts = 0) { return SkriptVon(LevelName(nummer), starts); }

    static std::string LevelName(int32_t nummer) { return "TamerixLevel_" + std::to_string(nummer); }

    // A golden file of tests/bahn/golden with its markers expanded.
    SkriptZeilen Erwartet(const std::string& datei, bool erstesMal) {
        return ErwartetAus(std::string(TAMERIX_BAHN_GOLDEN) + "/" + datei, erstesMal, false);
    }
};
