// The main menu in save mode on a real screen: three saved games in the
// list, a typed name in the save window. The picture goes to
// hauptmenu_speichern.png in the build folder for a person to look at.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include "base/CQKlassenFabrik.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"
#include "tests/common/FensterTest.h"
#include "ui/CQBefehle.h"
#include "ui/CQDatVerw.h"
#include "ui/CQFenster.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTamerixHauptMenu.h"
#include "ui/CQTastaturImSpiel.h"

namespace {

class HauptMenuBild : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        if (IsSkipped()) return;
        RegistriereAlleKlassen();
        KrachAn = false;
        ASSERT_TRUE(LegeSchriftenAn());
        welt = std::make_unique<CQTamerixWelt>(
            new CQSfmlWindow(&Fenster(), CQString("None"), 1280, 960, 0), CQString("#1"));
        ASSERT_NE(welt->HolHauptMenu(), nullptr);
    }
    void TearDown() override {
        welt.reset();
        FensterTest::TearDown();
    }
    void Schritt(int32_t x, int32_t y, bool klick = false, const char* taste = "") {
        CQMausImSpiel* maus = welt->HolBefehle()->GibMaus();
        welt->GibZeichnen()->RuckSetzen();
        maus->X = x;
        maus->Y = y;
        maus->EreignisCode = klick ? CQMausImSpiel::LinksKlickCode : CQMausImSpiel::KeinEreignis;
        welt->HolBefehle()->GibTastatur()->Text = CQString(taste);
        welt->HolHauptMenu()->Schritt();
        welt->HolBefehle()->GibTastatur()->Text = CQString();
    }

    std::unique_ptr<CQTamerixWelt> welt;
};

TEST_F(HauptMenuBild, SpeicherFensterNebenDemMenu) {
    ASSERT_EQ(welt->GibFenster()->GibBreite(), 1280);
    std::filesystem::create_directories("Save");
    for (const char* datei : {"Ich#Erster Flug.tx3q", "Ich#Mond.tx3q", "QS_Tamerix.tx3q"})
        std::ofstream(std::string("Save/") + datei) << "x";
    welt->lSpielModus = CQWeltZustand::ModusSpiel;
    welt->sSpielerName = "Ich";
    welt->sSpielName = "Tamerix";
    welt->HolBefehle()->GibMaus()->Zeiger = true;
    CQTamerixHauptMenu* menu = welt->HolHauptMenu();
    menu->GibDatVerw()->Aktualisiere();
    welt->ZeigHauptMenu(true);

    for (int32_t i = 0; i < 31; ++i) Schritt(5, 5);
    // The save entry, the third of four below the title row.
    const int32_t eintragX = menu->GibPosition().IntX() + 120;
    const int32_t eintragY = menu->GibPosition().IntY() + 25 + 20 + 120 + 20;
    Schritt(eintragX, eintragY);
    Schritt(eintragX, eintragY, true);
    ASSERT_TRUE(menu->IstSpeichernAnfrage());

    const CQPunkt s(menu->GibUntenRechts().X() + 20.0, menu->GibUntenRechts().Y() - 84.0);
    CQFenster probe(CQPunkt(1280.0, 960.0), nullptr, 9, true, false, s, CQString(), 426.0, 84.0,
                    nullptr, false);
    const int32_t feldX = probe.InnenObenLinks.IntX() + 50;
    const int32_t feldY =
        static_cast<int32_t>(probe.InnenObenLinks.Y() + 2.0 * probe.Rand + probe.TitelHoehe + 10.0);
    Schritt(feldX, feldY);
    Schritt(feldX, feldY, true);
    for (const char* taste : {"M", "a", "r", "s"}) Schritt(feldX, feldY, false, taste);
    ASSERT_EQ(menu->GibDatVerw()->GibNamensText().GibText(), "Mars");
    Schritt(feldX, feldY);

    ASSERT_TRUE(welt->GibZeichnen()->ZeichneFrame());
    const sf::Image bild = Bildschirmfoto();
    const std::string pfad = std::string(TAMERIX_BAU) + "/hauptmenu_speichern.png";
    EXPECT_TRUE(bild.saveToFile(pfad));
    std::cout << "Bild: " << pfad << "\n";
    // Inside the save window something else than the screen's clear colour
    // far away from every window.
    EXPECT_NE(bild.getPixel(static_cast<unsigned>(s.IntX()) + 200, static_cast<unsigned>(s.IntY()) + 10),
              bild.getPixel(5, 955));
}

}  // namespace
