// The keyboard-piano build beside the level-game test build: its frequency
// table and bank, the world step's note-game hold, Escape, the play fields'
// switches, saving switched off, the offline profile and the name question.

#include <gtest/gtest.h>

#include <SFML/Window/Keyboard.hpp>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/CQSprache.h"
#include "bodies/CQAreaGrv.h"
#include "editions/bahntest/CQEditionBahnTest.h"
#include "editions/klavier/CQEditionKlavier.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixHighScore.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQMusik.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/EditionImTest.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/HighScoreServer.h"
#include "tests/common/KlangDateien.h"
#include "tests/common/NotenKlaenge.h"
#include "tests/common/SchlafUhr.h"
#include "tests/klavier/OrdnerInhalt.h"
#include "ui/CQBefehle.h"
#include "ui/CQEingabeFormen.h"
#include "ui/CQInfo.h"
#include "ui/CQTastaturImSpiel.h"

namespace {

using K = sf::Keyboard;

const CQEditionBahnTest kTest;
const CQEditionKlavier kKlavier;

const CQEdition& Edition(bool klavier) {
    if (klavier) return kKlavier;
    return kTest;
}

std::string BauName(const ::testing::TestParamInfo<bool>& i) { return i.param ? "Klavier" : "Test"; }

// ------------------------------------------------------------ frequency table

struct FrequenzFall {
    const char* name;
    size_t index;
    double hz;
};

class KlavierFrequenz : public DatenOrdnerTest, public ::testing::WithParamInterface<FrequenzFall> {};

TEST_P(KlavierFrequenz, EineBankVon49Toenen) {
    const EditionImTest gesetzt(kKlavier);
    const CQMusik m;
    ASSERT_EQ(m.Frequenzen.size(), 49u);
    EXPECT_NEAR(m.Frequenzen[GetParam().index], GetParam().hz, 0.01);
    // Each entry the single-precision semitone times an exact octave factor.
    const size_t i = GetParam().index;
    const int k = i == 48 ? 12 : static_cast<int>(i % 12);
    const float halbton = static_cast<float>(440.0 * std::pow(std::pow(2.0, k), 1.0 / 12.0));
    const float faktor[] = {0.5f, 1.0f, 2.0f, 4.0f};
    EXPECT_EQ(m.Frequenzen[i], halbton * faktor[i == 48 ? 3 : i / 12]);
}

INSTANTIATE_TEST_SUITE_P(
    Toene, KlavierFrequenz,
    ::testing::Values(FrequenzFall{"A220", 0, 220.0}, FrequenzFall{"B233", 1, 233.08},
                      FrequenzFall{"Gis415", 11, 415.30}, FrequenzFall{"A440", 12, 440.0},
                      FrequenzFall{"Gis830", 23, 830.61}, FrequenzFall{"A880", 24, 880.0},
                      FrequenzFall{"Gis1661", 35, 1661.22}, FrequenzFall{"A1760", 36, 1760.0},
                      FrequenzFall{"A3520", 48, 3520.0}),
    [](const auto& i) { return std::string(i.param.name); });

// Without note files both banks are pitched from their references; the
// second bank's note i + 49 from entry i, never past the table.
class KlavierBank : public DatenOrdnerTest {};

TEST_F(KlavierBank, ZweiteBankVonDerErstenTonhoehe) {
    ASSERT_TRUE(SchreibeTon("Klang/_QTon/Diingg1.ogg", 880.0, 0.02));
    for (const char* bank : {"1000", "0333"})
        for (const char* hz : {"0440", "0880", "1760", "3520"})
            ASSERT_TRUE(SchreibeTon(std::string("Klang/_QTon/") + hz + "/" + bank + "/A" + hz + "Sin" + bank +
                                        ".ogg",
                                    440.0, 0.02));
    const EditionImTest gesetzt(kKlavier);
    const CQMusik m;
    ASSERT_EQ(m.Klaenge.size(), 98u);
    for (size_t i = 0; i < 49; ++i) EXPECT_FLOAT_EQ(m.Klaenge[i + 49]->getPitch(), m.Klaenge[i]->getPitch()) << i;
    EXPECT_NEAR(m.Klaenge[49 + 3]->getPitch(), 261.63 / 440.0, 1e-4);  // C from the A of 440 Hz
    EXPECT_NEAR(m.Klaenge[97]->getPitch(), 1.0, 1e-6);                 // the top A is its reference
}

// ------------------------------------------------------------ world step

// A windowless world whose current field is a level's area; the deriving
// fixture's edition is set before the world is built.
class LevelFeldWelt : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(4000.0, 3000.0), true);
        welt->pSpielFeld = area.get();
    }
    void TearDown() override {
        welt->pSpielFeld = nullptr;
        FeldWeltTest::TearDown();
    }
};

