// The built-in level container: the number in the level name, the factory
// with the children's table, the stored record.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/CQArchivHilfen.h"
#include "editions/kinder/CQEditionKinder.h"
#include "levels/CQLevelSpiel.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"
#include "tests/levels/LevelSpielTest.h"

namespace {

struct NamensFall {
    const char* fall;
    const char* name;
    int32_t nummer;       // container and world
    bool mitSkript;
    int32_t basisPunkte;
    double tankReferenz;
};

class LevelName : public LevelSpielTest, public ::testing::WithParamInterface<NamensFall> {};

TEST_P(LevelName, NummerSkriptUndWerte) {
    const NamensFall& f = GetParam();
    // No case expects 99, so a 0 in the world afterwards shows that the constructor wrote it and
    // did not just leave the old number standing.
    welt->SetzLevelNummer(99);
    CQLevelSpiel level(welt.get(), CQString(f.name));
    EXPECT_EQ(level.LevelNummer, f.nummer);
    EXPECT_EQ(welt->GibLevelNummer(), f.nummer);
    EXPECT_EQ(level.GibZeilenZahl() > 0, f.mitSkript);
    if (!f.mitSkript) {
        // Without a script the list does not exist at all, which is not the same as an empty list.
        EXPECT_EQ(level.GibZeilen(), nullptr);
    }
    EXPECT_EQ(level.BasisPunkte, f.basisPunkte);
    EXPECT_EQ(level.TankReferenz, f.tankReferenz);
    EXPECT_EQ(level.ZeitPunkte, 0);
    EXPECT_EQ(level.WegePunkte, 0);
    EXPECT_EQ(level.TankPunkte, 0);
    EXPECT_EQ(level.PunktSumme, 0);
    EXPECT_EQ(level.GibWelt(), welt.get());
}

// K or KK after the prefix is skipped, then the number is read up to the first character that does
// not belong to it: 07x gives 7, K 12 gives 12, and -3 stays negative. With no digit there the
// number is 0. 31 and 1000 are kept as numbers although no script belongs to them.
INSTANTIATE_TEST_SUITE_P(
    Faelle, LevelName,
    ::testing::Values(NamensFall{"K7", "TamerixLevel_K7", 7, true, 240, 100.0},
                      NamensFall{"KK10", "TamerixLevel_KK10", 10, true, 10000, 100.0},
                      NamensFall{"Ende1001", "TamerixLevel_1001", 1001, true, 0, 0.0},
                      NamensFall{"Neun", "TamerixLevel_9", 9, true, 15000, 100.0},
                      NamensFall{"NullSiebenBuchstabe", "TamerixLevel_07x", 7, true, 240, 100.0},
                      NamensFall{"NurK", "TamerixLevel_K", 0, false, 0, 0.0},
                      NamensFall{"KBuchstabe", "TamerixLevel_Kx", 0, false, 0, 0.0},
                      NamensFall{"NurKK", "TamerixLevel_KK", 0, false, 0, 0.0},
                      NamensFall{"OhneNummer", "TamerixLevel_", 0, false, 0, 0.0},
                      NamensFall{"KuerzerAlsPrefix", "TamerixLevel", 0, false, 0, 0.0},
                      NamensFall{"Einunddreissig", "TamerixLevel_31", 31, false, 0, 0.0},
                      NamensFall{"Tausend", "TamerixLevel_1000", 1000, false, 0, 0.0},
                      NamensFall{"Negativ", "TamerixLevel_-3", -3, false, 0, 0.0},
                      NamensFall{"BlankVorZahl", "TamerixLevel_K 12", 12, true, 300, 100.0}),
    [](const ::testing::TestParamInfo<NamensFall>& i) { return std::string(i.param.fall); });

TEST_F(LevelSpielTest, BuchstabenformWaehltNichtsAus) {
    CQLevelSpiel mitK(welt.get(), CQString("TamerixLevel_K11"));
    EXPECT_EQ(welt->GibLevelNummer(), 11);
    CQLevelSpiel ohneK(welt.get(), CQString("TamerixLevel_11"));
    EXPECT_EQ(welt->GibLevelNummer(), 11);
    CQLevelSpiel mitKK(welt.get(), CQString("TamerixLevel_KK11"));
    // Without this check three empty scripts would compare equal. Level 11 suits the comparison
    // because it has no start dialog, whose head changes after the first build.
    ASSERT_GT(mitK.GibZeilenZahl(), 0);
    EXPECT_EQ(Texte(mitK), Texte(ohneK));
    EXPECT_EQ(Texte(mitK), Texte(mitKK));
}

// The children's table, as the level pack's levels carry it.
TEST_F(LevelSpielTest, KinderTabelle) {
    struct Eintrag {
        int32_t nummer;
        int32_t basis;
    };
    const Eintrag tabelle[] = {
        {1, 100},    {2, 150},    {3, 150},    {4, 400},    {5, 150},    {6, 240},    {7, 240},
        {8, 280},    {9, 15000},  {10, 10000}, {11, 300},   {12, 300},   {13, 300},   {14, 500},
        {15, 500},   {16, 500},   {17, 600},   {18, 2000},  {19, 10000}, {20, 25000}, {21, 500},
        {22, 1000},  {23, 1000},  {24, 1000},  {25, 2500},  {26, 1000},  {27, 1000},  {28, 10000},
        {29, 20000}, {30, 25000}, {1001, 0},
    };
    for (const Eintrag& e : tabelle) {
        CQLevelSpiel level(welt.get());
        ASSERT_TRUE(level.ErzeugeLevel(e.nummer)) << e.nummer;
        EXPECT_EQ(level.BasisPunkte, e.basis) << e.nummer;
        EXPECT_EQ(level.TankReferenz, e.nummer == 1001 ? 0.0 : 100.0) << e.nummer;
        // The temporary level's number is not taken over.
        EXPECT_EQ(level.LevelNummer, -1) << e.nummer;
        EXPECT_GT(level.GibZeilenZahl(), 0) << e.nummer;
    }
    // Numbers just outside the known ones: below 1, after 30 and on both sides of 1001. The 7 set
    // beforehand shows that a failed call leaves the value alone, and no list is created either.
    for (int32_t unbekannt : {0, -1, 31, 1000, 1002}) {
        CQLevelSpiel level(welt.get());
        level.BasisPunkte = 7;
        EXPECT_FALSE(level.ErzeugeLevel(unbekannt)) << unbekannt;
        EXPECT_EQ(level.BasisPunkte, 7);
        EXPECT_EQ(level.GibZeilen(), nullptr);
    }
}

// The line added by hand is gone from the front: ErzeugeLevel puts the new script in place of the
// old one and does not append to it.
TEST_F(LevelSpielTest, FabrikErsetztDasSkript) {
    CQLevelSpiel level(welt.get());
    level.AddZeile("alt");
    ASSERT_TRUE(level.ErzeugeLevel(5));
    const std::vector<std::string> texte = Texte(level);
    ASSERT_FALSE(texte.empty());
    EXPECT_EQ(texte.front(), "[DEFINITIONEN]");
}

// The level pack's scripts stand in empty: the values come, the lines not,
// and the world looks for a level file.
TEST_F(LevelSpielTest, PlatzhalterDerLevelGebenKeineZeilen) {
    const CQEditionKinder kinder;
    SetzeEdition(&kinder);
    CQLevelSpiel level(welt.get(), CQString("TamerixLevel_K29"));
    EXPECT_EQ(level.GibZeilen(), nullptr);
    // The points arrive although the list is null, so a caller cannot take a missing script as a
    // sign that the edition does not know the level.
    EXPECT_EQ(level.BasisPunkte, 20000);
    EXPECT_EQ(level.TankReferenz, 100.0);
}

// The engine alone has no built-in level.
TEST_F(LevelSpielTest, OhneEditionKeinLevel) {
    // Reading the number is the container's own work, so 9 reaches level and world even here. The
    // 15000 points of level 9 belong to the edition and stay out.
    SetzeEdition(nullptr);
    CQLevelSpiel level(welt.get(), CQString("TamerixLevel_K9"));
    EXPECT_EQ(level.LevelNummer, 9);
    EXPECT_EQ(welt->GibLevelNummer(), 9);
    EXPECT_EQ(level.GibZeilen(), nullptr);
    EXPECT_EQ(level.BasisPunkte, 0);
}

TEST(LevelSpiel, LeereZeileLegtNurDieListeAn) {
    CQLevelSpiel level;
    EXPECT_EQ(level.GibZeilen(), nullptr);
    // An empty text creates the list but is not stored as a line, so the count stays 0.
    level.AddZeile(CQString());
    ASSERT_NE(level.GibZeilen(), nullptr);
    EXPECT_EQ(level.GibZeilenZahl(), 0);
    CQString zeile("PAUSE");
    level.AddZeile(zeile);
    // The list holds its own copy, so changing the string afterwards leaves the stored line at
    // PAUSE.
    zeile = "anders";
    ASSERT_EQ(level.GibZeilenZahl(), 1);
    EXPECT_EQ((*level.GibZeilen())[0]->GibText(), "PAUSE");
}

TEST(LevelSpiel, LeererContainer) {
    CQLevelSpiel level;
    EXPECT_EQ(level.GibKlassenName(), "CQLevelSpiel");
    EXPECT_EQ(level.GibWelt(), nullptr);
    // -1 stands as long as no name was read; a name without a number gives 0 instead.
    EXPECT_EQ(level.LevelNummer, -1);
    EXPECT_EQ(level.TankReferenz, 0.0);
}

// Six four-byte integers and one double make the 32 bytes, in the order LevelNummer, ZeitPunkte,
// WegePunkte, TankPunkte, PunktSumme, BasisPunkte, TankReferenz. The seven values all differ, so
// two swapped fields show up.
Bytes ProbeSatz() {
    // 100.0 as an IEEE 754 double, little-endian.
    return Folge({Ganz(7), Ganz(-12), Ganz(-3), Ganz(45), Ganz(270), Ganz(240),
                  Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x59, 0x40}});
}

