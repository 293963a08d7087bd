// The level-end check on a level area of a world: when the level ends, how,
// the end screen and its wait, and the one report to the world.

#include "levels/CQLevelFertig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "game/CQSpieler.h"
#include "sound/CQKrachVrw.h"
#include "tests/common/FeldWeltTest.h"
#include "ui/CQBefehle.h"
#include "ui/CQInfo.h"

namespace {

using O = CQTamerixAreaObj;

// A music manager that notes what it is asked to do.
class MusikLog : public CQTxMusik {
public:
    // Notes both flags as digits in the order of the parameters: StoppAlle(false, true) becomes
    // "StoppAlle 01".
    void StoppAlle(bool nurMarkierte, bool aktiveLoeschen) override {
        auftraege.push_back(std::string("StoppAlle ") + (nurMarkierte ? "1" : "0") +
                            (aktiveLoeschen ? "1" : "0"));
    }
    void SpielMusik(const CQString& name) override {
        auftraege.push_back("Spiel " + name.GibText());
    }
    void StoppeMusik() override { auftraege.push_back("Stopp"); }
    std::vector<std::string> auftraege;
};

// The expected picture texts carry this ending behind the file name, both from EndBild and in the
// area's foreground.
const char* const kFarben = "|200,200,200,60,192,192,192";

// Gives the tests a world with a level area in a running, numbered level. Tests then set
// conditions, switches or points and call Pruefe step by step.
class LevelFertigPruefe : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(1000.0, 1000.0), true));
        // Both pointers belong to the area. A test that puts a new area in place must fetch fertig
        // again, and obj as well if it goes on using it.
        fertig = area->HolLevelFertig();
        obj = area->HolAreaObj();
        ASSERT_NE(fertig, nullptr);
        ASSERT_NE(obj, nullptr);
        ASSERT_NE(welt->HolSpieler(), nullptr);
        ASSERT_NE(welt->HolInfo(), nullptr);
        // Number 5 with 1000 left keeps the rules for unnumbered levels and for expired time out
        // of the way unless a test asks for them.
        Level(5, 1000);
    }

    // Sets the number and the remaining time together, since the check treats a level differently
    // by both.
    void Level(int32_t nummer, int32_t restZeit) {
        welt->SetzLevelNummer(nummer);
        welt->lSpielZeit2 = restZeit;
    }
    MusikLog* SetzeMusikLog() {
        // The old manager goes before its pointer is overwritten. There may be none, which delete
        // allows. The returned pointer is for reading the log; the world keeps using the object.
        delete welt->pMusik;
        auto* musik = new MusikLog;
        welt->pMusik = musik;
        return musik;
    }
    // The log's lines from the given count on, oldest first.
    std::vector<std::string> NeueZeilen(int32_t vorher) const {
        std::vector<std::string> zeilen;
        const CQInfo* info = welt->HolInfo();
        // Index 0 is the newest line, so the loop runs downwards: with 10 lines before and 13 now
        // it reads 2, 1, 0 and returns the three new ones in the order they were written.
        for (int32_t i = info->GibAnzahl() - vorher - 1; i >= 0; --i)
            zeilen.push_back(info->GibZeile(i)->GibText());
        return zeilen;
    }
    // Unpaused steps until the check reports, at most grenze; -1 when it
    // never does.
    int32_t SchritteBisMeldung(int32_t grenze) {
        // Counts from 1, so the result includes the step that reports. Each call really advances
        // the check, and after -1 all grenze steps have been spent.
        for (int32_t i = 1; i <= grenze; ++i)
            if (fertig->Pruefe(false) == 1) return i;
        return -1;
    }

    CQLevelFertig* fertig = nullptr;
    CQTamerixAreaObj* obj = nullptr;
};

// --- how the level ends ---

struct AusgangFall {
    // One condition text, the state of the success byte and the result the level must end with.
    const char* name;
    const char* text;
    bool levelErfolg;  // the registry's success byte
    bool erfolg;
};

// Takes the parameter through WithParamInterface because the fixture already is a gtest Test;
// TestWithParam would bring in that base a second time.
class LevelFertigAusgang : public LevelFertigPruefe,
                           public ::testing::WithParamInterface<AusgangFall> {};

