#pragma once
// The song levels as their scripts (tests/common/LevelSkript.h): the real
// song edition, levels by number, the written scripts of tests/lieder/golden.

#include <cstdint>
#include <string>
#include <vector>

#include "editions/lieder/CQEditionLieder.h"
#include "game/CQZufall.h"
#include "sound/CQKrachVrw.h"
#include "tests/common/LevelSkript.h"
#include "tests/common/NotenKlaenge.h"

class LiederSkriptTest : public LevelSkriptTest<CQEditionLieder> {
protected:
    void TearDown() override {
        LevelSkriptTest<CQEditionLieder>::TearDown();
        // The edition switches the global music switch on.
        MusikAn = false;
    }

    // The world on a window of that height; with a note player when mitNoten.
    void BaueMit(int32_t hoehe, bool mitNoten, int32_t breite = 1280) {
        welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(breite, hoehe).release(), CQString("#1"));
        if (mitNoten) SetzeNotenSpieler(*welt);
    }
    // The ring hands out exactly these percentages, in turn.
    void SetzeRing(const std::vector<double>& werte) { welt->HolZufall()->SetzeWerte(werte); }

    SkriptZeilen Skript(int32_t nummer, int32_t starts) { return SkriptVon(LevelName(nummer), starts); }
    static std::string LevelName(int32_t nummer) { return "TamerixLevel_KK" + std::to_string(nummer); }

    SkriptZeilen Erwartet(const std::string& datei, bool hilfe) {
        return ErwartetAus(std::string(TAMERIX_LIEDER_GOLDEN) + "/" + datei, false, hilfe);
    }
};
