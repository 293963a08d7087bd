// TAB TAB after a save under a name, played as a player plays it: level 2 of
// the level game running, the main menu (the test menu in the test build)
// opened with Alt+H and H, the save entry clicked, a name typed into the
// save window and saved with Return, the menu closed with Escape, then TAB
// to pause and TAB to restart: level 2 runs again from its beginning. The
// pictures of the save window and of the restarted level go to the build
// folder for a person to look at.

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <X11/keysym.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "base/CQPunkt.h"
#include "editions/bahn/CQEditionBahn.h"
#include "editions/bahntest/CQEditionBahnTest.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/FahrerTest.h"
#include "ui/CQDatVerw.h"
#include "ui/CQFenster.h"
#include "ui/CQTamerixHauptMenu.h"

namespace {

// Frames a menu step needs at most: the entries are up after 31 steps of the
// main menu and 49 of the test menu.
constexpr int32_t kBisMenu = 100;
constexpr int32_t kEintraegeTestMenu = 49;
// Pixels from the menu window's top-left corner to the middle of its third
// entry (save): title row 25, margin 20, two entries of 60, half an entry.
constexpr int32_t kSpeichernX = 120;
constexpr int32_t kSpeichernY = 25 + 20 + 2 * 60 + 20;

class BahnNeustart : public FahrerTest<CQEditionBahn> {
protected:
    // Runs frames until the level of the built-in name runs with its third
    // circle, as LevelLaeuft does, and its name is the start name.
    bool Level2Laeuft() {
        return LevelLaeuft("ZielKreis(3)") && fahrer->Welt()->GibLevelNummer() == 2 &&
               fahrer->Welt()->HolStartName() == CQString("TamerixLevel_2");
    }

    // Alt+H opens the options menu, H in it the main menu; then its entries
    // come up with the pointer in the window's corner.
    bool OeffneHauptMenu(int32_t eintraege) {
        fahrer->Zeige(2, 2);
        fahrer->Taste(XK_Alt_L, true);
        if (fahrer->Tippe(XK_h)) return false;
        fahrer->Taste(XK_Alt_L, false);
        if (!LaufeBis([&] { return fahrer->Welt()->GibSpielModus() == CQWeltZustand::ModusOptionenMenu; },
                      kBisMenu))
            return false;
        if (fahrer->Tippe(XK_h)) return false;
        const CQTamerixHauptMenu* menu = fahrer->Welt()->HolHauptMenu();
        return LaufeBis([&] { return menu->IstOffen() && menu->GibListenPos() > eintraege; }, kBisMenu);
    }

    // The save entry clicked, the name typed into the save window's field
    // (the pointer on it, as the field takes keys only then) and Return.
    // The picture of the typed name goes to the build folder as bild.
    bool SpeichereUnter(const std::string& name, const std::string& bild) {
        const CQTamerixHauptMenu* menu = fahrer->Welt()->HolHauptMenu();
        const CQPunkt ecke = menu->GibPosition();
        if (!Klicke(ecke.IntX() + kSpeichernX, ecke.IntY() + kSpeichernY) || !menu->IstSpeichernAnfrage())
            return false;
        // The save window as the menu places it: its bottom level with the
        // menu's, 20 pixels to its right.
        const CQPunkt s(menu->GibUntenRechts().X() + 20.0, menu->GibUntenRechts().Y() - 84.0);
        const CQFenster probe(CQPunkt(1280.0, 1024.0), nullptr, 9, true, false, s, CQString(), 426.0, 84.0,
                              nullptr, false);
        const int32_t fx = probe.InnenObenLinks.IntX() + 50;
        const int32_t fy = static_cast<int32_t>(probe.InnenObenLinks.Y() + 2.0 * probe.Rand + probe.TitelHoehe + 10.0);
        if (!Klicke(fx, fy) || !menu->GibDatVerw()->IstNameAktiv()) return false;
        for (const char c : name)
            if (fahrer->Tippe(static_cast<unsigned long>(c))) return false;
        // One frame more draws the last letter.
        if (menu->GibDatVerw()->GibNamensText().GibText() != name || fahrer->Frame()) return false;
        EXPECT_TRUE(fahrer->Foto().saveToFile(std::string(TAMERIX_BAU) + "/" + bild));
        return !fahrer->Tippe(XK_Return) && !menu->IstSpeichernAnfrage();
    }

