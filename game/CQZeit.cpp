#include "game/CQZeit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/CQStdioFile.h"
#include "base/Geometrie.h"
#include "base/Konstanten.h"
#include "draw/CQCursor.h"
#include "draw/CQSfmlWindow.h"
#include "platform/Signale.h"
#include "platform/Uhr.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTastaturImSpiel.h"

int32_t FramesProSekunde = 0;

namespace {

// Frames a second while frames keep within their period.
constexpr int32_t SollFrames = FramesJeSekunde;
// The frame wait sleeps only while more than this is left, ms; the rest is
// pumped without sleeping, so the frame does not end late.
constexpr double SchlafGrenze = 2.0;
// Length of one sleep, ms.
constexpr double SchlafScheibe = 1.0;
// Wheel turns of one event beyond this are nonsense from the window system.
constexpr double MaxRadSchritte = 1.0e6;

// The game never opens a log itself, so a log path taken from a save is
// reopened only when it is a plain file name ending in ".log": a save handed
// on by someone else must not truncate a save or any other file.
// Control bytes are refused too: the name is opened as a C string, so a zero
// byte would cut the ".log" off.
bool IstSichererLogPfad(const std::string& pfad) {
    static const std::string endung = ".log";
    if (pfad.size() < endung.size()) return false;
    for (char c : pfad) {
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    }
    return pfad.compare(pfad.size() - endung.size(), endung.size(), endung) == 0;
}

}  // namespace

CQZeit::CQZeit() {
    KlassenName = "CQZeit";
    Start();
}

CQZeit::~CQZeit() {
    std::vector<CQZeit*>& wartende = Wartende();
    wartende.erase(std::remove(wartende.begin(), wartende.end(), this), wartende.end());
    if (pLog) {
        pLog->Close();
        delete pLog;
        pLog = nullptr;
    }
}

template <class S, class F>
void CQZeit::Felder(S& s, F&& f) {
    CQString pfad;
    if constexpr (!IstLeser<F>) pfad = s.LogPfad();
    f(pfad);
    f(s.lLogZaehler);
    if constexpr (IstLeser<F>) s.MerkeGeladenenLog(pfad);
}

void CQZeit::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQZeit::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}

CQString CQZeit::LogPfad() const {
    CQString pfad;
    if (pLog && pLog->IstOffen()) pfad = pLog->GetFilePath();
    return pfad;
}

void CQZeit::MerkeGeladenenLog(const CQString& pfad) {
    if (pfad.GetLength() == 0) return;
    // Reading a record touches no file: the save it stands in may still be
    // refused. The log opens when the loaded game is taken.
    if (!pLog && IstSichererLogPfad(pfad.GibText())) {
        if (sWartenderLog.GetLength() == 0) Wartende().push_back(this);
        sWartenderLog = pfad;
    }
    lLogZaehler = 0;
}

std::vector<CQZeit*>& CQZeit::Wartende() {
    static std::vector<CQZeit*> zeiten;
    return zeiten;
}

void CQZeit::VergissWartende() { Wartende().clear(); }

void CQZeit::OeffneGeladeneLogs() {
    std::vector<CQZeit*> zeiten;
    zeiten.swap(Wartende());
    for (CQZeit* zeit : zeiten) {
        const CQString pfad = zeit->sWartenderLog;
        zeit->sWartenderLog.Empty();
        if (pfad.GetLength() > 0) zeit->OeffneLog(CQString(), pfad);
    }
}

double CQZeit::Ablesen() {
    return pUhr ? pUhr->Lies() : UhrLies();
}

void CQZeit::Schlafen(double ms) {
    if (pUhr)
        pUhr->Schlafe(ms);
    else
        UhrSchlafe(ms);
}

void CQZeit::SetzUhr(CQUhr* uhr) { pUhr = uhr; }

void CQZeit::Start() {
    dStart = Ablesen();
    dJetzt = dStart;
}

bool CQZeit::Lies() {
    if (!(dStart > 0.0)) return false;
    dJetzt = Ablesen();
    return true;
}

double CQZeit::GibVergangen() {
    if (!Lies()) return 0.0;
    return std::max(0.0, dJetzt - dStart);
}

double CQZeit::WarteFrame(sf::RenderWindow* fenster, CQSfmlWindow* wrapper,
                          CQTastaturImSpiel* tastatur, CQMausImSpiel* maus) {
    const double a = GibVergangen();
    // Without a running stopwatch no time would ever pass here.
    while (Lies()) {
        const double b = std::max(0.0, dJetzt - dStart);
        if (b > dPeriode) break;
        HoleEreignisse(fenster, wrapper, tastatur, maus);
        if (dPeriode - b > SchlafGrenze) {
            Schlafen(SchlafScheibe);
        }
    }
    Start();
    const double schlupf = dPeriode - a;
    if (schlupf > 0.0) {
        FramesProSekunde = SollFrames;
    } else {
        // a is at least the period here; a period of 0 or less gives 0.
        const double rate = a > 0.0 ? dPeriode / a * SollFrames : 0.0;
        const double mittel = (rate + FramesProSekunde) * 0.5;
        FramesProSekunde = ZuInt32(std::clamp(mittel, 0.0, 1.0e6));
    }
    return schlupf;
}

