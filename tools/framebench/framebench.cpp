// Frame benchmark: one program played in its real window, in this process,
// with the world built from a command line as the program entry builds it
// and frames run by the program's own loop pass under a clock that only the
// frames move (the game never waits and plays the same on every run: the
// random generator starts in a fixed state and the input script is fixed).
// Each frame is timed with a steady clock and its OpenGL work counted:
//   framebench PROGRAM [LEVEL] [--frames N] [--aufwaermen W] [--eingabe FILE]
//              [--xvfb] [--roh] [--boden B] [--vergleich OTHER_BUILD [--runden R]]
// PROGRAM is kinder, bahn, bahntest, klavier or lieder; LEVEL a level name
// as /LvlName= takes it, none plays the start menu. The display is $DISPLAY,
// or with --xvfb (or without DISPLAY) an X server of its own at 1920 x 1080.
// The data folder is laid out afresh in a temporary folder for each run, so
// no save or option of an earlier run changes the game. After the W warm-up
// frames N frames are measured; then B frames of the renderer's floor: the
// window cleared, the level's background picture drawn and the frame shown,
// nothing else. --roh prints one line per frame instead of the table.
// --vergleich runs this build's and the other build's framebench with the
// same arguments as child processes, R rounds in turn (this, other, this,
// other, ...), and prints both tables and the ratios this / other.
//
// The input script, one command a line ('#' starts a comment):
//   dialog KEY          while a dialog shows: KEY down one frame, up the next
//   FRAME unten KEY     KEY pressed before frame FRAME (1 = the first frame)
//   FRAME oben KEY      KEY let go
//   FRAME tippe KEY     pressed before FRAME, let go before FRAME + 1
//   FRAME zeige X Y     the pointer to (X, Y) of the game window
// KEY is an X key symbol name (Return, w, space, Left, ...).

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "draw/CQSfmlWindow.h"
#include "editions/bahn/CQEditionBahn.h"
#include "editions/bahntest/CQEditionBahnTest.h"
#include "editions/kinder/CQEditionKinder.h"
#include "editions/klavier/CQEditionKlavier.h"
#include "editions/lieder/CQEditionLieder.h"
#include "game/CQTamerixWelt.h"
#include "game/CQWeltFehler.h"
#include "platform/Bildschirm.h"
#include "tests/common/Fahrer.h"
#include "tests/common/ZaehlNeu.h"
#include "tools/framebench/GlZaehler.h"

// After SFML's headers: Xlib's macros (None, Status) would break them.
#include <X11/Xlib.h>

namespace {

using Uhr = std::chrono::steady_clock;

constexpr const char* kBildschirm = "1920x1080x24";
constexpr int32_t kMaxFrames = 1000000;
constexpr int32_t kMaxRunden = 100;

// Without --eingabe: dialogs closed with Enter; in a level a short burn
// with W, a turn with D and S (in the level game: the engine off).
constexpr const char* kSkriptLevel =
    "dialog Return\n"
    "60 unten w\n"
    "90 oben w\n"
    "120 unten d\n"
    "135 oben d\n"
    "150 tippe s\n";
constexpr const char* kSkriptMenu = "dialog Return\n";

struct Optionen {
    std::string programm;
    std::string level;
    int32_t frames = 300;
    int32_t aufwaermen = 50;
    int32_t boden = 60;
    std::string eingabe;
    bool xvfb = false;
    bool roh = false;
    std::string vergleich;
    int32_t runden = 2;
};

// One measured frame. Times in ms.
struct FrameWerte {
    int32_t frame = 0;
    double schritt = 0.0;   // window events and the world's step
    double warten = 0.0;    // the frame wait: event pumps under the frames' clock
    double zeichnen = 0.0;  // the world's drawing without the buffer swap
    double zeigen = 0.0;    // the buffer swap
    double ganz = 0.0;      // the whole loop pass
    int64_t aufrufe = 0;
    int64_t ecken = 0;
    int64_t texturBytes = 0;
    int64_t neu = 0;        // operator new of the main thread
    int32_t koerper = 0;    // bodies of the current area after the frame
};

// One frame of the renderer's floor. Times in ms.
struct BodenWerte {
    double ganz = 0.0;
    double zeigen = 0.0;
};

struct Messreihe {
    std::vector<FrameWerte> frames;
    std::vector<BodenWerte> boden;
};

// The frame timer's clock: the driver's, noting when in real time the first
// and the last reading of a frame came. The frame wait makes both: the
// first as the step is done, the last as the wait ends and drawing begins.
class MessUhr : public FahrerUhr {
public:
    double Lies() override {
        const Uhr::time_point jetzt = Uhr::now();
        if (!gelesen) erste = jetzt;
        gelesen = true;
        letzte = jetzt;
        return FahrerUhr::Lies();
    }
    void NeuerFrame() { gelesen = false; }

