/*
 * Runs the whole game inside the test process on a virtual X display and plays it through
 * synthetic key, pointer and focus input. StarteBildschirm and LegeDatenAn prepare the display and
 * the data folder and come before Starte, which sets up clock, window and world. After that the
 * game moves on only while Frame runs, so a test alternates input with frames. Starte also writes
 * globals of the program, so drivers should follow one another in a process, not overlap.
 */
#include "tests/common/Fahrer.h"

#include <cstdlib>
#include <filesystem>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Sleep.hpp>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/CQKlassenFabrik.h"
#include "base/Konstanten.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "game/Programm.h"
#include "game/RechnerId.h"
#include "platform/Bildschirm.h"
#include "platform/Dateien.h"
#include "tests/common/FernFoto.h"
#include "tests/common/ProgrammFernsteuerung.h"

#include <X11/keysym.h>

namespace {

// Frames run while waiting for the pump to see the X focus; between them
// the server gets 10 ms to deliver the focus event.
constexpr int32_t kFokusFrames = 100;

}  // namespace

Fahrer::Fahrer(const CQEdition& edition, FahrerUhr* uhr) : edition(edition), uhr(uhr ? *uhr : eigeneUhr) {}

Fahrer::~Fahrer() {
    // The world writes its options and saves and deletes the window wrapper;
    // the render window goes last, as at the program's end.
    delete welt;
    // Only a global that still points at this world is cleared; the address is compared, not
    // followed.
    if (::Welt == welt) ::Welt = nullptr;
    welt = nullptr;
    delete fenster;
    // The clock handed over in Starte is detached, and the start level and language are emptied,
    // so that none of them reaches the next driver.
    zeit.SetzUhr(nullptr);
    StartLevelName.Empty();
    StartSprache.Empty();
    SetzeEdition(nullptr);
}

// The server is started once per process: a later call reuses its display and ignores bildschirm,
// while a failed start leaves anzeige empty, so the next call tries again.
bool Fahrer::StarteBildschirm(std::string& fehler, const char* bildschirm) {
    static std::string anzeige;  // ":N" once the server runs
    if (anzeige.empty()) {
        pid_t pid = -1;
        anzeige = StarteXvfb(bildschirm, pid, fehler);
        if (anzeige.empty()) return false;
    }
    setenv("DISPLAY", anzeige.c_str(), 1);
    // OpenAL Soft's null driver lets sound run without a device.
    setenv("ALSOFT_DRIVERS", "null", 1);
    if (!BsIstBildschirmDa()) {
        fehler = "no display at " + anzeige;
        return false;
    }
    return true;
}

// The data goes into the working directory, so the test must have changed to its own folder
// before.
bool Fahrer::LegeDatenAn(std::string& fehler) {
    const std::filesystem::path ziel = std::filesystem::current_path();
    if (!LegeDatenOrdnerAn(ziel, TAMERIX_QUELLEN, TAMERIX_BAU)) {
        fehler = "the set-up script could not lay out " + ziel.string();
        return false;
    }
    return true;
}

