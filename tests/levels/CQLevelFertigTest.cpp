/*
 * Checks how a list of level-end conditions is read from text, written to and loaded from its
 * record, and judged against a play area. The first tests use bare CQLevelFertig objects and
 * compare codes, fields or hand-built bytes. The later ones use a fixture whose helper Ergebnis
 * parses a text into a fresh probe and judges it against the shared area. These tests change
 * switches, counters or bodies in the area and then ask again, so the state under test lives in
 * the area while the conditions come new with each call. The parameter tables run one test body
 * over many codes.
 */
#include "levels/CQLevelFertig.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaGrv.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "base/CQKlassenFabrik.h"
#include "tests/common/Bytes.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"

namespace {

// Walks the list from its front. LeseText puts each new entry in front, so the codes come back in
// the reverse of the written order.
std::vector<int32_t> Codes(const CQLevelFertig& f) {
    std::vector<int32_t> codes;
    for (const CQLvlFtg* b : f.GibBedingungen()) codes.push_back(b->GibCode());
    return codes;
}

}  // namespace

// A script's level-end request is kept as given until the next one.
TEST(CQLevelFertig, VorgabeHaeltDenCode) {
    CQLevelFertig fertig;
    EXPECT_EQ(fertig.GibVorgabe(), 0);
    fertig.SetzVorgabe(-4);
    EXPECT_EQ(fertig.GibVorgabe(), -4);
    fertig.SetzVorgabe(2);
    EXPECT_EQ(fertig.GibVorgabe(), 2);
    // A request, whatever its sign, does not end the level by itself; the ended flag is separate
    // state with its own setter.
    EXPECT_FALSE(fertig.IstBeendet());
}

// Pins the order the index-based checks below rely on: 33 is read first, then 45 goes in front of
// it, giving 45, 33.
TEST(CQLevelFertig, ListeLaeuftGegenDenText) {
    CQLevelFertig f;
    f.LeseText("33, 45");
    EXPECT_EQ(Codes(f), (std::vector<int32_t>{45, 33}));
}

// Both texts go into the same object, so an entry wrongly made by the first would still show up in
// the last check.
TEST(CQLevelFertig, UnsinnLeereEintraegeUnd59ErzeugenNichts) {
    CQLevelFertig f;
    f.LeseText("abc,,59");
    EXPECT_TRUE(f.GibBedingungen().empty());
    f.LeseText("");
    // Blank entries, zero, a negative number and 63 all have to be dropped; the highest code used
    // in these tests is 62.
    f.LeseText("  ,  , 0, 63, -5");
    EXPECT_TRUE(f.GibBedingungen().empty());
}

// Six of the seven entries make a condition, since ":4" has no code. Read from the front they are
// 1, 17, 15, 20, 19, 9, which is the order of the indexes below.
TEST(CQLevelFertig, WerteVonCode9Und15Bis20) {
    CQLevelFertig f;
    f.LeseText("9:1234, 19:-2, 20 : 7, 15:x, 17:3abc, 1:5, :4");
    const std::vector<const CQLvlFtg*> b(f.GibBedingungen().begin(), f.GibBedingungen().end());
    ASSERT_EQ(b.size(), 6u);
    EXPECT_EQ(b[0]->GibCode(), 1);
    EXPECT_EQ(b[0]->GibAnzahl(), 0);  // code 1 takes no value
    EXPECT_EQ(b[1]->GibCode(), 17);
    // A value is read up to its first non-digit: "3abc" gives 3, while the "x" behind code 15
    // gives 0 and still leaves the condition in the list.
    EXPECT_EQ(b[1]->GibAnzahl(), 3);
    EXPECT_EQ(b[2]->GibAnzahl(), 0);
    EXPECT_EQ(b[3]->GibCode(), 20);
    // Blanks around the colon do no harm: "20 : 7" reads as code 20 with 7.
    EXPECT_EQ(b[3]->GibAnzahl(), 7);
    EXPECT_EQ(b[4]->GibCode(), 19);
    EXPECT_EQ(b[4]->GibAnzahl(), -2);
    EXPECT_EQ(b[5]->GibCode(), 9);
    // Code 9 puts its value into the object number and leaves the count at 0, unlike the other
    // codes that take a value.
    EXPECT_EQ(b[5]->GibObjektNr(), 1234);
    EXPECT_EQ(b[5]->GibAnzahl(), 0);
}

