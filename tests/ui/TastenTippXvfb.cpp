// Key taps of 10 ms on a real window while the frame is slow: the
// children's program at most 16 frames a second (TastenProbe.cpp)
// reports each frame just before its input poll and then sleeps; each tap
// goes in through XTest right after such a report, so it lies wholly
// between two polls. The name is typed into level K1's name question
// (two letters within one frame), Return closes that dialog and the task
// dialog on the first tap, P pauses and resumes on every tap, and Escape
// twice ends the game with exit code 0 and the typed name in the options.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

// After the tests' headers that include SFML: Xlib defines macros.
#include "tests/common/ProgrammFernsteuerung.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace fs = std::filesystem;

namespace {

// Bounds in frames (lines of the probe).
constexpr int32_t kBisDialog = 600;
constexpr int32_t kBisWirkung = 12;
// A tap acts once: the state it gives holds for these frames after it.
constexpr int32_t kHaelt = 4;
// Polls of 10 ms for one line; generous, as a sanitizer build is slow.
constexpr int32_t kZeilenPolls = 3000;
// Pixels the pointer steps down the name dialog looking for its field.
constexpr int32_t kSuchSchritt = 4;

// One frame's report of the probe.
struct Zeile {
    int32_t frame = 0;
    int32_t modus = 0;
    bool pause = false;
    std::string dialog;
    int32_t x = 0, y = 0, breite = 0, hoehe = 0;  // the dialog window, window pixels
    bool maus = false;                             // the question field has the pointer
    std::string antwort;
    std::string name;
};

bool LiesZeile(const std::string& text, Zeile& z) {
    std::istringstream s(text);
    std::string wort;
    if (!(s >> wort) || wort != "TASTENPROBE") return false;
    while (s >> wort) {
        const auto gleich = wort.find('=');
        if (gleich == std::string::npos) continue;
        const std::string schluessel = wort.substr(0, gleich);
        const std::string wert = wort.substr(gleich + 1);
        if (schluessel == "frame") z.frame = std::stoi(wert);
        if (schluessel == "modus") z.modus = std::stoi(wert);
        if (schluessel == "pause") z.pause = wert == "1";
        if (schluessel == "dialog") z.dialog = wert;
        if (schluessel == "fenster") std::sscanf(wert.c_str(), "%d,%d,%d,%d", &z.x, &z.y, &z.breite, &z.hoehe);
        if (schluessel == "maus") z.maus = wert == "1";
        if (schluessel == "antwort") z.antwort = wert;
        if (schluessel == "name") z.name = wert;
    }
    return true;
}

// The name the options file keeps: after the version text, both as a
// 4-byte length and the bytes.
std::string NameInOptionen(const fs::path& datei) {
    std::ifstream f(datei, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    auto laenge = [&bytes](size_t ab) {
        uint32_t n = 0;
        if (ab + 4 <= bytes.size()) std::memcpy(&n, bytes.data() + ab, 4);
        return static_cast<size_t>(n);
    };
    const size_t name = 4 + laenge(0);
    if (name + 4 + laenge(name) > bytes.size()) return std::string();
    return bytes.substr(name + 4, laenge(name));
}

class TastenTipp : public FernProgrammTest {
protected:
    TastenTipp() : FernProgrammTest(TAMERIX_TASTENPROBE, TAMERIX_QUELLEN, TAMERIX_BAU) {}
    void TearDown() override {
        programm.Beende();
        if (lesen >= 0) close(lesen);
        FernProgrammTest::TearDown();
    }

    // Takes what the pipe holds, waiting up to polls of 10 ms for a byte;
    // false once the program has closed it.
    bool Hole(int32_t polls) {
        pollfd p{lesen, POLLIN, 0};
        for (int32_t i = 0; i < polls; ++i) {
            const int bereit = poll(&p, 1, 10);
            if (bereit < 0) return false;
            if (bereit == 0) continue;
            char puffer[4096];
            const ssize_t n = read(lesen, puffer, sizeof(puffer));
            if (n <= 0) return false;
            gelesen.append(puffer, static_cast<size_t>(n));
            return true;
        }
        return true;
    }
    // The next frame's line: waits for one, then takes every line already
    // there, so the line given is that of the frame just begun.
    bool Naechste(Zeile& z) {
        bool neu = false;
        for (int32_t i = 0; i < kZeilenPolls; ++i) {
            for (size_t ende = gelesen.find('\n'); ende != std::string::npos; ende = gelesen.find('\n')) {
                Zeile l;
                if (LiesZeile(gelesen.substr(0, ende), l)) {
                    z = l;
                    neu = true;
                }
                gelesen.erase(0, ende + 1);
            }
            pollfd p{lesen, POLLIN, 0};
            if (neu && poll(&p, 1, 0) == 0) return true;
            if (!Hole(1)) return neu;
        }
        return neu;
    }
    // Frames until the report meets the condition; false after frames.
    bool WarteBis(Zeile& z, const std::function<bool(const Zeile&)>& bedingung, int32_t frames) {
        for (int32_t i = 0; i < frames; ++i) {
            if (!Naechste(z)) return false;
            if (bedingung(z)) return true;
        }
        return false;
    }
    // A 10 ms tap right after the next frame's report, with Shift around
    // it when asked; two keys make two taps within the same frame.
    void Tippe(std::initializer_list<unsigned long> tasten, bool umschalt = false) {
        Zeile z;
        ASSERT_TRUE(Naechste(z)) << "the program stopped reporting";
        bool erste = true;
        for (const unsigned long taste : tasten) {
            if (!erste) WartePolls(1);
            erste = false;
            if (umschalt) x.Taste(XK_Shift_L, true);
            x.Taste(taste, true);
            WartePolls(1);
            x.Taste(taste, false);
            if (umschalt) x.Taste(XK_Shift_L, false);
            umschalt = false;
        }
    }
    // Each frame for kHaelt frames meets the condition.
    bool Haelt(Zeile& z, const std::function<bool(const Zeile&)>& bedingung) {
        for (int32_t i = 0; i < kHaelt; ++i)
            if (!Naechste(z) || !bedingung(z)) return false;
        return true;
    }

    int lesen = -1;
    std::string gelesen;
};

std::ostream& operator<<(std::ostream& os, const Zeile& z) {
    return os << "frame " << z.frame << " mode " << z.modus << " pause " << z.pause << " dialog " << z.dialog
              << " answer '" << z.antwort << "' name '" << z.name << "'";
}

bool IstNamensDialog(const Zeile& z) { return z.dialog.rfind("Name::", 0) == 0; }
bool IstAufgabe(const Zeile& z) { return z.dialog.rfind("Aufgabe", 0) == 0; }

}  // namespace

TEST_F(TastenTipp, JederTippZaehltBeiLangsamemFrame) {
    if (IsSkipped() || HasFatalFailure()) return;
    int rohr[2] = {-1, -1};
    ASSERT_EQ(pipe2(rohr, O_CLOEXEC), 0);
    lesen = rohr[0];
    StartArt art;
    art.fehlerAus = rohr[1];
    const bool gestartet = programm.Starte(daten, {"/LvlName=TamerixLevel_K1"}, art);
    close(rohr[1]);
    ASSERT_TRUE(gestartet);
    std::string fehler;
    const unsigned long fenster = x.BestaetigeStart(programm, "tastenprobe", fehler);
    ASSERT_NE(fenster, 0u) << fehler;
    x.Fokus(fenster);
    int ursprungX = 0, ursprungY = 0;
    ::Window kind = 0;
    XTranslateCoordinates(x.Anzeige(), fenster, DefaultRootWindow(x.Anzeige()), 0, 0, &ursprungX, &ursprungY,
                          &kind);

    // The name question: the pointer down the window's middle until its
    // field has it.
    Zeile z;
    ASSERT_TRUE(WarteBis(z, [](const Zeile& l) { return IstNamensDialog(l) && l.breite > 0; }, kBisDialog))
        << "no name question by frame " << z.frame;
    const Zeile dialog = z;
    for (int32_t y = dialog.y; y < dialog.y + dialog.hoehe && !z.maus; y += kSuchSchritt) {
        x.Zeige(ursprungX + dialog.x + dialog.breite / 2, ursprungY + y);
        ASSERT_TRUE(Naechste(z) && Naechste(z));
    }
    ASSERT_TRUE(z.maus) << "the pointer found no name field";

    // Backspace once a frame empties the field, each tap one letter.
    const size_t vorgabe = z.antwort.size();
    for (size_t i = 0; i < vorgabe; ++i) Tippe({XK_BackSpace});
    EXPECT_TRUE(WarteBis(z, [](const Zeile& l) { return l.antwort.empty(); }, kBisWirkung)) << z.antwort;
    ASSERT_TRUE(Haelt(z, [](const Zeile& l) { return l.antwort.empty() && l.maus; }));

    // "Tom": T with Shift and o within one frame, m in the next.
    Tippe({XK_t, XK_o}, true);
    Tippe({XK_m});
    EXPECT_TRUE(WarteBis(z, [](const Zeile& l) { return l.antwort == "Tom"; }, kBisWirkung)) << z.antwort;
    EXPECT_TRUE(Haelt(z, [](const Zeile& l) { return l.antwort == "Tom"; })) << z.antwort;

    // One Return closes the name question.
    Tippe({XK_Return});
    EXPECT_TRUE(WarteBis(z, [](const Zeile& l) { return !IstNamensDialog(l); }, kBisWirkung))
        << "Return did not close the name question";
    EXPECT_TRUE(WarteBis(z, [](const Zeile& l) { return l.name == "Tom"; }, kBisWirkung)) << z.name;

    // One Return closes the task dialog once its window shows.
    ASSERT_TRUE(WarteBis(z, [](const Zeile& l) { return IstAufgabe(l) && l.breite > 0; }, kBisDialog))
        << "no task dialog by frame " << z.frame;
    Tippe({XK_Return});
    EXPECT_TRUE(WarteBis(z, [](const Zeile& l) { return l.dialog == "-" && l.modus == 1; }, kBisWirkung))
        << "Return did not close the task dialog: " << z;
    // The level runs once the dialog has gone.
    ASSERT_TRUE(WarteBis(z, [](const Zeile& l) { return !l.pause; }, kBisWirkung)) << z;
    ASSERT_TRUE(Haelt(z, [](const Zeile& l) { return !l.pause && l.dialog == "-"; })) << z;

    // Every P toggles the pause once.
    for (int32_t i = 0; i < 6; ++i) {
        const bool vorher = z.pause;
        Tippe({XK_p});
        EXPECT_TRUE(WarteBis(z, [vorher](const Zeile& l) { return l.pause != vorher; }, kBisWirkung))
            << "P tap " << i + 1 << " lost: " << z;
        EXPECT_TRUE(Haelt(z, [vorher](const Zeile& l) { return l.pause != vorher; })) << "P tap " << i + 1 << ": " << z;
    }
    if (z.pause) {
        Tippe({XK_p});
        ASSERT_TRUE(WarteBis(z, [](const Zeile& l) { return !l.pause; }, kBisWirkung));
    }

    // Escape pauses the running game, Escape again ends it.
    Tippe({XK_Escape});
    EXPECT_TRUE(WarteBis(z, [](const Zeile& l) { return l.pause; }, kBisWirkung)) << "the first Escape lost";
    Tippe({XK_Escape});
    int ende = -1;
    // The pipe is read on while the program ends, so its writes never block.
    for (int32_t i = 0; i < kProgrammEndePolls && programm.LaeuftNoch(); ++i)
        if (!Hole(1)) WartePolls(1);
    ende = programm.WarteAufEnde(1);
    EXPECT_EQ(ende, 0);
    EXPECT_EQ(NameInOptionen(daten / "Save" / "Tamerix.opttx3q"), "Tom");
}
