// Levels from the level folder: which of the three file names is read, which
// start names are refused, and what a started file level leaves behind.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Konstanten.h"
#include "base/VrsKodierung.h"
#include "game/CQSpeicherNamen.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "game/CQWeltFehler.h"
#include "levels/CQLevelDialog.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/HighScoreServer.h"
#include "ui/CQBefehle.h"
#include "ui/CQDialogElemente.h"
#include "ui/CQInfo.h"
#include "ui/CQTamerixStartMenu.h"

namespace {

class WeltLevelDatei : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        StartSprache = "de";
        welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(800, 600).release(),
                                               CQString("#1"));
    }
    void TearDown() override {
        StartSprache.Empty();
        FeldWeltTest::TearDown();
    }

    // kommandoZeile: the start that /LvlName= asked for, which ends the
    // program (1) when it fails; else a start of the running game.
    int32_t Starte(const std::string& name, int32_t gruppe = 0, bool kommandoZeile = true) {
        welt->lSpielModus = CQWeltZustand::ModusSpiel;
        welt->sStartName = name.c_str();
        welt->lLevelGruppe = gruppe;
        welt->bLevelStart = true;
        welt->bKommandoLevelStart = kommandoZeile;
        return welt->StarteLevel();
    }

    static std::vector<std::string> Zeilen(const std::string& levelName,
                                           const std::string& spielFeld = "") {
        std::vector<std::string> z = {"[LEVEL]", "LEVELNAME= " + levelName, "[]",
                                      "[SPIELFELD]", "SPIELFELD= 1600, 1200"};
        if (!spielFeld.empty()) z.push_back(spielFeld);
        z.push_back("[]");
        return z;
    }
    // A plain-text level file, or with kodiert a number-coded one.
    static void LegeLevelAn(const std::string& pfad, const std::string& levelName,
                            bool kodiert = false, const std::string& spielFeld = "") {
        const std::filesystem::path ordner = std::filesystem::path(pfad).parent_path();
        if (!ordner.empty()) std::filesystem::create_directories(ordner);
        const std::vector<std::string> zeilen = Zeilen(levelName, spielFeld);
        std::string text;
        if (kodiert) {
            text = VrsKodiere(zeilen);
        } else {
            for (const std::string& z : zeilen) text += z + "\n";
        }
        SchreibeDatei(pfad, std::vector<uint8_t>(text.begin(), text.end()));
    }
};

// ---- the three file names ---------------------------------------------------

struct OrdnungsFall {
    const char* name;
    bool klartext;  // Lvl/Probe.lvx
    bool zahlen;    // Lvl/Probe.lvl
    bool gruppe;    // Lvl/Grp1/de/Probe.lvl
    const char* gelesen;  // the level name read; "" when the start fails
};
class LevelDateiOrdnung : public WeltLevelDatei,
                          public ::testing::WithParamInterface<OrdnungsFall> {};

