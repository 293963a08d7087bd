// The display state a celestial body takes from the area: the pixel size
// by the display type and the colours by the shown condition, for values a
// damaged save can hold.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "area/CQTamerixArea.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "physics/CQMobGeo.h"
#include "tests/bodies/GrvFeld.h"
#include "tests/common/FallName.h"

namespace {

// A body whose shown condition is set as a save may hold it.
class AnzeigeKoerper : public CQAreaGrv {
public:
    using CQAreaGrv::CQAreaGrv;
    void SetzeAnzeige(double z) { dZustandAnzeige = z; }
};

class GrvAnzeige : public GrvFeldTest {
protected:
    AnzeigeKoerper* Koerper(const char* typName, double radius) {
        return new AnzeigeKoerper(area.get(), CQString(typName), radius, 1.0);
    }
};

// Display type 1: the pixel size is the zoomed radius cut to whole pixels,
// the largest beyond the range.
struct PixelFall {
    const char* name;
    double radius;
    int32_t erwartet;
};
class GrvPixelGroesse : public GrvAnzeige, public ::testing::WithParamInterface<PixelFall> {};

TEST_P(GrvPixelGroesse, GesaettigtNachDemRadius) {
    AnzeigeKoerper* g = Koerper("PLANET.ERDE", 10.0);
    area->SetzDarstellungsTyp(1);
    g->SetzeRadius(GetParam().radius);
    g->GibEigen()->AktualisiereAnzeige();
    EXPECT_EQ(g->GibPixelGroesse(), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Radien, GrvPixelGroesse,
                         ::testing::Values(PixelFall{"Klein", 3.7, 3},
                                           PixelFall{"AmRand", 2147483647.9, INT32_MAX},
                                           PixelFall{"UeberDemRand", 4.4e9, INT32_MAX},
                                           PixelFall{"Riesig", 1e300, INT32_MAX}),
                         [](const auto& i) { return FallName(i.param.name); });

// A NaN shown condition colours the body as condition 0 does: its table
// index stays in range.
struct FarbFall {
    const char* name;
    const char* typName;
    bool schrott;
};
class GrvFarbeNaN : public GrvAnzeige, public ::testing::WithParamInterface<FarbFall> {};

TEST_P(GrvFarbeNaN, WieZustandNull) {
    AnzeigeKoerper* g = Koerper(GetParam().typName, 40.0);
    g->SetzeSchrott(GetParam().schrott);
    g->SetzeAnzeige(std::numeric_limits<double>::quiet_NaN());
    g->GibEigen()->AktualisiereAnzeige();
    const uint8_t farbe1 = g->GibFarbe();
    const uint8_t farbe2 = g->GibFarbe2();
    g->SetzeAnzeige(0.0);
    g->GibEigen()->AktualisiereAnzeige();
    EXPECT_EQ(farbe1, g->GibFarbe());
    EXPECT_EQ(farbe2, g->GibFarbe2());
}

INSTANTIATE_TEST_SUITE_P(Typen, GrvFarbeNaN,
                         ::testing::Values(FarbFall{"Asteroid", "ASTEROID.FELS", false},
                                           FarbFall{"Schrott", "ASTEROID.FELS", true},
                                           FarbFall{"Planet", "PLANET.ERDE", false},
                                           FarbFall{"Gravitator", "GRAVITATOR.SONNE", false}),
                         [](const auto& i) { return FallName(i.param.name); });

}  // namespace
