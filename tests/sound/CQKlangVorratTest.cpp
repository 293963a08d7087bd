// Sounds decoded ahead on several threads give the buffers a direct load of
// the same files gives, and the effect list built on them is the one built
// without.

#include <gtest/gtest.h>

#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "sound/CQKlangVorrat.h"
#include "sound/CQKrachVrw.h"
#include "tests/common/FallName.h"
#include "tests/sound/KrachVrwTest.h"

namespace {

// Every piece of the stock, shared out over threads as the picture pool does.
void DekodiereImPool(CQKlangVorrat& vorrat, unsigned faeden = 4) {
    // Has to be done once, on the calling thread, before the workers ask for pieces.
    vorrat.Bereite();
    std::atomic<std::size_t> naechstes{0};
    auto arbeite = [&] {
        // The atomic counter hands each index to exactly one thread. The loop ends for a thread
        // when it draws a number past the end: with 6 pieces and 4 threads the counter stops at
        // 10.
        for (std::size_t i = naechstes++; i < vorrat.GibZahl(); i = naechstes++) vorrat.Tue(i);
    };
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < faeden; ++i) pool.emplace_back(arbeite);
    // The workers hold references to naechstes and vorrat, so they must be finished before this
    // function returns. After it every piece has been worked on.
    for (std::thread& t : pool) t.join();
}

std::vector<sf::Int16> Proben(const sf::SoundBuffer& puffer) {
    // SFML counts the samples of all channels together, so a stereo buffer is copied whole.
    return std::vector<sf::Int16>(puffer.getSamples(), puffer.getSamples() + puffer.getSampleCount());
}

// A chirp (no two periods alike) with the channels apart; folders created.
bool SchreibeKlang(const std::string& pfad, unsigned rate, unsigned kanaele, double sekunden) {
    std::error_code fehler;
    std::filesystem::create_directories(std::filesystem::path(pfad).parent_path(), fehler);
    // Frames, not samples: 0.5 s at 44100 Hz are 22050 frames, and in stereo 44100 samples.
    const auto rahmen = static_cast<std::size_t>(sekunden * rate);
    std::vector<sf::Int16> proben(rahmen * kanaele);
    for (std::size_t i = 0; i < rahmen; ++i)
        for (unsigned k = 0; k < kanaele; ++k) {
            const double t = static_cast<double>(i) / rate;
            // Samples of one frame lie side by side. Channel 0 starts at 300 Hz and channel 1 at
            // 500 Hz, so swapped channels differ. The amplitude of 9000 stays well inside 16 bits.
            proben[i * kanaele + k] =
                static_cast<sf::Int16>(9000.0 * std::sin(2.0 * M_PI * (300.0 + 200.0 * k + 400.0 * t) * t));
        }
    sf::OutputSoundFile datei;
    // A folder that could not be created shows up here as well, since fehler is not looked at
    // above.
    if (!datei.openFromFile(pfad, rate, kanaele)) return false;
    datei.write(proben.data(), proben.size());
    return true;
}

struct KlangFall {
    const char* name;
    unsigned rate;
    unsigned kanaele;
    double sekunden;
};

class KlangVorrat : public KrachVrwTest, public ::testing::WithParamInterface<KlangFall> {};

const std::vector<std::string>& kEffekte = EffektNamen();

std::string EffektDatei(const std::string& name) { return "./Klang/_QKrach/" + name + ".ogg"; }

// Each effect a tone of its own length, so a mix-up shows; long enough that
// "Warnung" still sounds when it is looked at.
void LegeEffekteAn() {
    for (std::size_t i = 0; i < kEffekte.size(); ++i)
        ASSERT_TRUE(SchreibeKlang(EffektDatei(kEffekte[i]), 44100, 1, 0.5 + 0.01 * static_cast<double>(i)));
}

}  // namespace

TEST_P(KlangVorrat, GibtDieProbenDerDatei) {
    const KlangFall& f = GetParam();
    // Several files at once, so the threads decode side by side.
    std::vector<std::string> pfade;
    for (int n = 0; n < 6; ++n) {
        pfade.push_back("./Klang/_QTest/K" + std::to_string(n) + ".ogg");
        // The lengths differ by 0.1 s from file to file, so a buffer handed out under the wrong
        // path already has the wrong sample count.
        ASSERT_TRUE(SchreibeKlang(pfade.back(), f.rate, f.kanaele, f.sekunden + 0.1 * n));
    }
    CQKlangVorrat vorrat;
    for (const std::string& p : pfade) vorrat.MerkeVor(CQString(p.c_str()));
    ASSERT_EQ(vorrat.GibZahl(), pfade.size());
    DekodiereImPool(vorrat);

    for (const std::string& p : pfade) {
        sf::SoundBuffer direkt;
        // The expected samples come from a direct load and not from the chirp itself, because
        // Vorbis is lossy and does not give the written values back.
        ASSERT_TRUE(direkt.loadFromFile(p)) << p;
        sf::SoundBuffer vorab;
        ASSERT_TRUE(vorrat.Nimm(CQString(p.c_str()), vorab)) << p;
        EXPECT_EQ(vorab.getChannelCount(), direkt.getChannelCount()) << p;
        EXPECT_EQ(vorab.getSampleRate(), direkt.getSampleRate()) << p;
        // Two empty buffers would compare equal below; this rules them out.
        EXPECT_GT(direkt.getSampleCount(), 0u) << p;
        EXPECT_EQ(Proben(vorab), Proben(direkt)) << p;
    }
}

