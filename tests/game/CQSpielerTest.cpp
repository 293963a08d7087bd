// The player profile: its start values, stored record, resets, running
// points with the countdown bubbles, and the learning values.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/CQKlassenFabrik.h"
#include "bodies/CQAreaBoj.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "game/CQSpieler.h"
#include "levels/CQLevelSpiel.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/SpeicherStream.h"
#include "tests/craft/MblTeilWelt.h"

namespace {

// The template arguments are spelled out as count and value. With braces instead of parentheses
// the vector would hold the two numbers n and 0 as its elements.
Bytes Nullen(int n) { return Bytes(static_cast<std::size_t>(n), 0); }

// The record of a fresh profile without world, written out by hand.
Bytes FrischerRecord() {
    // The count 18 is written once but covers two blocks, the player's own properties and the seen
    // ones. So 36 pairs of value and change count follow, each starting at 50 and 0.
    Bytes b = Ganz(18);
    for (int i = 0; i < 36; ++i) Haenge(b, Folge({Ganz(50), Ganz(0)}));
    // The four texts are the form of address, the player's name, the best player's name and the
    // best name of the level, in this order.
    Haenge(b, Folge({Text("."), Text("."), Text(""), Text("")}));
    // bonus, level best, reserve, highest level, running points, best,
    // three group sums
    Haenge(b, Folge({Ganz(0), Ganz(0), Ganz(0), Ganz(0), Ganz(1000), Ganz(0), Ganz(0), Ganz(0),
                     Ganz(0)}));
    Haenge(b, Ganz(31));
    // The 16 zero bytes are the four numbers of a level record at 4 bytes each. Record 0 carries
    // the total, and 1 to 30 belong to the levels, which makes the 31 written before them.
    Haenge(b, Folge({Text("GESAMT"), Nullen(16)}));
    for (int i = 1; i <= 30; ++i) Haenge(b, Folge({Text("LEER"), Nullen(16)}));
    Haenge(b, Bytes{0});  // properties window off
    Haenge(b, Ganz(0));   // no level object
    return b;
}

// The expected bytes are built by hand and not by saving a second profile, so a change in field
// order, width or start value fails here even when saving and loading still agree with each other.
TEST(Spieler, FrischerRecordByteGenau) {
    const CQSpieler spieler;
    EXPECT_EQ(RecordVon(spieler), FrischerRecord());
    EXPECT_EQ(spieler.GibKlassenName(), "CQSpieler");
    EXPECT_FALSE(spieler.IstOnline());
    const char* namen[] = {"DENKEN", "REAGIEREN", "ERFOLG", "VERSAGEN", "ERFAHRUNG", "GESAMT"};
    // The property names are not part of the record, so the byte comparison above cannot see them.
    // They are checked at their fixed index, in the own and in the seen table.
    const int32_t index[] = {0, 12, 13, 14, 15, 17};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(spieler.aEigenschaften[index[i]].strName, namen[i]);
        EXPECT_EQ(spieler.aEigenschaftenGesehen[index[i]].strName, namen[i]);
    }
}

// A profile with every stored field set apart from the start values.
void Fuelle(CQSpieler& s) {
    // The four number ranges do not overlap (0 to 17, 100 to 117, 200 to 217, 300 to 317), so a
    // loader that mixes up value and count, or own and seen, yields a different record when the
    // profile is saved again.
    for (int32_t i = 0; i < CQSpieler::LernEigenschaften; ++i) {
        s.aEigenschaften[i].lWert = i;
        s.aEigenschaften[i].lAnzahl = 100 + i;
        s.aEigenschaftenGesehen[i].lWert = 200 + i;
        s.aEigenschaftenGesehen[i].lAnzahl = 300 + i;
    }
    s.strAnrede = "Sie";
    // The single byte FC lies outside ASCII and must come back unchanged. The hex escape ends at
    // the r only because r is no hex digit; a following a to f or a digit would be read as part of
    // it.
    s.strName = "J\xFCrgen";
    s.strBesterName = "Beste";
    s.strLevelBesterName = "LevelBeste";
    s.lBonus = 7;
    s.lLevelBestPunkte = 8;
    s.lReserve = 9;
    s.lLevelMax = 12;
    s.lPunkte = 1234;
    s.lBestPunkte = 5000;
    s.lPunkte01_10 = 11;
    s.lPunkte11_20 = 22;
    s.lPunkte21_30 = 33;
    // Record 30, for example, becomes "L30" with 30, 300, 31 and -30, so the numbers differ within
    // a record and negative ones pass through the stream too.
    for (int32_t i = 0; i < CQSpieler::LevelRekorde; ++i)
        s.aErgebnisse[i] = CQLevelErgebnis{CQString(("L" + std::to_string(i)).c_str()), i, 10 * i, i + 1, -i};
    s.bEigenschaftenZeigen = 1;
    auto* level = new CQLevelSpiel();
    level->LevelNummer = 4;
    level->BasisPunkte = 2000;
    level->TankReferenz = 150.0;
    s.SetzLevel(level);
}

class SpielerRecord : public ::testing::Test {
protected:
    // A level object is stored with its class name, and loading looks that name up among the
    // registered classes. Without the registration a record that holds a level could not be read
    // back.
    void SetUp() override { RegistriereAlleKlassen(); }
};

