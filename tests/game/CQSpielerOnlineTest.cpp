// The profile's online paths against the tests' own loopback server: the
// reachability test at creation, the best values and the own results at a
// level start, the fall to offline, the report of a solved level and the
// fetch of the high-score tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/CQArchivHilfen.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixHighScore.h"
#include "game/CQTamerixInet.h"
#include "game/CQTamerixWelt.h"
#include "platform/Log.h"
#include "tests/common/HighScoreServer.h"
#include "tests/craft/MblTeilWelt.h"
#include "ui/CQTamerixStatistik.h"

namespace {

const CQEdition::HighScorePfade kPfade = CQEdition().GibHighScorePfade();
const char* const kSynchron = "SpielerDaten mit <localhost> synchronisiert!";
const char* const kKeinInternet = "Hinweis: Kein Internet!";

class SpielerOnline : public MblTeilWelt {
protected:
    void SetUp() override {
        MblTeilWelt::SetUp();
        ASSERT_TRUE(server.Starte());
        server.StelleClientEin();
        welt->bSpielGestartet = true;
        welt->SetzLevelNummer(3);
        welt->sLevelName = "K3";
        welt->sSpielerName = "Anna";
        server.LegeSatzAn(Satz("Anna", "500", {{1, "11"}, {3, "70"}, {12, "5"}}));
        server.LegeSatzAn(Satz("Bert", "800", {{3, "90"}}));
        spieler = std::make_unique<CQSpieler>(welt.get(), CQString("Du"), CQString("Anna"));
        server.VergissAnfragen();
    }
    void TearDown() override {
        CQTamerixHighScore::SetzUhr(nullptr);
        MblTeilWelt::TearDown();
    }
    static std::vector<std::string> Satz(const std::string& name, const std::string& punkte,
                                         const std::vector<std::pair<int32_t, std::string>>& level) {
        std::vector<std::string> s(SatzFelder);
        s[FeldName] = name;
        s[FeldRechner] = "#1";
        s[FeldPunkte] = punkte;
        for (const auto& l : level) s[LevelFeld(l.first)] = l.second;
        return s;
    }
    std::vector<std::string> Pfade() const {
        std::vector<std::string> pfade;
        for (const auto& a : server.Anfragen()) pfade.push_back(a.pfad);
        return pfade;
    }
    HighScoreServer server;
    std::unique_ptr<CQSpieler> spieler;
};

TEST_F(SpielerOnline, NeuesProfilPrueftDieVerbindung) {
    EXPECT_TRUE(spieler->IstOnline());
    CQSpieler zweiter;
    EXPECT_TRUE(zweiter.IstOnline());
    ASSERT_EQ(server.AnfragenZahl(), 1);
    EXPECT_EQ(server.Anfragen()[0].pfad, kPfade.pHole);
    EXPECT_EQ(server.Anfragen()[0].koerper, std::string("ktrlcd=") + HighScoreServer::kKontrollcode + "&name=");
}

TEST_F(SpielerOnline, ProbeLesenEinesSpielstandsFragtNicht) {
    CQLadePruefung pruefung;
    CQSpieler geprueft;
    EXPECT_FALSE(geprueft.IstOnline());
    EXPECT_EQ(server.AnfragenZahl(), 0);
}

TEST_F(SpielerOnline, OhneServerOfflineMitStatuszeile) {
    server.Stoppe();
    testing::internal::CaptureStdout();
    CQSpieler offline;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "status: 1001\n");
    EXPECT_FALSE(offline.IstOnline());
}

TEST_F(SpielerOnline, LevelStartHoltBestwerteUndEigeneErgebnisse) {
    spieler->aErgebnisse[3].lMal = 2;
    spieler->HoleOnlineDaten();
    EXPECT_TRUE(spieler->IstOnline());
    EXPECT_EQ(spieler->lBestPunkte, 800);
    EXPECT_EQ(spieler->strBesterName, CQString("Bert"));
    EXPECT_EQ(spieler->lLevelBestPunkte, 90);
    EXPECT_EQ(spieler->strLevelBesterName, CQString("Bert"));
    EXPECT_EQ(spieler->aErgebnisse[0].lPunkte, 500);
    EXPECT_EQ(spieler->aErgebnisse[3].lPunkte, 70);
    EXPECT_EQ(spieler->aErgebnisse[3].lMal, 2);
    EXPECT_EQ(spieler->aErgebnisse[3].strName, CQString("K3"));
    EXPECT_EQ(spieler->lPunkte01_10, 81);
    EXPECT_EQ(spieler->lPunkte11_20, 5);
    EXPECT_EQ(spieler->lPunkte21_30, 0);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{kSynchron});
    EXPECT_EQ(Pfade(), (std::vector<std::string>{kPfade.pBestPunkte, kPfade.pHole}));
    EXPECT_EQ(server.Anfragen()[1].Feld("name"), "Anna");
}

