// The six high-score requests against the tests' own loopback server: the
// bodies as the server decodes them, the answers taken apart, the failures
// with their status line, and the settings file.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "game/CQTamerixInet.h"
#include "platform/Log.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FallName.h"
#include "tests/common/HighScoreServer.h"

namespace {

const CQEdition::HighScorePfade kPfade = CQEdition().GibHighScorePfade();

// Each test gets its own server with an empty request list and a client set up for it. The base
// SetUp comes first, and a server that fails to start ends the test before its body.
class InetTest : public DatenOrdnerTest {
protected:
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        ASSERT_TRUE(server.Starte());
        server.StelleClientEin();
    }
    // Gives an empty request when none has arrived, so a comparison fails in the ordinary way;
    // back() on an empty vector would be undefined.
    HighScoreServer::Anfrage Letzte() const {
        const auto a = server.Anfragen();
        return a.empty() ? HighScoreServer::Anfrage{} : a.back();
    }
    HighScoreServer server;
};

// The check is an ordinary fetch with an empty name and succeeds although the server holds no
// record. The body is compared as a whole, so an additional field would fail the test too.
TEST_F(InetTest, PruefeVerbindungSendetGenauDenCodeUndEinenLeerenNamen) {
    EXPECT_TRUE(CQTamerixInet::PruefeVerbindung());
    const HighScoreServer::Anfrage a = Letzte();
    EXPECT_EQ(a.pfad, kPfade.pHole);
    EXPECT_EQ(a.koerper, std::string("ktrlcd=") + HighScoreServer::kKontrollcode + "&name=");
    // Compares only the request line, up to the first line end, and with it the HTTP version.
    EXPECT_EQ(a.roh.compare(0, a.roh.find("\r\n"), std::string("POST /") + kPfade.pHole + " HTTP/1.0"), 0);
    EXPECT_NE(a.roh.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
}

class InetName : public InetTest, public ::testing::WithParamInterface<const char*> {};

// No record exists, so the fetch returns 0; what counts is the name the server sees after
// decoding, which must match byte for byte.
TEST_P(InetName, KommtNachDemDekodierenUnveraendertAn) {
    HighScoreSatz satz;
    EXPECT_EQ(CQTamerixInet::HoleSpielerDaten(CQString(GetParam()), satz), 0);
    EXPECT_EQ(Letzte().Feld("name"), GetParam());
}

// The first name consists of characters that have a meaning in a form body, the second holds a
// single byte above 127, the third mixes characters that stay with others that are encoded. The
// hex escape in the second ends by itself, since r is no hex digit.
INSTANTIATE_TEST_SUITE_P(Namen, InetName, ::testing::Values(" &=+%", "J\xFCrgen", "a*-._~/?#"),
                         [](const auto& i) { return fallname::Teil(i.param); });

TEST(InetKodierung, BuchstabenZiffernUndVierZeichenBleiben) {
    // A blank becomes "+", so a real plus sign has to become %2B or the two could not be told
    // apart. The tilde is encoded as well. Bytes above 127 are encoded one at a time, with capital
    // hex digits.
    EXPECT_EQ(FormularKodiert("aZ09*-._ ~/&=+%\xFC\x80"), "aZ09*-._+%7E%2F%26%3D%2B%25%FC%80");
    EXPECT_EQ(FormularKodiert(""), "");
}

TEST_F(InetTest, KontrollcodeKannKeinFeldAnfuegen) {
    // The line added at the end is the one that takes effect. Its "&" and "=" arrive as %26 and
    // %3D, so the text stays the value of one field and cannot pass for a name. The result of the
    // check does not matter here.
    SchreibeHighScoreEinstellungen(server.Einstellungen() + "Kontrollcode=AB&name=x\n");
    CQTamerixInet::PruefeVerbindung();
    EXPECT_EQ(Letzte().koerper, "ktrlcd=AB%26name%3Dx&name=");
}

TEST_F(InetTest, SetzeSpielerDatenSendetAlleFelderInSatzOrdnung) {
    HighScoreSatz satz;
    // Every field gets a value of its own, w0, w1 and so on, so that two swapped fields would
    // show.
    for (int32_t i = 0; i < SatzFelder; ++i) satz[i].Format("w%d", i);
    EXPECT_TRUE(CQTamerixInet::SetzeSpielerDaten(satz));
    const HighScoreServer::Anfrage a = Letzte();
    EXPECT_EQ(a.pfad, kPfade.pSetze);
    // The control code comes before the record, hence one field more and the offset of 1 below.
    ASSERT_EQ(a.felder.size(), 1u + SatzFelder);
    EXPECT_EQ(a.felder[0].first, "ktrlcd");
    for (int32_t i = 0; i < SatzFelder; ++i) {
        EXPECT_EQ(a.felder[1 + i].first, CQTamerixInet::SatzSchluessel[i]);
        EXPECT_EQ(a.felder[1 + i].second, satz[i].GibText());
    }
    EXPECT_EQ(std::string(CQTamerixInet::SatzSchluessel[FeldPunkte01_10]), "punkte01_10");
    EXPECT_EQ(std::string(CQTamerixInet::SatzSchluessel[LevelFeld(30)]), "level30");
    // What was stored comes back whole.
    HighScoreSatz zurueck;
    EXPECT_EQ(CQTamerixInet::HoleSpielerDaten(CQString("w0"), zurueck), 1);
    // Starts behind the name, which served as the search key.
    for (int32_t i = 1; i < SatzFelder; ++i) EXPECT_EQ(zurueck[i], satz[i]);
}

// ---- answers taken apart ---------------------------------------------------

struct AntwortFall {
    const char* name;
    // A std::string and not a char pointer, because one answer contains a null byte.
    std::string antwort;
    int32_t ergebnis;
    const char* rechner;
    const char* punkte;
    const char* punkteAlt;
};

class InetAntwort : public InetTest, public ::testing::WithParamInterface<AntwortFall> {};

// The date set beforehand shows what happens to fields the answer lacks: a record that was found
// empties them, while an empty answer gives 0 and leaves the caller's record as it was.
TEST_P(InetAntwort, HoleSpielerDatenLiestFeldFuerFeld) {
    const AntwortFall& f = GetParam();
    server.SetzeRohAntwort(f.antwort);
    HighScoreSatz satz;
    satz[FeldDatum] = "vorher";
    EXPECT_EQ(CQTamerixInet::HoleSpielerDaten(CQString("Pilot"), satz), f.ergebnis);
    EXPECT_EQ(satz[FeldRechner], CQString(f.rechner));
    EXPECT_EQ(satz[FeldPunkte], CQString(f.punkte));
    EXPECT_EQ(satz[FeldPunkteAlt], CQString(f.punkteAlt));
    EXPECT_EQ(satz[FeldDatum], CQString(f.ergebnis ? "" : "vorher"));
    EXPECT_EQ(satz[FeldPunkte21_30], CQString());
}

// Blanks after a comma are dropped, but a line end stays part of the last field. The null byte
// ends the answer, so the 9 behind it is not read; its string needs the explicit length 15, since
// a construction from the bare literal would stop at that byte. A name alone already counts as a
// record.
INSTANTIATE_TEST_SUITE_P(
    Faelle, InetAntwort,
    ::testing::Values(AntwortFall{"Leer", "", 0, "", "", ""},
                      AntwortFall{"DreiFelder", "Pilot,#123,500", 1, "#123", "500", ""},
                      AntwortFall{"LeerzeichenNachKommas", "Pilot,  #123, 500,  7", 1, "#123", "500", "7"},
                      AntwortFall{"ZeilenendeBleibtImLetztenFeld", "Pilot,#123,500\n", 1, "#123", "500\n", ""},
                      AntwortFall{"BisZumNullByte", std::string("Pilot,#123,5\0,9", 15), 1, "#123", "5", ""},
                      AntwortFall{"NurName", "Pilot", 1, "", "", ""}),
    [](const auto& i) { return std::string(i.param.name); });

struct BestFall {
    const char* name;
    const char* antwort;
    // Level 0 asks for the table, any other value for the list with the level fields; the test
    // checks the path for this.
    int32_t level;
    int32_t best;
    const char* besterName;
    int32_t levelPunkte;
    const char* levelName;
};

class InetBest : public InetTest, public ::testing::WithParamInterface<BestFall> {};

// The outputs start as "x", "y" and 99, so a case that expects empty names and 0 also proves that
// the call resets them.
TEST_P(InetBest, ErsteZeileMitDemHoechstenWertGewinnt) {
    const BestFall& f = GetParam();
    server.SetzeRohAntwort(std::string(f.antwort));
    CQString besterName("x"), levelName("y");
    int32_t levelPunkte = 99;
    EXPECT_EQ(CQTamerixInet::HoleBestPunkte(besterName, f.level, levelName, levelPunkte), f.best);
    EXPECT_EQ(besterName, CQString(f.besterName));
    EXPECT_EQ(levelName, CQString(f.levelName));
    EXPECT_EQ(levelPunkte, f.levelPunkte);
    EXPECT_EQ(Letzte().pfad, f.level != 0 ? kPfade.pBestPunkte : kPfade.pTabelle);
}

// Whole records: name, computer, total, previous total, date, level01 ...
#define SATZ(name, punkte, level02) name ",#1," punkte ",0,2019-12-31,1," level02 ",,,,,,,,,0,,,,,,,,,,,0,,,,,,,,,,,0"

// B wins at 500 because the equal C comes later. A total of 0 never becomes the best, so no name
// is given. A rest of one character after the last comma is no further record. Best total and best
// level are searched separately: at level 2, A leads with 300 and B with 70. Level 31 has no
// field, so only the total is found. SATZ joins string literals into a record of 38 fields, and
// two records need a comma between them.
INSTANTIATE_TEST_SUITE_P(
    Faelle, InetBest,
    ::testing::Values(BestFall{"Tabelle300_500_500", "A,#1,300,B,#2,500,C,#3,500", 0, 500, "B", 0, ""},
                      BestFall{"TabelleAlleNull", "A,#1,0,B,#2,0", 0, 0, "", 0, ""},
                      BestFall{"EinZeichenNachDemLetztenKomma", "A,#1,300,B", 0, 300, "A", 0, ""},
                      BestFall{"LeereAntwort", "", 0, 0, "", 0, ""},
                      BestFall{"SaetzeLevel2", SATZ("A", "300", "40") "," SATZ("B", "200", "70"), 2, 300, "A", 70,
                               "B"},
                      BestFall{"SaetzeLevel31OhneLevelFeld", SATZ("A", "300", "40"), 31, 300, "A", 0, ""}),
    [](const auto& i) { return std::string(i.param.name); });

// Of nine rows asked for, eight go to the top places and the last to the player's own, here place
// 11 with 1300 - 11 = 1289 points. The name is found although its case differs.
TEST_F(InetTest, TabelleZeigtAchtPlaetzeUndDenEigenenAufPlatz11) {
    for (int32_t i = 1; i <= 12; ++i) {
        CQString name, punkte;
        // "Pilot" has no placeholder, so the number passed along is ignored for place 11.
        name.Format(i == 11 ? "Pilot" : "Sp%d", i);
        punkte.Format("%d", 1300 - i);
        server.LegeSatzAn({name.GibText(), "#1", punkte.GibText()});
    }
    // Rows are appended and an entry already present is kept: 1 + 9 makes the 10 checked below.
    std::vector<CQString> zeilen{CQString("schon da")};
    EXPECT_EQ(CQTamerixInet::HoleHighScoreTabelle(zeilen, 9, CQString("pilot")), 1);
    ASSERT_EQ(zeilen.size(), 10u);
    EXPECT_EQ(zeilen[1], CQString("*  1.  1299*         Sp1"));
    EXPECT_EQ(zeilen[2], CQString("   2.  1298          Sp2"));
    EXPECT_EQ(zeilen[8], CQString("   8.  1292          Sp8"));
    EXPECT_EQ(zeilen[9], CQString("  11.  1289        Pilot"));
}

// The 24 characters are a star or blank, three for the place, the dot, six for the points with
// their leading blanks, another star or blank and twelve for the name, both numbers and name set
// to the right. Only first place has the stars.
TEST_F(InetTest, TabellenZeileFuerPlatzEinsHatVierundzwanzigZeichen) {
    server.SetzeRohAntwort(std::string("Pilot,#1,1234"));
    std::vector<CQString> zeilen;
    EXPECT_EQ(CQTamerixInet::HoleHighScoreTabelle(zeilen, 9, CQString("x")), 1);
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0], CQString("*  1.  1234*       Pilot"));
    EXPECT_EQ(zeilen[0].GetLength(), 24);
    // An answer of a single character holds no record: the call returns 0 and adds no row to the
    // one already there.
    server.SetzeRohAntwort(std::string("P"));
    EXPECT_EQ(CQTamerixInet::HoleHighScoreTabelle(zeilen, 9, CQString("x")), 0);
    EXPECT_EQ(zeilen.size(), 1u);
}

