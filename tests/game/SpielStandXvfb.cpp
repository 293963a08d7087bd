// The real children's program survives quit and restart: started on a level
// file in ./Lvl and ended with Escape twice, it leaves the options file, the
// player's game and the quick-save; started again without a level name it
// takes up the quick-save, and the save it writes when its window is closed
// holds the same play field.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SFML/System/Sleep.hpp>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/CQKlassenFabrik.h"
#include "craft/CQAreaMbl.h"
#include "editions/kinder/CQEditionKinder.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FensterTest.h"

// After SFML: Xlib defines macros such as None.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#ifdef TAMERIX_KINDER

namespace {

// Polls of 10 ms; generous, as the sanitizer build starts and ends slowly.
constexpr int32_t kFensterPolls = 6000;
constexpr int32_t kEndePolls = 6000;

// An empty field without gravity with the player's craft at rest and no
// completion condition: nothing moves unless a key says so.
std::string ProbeLevel() {
    const std::vector<std::string> zeilen = {
        "[LEVEL]",
        "LEVELSPIELFELD= AREA",
        "STARTPAUSE= 0",
        "LEVELSPIELZEIT= 90000",
        "LEVELNUMMER= 1001",
        "LEVELWEITER= SELBER",
        "[]",
        "[SPIELFELD]",
        "DEFINITIONSFELD4PROZENTE= 1280, 1024",
        "DEFINITIONSFELDNULLPUNKT= MITTE",
        "SPIELFELD= 1280.0, 1024.0",
        "ORGAZGMITTELPK= MITTE",
        "UBSFENAKTIV= AUS",
        "RANDART= 1",
        "RADAR= AUS",
        "AREAMOBIL= EIN",
        "AREAMOBILTYP= AREAMOBIL",
        "AREAMOBILSTARTPK= LI",
        "AREAMOBILBLICKRICHTUNG= <0",
        "AREAMOBILRAKETEN= AUS",
        "AREAMOBILSONDEN= AUS",
        "GRAVITATION= AUS",
        "MATERIE= AUS",
        "REGEN= AUS",
        "LANDUNG= AUS",
        "TRAKTOR= AUS",
        "[]",
        "[OBJEKTE]",
        "[]",
    };
    std::string text;
    for (const std::string& z : zeilen) text += z + "\n";
    return text;
}

void Warte(int32_t polls = 1) {
    for (int32_t i = 0; i < polls; ++i) sf::sleep(sf::milliseconds(10));
}

// What a play field of a save shows: its size, its bodies and the player's
// craft, which rests in a field without gravity.
struct FeldBild {
    double breite = 0.0;
    double hoehe = 0.0;
    int32_t objekte = -1;
    uint32_t spielerId = 0;
    double x = 0.0;
    double y = 0.0;
    double winkel = 0.0;
    bool operator==(const FeldBild& o) const {
        return breite == o.breite && hoehe == o.hoehe && objekte == o.objekte && spielerId == o.spielerId &&
               x == o.x && y == o.y && winkel == o.winkel;
    }
};

void PrintTo(const FeldBild& f, std::ostream* os) {
    *os << f.breite << " x " << f.hoehe << ", " << f.objekte << " bodies, craft " << f.spielerId << " at (" << f.x
        << ", " << f.y << ") angle " << f.winkel;
}

class SpielStandProgramm : public DatenOrdnerTest {
protected:
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        if (!HatBildschirm()) GTEST_SKIP() << "no display";
        anzeige = XOpenDisplay(nullptr);
        int ereignis = 0, fehler = 0, haupt = 0, neben = 0;
        if (!anzeige || !XTestQueryExtension(anzeige, &ereignis, &fehler, &haupt, &neben))
            GTEST_SKIP() << "the X server has no XTest";
        XSetErrorHandler(MerkeFehler);
        SetzeEdition(&edition);
        RegistriereAlleKlassen();
        KrachAn = false;
        daten = ordner / "daten";
        const std::string befehl = std::string("cd '") + TAMERIX_QUELLEN +
                                   "' && . tools/einrichten.sh && tamerix_daten_anlegen '" + daten.string() +
                                   "' '" + TAMERIX_BAU + "' >/dev/null";
        ASSERT_EQ(std::system(("bash -c \"" + befehl + "\"").c_str()), 0);
        std::filesystem::create_directories(daten / "Lvl");
        std::ofstream((daten / "Lvl" / "Probe.lvx").string(), std::ios::binary) << ProbeLevel();
    }
    void TearDown() override {
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (anzeige) XCloseDisplay(anzeige);
        SetzeEdition(nullptr);
        DatenOrdnerTest::TearDown();
    }

