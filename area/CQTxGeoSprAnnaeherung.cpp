/*
 * Steps through two equally long point lists by index and stops at the first pair whose distance
 * no longer falls, giving both points and their midpoint.
 */
#include <cstddef>
#include <limits>

#include "area/CQTxGeoSpr.h"

namespace {
// Forecast points within which a closest approach counts as found.
constexpr std::size_t kAnnaeherungPunkte = 25;
}  // namespace

bool CQTxGeoSpr::NaechsteAnnaeherung(const CQTxPkListe& spur1, const CQTxPkListe& spur2,
                                     CQPunkt& mitte, CQPunkt& punkt1, CQPunkt& punkt2) {
    mitte.Null();
    punkt1.Null();
    punkt2.Null();
    const CQPunktFolge* a = spur1.pListe;
    const CQPunktFolge* b = spur2.pListe;
    if (!a || !b || a->empty() || a->size() != b->size()) return false;
    const auto gib = [&](std::size_t k) {
        punkt1.Setze(*(*a)[k]);
        punkt2.Setze(*(*b)[k]);
        mitte.Setze(0.5 * (punkt1.x + punkt2.x), 0.5 * (punkt1.y + punkt2.y));
    };
    double vorher = std::numeric_limits<double>::max();
    for (std::size_t k = 0; k < a->size(); ++k) {
        const double abstand = (*a)[k]->Abstand(*(*b)[k]);
        // The negated test also stops on an equal or NaN distance. Distances 9, 7, 5, 6 stop at k
        // = 3 and give the pair that is 6 apart.
        if (!(abstand < vorher)) {
            gib(k);
            return k + 1 < kAnnaeherungPunkte;
        }
        vorher = abstand;
    }
    gib(a->size() - 1);
    return false;
}
