// Recorded runs through OpenAL Soft's wave driver: a child program plays
// "Warnung", "Achtung" at pitch 80000 and the lowest note, which the
// recording must hold, the note at 220 Hz (the 440 Hz reference at pitch
// 0.5); another plays the keyboard piano and its playback.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "tests/common/DatenOrdner.h"
#include "sound/CQTonBank.h"
#include "tests/common/KlangDateien.h"

namespace {

constexpr double kWarnungHz = 1000.0;

// Left channel of a 32-bit float wave file, its rate; empty when the file
// is not one.
struct Aufnahme {
    std::vector<float> proben;
    uint32_t rate = 0;
};

uint32_t Lies32(const std::vector<uint8_t>& b, size_t i) {
    return static_cast<uint32_t>(b[i]) | static_cast<uint32_t>(b[i + 1]) << 8 |
           static_cast<uint32_t>(b[i + 2]) << 16 | static_cast<uint32_t>(b[i + 3]) << 24;
}

Aufnahme LiesWelle(const std::vector<uint8_t>& b) {
    Aufnahme a;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return a;
    uint16_t kanaele = 0, bits = 0;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const uint32_t laenge = Lies32(b, pos + 4);
        const size_t daten = pos + 8;
        if (std::memcmp(b.data() + pos, "fmt ", 4) == 0 && daten + 16 <= b.size()) {
            kanaele = static_cast<uint16_t>(b[daten + 2] | b[daten + 3] << 8);
            a.rate = Lies32(b, daten + 4);
            bits = static_cast<uint16_t>(b[daten + 14] | b[daten + 15] << 8);
        } else if (std::memcmp(b.data() + pos, "data", 4) == 0) {
            if (kanaele == 0 || bits != 32) return Aufnahme{};
            // The driver fills the length in on close; take what is there.
            const size_t ende = std::min(b.size(), laenge == 0 ? b.size() : daten + laenge);
            const size_t bild = 4u * kanaele;
            for (size_t i = daten; i + bild <= ende; i += bild) {
                float wert;
                std::memcpy(&wert, b.data() + i, 4);
                a.proben.push_back(wert);
            }
            return a;
        }
        pos = daten + laenge + (laenge & 1);
    }
    return Aufnahme{};
}

// Stretches of sound: runs of 10 ms windows whose peak is above the floor.
struct Strecke {
    size_t von, bis;  // samples
};

std::vector<Strecke> Strecken(const Aufnahme& a) {
    std::vector<Strecke> s;
    const size_t fenster = a.rate / 100;
    bool laut = false;
    for (size_t i = 0; fenster > 0 && i + fenster <= a.proben.size(); i += fenster) {
        float spitze = 0.0f;
        for (size_t j = i; j < i + fenster; ++j) spitze = std::max(spitze, std::fabs(a.proben[j]));
        const bool jetzt = spitze > 0.01f;
        if (jetzt && !laut) s.push_back({i, i + fenster});
        if (jetzt) s.back().bis = i + fenster;
        laut = jetzt;
    }
    return s;
}

// Frequency by zero crossings over the middle half of a stretch.
double Frequenz(const Aufnahme& a, const Strecke& s) {
    const size_t von = s.von + (s.bis - s.von) / 4, bis = s.bis - (s.bis - s.von) / 4;
    size_t erster = 0, letzter = 0, wechsel = 0;
    for (size_t i = von + 1; i < bis; ++i) {
        if ((a.proben[i - 1] < 0.0f) != (a.proben[i] < 0.0f)) {
            if (wechsel == 0) erster = i;
            letzter = i;
            ++wechsel;
        }
    }
    if (wechsel < 3) return 0.0;
    return (static_cast<double>(wechsel - 1) / 2.0) * a.rate / static_cast<double>(letzter - erster);
}