TEST_F(SpielerOnline, OhneEigenenSatzKeinAbgleich) {
    welt->sSpielerName = "Neu";
    spieler->HoleOnlineDaten();
    EXPECT_TRUE(spieler->IstOnline());
    EXPECT_EQ(spieler->lBestPunkte, 800);
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(SpielerOnline, AusfallMachtOfflineOhneWeitereAnfrage) {
    server.SetzeModus(HighScoreServer::Modus::Status500);
    testing::internal::CaptureStdout();
    spieler->HoleOnlineDaten();
    EXPECT_FALSE(spieler->IstOnline());
    EXPECT_EQ(spieler->lBestPunkte, 0);
    spieler->HoleOnlineDaten();
    spieler->SpeichereLevelErgebnis(1);
    spieler->HighScoreTabellen(true, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "status: 500\n");
    EXPECT_EQ(server.AnfragenZahl(), 1);
    // At every fetch while offline.
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{kKeinInternet, kKeinInternet}));
}

// A server that answered at the start and stalls at a level start: one
// request, cut at the time limit, turns the profile offline; where the
// message log is not drawn, as in the children's levels, the status overlay
// shows the hint too.
TEST_F(SpielerOnline, StockenderServerZeigtDenHinweisAuchOhneLog) {
    if (!welt->pStatistik) welt->pStatistik = new CQTamerixStatistik(welt.get());
    // The fixture's area as the current field, which the world must not delete.
    struct Feld {
        CQTamerixWelt& w;
        ~Feld() { w.pSpielFeld = nullptr; }
    } feld{*welt};
    welt->pSpielFeld = area.get();
    for (const bool logGezeigt : {true, false}) {
        spieler->GehOffline();
        spieler = std::make_unique<CQSpieler>(welt.get(), CQString("Du"), CQString("Anna"));
        ASSERT_TRUE(spieler->IstOnline());
        server.StelleClientEin(1);
        server.SetzeModusFuer(kPfade.pBestPunkte, HighScoreServer::Modus::Schweigen);
        server.VergissAnfragen();
        welt->HolInfo()->Leere();
        zeilenVorher = 0;
        welt->pStatistik->SetzHinweis(CQString());
        welt->SetzInfoTexte(logGezeigt);
        testing::internal::CaptureStdout();
        spieler->HoleOnlineDaten();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "status: 1000\n");
        EXPECT_FALSE(spieler->IstOnline());
        EXPECT_EQ(server.AnfragenZahl(), 1);
        EXPECT_EQ(Meldungen(), std::vector<std::string>{kKeinInternet});
        EXPECT_EQ(welt->pStatistik->GibHinweis().GibText(), logGezeigt ? "" : kKeinInternet);
    }
}

// The best points and the player's record of a level start share the time
// limit of one request (5 s): what the first answer leaves, the second may
// take; less than a millisecond left, no second request.
struct FristFall {
    const char* name;
    double msJeAnfrage;  // how late the server answers
    bool abgeglichen;    // the player's record was asked and taken
};
void PrintTo(const FristFall& f, std::ostream* os) { *os << f.name; }
class LevelStartFrist : public SpielerOnline, public ::testing::WithParamInterface<FristFall> {};

TEST_P(LevelStartFrist, ZweiAnfragenInDerZeitEiner) {
    AnfragenUhr uhr(server, GetParam().msJeAnfrage);
    CQTamerixHighScore::SetzUhr(&uhr);
    spieler->HoleOnlineDaten();
    const bool abgeglichen = GetParam().abgeglichen;
    EXPECT_TRUE(spieler->IstOnline());
    EXPECT_EQ(spieler->lBestPunkte, 800);
    EXPECT_EQ(spieler->lLevelBestPunkte, 90);
    std::vector<std::string> pfade = {kPfade.pBestPunkte};
    std::vector<std::string> meldungen;
    if (abgeglichen) {
        pfade.push_back(kPfade.pHole);
        meldungen.push_back(kSynchron);
    }
    EXPECT_EQ(Pfade(), pfade);
    EXPECT_EQ(spieler->aErgebnisse[3].lPunkte, abgeglichen ? 70 : 0);
    EXPECT_EQ(Meldungen(), meldungen);
}

