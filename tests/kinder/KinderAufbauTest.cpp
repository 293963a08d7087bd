// The first children's levels started by the world and read by the real
// level reader: their objects by type and name, the tasks of each craft,
// the dialogs, the completion codes and the player's craft with its tanks.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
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
#include "tests/kinder/KinderStoss.h"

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
        {"K7", 7, "AREAMOBIL", true, 5, {33},
         {{"aaA1aa", nullptr, 0}, {"aaX1aa", nullptr, 0}, {"aaX2aa", nullptr, 0}, {"aaB2aa", nullptr, 0},
          {"__A__", "ZIELKREIS75", 7}, {"__B__", "ZIELKREIS75", 11}, {"BonusA(9)", "ZIELKREIS30", 10},
          {"BonusA(8)", "ZIELKREIS30", 10}, {"BonusA(7)", "ZIELKREIS30", 10}, {"BonusA(6)", "ZIELKREIS30", 10},
          {"BonusA(5)", "ZIELKREIS30", 10}}},
        {"K8", 8, "AREAMOBIL", true, 5, {33},
         {{"aaA1aa", nullptr, 0}, {"aaX2aa", nullptr, 0}, {"aaX3aa", nullptr, 0},
          {"__A1__", "ZIELKREIS100", 5}, {"BonusA(5)", "ZIELKREIS30", 6}}},
        {"K9", 9, "AREAMOBIL", true, 5, {33},
         {{"aaA.1aa", nullptr, 0}, {"aaB.2aa", nullptr, 0}, {"aaC.3aa", nullptr, 0}, {"aaD.4aa", nullptr, 0},
          {"aaE.5aa", nullptr, 0}, {"aaF.6aa", nullptr, 0}, {"__A__", "ZIELKREIS75", 7},
          {"__B__", "ZIELKREIS75", 7}, {"__C__", "ZIELKREIS75", 14}, {"_FALLEAREAMOBIL1", "ZIELKREIS75", 7},
          {"_FALLESTOPP2", "ZIELKREIS30", 12}, {"_FALLESTOPP3", "ZIELKREIS30", 12},
          {"BonusA(1000)", "ZIELKREIS30", 6}, {"BonusB(1000)", "ZIELKREIS30", 6},
          {"BonusC(1000)", "ZIELKREIS30", 6}}},
        {"K11", 11, "AREAMOBIL", true, 5, {62},
         {{"aaT.1aa", nullptr, 0}, {"__T__", "ZIELKREIS50", 6}, {"BonusA(10)", "ZIELKREIS30", 8},
          {"BonusB(60)", "ZIELKREIS30", 7}, {"BonusC(60)", "ZIELKREIS30", 7}}},
        {"K24", 24, "AREAMOBIL", true, 5, {36, 35, 45, 33},
         {{"__Z1.1__", "ZIELKREIS75", 5}, {"X", nullptr, 0}, {"A", nullptr, 0}, {"P", nullptr, 0},
          {"BonusA(100)", "ZIELKREIS75", 6}}},
        {"K25", 25, "AREAMOBIL", true, 5, {36, 35, 45, 33},
         {{"__Z1.1__", "ZIELKREIS75", 15}, {"__Z2.2__", "ZIELKREIS75", 5}, {"__Z3.3__", "ZIELKREIS75", 5},
          {"__Z4.4__", "ZIELKREIS75", 5}, {"Z1", "ZIELKREIS30", 1}, {"Z2", "ZIELKREIS30", 1},
          {"Z3", "ZIELKREIS30", 1}, {"Z4", "ZIELKREIS30", 1}, {"X", nullptr, 0}, {"P", nullptr, 0},
          {"BonusA(100)", "ZIELKREIS30", 7}}},
        // The circles of the asteroid without the dropped explosion lines.
        {"K27", 27, "AREAMOBIL", true, 5, {37, 36, 35, 45, 33},
         {{"X", nullptr, 0}, {"aaA.2aa", nullptr, 0}, {"__A.1__", "ZIELKREIS100", 4},
          {"Ziel(AreaMobil)", "ZIELKREIS75", 6}, {"BonusA(100)", "ZIELKREIS50", 6}}},
        {"K28", 28, "AREAMOBIL", true, 5, {19, 37, 36, 35, 45, 33},
         {{"X", nullptr, 0}, {"aaA.2aa", nullptr, 0}, {"__A.1__", "ZIELKREIS100", 7},
          {"__A.2__", "ZIELKREIS120", 5}, {"__A.3__", "ZIELKREIS150", 8}, {"Ziel(AreaMobil)", "ZIELKREIS75", 5},
          {"BonusA(500)", "ZIELKREIS50", 6}, {"BonusB(500)", "ZIELKREIS80", 6}}},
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
    // K24's craft carries the orbit task of its target circle.
    EXPECT_EQ(spielerAufgaben ? spielerAufgaben->GibAnzahl() : 0,
              fall.nummer == 1001 ? 2 : fall.nummer == 24 ? 1 : 0);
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