TEST_F(SpielerRecord, RundReiseStelltJedesFeldWiederHer) {
    CQSpieler alt;
    Fuelle(alt);
    // Set before saving, so that the profile found offline after loading proves the switch is left
    // out of the record. Fuelle does not touch it.
    alt.bOnline = 1;
    const Bytes record = RecordVon(alt);

    CQSpieler neu;
    CQSpeicherIStream is(record);
    neu.Laden(is);
    EXPECT_FALSE(is.Fail());
    // Nothing may be left over: a field that is saved but not read would leave bytes here or shift
    // those after it.
    EXPECT_EQ(is.GibRest(), 0u);
    // Saving the loaded profile again compares all stored fields at once, so a newly stored field
    // is covered as soon as Fuelle gives it a value of its own.
    EXPECT_EQ(RecordVon(neu), record);
    ASSERT_NE(neu.GibLevel(), nullptr);
    EXPECT_EQ(neu.GibLevel()->BasisPunkte, 2000);
    EXPECT_EQ(neu.aErgebnisse[30].strName, "L30");
    EXPECT_EQ(neu.strName, "J\xFCrgen");
    // Not stored: the online switch; the names come from the table.
    EXPECT_FALSE(neu.IstOnline());
    EXPECT_EQ(neu.aEigenschaften[13].strName, "ERFOLG");
}

// A record with other counts of properties and level records than the
// profile holds, and a switch byte other than 0 and 1.
Bytes RecordMit(int32_t eigenschaften, int32_t rekorde, uint8_t schalter) {
    // The values run on through both blocks: with 18 properties the own ones get 60 to 77 and the
    // seen ones start at 78, with 20 the seen ones start at 80, with 17 at 77. The first seen
    // value thus shows whether the loader skipped exactly the surplus.
    Bytes b = Ganz(eigenschaften);
    for (int i = 0; i < 2 * eigenschaften; ++i) Haenge(b, Folge({Ganz(60 + i), Ganz(i)}));
    Haenge(b, Folge({Text("Du"), Text("Anna"), Text(""), Text("")}));
    // Nine numbers from 70 to 78 in the order of the fresh record. The last is the sum of levels
    // 21 to 30, which is why the test expects 78 there.
    for (int i = 0; i < 9; ++i) Haenge(b, Ganz(70 + i));
    Haenge(b, Ganz(rekorde));
    for (int i = 0; i < rekorde; ++i) Haenge(b, Folge({Text("R"), Ganz(i), Ganz(0), Ganz(0), Ganz(0)}));
    Haenge(b, Bytes{schalter});
    Haenge(b, Ganz(0));
    return b;
}

struct ZahlenFall {
    const char* name;
    int32_t eigenschaften;
    int32_t rekorde;
    uint8_t schalter;
    int32_t wert17;      // property 17 afterwards
    int32_t gesehen0;    // first seen value afterwards
    int32_t mal30;       // record 30's solved count afterwards
};
class SpielerZahlen : public SpielerRecord, public ::testing::WithParamInterface<ZahlenFall> {};

// The counts in the record decide how much is read, the profile's own sizes how much is kept. With
// 17 properties, number 17 keeps its start value 50; with 5 level records, record 30 keeps its
// solved count 0. The fields after each block must still be read from the right place, which the
// name, the group sum and the empty rest confirm.
TEST_P(SpielerZahlen, UeberschussWirdGelesenUndVerworfen) {
    const ZahlenFall& f = GetParam();
    CQSpieler s;
    CQSpeicherIStream is(RecordMit(f.eigenschaften, f.rekorde, f.schalter));
    s.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(is.GibRest(), 0u);
    EXPECT_EQ(s.aEigenschaften[17].lWert, f.wert17);
    EXPECT_EQ(s.aEigenschaftenGesehen[0].lWert, f.gesehen0);
    EXPECT_EQ(s.strName, "Anna");
    EXPECT_EQ(s.lPunkte21_30, 78);
    EXPECT_EQ(s.aErgebnisse[30].lMal, f.mal30);
    // The switch keeps the byte as it was stored: 2 stays 2 and is not turned into 1.
    EXPECT_EQ(s.bEigenschaftenZeigen, f.schalter);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SpielerZahlen,
    ::testing::Values(ZahlenFall{"Genau", 18, 31, 1, 77, 78, 30},
                      ZahlenFall{"MehrEigenschaften", 20, 31, 1, 77, 80, 30},
                      ZahlenFall{"WenigerEigenschaften", 17, 31, 0, 50, 77, 30},
                      ZahlenFall{"MehrRekorde", 18, 33, 1, 77, 78, 30},
                      ZahlenFall{"WenigerRekorde", 18, 5, 1, 77, 78, 0},
                      ZahlenFall{"SchalterZwei", 18, 31, 2, 77, 78, 30}),
    [](const ::testing::TestParamInfo<ZahlenFall>& i) { return std::string(i.param.name); });