// Each field holds its own index, so the expected rows show directly which fields are used. All
// three lists begin with name, total (2) and date (4), followed by ten levels and the group sum: 5
// to 15, 16 to 26 and 27 to 37. The computer (1) and the previous total (3) appear in none of
// them.
TEST_F(InetTest, BestPunkteListenEineZeileJeSatzUndGruppe) {
    std::vector<std::string> satz(SatzFelder);
    for (int32_t i = 0; i < SatzFelder; ++i) satz[i] = std::to_string(i);
    satz[0] = "Anna";
    server.LegeSatzAn(satz);
    std::vector<CQString> a, b, c;
    EXPECT_EQ(CQTamerixInet::HoleBestPunkteListen(a, b, c), 1);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(a[0], CQString("<L>,Anna,<L>,2,<L>,4,<M>,5,<M>,6,<M>,7,<M>,8,<M>,9,<M>,10,<M>,11,<M>,12,<M>,13,<M>,14,<R>,15"));
    EXPECT_EQ(b[0], CQString("<L>,Anna,<L>,2,<L>,4,<M>,16,<M>,17,<M>,18,<M>,19,<M>,20,<M>,21,<M>,22,<M>,23,<M>,24,<M>,25,<R>,26"));
    EXPECT_EQ(c[0], CQString("<L>,Anna,<L>,2,<L>,4,<M>,27,<M>,28,<M>,29,<M>,30,<M>,31,<M>,32,<M>,33,<M>,34,<M>,35,<M>,36,<R>,37"));
    EXPECT_EQ(Letzte().pfad, kPfade.pBestPunkte);
}

