/*
 * Runs a program as a child process and plays it from outside through an X server. Xvfb can supply
 * the display; the program is then forked into a data folder, its windows are found by name and
 * title, and keys, pointer and buttons reach it through XTest. Waiting is done in polls of 10 ms
 * that also watch whether the child still lives. The process id is the shared state: it is
 * positive while a child is still to be reaped and -1 once it has been.
 */
#include "tests/common/ProgrammFernsteuerung.h"

#include "tests/common/FensterTest.h"

#include <cstdlib>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SFML/System/Sleep.hpp>

// After SFML: Xlib defines macros such as None.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

// Returns the display as ":N", or an empty string with fehler set. The server picks a free number
// itself, so parallel runs do not clash, and the read below blocks until that number has come or
// the pipe is closed.
std::string StarteXvfb(const char* bildschirm, pid_t& pid, std::string& fehler) {
    int rohr[2];
    if (pipe(rohr) != 0) {
        fehler = "no pipe for the X server's display number";
        return std::string();
    }
    pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(rohr[0]);
        const int leer = open("/dev/null", O_RDWR);
        if (leer >= 0) {
            dup2(leer, 0);
            dup2(leer, 1);
            dup2(leer, 2);
        }
        // The sanitizer runtime preloaded for the tests would break the
        // server.
        unsetenv("LD_PRELOAD");
        // The write end stays open across exec, since pipe() sets no close-on-exec flag; the
        // server gets its number as text.
        const std::string fd = std::to_string(rohr[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", bildschirm, "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        // _exit leaves out the exit handlers and stdio buffers copied from the parent, which would
        // otherwise run or be written twice.
        _exit(127);
    }
    // The parent's copy of the write end has to go before the read: with it open, a failed server
    // would bring no end of file and the loop would hang.
    close(rohr[1]);
    if (pid < 0) {
        close(rohr[0]);
        fehler = "cannot fork for Xvfb";
        return std::string();
    }
    // The server writes its display number once it takes connections; a
    // server that fails closes the pipe.
    std::string nummer;
    char c = 0;
    while (read(rohr[0], &c, 1) == 1 && c != '\n') nummer += c;
    close(rohr[0]);
    if (nummer.empty()) {
        fehler = "Xvfb did not start (is the xvfb package installed?)";
        return std::string();
    }
    return ":" + nummer;
}

void WartePolls(int32_t polls) {
    for (int32_t i = 0; i < polls; ++i) sf::sleep(sf::milliseconds(10));
}

bool LegeDatenOrdnerAn(const std::filesystem::path& ziel, const char* quellen, const char* bau) {
    // The setup script is sourced to get at its function, and && stops at the first step that
    // fails. Only standard output is dropped, so error messages still show.
    const std::string befehl = std::string("cd '") + quellen + "' && . tools/einrichten.sh && tamerix_daten_anlegen '" +
                               ziel.string() + "' '" + bau + "' >/dev/null";
    return std::system(("bash -c \"" + befehl + "\"").c_str()) == 0;
}

// A program still running is ended first. True means that the fork worked, no more: a failed chdir
// or exec shows later as exit code 127.
bool FernProgramm::Starte(const std::filesystem::path& ordner, const std::vector<std::string>& argumente, StartArt art) {
    Beende();
    // Built before the fork; the pointers lead into pfad and argumente, which outlive the call to
    // execv.
    std::vector<char*> argv{const_cast<char*>(pfad)};
    for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ende = -1;
    pid = fork();
    if (pid == 0) {
        // The program must not outlive a test that dies: its full-screen
        // window would block every later window on the display.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setenv("ALSOFT_DRIVERS", "null", 1);
        // Three cases: a null anzeige inherits DISPLAY, an empty one removes it, and another text
        // replaces it.
        if (art.anzeige && *art.anzeige)
            setenv("DISPLAY", art.anzeige, 1);
        else if (art.anzeige)
            unsetenv("DISPLAY");
        if (art.fehlerAus >= 0) dup2(art.fehlerAus, STDERR_FILENO);
        if (chdir(ordner.c_str()) == 0) execv(argv[0], argv.data());
        _exit(127);
    }
    return pid > 0;
}

// Also reaps a child that has ended and keeps its exit code in ende; death by a signal gives -1.
bool FernProgramm::LaeuftNoch() {
    if (pid <= 0) return false;
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == 0) return true;
    if (r == pid) ende = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    pid = -1;
    return false;
}