TEST_P(LevelDateiOrdnung, ErsteLesbareDateiGilt) {
    const OrdnungsFall& f = GetParam();
    if (f.klartext) LegeLevelAn("Lvl/Probe.lvx", "Klartext");
    if (f.zahlen) LegeLevelAn("Lvl/Probe.lvl", "Zahlen", true);
    if (f.gruppe) LegeLevelAn("Lvl/Grp1/de/Probe.lvl", "Gruppe", true);
    const bool erwartetGelesen = f.gelesen[0] != '\0';
    ASSERT_EQ(Starte("Probe"), erwartetGelesen ? 0 : 1);
    if (!erwartetGelesen) return;
    EXPECT_EQ(welt->sLevelName, f.gelesen);
    EXPECT_FALSE(welt->bLevelStart);
    // A file level leaves the profile without a built-in level.
    ASSERT_NE(welt->HolSpieler(), nullptr);
    EXPECT_EQ(welt->HolSpieler()->GibLevel(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Faelle, LevelDateiOrdnung, ::testing::Values(
    OrdnungsFall{"AlleDrei", true, true, true, "Klartext"},
    OrdnungsFall{"OhneKlartext", false, true, true, "Zahlen"},
    // Only with the group of 0 made group 1 is the group folder found.
    OrdnungsFall{"NurGruppe", false, false, true, "Gruppe"},
    OrdnungsFall{"Keine", false, false, false, ""}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(WeltLevelDatei, GruppeNullWirdVorDemGruppenOrdnerEins) {
    LegeLevelAn("Lvl/Grp1/de/Probe.lvl", "Gruppe", true);
    ASSERT_EQ(Starte("Probe", 0), 0);
    EXPECT_EQ(welt->lLevelGruppe, 1);
    // Group 2 looks in its own folder only.
    EXPECT_EQ(Starte("Probe", 2), 1);
}

// ---- refused start names ----------------------------------------------------

struct VerbotFall {
    const char* fall;
    const char* start;
    const char* datei;  // where the name would lead
};
class LevelDateiVerbot : public WeltLevelDatei, public ::testing::WithParamInterface<VerbotFall> {};

TEST_P(LevelDateiVerbot, StartNameAusserhalbDesOrdnersScheitert) {
    const VerbotFall& f = GetParam();
    LegeLevelAn(f.datei, "Fremd");
    EXPECT_EQ(Starte(f.start), 1);
    EXPECT_NE(welt->sLevelName, "Fremd");
}

INSTANTIATE_TEST_SUITE_P(Faelle, LevelDateiVerbot, ::testing::Values(
    VerbotFall{"Hinauf", "../Probe", "Probe.lvx"},
    VerbotFall{"Unterordner", "Unter/Probe", "Lvl/Unter/Probe.lvx"},
    VerbotFall{"RueckStrich", "Unter\\Probe", "Lvl/Unter\\Probe.lvx"},
    VerbotFall{"Absolut", "/tmp/Probe", "Lvl/tmp/Probe.lvx"}),
    [](const auto& i) { return std::string(i.param.fall); });

// ---- a level that cannot start says why ------------------------------------

enum class StartHindernis { Nirgends, Ordner, Kaputt, KetteFehlt, Verboten };
struct HindernisFall {
    const char* fall;
    const char* start;
    StartHindernis art;
    const char* grund;  // the line after "Level '<start>' kann nicht starten: "
};
class LevelStartHindernis : public WeltLevelDatei, public ::testing::WithParamInterface<HindernisFall> {
protected:
    void LegeHindernisAn(StartHindernis art) {
        std::filesystem::create_directories("Lvl");
        switch (art) {
            case StartHindernis::Nirgends:
            case StartHindernis::Verboten: break;
            case StartHindernis::Ordner: std::filesystem::create_directories("Lvl/Probe.lvx"); break;
            case StartHindernis::Kaputt:
                SchreibeDatei("Lvl/Probe.lvx", std::vector<uint8_t>{'Q', 'u', 'a', 't', 's', 'c', 'h', '\n'});
                break;
            case StartHindernis::KetteFehlt: {
                const std::string text = "[LEVEL]\nLEVELNAME= Probe\nLEVELLADEN= Weiter.lvx\n[]\n"
                                         "[SPIELFELD]\nSPIELFELD= 1600, 1200\n[]\n";
                SchreibeDatei("Lvl/Probe.lvx", std::vector<uint8_t>(text.begin(), text.end()));
                break;
            }
        }
    }
};

TEST_P(LevelStartHindernis, MeldetLevelUndGrund) {
    const HindernisFall& f = GetParam();
    LegeHindernisAn(f.art);
    LevelStartFehler = false;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Starte(f.start), 1);
    const std::string fehler = testing::internal::GetCapturedStderr();
    const std::string zeile = std::string("Level '") + f.start + "' kann nicht starten: " + f.grund;
    EXPECT_EQ(fehler, "Tamerix3: " + zeile + "\n");
    ASSERT_NE(welt->HolInfo(), nullptr);
    ASSERT_GT(welt->HolInfo()->GibAnzahl(), 0);
    EXPECT_EQ(welt->HolInfo()->GibZeile(0)->GibText(), zeile);
    EXPECT_TRUE(LevelStartFehler);
}

// The same level chosen in the running game keeps the program running: the
// same line, an empty field whose dialog names the level and the reason, the
// start menu once the dialog is closed, and the quick-save of the last good
// game as it was when the world shuts down.
TEST_P(LevelStartHindernis, ImSpielDialogDannStartMenu) {
    const HindernisFall& f = GetParam();
    LegeHindernisAn(f.art);
    const std::string schnell = SpeicherPfad("QS_Tamerix", welt->sSpeicherEndung).GibText();
    const std::vector<uint8_t> alt = {'a', 'l', 't'};
    std::filesystem::create_directories("Save");
    SchreibeDatei(schnell, alt);
    LevelStartFehler = false;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Starte(f.start, 0, false), 0);
    const std::string zeile = std::string("Level '") + f.start + "' kann nicht starten: " + f.grund;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Tamerix3: " + zeile + "\n");
    EXPECT_FALSE(LevelStartFehler);
    EXPECT_FALSE(welt->bLevelStart);
    EXPECT_EQ(welt->HolStartName(), CQString("Tamerix"));
    EXPECT_EQ(welt->sLevelWeiter.GetLength(), 0);

    const auto* area = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->HolAreaObj(), nullptr);
    EXPECT_EQ(area->HolAreaObj()->GibObjektZahl(), 0);
    CQLevelDialogs* dialoge = area->HolLevelDialoge();
    ASSERT_NE(dialoge, nullptr);
    ASSERT_EQ(dialoge->GibAnzahl(), 1);
    CQLevelDialog* dialog = dialoge->GibDialog(0);
    ASSERT_NE(dialog->GibDialoge(), nullptr);
    std::vector<std::string> texte;
    for (const CQDialog* e : dialog->GibDialoge()->GibElemente())
        for (const CQString& t : e->GibTexte()) texte.push_back(t.GibText());
    EXPECT_EQ(texte, (std::vector<std::string>{std::string(">> Level '") + f.start + "' kann nicht starten:",
                                               std::string(">> ") + f.grund, ">> Weiter im Startmen\xFC."}));

    for (int32_t i = 0; i < 5 && welt->GibSpielModus() != CQWeltZustand::ModusDialog; ++i)
        ASSERT_EQ(welt->Schritt(), 0);
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusDialog);
    EXPECT_TRUE(welt->bPause);
    // What Return or Escape does to a shown dialog.
    dialog->SetzeDialog("FERTIG");
    for (int32_t i = 0; i < 5 && welt->GibSpielModus() != CQWeltZustand::ModusStartMenu; ++i)
        ASSERT_EQ(welt->Schritt(), 0);
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusStartMenu);
    EXPECT_TRUE(welt->HolStartMenu()->IstOffen());
    // The pause the dialog leaves behind keeps the menu stepping.
    ASSERT_EQ(welt->Schritt(), 0);
    ASSERT_EQ(welt->Schritt(), 0);
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusStartMenu);
    EXPECT_TRUE(welt->bPause);

    welt.reset();
    EXPECT_EQ(LeseDatei(schnell), alt);
}

