// Stored records stay byte for byte what they were: built-in levels
// (together they hold every stored class a level makes) run with a fixed
// random ring and fixed keys, their quick-saves at frame 0 and 300 against
// the kept golden files; every golden loaded into a new world and
// saved again gives itself back. The same for the options file and the
// record of a fresh object of every class the factory builds (the editor
// panels and the player profile among them).
// TAMERIX_GOLDEN_NEU=1 writes the goldens anew into TAMERIX_GOLDEN_NEU_IN
// (pack them with tools/golden_packen.sh); TAMERIX_GOLDEN_ABWEICHUNG names a
// folder that gets the saves written again after a load, to compare.

#include <gtest/gtest.h>

#include <SFML/Window/Keyboard.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTxPkListe.h"
#include "area/CQwKmmnds.h"
#include "base/CQArchivHilfen.h"
#include "base/CQEdition.h"
#include "base/CQKlassenFabrik.h"
#include "editions/bahn/CQEditionBahn.h"
#include "editions/kinder/CQEditionKinder.h"
#include "editions/lieder/CQEditionLieder.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "levels/CQLevelSpiel.h"
#include "sound/CQKrachVrw.h"
#include "tests/common/Bytes.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/game/SpielStandWelten.h"
#include "tests/common/NotenKlaenge.h"
#include "tests/common/SkriptEingabe.h"
#include "tests/common/SpeicherStream.h"
#include "ui/CQBefehle.h"
#include "ui/CQInfo.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTastaturImSpiel.h"

namespace {

constexpr int32_t kFrames = 300;
constexpr uint32_t kSaat = 4711;
constexpr int kSchlupf = 25;  // ms a frame has to spare

struct GoldenFall {
    const char* name;
    Programm programm;
    const char* level;
};

bool NeuSchreiben() {
    const char* neu = std::getenv("TAMERIX_GOLDEN_NEU");
    return neu && std::string(neu) == "1";
}

std::string GoldenPfad(const std::string& datei) {
    if (NeuSchreiben()) {
        const char* ziel = std::getenv("TAMERIX_GOLDEN_NEU_IN");
        return std::string(ziel ? ziel : TAMERIX_GOLDEN) + "/" + datei;
    }
    return std::string(TAMERIX_GOLDEN) + "/" + datei;
}

class GoldenBasis : public SpielStandWelten {
protected:
    // Every case starts from the same process-wide state, alone or after others.
    void SetUp() override {
        SpielStandWelten::SetUp();
        CQTxPkDepot::SetzeFarbZaehler(0);
    }
    // Frame k: an open dialog gets Enter (down in one frame, up in the
    // next); otherwise the craft is steered by a fixed key plan.
    static void Frame(CQTamerixWelt& w, SkriptEingabe& quelle, int32_t k) {
        if (w.GibSpielModus() == CQWeltZustand::ModusDialog)
            quelle.Tasten(k % 2 == 0 ? std::initializer_list<int32_t>{sf::Keyboard::Enter}
                                     : std::initializer_list<int32_t>{});
        else if (k >= 40 && k < 90)
            quelle.Tasten({sf::Keyboard::Up});
        else if (k >= 120 && k < 140)
            quelle.Tasten({sf::Keyboard::Left, sf::Keyboard::Up});
        else if (k >= 180 && k < 200 && k % 4 == 0)
            quelle.Tasten({sf::Keyboard::Space});
        else
            quelle.Tasten({});
        if (CQTamerixSpielFeld* feld = w.HolSpielFeld()) feld->MessLast(kSchlupf);
        w.Schritt();
    }

    // The bytes against the golden file, or, when recording, into it.
    static void Vergleiche(const std::vector<uint8_t>& bytes, const std::string& datei) {
        const std::string pfad = GoldenPfad(datei);
        if (NeuSchreiben()) {
            SchreibeDatei(pfad, bytes);
            return;
        }
        ASSERT_TRUE(std::filesystem::exists(pfad)) << pfad;
        const std::vector<uint8_t> golden = LeseDatei(pfad);
        EXPECT_EQ(bytes.size(), golden.size()) << datei;
        EXPECT_TRUE(bytes == golden) << datei << " parts from its golden at byte "
                                     << ErstesAnderesByte(bytes, golden);
    }

