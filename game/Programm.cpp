#include "game/Programm.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <SFML/Graphics/RenderWindow.hpp>

#include "area/CQTamerixSpielFeld.h"
#include "base/CQEdition.h"
#include "base/CQKlassenFabrik.h"
#include "base/Geometrie.h"
#include "base/Konstanten.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQTamerixInet.h"
#include "game/CQTamerixWelt.h"
#include "game/CQWeltFehler.h"
#include "game/CQZeit.h"
#include "game/RechnerId.h"
#include "platform/Bildschirm.h"
#include "platform/Dateien.h"
#include "platform/Frage.h"
#include "platform/Laufzeit.h"
#include "platform/Log.h"
#include "platform/Netz.h"
#include "platform/Signale.h"
#include "platform/Ton.h"
#include "ui/CQBefehle.h"

int32_t FilmAb = 0;
CQTamerixWelt* Welt = nullptr;
bool BeendenAngefordert = false;

namespace {

// Width to height of the film window.
constexpr double kSeitenVerhaeltnis = 1.3333;
// Height kept free below the film window (the task bar's place).
constexpr int32_t kLeisteHoehe = 40;

enum class Schalter { VollBild, FilmAb, LvlName, Sprache, Lang, Keiner };

struct SchalterText {
    Schalter art;
    const char* text;
};

// In the order they are tried; no text is a prefix of another.
constexpr SchalterText kSchalter[] = {
    {Schalter::VollBild, "/VollBild"}, {Schalter::FilmAb, "/FilmAb="},
    {Schalter::LvlName, "/LvlName="},  {Schalter::Sprache, "/Sprache="},
    {Schalter::Lang, "/Lang="},
};

// The switch the argument starts with (case-blind), and the rest after it.
Schalter ErkenneSchalter(const CQString& argument, CQString& wert) {
    for (const SchalterText& s : kSchalter) {
        const CQString text(s.text);
        if (argument.GetLength() < text.GetLength())
            continue;
        if (argument.Left(text.GetLength()).EqualsNoCase(text)) {
            wert = argument.Mid(text.GetLength());
            return s.art;
        }
    }
    return Schalter::Keiner;
}

CQString SprachCodeAus(const CQString& wert) {
    if (wert == "de" || wert == "en" || wert == "fr")
        return wert;
    return CQString("de");
}

// Saves and pictures fail in silence when their folders are missing.
void LegeDatenOrdnerAn() {
    PfErstelleOrdner(SaveOrdner.CStr());
    PfErstelleOrdner((FilmUndBildOrdner + "/Bild").CStr());
    PfErstelleOrdner((FilmUndBildOrdner + "/Film").CStr());
}

// Keyboard and mouse of the world's input layer; both null without one.
// Asked anew for every call: the world may replace its input layer.
void GibEingabe(const CQTamerixWelt& welt, CQTastaturImSpiel*& tastatur, CQMausImSpiel*& maus) {
    tastatur = nullptr;
    maus = nullptr;
    if (welt.HolBefehle()) {
        tastatur = welt.HolBefehle()->GibTastatur();
        maus = welt.HolBefehle()->GibMaus();
    }
}

// Slack in whole ms, truncated toward zero and kept inside 32 bits.
int32_t GanzeMs(double ms) {
    return ZuInt32(std::clamp(ms, -2.0e9, 2.0e9));
}

void LaufeFrames(CQZeit& zeit, sf::RenderWindow& fenster) {
    bool erster = true;
    bool gezeigt = false;
    while (fenster.isOpen() && !BeendenAngefordert) {
        if (LaufeFrame(zeit, fenster, *Welt, erster))
            BeendenAngefordert = true;
        // Once: start-up benchmarks watch for it, and the quick-save that
        // was loaded has come through to a frame on screen.
        if (!gezeigt) {
            Welt->EntferneLadeMarke();
            BsMeldeErstesBild(fenster.getSystemHandle());
            gezeigt = true;
        }
    }
}

}  // namespace