// -1 stands both for a program still running when the polls are used up and for one that a signal
// ended.
int FernProgramm::WarteAufEnde(int32_t polls) {
    for (int32_t i = 0; i < polls && LaeuftNoch(); ++i) WartePolls();
    return LaeuftNoch() ? -1 : ende;
}

void FernProgramm::Signal(int signal) {
    // The guard matters: kill with -1 would signal every process the user may reach.
    if (pid > 0) kill(pid, signal);
}

void FernProgramm::Beende() {
    // Asking first keeps the exit code of a program that ended by itself. After SIGKILL the
    // blocking waitpid leaves no zombie.
    if (LaeuftNoch()) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
}

namespace {

// Xlib's default handler ends the process on a protocol error, and a window can vanish between
// being listed and being asked about.
int Uebergehe(Display*, XErrorEvent*) { return 0; }

}  // namespace

FernAnzeige::FernAnzeige() : anzeige(XOpenDisplay(nullptr)) {}

FernAnzeige::~FernAnzeige() {
    if (anzeige) XCloseDisplay(anzeige);
}

void FernAnzeige::UebergeheFehler() { XSetErrorHandler(Uebergehe); }

bool FernAnzeige::HatXTest() {
    int ereignis = 0, fehler = 0, haupt = 0, neben = 0;
    return anzeige && XTestQueryExtension(anzeige, &ereignis, &fehler, &haupt, &neben);
}

// Looks at direct children of the root window and returns 0 when none fits. klasse is compared
// with the instance name of WM_CLASS, titel with the whole title, and the window must be viewable.
unsigned long FernAnzeige::SucheFenster(const char* klasse, const char* titel) {
    if (!anzeige) return 0;
    Window wurzel = 0, eltern = 0, gefunden = 0;
    Window* unter = nullptr;
    unsigned anzahl = 0;
    if (!XQueryTree(anzeige, DefaultRootWindow(anzeige), &wurzel, &eltern, &unter, &anzahl)) return 0;
    for (unsigned i = 0; i < anzahl && !gefunden; ++i) {
        char* name = nullptr;
        XWindowAttributes a{};
        XClassHint hinweis{};
        const bool seine = XGetClassHint(anzeige, unter[i], &hinweis) && hinweis.res_name &&
                           std::string(hinweis.res_name) == klasse;
        if (hinweis.res_name) XFree(hinweis.res_name);
        if (hinweis.res_class) XFree(hinweis.res_class);
        if (seine && XFetchName(anzeige, unter[i], &name) && name && std::string(name) == titel &&
            XGetWindowAttributes(anzeige, unter[i], &a) && a.map_state == IsViewable)
            gefunden = unter[i];
        if (name) XFree(name);
    }
    if (unter) XFree(unter);
    return gefunden;
}

unsigned long FernAnzeige::WarteAufFenster(FernProgramm& programm, const char* klasse, const char* titel,
                                           int32_t polls) {
    // A program that has died ends the wait at once instead of using up the polls.
    for (int32_t i = 0; i < polls && programm.LaeuftNoch(); ++i) {
        if (const unsigned long w = SucheFenster(klasse, titel)) return w;
        WartePolls();
    }
    return 0;
}

unsigned long FernAnzeige::BestaetigeStart(FernProgramm& programm, const char* klasse, std::string& fehler) {
    const unsigned long frage = WarteAufFenster(programm, klasse, "Tamerix3");
    if (frage == 0) {
        fehler = "no confirmation box appeared";
        return 0;
    }
    Tippe(frage, XK_Return);
    // Titles are compared whole, so the "Tamerix3" box still open is not taken for the game
    // window.
    const unsigned long fenster = WarteAufFenster(programm, klasse, "Tamerix");
    if (fenster == 0) {
        fehler = "no game window appeared";
        return 0;
    }
    // One more second for the game after its window shows.
    WartePolls(100);
    return fenster;
}

