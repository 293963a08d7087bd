#include "game/CQSpieler.h"

#include <cmath>
#include <cstddef>
#include <type_traits>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQEdition.h"
#include "base/CQFeldStrom.h"
#include "base/CQPunkt.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaBoj.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "game/CQTamerixHighScore.h"
#include "game/CQTamerixInet.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelSpiel.h"
#include "ui/CQInfo.h"

namespace {

const char* const kEigenschaftNamen[CQSpieler::LernEigenschaften] = {
    "DENKEN",     "WISSEN",  "ALLGEMEIN",    "MATHE",      "GEOMETRIE", "PHYSIK",
    "CHEMIE",     "BIOLOGIE", "ASTRONOMIE",  "TECHNIK",    "ORGANISATION", "DIPLOMATIE",
    "REAGIEREN",  "ERFOLG",  "VERSAGEN",     "ERFAHRUNG",  "GESUNDHEIT", "GESAMT"};

// Speech bubble of the countdown.
constexpr int32_t kBlasenArt = 100004;
constexpr int32_t kWarnZeit = 750;        // frames left: the 30-second warning
constexpr int32_t kWarnDauer = 150;       // frames
constexpr int32_t kZaehlBeginn = 250;     // frames left: counting down seconds
constexpr int32_t kZaehlDauer = 50;       // frames
constexpr int32_t kFramesJeSekunde = 25;

// Fill of a tank in percent; a missing or empty tank counts as 0.
double FuellProzent(const CQAreaMblTank* tank) {
    if (!tank) return 0.0;
    const double kapazitaet = tank->GibKapazitaet();
    return kapazitaet > 0.0 ? tank->GibInhalt() / kapazitaet * 100.0 : 0.0;
}

// The text with its first "%d" replaced by the number; a language file's
// text is never used as a format, so a stray "%s" cannot read past it.
CQString MitZahl(const CQString& text, int32_t zahl) {
    const std::string t = text.CStr();
    const std::size_t stelle = t.find("%d");
    if (stelle == std::string::npos) return text;
    return CQString((t.substr(0, stelle) + std::to_string(zahl) + t.substr(stelle + 2)).c_str());
}

// A fixed list stored with its count: written whole; read up to the stored
// count, a record the stream did not deliver whole or one past the list
// dropped, so the fields after it stay in step.
template <class F, class T, std::size_t N>
void GezaehlteRecords(F& f, int32_t anzahl, T (&liste)[N]) {
    using Record = std::remove_const_t<T>;
    if constexpr (IstLeser<F>) {
        for (int32_t i = 0; i < anzahl && !f.is.Fail(); ++i) {
            const bool drin = static_cast<std::size_t>(i) < N;
            Record record = drin ? liste[i] : Record{};
            Record::Felder(record, f);
            if (!f.is.Fail() && drin) liste[i] = record;
        }
    } else {
        for (const Record& record : liste) Record::Felder(record, f);
    }
}

void LoescheTabelle(CQSpieler::Tabelle*& tabelle) {
    delete tabelle;
    tabelle = nullptr;
}

// Set while the world is built; see CQSpieler::SetzPruefungAufschieben.
bool& PruefungAufschieben() {
    static bool aufschieben = false;
    return aufschieben;
}

// The reachability test that was left for later; a fetch asked for
// meanwhile is the caller's to make.
void PruefeJetzt(CQSpieler& spieler) {
    spieler.bPruefungOffen = 0;
    spieler.bOnline = CQTamerixInet::PruefeVerbindung();
    // Without a server named the game plays offline as set up, unannounced.
    spieler.bOfflineUngesagt = !spieler.bOnline && CQTamerixInet::HatServer();
}

}  // namespace

CQSpieler::CQSpieler() { Initialisiere(); }

CQSpieler::CQSpieler(CQTamerixWelt* welt, const CQString& anrede, const CQString& name) {
    Initialisiere();
    pWelt = welt;
    strAnrede = anrede;
    strName = name;
}

CQSpieler::~CQSpieler() {
    pWelt = nullptr;
    delete pHighScore;
    pHighScore = nullptr;
    SetzLevel(nullptr);
    LoescheHighScoreTabellen();
}

void CQSpieler::SetzPruefungAufschieben(bool aufschieben) { PruefungAufschieben() = aufschieben; }