    // The golden quick-save loaded into a new world and saved again.
    void LadeUndSichere(const std::string& datei, const char* name) {
        if (NeuSchreiben()) return;
        const std::vector<uint8_t> golden = LeseDatei(GoldenPfad(datei));
        SkriptEingabe quelle;
        zweite = NeueWelt(quelle, false);
        const std::string pfad = zweite->SpielStandPfad(CQString(name)).GibText();
        SchreibeDatei(pfad, golden);
        // The new world's own start messages are no part of the save.
        if (zweite->pInfo) zweite->pInfo->Leere();
        ASSERT_TRUE(zweite->LadeSpielStand(CQString(name))) << datei;
        // The song's note staff, set up by the load, queues its labels for
        // the next frame in front of the stored commands: the world's
        // commands are read once more from the save's first command list.
        if (lied && zweite->HolKommandos()) {
            const std::vector<uint8_t> kopf = Folge({Ganz(1), Text("CQwKmmnds")});
            const auto wo = std::search(golden.begin(), golden.end(), kopf.begin(), kopf.end());
            ASSERT_NE(wo, golden.end());
            CQSpeicherIStream is(std::vector<uint8_t>(wo + static_cast<std::ptrdiff_t>(kopf.size()), golden.end()));
            zweite->HolKommandos()->Leere();
            zweite->HolKommandos()->Laden(is);
        }
        const std::vector<uint8_t> wieder = Sichere(*zweite, (std::string(name) + "Wieder").c_str());
        if (const char* d = std::getenv("TAMERIX_GOLDEN_ABWEICHUNG")) SchreibeDatei(std::string(d) + "/" + datei, wieder);
        EXPECT_TRUE(wieder == golden) << datei << " loaded and saved again parts at byte "
                                      << ErstesAnderesByte(wieder, golden) << " of "
                                      << golden.size() << " (" << wieder.size() << " written)";
        zweite.reset();
    }

};

// The one options file in the save folder.
std::string OptionenDatei() {
    for (const auto& e : std::filesystem::directory_iterator("Save"))
        if (e.path().filename().string().rfind("Tamerix.opt", 0) == 0) return e.path().string();
    return "Save/Tamerix.opt";
}

class GoldenSpielStand : public GoldenBasis, public ::testing::WithParamInterface<GoldenFall> {
protected:
    void SetUp() override {
        GoldenBasis::SetUp();
        WaehleProgramm(GetParam().programm);
    }
};

}  // namespace

TEST_P(GoldenSpielStand, Frame0Und300WieGespeichertUndWiederGeladen) {
    const std::string name = GetParam().name;
    SkriptEingabe quelle;
    ASSERT_TRUE(StarteLevelWelt(quelle, GetParam().level, kSaat));
    // The level's objects are made in the first frame.
    Frame(*welt, quelle, 0);
    Vergleiche(Sichere(*welt, "Anfang"), name + "_0.sav");
    for (int32_t k = 1; k < kFrames; ++k) Frame(*welt, quelle, k);
    ASSERT_NE(welt->HolSpielFeld(), nullptr);
    Vergleiche(Sichere(*welt, "Mitte"), name + "_300.sav");
    welt.reset();

    LadeUndSichere(name + "_0.sav", "Anfang");
    LadeUndSichere(name + "_300.sav", "Mitte");
}

