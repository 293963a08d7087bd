#include "levels/CQLevelFertig.h"

#include <algorithm>
#include <cstdlib>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTamerixSpielFeld.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQEdition.h"
#include "base/CQFeldStrom.h"
#include "base/CQString.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"
#include "ui/CQBefehle.h"
#include "ui/CQInfo.h"

namespace {

using Obj = CQTamerixAreaObj;

// The whole-number value at the start of the text (blanks and a sign
// allowed); 0 when it does not start with a number. Never overflows.
int32_t GanzZahl(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativ = text[i++] == '-';
    int64_t wert = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        wert = wert * 10 + (text[i] - '0');
        if (wert > 2147483647LL) wert = 2147483647LL;
    }
    return static_cast<int32_t>(negativ ? -wert : wert);
}

std::string Getrimmt(const std::string& text) {
    const char* leer = " \t\r\n";
    const size_t a = text.find_first_not_of(leer);
    if (a == std::string::npos) return std::string();
    const size_t e = text.find_last_not_of(leer);
    return text.substr(a, e - a + 1);
}

void BonusAendern(CQTamerixArea* area, int32_t punkte) {
    CQTamerixWelt* welt = area ? area->HolWelt() : nullptr;
    CQSpieler* spieler = welt ? welt->HolSpieler() : nullptr;
    if (spieler) spieler->AddBonus(punkte);
}

// The registry's switch of a collision code 34 ... 43: the hit indicators
// of the player's craft (any, asteroid, planet, gravitator, craft), then
// those of the other craft, raised by the pair walk of this frame.
int32_t KollisionsSchalter(int32_t code) {
    constexpr int32_t kIndikator[] = {0, 3, 2, 1, 4, 5, 8, 7, 6, 9};
    return CQTamerixAreaObj::SchTrefferErster + kIndikator[code - 34];
}

}  // namespace

CQLvlFtg::CQLvlFtg() {
    KlassenName = "CQLvlFtg";
}

CQLvlFtg::CQLvlFtg(int32_t code, int32_t objektNr, int32_t anzahl) : CQLvlFtg() {
    Code = code;
    ObjektNr = objektNr;
    Anzahl = anzahl;
}

template <class S, class F>
void CQLvlFtg::Felder(S& s, F&& f) {
    f(s.ObjektNr);
    f(s.Code);
    f(s.Anzahl);
}

void CQLvlFtg::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQLvlFtg::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}

CQLevelFertig::CQLevelFertig() {
    KlassenName = "CQLevelFertig";
    pBedingungen = new std::list<CQLvlFtg*>();
}

CQLevelFertig::CQLevelFertig(CQTamerixFeld* feld) : CQLevelFertig() {
    pFeld = feld;
}

CQLevelFertig::~CQLevelFertig() {
    pFeld = nullptr;
    Leere();
}

void CQLevelFertig::Leere() {
    if (!pBedingungen) return;
    for (CQLvlFtg* b : *pBedingungen) delete b;
    delete pBedingungen;
    pBedingungen = nullptr;
}

const std::list<CQLvlFtg*>& CQLevelFertig::GibBedingungen() const {
    static const std::list<CQLvlFtg*> leer;
    return pBedingungen ? *pBedingungen : leer;
}

void CQLevelFertig::AddBedingung(int32_t code, int32_t objektNr, int32_t anzahl) {
    if (!pBedingungen) return;
    pBedingungen->push_front(new CQLvlFtg(code, objektNr, anzahl));
}

void CQLevelFertig::AddTreibWerkTanken(int32_t prozent) {
    if (prozent == 50) {
        AddBedingung(56);
        ZielTreibWerk = 50;
    } else {
        AddBedingung(54);
        ZielTreibWerk = 100;
    }
}

void CQLevelFertig::AddKraftWerkTanken(int32_t prozent) {
    if (prozent == 50) {
        AddBedingung(57);
        ZielKraftWerk = 50;
    } else {
        AddBedingung(55);
        ZielKraftWerk = 100;
    }
}

void CQLevelFertig::LeseText(const std::string& text) {
    std::string rest = Getrimmt(text);
    while (!rest.empty()) {
        const size_t komma = rest.find(',');
        std::string eintrag = Getrimmt(rest.substr(0, komma));
        rest = komma == std::string::npos ? std::string() : Getrimmt(rest.substr(komma + 1));
        if (eintrag.empty()) continue;
        const int32_t code = GanzZahl(eintrag);
        const size_t doppel = eintrag.find(':');
        const int32_t wert =
            doppel != std::string::npos && doppel > 0 ? GanzZahl(eintrag.substr(doppel + 1)) : 0;
        if (code == 9) {
            AddBedingung(code, wert, 0);
        } else if (code >= 15 && code <= 20) {
            AddBedingung(code, 0, wert);
        } else if ((code >= 1 && code <= 53) || code == 58 || code == 60 || code == 61 ||
                   code == 62) {
            AddBedingung(code);
        } else if (code == 54) {
            AddTreibWerkTanken(100);
        } else if (code == 56) {
            AddTreibWerkTanken(50);
        } else if (code == 55) {
            AddKraftWerkTanken(100);
        } else if (code == 57) {
            AddKraftWerkTanken(50);
        }
    }
}

