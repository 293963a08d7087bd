/*
 * Saves and loads the base record through one shared field list, which keeps both in the same
 * order, and counts and ends steps.
 */
#include "tasks/CQAfgb.h"

#include <climits>

#include "base/CQBinStream.h"
#include "base/Ganzzahl.h"

void CQAfgb::Speichern(CQBinOStream& os) const {
    Felder(*this, FeldSchreiber{os});
}

void CQAfgb::Laden(CQBinIStream& is) {
    Felder(*this, FeldLeser{is});
}

void CQAfgb::Benenne(const char* klasse, const char* wort, int32_t art) {
    KlassenName = klasse;
    Kennwort = wort;
    Art = art;
    Aktiv = 1;
}

void CQAfgb::ZaehleSchritt() {
    Schritte = Schritte == INT_MAX ? 0 : Schritte + 1;
}

void CQAfgb::ZaehleRunter(int32_t& rest) {
    if (rest != 0) {
        // Tested before the decrement: rest 2 drops to 1 and stays pending, rest 1 drops to 0 and
        // ends.
        if (rest == 1) Aktiv = 0;
        rest = Runter32(rest);
    }
    ZaehleSchritt();
}

void CQAfgb::SchrittFertig() {
    ZaehleSchritt();
}

void CQAfgbNormal::SchrittFertig() {
    Aktiv = 0;
    ZaehleSchritt();
}
