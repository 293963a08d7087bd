#pragma once
// Remote control of a real game program for window tests: a data folder laid
// out by the set-up script, the program started in it in a process of its
// own, its windows found by class and title, keys pressed through XTest.
// Every wait is a counted number of polls of 10 ms.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/DatenOrdner.h"

// Xlib's own types, without its macros (None, Status, ...), so that this
// header can come before SFML's.
typedef struct _XDisplay Display;

// Polls of 10 ms; generous, as the sanitizer build starts and ends slowly.
constexpr int32_t kProgrammFensterPolls = 6000;
constexpr int32_t kProgrammEndePolls = 6000;

// A level file's text: an empty field without gravity, the player's craft
// on the left looking right, a long play time, no completion condition, and
// the given object lines. Level number 1001 lets Tab pause and restart and is
// none of an edition's own levels.
std::string ProbeLevel(const std::vector<std::string>& objekte = {});

// Waits polls x 10 ms.
void WartePolls(int32_t polls = 1);

// Starts an X server of the test's own with a screen such as "800x600x24";
// it goes with the test process. Its display (":N") once it takes
// connections, else empty with the reason in fehler; pid is the server's.
std::string StarteXvfb(const char* bildschirm, pid_t& pid, std::string& fehler);

// Lays out a data folder at ziel with tools/einrichten.sh of the sources,
// its generated files taken from the build folder bau. False when the
// script fails.
bool LegeDatenOrdnerAn(const std::filesystem::path& ziel, const char* quellen, const char* bau);

// How the program is started: with anzeige, it sees that DISPLAY (none for
// an empty text); with fehlerAus, its standard error goes there. Sound
// always goes to OpenAL's null driver.
struct StartArt {
    const char* anzeige = nullptr;
    int fehlerAus = -1;
};

// A program in a process of its own; killed if still running at the end.
class FernProgramm {
public:
    explicit FernProgramm(const char* pfad) : pfad(pfad) {}
    ~FernProgramm() { Beende(); }
    FernProgramm(const FernProgramm&) = delete;
    FernProgramm& operator=(const FernProgramm&) = delete;

    // Starts the program in the folder; false when the fork fails. A
    // program still running from before is killed first.
    bool Starte(const std::filesystem::path& ordner, const std::vector<std::string>& argumente, StartArt art = {});
    // Reaps the program once it has ended and keeps its exit code.
    bool LaeuftNoch();
    // The exit code, or -1 for a signal or no end within the polls.
    int WarteAufEnde(int32_t polls = kProgrammEndePolls);
    // Sends a signal to the running program.
    void Signal(int signal);
    // Kills a program still running and reaps it.
    void Beende();
    pid_t Pid() const { return pid; }

private:
    const char* pfad;
    pid_t pid = -1;
    int ende = -1;  // exit code of the program that ended; -1 for a signal
};

// The test's X display: finds a program's windows, presses keys on them
// through XTest, asks them to close.
class FernAnzeige {
public:
    FernAnzeige();
    ~FernAnzeige();
    FernAnzeige(const FernAnzeige&) = delete;
    FernAnzeige& operator=(const FernAnzeige&) = delete;

    // Xlib's own handler ends the process on any error (a window gone
    // between two calls, say): this one lets the test go on.
    static void UebergeheFehler();

    bool IstOffen() const { return anzeige != nullptr; }
    bool HatXTest();
    Display* Anzeige() const { return anzeige; }

    // The viewable top-level window of the program class (SFML names it
    // after the program) with this title, or 0.
    unsigned long SucheFenster(const char* klasse, const char* titel);
    // Polls for the window while the program runs; 0 when none appeared.
    unsigned long WarteAufFenster(FernProgramm& programm, const char* klasse, const char* titel,
                                  int32_t polls = kProgrammFensterPolls);

    // Answers the start-up question of a program started on a named level
    // with Return and waits for its game window, then a second for the level
    // to start; 0 with the reason in fehler when either window is missing.
    unsigned long BestaetigeStart(FernProgramm& programm, const char* klasse, std::string& fehler);

    // Key down or up (an X key symbol), synced with the server.
    void Taste(unsigned long symbol, bool unten);
    // The pointer to (x, y) of the screen, synced with the server.
    void Zeige(int x, int y);
    // Mouse button down or up (1 left, 2 middle, 3 right), synced.
    void Knopf(unsigned int knopf, bool unten);
    // Gives the window the focus, as a window manager would.
    void Fokus(unsigned long fenster);
    // Focus, then the key held for some polls so the program's frames see
    // it down and up. The game reads the key state once a frame, so a press
    // must outlast the slowest frame: half a second covers a sanitizer build
    // on a busy machine.
    void Tippe(unsigned long fenster, unsigned long symbol, int32_t polls = 50);
    // Asks the window to close, as a window manager's close button does.
    void Schliesse(unsigned long fenster);
    // The window's pixels as the screen shows them, row after row, 4 bytes
    // each (red, green, blue, 255); empty when unreadable.
    std::vector<uint8_t> Foto(unsigned long fenster, unsigned& breite, unsigned& hoehe);

private:
    Display* anzeige = nullptr;
};

// A real program on the test's X display, in a data folder ordner/"daten"
// laid out by the set-up script of the sources with the build folder's
// generators. Skips without a display or without XTest; a derived SetUp
// returns when IsSkipped() or HasFatalFailure() after calling this one.
class FernProgrammTest : public DatenOrdnerTest {
protected:
    FernProgrammTest(const char* pfad, const char* quellen, const char* bau)
        : programm(pfad), quellen(quellen), bau(bau) {}
    void SetUp() override;
    void TearDown() override;  // kills the program if still running

    FernAnzeige x;
    FernProgramm programm;
    std::filesystem::path daten;

private:
    const char* quellen;
    const char* bau;
};