CQTamerixArea* CQLevelFertig::HolArea() const {
    return dynamic_cast<CQTamerixArea*>(pFeld);
}

bool CQLevelFertig::Teste(const CQLvlFtg& b, bool& endet, bool& erfolg) {
    endet = true;
    erfolg = true;
    CQTamerixArea* area = HolArea();
    CQTamerixAreaObj* o = area ? area->HolAreaObj() : nullptr;
    if (!o) return false;
    const int32_t code = b.GibCode();
    // Visible: drawn by the last housekeeping.
    const int32_t sichtbar = o->GibGezeichnetArt(0) + o->GibGezeichnetArt(1) +
                             o->GibGezeichnetArt(2) + o->GibGezeichnetArt(3) +
                             o->GibGezeichnetMbl();
    if (code >= 15 && code <= 20) {
        // In 64 bits: the stored count may be the lowest 32-bit value.
        const int64_t grenze = std::abs(int64_t{b.GibAnzahl()});
        erfolg = b.GibAnzahl() >= 0;
        int32_t zahl = 0;
        switch (code) {
            case 15: zahl = o->GibObjektZahl() - o->GibKuglZahl(); break;
            case 16: zahl = sichtbar; break;
            case 17: zahl = o->GibGravZahl(); break;
            case 18: zahl = o->GibPlanZahl(); break;
            case 19: zahl = o->GibAstrZahl(); break;
            default: zahl = o->GibMobiKlammerZahl(); break;
        }
        return zahl < grenze;
    }
    if (code >= 34 && code <= 49) erfolg = false;
    if (code == 52 || code == 58) erfolg = false;
    const uint32_t frame = area->HolWelt() ? area->HolWelt()->GibFrameZahl() : 0;
    switch (code) {
        case 1: return o->GibObjektZahl() < 1;
        case 2:
            return o->GibAstrZahl() + o->GibPlanZahl() + o->GibGravZahl() + o->GibMegaZahl() < 1;
        case 3:
        case 8: return o->GibMobiKlammerZahl() < 1;
        case 4: return o->GibAstrZahl() < 1;
        case 5: return o->GibPlanZahl() < 1;
        case 6: return o->GibGravZahl() < 1;
        case 7: return o->GibMegaZahl() < 1;
        case 9: {
            const int32_t id = b.GibObjektNr();
            return id > 0 && o->FindeMblOderGrv(static_cast<uint32_t>(id)) != nullptr;
        }
        case 10: return o->GibGezeichnetArt(0) < 1;
        case 11: return o->GibGezeichnetArt(1) < 1;
        case 12: return o->GibGezeichnetArt(2) < 1;
        case 13: return o->GibGezeichnetArt(3) < 1;
        case 14: return o->GibGezeichnetMbl() < 1;
        case 21: return area->HatUbsFenster() && !area->IstUbsFensterAktiv();
        case 22: return o->GibSchalter(Obj::SchKollision);
        case 23: return o->GibSchalter(Obj::SchKollisionAstr);
        case 24: return o->GibSchalter(Obj::SchKollisionPlan);
        case 25: return o->GibSchalter(Obj::SchKollisionGrav);
        case 26: return o->GibSchalter(Obj::SchKollisionMbl);
        case 27: return o->GibSchalter(Obj::SchKollisionAreaMobil);
        case 28: return o->GibSchalter(Obj::SchKollisionAndereMbl);
        case 29:
        case 30: {
            endet = false;
            const bool an =
                o->GibSchalter(code == 29 ? Obj::SchKollisionAreaMobil : Obj::SchKollisionAndereMbl);
            if (an) BonusAendern(area, code == 29 ? -100 : -75);
            return an;
        }
        case 31: endet = false; return false;
        case 32: return o->GibZkrsZahl() > 0 && o->GibSchalter(Obj::SchKeinZielKreisAn);
        case 33: return o->GibZkrsZahl() > 0 && o->GibSchalter(Obj::SchAlleZielKreise);
        case 44: return o->GibSchalter(Obj::SchExodusAreaMobil);
        case 45: return o->GibSchalter(Obj::SchExodusAndereMbl);
        case 46: return o->GibSchalter(Obj::SchExodusAstr);
        case 47: return o->GibSchalter(Obj::SchExodusPlan);
        case 48: return o->GibSchalter(Obj::SchExodusGrav);
        case 52: return o->GibExodusAstr() > 0;
        case 53: {
            endet = false;
            const bool an = o->GibExodusAstr() > 0;
            if (an) BonusAendern(area, -1);
            return an;
        }
        case 54: return o->lTreibWerkTanken == 100;
        case 55: return o->lKraftWerkTanken == 100;
        case 56: return o->lTreibWerkTanken == 50;
        case 57: return o->lKraftWerkTanken == 50;
        case 58: return o->IstKeineMunition();
        case 60: {
            endet = false;
            const bool an = frame >= 2 && o->GibSchalter(Obj::SchKollision);
            if (an) area->SetzFrieden(false);
            return an;
        }
        case 61: {
            endet = false;
            const bool an = frame >= 2 && o->GibSchalter(Obj::SchExodusAndereMbl);
            if (an) {
                area->SetzFrieden(true);
                area->SetzNeutralePartei(0);
            }
            return an;
        }
        case 62: return o->GibSchalter(Obj::SchAlleBenanntenZielKreise);
        case 49: return o->GibSchalter(Obj::SchRadarKontakt);
        case 50: return o->GibTrefferZahl() >= 1;
        case 51: {
            endet = false;
            const int32_t rammen = o->GibTrefferZahl();
            if (rammen > 0) BonusAendern(area, 50 * rammen);
            o->LoescheTrefferZahl();
            return false;
        }
        default:
            if (code >= 34 && code <= 43) return o->GibSchalter(KollisionsSchalter(code));
            return false;
    }
}