void FernAnzeige::Taste(unsigned long symbol, bool unten) {
    if (!anzeige) return;
    XTestFakeKeyEvent(anzeige, XKeysymToKeycode(anzeige, symbol), unten ? True : False, CurrentTime);
    // XSync returns once the server has handled the request, so inputs keep their order.
    XSync(anzeige, False);
}

void FernAnzeige::Zeige(int x, int y) {
    if (!anzeige) return;
    // -1 means the screen the pointer is on; x and y count from the root window's corner, not the
    // game window's.
    XTestFakeMotionEvent(anzeige, -1, x, y, CurrentTime);
    XSync(anzeige, False);
}

void FernAnzeige::Knopf(unsigned int knopf, bool unten) {
    if (!anzeige) return;
    XTestFakeButtonEvent(anzeige, knopf, unten ? True : False, CurrentTime);
    XSync(anzeige, False);
}

void FernAnzeige::Fokus(unsigned long fenster) {
    if (!anzeige) return;
    XSetInputFocus(anzeige, fenster, RevertToParent, CurrentTime);
    XSync(anzeige, False);
}

// XTest keys go to the window with the focus, so that is set first. The key stays down for polls
// times 10 ms, then 100 ms pass before the next input.
void FernAnzeige::Tippe(unsigned long fenster, unsigned long symbol, int32_t polls) {
    Fokus(fenster);
    Taste(symbol, true);
    WartePolls(polls);
    Taste(symbol, false);
    WartePolls(10);
}

// Sends the request a window manager sends for its close button, so the program can end in its own
// way, unlike with Beende().
void FernAnzeige::Schliesse(unsigned long fenster) {
    if (!anzeige) return;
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

// Gives rows from the top, four bytes a pixel in the order red, green, blue, alpha. On failure the
// result is empty and both sizes are 0.
std::vector<uint8_t> FernAnzeige::Foto(unsigned long fenster, unsigned& breite, unsigned& hoehe) {
    std::vector<uint8_t> bild;
    breite = hoehe = 0;
    XWindowAttributes a{};
    if (!anzeige || !XGetWindowAttributes(anzeige, fenster, &a) || a.width <= 0 || a.height <= 0) return bild;
    XImage* i = XGetImage(anzeige, fenster, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                          AllPlanes, ZPixmap);
    XSync(anzeige, False);
    if (!i) return bild;
    breite = static_cast<unsigned>(a.width);
    hoehe = static_cast<unsigned>(a.height);
    bild.reserve(static_cast<std::size_t>(breite) * hoehe * 4);
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const unsigned long p = XGetPixel(i, x, y);
            // The shifts fit a visual with red in bits 16 to 23, green in 8 to 15 and blue in 0 to
            // 7: 0x336699 becomes 51, 102, 153.
            bild.push_back(static_cast<uint8_t>((p & i->red_mask) >> 16));
            bild.push_back(static_cast<uint8_t>((p & i->green_mask) >> 8));
            bild.push_back(static_cast<uint8_t>(p & i->blue_mask));
            bild.push_back(255);
        }
    }
    XDestroyImage(i);
    return bild;
}

std::string ProbeLevel(const std::vector<std::string>& objekte) {
    std::vector<std::string> zeilen = {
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
    };
    // The caller's lines land inside [OBJEKTE], before the "[]" that closes it; with none the
    // section is empty.
    zeilen.insert(zeilen.end(), objekte.begin(), objekte.end());
    zeilen.push_back("[]");
    std::string text;
    for (const std::string& z : zeilen) text += z + "\n";
    return text;
}

void FernProgrammTest::SetUp() {
    DatenOrdnerTest::SetUp();
    if (!HatBildschirm()) GTEST_SKIP() << "no display";
    // Also false without a connection to the server, so the tests after this can count on an open
    // display.
    if (!x.HatXTest()) GTEST_SKIP() << "the X server has no XTest";
    FernAnzeige::UebergeheFehler();
    daten = ordner / "daten";
    ASSERT_TRUE(LegeDatenOrdnerAn(daten, quellen, bau));
}

void FernProgrammTest::TearDown() {
    // The program goes before the base class cleans up, so it is not still at work in the folder
    // meanwhile.
    programm.Beende();
    DatenOrdnerTest::TearDown();
}
