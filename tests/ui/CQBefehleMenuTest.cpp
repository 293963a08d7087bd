// The dispatcher's menu keys: Escape and H in the start, main and options
// menus, Backspace on the colour view, each by the world's mode.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/CQTamerixWelt.h"
#include "tests/ui/WidgetTest.h"
#include "ui/CQDatVerw.h"
#include "ui/CQTamerixHauptMenu.h"
#include "ui/CQTamerixOptnnMenu.h"
#include "ui/CQTamerixStartMenu.h"

namespace {

using W = CQWeltZustand;

enum class Tippen { Nein, NamensFeld, SpeicherFenster };

struct MenuTastenFall {
    const char* name;
    int32_t modus;   // the menu open when the key comes
    int32_t slot;
    Tippen tippen;   // the main menu's save window takes typing
    int32_t modusDanach;
    bool slotBleibt;
    bool bildschuss;
};
class MenuTasten : public WidgetTest, public ::testing::WithParamInterface<MenuTastenFall> {
protected:
    void Oeffne(int32_t modus) {
        switch (modus) {
        case W::ModusStartMenu:
            welt->ZeigStartMenu(true);
            break;
        case W::ModusHauptMenu:
            welt->ZeigHauptMenu(true);
            break;
        default:
            welt->ZeigOptionenMenu(true);
            welt->lSpielModus = modus;
            break;
        }
        ASSERT_EQ(welt->GibSpielModus(), modus);
    }
};

TEST_P(MenuTasten, OeffnenUndSchliessen) {
    const MenuTastenFall& f = GetParam();
    Oeffne(f.modus);
    CQTamerixHauptMenu* haupt = welt->HolHauptMenu();
    ASSERT_NE(haupt, nullptr);
    if (f.tippen == Tippen::NamensFeld) haupt->GibDatVerw()->SetzNameAktiv(true);
    if (f.tippen == Tippen::SpeicherFenster) haupt->SpeichernAnfrage = true;
    welt->bBildschuss = false;

    befehle->SetzeBefehl(f.slot);
    befehle->FuehreAus();

    EXPECT_EQ(welt->GibSpielModus(), f.modusDanach);
    EXPECT_EQ(befehle->BefehlZaehler(f.slot), f.slotBleibt ? 1 : 0);
    EXPECT_EQ(welt->bBildschuss, f.bildschuss);
    EXPECT_EQ(haupt->IstOffen(), f.modusDanach == W::ModusHauptMenu);
    // Closing a menu lets the game have its mouse and pause back.
    if (f.modusDanach == W::ModusSpiel) {
        EXPECT_FALSE(welt->IstMenuOderDialogOffen());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modi, MenuTasten,
    ::testing::Values(
        MenuTastenFall{"StartEscape", W::ModusStartMenu, 35, Tippen::Nein, W::ModusSpiel, false,
                       false},
        MenuTastenFall{"StartH", W::ModusStartMenu, 18, Tippen::Nein, W::ModusHauptMenu, false,
                       false},
        MenuTastenFall{"HauptEscape", W::ModusHauptMenu, 35, Tippen::Nein, W::ModusSpiel, false,
                       false},
        MenuTastenFall{"HauptEscapeBeimTippen", W::ModusHauptMenu, 35, Tippen::NamensFeld,
                       W::ModusSpiel, false, false},
        MenuTastenFall{"HauptH", W::ModusHauptMenu, 18, Tippen::Nein, W::ModusSpiel, false, false},
        MenuTastenFall{"HauptHImNamensFeld", W::ModusHauptMenu, 18, Tippen::NamensFeld,
                       W::ModusHauptMenu, true, false},
        MenuTastenFall{"HauptHMitSpeicherFenster", W::ModusHauptMenu, 18,
                       Tippen::SpeicherFenster, W::ModusHauptMenu, true, false},
        MenuTastenFall{"OptionenEscape", W::ModusOptionenMenu, 35, Tippen::Nein, W::ModusSpiel,
                       false, false},
        MenuTastenFall{"OptionenH", W::ModusOptionenMenu, 18, Tippen::Nein, W::ModusHauptMenu,
                       false, false},
        MenuTastenFall{"FarbenRuecktaste", W::ModusOptionenMenu2, 44, Tippen::Nein,
                       W::ModusOptionenMenu2, false, true},
        MenuTastenFall{"FarbenEscapeNichts", W::ModusOptionenMenu2, 35, Tippen::Nein,
                       W::ModusOptionenMenu2, true, false}),
    [](const auto& i) { return std::string(i.param.name); });

// Without the menu of its mode the key does nothing and stays raised.
TEST_F(WidgetTest, OhneStartMenuBleibtEscapeLiegen) {
    welt->ZeigStartMenu(true);
    CQTamerixStartMenu* menu = welt->pStartMenu;
    welt->pStartMenu = nullptr;
    befehle->SetzeBefehl(35);
    befehle->FuehreAus();
    EXPECT_EQ(welt->GibSpielModus(), W::ModusStartMenu);
    EXPECT_EQ(befehle->BefehlZaehler(35), 1);
    welt->pStartMenu = menu;
}

// A slot a script blocked is not pressed in the menus either, and stays blocked.
TEST_F(WidgetTest, GesperrteMenuTasteWirktNicht) {
    welt->ZeigStartMenu(true);
    befehle->Befehle[35].Stand = -2;
    befehle->Befehle[18].Stand = -2;
    befehle->Neu = true;
    befehle->FuehreAus();
    EXPECT_EQ(welt->GibSpielModus(), W::ModusStartMenu);
    EXPECT_EQ(befehle->BefehlZaehler(35), -2);
    EXPECT_EQ(befehle->BefehlZaehler(18), -2);
}

// A raise acts once: a second dispatch without a new raise does nothing.
TEST_F(WidgetTest, MenuTasteWirktNurNachNeuemHeben) {
    welt->ZeigStartMenu(true);
    befehle->Befehle[35].Stand = 1;
    befehle->Neu = false;
    befehle->FuehreAus();
    EXPECT_EQ(welt->GibSpielModus(), W::ModusStartMenu);
}

}  // namespace