void CQSpieler::Initialisiere() {
    KlassenName = "CQSpieler";
    // A profile of the trial read of a save is thrown away: no request.
    const bool pruefen = GibEdition().MitOnlineProfil() && !LaeuftLadePruefung();
    bPruefungOffen = pruefen && PruefungAufschieben();
    bDatenOffen = KeineDaten;
    bOnline = pruefen && !bPruefungOffen && CQTamerixInet::PruefeVerbindung();
    // Without a server named the game plays offline as set up, unannounced.
    bOfflineUngesagt = pruefen && !bPruefungOffen && !bOnline && CQTamerixInet::HatServer();
    LoescheErgebnisse();
    for (int32_t i = 0; i < LernEigenschaften; ++i) {
        aEigenschaften[i].strName = kEigenschaftNamen[i];
        aEigenschaftenGesehen[i].strName = kEigenschaftNamen[i];
    }
}

template <class S, class F>
void CQSpieler::Felder(S& s, F&& f) {
    int32_t anzahl = LernEigenschaften;
    f(anzahl);
    GezaehlteRecords(f, anzahl, s.aEigenschaften);
    GezaehlteRecords(f, anzahl, s.aEigenschaftenGesehen);
    f(s.strAnrede);
    f(s.strName);
    f(s.strBesterName);
    f(s.strLevelBesterName);
    f(s.lBonus);
    f(s.lLevelBestPunkte);
    f(s.lReserve);
    f(s.lLevelMax);
    f(s.lPunkte);
    f(s.lBestPunkte);
    f(s.lPunkte01_10);
    f(s.lPunkte11_20);
    f(s.lPunkte21_30);
    int32_t rekorde = LevelRekorde;
    f(rekorde);
    GezaehlteRecords(f, rekorde, s.aErgebnisse);
    f(s.bEigenschaftenZeigen);
    f.Objekt(s.pLevel);
}

void CQSpieler::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQSpieler::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}

void CQSpieler::SetzWelt(CQTamerixWelt* welt) {
    pWelt = welt;
    // A container read from a save comes without its world.
    if (pLevel) pLevel->Welt = welt;
}

void CQSpieler::SetzLevel(CQLevelSpiel* level) {
    if (level == pLevel) return;
    delete pLevel;
    pLevel = level;
}

void CQSpieler::LoescheErgebnisse() {
    lBonus = 0;
    lPunkte01_10 = 0;
    lPunkte11_20 = 0;
    lPunkte21_30 = 0;
    // Groups 2 and 3 build on the results of the groups before them.
    if (pWelt && pWelt->lLevelGruppe != 1 && pWelt->lLevelGruppe != -1) return;
    lPunkte = LevelPunkteStart;
    for (CQLevelErgebnis& e : aErgebnisse) e = CQLevelErgebnis{};
    aErgebnisse[0].strName = "GESAMT";
    for (int32_t i = 1; i < LevelRekorde; ++i) aErgebnisse[i].strName = "LEER";
}

void CQSpieler::LoescheGruppe(int32_t gruppe) {
    if (!pWelt) return;
    lBonus = 0;
    int32_t erster = 0;
    if (gruppe == 1) {
        lPunkte01_10 = 0;
        lPunkte11_20 = 0;
        lPunkte21_30 = 0;
        erster = 1;
    } else if (gruppe == 2) {
        lPunkte11_20 = 0;
        lPunkte21_30 = 0;
        erster = 11;
    } else if (gruppe == 3) {
        lPunkte21_30 = 0;
        erster = 21;
    }
    if (erster > 0) {
        for (int32_t i = erster; i < LevelRekorde; ++i) {
            aErgebnisse[i] = CQLevelErgebnis{};
            aErgebnisse[i].strName = "LEER";
        }
    }
    int32_t summe = 0;
    for (int32_t i = 1; i < LevelRekorde; ++i) summe = Plus32(summe, aErgebnisse[i].lPunkte);
    aErgebnisse[0].lPunkte = summe;
    lPunkte = summe;
}

void CQSpieler::LoescheHighScoreTabellen() {
    LoescheTabelle(pTabelle01_10);
    LoescheTabelle(pTabelle11_20);
    LoescheTabelle(pTabelle21_30);
}

