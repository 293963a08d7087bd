/*
 * Turns one player's server record into local level points, into an updated report or into an
 * answer about a name. Each operation fetches the record as a HighScoreSatz through CQTamerixInet
 * and works on its fields; a report sends the whole record back with recomputed sums. Steps with
 * several requests share one CQHighScoreFrist, whose remaining time is passed to each request. The
 * clock and the date source are process-wide settings that can be exchanged.
 */
#include "game/CQTamerixHighScore.h"

#include "base/Geometrie.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixInet.h"
#include "platform/Log.h"
#include "platform/Uhr.h"

namespace {

constexpr int32_t kDatumCode = 13;  // "%Y-%m-%d"

CQString HeutigesDatum() { return CQString::ZeitText(kDatumCode); }

// Returns a reference to the stored pointer, so that SetzUhr can replace it. The clock is not
// owned and has to outlive its use here.
CQUhr*& FristUhr() {
    static CQUhr* uhr = &SystemUhr();
    return uhr;
}

CQTamerixHighScore::DatumQuelle& Datum() {
    static CQTamerixHighScore::DatumQuelle quelle = HeutigesDatum;
    return quelle;
}

// Sums wrap as 32-bit numbers.
int32_t Summe(const HighScoreSatz& satz, int32_t gruppe) {
    // Added unsigned because signed overflow would be undefined. The group counts from 0: group 1
    // adds levels 11 to 20.
    uint32_t summe = 0;
    for (int32_t l = 1; l <= 10; ++l) summe += static_cast<uint32_t>(satz[LevelFeld(10 * gruppe + l)].ToLong());
    return static_cast<int32_t>(summe);
}

CQString Zahl(int32_t n) {
    CQString text;
    text.Format("%d", n);
    return text;
}

}  // namespace

// Only the end time is stored. The limit is converted from seconds to milliseconds, so a setting
// of 5 ends 5000 after the current reading.
CQHighScoreFrist::CQHighScoreFrist()
    : dEnde(FristUhr()->Lies() + CQTamerixInet::GibEinstellungen().lZeitlimit * 1000.0) {}

int32_t CQHighScoreFrist::Rest() const {
    const double rest = dEnde - FristUhr()->Lies();
    return rest < 1.0 ? 0 : ZuInt32(rest);
}

// A CQHighScoreFrist reads the clock again on each query, so exchanging it while one is alive
// would compare times of two clocks.
void CQTamerixHighScore::SetzUhr(CQUhr* uhr) { FristUhr() = uhr ? uhr : &SystemUhr(); }

void CQTamerixHighScore::SetzDatumQuelle(DatumQuelle quelle) { Datum() = quelle ? quelle : HeutigesDatum; }

int32_t CQTamerixHighScore::HoleLevelPunkte(const CQString& name, int32_t level, CQLevelErgebnis* ergebnisse,
                                            int32_t zeitlimitMs) {
    HighScoreSatz satz;
    CQTamerixInet::SatzAntwort wie;
    if (!CQTamerixInet::HoleSpielerDaten(name, satz, zeitlimitMs, wie)) return 0;
    // Garbage, a portal's page or a record with a stray comma is not the
    // server's points: the local ones stay.
    if (!wie.bForm) {
        LgZeile("HighScore: the answer to the player record is no record, the local points stay");
        return 0;
    }
    // Writing starts only after both checks, so a failed fetch leaves the local records as they
    // were. Only the point fields change; names and counts stay.
    ergebnisse[0].lPunkte = satz[FeldPunkte].ToLong();
    ergebnisse[0].lPunkteAlt = satz[FeldPunkteAlt].ToLong();
    for (int32_t k = 1; k <= 30; ++k) ergebnisse[k].lPunkte = satz[LevelFeld(k)].ToLong();
    // An unknown level number affects only the return value; the records are already filled by
    // then.
    const int32_t feld = LevelFeld(level);
    return feld < 0 ? 0 : satz[feld].ToLong();
}

bool CQTamerixHighScore::MeldeLevelPunkte(const CQString& name, const CQString& kennung, int32_t level,
                                          uint32_t punkte, const CQHighScoreFrist* frist) {
    HighScoreSatz satz;
    CQTamerixInet::SatzAntwort wie;
    if (frist && frist->IstUm()) return false;
    const bool daten = CQTamerixInet::HoleSpielerDaten(name, satz, frist ? frist->Rest() : 0, wie) != 0;
    // The record's request took all the time: nothing is sent.
    if (frist && frist->IstUm()) return false;
    satz[FeldName] = name;
    // Has to happen before FeldPunkte is recomputed below, or the new total would be stored as the
    // previous one.
    satz[FeldPunkteAlt] = daten ? satz[FeldPunkte] : CQString("0");
    satz[FeldRechner] = kennung;
    satz[FeldDatum] = Datum()();
    const int32_t feld = LevelFeld(level);
    if (feld >= 0) satz[feld] = Zahl(static_cast<int32_t>(punkte));
    // The sums are taken after the new level points are entered, so they include them.
    const int32_t summen[3] = {Summe(satz, 0), Summe(satz, 1), Summe(satz, 2)};
    satz[FeldPunkte01_10] = Zahl(summen[0]);
    satz[FeldPunkte11_20] = Zahl(summen[1]);
    satz[FeldPunkte21_30] = Zahl(summen[2]);
    satz[FeldPunkte] = Zahl(static_cast<int32_t>(static_cast<uint32_t>(summen[0]) + static_cast<uint32_t>(summen[1]) +
                                                 static_cast<uint32_t>(summen[2])));
    return CQTamerixInet::SetzeSpielerDaten(satz, frist ? frist->Rest() : 0);
}

bool CQTamerixHighScore::IstNameVergeben(const CQString& name, const CQString& kennung) {
    HighScoreSatz satz;
    if (!CQTamerixInet::HoleSpielerDaten(name, satz)) return false;
    return satz[FeldRechner].GibText() != kennung.GibText();
}

// Tries the name, then name1, name2 and so on. If "abc" and "abc1" belong to other computers and
// "abc2" has no record, the result is "abc2" with zusatz 2.
CQString CQTamerixHighScore::FreierName(const CQString& name, const CQString& kennung, int32_t& zusatz,
                                        bool* aufgegeben) {
    zusatz = 0;
    if (aufgegeben) *aufgegeben = false;
    // The whole search has the time of one request: a server that calls
    // every name taken, slowly, must not hold the frame a hundred times over.
    const CQHighScoreFrist frist;
    CQString versuch = name;
    for (int32_t n = 0; n <= MaxNamensZusaetze; ++n) {
        const int32_t rest = frist.Rest();
        if (rest == 0) break;
        if (n > 0) versuch.Format("%s%d", name.CStr(), n);
        HighScoreSatz satz;
        CQTamerixInet::SatzAntwort wie;
        const bool da = CQTamerixInet::HoleSpielerDaten(versuch, satz, rest, wie) != 0;
        // A request cut short by the budget says nothing about the name.
        if (!wie.bAngekommen && frist.IstUm()) break;
        // A record from this same computer counts as free, so players keep their own name.
        if (!da || satz[FeldRechner].GibText() == kennung.GibText()) {
            zusatz = n;
            return versuch;
        }
        // All suffixes are taken: aufgegeben stays false, which tells this case from running out
        // of time.
        if (n == MaxNamensZusaetze) return name;
    }
    // Reached only through the two breaks, that is, when the shared time is used up.
    if (aufgegeben) *aufgegeben = true;
    return name;
}
