// The level game's test build beside the level game: start values without
// command line, the world's first step, the level setters, hit counts, the
// loss of the player's craft and the play-time display's colours.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTamerixSpielFeld.h"
#include "base/CQEdition.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "editions/bahn/CQEditionBahn.h"
#include "editions/bahntest/CQEditionBahnTest.h"
#include "game/CQTamerixWelt.h"
#include "game/Programm.h"
#include "levels/CQLevelFertig.h"
#include "physics/CQMobile.h"
#include "tests/common/EditionImTest.h"
#include "tests/common/KrachLog.h"
#include "tests/physics/StossFeld.h"
#include "ui/CQTamerixStartMenu.h"

namespace {

// Runs the same checks under two editions, the level game and its test build, and pins down where
// their behaviour parts. The start value cases hand an edition straight to StartWerte. The world
// and display cases install one through EditionImTest first, because the calls they make take no
// edition argument. World cases get a bool, true for the test build, and choose differing
// expectations through Test(); display cases check both editions in turn.
const CQEditionBahn kBahn;
const CQEditionBahnTest kTest;

CQPunkt P(double x, double y) { return CQPunkt(x, y); }

const CQEdition& Edition(bool test) {
    if (test) return kTest;
    return kBahn;
}

// ------------------------------------------------------------ start values

struct StartFall {
    // Becomes part of the case's name in GoogleTest, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    bool test;
    std::vector<const char*> argumente;  // after the program path
    const char* lvlName;
    int32_t filmAb;
    const char* sprache;
    bool vollBild;
};

class StartWerteFall : public ::testing::TestWithParam<StartFall> {};

TEST_P(StartWerteFall, NurDieBahnLiestDieKommandoZeile) {
    const StartFall& f = GetParam();
    // Slot 0 takes the place of the program path, so a case with three switches gives a count of
    // 4.
    std::vector<const char*> argv = {"bahntest"};
    argv.insert(argv.end(), f.argumente.begin(), f.argumente.end());
    const CQStartWerte werte =
        StartWerte(Edition(f.test), static_cast<int>(argv.size()), argv.data(), 1920, 1080);
    EXPECT_EQ(werte.LvlName, CQString(f.lvlName));
    EXPECT_EQ(werte.FilmAb, f.filmAb);
    EXPECT_EQ(werte.SprachCode, CQString(f.sprache));
    EXPECT_EQ(werte.VollBild, f.vollBild);
}

// The rows with switches come in pairs with equal arguments, so a difference in the result comes
// from the edition alone. The test build is full screen even without /VollBild; the level game is
// not, as its film row shows.
INSTANTIATE_TEST_SUITE_P(
    Editionen, StartWerteFall,
    ::testing::Values(
        StartFall{"TestMitSchaltern", true, {"/LvlName=X", "/VollBild", "/Sprache=en"}, "", 0, "", true},
        StartFall{"TestMitFilm", true, {"/FilmAb=3", "/Lang=fr"}, "", 0, "", true},
        StartFall{"TestOhneArgumente", true, {}, "", 0, "", true},
        StartFall{"BahnMitSchaltern", false, {"/LvlName=X", "/VollBild", "/Sprache=en"}, "X", 0, "en", true},
        StartFall{"BahnMitFilm", false, {"/FilmAb=3"}, "", 3, "", false}),
    [](const auto& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ in the world

// The impact area's windowless world, built under the edition of the case.
class TestBauWelt : public StossFeldTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        StossFeldTest::SetUp();
        // The log attaches to an existing world, so this must follow the base class's SetUp.
        krach = SetzeKrachLog(welt.get());
    }
    bool Test() const { return GetParam(); }
    // A member rather than a line in SetUp: GoogleTest constructs the fixture before it calls
    // SetUp.
    const EditionImTest gesetzt{Edition(GetParam())};  // before the world is built
    KrachLog* krach = nullptr;  // owned by the world
};

std::string BauName(const ::testing::TestParamInfo<bool>& i) { return i.param ? "Test" : "Bahn"; }

TEST_P(TestBauWelt, StartMenuFuehrtInsSpiel) {
    welt->lSpielModus = CQWeltZustand::ModusStartMenuOeffnen;
    welt->bPause = true;
    welt->ZeigStartMenu(true);
    EXPECT_EQ(welt->GibSpielModus(),
              Test() ? CQWeltZustand::ModusSpiel : CQWeltZustand::ModusStartMenu);
    EXPECT_TRUE(welt->bPause);
    welt->ZeigStartMenu(false);
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusSpiel);
}

