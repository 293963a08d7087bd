// Scripted craft of a level file read from the level folder, run through
// the world's own frames with the area's own forecasts: a hostile waits for
// a craft and shoots it, a craft flies to a planet and stops there, a craft
// goes into orbit about a planet.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQString.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "game/CQTamerixWelt.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/FeldWeltTest.h"

namespace {

std::vector<uint8_t> Level(const std::vector<std::string>& objekte) {
    std::vector<std::string> zeilen = {
        "[LEVEL]",
        "LEVELSPIELFELD= AREA",
        "STARTPAUSE= 0",
        "LEVELSPIELZEIT= 225000",
        "LEVELGRUPPE= 1",
        "LEVELNUMMER= 1",
        "LEVELWEITER= SELBER",
        "[]",
        "[SPIELFELD]",
        "DEFINITIONSFELD4PROZENTE= 1280, 1024",
        "DEFINITIONSFELDNULLPUNKT= MITTE",
        "SPIELFELD= 4000.0, 4000.0",
        "ORGAZGMITTELPK= MITTE",
        "RANDART= 1",
        "MAUS= AUS",
        "RADAR= EIN",
        "AREAMOBIL= AUS",
        "AREAMOBILTYP= AREAMOBIL",
        "AREAMOBILSTARTPK= LI",
        "GRAVITATION= EIN",
        "MATERIE= AUS",
        "REGEN= AUS",
        "[]",
        "[OBJEKTE]",
    };
    zeilen.insert(zeilen.end(), objekte.begin(), objekte.end());
    zeilen.push_back("[]");
    std::string text;
    for (const std::string& z : zeilen) text += z + "\n";
    return std::vector<uint8_t>(text.begin(), text.end());
}

class AufgabenLevel;

struct LevelFall {
    const char* name;
    bool kampf;  // the area's peace lifted at the start
    std::vector<std::string> objekte;
    const char* flieger;  // the craft whose first task is watched
    int32_t frames;       // at most, until that task ends
    std::function<void(AufgabenLevel&)> pruefe;
};

class AufgabenLevel : public FeldWeltTest, public ::testing::WithParamInterface<LevelFall> {
public:
    CQTamerixAreaObj* Registry() const {
        return static_cast<CQTamerixArea*>(welt->HolSpielFeld())->HolAreaObj();
    }
    void Schritt() { welt->Schritt(); }
    CQMobile* Objekt(const char* name) const { return Registry()->FindeObjekt(CQString(name)); }
    CQAreaMbl* Mbl(const char* name) const { return dynamic_cast<CQAreaMbl*>(Objekt(name)); }
    // Steps the world n frames or until the test holds; true when it held.
    template <class F>
    bool SchritteBis(int32_t n, F&& bedingung) {
        for (int32_t i = 0; i < n; ++i) {
            if (bedingung()) return true;
            if (welt->Schritt() != 0) return bedingung();
        }
        return bedingung();
    }
};

}  // namespace

