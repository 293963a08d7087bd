#pragma once
// A command list: owned commands, the newest queued at the front. A pass
// walks from the back (the oldest) to the front, so due commands run in the
// order in which they were queued.

#include <cstdint>
#include <list>

#include "area/CQKmmnd.h"
#include "base/CQFeldStrom.h"
#include "base/CQObjekt.h"

class CQKmmnds : public MitFeldern<CQKmmnds, CQObjekt> {
public:
    // Runs per pass, far above any real count; the rest wait for the next.
    static constexpr int32_t MaxLaeufe = 100000;

    CQKmmnds();
    // Deletes every command.
    ~CQKmmnds() override;
    CQKmmnds(const CQKmmnds&) = delete;
    CQKmmnds& operator=(const CQKmmnds&) = delete;

    // Count, then per command from front to back: mark 1, class name,
    // record. A load appends the stored commands behind those already held;
    // an entry whose mark is not 1 adds nothing. An unknown class name ends
    // the program (exit code 1002). The list is a std::list (its nodes stay
    // while runs queue commands), walked here rather than by the vector
    // helpers.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        if constexpr (IstLeser<F>) {
            int32_t anzahl = 0;
            f(anzahl);
            // Stops once the stream fails, so a damaged count does not loop on.
            for (int32_t i = 0; i < anzahl && !f.is.Fail(); ++i) {
                CQKmmnd* kommando = nullptr;
                f.Objekt(kommando);
                if (kommando) s.Befehle.push_back(kommando);
            }
        } else {
            f(static_cast<int32_t>(s.Befehle.size()));
            for (const CQKmmnd* kommando : s.Befehle) f.Objekt(kommando);
        }
    }

    // Queues a command at the front; the list owns it. Null is ignored.
    void FuegeEin(CQKmmnd* kommando);
    // Appends at the back (the loader's order).
    void HaengeAn(CQKmmnd* kommando);

    // The pass: runs every command whose due frame is not above the game
    // frame (unsigned), marks it done (due frame 0), then deletes the done
    // ones. A command queued by a run is reached by the same walk. Returns
    // the number that ran (at most MaxLaeufe).
    int32_t FuehreFaelligeAus(uint32_t spielFrame);

    // Deletes every command.
    void Leere();
    // Deletes the command when the list holds it; not during a pass.
    void Entferne(CQKmmnd* kommando);
    int32_t GibAnzahl() const { return static_cast<int32_t>(Befehle.size()); }
    const std::list<CQKmmnd*>& GibBefehle() const { return Befehle; }

protected:
    // The run of one due command on the owner. Nothing here.
    virtual void Fuehre(CQKmmnd& kommando);

private:
    std::list<CQKmmnd*> Befehle;  // owned; front = newest queued
};