TEST_F(SpielerRecord, AbgeschnittenerRecordSchlaegtFehl) {
    CQSpieler voll;
    Fuelle(voll);
    const Bytes record = RecordVon(voll);
    // Inside the properties, a text, the level records and the level
    // object.
    for (std::size_t laenge : {std::size_t{0}, std::size_t{100}, std::size_t{300}, std::size_t{600},
                               record.size() - 20, record.size() - 1}) {
        SCOPED_TRACE(laenge);
        CQSpieler s;
        // The property block ends at byte 292 (4 for the count, 36 pairs of 8), so a cut at 100
        // falls inside it and one at 300 shortly behind it. Length 0 lacks even the count, and
        // size minus 1 lacks just the last byte.
        CQSpeicherIStream is(Bytes(record.begin(), record.begin() + static_cast<long>(laenge)));
        s.Laden(is);
        EXPECT_TRUE(is.Fail());
    }
}

// The 40 bytes behind the count are enough for five pairs of value and change count. The loader
// has to stop when the stream fails; going by the count alone it would run through two thousand
// million rounds.
TEST_F(SpielerRecord, RiesigeZahlenLaufenNichtWeiter) {
    Bytes b = Ganz(0x7FFFFFFF);
    Haenge(b, Nullen(40));
    CQSpieler s;
    CQSpeicherIStream is(b);
    s.Laden(is);
    EXPECT_TRUE(is.Fail());
}

TEST_F(SpielerRecord, UnbekannteLevelKlasseBeendet) {
    Bytes b = RecordVon(CQSpieler());
    // The last 4 bytes are the 0 that means "no level object". They give way to a 1 and a class
    // name that is not registered.
    b.resize(b.size() - 4);
    Haenge(b, Folge({Ganz(1), Text("CQGibtEsNicht")}));
    // Exit code 1002, as Linux hands it to the parent.
    EXPECT_EXIT(
        {
            CQSpieler s;
            CQSpeicherIStream is(b);
            s.Laden(is);
        },
        ::testing::ExitedWithCode(1002 & 0xFF), "");
}

// ---- resets

class SpielerMitWelt : public MblTeilWelt {
protected:
    // The profile is made at the first call and not in SetUp, so a test can set up the world
    // first, as the online test does with the start switch. Later calls return the same profile.
    CQSpieler& Spieler() {
        if (!spieler) spieler = std::make_unique<CQSpieler>(welt.get(), CQString("Du"), CQString("Anna"));
        return *spieler;
    }
    // Level n scored 10 n, solved once.
    void Ergebnisse() {
        for (int32_t n = 1; n <= 30; ++n) {
            Spieler().aErgebnisse[n].strName = "X";
            Spieler().aErgebnisse[n].lMal = 1;
            Spieler().aErgebnisse[n].lPunkte = 10 * n;
        }
        // The 5 deliberately does not match the level points, which add up to 550 for levels 1 to
        // 10. A sum that is kept stays 5, a cleared one is 0, and one worked out anew would show
        // up as a third value.
        Spieler().lPunkte01_10 = Spieler().lPunkte11_20 = Spieler().lPunkte21_30 = 5;
        Spieler().AddBonus(40);
    }
    std::unique_ptr<CQSpieler> spieler;
};

struct GruppeFall {
    const char* name;
    int32_t gruppe;
    int32_t erster;         // first cleared level; 31: none
    int32_t summen[3];      // group sums afterwards
    int32_t gesamt;         // total and running points afterwards
};
class SpielerGruppe : public SpielerMitWelt, public ::testing::WithParamInterface<GruppeFall> {};

// A group clears from its first level up to level 30, not only its own ten: group 2 starts at 11
// and takes 21 to 30 along. Groups 0 and 4 clear no level, yet the total is still worked out anew
// and the bonus still goes to 0.
TEST_P(SpielerGruppe, LoeschtAbDemErstenLevel) {
    const GruppeFall& f = GetParam();
    Ergebnisse();
    Spieler().LoescheGruppe(f.gruppe);
    for (int32_t n = 1; n <= 30; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Spieler().aErgebnisse[n].strName, n >= f.erster ? "LEER" : "X");
        EXPECT_EQ(Spieler().aErgebnisse[n].lPunkte, n >= f.erster ? 0 : 10 * n);
    }
    EXPECT_EQ((std::vector<int32_t>{Spieler().lPunkte01_10, Spieler().lPunkte11_20, Spieler().lPunkte21_30}),
              (std::vector<int32_t>{f.summen[0], f.summen[1], f.summen[2]}));
    // Record 0 is the sum of the levels that remain, and the running points take the same value.
    // After group 2 that is 10 + 20 + ... + 100 = 550.
    EXPECT_EQ(Spieler().aErgebnisse[0].lPunkte, f.gesamt);
    EXPECT_EQ(Spieler().GibLevelPunkte(), f.gesamt);
    EXPECT_EQ(Spieler().GibBonus(), 0);
}

// Sum of 10 n over levels 1 to 30 is 4650, over 1 to 10 550, 1 to 20 2100.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SpielerGruppe,
    ::testing::Values(GruppeFall{"Eins", 1, 1, {0, 0, 0}, 0}, GruppeFall{"Zwei", 2, 11, {5, 0, 0}, 550},
                      GruppeFall{"Drei", 3, 21, {5, 5, 0}, 2100},
                      GruppeFall{"Null", 0, 31, {5, 5, 5}, 4650},
                      GruppeFall{"Vier", 4, 31, {5, 5, 5}, 4650}),
    [](const ::testing::TestParamInfo<GruppeFall>& i) { return std::string(i.param.name); });

