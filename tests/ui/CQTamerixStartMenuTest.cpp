// The start menu on a headless 800 x 600 window: its size and entries by
// the groups and levels reached, the clicks that start a game, the level
// name a row leaves behind, and the edition's own forms.

#include <gtest/gtest.h>

#include <SFML/Window/Keyboard.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "base/CQEdition.h"
#include "base/Konstanten.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/SkriptEingabe.h"
#include "tests/ui/WidgetTest.h"
#include "ui/CQTamerixStartMenu.h"
#include "ui/CQTastaturImSpiel.h"

namespace {

constexpr int32_t kLinksKlick = CQMausImSpiel::LinksKlickCode;

class StartMenuTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        StartLevelName.Empty();
        menu = welt->HolStartMenu();
        ASSERT_NE(menu, nullptr);
    }
    void TearDown() override {
        StartLevelName.Empty();
        SetzeEdition(nullptr);
        WidgetTest::TearDown();
    }
    // The world as the menu finds it: highest group and level reached and
    // whether a loaded game can go on; the menu opened.
    void Stand(int32_t g, int32_t m, bool geladen) {
        welt->lMaxLevelGruppe = g;
        welt->lMaxLevelNummer = m;
        welt->bGeladen = geladen;
        welt->ZeigStartMenu(true);
        ASSERT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusStartMenu);
    }
    // One step with the mouse at (x, y); a click raises the left-click slot
    // as the mouse poll does.
    void Schritt(int32_t x, int32_t y, bool klick = false) {
        NeuesBild();
        Maus(x, y, klick ? kLinksKlick : 0);
        befehle->Befehle[kLinksKlick].Stand = klick ? 1 : 0;
        menu->Schritt();
    }
    bool HatText(const std::string& text) {
        for (const std::string& z : Auftraege())
            if (z.rfind("T " + text + " ", 0) == 0) return true;
        return false;
    }

    CQTamerixStartMenu* menu = nullptr;
    SkriptEingabe quelle;
};

// Placed at the centre of 800 x 600 for its height h: top-left (215, 300 - h/2);
// the highlight colours while the mouse is over it.
std::string FensterRechteck(int32_t h, bool ueber = false, int32_t fuellWert = 0,
                            int32_t fuellArt = 0) {
    const int32_t y = 300 - h / 2;
    return "R 215," + std::to_string(y) + " 585," + std::to_string(y + h) +
           (ueber ? " 11/9 " : " 9/11 ") + std::to_string(fuellWert) + "/" +
           std::to_string(fuellArt);
}

struct GroesseFall {
    const char* name;
    int32_t g;
    int32_t m;
    bool geladen;
    int32_t hoehe;
    std::vector<std::string> texte;   // shown
    std::vector<std::string> fehlen;  // not shown
};
class StartMenuGroesse : public StartMenuTest,
                         public ::testing::WithParamInterface<GroesseFall> {};

TEST_P(StartMenuGroesse, HoeheUndEintraege) {
    const GroesseFall& f = GetParam();
    Stand(f.g, f.m, f.geladen);
    Schritt(0, 0);
    const std::vector<std::string> zeilen = Auftraege();
    ASSERT_FALSE(zeilen.empty());
    EXPECT_EQ(zeilen.front(), FensterRechteck(f.hoehe));
    EXPECT_TRUE(HatText("  TAMERIX-LEVELSPIEL  "));
    for (const std::string& t : f.texte) EXPECT_TRUE(HatText(t)) << t;
    for (const std::string& t : f.fehlen) EXPECT_FALSE(HatText(t)) << t;
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusStartMenu);
}

