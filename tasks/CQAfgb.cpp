#include "tasks/CQAfgb.h"

#include <climits>

#include "base/CQBinStream.h"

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
        if (rest == 1) Aktiv = 0;
        // A negative rest from a save counts on down and wraps, never overflows.
        rest = static_cast<int32_t>(static_cast<uint32_t>(rest) - 1u);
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