TEST_P(AufgabenLevel, ErsteAufgabeEndet) {
    const LevelFall& f = GetParam();
    KopiereFahrzeugDatei();
    std::filesystem::create_directories("Lvl");
    SchreibeDatei("Lvl/Auftrag.lvx", Level(f.objekte));
    welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(800, 600).release(), CQString("#1"));
    // A fixed random ring: the fight's aim and hits repeat from run to run.
    if (welt->pZufall) welt->pZufall->Saeen(4711);
    welt->lSpielModus = CQWeltZustand::ModusSpiel;
    welt->SetzStartName("Auftrag");
    welt->bLevelStart = true;
    ASSERT_EQ(welt->StarteLevel(), 0);
    if (f.kampf) static_cast<CQTamerixArea*>(welt->HolSpielFeld())->SetzFrieden(false);
    CQAreaMbl* m = Mbl(f.flieger);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->GibAufgaben(), nullptr);
    const CQAfgb* erste = m->GibAufgaben()->GibAufgabe(0);
    ASSERT_NE(erste, nullptr);
    EXPECT_TRUE(SchritteBis(f.frames, [&] { return erste->Aktiv == 0; }));
    f.pruefe(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Level, AufgabenLevel,
    ::testing::Values(
        // Without the area's peace (which a level's first collision lifts)
        // the hostile's wait sees the named craft on its radar; the attack
        // fires its three shots and ends with success, and the hits push the
        // craft, at rest before, away from the shooter. Beyond half the
        // weapon range the threat stays below 3, so the own list runs.
        LevelFall{"JaegerTrifftEinFahrzeug", true,
                  {"MOBIL.AUFKLARER= 2, Jaeger, 0, 0, 0, 0", "MOBIL.AREAMOBIL= 1, Ziel, 0, 0, 500, 0",
                   "AUFGABE.WARTENAUFFEIND= Jaeger, Ziel", "AUFGABE.JAGERANGRIFFMITKANONENAUF= Jaeger, 0, 3, 0"},
                  "Jaeger", 100,
                  [](AufgabenLevel& t) {
                      CQAreaMbl* jaeger = t.Mbl("Jaeger");
                      CQAreaMbl* ziel = t.Mbl("Ziel");
                      ASSERT_NE(ziel, nullptr);
                      const CQPunkt start = ziel->GibPosition();
                      CQAufgaben* l = jaeger->GibAufgaben();
                      EXPECT_EQ(l->GibStatus(CQAfgb::ArtWartenAufFeind).Wert, static_cast<int32_t>(ziel->GibId()));
                      EXPECT_TRUE(t.SchritteBis(1500, [&] { return l->GibAufgabe(1)->Aktiv == 0; }));
                      const CQAfgbStatus& s = l->GibStatus(CQAfgb::ArtJagerAngriffMitKanonenAuf);
                      EXPECT_EQ(s.Erreicht, 1);
                      EXPECT_EQ(s.Wert, static_cast<int32_t>(ziel->GibId()));
                      EXPECT_EQ(jaeger->GibBedrohung(), 0);
                      for (int32_t i = 0; i < 200; ++i) t.Schritt();
                      const double weg = ziel->GibPosition().Abstand(start);
                      EXPECT_GT(weg, 5.0);
                      const double peilung = jaeger->GibPosition().Winkel(ziel->GibPosition());
                      EXPECT_LT(std::fabs(WinkelDiffVz(ziel->GibRichtung(), peilung)), kPi / 4.0);
                  }},
        // From rest far off, pulled and driven in; it arrives within the
        // scripted distance, the engine goes off and it stays at the planet.
        LevelFall{"FliegtZumPlaneten", false,
                  {"PLANET.TYP080= Erde, 0, 0, 0, 0", "MOBIL.AREAMOBIL= 1, Pilot, 0, 0, -900, 600",
                   "AUFGABE.GEHZUMZIEL= Pilot, 300, 0.5, 0, 0, Erde"},
                  "Pilot", 6000,
                  [](AufgabenLevel& t) {
                      CQAreaMbl* pilot = t.Mbl("Pilot");
                      const CQMobile* erde = t.Objekt("Erde");
                      ASSERT_NE(erde, nullptr);
                      const CQAfgbStatus& s = pilot->GibAufgaben()->GibStatus(26);
                      EXPECT_EQ(s.Erreicht, 1);
                      EXPECT_EQ(s.Wert, static_cast<int32_t>(erde->GibId()));
                      EXPECT_FALSE(pilot->IstTreibWerkAn());
                      EXPECT_LT(pilot->GibPosition().Abstand(erde->GibPosition()), 300.0);
                      for (int32_t i = 0; i < 200; ++i) t.Schritt();
                      EXPECT_LT(pilot->GibPosition().Abstand(erde->GibPosition()), 300.0);
                  }},
        // From an eccentric orbit run the other way round, braked onto one
        // near the wanted speed's circle (590 units): it ends in orbit and
        // keeps its distance after.
        LevelFall{"GehtInUmlaufBahn", false,
                  {"PLANET.TYP080= Erde, 0, 0, 0, 0", "MOBIL.AREAMOBIL= 1, Pilot, UMLAUFBAHN.Erde, 0, 800, 0.2",
                   "AUFGABE.GEHINUMLAUFBAHN= Pilot, 2.9, Erde"},
                  "Pilot", 10000,
                  [](AufgabenLevel& t) {
                      CQAreaMbl* pilot = t.Mbl("Pilot");
                      const CQMobile* erde = t.Objekt("Erde");
                      ASSERT_NE(erde, nullptr);
                      EXPECT_TRUE(pilot->IstInUmlaufBahn());
                      EXPECT_FALSE(pilot->IstTreibWerkAn());
                      double nah = 1e9, fern = 0.0;
                      for (int32_t i = 0; i < 250 && t.Objekt("Pilot"); ++i) {
                          t.Schritt();
                          const double d = pilot->GibPosition().Abstand(erde->GibPosition());
                          nah = std::min(nah, d);
                          fern = std::max(fern, d);
                      }
                      EXPECT_GT(nah, erde->GibRadius() + pilot->GibRadius());
                      EXPECT_GT(nah, 500.0);
                      EXPECT_LT(fern, 1.2 * nah);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });
