#include "tasks/CQAfgb.h"

#include <climits>

#include "base/CQBinStream.h"

void CQAfgb::Speichern(CQBinOStream& os) const {
    Kennwort.Speichern(os);
    Schreibe(os, Nr);
    Schreibe(os, Art);
    Schreibe(os, Schritte);
    Schreibe(os, Aktiv);
    Schreibe(os, Erfolg);
}

void CQAfgb::Laden(CQBinIStream& is) {
    Kennwort.Laden(is);
    Lese(is, Nr);
    Lese(is, Art);
    Lese(is, Schritte);
    Lese(is, Aktiv);
    Lese(is, Erfolg);
}

void CQAfgb::ZaehleSchritt() {
    Schritte = Schritte == INT_MAX ? 0 : Schritte + 1;
}

void CQAfgb::SchrittFertig() {
    ZaehleSchritt();
}

void CQAfgbNormal::SchrittFertig() {
    Aktiv = 0;
    ZaehleSchritt();
}
