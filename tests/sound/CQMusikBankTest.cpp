// The note bank read from sample folders laid out per case: own samples,
// pitched sine references, the check sample and the gaps between them.

#include <gtest/gtest.h>

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/CQEdition.h"
#include "sound/CQMusik.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/KlangDateien.h"

namespace {

// Each kind of file has its own length, so a buffer tells where it came from.
constexpr double kKlvSekunden = 0.05;
constexpr double kSinSekunden = 0.03;
constexpr double kRefSekunden = 0.02;

const char* const kStaemme[49] = {
    "A0", "Bb0", "B0", "C0", "Cis0", "D0", "Dis0", "E0", "F0", "Fis0", "G0", "Gis0",
    "A",  "Bb",  "B",  "C",  "Cis",  "D",  "Dis",  "E",  "F",  "Fis",  "G",  "Gis",
    "A2", "Bb2", "B2", "C2", "Cis2", "D2", "Dis2", "E2", "F2", "Fis2", "G2", "Gis2",
    "A3", "Bb3", "B3", "C3", "Cis3", "D3", "Dis3", "E3", "F3", "Fis3", "G3", "Gis3", "A4"};
const char* const kBlockOrdner[5] = {"0220", "0440", "0880", "1760", "3520"};

std::string Bank(int index) { return index < 49 ? "1000" : "0333"; }

// The sample of note index i: "Klv" or "Sin".
void LegeNote(int i, const char* art) {
    const int n = i % 49;
    const std::string pfad = std::string("Klang/_QTon/") + kBlockOrdner[n / 12] + "/" + Bank(i) + "/" +
                             kStaemme[n] + art + Bank(i) + ".ogg";
    ASSERT_TRUE(SchreibeTon(pfad, 440.0, std::string(art) == "Klv" ? kKlvSekunden : kSinSekunden));
}

// The four sine references of one bank ("1000" or "0333").
void LegeReferenzen(const std::string& bank) {
    for (const char* hz : {"0440", "0880", "1760", "3520"})
        ASSERT_TRUE(SchreibeTon(std::string("Klang/_QTon/") + hz + "/" + bank + "/A" + hz + "Sin" + bank + ".ogg",
                                440.0, kRefSekunden));
}

void LegePruefKlang() { ASSERT_TRUE(SchreibeTon("Klang/_QTon/Diingg1.ogg", 880.0, 0.02)); }

// A file of the name that is no sound.
void LegeKaputt(const std::string& pfad) {
    std::filesystem::create_directories(std::filesystem::path(pfad).parent_path());
    std::ofstream(pfad, std::ios::binary) << "OggS, doch kein Ton";
}

// The samples of the file as the library decodes it.
std::vector<sf::Int16> ProbenDerDatei(const std::string& pfad) {
    sf::SoundBuffer puffer;
    if (!puffer.loadFromFile(pfad)) return {};
    return std::vector<sf::Int16>(puffer.getSamples(), puffer.getSamples() + puffer.getSampleCount());
}

std::vector<sf::Int16> ProbenDesKlangs(const sf::Sound* klang) {
    const sf::SoundBuffer* puffer = klang->getBuffer();
    if (!puffer) return {};
    return std::vector<sf::Int16>(puffer->getSamples(), puffer->getSamples() + puffer->getSampleCount());
}

// Where the buffer of a sound came from: 'K' piano sample, 'S' sine sample,
// 'R' reference, '-' no buffer.
char Herkunft(const sf::Sound* klang) {
    const sf::SoundBuffer* puffer = klang->getBuffer();
    if (!puffer) return '-';
    const double s = puffer->getDuration().asSeconds();
    const std::pair<char, double> kArten[] = {{'K', kKlvSekunden}, {'S', kSinSekunden}, {'R', kRefSekunden}};
    for (const auto& [art, laenge] : kArten)
        if (std::abs(s - laenge) < 0.004) return art;
    return '?';
}

struct BankFall {
    std::string name;
    std::string instrument;
    std::function<void()> lege;
    bool bereit;
    size_t anzahl;
    // Note index, origin and pitch of selected notes.
    std::vector<std::tuple<int, char, float>> noten;
};

class TonBank : public DatenOrdnerTest, public ::testing::WithParamInterface<BankFall> {};
class NotenOrdner : public DatenOrdnerTest {};

}  // namespace