    bool gelesen = false;
    Uhr::time_point erste;
    Uhr::time_point letzte;
};

struct Eingabe {
    enum Art { Unten, Oben, Zeige };
    int32_t frame = 0;
    Art art = Unten;
    unsigned long taste = 0;
    int32_t x = 0;
    int32_t y = 0;
};

struct Skript {
    unsigned long dialogTaste = 0;  // 0: dialogs stay open
    std::vector<Eingabe> eingaben;  // by frame
};

double Ms(Uhr::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Hilfe() {
    std::fprintf(stderr,
                 "framebench PROGRAM [LEVEL] [--frames N] [--aufwaermen W] [--eingabe FILE] [--xvfb] [--roh]\n"
                 "           [--boden B] [--vergleich OTHER_BUILD [--runden R]]\n"
                 "PROGRAM: kinder, bahn, bahntest, klavier, lieder; LEVEL: a level name, none for the start menu\n");
}

bool LiesZahl(const char* text, int32_t min, int32_t max, int32_t& zahl) {
    char* ende = nullptr;
    const long wert = std::strtol(text, &ende, 10);
    if (ende == text || *ende != '\0' || wert < min || wert > max) return false;
    zahl = static_cast<int32_t>(wert);
    return true;
}

bool LiesOptionen(int argc, char** argv, Optionen& o) {
    std::vector<std::string> frei;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool wert = i + 1 < argc;
        if (a == "--frames" && wert) {
            if (!LiesZahl(argv[++i], 1, kMaxFrames, o.frames)) return false;
        } else if (a == "--aufwaermen" && wert) {
            if (!LiesZahl(argv[++i], 0, kMaxFrames, o.aufwaermen)) return false;
        } else if (a == "--boden" && wert) {
            if (!LiesZahl(argv[++i], 0, kMaxFrames, o.boden)) return false;
        } else if (a == "--runden" && wert) {
            if (!LiesZahl(argv[++i], 1, kMaxRunden, o.runden)) return false;
        } else if (a == "--eingabe" && wert) {
            o.eingabe = argv[++i];
        } else if (a == "--vergleich" && wert) {
            o.vergleich = argv[++i];
        } else if (a == "--xvfb") {
            o.xvfb = true;
        } else if (a == "--roh") {
            o.roh = true;
        } else if (!a.empty() && a[0] != '-') {
            frei.push_back(a);
        } else {
            return false;
        }
    }
    if (frei.empty() || frei.size() > 2) return false;
    o.programm = frei[0];
    if (frei.size() > 1) o.level = frei[1];
    return true;
}

std::unique_ptr<CQEdition> Edition(const std::string& name) {
    if (name == "kinder") return std::make_unique<CQEditionKinder>();
    if (name == "bahn") return std::make_unique<CQEditionBahn>();
    if (name == "bahntest") return std::make_unique<CQEditionBahnTest>();
    if (name == "klavier") return std::make_unique<CQEditionKlavier>();
    if (name == "lieder") return std::make_unique<CQEditionLieder>();
    return nullptr;
}

bool LiesTaste(const std::string& name, unsigned long& taste) {
    taste = XStringToKeysym(name.c_str());
    return taste != NoSymbol;
}

bool LiesSkript(std::istream& ein, Skript& skript, std::string& fehler) {
    std::string zeile;
    for (int32_t nr = 1; std::getline(ein, zeile); ++nr) {
        const size_t kommentar = zeile.find('#');
        if (kommentar != std::string::npos) zeile.erase(kommentar);
        std::istringstream teile(zeile);
        std::string erstes;
        if (!(teile >> erstes)) continue;
        const std::string wo = "input script line " + std::to_string(nr) + ": ";
        std::string name;
        if (erstes == "dialog") {
            if (!(teile >> name) || !LiesTaste(name, skript.dialogTaste)) {
                fehler = wo + "no key after 'dialog'";
                return false;
            }
            continue;
        }
        Eingabe e;
        std::string art;
        if (!LiesZahl(erstes.c_str(), 1, kMaxFrames, e.frame) || !(teile >> art)) {
            fehler = wo + "neither 'dialog' nor a frame number and a command";
            return false;
        }
        if (art == "zeige") {
            e.art = Eingabe::Zeige;
            if (!(teile >> e.x >> e.y)) {
                fehler = wo + "'zeige' needs X and Y";
                return false;
            }
            skript.eingaben.push_back(e);
            continue;
        }
        if ((art != "unten" && art != "oben" && art != "tippe") || !(teile >> name) || !LiesTaste(name, e.taste)) {
            fehler = wo + "unten, oben, tippe with a key name, or zeige X Y";
            return false;
        }
        e.art = art == "oben" ? Eingabe::Oben : Eingabe::Unten;
        skript.eingaben.push_back(e);
        if (art == "tippe") {
            e.art = Eingabe::Oben;
            ++e.frame;
            skript.eingaben.push_back(e);
        }
    }
    std::stable_sort(skript.eingaben.begin(), skript.eingaben.end(),
                     [](const Eingabe& a, const Eingabe& b) { return a.frame < b.frame; });
    return true;
}

int32_t Koerper(const Fahrer& fahrer) {
    const CQTamerixArea* area = fahrer.Area();
    const CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    if (!reg) return 0;
    return static_cast<int32_t>(reg->GibGrvListe().size() + reg->GibMblListe().size() + reg->GibKugListe().size());
}

// A temporary data folder, the working directory while it lives: a copy of
// the build's laid-out folder, which the set-up script brings up to date
// first (it makes again only what changed) and no game ever plays in.
class DatenOrdner {
public:
    bool Lege(std::string& fehler) {
        vorher = std::filesystem::current_path();
        std::error_code e;
        std::filesystem::create_directories(FRAMEBENCH_VORLAGE, e);
        std::filesystem::current_path(FRAMEBENCH_VORLAGE, e);
        if (e) {
            fehler = std::string("no folder ") + FRAMEBENCH_VORLAGE;
            return false;
        }
        const bool angelegt = Fahrer::LegeDatenAn(fehler);
        std::filesystem::current_path(vorher);
        if (!angelegt) return false;
        std::string muster = (std::filesystem::temp_directory_path() / "framebench.XXXXXX").string();
        if (!mkdtemp(muster.data())) {
            fehler = "no temporary folder";
            return false;
        }
        ordner = muster;
        std::filesystem::copy(FRAMEBENCH_VORLAGE, ordner, std::filesystem::copy_options::recursive, e);
        if (e) {
            fehler = "cannot copy the data folder to " + ordner.string() + ": " + e.message();
            return false;
        }
        std::filesystem::current_path(ordner);
        return true;
    }
    ~DatenOrdner() {
        if (ordner.empty()) return;
        std::error_code egal;
        std::filesystem::current_path(vorher, egal);
        std::filesystem::remove_all(ordner, egal);
    }

private:
    std::filesystem::path vorher;
    std::filesystem::path ordner;
};

bool StarteAnzeige(bool eigene, std::string& fehler) {
    if (eigene || !std::getenv("DISPLAY")) return Fahrer::StarteBildschirm(fehler, kBildschirm);
    setenv("ALSOFT_DRIVERS", "null", 1);
    if (!BsIstBildschirmDa()) {
        fehler = std::string("no display at ") + std::getenv("DISPLAY");
        return false;
    }
    return true;
}

// The window cleared, the background picture drawn as the game draws it,
// the frame shown.
BodenWerte BodenFrame(CQSfmlWindow& fenster) {
    const GlStand vor = GibGlStand();
    const Uhr::time_point start = Uhr::now();
    fenster.Leere();
    if (fenster.HintergrundZeigen && fenster.Hintergrund.IstGeladen())
        fenster.RenderFenster->draw(*fenster.Hintergrund.Sprite);
    fenster.RenderFenster->display();
    BodenWerte b;
    b.ganz = Ms(Uhr::now() - start);
    b.zeigen = (GibGlStand() - vor).ZeigenNs / 1.0e6;
    return b;
}

// The input script played into the frames.
class EingabeLauf {
public:
    EingabeLauf(Fahrer& fahrer, const Skript& skript) : fahrer(fahrer), skript(skript) {}

