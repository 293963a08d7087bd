// The first built-in level played through the world: its start dialog asks
// for the player's name at frame 0, the name is typed through the scripted
// key source, Return takes it, and the game runs again a frame later.

#include <gtest/gtest.h>

#include <SFML/Window/Keyboard.hpp>

#include <cstdint>
#include <initializer_list>

#include "area/CQTamerixSpielFeld.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelDialog.h"
#include "tests/common/SkriptEingabe.h"
#include "tests/levels/LevelSpielTest.h"
#include "ui/CQBefehle.h"
#include "ui/CQDialogElemente.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTastaturImSpiel.h"

namespace {

using K = sf::Keyboard;

// The probe script with a play time, so that the numbered level runs.
void NamenSkript(CQLevelSpiel& level) {
    CQTamerixWelt* welt = level.GibWelt();
    level.AddDefinitionen();
    level.AddZeile("[LEVEL]");
    level.AddZeile("LEVELNAME= Probe");
    level.AddZeile("LEVELSPIELZEIT= 22500");
    level.AddZeile("STARTPAUSE= 0");
    level.AddZeile("LEVELFERTIG= @_LVLFTG_ALLE_ZIELKREISE_FERTIG");
    level.AddStartDialog(welt);
    level.AddLevelDialog(welt, "F");
    level.AddDialog1000001(welt);
    level.AddDialog1000002(welt);
    level.AddZeile("[]");
    level.AddZeile("[SPIELFELD]");
    level.AddZeile("[]");
}

class LevelSpielNamenDialog : public LevelSpielTest {
protected:
    void SetUp() override {
        LevelSpielTest::SetUp();
        SetzeEdition(&namenEdition);
    }
    const CQEditionKinder namenEdition{&NamenSkript};
    void Schritt(std::initializer_list<int32_t> tasten) {
        quelle.Tasten(tasten);
        welt->Schritt();
    }
    void Tippe(int32_t taste) {
        Schritt({taste});
        Schritt({});
    }
    // A name question of the start dialog (the salutation shows one of
    // two); with unterMaus only the one under the mouse. Null when none.
    CQDialogFrage* NamensFrage(bool unterMaus = false) const {
        const CQLevelDialogs* dialoge = welt->HolSpielFeld()->HolLevelDialoge();
        const CQDialogVerw* verw = dialoge && dialoge->GibAnzahl() > 0
                                       ? dialoge->GibDialog(0)->GibDialoge()
                                       : nullptr;
        if (!verw) return nullptr;
        for (CQDialog* e : verw->GibElemente())
            if (auto* frage = dynamic_cast<CQDialogFrage*>(e))
                if (!unterMaus || frage->MausDrauf) return frage;
        return nullptr;
    }
    SkriptEingabe quelle;
};

TEST_F(LevelSpielNamenDialog, NameGetipptUndReturnSpieltWeiter) {
    welt->lSpielModus = CQWeltZustand::ModusSpiel;
    welt->SetzStartName(CQString("TamerixLevel_1"));
    welt->bLevelStart = true;
    ASSERT_EQ(welt->StarteLevel(), 0);
    ASSERT_NE(welt->HolBefehle(), nullptr);
    welt->HolBefehle()->GibTastatur()->SetzQuelle(&quelle);
    welt->HolBefehle()->GibMaus()->SetzQuelle(&quelle);
    welt->ZeigMaus(true);
    welt->HolBefehle()->GibMaus()->Zeiger = true;
    welt->GibFenster()->Fokus = true;  // the headless window has no focus of its own

    // Frame 0 builds nothing; the next step shows the dialog and pauses.
    quelle.Position(0, 0);
    Schritt({});
    Schritt({});
    EXPECT_TRUE(welt->bPause);
    EXPECT_EQ(welt->lSpielModus, CQWeltZustand::ModusDialog);
    ASSERT_NE(NamensFrage(), nullptr);

    // The mouse goes down the window until it rests on the name field.
    CQDialogFrage* frage = nullptr;
    for (int32_t y = 0; y < 600 && !frage; y += 4)
        for (int32_t x = 200; x < 800 && !frage; x += 40) {
            quelle.Position(x, y);
            Schritt({});
            frage = NamensFrage(true);
        }
    ASSERT_NE(frage, nullptr);
    // The field starts with the player's name; it is cleared first.
    const int32_t vorgabe = frage->Antwort.GetLength();
    for (int32_t i = 0; i < vorgabe; ++i) Tippe(K::BackSpace);
    for (int32_t taste : {K::A, K::N, K::N, K::A}) Tippe(taste);
    EXPECT_EQ(frage->Antwort, CQString("anna"));

    // Return is taken on its release; the end actions follow in the
    // dialog's next frame.
    Schritt({K::Enter});
    Schritt({});
    int32_t frames = 0;
    for (; frames < 5 && welt->lSpielModus != CQWeltZustand::ModusSpiel; ++frames) Schritt({});
    EXPECT_LT(frames, 5);
    EXPECT_EQ(welt->sSpielerName, CQString("anna"));
    EXPECT_EQ(welt->lSpielModus, CQWeltZustand::ModusSpiel);
    EXPECT_EQ(NamensFrage(), nullptr);
    // The pause the dialog found is restored a frame later: the game runs.
    EXPECT_TRUE(welt->bPause);
    Schritt({});
    EXPECT_FALSE(welt->bPause);
}

}  // namespace
