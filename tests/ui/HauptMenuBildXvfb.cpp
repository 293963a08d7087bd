// The main menu in save mode on a real screen: three saved games in the
// list, a typed name in the save window; and the load list with a name too
// long for its column. The pictures go to hauptmenu_speichern.png and
// hauptmenu_langer_name.png in the build folder for a person to look at.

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
#include "ui/CQTextListenFeld.h"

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

// A save name wider than the list's name column is cut to it: the date
// column beside it shows nothing of the name (the date, centred, starts
// further in). The menu opens without a refresh of its own, as from the
// options menu: it counts the saves itself.
TEST_F(HauptMenuBild, LangerNameBleibtInSeinerSpalte) {
    std::filesystem::create_directories("Save");
    const std::string lang = "DerNeue#TamerixLevel_10.tx3q";
    std::ofstream("Save/" + lang) << "x";
    welt->lSpielModus = CQWeltZustand::ModusSpiel;
    welt->HolBefehle()->GibMaus()->Zeiger = true;
    CQTamerixHauptMenu* menu = welt->HolHauptMenu();
    welt->ZeigHauptMenu(true);
    for (int32_t i = 0; i < 31; ++i) Schritt(5, 5);
    // The load entry, the second of four below the title row.
    const int32_t eintragX = menu->GibPosition().IntX() + 120;
    const int32_t eintragY = menu->GibPosition().IntY() + 25 + 20 + 60 + 20;
    Schritt(eintragX, eintragY);
    Schritt(eintragX, eintragY, true);
    ASSERT_TRUE(menu->IstLadeAnfrage());
    Schritt(5, 5);
    Schritt(5, 5);

    ASSERT_TRUE(welt->GibZeichnen()->ZeichneFrame());
    const sf::Image bild = Bildschirmfoto();
    const std::string pfad = std::string(TAMERIX_BAU) + "/hauptmenu_langer_name.png";
    EXPECT_TRUE(bild.saveToFile(pfad));
    std::cout << "Bild: " << pfad << "\n";

    const std::vector<CQString> zeilen{CQString("<R>,1,<L>," + lang + ",<L>,29.12.2026,<R>,23:41:00")};
    const CQPunkt ort(menu->GibUntenRechts().X() + 20.0, menu->GibPosition().Y());
    CQTextListenFeld probe(CQPunkt(1280.0, 960.0), nullptr, 9, false, false, ort, CQString(" L A D E N "), 3,
                           CQString("Nr, Spiel, Datum, Zeit"), CQString("<R>,<M>,<M>,<M>"),
                           CQString("25.0, 200.0, 100.0, 75.0"), zeilen, 25, 0, -1, nullptr, true);
    // Across the border of the name and date columns in the first row: the
    // cut name ends before it, the centred date starts after it.
    const unsigned x0 = static_cast<unsigned>(probe.ZeilenObenLinks.IntX() + 25 + 200 - 2);
    const unsigned y0 = static_cast<unsigned>(probe.ZeilenObenLinks.IntY() + 3);
    // The cell's colour, and that of the column separator on the border.
    const sf::Color grund = bild.getPixel(x0, y0);
    const sf::Color linie = bild.getPixel(x0 + 2, y0);
    int32_t fremd = 0;
    for (unsigned y = y0; y < y0 + 12; ++y)
        for (unsigned x = x0; x < x0 + 5; ++x)
            if (bild.getPixel(x, y) != grund && bild.getPixel(x, y) != linie) ++fremd;
    EXPECT_EQ(fremd, 0) << "the name runs into the date column";
    // The row itself is drawn: the name's first letters differ from the cell.
    int32_t name = 0;
    for (unsigned y = y0; y < y0 + 12; ++y)
        for (unsigned x = x0 - 195; x < x0 - 145; ++x)
            if (bild.getPixel(x, y) != grund) ++name;
    EXPECT_GT(name, 20);
}

}  // namespace