    // The script's keys and pointer moves of frame f, then the dialog key:
    // let go when it went down before the last frame, else down while a
    // dialog shows.
    void VorFrame(int32_t f) {
        for (; naechste < skript.eingaben.size() && skript.eingaben[naechste].frame <= f; ++naechste) {
            const Eingabe& e = skript.eingaben[naechste];
            if (e.frame < f) continue;
            if (e.art == Eingabe::Zeige) {
                fahrer.Zeige(e.x, e.y);
                continue;
            }
            fahrer.Taste(e.taste, e.art == Eingabe::Unten);
            gehalten.erase(std::remove(gehalten.begin(), gehalten.end(), e.taste), gehalten.end());
            if (e.art == Eingabe::Unten) gehalten.push_back(e.taste);
        }
        if (dialogUnten) {
            fahrer.Taste(skript.dialogTaste, false);
            dialogUnten = false;
        } else if (skript.dialogTaste && fahrer.IstDialog()) {
            fahrer.Taste(skript.dialogTaste, true);
            dialogUnten = true;
        }
    }

    // Every key still down goes up: the X server would keep it down for
    // whatever runs next on it.
    void LasseLos() {
        if (dialogUnten) fahrer.Taste(skript.dialogTaste, false);
        dialogUnten = false;
        for (unsigned long taste : gehalten) fahrer.Taste(taste, false);
        gehalten.clear();
    }

private:
    Fahrer& fahrer;
    const Skript& skript;
    size_t naechste = 0;                  // the script's next entry
    bool dialogUnten = false;
    std::vector<unsigned long> gehalten;  // keys of the script that are down
};

// One pass of the program's loop, timed and counted; ende: the world asked
// to end.
FrameWerte MissFrame(Fahrer& fahrer, MessUhr& uhr, ZaehlNeu& neu, bool& ende) {
    uhr.NeuerFrame();
    const GlStand vor = GibGlStand();
    neu.Neustart();
    const Uhr::time_point start = Uhr::now();
    ende = fahrer.Frame();
    const Uhr::time_point schluss = Uhr::now();
    FrameWerte w;
    w.neu = neu.Anzahl();
    const GlStand gl = GibGlStand() - vor;
    w.ganz = Ms(schluss - start);
    w.zeigen = gl.ZeigenNs / 1.0e6;
    if (uhr.gelesen) {
        w.schritt = Ms(uhr.erste - start);
        w.warten = Ms(uhr.letzte - uhr.erste);
        w.zeichnen = std::max(0.0, Ms(schluss - uhr.letzte) - w.zeigen);
    } else {
        w.schritt = w.ganz - w.zeigen;
    }
    w.aufrufe = gl.Aufrufe;
    w.ecken = gl.Ecken;
    w.texturBytes = gl.TexturBytes;
    w.koerper = Koerper(fahrer);
    return w;
}

// One run in this process; false with the reason in fehler.
bool Lauf(const Optionen& o, const Skript& skript, Messreihe& reihe, std::string& kopf, std::string& fehler) {
    std::unique_ptr<CQEdition> edition = Edition(o.programm);
    if (!edition) {
        fehler = "unknown program " + o.programm;
        return false;
    }
    if (!StarteAnzeige(o.xvfb, fehler)) return false;
    DatenOrdner daten;
    if (!daten.Lege(fehler)) return false;

    MessUhr uhr;
    Fahrer fahrer(*edition, &uhr);
    std::vector<std::string> kommandoZeile;
    if (!o.level.empty()) kommandoZeile.push_back("/LvlName=" + o.level);
    if (!fahrer.Starte(kommandoZeile, fehler)) return false;
    // Off every menu entry, so that no hover changes what is drawn.
    fahrer.Zeige(2, 2);

    CQSfmlWindow* fenster = fahrer.Welt()->GibFenster();
    char text[256];
    std::snprintf(text, sizeof text, "framebench %s %s: %d frames after %d, window %dx%d on %s, build %s\n",
                  o.programm.c_str(), o.level.empty() ? "(start menu)" : o.level.c_str(), o.frames,
                  o.aufwaermen, fenster ? fenster->GibBreite() : 0, fenster ? fenster->GibHoehe() : 0,
                  std::getenv("DISPLAY"), TAMERIX_BAUART);
    kopf = text;

    ZaehlNeu neu;
    EingabeLauf eingabe(fahrer, skript);
    const int32_t alle = o.aufwaermen + o.frames;
    for (int32_t f = 1; f <= alle; ++f) {
        eingabe.VorFrame(f);
        bool ende = false;
        const FrameWerte w = MissFrame(fahrer, uhr, neu, ende);
        if (f > o.aufwaermen) {
            reihe.frames.push_back(w);
            reihe.frames.back().frame = f;
        }
        if (ende) {
            std::fprintf(stderr, "framebench: the game ended at frame %d\n", f);
            break;
        }
    }
    eingabe.LasseLos();
    if (LevelStartFehler) {
        fehler = "the level " + o.level + " could not start";
        return false;
    }
    if (reihe.frames.empty()) {
        fehler = "the game ended before the first measured frame";
        return false;
    }
    if (fenster && fenster->RenderFenster)
        for (int32_t i = 0; i < o.boden; ++i) reihe.boden.push_back(BodenFrame(*fenster));
    return true;
}

// The lines of the table: a name and the values of a run.
struct Zeile {
    const char* name;
    const char* format;
    std::vector<double> werte;
};

std::vector<Zeile> Zeilen(const Messreihe& r) {
    std::vector<Zeile> z = {
        {"step, ms", "%10.2f", {}},        {"wait (events), ms", "%10.2f", {}}, {"draw, ms", "%10.2f", {}},
        {"present, ms", "%10.2f", {}},     {"whole frame, ms", "%10.2f", {}},   {"draw calls", "%10.0f", {}},
        {"vertices", "%10.0f", {}},        {"texture bytes", "%10.0f", {}},     {"operator new", "%10.1f", {}},
        {"operator new / body", "%10.3f", {}}, {"bodies", "%10.0f", {}},
        {"floor frame, ms", "%10.2f", {}}, {"floor present, ms", "%10.2f", {}},
    };
    for (const FrameWerte& f : r.frames) {
        const double werte[] = {f.schritt,
                                f.warten,
                                f.zeichnen,
                                f.zeigen,
                                f.ganz,
                                static_cast<double>(f.aufrufe),
                                static_cast<double>(f.ecken),
                                static_cast<double>(f.texturBytes),
                                static_cast<double>(f.neu),
                                f.koerper > 0 ? static_cast<double>(f.neu) / f.koerper : 0.0,
                                static_cast<double>(f.koerper)};
        for (size_t i = 0; i < std::size(werte); ++i) z[i].werte.push_back(werte[i]);
    }
    for (const BodenWerte& b : r.boden) {
        z[z.size() - 2].werte.push_back(b.ganz);
        z[z.size() - 1].werte.push_back(b.zeigen);
    }
    return z;
}

// Nearest rank: the smallest value that at least p percent are not above.
double Perzentil(std::vector<double> werte, double p) {
    if (werte.empty()) return NAN;
    std::sort(werte.begin(), werte.end());
    const size_t rang = static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(werte.size())));
    return werte[std::clamp<size_t>(rang, 1, werte.size()) - 1];
}