// A refused code makes the check false and prints the server's status just once.
TEST_F(InetTest, FalscherKontrollcodeIst403) {
    SchreibeHighScoreEinstellungen(server.Einstellungen() + "Kontrollcode=FALSCH\n");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(CQTamerixInet::PruefeVerbindung());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "status: 403\n");
}

// ---- failures --------------------------------------------------------------

enum class Stoerung { OhneHost, OhneHorcher, Modus };

struct FehlerFall {
    const char* name;
    Stoerung art;
    // Set on the server in every case; the two cases that never reach it leave it at Normal.
    HighScoreServer::Modus modus;
    int32_t status;
};

class InetFehler : public InetTest, public ::testing::WithParamInterface<FehlerFall> {};

// The client is set up for one of three situations: no host at all, a port on which nobody
// listens, or the fixture's server with a fault switched on. The last two use a limit of one
// second.
TEST_P(InetFehler, GibtDenStatusAufDerStandardAusgabe) {
    const FehlerFall& f = GetParam();
    server.SetzeModus(f.modus);
    if (f.art == Stoerung::OhneHost) SchreibeHighScoreEinstellungen("");
    if (f.art == Stoerung::OhneHorcher)
        SchreibeHighScoreEinstellungen("Host=127.0.0.1\nPort=" + std::to_string(FreierPort()) + "\nKontrollcode=" +
                                       HighScoreServer::kKontrollcode + "\nZeitlimit=1\n");
    if (f.art == Stoerung::Modus) server.StelleClientEin(1);
    testing::internal::CaptureStdout();
    // A silent server is given up after the limit of one second.
    auto ergebnis = std::async(std::launch::async, [] {
        CQString a, b;
        int32_t p = 0;
        return CQTamerixInet::HoleBestPunkte(a, 3, b, p);
    });
    ASSERT_EQ(ergebnis.wait_for(std::chrono::seconds(2)), std::future_status::ready);
    // The result is -1, distinct from the 0 of an empty answer. Only after get() is the call over,
    // so the captured output is read after it.
    EXPECT_EQ(ergebnis.get(), -1);
    const std::string aus = testing::internal::GetCapturedStdout();
    EXPECT_EQ(aus, "status: " + std::to_string(f.status) + "\n");
    // Neither the address nor the control code may turn up in the output, whatever went wrong.
    EXPECT_EQ(aus.find("127.0.0.1"), std::string::npos);
    EXPECT_EQ(aus.find(HighScoreServer::kKontrollcode), std::string::npos);
    // One request and no more also shows that the client does not try again after a failure.
    EXPECT_EQ(server.AnfragenZahl(), f.art == Stoerung::Modus ? 1 : 0);
}