INSTANTIATE_TEST_SUITE_P(Antwortzeiten, LevelStartFrist,
                         ::testing::Values(FristFall{"ZweiSekundenBleiben", 3000.0, true},
                                           FristFall{"GanzeZeitVerbraucht", 5000.0, false},
                                           FristFall{"WenigerAlsEineMillisekunde", 4999.5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpielerOnline, GeloesterLevelMeldetUndZeigtDieTabelle) {
    spieler->lLevelMax = 3;
    spieler->aErgebnisse[3].lMal = 1;
    spieler->aErgebnisse[3].lPunkte = 50;
    spieler->lPunkte = 600;
    spieler->SpeichereLevelErgebnis(1);
    EXPECT_EQ(Pfade(), (std::vector<std::string>{kPfade.pHole, kPfade.pSetze, kPfade.pTabelle}));
    const std::vector<std::string> satz = server.Satz("Anna");
    ASSERT_EQ(satz.size(), static_cast<std::size_t>(SatzFelder));
    EXPECT_EQ(satz[LevelFeld(3)], "600");
    EXPECT_EQ(satz[FeldPunkte], "616");
    EXPECT_EQ(satz[FeldRechner], welt->sKennung.GibText());
    // Newest first: the head line, then the table with Bert above Anna.
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{"   2.   616         Anna", "*  1.   800*        Bert",
                                                     "HighScore:"}));
}

// The report of a solved level (the record, then the new record) and the
// table after it share the time limit of one request (5 s), as a level
// start's two requests do: what one answer leaves, the next may take.
struct LevelEndeFall {
    const char* name;
    double msJeAnfrage;  // how late the server answers
    int32_t anfragen;    // requests the level end makes
};
void PrintTo(const LevelEndeFall& f, std::ostream* os) { *os << f.name; }
class LevelEndeFrist : public SpielerOnline, public ::testing::WithParamInterface<LevelEndeFall> {};

TEST_P(LevelEndeFrist, MeldungUndTabelleInDerZeitEiner) {
    AnfragenUhr uhr(server, GetParam().msJeAnfrage);
    CQTamerixHighScore::SetzUhr(&uhr);
    spieler->lLevelMax = 3;
    spieler->aErgebnisse[3].lMal = 1;
    spieler->aErgebnisse[3].lPunkte = 50;
    spieler->lPunkte = 600;
    spieler->SpeichereLevelErgebnis(1);
    const std::vector<std::string> alle = {kPfade.pHole, kPfade.pSetze, kPfade.pTabelle};
    const int32_t n = GetParam().anfragen;
    EXPECT_EQ(Pfade(), std::vector<std::string>(alle.begin(), alle.begin() + n));
    // Without the time to send it, the record stays as the server had it.
    EXPECT_EQ(server.Satz("Anna")[LevelFeld(3)], n >= 2 ? "600" : "70");
    const std::vector<std::string> meldungen = Meldungen();
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back(), n >= 2 ? "HighScore:" : "Hinweis: Kein Eintrag in die BestenListe.");
    EXPECT_EQ(meldungen.size(), n == 3 ? 3u : 1u);
    EXPECT_TRUE(spieler->IstOnline());
}