INSTANTIATE_TEST_SUITE_P(Faelle, LevelStartHindernis, ::testing::Values(
    HindernisFall{"Nirgends", "Quatsch", StartHindernis::Nirgends,
                  "weder eingebaut noch als Datei da (./Lvl/Quatsch.lvx, ./Lvl/Quatsch.lvl, "
                  "./Lvl/Grp1/de/Quatsch.lvl)"},
    HindernisFall{"OrdnerStattDatei", "Probe", StartHindernis::Ordner,
                  "Leveldatei nicht lesbar: ./Lvl/Probe.lvx"},
    HindernisFall{"OhneLevelAbschnitt", "Probe", StartHindernis::Kaputt,
                  "Leveldatei fehlerhaft: ./Lvl/Probe.lvx"},
    HindernisFall{"KetteZuFehlenderDatei", "Probe", StartHindernis::KetteFehlt,
                  "Leveldatei fehlt: ./Lvl/de/Weiter.lvx"},
    HindernisFall{"NameAusDemOrdner", "../Probe", StartHindernis::Verboten, "kein erlaubter Levelname"}),
    [](const auto& i) { return std::string(i.param.fall); });

// ---- built-in or file -------------------------------------------------------

struct EingebautFall {
    const char* start;
    bool container;  // the profile holds a built-in level's container
};
class LevelEingebaut : public WeltLevelDatei, public ::testing::WithParamInterface<EingebautFall> {};

// Only the exact prefix names a built-in level; a container without script
// lines falls back to the file of the same name.
TEST_P(LevelEingebaut, NurDerGenaueVorsatz) {
    const EingebautFall& f = GetParam();
    LegeLevelAn(std::string("Lvl/") + f.start + ".lvx", "AusDatei");
    ASSERT_EQ(Starte(f.start), 0);
    EXPECT_EQ(welt->sLevelName, "AusDatei");
    ASSERT_NE(welt->HolSpieler(), nullptr);
    EXPECT_EQ(welt->HolSpieler()->GibLevel() != nullptr, f.container);
}