// The success byte is needed but does not suffice: "4" fails without it, and "19:-1" fails in
// spite of it. When two conditions are met in the same step, the one written last decides, so "22,
// 45" fails and "45, 22" succeeds. Code 29 does not end the level and leaves the result to the 4
// before it.
TEST_P(LevelFertigAusgang, Erfolg) {
    const AusgangFall& f = GetParam();
    // The switches are set before the check so that the codes of the cases are met in the very
    // first step.
    obj->SetzSchalter(O::SchExodusAndereMbl, true);
    obj->SetzSchalter(O::SchKollision, true);
    obj->SetzSchalter(O::SchKollisionAreaMobil, true);
    obj->SetzLevelErfolg(f.levelErfolg);
    fertig->LeseText(f.text);
    // The step that ends the level does not report yet. It returns 0 and sets the wait to its full
    // length, which later steps count down.
    EXPECT_EQ(fertig->Pruefe(false), 0);
    EXPECT_TRUE(fertig->IstBeendet());
    EXPECT_EQ(fertig->IstErfolg(), f.erfolg);
    EXPECT_EQ(fertig->GibAbspann(), CQLevelFertig::AbspannSchritte);
}

// The empty area has no asteroids, a craft left the field and the player's
// craft collided.
INSTANTIATE_TEST_SUITE_P(
    Bedingungen, LevelFertigAusgang,
    ::testing::Values(AusgangFall{"Erfolg", "4", true, true},
                      AusgangFall{"ErfolgNurMitDemErfolgsByte", "4", false, false},
                      AusgangFall{"NegativeSchwelleScheitert", "19:-1", true, false},
                      AusgangFall{"PositiveSchwelle", "19:3", true, true},
                      AusgangFall{"ZuletztGeschriebeneGewinnt", "22, 45", true, false},
                      AusgangFall{"ZuletztGeschriebeneGewinntAuchGut", "45, 22", true, true},
                      AusgangFall{"MalusLaeuftWeiter", "4, 29", true, true}),
    [](const ::testing::TestParamInfo<AusgangFall>& i) { return std::string(i.param.name); });

TEST_F(LevelFertigPruefe, OhneErfuellteBedingungLaeuftDasLevel) {
    fertig->LeseText("19, 33");
    // A hundred steps, more than the wait of 75, show that neither the end nor the wait sets in by
    // itself.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(fertig->Pruefe(false), 0);
    EXPECT_FALSE(fertig->IstBeendet());
    EXPECT_EQ(fertig->GibAbspann(), 0);
}

// Only the sign of the request matters in these cases: -1 fails with the byte set, 3 succeeds, and
// 1 fails because the byte is missing.
struct VorgabeFall {
    const char* name;
    int32_t vorgabe;
    bool levelErfolg;
    bool erfolg;
};

class LevelFertigVorgabe : public LevelFertigPruefe,
                           public ::testing::WithParamInterface<VorgabeFall> {};

// A script's request ends the level without any condition.
TEST_P(LevelFertigVorgabe, EndetDasLevel) {
    const VorgabeFall& f = GetParam();
    obj->SetzLevelErfolg(f.levelErfolg);
    // No condition text is read here, so the request alone has to end the level.
    fertig->SetzVorgabe(f.vorgabe);
    EXPECT_EQ(fertig->Pruefe(false), 0);
    EXPECT_TRUE(fertig->IstBeendet());
    EXPECT_EQ(fertig->IstErfolg(), f.erfolg);
}