bool LaufeFrame(CQZeit& zeit, sf::RenderWindow& fenster, CQTamerixWelt& welt, bool& erster) {
    CQTastaturImSpiel* tastatur = nullptr;
    CQMausImSpiel* maus = nullptr;
    GibEingabe(welt, tastatur, maus);
    zeit.HoleEreignisse(&fenster, welt.GibFenster(), tastatur, maus);
    if (erster) {
        welt.ZeigMaus(true);
        erster = false;
    }
    // The last frame is still waited for and drawn.
    const bool ende = welt.Schritt() == 1;
    GibEingabe(welt, tastatur, maus);
    const double schlupf = zeit.WarteFrame(&fenster, welt.GibFenster(), tastatur, maus);
    if (CQTamerixSpielFeld* feld = welt.HolSpielFeld())
        feld->MessLast(GanzeMs(schlupf));
    welt.Zeichne();
    return ende;
}

void FilmFensterGroesse(int32_t bildschirmBreite, int32_t bildschirmHoehe, int32_t& breite,
                        int32_t& hoehe) {
    const int32_t h = bildschirmHoehe - kLeisteHoehe;
    if (static_cast<double>(bildschirmBreite) / h > kSeitenVerhaeltnis) {
        breite = ZuInt32(h * kSeitenVerhaeltnis);
        hoehe = h;
    } else {
        breite = bildschirmBreite;
        hoehe = ZuInt32(bildschirmBreite / kSeitenVerhaeltnis);
    }
}

CQString LogName(const char* programmPfad) {
    const char* name = programmPfad ? std::strrchr(programmPfad, '/') : nullptr;
    name = name ? name + 1 : programmPfad;
    if (!name || name[0] == '\0') return CQString("Tamerix3.log");
    return CQString(name) + ".log";
}

CQStartWerte LeseKommandoZeile(int anzahl, const char* const* argumente,
                               int32_t bildschirmBreite, int32_t bildschirmHoehe) {
    CQStartWerte werte;
    for (int i = 1; i < anzahl; ++i) {
        if (!argumente || !argumente[i])
            continue;
        CQString wert;
        switch (ErkenneSchalter(CQString(argumente[i]), wert)) {
        case Schalter::VollBild:
            werte.VollBild = true;
            break;
        case Schalter::FilmAb:
            werte.FilmAb = LzAtol(wert.CStr());
            // Sized for filming even for a step of 0 or below.
            if (werte.VollBild) {
                FilmFensterGroesse(bildschirmBreite, bildschirmHoehe, werte.FilmBreite,
                                   werte.FilmHoehe);
                werte.VollBild = false;
            }
            break;
        case Schalter::LvlName:
            werte.LvlName = wert;
            break;
        case Schalter::Sprache:
        case Schalter::Lang:
            werte.SprachCode = SprachCodeAus(wert);
            break;
        case Schalter::Keiner:
            break;
        }
    }
    return werte;
}

CQString BestaetigungsText(CQStartWerte& werte) {
    // Joined, not formatted: a level name of any length must show. Lines
    // are separated, so the first one is never blank.
    CQString text;
    auto zeile = [&text](const CQString& inhalt) {
        if (text.GetLength() > 0)
            text += "\n";
        text += inhalt;
    };
    if (werte.LvlName.GetLength() > 0)
        zeile(CQString("LevelName= ") + werte.LvlName);
    if (werte.FilmAb > 0) {
        CQString film;
        film.Format("FilmAb= %d", werte.FilmAb);
        zeile(film);
    }
    if (werte.SprachCode.GetLength() > 0)
        zeile(CQString("Sprache= ") + werte.SprachCode);
    else
        werte.SprachCode = "de";
    return text;
}

CQStartWerte StartWerte(const CQEdition& edition, int anzahl, const char* const* argumente,
                        int32_t bildschirmBreite, int32_t bildschirmHoehe) {
    if (!edition.MitKommandoZeile()) return CQStartWerte{};
    return LeseKommandoZeile(anzahl, argumente, bildschirmBreite, bildschirmHoehe);
}

CQFensterPlatz FensterPlatz(int32_t filmAb, int32_t bildschirmBreite, int32_t bildschirmHoehe,
                            int32_t breite, int32_t hoehe) {
    CQFensterPlatz platz;
    if (filmAb > 0) {
        platz.x = (bildschirmBreite - breite) / 2;
        platz.y = (bildschirmHoehe - hoehe - kLeisteHoehe) / 2;
    } else {
        // Clear of the window frame (7) and of the task bar with the frame (57).
        platz.x = std::max(0, bildschirmBreite - breite - 7);
        platz.y = std::max(0, bildschirmHoehe - hoehe - 57);
    }
    return platz;
}

