/*
 * Applies the stored pause flag to the world and then resets its scene manager, if there is one.
 * Wartende finds such a command while it still waits in the queue.
 */
#include "ui/CQKmmndSpielPause.h"

#include <list>

#include "area/CQwKmmnds.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"

CQKmmndSpielPause::CQKmmndSpielPause(uint32_t faellig, bool pause) : CQKmmndSpielPause() {
    lFaellig = faellig;
    bPause = pause ? 1 : 0;
}

void CQKmmndSpielPause::AusfuhrenWelt(CQTamerixWelt* welt) {
    if (!welt) return;
    welt->SetzPause(bPause != 0);
    if (CQZeichnen* zeichnen = welt->GibZeichnen()) zeichnen->RuckSetzen();
}

CQKmmndSpielPause* CQKmmndSpielPause::Wartende(const CQwKmmnds& kommandos) {
    const std::list<CQKmmnd*>& liste = kommandos.GibBefehle();
    // Searches from the back, so of several matches the one nearest the end is returned.
    for (auto it = liste.rbegin(); it != liste.rend(); ++it) {
        auto* pause = dynamic_cast<CQKmmndSpielPause*>(*it);
        // The class alone is not enough: a pause command with another code, such as StandardCode,
        // is passed over.
        if (pause && pause->GibCode() == Code) return pause;
    }
    return nullptr;
}
