#pragma once
// Drives whole runs of an edition's program inside the test process: an X
// server of its own (1280 x 1024 x 24 unless asked otherwise: the field's
// aspect rule depends on the screen), a data folder laid out by the set-up script, the world built
// as the program entry builds it from a command line, and frames run by the
// program's own loop pass under a clock that only the frames move. Keys go
// in through XTest between frames, as a player's would.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SFML/Graphics/Image.hpp>

#include "game/CQZeit.h"
#include "platform/Uhr.h"

namespace sf {
class RenderWindow;
}
class CQEdition;
class CQLevelFertig;
class CQMobile;
class CQTamerixArea;
class CQTamerixWelt;
class FernAnzeige;

// Every reading moves the clock on by kProLesen ms, every sleep by the time
// slept: the frame wait ends after a few pumps and no real time passes.
class FahrerUhr : public CQUhr {
public:
    double Lies() override {
        const double r = t;
        t += kProLesen;
        return r;
    }
    void Schlafe(double ms) override { t += ms; }

    static constexpr double kProLesen = 10.0;
    double t = 1000.0;
};

class Fahrer {
public:
    // The program of the edition (not owned; it must outlive the driver).
    // With uhr (not owned, outliving the driver) the frame timer reads that
    // clock instead of one of its own: a benchmark sees when the wait of a
    // frame begins and ends.
    explicit Fahrer(const CQEdition& edition, FahrerUhr* uhr = nullptr);
    ~Fahrer();
    Fahrer(const Fahrer&) = delete;
    Fahrer& operator=(const Fahrer&) = delete;

    // Starts the process's own X server (once, with the screen of the first
    // call) and points DISPLAY at it; sound goes to OpenAL's null driver.
    // False with the reason in fehler.
    static bool StarteBildschirm(std::string& fehler, const char* bildschirm = "1280x1024x24");

    // Lays out the data folder in the working directory as ./run.sh does.
    static bool LegeDatenAn(std::string& fehler);

    // Builds the world from the command line as the program entry does, the
    // window full screen, then gives the window the X focus, running frames
    // until the pump has seen it. False when the world or the focus is
    // missing.
    bool Starte(const std::vector<std::string>& kommandoZeile, std::string& fehler);

    // One pass of the program's frame loop; true when the world asked to end.
    bool Frame();
    // Key down or up (an X key symbol), synced with the server.
    void Taste(unsigned long symbol, bool unten);
    // Down in one frame, up in the next: the release frame acts.
    bool Tippe(unsigned long symbol);
    // The pointer to (x, y) of the game window, synced with the server.
    void Zeige(int32_t px, int32_t py);
    // The left mouse button down or up, synced with the server.
    void LinkerKnopf(bool unten);
    // While a dialog shows: Enter pressed and let go, at most mal times.
    // The number of presses used.
    int32_t SchliesseDialoge(int32_t mal);

    // The game window's pixels as the screen shows them after the last
    // frame; empty when unreadable.
    sf::Image Foto() const;

    CQTamerixWelt* Welt() const { return welt; }
    CQTamerixArea* Area() const;
    CQLevelFertig* LevelFertig() const;
    // An object of the current area by name, or null.
    CQMobile* Objekt(const char* name) const;
    bool IstDialog() const;
    int32_t Frames() const { return frames; }
    bool HatFokus() const { return zeit.IstFokus(); }

private:
    const CQEdition& edition;
    FahrerUhr eigeneUhr;
    FahrerUhr& uhr;
    CQZeit zeit;
    std::unique_ptr<FernAnzeige> x;
    sf::RenderWindow* fenster = nullptr;  // owned; deleted after the world
    CQTamerixWelt* welt = nullptr;        // owned
    bool erster = true;
    int32_t frames = 0;
};