bool CQLevelFertig::TesteBedingungen(bool& erfolg) {
    if (!pBedingungen) return false;
    const auto* spielFeld = dynamic_cast<const CQTamerixSpielFeld*>(pFeld);
    const bool levelFeld = !spielFeld || spielFeld->GibFeldNummer() == 0;
    for (const CQLvlFtg* b : *pBedingungen) {
        bool endet = true;
        bool gut = true;
        if (IstErledigt(b->GibCode())) {
            erfolg = true;
            return true;
        }
        if (!levelFeld) continue;
        if (Teste(*b, endet, gut) && endet) {
            erfolg = gut;
            return true;
        }
    }
    return false;
}

CQString CQLevelFertig::EndBild(int32_t levelNummer) {
    const char* name = "Ende_TamerixLevel_11.png";
    if (levelNummer == 10) name = "Ende_TamerixLevelGruppe1.png";
    else if (levelNummer == 20) name = "Ende_TamerixLevelGruppe2.png";
    else if (levelNummer == 30) name = "Ende_TamerixLevelGrupp3.png";
    else if (levelNummer < 8) name = "Ende_TamerixLevel.png";
    else if (levelNummer <= 10) name = "Ende_TamerixLevel_8.png";
    CQString spec(name);
    // Tinted to a faint veil; the key grey stays transparent.
    spec += "|200,200,200,60,192,192,192";
    return spec;
}

bool CQLevelFertig::IstLevelZuEnde(CQTamerixWelt& welt, int32_t punkte, bool& erfolg) {
    CQTamerixArea* area = HolArea();
    const CQTamerixAreaObj* o = area ? area->HolAreaObj() : nullptr;
    const bool gut = o && o->IstLevelErfolg();
    erfolg = false;
    if (Vorgabe != 0) {
        erfolg = Vorgabe > 0 && gut;
        return true;
    }
    const int32_t n = welt.GibLevelNummer();
    const int32_t zeit = welt.lSpielZeit2;
    const bool nullEnde = punkte == 0 && GibEdition().MitNullPunkteEnde();
    const bool pruefen = (n >= 1 && n <= 999 && !nullEnde && zeit != 0) || n >= 1000 ||
                         (n <= 0 && zeit != 0);
    if (pruefen) {
        bool art = false;
        if (!TesteBedingungen(art)) return false;
        erfolg = art && gut;
        return true;
    }
    CQInfo* info = welt.HolInfo();
    if (n >= 1 && info) {
        const CQString rand(":");
        if (zeit == 0) {
            info->NeueMeldung(rand);
            info->NeueMeldung(welt.HolText("00085", CQString()));
            info->NeueMeldung(rand);
        }
        if (punkte == 0) {
            info->NeueMeldung(rand);
            info->NeueMeldung(welt.HolText("00086", CQString()));
            info->NeueMeldung(rand);
        }
    }
    return true;
}