INSTANTIATE_TEST_SUITE_P(Dateien, KlangVorrat,
                         ::testing::Values(KlangFall{"MonoKurz", 44100, 1, 0.05},
                                           KlangFall{"MonoLang", 44100, 1, 2.0},
                                           KlangFall{"Stereo", 44100, 2, 0.5},
                                           KlangFall{"Rate22050", 22050, 1, 0.5}),
                         [](const auto& i) { return FallName(i.param.name); });

TEST_F(KrachVrwTest, VorratOhnePoolDekodiertBeimNehmen) {
    Datei("A", 0.3);
    CQKlangVorrat vorrat;
    vorrat.MerkeVor(CQString("./Klang/_QTest/A.ogg"));
    sf::SoundBuffer direkt, vorab;
    ASSERT_TRUE(direkt.loadFromFile("./Klang/_QTest/A.ogg"));
    // Neither Bereite nor Tue has run, so Nimm has to do the decoding itself on this thread.
    ASSERT_TRUE(vorrat.Nimm(CQString("./Klang/_QTest/A.ogg"), vorab));
    EXPECT_EQ(Proben(vorab), Proben(direkt));
    // A path it does not hold is the caller's to load.
    sf::SoundBuffer anderer;
    EXPECT_FALSE(vorrat.Nimm(CQString("./Klang/_QTest/B.ogg"), anderer));
}

TEST_F(KrachVrwTest, VorratGibtFuerFehlendeUndKaputteDateienNichts) {
    std::filesystem::create_directories("Klang/_QTest");
    // Begins with the mark of an Ogg page and goes on with rubbish: the file is there, but cannot
    // be decoded.
    SchreibeDatei("Klang/_QTest/Kaputt.ogg", {'O', 'g', 'g', 'S', 0, 2, 9, 9, 9, 9});
    CQKlangVorrat vorrat;
    vorrat.MerkeVor(CQString("./Klang/_QTest/Kaputt.ogg"));
    vorrat.MerkeVor(CQString("./Klang/_QTest/Fehlt.ogg"));
    // Only the broken file counts. A missing one is turned away when it is noted, a broken one
    // only shows when it is decoded.
    EXPECT_EQ(vorrat.GibZahl(), 1u);
    DekodiereImPool(vorrat);
    sf::SoundBuffer puffer;
    EXPECT_FALSE(vorrat.Nimm(CQString("./Klang/_QTest/Kaputt.ogg"), puffer));
    EXPECT_FALSE(vorrat.Nimm(CQString("./Klang/_QTest/Fehlt.ogg"), puffer));
}

TEST_F(KrachVrwTest, NurEinVorratZugleichInGebrauch) {
    EXPECT_EQ(CQKlangVorrat::GibAktiven(), nullptr);
    {
        CQKlangVorrat erster;
        CQKlangVorrat zweiter;
        // The second stock does not push out the first, although it was made later.
        EXPECT_EQ(CQKlangVorrat::GibAktiven(), &erster);
    }
    EXPECT_EQ(CQKlangVorrat::GibAktiven(), nullptr);
}

// The effect list on decoded samples: the same entries, buffers and start
// as loaded from the files; an effect that breaks is missing in both.
TEST_F(KrachVrwTest, EffekteAusDemVorratWieAusDenDateien) {
    LegeEffekteAn();
    // Overwrites the good file written just before. The path loses its leading "./" for
    // SchreibeDatei.
    SchreibeDatei(EffektDatei("Tanken").substr(2), {'O', 'g', 'g', 'S', 1, 2, 3});

    // Built before there is a stock, so it can only read the files. The list further down is built
    // while the decoded stock is alive; that order makes the comparison mean something.
    CQTxKrach direkt;
    CQKlangVorrat vorrat;
    CQTxKrach::MerkeVor(vorrat);
    // The broken "Tanken" is counted too, since its file exists.
    EXPECT_EQ(vorrat.GibZahl(), kEffekte.size());
    DekodiereImPool(vorrat);
    CQTxKrach vorab;
    EXPECT_TRUE(Spielt(vorab, "Warnung"));
    EXPECT_EQ(Spielende(vorab), std::vector<std::string>{"Warnung"});

    EXPECT_FALSE(direkt.IstAllesGeladen());
    EXPECT_EQ(vorab.IstAllesGeladen(), direkt.IstAllesGeladen());
    ASSERT_EQ(vorab.Eintraege.GetCount(), 34);
    ASSERT_EQ(vorab.Eintraege.GetCount(), direkt.Eintraege.GetCount());
    EXPECT_EQ(vorab.HolEintrag(CQString("Tanken")), nullptr);
    for (const std::string& name : kEffekte) {
        const KrachEintrag* d = direkt.HolEintrag(CQString(name.c_str()));
        const KrachEintrag* v = vorab.HolEintrag(CQString(name.c_str()));
        // Both lists must lack the same effects. The line after it then skips the missing one,
        // whose pointers must not be followed.
        ASSERT_EQ(v == nullptr, d == nullptr) << name;
        if (!d) continue;
        EXPECT_EQ(Proben(*v->Puffer), Proben(*d->Puffer)) << name;
        EXPECT_EQ(v->Puffer->getSampleRate(), d->Puffer->getSampleRate()) << name;
        EXPECT_EQ(v->Lautstarke, d->Lautstarke) << name;
        EXPECT_EQ(v->Tonhohe, d->Tonhohe) << name;
    }
}

TEST_F(KrachVrwTest, OhnePruefDateiMerktDieEffektListeNichtsVor) {
    LegeEffekteAn();
    std::filesystem::remove(EffektDatei("SoundLaden1"));
    CQKlangVorrat vorrat;
    CQTxKrach::MerkeVor(vorrat);
    // All or nothing: with this one file gone, not even the effects whose files are still there
    // are noted.
    EXPECT_EQ(vorrat.GibZahl(), 0u);
}
