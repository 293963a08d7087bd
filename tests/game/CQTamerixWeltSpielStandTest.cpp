// Saved games: the refusals, the head of the record, the round trip, and
// that a refused or failed write or a damaged file costs nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "bodies/CQAreaBoj.h"
#include "bodies/CQAreaGrv.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Konstanten.h"
#include "game/CQSpieler.h"
#include "game/CQZeit.h"
#include "ui/CQInfo.h"
#include "levels/CQLevelFertig.h"
#include "levels/CQLevelSpiel.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/HighScoreServer.h"
#include "tests/common/SpeicherStream.h"

namespace {

const char* const kAlt = "Save/Alt.tx3q";

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

class SpielStand : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        std::filesystem::create_directory("Save");
        BaueFensterloseWelt(CQPunkt(10000.0, 10000.0), true);
        welt->pSpielFelder = new CQSpielFeldListe;
        feld = area.release();
        welt->SetzSpielFeld(feld);
    }
    // One body in the field, counted as the field's housekeeping counts it.
    void MitKoerper() {
        auto* g = new CQAreaGrv(feld, CQString("ASTEROID.FELS"), 20.0, 1.0);
        g->SetzePosition(CQPunkt(5000.0, 5000.0));
        feld->HolAreaObj()->Aufraeumen(true, false);
        ASSERT_GE(feld->HolAreaObj()->GibObjektZahl(), 1);
    }
    static bool KeinTemp() { return !std::filesystem::exists(std::string(kAlt) + ".tmp"); }

    CQTamerixArea* feld = nullptr;   // owned by the world
    const std::vector<uint8_t> altesSpiel = Bytes("ein altes Spiel");
};

TEST_F(SpielStand, KopfDesRecords) {
    MitKoerper();
    welt->bSpielGestartet = true;
    welt->bPause = false;
    welt->lLevelGruppe = 2;
    welt->lLevelNummer = 12;
    for (int32_t i = 0; i < 7; ++i) welt->lStufe[i] = 10 + i;
    welt->lLevelWert2 = -1;
    welt->lLevelWert1 = 3;
    welt->lSpielFrames = 500;
    welt->lSpielZeit = 0;
    welt->lSpielZeit2 = 7;
    welt->lCursorMerk = 22;
    welt->lEinzelSchritte = 0;
    welt->lFilmSchritt = 5;
    welt->lFilmRest = 100000;
    welt->sSpielName = "Tamerix";
    welt->sStartName = "12";
    welt->sLevelName = "L";
    welt->sLevelWeiter = "KEINER";
    welt->sGruppenTitel = "";
    ASSERT_TRUE(welt->SichereSpielStand("Anna#12"));
    const std::string kopf(
        "\x08\0\0\0" "3.0.1-17"
        "\x01\0\0\0\0\0\x01\0\0\0"              // started, info texts on, not paused
        "\x02\0\0\0" "\x0C\0\0\0"                // group, level
        "\x0A\0\0\0\x0B\0\0\0\x0C\0\0\0\x0D\0\0\0\x0E\0\0\0\x0F\0\0\0\x10\0\0\0"
        "\xFF\xFF\xFF\xFF" "\x03\0\0\0"          // the two set-up numbers
        "\xF4\x01\0\0" "\0\0\0\0" "\x07\0\0\0"    // frames, limit, time left
        "\x16\0\0\0" "\0\0\0\0" "\x05\0\0\0" "\xA0\x86\x01\0"
        "\x07\0\0\0" "Tamerix" "\x02\0\0\0" "12" "\x01\0\0\0" "L" "\x06\0\0\0" "KEINER"
        "\0\0\0\0"                               // group title
        "\0\0\0\0",                              // no player profile
        127);
    std::vector<uint8_t> datei = LeseDatei("Save/Anna#12.tx3q");
    ASSERT_GE(datei.size(), kopf.size());
    datei.resize(kopf.size());
    EXPECT_EQ(datei, Bytes(kopf));
    EXPECT_FALSE(std::filesystem::exists("Save/Anna#12.tx3q.tmp"));
}

TEST_F(SpielStand, OhneNamenTamerix) {
    MitKoerper();
    EXPECT_TRUE(welt->SichereSpielStand(""));
    EXPECT_TRUE(std::filesystem::is_regular_file("Save/Tamerix.tx3q"));
}

// Player names that clean to one file name get two files; a name that needs
// no cleaning keeps its file name, and each game loads back under its name.
TEST_F(SpielStand, GleichBereinigteSpielerTeilenKeineDatei) {
    MitKoerper();
    welt->sStartName = "K1";
    const char* const spieler[] = {"a/b", "a_b", "Anna"};
    for (int32_t i = 0; i < 3; ++i) {
        welt->sSpielerName = spieler[i];
        welt->lLevelWert2 = 10 + i;
        ASSERT_TRUE(welt->SichereSpielUndOptionen()) << spieler[i];
    }
    EXPECT_TRUE(std::filesystem::is_regular_file("Save/a_b~3a8e75c1#K1.tx3q"));
    EXPECT_TRUE(std::filesystem::is_regular_file("Save/a_b#K1.tx3q"));
    EXPECT_TRUE(std::filesystem::is_regular_file("Save/Anna#K1.tx3q"));
    for (int32_t i = 0; i < 3; ++i) {
        welt->lLevelWert2 = 0;
        ASSERT_TRUE(welt->LadeSpielStand(std::string(spieler[i]) + "#K1")) << spieler[i];
        EXPECT_EQ(welt->lLevelWert2, 10 + i) << spieler[i];
    }
}

