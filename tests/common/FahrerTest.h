#pragma once
// A test of whole runs of an edition's program: the process's X server and a
// data folder laid out as ./run.sh does, a fresh driver per test.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPunkt.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/Fahrer.h"
#include "tests/common/StartMenuImBild.h"
#include "ui/CQTamerixStartMenu.h"

template <class Edition>
class FahrerTest : public DatenOrdnerTest {
protected:
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        std::string fehler;
        // A missing display is a fault of the machine, never a reason to skip.
        ASSERT_TRUE(Fahrer::StarteBildschirm(fehler)) << fehler;
        ASSERT_TRUE(Fahrer::LegeDatenAn(fehler)) << fehler;
        fahrer = std::make_unique<Fahrer>(edition);
    }
    void TearDown() override {
        // The world saves into the data folder: it goes first.
        fahrer.reset();
        DatenOrdnerTest::TearDown();
    }

    CQAreaMbl* Spieler() const {
        CQTamerixArea* area = fahrer->Area();
        return area && area->HolAreaObj() ? area->HolAreaObj()->HolAreaMobil() : nullptr;
    }
    bool IstBeendet() const {
        const CQLevelFertig* fertig = fahrer->LevelFertig();
        return fertig && fertig->IstBeendet();
    }
    // Runs frames, closing dialogs with Enter, until the level with the
    // object ziel has run a few frames and the game is not paused.
    bool LevelLaeuft(const char* ziel) {
        for (int32_t i = 0; i < kBisLevelLaeuft; ++i) {
            if (fahrer->IstDialog()) {
                fahrer->SchliesseDialoge(kDialogTastenBisLevel);
                continue;
            }
            const CQTamerixWelt* welt = fahrer->Welt();
            if (fahrer->Objekt(ziel) && Spieler() && welt->GibFrameZahl() > 3 && !welt->bPause) return true;
            if (fahrer->Frame()) return false;
        }
        return false;
    }

    // Runs frames until bedingung holds; false when the bound came first.
    template <class B>
    bool LaufeBis(B bedingung, int32_t frames) {
        for (int32_t i = 0; i < frames && !bedingung(); ++i)
            if (fahrer->Frame()) return false;
        return bedingung();
    }

    // The player's craft held at rest at p until bedingung holds; false
    // when the bound came first.
    template <class B>
    bool HalteSpielerBis(const CQPunkt& p, B bedingung, int32_t frames) {
        for (int32_t i = 0; i < frames && !bedingung(); ++i) {
            CQAreaMbl* spieler = Spieler();
            if (!spieler) return false;
            spieler->SetzePosition(p);
            spieler->SetzeGeschwindigkeitXY(0.0, 0.0);
            if (fahrer->Frame()) return false;
        }
        return bedingung();
    }

    // Runs frames, the pointer in the window's corner, until the start menu
    // is open; then two more, so that its step has drawn it with the pointer
    // outside. The frames run before it opened, or -1 at the bound.
    int32_t LaufeBisStartMenu(int32_t frames) {
        fahrer->Zeige(2, 2);
        for (int32_t i = 0; i < frames; ++i) {
            const CQTamerixWelt* welt = fahrer->Welt();
            const CQTamerixStartMenu* menu = welt->HolStartMenu();
            if (menu && menu->IstOffen() && welt->GibSpielModus() == CQWeltZustand::ModusStartMenu) {
                for (int32_t k = 0; k < 2; ++k)
                    if (fahrer->Frame()) return -1;
                return i;
            }
            if (fahrer->Frame()) return -1;
        }
        return -1;
    }
    // A left click at (x, y) of the game window: the pointer there for two
    // frames, the button down for two, up in the next, which acts.
    bool Klicke(int32_t x, int32_t y) {
        fahrer->Zeige(x, y);
        for (int32_t i = 0; i < 2; ++i)
            if (fahrer->Frame()) return false;
        fahrer->LinkerKnopf(true);
        for (int32_t i = 0; i < 2; ++i)
            if (fahrer->Frame()) return false;
        fahrer->LinkerKnopf(false);
        return !fahrer->Frame();
    }
    // Why the window's photo does not show the start menu's entries; empty
    // when it does.
    std::string StartMenuFehlt() const { return StartMenuFehltImBild(fahrer->Foto(), *fahrer->Welt()); }

    // Bounds of LevelLaeuft: frames, and Enter presses per open dialog.
    static constexpr int32_t kBisLevelLaeuft = 200;
    static constexpr int32_t kDialogTastenBisLevel = 40;

    const Edition edition;
    std::unique_ptr<Fahrer> fahrer;
};
