// The position command of the scripts' craft instruction, the registry's
// speed by class of object and its remembered object.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "area/CQKmmndMbl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQaKmmnds.h"
#include "base/CQKlassenFabrik.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "tests/area/KmmndMblFeld.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/SpeicherStream.h"

namespace {

class PosVekMbl : public KmmndMblFeld {
protected:
    CQAreaGrv* Koerper(int32_t typus, double x) {
        auto* g = new CQAreaGrv(area.get(), CQString("ASTEROID.FELS"), 20.0, 1.0);
        g->SetzeTypus(typus);
        g->SetzePosition(CQPunkt(x, 5000.0));
        g->SetzeRichtung(0.5);
        g->SetzeGeschwindigkeit(1.0);
        return g;
    }
};

}  // namespace

// Base record (code, due frame), craft id, direction, speed, position.
TEST_F(PosVekMbl, RecordByteGenau) {
    CQKmmndPosVekMbl k(40, 300, CQPunkt(100.0, -2.0), 1.5, 0.25);
    const Bytes null8 = {0, 0, 0, 0, 0, 0, 0, 0};
    const Bytes b = RecordVon(k);
    EXPECT_EQ(b, Folge({Ganz(3002), Ganz(40), Ganz(300), {0, 0, 0, 0, 0, 0, 0xF8, 0x3F},
                        {0, 0, 0, 0, 0, 0, 0xD0, 0x3F}, {0, 0, 0, 0, 0, 0, 0x59, 0x40},
                        {0, 0, 0, 0, 0, 0, 0x00, 0xC0}, null8, Ganz(100), Ganz(-2), Ganz(0), {0}, Text(""),
                        null8, null8, null8, Ganz(0)}));
    RegistriereAlleKlassen();
    std::unique_ptr<CQObjekt> o(ErzeugeObjekt("CQKmmndPosVekMbl"));
    auto* gelesen = dynamic_cast<CQKmmndPosVekMbl*>(o.get());
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->GibCode(), 3002);
    CQSpeicherIStream is(b);
    gelesen->Laden(is);
    EXPECT_EQ(is.GibPosition(), b.size());
    EXPECT_EQ(RecordVon(*gelesen), b);
}

namespace {
struct LaufFall {
    const char* name;
    uint32_t faellig, frame;
    double geschw;
    double x;  // where the craft ends up; direction 0
};
class PosVekMblLauf : public PosVekMbl, public ::testing::WithParamInterface<LaufFall> {};
}  // namespace

// Run late, the craft is as far on as it would have flown since its due
// frame; the speed it gets has no sign.
TEST_P(PosVekMblLauf, SetztDasFahrzeug) {
    const LaufFall& f = GetParam();
    welt->lSpielFrames = f.frame;
    reg->HolKmmnds()->FuegeEin(new CQKmmndPosVekMbl(f.faellig, boot->GibId(), CQPunkt(2000.0, 3000.0), 0.0,
                                                    f.geschw));
    EXPECT_EQ(reg->HolKmmnds()->FuehreFaelligeAus(f.frame), 1);
    EXPECT_NEAR(boot->GibPosition().X(), f.x, 1e-9);
    EXPECT_NEAR(boot->GibPosition().Y(), 3000.0, 1e-9);
    EXPECT_DOUBLE_EQ(boot->GibGeschwindigkeit(), std::fabs(f.geschw));
    EXPECT_NEAR(WinkelNorm(boot->GibRichtung()), 0.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Faellig, PosVekMblLauf,
                         ::testing::Values(LaufFall{"ImFaelligenFrame", 50, 50, 2.0, 2000.0},
                                           LaufFall{"Spaeter25", 25, 50, 2.0, 2050.0},
                                           LaufFall{"Rueckwaerts", 40, 50, -3.0, 1970.0},
                                           LaufFall{"FaelligNull", 0, 10, 1.0, 2010.0}),
                         [](const auto& info) { return FallName(info.param.name); });

// A craft id that finds nothing changes nothing; the command is done.
TEST_F(PosVekMbl, OhneFahrzeugNichts) {
    reg->HolKmmnds()->FuegeEin(new CQKmmndPosVekMbl(0, 4000000000u, CQPunkt(2000.0, 3000.0), 0.0, 2.0));
    EXPECT_EQ(reg->HolKmmnds()->FuehreFaelligeAus(0), 1);
    EXPECT_EQ(reg->HolKmmnds()->GibAnzahl(), 0);
    EXPECT_DOUBLE_EQ(boot->GibPosition().X(), 1000.0);
}

// Selector 1 with -2: every planet at 2 the other way; 0 stops and asks for
// the explosion; 3 and other selectors set nothing; 4 leaves a stowed craft.
TEST_F(PosVekMbl, SetzVgFuerArt) {
    CQAreaGrv* planet = Koerper(CQMobGeo::TypPlanet, 3000.0);
    CQAreaGrv* fels = Koerper(CQMobGeo::TypAsteroid, 4000.0);
    CQAreaGrv* mega = Koerper(CQMobGeo::TypMegaGravitator, 6000.0);
    EXPECT_TRUE(reg->SetzVgFuerArt(1, -2.0));
    EXPECT_DOUBLE_EQ(planet->GibGeschwindigkeit(), 2.0);
    EXPECT_NEAR(WinkelNorm(planet->GibRichtung()), 0.5 + kPi, 1e-9);
    EXPECT_FALSE(planet->IstExplosionsAnfrage());
    EXPECT_DOUBLE_EQ(fels->GibGeschwindigkeit(), 1.0);

    EXPECT_FALSE(reg->SetzVgFuerArt(3, 0.0));
    EXPECT_FALSE(reg->SetzVgFuerArt(-1, 0.0));
    EXPECT_FALSE(mega->IstExplosionsAnfrage());

    EXPECT_TRUE(reg->SetzVgFuerArt(0, 0.0));
    EXPECT_DOUBLE_EQ(fels->GibGeschwindigkeit(), 0.0);
    EXPECT_TRUE(fels->IstExplosionsAnfrage());

    // A gone body is not set.
    planet->SetzeExodus(true);
    EXPECT_FALSE(reg->SetzVgFuerArt(1, 5.0));
    EXPECT_DOUBLE_EQ(planet->GibGeschwindigkeit(), 2.0);

    boot->SetzeGeschwindigkeit(1.0);
    boot->SetzeHyperRaumZeit(3);
    EXPECT_FALSE(reg->SetzVgFuerArt(4, 4.0));
    EXPECT_DOUBLE_EQ(boot->GibGeschwindigkeit(), 1.0);
    boot->SetzeHyperRaumZeit(0);
    EXPECT_TRUE(reg->SetzVgFuerArt(4, 4.0));
    EXPECT_DOUBLE_EQ(boot->GibGeschwindigkeit(), 4.0);
}

// The remembered object and its flag are set and cleared together; the
// movement phase forgets it once its flag has run out.
TEST_F(PosVekMbl, GemerktesObjekt) {
    EXPECT_EQ(reg->HolGemerktesObjekt(), nullptr);
    reg->MerkeObjekt(boot, 1);
    EXPECT_EQ(reg->HolGemerktesObjekt(), boot);
    EXPECT_EQ(reg->GibGemerktFlag(), 1);
    reg->Bewegung(true);
    reg->Bewegung(true);
    EXPECT_EQ(reg->HolGemerktesObjekt(), nullptr);
    EXPECT_EQ(reg->GibGemerktFlag(), 0);
    reg->MerkeObjekt(nullptr, 5);
    EXPECT_EQ(reg->GibGemerktFlag(), 0);
}