// Every refusal and a write that cannot finish keep the old file whole.
enum class Stoerung { KeinFeld, LeeresFeld, LevelGescheitert, DateiGrenze };
struct StoerFall {
    const char* name;
    Stoerung art;
};
class SpielStandBleibt : public SpielStand, public ::testing::WithParamInterface<StoerFall> {};

TEST_P(SpielStandBleibt, AlteDateiUnberuehrt) {
    SchreibeDatei(kAlt, altesSpiel);
    if (GetParam().art != Stoerung::LeeresFeld) MitKoerper();
    switch (GetParam().art) {
        case Stoerung::KeinFeld: welt->pSpielFeld = nullptr; break;
        case Stoerung::LeeresFeld: break;
        case Stoerung::LevelGescheitert:
            ASSERT_NE(feld->HolLevelFertig(), nullptr);
            feld->HolLevelFertig()->SetzBeendet(true);
            feld->HolLevelFertig()->SetzErfolg(false);
            break;
        case Stoerung::DateiGrenze: break;
    }
    if (GetParam().art == Stoerung::DateiGrenze) {
        // In a child: a file-size limit (root is bound by it too) lets the
        // write fail half way.
        EXPECT_EXIT(
            {
                std::signal(SIGXFSZ, SIG_IGN);
                rlimit grenze{};
                grenze.rlim_cur = grenze.rlim_max = 64;
                setrlimit(RLIMIT_FSIZE, &grenze);
                _exit(welt->SichereSpielStand("Alt") ? 1 : 0);
            },
            ::testing::ExitedWithCode(0), "");
    } else {
        EXPECT_FALSE(welt->SichereSpielStand("Alt"));
    }
    EXPECT_EQ(LeseDatei(kAlt), altesSpiel);
    EXPECT_TRUE(KeinTemp());
    if (GetParam().art == Stoerung::KeinFeld) welt->SetzSpielFeld(feld);
}

// A folder or link left at the temp name does not stop the save; what the
// link points to and what the folder holds stay as they were.
TEST_F(SpielStand, AltesAmTempNamenHindertNicht) {
    MitKoerper();
    const std::string temp = std::string(kAlt) + ".tmp";
    SchreibeDatei("Save/Ziel", altesSpiel);
    for (int32_t fall = 0; fall < 3; ++fall) {
        SCOPED_TRACE(fall);
        SchreibeDatei(kAlt, altesSpiel);
        std::filesystem::remove_all(temp);
        if (fall == 0) std::filesystem::create_symlink("Ziel", temp);
        if (fall == 1) std::filesystem::create_directory(temp);
        if (fall == 2) {
            std::filesystem::create_directory(temp);
            SchreibeDatei(temp + "/drin", altesSpiel);
        }
        ASSERT_TRUE(welt->SichereSpielStand("Alt"));
        EXPECT_NE(LeseDatei(kAlt), altesSpiel);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(kAlt)));
        EXPECT_EQ(LeseDatei("Save/Ziel"), altesSpiel);
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(temp)), fall == 2);
    }
    EXPECT_EQ(LeseDatei(temp + "/drin"), altesSpiel);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SpielStandBleibt,
    ::testing::Values(StoerFall{"KeinFeld", Stoerung::KeinFeld},
                      StoerFall{"LeeresFeld", Stoerung::LeeresFeld},
                      StoerFall{"LevelGescheitert", Stoerung::LevelGescheitert},
                      StoerFall{"DateiGrenze", Stoerung::DateiGrenze}),
    [](const ::testing::TestParamInfo<StoerFall>& info) { return std::string(info.param.name); });

// Loads the save "Anna#12" written from the current state, as the bytes
// it was written with.
class SpielStandLaden : public SpielStand {
protected:
    std::vector<uint8_t> Sichere() {
        EXPECT_TRUE(welt->SichereSpielStand("Anna#12"));
        return LeseDatei(kDatei);
    }
    static inline const char* const kDatei = "Save/Anna#12.tx3q";
    static inline const char* const kDefekt = "Save/Anna#12.tx3q.defekt";
};