double Mittel(const std::vector<double>& werte) {
    if (werte.empty()) return NAN;
    double summe = 0.0;
    for (double w : werte) summe += w;
    return summe / static_cast<double>(werte.size());
}

std::string Zahl(const char* format, double wert) {
    if (std::isnan(wert)) return "         -";
    char text[64];
    std::snprintf(text, sizeof text, format, wert);
    return text;
}

void DruckeTabelle(const std::string& kopf, const Messreihe& r) {
    std::printf("%s", kopf.c_str());
    std::printf("| %-22s | %10s | %10s | %10s |\n", "measure", "p50", "p95", "mean");
    std::printf("|------------------------|------------|------------|------------|\n");
    for (const Zeile& z : Zeilen(r))
        std::printf("| %-22s | %s | %s | %s |\n", z.name, Zahl(z.format, Perzentil(z.werte, 50)).c_str(),
                    Zahl(z.format, Perzentil(z.werte, 95)).c_str(), Zahl(z.format, Mittel(z.werte)).c_str());
}

void DruckeVerhaeltnisse(const Messreihe& neu, const Messreihe& alt) {
    std::printf("this build / other build\n");
    std::printf("| %-22s | %10s | %10s |\n", "measure", "p50", "p95");
    std::printf("|------------------------|------------|------------|\n");
    const std::vector<Zeile> a = Zeilen(alt);
    const std::vector<Zeile> n = Zeilen(neu);
    for (size_t i = 0; i < n.size(); ++i) {
        const auto verhaeltnis = [&](double p) {
            const double unten = Perzentil(a[i].werte, p);
            return unten > 0.0 ? Perzentil(n[i].werte, p) / unten : NAN;
        };
        std::printf("| %-22s | %s | %s |\n", n[i].name, Zahl("%10.3f", verhaeltnis(50)).c_str(),
                    Zahl("%10.3f", verhaeltnis(95)).c_str());
    }
}

