#pragma once
// World command that sets the pause: a closing dialog gives the game back
// the pause it had before, one command pass later. The scene manager's
// changed flags are cleared with it.

#include <cstdint>

#include "area/CQKmmndFelder.h"
#include "area/CQwKmmnd.h"

class CQwKmmnds;

class CQKmmndSpielPause : public CQKmmndMitFeldern<CQKmmndSpielPause, CQwKmmnd> {
public:
    // The code of a command the dialog runner queues.
    static constexpr int32_t Code = 11000;

    CQKmmndSpielPause() : CQKmmndMitFeldern("CQKmmndSpielPause", StandardCode) {}
    CQKmmndSpielPause(uint32_t faellig, bool pause);

    // The command's record, then the flag (1 byte).
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.bPause);
    }

    void AusfuhrenWelt(CQTamerixWelt* welt) override;

    bool GibPause() const { return bPause != 0; }

    // The oldest pause a closed dialog has queued and that has not run;
    // null when none waits.
    static CQKmmndSpielPause* Wartende(const CQwKmmnds& kommandos);

private:
    uint8_t bPause = 0;  // kept as stored
};
