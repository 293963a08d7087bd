// Levels 1 to 10 and the end level started by the world and read by the
// real level reader: the header values, the completion codes in script
// order, the play-field settings, the objects with their tasks, and the
// points that the shared scoring gives with the table's values.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "editions/bahn/CQBahnLevels.h"
#include "game/CQSpieler.h"
#include "levels/CQLevelDialog.h"
#include "levels/CQLevelFertig.h"
#include "levels/CQLevelSpiel.h"
#include "tasks/CQAufgaben.h"
#include "tests/bahn/BahnPunkte.h"
#include "tests/bahn/BahnSkript.h"
#include "tests/common/FallName.h"

namespace {

// Starts built-in levels by number and compares what the reader left in the world with fixed
// expectations. A test calls Baue first and Starte second, because the play field, the object
// registry and the craft are read from the world only after the level has started. Levels 1 to 6
// go through one detailed table, levels 7 to 10 and the end level through a shorter one, and
// single tests pick out traits of levels 8, 9, 10 and the end. The scoring cases reuse the started
// level 1, overwrite its inputs and recompute the points.
struct Objekt {
    const char* name;
    const char* typ;
    // Expected length of the task list; 0 would also stand for a craft that has no list.
    int32_t aufgaben;
    bool aktiv;
};

// One row for levels 1 to 6. koerper defaults to 0, so only a level with a celestial body, here
// level 6, has to give it.
struct AufbauFall {
    const char* name;
    int32_t nummer;
    const char* weiter;
    double maxVgFaktor;  // share of the speed of light
    std::vector<Objekt> objekte;  // every craft besides the player's
    size_t koerper = 0;           // celestial bodies
};

// The order of the objects within a row does not matter, since they are looked up by name; only
// their names, their properties and their count are compared.
std::vector<AufbauFall> Faelle() {
    return {
        {"Level1", 1, "TamerixLevel_2", 0.10,
         {{"ZielKreis(1)", "ZIELKREIS75", 7, true},
          {"ZielKreis(2)", "ZIELKREIS75", 3, false},
          {"BonusA(250)", "ZIELKREIS30", 6, true},
          {"BonusB(250)", "ZIELKREIS30", 6, true},
          {"BonusC(500)", "ZIELKREIS30", 7, true}}},
        {"Level2", 2, "TamerixLevel_3", 0.15,
         {{"ZielKreis(1)", "ZIELKREIS75", 7, true},
          {"ZielKreis(2)", "ZIELKREIS100", 4, false},
          {"ZielKreis(3)", "ZIELKREIS150", 3, false},
          {"BonusA(100)", "ZIELKREIS30", 6, true},
          {"BonusB(100)", "ZIELKREIS30", 6, true},
          {"BonusC(200)", "ZIELKREIS30", 7, true}}},
        {"Level3", 3, "TamerixLevel_4", 0.175,
         {{"ZielKreis(1)", "ZIELKREIS75", 4, true},
          {"ZielKreis(2)", "ZIELKREIS75", 4, true},
          {"Bonus(500)", "ZIELKREIS30", 5, true}}},
        {"Level4", 4, "TamerixLevel_5", 0.20,
         {{"ZielKreis(1)", "ZIELKREIS75", 4, true},
          {"ZielKreis(2)", "ZIELKREIS75", 5, true},
          {"ZielKreis(3)", "ZIELKREIS100", 5, true},
          {"BonusA(200)", "ZIELKREIS30", 6, true},
          {"BonusB(200)", "ZIELKREIS30", 6, true}}},
        {"Level5", 5, "TamerixLevel_6", 0.225,
         {{"ZielKreis(1)", "ZIELKREIS30", 4, true},
          {"BonusA(200)", "ZIELKREIS30", 5, true},
          {"ZielKreis(2)", "ZIELKREIS30", 4, false},
          {"BonusB(400)", "ZIELKREIS30", 5, true},
          {"ZielKreis(3)", "ZIELKREIS30", 4, false},
          {"BonusC(600)", "ZIELKREIS30", 5, true},
          {"ZielKreis(4)", "ZIELKREIS75", 6, false}}},
        {"Level6", 6, "TamerixLevel_7", 0.25,
         {{"ZielKreis A", "ZIELKREIS75", 3, true},
          {"ZielKreis B", "ZIELKREIS75", 6, true},
          {"BonusA(100)", "ZIELKREIS30", 10, true},
          {"BonusB(300)", "ZIELKREIS30", 5, true},
          {"BonusC(500)", "ZIELKREIS30", 5, true}},
         1},
    };
}

class BahnAufbau : public BahnSkriptTest {
protected:
    // Passes on the result of StarteLevel, where the tests take 0 as success. The number is the
    // table's, so the end level is 1001 and not 11.
    int32_t Starte(int32_t nummer) { return StarteLevel(LevelName(nummer)); }
    // Null when the world has no play field or one of another type, so the result needs a check
    // before use.
    CQTamerixArea* Area() const { return dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld()); }
};

