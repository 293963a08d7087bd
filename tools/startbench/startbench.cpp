// Start-up benchmark: starts each program in the data folder under the
// current X display, without switches, and measures from exec to the window
// shown (mapped), from exec to the first frame shown (the window property the
// program sets then) and the resident memory 3 s after exec; then ends it
// with SIGTERM. Prints min and median over the starts per program; the CPU
// time the program used up to its first frame (all threads, 10 ms steps)
// shows its work apart from the machine's load.
//   startbench [--starts N] [--speicher-ms MS] [--bau BUILD_DIR] [--daten DATA_DIR] [PROGRAM...]
// Defaults: 5 starts, memory at 3000 ms, build, build/daten, all five
// programs. Run it alone on
// its display: any window with the program's class counts.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <csignal>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/Bildschirm.h"

namespace {

using Uhr = std::chrono::steady_clock;

constexpr double kBildFristMs = 60000.0;  // a first frame later than this counts as none
constexpr double kEndeFristMs = 20000.0;

struct Messung {
    double FensterMs = -1;   // -1: not seen
    double BildMs = -1;
    double SpeicherMiB = -1;
    double SpitzeMiB = -1;   // the peak up to then
    double RechenMs = -1;    // CPU time of all its threads up to the first frame
    int Ende = 0;            // exit code after SIGTERM; -1: killed or ended early
};

double MsSeit(Uhr::time_point start) {
    return std::chrono::duration<double, std::milli>(Uhr::now() - start).count();
}

int UebergeheFehler(Display*, XErrorEvent*) { return 0; }

// User and system time of the process so far, ms; -1 when it is gone.
double Rechenzeit(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string zeile;
    if (!std::getline(stat, zeile)) return -1;
    // The fields after the name, which ends with the last ')'.
    const std::size_t ende = zeile.rfind(')');
    if (ende == std::string::npos) return -1;
    std::istringstream felder(zeile.substr(ende + 2));
    std::string feld;
    double ticks = 0;
    for (int i = 3; i <= 15 && felder >> feld; ++i)
        if (i == 14 || i == 15) ticks += std::atof(feld.c_str());
    return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Resident memory of the process and its peak in MiB, -1 when it is gone.
void Speicher(pid_t pid, Messung& m) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string zeile;
    m.SpeicherMiB = m.SpitzeMiB = -1;
    while (std::getline(status, zeile)) {
        if (zeile.compare(0, 6, "VmRSS:") == 0) m.SpeicherMiB = std::atof(zeile.c_str() + 6) / 1024.0;
        if (zeile.compare(0, 6, "VmHWM:") == 0) m.SpitzeMiB = std::atof(zeile.c_str() + 6) / 1024.0;
    }
}

bool HatKlasse(Display* d, Window w, const std::string& programm) {
    XClassHint klasse{};
    if (!XGetClassHint(d, w, &klasse)) return false;
    const bool ja = klasse.res_name && programm == klasse.res_name;
    if (klasse.res_name) XFree(klasse.res_name);
    if (klasse.res_class) XFree(klasse.res_class);
    return ja;
}

bool HatMarke(Display* d, Window w, Atom marke) {
    Atom typ = 0;
    int format = 0;
    unsigned long anzahl = 0, rest = 0;
    unsigned char* daten = nullptr;
    const bool ja = XGetWindowProperty(d, w, marke, 0, 1, False, AnyPropertyType, &typ, &format,
                                       &anzahl, &rest, &daten) == Success &&
                    typ != 0;
    if (daten) XFree(daten);
    return ja;
}

// Sound goes nowhere on a machine that lists no sound card, as in run.sh.
void WaehleTon() {
    if (std::getenv("ALSOFT_DRIVERS")) return;
    std::ifstream karten("/proc/asound/cards");
    std::string zeile;
    while (std::getline(karten, zeile))
        if (zeile.find('[') != std::string::npos) return;
    setenv("ALSOFT_DRIVERS", "null", 1);
}

Messung EinStart(Display* d, const std::string& pfad, const std::string& programm,
                 const std::string& daten, double speicherNachMs) {
    Messung m;
    const Atom marke = XInternAtom(d, BsErstesBildEigenschaft, False);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, True);

    const Uhr::time_point start = Uhr::now();
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The table alone on the terminal.
        if (FILE* leer = std::fopen("/dev/null", "w")) {
            dup2(fileno(leer), STDOUT_FILENO);
            dup2(fileno(leer), STDERR_FILENO);
        }
        if (chdir(daten.c_str()) == 0) execl(pfad.c_str(), pfad.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0) return m;