// Without a connection the status is 1001. Where the server was reached but gave no usable answer,
// because it closed, kept silent or sent too much, it is 1000. An HTTP error is passed on with its
// own number.
INSTANTIATE_TEST_SUITE_P(
    Faelle, InetFehler,
    ::testing::Values(FehlerFall{"OhneHost", Stoerung::OhneHost, HighScoreServer::Modus::Normal, 1001},
                      FehlerFall{"NiemandHorcht", Stoerung::OhneHorcher, HighScoreServer::Modus::Normal, 1001},
                      FehlerFall{"Status404", Stoerung::Modus, HighScoreServer::Modus::Status404, 404},
                      FehlerFall{"Status500", Stoerung::Modus, HighScoreServer::Modus::Status500, 500},
                      FehlerFall{"AnnehmenUndSchliessen", Stoerung::Modus,
                                 HighScoreServer::Modus::AnnehmenUndSchliessen, 1000},
                      FehlerFall{"Schweigen", Stoerung::Modus, HighScoreServer::Modus::Schweigen, 1000},
                      FehlerFall{"Uebergross", Stoerung::Modus, HighScoreServer::Modus::Uebergross, 1000}),
    [](const auto& i) { return std::string(i.param.name); });

// ---- the settings file -----------------------------------------------------