class KlavierWelt : public LevelFeldWelt, public ::testing::WithParamInterface<bool> {
protected:
    bool Klavier() const { return GetParam(); }
    const EditionImTest gesetzt{Edition(GetParam())};  // before the world is built
};

// The hold creates the music list even with music off and keeps mode 14;
// a dialog's mode lasts until the next step.
TEST_P(KlavierWelt, SchrittHaeltDasNotenSpiel) {
    delete welt->pMusik;
    welt->pMusik = nullptr;
    welt->lSpielModus = CQWeltZustand::ModusStartMenuOeffnen;
    EXPECT_EQ(welt->Schritt(), 0);
    EXPECT_EQ(welt->pMusik != nullptr, Klavier());
    EXPECT_EQ(welt->GibSpielModus(), Klavier() ? CQWeltZustand::ModusNotenSpiel : CQWeltZustand::ModusSpiel);
    welt->lSpielModus = CQWeltZustand::ModusDialog;
    EXPECT_EQ(welt->Schritt(), 0);
    EXPECT_EQ(welt->GibSpielModus(), Klavier() ? CQWeltZustand::ModusNotenSpiel : CQWeltZustand::ModusDialog);
}

// A new field starts with crosshair, its text and the log off and without
// overview window; a level's area takes the crosshair from the level later.
TEST_P(KlavierWelt, FelderOhneAnzeigenUndUebersicht) {
    const bool an = !Klavier();
    const auto neu = NeueArea(1.0, CQPunkt(800, 600), kUrsprung, CQPunkt(800, 600));
    for (CQTamerixArea* a : {area.get(), neu.get()}) {
        EXPECT_EQ(a->IstFadenKreuz(), an);
        EXPECT_EQ(a->IstFadenKreuzText(), an);
        EXPECT_EQ(a->IstInfoZeigen(), an);
    }
}

TEST_P(KlavierWelt, UebersichtsFensterNurAusserhalbDesKlaviers) {
    auto standard = NeueArea(1.0, CQPunkt(800, 600), kUrsprung, CQPunkt(800, 600));
    EXPECT_EQ(area->HatUbsFenster(), !Klavier());
    EXPECT_EQ(standard->HatUbsFenster(), !Klavier());
}

// A saveable field: the test build writes it, the piano build nothing.
TEST_P(KlavierWelt, SpeichernSchreibtKeineDatei) {
    std::filesystem::create_directories("Save");
    new CQAreaGrv(area.get(), CQString("ASTEROID.FELS"), 20.0, 0.0);
    area->HolAreaObj()->Aufraeumen(true, false);  // counts it
    auto felder = std::make_unique<CQSpielFeldListe>();
    welt->pSpielFelder = felder.get();
    const bool gesichert = welt->SichereSpielStand(CQString("QS_Tamerix"));
    const bool mitOptionen = welt->SichereSpielUndOptionen();
    welt->pSpielFelder = nullptr;
    EXPECT_EQ(gesichert, !Klavier());
    EXPECT_EQ(mitOptionen, !Klavier());
    EXPECT_EQ(OrdnerInhalt("Save").empty(), Klavier());
    // The piano build's refused saves leave the world as it was: its log of
    // save requests stays empty however often they come.
    for (int32_t i = 0; i < 100; ++i) welt->SichereSpielStand(CQString("QS_Tamerix"));
    EXPECT_EQ(welt->GesicherteNamen.size(), Klavier() ? 0u : 102u);
    EXPECT_EQ(welt->GesichertePfade.size(), Klavier() ? 0u : 102u);
}

// A start without quick-save: the piano build's default game runs, so the
// keys play only once Space has paused it; the test build's stays paused.
TEST_F(DatenOrdnerTest, KlavierStandardSpielLaeuft) {
    EXPECT_TRUE(kTest.MitPauseImStandardSpiel());
    EXPECT_FALSE(kKlavier.MitPauseImStandardSpiel());
    const EditionImTest gesetzt(kKlavier);
    CQTamerixWelt welt(nullptr, CQString("#1"));
    ASSERT_EQ(welt.HolSpielFeld(), nullptr);
    EXPECT_TRUE(welt.bPause);  // the world's default before a game
    welt.NeueWelt();
    EXPECT_FALSE(welt.bPause);
    EXPECT_FALSE(welt.IstPauseOhneSchritte());
    EXPECT_EQ(welt.sSpielName, CQString("Tamerix"));
}

