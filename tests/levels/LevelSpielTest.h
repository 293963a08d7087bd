#pragma once
// A world on a headless window with the built-in German texts, and the
// children's edition whose levels are all filled by ProbeSkript: the
// standard blocks around a small [LEVEL] section and an empty play field.
// The start dialog's once-per-run state is fresh for every test.

#include <memory>
#include <string>
#include <vector>

#include "base/CQEdition.h"
#include "base/CQString.h"
#include "editions/kinder/CQEditionKinder.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelSpiel.h"
#include "tests/common/FeldWeltTest.h"

inline void ProbeSkript(CQLevelSpiel& level) {
    CQTamerixWelt* welt = level.GibWelt();
    const int32_t nummer = welt ? welt->GibLevelNummer() : 0;
    level.AddDefinitionen();
    level.AddZeile("[LEVEL]");
    level.AddZeile("LEVELNAME= Probe");
    level.AddZeile("LEVELFERTIG= @_LVLFTG_ALLE_ZIELKREISE_FERTIG");
    if (nummer == 1) level.AddStartDialog(welt);
    level.AddLevelDialog(welt, "F");
    level.AddDialog1000001(welt);
    level.AddDialog1000002(welt);
    level.AddZeile("[]");
    level.AddZeile("[SPIELFELD]");
    level.AddZeile("SPIELFELD= 1600, 1200");
    level.AddZeile("[]");
    level.AddZeile("[OBJEKTE]");
    level.AddZeile("[]");
}

inline std::vector<std::string> Texte(const CQLevelSpiel& level) {
    std::vector<std::string> texte;
    if (level.GibZeilen())
        for (const CQString* z : *level.GibZeilen()) texte.push_back(z->GibText());
    return texte;
}

class LevelSpielTest : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        CQLevelSpiel::SetzeFabrikZurueck();
        SetzeEdition(&edition);
        welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(800, 600).release(), CQString("#1"));
    }
    void TearDown() override {
        SetzeEdition(nullptr);
        CQLevelSpiel::SetzeFabrikZurueck();
        FeldWeltTest::TearDown();
    }

    const CQEditionKinder edition{&ProbeSkript};
};