// Adds the parameter in a subclass so that BahnAufbau itself stays usable for the plain TEST_F
// cases below.
class BahnAufbauLevel : public BahnAufbau, public ::testing::WithParamInterface<AufbauFall> {};

TEST_P(BahnAufbauLevel, KopfFeldObjekteUndAufgaben) {
    const AufbauFall& fall = GetParam();
    Baue();
    ASSERT_EQ(Starte(fall.nummer), 0);
    // The return value 0 is not enough on its own: the player must also hold a level, or the
    // checks below would have nothing to read.
    ASSERT_NE(welt->HolSpieler()->GibLevel(), nullptr) << "no built-in script";
    EXPECT_EQ(welt->lSpielZeit, 22500);
    EXPECT_EQ(welt->lLevelGruppe, 1);
    EXPECT_EQ(welt->GibLevelNummer(), fall.nummer);
    EXPECT_EQ(welt->sLevelWeiter, CQString(fall.weiter));

    CQTamerixArea* area = Area();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GibRandArt(), 0);
    EXPECT_EQ(area->GibTraktorModus(), 0);
    // The limit is stored as a speed, not as a share: level 1 expects 0.10 times the field's own
    // GibC().
    EXPECT_DOUBLE_EQ(area->GibVgGrenzeOben(), fall.maxVgFaktor * area->GibC());
    // Only the shape is fixed here, 1280 / 1024 = 1.25; the absolute size is left open.
    EXPECT_DOUBLE_EQ(area->GibFeldGroesse().X() / area->GibFeldGroesse().Y(), 1280.0 / 1024.0);
    // Stays empty when the field has no completion object, so that case fails in the comparison
    // instead of dereferencing null.
    std::vector<int32_t> codes;
    if (const CQLevelFertig* fertig = area->HolLevelFertig())
        for (const CQLvlFtg* b : fertig->GibBedingungen()) codes.push_back(b->GibCode());
    // The reader puts each condition in front of those before it.
    EXPECT_EQ(codes, (std::vector<int32_t>{45, 33}));
    ASSERT_NE(area->HolLevelDialoge(), nullptr);
    EXPECT_EQ(area->HolLevelDialoge()->GibAnzahl(), fall.nummer == 1 ? 6 : 5);

    CQTamerixAreaObj* reg = area->HolAreaObj();
    ASSERT_NE(reg, nullptr);
    for (const Objekt& o : fall.objekte) {
        CQMobile* m = reg->FindeObjekt(CQString(o.name));
        ASSERT_NE(m, nullptr) << o.name;
        EXPECT_EQ(m->GibTypName().GibText(), o.typ) << o.name;
        EXPECT_EQ(m->IstAktivSchalter(), o.aktiv) << o.name;
        const CQAufgaben* aufgaben = m->GibAufgaben();
        // A missing task list counts as 0 tasks, so null needs no branch of its own.
        EXPECT_EQ(aufgaben ? aufgaben->GibAnzahl() : 0, o.aufgaben) << o.name;
    }
    // The loop shows that the expected craft exist; the size shows that there are no others. The 1
    // is the player's craft, so level 1 must list 5 + 1 = 6.
    EXPECT_EQ(reg->GibMblListe().size(), fall.objekte.size() + 1);
    EXPECT_EQ(reg->GibGrvListe().size(), fall.koerper);
    CQAreaMbl* spieler = reg->HolAreaMobil();
    ASSERT_NE(spieler, nullptr);
    EXPECT_EQ(spieler->GibTypName().GibText(), "AREAMOBIL");
}