void CQZeit::HoleEreignisse(sf::RenderWindow* fenster, CQSfmlWindow* wrapper,
                            CQTastaturImSpiel* tastatur, CQMausImSpiel* maus) {
    if (!fenster) return;
    SgFangeBeendenSignale();
    if (SgIstBeendenAngefordert()) {
        if (fenster->isOpen()) fenster->close();
        return;
    }
    sf::Event ereignis;
    while (fenster->pollEvent(ereignis)) BehandleEreignis(ereignis, fenster, wrapper, tastatur, maus);
}

void CQZeit::BehandleEreignis(const sf::Event& ereignis, sf::RenderWindow* fenster,
                              CQSfmlWindow* wrapper, CQTastaturImSpiel* tastatur, CQMausImSpiel* maus) {
    switch (ereignis.type) {
    case sf::Event::Closed:
        if (fenster) fenster->close();
        break;
    case sf::Event::GainedFocus:
        if (bFokus) break;
        bFokus = true;
        if (wrapper) {
            wrapper->Fokus = true;
            CQCursor* cursor = wrapper->WeltCursor ? wrapper->WeltCursor : wrapper->Cursor;
            if (cursor) cursor->Anwenden();
        }
        if (tastatur) tastatur->SetzFokus(true);
        if (maus) maus->SetzFokus(true);
        break;
    case sf::Event::LostFocus:
        if (!bFokus) break;
        bFokus = false;
        if (wrapper) wrapper->Fokus = false;
        if (tastatur) tastatur->SetzFokus(false);
        if (maus) maus->SetzFokus(false);
        break;
    case sf::Event::MouseButtonPressed:
    case sf::Event::MouseButtonReleased:
        // The poll reads the buttons once a frame; these let a click between
        // two polls count.
        if (maus) {
            const sf::Mouse::Button b = ereignis.mouseButton.button;
            const bool unten = ereignis.type == sf::Event::MouseButtonPressed;
            const int32_t x = ereignis.mouseButton.x;
            const int32_t y = ereignis.mouseButton.y;
            if (b == sf::Mouse::Left) maus->MerkeKnopf(CQEingabeQuelle::Links, unten, x, y);
            if (b == sf::Mouse::Right) maus->MerkeKnopf(CQEingabeQuelle::Rechts, unten, x, y);
            if (b == sf::Mouse::Middle) maus->MerkeKnopf(CQEingabeQuelle::Mitte, unten, x, y);
        }
        break;
    case sf::Event::KeyPressed:
    case sf::Event::KeyReleased:
        // The poll reads the keys once a frame; these let a tap between two
        // polls count.
        if (tastatur)
            tastatur->MerkeEreignis(ereignis.key.code, ereignis.type == sf::Event::KeyPressed);
        break;
    case sf::Event::MouseWheelScrolled:
        // SFML also sends the older MouseWheelMoved for the same turn; only
        // this one counts.
        if (maus) {
            const double schritte = std::trunc(ereignis.mouseWheelScroll.delta);
            if (!(std::fabs(schritte) <= MaxRadSchritte)) break;
            const double summe = std::clamp(static_cast<double>(maus->GibRad()) + schritte,
                                            static_cast<double>(std::numeric_limits<int32_t>::min()),
                                            static_cast<double>(std::numeric_limits<int32_t>::max()));
            maus->AddRad(ZuInt32(summe - maus->GibRad()));
        }
        break;
    default:
        break;
    }
}

void CQZeit::Warte(int32_t ms) {
    const double ziel = Ablesen() + ms;
    for (;;) {
        const double rest = ziel - Ablesen();
        if (!(rest > 0.0)) return;
        Schlafen(std::min(SchlafScheibe, rest));
    }
}

bool CQZeit::OeffneLog(const CQString& ordner, const CQString& name) {
    if (pLog || name.GetLength() == 0) return false;
    CQString pfad = name;
    if (ordner.GetLength() > 0 && name.Find(ordner) < 0) pfad.Format("%s/%s", ordner.CStr(), name.CStr());
    CQStdioFile* datei = new CQStdioFile;
    if (!datei->Open(pfad, "w")) {
        delete datei;
        return false;
    }
    pLog = datei;
    return true;
}