// Each of the four codes sets one target to 50 or 100. The calls share one object, so the list
// grows at the front: 56, then 54, 57 and 55 give 55, 57, 54, 56.
TEST(CQLevelFertig, TankCodesSetzenDasZiel) {
    CQLevelFertig f;
    f.LeseText("56");
    EXPECT_EQ(f.GibZielTreibWerk(), 50);
    f.LeseText("54");
    EXPECT_EQ(f.GibZielTreibWerk(), 100);
    f.LeseText("57");
    EXPECT_EQ(f.GibZielKraftWerk(), 50);
    f.LeseText("55");
    EXPECT_EQ(f.GibZielKraftWerk(), 100);
    EXPECT_EQ(Codes(f), (std::vector<int32_t>{55, 57, 54, 56}));
    // 75 is not kept as a target: it leads to the step of 100 and its code 54. The front was 55
    // before this call, so the 54 found there now comes from it.
    f.AddTreibWerkTanken(75);
    EXPECT_EQ(f.GibZielTreibWerk(), 100);
    EXPECT_EQ(f.GibBedingungen().front()->GibCode(), 54);
}

// After Leere there is no list at all, which differs from an empty one: reading text adds nothing,
// and the record has no bytes, not even a zero count.
TEST(CQLevelFertig, OhneListeWirdNichtsAngelegtNochGespeichert) {
    CQLevelFertig f;
    f.Leere();
    f.LeseText("1, 2");
    EXPECT_FALSE(f.HatListe());
    EXPECT_TRUE(RecordVon(f).empty());
}

// The record puts the object number before the code, although the constructor takes the code
// first: (9, 1234, -3) is written as 1234, 9, -3.
TEST(CQLvlFtg, Record) {
    const CQLvlFtg b(9, 1234, -3);
    EXPECT_EQ(RecordVon(b), Folge({Ganz(1234), Ganz(9), Ganz(-3)}));
}

// Fixes the byte layout: number of done bytes, the bytes, number of conditions, the conditions
// from the front, success, ended, request, power plant target, engine target, credits. Code 56
// comes before 19 because it was read last, and it accounts for the 50 in the engine target.
TEST(CQLevelFertig, RecordByteGenau) {
    CQLevelFertig f;
    f.LeseText("19:-1, 56");
    f.SetzErledigt(3, true);
    f.SetzErfolg(true);
    f.SetzBeendet(true);
    f.SetzVorgabe(-2);
    f.SetzAbspann(40);
    Bytes erledigt(62, 0);
    // The done bytes are indexed by the code itself, not by code minus one, so code 3 sets byte 3.
    erledigt[3] = 1;
    const Bytes erwartet = Folge({Ganz(62), erledigt, Ganz(2),
                                  Ganz(1), Text("CQLvlFtg"), Ganz(0), Ganz(56), Ganz(0),
                                  Ganz(1), Text("CQLvlFtg"), Ganz(0), Ganz(19), Ganz(-1),
                                  Bytes{1}, Bytes{1}, Ganz(-2), Ganz(0), Ganz(50), Ganz(40)});
    EXPECT_EQ(RecordVon(f), erwartet);
}

TEST(CQLevelFertig, LadenStelltZustandUndListeWiederHer) {
    // The record holds the class name "CQLvlFtg" in front of each condition, so the classes have
    // to be registered before a load can turn that name into an object.
    RegistriereAlleKlassen();
    CQLevelFertig f;
    f.LeseText("33, 45, 9:77");
    f.SetzErledigt(61, true);
    f.SetzErfolg(true);
    f.SetzBeendet(true);
    f.SetzAbspann(17);
    CQSpeicherIStream is(RecordVon(f));
    CQLevelFertig g;
    // A condition that must be gone after the load: the expected list has no 1, so loading
    // replaces the list instead of adding to it.
    g.LeseText("1");
    g.Laden(is);
    EXPECT_FALSE(is.Fail());
    // No byte may be left over, which shows that loading reads exactly what saving wrote.
    EXPECT_EQ(is.GibRest(), 0u);
    // The order is that of the saved list; loading must not turn it round a second time.
    EXPECT_EQ(Codes(g), (std::vector<int32_t>{9, 45, 33}));
    EXPECT_EQ(g.GibBedingungen().front()->GibObjektNr(), 77);
    // 61 is the last index the 62 done bytes cover; a question about 62 is answered with false.
    EXPECT_TRUE(g.IstErledigt(61));
    EXPECT_FALSE(g.IstErledigt(62));
    EXPECT_TRUE(g.IstErfolg());
    EXPECT_TRUE(g.IstBeendet());
    EXPECT_EQ(g.GibAbspann(), 17);
}

