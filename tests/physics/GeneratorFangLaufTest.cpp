// A planet generator of the catalogue in the running area holds what it
// catches: a caught number asteroid sinks towards the generator's centre
// under the capture's pull and stays caught, two caught ones meet and merge,
// and the generator keeps its place.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "physics/CQMobGravImp.h"
#include "tests/area/AreaFrameFeld.h"
#include "tests/common/GeschwindigkeitVektor.h"

namespace {

// One number asteroid of the case: its place relative to the generator and
// its velocity (field units, field units a frame).
struct Zahl {
    double dx;
    double dy;
    double vx;
    double vy;
};

struct FangFall {
    const char* name;
    std::vector<Zahl> zahlen;
    bool gravitation;      // the area's switch, as K30 has it on
    double masse = 1e3;    // of each number asteroid
};

class GeneratorFang : public AreaFrameFeld {
protected:
    static void Gestartet(CQMobile* m) {
        m->SetzeSchrittZahl(300);
        m->SetzeAlter(300);
    }
    // The children's generator "PG+" of the craft catalogue, switched on as
    // the levels place it, in the middle of the field.
    CQAreaMbl* Generator() {
        CQAreaMbl* gen = reg->AddAreaMbl(0, CQString("PLANETENGENERATOR_MINI"), CQString("PG+"), false,
                                         CQPunkt(frame::kMitte, frame::kMitte), 0.0, 0.0, 0);
        if (gen == nullptr) return nullptr;
        gen->SetzeFeld(true);
        Gestartet(gen);
        return gen;
    }
    // A one of K19's size, radius 53, but lighter than K19 makes it: the
    // capture's pull on it (0.026 a frame at mass 1000) is below the least
    // speed of a held body (0.03 a frame).
    CQAreaGrv* Eins(int32_t i, const Zahl& z, double masse) {
        CQAreaGrv* g = Koerper(frame::kMitte + z.dx, frame::kMitte + z.dy, CQMobGeo::TypAsteroid, 53.0, masse);
        g->SetzeName(CQString(("aa1." + std::to_string(i) + "05aa").c_str()));
        SetzeGeschwindigkeitVektor(*g, z.vx, z.vy);
        Gestartet(g);
        return g;
    }
    std::vector<CQAreaGrv*> Zahlen() const {
        std::vector<CQAreaGrv*> v;
        for (CQAreaGrv* g : reg->GibGrvListe())
            if (g->IstAktiv() && g->GibName().Left(2) == CQString("aa")) v.push_back(g);
        return v;
    }
};

class GeneratorFangLauf : public GeneratorFang, public ::testing::WithParamInterface<FangFall> {};

// Frames the test runs: a minute of K19; the last of them, in which
// what is held must keep near the centre.
constexpr int32_t kFrames = 1500;
constexpr int32_t kZuletzt = 100;
// The farthest from the centre a held body may swing at the end, field
// units: a fifth of the generator's reach.
constexpr double kNahe = 24.0;

}  // namespace

TEST_P(GeneratorFangLauf, SinktZurMitteUndBleibtGefangen) {
    const FangFall& f = GetParam();
    area->SetzLandungErlaubt(false);
    area->SetzGravitation(f.gravitation);
    CQAreaMbl* gen = Generator();
    ASSERT_NE(gen, nullptr);
    ASSERT_TRUE(CQMobGravImp::IstGeneratorAktiv(gen));
    const double reichweite = gen->GibRadiusRel();
    ASSERT_DOUBLE_EQ(reichweite, 120.0);
    const CQPunkt mitte = gen->GibPosition();
    int32_t i = 0;
    for (const Zahl& z : f.zahlen) Eins(++i, z, f.masse);

    int32_t hinaus = -1;  // the first frame a caught body was beyond the reach
    double zuletzt = 0.0;
    for (int32_t k = 0; k < kFrames; ++k) {
        Frame(false);
        for (const CQAreaGrv* g : Zahlen()) {
            const double d = g->GibPosition().Abstand(mitte);
            if (g->IstGefangen() && d >= reichweite && hinaus < 0) hinaus = k;
            if (k >= kFrames - kZuletzt) zuletzt = std::max(zuletzt, d);
        }
    }
    EXPECT_EQ(hinaus, -1) << "a caught body left the reach";
    const std::vector<CQAreaGrv*> uebrig = Zahlen();
    ASSERT_EQ(uebrig.size(), f.zahlen.size() > 1 ? 1u : f.zahlen.size()) << "not merged";
    if (f.zahlen.size() > 1) {
        EXPECT_EQ(uebrig.front()->GibName().Left(4), CQString("aa2."));
    }
    for (const CQAreaGrv* g : uebrig) EXPECT_TRUE(g->IstGefangen()) << g->GibName().GibText();
    EXPECT_LT(zuletzt, kNahe) << "not held near the centre";
    // The generator stands where the level put it.
    EXPECT_EQ(gen->GibPosition().X(), mitte.X());
    EXPECT_EQ(gen->GibPosition().Y(), mitte.Y());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, GeneratorFangLauf,
    ::testing::Values(FangFall{"RuhtBei40", {{40.0, 0.0, 0.0, 0.0}}, false},
                      FangFall{"RuhtAmRand", {{0.0, -110.0, 0.0, 0.0}}, false},
                      FangFall{"FliegtHinaus", {{60.0, 0.0, 1.0, 0.0}}, false},
                      FangFall{"LeichtFliegtHinaus", {{40.0, 0.0, 0.2, 0.0}}, false, 100.0},
                      FangFall{"RuhtBei40MitGravitation", {{40.0, 0.0, 0.0, 0.0}}, true},
                      FangFall{"ZweiVerschmelzen", {{-70.0, 0.0, 0.0, 0.0}, {70.0, 0.0, 0.0, 0.0}}, false},
                      FangFall{"ZweiVerschmelzenMitGravitation",
                               {{0.0, -70.0, 0.0, 0.0}, {0.0, 70.0, 0.0, 0.0}}, true}),
    [](const auto& i) { return std::string(i.param.name); });

// An asteroid drifting at the generator from outside stops at its rim, short
// of its reach: the generator catches what is towed and let go inside, and
// stands fast against what bumps into it.
TEST_F(GeneratorFang, AsteroidVonAussenBleibtAmRand) {
    area->SetzLandungErlaubt(false);
    area->SetzGravitation(false);
    CQAreaMbl* gen = Generator();
    ASSERT_NE(gen, nullptr);
    const CQPunkt mitte = gen->GibPosition();
    CQAreaGrv* g = Eins(1, Zahl{200.0, 0.0, -0.5, 0.0}, 1e3);
    double naechster = 200.0;
    for (int32_t k = 0; k < 300; ++k) {
        Frame(false);
        naechster = std::min(naechster, g->GibPosition().Abstand(mitte));
    }
    EXPECT_FALSE(g->IstGefangen());
    EXPECT_GT(naechster, gen->GibRadiusRel());
    EXPECT_EQ(gen->GibPosition().X(), mitte.X());
    EXPECT_EQ(gen->GibPosition().Y(), mitte.Y());
}