INSTANTIATE_TEST_SUITE_P(
    Stufen, StartMenuGroesse,
    ::testing::Values(
        GroesseFall{"NichtsErreicht", 0, 0, false, 100, {" [ein]KinderSpiel (Neu) "},
                    {"1", "* [ein]KinderSpiel (von Vorne) *", " Weiter spielen "}},
        GroesseFall{"GruppeEinsOhneSpiel", 1, 4, false, 120,
                    {"* [ein]KinderSpiel (von Vorne) *", "1", "10"},
                    {"11", "* Zugleine (von Vorne) *", " Weiter spielen "}},
        GroesseFall{"AllesUndGeladen", 3, 30, true, 340,
                    {"* [ein]KinderSpiel (von Vorne) *", "* Zugleine (von Vorne) *",
                     "* Kehrwende (von Vorne) *", "1", "20", "30", " Weiter spielen "},
                    {" [ein]KinderSpiel (Neu) "}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(StartMenuTest, MausUeberDemFensterAendertAussehenUndCursor) {
    Stand(0, 0, false);
    Schritt(400, 260);
    EXPECT_EQ(maus->WunschCursor, 24);
    Schritt(400, 260);
    EXPECT_EQ(Auftraege().front(), FensterRechteck(100, true, 4, 115));
    EXPECT_EQ(maus->WunschCursor, 22);
    Schritt(10, 10);
    Schritt(10, 10);
    EXPECT_EQ(Auftraege().front(), FensterRechteck(100));
    EXPECT_EQ(maus->WunschCursor, 24);
}

// Closed however, for instance by a script while the mouse rests on it, the
// menu no longer counts as under the mouse.
TEST_F(StartMenuTest, GeschlossenNichtMehrUnterDerMaus) {
    Stand(0, 0, false);
    Schritt(400, 260);
    ASSERT_TRUE(welt->IstMenuOderDialogOffen());
    welt->ZeigStartMenu(false);
    EXPECT_FALSE(welt->IstMenuOderDialogOffen());
    EXPECT_TRUE(menu->IstOffen());
}

// Points in a window of g = 3, m = 30 with a loaded game (top-left
// (215, 130)), or of g = 1, m = 3 without one (top-left (215, 240)).
struct KlickFall {
    const char* name;
    int32_t g;
    int32_t m;
    bool geladen;
    std::vector<std::vector<int32_t>> maus;  // x, y, click per step
    int32_t modus;
    bool levelStart;
    const char* startName;
    int32_t levelNummer;
};
class StartMenuKlick : public StartMenuTest, public ::testing::WithParamInterface<KlickFall> {};

TEST_P(StartMenuKlick, WirktDurchDieWelt) {
    const KlickFall& f = GetParam();
    Stand(f.g, f.m, f.geladen);
    welt->bLevelStart = false;
    welt->SetzStartName(CQString("Gespeichert"));
    for (const std::vector<int32_t>& s : f.maus) Schritt(s[0], s[1], s[2] != 0);
    EXPECT_EQ(welt->GibSpielModus(), f.modus);
    EXPECT_EQ(welt->bLevelStart, f.levelStart);
    EXPECT_EQ(welt->HolStartName(), CQString(f.startName));
    if (f.levelNummer > 0) {
        EXPECT_EQ(welt->GibLevelNummer(), f.levelNummer);
    }
    // The click acts on nothing else, whatever it did here.
    EXPECT_EQ(befehle->BefehlZaehler(kLinksKlick), 0);
    // A level chosen from a row does not stay behind for later openings.
    EXPECT_EQ(StartLevelName.GetLength(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Eintraege, StartMenuKlick,
    ::testing::Values(
        KlickFall{"GruppeEins", 3, 30, true, {{400, 195, 1}}, 1, true, "TamerixLevel_1", 0},
        KlickFall{"GruppeDrei", 3, 30, true, {{400, 355, 1}}, 1, true, "TamerixLevel_21", 0},
        KlickFall{"Weiter", 3, 30, true, {{400, 435, 1}}, 1, false, "Gespeichert", 0},
        KlickFall{"Schliessknopf", 3, 30, true, {{570, 145, 1}}, 1, false, "Gespeichert", 0},
        // Level 5 of group 1 is not reached with m = 3.
        KlickFall{"UnerreichterKasten", 1, 3, false, {{373, 342, 0}, {373, 342, 1}}, 2, false,
                  "Gespeichert", 0},
        // Level 2's box, then empty space below the row.
        KlickFall{"ErreichterKastenDannLeer", 1, 3, false, {{273, 342, 0}, {500, 352, 0}, {500, 352, 1}},
                  1, true, "TamerixLevel_2", 2},
        // Pointing at a group entry forgets the level pointed at before.
        KlickFall{"KastenDannGruppeVergisst", 3, 30, true, {{273, 232, 0}, {400, 355, 0}, {500, 465, 1}},
                  2, false, "Gespeichert", 0}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(StartMenuTest, NachEinemLevelAusDerReiheZeigtSichDasMenuWieder) {
    Stand(1, 3, false);
    Schritt(273, 342);
    Schritt(273, 342, true);
    ASSERT_EQ(welt->HolStartName(), CQString("TamerixLevel_2"));
    ASSERT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusSpiel);

    welt->bLevelStart = false;
    welt->ZeigStartMenu(true);
    Schritt(0, 0);
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusStartMenu);
    EXPECT_FALSE(welt->bLevelStart);
    EXPECT_EQ(Auftraege().front(), FensterRechteck(120));
}

// The command line's level starts at the first opening only: a later one,
// as an end level asks for, shows the menu.
TEST_F(StartMenuTest, KommandoZeilenLevelStartetNurBeimErstenOeffnen) {
    StartLevelName = "TamerixLevel_7";
    Stand(0, 0, false);
    welt->bLevelStart = false;
    Schritt(0, 0);
    EXPECT_TRUE(Auftraege().empty());
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusSpiel);
    EXPECT_TRUE(welt->bLevelStart);
    EXPECT_EQ(welt->HolStartName(), CQString("TamerixLevel_7"));
    EXPECT_EQ(welt->GibLevelNummer(), 7);
    EXPECT_TRUE(welt->bKommandoLevelStart);
    EXPECT_EQ(StartLevelName.GetLength(), 0);

    welt->bLevelStart = false;
    Stand(0, 0, false);
    Schritt(0, 0);
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusStartMenu);
    EXPECT_FALSE(welt->bLevelStart);
    EXPECT_EQ(Auftraege().front(), FensterRechteck(100));
}

TEST_F(StartMenuTest, FensterBleibtWoEsHingezogenWurde) {
    Stand(0, 0, false);
    Schritt(400, 260);
    // Right drag by (-100, -50) over the window.
    NeuesBild();
    Maus(400, 260, CQMausImSpiel::RechtsZiehen, -100, -50);
    menu->Schritt();
    EXPECT_EQ(menu->Position.IntX(), 115);
    EXPECT_EQ(menu->Position.IntY(), 200);
    Schritt(0, 0);
    welt->ZeigStartMenu(false);
    Stand(0, 0, false);
    Schritt(0, 0);
    EXPECT_EQ(Auftraege().front(), "R 115,200 485,300 9/11 0/0");
}

// An edition with its own start menu and group titles.
class EigeneEdition : public CQEdition {
public:
    bool StartMenuSchritt(CQTamerixStartMenu&) const override {
        ++schritte;
        return true;
    }
    bool GruppenTitel(const CQTamerixWelt&, int32_t gruppe, CQString& titel) const override {
        if (gruppe != 2) return false;
        titel = "Eigene Gruppe";
        return true;
    }
    mutable int32_t schritte = 0;
};

TEST_F(StartMenuTest, EditionErsetztSchrittUndGruppenTitel) {
    const EigeneEdition edition;
    SetzeEdition(&edition);
    Stand(0, 0, false);
    Schritt(400, 315, true);
    EXPECT_EQ(edition.schritte, 1);
    EXPECT_TRUE(Auftraege().empty());
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusStartMenu);

    welt->SetzLevelGruppe(2);
    EXPECT_EQ(welt->sGruppenTitel, CQString("Eigene Gruppe"));
    welt->SetzLevelGruppe(-1);
    EXPECT_EQ(welt->sGruppenTitel, CQString("Demo"));
}

}  // namespace

// Keys typed while the menu is open, through the world's step: Escape
// closes it, H goes on to the main menu. The pointer rests beside the menu.
struct TastenFall {
    const char* name;
    int32_t taste;
    int32_t modus;
};
class StartMenuTasten : public StartMenuTest, public ::testing::WithParamInterface<TastenFall> {};

TEST_P(StartMenuTasten, WirkenBeimLoslassen) {
    befehle->GibTastatur()->SetzQuelle(&quelle);
    befehle->GibMaus()->SetzQuelle(&quelle);
    welt->GibFenster()->Fokus = true;
    quelle.Position(10, 10);
    welt->Schritt();
    ASSERT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusStartMenu);
    welt->Schritt();
    quelle.Tasten({GetParam().taste});
    welt->Schritt();
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusStartMenu);
    quelle.Tasten({});
    welt->Schritt();
    EXPECT_EQ(welt->GibSpielModus(), GetParam().modus);
}

INSTANTIATE_TEST_SUITE_P(
    Tasten, StartMenuTasten,
    ::testing::Values(TastenFall{"Escape", sf::Keyboard::Escape, CQWeltZustand::ModusSpiel},
                      TastenFall{"H", sf::Keyboard::H, CQWeltZustand::ModusHauptMenu}),
    [](const auto& i) { return std::string(i.param.name); });