INSTANTIATE_TEST_SUITE_P(Werte, LevelFertigVorgabe,
                         ::testing::Values(VorgabeFall{"Negativ", -1, true, false},
                                           VorgabeFall{"Positiv", 3, true, true},
                                           VorgabeFall{"PositivOhneErfolgsByte", 1, false, false}),
                         [](const ::testing::TestParamInfo<VorgabeFall>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(LevelFertigPruefe, ErledigtGiltMitDemErfolgsByte) {
    fertig->LeseText("45");
    // Marks the condition as done from outside. None of the switches is set, so it is the mark
    // that ends the level, and the missing success byte that makes it a failure.
    fertig->SetzErledigt(45, true);
    obj->SetzLevelErfolg(false);
    fertig->Pruefe(false);
    EXPECT_TRUE(fertig->IstBeendet());
    EXPECT_FALSE(fertig->IstErfolg());

    // A fresh level with the byte set: a success, though 45 is a failure code.
    area = NeueLevelArea(CQPunkt(1000.0, 1000.0), kUrsprung, CQPunkt(800.0, 600.0));
    // The old pointer belonged to the area just replaced.
    fertig = area->HolLevelFertig();
    fertig->LeseText("45");
    fertig->SetzErledigt(45, true);
    fertig->Pruefe(false);
    EXPECT_TRUE(fertig->IstBeendet());
    EXPECT_TRUE(fertig->IstErfolg());
}

// On a play field that is not a level's own only the done marks count.
TEST_F(LevelFertigPruefe, AndereFeldNummerPrueftNurErledigte) {
    // The condition text "4" comes in through the constructor, so no LeseText is needed. In the
    // level's own area this code is met at once when there are no asteroids; here the first step
    // must leave the level running, and only the mark ends it.
    area = std::make_unique<CQTamerixArea>(welt.get(), 1, true, true, 1.0, kUrsprung,
                                           CQPunkt(1000.0, 1000.0), kUrsprung,
                                           CQPunkt(800.0, 600.0), CQString("4"), true, false, 0.0);
    fertig = area->HolLevelFertig();
    ASSERT_EQ(fertig->GibBedingungen().size(), 1u);
    fertig->Pruefe(false);
    EXPECT_FALSE(fertig->IstBeendet());
    fertig->SetzErledigt(4, true);
    fertig->Pruefe(false);
    EXPECT_TRUE(fertig->IstBeendet());
    EXPECT_TRUE(fertig->IstErfolg());
}

TEST_F(LevelFertigPruefe, OhneSpielerprofilNichts) {
    delete welt->pSpieler;
    // The pointer is cleared so that the world does not go on using the deleted profile.
    welt->pSpieler = nullptr;
    fertig->SetzVorgabe(1);
    // Without a profile the step returns before anything else: a wait of 2 is not counted down,
    // and with the wait at 0 the pending request is not carried out either.
    fertig->SetzAbspann(2);
    EXPECT_EQ(fertig->Pruefe(false), 0);
    EXPECT_EQ(fertig->GibAbspann(), 2);
    fertig->SetzAbspann(0);
    EXPECT_EQ(fertig->Pruefe(false), 0);
    EXPECT_FALSE(fertig->IstBeendet());
}

// --- time and points of a numbered level ---

struct AbgelaufenFall {
    // Remaining time and points at the start of the step, and which of the two explanations the
    // log must receive.
    const char* name;
    int32_t zeit;
    int32_t punkte;
    bool zeitZeilen;
    bool punkteZeilen;
};

class LevelFertigAbgelaufen : public LevelFertigPruefe,
                              public ::testing::WithParamInterface<AbgelaufenFall> {};

// Out of time or points, the level fails even when a condition is met in
// the same step; the log tells why.
TEST_P(LevelFertigAbgelaufen, ScheitertMitMeldung) {
    const AbgelaufenFall& f = GetParam();
    Level(5, f.zeit);
    // Sets the running points directly, after Level has set the time; together they make up the
    // case.
    welt->HolSpieler()->lPunkte = f.punkte;
    fertig->LeseText("4");
    const int32_t vorher = welt->HolInfo()->GibAnzahl();
    EXPECT_EQ(fertig->Pruefe(false), 0);
    EXPECT_TRUE(fertig->IstBeendet());
    EXPECT_FALSE(fertig->IstErfolg());

    // The texts are fetched by number and also compared with their wording, so a text that cannot
    // be found does not slip through as an equal but wrong string on both sides.
    const std::string zeit = welt->HolText("00085", CQString()).GibText();
    const std::string punkte = welt->HolText("00086", CQString()).GibText();
    EXPECT_EQ(zeit, ":Nicht geschafft: Zeit ist abgelaufen!");
    EXPECT_EQ(punkte, ":Nicht geschafft: Punktzahl = 0!");
    // Each reason takes three lines, its text between two lines of a single colon. Time comes
    // before points, so with both at 0 there are six lines.
    std::vector<std::string> erwartet;
    if (f.zeitZeilen) erwartet.insert(erwartet.end(), {":", zeit, ":"});
    if (f.punkteZeilen) erwartet.insert(erwartet.end(), {":", punkte, ":"});
    EXPECT_EQ(NeueZeilen(vorher), erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LevelFertigAbgelaufen,
    ::testing::Values(AbgelaufenFall{"Zeit", 0, 1000, true, false},
                      AbgelaufenFall{"Punkte", 500, 0, false, true},
                      AbgelaufenFall{"Beides", 0, 0, true, true}),
    [](const ::testing::TestParamInfo<AbgelaufenFall>& i) { return std::string(i.param.name); });

// An edition in which running points of 0 never end a level, and whose
// level end leaves the high-score tables alone.
class OhneNullEndeEdition : public CQEdition {
public:
    bool MitNullPunkteEnde() const override { return false; }
    bool MitTabellenAmLevelEnde() const override { return false; }
};

TEST_F(LevelFertigPruefe, NullPunkteSpielenWeiterBisZumZeitende) {
    const OhneNullEndeEdition edition;
    // The edition is a local object handed over by address, so it must be taken back before the
    // test returns. The checks in between are EXPECT and not ASSERT, since an early return would
    // skip the reset at the end.
    SetzeEdition(&edition);
    Level(5, 500);
    welt->HolSpieler()->lPunkte = 0;
    fertig->LeseText("33");
    const int32_t vorher = welt->HolInfo()->GibAnzahl();
    fertig->Pruefe(false);
    // The points are 0, but with time left and code 33 not met the level goes on.
    EXPECT_FALSE(fertig->IstBeendet());
    welt->lSpielZeit2 = 0;
    // Preset to false so that the check below can tell that this edition's level end did not touch
    // it; in the ordinary edition the end screen sets it to true.
    welt->bHighScores = false;
    fertig->Pruefe(false);
    EXPECT_TRUE(fertig->IstBeendet());
    EXPECT_FALSE(fertig->IstErfolg());
    EXPECT_FALSE(welt->bHighScores);
    const std::string zeit = welt->HolText("00085", CQString()).GibText();
    const std::string punkte = welt->HolText("00086", CQString()).GibText();
    // Although points of 0 did not end the level, they are still told once the time is up, behind
    // the time's own three lines.
    EXPECT_EQ(NeueZeilen(vorher), (std::vector<std::string>{":", zeit, ":", ":", punkte, ":"}));
    SetzeEdition(nullptr);
}

// The end level is tested whatever its time and points, and tells nothing.
TEST_F(LevelFertigPruefe, Level1001PruefenOhneZeitUndPunkte) {
    // With number 5 the same values would end the level at once, as a failure.
    Level(1001, 0);
    welt->HolSpieler()->lPunkte = 0;
    fertig->LeseText("33");
    const int32_t vorher = welt->HolInfo()->GibAnzahl();
    fertig->Pruefe(false);
    EXPECT_FALSE(fertig->IstBeendet());
    EXPECT_TRUE(NeueZeilen(vorher).empty());

    fertig->LeseText("4");
    // Code 4 is met in the empty area, so the level ends as a success with time and points still
    // at 0, and the log stays unchanged.
    fertig->Pruefe(false);
    EXPECT_TRUE(fertig->IstBeendet());
    EXPECT_TRUE(fertig->IstErfolg());
    EXPECT_TRUE(NeueZeilen(vorher).empty());
}

// --- pause, the end wait and the report ---

// While paused nothing is tested (the malus condition would act) and the
// wait stands.
TEST_F(LevelFertigPruefe, PauseHaeltAllesAn) {
    // Meets code 29, which takes 100 from the bonus in each tested step; the bonus therefore shows
    // how often the conditions were looked at.
    obj->SetzSchalter(O::SchKollisionAreaMobil, true);
    welt->HolSpieler()->AddBonus(500);
    fertig->LeseText("4, 29");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(fertig->Pruefe(true), 0);
    EXPECT_FALSE(fertig->IstBeendet());
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), 500);

    fertig->Pruefe(false);
    // One unpaused step gives 500 - 100 = 400, and the same step ends the level through code 4.
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), 400);
    ASSERT_TRUE(fertig->IstBeendet());
    // 200 paused steps are far more than the wait of 75, so a wait that ran on would show up as a
    // report.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(fertig->Pruefe(true), 0);
    EXPECT_EQ(fertig->GibAbspann(), CQLevelFertig::AbspannSchritte);
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), 400);
}