TEST_F(SpielStandLaden, DreiFelderInIhrerReihenfolgeDasLetzteAktuell) {
    MitKoerper();
    std::vector<CQTamerixArea*> felder{feld};
    for (double seite : {20000.0, 30000.0}) {
        CQTamerixArea* neu = NeueLevelArea(CQPunkt(seite, seite), kUrsprung, CQPunkt(800.0, 600.0)).release();
        welt->SetzSpielFeld(neu);
        felder.push_back(neu);
        auto* g = new CQAreaGrv(neu, CQString("ASTEROID.FELS"), 20.0, 1.0);
        g->SetzePosition(CQPunkt(5000.0, 5000.0));
        neu->HolAreaObj()->Aufraeumen(true, false);
    }
    ASSERT_EQ(welt->pSpielFeld, feld);
    welt->lLevelNummer = 12;
    welt->sStartName = "12";
    Sichere();

    welt->lLevelNummer = 3;
    welt->sStartName = "anders";
    ASSERT_TRUE(welt->LadeSpielStand("Anna#12"));
    EXPECT_FALSE(welt->bLaden);
    EXPECT_EQ(welt->lLevelNummer, 12);
    EXPECT_EQ(welt->sStartName.GibText(), "12");
    ASSERT_EQ(welt->pSpielFelder->size(), 3u);
    const double seiten[] = {10000.0, 20000.0, 30000.0};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ((*welt->pSpielFelder)[i]->GibFeldGroesse().X(), seiten[i]) << i;
    EXPECT_EQ(welt->pSpielFeld, welt->pSpielFelder->back());
}

TEST_F(SpielStandLaden, EinFeldGehtHinUndZurueckBytegleich) {
    MitKoerper();
    welt->bSpielGestartet = true;
    welt->lSpielFrames = 500;
    welt->sLevelName = "L";
    const std::vector<uint8_t> vorher = Sichere();
    welt->bSpielGestartet = false;
    welt->lSpielFrames = 0;
    welt->sLevelName = "";
    ASSERT_TRUE(welt->LadeSpielStand("Anna#12"));
    ASSERT_EQ(welt->pSpielFelder->size(), 1u);
    EXPECT_NE(welt->pSpielFeld, nullptr);
    EXPECT_EQ(welt->pSpielFeld, welt->pSpielFelder->front());
    EXPECT_TRUE(welt->bSpielGestartet);
    EXPECT_EQ(welt->lSpielFrames, 500u);
    EXPECT_EQ(welt->sLevelName.GibText(), "L");
    // The body counts come from the field's housekeeping, which a load does
    // not run.
    auto* aktuell = dynamic_cast<CQTamerixArea*>(welt->pSpielFeld);
    ASSERT_NE(aktuell, nullptr);
    aktuell->HolAreaObj()->Aufraeumen(true, false);
    EXPECT_EQ(Sichere(), vorher);
}

// The overlay-off switch is no part of the record and outlives a load.
TEST_F(SpielStandLaden, StatistikAusNichtImSpielStand) {
    MitKoerper();
    const std::vector<uint8_t> an = Sichere();
    welt->bStatistikAus = true;
    EXPECT_EQ(Sichere(), an);
    ASSERT_TRUE(welt->LadeSpielStand("Anna#12"));
    EXPECT_TRUE(welt->bStatistikAus);
}

namespace {
// A buoy with a line, in the field's registry.
CQAreaBoj* BojeIn(CQTamerixArea& feld) {
    CQAreaBoj* boj = feld.HolAreaObj()->AddBoje(CQPunkt(400.0, 300.0), CQAreaBoj::ArtBlase, 50);
    if (boj) boj->SetzeZeile(0, CQString("Hallo"));
    return boj;
}
}  // namespace

TEST_F(SpielStandLaden, BojeGehtHinUndZurueck) {
    MitKoerper();
    ASSERT_NE(BojeIn(*feld), nullptr);
    const std::vector<uint8_t> vorher = Sichere();
    ASSERT_TRUE(welt->LadeSpielStand("Anna#12"));
    auto* aktuell = dynamic_cast<CQTamerixArea*>(welt->pSpielFeld);
    ASSERT_NE(aktuell, nullptr);
    const auto& bojen = aktuell->HolAreaObj()->GibBojListe();
    ASSERT_EQ(bojen.size(), 1u);
    EXPECT_EQ(bojen.front()->GibZeile(0).GibText(), "Hallo");
    EXPECT_EQ(bojen.front()->GibDauer(), 50);
    aktuell->HolAreaObj()->Aufraeumen(true, false);
    EXPECT_EQ(Sichere(), vorher);
}

// Earlier builds wrote a buoy with the moving body's part between the body
// base's part and its own fields: such a save fails the check and is set
// aside as damaged, the world as it was.
TEST_F(SpielStandLaden, BojeFruehererBautenWirdBeiseiteGelegt) {
    MitKoerper();
    CQAreaBoj* boj = BojeIn(*feld);
    ASSERT_NE(boj, nullptr);
    std::vector<uint8_t> bytes = Sichere();
    CQSpeicherOStream basis, bewegt;
    boj->CQMobGeo::Speichern(basis);
    boj->CQMobile::Speichern(bewegt);
    const std::vector<uint8_t>& b = basis.GibBytes();
    const std::vector<uint8_t>& m = bewegt.GibBytes();
    const auto stelle = std::search(bytes.begin(), bytes.end(), b.begin(), b.end());
    ASSERT_NE(stelle, bytes.end());
    bytes.insert(stelle + static_cast<std::ptrdiff_t>(b.size()), m.begin() + static_cast<std::ptrdiff_t>(b.size()),
                 m.end());
    SchreibeDatei(kDatei, bytes);

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(welt->LadeSpielStand("Anna#12"));
    const std::string fehler = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(fehler.find("set aside as ./Save/Anna#12.tx3q.defekt"), std::string::npos) << fehler;
    EXPECT_FALSE(std::filesystem::exists(kDatei));
    EXPECT_EQ(LeseDatei(kDefekt), bytes);
    EXPECT_EQ(welt->pSpielFeld, feld);
    EXPECT_EQ(welt->pSpielFelder->size(), 1u);
}