INSTANTIATE_TEST_SUITE_P(Faelle, LevelEingebaut, ::testing::Values(
    EingebautFall{"tamerixLevel_3", false}, EingebautFall{"TamerixLevel_3", true}),
    [](const auto& i) { return FallName(i.param.start); });

// ---- after the start --------------------------------------------------------

struct MeldungsFall {
    const char* fall;
    const char* spielFeld;
    bool mobil;
};
class LevelMeldungen : public WeltLevelDatei, public ::testing::WithParamInterface<MeldungsFall> {};

// The old log is gone; the player's craft is described last, after the key
// help.
TEST_P(LevelMeldungen, AreaMobilZuletzt) {
    const MeldungsFall& f = GetParam();
    LegeLevelAn("Lvl/Probe.lvx", "Probe", false, f.spielFeld);
    welt->HolInfo()->NeueMeldung("alt");
    ASSERT_EQ(Starte("Probe"), 0);
    EXPECT_EQ(welt->GibFrameZahl(), 0u);
    const CQInfo* info = welt->HolInfo();
    ASSERT_NE(info, nullptr);
    std::vector<std::string> zeilen;  // oldest first
    for (int32_t i = info->GibAnzahl() - 1; i >= 0; --i) zeilen.push_back(info->GibZeile(i)->GibText());
    for (const std::string& z : zeilen) EXPECT_NE(z, "alt");
    std::size_t kopf = zeilen.size();
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        if (zeilen[i] == "AreaMobil:") kopf = i;
    if (!f.mobil) {
        EXPECT_EQ(kopf, zeilen.size());
        return;
    }
    // Type and mass, power plant, engine and its thrust, in this order.
    ASSERT_EQ(zeilen.size() - kopf, 5u);
    EXPECT_EQ(zeilen[kopf + 1].rfind("Typ: AREAMOBIL (MaxMasse= ", 0), 0u) << zeilen[kopf + 1];
    EXPECT_EQ(zeilen[kopf + 2].rfind("KraftWerk: ", 0), 0u) << zeilen[kopf + 2];
    EXPECT_EQ(zeilen[kopf + 3].rfind("TreibWerk: ", 0), 0u) << zeilen[kopf + 3];
    EXPECT_EQ(zeilen[kopf + 4].rfind("MaxSchub : ", 0), 0u) << zeilen[kopf + 4];
}

INSTANTIATE_TEST_SUITE_P(Faelle, LevelMeldungen, ::testing::Values(
    MeldungsFall{"MitMobil", "AREAMOBIL= EIN", true},
    MeldungsFall{"OhneMobil", "", false}),
    [](const auto& i) { return std::string(i.param.fall); });

// ---- a high-score server that did not answer the profile's test ------------

enum class ServerArt { Schweigt, HoertNicht, OhneHost };
struct StummFall {
    const char* name;
    ServerArt server;
    bool gesagt;  // the first level start logs "Hinweis: Kein Internet!"
};
void PrintTo(const StummFall& f, std::ostream* os) { *os << f.name; }
class StummerServer : public WeltLevelDatei, public ::testing::WithParamInterface<StummFall> {
protected:
    int32_t KeinInternetZeilen() const {
        const CQInfo* info = welt->HolInfo();
        int32_t n = 0;
        for (int32_t i = 0; info && i < info->GibAnzahl(); ++i)
            if (info->GibZeile(i)->GibText() == "Hinweis: Kein Internet!") ++n;
        return n;
    }
    HighScoreServer server;
};