// ------------------------------------------------------------ piano key

struct TastenFall {
    const char* name;
    bool pause;
    int32_t taste;
    int32_t modus;       // afterwards
    bool beenden;        // quit flag afterwards
    bool pauseNachher;
    std::vector<int32_t> noten;  // sounding afterwards
};

class KlavierTaste : public LevelFeldWelt, public ::testing::WithParamInterface<TastenFall> {
protected:
    void SetUp() override {
        LevelFeldWelt::SetUp();
        welt->pBefehle = new CQBefehle(welt.get());
        klavier = SetzeNotenSpieler(*welt);
        welt->lSpielModus = CQWeltZustand::ModusNotenSpiel;
    }
    const EditionImTest gesetzt{kKlavier};
    CQMusik* klavier = nullptr;  // the music list's
};

TEST_P(KlavierTaste, EscapeBeendetNurInDerPause) {
    const TastenFall& f = GetParam();
    welt->bPause = f.pause;
    welt->pMusik->Melodie = CQString("4A,4C");
    CQTastatur* tastatur = welt->HolBefehle()->GibTastatur();
    tastatur->Tasten[K::Escape].Gehalten = 1;
    tastatur->Tasten[K::B].Losgelassen = 1;
    int32_t taste = f.taste;
    EingabeFormen().KlavierTaste(welt->pMusik, welt.get(), taste);
    EXPECT_EQ(welt->GibSpielModus(), f.modus);
    EXPECT_EQ(welt->bBeenden, f.beenden);
    EXPECT_EQ(welt->bPause, f.pauseNachher);
    EXPECT_EQ(KlingendeNoten(klavier), f.noten);
    if (f.taste == K::Escape) {
        EXPECT_EQ(welt->pMusik->Melodie, CQString("4A,4C"));  // never cleared
    }
    if (f.beenden) {
        EXPECT_EQ(tastatur->Tasten[K::Escape].Gehalten, 0);
        EXPECT_EQ(tastatur->Tasten[K::B].Losgelassen, 0);
        EXPECT_EQ(welt->Schritt(), 1);  // the same step ends the program
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tasten, KlavierTaste,
    ::testing::Values(TastenFall{"EscapePausiert", true, K::Escape, 1, true, true, {}},
                      TastenFall{"EscapeLaeuft", false, K::Escape, 14, false, false, {}},
                      TastenFall{"APausiert", true, K::A, 14, false, true, {12}},
                      TastenFall{"ALaeuft", false, K::A, 14, false, false, {}},
                      TastenFall{"LeertasteLaeuft", false, K::Space, 14, false, true, {}}),
    [](const auto& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ options

class KlavierOptionen : public FeldWeltTest, public ::testing::WithParamInterface<bool> {};

// The level game's options are read, those of another version not; neither
// is written back.
TEST_P(KlavierOptionen, DerBahnGelesenNichtGeschrieben) {
    const bool fremd = GetParam();
    {
        const EditionImTest gesetzt(kTest);
        std::filesystem::create_directories("Save");
        BaueFensterloseWelt();
        welt->sSpielerName = "Ute";
        if (welt->pSpieler) welt->pSpieler->SetzName(CQString("Ute"));
        welt->SichereOptionen();
        welt.reset();
    }
    if (fremd) {
        std::fstream f("Save/Tamerix.opttx3", std::ios::in | std::ios::out | std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(f)), {});
        const size_t v = bytes.find("3.0.1-17");
        ASSERT_NE(v, std::string::npos);
        f.seekp(static_cast<std::streamoff>(v + 7));
        f.put('6');
    }
    const auto vorher = OrdnerInhalt("Save");
    ASSERT_EQ(vorher.size(), 1u);
    const EditionImTest gesetzt(kKlavier);
    BaueFensterloseWelt();  // reads no options without a window
    EXPECT_TRUE(welt->LadeOptionen());
    EXPECT_EQ(welt->sSpielerName.GibText(), fremd ? "DerNeue" : "Ute");
    welt.reset();
    EXPECT_EQ(OrdnerInhalt("Save"), vorher);
}

INSTANTIATE_TEST_SUITE_P(Versionen, KlavierOptionen, ::testing::Bool(),
                         [](const auto& i) { return std::string(i.param ? "Fremd" : "Gleich"); });

// ------------------------------------------------------------ high scores

class KlavierServer : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(server.Starte());
        // The piano build asks LokalHost; there is no Host.
        SchreibeHighScoreEinstellungen("Lokal" + server.Einstellungen());
        BaueFensterloseWelt();
        server.VergissAnfragen();
        // The name search's time limit: no time passes.
        CQTamerixHighScore::SetzUhr(&stehendeUhr);
    }
    void TearDown() override {
        CQTamerixHighScore::SetzUhr(nullptr);
        FeldWeltTest::TearDown();
    }
    const EditionImTest gesetzt{kKlavier};
    HighScoreServer server{kKlavier.GibHighScorePfade()};
    SchlafUhr stehendeUhr;
};

