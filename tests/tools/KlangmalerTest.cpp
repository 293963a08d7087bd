// The sound generator: every sound file the game names, mono at 44.1 kHz,
// of the intended length and level; the sine notes and references at the
// instrument's pitch; the same bytes from a second run.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <SFML/Audio/SoundBuffer.hpp>

namespace {

namespace fs = std::filesystem;

// Runs the generator through the shell and gives its exit code, or -1 when the shell did not end
// normally. The arguments go into the command line as they stand, so callers put quotes around
// paths themselves.
int Laufe(const std::string& argumente) {
    const std::string befehl = std::string("'") + TAMERIX_KLANGMALER + "' " + argumente + " >/dev/null 2>&1";
    const int rc = std::system(befehl.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// A file that cannot be opened reads as an empty string. The fixture relies on this: a missing
// "kennung" then never equals the expected one, which always holds two numbers.
std::string Inhalt(const fs::path& datei) {
    std::ifstream f(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// ctest runs every case in a process of its own: the generator's files are
// made once per build of the generator, in the build folder, under a lock
// that the parallel cases share; the determinism case makes a second set.
class Klangmaler : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const fs::path werk(TAMERIX_KLANGPROBE);
        fs::create_directories(werk);
        // The lock file lies beside the "Klang" folder, not in it, so neither clearing that folder
        // nor counting its files touches it.
        const int sperre = open((werk / "sperre").c_str(), O_CREAT | O_RDWR, 0644);
        ASSERT_GE(sperre, 0);
        // Blocks until no other process holds the lock. Without it, one case could read sounds
        // that another is still deleting or writing.
        flock(sperre, LOCK_EX);
        const fs::path maler(TAMERIX_KLANGMALER);
        // Size and modification time of the generator binary identify the build; when either
        // changes, the stored set no longer matches and is made again.
        const std::string kennung = std::to_string(fs::file_size(maler)) + " " +
                                    std::to_string(fs::last_write_time(maler).time_since_epoch().count());
        // A set found up to date counts as a success, since no run then follows to set the code.
        rc = 0;
        if (Inhalt(werk / "kennung") != kennung) {
            // The order matters: the mark goes first and returns only after a successful run. If a
            // run fails or is cut off in between, the next process finds no mark and starts over
            // instead of using half a set.
            fs::remove(werk / "kennung");
            fs::remove_all(werk / "Klang");
            rc = Laufe("'" + (werk / "Klang").string() + "'");
            if (rc == 0) std::ofstream(werk / "kennung") << kennung;
        }
        // Released only once the mark is written, so a process that was waiting finds it and
        // reuses the files.
        flock(sperre, LOCK_UN);
        close(sperre);
    }
    // A fatal failure in SetUpTestSuite does not by itself stop the cases, so each one checks the
    // result here before it reads any sound.
    void SetUp() override { ASSERT_EQ(rc, 0); }

    static fs::path Klang() { return fs::path(TAMERIX_KLANGPROBE) / "Klang"; }

    // Starts at -1 so that an early return from SetUpTestSuite, before any result is known, also
    // fails the cases.
    static inline int rc = -1;
};

std::vector<std::string> Effekte() {
    return {"SoundLaden1",   "Warnung",       "Achtung",        "Diingg1",      "Diingg2",
            "Diingg3",       "Diingg01",      "Diingg02",       "Diingg03",     "Djjiieeeng",
            "RandZoom",      "DoppelKlick",   "SieHabenDasZielErreicht",        "StossGrv",
            "ImplosionGrv",  "ExplosionGrv",  "ZerstorungGrv",  "EinschlagGrv", "ExNachKlang",
            "TreibWerkEin",  "TreibWerkLauft", "TreibWerkAus",  "Tanken",       "WaffeLaden",
            "WaffeSpannen",  "WaffeBereit",   "WaffeFeuern1",   "WaffeFeuern2", "WaffeFeuern3",
            "EinschlagMbl",  "EinschlagA1",   "StossMbl",       "StossA1",      "ZerstorungMbl",
            "ZerstorungA1"};
}

// Four octaves of twelve semitones starting at A, closed by one more A. The index is the number of
// semitones above 220 Hz: Gis0 has index 11, and 220 * 2^(11/12) gives the 415.305 Hz expected
// further down.
const char* const Staemme[49] = {
    "A0", "Bb0", "B0", "C0", "Cis0", "D0", "Dis0", "E0", "F0", "Fis0", "G0", "Gis0",
    "A",  "Bb",  "B",  "C",  "Cis",  "D",  "Dis",  "E",  "F",  "Fis",  "G",  "Gis",
    "A2", "Bb2", "B2", "C2", "Cis2", "D2", "Dis2", "E2", "F2", "Fis2", "G2", "Gis2",
    "A3", "Bb3", "B3", "C3", "Cis3", "D3", "Dis3", "E3", "F3", "Fis3", "G3", "Gis3",
    "A4"};
// Folder names, one for each octave, chosen by index / 12. The last one holds a single stem, A4
// with index 48.
const char* const Bloecke[5] = {"0220", "0440", "0880", "1760", "3520"};

// Two files for each stem, 98 in a bank. For n = 14 and bank "1000" the first is
// _QTon/0440/1000/BKlv1000.ogg.
std::vector<std::string> Noten(const std::string& bank) {
    std::vector<std::string> v;
    for (int n = 0; n < 49; ++n)
        for (const char* art : {"Klv", "Sin"})
            v.push_back(std::string("_QTon/") + Bloecke[n / 12] + "/" + bank + "/" + Staemme[n] + art + bank + ".ogg");
    return v;
}

std::vector<std::string> Referenzen(const std::string& bank) {
    std::vector<std::string> v;
    // Begins at 1 because no reference is expected in the 0220 folder; b = 1 with bank "1000"
    // gives _QTon/0440/1000/A0440Sin1000.ogg.
    for (int b = 1; b < 5; ++b)
        v.push_back(std::string("_QTon/") + Bloecke[b] + "/" + bank + "/A" + Bloecke[b] + "Sin" + bank + ".ogg");
    return v;
}

// The folder is simply put in front of the name, so it must end with a slash.
std::vector<std::string> ImOrdner(const std::string& ordner, const std::vector<std::string>& namen) {
    std::vector<std::string> v;
    for (const std::string& n : namen) v.push_back(ordner + n + ".ogg");
    return v;
}

// ---- every file: format, length and level ----

struct DateiFall {
    const char* name;
    std::vector<std::string> dateien;  // below the sound folder
    double vonSekunden, bisSekunden;
};

class KlangDateien : public Klangmaler, public ::testing::WithParamInterface<DateiFall> {};

TEST_P(KlangDateien, MonoMit44100HzLaengeUndPegel) {
    for (const std::string& datei : GetParam().dateien) {
        sf::SoundBuffer puffer;
        ASSERT_TRUE(puffer.loadFromFile((Klang() / datei).string())) << datei;
        EXPECT_EQ(puffer.getSampleRate(), 44100u) << datei;
        EXPECT_EQ(puffer.getChannelCount(), 1u) << datei;
        // Sample count over rate is the duration only for one channel, which the check above
        // establishes.
        const double sekunden = puffer.getSampleCount() / 44100.0;
        EXPECT_GE(sekunden, GetParam().vonSekunden) << datei;
        EXPECT_LE(sekunden, GetParam().bisSekunden) << datei;
        // Heard, and quiet enough that nothing clips.
        int spitze = 0;
        // The peak is taken in int, where the magnitude of -32768 still fits.
        for (std::size_t i = 0; i < puffer.getSampleCount(); ++i)
            spitze = std::max(spitze, std::abs(static_cast<int>(puffer.getSamples()[i])));
        EXPECT_GT(spitze, 3000) << datei;
        EXPECT_LT(spitze, 30000) << datei;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Klang, KlangDateien,
    ::testing::Values(DateiFall{"Effekte", ImOrdner("_QKrach/", Effekte()), 0.05, 2.5},
                      DateiFall{"Musik", ImOrdner("_QMusik/", {"LeierMusik05", "LeierMusik08", "LeierMusik19",
                                                                "LeierMusik21"}),
                                30.0, 90.0},
                      DateiFall{"Pruefklang", {"_QTon/Diingg1.ogg"}, 0.1, 2.0},
                      DateiFall{"Noten1000", Noten("1000"), 0.95, 1.05},
                      DateiFall{"Noten0333", Noten("0333"), 0.30, 0.37},
                      DateiFall{"Referenzen1000", Referenzen("1000"), 0.95, 1.05},
                      DateiFall{"Referenzen0333", Referenzen("0333"), 0.30, 0.37}),
    [](const ::testing::TestParamInfo<DateiFall>& info) { return std::string(info.param.name); });

// The total matches the lists above: 35 effects, 4 pieces of music, 1 test sound, 2 * 98 notes and
// 2 * 4 references. A file added to the generator must change this number and the lists together.
TEST_F(Klangmaler, GenauDie244Dateien) {
    std::size_t anzahl = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(Klang()))
        if (e.is_regular_file()) {
            ++anzahl;
            EXPECT_EQ(e.path().extension(), ".ogg") << e.path();
        }
    EXPECT_EQ(anzahl, 244u);
}

// ---- pitch ----

// Frequency from the rising zero crossings of the middle of the sound,
// between the fades, interpolated between samples.
double NulldurchgangHz(const sf::SoundBuffer& puffer) {
    const sf::Int16* p = puffer.getSamples();
    const std::size_t n = puffer.getSampleCount();
    double erste = -1.0, letzte = -1.0;
    int anzahl = 0;
    // Leaves out a tenth at each end; the bound on i + 1 also keeps the second sample inside the
    // buffer.
    for (std::size_t i = n / 10; i + 1 < n - n / 10; ++i)
        if (p[i] < 0 && p[i + 1] >= 0) {
            // Straight line between the two samples: -100 followed by 300 crosses a quarter of the
            // way, at i + 0.25. The condition above makes the divisor at least 1.
            const double t = i + static_cast<double>(-p[i]) / (p[i + 1] - p[i]);
            if (erste < 0.0) erste = t;
            letzte = t;
            ++anzahl;
        }
    // One crossing spans no period, and dividing by letzte - erste would then divide by zero.
    if (anzahl < 2) return 0.0;
    // The crossings enclose one period fewer than their number: 45 of them across 4410 samples
    // give 44 * 44100 / 4410 = 440 Hz.
    return (anzahl - 1) * 44100.0 / (letzte - erste);
}

struct TonFall {
    const char* name;
    const char* datei;  // below the note root
    double hz;
};

class SinusTon : public Klangmaler, public ::testing::WithParamInterface<TonFall> {};

TEST_P(SinusTon, NulldurchgaengeTreffenDieTabelle) {
    sf::SoundBuffer puffer;
    ASSERT_TRUE(puffer.loadFromFile((Klang() / "_QTon" / GetParam().datei).string()));
    // The tolerance of 0.2 percent is 0.88 Hz at 440 Hz, while the next semitone is about 26 Hz
    // away, so a neighbouring note cannot pass.
    EXPECT_NEAR(NulldurchgangHz(puffer), GetParam().hz, GetParam().hz * 0.002);
}

INSTANTIATE_TEST_SUITE_P(
    Klang, SinusTon,
    ::testing::Values(TonFall{"TiefesA", "0220/1000/A0Sin1000.ogg", 220.0},
                      TonFall{"Gis0", "0220/0333/Gis0Sin0333.ogg", 415.305},
                      TonFall{"Cis", "0440/1000/CisSin1000.ogg", 554.365},
                      TonFall{"E2", "0880/0333/E2Sin0333.ogg", 1318.510},
                      TonFall{"Bb3", "1760/1000/Bb3Sin1000.ogg", 1864.655},
                      TonFall{"HohesA", "3520/0333/A4Sin0333.ogg", 3520.0},
                      TonFall{"Referenz440", "0440/1000/A0440Sin1000.ogg", 440.0},
                      TonFall{"Referenz880", "0880/0333/A0880Sin0333.ogg", 880.0},
                      TonFall{"Referenz3520", "3520/1000/A3520Sin1000.ogg", 3520.0}),
    [](const ::testing::TestParamInfo<TonFall>& info) { return std::string(info.param.name); });

// Strength of the frequency hz in the sound, Hann-windowed between the fades.
double Staerke(const sf::SoundBuffer& puffer, double hz) {
    const sf::Int16* p = puffer.getSamples();
    const std::size_t n = puffer.getSampleCount();
    const std::size_t von = n * 3 / 100, bis = n - n * 3 / 100;
    double re = 0.0, im = 0.0;
    for (std::size_t i = von; i < bis; ++i) {
        // Rises from 0 at the start to 1 in the middle and falls again, which keeps a strong
        // partial from spilling into the nearby frequencies it is compared with.
        const double fenster = 0.5 - 0.5 * std::cos(2.0 * M_PI * (i - von) / (bis - von));
        const double w = 2.0 * M_PI * hz * i / 44100.0;
        re += fenster * p[i] * std::cos(w);
        im += fenster * p[i] * std::sin(w);
    }
    return std::hypot(re, im);
}

class KlavierTon : public Klangmaler, public ::testing::WithParamInterface<TonFall> {};

// The piano's harmonics stand on the table's frequency: it outweighs the
// semitones beside it and the octave below.
TEST_P(KlavierTon, GrundtonAufDerTabelle) {
    sf::SoundBuffer puffer;
    ASSERT_TRUE(puffer.loadFromFile((Klang() / "_QTon" / GetParam().datei).string()));
    const double hz = GetParam().hz;
    const double grundton = Staerke(puffer, hz);
    const double halbton = std::pow(2.0, 1.0 / 12.0);
    // For 220 Hz these are about 207.7, 233.1 and 110 Hz. The octave below matters because a note
    // made an octave too low would still have its second harmonic on the expected frequency.
    for (double daneben : {hz / halbton, hz * halbton, hz / 2.0})
        EXPECT_GT(grundton, 4.0 * Staerke(puffer, daneben)) << daneben << " Hz";
}

INSTANTIATE_TEST_SUITE_P(
    Klang, KlavierTon,
    ::testing::Values(TonFall{"TiefesA", "0220/1000/A0Klv1000.ogg", 220.0},
                      TonFall{"Fis", "0440/0333/FisKlv0333.ogg", 739.989},
                      TonFall{"C2", "0880/1000/C2Klv1000.ogg", 1046.502},
                      TonFall{"Gis3", "1760/0333/Gis3Klv0333.ogg", 3322.438},
                      TonFall{"HohesA", "3520/1000/A4Klv1000.ogg", 3520.0}),
    [](const ::testing::TestParamInfo<TonFall>& info) { return std::string(info.param.name); });

// ---- the same bytes every time ----

TEST_F(Klangmaler, ZweiterLaufGleicheBytes) {
    // The process id keeps test processes running at the same time from sharing this folder;
    // whatever an earlier one left under the same name is cleared next.
    const fs::path zwei = fs::temp_directory_path() / ("klangmaler_" + std::to_string(getpid()));
    fs::remove_all(zwei);
    ASSERT_EQ(Laufe("'" + zwei.string() + "'"), 0);
    std::size_t anzahl = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(Klang())) {
        if (!e.is_regular_file()) continue;
        ++anzahl;
        const fs::path teil = fs::relative(e.path(), Klang());
        // Compared inside EXPECT_TRUE so that a failure prints the file's name and not its binary
        // content. A file absent from the second set reads as empty and differs from any file with
        // content.
        EXPECT_TRUE(Inhalt(e.path()) == Inhalt(zwei / teil)) << teil;
    }
    // Without this count, an empty first set would pass with nothing compared.
    EXPECT_EQ(anzahl, 244u);
    fs::remove_all(zwei);
}

// Needs no fixture, as neither call is meant to produce sounds: a missing folder and an option in
// its place must both end with exit code 2.
TEST(KlangmalerAufruf, OhneOrdnerFalscherAufruf) {
    EXPECT_EQ(Laufe(""), 2);
    EXPECT_EQ(Laufe("--hilfe"), 2);
}

}  // namespace
