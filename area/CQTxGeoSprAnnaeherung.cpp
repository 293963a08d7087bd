#include <cstddef>

#include "area/CQTxGeoSpr.h"

namespace {
// Forecast points within which a closest approach counts as found.
constexpr std::size_t kAnnaeherungPunkte = 25;
}  // namespace

bool CQTxGeoSpr::NaechsteAnnaeherung(const CQTxPkListe& spur1, const CQTxPkListe& spur2,
                                     CQPunkt& mitte, CQPunkt& punkt1, CQPunkt& punkt2) {
    const CQPunktFolge* a = spur1.pListe;
    const CQPunktFolge* b = spur2.pListe;
    if (!a || !b || a->empty() || a->size() != b->size()) return false;
    std::size_t i = 0;
    double abstand = (*a)[0]->Abstand(*(*b)[0]);
    while (i + 1 < a->size()) {
        const double naechster = (*a)[i + 1]->Abstand(*(*b)[i + 1]);
        if (!(naechster < abstand)) break;
        abstand = naechster;
        ++i;
    }
    punkt1.Setze(*(*a)[i]);
    punkt2.Setze(*(*b)[i]);
    mitte.Setze(0.5 * (punkt1.x + punkt2.x), 0.5 * (punkt1.y + punkt2.y));
    return i + 1 < a->size() && i < kAnnaeherungPunkte;
}
