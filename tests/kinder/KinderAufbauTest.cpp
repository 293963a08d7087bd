// The first children's levels started by the world and read by the real
// level reader: their objects by type and name, the tasks of each craft,
// the dialogs, the completion codes and the player's craft with its tanks.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTamerixSpielFeld.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "game/CQSpieler.h"
#include "levels/CQLevelDialog.h"
#include "levels/CQLevelFertig.h"
#include "levels/CQLevelSpiel.h"
#include "tasks/CQAufgaben.h"
#include "tests/kinder/KinderSkript.h"

namespace {

struct Objekt {
    const char* name;
    const char* typ;  // catalogue type of a craft; null for a body
    int32_t aufgaben;
};

struct AufbauFall {
    const char* name;
    int32_t nummer;
    const char* spielerTyp;
    bool halbeTanks;  // both tanks of the player's craft limited to 50 %
    int32_t dialoge;
    std::vector<int32_t> codes;
    std::vector<Objekt> objekte;  // every object besides the player's craft
};

std::vector<Objekt> K1Objekte() {
    return {{"__ZIEL.1__", "ZIELKREIS300", 7},
            {"BonusA(5)", "ZIELKREIS30", 8},
            {"BonusB(10)", "ZIELKREIS30", 8},
            {"BonusC(10)", "ZIELKREIS30", 8}};
}

std::vector<Objekt> K4Objekte() {
    std::vector<Objekt> o = {{"__X1__", "ZIELKREIS75", 6},  {"__X2__", "ZIELKREIS75", 7},
                             {"__X3__", "ZIELKREIS150", 11}, {"BonusA(5)", "ZIELKREIS30", 7},
                             {"BonusB(15)", "ZIELKREIS30", 11}, {"BonusC(30)", "ZIELKREIS30", 10},
                             {"BonusD(30)", "ZIELKREIS30", 10}, {"BonusE(60)", "ZIELKREIS50", 10},
                             {"BonusF(60)", "ZIELKREIS50", 10}, {"BonusG(120)", "ZIELKREIS50", 10}};
    for (const char* planet : {"aaX1aa", "aaX2aa", "aaX30aa", "aaX31aa", "aaX32aa", "aaX33aa", "aaX34aa"})
        o.push_back({planet, nullptr, 0});
    return o;
}

// K5 and K6: the asteroid's circle also takes the bonus circle away.
std::vector<Objekt> AsteroidObjekte(const char* kreisTyp) {
    return {{"aaA1aa", nullptr, 0}, {"__A__", kreisTyp, 7}, {"BonusA(5)", "ZIELKREIS30", 6}};
}

std::vector<AufbauFall> Faelle() {
    return {
        {"K1", 1, "AREAMOBIL", true, 6, {33}, K1Objekte()},
        {"K2", 2, "AREAMOBIL", true, 5, {33},
         {{"__X__", "ZIELKREIS75", 6}, {"aaXaa", nullptr, 0}, {"BonusA(5)", "ZIELKREIS30", 6},
          {"BonusB(5)", "ZIELKREIS30", 7}}},
        {"K3", 3, "AREAMOBIL", true, 5, {33},
         {{"__X__", "ZIELKREIS75", 6}, {"aaXaa", nullptr, 0}, {"BonusA(5)", "ZIELKREIS30", 7},
          {"BonusB(5)", "ZIELKREIS30", 7}}},
        {"K4", 4, "AREAMOBIL", true, 5, {33}, K4Objekte()},
        {"K5", 5, "AREAMOBIL", true, 5, {33}, AsteroidObjekte("ZIELKREIS75")},
        {"K6", 6, "AREAMOBIL", true, 5, {33}, AsteroidObjekte("ZIELKREIS100")},
        {"K1001", 1001, "BARKASSE", false, 1, {}, {}},
    };
}

class KinderAufbau : public KinderSkriptTest, public ::testing::WithParamInterface<AufbauFall> {};

TEST_P(KinderAufbau, ObjekteAufgabenUndDialoge) {
    const AufbauFall& fall = GetParam();
    Baue();
    ASSERT_EQ(StarteLevel(LevelName(fall.nummer)), 0);
    ASSERT_NE(welt->HolSpieler()->GibLevel(), nullptr) << "no built-in script";
    auto* area = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
    ASSERT_NE(area, nullptr);
    CQTamerixAreaObj* reg = area->HolAreaObj();
    ASSERT_NE(reg, nullptr);

    size_t fahrzeuge = 1;  // the player's craft
    size_t koerper = 0;
    for (const Objekt& o : fall.objekte) {
        CQMobile* m = reg->FindeObjekt(CQString(o.name));
        ASSERT_NE(m, nullptr) << o.name;
        if (o.typ) {
            ++fahrzeuge;
            ASSERT_NE(dynamic_cast<CQAreaMbl*>(m), nullptr) << o.name;
            EXPECT_EQ(m->GibTypName().GibText(), o.typ) << o.name;
        } else {
            ++koerper;
            EXPECT_NE(dynamic_cast<CQAreaGrv*>(m), nullptr) << o.name;
        }
        const CQAufgaben* aufgaben = m->GibAufgaben();
        EXPECT_EQ(aufgaben ? aufgaben->GibAnzahl() : 0, o.aufgaben) << o.name;
    }
    EXPECT_EQ(reg->GibMblListe().size(), fahrzeuge);
    EXPECT_EQ(reg->GibGrvListe().size(), koerper);

    CQAreaMbl* spieler = reg->HolAreaMobil();
    ASSERT_NE(spieler, nullptr);
    EXPECT_EQ(spieler->GibTypName().GibText(), fall.spielerTyp);
    EXPECT_EQ(spieler->GibName().GibText(), "AreaMobil");
    const CQAufgaben* spielerAufgaben = spieler->GibAufgaben();
    EXPECT_EQ(spielerAufgaben ? spielerAufgaben->GibAnzahl() : 0, fall.nummer == 1001 ? 2 : 0);
    if (fall.halbeTanks) {
        const CQAreaMblKraftWerk* kw = spieler->GibKraftWerk();
        const CQAreaMblTreibWerk* tw = spieler->GibTreibWerk();
        ASSERT_NE(kw, nullptr);
        ASSERT_NE(tw, nullptr);
        ASSERT_GT(kw->GibKapazitaet(), 0.0);
        ASSERT_GT(tw->GibKapazitaet(), 0.0);
        EXPECT_NEAR(kw->GibInhalt() / kw->GibKapazitaet(), 0.5, 1e-9);
        EXPECT_NEAR(tw->GibTank()->GibInhalt() / tw->GibTank()->GibKapazitaet(), 0.5, 1e-9);
    }

    ASSERT_NE(area->HolLevelDialoge(), nullptr);
    EXPECT_EQ(area->HolLevelDialoge()->GibAnzahl(), fall.dialoge);
    std::vector<int32_t> codes;
    if (const CQLevelFertig* fertig = area->HolLevelFertig())
        for (const CQLvlFtg* b : fertig->GibBedingungen()) codes.push_back(b->GibCode());
    EXPECT_EQ(codes, fall.codes);
}

INSTANTIATE_TEST_SUITE_P(Levels, KinderAufbau, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<AufbauFall>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
