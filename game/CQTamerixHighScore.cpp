#include "game/CQTamerixHighScore.h"

#include "game/CQSpieler.h"
#include "game/CQTamerixInet.h"

namespace {

constexpr int32_t kDatumCode = 13;  // "%Y-%m-%d"

CQString HeutigesDatum() { return CQString::ZeitText(kDatumCode); }

CQTamerixHighScore::DatumQuelle& Datum() {
    static CQTamerixHighScore::DatumQuelle quelle = HeutigesDatum;
    return quelle;
}

// Sums wrap as 32-bit numbers.
int32_t Summe(const HighScoreSatz& satz, int32_t gruppe) {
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

void CQTamerixHighScore::SetzDatumQuelle(DatumQuelle quelle) { Datum() = quelle ? quelle : HeutigesDatum; }

int32_t CQTamerixHighScore::HoleLevelPunkte(const CQString& name, int32_t level, CQLevelErgebnis* ergebnisse) {
    HighScoreSatz satz;
    if (!CQTamerixInet::HoleSpielerDaten(name, satz)) return 0;
    ergebnisse[0].lPunkte = satz[FeldPunkte].ToLong();
    ergebnisse[0].lPunkteAlt = satz[FeldPunkteAlt].ToLong();
    for (int32_t k = 1; k <= 30; ++k) ergebnisse[k].lPunkte = satz[LevelFeld(k)].ToLong();
    const int32_t feld = LevelFeld(level);
    return feld < 0 ? 0 : satz[feld].ToLong();
}

bool CQTamerixHighScore::MeldeLevelPunkte(const CQString& name, const CQString& kennung, int32_t level,
                                          uint32_t punkte) {
    HighScoreSatz satz;
    const bool daten = CQTamerixInet::HoleSpielerDaten(name, satz) != 0;
    satz[FeldName] = name;
    satz[FeldPunkteAlt] = daten ? satz[FeldPunkte] : CQString("0");
    satz[FeldRechner] = kennung;
    satz[FeldDatum] = Datum()();
    const int32_t feld = LevelFeld(level);
    if (feld >= 0) satz[feld] = Zahl(static_cast<int32_t>(punkte));
    const int32_t summen[3] = {Summe(satz, 0), Summe(satz, 1), Summe(satz, 2)};
    satz[FeldPunkte01_10] = Zahl(summen[0]);
    satz[FeldPunkte11_20] = Zahl(summen[1]);
    satz[FeldPunkte21_30] = Zahl(summen[2]);
    satz[FeldPunkte] = Zahl(static_cast<int32_t>(static_cast<uint32_t>(summen[0]) + static_cast<uint32_t>(summen[1]) +
                                                 static_cast<uint32_t>(summen[2])));
    return CQTamerixInet::SetzeSpielerDaten(satz);
}

bool CQTamerixHighScore::IstNameVergeben(const CQString& name, const CQString& kennung) {
    HighScoreSatz satz;
    if (!CQTamerixInet::HoleSpielerDaten(name, satz)) return false;
    return satz[FeldRechner].GibText() != kennung.GibText();
}

CQString CQTamerixHighScore::FreierName(const CQString& name, const CQString& kennung, int32_t& zusatz) {
    zusatz = 0;
    if (!IstNameVergeben(name, kennung)) return name;
    for (int32_t n = 1; n <= MaxNamensZusaetze; ++n) {
        CQString versuch;
        versuch.Format("%s%d", name.CStr(), n);
        if (!IstNameVergeben(versuch, kennung)) {
            zusatz = n;
            return versuch;
        }
    }
    return name;
}