    std::vector<Window> fenster;
    bool frueh = false;
    // Memory at 3 s; the first frame may come later.
    bool gemessen = false;
    while (!gemessen || (m.BildMs < 0 && MsSeit(start) < kBildFristMs)) {
        if (!gemessen && MsSeit(start) >= speicherNachMs) {
            Speicher(pid, m);
            gemessen = true;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            frueh = true;
            break;
        }
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        if (XPending(d) == 0) poll(&p, 1, 5);
        while (XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == CreateNotify) {
                fenster.push_back(e.xcreatewindow.window);
                XSelectInput(d, e.xcreatewindow.window, PropertyChangeMask);
            } else if (e.type == MapNotify && m.FensterMs < 0 &&
                       HatKlasse(d, e.xmap.window, programm)) {
                m.FensterMs = MsSeit(start);
            } else if (e.type == PropertyNotify && m.BildMs < 0 && e.xproperty.atom == marke &&
                       e.xproperty.state == PropertyNewValue) {
                m.BildMs = MsSeit(start);
                m.RechenMs = Rechenzeit(pid);
            }
        }
    }
    // A marker set before the window was watched still counts, late.
    if (m.BildMs < 0)
        for (Window w : fenster)
            if (HatMarke(d, w, marke)) m.BildMs = MsSeit(start);
    if (frueh) {
        m.Ende = -1;
        return m;
    }
    kill(pid, SIGTERM);
    const Uhr::time_point ende = Uhr::now();
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (MsSeit(ende) > kEndeFristMs) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        usleep(10000);
    }
    m.Ende = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    XSelectInput(d, DefaultRootWindow(d), NoEventMask);
    XSync(d, True);
    return m;
}

// Min and median of the values that were measured ("-" when none).
std::string MinMedian(std::vector<double> werte, const char* format) {
    werte.erase(std::remove_if(werte.begin(), werte.end(), [](double w) { return w < 0; }), werte.end());
    if (werte.empty()) return "-";
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    const double median = n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2.0;
    char text[64];
    std::snprintf(text, sizeof text, format, werte.front(), median);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    int starts = 5;
    double speicherNachMs = 3000.0;
    std::string bau = "build";
    std::string daten = "build/daten";
    std::vector<std::string> programme;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--starts" && i + 1 < argc) starts = std::max(1, std::atoi(argv[++i]));
        else if (a == "--speicher-ms" && i + 1 < argc) speicherNachMs = std::atof(argv[++i]);
        else if (a == "--bau" && i + 1 < argc) bau = argv[++i];
        else if (a == "--daten" && i + 1 < argc) daten = argv[++i];
        else if (!a.empty() && a[0] != '-') programme.push_back(a);
        else {
            std::fprintf(stderr, "Aufruf: %s [--starts N] [--speicher-ms MS] [--bau ORDNER] [--daten ORDNER] [PROGRAMM...]\n", argv[0]);
            return 2;
        }
    }
    if (programme.empty()) programme = {"kinder", "bahn", "bahntest", "klavier", "lieder"};

    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "startbench: no display\n");
        return 1;
    }
    XSetErrorHandler(UebergeheFehler);
    WaehleTon();
    char ordner[4096];
    const std::string hier = getcwd(ordner, sizeof ordner) ? ordner : ".";

    std::printf("min / median of %d starts, display %s, %ld cores\n", starts, DisplayString(d),
                sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("| program  | window shown, ms | first frame, ms  | CPU to 1st frame, ms | RSS at %4.1f s, MiB | peak RSS, MiB   | exit codes |\n",
                speicherNachMs / 1000.0);
    std::printf("|----------|------------------|------------------|----------------------|------------------|-----------------|------------|\n");
    int fehler = 0;
    for (const std::string& programm : programme) {
        const std::string pfad = (bau[0] == '/' ? bau : hier + "/" + bau) + "/" + programm;
        std::vector<double> fenster, bild, rechnen, speicher, spitze;
        std::string enden;
        for (int i = 0; i < starts; ++i) {
            const Messung m = EinStart(d, pfad, programm, daten, speicherNachMs);
            fenster.push_back(m.FensterMs);
            bild.push_back(m.BildMs);
            rechnen.push_back(m.RechenMs);
            speicher.push_back(m.SpeicherMiB);
            spitze.push_back(m.SpitzeMiB);
            enden += (enden.empty() ? "" : ",") + std::to_string(m.Ende);
            if (m.Ende != 0 || m.BildMs < 0) ++fehler;
        }
        std::printf("| %-8s | %16s | %16s | %20s | %16s | %15s | %-10s |\n", programm.c_str(),
                    MinMedian(fenster, "%5.0f / %5.0f").c_str(), MinMedian(bild, "%5.0f / %5.0f").c_str(),
                    MinMedian(rechnen, "%5.0f / %5.0f").c_str(),
                    MinMedian(speicher, "%5.0f / %5.0f").c_str(), MinMedian(spitze, "%5.0f / %5.0f").c_str(),
                    enden.c_str());
        std::fflush(stdout);
    }
    XCloseDisplay(d);
    return fehler ? 1 : 0;
}