// The bonus of a damaged save near either end of the 32-bit range: the sum
// saturates and never goes below 0.
struct BonusFall {
    const char* name;
    int32_t gespeichert;
    int32_t punkte;
    int32_t bonus;
};
class SpielerBonus : public ::testing::TestWithParam<BonusFall> {};

TEST_P(SpielerBonus, SummeImBereich) {
    const BonusFall& f = GetParam();
    CQSpieler s;
    // Written straight into the field, since a negative start value could not be reached through
    // AddBonus, which stops at 0. The lowest plus the highest number is -1 and therefore ends at 0
    // as well.
    s.lBonus = f.gespeichert;
    s.AddBonus(f.punkte);
    EXPECT_EQ(s.GibBonus(), f.bonus);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SpielerBonus,
    ::testing::Values(BonusFall{"Hoechst", INT32_MAX, 1000, INT32_MAX},
                      BonusFall{"HoechstPlusHoechst", INT32_MAX, INT32_MAX, INT32_MAX},
                      BonusFall{"TiefstMinus", INT32_MIN, -1000, 0},
                      BonusFall{"TiefstPlusHoechst", INT32_MIN, INT32_MAX, 0},
                      BonusFall{"Gewoehnlich", 40, 7, 47}),
    [](const ::testing::TestParamInfo<BonusFall>& i) { return std::string(i.param.name); });

// Group 3 would clear level 25 and the bonus if the profile had a world. Without one the call
// leaves both alone.
TEST_F(SpielerMitWelt, GruppeOhneWeltTutNichts) {
    CQSpieler s;
    s.aErgebnisse[25].lPunkte = 9;
    s.AddBonus(3);
    s.LoescheGruppe(3);
    EXPECT_EQ(s.aErgebnisse[25].lPunkte, 9);
    EXPECT_EQ(s.GibBonus(), 3);
}

// Group 2 keeps level 5 and the running points of 77, where LoescheGruppe would have set them to
// the remaining total. Groups 1 and -1 clear everything and put the points back to the start value
// 1000. Record 0 is named "GESAMT" after each of them, never "LEER".
TEST_F(SpielerMitWelt, ErgebnisseNachGruppeDerWelt) {
    for (int32_t gruppe : {2, 1, -1}) {
        SCOPED_TRACE(gruppe);
        welt->lLevelGruppe = gruppe;
        Ergebnisse();
        Spieler().lPunkte = 77;
        Spieler().LoescheErgebnisse();
        const bool alles = gruppe != 2;
        EXPECT_EQ(Spieler().GibBonus(), 0);
        EXPECT_EQ(Spieler().lPunkte21_30, 0);
        EXPECT_EQ(Spieler().aErgebnisse[5].strName, alles ? "LEER" : "X");
        EXPECT_EQ(Spieler().aErgebnisse[5].lMal, alles ? 0 : 1);
        EXPECT_EQ(Spieler().aErgebnisse[0].strName, "GESAMT");
        EXPECT_EQ(Spieler().lPunkte, alles ? 1000 : 77);
    }
}

// A loaded profile gets its world from the loader; its level container,
// read without one, gets the same world.
TEST_F(SpielerMitWelt, WeltReichtBisZumGeladenenLevel) {
    RegistriereAlleKlassen();
    CQSpieler alt;
    Fuelle(alt);
    CQSpieler neu;
    CQSpeicherIStream is(RecordVon(alt));
    neu.Laden(is);
    ASSERT_NE(neu.GibLevel(), nullptr);
    // Checked before the world is set, so that the last line can only pass because SetzWelt hands
    // the world on to the level.
    ASSERT_EQ(neu.GibLevel()->GibWelt(), nullptr);
    neu.SetzWelt(welt.get());
    EXPECT_EQ(neu.GibWelt(), welt.get());
    EXPECT_EQ(neu.GibLevel()->GibWelt(), welt.get());
}

// Before the game start the call changes nothing, not even the online switch, and gives no
// message. After it, with no server started by this test, the switch falls, the best name and both
// best points are cleared and one hint appears. The values are set anew in each round because the
// profile lives through both.
TEST_F(SpielerMitWelt, OnlineDatenOfflineNurNachSpielStart) {
    for (bool gestartet : {false, true}) {
        SCOPED_TRACE(gestartet);
        welt->bSpielGestartet = gestartet;
        Spieler().bOnline = 1;
        Spieler().strBesterName = "Beste";
        Spieler().lBestPunkte = 900;
        Spieler().lLevelBestPunkte = 90;
        Spieler().HoleOnlineDaten();
        EXPECT_EQ(Spieler().IstOnline(), !gestartet);
        EXPECT_EQ(Spieler().strBesterName, gestartet ? "" : "Beste");
        EXPECT_EQ(Spieler().lBestPunkte, gestartet ? 0 : 900);
        EXPECT_EQ(Spieler().lLevelBestPunkte, gestartet ? 0 : 90);
        EXPECT_EQ(Meldungen(), gestartet ? std::vector<std::string>{"Hinweis: Kein Internet!"}
                                         : std::vector<std::string>{});
    }
}

