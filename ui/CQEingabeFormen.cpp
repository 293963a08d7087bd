/*
 * Sends the input operations through one replaceable object: the base methods forward to the
 * engine's own functions, and EingabeFormen returns the edition's object or, when it gives null, a
 * shared default.
 */
#include "ui/CQEingabeFormen.h"

#include "base/CQEdition.h"
#include "sound/CQKlavier.h"
#include "ui/CQMaus.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTastaturImSpiel.h"

bool CQEingabeFormen::Aktualisiere(CQMaus& maus) const {
    return maus.AktualisiereGrund();
}

bool CQEingabeFormen::Ereignis(CQMausImSpiel& maus, CQBefehle& tabelle) const {
    return maus.EreignisGrund(tabelle);
}

bool CQEingabeFormen::Befehle(CQTastaturImSpiel& tastatur, CQBefehle& tabelle) const {
    return tastatur.BefehleGrund(tabelle);
}

// The leading :: is needed: without it the call would find this method again and recurse without
// end.
void CQEingabeFormen::KlavierTaste(CQTxMusik* musik, CQTamerixWelt* welt, int32_t& taste) const {
    ::KlavierTaste(musik, welt, taste);
}

const CQEingabeFormen& EingabeFormen() {
    static const CQEingabeFormen engine;
    // Asked on each call and not cached, so a changed answer takes effect at once.
    const CQEingabeFormen* formen = GibEdition().GibEingabeFormen();
    return formen ? *formen : engine;
}
