#pragma once
// The children's levels as their scripts (tests/common/LevelSkript.h): the
// real children's edition, levels by number, the written scripts of
// tests/kinder/golden.

#include <cstdint>
#include <string>

#include "editions/kinder/CQEditionKinder.h"
#include "tests/common/LevelSkript.h"

class KinderSkriptTest : public LevelSkriptTest<CQEditionKinder> {
protected:
    // The script of level "TamerixLevel_K<nummer>" after the given number of
    // level starts in this run.
    SkriptZeilen Skript(int32_t nummer, int32_t starts) { return SkriptVon(LevelName(nummer), starts); }

    static std::string LevelName(int32_t nummer) { return "TamerixLevel_K" + std::to_string(nummer); }

    // A golden file of tests/kinder/golden with its markers expanded.
    SkriptZeilen Erwartet(const std::string& datei, bool erstesMal, bool hilfe) {
        return ErwartetAus(std::string(TAMERIX_KINDER_GOLDEN) + "/" + datei, erstesMal, hilfe);
    }
};