TEST_F(LevelFertigPruefe, MeldetGenauEinmalNachDerWartezeit) {
    MusikLog* musik = SetzeMusikLog();
    fertig->LeseText("4");
    EXPECT_EQ(fertig->Pruefe(false), 0);
    ASSERT_TRUE(fertig->IstBeendet());
    // Drops what the end screen itself ordered, so that only the orders given during the wait are
    // compared.
    musik->auftraege.clear();
    // From 75 down to 1.
    EXPECT_EQ(SchritteBisMeldung(500), 74);
    EXPECT_EQ(musik->auftraege, std::vector<std::string>{"Stopp"});
    // The wait stops at 1 and not at 0. This keeps a numbered level ended, and a further 500 steps
    // bring no second report.
    EXPECT_EQ(fertig->GibAbspann(), 1);
    EXPECT_EQ(SchritteBisMeldung(500), -1);
    EXPECT_TRUE(fertig->IstBeendet());
}

TEST_F(LevelFertigPruefe, Taste15KuerztDieWartezeit) {
    CQBefehle* befehle = welt->HolBefehle();
    ASSERT_NE(befehle, nullptr);
    fertig->LeseText("4");
    fertig->Pruefe(false);
    for (int i = 0; i < 10; ++i) fertig->Pruefe(false);
    EXPECT_EQ(fertig->GibAbspann(), 65);
    // The key is pending as a command and is looked at only in the next step.
    befehle->SetzeBefehl(CQLevelFertig::AbspannBefehl);
    EXPECT_EQ(fertig->Pruefe(false), 0);
    // The step that takes the key sets the wait to its short length and does not count it down as
    // well. From 25 it is then 24 steps to the report.
    EXPECT_EQ(fertig->GibAbspann(), CQLevelFertig::AbspannKurz);
    // NimmBefehl finds nothing, so the check has used up the command; otherwise it would shorten
    // the next level's wait too.
    EXPECT_FALSE(befehle->NimmBefehl(CQLevelFertig::AbspannBefehl));
    EXPECT_EQ(SchritteBisMeldung(500), 24);

    // Near its end the wait is not lengthened.
    area = NeueLevelArea(CQPunkt(1000.0, 1000.0), kUrsprung, CQPunkt(800.0, 600.0));
    fertig = area->HolLevelFertig();
    fertig->LeseText("4");
    fertig->Pruefe(false);
    // 10 is below the short wait of 25. The key must not raise it, so the step counts down to 9 as
    // usual.
    fertig->SetzAbspann(10);
    befehle->SetzeBefehl(CQLevelFertig::AbspannBefehl);
    fertig->Pruefe(false);
    EXPECT_EQ(fertig->GibAbspann(), 9);
}