void CQSpieler::BewerteLernErgebnis(int32_t eigenschaft, int32_t punkte) {
    // Negative indices are refused as well: they would address outside.
    if (eigenschaft < 0 || eigenschaft >= LernEigenschaften) return;
    // Geometric mean of old value and score, cut toward zero; the product
    // in 64 bits and a negative one as 0, so odd scores cannot overflow or
    // take the root of a negative number.
    auto Mittel = [](int32_t a, int32_t b) {
        const int64_t produkt = static_cast<int64_t>(a) * b;
        return produkt > 0 ? ZuInt32(std::sqrt(static_cast<double>(produkt))) : 0;
    };
    CQEigenschaft& e = aEigenschaften[eigenschaft];
    e.lWert = Mittel(e.lWert, punkte);
    e.lAnzahl = Plus32(e.lAnzahl, 1);
    CQEigenschaft& folge = aEigenschaften[punkte >= 26 ? EigenschaftErfolg : EigenschaftVersagen];
    folge.lWert = Mittel(punkte, folge.lWert);
    folge.lAnzahl = Plus32(folge.lAnzahl, 1);
    CQEigenschaft& erfahrung = aEigenschaften[EigenschaftErfahrung];
    erfahrung.lWert = Mittel(aEigenschaften[EigenschaftGesamt].lWert, erfahrung.lWert);
    erfahrung.lAnzahl = Plus32(erfahrung.lAnzahl, 1);
    BerechneGesamt();
}

int32_t CQSpieler::BerechneGesamt() {
    double gewichte = 0.0;
    double produkt = 0.0;
    for (const CQEigenschaft& e : aEigenschaften) {
        const double g = std::min(1.0 + e.lAnzahl / 100.0, 2.0);
        gewichte += g;
        const double p = std::pow(static_cast<double>(e.lWert), g);
        produkt = produkt < 0.001 ? p : produkt * p;
    }
    int32_t wert = 0;
    if (produkt > 0.0) wert = std::min(Plus32(ZuInt32(std::pow(produkt, 1.0 / gewichte)), 1), 100);
    CQEigenschaft& gesamt = aEigenschaften[EigenschaftGesamt];
    gesamt.lWert = wert;
    gesamt.lAnzahl = Plus32(gesamt.lAnzahl, 1);
    return wert;
}

int32_t CQSpieler::GibLernErgebnis(int32_t eigenschaft) const {
    return eigenschaft >= 0 && eigenschaft < LernEigenschaften ? aEigenschaften[eigenschaft].lWert : 0;
}

int32_t CQSpieler::GibLernZahl(int32_t eigenschaft) const {
    return eigenschaft >= 0 && eigenschaft < LernEigenschaften ? aEigenschaften[eigenschaft].lAnzahl : 0;
}

void CQSpieler::AktualisiereLevelPunkte(const CQAreaMbl* mbl, int32_t level) {
    if (level > lLevelMax) lLevelMax = level;
    if (!mbl) return;
    CQTamerixArea* area = mbl->HolArea();
    const int32_t f = area ? static_cast<int32_t>(area->GibFrameZahl()) : 0;
    // The path sum of a damaged save lies far outside int.
    const int32_t w = ZuInt32(mbl->GibWegSumme());
    const double t = FuellProzent(mbl->GibKraftWerk()) + FuellProzent(mbl->GibTreibWerk());

    // Without a time limit the time left is a stale value: no bubbles.
    if (pWelt && pWelt->lSpielZeit != 0 && area && area->HolAreaObj()) {
        const int32_t m = pWelt->lSpielZeit2;
        const bool warnung = m == kWarnZeit;
        const bool zaehlen = m <= kZaehlBeginn && m >= 0 && m % kFramesJeSekunde == 0;
        if ((warnung || zaehlen) && m != lBlasenZeit) {
            CQAreaBoj* boje = area->HolAreaObj()->AddBoje(mbl->GibPosition(), kBlasenArt,
                                                          warnung ? kWarnDauer : kZaehlDauer);
            if (boje && warnung) {
                boje->SetzeZeile(0, pWelt->HolText(CQString("00087"), CQString()));
                boje->SetzeZeile(1, MitZahl(pWelt->HolText(CQString("00088"), CQString()), 30));
            } else if (boje) {
                CQString zahl;
                zahl.Format("%d", m / kFramesJeSekunde);
                boje->SetzeZeile(0, zahl);
            }
        }
        lBlasenZeit = m;
    }

    if (!pLevel) return;
    if (GibEdition().NurBonusPunkte()) {
        pLevel->PunktSumme = lBonus;
        lPunkte = lBonus;
        return;
    }
    if (f < 0) {
        pLevel->PunktSumme = 0;
        return;
    }
    pLevel->ZeitPunkte = ZuInt32(-f * 0.05);
    pLevel->WegePunkte = ZuInt32(-static_cast<double>(w) * 0.025);
    // A damaged save's tank reference lies far outside int.
    pLevel->TankPunkte = pLevel->TankReferenz > 0.0 ? ZuInt32((t - pLevel->TankReferenz) * 30.0) : 0;
    const int64_t summe = static_cast<int64_t>(pLevel->BasisPunkte) + lBonus + pLevel->WegePunkte +
                          pLevel->ZeitPunkte + pLevel->TankPunkte;
    const int32_t punkte = summe < 2 ? 1 : static_cast<int32_t>(std::min<int64_t>(summe, INT32_MAX));
    pLevel->PunktSumme = punkte;
    lPunkte = punkte;
}

