#pragma once
// Stopwatch in milliseconds, and the frame timer of the main loop: it pumps
// the window's events and waits out the rest of each frame.

#include <cstdint>
#include <vector>

#include "base/CQObjekt.h"
#include "base/CQString.h"

namespace sf {
class Event;
class RenderWindow;
}
class CQSfmlWindow;
class CQStdioFile;
class CQTastaturImSpiel;
class CQMausImSpiel;
class CQUhr;

// Frame-rate estimate of the frame wait (frames a second); the statistics
// overlay compares it with 25.
extern int32_t FramesProSekunde;

class CQZeit : public CQObjekt {
public:
    // Starts the stopwatch at once.
    CQZeit();
    // Closes the log file when one is open.
    ~CQZeit() override;
    CQZeit(const CQZeit&) = delete;
    CQZeit& operator=(const CQZeit&) = delete;

    // Log path (empty when none is open), then the log counter. Loaded, a
    // named log waits to be reopened (truncated) when the path is a plain
    // file name ending in ".log", else it is ignored; the log counter is set
    // to 0. No file is touched here.
    template <class S, class F>
    static void Felder(S& s, F&& f);
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // Opens the logs of the timers read since the last call, or since
    // VergissWartende: the loaded game has been taken.
    static void OeffneGeladeneLogs();
    // The timers read so far keep their logs closed: a new load begins.
    static void VergissWartende();

    // start = now = a reading.
    void Start();
    // now = a reading; false (nothing changes) while start is not above 0.
    bool Lies();
    // max(0, now - start) after a successful Lies, else 0; ms.
    double GibVergangen();

    // Pumps events until more than the period has passed since the last
    // frame wait ended, then restarts the stopwatch. Returns the slack: the
    // period minus the time that had passed on entry (negative on overrun).
    // Sleeps 1 ms between pumps while more than 2 ms remain. Keyboard and
    // mouse may be absent.
    double WarteFrame(sf::RenderWindow* fenster, CQSfmlWindow* wrapper,
                      CQTastaturImSpiel* tastatur, CQMausImSpiel* maus);

    // Takes every pending event of the render window: close (also SIGTERM
    // or SIGINT to the process), focus gained or lost, keys and mouse
    // buttons pressed and let go, wheel scrolled. The first call with a render window
    // installs the signal handlers.
    void HoleEreignisse(sf::RenderWindow* fenster, CQSfmlWindow* wrapper,
                        CQTastaturImSpiel* tastatur, CQMausImSpiel* maus);

    // One event of the pump; the render window may be absent.
    void BehandleEreignis(const sf::Event& ereignis, sf::RenderWindow* fenster,
                          CQSfmlWindow* wrapper, CQTastaturImSpiel* tastatur, CQMausImSpiel* maus);

    // Waits ms milliseconds in 1 ms sleeps. The window's events are not
    // touched.
    void Warte(int32_t ms);

    // Opens "%s/%s" (or the name alone when the folder is empty or already
    // in the name) with mode "w". False when a log is open already, the name
    // is empty or the file cannot be opened.
    bool OeffneLog(const CQString& ordner, const CQString& name);
    // Null while no log is open.
    CQStdioFile* GibLog() const { return pLog; }

    double GibStart() const { return dStart; }
    double GibJetzt() const { return dJetzt; }
    double GibPeriode() const { return dPeriode; }
    void SetzPeriode(double ms) { dPeriode = ms; }
    bool IstFokus() const { return bFokus; }
    void SetzFokus(bool fokus) { bFokus = fokus; }
    int32_t GibLogZaehler() const { return lLogZaehler; }
    void SetzLogZaehler(int32_t zaehler) { lLogZaehler = zaehler; }

    // Replaces the clock (not owned); null gives back the system clock.
    void SetzUhr(CQUhr* uhr);

private:
    static std::vector<CQZeit*>& Wartende();
    // The path of the open log; empty while none is open.
    CQString LogPfad() const;
    // A loaded log path: noted to be opened when the game is taken.
    void MerkeGeladenenLog(const CQString& pfad);
    double Ablesen();
    void Schlafen(double ms);

    double dStart = 0.0;        // ms
    double dJetzt = 0.0;        // ms
    double dMsProTick = 1.0;    // the clock reads milliseconds already
    double dPeriode = 1000.0;   // ms
    bool bZaehler = true;       // a high-resolution clock is there
    bool bFokus = true;         // frame timer: the game window has the focus
    int32_t lLogZaehler = 0;
    CQStdioFile* pLog = nullptr;  // owned
    CQString sWartenderLog;       // read from a record, opened when the game is taken
    CQUhr* pUhr = nullptr;        // not owned; null: the system clock
};