TEST_F(SpielStandLaden, AndereVersionLaesstDieWeltStehen) {
    MitKoerper();
    std::vector<uint8_t> bytes = Sichere();
    bytes[11] = '8';
    SchreibeDatei(kDatei, bytes);
    welt->lSpielModus = CQTamerixWelt::ModusDialog;
    EXPECT_FALSE(welt->LadeSpielStand("Anna#12"));
    EXPECT_FALSE(welt->bLaden);
    EXPECT_EQ(welt->lSpielModus, CQTamerixWelt::ModusStartMenuOeffnen);
    EXPECT_EQ(welt->pSpielFeld, feld);
}

// The head of a quick-save whose version text cannot be read is damage: the
// file is set aside and told on stderr and in the message log. A readable
// version of another build is refused with the beep and stays, untold.
struct KopfFall {
    const char* name;
    std::string kopf;    // the bytes in place of the stored version text
    bool mitRest;        // the rest of a whole save follows the head
    bool beiseite;
};
void PrintTo(const KopfFall& f, std::ostream* os) { *os << f.name; }
class VersionsKopf : public SpielStandLaden, public ::testing::WithParamInterface<KopfFall> {
protected:
    static inline const char* const kSchnell = "Save/QS_Tamerix.tx3q";
    static inline const char* const kSchnellDefekt = "Save/QS_Tamerix.tx3q.defekt";
};