TEST_P(TestBauWelt, ErsterSchrittSpieltMitDerPauseDesSpielstands) {
    if (!Test()) GTEST_SKIP() << "the level game opens its start menu";
    welt->pSpielFeld = area.get();
    for (const bool pause : {true, false}) {
        welt->lSpielModus = CQWeltZustand::ModusStartMenuOeffnen;
        welt->bPause = pause;
        EXPECT_EQ(welt->Schritt(), 0);
        EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusSpiel) << pause;
        EXPECT_EQ(welt->bPause, pause);
        EXPECT_FALSE(welt->HolStartMenu() && welt->HolStartMenu()->IstOffen());
    }
    // The area stays owned by the fixture, so the world gives up its borrowed pointer. The checks
    // above are EXPECTs, which do not return early, so a failed one still leads here.
    welt->pSpielFeld = nullptr;
}

TEST_P(TestBauWelt, HoechsteWerteAusDemSpielstandBleibenNegativ) {
    welt->lMaxLevelGruppe = -2;
    welt->SetzLevelGruppe(-5);
    EXPECT_EQ(welt->lLevelGruppe, -5);
    // Setting -5 below a highest of -2 leaves -2 in the test build, while the level game ends at
    // 0. The current group takes the negative value in both.
    EXPECT_EQ(welt->lMaxLevelGruppe, Test() ? -2 : 0);
    welt->lMaxLevelNummer = -1;
    welt->SetzLevelNummer(-3);
    EXPECT_EQ(welt->GibLevelNummer(), -3);
    EXPECT_EQ(welt->lMaxLevelNummer, Test() ? -1 : 0);
}

TEST_P(TestBauWelt, TrefferZahlImLevel15OhneBoje) {
    welt->lLevelGruppe = 2;
    welt->lLevelNummer = 15;
    CQAreaGrv* g = Grv(CQMobGeo::TypAsteroid, P(300, 200), 20, 10);
    g->ZaehleTreffer(12);
    CQMobile::ZeigeTrefferZahl(g);
    // Read after the display call: showing the number must not change the count in either edition.
    EXPECT_EQ(g->GibTrefferZahl(), 12);
    EXPECT_EQ(area->HolAreaObj()->GibBojListe().size(), Test() ? 0u : 1u);
    EXPECT_EQ(krach->namen, Test() ? std::vector<std::string>{} : std::vector<std::string>{"Diing1"});
}

TEST_P(TestBauWelt, VerlustDesSpielersEndetDasLevelNurInDerBahn) {
    CQLevelFertig* fertig = area->HolLevelFertig();
    ASSERT_NE(fertig, nullptr);
    CQAreaMbl* m = Mbl(1001, P(500, 500), 6, 900);
    m->SetzeAreaMobil(true);
    // Asserted, so that the test build's 0 below cannot come from a removal that failed.
    ASSERT_TRUE(area->HolAreaObj()->EntferneMbl(m->GibId()));
    EXPECT_EQ(fertig->GibVorgabe(), Test() ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(Editionen, TestBauWelt, ::testing::Bool(), BauName);

// ------------------------------------------------------------ play time

struct FarbFall {
    const char* name;
    int32_t schlupf;  // ms
    uint8_t test;
};

class SpielZeitFarbe : public ::testing::TestWithParam<FarbFall> {};

TEST_P(SpielZeitFarbe, KopfZeileNachDemLetztenSchlupf) {
    {
        // The inner block ends this edition before the level game's is installed.
        const EditionImTest gesetzt(kTest);
        EXPECT_EQ(CQTamerixSpielFeld::SpielZeitKopfFarbe(GetParam().schlupf), GetParam().test);
    }
    const EditionImTest gesetzt(kBahn);
    EXPECT_EQ(CQTamerixSpielFeld::SpielZeitKopfFarbe(GetParam().schlupf), 185);
}

// The values sit on both sides of each colour change in the test build: 5 gives 185 but 4 gives
// 177, and -3 gives 177 but -4 gives 169.
INSTANTIATE_TEST_SUITE_P(
    Schlupf, SpielZeitFarbe,
    ::testing::Values(FarbFall{"Fuenf", 5, 185}, FarbFall{"Vier", 4, 177}, FarbFall{"MinusDrei", -3, 177},
                      FarbFall{"MinusVier", -4, 169}, FarbFall{"FrischesFeld", 25, 185}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