// More done bytes than codes: the excess is read and dropped, what follows
// still loads.
TEST(CQLevelFertig, LadenMitSiebzigBytesBleibtImTakt) {
    RegistriereAlleKlassen();
    // Byte 5 lies within the 62 that are kept, byte 69 among the 8 in excess. If those 8 stayed
    // unread, the number of conditions would be taken from them and every later field would shift.
    Bytes erledigt(70, 0);
    erledigt[5] = 1;
    erledigt[69] = 1;
    const Bytes daten = Folge({Ganz(70), erledigt, Ganz(1), Ganz(1), Text("CQLvlFtg"), Ganz(0),
                               Ganz(4), Ganz(0), Bytes{0}, Bytes{1}, Ganz(3), Ganz(100), Ganz(50),
                               Ganz(9)});
    CQSpeicherIStream is(daten);
    CQLevelFertig g;
    g.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(is.GibRest(), 0u);
    EXPECT_TRUE(g.IstErledigt(5));
    EXPECT_EQ(Codes(g), (std::vector<int32_t>{4}));
    EXPECT_FALSE(g.IstErfolg());
    EXPECT_TRUE(g.IstBeendet());
    EXPECT_EQ(g.GibVorgabe(), 3);
    EXPECT_EQ(g.GibZielKraftWerk(), 100);
    EXPECT_EQ(g.GibZielTreibWerk(), 50);
    EXPECT_EQ(g.GibAbspann(), 9);
}

// The other extreme: no done bytes and no conditions. The fields behind them still load, and an
// empty list exists afterwards, unlike after Leere.
TEST(CQLevelFertig, LadenOhneBytes) {
    RegistriereAlleKlassen();
    const Bytes daten = Folge({Ganz(0), Ganz(0), Bytes{1}, Bytes{0}, Ganz(0), Ganz(0), Ganz(0),
                               Ganz(0)});
    CQSpeicherIStream is(daten);
    CQLevelFertig g;
    g.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_TRUE(g.IstErfolg());
    EXPECT_TRUE(g.HatListe());
}

// --- conditions on a real area ---

class LevelFertigFeld : public FeldWeltTest {
protected:
    // The world has to be built before the area is asked for its parts. Both pointers are borrowed
    // and not deleted here.
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(1000.0, 1000.0), true);
        fertig = area->HolLevelFertig();
        obj = area->HolAreaObj();
    }
    // Ends: 0 not met, 1 success, -1 failure.
    int32_t Ergebnis(const std::string& text) {
        // A new probe for each call keeps conditions of earlier calls out of the answer, while the
        // area keeps its state between calls.
        CQLevelFertig probe(area.get());
        probe.LeseText(text);
        bool erfolg = false;
        if (!probe.TesteBedingungen(erfolg)) return 0;
        return erfolg ? 1 : -1;
    }
    CQLevelFertig* fertig = nullptr;
    CQTamerixAreaObj* obj = nullptr;
};

// With nothing in the area the count for code 19 is 0. Bound 3 is met and positive, so success; -1
// gives bound 1, met and negative, so failure. A missing or zero bound is not met by a count of 0.
TEST_F(LevelFertigFeld, LeereAreaZaehltNull) {
    ASSERT_NE(fertig, nullptr);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(Ergebnis("1"), 1);
    EXPECT_EQ(Ergebnis("4"), 1);
    EXPECT_EQ(Ergebnis("19:3"), 1);
    EXPECT_EQ(Ergebnis("19:-1"), -1);
    EXPECT_EQ(Ergebnis("19"), 0);
    EXPECT_EQ(Ergebnis("19:0"), 0);
    EXPECT_EQ(Ergebnis("9:1234"), 0);
    EXPECT_EQ(Ergebnis("33"), 0);  // no target circles
    EXPECT_EQ(Ergebnis(""), 0);
}

// A count of a damaged record at either end of the 32-bit range: its
// magnitude is the bound, its sign says success or failure.
struct GrenzZahlFall {
    const char* name;
    int32_t anzahl;
    int32_t ergebnis;
};
class LevelFertigGrenzZahl : public LevelFertigFeld,
                             public ::testing::WithParamInterface<GrenzZahlFall> {};

// AddBedingung is used to set the count directly, without the text reader. The magnitude of
// INT32_MIN is 2147483648, one more than int32_t can hold, so negating it in 32 bits would
// overflow. The area is empty, so each bound in the table is met and the sign alone decides.
TEST_P(LevelFertigGrenzZahl, BetragIstDieGrenze) {
    CQLevelFertig probe(area.get());
    probe.AddBedingung(19, 0, GetParam().anzahl);
    bool erfolg = false;
    const bool endet = probe.TesteBedingungen(erfolg);
    EXPECT_EQ(endet ? (erfolg ? 1 : -1) : 0, GetParam().ergebnis);
}