TEST_P(VersionsKopf, UnlesbarWirdBeiseiteGelegtUndGesagt) {
    MitKoerper();
    const std::vector<uint8_t> ganz = Sichere();
    const KopfFall& fall = GetParam();
    std::vector<uint8_t> bytes = Bytes(fall.kopf);
    // After the length (4 bytes) and "3.0.1-17" (8 bytes).
    if (fall.mitRest) bytes.insert(bytes.end(), ganz.begin() + 12, ganz.end());
    SchreibeDatei(kSchnell, bytes);

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(welt->LadeSpielStand("QS_Tamerix"));
    const std::string fehler = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(welt->bLaden);
    EXPECT_EQ(welt->pSpielFeld, feld);
    EXPECT_EQ(welt->pSpielFelder->size(), 1u);
    const std::string zeile = "Tamerix3: save ./Save/QS_Tamerix.tx3q is incomplete or damaged; set aside as "
                              "./Save/QS_Tamerix.tx3q.defekt\n";
    if (fall.beiseite) {
        EXPECT_NE(fehler.find(zeile), std::string::npos) << fehler;
        EXPECT_FALSE(std::filesystem::exists(kSchnell));
        EXPECT_EQ(LeseDatei(kSchnellDefekt), bytes);
        const std::vector<CQString> zeilen{
            CQString("Spielstand './Save/QS_Tamerix.tx3q' ist besch\xE4" "digt: unvollst\xE4" "ndig."),
            CQString("Beiseite gelegt als './Save/QS_Tamerix.tx3q.defekt'.")};
        EXPECT_EQ(welt->aBeiseiteMeldungen, zeilen);
    } else {
        EXPECT_EQ(fehler.find("Tamerix3:"), std::string::npos) << fehler;
        EXPECT_EQ(LeseDatei(kSchnell), bytes);
        EXPECT_FALSE(std::filesystem::exists(kSchnellDefekt));
        EXPECT_TRUE(welt->aBeiseiteMeldungen.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Koepfe, VersionsKopf,
    ::testing::Values(KopfFall{"NegativeLaenge", std::string("\xFE\xFF\xFF\xFF", 4), true, true},
                      KopfFall{"LaengeMinusEins", std::string("\xFF\xFF\xFF\xFF", 4), true, true},
                      KopfFall{"LaengeNull", std::string("\0\0\0\0", 4), true, true},
                      KopfFall{"RiesigeLaenge", std::string("\xFF\xFF\xFF\x7F", 4), true, true},
                      KopfFall{"ImTextAbgeschnitten", std::string("\x08\0\0\0" "3.0.", 8), false, true},
                      KopfFall{"InDerLaengeAbgeschnitten", std::string("\x08\0", 2), false, true},
                      KopfFall{"NichtDruckbar", std::string("\x08\0\0\0" "3.0\x01\xFF-17", 12), true, true},
                      KopfFall{"NullImText", std::string("\x08\0\0\0" "3.0\0" "1-17", 12), true, true},
                      KopfFall{"AndereVersion", std::string("\x08\0\0\0" "3.0.1-16", 12), true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Files of random bytes are never the save of another build: every one is
// set aside and told (about half of them begin with a negative length).
TEST_F(SpielStandLaden, ZufallsDateienWerdenAlleBeiseiteGelegt) {
    uint32_t zustand = 2026;
    const auto zufall = [&zustand](uint32_t n) {
        zustand = zustand * 1664525u + 1013904223u;
        return (zustand >> 8) % n;
    };
    int32_t negativ = 0;
    for (int32_t runde = 0; runde < 200; ++runde) {
        std::vector<uint8_t> bytes(1 + zufall(300));
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(zufall(256));
        if (bytes.size() >= 4 && (bytes[3] & 0x80)) ++negativ;
        SchreibeDatei(kDatei, bytes);
        welt->aBeiseiteMeldungen.clear();
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(welt->LadeSpielStand("Anna#12"));
        ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(std::filesystem::exists(kDatei)) << runde;
        EXPECT_EQ(LeseDatei(kDefekt), bytes) << runde;
        EXPECT_EQ(welt->aBeiseiteMeldungen.size(), 2u) << runde;
        if (HasFailure()) break;
    }
    EXPECT_GT(negativ, 50);
}

TEST_F(SpielStandLaden, LevelNameDerKommandozeileLiestNichts) {
    MitKoerper();
    Sichere();
    StartLevelName = "7";
    EXPECT_FALSE(welt->LadeSpielStand("Anna#12"));
    StartLevelName = "";
    EXPECT_FALSE(welt->bLaden);
    EXPECT_EQ(welt->pSpielFeld, feld);
}

// A save naming a class the game cannot rebuild is refused like a damaged
// one instead of ending the program: set aside under ".defekt" (an older
// file of that name replaced), told on stderr and in the message log, the
// world as it was.
TEST_F(SpielStandLaden, UnbekannteKlasseWirdBeiseiteGelegt) {
    MitKoerper();
    welt->sSpielName = welt->sStartName = welt->sLevelName = welt->sLevelWeiter = "";
    welt->sGruppenTitel = "";
    std::vector<uint8_t> bytes = Sichere();
    bytes.resize(114);   // version, switches, numbers, five empty texts
    const std::string block("\x01\0\0\0" "\x0D\0\0\0" "CQGibtEsNicht", 21);
    bytes.insert(bytes.end(), block.begin(), block.end());
    SchreibeDatei(kDatei, bytes);
    SchreibeDatei(kDefekt, Bytes("ein aelterer"));
    welt->sLevelName = "bleibt";

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(welt->LadeSpielStand("Anna#12"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Tamerix3: save ./Save/Anna#12.tx3q names the unknown class 'CQGibtEsNicht'; set aside as "
              "./Save/Anna#12.tx3q.defekt\n");
    EXPECT_FALSE(welt->bLaden);
    EXPECT_FALSE(std::filesystem::exists(kDatei));
    EXPECT_EQ(LeseDatei(kDefekt), bytes);
    // For the log, which the next world step fills.
    const std::vector<CQString> zeilen{
        CQString("Spielstand './Save/Anna#12.tx3q' ist besch\xE4" "digt: unbekannte Klasse 'CQGibtEsNicht'."),
        CQString("Beiseite gelegt als './Save/Anna#12.tx3q.defekt'.")};
    EXPECT_EQ(welt->aBeiseiteMeldungen, zeilen);
    EXPECT_EQ(welt->sLevelName.GibText(), "bleibt");
    EXPECT_EQ(welt->pSpielFeld, feld);
    EXPECT_EQ(welt->pSpielFelder->size(), 1u);
}

// Cut at every 97th length, a game-written save never ends the program: each
// load fails, sets the file aside once (a second load finds nothing) and
// leaves the world as it was.
TEST_F(SpielStandLaden, JedeSchnittLaengeWirdEinmalBeiseiteGelegt) {
    MitKoerper();
    const std::vector<uint8_t> vorher = Sichere();
    ASSERT_GT(vorher.size(), 20u * 97u);
    std::size_t faelle = 0;
    for (std::size_t laenge = 0; laenge < vorher.size(); laenge += 97) {
        SCOPED_TRACE(laenge);
        const std::vector<uint8_t> teil(vorher.begin(), vorher.begin() + static_cast<std::ptrdiff_t>(laenge));
        SchreibeDatei(kDatei, teil);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(welt->LadeSpielStand("Anna#12"));
        EXPECT_FALSE(welt->LadeSpielStand("Anna#12"));
        const std::string fehler = ::testing::internal::GetCapturedStderr();
        // One line of ours; the sound library may add its own.
        const std::string zeile =
            "Tamerix3: save ./Save/Anna#12.tx3q is incomplete or damaged; set aside as ./Save/Anna#12.tx3q.defekt\n";
        const std::size_t erste = fehler.find(zeile);
        EXPECT_NE(erste, std::string::npos) << fehler;
        EXPECT_EQ(fehler.find("Tamerix3:", erste + 1), std::string::npos) << fehler;
        EXPECT_FALSE(std::filesystem::exists(kDatei));
        EXPECT_EQ(LeseDatei(kDefekt), teil);
        EXPECT_EQ(welt->pSpielFeld, feld);
        ++faelle;
        if (HasFailure()) break;
    }
    EXPECT_EQ(welt->aBeiseiteMeldungen.size(), 2 * faelle);
    EXPECT_EQ(welt->pSpielFelder->size(), 1u);
    EXPECT_EQ(Sichere(), vorher);
}

// Bytes changed here and there (a fixed sequence): the load may take the
// file or refuse it, but never ends the program or crashes.
// A known class of another kind than the loader wants at a place (a point
// where the music manager belongs) is refused by the check, not left to end
// the program in the load.
TEST_F(SpielStandLaden, KlasseAndererArtWirdBeiseiteGelegt) {
    MitKoerper();
    std::vector<uint8_t> bytes = Sichere();
    ASSERT_GE(bytes.size(), 4u);
    ASSERT_EQ(std::vector<uint8_t>(bytes.end() - 4, bytes.end()), std::vector<uint8_t>(4, 0));
    bytes.resize(bytes.size() - 4);
    const std::string block("\x01\0\0\0" "\x07\0\0\0" "CQPunkt", 15);
    bytes.insert(bytes.end(), block.begin(), block.end());
    CQSpeicherOStream punkt;
    CQPunkt().Speichern(punkt);
    bytes.insert(bytes.end(), punkt.GibBytes().begin(), punkt.GibBytes().end());
    SchreibeDatei(kDatei, bytes);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(welt->LadeSpielStand("Anna#12"));
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(std::filesystem::exists(kDefekt));
}

TEST_F(SpielStandLaden, GeaenderteBytesBeendenNie) {
    MitKoerper();
    const std::vector<uint8_t> vorher = Sichere();
    uint32_t zustand = 52;
    const auto zufall = [&zustand](uint32_t n) {
        zustand = zustand * 1664525u + 1013904223u;
        return (zustand >> 8) % n;
    };
    int32_t genommen = 0;
    int32_t beiseite = 0;
    for (int32_t runde = 0; runde < 400; ++runde) {
        std::vector<uint8_t> bytes = vorher;
        for (uint32_t i = 0, n = 1 + zufall(4); i < n; ++i) {
            const uint32_t ort = zufall(static_cast<uint32_t>(bytes.size()));
            bytes[ort] = zufall(2) ? static_cast<uint8_t>(zufall(256)) : static_cast<uint8_t>(bytes[ort] ^ (1u << zufall(8)));
        }
        SchreibeDatei(kDatei, bytes);
        ::testing::internal::CaptureStderr();
        if (welt->LadeSpielStand("Anna#12")) ++genommen;
        ::testing::internal::GetCapturedStderr();
        if (std::filesystem::exists(kDefekt)) {
            ++beiseite;
            std::filesystem::remove(kDefekt);
        }
    }
    // Both outcomes occur: the sequence reaches the check's refusals.
    EXPECT_GT(genommen, 0);
    EXPECT_GT(beiseite, 0);
}

// A file cut anywhere is a failed load that leaves the world as it was.
struct SchnittFall {
    const char* name;
    std::size_t laenge;    // bytes kept; 0: all but the last
};
class AbgeschnittenerSpielStand : public SpielStandLaden,
                                  public ::testing::WithParamInterface<SchnittFall> {};

TEST_P(AbgeschnittenerSpielStand, LadenScheitertNichtsGeht) {
    MitKoerper();
    std::vector<uint8_t> bytes = Sichere();
    const std::vector<uint8_t> vorher = bytes;
    const std::size_t laenge = GetParam().laenge ? GetParam().laenge : bytes.size() - 1;
    ASSERT_LT(laenge, bytes.size());
    bytes.resize(laenge);
    SchreibeDatei(kDatei, bytes);
    EXPECT_FALSE(welt->LadeSpielStand("Anna#12"));
    EXPECT_FALSE(welt->bLaden);
    EXPECT_EQ(welt->pSpielFeld, feld);
    ASSERT_NE(welt->pSpielFelder, nullptr);
    EXPECT_EQ(welt->pSpielFelder->size(), 1u);
    EXPECT_EQ(Sichere(), vorher);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AbgeschnittenerSpielStand,
    ::testing::Values(SchnittFall{"InDerVersion", 6}, SchnittFall{"InEinemText", 100},
                      SchnittFall{"ImProfil", 125}, SchnittFall{"ImFeld", 400},
                      SchnittFall{"VorDemLetztenFeld", 0}),
    [](const ::testing::TestParamInfo<SchnittFall>& info) { return std::string(info.param.name); });

// A start with a quick-save that names a class nobody registered: the world
// starts as without a quick-save, the file lies aside with its message in the
// log, and the next start runs as well.
class StartMitSchnellSpeicher : public FeldWeltTest {};

TEST_F(StartMitSchnellSpeicher, FremdeKlasseSperrtNichtAus) {
    std::filesystem::create_directory("Save");
    BaueFensterloseWelt(CQPunkt(10000.0, 10000.0), true);
    welt->pSpielFelder = new CQSpielFeldListe;
    CQTamerixArea* feld = area.release();
    welt->SetzSpielFeld(feld);
    new CQAreaGrv(feld, CQString("ASTEROID.FELS"), 20.0, 1.0);
    feld->HolAreaObj()->Aufraeumen(true, false);
    ASSERT_TRUE(welt->SichereSpielStand("QS_Tamerix"));
    welt.reset();
    const char* const datei = "Save/QS_Tamerix.tx3q";
    std::vector<uint8_t> bytes = LeseDatei(datei);
    // The play field's class name, replaced by one of the same length.
    const std::string alt = "CQTamerixArea";
    const std::string neu = "CQGibtEsNicht";
    auto ort = std::search(bytes.begin(), bytes.end(), alt.begin(), alt.end());
    ASSERT_NE(ort, bytes.end());
    std::copy(neu.begin(), neu.end(), ort);
    SchreibeDatei(datei, bytes);

    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(4000.0, 4000.0)));
    const std::string fehler = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(fehler.find("Tamerix3: save ./Save/QS_Tamerix.tx3q names the unknown class 'CQGibtEsNicht'; set "
                          "aside as ./Save/QS_Tamerix.tx3q.defekt\n"),
              std::string::npos)
        << fehler;
    EXPECT_FALSE(welt->bGeladen);
    EXPECT_NE(welt->HolSpielFeld(), nullptr);
    EXPECT_EQ(LeseDatei("Save/QS_Tamerix.tx3q.defekt"), bytes);
    // The first step, past the level start, puts the lines in the log.
    EXPECT_EQ(welt->Schritt(), 0);
    ASSERT_NE(welt->HolInfo(), nullptr);
    bool genannt = false;
    for (int32_t i = 0; i < welt->HolInfo()->GibAnzahl(); ++i)
        genannt = genannt || welt->HolInfo()->GibZeile(i)->GibText() ==
                                 "Beiseite gelegt als './Save/QS_Tamerix.tx3q.defekt'.";
    EXPECT_TRUE(genannt);

    // The next start: whatever the shutdown left, the world comes up.
    welt.reset();
    ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(4000.0, 4000.0)));
    EXPECT_NE(welt->HolSpielFeld(), nullptr);
    EXPECT_EQ(LeseDatei("Save/QS_Tamerix.tx3q.defekt"), bytes);
}

// The profile comes back whole, linked to the world; its name and
// salutation are the world's at the time of the load, not the stored ones.
TEST_F(SpielStandLaden, ProfilGehtHinUndZurueck) {
    MitKoerper();
    welt->pSpieler = new CQSpieler(welt.get(), CQString("Sie"), CQString("Anna"));
    welt->pSpieler->aErgebnisse[12].lMal = 2;
    welt->pSpieler->aErgebnisse[12].lPunkte = 84;
    welt->pSpieler->aEigenschaften[3].lWert = 70;
    welt->pSpieler->lBonus = 25;
    welt->pSpieler->lLevelMax = 12;
    auto* level = new CQLevelSpiel(welt.get());
    level->BasisPunkte = 2000;
    welt->pSpieler->SetzLevel(level);
    welt->sSpielerName = "Anna";
    welt->sAnrede = "Sie";
    const std::vector<uint8_t> vorher = Sichere();
    delete welt->pSpieler;
    welt->pSpieler = nullptr;

    welt->sSpielerName = "Bert";
    welt->sAnrede = "Du";
    ASSERT_TRUE(welt->LadeSpielStand("Anna#12"));
    const CQSpieler* spieler = welt->pSpieler;
    ASSERT_NE(spieler, nullptr);
    EXPECT_EQ(spieler->GibWelt(), welt.get());
    EXPECT_EQ(spieler->GibName().GibText(), "Bert");
    EXPECT_EQ(spieler->GibAnrede().GibText(), "Du");
    EXPECT_EQ(spieler->aErgebnisse[12].lMal, 2);
    EXPECT_EQ(spieler->aErgebnisse[12].lPunkte, 84);
    EXPECT_EQ(spieler->aEigenschaften[3].lWert, 70);
    EXPECT_EQ(spieler->lBonus, 25);
    EXPECT_EQ(spieler->lLevelMax, 12);
    ASSERT_NE(spieler->GibLevel(), nullptr);
    EXPECT_EQ(spieler->GibLevel()->GibWelt(), welt.get());
    EXPECT_EQ(spieler->GibLevel()->BasisPunkte, 2000);
    welt->pSpieler->SetzName("Anna");
    welt->pSpieler->SetzAnrede("Sie");
    auto* aktuell = dynamic_cast<CQTamerixArea*>(welt->pSpielFeld);
    ASSERT_NE(aktuell, nullptr);
    aktuell->HolAreaObj()->Aufraeumen(true, false);
    EXPECT_EQ(Sichere(), vorher);
}

// The trial read of the save throws its profile away without a request; the
// profile the load keeps makes its one reachability test.
TEST_F(SpielStandLaden, NurDasGeladeneProfilFragtDenServer) {
    HighScoreServer server;
    ASSERT_TRUE(server.Starte());
    server.StelleClientEin();
    MitKoerper();
    welt->bSpielGestartet = false;
    welt->pSpieler = new CQSpieler(welt.get(), CQString("Sie"), CQString("Anna"));
    Sichere();
    delete welt->pSpieler;
    welt->pSpieler = nullptr;
    server.VergissAnfragen();
    ASSERT_TRUE(welt->LadeSpielStand("Anna#12"));
    ASSERT_NE(welt->pSpieler, nullptr);
    EXPECT_TRUE(welt->pSpieler->IstOnline());
    ASSERT_EQ(server.AnfragenZahl(), 1);
    EXPECT_EQ(server.Anfragen()[0].Feld("name"), "");
}

// A save without a profile leaves the one the world has as it was.
TEST_F(SpielStandLaden, OhneProfilBleibtDasAlte) {
    MitKoerper();
    Sichere();
    auto* bert = new CQSpieler(nullptr, CQString("Du"), CQString("Bert"));
    bert->lBonus = 7;
    welt->pSpieler = bert;
    welt->sSpielerName = "Anna";
    ASSERT_TRUE(welt->LadeSpielStand("Anna#12"));
    EXPECT_EQ(welt->pSpieler, bert);
    EXPECT_EQ(bert->GibName().GibText(), "Bert");
    EXPECT_EQ(bert->GibWelt(), nullptr);
    EXPECT_EQ(bert->lBonus, 7);
}

// A body holds, in its slot for sprites, a timer whose log path the save
// carries. Loading reopens only a plain "*.log" name in the working folder;
// any other path, a save of another player above all, is left alone.
class LogKoerper : public CQAreaGrv {
public:
    LogKoerper(CQTamerixArea* area, CQZeit* zeit) : CQAreaGrv(area, CQString("ASTEROID.FELS"), 20.0, 1.0) {
        pSprites = zeit;
    }
};
struct LogFall {
    const char* name;
    const char* pfad;
    bool neuGeoeffnet;
};
class SpielStandMitLog : public SpielStandLaden, public ::testing::WithParamInterface<LogFall> {};

TEST_P(SpielStandMitLog, NurEinEinfacherLogWirdGeleert) {
    const LogFall& f = GetParam();
    auto* zeit = new CQZeit;
    ASSERT_TRUE(zeit->OeffneLog(CQString(), CQString(f.pfad)));
    auto* g = new LogKoerper(feld, zeit);
    g->SetzePosition(CQPunkt(5000.0, 5000.0));
    feld->HolAreaObj()->Aufraeumen(true, false);
    ASSERT_GE(feld->HolAreaObj()->GibObjektZahl(), 1);
    const std::vector<uint8_t> stand = Sichere();
    const std::string pfad(f.pfad);
    ASSERT_NE(std::search(stand.begin(), stand.end(), pfad.begin(), pfad.end()), stand.end());
    const std::vector<uint8_t> inhalt = Bytes("Annas Spielstand");
    SchreibeDatei(f.pfad, inhalt);

    ASSERT_TRUE(welt->LadeSpielStand("Anna#12"));
    EXPECT_EQ(LeseDatei(f.pfad), f.neuGeoeffnet ? std::vector<uint8_t>{} : inhalt);
}

// The log of a timer in a save opens only when the game is taken: a save
// refused after its records were checked, or read but not taken (a finished
// game without a next level), leaves the file as it was.
class SpielStandLogNichtGenommen : public SpielStandLaden, public ::testing::WithParamInterface<bool> {};

TEST_P(SpielStandLogNichtGenommen, LaesstDenLogStehen) {
    const bool abgeschnitten = GetParam();
    auto* zeit = new CQZeit;
    ASSERT_TRUE(zeit->OeffneLog(CQString(), CQString("x.log")));
    auto* g = new LogKoerper(feld, zeit);
    g->SetzePosition(CQPunkt(5000.0, 5000.0));
    feld->HolAreaObj()->Aufraeumen(true, false);
    if (!abgeschnitten) {
        welt->lLevelNummer = 0;
        welt->sLevelWeiter = "KEINER";
    }
    std::vector<uint8_t> stand = Sichere();
    if (abgeschnitten) {
        stand.resize(stand.size() - 3);
        SchreibeDatei(kDatei, stand);
    }
    const std::vector<uint8_t> inhalt = Bytes("Annas Protokoll");
    SchreibeDatei("x.log", inhalt);

    EXPECT_FALSE(welt->LadeSpielStand("Anna#12"));
    EXPECT_EQ(LeseDatei("x.log"), inhalt);
}

INSTANTIATE_TEST_SUITE_P(Faelle, SpielStandLogNichtGenommen, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Abgeschnitten" : "NichtGenommen");
                         });

INSTANTIATE_TEST_SUITE_P(
    Faelle, SpielStandMitLog,
    ::testing::Values(LogFall{"SpielstandEinesAnderen", "Save/Anna.tx3q", false},
                      LogFall{"LogImOrdner", "Save/zeit.log", false},
                      LogFall{"EinfacherLog", "x.log", true}),
    [](const ::testing::TestParamInfo<LogFall>& info) { return std::string(info.param.name); });

}  // namespace
