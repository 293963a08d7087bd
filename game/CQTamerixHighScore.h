#pragma once
// The online high-score list as the game uses it for one player: the
// player's level points from the server, the report of a solved level, and
// whether another computer already uses a name. Every operation makes its
// own requests through CQTamerixInet.

#include <cstdint>

#include "base/CQString.h"

class CQUhr;
struct CQLevelErgebnis;

// The settings' time limit of one request, shared by the requests of one
// step (the name search, the fetch of a level start), on the clock of
// CQTamerixHighScore::SetzUhr from its construction on.
class CQHighScoreFrist {
public:
    CQHighScoreFrist();
    // Whole milliseconds left for the next request; 0 once less than one is
    // left.
    int32_t Rest() const;
    bool IstUm() const { return Rest() == 0; }

private:
    double dEnde = 0.0;
};

class CQTamerixHighScore {
public:
    virtual ~CQTamerixHighScore() = default;

    // Every suffix is one request to the server; a server that calls every
    // name taken must not hold the game.
    static constexpr int32_t MaxNamensZusaetze = 99;

    // The server's points of the level 1 ... 30; the server record's
    // total, previous total and all thirty level points go into the 31
    // records. 0 and nothing written when the server has no record of the
    // name or the request fails; 0 for any other level number. Within
    // zeitlimitMs when that is above 0 (at most the settings' limit).
    static int32_t HoleLevelPunkte(const CQString& name, int32_t level, CQLevelErgebnis* ergebnisse,
                                   int32_t zeitlimitMs = 0);
    // Sends the server's record of the name with these points for the level
    // (lower ones too), today's date, this computer and the sums
    // recomputed; true when the server took it. With frist both requests
    // share its time: none left after the record came, nothing is sent.
    static bool MeldeLevelPunkte(const CQString& name, const CQString& kennung, int32_t level, uint32_t punkte,
                                 const CQHighScoreFrist* frist = nullptr);
    // True when the server holds the name with a computer other than
    // kennung; false without a record or when the request fails.
    static bool IstNameVergeben(const CQString& name, const CQString& kennung);

    // The name when it is free; else name1, name2 ... the first free one,
    // with zusatz its number. After MaxNamensZusaetze taken suffixes the
    // typed name, as for a failed request; zusatz is then 0. The whole
    // search has the settings' time limit of one request; when that runs
    // out first, the typed name with zusatz 0, and aufgegeben is set.
    static CQString FreierName(const CQString& name, const CQString& kennung, int32_t& zusatz,
                               bool* aufgegeben = nullptr);
    // The clock of the time limits that requests share (CQHighScoreFrist);
    // null: the system clock.
    static void SetzUhr(CQUhr* uhr);

    // Where the report's date ("%Y-%m-%d") comes from; null: today's local
    // date.
    using DatumQuelle = CQString (*)();
    static void SetzDatumQuelle(DatumQuelle quelle);
};
