// The children's program's world on a real 800 x 600 window in a fresh data
// folder, as the program's loop runs it: its first frame opens the start
// menu, which shows the one entry of a new player; a click on that entry,
// through the scripted mouse, asks for the first level of group 1. The
// menu's picture goes to startmenu.png in the build folder for a person to
// look at.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include "base/CQEdition.h"
#include "base/CQKlassenFabrik.h"
#include "base/Konstanten.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "editions/kinder/CQEditionKinder.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"
#include "tests/common/FensterTest.h"
#include "tests/common/SkriptEingabe.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQRahmen.h"
#include "ui/CQTamerixStartMenu.h"
#include "ui/CQTastaturImSpiel.h"

namespace {

class StartMenuLauf : public FensterTest {
protected:
    void SetUp() override {
        SetzeEdition(&edition);
        FensterTest::SetUp();
        if (IsSkipped()) return;
        RegistriereAlleKlassen();
        KrachAn = false;
        StartLevelName.Empty();
        ASSERT_TRUE(LegeSchriftenAn());
        welt = std::make_unique<CQTamerixWelt>(
            new CQSfmlWindow(&Fenster(), CQString("None"), 800, 600, 0), CQString("#1"));
        ASSERT_NE(welt->GibZeichnen(), nullptr);
        CQBefehle* befehle = welt->HolBefehle();
        ASSERT_NE(befehle, nullptr);
        befehle->GibTastatur()->SetzQuelle(&quelle);
        befehle->GibMaus()->SetzQuelle(&quelle);
        // The test's window never gets the focus from the X server.
        welt->GibFenster()->Fokus = true;
        quelle.Position(10, 10);
    }
    void TearDown() override {
        welt.reset();
        FensterTest::TearDown();
        SetzeEdition(nullptr);
    }

    // The world's step with the left button as given, the pointer shown.
    int32_t Schritt(bool links) {
        quelle.Knoepfe(links, false, false);
        welt->HolBefehle()->GibMaus()->Zeiger = true;
        return welt->Schritt();
    }
    // Texts the menu asked for in this frame.
    bool HatText(const char* text) const {
        for (const CQZnEbene* ebene : welt->GibZeichnen()->GibEbenen())
            for (const CQZnLayer* layer : ebene->Layers) {
                if (ebene->Nr != CQRahmen::Ebene || layer->Nr != CQRahmen::Layer) continue;
                for (const CQZnObjekt* o : layer->Objekte)
                    if (o->Text && o->Text->GibText() == CQString(text)) return true;
            }
        return false;
    }

    const CQEditionKinder edition;
    SkriptEingabe quelle;
    std::unique_ptr<CQTamerixWelt> welt;
};

TEST_F(StartMenuLauf, MenuGleichNachDemStartUndEinKlickStartetGruppeEins) {
    // The program's first frame opens the menu, still as a frame of the
    // game; from the next one on the menu draws in its step.
    ASSERT_EQ(Schritt(false), 0);
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusStartMenu);
    ASSERT_EQ(Schritt(false), 0);
    EXPECT_TRUE(HatText(" [ein]KinderSpiel (Neu) "));
    EXPECT_TRUE(HatText("  TAMERIX-LEVELSPIEL  "));
    EXPECT_FALSE(HatText(" Weiter spielen "));
    EXPECT_TRUE(welt->GibZeichnen()->ZeichneFrame());
    const sf::Image bild = Bildschirmfoto();
    const std::string pfad = std::string(TAMERIX_BAU) + "/startmenu.png";
    EXPECT_TRUE(bild.saveToFile(pfad));
    std::printf("start menu picture: %s\n", pfad.c_str());
    // The window (370 x 100 in the centre) in its rest fill.
    EXPECT_EQ(bild.getPixel(230, 345), welt->GibFenster()->GibPalette()[9].Farbe);

    // Onto the entry, pressed and let go: a click, carried out in the
    // release frame.
    quelle.Position(400, 315);
    ASSERT_EQ(Schritt(false), 0);
    EXPECT_TRUE(welt->HolStartMenu()->Gruppe1);
    ASSERT_EQ(Schritt(true), 0);
    ASSERT_EQ(Schritt(false), 0);
    EXPECT_EQ(welt->HolStartName(), CQString("TamerixLevel_1"));
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusSpiel);
    EXPECT_TRUE(welt->bLevelStart);
    EXPECT_EQ(welt->lLevelGruppe, 1);
}

}  // namespace