// A pending skip key is not taken while paused.
TEST_F(LevelFertigPruefe, Taste15WartetAufDasEndeDerPause) {
    CQBefehle* befehle = welt->HolBefehle();
    ASSERT_NE(befehle, nullptr);
    fertig->LeseText("4");
    fertig->Pruefe(false);
    befehle->SetzeBefehl(CQLevelFertig::AbspannBefehl);
    fertig->Pruefe(true);
    EXPECT_EQ(fertig->GibAbspann(), CQLevelFertig::AbspannSchritte);
    fertig->Pruefe(false);
    // The command outlived the paused step and takes effect in the first one that runs.
    EXPECT_EQ(fertig->GibAbspann(), CQLevelFertig::AbspannKurz);
}

// --- the end screen ---

TEST_F(LevelFertigPruefe, AbspannBeiErfolg) {
    MusikLog* musik = SetzeMusikLog();
    // Both flags are preset to the opposite of what the end screen must leave, so the checks show
    // a real change.
    welt->bFilm = true;
    welt->bHighScores = false;
    fertig->LeseText("4");
    fertig->Pruefe(false);
    EXPECT_FALSE(welt->bFilm);
    EXPECT_TRUE(welt->bHighScores);
    // The success is entered in the player's profile under the level's number; the failure test
    // below expects 0 in the same place.
    EXPECT_EQ(welt->HolSpieler()->GibGeloest(5), 1);
    // The order counts: what is playing has to be stopped before the end music starts, or the stop
    // would catch the new piece as well.
    EXPECT_EQ(musik->auftraege,
              (std::vector<std::string>{"StoppAlle 01", "Spiel LeierMusik21"}));
    EXPECT_EQ(area->GibVordergrund().GibText(), std::string("Ende_TamerixLevel.png") + kFarben);
    // No picture in the data folder: the window says no.
    EXPECT_FALSE(area->IstZeigeVordergrund());
}

