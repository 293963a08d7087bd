/*
 * Checks what happens when bodies meet: the impulse exchange, the loss of condition after a hit,
 * the collision switches, path contact within one frame, and the sounds and bubbles that go with
 * them. StossWelt builds on the shared impact area and hangs a log into the world, so a test can
 * compare the names of the sounds played with an expected list. Koerper stands outside any area
 * unless a test gives it one, which keeps the damage formula free of world state. The table-driven
 * suites feed one case each through the same path and read the outcome from the body, the area's
 * object register or the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQKlassenFabrik.h"
#include "bodies/CQAreaBoj.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMobGravImp.h"
#include "physics/CQMobile.h"
#include "physics/CQSpielPhysik.h"
#include "sound/CQKrachVrw.h"
#include "tests/common/KrachLog.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FallName.h"
#include "tests/physics/StossFeld.h"

namespace {

CQPunkt P(double x, double y) { return CQPunkt(x, y); }

// A body without area whose protected values the tests set.
class Koerper : public CQMobile {
public:
    // Impact effect and restitution are set to 1 so that they do not scale the damage values in
    // the tables.
    Koerper(int32_t art, double radius) : CQMobile(nullptr, art, 0, false) {
        dRadius = radius;
        dTrefferEffekt = 1.0;
        dStosszahl = 1.0;
    }
    void SetzeTreffer(int32_t n) { lTrefferZahl = n; }
};

// The impact area; its world keeps the names of the sounds played.
class StossWelt : public StossFeldTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because it provides the world that the log is attached
        // to.
        StossFeldTest::SetUp();
        krach = SetzeKrachLog(welt.get());
    }
    KrachLog* krach = nullptr;  // owned by the world
};

}  // namespace

TEST_F(StossWelt, KontaktpunktNaheMinusEinsWirdBerechnet) {
    // Off the line of centres: a given point far from it gives a lever arm,
    // the computed one on the line does not.
    auto lauf = [&](CQPunkt kontakt) {
        // Each call makes a fresh pair, because an impact changes the speeds and would spoil the
        // next comparison.
        CQAreaGrv* a = Grv(CQMobGeo::TypAsteroid, P(100, 100), 20, 10);
        CQAreaGrv* b = Grv(CQMobGeo::TypAsteroid, P(130, 120), 20, 30);
        a->SetzeGeschwindigkeit(3.0);
        CQMobile::Stoss(a, b, 1.0, kontakt);
        // The lever arm lives in the area's one physics object, so it must be read right after the
        // impact and before the next call.
        return area->HolSpielPhysik()->dHebel;
    };
    // d = (20 + 20) x 10 / 40 = 10 along the line to B.
    const double w = std::atan2(20.0, 30.0);
    // The centres differ by (30, 20), which gives the angle w. A point 10 along that line is the
    // one the impact would compute itself, so its lever arm is the reference value.
    const double gerechnet = lauf(P(100 + 10 * std::cos(w), 100 + 10 * std::sin(w)));
    // A contact point of (-1, -1) means that none was given, and the comparison has a tolerance:
    // being off by 0.05 still counts as none, while -1.2, off by 0.2, is taken as a real point far
    // from the bodies.
    EXPECT_DOUBLE_EQ(lauf(P(-1.05, -0.95)), gerechnet);
    EXPECT_DOUBLE_EQ(lauf(P(-1.0, -1.0)), gerechnet);
    EXPECT_NE(lauf(P(-1.2, -1.0)), gerechnet);
}

TEST_F(StossWelt, StossTauschtGleicheMassenUndSetztNurFreieDrehung) {
    CQAreaGrv* a = Grv(CQMobGeo::TypAsteroid, P(100, 100), 10, 5);
    CQAreaGrv* b = Grv(CQMobGeo::TypAsteroid, P(120, 100), 10, 5);
    a->SetzeGeschwindigkeit(4.0);
    // Set directly on b, which has no free spin, so the impact must leave the value as it is.
    b->SetzeDrehDxDirekt(0.25);
    const double v = CQMobile::Stoss(a, b, 1.0, P(-1, -1));
    // Equal masses of 5 and a restitution of 1: the impulse is 5 x 4 = 20. Body a stops and b
    // leaves with the full speed of 4 in the same direction.
    EXPECT_NEAR(v, 1.0, 1e-12);  // |J| / (4 m) = 20 / 20
    EXPECT_EQ(a->GibGeschwindigkeit(), 0.0);
    EXPECT_NEAR(b->GibGeschwindigkeit(), 4.0, 1e-12);
    EXPECT_NEAR(b->GibRichtung(), 0.0, 1e-12);
    EXPECT_EQ(b->GibDrehDx(), 0.25);  // no free spin: kept
}

namespace {
struct TrefferFall {
    int32_t art;
    // Small bodies count with a least radius, 6 for ArtMbl and 15 for ArtGrv, as the first rows of
    // the table show.
    double radius;
    // Condition before the hit, where 1 is undamaged; e is the energy that strikes.
    double z;
    double e;
    double erwartet;
};
class NachTreffer : public ::testing::TestWithParam<TrefferFall> {};
}  // namespace

TEST_P(NachTreffer, Zustand) {
    const TrefferFall f = GetParam();
    Koerper k(f.art, f.radius);
    EXPECT_NEAR(k.ZustandNachTreffer(f.z, f.e), f.erwartet, 1e-12);
}
// For a body in full condition the loss is energy over radius: 1.2 / 6 = 0.2 leaves 0.8, 3 / 15 =
// 0.2 leaves 0.8 and 3 / 30 = 0.1 leaves 0.9. The fifth row loses 0.3 x 0.2 = 0.06 from 0.3.
// ArtKugel and an energy of 0 leave the condition unchanged.
INSTANTIATE_TEST_SUITE_P(
    Faelle, NachTreffer,
    ::testing::Values(TrefferFall{CQMobGeo::ArtMbl, 2.0, 1.0, 1.2, 0.8},    // radius 2 as 6
                      TrefferFall{CQMobGeo::ArtMbl, 6.0, 1.0, 1.2, 0.8},
                      TrefferFall{CQMobGeo::ArtGrv, 5.0, 1.0, 3.0, 0.8},    // radius 5 as 15
                      TrefferFall{CQMobGeo::ArtGrv, 30.0, 1.0, 3.0, 0.9},
                      TrefferFall{CQMobGeo::ArtMbl, 6.0, 0.3, 0.6, 0.24},   // loses 0.3 d
                      TrefferFall{CQMobGeo::ArtMbl, 6.0, 0.011, 1e6, 0.01}, // never below 0.01
                      TrefferFall{CQMobGeo::ArtGrv, 15.0, 0.1, 7.5, 0.01},  // d x 0.25 x 1.5
                      TrefferFall{CQMobGeo::ArtGrv, 15.0, 0.3, 1.5, 0.25},  // d x 0.25
                      TrefferFall{CQMobGeo::ArtMbl, 6.0, 1.0, 4.8, 0.7},    // d > 0.5, r = 0
                      TrefferFall{CQMobGeo::ArtKugel, 6.0, 0.7, 5.0, 0.7},
                      TrefferFall{CQMobGeo::ArtMbl, 6.0, 0.7, 0.0, 0.7}),
    [](const auto& i) { return FallName(i.param.art, i.param.radius, i.param.z, i.param.e); });

namespace {
struct SchalterFall {
    int32_t art;
    int32_t typ;
    bool spieler;
    int32_t schalter;  // the kind switch that must be set; 0 none
};
class KollisionsSchalter : public StossWelt, public ::testing::WithParamInterface<SchalterFall> {};
}  // namespace

TEST_P(KollisionsSchalter, WechselSetztDieSchalterInBeideRichtungen) {
    const SchalterFall f = GetParam();
    CQMobile* k = nullptr;
    if (f.art == CQMobGeo::ArtMbl) {
        CQAreaMbl* m = Mbl(f.typ, P(50, 50), 5, 1);
        // Decides whether a craft reports under the player's switch or under the one for other
        // craft.
        m->SetzeAreaMobil(f.spieler);
        k = m;
    } else {
        k = Grv(f.typ, P(50, 50), 5, 1);
    }
    CQTamerixAreaObj* reg = area->HolAreaObj();
    k->SetzeKollision(true);
    // Switching on twice must give the same 8 as once, so the value is a fixed state and not a
    // count.
    k->SetzeKollision(true);
    EXPECT_EQ(k->GibKollision(), 8);
    // Cleared so that the switches found below can come only from turning the collision off.
    for (int32_t i = 1; i <= CQTamerixAreaObj::SchalterZahl; ++i) reg->SetzSchalter(i, false);
    k->SetzeKollision(false);
    EXPECT_EQ(k->GibKollision(), 0);
    EXPECT_FALSE(k->IstKollision());
    EXPECT_TRUE(reg->GibSchalter(CQTamerixAreaObj::SchKollision));
    // The loop relies on the kind switches being numbered without gaps from SchKollisionAstr to
    // SchKollisionAndereMbl.
    for (int32_t s = CQTamerixAreaObj::SchKollisionAstr; s <= CQTamerixAreaObj::SchKollisionAndereMbl;
         ++s) {
        // A craft sets two of them, the common SchKollisionMbl and its own kind. A mega gravitator
        // has 0 here and so sets none of them, only the general switch checked above.
        const bool erwartet = s == f.schalter ||
                              (f.art == CQMobGeo::ArtMbl && s == CQTamerixAreaObj::SchKollisionMbl);
        EXPECT_EQ(reg->GibSchalter(s), erwartet) << s;
    }
    // No change, no switch.
    reg->SetzSchalter(CQTamerixAreaObj::SchKollision, false);
    k->SetzeKollision(false);
    EXPECT_FALSE(reg->GibSchalter(CQTamerixAreaObj::SchKollision));
}
INSTANTIATE_TEST_SUITE_P(
    Arten, KollisionsSchalter,
    ::testing::Values(
        SchalterFall{CQMobGeo::ArtGrv, CQMobGeo::TypAsteroid, false, CQTamerixAreaObj::SchKollisionAstr},
        SchalterFall{CQMobGeo::ArtGrv, CQMobGeo::TypPlanet, false, CQTamerixAreaObj::SchKollisionPlan},
        SchalterFall{CQMobGeo::ArtGrv, CQMobGeo::TypGravitator, false, CQTamerixAreaObj::SchKollisionGrav},
        SchalterFall{CQMobGeo::ArtGrv, CQMobGeo::TypMegaGravitator, false, 0},
        SchalterFall{CQMobGeo::ArtMbl, 1001, true, CQTamerixAreaObj::SchKollisionAreaMobil},
        SchalterFall{CQMobGeo::ArtMbl, 1001, false, CQTamerixAreaObj::SchKollisionAndereMbl}),
    [](const auto& i) { return FallName(i.param.art, i.param.typ, i.param.spieler); });

TEST_F(StossWelt, BahnKontaktNurBeiAnnaeherung) {
    CQAreaGrv* a = Grv(CQMobGeo::TypAsteroid, P(100, 100), 5, 1);
    // The centres lie about 60 apart and the radii add up to 10, which leaves a gap of some 50.
    // Closing at 40 + 40 = 80 per frame covers that within one frame.
    CQAreaGrv* b = Grv(CQMobGeo::TypAsteroid, P(160, 101), 5, 1);
    // Head-on at 40 per frame each: the paths cross this frame.
    a->SetzeGeschwindigkeit(40.0);
    b->SetzeGeschwindigkeit(40.0);
    b->SetzeRichtung(std::acos(-1.0));
    EXPECT_TRUE(CQMobile::BahnKontakt(a, b));
    // The answer must not depend on the order of the two bodies.
    EXPECT_TRUE(CQMobile::BahnKontakt(b, a));
    // The same speeds moving apart.
    a->SetzeRichtung(std::acos(-1.0));
    b->SetzeRichtung(0.0);
    EXPECT_FALSE(CQMobile::BahnKontakt(a, b));
    EXPECT_FALSE(CQMobile::BahnKontakt(b, a));
    // Side by side on parallel courses: no closing speed.
    b->SetzePosition(P(100, 160));
    b->SetzeRichtung(std::acos(-1.0));
    EXPECT_FALSE(CQMobile::BahnKontakt(a, b));
    // A missing partner is answered with no contact.
    EXPECT_FALSE(CQMobile::BahnKontakt(a, nullptr));
}

TEST_F(StossWelt, ExplosionsKrachNurFuerFahrzeugeUndImmerGeloescht) {
    // The test owns this body and deletes it itself further down.
    auto* kugel = new CQMobile(area.get(), CQMobGeo::ArtKugel, 10000, false);
    kugel->SetzeExplosionsKrach(true);
    kugel->SpielExplosionsKrach();
    // The request is cleared even though this kind plays nothing, so it cannot linger until a
    // later call.
    EXPECT_FALSE(kugel->IstExplosionsKrach());
    EXPECT_TRUE(krach->namen.empty());
    delete kugel;

    CQAreaMbl* m = Mbl(1001, P(10, 10), 5, 1);
    // Without the request the call is silent, even for a craft.
    m->SpielExplosionsKrach();
    EXPECT_TRUE(krach->namen.empty());
    m->SetzeExplosionsKrach(true);
    m->SpielExplosionsKrach();
    // One request plays both sounds in this order and is used up by it.
    EXPECT_EQ(krach->namen, (std::vector<std::string>{"EinschlagGrv", "ExplosionGrv"}));
    EXPECT_FALSE(m->IstExplosionsKrach());
}

namespace {
struct TrefferZahlFall {
    int32_t treffer;
    const char* klang;
};
class TrefferZahl : public StossWelt, public ::testing::WithParamInterface<TrefferZahlFall> {};
}  // namespace

TEST_P(TrefferZahl, BojeUndKlangNachZahl) {
    // The hit display is tied to this group and level together; the last test changes the group
    // alone and gets neither sound nor bubble.
    welt->lLevelGruppe = 2;
    welt->lLevelNummer = 15;
    Koerper k(CQMobGeo::ArtMbl, 5.0);
    // The body was built without an area and needs one here, since sound and bubble are reached
    // through it.
    k.SetzArea(area.get());
    k.SetzePosition(P(300, 200));
    k.SetzeTreffer(GetParam().treffer);
    CQMobile::ZeigeTrefferZahl(&k);
    EXPECT_EQ(krach->namen, (std::vector<std::string>{GetParam().klang}));
    // Copied into a vector so that the single bubble can be addressed by index.
    const std::vector<CQAreaBoj*> bojen(area->HolAreaObj()->GibBojListe().begin(),
                                        area->HolAreaObj()->GibBojListe().end());
    ASSERT_EQ(bojen.size(), 1u);
    EXPECT_EQ(bojen[0]->GibTypus(), 100003);
    EXPECT_EQ(bojen[0]->GibPosition().X(), 300.0);
    CQString text;
    // The number is shown with a blank on either side, so 4 becomes \" 4 \".
    text.Format(" %d ", GetParam().treffer);
    // The first line of the bubble, so that it shows.
    EXPECT_EQ(bojen[0]->GibZeile(0), text);
    EXPECT_EQ(bojen[0]->GibZeilenZahl(), 1);
}
// The sound changes between 4 and 5 hits, again somewhere between 8 and 11, and once more at 12.
INSTANTIATE_TEST_SUITE_P(Zahlen, TrefferZahl,
                         ::testing::Values(TrefferZahlFall{4, "Warnung"}, TrefferZahlFall{5, "Diing3"},
                                           TrefferZahlFall{8, "Diing3"}, TrefferZahlFall{11, "Diing2"},
                                           TrefferZahlFall{12, "Diing1"}),
    [](const auto& i) { return FallName("Treffer", i.param.treffer); });

TEST_F(StossWelt, TrefferZahlNurInLevel15DerGruppe2) {
    welt->lLevelGruppe = 1;
    welt->lLevelNummer = 15;
    Koerper k(CQMobGeo::ArtMbl, 5.0);
    k.SetzArea(area.get());
    // 12 hits would sound Diing1 in the right group, so silence here comes from the group alone.
    k.SetzeTreffer(12);
    CQMobile::ZeigeTrefferZahl(&k);
    EXPECT_TRUE(krach->namen.empty());
    EXPECT_TRUE(area->HolAreaObj()->GibBojListe().empty());
}
