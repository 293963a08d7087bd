// The real children's program, started as a player would start it, in a data
// folder laid out by the set-up script. Needs the X display of ./test.sh.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SFML/Graphics/Image.hpp>

// After SFML: Xlib defines macros such as None.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/Bildschirm.h"
#include "tests/common/DatenOrdner.h"

#ifdef TAMERIX_KINDER

namespace {

using Uhr = std::chrono::steady_clock;

// Generous: the sanitizer build starts and ends several times slower.
constexpr std::chrono::seconds kFensterFrist(60);
constexpr std::chrono::seconds kEndeFrist(60);

void Schlafe(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Starts the program in the folder; -1 when that fails. With anzeige, the
// program sees that DISPLAY (none for an empty text); with fehlerAus, its
// standard error goes there.
pid_t Starte(const std::filesystem::path& ordner, const std::vector<std::string>& argumente,
             const char* anzeige = nullptr, int fehlerAus = -1) {
    std::vector<char*> argv{const_cast<char*>(TAMERIX_KINDER)};
    for (const std::string& a : argumente)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // The program must not outlive a test that dies: its full-screen
        // window would block every later window on the display.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (anzeige && *anzeige)
            setenv("DISPLAY", anzeige, 1);
        else if (anzeige)
            unsetenv("DISPLAY");
        if (fehlerAus >= 0)
            dup2(fehlerAus, STDERR_FILENO);
        if (chdir(ordner.c_str()) == 0)
            execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// Waits for the end of the process: its exit code, or -1 when it was ended
// by a signal or did not end in time (then it is killed).
int WarteAufEnde(pid_t pid) {
    const Uhr::time_point ende = Uhr::now() + kEndeFrist;
    while (Uhr::now() < ende) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (r < 0)
            return -1;
        Schlafe(50);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

bool LaeuftNoch(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
}

// The X display: finds the program's windows, closes them, photographs them.
class Anzeige {
public:
    // Xlib's own handler ends the process on any error (a window gone
    // between two calls, say): count them instead.
    Anzeige() : anzeige(XOpenDisplay(nullptr)) { XSetErrorHandler(MerkeFehler); }
    ~Anzeige() {
        if (anzeige)
            XCloseDisplay(anzeige);
    }
    Anzeige(const Anzeige&) = delete;
    Anzeige& operator=(const Anzeige&) = delete;

    bool IstOffen() const { return anzeige != nullptr; }

    // A top-level window of the children's program with this title, or 0.
    Window SucheFenster(const char* titel) {
        Window wurzel = 0;
        Window eltern = 0;
        Window* unter = nullptr;
        unsigned anzahl = 0;
        Window gefunden = 0;
        if (!XQueryTree(anzeige, DefaultRootWindow(anzeige), &wurzel, &eltern, &unter, &anzahl))
            return 0;
        for (unsigned i = 0; i < anzahl && !gefunden; ++i)
            if (GehoertZuKinder(unter[i]) && HatTitel(unter[i], titel) && IstSichtbar(unter[i]))
                gefunden = unter[i];
        if (unter)
            XFree(unter);
        return gefunden;
    }

    Window WarteAufFenster(pid_t pid, const char* titel) {
        const Uhr::time_point ende = Uhr::now() + kFensterFrist;
        while (Uhr::now() < ende && LaeuftNoch(pid)) {
            if (Window w = SucheFenster(titel))
                return w;
            Schlafe(100);
        }
        return 0;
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

    // The window's contents as the screen shows them.
    sf::Image Foto(Window fenster) {
        sf::Image bild;
        XWindowAttributes a{};
        if (!XGetWindowAttributes(anzeige, fenster, &a) || a.width <= 0 || a.height <= 0)
            return bild;
        XImage* x = XGetImage(anzeige, fenster, 0, 0, static_cast<unsigned>(a.width),
                              static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
        XSync(anzeige, False);
        if (!x)
            return bild;
        bild.create(static_cast<unsigned>(a.width), static_cast<unsigned>(a.height));
        for (int y = 0; y < a.height; ++y)
            for (int px = 0; px < a.width; ++px) {
                const unsigned long p = XGetPixel(x, px, y);
                bild.setPixel(static_cast<unsigned>(px), static_cast<unsigned>(y),
                              sf::Color(static_cast<sf::Uint8>((p & x->red_mask) >> 16),
                                        static_cast<sf::Uint8>((p & x->green_mask) >> 8),
                                        static_cast<sf::Uint8>(p & x->blue_mask)));
            }
        XDestroyImage(x);
        return bild;
    }

private:
    static int MerkeFehler(Display*, XErrorEvent*) {
        ++Fehler;
        return 0;
    }
    static inline int Fehler = 0;

    // SFML names the window's class after the program; it sets no process id.
    bool GehoertZuKinder(Window w) {
        XClassHint klasse{};
        if (!XGetClassHint(anzeige, w, &klasse))
            return false;
        const bool ja = klasse.res_name && std::string(klasse.res_name) == "kinder";
        if (klasse.res_name)
            XFree(klasse.res_name);
        if (klasse.res_class)
            XFree(klasse.res_class);
        return ja;
    }

    bool HatTitel(Window w, const char* titel) {
        char* name = nullptr;
        const bool ja = XFetchName(anzeige, w, &name) && name && std::string(name) == titel;
        if (name)
            XFree(name);
        return ja;
    }

    bool IstSichtbar(Window w) {
        XWindowAttributes a{};
        return XGetWindowAttributes(anzeige, w, &a) && a.map_state == IsViewable;
    }

    Display* anzeige = nullptr;
};

class ProgrammLauf : public DatenOrdnerTest {
protected:
    void SetUp() override {
        if (!BsIstBildschirmDa())
            GTEST_SKIP() << "no DISPLAY: the program cannot open its window";
        DatenOrdnerTest::SetUp();
        daten = ordner / "daten";
        // The set-up script's own data folder layout.
        const std::string befehl = std::string("cd '") + TAMERIX_QUELLEN +
                                   "' && . tools/einrichten.sh && tamerix_daten_anlegen '" +
                                   daten.string() + "' '" + TAMERIX_BAU + "' >/dev/null";
        ASSERT_EQ(std::system(("bash -c \"" + befehl + "\"").c_str()), 0);
        ASSERT_TRUE(anzeige.IstOffen());
    }

    void TearDown() override {
        if (pid > 0 && LaeuftNoch(pid)) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (!ordner.empty())
            DatenOrdnerTest::TearDown();
    }

    std::filesystem::path daten;
    Anzeige anzeige;
    pid_t pid = -1;
};

TEST_F(ProgrammLauf, LaeuftBisSigtermUndEndetMitNull) {
    pid = Starte(daten, {});
    ASSERT_GT(pid, 0);
    const Window fenster = anzeige.WarteAufFenster(pid, "Tamerix");
    ASSERT_NE(fenster, 0u) << "no game window appeared";
    // A few seconds of frames.
    Schlafe(3000);
    ASSERT_TRUE(LaeuftNoch(pid));
    const sf::Image foto = anzeige.Foto(fenster);
    EXPECT_GT(foto.getSize().x, 0u);
    foto.saveToFile(std::string(TAMERIX_BAU) + "/kinder_start.png");

    kill(pid, SIGTERM);
    EXPECT_EQ(WarteAufEnde(pid), 0);
    pid = -1;
    EXPECT_TRUE(std::filesystem::is_directory(daten / "FilmUndBild" / "Film"));
}

TEST_F(ProgrammLauf, AbbruchDerStartfrageEndetMitZwei) {
    pid = Starte(daten, {"/LvlName=x"});
    ASSERT_GT(pid, 0);
    const Window frage = anzeige.WarteAufFenster(pid, "Tamerix3");
    ASSERT_NE(frage, 0u) << "no confirmation box appeared";
    anzeige.Schliesse(frage);
    EXPECT_EQ(WarteAufEnde(pid), 2);
    pid = -1;
    // Cancelled before the world: no folders made, no game window.
    EXPECT_FALSE(std::filesystem::exists(daten / "FilmUndBild" / "Film"));
}

// SIGTERM or SIGINT while the start-up question is open: as Cancel.
class ProgrammLaufSignal : public ProgrammLauf, public ::testing::WithParamInterface<int> {};

TEST_P(ProgrammLaufSignal, WaehrendDerStartfrageEndetMitZwei) {
    pid = Starte(daten, {"/LvlName=x", "/Lang=en"});
    ASSERT_GT(pid, 0);
    const Window frage = anzeige.WarteAufFenster(pid, "Tamerix3");
    ASSERT_NE(frage, 0u) << "no confirmation box appeared";
    kill(pid, GetParam());
    EXPECT_EQ(WarteAufEnde(pid), 2);
    pid = -1;
    EXPECT_FALSE(std::filesystem::exists(daten / "FilmUndBild" / "Film"));
}

INSTANTIATE_TEST_SUITE_P(Signale, ProgrammLaufSignal, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

// Without a usable display: one line on standard error and exit code 1,
// not the window library's abort.
struct AnzeigeFall {
    const char* name;
    const char* anzeige;  // empty: DISPLAY unset
};

class OhneAnzeige : public DatenOrdnerTest, public ::testing::WithParamInterface<AnzeigeFall> {};

TEST_P(OhneAnzeige, EineZeileUndCodeEins) {
    int rohr[2];
    ASSERT_EQ(pipe(rohr), 0);
    const pid_t pid = Starte(ordner, {"/LvlName=x"}, GetParam().anzeige, rohr[1]);
    close(rohr[1]);
    ASSERT_GT(pid, 0);
    std::string fehler;
    char puffer[256];
    for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;)
        fehler.append(puffer, static_cast<std::size_t>(n));
    close(rohr[0]);
    EXPECT_EQ(WarteAufEnde(pid), 1);
    EXPECT_EQ(fehler, "Tamerix3: no display \xE2\x80\x94 set DISPLAY or start it under xvfb-run\n");
}

INSTANTIATE_TEST_SUITE_P(Anzeigen, OhneAnzeige,
                         ::testing::Values(AnzeigeFall{"Ohne", ""}, AnzeigeFall{"Ungueltig", ":4711"}),
                         [](const ::testing::TestParamInfo<AnzeigeFall>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

#endif