// K10 with a one-word list: one circle per letter, min(3, 12) + 1 decoys,
// the planet, and the start bonus at every build (a level start clears the
// bonus of the level before).
TEST_F(KinderSkriptTest, K10MitOmaBautWortUndBonus) {
    std::filesystem::create_directories("Txt");
    const std::string liste = "oma\n";
    SchreibeDatei("Txt/KinderSpiel_LevelNummer_10_Worte.txt", std::vector<uint8_t>(liste.begin(), liste.end()));
    Baue();
    for (int32_t bau = 1; bau <= 2; ++bau) {
        ASSERT_EQ(StarteLevel(LevelName(10)), 0);
        auto* area = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
        ASSERT_NE(area, nullptr);
        CQTamerixAreaObj* reg = area->HolAreaObj();
        int32_t kreise = 0, koeder = 0, planeten = 0;
        for (const CQMobile* m : reg->GibMblListe()) {
            const std::string n = m->GibName().GibText();
            if (n.size() > 4 && n.compare(0, 2, "__") == 0) ++kreise;
        }
        for (const CQMobile* m : reg->GibGrvListe()) {
            const std::string n = m->GibName().GibText();
            if (n == "\xDF") ++planeten;
            else if (n != "aaO.1aa" && n != "aaM.2aa" && n != "aaA.3aa") ++koeder;
        }
        for (const char* name : {"__O.1__", "__M.2__", "__A.3__", "aaO.1aa", "aaM.2aa", "aaA.3aa"})
            EXPECT_NE(reg->FindeObjekt(CQString(name)), nullptr) << name;
        EXPECT_EQ(kreise, 3);
        EXPECT_EQ(koeder, 4);
        EXPECT_EQ(planeten, 1);
        EXPECT_EQ(welt->HolSpieler()->GibBonus(), 4000) << "build " << bau;
        const CQLevelFertig* fertig = area->HolLevelFertig();
        ASSERT_NE(fertig, nullptr);
        ASSERT_EQ(fertig->GibBedingungen().size(), 1u);
        EXPECT_EQ(fertig->GibBedingungen().front()->GibCode(), 62);
    }
}

// The orbit lines of K24 and K29 at the start: each body at its distance
// from "X", moving at right angles to the radius with the circular speed
// times the square root of 1 + e.
struct BahnFall {
    const char* name;
    int32_t nummer;
    const char* koerper;
    double abstand;
    double e;
    double geschwindigkeit;  // per frame, where the level states it; 0: not
};

class KinderBahn : public KinderSkriptTest, public ::testing::WithParamInterface<BahnFall> {};

