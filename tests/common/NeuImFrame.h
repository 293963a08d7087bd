#pragma once
// Heap allocations of the main thread per drawn frame and body, over frames
// of a level run by the in-process driver. Only programs that link
// tamerix_zaehlneu count.

#include <cstdint>

#include <X11/keysym.h>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "tests/common/Fahrer.h"
#include "tests/common/ZaehlNeu.h"

struct NeuImFrame {
    int64_t neu = 0;           // operator new calls
    int64_t koerper = 0;       // bodies summed over the frames
    int32_t frames = 0;
    double JeKoerper() const { return koerper > 0 ? static_cast<double>(neu) / koerper : 0.0; }
    double JeFrame() const { return frames > 0 ? static_cast<double>(neu) / frames : 0.0; }
};

// The bodies of the driver's area: pulling bodies, craft and projectiles.
inline int64_t KoerperZahl(const Fahrer& fahrer) {
    const CQTamerixArea* area = fahrer.Area();
    const CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    if (!reg) return 0;
    return static_cast<int64_t>(reg->GibGrvListe().size() + reg->GibMblListe().size() + reg->GibKugListe().size());
}

// Rounds of play, the engine on for an, off for aus frames: a ramp with
// its start effect and the panels' changing figures in each round. Only
// the frames of the counted rounds are counted, the key presses with them.
inline NeuImFrame SpieleUndZaehle(Fahrer& fahrer, int32_t vorlaufRunden, int32_t runden, int32_t an,
                                  int32_t aus) {
    NeuImFrame z;
    for (int32_t r = 0; r < vorlaufRunden + runden; ++r) {
        const bool zaehlen = r >= vorlaufRunden;
        for (int32_t i = 0; i < an + aus; ++i) {
            if (i == 0) fahrer.Taste(XK_w, true);
            if (i == 1) fahrer.Taste(XK_w, false);
            if (i == an) fahrer.Taste(XK_s, true);
            if (i == an + 1) fahrer.Taste(XK_s, false);
            if (!zaehlen) {
                if (fahrer.Frame()) return z;
                continue;
            }
            const int64_t koerper = KoerperZahl(fahrer);
            ZaehlNeu neu;
            const bool ende = fahrer.Frame();
            z.neu += neu.Anzahl();
            z.koerper += koerper;
            ++z.frames;
            if (ende) return z;
        }
    }
    return z;
}
