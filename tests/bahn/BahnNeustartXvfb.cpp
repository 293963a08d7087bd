// TAB TAB after a save under a name, played as a player plays it: level 2 of
// the level game running, the main menu (the test menu in the test build)
// opened with Alt+H and H, the save entry clicked, a name typed into the
// save window and saved with Return, the menu closed with Escape, then TAB
// to pause and TAB to restart: level 2 runs again from its beginning. And a
// level file of ./Lvl whose LEVELNAME= is not its file name, started with
// /LvlName= and from the test menu's level list, flown off its start and
// restarted with TAB TAB. The pictures of the save window and of the
// restarted levels go to the build folder for a person to look at.

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <X11/keysym.h>

#include <cstdint>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "area/CQTamerixArea.h"
#include "base/CQPunkt.h"
#include "editions/bahn/CQEditionBahn.h"
#include "editions/bahntest/CQEditionBahnTest.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/FahrerTest.h"
#include "tests/common/ProbeLevel.h"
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

// Pixels from the menu window's top-left corner to the middle of its fourth
// entry (level list) in the test menu.
constexpr int32_t kLevelY = 25 + 20 + 3 * 60 + 20;
// The engine takes some 200 frames to push the craft kWeg field units off
// its start; the bound on them.
constexpr double kWeg = 20.0;
constexpr int32_t kFlugFrames = 600;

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

    // The file "probe.lvx" in the level folder of the data folder, its
    // level name "Anders".
    static void LegeProbeLevel() { std::ofstream("Lvl/probe.lvx") << ProbeLevelText("Anders"); }

    // Runs frames until the level file runs with the player's craft, its
    // level name the file's own.
    bool ProbeLaeuft() {
        return LaufeBis(
            [&] {
                const CQTamerixWelt* welt = fahrer->Welt();
                return welt->GibLevelNummer() == 1001 && welt->HolLevelName() == CQString("Anders") && Spieler() &&
                       welt->GibFrameZahl() > 3 && !welt->bPause && !fahrer->IstDialog();
            },
            kBisLevelLaeuft);
    }

    // The level entry of the open test menu clicked, then the pointer moved
    // down the list beside it until the list names the file's row, which is
    // clicked: the level starts on the next frame.
    bool WaehleLevelDatei(const std::string& datei) {
        const CQTamerixHauptMenu* menu = fahrer->Welt()->HolHauptMenu();
        const CQPunkt ecke = menu->GibPosition();
        if (!Klicke(ecke.IntX() + kSpeichernX, ecke.IntY() + kLevelY) || !menu->IstListeOffen()) return false;
        const CQDatVerw* liste = menu->GibDatVerw();
        const int32_t x = static_cast<int32_t>(menu->GibUntenRechts().X()) + 80;
        for (int32_t y = ecke.IntY(); y < ecke.IntY() + 400; y += 4) {
            fahrer->Zeige(x, y);
            if (fahrer->Frame()) return false;
            if (liste->IstZeileGewaehlt() && liste->GibGewaehlterName().GibText() == datei)
                return Klicke(x, y) && !menu->IstOffen();
        }
        return false;
    }

    // W starts the engine, which pushes the craft off its start point; S
    // stops it once the craft is kWeg away. The start point, or false when
    // the craft stayed.
    bool FliegeWeg(CQPunkt& start) {
        start = Spieler()->GibPosition();
        if (fahrer->Tippe(XK_w)) return false;
        const bool weg =
            LaufeBis([&] { return Spieler() && Entfernung(Spieler()->GibPosition(), start) > kWeg; }, kFlugFrames);
        return weg && !fahrer->Tippe(XK_s);
    }

    // TAB pauses the running game, TAB again restarts the level; the level
    // starts counted from 0.
    bool TabTab() {
        if (!fahrer->Welt()->bPause && fahrer->Tippe(XK_Tab)) return false;
        if (!fahrer->Welt()->bPause) return false;
        fahrer->Welt()->lLevelStarts = 0;
        return !fahrer->Tippe(XK_Tab);
    }

    // The level file runs again from its start: started once more from its
    // file, its craft near the start point, and no dialog over an empty
    // field.
    ::testing::AssertionResult ProbeVomAnfang(const CQPunkt& start) {
        if (!ProbeLaeuft())
            return ::testing::AssertionFailure() << "the level file does not run again; start name '"
                                                 << fahrer->Welt()->HolStartName().GibText() << "'";
        const CQTamerixWelt* welt = fahrer->Welt();
        if (welt->HolStartName() != CQString("probe") || welt->lLevelStarts != 1)
            return ::testing::AssertionFailure() << "start name " << welt->HolStartName().GibText() << ", "
                                                 << welt->lLevelStarts << " level starts";
        const double weg = Entfernung(Spieler()->GibPosition(), start);
        if (weg > 5.0) return ::testing::AssertionFailure() << "craft " << weg << " from its start";
        if (fahrer->Area()->GibFrameZahl() >= 2 * kBisLevelLaeuft)
            return ::testing::AssertionFailure() << "field at frame " << fahrer->Area()->GibFrameZahl();
        return ::testing::AssertionSuccess();
    }
    // The running level file flown off its start and restarted with TAB
    // TAB; the pictures before and after the restart go to the build folder
    // as bild + "_geflogen.png" and bild + "_danach.png".
    void FliegeUndStarteNeu(const std::string& bild) {
        CQPunkt start;
        ASSERT_TRUE(FliegeWeg(start));
        EXPECT_TRUE(fahrer->Foto().saveToFile(std::string(TAMERIX_BAU) + "/" + bild + "_geflogen.png"));
        ASSERT_TRUE(TabTab()) << "no restart by frame " << fahrer->Frames();
        EXPECT_TRUE(ProbeVomAnfang(start));
        EXPECT_TRUE(fahrer->Foto().saveToFile(std::string(TAMERIX_BAU) + "/" + bild + "_danach.png"));
    }
    static double Entfernung(const CQPunkt& a, const CQPunkt& b) {
        return std::hypot(a.X() - b.X(), a.Y() - b.Y());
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

TEST_F(BahnNeustart, LevelDateiMitAnderemNamenStartetNeu) {
    LegeProbeLevel();
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=probe"}, fehler)) << fehler;
    ASSERT_TRUE(ProbeLaeuft()) << "level name " << fahrer->Welt()->HolLevelName().GibText();
    FliegeUndStarteNeu("bahn_neustart_datei");
}

// The test build on the quick-save of a started level-game game (the flag
// that lets TAB TAB restart), the level file chosen from the test menu's
// level list.
TEST_F(BahnNeustart, TestBauLevelDateiAusDerListeStartetNeu) {
    LegeProbeLevel();
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_2"}, fehler)) << fehler;
    ASSERT_TRUE(Level2Laeuft());
    fahrer.reset();

    fahrer = std::make_unique<Fahrer>(testBau);
    ASSERT_TRUE(fahrer->Starte({}, fehler)) << fehler;
    ASSERT_TRUE(fahrer->Welt()->bSpielGestartet);
    ASSERT_TRUE(Level2Laeuft());
    ASSERT_TRUE(OeffneHauptMenu(kEintraegeTestMenu)) << "no test menu by frame " << fahrer->Frames();
    ASSERT_TRUE(WaehleLevelDatei("probe.lvx")) << "no row probe.lvx by frame " << fahrer->Frames();
    ASSERT_TRUE(ProbeLaeuft()) << "level name " << fahrer->Welt()->HolLevelName().GibText();
    FliegeUndStarteNeu("bahntest_neustart_datei");
}

}  // namespace
