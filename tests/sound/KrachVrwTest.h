#pragma once
// A named-sound manager on short tones in a temporary data folder. The sound
// library runs on OpenAL Soft's null driver when nothing else is asked for,
// so sounds play (silently) and report their state. A piece "ends" when the
// test stops its sound: no test waits for a sound.

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "sound/CQKrachVrw.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/KlangDateien.h"

class KrachVrwTest : public DatenOrdnerTest {
protected:
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 0); }

    static constexpr const char* kOrdner = "/_QTest";

    // ./Klang/_QTest/<name>.ogg, a tone of sekunden.
    static void Datei(const std::string& name, double sekunden = 0.2) {
        ASSERT_TRUE(SchreibeTon("./Klang/_QTest/" + name + ".ogg", 440.0, sekunden)) << name;
    }

    // A manager that loaded the names from the test folder.
    static std::unique_ptr<CQKrachVrw> Lade(const std::vector<std::string>& namen, int32_t start = 0) {
        auto vrw = std::make_unique<CQKrachVrw>();
        for (const std::string& n : namen) vrw->Namen.emplace_back(n.c_str());
        vrw->LadeKrachListe(CQString(kOrdner), start);
        return vrw;
    }

    static const KrachEintrag& E(const CQKrachVrw& vrw, const char* name) {
        static const KrachEintrag kLeer;
        const KrachEintrag* e = vrw.HolEintrag(CQString(name));
        EXPECT_NE(e, nullptr) << name;
        return e ? *e : kLeer;
    }

    static sf::Sound::Status Status(const CQKrachVrw& vrw, const char* name) {
        const KrachEintrag* e = vrw.HolEintrag(CQString(name));
        return e && e->Klang ? e->Klang->getStatus() : sf::Sound::Stopped;
    }
    static bool Spielt(const CQKrachVrw& vrw, const char* name) {
        return Status(vrw, name) == sf::Sound::Playing;
    }

    // The names whose sounds are playing, in name order.
    static std::vector<std::string> Spielende(const CQKrachVrw& vrw) {
        std::vector<std::string> namen;
        for (const auto& paar : vrw.Eintraege) {
            const auto* e = static_cast<const KrachEintrag*>(paar.second);
            if (e->Klang && e->Klang->getStatus() == sf::Sound::Playing) namen.push_back(e->Name.GibText());
        }
        return namen;
    }

    static std::vector<std::string> Namen(const CQKrachVrw& vrw) {
        std::vector<std::string> namen;
        for (const CQString& n : vrw.Namen) namen.push_back(n.GibText());
        return namen;
    }
};