// ---- learning

struct LernFall {
    const char* name;
    int32_t index;
    int32_t punkte;
    int32_t wert;       // the property's value afterwards
    int32_t erfolg;     // "ERFOLG" afterwards
    int32_t versagen;   // "VERSAGEN" afterwards
};
class SpielerLernen : public ::testing::TestWithParam<LernFall> {};

// The new value is the root of old value times points, cut to a whole number: 50 and 100 give the
// root of 5000, so 70. Points above 25 also go into "ERFOLG", up to 25 into "VERSAGEN", by the
// same formula. So 26 moves success to 36, while 25 moves failure to 35 and leaves success at 50.
TEST_P(SpielerLernen, GeometrischesMittel) {
    const LernFall& f = GetParam();
    CQSpieler s;
    s.BewerteLernErgebnis(f.index, f.punkte);
    EXPECT_EQ(s.GibLernErgebnis(f.index), f.wert);
    EXPECT_EQ(s.GibLernZahl(f.index), 1);
    EXPECT_EQ(s.GibLernErgebnis(CQSpieler::EigenschaftErfolg), f.erfolg);
    EXPECT_EQ(s.GibLernErgebnis(CQSpieler::EigenschaftVersagen), f.versagen);
    // One rating counts as either success or failure, so the two change counts together rise by
    // exactly one.
    EXPECT_EQ(s.GibLernZahl(CQSpieler::EigenschaftErfolg) + s.GibLernZahl(CQSpieler::EigenschaftVersagen), 1);
    // Experience: the root of the old overall value (50) times its own 50;
    // then the overall value is worked out once.
    EXPECT_EQ(s.GibLernErgebnis(CQSpieler::EigenschaftErfahrung), 50);
    EXPECT_EQ(s.GibLernZahl(CQSpieler::EigenschaftGesamt), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SpielerLernen,
    ::testing::Values(LernFall{"Hundert", 0, 100, 70, 70, 50}, LernFall{"Grenze26", 3, 26, 36, 36, 50},
                      LernFall{"Grenze25", 3, 25, 35, 50, 35}, LernFall{"Null", 12, 0, 0, 50, 0}),
    [](const ::testing::TestParamInfo<LernFall>& i) { return std::string(i.param.name); });

// Learning values and change counts of a damaged save at the top of the
// 32-bit range: the overall value stays at most 100 and no count wraps.
TEST(Spieler, LernWerteAmEndeDesBereichs) {
    CQSpieler s;
    // The name is passed along because the assignment replaces the whole property; leaving it out
    // would clear it.
    for (CQEigenschaft& e : s.aEigenschaften) e = CQEigenschaft{INT32_MAX, INT32_MAX, e.strName};
    EXPECT_EQ(s.BerechneGesamt(), 100);
    s.BewerteLernErgebnis(0, 100);
    for (const CQEigenschaft& e : s.aEigenschaften) EXPECT_EQ(e.lAnzahl, INT32_MAX) << e.strName.GibText();
}

// The geometric mean of two values of a damaged save: the root of 2^62
// lies above the 32-bit range and saturates.
struct LernGrenzFall {
    const char* name;
    int32_t alt;     // the stored value of the property and of "VERSAGEN"
    int32_t punkte;
    int32_t wert;    // the property's value afterwards
};
class SpielerLernGrenzen : public ::testing::TestWithParam<LernGrenzFall> {};

TEST_P(SpielerLernGrenzen, MittelBleibtImBereich) {
    const LernGrenzFall& f = GetParam();
    CQSpieler s;
    s.aEigenschaften[0].lWert = f.alt;
    // The points of these cases are 25 or less, so each rating also goes into "VERSAGEN". With the
    // same old value there, both properties must reach the same result.
    s.aEigenschaften[CQSpieler::EigenschaftVersagen].lWert = f.alt;
    s.BewerteLernErgebnis(0, f.punkte);
    EXPECT_EQ(s.GibLernErgebnis(0), f.wert);
    EXPECT_EQ(s.GibLernErgebnis(CQSpieler::EigenschaftVersagen), f.wert);
    EXPECT_LE(s.GibLernErgebnis(CQSpieler::EigenschaftGesamt), 100);
}

// The lowest number times itself has the root 2^31, one more than the highest 32-bit number, and
// becomes INT32_MAX. The lowest times 25 is negative and has no real root, so the value becomes 0.
// 4 and 9 give the root of 36, which is 6.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SpielerLernGrenzen,
    ::testing::Values(LernGrenzFall{"BeideTiefst", INT32_MIN, INT32_MIN, INT32_MAX},
                      LernGrenzFall{"TiefstUndNull", INT32_MIN, 0, 0},
                      LernGrenzFall{"TiefstUndPositiv", INT32_MIN, 25, 0},
                      LernGrenzFall{"VierUndNeun", 4, 9, 6}),
    [](const ::testing::TestParamInfo<LernGrenzFall>& i) { return std::string(i.param.name); });

