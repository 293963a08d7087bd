#pragma once
// Worlds of one program in a fresh data folder, as the program builds them,
// on a headless window of the size the save runs use; for the tests that
// save, load and compare whole games.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/CQEdition.h"
#include "base/CQString.h"
#include "editions/bahn/CQEditionBahn.h"
#include "editions/kinder/CQEditionKinder.h"
#include "editions/lieder/CQEditionLieder.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "levels/CQLevelSpiel.h"
#include "sound/CQKrachVrw.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/NotenKlaenge.h"
#include "tests/common/SkriptEingabe.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTastaturImSpiel.h"

enum class Programm { Kinder, Bahn, Lieder };

class SpielStandWelten : public FeldWeltTest {
protected:
    void WaehleProgramm(Programm programm) {
        KopiereFahrzeugDatei();
        std::filesystem::create_directories("Save");
        CQLevelSpiel::SetzeFabrikZurueck();
        lied = programm == Programm::Lieder;
        switch (programm) {
        case Programm::Kinder: SetzeEdition(&kinder); break;
        case Programm::Bahn: SetzeEdition(&bahn); break;
        case Programm::Lieder: SetzeEdition(&lieder); break;
        }
    }
    void TearDown() override {
        zweite.reset();
        FeldWeltTest::TearDown();
        SetzeEdition(nullptr);
        CQLevelSpiel::SetzeFabrikZurueck();
        MusikAn = false;
    }

    // Its keys and mouse from quelle; mitNoten: the song program's note
    // player, for a level started in this world.
    std::unique_ptr<CQTamerixWelt> NeueWelt(SkriptEingabe& quelle, bool mitNoten = true) const {
        auto w = std::make_unique<CQTamerixWelt>(KopflosesFenster(1280, 1024).release(), CQString("#1"));
        if (lied && mitNoten) SetzeNotenSpieler(*w);
        w->HolBefehle()->GibTastatur()->SetzQuelle(&quelle);
        w->HolBefehle()->GibMaus()->SetzQuelle(&quelle);
        w->GibFenster()->Fokus = true;  // the headless window has no focus of its own
        return w;
    }

    // A new world of the runs whose ring is seeded with saat and whose
    // level is started as a new game of the program; false when it did
    // not start.
    bool StarteLevelWelt(SkriptEingabe& quelle, const char* level, uint32_t saat) {
        welt = NeueWelt(quelle);
        welt->pZufall->Saeen(saat);
        welt->lSpielModus = CQWeltZustand::ModusSpiel;
        welt->SetzStartName(CQString(level));
        welt->bLevelStart = true;
        return welt->StarteLevel() == 0;
    }

    // The first byte at which a and b part (the shorter size when one is
    // the start of the other).
    static std::size_t ErstesAnderesByte(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        std::size_t j = 0;
        while (j < a.size() && j < b.size() && a[j] == b[j]) ++j;
        return j;
    }

    // The save of the world's game under name, as bytes.
    static std::vector<uint8_t> Sichere(CQTamerixWelt& w, const char* name) {
        EXPECT_TRUE(w.SichereSpielStand(CQString(name))) << name;
        if (w.GesichertePfade.empty()) return {};
        return LeseDatei(w.GesichertePfade.back().GibText());
    }

    const CQEditionKinder kinder;
    const CQEditionBahn bahn;
    const CQEditionLieder lieder;
    bool lied = false;
    std::unique_ptr<CQTamerixWelt> zweite;
};