TEST_P(KinderBahn, StartAufDerBahn) {
    const BahnFall& f = GetParam();
    Baue();
    ASSERT_EQ(StarteLevel(LevelName(f.nummer)), 0);
    auto* area = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
    ASSERT_NE(area, nullptr);
    CQTamerixAreaObj* reg = area->HolAreaObj();
    const CQMobile* x = reg->FindeObjekt(CQString("X"));
    const CQMobile* k = reg->FindeObjekt(CQString(f.koerper));
    ASSERT_TRUE(x && k);
    const double dx = k->GibPosition().X() - x->GibPosition().X();
    const double dy = k->GibPosition().Y() - x->GibPosition().Y();
    EXPECT_NEAR(std::hypot(dx, dy), f.abstand, 1e-6);
    const double kreis = std::sqrt(6.67259e-6 * x->GibMasse() / f.abstand);
    EXPECT_NEAR(k->GibGeschwindigkeit(), kreis * std::sqrt(1.0 + f.e), 1e-6);
    if (f.geschwindigkeit > 0.0) {
        EXPECT_NEAR(k->GibGeschwindigkeit(), f.geschwindigkeit, 5e-4);
    }
    const double vx = std::cos(k->GibRichtung()), vy = std::sin(k->GibRichtung());
    EXPECT_NEAR((vx * dx + vy * dy) / f.abstand, 0.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Levels, KinderBahn,
                         ::testing::Values(BahnFall{"K24Planet", 24, "P", 400.0, 0.0, 2.190},
                                           BahnFall{"K24Asteroid", 24, "A", 500.0, 0.0, 1.959},
                                           BahnFall{"K29FernsterPunkt", 29, "aaA.1aa", 570.0, -0.07, 0.0}),
                         [](const ::testing::TestParamInfo<BahnFall>& info) { return std::string(info.param.name); });



// The number merge in K19 as the reader builds it, matter off: a number
// asteroid held by the generator and a second one pushed onto it merge into
// "aa<result>.<id>aa" by the generator's operation; the other one goes.
struct VerschmelzFall {
    const char* name;
    const char* generator;  // the generator renamed to this
    const char* erster;     // the names the two units get
    const char* zweiter;
    int32_t ergebnis;
};

// A ring on which the push below reaches the held body for every operation.
constexpr uint32_t kVerschmelzRing = 2;

class KinderVerschmelzung : public KinderSkriptTest, public ::testing::WithParamInterface<VerschmelzFall> {
protected:
    // Frames until bedingung holds, with the held body at the generator and
    // the other, where given, just touching it; false when the bound came
    // first.
    template <class B>
    bool Laufe(CQTamerixArea* area, CQMobile* gehalten, CQMobile* stoss, B bedingung, int32_t frames) {
        for (int32_t i = 0; i < frames && !bedingung(); ++i) {
            const CQPunkt g = generator->GibPosition();
            if (!gehalten->IstGefangen()) {
                gehalten->SetzePosition(g);
                gehalten->SetzeGeschwindigkeitXY(0.0, 0.0);
            }
            if (stoss) AufDenGehaltenen(gehalten, stoss, g);
            area->FrameSchritt(false);
        }
        return bedingung();
    }
    CQMobile* generator = nullptr;
};

TEST_P(KinderVerschmelzung, ZweiZahlenWerdenEine) {
    const VerschmelzFall& fall = GetParam();
    std::filesystem::create_directories("Txt");
    const std::string liste = "3-1=?2\n";
    SchreibeDatei("Txt/KinderSpiel_LevelNummer_19_RechenAufgaben.txt",
                  std::vector<uint8_t>(liste.begin(), liste.end()));
    Baue();
    // The world seeds its random ring from the clock, and the ring gives the
    // two asteroids their sizes and hull shapes: on some rings the pushed one
    // misses the held one's hull and the generator catches both, which then
    // never meet. A fixed ring runs the same every time.
    ASSERT_NE(welt->pZufall, nullptr);
    welt->pZufall->Saeen(kVerschmelzRing);
    ASSERT_EQ(StarteLevel(LevelName(19)), 0);
    auto* area = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
    ASSERT_NE(area, nullptr);
    CQTamerixAreaObj* reg = area->HolAreaObj();
    generator = reg->FindeObjekt(CQString("PG+"));
    ASSERT_NE(generator, nullptr);
    generator->SetzeName(CQString(fall.generator));
    CQMobile* a = reg->FindeObjekt(CQString("aa1.105aa"));
    CQMobile* b = reg->FindeObjekt(CQString("aa1.205aa"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    a->SetzeName(CQString(fall.erster));
    b->SetzeName(CQString(fall.zweiter));
    // Only bodies some frames old take part in collisions; the other
    // asteroids, drifting, are taken away first.
    for (CQMobile* m : {a, b}) m->SetzeAlter(1000);
    for (CQAreaGrv* g : reg->GibGrvListe())
        if (g != a && g != b) g->SetzeExodusion(true);
    area->FrameSchritt(false);
    const uint32_t ids[] = {a->GibId(), b->GibId()};

    ASSERT_TRUE(Laufe(area, a, nullptr, [&] { return a->IstGefangen(); }, 50)) << "not caught";
    const auto verschmolzen = [&] {
        for (const uint32_t id : ids) {
            const CQAreaGrv* g = reg->FindeGrv(id);
            if (!g || g->IstExodusion()) return true;
        }
        return false;
    };
    ASSERT_TRUE(Laufe(area, a, b, verschmolzen, 50)) << "no merge";
    int32_t bleiben = 0;
    for (const uint32_t id : ids) {
        const CQAreaGrv* g = reg->FindeGrv(id);
        if (!g || g->IstExodusion()) continue;
        ++bleiben;
        CQString soll;
        soll.Format("aa%d.%daa", fall.ergebnis, static_cast<int32_t>(id));
        EXPECT_EQ(g->GibName(), soll);
    }
    EXPECT_EQ(bleiben, 1);
    EXPECT_FALSE(area->IstMaterie());
}

INSTANTIATE_TEST_SUITE_P(Operationen, KinderVerschmelzung,
                         ::testing::Values(VerschmelzFall{"Plus", "PG+", "aa1.105aa", "aa1.205aa", 2},
                                           VerschmelzFall{"Mal", "PG*", "aa2.105aa", "aa2.205aa", 4},
                                           VerschmelzFall{"GeteiltDurchNull", "PG/", "aa8.105aa", "aa0.205aa", 0}),
                         [](const ::testing::TestParamInfo<VerschmelzFall>& info) {
                             return std::string(info.param.name);
                         });
}  // namespace