INSTANTIATE_TEST_SUITE_P(Levels, BahnAufbauLevel, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<AufbauFall>& info) { return std::string(info.param.name); });

// Levels 7 to 10 and the end level as read: the highest group reached,
// the number and the completion codes (the reader puts each in front of
// those before it).
struct SpaetFall {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    int32_t nummer;
    int32_t gruppe;       // highest reached
    int32_t levelNummer;  // as the world counts it
    // Newest first: conditions read as 33, 35, 45 appear as 45, 35, 33. An empty list is met both
    // by no completion object and by one without conditions.
    std::vector<int32_t> codes;
};

class BahnAufbauSpaet : public BahnAufbau, public ::testing::WithParamInterface<SpaetFall> {};

TEST_P(BahnAufbauSpaet, GruppeNummerUndAbschluesse) {
    const SpaetFall& fall = GetParam();
    Baue();
    ASSERT_EQ(Starte(fall.nummer), 0);
    EXPECT_EQ(welt->lMaxLevelGruppe, fall.gruppe);
    // The world's count can differ from the number used to start: the end level starts as 1001 but
    // counts as 0.
    EXPECT_EQ(welt->GibLevelNummer(), fall.levelNummer);
    CQTamerixArea* area = Area();
    ASSERT_NE(area, nullptr);
    std::vector<int32_t> codes;
    if (const CQLevelFertig* fertig = area->HolLevelFertig())
        for (const CQLvlFtg* b : fertig->GibBedingungen()) codes.push_back(b->GibCode());
    EXPECT_EQ(codes, fall.codes);
}

INSTANTIATE_TEST_SUITE_P(Levels, BahnAufbauSpaet,
                         ::testing::Values(SpaetFall{"Level7", 7, 1, 7, {45, 37, 36, 35, 33}},
                                           SpaetFall{"Level8", 8, 1, 8, {45, 35, 33}},
                                           SpaetFall{"Level9", 9, 1, 9, {57, 45, 37, 38}},
                                           SpaetFall{"Level10", 10, 1, 10, {33, 36, 38}},
                                           SpaetFall{"Ende", 1001, 2, 0, {}}),
                         [](const ::testing::TestParamInfo<SpaetFall>& info) { return std::string(info.param.name); });

// Fill level from 0 to 100, for example 50 for a content of 30 in a capacity of 60. A missing tank
// or one without capacity gives -1, which also avoids dividing by zero.
double Prozent(const CQAreaMblTank* t) { return t && t->GibKapazitaet() > 0.0 ? 100.0 * t->GibInhalt() / t->GibKapazitaet() : -1.0; }

