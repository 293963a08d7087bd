// A level of group 2 read from the level folder, played in the world's own
// frames: the player's armed craft shoots an asteroid apart. Every hit of its
// rounds pays points, the body shot apart pays its destruction points with
// "DoppelKlick"; the level game puts up the points buoy with "Diing2", the
// test build keeps the points without the buoy.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQString.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaBoj.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblWaffen.h"
#include "editions/bahn/CQEditionBahn.h"
#include "editions/bahntest/CQEditionBahnTest.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/EditionImTest.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/KrachLog.h"

namespace {

const CQEditionBahn kBahn;
const CQEditionBahnTest kTest;

std::vector<uint8_t> SchiessLevel(int32_t nummer) {
    const std::vector<std::string> zeilen = {
        "[LEVEL]",
        "LEVELSPIELFELD= AREA",
        "STARTPAUSE= 0",
        "LEVELSPIELZEIT= 225000",
        "LEVELGRUPPE= 2",
        "LEVELNUMMER= " + std::to_string(nummer),
        "LEVELWEITER= SELBER",
        "[]",
        "[SPIELFELD]",
        "DEFINITIONSFELD4PROZENTE= 1280, 1024",
        "DEFINITIONSFELDNULLPUNKT= MITTE",
        "SPIELFELD= 2000.0, 2000.0",
        "ORGAZGMITTELPK= MITTE",
        "RANDART= 1",
        "MAUS= AUS",
        "RADAR= AUS",
        "AREAMOBIL= EIN",
        "AREAMOBILTYP= AUFKLARER",
        "AREAMOBILSTARTPK= MITTE",
        "AREAMOBILBLICKRICHTUNG= <0",
        "UNMUNITION= EIN",
        "UNTREIBSTOFF= EIN",
        "GRAVITATION= AUS",
        "MATERIE= EIN",
        "REGEN= AUS",
        "[]",
        "[OBJEKTE]",
        "ASTEROID.TYP015= Fels, 0, 0, 250, 0, 40",
        "[]",
    };
    std::string text;
    for (const std::string& z : zeilen) text += z + "\n";
    return std::vector<uint8_t>(text.begin(), text.end());
}

struct SchiessFall {
    const char* name;
    bool test;        // the test build, else the level game
    int32_t nummer;   // level number in group 2
    bool boje;        // the points buoy goes up
};

class TrefferPunkte : public FeldWeltTest, public ::testing::WithParamInterface<SchiessFall> {
protected:
    CQTamerixAreaObj* Registry() const { return static_cast<CQTamerixArea*>(welt->HolSpielFeld())->HolAreaObj(); }
    // Shots of the player's craft in the frame: each sounds its weapon's
    // fire sound (also when no round could be launched).
    static int32_t Schuesse(const KrachLog& krach) {
        return static_cast<int32_t>(std::count_if(krach.namen.begin(), krach.namen.end(), [](const std::string& n) {
            return n.rfind("WaffeFeuern", 0) == 0;
        }));
    }
    const EditionImTest gesetzt{GetParam().test ? static_cast<const CQEdition&>(kTest) : kBahn};
};

TEST_P(TrefferPunkte, JederTrefferUndDerZerschosseneKoerperZaehlen) {
    const SchiessFall& f = GetParam();
    KopiereFahrzeugDatei();
    std::filesystem::create_directories("Lvl");
    SchreibeDatei("Lvl/Schiessen.lvx", SchiessLevel(f.nummer));
    welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(800, 600).release(), CQString("#1"));
    if (welt->pZufall) welt->pZufall->Saeen(4711);
    welt->lSpielModus = CQWeltZustand::ModusSpiel;
    welt->SetzStartName("Schiessen");
    welt->bLevelStart = true;
    ASSERT_EQ(welt->StarteLevel(), 0);
    KrachLog* krach = SetzeKrachLog(welt.get());
    CQTamerixAreaObj* o = Registry();
    CQAreaMbl* a1 = o->HolAreaMobil();
    ASSERT_NE(a1, nullptr);
    ASSERT_NE(a1->GibWaffen(), nullptr);
    ASSERT_GT(a1->GibWaffen()->GibAnzahl(), 0);
    auto* fels = dynamic_cast<CQAreaGrv*>(o->FindeObjekt(CQString("Fels")));
    ASSERT_NE(fels, nullptr);
    // In front of the craft, in the line of its guns.
    CQPunkt ort = a1->GibPosition();
    VerschiebePolar(ort, a1->GibWinkel(), 250.0);
    fels->SetzePosition(ort);
    CQSpieler* spieler = welt->HolSpieler();
    ASSERT_NE(spieler, nullptr);
    // Far from 0, so that the cost of the shots is never cut off.
    spieler->AddBonus(1000000);

    const uint32_t felsId = fels->GibId();
    int32_t trefferFrames = 0;
    int32_t zerstoerPunkte = -1;
    for (int32_t frame = 0; frame < 3000 && zerstoerPunkte < 0; ++frame) {
        if (o->FindeGrv(felsId) != fels) break;
        const int32_t bonus = spieler->GibBonus();
        const int32_t treffer = fels->GibTrefferZahl();
        const double r = fels->GibRadiusRel(), m = fels->GibMasse();
        krach->namen.clear();
        a1->GibWaffen()->Feuer(0, 1);  // as the fire key does
        welt->Schritt();
        const int32_t schuesse = Schuesse(*krach);
        const int32_t neu = fels->GibTrefferZahl() - treffer;
        if (neu > 0) ++trefferFrames;
        int32_t erwartet = bonus - 2 * schuesse + 10 * neu;
        if (fels->GibZustand() < 0.015) {
            zerstoerPunkte = static_cast<int32_t>(std::trunc(r / 2.0) + std::trunc(0.0005 * m)) + 50;
            erwartet += zerstoerPunkte;
            std::vector<std::string> klang;
            for (const std::string& n : krach->namen)
                if (n == "DoppelKlick" || n == "Diing2") klang.push_back(n);
            const std::vector<std::string> soll =
                f.boje ? std::vector<std::string>{"DoppelKlick", "Diing2"} : std::vector<std::string>{"DoppelKlick"};
            EXPECT_EQ(klang, soll);
        } else {
            EXPECT_EQ(std::count(krach->namen.begin(), krach->namen.end(), "DoppelKlick"), 0) << frame;
        }
        ASSERT_EQ(spieler->GibBonus(), erwartet) << "frame " << frame << ", " << schuesse << " shots, " << neu
                                                 << " hits";
    }
    ASSERT_GT(zerstoerPunkte, 0);
    EXPECT_GE(trefferFrames, 2);  // hit, then destroyed

    std::vector<const CQAreaBoj*> blasen;
    for (const CQAreaBoj* b : o->GibBojListe())
        if (b->GibTypus() == CQAreaBoj::ArtBlase) blasen.push_back(b);
    if (!f.boje) {
        EXPECT_TRUE(blasen.empty());
        return;
    }
    ASSERT_EQ(blasen.size(), 1u);
    CQString text;
    text.Format(" %d ", zerstoerPunkte);
    EXPECT_EQ(blasen[0]->GibZeile(0), text);
    EXPECT_EQ(blasen[0]->GibAnfangsDauer(), 75);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, TrefferPunkte,
    ::testing::Values(SchiessFall{"BahnLevel11", false, 11, true}, SchiessFall{"BahnLevel14", false, 14, true},
                      SchiessFall{"BahnLevel10", false, 10, false}, SchiessFall{"TestLevel11", true, 11, false}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