INSTANTIATE_TEST_SUITE_P(Antwortzeiten, LevelEndeFrist,
                         ::testing::Values(LevelEndeFall{"AlleDreiInDerZeit", 1000.0, 3},
                                           LevelEndeFall{"FuerDieTabelleKeineZeit", 2500.0, 2},
                                           LevelEndeFall{"SatzVerbrauchtAlles", 5000.0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpielerOnline, FehlgeschlageneTabellenFragenEinmal) {
    server.SetzeModus(HighScoreServer::Modus::Status500);
    testing::internal::CaptureStdout();
    for (int32_t i = 0; i < 3; ++i) spieler->HighScoreTabellen(false, 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(server.AnfragenZahl(), 1);
    ASSERT_NE(spieler->pTabelle01_10, nullptr);
    EXPECT_TRUE(spieler->pTabelle01_10->empty());
    EXPECT_TRUE(spieler->IstOnline());
}

TEST_F(SpielerOnline, TabellenKommenVomServer) {
    spieler->HighScoreTabellen(false, 0);
    ASSERT_NE(spieler->pTabelle11_20, nullptr);
    ASSERT_EQ(spieler->pTabelle11_20->size(), 2u);
    EXPECT_EQ(spieler->pTabelle11_20->at(1).Left(13), CQString("<L>,Anna,<L>,"));
    EXPECT_EQ(Pfade(), std::vector<std::string>{kPfade.pBestPunkte});
}

// ---- answers that are no record

struct KaputtFall {
    const char* name;
    std::string antwort;
};
void PrintTo(const KaputtFall& f, std::ostream* os) { *os << f.name; }

// A record of 38 fields: Anna's, with 11 points in every level.
std::string GanzerSatz() {
    std::string satz = "Anna,#1,330,300,2019-12-31";
    for (int32_t g = 0; g < 3; ++g) satz += ",11,11,11,11,11,11,11,11,11,11,110";
    return satz;
}

class SpielerKaputteAntwort : public SpielerOnline, public ::testing::WithParamInterface<KaputtFall> {
protected:
    void SetUp() override {
        SpielerOnline::SetUp();
        if (HasFatalFailure()) return;
        log = std::filesystem::absolute("hs.log");
        ASSERT_TRUE(LgOeffne(log.string().c_str()));
    }
    void TearDown() override {
        LgSchliesse();
        SpielerOnline::TearDown();
    }
    std::vector<std::string> LogZeilen() const {
        std::ifstream ein(log);
        std::vector<std::string> zeilen;
        for (std::string z; std::getline(ein, z);) zeilen.push_back(z);
        return zeilen;
    }
    std::filesystem::path log;
};

// The local best points stay as they were, nothing says "synchronised", and
// the program's log refuses the answer in one line.
TEST_P(SpielerKaputteAntwort, LokalePunkteBleiben) {
    for (int32_t k = 0; k < CQSpieler::LevelRekorde; ++k) spieler->aErgebnisse[k].lPunkte = 40 + k;
    spieler->aErgebnisse[0].lPunkteAlt = 7;
    spieler->lPunkte01_10 = 1;
    server.SetzeRohAntwortFuer(kPfade.pHole, GetParam().antwort);
    spieler->HoleOnlineDaten();
    EXPECT_TRUE(spieler->IstOnline());
    EXPECT_EQ(spieler->lBestPunkte, 800);
    for (int32_t k = 0; k < CQSpieler::LevelRekorde; ++k) EXPECT_EQ(spieler->aErgebnisse[k].lPunkte, 40 + k) << k;
    EXPECT_EQ(spieler->aErgebnisse[0].lPunkteAlt, 7);
    EXPECT_EQ(spieler->lPunkte01_10, 1);
    EXPECT_TRUE(Meldungen().empty());
    LgSchliesse();
    const std::vector<std::string> zeilen = LogZeilen();
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_NE(zeilen[0].find("HighScore"), std::string::npos) << zeilen[0];
}

INSTANTIATE_TEST_SUITE_P(
    Antworten, SpielerKaputteAntwort,
    ::testing::Values(KaputtFall{"EinZeichen", "x"},
                      KaputtFall{"PortalSeite", "<html><head><title>Anmeldung</title></head><body>WLAN</body></html>"},
                      KaputtFall{"TrennerImNamen", "An,na" + GanzerSatz().substr(4)},
                      KaputtFall{"EinFeldZuWenig", GanzerSatz().substr(0, GanzerSatz().rfind(','))},
                      KaputtFall{"BuchstabeStattZahl", "Anna,#1,330,300,2019-12-31,11,1x" + GanzerSatz().substr(32)},
                      KaputtFall{"PunkteMitText", "Anna,#1,viel" + GanzerSatz().substr(11)}),
    [](const auto& info) { return std::string(info.param.name); });

// The well-formed record, also with blanks after the commas and a line end,
// is taken.
TEST_F(SpielerOnline, GanzerSatzWirdUebernommen) {
    std::string mitBlanks;
    for (char c : GanzerSatz()) mitBlanks += c == ',' ? std::string(", ") : std::string(1, c);
    for (const std::string& antwort : {GanzerSatz(), GanzerSatz() + "\r\n", mitBlanks}) {
        spieler->aErgebnisse[4].lPunkte = 99;
        server.SetzeRohAntwortFuer(kPfade.pHole, antwort);
        ASSERT_TRUE(spieler->SynchronisiereErgebnisse());
        EXPECT_EQ(spieler->aErgebnisse[0].lPunkte, 330);
        EXPECT_EQ(spieler->aErgebnisse[4].lPunkte, 11);
        EXPECT_EQ(spieler->lPunkte11_20, 110);
    }
}

}  // namespace
