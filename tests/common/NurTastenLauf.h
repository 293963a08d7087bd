#pragma once
// A level played by the input alone: the program started at a level as its
// command line starts it, keys and the mouse given through the X server as a
// player's, frames stepped one by one, and the world read through const
// views only. The fixture keeps its driver to itself and hands out the
// world, the field and its bodies as const references and pointers, so a
// run sees what a player sees and presses what a player presses, and has no
// setter to call.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/Fahrer.h"

#include <X11/keysym.h>

template <class Edition>
class NurTastenLauf : public DatenOrdnerTest {
protected:
    // The screen of the process's X server, "WxHxD" (the field's aspect
    // rule depends on it).
    explicit NurTastenLauf(const char* bildschirm = "1280x1024x24") : bildschirm(bildschirm) {}

    void SetUp() override {
        DatenOrdnerTest::SetUp();
        std::string fehler;
        // A missing display is a fault of the machine, never a reason to skip.
        ASSERT_TRUE(Fahrer::StarteBildschirm(fehler, bildschirm)) << fehler;
        ASSERT_TRUE(Fahrer::LegeDatenAn(fehler)) << fehler;
        fahrer = std::make_unique<Fahrer>(edition);
    }
    void TearDown() override {
        // The world saves into the data folder: it goes first.
        fahrer.reset();
        DatenOrdnerTest::TearDown();
    }

    // The program started with "/LvlName=level" (its random ring fixed, as
    // every driven run's), its dialogs closed with Enter, until the object
    // ziel is in play and the game runs.
    ::testing::AssertionResult StarteLevel(const std::string& level, const char* ziel) {
        std::string fehler;
        if (!fahrer->Starte({"/LvlName=" + level}, fehler)) return ::testing::AssertionFailure() << fehler;
        for (int32_t i = 0; i < kBisLevelLaeuft; ++i) {
            if (IstDialog()) {
                SchliesseDialoge(kDialogTasten);
                continue;
            }
            if (Objekt(ziel) && Spieler() && Welt().GibFrameZahl() > 3 && !Welt().bPause)
                return ::testing::AssertionSuccess();
            if (Frame()) return ::testing::AssertionFailure() << "the program ended";
        }
        return ::testing::AssertionFailure() << ziel << " not in play after " << kBisLevelLaeuft << " frames";
    }

    // --- input, as the window delivers it ---
    // One pass of the program's frame loop; true when the program asked to end.
    bool Frame() { return fahrer->Frame(); }
    // Key down or up (an X key symbol).
    void Taste(unsigned long symbol, bool unten) { fahrer->Taste(symbol, unten); }
    // Down in one frame, up in the next.
    bool Tippe(unsigned long symbol) { return fahrer->Tippe(symbol); }
    // The pointer to (x, y) of the game window.
    void Zeige(int32_t x, int32_t y) { fahrer->Zeige(x, y); }
    void LinkerKnopf(bool unten) { fahrer->LinkerKnopf(unten); }
    // While a dialog shows: Enter, at most mal times; the presses used.
    int32_t SchliesseDialoge(int32_t mal) { return fahrer->SchliesseDialoge(mal); }

    // --- what a player sees ---
    const CQTamerixWelt& Welt() const { return *fahrer->Welt(); }
    const CQTamerixArea* Area() const { return fahrer->Area(); }
    const CQAreaMbl* Spieler() const {
        const CQTamerixArea* area = Area();
        return area && area->HolAreaObj() ? area->HolAreaObj()->HolAreaMobil() : nullptr;
    }
    // An object of the field by name, or null.
    const CQMobile* Objekt(const char* name) const { return fahrer->Objekt(name); }
    // f(const CQMobile&) for every body and craft of the field.
    template <class F>
    void JedesObjekt(F f) const {
        const CQTamerixArea* area = Area();
        const CQTamerixAreaObj* obj = area ? area->HolAreaObj() : nullptr;
        if (!obj) return;
        for (const CQAreaGrv* g : obj->GibGrvListe()) f(static_cast<const CQMobile&>(*g));
        for (const CQAreaMbl* m : obj->GibMblListe()) f(static_cast<const CQMobile&>(*m));
    }
    bool IstDialog() const { return fahrer->IstDialog(); }
    const CQLevelFertig* LevelFertig() const { return fahrer->LevelFertig(); }
    bool IstErfolg() const {
        const CQLevelFertig* fertig = LevelFertig();
        return fertig && fertig->IstBeendet() && fertig->IstErfolg();
    }
    int32_t Frames() const { return fahrer->Frames(); }
    // The window's pixels after the last frame.
    sf::Image Foto() const { return fahrer->Foto(); }

    // Bounds: frames until the level runs, Enter presses per dialog, frames
    // from the level's end until its dialog.
    static constexpr int32_t kBisLevelLaeuft = 200;
    static constexpr int32_t kDialogTasten = 40;
    static constexpr int32_t kBisDialog = 400;
    // The levels' play time: 15 minutes of 40 ms frames.
    static constexpr int32_t kSpielFrames = 22500;

private:
    const char* bildschirm;
    const Edition edition;
    std::unique_ptr<Fahrer> fahrer;
};