TEST_F(LevelFertigPruefe, AbspannBeiMisserfolg) {
    MusikLog* musik = SetzeMusikLog();
    // The picture follows the number, so 20 brings its own file, while the music depends on the
    // result: 19 for a failure, 21 for a success.
    Level(20, 1000);
    fertig->LeseText("19:-1");
    fertig->Pruefe(false);
    EXPECT_EQ(welt->HolSpieler()->GibGeloest(20), 0);
    EXPECT_EQ(musik->auftraege,
              (std::vector<std::string>{"StoppAlle 01", "Spiel LeierMusik19"}));
    EXPECT_EQ(area->GibVordergrund().GibText(),
              std::string("Ende_TamerixLevelGruppe2.png") + kFarben);
}

// Without a music manager the end screen asks the world for one.
TEST_F(LevelFertigPruefe, AbspannSchaltetMusikEin) {
    // The world starts without a manager here, which makes the later check meaningful.
    ASSERT_EQ(welt->HolMusik(), nullptr);
    fertig->LeseText("4");
    fertig->Pruefe(false);
    EXPECT_NE(welt->HolMusik(), nullptr);
    EXPECT_EQ(SchritteBisMeldung(500), 74);
    // The report stops the music but leaves the manager in the world.
    EXPECT_NE(welt->HolMusik(), nullptr);
}

struct BildFall {
    const char* name;
    int32_t nummer;
    const char* datei;
};

// EndBild needs only a number and no object, so the cases run without building a world.
class LevelEndBild : public ::testing::TestWithParam<BildFall> {};

TEST_P(LevelEndBild, NachNummer) {
    // The cases sit at the borders: up to 7 the common picture, 8 and 9 one of their own, and from
    // 11 on another. The tens break this rule, each with a group picture, so 20 differs from both
    // 19 and 21.
    EXPECT_EQ(CQLevelFertig::EndBild(GetParam().nummer).GibText(),
              std::string(GetParam().datei) + kFarben);
}

INSTANTIATE_TEST_SUITE_P(
    Nummern, LevelEndBild,
    ::testing::Values(BildFall{"L1", 1, "Ende_TamerixLevel.png"},
                      BildFall{"L7", 7, "Ende_TamerixLevel.png"},
                      BildFall{"L8", 8, "Ende_TamerixLevel_8.png"},
                      BildFall{"L9", 9, "Ende_TamerixLevel_8.png"},
                      BildFall{"L10", 10, "Ende_TamerixLevelGruppe1.png"},
                      BildFall{"L11", 11, "Ende_TamerixLevel_11.png"},
                      BildFall{"L19", 19, "Ende_TamerixLevel_11.png"},
                      BildFall{"L20", 20, "Ende_TamerixLevelGruppe2.png"},
                      BildFall{"L21", 21, "Ende_TamerixLevel_11.png"},
                      BildFall{"L30", 30, "Ende_TamerixLevelGrupp3.png"},
                      BildFall{"L1001", 1001, "Ende_TamerixLevel_11.png"}),
    [](const ::testing::TestParamInfo<BildFall>& i) { return std::string(i.param.name); });

// --- levels without number ---

TEST_F(LevelFertigPruefe, OhneNummerUndZeitEndetOhneMeldung) {
    // With the number 0 the level has no end screen, and with no time there is no wait either, so
    // the level ends quietly.
    Level(0, 0);
    const int32_t vorher = welt->HolInfo()->GibAnzahl();
    // No condition at all: without time the level counts as ended.
    EXPECT_EQ(fertig->Pruefe(false), 0);
    EXPECT_TRUE(fertig->IstBeendet());
    EXPECT_TRUE(fertig->IstErfolg());
    EXPECT_EQ(fertig->GibAbspann(), 0);
    // A wait of 0 that was not started is not a wait that has run out: no report may follow,
    // however many steps pass.
    EXPECT_EQ(SchritteBisMeldung(300), -1);
    EXPECT_TRUE(NeueZeilen(vorher).empty());
    EXPECT_EQ(welt->HolMusik(), nullptr);
    EXPECT_TRUE(area->GibVordergrund().GibText().empty());
}

// A number that is not positive, the remaining time and the steps that time must lead to.
struct OhneNummerFall {
    const char* name;
    int32_t nummer;
    int32_t zeit;
    int32_t schritte;  // until the report
};

// The wait of an unnumbered level follows the remaining time but is capped: 10 gives 10 steps, 74
// gives 74, and 5000 also gives 74.
class LevelOhneNummer : public LevelFertigPruefe,
                        public ::testing::WithParamInterface<OhneNummerFall> {};

