#pragma once
// The six requests of the online high-score list: plain-HTTP form posts to
// the edition's four scripts, each blocking until the answer has come or the
// time limit of the settings has run out. A failed request writes
// "status: N" to standard output and nothing else anywhere.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/CQString.h"

// The player record on the server: 38 text fields in the order of their keys
// (CQTamerixInet::SatzSchluessel).
enum HighScoreFeld : int32_t {
    FeldName = 0,
    FeldRechner = 1,
    FeldPunkte = 2,
    FeldPunkteAlt = 3,
    FeldDatum = 4,
    FeldPunkte01_10 = 15,
    FeldPunkte11_20 = 26,
    FeldPunkte21_30 = 37,
    SatzFelder = 38,
};
using HighScoreSatz = std::array<CQString, SatzFelder>;

// The field of a level 1 ... 30 in the record; -1 for any other number.
int32_t LevelFeld(int32_t level);

// The settings of "./Ini/HighScore.ini". Without a host every request fails
// at once; no value is built in.
struct CQHighScoreEinstellungen {
    CQString sHost;
    CQString sLokalHost = "localhost";  // the piano build's web server
    int32_t lPort = 80;
    CQString sKontrollcode;
    int32_t lZeitlimit = 5;  // seconds for a whole request
};

class CQTamerixInet {
public:
    static const char* const SatzSchluessel[SatzFelder];

    // Reads the settings file, once at start; lines "KEY=value" for Host, LokalHost,
    // Port, Kontrollcode and Zeitlimit. A missing file gives the defaults; a
    // malformed line or a value out of range is refused with one log line
    // naming its key, and the default holds.
    static void LeseEinstellungen(const char* pfad);
    static const CQHighScoreEinstellungen& GibEinstellungen();
    // True when the settings name a server for this edition; without one
    // no request is tried.
    static bool HatServer();

    // True when the record script answers with a status from 200 to 299.
    static bool PruefeVerbindung();
    // Stores the record on the server; true on a status from 200 to 299.
    // Within zeitlimitMs when that is above 0 (at most the settings' limit).
    static bool SetzeSpielerDaten(const HighScoreSatz& satz, int32_t zeitlimitMs = 0);
    // 1 when the server holds a record of the name: fields 2 to 38 into
    // satz (the name field is not touched); else 0, satz untouched.
    static int32_t HoleSpielerDaten(const CQString& name, HighScoreSatz& satz);
    // What came of the request: a status from 200 to 299, and an answer of
    // the record's exact shape (IstSatzForm).
    struct SatzAntwort {
        bool bAngekommen = false;
        bool bForm = false;
    };
    // The same within zeitlimitMs (at most the settings' limit).
    static int32_t HoleSpielerDaten(const CQString& name, HighScoreSatz& satz, int32_t zeitlimitMs,
                                    SatzAntwort& wie);
    // The best total of the list with its holder and, for level 1 ... 30,
    // the best points of that level with their holder; level 0 asks the
    // table. -1 when the request failed. Within zeitlimitMs when that is
    // above 0 (at most the settings' limit).
    static int32_t HoleBestPunkte(CQString& besterName, int32_t level, CQString& levelName,
                                  int32_t& levelPunkte, int32_t zeitlimitMs = 0);
    // Appends the lines of places 1 up to anzahl - 1 and the player's own
    // line, wherever it stands; 1 when rows came back, else 0. Within
    // zeitlimitMs when that is above 0 (at most the settings' limit).
    static int32_t HoleHighScoreTabelle(std::vector<CQString>& zeilen, int32_t anzahl,
                                        const CQString& name, int32_t zeitlimitMs = 0);
    // Appends one table-cell line per record to each of the lists of levels
    // 1-10, 11-20 and 21-30; 1 when records came back, else 0.
    static int32_t HoleBestPunkteListen(std::vector<CQString>& liste01_10,
                                        std::vector<CQString>& liste11_20,
                                        std::vector<CQString>& liste21_30);
};

// True when the answer is one whole record: 38 fields, no more and no
// fewer, and every field but name, computer and date empty or a decimal
// number (an optional "-" and up to ten digits). A line end after the last
// field is allowed.
bool IstSatzForm(const std::string& antwort);

// The application/x-www-form-urlencoded form of a value: ASCII letters,
// digits and "*-._" stay, a blank becomes "+", every other byte "%XX".
std::string FormularKodiert(const std::string& wert);