TEST(LevelSpiel, SatzVon32Bytes) {
    CQLevelSpiel level;
    // This line is there to prove that the script is not stored: the bytes hold the figures only,
    // and the loaded level has no list.
    level.AddZeile("[LEVEL]");
    level.LevelNummer = 7;
    level.ZeitPunkte = -12;
    level.WegePunkte = -3;
    level.TankPunkte = 45;
    level.PunktSumme = 270;
    level.BasisPunkte = 240;
    level.TankReferenz = 100.0;
    CQSpeicherOStream os;
    level.Speichern(os);
    EXPECT_EQ(os.GibBytes(), ProbeSatz());

    CQSpeicherIStream is(ProbeSatz());
    CQLevelSpiel geladen;
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(is.GibRest(), 0u);
    EXPECT_EQ(geladen.LevelNummer, 7);
    EXPECT_EQ(geladen.ZeitPunkte, -12);
    EXPECT_EQ(geladen.WegePunkte, -3);
    EXPECT_EQ(geladen.TankPunkte, 45);
    EXPECT_EQ(geladen.PunktSumme, 270);
    EXPECT_EQ(geladen.BasisPunkte, 240);
    EXPECT_EQ(geladen.TankReferenz, 100.0);
    EXPECT_EQ(geladen.GibZeilen(), nullptr);
}

TEST(LevelSpiel, AlsEigenesObjektUeberDieKlassenFabrik) {
    // Loading creates the object from the class name in the stream, so the classes must be
    // registered first.
    RegistriereAlleKlassen();
    CQLevelSpiel level;
    level.LevelNummer = 3;
    // 0.1 has no exact binary form, so the equal value after loading shows that full double
    // precision is kept.
    level.TankReferenz = 0.1;
    CQSpeicherOStream os;
    SpeichereObjekt(os, &level);
    EXPECT_EQ(os.GibBytes(), Folge({Ganz(1), Text("CQLevelSpiel"), Ganz(3), Ganz(0), Ganz(0), Ganz(0),
                                    Ganz(0), Ganz(0), Real(0.1)}));
    CQSpeicherIStream is(os.GibBytes());
    // LadeObjekt creates the level and sets this pointer; the test owns the object from then on
    // and deletes it at the end.
    CQLevelSpiel* geladen = nullptr;
    LadeObjekt(is, geladen);
    ASSERT_NE(geladen, nullptr);
    EXPECT_EQ(geladen->LevelNummer, 3);
    EXPECT_EQ(geladen->TankReferenz, 0.1);
    delete geladen;
}

}  // namespace