// The world's profile goes offline at its reachability test, which a level
// started before the world's first frames leaves for the level's own first
// frames; the player is told then, once, and only of a server the settings
// name.
TEST_P(StummerServer, LevelStartSagtEsEinmal) {
    const StummFall& f = GetParam();
    ASSERT_TRUE(server.Starte());
    if (f.server == ServerArt::Schweigt) {
        server.SetzeModus(HighScoreServer::Modus::Schweigen);
        server.StelleClientEin(1);
    } else if (f.server == ServerArt::HoertNicht) {
        SchreibeHighScoreEinstellungen("Host=127.0.0.1\nPort=" + std::to_string(FreierPort()) + "\nZeitlimit=1\n");
    } else {
        SchreibeHighScoreEinstellungen("");
    }
    testing::internal::CaptureStdout();
    welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(800, 600).release(), CQString("#1"));
    testing::internal::GetCapturedStdout();
    ASSERT_NE(welt->HolSpieler(), nullptr);
    ASSERT_FALSE(welt->HolSpieler()->IstOnline());
    welt->bSpielGestartet = true;
    LegeLevelAn("Lvl/Probe.lvx", "Probe");
    for (int32_t start = 0; start < 2; ++start) {
        ASSERT_EQ(Starte("Probe"), 0);
        for (int32_t i = 0; i < 3; ++i) ASSERT_EQ(welt->Schritt(), 0);
        EXPECT_EQ(KeinInternetZeilen(), f.gesagt && start == 0 ? 1 : 0) << "start " << start;
    }
    // Offline a level start asks nothing.
    EXPECT_EQ(server.AnfragenZahl(), f.server == ServerArt::Schweigt ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, StummerServer, ::testing::Values(
    StummFall{"Schweigt", ServerArt::Schweigt, true},
    StummFall{"HoertNicht", ServerArt::HoertNicht, true},
    StummFall{"OhneHost", ServerArt::OhneHost, false}),
    [](const auto& i) { return std::string(i.param.name); });

// With a server that takes requests and never answers, the world built at
// the program's start asks nothing before its first frames: the first
// frame, then the one with the start menu its first step opened, are drawn
// before the profile's reachability test; the notice follows that test's
// failure in the same step.
TEST_F(WeltLevelDatei, ErsteBilderVorDerErstenAnfrage) {
    HighScoreServer server;
    ASSERT_TRUE(server.Starte());
    server.SetzeModus(HighScoreServer::Modus::Schweigen);
    server.StelleClientEin(1);
    testing::internal::CaptureStdout();
    welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(800, 600).release(), CQString("#1"));
    EXPECT_EQ(server.AnfragenZahl(), 0) << "a request before the first frame";
    ASSERT_NE(welt->HolSpieler(), nullptr);
    ASSERT_NE(welt->HolStartMenu(), nullptr);
    int32_t gezeichnet = 0;
    bool menuVorher = false;
    while (gezeichnet < 10 && server.AnfragenZahl() == 0) {
        menuVorher = welt->HolStartMenu()->IstOffen();
        ASSERT_EQ(welt->Schritt(), 0);
        if (server.AnfragenZahl() > 0) break;
        welt->Zeichne();
        ++gezeichnet;
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "status: 1000\n");
    EXPECT_EQ(gezeichnet, 2);
    EXPECT_TRUE(menuVorher) << "the start menu was not up before the request";
    EXPECT_EQ(server.AnfragenZahl(), 1);
    EXPECT_FALSE(welt->HolSpieler()->IstOnline());
    const CQInfo* info = welt->HolInfo();
    ASSERT_NE(info, nullptr);
    ASSERT_GT(info->GibAnzahl(), 0);
    EXPECT_EQ(info->GibZeile(0)->GibText(), "Hinweis: Kein Internet!");
}

// A level named on the command line starts from the start menu's first
// step, before the profile built with the world has asked the server
// anything. Its own frames come first: the level is drawn before the
// reachability test and the level start's fetch, whether the server never
// answers or answers at once.
struct StartLevelFall {
    const char* name;
    HighScoreServer::Modus modus;
    int32_t anfragen;    // made in the step of the first request
    bool online;
    bool keinInternet;  // the log's newest line says so
};
void PrintTo(const StartLevelFall& f, std::ostream* os) { *os << f.name; }
class StartLevelVorAnfrage : public WeltLevelDatei, public ::testing::WithParamInterface<StartLevelFall> {
protected:
    void TearDown() override {
        StartLevelName.Empty();
        WeltLevelDatei::TearDown();
    }
};