INSTANTIATE_TEST_SUITE_P(Codes, LevelFertigGrenzZahl,
                         ::testing::Values(GrenzZahlFall{"Tiefst", INT32_MIN, -1},
                                           GrenzZahlFall{"Hoechst", INT32_MAX, 1},
                                           GrenzZahlFall{"MinusEins", -1, -1}),
                         [](const ::testing::TestParamInfo<GrenzZahlFall>& i) { return std::string(i.param.name); });

struct SchalterFall {
    const char* name;
    int32_t code;
    int32_t schalter;
    int32_t ergebnis;  // when the switch is on
};

class LevelFertigSchalter : public LevelFertigFeld,
                            public ::testing::WithParamInterface<SchalterFall> {};

// The same text is judged before and after the switch is set, so the change in the answer can come
// from that switch alone.
TEST_P(LevelFertigSchalter, NurMitSchalter) {
    const SchalterFall& f = GetParam();
    const std::string text = std::to_string(f.code);
    EXPECT_EQ(Ergebnis(text), 0);
    obj->SetzSchalter(f.schalter, true);
    EXPECT_EQ(Ergebnis(text), f.ergebnis);
}

using O = CQTamerixAreaObj;
// The ten switches from SchTrefferErster on do not follow the order of the codes: code 35 belongs
// to offset 3, code 37 to offset 1. Code 29 shares its switch with 27 but must leave the level
// running.
INSTANTIATE_TEST_SUITE_P(
    Codes, LevelFertigSchalter,
    ::testing::Values(SchalterFall{"Kollision", 22, O::SchKollision, 1},
                      SchalterFall{"KollisionAsteroid", 23, O::SchKollisionAstr, 1},
                      SchalterFall{"KollisionPlanet", 24, O::SchKollisionPlan, 1},
                      SchalterFall{"KollisionGravitator", 25, O::SchKollisionGrav, 1},
                      SchalterFall{"KollisionMbl", 26, O::SchKollisionMbl, 1},
                      SchalterFall{"KollisionA1", 27, O::SchKollisionAreaMobil, 1},
                      SchalterFall{"KollisionNichtA1", 28, O::SchKollisionAndereMbl, 1},
                      SchalterFall{"MalusEndetNie", 29, O::SchKollisionAreaMobil, 0},
                      SchalterFall{"A1Kollision", 34, O::SchTrefferErster, -1},
                      SchalterFall{"A1KollisionGravitator", 35, O::SchTrefferErster + 3, -1},
                      SchalterFall{"A1KollisionPlanet", 36, O::SchTrefferErster + 2, -1},
                      SchalterFall{"A1KollisionAsteroid", 37, O::SchTrefferErster + 1, -1},
                      SchalterFall{"A1KollisionMbl", 38, O::SchTrefferErster + 4, -1},
                      SchalterFall{"MblKollision", 39, O::SchTrefferErster + 5, -1},
                      SchalterFall{"MblKollisionGravitator", 40, O::SchTrefferErster + 8, -1},
                      SchalterFall{"MblKollisionPlanet", 41, O::SchTrefferErster + 7, -1},
                      SchalterFall{"MblKollisionAsteroid", 42, O::SchTrefferErster + 6, -1},
                      SchalterFall{"MblKollisionMbl", 43, O::SchTrefferErster + 9, -1},
                      SchalterFall{"ObjekteAusserhalbRadar", 49, O::SchRadarKontakt, -1},
                      SchalterFall{"ExodusA1", 44, O::SchExodusAreaMobil, -1},
                      SchalterFall{"ExodusMbl", 45, O::SchExodusAndereMbl, -1},
                      SchalterFall{"ExodusAsteroid", 46, O::SchExodusAstr, -1},
                      SchalterFall{"ExodusPlanet", 47, O::SchExodusPlan, -1},
                      SchalterFall{"ExodusGravitator", 48, O::SchExodusGrav, -1},
                      SchalterFall{"BuchstabenKreise", 62, O::SchAlleBenanntenZielKreise, 1}),
    [](const ::testing::TestParamInfo<SchalterFall>& i) { return std::string(i.param.name); });