TEST(Spieler, LernIndexAusserhalbAendertNichts) {
    // Valid indices run from 0 to 17, so 18 is the first one past the end. Comparing whole records
    // also shows that success, failure, experience and the overall value were left alone.
    for (int32_t index : {18, 100, -1}) {
        SCOPED_TRACE(index);
        CQSpieler s;
        const Bytes vorher = RecordVon(s);
        s.BewerteLernErgebnis(index, 100);
        EXPECT_EQ(RecordVon(s), vorher);
    }
}

struct GesamtFall {
    const char* name;
    int32_t wert;       // every property's value
    int32_t anzahl;     // every property's change count
    int32_t null;       // index of a property at 0; -1: none
    int32_t gesamt;
};
class SpielerGesamt : public ::testing::TestWithParam<GesamtFall> {};

// With every value at 1 the mean is 1 and the result 2. At 100 it would be 101 and is held at 100.
// The overall value is itself property 17 and so the last term; at 0 it leaves 0, without the
// extra one.
TEST_P(SpielerGesamt, GewichtetesMittelPlusEins) {
    const GesamtFall& f = GetParam();
    CQSpieler s;
    for (CQEigenschaft& e : s.aEigenschaften) e = CQEigenschaft{f.wert, f.anzahl, e.strName};
    // Must come after the loop, which would otherwise overwrite the zero.
    if (f.null >= 0) s.aEigenschaften[f.null].lWert = 0;
    EXPECT_EQ(s.BerechneGesamt(), f.gesamt);
    EXPECT_EQ(s.aEigenschaften[CQSpieler::EigenschaftGesamt].lWert, f.gesamt);
    // Working out the overall value counts as a change of it, so its count goes up by one.
    EXPECT_EQ(s.aEigenschaften[CQSpieler::EigenschaftGesamt].lAnzahl, f.anzahl + 1);
}

// A zero term starts the product again with the next term; only a zero at
// the end leaves it at 0.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SpielerGesamt,
    ::testing::Values(GesamtFall{"Eins", 1, 0, -1, 2}, GesamtFall{"NullInDerMitte", 1, 0, 5, 2},
                      GesamtFall{"NullAmEnde", 1, 0, 17, 0}, GesamtFall{"HoechstensHundert", 100, 300, -1, 100}),
    [](const ::testing::TestParamInfo<GesamtFall>& i) { return std::string(i.param.name); });

// ---- running points

// The distance travelled, which only motion sets.
class WegMbl : public SichtMbl {
public:
    void SetzeWeg(double weg) { dWegSumme = weg; }
};

class SpielerPunkte : public SpielerMitWelt {
protected:
    // The fixture's craft is replaced by one whose distance can be set. The mbl pointer owns it,
    // and weg is only a second view of the same object with the derived type, valid as long as mbl
    // is not reset.
    void SetUp() override {
        SpielerMitWelt::SetUp();
        auto* m = new WegMbl;
        m->SetzArea(area.get());
        m->SetzeImBild(true);
        mbl.reset(m);
        weg = m;
    }
    WegMbl* weg = nullptr;
    // The craft with a plant and an engine, each tank filled to its share
    // in percent (below 0: that part is missing).
    void Ausstatten(double kraftWerkProzent, double treibWerkProzent) {
        if (kraftWerkProzent >= 0.0) {
            auto* werk = new CQAreaMblKraftWerk();
            werk->SetzeKapazitaet(200.0);
            werk->SetzeInhalt(2.0 * kraftWerkProzent);
            mbl->SetzeKraftWerk(werk);
        }
        if (treibWerkProzent >= 0.0) {
            auto* werk = new CQAreaMblTreibWerk();
            werk->SetzeKapazitaet(50.0);
            werk->SetzeInhalt(0.5 * treibWerkProzent);
            mbl->SetzeTreibWerk(werk);
        }
    }
    // The returned pointer lets a test read the single point values, which the profile writes into
    // the level.
    CQLevelSpiel* Level(int32_t basis, double referenz) {
        auto* level = new CQLevelSpiel();
        level->BasisPunkte = basis;
        level->TankReferenz = referenz;
        Spieler().SetzLevel(level);
        return level;
    }
};

struct PunkteFall {
    const char* name;
    int32_t basis;
    int32_t bonus;
    uint32_t frames;
    double weg;
    double referenz;
    double kraftWerk;   // tank fills in percent; below 0: missing
    double treibWerk;
    int32_t zeit, wege, tank, summe;
};
class SpielerLaufendePunkte : public SpielerPunkte, public ::testing::WithParamInterface<PunkteFall> {};

// The time costs one point for every 20 frames and the path one for every 40 units, both cut to
// whole points: 519 frames and 1039.9 units still cost 25 each. The tanks give 30 points for each
// percent by which their fills together exceed the reference, so 100 + 100 against 150 gives 1500,
// and 50 + 50 gives -1500. A reference of 0 turns the tank points off.
TEST_P(SpielerLaufendePunkte, SummeAusBasisZeitWegTankUndBonus) {
    const PunkteFall& f = GetParam();
    Ausstatten(f.kraftWerk, f.treibWerk);
    weg->SetzeWeg(f.weg);
    area->SetzFrameZahl(f.frames);
    CQLevelSpiel* level = Level(f.basis, f.referenz);
    Spieler().AddBonus(f.bonus);
    Spieler().AktualisiereLevelPunkte(mbl.get(), 3);
    EXPECT_EQ((std::vector<int32_t>{level->ZeitPunkte, level->WegePunkte, level->TankPunkte, level->PunktSumme}),
              (std::vector<int32_t>{f.zeit, f.wege, f.tank, f.summe}));
    EXPECT_EQ(Spieler().GibLevelPunkte(), f.summe);
    EXPECT_EQ(Spieler().lLevelMax, 3);
}