int TamerixStart(int anzahl, char** argumente, const CQEdition& edition) {
    // Before the sound and picture threads start: what the picture pool
    // frees must go back to the system after loading.
    LzEinSpeicherPool();
    NzStarte();
    SetzeEdition(&edition);
    // Before the first window: SFML's warnings about the OpenGL context go
    // to the log, not the terminal.
    LgOeffne(LogName(anzahl > 0 ? argumente[0] : nullptr).CStr());
    // Until the entry returns, on every way out.
    struct LogZu {
        ~LogZu() { LgSchliesse(); }
    } logZu;

    // Without a display the window library would abort the process. The
    // line is for the terminal, in UTF-8.
    if (!BsIstBildschirmDa()) {
        std::fputs("Tamerix3: no display \xE2\x80\x94 set DISPLAY or start it under xvfb-run\n", stderr);
        return 1;
    }
    // From here on SIGTERM and SIGINT cancel the start-up question and,
    // later, close the window: the saves still run.
    SgFangeBeendenSignale();

    TonSignal(1);
    const CQString kennung = ErmittleRechnerId();

    CQZeit* zeit = new CQZeit;
    zeit->Start();
    zeit->SetzPeriode(FrameDauer);

    // Opened later by the window wrapper.
    sf::RenderWindow* fenster = new sf::RenderWindow;

    int32_t bildschirmBreite = 0;
    int32_t bildschirmHoehe = 0;
    BsGibBildschirmGroesse(bildschirmBreite, bildschirmHoehe);
    CQStartWerte werte = StartWerte(edition, anzahl, argumente, bildschirmBreite, bildschirmHoehe);

    const CQString text = edition.MitKommandoZeile() ? BestaetigungsText(werte) : CQString();
    FilmAb = werte.FilmAb;
    StartLevelName = werte.LvlName;
    StartSprache = werte.SprachCode;
    if (text.GetLength() > 0) {
        TonSignal(3);
        if (!GibFrage().Bestaetige(text.GibText(), "Tamerix3", werte.SprachCode.GibText())) {
            delete fenster;
            delete zeit;
            return 2;
        }
    }

    CQSfmlWindow* wrapper =
        werte.VollBild ? new CQSfmlWindow(fenster, "Tamerix", 0, 0, 0)
                       : new CQSfmlWindow(fenster, "None", werte.FilmBreite, werte.FilmHoehe, 0);
    if (!wrapper->VollBild && fenster->isOpen()) {
        CQFensterPlatz platz;
        if (FilmAb > 0)
            platz = FensterPlatz(FilmAb, bildschirmBreite, bildschirmHoehe, werte.FilmBreite,
                                 werte.FilmHoehe);
        else
            platz = FensterPlatz(FilmAb, wrapper->BildschirmBreite, wrapper->BildschirmHoehe,
                                 werte.FilmBreite, werte.FilmHoehe);
        fenster->setPosition(sf::Vector2i(platz.x, platz.y));
    }

    LegeDatenOrdnerAn();
    // Before the first profile, whose reachability test needs them.
    CQTamerixInet::LeseEinstellungen("./Ini/HighScore.ini");
    LevelStartFehler = false;
    // The world reads the quick-save while it is built: every stored class
    // must be known to the factory by then.
    RegistriereAlleKlassen();
    Welt = new CQTamerixWelt(wrapper, kennung);
    Welt->dFrameDauer = FrameDauer;
    BeendenAngefordert = false;

    fenster->requestFocus();
    const bool fokus = fenster->hasFocus();
    zeit->SetzFokus(fokus);
    if (Welt->GibFenster())
        Welt->GibFenster()->Fokus = fokus;

    LaufeFrames(*zeit, *fenster);
    const int code = LevelStartFehler && edition.MitKommandoZeile() ? 3 : 0;

    // The world writes the options and the saves and deletes the window
    // wrapper; the render window goes last.
    delete Welt;
    Welt = nullptr;
    delete zeit;
    TonPiep(880, 333);
    delete fenster;
    return code;
}