TEST_P(TonBank, LaedtNotenInIhrerReihenfolge) {
    const BankFall& f = GetParam();
    f.lege();
    CQMusik m{CQString(f.instrument)};
    EXPECT_EQ(m.InstrumentName.GibText(), f.instrument);
    EXPECT_EQ(m.IstKlavier, f.instrument == "Klavier");
    EXPECT_EQ(m.IstSinus, f.instrument != "Klavier");
    EXPECT_EQ(m.Bereit, f.bereit);
    EXPECT_EQ(m.PruefPuffer != nullptr, f.bereit);
    ASSERT_EQ(m.Klaenge.size(), f.anzahl);
    for (const auto& [index, herkunft, tonhoehe] : f.noten) {
        SCOPED_TRACE(index);
        sf::Sound* klang = m.Klaenge[static_cast<size_t>(index)];
        m.Bereite(klang);
        EXPECT_EQ(Herkunft(klang), herkunft);
        if (herkunft != '-') {
            EXPECT_NEAR(klang->getPitch(), tonhoehe, 1e-4);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ordner, TonBank,
    ::testing::Values(
        // Every note from the references: each block's A one octave down,
        // the top A as it is.
        BankFall{"NurReferenzen", "Klavier",
                 [] { LegePruefKlang(); LegeReferenzen("1000"); LegeReferenzen("0333"); }, true, 98,
                 {{0, 'R', 0.5f}, {11, 'R', 0.943874f}, {12, 'R', 0.5f}, {47, 'R', 0.943874f},
                  {48, 'R', 1.0f}, {49, 'R', 0.5f}, {97, 'R', 1.0f}}},
        // Without the check sample nothing is read, every file present.
        BankFall{"OhnePruefKlang", "Klavier",
                 [] { LegeReferenzen("1000"); LegeNote(0, "Klv"); }, false, 0, {}},
        // Check sample alone: ready, yet nothing to play.
        BankFall{"NurPruefKlang", "Klavier", [] { LegePruefKlang(); }, true, 0, {}},
        BankFall{"KlavierNimmtKlv", "Klavier",
                 [] { LegePruefKlang(); LegeReferenzen("1000"); LegeNote(5, "Klv"); LegeNote(5, "Sin"); }, true, 49,
                 {{5, 'K', 1.0f}, {4, 'R', 0.5f * 1.259921f}}},
        // The piano falls back to the reference, never to the sine sample.
        // A file that does not open counts as missing.
        BankFall{"KlvKaputtNimmtReferenz", "Klavier",
                 [] {
                     LegePruefKlang();
                     LegeReferenzen("1000");
                     LegeKaputt("Klang/_QTon/0220/1000/D0Klv1000.ogg");
                 },
                 true, 49, {{5, 'R', 0.5f * 1.334840f}}},
        BankFall{"KlvFehltSinDa", "Klavier",
                 [] { LegePruefKlang(); LegeReferenzen("1000"); LegeNote(5, "Sin"); }, true, 49,
                 {{5, 'R', 0.5f * 1.334840f}}},
        // Any other name than "Klavier" is the sine tone.
        BankFall{"KleinesKlavierIstSinus", "klavier",
                 [] { LegePruefKlang(); LegeReferenzen("1000"); LegeNote(5, "Klv"); LegeNote(5, "Sin"); }, true, 49,
                 {{5, 'S', 1.0f}}},
        BankFall{"Sinus", "Sinus",
                 [] { LegePruefKlang(); LegeReferenzen("1000"); LegeNote(60, "Sin"); LegeReferenzen("0333"); }, true,
                 98, {{60, 'S', 1.0f}, {61, 'R', 0.5f}}},
        // The lowest block without its reference: the one note there keeps
        // its place, the notes after it stay at their indices.
        BankFall{"LueckeBehaeltIndizes", "Klavier",
                 [] {
                     LegePruefKlang();
                     for (const char* hz : {"0880", "1760", "3520"})
                         SchreibeTon(std::string("Klang/_QTon/") + hz + "/1000/A" + hz + "Sin1000.ogg", 440.0,
                                     kRefSekunden);
                     LegeNote(4, "Klv");
                 },
                 true, 49, {{3, '-', 0.0f}, {4, 'K', 1.0f}, {5, '-', 0.0f}, {11, '-', 0.0f}, {12, 'R', 0.5f}}}),
    [](const auto& i) { return i.param.name; });

// All piano samples there: 98 notes at their own pitch, no sine file read.
TEST_F(NotenOrdner, AlleKlaviernotenEigeneProben) {
    LegePruefKlang();
    for (int i = 0; i < 98; ++i) {
        LegeNote(i, "Klv");
        LegeNote(i, "Sin");
    }
    CQMusik m;
    ASSERT_EQ(m.Klaenge.size(), 98u);
    for (size_t i = 0; i < 98; ++i) {
        m.Bereite(m.Klaenge[i]);
        EXPECT_EQ(Herkunft(m.Klaenge[i]), 'K') << i;
        EXPECT_EQ(m.Klaenge[i]->getPitch(), 1.0f) << i;
    }
}

// A gap plays nothing; the neighbours play.
TEST_F(NotenOrdner, LueckeSpieltNichts) {
    LegePruefKlang();
    LegeNote(3, "Klv");
    LegeNote(4, "Klv");
    LegeNote(6, "Klv");
    CQMusik m;
    ASSERT_EQ(m.Klaenge.size(), 7u);
    for (int32_t i : {3, 5, 6}) m.SpielNote(i, true, false);
    EXPECT_EQ(m.Klaenge[3]->getStatus(), sf::Sound::Playing);
    EXPECT_EQ(m.Klaenge[5]->getStatus(), sf::Sound::Stopped);
    EXPECT_EQ(m.Klaenge[6]->getStatus(), sf::Sound::Playing);
}

namespace {
// An edition with an instrument set-up of its own: no frequency table.
class EigeneMusikEdition : public CQEdition {
public:
    bool InitMusik(CQMusik& musik) const override {
        musik.Ein = 5;
        return true;
    }
};
}  // namespace

// The edition's set-up replaces the engine's; the bank loads without table.
TEST_F(NotenOrdner, EditionErsetztInit) {
    LegePruefKlang();
    LegeReferenzen("1000");
    const EigeneMusikEdition edition;
    SetzeEdition(&edition);
    CQMusik m;
    SetzeEdition(nullptr);
    EXPECT_EQ(m.Ein, 5);
    EXPECT_TRUE(m.Frequenzen.empty());
    ASSERT_EQ(m.Klaenge.size(), 49u);
    EXPECT_EQ(m.Klaenge[0]->getPitch(), 1.0f);
}

// Nothing is decoded when the bank is made. A note's first play decodes its
// own file or its reference, the samples a direct load gives, and sounds in
// that call; later plays keep that buffer.
TEST_F(NotenOrdner, ErsterTonDekodiertSeineDatei) {
    LegePruefKlang();
    LegeReferenzen("1000");
    LegeNote(5, "Klv");
    CQMusik m;
    ASSERT_EQ(m.Klaenge.size(), 49u);
    for (const sf::Sound* klang : m.Klaenge) {
        EXPECT_EQ(klang->getBuffer(), nullptr);
        EXPECT_TRUE(m.WartetAufDatei(klang));
    }

    const std::tuple<int, const char*, float> kNoten[] = {
        {5, "Klang/_QTon/0220/1000/D0Klv1000.ogg", 1.0f},
        {4, "Klang/_QTon/0440/1000/A0440Sin1000.ogg", 0.5f * 1.259921f},
        {48, "Klang/_QTon/3520/1000/A3520Sin1000.ogg", 1.0f},
    };
    for (const auto& [index, datei, tonhoehe] : kNoten) {
        SCOPED_TRACE(index);
        sf::Sound* klang = m.Klaenge[static_cast<size_t>(index)];
        m.SpielNote(index, true, false);
        EXPECT_EQ(klang->getStatus(), sf::Sound::Playing);
        EXPECT_FALSE(m.WartetAufDatei(klang));
        const std::vector<sf::Int16> proben = ProbenDerDatei(datei);
        ASSERT_FALSE(proben.empty());
        EXPECT_EQ(ProbenDesKlangs(klang), proben);
        EXPECT_NEAR(klang->getPitch(), tonhoehe, 1e-4);
        const sf::SoundBuffer* puffer = klang->getBuffer();
        m.SpielNote(index, true, false);
        EXPECT_EQ(klang->getBuffer(), puffer);
    }
    EXPECT_TRUE(m.WartetAufDatei(m.Klaenge[6]));
    EXPECT_EQ(m.Klaenge[6]->getBuffer(), nullptr);
}