    void Starte(const std::vector<std::string>& argumente) {
        std::vector<char*> argv{const_cast<char*>(TAMERIX_KINDER)};
        for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ende = -1;
        pid = fork();
        if (pid == 0) {
            // A full-screen window left behind would block every later window.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            setenv("ALSOFT_DRIVERS", "null", 1);
            if (chdir(daten.c_str()) == 0) execv(argv[0], argv.data());
            _exit(127);
        }
    }
    // Reaps the program once it has ended and keeps its exit code (-1 for a
    // signal).
    bool LaeuftNoch() {
        if (pid <= 0) return false;
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == 0) return true;
        if (r == pid) ende = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        pid = -1;
        return false;
    }

    // The program's viewable top-level window with this title, or 0.
    Window SucheFenster(const char* titel) {
        Window wurzel = 0, eltern = 0, gefunden = 0;
        Window* unter = nullptr;
        unsigned anzahl = 0;
        if (!XQueryTree(anzeige, DefaultRootWindow(anzeige), &wurzel, &eltern, &unter, &anzahl)) return 0;
        for (unsigned i = 0; i < anzahl && !gefunden; ++i) {
            char* name = nullptr;
            XWindowAttributes a{};
            XClassHint klasse{};
            const bool kinder = XGetClassHint(anzeige, unter[i], &klasse) && klasse.res_name &&
                                std::string(klasse.res_name) == "kinder";
            if (klasse.res_name) XFree(klasse.res_name);
            if (klasse.res_class) XFree(klasse.res_class);
            if (kinder && XFetchName(anzeige, unter[i], &name) && name && std::string(name) == titel &&
                XGetWindowAttributes(anzeige, unter[i], &a) && a.map_state == IsViewable)
                gefunden = unter[i];
            if (name) XFree(name);
        }
        if (unter) XFree(unter);
        return gefunden;
    }
    Window WarteAufFenster(const char* titel) {
        for (int32_t i = 0; i < kFensterPolls && LaeuftNoch(); ++i) {
            if (Window w = SucheFenster(titel)) return w;
            Warte();
        }
        return 0;
    }
    // The exit code, or -1 for a signal or no end within the polls.
    int WarteAufEnde() {
        for (int32_t i = 0; i < kEndePolls && LaeuftNoch(); ++i) Warte();
        return LaeuftNoch() ? -1 : ende;
    }
    // Held for some polls so the program's frames see it down and up.
    void Tippe(Window fenster, KeySym symbol) {
        XSetInputFocus(anzeige, fenster, RevertToParent, CurrentTime);
        XTestFakeKeyEvent(anzeige, XKeysymToKeycode(anzeige, symbol), True, CurrentTime);
        XSync(anzeige, False);
        Warte(10);
        XTestFakeKeyEvent(anzeige, XKeysymToKeycode(anzeige, symbol), False, CurrentTime);
        XSync(anzeige, False);
        Warte(10);
    }
    // Asks the window to close, as a window manager's close button does.
    void Schliesse(Window fenster) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = fenster;
        e.xclient.message_type = XInternAtom(anzeige, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(anzeige, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(anzeige, fenster, False, NoEventMask, &e);
        XFlush(anzeige);
    }
    // The game's own load of the save's bytes, in this process, in the data
    // folder; the level number and start name tell a taken-up game from a
    // fresh one.
    FeldBild LadeInDieserWelt(const std::vector<uint8_t>& stand, int32_t& level, std::string& startName) {
        FeldBild bild;
        std::filesystem::current_path(daten);
        SchreibeDatei("Save/Gelesen.tx3q", stand);
        auto welt = std::make_unique<CQTamerixWelt>(nullptr, CQString("#1"));
        const bool geladen = welt->LadeSpielStand("Gelesen");
        std::filesystem::current_path(ordner);
        EXPECT_TRUE(geladen);
        auto* area = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
        if (!geladen || !area || !area->HolAreaObj()) return bild;
        level = welt->lLevelNummer;
        startName = welt->sStartName.GibText();
        area->HolAreaObj()->Aufraeumen(true, false);
        bild.breite = area->GibFeldGroesse().X();
        bild.hoehe = area->GibFeldGroesse().Y();
        bild.objekte = area->HolAreaObj()->GibObjektZahl();
        if (const CQAreaMbl* spieler = area->HolAreaObj()->HolAreaMobil()) {
            bild.spielerId = spieler->GibId();
            bild.x = spieler->GibPosition().X();
            bild.y = spieler->GibPosition().Y();
            bild.winkel = spieler->GibWinkel();
        }
        return bild;
    }

    static int MerkeFehler(Display*, XErrorEvent*) { return 0; }

    const CQEditionKinder edition;
    Display* anzeige = nullptr;
    std::filesystem::path daten;
    pid_t pid = -1;
    int ende = -1;  // exit code of the last program that ended
};

