// The level game's planet generator: the body circle with two pairs of rings
// about it and three inner rings inside, and the engine's three equipment
// groups standing on the rim.

#include <cmath>
#include <cstdint>

#include "base/CQPkListe.h"
#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "defs/CQDefAreaMbl.h"
#include "editions/bahn/CQEditionBahn.h"

namespace {

constexpr int32_t kKreisArt = 8;  // one point with a radius: a circle

// A ring's radius is r + anteil * b - bogen * b * cos(winkel), b the outer
// radius less r.
struct RingZeile {
    double anteil;
    double bogen;
    double winkel;
    uint8_t farbe1;
    uint8_t farbe2;
    uint8_t alpha;
};

// The inner rings follow the inner side of the lights' arc.
const RingZeile kRinge[] = {
    {0.0, 0.0, 0.0, 185, 3, 3},
    {-0.1, 0.0, 0.0, 169, 3, 3},
    {0.1, 0.0, 0.0, 169, 3, 3},
    {-0.3, 0.0, 0.0, 177, 3, 3},
    {0.3, 0.0, 0.0, 177, 3, 3},
    {-0.5, 0.45, 0.0, 253, 3, 2},
    {-0.5, 0.45, 0.5246459731494955, 253, 3, 2},
    {-0.5, 0.45, 1.046150353645401, 253, 3, 2},
};

}  // namespace

bool CQEditionBahn::BaueGeneratorUmriss(CQDefAreaMbl& def) const {
    // The level game's generators turn ten times as fast as the engine's.
    def.dDrehDx = kPi / 180.0;
    const double r = def.dRadius;
    const double b = def.dAussenRadius - r;
    for (const RingZeile& z : kRinge) {
        auto* liste = new CQPkListe(kKreisArt);
        auto* mitte = new CQPunkt(0.0, 0.0);
        mitte->SetzeRadius(r + z.anteil * b - z.bogen * b * std::cos(z.winkel));
        liste->AddEnde(mitte);
        liste->SetzeFarbe1(z.farbe1);
        liste->SetzeFarbe2(z.farbe2);
        liste->SetzeAlpha(z.alpha);
        def.AddUmriss(liste);
    }
    CQDefAreaMbl::BaueGeneratorGruppen(&def, b, r);
    return true;
}