INSTANTIATE_TEST_SUITE_P(
    Level, GoldenSpielStand,
    ::testing::Values(
        GoldenFall{"K1", Programm::Kinder, "TamerixLevel_K1"},
        GoldenFall{"K10", Programm::Kinder, "TamerixLevel_K10"},
        GoldenFall{"K12", Programm::Kinder, "TamerixLevel_K12"},
        GoldenFall{"K19", Programm::Kinder, "TamerixLevel_K19"},
        GoldenFall{"K25", Programm::Kinder, "TamerixLevel_K25"},
        GoldenFall{"K29", Programm::Kinder, "TamerixLevel_K29"},
        GoldenFall{"KK2", Programm::Lieder, "TamerixLevel_KK2"},
        GoldenFall{"KK5", Programm::Lieder, "TamerixLevel_KK5"},
        GoldenFall{"KK8", Programm::Lieder, "TamerixLevel_KK8"},
        GoldenFall{"KK9", Programm::Lieder, "TamerixLevel_KK9"},
        GoldenFall{"Bahn1", Programm::Bahn, "TamerixLevel_1"},
        GoldenFall{"Bahn8", Programm::Bahn, "TamerixLevel_8"},
        GoldenFall{"Bahn9", Programm::Bahn, "TamerixLevel_9"},
        GoldenFall{"Bahn10", Programm::Bahn, "TamerixLevel_10"}),
    [](const ::testing::TestParamInfo<GoldenFall>& info) { return std::string(info.param.name); });

// The options file as the level game writes it, and read back.
TEST_F(GoldenBasis, OptionenWieGespeichert) {
    WaehleProgramm(Programm::Bahn);
    SkriptEingabe quelle;
    welt = NeueWelt(quelle);
    welt->SetzSpielerName(CQString("Tester"));
    welt->SetzLevelGruppe(1);
    welt->SetzLevelNummer(7);
    ASSERT_TRUE(welt->SichereOptionen());
    const std::string datei = OptionenDatei();
    const std::vector<uint8_t> bytes = LeseDatei(datei);
    Vergleiche(bytes, "Tamerix.opt");
    welt.reset();
    if (NeuSchreiben()) return;
    // A new world reads the options file as it starts.
    SchreibeDatei(datei, LeseDatei(GoldenPfad("Tamerix.opt")));
    zweite = NeueWelt(quelle);
    std::filesystem::remove(datei);
    ASSERT_TRUE(zweite->SichereOptionen());
    EXPECT_TRUE(LeseDatei(datei) == LeseDatei(GoldenPfad("Tamerix.opt")));
}

namespace {

// The record read into a new object of the class and written again.
std::vector<uint8_t> LadeUndSpeichere(const std::string& name, const std::vector<uint8_t>& record) {
    CQSpeicherIStream is(record);
    std::unique_ptr<CQObjekt> o(ErzeugeObjekt(name));
    o->Laden(is);
    EXPECT_EQ(is.GibRest(), 0u) << name;
    CQSpeicherOStream os;
    o->Speichern(os);
    return os.GibBytes();
}

}  // namespace

// A fresh object of every registered class, each as an owned reference in
// name order; each record read into a new object and written again.
TEST_F(GoldenBasis, FrischeObjekteJederKlasse) {
    CQSpeicherOStream os;
    std::vector<std::string> namen = GibRegistrierteKlassen();
    for (const std::string& name : namen) {
        std::unique_ptr<CQObjekt> o(ErzeugeObjekt(name));
        ASSERT_NE(o, nullptr) << name;
        SpeichereObjekt(os, o.get());
    }
    Vergleiche(os.GibBytes(), "Klassen.rec");
    if (NeuSchreiben()) return;
    // A building panel's load clamps its text limit, 0 in a fresh panel.
    const std::vector<std::string> richtetEin = {"CQEgbMachAreaGravi", "CQEgbMachAreaMobil"};
    for (const std::string& name : namen) {
        std::unique_ptr<CQObjekt> o(ErzeugeObjekt(name));
        CQSpeicherOStream erst;
        o->Speichern(erst);
        const std::vector<uint8_t> zweit = LadeUndSpeichere(name, erst.GibBytes());
        if (std::find(richtetEin.begin(), richtetEin.end(), name) == richtetEin.end()) {
            EXPECT_TRUE(zweit == erst.GibBytes()) << name;
        }
        EXPECT_TRUE(LadeUndSpeichere(name, zweit) == zweit) << name;
    }
}