struct EinstellungsFall {
    const char* name;
    const char* zeile;
    const char* host;
    int32_t port;
    int32_t zeitlimit;
    const char* logSchluessel;  // null: no log line
    const char* verborgen;      // never in the log
};

// Needs no server, since these cases only read a settings file. The log and the settings are
// reached through free and static functions and outlive the fixture, so TearDown deals with both
// before the base class has its turn. The test body has closed the log by then, so a second close
// has to be harmless.
class InetEinstellungen : public DatenOrdnerTest, public ::testing::WithParamInterface<EinstellungsFall> {
protected:
    void TearDown() override {
        LgSchliesse();
        CQTamerixInet::LeseEinstellungen("");
        DatenOrdnerTest::TearDown();
    }
};

TEST_P(InetEinstellungen, VerweigertOhneDenWert) {
    const EinstellungsFall& f = GetParam();
    // The log must be open before the settings are written, so that a complaint about the line
    // lands in it, and closed again before the file is read back.
    ASSERT_TRUE(LgOeffne("spiel.log"));
    SchreibeHighScoreEinstellungen(std::string(f.zeile) + "\n");
    LgSchliesse();
    const CQHighScoreEinstellungen& e = CQTamerixInet::GibEinstellungen();
    EXPECT_EQ(e.sHost, CQString(f.host));
    EXPECT_EQ(e.lPort, f.port);
    EXPECT_EQ(e.lZeitlimit, f.zeitlimit);
    const std::vector<uint8_t> b = LeseDatei("spiel.log");
    const std::string log(b.begin(), b.end());
    // Accepted lines leave the log empty. The return is also needed because the null key must not
    // reach find() below.
    if (!f.logSchluessel) {
        EXPECT_EQ(log, "");
        return;
    }
    // A refused line gives exactly one log line, which names the key but does not repeat the
    // value.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find(f.logSchluessel), std::string::npos) << log;
    EXPECT_EQ(log.find(f.verborgen), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, InetEinstellungen,
    ::testing::Values(EinstellungsFall{"HttpUndSchraegstrichFallen", "Host=http://hs.example.org/", "hs.example.org", 80,
                                       5, nullptr, ""},
                      EinstellungsFall{"HttpsVerweigert", "Host=https://hs.example.org", "", 80, 5, "Host", "example"},
                      EinstellungsFall{"HostMitPfadVerweigert", "Host=hs.example.org/x", "", 80, 5, "Host", "example"},
                      EinstellungsFall{"Port8080", "Port = 8080", "", 8080, 5, nullptr, ""},
                      EinstellungsFall{"Port0", "Port=0", "", 80, 5, "Port", "=0"},
                      EinstellungsFall{"Port70000", "Port=70000", "", 80, 5, "Port", "70000"},
                      EinstellungsFall{"PortX", "Port=x", "", 80, 5, "Port", "=x"},
                      EinstellungsFall{"Zeitlimit0", "Zeitlimit=0", "", 80, 5, "Zeitlimit", "=0"},
                      EinstellungsFall{"Zeitlimit61", "Zeitlimit=61", "", 80, 5, "Zeitlimit", "61"},
                      EinstellungsFall{"Zeitlimit60", "Zeitlimit=60", "", 80, 60, nullptr, ""},
                      EinstellungsFall{"OhneGleichheitszeichen", "geheimerhost", "", 80, 5, "line 1", "geheim"},
                      EinstellungsFall{"Kommentar", "; Host=x", "", 80, 5, nullptr, ""}),
    [](const auto& i) { return std::string(i.param.name); });

// A missing file is no error for the caller: every setting has its default, and the empty host is
// what later makes a request fail with status 1001.
TEST(InetEinstellungenDatei, FehltGibtDieVorgabenOhneHost) {
    CQTamerixInet::LeseEinstellungen("/nicht/da/HighScore.ini");
    EXPECT_EQ(CQTamerixInet::GibEinstellungen().sHost, CQString());
    EXPECT_EQ(CQTamerixInet::GibEinstellungen().lPort, 80);
    EXPECT_EQ(CQTamerixInet::GibEinstellungen().sKontrollcode, CQString());
    EXPECT_EQ(CQTamerixInet::GibEinstellungen().lZeitlimit, 5);
}

}  // namespace