TEST_F(KlavierServer, ProfilBleibtOfflineOhneAnfrage) {
    const CQSpieler spieler(welt.get(), CQString("Du"), CQString("Ute"));
    EXPECT_FALSE(spieler.IstOnline());
    EXPECT_EQ(server.AnfragenZahl(), 0);
}

TEST_F(KlavierServer, JedeNamensFrageEinAbrufBeimLokalenServer) {
    for (int i = 1; i <= 2; ++i) {
        EXPECT_FALSE(CQTamerixHighScore::IstNameVergeben(CQString("Ute"), CQString("rechner")));
        ASSERT_EQ(server.AnfragenZahl(), i);
        EXPECT_EQ(server.Anfragen().back().pfad, "Tamerix3/Tamerix3HighScoreGet.php");
    }
}

TEST_F(KlavierServer, ImmerVergebenBleibtBegrenzt) {
    server.SetzeModus(HighScoreServer::Modus::AlleNamenVergeben);
    int32_t zusatz = 0;
    EXPECT_EQ(CQTamerixHighScore::FreierName(CQString("Ute"), CQString("rechner"), zusatz), CQString("Ute"));
    EXPECT_EQ(server.AnfragenZahl(), 1 + CQTamerixHighScore::MaxNamensZusaetze);
}

struct NamensFall {
    const char* name;
    const char* neu;
    bool gestartet;
    bool geloescht;
    bool meldung;
};

class SpielerName : public KlavierServer, public ::testing::WithParamInterface<NamensFall> {};

// A new name clears the results without asking; the message only in a game.
TEST_P(SpielerName, OhneServerPruefung) {
    const NamensFall& f = GetParam();
    if (!welt->pInfo) welt->pInfo = new CQInfo(welt.get());
    if (!welt->pSprache) {
        welt->pSprache = new CQSprache;  // the built-in texts
        welt->pSprache->Lade();
    }
    welt->pSpieler = new CQSpieler(welt.get(), CQString("Du"), CQString("Ute"));
    welt->pSpieler->aErgebnisse[3].lPunkte = 70;
    welt->bSpielGestartet = f.gestartet;
    welt->lLevelGruppe = 1;
    const int32_t zeilen = welt->HolInfo()->GibAnzahl();
    welt->SetzSpielerName(CQString(f.neu));
    EXPECT_EQ(welt->pSpieler->GibName(), CQString(f.neu));
    EXPECT_EQ(welt->pSpieler->aErgebnisse[3].lPunkte, f.geloescht ? 0 : 70);
    EXPECT_EQ(welt->HolInfo()->GibAnzahl(), zeilen + (f.meldung ? 1 : 0));
    if (f.meldung) {
        EXPECT_EQ(welt->HolInfo()->GibZeile(0)->GibText(), "Hinweis: Kein Internet!");
    }
    EXPECT_EQ(server.AnfragenZahl(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Namen, SpielerName,
    ::testing::Values(NamensFall{"Gleich", "Ute", true, false, false},
                      NamensFall{"AndereSchreibung", "ute", true, true, true},
                      NamensFall{"NeuImSpiel", "Eva", true, true, true},
                      NamensFall{"NeuOhneSpiel", "Eva", false, true, false}),
    [](const auto& i) { return std::string(i.param.name); });

INSTANTIATE_TEST_SUITE_P(Editionen, KlavierWelt, ::testing::Bool(), BauName);

}  // namespace