// The sum never falls below 1: 50 base points less 50 for the time give 1, not 0. An endless path
// counts as INT32_MAX and costs 53687091 after the division by 40. The full sum saturates too, as
// 100 plus INT32_MAX shows.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SpielerLaufendePunkte,
    ::testing::Values(
        PunkteFall{"Grundfall", 2000, 0, 500, 1000.0, 0.0, 100.0, 100.0, -25, -25, 0, 1950},
        PunkteFall{"MitBonus", 2000, 30, 519, 1039.9, 0.0, 50.0, 50.0, -25, -25, 0, 1980},
        PunkteFall{"TanksVoll", 100, 0, 0, 0.0, 150.0, 100.0, 100.0, 0, 0, 1500, 1600},
        PunkteFall{"TanksUnterReferenz", 100, 0, 0, 0.0, 150.0, 50.0, 50.0, 0, 0, -1500, 1},
        PunkteFall{"SummeEins", 51, 0, 1000, 0.0, 0.0, 0.0, 0.0, -50, 0, 0, 1},
        PunkteFall{"SummeNull", 50, 0, 1000, 0.0, 0.0, 0.0, 0.0, -50, 0, 0, 1},
        PunkteFall{"SummeZwei", 52, 0, 1000, 0.0, 0.0, 0.0, 0.0, -50, 0, 0, 2},
        PunkteFall{"OhneTreibWerk", 0, 0, 0, 0.0, 50.0, 100.0, -1.0, 0, 0, 1500, 1500},
        PunkteFall{"OhneKraftWerk", 0, 0, 0, 0.0, 50.0, -1.0, 100.0, 0, 0, 1500, 1500},
        // Paths, tank references and fills from a damaged save count as the
        // nearer end of the 32-bit range.
        PunkteFall{"WegUeberDemBereich", 2000, 0, 0, 2.88365e83, 0.0, 100.0, 100.0, 0, -53687091, 0, 1},
        PunkteFall{"WegUnterDemBereich", 2000, 0, 0, -2.88365e83, 0.0, 100.0, 100.0, 0, 53687091, 0, 53689091},
        PunkteFall{"TankReferenzUeberDemBereich", 100, 0, 0, 0.0, 1e300, 100.0, 100.0, 0, 0, INT32_MIN, 1},
        PunkteFall{"TankUeberDemBereich", 100, 0, 0, 0.0, 50.0, 1e300, 100.0, 0, 0, INT32_MAX, INT32_MAX}),
    [](const ::testing::TestParamInfo<PunkteFall>& i) { return std::string(i.param.name); });

// An edition whose score is the bonus alone: no base, time, path or tank
// points and no lower limit, following the bonus down too.
class NurBonusEdition : public CQEdition {
public:
    bool NurBonusPunkte() const override { return true; }
};

TEST_F(SpielerPunkte, NurBonusOhneUntergrenze) {
    const NurBonusEdition edition;
    SetzeEdition(&edition);
    Ausstatten(50.0, 50.0);
    weg->SetzeWeg(1000.0);
    area->SetzFrameZahl(500);
    CQLevelSpiel* level = Level(2000, 100.0);
    Spieler().AktualisiereLevelPunkte(mbl.get(), 3);
    // The usual score would be 2000 less 25 for the time and 25 for the path. Here it is 0, which
    // also shows that the lower limit of 1 does not apply.
    EXPECT_EQ(level->PunktSumme, 0);
    EXPECT_EQ(Spieler().GibLevelPunkte(), 0);
    Spieler().AddBonus(7);
    Spieler().AktualisiereLevelPunkte(mbl.get(), 3);
    EXPECT_EQ(level->PunktSumme, 7);
    // 7 less 10 would be -3, but the bonus itself stops at 0, and the sum follows it there.
    Spieler().AddBonus(-10);
    Spieler().AktualisiereLevelPunkte(mbl.get(), 3);
    EXPECT_EQ(level->PunktSumme, 0);
    EXPECT_EQ(level->BasisPunkte, 2000);
    EXPECT_EQ(level->TankReferenz, 100.0);
    // The edition is a local object and has to be taken out before the test ends. The checks above
    // use EXPECT, so a failed one does not return early and skip this line.
    SetzeEdition(nullptr);
}