std::string LeseText(const std::filesystem::path& pfad) {
    std::ifstream f(pfad);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

class KlangAufnahme : public DatenOrdnerTest {
protected:
    // Runs the program on the data folder under the wave driver writing to
    // the file of the name; its exit code, or -1 when it did not exit.
    int NimmAuf(const char* programm, const char* name) {
        const std::string wav = (ordner / name).string();
        const std::string conf = (ordner / "alsoft.conf").string();
        {
            std::ofstream f(conf);
            f << "[general]\ndrivers=wave\n[wave]\nfile=" << wav << "\n";
        }
        const pid_t kind = fork();
        if (kind < 0) return -1;
        if (kind == 0) {
            setenv("ALSOFT_CONF", conf.c_str(), 1);
            unsetenv("ALSOFT_DRIVERS");  // would win over the file
            execl(programm, programm, ordner.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        if (waitpid(kind, &status, 0) != kind || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }
};

}  // namespace

TEST_F(KlangAufnahme, WarnungUndTiefsteNoteKlingen) {
    ASSERT_TRUE(SchreibeTon("Klang/_QKrach/SoundLaden1.ogg", 500.0, 0.05));
    ASSERT_TRUE(SchreibeTon("Klang/_QKrach/Warnung.ogg", kWarnungHz, 0.2));
    ASSERT_TRUE(SchreibeTon("Klang/_QKrach/Achtung.ogg", 300.0, 2.0));
    ASSERT_TRUE(SchreibeTon("Klang/_QTon/Diingg1.ogg", 880.0, 0.05));
    ASSERT_TRUE(SchreibeTon("Klang/_QTon/0440/1000/A0440Sin1000.ogg", 440.0, 0.25));
    ASSERT_EQ(NimmAuf(TAMERIX_KLANGPROBE, "rec.wav"), 0);

    const Aufnahme a = LiesWelle(LeseDatei((ordner / "rec.wav").string()));
    ASSERT_GT(a.rate, 0u);
    const std::vector<Strecke> s = Strecken(a);
    ASSERT_FALSE(s.empty()) << "nothing was heard";
    // The note is the last sound: the 0.25 s reference stretched to 0.5 s.
    const Strecke& note = s.back();
    EXPECT_NEAR(static_cast<double>(note.bis - note.von) / a.rate, 0.5, 0.1);
    EXPECT_NEAR(Frequenz(a, note), 220.0, 220.0 * 0.02);

    ASSERT_TRUE(std::filesystem::exists(ordner / "warnung.txt")) << "the effect list holds no Warnung";
    ASSERT_EQ(s.size(), 3u) << "Warnung, the Achtung chirp and the note";
    EXPECT_NEAR(Frequenz(a, s.front()), kWarnungHz, kWarnungHz * 0.02);
    // Two seconds of "Achtung" at pitch 80000 pass as a chirp far shorter
    // than the file, and the stored pitch stays as written.
    EXPECT_LT(static_cast<double>(s[1].bis - s[1].von) / a.rate, 0.5);
    EXPECT_EQ(LeseText(ordner / "achtung.txt"), "80000.0");
    EXPECT_NEAR(static_cast<double>(s.front().bis - s.front().von) / a.rate, 0.2, 0.06);
}

// The keyboard piano heard: A and Numpad1 sound at their presses (440 and
// 523.25 Hz), then Space plays the recording back, A2 (880 Hz) and C. The
// sine references last 0.2 s, so the four notes do not overlap.
TEST_F(KlangAufnahme, KlavierSpieltUndSpieltAb) {
    ASSERT_TRUE(SchreibeTon("Klang/_QTon/Diingg1.ogg", 880.0, 0.05));
    for (int block = 0; block < 5; ++block) {
        const std::string b = TonBank::BlockOrdner[block];
        ASSERT_TRUE(SchreibeTon("Klang/_QTon/" + b + "/1000/A" + b + "Sin1000.ogg", TonBank::BlockHz(block), 0.2));
    }
    ASSERT_EQ(NimmAuf(TAMERIX_KLAVIERPROBE, "klavier.wav"), 0);

    const Aufnahme a = LiesWelle(LeseDatei((ordner / "klavier.wav").string()));
    ASSERT_GT(a.rate, 0u);
    const std::vector<Strecke> s = Strecken(a);
    ASSERT_EQ(s.size(), 4u) << "two presses and the two notes played back";
    const double hz[] = {440.0, 523.25, 880.0, 523.25};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(Frequenz(a, s[i]), hz[i], hz[i] * 0.02) << i;
    // The playback: C 18 frames after A2, counted in frames. The recording
    // runs on the machine's clock, which a busy machine stretches and the
    // mixer catches up on in bursts, so its spacing proves nothing.
    const std::string abspiel = LeseText(ordner / "abspiel.txt");
    std::istringstream zeilen(abspiel);
    std::vector<int> frames;
    for (int f; zeilen >> f;) frames.push_back(f);
    ASSERT_EQ(frames.size(), 2u) << abspiel;
    EXPECT_EQ(frames[1] - frames[0], 18);
}