void DruckeRoh(const Messreihe& r) {
    std::printf("# frame step_ms wait_ms draw_ms present_ms frame_ms draw_calls vertices texture_bytes new bodies\n");
    for (const FrameWerte& f : r.frames)
        std::printf("F %d %.4f %.4f %.4f %.4f %.4f %lld %lld %lld %lld %d\n", f.frame, f.schritt, f.warten,
                    f.zeichnen, f.zeigen, f.ganz, static_cast<long long>(f.aufrufe),
                    static_cast<long long>(f.ecken), static_cast<long long>(f.texturBytes),
                    static_cast<long long>(f.neu), f.koerper);
    std::printf("# floor: frame_ms present_ms\n");
    for (const BodenWerte& b : r.boden) std::printf("B %.4f %.4f\n", b.ganz, b.zeigen);
}

// The rows of DruckeRoh into the series; other lines are passed over.
void LiesRoh(const std::string& text, Messreihe& r) {
    std::istringstream ein(text);
    std::string zeile;
    while (std::getline(ein, zeile)) {
        std::istringstream t(zeile);
        std::string art;
        t >> art;
        if (art == "F") {
            FrameWerte f;
            if (t >> f.frame >> f.schritt >> f.warten >> f.zeichnen >> f.zeigen >> f.ganz >> f.aufrufe >> f.ecken >>
                f.texturBytes >> f.neu >> f.koerper)
                r.frames.push_back(f);
        } else if (art == "B") {
            BodenWerte b;
            if (t >> b.ganz >> b.zeigen) r.boden.push_back(b);
        }
    }
}