// A collision indicator counts in the frame that raised it: the next
// frame's start clears it, and the level goes on.
TEST_F(LevelFertigFeld, KollisionGiltNurImEigenenFrame) {
    obj->SetzSchalter(O::SchTrefferErster + 3, true);
    EXPECT_EQ(Ergebnis("35"), -1);
    obj->Vorlauf();
    EXPECT_EQ(Ergebnis("35"), 0);
}

// The rams of the frame: 50 ends the level with success; 51 pays 50 per
// ram without ending it and counts them off.
TEST_F(LevelFertigFeld, RammStoesse) {
    EXPECT_EQ(Ergebnis("50"), 0);
    obj->ErhoeheTrefferZahl();
    obj->ErhoeheTrefferZahl();
    EXPECT_EQ(Ergebnis("50"), 1);
    // The new player replaces the old one, which is deleted here first; the new one is left to the
    // world and not deleted by the test.
    CQSpieler* spieler = new CQSpieler(welt.get(), "Du", "Anna");
    delete welt->pSpieler;
    welt->pSpieler = spieler;
    // Taken before code 51 is judged, so that the check measures the gain alone: two rams at 50
    // each make 100. Judging code 50 above did not use the rams up.
    const int32_t vorher = spieler->GibBonus();
    EXPECT_EQ(Ergebnis("51"), 0);
    EXPECT_EQ(spieler->GibBonus(), vorher + 100);
    EXPECT_EQ(obj->GibTrefferZahl(), 0);
    EXPECT_EQ(Ergebnis("50"), 0);
}

// With both met, the condition written last comes first and decides.
TEST_F(LevelFertigFeld, MisserfolgGewinntDenGleichstand) {
    obj->SetzSchalter(O::SchExodusAndereMbl, true);
    obj->SetzSchalter(O::SchKollision, true);
    // "22, 45" is held as 45, 22, so the failure of 45 is found first; the swapped text puts the
    // success of 22 in front.
    EXPECT_EQ(Ergebnis("22, 45"), -1);
    EXPECT_EQ(Ergebnis("45, 22"), 1);
}

// Uses the area's own condition object, because the done mark belongs to the object and a probe
// would not have it. The switch of code 45 is off, and switched on it would mean failure, so the
// success comes from the mark.
TEST_F(LevelFertigFeld, ErledigtZaehltAlsErfolg) {
    fertig->LeseText("45");
    fertig->SetzErledigt(45, true);
    bool erfolg = false;
    EXPECT_TRUE(fertig->TesteBedingungen(erfolg));
    EXPECT_TRUE(erfolg);
}

TEST_F(LevelFertigFeld, KeineMunition) {
    EXPECT_EQ(Ergebnis("58"), 0);
    obj->SetzeKeineMunition();
    EXPECT_EQ(Ergebnis("58"), -1);
}

// Code 9 is met while the object with the id exists.
TEST_F(LevelFertigFeld, ObjektMitNummer) {
    CQAreaGrv* grv = obj->AddAreaGrv(CQString("ASTEROID.FELS"), CQString("Fels"), 1,
                                     CQPunkt(0.0, 0.0), 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0);
    ASSERT_NE(grv, nullptr);
    const std::string nr = std::to_string(grv->GibId());
    EXPECT_EQ(Ergebnis("9:" + nr), 1);
    EXPECT_EQ(Ergebnis("9:" + std::to_string(grv->GibId() + 1000)), 0);
    // The id was copied into nr beforehand, since grv must not be used once the body is removed.
    ASSERT_TRUE(obj->EntferneGrv(grv->GibId()));
    EXPECT_EQ(Ergebnis("9:" + nr), 0);
}

// Visible means drawn by the last housekeeping; craft other than target
// circles count for code 14.
TEST_F(LevelFertigFeld, SichtbareZahlenAusDemAufraeumen) {
    ASSERT_NE(obj->AddAreaGrv(CQString("ASTEROID.FELS"), CQString("Fels"), 1,
                              CQPunkt(500.0, 500.0), 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0),
              nullptr);
    // Several frames are run so that the housekeeping has counted what was drawn; the assertion
    // below confirms it before any code is judged.
    for (int32_t i = 0; i < 4; ++i) area->FrameSchritt(false);
    ASSERT_EQ(obj->GibGezeichnetArt(0), 1);
    EXPECT_EQ(Ergebnis("10"), 0);
    EXPECT_EQ(Ergebnis("11"), 1);
    EXPECT_EQ(Ergebnis("14"), 1);
    // With one visible body, a bound of 1 is not met but 2 is: the count has to lie below the
    // bound.
    EXPECT_EQ(Ergebnis("16:1"), 0);
    EXPECT_EQ(Ergebnis("16:2"), 1);
}