// Level 8: the field 1.3 times the fitted one, the view scale with it, and
// both asteroids on orbits inside the zone.
TEST_F(BahnAufbau, Level8FeldUndAsteroidenImZielgebiet) {
    Baue();
    ASSERT_EQ(Starte(8), 0);
    CQTamerixArea* area = Area();
    ASSERT_NE(area, nullptr);
    EXPECT_DOUBLE_EQ(area->GibFeldGroesse().X() / area->GibFeldGroesse().Y(), 1280.0 / 1024.0);
    // 1.3 * 1280 = 1664 field units of height; with the ratio above, the width is 2080.
    EXPECT_NEAR(area->GibFeldGroesse().Y(), 1.3 * 1280.0, 1e-6);
    // The factor is 1 / 1.3 rounded to ten places, hence the tolerance. Height times scale stays
    // at 1024: 1664 * 0.61538 is the same as 1280 * 0.8.
    EXPECT_NEAR(area->GibMassstab(), 1024.0 / 1280.0 * 0.7692307692, 1e-9);
    CQTamerixAreaObj* reg = area->HolAreaObj();
    const CQMobile* zone = reg->FindeObjekt(CQString("_ZielGebiet"));
    ASSERT_NE(zone, nullptr);
    for (const char* name : {"A1", "A2"}) {
        const CQMobile* a = reg->FindeObjekt(CQString(name));
        ASSERT_NE(a, nullptr) << name;
        // Measured from centre to centre, so an asteroid's rim may still reach over the zone's
        // edge.
        EXPECT_LT(a->GibPosition().Abstand(zone->GibPosition()), zone->GibRadius()) << name;
        // A body at rest inside the zone would pass the distance check, so motion is asked for
        // separately.
        EXPECT_GT(a->GibGeschwindigkeit(), 0.0) << name;
    }
}

// Level 9: tank lines only lower, so the later 75 % leaves the tanker at 50 %.
TEST_F(BahnAufbau, Level9TanksNachDenRuestungsZeilen) {
    Baue();
    ASSERT_EQ(Starte(9), 0);
    CQTamerixAreaObj* reg = Area()->HolAreaObj();
    const CQAreaMbl* spieler = reg->HolAreaMobil();
    // The registry returns the general CQMobile, while the tanks are read through CQAreaMbl. The
    // cast gives null both for an unknown name and for another kind of object.
    const auto* tanker = dynamic_cast<const CQAreaMbl*>(reg->FindeObjekt(CQString("Kraftstoff")));
    ASSERT_TRUE(spieler && tanker);
    // Upper bounds, because a line that only lowers leaves a tank that already held less as it
    // was; 1e-9 absorbs rounding.
    EXPECT_LE(Prozent(spieler->GibKraftWerk()), 10.0 + 1e-9);
    EXPECT_LE(Prozent(spieler->GibTreibWerk()), 40.0 + 1e-9);
    EXPECT_LE(Prozent(tanker->GibKraftWerk()), 50.0 + 1e-9);
    // Together with the bound of 7 on the other tank, this tells the tanker's two tanks apart:
    // limits applied the wrong way round would fail here.
    EXPECT_GT(Prozent(tanker->GibKraftWerk()), 7.0);
    EXPECT_LE(Prozent(tanker->GibTreibWerk()), 7.0 + 1e-9);
    EXPECT_EQ(tanker->GibTypName().GibText(), "TANKERKW");
}

// Level 10: the field five times the fitted one, doubled at the start.
TEST_F(BahnAufbau, Level10FeldVerdoppelt) {
    Baue();
    ASSERT_EQ(Starte(10), 0);
    // 2 * 5 * 1280 = 12800; without the doubling the height would be 6400.
    EXPECT_NEAR(Area()->GibFeldGroesse().Y(), 2.0 * 5.0 * 1280.0, 1e-6);
}

// The end level: the third foreground line in effect, the reconnaissance
// craft, the craft's two tasks.
TEST_F(BahnAufbau, EndeVordergrundUndFahrzeug) {
    Baue();
    ASSERT_EQ(Starte(1001), 0);
    CQTamerixArea* area = Area();
    ASSERT_NE(area, nullptr);
    // The picture's name and the numbers behind it are compared as one unsplit text, so a change
    // in either part shows.
    EXPECT_EQ(area->GibVordergrund().GibText(), "Ende_TamerixLevelGruppe1.png|200,200,200,60,192,192,192");
    CQAreaMbl* spieler = area->HolAreaObj()->HolAreaMobil();
    ASSERT_NE(spieler, nullptr);
    EXPECT_EQ(spieler->GibTypName().GibText(), "FERNAUFKLARER");
    ASSERT_NE(spieler->GibAufgaben(), nullptr);
    EXPECT_EQ(spieler->GibAufgaben()->GibAnzahl(), 2);
    EXPECT_EQ(welt->sLevelWeiter, CQString("KEINER"));
}