// Runs the program with the arguments and gives its standard output; false
// when it cannot start or ends with a code other than 0.
bool LaufeKind(const std::string& pfad, const std::vector<std::string>& argumente, std::string& aus) {
    int rohr[2];
    if (pipe(rohr) != 0) return false;
    const pid_t pid = fork();
    if (pid == 0) {
        close(rohr[0]);
        dup2(rohr[1], STDOUT_FILENO);
        close(rohr[1]);
        std::vector<char*> argv{const_cast<char*>(pfad.c_str())};
        for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(pfad.c_str(), argv.data());
        _exit(127);
    }
    close(rohr[1]);
    if (pid < 0) {
        close(rohr[0]);
        return false;
    }
    char puffer[4096];
    ssize_t n = 0;
    while ((n = read(rohr[0], puffer, sizeof puffer)) > 0) aus.append(puffer, static_cast<size_t>(n));
    close(rohr[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int Vergleiche(const Optionen& o, int argc, char** argv) {
    std::error_code egal;
    const std::string selbst = std::filesystem::read_symlink("/proc/self/exe", egal).string();
    const std::string anderer = (std::filesystem::absolute(o.vergleich) / "tools/framebench/framebench").string();
    if (selbst.empty() || access(anderer.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "framebench: no framebench at %s\n", anderer.c_str());
        return 1;
    }
    // Both builds on the same screen: one server for all runs.
    std::string fehler;
    if (!StarteAnzeige(o.xvfb, fehler)) {
        std::fprintf(stderr, "framebench: %s\n", fehler.c_str());
        return 1;
    }
    std::vector<std::string> argumente;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--vergleich" || a == "--runden") ++i;
        else if (a != "--xvfb" && a != "--roh") argumente.push_back(a);
    }
    argumente.push_back("--roh");
    Messreihe diese;
    Messreihe andere;
    for (int32_t r = 0; r < o.runden; ++r)
        for (const std::string* pfad : {&selbst, &anderer}) {
            std::fprintf(stderr, "framebench: round %d, %s\n", r + 1, pfad->c_str());
            std::string aus;
            if (!LaufeKind(*pfad, argumente, aus)) {
                std::fprintf(stderr, "framebench: the run of %s failed\n", pfad->c_str());
                return 1;
            }
            LiesRoh(aus, pfad == &selbst ? diese : andere);
        }
    char kopf[512];
    std::snprintf(kopf, sizeof kopf, "framebench %s %s: %d frames after %d, %d rounds, on %s\n",
                  o.programm.c_str(), o.level.empty() ? "(start menu)" : o.level.c_str(), o.frames,
                  o.aufwaermen, o.runden, std::getenv("DISPLAY"));
    std::printf("%s", kopf);
    DruckeTabelle("other build: " + anderer + "\n", andere);
    std::printf("\n");
    DruckeTabelle("this build: " + selbst + "\n", diese);
    std::printf("\n");
    DruckeVerhaeltnisse(diese, andere);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Optionen o;
    if (!LiesOptionen(argc, argv, o) || !Edition(o.programm)) {
        Hilfe();
        return 2;
    }
    if (!o.vergleich.empty()) return Vergleiche(o, argc, argv);

    Skript skript;
    std::string fehler;
    std::istringstream eingebaut(o.level.empty() ? kSkriptMenu : kSkriptLevel);
    std::ifstream datei;
    if (!o.eingabe.empty()) {
        datei.open(o.eingabe);
        if (!datei) {
            std::fprintf(stderr, "framebench: cannot read %s\n", o.eingabe.c_str());
            return 2;
        }
    }
    if (!LiesSkript(o.eingabe.empty() ? static_cast<std::istream&>(eingebaut) : datei, skript, fehler)) {
        std::fprintf(stderr, "framebench: %s\n", fehler.c_str());
        return 2;
    }
    Messreihe reihe;
    std::string kopf;
    if (!Lauf(o, skript, reihe, kopf, fehler)) {
        std::fprintf(stderr, "framebench: %s\n", fehler.c_str());
        return 1;
    }
    if (o.roh) DruckeRoh(reihe);
    else DruckeTabelle(kopf, reihe);
    return 0;
}