void CQSpieler::HoleOnlineDaten() {
    if (!pWelt || !pWelt->bSpielGestartet) return;
    if (bPruefungOffen && !bOnline) {
        bDatenOffen = OnlineDaten;
        return;
    }
    lLevelBestPunkte = 0;
    strBesterName.Empty();
    strLevelBesterName.Empty();
    int32_t best = 0;
    const CQHighScoreFrist frist;
    if (bOnline) {
        best = CQTamerixInet::HoleBestPunkte(strBesterName, pWelt->lLevelNummer, strLevelBesterName,
                                             lLevelBestPunkte, frist.Rest());
        // The server did not answer: offline until the next profile.
        if (best < 0) {
            bOnline = 0;
            best = 0;
        }
    }
    lBestPunkte = best;
    if (bOnline) {
        SynchronisiereErgebnisse(&frist);
    } else {
        bOfflineUngesagt = 0;
        pWelt->ZeigKeinInternet();
    }
}

void CQSpieler::HoleLevelStartDaten() {
    // A level start before the world's first frames were shown: its own
    // frames come first, then the test and this fetch. A plain fetch asked
    // for meanwhile covers this one.
    if (bPruefungOffen) {
        if (bDatenOffen == KeineDaten) bDatenOffen = LevelStartDaten;
        return;
    }
    if (bOnline || bOfflineUngesagt) HoleOnlineDaten();
}

void CQSpieler::HolePruefungNach() {
    if (!bPruefungOffen) return;
    PruefeJetzt(*this);
    const uint8_t offen = bDatenOffen;
    bDatenOffen = KeineDaten;
    if (offen == LevelStartDaten) {
        HoleLevelStartDaten();
    } else if (offen == OnlineDaten) {
        HoleOnlineDaten();
    } else if (bOfflineUngesagt && pWelt) {
        // Told now, and by the next level start again, whose log is new.
        pWelt->ZeigKeinInternet();
        bOfflineUngesagt = 1;
    }
}

bool CQSpieler::SynchronisiereErgebnisse(const CQHighScoreFrist* frist) {
    if (!bOnline || !pWelt) return false;
    const int32_t level = pWelt->lLevelNummer;
    if (level >= 0 && level < LevelRekorde) aErgebnisse[level].strName = pWelt->sLevelName;
    // What the best points left of the time; none left, no request.
    const int32_t rest = frist ? frist->Rest() : 0;
    if (frist && rest == 0) return false;
    if (CQTamerixHighScore::HoleLevelPunkte(pWelt->sSpielerName, level, aErgebnisse, rest) == 0) return false;
    int32_t* summen[3] = {&lPunkte01_10, &lPunkte11_20, &lPunkte21_30};
    for (int32_t g = 0; g < 3; ++g) {
        uint32_t summe = 0;
        for (int32_t k = 10 * g + 1; k <= 10 * g + 10; ++k) summe += static_cast<uint32_t>(aErgebnisse[k].lPunkte);
        *summen[g] = static_cast<int32_t>(summe);
    }
    if (pWelt->HolInfo()) pWelt->HolInfo()->NeueMeldung(pWelt->HolText(CQString("00078"), CQString()));
    return true;
}

int32_t CQSpieler::GibGeloest(int32_t nummer) const {
    return nummer >= 1 && nummer < LevelRekorde ? aErgebnisse[nummer].lMal : 0;
}