// The shared scoring with the values of a row of the table, on the player's
// craft of level 1 as read.
struct PunkteFall {
    const char* name;
    int32_t nummer;  // the table's row
    uint32_t frames;
    double weg;
    double kraftWerk;  // percent
    double treibWerk;
    // Expected points, held against both the game's scoring and the test helper's own calculation.
    int32_t summe;
};

class BahnPunkte : public BahnAufbau, public ::testing::WithParamInterface<PunkteFall> {
protected:
    // The travelled path, which only motion sets.
    struct WegZugang : CQMobile {
        // The member pointer is named through the derived class, which may reach a protected
        // member of its base. Its type still belongs to CQMobile, so it applies to any craft
        // without a cast, and no WegZugang object is ever created.
        static void Setze(CQMobile& m, double weg) { m.*(&WegZugang::dWegSumme) = weg; }
    };
};

TEST_P(BahnPunkte, SummeMitBasisUndReferenzDerTabelle) {
    const PunkteFall& f = GetParam();
    Baue();
    // Level 1 supplies the craft in every case; f.nummer only selects the table row and the number
    // passed to the scoring.
    ASSERT_EQ(Starte(1), 0);
    CQTamerixArea* area = Area();
    ASSERT_NE(area, nullptr);
    CQSpieler* profil = welt->HolSpieler();
    CQLevelSpiel* level = profil->GibLevel();
    const CQLevelZeile* zeile = FindeBahnLevel(f.nummer);
    ASSERT_TRUE(level && zeile);
    // Must follow the start and precede the scoring, otherwise the points would be worked out with
    // level 1's own values.
    level->BasisPunkte = zeile->BasisPunkte;
    level->TankReferenz = zeile->TankReferenz;
    CQAreaMbl* spieler = area->HolAreaObj()->HolAreaMobil();
    ASSERT_NE(spieler, nullptr);
    CQAreaMblKraftWerk* kw = spieler->GibKraftWerk();
    CQAreaMblTreibWerk* tw = spieler->GibTreibWerk();
    ASSERT_TRUE(kw && tw);
    // Percent of the craft's real capacity, so the cases do not depend on tank sizes: 50 fills
    // half.
    kw->SetzeInhalt(kw->GibKapazitaet() * f.kraftWerk / 100.0);
    tw->SetzeInhalt(tw->GibKapazitaet() * f.treibWerk / 100.0);
    // Path and frame count are set by hand because no frame runs in this test, so nothing else
    // would move them to the row's values.
    WegZugang::Setze(*spieler, f.weg);
    area->SetzFrameZahl(f.frames);
    profil->AktualisiereLevelPunkte(spieler, f.nummer);
    EXPECT_EQ(level->PunktSumme, f.summe);
    EXPECT_EQ(profil->GibLevelPunkte(), f.summe);
    // The helper gets the row's percentages and not the tank contents, which checks the expected
    // sum independently of the conversion above.
    EXPECT_EQ(ErwartetePunkte(level->BasisPunkte, 0, level->TankReferenz, f.frames, f.weg, f.kraftWerk, f.treibWerk),
              f.summe);
}

// The first two rows differ in base values and drive tank; the last expects a long flight of 30000
// frames to end at 1 point, not at zero or below.
INSTANTIATE_TEST_SUITE_P(Faelle, BahnPunkte,
                         ::testing::Values(PunkteFall{"Level1HalberTreibTank", 1, 3000, 2000.7, 100.0, 50.0, 800},
                                           PunkteFall{"Level2VolleTanks", 2, 3000, 2000.7, 100.0, 100.0, 4800},
                                           // Without a reference no tank term, whatever the tanks hold.
                                           PunkteFall{"Level9OhneTankTerm", 9, 3000, 2000.7, 10.0, 0.0, 2300},
                                           PunkteFall{"Level3LangerFlug", 3, 30000, 20000.0, 100.0, 100.0, 1}),
                         [](const ::testing::TestParamInfo<PunkteFall>& info) { return FallName(info.param.name); });

}  // namespace