// The bonus belongs to its level: a level start clears it with the points.
TEST_F(SpielerPunkte, LevelStartLoeschtDenBonus) {
    Ausstatten(100.0, 100.0);
    CQLevelSpiel* level = Level(100, 0.0);
    Spieler().AddBonus(5);
    Spieler().AktualisiereLevelPunkte(mbl.get(), 2);
    ASSERT_EQ(level->PunktSumme, 105);
    // No time, path or tank points arise here, so the sum is base plus bonus: 105 before this
    // call, 100 after it.
    Spieler().LoescheLevelPunkte();
    EXPECT_EQ(Spieler().GibBonus(), 0);
    Spieler().AktualisiereLevelPunkte(mbl.get(), 2);
    EXPECT_EQ(level->PunktSumme, 100);
}

TEST_F(SpielerPunkte, OhneLevelOderFahrzeugBleibenDiePunkte) {
    Ausstatten(100.0, 100.0);
    // Set away from the start value 1000, so that an unwanted reset to it would be noticed.
    Spieler().lPunkte = 0;
    Spieler().AktualisiereLevelPunkte(mbl.get(), 7);
    EXPECT_EQ(Spieler().GibLevelPunkte(), 0);
    EXPECT_EQ(Spieler().lLevelMax, 7);

    CQLevelSpiel* level = Level(2000, 0.0);
    // The highest level is kept as a maximum: 5 after 7 leaves 7. It is updated even when no level
    // is there to score, as the first call shows.
    Spieler().AktualisiereLevelPunkte(nullptr, 5);
    EXPECT_EQ(level->PunktSumme, 0);
    EXPECT_EQ(Spieler().GibLevelPunkte(), 0);
    EXPECT_EQ(Spieler().lLevelMax, 7);
}

// ---- countdown bubbles

std::vector<std::vector<std::string>> Blasen(const CQTamerixAreaObj& reg) {
    // Each bubble becomes a list of type, duration and text lines, all as strings, so a whole list
    // can be compared with one literal.
    std::vector<std::vector<std::string>> blasen;
    for (const CQAreaBoj* b : reg.GibBojListe()) {
        std::vector<std::string> zeilen{std::to_string(b->GibTypus()), std::to_string(b->GibDauer())};
        for (int32_t i = 0; i < b->GibZeilenZahl(); ++i) zeilen.push_back(b->GibZeile(i).GibText());
        blasen.push_back(zeilen);
    }
    return blasen;
}

struct BlasenFall {
    int32_t rest;       // frames left
    std::vector<std::vector<std::string>> blasen;
};
class SpielerBlasen : public SpielerPunkte, public ::testing::WithParamInterface<BlasenFall> {};

// A second has 25 frames: 750 left is the 30-second warning, and from 250 on each full second
// shows its number, down to 0. 260 and 249 are no full seconds, and 275 is one (11) but comes
// before the count from 10 begins.
TEST_P(SpielerBlasen, NachRestZeit) {
    const BlasenFall& f = GetParam();
    welt->lSpielZeit = 3000;
    welt->lSpielZeit2 = f.rest;
    // Twice, as while paused: the same time left shows one bubble.
    Spieler().AktualisiereLevelPunkte(mbl.get(), 1);
    Spieler().AktualisiereLevelPunkte(mbl.get(), 1);
    EXPECT_EQ(Blasen(*area->HolAreaObj()), f.blasen);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SpielerBlasen,
    ::testing::Values(BlasenFall{750, {{"100004", "150", "Achtung:", ".. noch 30 Sekunden!"}}},
                      BlasenFall{250, {{"100004", "50", "10"}}},
                      BlasenFall{25, {{"100004", "50", "1"}}},
                      BlasenFall{0, {{"100004", "50", "0"}}},
                      BlasenFall{260, {}},
                      BlasenFall{249, {}},
                      BlasenFall{275, {}}),
    [](const ::testing::TestParamInfo<BlasenFall>& i) { return FallName("Rest", i.param.rest); });

TEST_F(SpielerPunkte, BlasenZaehlenSekundenUndOhneZeitLimitKeine) {
    welt->lSpielZeit = 3000;
    // 49 lies between two full seconds and adds no bubble, so three calls give two.
    for (int32_t rest : {50, 49, 25}) {
        welt->lSpielZeit2 = rest;
        Spieler().AktualisiereLevelPunkte(mbl.get(), 1);
    }
    EXPECT_EQ(Blasen(*area->HolAreaObj()),
              (std::vector<std::vector<std::string>>{{"100004", "50", "2"}, {"100004", "50", "1"}}));

    // A new level that starts at the time left where the last one stopped
    // shows its bubble.
    area->HolAreaObj()->LeereBoj();
    // This also forgets the time left that was last shown. Without it, the 25 frames still set
    // would count as already shown, as in a pause, and no bubble would appear.
    Spieler().LoescheLevelPunkte();
    Spieler().AktualisiereLevelPunkte(mbl.get(), 1);
    EXPECT_EQ(Blasen(*area->HolAreaObj()),
              (std::vector<std::vector<std::string>>{{"100004", "50", "1"}}));

    area->HolAreaObj()->LeereBoj();
    // A limit of 0 means the level has none. The time left is set to 750 on purpose, since with a
    // limit it would bring the 30-second warning.
    welt->lSpielZeit = 0;
    welt->lSpielZeit2 = 750;
    Spieler().AktualisiereLevelPunkte(mbl.get(), 1);
    EXPECT_TRUE(Blasen(*area->HolAreaObj()).empty());
}

}  // namespace