// On false, fehler holds the reason; a window or world built by then is freed by the destructor.
bool Fahrer::Starte(const std::vector<std::string>& kommandoZeile, std::string& fehler) {
    x = std::make_unique<FernAnzeige>();
    if (!x->HatXTest()) {
        fehler = "the X server has no XTest";
        return false;
    }
    // As the program's main: the edition first, then the entry.
    SetzeEdition(&edition);
    RegistriereAlleKlassen();

    // argumente holds bare pointers, so programm must live until the command line has been read.
    const CQString programm = edition.GibName();
    std::vector<const char*> argumente{programm.CStr()};
    for (const std::string& a : kommandoZeile) argumente.push_back(a.c_str());
    int32_t bildschirmBreite = 0;
    int32_t bildschirmHoehe = 0;
    BsGibBildschirmGroesse(bildschirmBreite, bildschirmHoehe);
    CQStartWerte werte = LeseKommandoZeile(static_cast<int>(argumente.size()), argumente.data(),
                                           bildschirmBreite, bildschirmHoehe);
    // The start-up question is answered yes.
    BestaetigungsText(werte);
    FilmAb = werte.FilmAb;
    StartLevelName = werte.LvlName;
    StartSprache = werte.SprachCode;

    zeit.SetzUhr(&uhr);
    zeit.Start();
    zeit.SetzPeriode(FrameDauer);

    fenster = new sf::RenderWindow;
    CQSfmlWindow* wrapper =
        werte.VollBild ? new CQSfmlWindow(fenster, "Tamerix", 0, 0, 0)
                       : new CQSfmlWindow(fenster, "None", werte.FilmBreite, werte.FilmHoehe, 0);
    PfErstelleOrdner(SaveOrdner.CStr());
    PfErstelleOrdner((FilmUndBildOrdner + "/Bild").CStr());
    PfErstelleOrdner((FilmUndBildOrdner + "/Film").CStr());
    welt = new CQTamerixWelt(wrapper, ErmittleRechnerId());
    ::Welt = welt;
    // A fixed random ring: a run plays the same from one time to the next.
    if (welt->pZufall) welt->pZufall->Saeen(4711);
    welt->dFrameDauer = FrameDauer;
    BeendenAngefordert = false;
    if (!fenster->isOpen()) {
        fehler = "the game window did not open";
        return false;
    }
    fenster->requestFocus();
    const bool fokus = fenster->hasFocus();
    zeit.SetzFokus(fokus);
    if (welt->GibFenster()) welt->GibFenster()->Fokus = fokus;

    // No window manager runs: the test gives the focus as one would.
    for (int32_t i = 0; i < kFokusFrames && !zeit.IstFokus(); ++i) {
        // The focus is requested again on every turn; the sleeps add up to at most 100 x 10 ms,
        // one second.
        x->Fokus(fenster->getSystemHandle());
        sf::sleep(sf::milliseconds(10));
        if (Frame()) break;
    }
    if (!zeit.IstFokus()) {
        fehler = "the game window never got the focus";
        return false;
    }
    return true;
}

// True means the run is over; without a window or world the result is false. The counter rises
// even then, and it includes the frames of the focus wait in Starte.
bool Fahrer::Frame() {
    ++frames;
    return fenster && welt && LaufeFrame(zeit, *fenster, *welt, erster);
}

void Fahrer::Taste(unsigned long symbol, bool unten) {
    if (x) x->Taste(symbol, unten);
}

void Fahrer::Zeige(int32_t px, int32_t py) {
    if (!x || !fenster) return;
    // The pointer is placed in screen coordinates: with the window at (100, 50), the point (20,
    // 30) becomes (120, 80).
    const sf::Vector2i ecke = fenster->getPosition();
    x->Zeige(ecke.x + px, ecke.y + py);
}

void Fahrer::LinkerKnopf(bool unten) {
    if (x) x->Knopf(1, unten);
}

bool Fahrer::Tippe(unsigned long symbol) {
    Taste(symbol, true);
    const bool ende = Frame();
    Taste(symbol, false);
    // Frame stands first so that the release gets its own frame even when the press already ended
    // the run.
    return Frame() || ende;
}

// Counts presses of Return, not dialogs: a dialog that takes two presses adds 2. A press that ends
// the run is not counted.
int32_t Fahrer::SchliesseDialoge(int32_t mal) {
    int32_t n = 0;
    for (; n < mal && IstDialog(); ++n)
        if (Tippe(XK_Return)) break;
    return n;
}

sf::Image Fahrer::Foto() const {
    if (!x || !fenster) return sf::Image();
    // The leading :: picks the free function, whose name the member hides here.
    return ::Foto(*x, fenster->getSystemHandle());
}

// Null without a world, and also while the world's playing field is of another type.
CQTamerixArea* Fahrer::Area() const {
    return welt ? dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld()) : nullptr;
}

CQLevelFertig* Fahrer::LevelFertig() const {
    return welt && welt->HolSpielFeld() ? welt->HolSpielFeld()->HolLevelFertig() : nullptr;
}

CQMobile* Fahrer::Objekt(const char* name) const {
    CQTamerixArea* area = Area();
    return area && area->HolAreaObj() ? area->HolAreaObj()->FindeObjekt(CQString(name)) : nullptr;
}

bool Fahrer::IstDialog() const {
    return welt && welt->GibSpielModus() == CQWeltZustand::ModusDialog;
}