    // Escape closes the menu; TAB pauses the running game, TAB again
    // restarts the level.
    bool SchliesseUndStarteNeu() {
        if (fahrer->Tippe(XK_Escape) || fahrer->Welt()->HolHauptMenu()->IstOffen()) return false;
        if (!fahrer->Welt()->bPause && fahrer->Tippe(XK_Tab)) return false;
        if (!fahrer->Welt()->bPause) return false;
        fahrer->Welt()->lLevelStarts = 0;
        return !fahrer->Tippe(XK_Tab);
    }

    // The test build, for a driver made in the test; the tear-down ends the
    // driver before the fixture's members go.
    const CQEditionBahnTest testBau;

    // The save file of the name for the world's player.
    std::filesystem::path SpeicherDatei(const std::string& name) const {
        const CQTamerixWelt* welt = fahrer->Welt();
        return std::filesystem::path("Save") / (welt->sSpielerName.GibText() + "#" + name + "." +
                                                welt->sSpeicherEndung.GibText());
    }
};

TEST_F(BahnNeustart, NachSpeichernUnterNamenStartetLevel2Neu) {
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_2"}, fehler)) << fehler;
    ASSERT_TRUE(Level2Laeuft());
    ASSERT_TRUE(OeffneHauptMenu(31)) << "no main menu by frame " << fahrer->Frames();
    ASSERT_TRUE(SpeichereUnter("meinstand", "bahn_neustart_speichern.png"));
    CQTamerixWelt* welt = fahrer->Welt();
    ASSERT_TRUE(std::filesystem::is_regular_file(SpeicherDatei("meinstand")));
    ASSERT_EQ(welt->HolStartName(), CQString("meinstand"));

    ASSERT_TRUE(SchliesseUndStarteNeu()) << "no restart by frame " << fahrer->Frames();
    ASSERT_TRUE(Level2Laeuft()) << "level 2 does not run again; start name " << welt->HolStartName().GibText();
    EXPECT_EQ(welt->lLevelStarts, 1);
    EXPECT_LT(fahrer->Area()->GibFrameZahl(), 2 * kBisLevelLaeuft);
    EXPECT_TRUE(fahrer->Foto().saveToFile(std::string(TAMERIX_BAU) + "/bahn_neustart_danach.png"));
}

// The test build, started on the quick-save of a level-2 game of the level
// game, as a player takes a game over from one program to the other.
TEST_F(BahnNeustart, TestBauNachSpeichernUnterNamenStartetLevel2Neu) {
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_2"}, fehler)) << fehler;
    ASSERT_TRUE(Level2Laeuft());
    // The world writes its quick-save as it goes.
    fahrer.reset();
    ASSERT_TRUE(std::filesystem::is_regular_file("Save/QS_Tamerix.tx3"));

    fahrer = std::make_unique<Fahrer>(testBau);
    ASSERT_TRUE(fahrer->Starte({}, fehler)) << fehler;
    CQTamerixWelt* welt = fahrer->Welt();
    ASSERT_TRUE(welt->bSpielGestartet);
    ASSERT_TRUE(Level2Laeuft());
    ASSERT_TRUE(OeffneHauptMenu(kEintraegeTestMenu)) << "no test menu by frame " << fahrer->Frames();
    ASSERT_TRUE(SpeichereUnter("teststand", "bahntest_neustart_speichern.png"));
    ASSERT_TRUE(std::filesystem::is_regular_file(SpeicherDatei("teststand")));

    ASSERT_TRUE(SchliesseUndStarteNeu()) << "no restart by frame " << fahrer->Frames();
    ASSERT_TRUE(Level2Laeuft()) << "level 2 does not run again; start name " << welt->HolStartName().GibText();
    EXPECT_EQ(welt->lLevelStarts, 1);
    EXPECT_TRUE(fahrer->Foto().saveToFile(std::string(TAMERIX_BAU) + "/bahntest_neustart_danach.png"));
}

}  // namespace