// Reports once its wait has passed, then runs again and reports again.
TEST_P(LevelOhneNummer, MeldetUndBeginntNeu) {
    const OhneNummerFall& f = GetParam();
    Level(f.nummer, f.zeit);
    // Together with the threshold of -1 this would be a failure in a numbered level; here the
    // result must not depend on it.
    obj->SetzLevelErfolg(false);
    fertig->LeseText("19:-1");
    // After the report the wait is at 0, so the next step tests the conditions anew and starts the
    // same wait again. A numbered level stays at 1 and does not come round.
    for (int runde = 0; runde < 2; ++runde) {
        EXPECT_EQ(fertig->Pruefe(false), 0);
        EXPECT_TRUE(fertig->IstBeendet());
        EXPECT_TRUE(fertig->IstErfolg());  // whatever the outcome
        EXPECT_EQ(SchritteBisMeldung(500), f.schritte);
        EXPECT_EQ(fertig->GibAbspann(), 0);
    }
    // Neither round may bring music or a picture, as those belong to the end screen of numbered
    // levels.
    EXPECT_EQ(welt->HolMusik(), nullptr);
    EXPECT_TRUE(area->GibVordergrund().GibText().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Zeiten, LevelOhneNummer,
    ::testing::Values(OhneNummerFall{"KurzeZeit", 0, 10, 10},
                      OhneNummerFall{"Zeit74", 0, 74, 74},
                      OhneNummerFall{"LangeZeit", 0, 5000, 74},
                      OhneNummerFall{"NegativeNummer", -3, 1, 1}),
    [](const ::testing::TestParamInfo<OhneNummerFall>& i) { return std::string(i.param.name); });

TEST_F(LevelFertigPruefe, OhneNummerPauseHaeltDieWartezeit) {
    Level(0, 20);
    fertig->LeseText("4");
    fertig->Pruefe(false);
    // The wait is the time plus one, 20 + 1, because the report comes when it falls to 1 or would
    // go below; that leaves 20 steps.
    ASSERT_EQ(fertig->GibAbspann(), 21);
    // 50 paused steps would use up a wait of 21 twice over if the pause did not hold it.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(fertig->Pruefe(true), 0);
    EXPECT_EQ(fertig->GibAbspann(), 21);
    EXPECT_EQ(SchritteBisMeldung(100), 20);
}

}  // namespace

// The refuelling codes read the registry's values of the frame exactly.
struct TankCodeFall {
    const char* name;
    const char* code;
    int32_t treibWerk, kraftWerk;
    bool beendet;
};
// Codes 54 and 55 ask for 100, codes 56 and 57 for 50, each pair first for lTreibWerkTanken and
// then for lKraftWerkTanken. The match is exact: 100 does not meet 56, and a 100 in the other
// field does not help 54.
class LevelFertigTankCode : public LevelFertigPruefe, public ::testing::WithParamInterface<TankCodeFall> {};

TEST_P(LevelFertigTankCode, LiestDenTankWert) {
    const TankCodeFall& f = GetParam();
    fertig->LeseText(f.code);
    // Written directly into the registry just before the step, since the codes look at the values
    // as they stand in that frame.
    obj->lTreibWerkTanken = f.treibWerk;
    obj->lKraftWerkTanken = f.kraftWerk;
    fertig->Pruefe(false);
    EXPECT_EQ(fertig->IstBeendet(), f.beendet);
    // The result has a meaning only once the level has ended; a running level is checked for that
    // alone.
    if (f.beendet) {
        EXPECT_TRUE(fertig->IstErfolg());
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, LevelFertigTankCode,
                         ::testing::Values(TankCodeFall{"TreibWerkVoll", "54", 100, 0, true},
                                           TankCodeFall{"TreibWerkHalbNichtVoll", "54", 50, 100, false},
                                           TankCodeFall{"KraftWerkVoll", "55", 0, 100, true},
                                           TankCodeFall{"TreibWerkHalb", "56", 50, 0, true},
                                           TankCodeFall{"TreibWerkHalbGenau", "56", 100, 0, false},
                                           TankCodeFall{"KraftWerkHalb", "57", 0, 50, true}),
                         [](const ::testing::TestParamInfo<TankCodeFall>& i) { return std::string(i.param.name); });