void CQLevelFertig::ZeigeAbspann(CQTamerixWelt& welt, CQSpieler& spieler, bool erfolg) {
    welt.SchaltFilm(false);
    Abspann = AbspannSchritte;
    Beendet = 1;
    Erfolg = erfolg ? 1 : 0;
    spieler.SpeichereLevelErgebnis(Erfolg);
    // The world's music switch toggles the manager: only ask for one when
    // there is none.
    if (!welt.HolMusik()) welt.SchaltMusik(true);
    if (CQTxMusik* musik = welt.HolMusik()) {
        musik->StoppAlle(false, true);
        musik->SpielMusik(CQString(erfolg ? "LeierMusik21" : "LeierMusik19"));
    }
    if (GibEdition().MitTabellenAmLevelEnde()) {
        spieler.LoescheHighScoreTabellen();
        welt.bHighScores = true;
    }
    auto* spielFeld = dynamic_cast<CQTamerixSpielFeld*>(pFeld);
    if (!spielFeld) return;
    spielFeld->SetzVordergrund(EndBild(welt.GibLevelNummer()));
    CQSfmlWindow* fenster = welt.GibFenster();
    spielFeld->SetzZeigeVordergrund(fenster && fenster->ZeigeVordergrund(true));
}

int32_t CQLevelFertig::Pruefe(bool ruhig) {
    CQTamerixWelt* welt = pFeld ? pFeld->HolWelt() : nullptr;
    CQSpieler* spieler = welt ? welt->HolSpieler() : nullptr;
    if (!spieler) return 0;
    const int32_t n = welt->GibLevelNummer();
    bool zuEnde = false;
    bool erfolg = false;
    if (Abspann == 0 && pBedingungen && !ruhig)
        zuEnde = IstLevelZuEnde(*welt, spieler->GibLevelPunkte(), erfolg);

    if (n <= 0) {
        // No end screen: the level is marked done and reports once the
        // remaining time (at most the end wait) has passed.
        if (Abspann == 0 && zuEnde) {
            Beendet = 1;
            Erfolg = 1;
            const int64_t zeit = welt->lSpielZeit2;
            if (zeit != 0)
                Abspann = static_cast<int32_t>(std::min<int64_t>(zeit + 1, AbspannSchritte));
            return 0;
        }
        if (Abspann > 1) {
            if (!ruhig) --Abspann;
            if (Abspann == 1) {
                Abspann = 0;
                return 1;
            }
        }
        return 0;
    }

    if (Abspann == 0) {
        if (zuEnde) ZeigeAbspann(*welt, *spieler, erfolg);
        return 0;
    }
    if (Abspann <= 1) return 0;
    if (ruhig) return 0;
    --Abspann;
    CQBefehle* befehle = welt->HolBefehle();
    if (befehle && befehle->NimmBefehl(AbspannBefehl) && Abspann > AbspannKurz)
        Abspann = AbspannKurz;
    if (Abspann != 1) return 0;
    if (CQTxMusik* musik = welt->HolMusik()) musik->StoppeMusik();
    return 1;
}

template <class S, class F>
void CQLevelFertig::Felder(S& s, F&& f) {
    // Without its list the record ends after the object record, and a
    // load then reads past it.
    if constexpr (!IstLeser<F>) {
        if (!s.pBedingungen) return;
    }
    int32_t bytes = IstLeser<F> ? 0 : ErledigtZahl;
    f(bytes);
    if constexpr (IstLeser<F>) {
        // Every stored byte is read so the stream stays aligned; only the
        // first 62 are kept.
        for (int32_t i = 0; i < bytes && !f.is.Fail(); ++i) {
            uint8_t b = 0;
            f(b);
            if (i < ErledigtZahl) s.Erledigt[i] = b;
        }
        s.Leere();
        s.pBedingungen = new std::list<CQLvlFtg*>();
        int32_t anzahl = 0;
        f(anzahl);
        for (int32_t i = 0; i < anzahl && !f.is.Fail(); ++i) {
            CQLvlFtg* b = nullptr;
            f.Objekt(b);
            if (b) s.pBedingungen->push_back(b);
        }
    } else {
        f(s.Erledigt);
        f(static_cast<int32_t>(s.pBedingungen->size()));
        for (CQLvlFtg* b : *s.pBedingungen) f.Objekt(b);
    }
    f(s.Erfolg);
    f(s.Beendet);
    f(s.Vorgabe);
    f(s.ZielKraftWerk);
    f(s.ZielTreibWerk);
    f(s.Abspann);
}

void CQLevelFertig::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQLevelFertig::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}