TEST_F(SpielStandProgramm, BeendenUndNeustartBehaltenDasFeld) {
    Starte({"/LvlName=Probe"});
    ASSERT_GT(pid, 0);
    // The start-up question names the level; Return confirms it.
    const Window frage = WarteAufFenster("Tamerix3");
    ASSERT_NE(frage, 0u) << "no confirmation box appeared";
    Tippe(frage, XK_Return);
    Window fenster = WarteAufFenster("Tamerix");
    ASSERT_NE(fenster, 0u) << "no game window appeared";
    Warte(100);
    // Escape pauses, Escape while paused ends the program; a press the
    // window did not take is simply repeated.
    for (int32_t i = 0; i < 10 && LaeuftNoch(); ++i) {
        Tippe(fenster, XK_Escape);
        Warte(50);
    }
    ASSERT_EQ(WarteAufEnde(), 0);

    const std::filesystem::path save = daten / "Save";
    EXPECT_TRUE(std::filesystem::is_regular_file(save / "Tamerix.opttx3q"));
    EXPECT_TRUE(std::filesystem::is_regular_file(save / "DerNeue#Probe.tx3q"));
    ASSERT_TRUE(std::filesystem::is_regular_file(save / "QS_Tamerix.tx3q"));
    const std::vector<uint8_t> ersterStand = LeseDatei((save / "QS_Tamerix.tx3q").string());

    // Without a level name the quick-save is read at start-up; closing the
    // window writes it again.
    Starte({});
    ASSERT_GT(pid, 0);
    fenster = WarteAufFenster("Tamerix");
    ASSERT_NE(fenster, 0u) << "no game window appeared on the second start";
    Warte(100);
    Schliesse(fenster);
    ASSERT_EQ(WarteAufEnde(), 0);
    const std::vector<uint8_t> zweiterStand = LeseDatei((save / "QS_Tamerix.tx3q").string());

    int32_t level1 = 0, level2 = 0;
    std::string start1, start2;
    const FeldBild erstes = LadeInDieserWelt(ersterStand, level1, start1);
    const FeldBild zweites = LadeInDieserWelt(zweiterStand, level2, start2);
    EXPECT_EQ(start1, "Probe");
    EXPECT_EQ(level1, 1001);
    EXPECT_EQ(start2, start1);
    EXPECT_EQ(level2, level1);
    EXPECT_GE(erstes.objekte, 1);
    EXPECT_NE(erstes.spielerId, 0u);
    EXPECT_EQ(zweites, erstes);
}

}  // namespace

#endif
