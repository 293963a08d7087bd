/*
 * Tests the builder that fills a CQDefAreaMbl for the AreaMobil craft. The work happens in the
 * constructor of CQDefAreaMblAreaMobil: it reads type and radius from the definition it is given
 * and writes sizes, picture parts, collision circles, mounting points and, for some types, a
 * turret back into it. Type and radius must therefore be set before the builder is made, and the
 * definition outlives it. The fixtures vary the known pictures and the owner, to show which
 * results depend on them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/CQPkListe.h"
#include "defs/CQDefAreaMbl.h"
#include "defs/CQDefAreaMblAreaMobil.h"
#include "tests/common/FallName.h"
#include "tests/defs/DefFeld.h"

namespace {

// The radius of the test craft. With 10, linear values are ten times their coefficient and cubic
// ones a thousand times, so a wrong power of the radius cannot go unnoticed.
constexpr double kS = 10.0;
constexpr double kPi = 3.14159265358979323846;

const char* const kHulleBild = "RAreaMobilHulle_872_886_2560";
const char* const kAbteilungenBild = "RAreaMobilAbteilungen_432_480_2560";
const char* const kKraftWerkBild = "KAreaMobilKraftWerkAM_340_340_2560";
const char* const kTreibWerkBild = "RAreaMobilTreibWerk_0_177_2560";
const char* const kDuesenBild = "RAreaMobilDuse_96_96_2560";
const char* const kTankBild = "KAreaMobilTank_272_272_2560";
const char* const kAkkuBild = "RAreaMobilAkkus_0_260_2560";
const char* const kTraktorBild = "RAreaMobilTraktor_132_132_2560";

// KreisNummern yields one number per circle, so its length is the count of circles.
size_t KreisZahl(const CQDefAreaMbl& def) { return KreisNummern(def).size(); }

// The whole set of the craft's pictures, so that only a test that leaves
// one out sees it missing.
class AreaMobilBau : public DefFeld {
protected:
    // The base has to be set up first. The pictures must be known before any definition is built,
    // because the builder looks up the hull picture while it runs.
    void SetUp() override {
        DefFeld::SetUp();
        BaueDefWelt(BilderMit("AreaMobil"));
    }
    // The local builder is needed only for its constructor. It is gone on return, while the filled
    // definition passes to the caller.
    std::unique_ptr<CQDefAreaMbl> Gebaut(int32_t typ) const {
        std::unique_ptr<CQDefAreaMbl> def = NeueDef(typ, kS);
        CQDefAreaMblAreaMobil bauer(def.get());
        return def;
    }
};

TEST_F(AreaMobilBau, WerteDesSpielerFahrzeugs) {
    // If the picture were unknown, the builder would leave sHulleBild empty; this stops the test
    // with the real cause.
    ASSERT_TRUE(BildBekannt(kHulleBild));
    const std::unique_ptr<CQDefAreaMbl> def = Gebaut(1003);
    // The coefficient 1.681802 times the radius 10. The volume below is 0.013368 times 10 cubed,
    // which is 13.368.
    EXPECT_DOUBLE_EQ(def->dHulleWert1, 16.81802);
    EXPECT_DOUBLE_EQ(def->dHulleVolumen, 13.368);
    EXPECT_DOUBLE_EQ(def->dTreibWerkGroesse, 2.125);
    EXPECT_EQ(def->lHulleTyp, 7);
    EXPECT_EQ(def->lKraftWerkTyp, 3);
    EXPECT_EQ(def->lTreibWerkTyp, 1);
    EXPECT_EQ(def->lMitWaffenBucht, 1);
    EXPECT_EQ(def->sHulleBild.GibText(), kHulleBild);
    EXPECT_EQ(def->sHulleName.GibText(), "Hulle");
    EXPECT_EQ(def->sWaffenName.GibText(), "Traktor");
    EXPECT_EQ(def->sTreibWerkBild2.GibText(), "");
    EXPECT_EQ(def->sTankBild3.GibText(), "");
    EXPECT_EQ(KreisZahl(*def), 41u);
    EXPECT_TRUE(def->aAnbauten.empty());
    EXPECT_TRUE(def->aWaffen.empty());
    // the builder itself stays a default record
    EXPECT_EQ(def->lTyp, 1003);
    EXPECT_DOUBLE_EQ(def->dRadius, kS);
}

// Each line reads name, number, picture. The parts stand in the order in which they are added and
// are not sorted by number: Akku with 2300 follows Tank with 2500. The sum is 1 + 1 + 4 + 3 + 1 +
// 1 + 1 = 12.
TEST_F(AreaMobilBau, ZwoelfBildTeileInIhrerReihenfolge) {
    const std::unique_ptr<CQDefAreaMbl> def = Gebaut(1003);
    const std::vector<std::string> erwartet = {
        std::string("Hulle/2102/") + kHulleBild,
        std::string("KraftWerk/2200/") + kKraftWerkBild,
        std::string("TreibWerk/2400/") + kTreibWerkBild,
        std::string("TreibWerk/2400/") + kTreibWerkBild,
        std::string("TreibWerk/2400/") + kDuesenBild,
        std::string("TreibWerk/2400/") + kDuesenBild,
        std::string("Tank/2500/") + kTankBild,
        std::string("Tank/2500/") + kTankBild,
        std::string("Tank/2500/") + kTankBild,
        std::string("Akku/2300/") + kAkkuBild,
        std::string("Hulle/2600/") + kAbteilungenBild,
        std::string("Traktor/2700/") + kTraktorBild,
    };
    EXPECT_EQ(Teile(*def), erwartet);

    // one point per part, at the picture point, with radius s whatever the
    // unit's size
    PruefeTeile(*def,
                {{0, 0}, {3.64605, 0}, {-7.65625, -1.60156}, {-7.65625, 1.60156}, {-7.65625, -1.60156},
                 {-7.65625, 1.60156}, {-2.29592, -4.48326}, {-1.44927, 0}, {-2.29592, 4.48326}, {6.29042, 0},
                 {0, 0}, {7.65664, 0}},
                kS);
}

// Circles are known by their place in the list, so both the order and the numbers matter. The
// places are 0 for the outer circle, 1 to 9 for 100, 10 for 201, 11 to 20 for 501 and 502, 21 to
// 23 for 401 to 403, 24 to 35 for 301 and 36 to 40 for the rest: 41 in all.
TEST_F(AreaMobilBau, KreiseTragenDieNummerIhresSystems) {
    const std::unique_ptr<CQDefAreaMbl> def = Gebaut(1003);
    std::vector<int32_t> erwartet = {0};
    erwartet.insert(erwartet.end(), 9, 100);
    erwartet.push_back(201);
    erwartet.insert(erwartet.end(), {501, 501, 501, 502, 502, 502, 501, 501, 502, 502});
    erwartet.insert(erwartet.end(), {401, 402, 403});
    erwartet.insert(erwartet.end(), 12, 301);
    erwartet.insert(erwartet.end(), {901, 902, 903, 903, 701});
    EXPECT_EQ(KreisNummern(*def), erwartet);

    ASSERT_NE(def->pHuellKreise, nullptr);
    EXPECT_EQ(def->pHuellKreise->lArt, 0);
    const CQPkListe& kreise = *def->pHuellKreise;
    struct Kreis {
        size_t platz;
        double x, y, radius;
    };
    // Samples from the groups and their edges. Places 24 and 28 mirror each other in y, and places
    // 10, 21, 22 and 40 lie on the mounting points of power plant, tanks and tractor.
    const Kreis proben[] = {
        {0, -0.78125, 0, 4.45313},        {9, -5.13402, 1.60156, 1.875},
        {10, 3.64605, 0, 2.65781},        {12, -6.89063, -1.60156, 0.4375},
        {19, -8.03125, 1.2313, 0.375},    {21, -2.29592, -4.48326, 2.125},
        {22, -1.44927, 0, 2.125},         {24, 6.63222, -1.69458, 0.3418},
        {28, 6.63222, 1.69458, 0.3418},   {35, 9.35123, 0.83008, 0.3418},
        {36, 0.70686, -2.72875, 1.03125}, {38, -3.17946, 1.99483, 0.20313},
        {40, 7.65664, 0, 1.03125},
    };
    for (const Kreis& k : proben) {
        // Adds the place to a failure message, as the loop alone would not tell which sample
        // failed.
        SCOPED_TRACE(k.platz);
        const CQPunkt p = kreise.HolPunkt(static_cast<int32_t>(k.platz));
        EXPECT_NEAR(p.x, k.x, 1e-9);
        EXPECT_NEAR(p.y, k.y, 1e-9);
        EXPECT_NEAR(p.dRadius, k.radius, 1e-9);
    }
}

// Names and points are separate lists and need not be equally long: the drive has four names, two
// drives and then two nozzles, but only two points, because each nozzle shares the point of its
// drive.
TEST_F(AreaMobilBau, EinbauPunkteUndNamen) {
    const std::unique_ptr<CQDefAreaMbl> def = Gebaut(1003);
    EXPECT_EQ(Texte(def->pTeileNamen), (std::vector<std::string>{kHulleBild, kAbteilungenBild}));
    EXPECT_EQ(Texte(def->pKraftWerkNamen), std::vector<std::string>{kKraftWerkBild});
    EXPECT_EQ(Texte(def->pTreibWerkNamen),
              (std::vector<std::string>{kTreibWerkBild, kTreibWerkBild, kDuesenBild, kDuesenBild}));
    EXPECT_EQ(Texte(def->pTankNamen),
              (std::vector<std::string>{kTankBild, kTankBild, kTankBild}));
    EXPECT_EQ(Texte(def->pAkkuNamen), std::vector<std::string>{kAkkuBild});
    EXPECT_EQ(Texte(def->pWaffenNamen), std::vector<std::string>{kTraktorBild});

    struct Punkte {
        const CQPunktFolge* folge;
        size_t anzahl;
        double x, y, radius;  // of the first point
    };
    const Punkte systeme[] = {
        {def->pKraftWerkPunkte, 1, 3.64605, 0, 2.65781},
        {def->pTreibWerkPunkte, 2, -7.65625, -1.60156, 1.40625},
        {def->pTankPunkte, 3, -2.29592, -4.48326, 2.125},
        {def->pAkkuPunkte, 1, 6.29042, 0, 2.34375},
        {def->pWaffenPunkte, 1, 7.65664, 0, 1.03125},
    };
    for (const Punkte& p : systeme) {
        // Null means that the system is absent, so pointer and size are checked before front() is
        // used.
        ASSERT_NE(p.folge, nullptr);
        ASSERT_EQ(p.folge->size(), p.anzahl);
        EXPECT_NEAR(p.folge->front()->x, p.x, 1e-9);
        EXPECT_NEAR(p.folge->front()->y, p.y, 1e-9);
        EXPECT_NEAR(p.folge->front()->dRadius, p.radius, 1e-9);
    }
    // The second drive mirrors the first in y, at the same distance from the centre line.
    EXPECT_NEAR((*def->pTreibWerkPunkte)[1]->y, 1.60156, 1e-9);
    // vectors of systems the craft does not have stay unset
    EXPECT_EQ(def->pOrtungPunkte, nullptr);
    EXPECT_EQ(def->pOrtungNamen, nullptr);
    EXPECT_EQ(def->pZusatzPunkte, nullptr);
    EXPECT_EQ(def->pZusatzNamen, nullptr);
}

struct TurmFall {
    int32_t typ;
    const char* typName;  // null: no turret
    const char* name;
};
class AreaMobilTurm : public AreaMobilBau, public ::testing::WithParamInterface<TurmFall> {};

// Types 1004 to 1006 differ from 1003 in having one turret, and 1007 has none, like 1003. The
// remaining checks show that hull, parts and circles are the same with the turret as without.
TEST_P(AreaMobilTurm, TurmHinterDerMitte) {
    const std::unique_ptr<CQDefAreaMbl> def = Gebaut(GetParam().typ);
    // Returns early because the expected texts are null in these cases and must not be compared
    // with a string.
    if (!GetParam().typName) {
        EXPECT_TRUE(def->aAnbauten.empty());
        return;
    }
    ASSERT_EQ(def->aAnbauten.size(), 1u);
    const CQDefAreaMbl::AnbauEintrag& turm = *def->aAnbauten.front();
    EXPECT_EQ(turm.sTypName.GibText(), GetParam().typName);
    EXPECT_EQ(turm.sName.GibText(), GetParam().name);
    // Taken as an angle and a distance, pi and 1.44927 give the point (-1.44927, 0), which is
    // where the middle tank sits.
    EXPECT_DOUBLE_EQ(turm.dWinkel, kPi);
    EXPECT_NEAR(turm.dAbstand, 1.44927, 1e-12);
    EXPECT_EQ(turm.bFlag, 1);
    EXPECT_DOUBLE_EQ(turm.dEigenWinkel, 0.0);
    // the turret changes nothing else
    EXPECT_EQ(KreisZahl(*def), 41u);
    EXPECT_EQ(def->aUmrisse.size(), 12u);
    EXPECT_EQ(def->sKraftWerkBild.GibText(), kKraftWerkBild);
}

INSTANTIATE_TEST_SUITE_P(Typen, AreaMobilTurm,
                         ::testing::Values(TurmFall{1003, nullptr, nullptr},
                                           TurmFall{1004, "KAMPFTURM1RD_AREAMOBIL", "KampfTurm1rd"},
                                           TurmFall{1005, "KAMPFTURM1GT_AREAMOBIL", "KampfTurm1gt"},
                                           TurmFall{1006, "KAMPFTURM1BG_AREAMOBIL", "KampfTurm1bg"},
                                           TurmFall{1007, nullptr, nullptr}),
                         [](const auto& info) { return FallName("Typ", info.param.typ); });

// Every size-scaled value: coefficient times s or s cubed.
struct WertFall {
    const char* name;
    // A pointer to a member, so that one test body can read whichever field the row names.
    double CQDefAreaMbl::*feld;
    double faktor;
    // 1 for lengths, 3 for volumes and 0 for values that do not depend on the radius.
    int exponent;  // of s
};
class AreaMobilWert : public AreaMobilBau, public ::testing::WithParamInterface<WertFall> {};

// Example: KraftWerkWert2 is 0.007599 times 10 to the power of 3, so 7.599. The tolerance is
// relative to the expected value, which suits large and small fields alike. For AussenRadius the
// expected value is 0, so the tolerance is 0 too and the field must be exactly 0.
TEST_P(AreaMobilWert, SkaliertMitDemRadius) {
    const std::unique_ptr<CQDefAreaMbl> def = Gebaut(1003);
    const double erwartet = GetParam().faktor * std::pow(kS, GetParam().exponent);
    EXPECT_NEAR((*def).*(GetParam().feld), erwartet, std::fabs(erwartet) * 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Werte, AreaMobilWert,
    ::testing::Values(WertFall{"HulleWert1", &CQDefAreaMbl::dHulleWert1, 1.681802, 1},
                      WertFall{"HulleWert2", &CQDefAreaMbl::dHulleWert2, 1.384151, 1},
                      WertFall{"HulleVolumen", &CQDefAreaMbl::dHulleVolumen, 0.013368, 3},
                      WertFall{"AbteilungenVolumen", &CQDefAreaMbl::dAbteilungenVolumen, 0.005811, 3},
                      WertFall{"BesatzungsFaktor", &CQDefAreaMbl::dBesatzungsFaktor, 1.0, 0},
                      WertFall{"KraftWerkWert1", &CQDefAreaMbl::dKraftWerkWert1, 0.265781, 1},
                      WertFall{"KraftWerkWert2", &CQDefAreaMbl::dKraftWerkWert2, 0.007599, 3},
                      WertFall{"KraftWerkWert3", &CQDefAreaMbl::dKraftWerkWert3, 0.004169, 3},
                      WertFall{"KraftWerkWert4", &CQDefAreaMbl::dKraftWerkWert4, 0.013814, 3},
                      WertFall{"KraftWerkWert5", &CQDefAreaMbl::dKraftWerkWert5, 0.34026, 1},
                      WertFall{"KraftWerkWert6", &CQDefAreaMbl::dKraftWerkWert6, 0.234375, 1},
                      WertFall{"KraftWerkWert7", &CQDefAreaMbl::dKraftWerkWert7, 0.003191, 3},
                      WertFall{"TreibWerkWert1", &CQDefAreaMbl::dTreibWerkWert1, 0.406911, 1},
                      WertFall{"TreibWerkWert2", &CQDefAreaMbl::dTreibWerkWert2, 0.28125, 1},
                      WertFall{"TreibWerkWert3", &CQDefAreaMbl::dTreibWerkWert3, 0.0081595, 3},
                      WertFall{"TreibWerkGroesse", &CQDefAreaMbl::dTreibWerkGroesse, 0.2125, 1},
                      WertFall{"TankWert1", &CQDefAreaMbl::dTankWert1, 0.016358, 3},
                      WertFall{"TankWert2", &CQDefAreaMbl::dTankWert2, 0.0175, 3},
                      WertFall{"WaffenWert1", &CQDefAreaMbl::dWaffenWert1, 0.20625, 1},
                      WertFall{"WaffenWert2", &CQDefAreaMbl::dWaffenWert2, 0.20625, 1},
                      WertFall{"WaffenWert3", &CQDefAreaMbl::dWaffenWert3, 0.003624, 3},
                      // armed craft only
                      WertFall{"AussenRadius", &CQDefAreaMbl::dAussenRadius, 0.0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The sprite table lacks the hull picture: no hull part, the circles stay.
class AreaMobilOhneHulle : public DefFeld {
protected:
    void SetUp() override {
        DefFeld::SetUp();
        // Removes a single picture from the full set, so that any difference from the other
        // fixture comes from the hull picture alone.
        BaueDefWelt(Ohne(BilderMit("AreaMobil"), kHulleBild));
    }
};

// A missing picture costs its part and its entry in pTeileNamen, nothing else: 12 parts become 11
// and the power plant moves to the front. The 41 circles do not depend on pictures, so the outer
// circle keeps number 0 at the first place.
TEST_F(AreaMobilOhneHulle, ElfTeileUndAlleKreise) {
    ASSERT_FALSE(BildBekannt(kHulleBild));
    ASSERT_TRUE(BildBekannt(kAbteilungenBild));
    const std::unique_ptr<CQDefAreaMbl> def = NeueDef(1003, kS);
    CQDefAreaMblAreaMobil bauer(def.get());
    EXPECT_EQ(def->sHulleBild.GibText(), "");
    ASSERT_EQ(def->aUmrisse.size(), 11u);
    EXPECT_EQ(Teile(*def).front(), std::string("KraftWerk/2200/") + kKraftWerkBild);
    EXPECT_EQ(KreisZahl(*def), 41u);
    EXPECT_EQ(KreisNummern(*def).front(), 0);
    EXPECT_EQ(Texte(def->pTeileNamen), std::vector<std::string>{kAbteilungenBild});
    // the hull values are set all the same
    EXPECT_DOUBLE_EQ(def->dHulleVolumen, 13.368);
}

// Without owner no sprite table is reached: the hull picture is dropped, the
// other systems do not ask the table.
TEST(AreaMobilOhneBesitzer, OhneHullenBild) {
    CQDefAreaMbl def;
    // A named variable, because SetzTyp takes an address. Type 1005 is chosen so that the turret
    // is covered as well; it needs no owner either.
    const int32_t typ = 1005;
    def.SetzTyp(&typ);
    def.SetzRadius(&kS);
    CQDefAreaMblAreaMobil bauer(&def);
    EXPECT_EQ(def.sHulleBild.GibText(), "");
    EXPECT_EQ(def.aUmrisse.size(), 11u);
    EXPECT_EQ(KreisZahl(def), 41u);
    EXPECT_EQ(def.aAnbauten.size(), 1u);
}

// With null the builder fills neither a definition nor itself. It is a CQDefAreaMbl by
// inheritance, so it can be asked for the same fields, and they still hold the defaults of that
// class, such as the radius of 15.
TEST(AreaMobilOhneDef, NullLaesstAllesInRuhe) {
    CQDefAreaMblAreaMobil bauer(nullptr);
    EXPECT_EQ(bauer.GibKlassenName(), "CQDefAreaMbl");
    EXPECT_DOUBLE_EQ(bauer.dRadius, 15.0);
    EXPECT_EQ(bauer.pHuellKreise, nullptr);
    EXPECT_TRUE(bauer.aUmrisse.empty());
    EXPECT_EQ(bauer.sHulleName.GibText(), "");
}

}  // namespace