TEST_P(StartLevelVorAnfrage, LevelBildVorDerErstenAnfrage) {
    const StartLevelFall& f = GetParam();
    HighScoreServer server;
    ASSERT_TRUE(server.Starte());
    server.SetzeModus(f.modus);
    server.StelleClientEin(1);
    LegeLevelAn("Lvl/Probe.lvx", "Probe");
    StartLevelName = "Probe";
    testing::internal::CaptureStdout();
    welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(800, 600).release(), CQString("#1"));
    EXPECT_EQ(server.AnfragenZahl(), 0) << "a request before the first frame";
    int32_t schritte = 0;
    int32_t levelBilder = 0;  // frames drawn with the level up
    while (schritte < 20 && server.AnfragenZahl() == 0) {
        ASSERT_EQ(welt->Schritt(), 0);
        ++schritte;
        if (server.AnfragenZahl() > 0) break;
        welt->Zeichne();
        if (welt->bSpielGestartet && !welt->bLevelStart && welt->sLevelName == "Probe") ++levelBilder;
    }
    const std::string ausgabe = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ausgabe, f.online ? "" : "status: 1000\n");
    // The level's first two frames, as the start menu's.
    EXPECT_EQ(levelBilder, 2) << "the first request came before the level was drawn";
    EXPECT_EQ(welt->sLevelName, "Probe");
    EXPECT_FALSE(welt->bLevelStart);
    EXPECT_EQ(server.AnfragenZahl(), f.anfragen);
    ASSERT_NE(welt->HolSpieler(), nullptr);
    EXPECT_EQ(welt->HolSpieler()->IstOnline(), f.online);
    const CQInfo* info = welt->HolInfo();
    ASSERT_NE(info, nullptr);
    int32_t keinInternet = 0;
    for (int32_t i = 0; i < info->GibAnzahl(); ++i)
        if (info->GibZeile(i)->GibText() == "Hinweis: Kein Internet!") ++keinInternet;
    EXPECT_EQ(keinInternet, f.keinInternet ? 1 : 0);
    if (f.keinInternet) {
        ASSERT_GT(info->GibAnzahl(), 0);
        EXPECT_EQ(info->GibZeile(0)->GibText(), "Hinweis: Kein Internet!");
    }
    // Told once: the next steps ask and say nothing more.
    const int32_t zeilen = info->GibAnzahl();
    for (int32_t i = 0; i < 3; ++i) {
        ASSERT_EQ(welt->Schritt(), 0);
        welt->Zeichne();
    }
    EXPECT_EQ(server.AnfragenZahl(), f.anfragen);
    EXPECT_EQ(info->GibAnzahl(), zeilen);
}

INSTANTIATE_TEST_SUITE_P(
    Server, StartLevelVorAnfrage,
    ::testing::Values(
        StartLevelFall{"Schweigt", HighScoreServer::Modus::Schweigen, 1, false, true},
        // The test, the best points and the player's record.
        StartLevelFall{"Antwortet", HighScoreServer::Modus::Normal, 3, true, false}),
    [](const auto& i) { return std::string(i.param.name); });

// A load request for a game that cannot be read keeps the running game's
// profile, log and world command list.
TEST_F(WeltLevelDatei, FehlgeschlagenesLadenBehaeltSpielDaten) {
    CQSpieler* spieler = welt->HolSpieler();
    CQInfo* info = welt->HolInfo();
    CQwKmmnds* kommandos = welt->HolKommandos();
    ASSERT_NE(spieler, nullptr);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(kommandos, nullptr);
    spieler->aErgebnisse[4].lMal = 2;
    welt->sSpielerName = "Anna";
    welt->sStartName = "Fehlt";
    welt->bLaden = true;
    EXPECT_EQ(welt->StarteLevel(), 0);
    EXPECT_FALSE(welt->bLaden);
    ASSERT_EQ(welt->HolSpieler(), spieler);
    EXPECT_EQ(spieler->aErgebnisse[4].lMal, 2);
    EXPECT_EQ(welt->HolInfo(), info);
    EXPECT_EQ(welt->HolKommandos(), kommandos);
}

// Keys held while the level was built do not act in its first frame.
TEST_F(WeltLevelDatei, NachDemStartSindAlleBefehleNull) {
    LegeLevelAn("Lvl/Probe.lvx", "Probe");
    CQBefehle* befehle = welt->HolBefehle();
    ASSERT_NE(befehle, nullptr);
    for (int32_t nr : {0, 100, 223}) befehle->SetzeSkriptBefehl(nr);
    ASSERT_EQ(befehle->BefehlZaehler(223), 2);
    ASSERT_EQ(Starte("Probe"), 0);
    for (int32_t nr = 0; nr < 224; ++nr) EXPECT_EQ(befehle->BefehlZaehler(nr), 0) << nr;
}

}  // namespace
