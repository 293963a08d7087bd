// A small level in the manner of the first children's level, read from the
// level folder and played by placing the player's craft: a bonus circle,
// then the target circle, and the level is won by its completion code.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQString.h"
#include "craft/CQAreaMbl.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "tests/common/FeldWeltTest.h"

namespace {

// Two circles carry task lists of the same shape: wait until the craft is inside, act, switch off,
// mark as finished, remove. BonusA(5) also credits 5 points to the craft, while __ZIEL.1__ only
// plays a sound, and LEVELFERTIG= 33 in the header decides when the level is won. The flag changes
// nothing but the line ends.
std::vector<uint8_t> ZielLevel(bool crlf) {
    const std::string ende = crlf ? "\r\n" : "\n";
    const std::vector<std::string> zeilen = {
        "[LEVEL]",
        "LEVELSPIELFELD= AREA",
        "STARTPAUSE= 0",
        "LEVELSPIELZEIT= 22500",
        "LEVELGRUPPE= 1",
        "LEVELNUMMER= 1",
        "LEVELWEITER= SELBER",
        "LEVELFERTIG= 33",
        "[]",
        "[SPIELFELD]",
        "DEFINITIONSFELD4PROZENTE= 1280, 1024",
        "DEFINITIONSFELDNULLPUNKT= MITTE",
        "SPIELFELD= 1280.0, 1024.0",
        "ORGAZGMITTELPK= MITTE",
        "UBSFENAKTIV= AUS",
        "RANDART= 1",
        "MAUS= AUS",
        "RADAR= AUS",
        "AREAMOBIL= EIN",
        "AREAMOBILTYP= AREAMOBIL",
        "AREAMOBILSTARTPK= LI",
        "AREAMOBILBLICKRICHTUNG= <0",
        "AREAMOBILRAKETEN= AUS",
        "AREAMOBILSONDEN= AUS",
        "MAXVGFAK= %0.7",
        "GRAVITATION= AUS",
        "MATERIE= AUS",
        "REGEN= AUS",
        "LANDUNG= AUS",
        "TRAKTOR= AUS",
        "[]   //> Ende der SpielFeld-Definition:",
        "[OBJEKTE]",
        "MOBIL.ZIELKREIS300= 0, __ZIEL.1__, %0, <0, %24, %0, 0.0, EIN",
        "AUFGABE.WARTENAUFINNERHALB= __ZIEL.1__, AreaMobil, 0",
        "AUFGABE.MACHKRACH= __ZIEL.1__, Djjiieeeng",
        "AUFGABE.ZIELKREIS= __ZIEL.1__, __ZIEL.1__, AUS",
        "AUFGABE.ZIELKREIS= __ZIEL.1__, __ZIEL.1__, FERTIG",
        "AUFGABE.EXODUSION= __ZIEL.1__, BonusA(5)    ",
        "MOBIL.ZIELKREIS30= 0, BonusA(5), %0, <0, %-5, %0, 0.0, EIN",
        "AUFGABE.WARTENAUFINNERHALB= BonusA(5), AreaMobil, 0",
        "AUFGABE.BONUS= BonusA(5), AreaMobil, 5",
        "AUFGABE.MACHKRACH= BonusA(5), WaffeLaden",
        "AUFGABE.ZIELKREIS= BonusA(5), BonusA(5), AUS",
        "AUFGABE.ZIELKREIS= BonusA(5), BonusA(5), FERTIG",
        "AUFGABE.EXODUSION= BonusA(5), BonusA(5)",
        "RUSTUNG.KWTANKPROZENT= AreaMobil, 50",
        "RUSTUNG.TWTANKPROZENT= AreaMobil, 50",
        "NAVIGATION.+= AreaMobil, 24000",
        "NAVIGATION.*= AreaMobil, 5",
        "[]",
    };
    std::string text;
    for (const std::string& z : zeilen) text += z + ende;
    return std::vector<uint8_t>(text.begin(), text.end());
}

// A level without completion codes: a watcher circle's list waits until the
// target circle is finished (the condition "ObjektFertig") and then ends the
// level.
std::vector<uint8_t> WaechterLevel() {
    // The Waechter list is a loop. At the mark Warte it compares the finished state of __ZIEL.1__
    // with 1; while that fails it waits and jumps back to Warte. Once the target's own list has
    // run ZIELKREIS with FERTIG, the comparison holds, control jumps to Ende and LEVELFERTIG runs.
    // Unlike in ZielLevel, the target is not removed by its list, and the header has no completion
    // code.
    const std::vector<std::string> zeilen = {
        "[LEVEL]",
        "LEVELSPIELFELD= AREA",
        "STARTPAUSE= 0",
        "LEVELSPIELZEIT= 22500",
        "LEVELGRUPPE= 1",
        "LEVELNUMMER= 1",
        "LEVELWEITER= SELBER",
        "[]",
        "[SPIELFELD]",
        "DEFINITIONSFELD4PROZENTE= 1280, 1024",
        "DEFINITIONSFELDNULLPUNKT= MITTE",
        "SPIELFELD= 1280.0, 1024.0",
        "ORGAZGMITTELPK= MITTE",
        "UBSFENAKTIV= AUS",
        "RANDART= 1",
        "MAUS= AUS",
        "RADAR= AUS",
        "AREAMOBIL= EIN",
        "AREAMOBILTYP= AREAMOBIL",
        "AREAMOBILSTARTPK= LI",
        "GRAVITATION= AUS",
        "MATERIE= AUS",
        "[]",
        "[OBJEKTE]",
        "MOBIL.ZIELKREIS300= 0, __ZIEL.1__, %0, <0, %24, %0, 0.0, EIN",
        "AUFGABE.WARTENAUFINNERHALB= __ZIEL.1__, AreaMobil, 0",
        "AUFGABE.ZIELKREIS= __ZIEL.1__, __ZIEL.1__, FERTIG",
        "MOBIL.ZIELKREIS30= 0, Waechter, %0, <0, %-30, %30, 0.0, EIN",
        "AUFGABE.MARKE= Waechter, Warte",
        "AUFGABE.GEHZUWENN= Waechter, Ende, AFGB_SB_OBJEKTFERTIG, =, 1, __ZIEL.1__",
        "AUFGABE.WARTEN= Waechter, 1",
        "AUFGABE.GEHZU= Waechter, Warte",
        "AUFGABE.MARKE= Waechter, Ende",
        "AUFGABE.LEVELFERTIG= Waechter, 1",
        "[]",
    };
    std::string text;
    for (const std::string& z : zeilen) text += z + "\n";
    return std::vector<uint8_t>(text.begin(), text.end());
}

// The bool parameter picks the line ends of the script, true for CRLF. The two helpers read welt,
// so a test must create the world and start the level before it calls them.
class ZielKreisLevelWelt : public FeldWeltTest, public ::testing::WithParamInterface<bool> {
protected:
    // Steps the world until the test holds or n steps ran; true when it held.
    template <class F>
    bool SchritteBis(int32_t n, F&& bedingung) {
        // The condition is first looked at after a step, never before one, so with n = 0 the
        // result is false without asking it.
        for (int32_t i = 0; i < n; ++i) {
            // A nonzero result from the step ends the run early, and the condition as it stands
            // then decides.
            if (welt->Schritt() != 0) return bedingung();
            if (bedingung()) return true;
        }
        return false;
    }
    CQTamerixAreaObj* Registry() const {
        // The cast is unchecked and relies on the script's LEVELSPIELFELD= AREA.
        return static_cast<CQTamerixArea*>(welt->HolSpielFeld())->HolAreaObj();
    }
};

TEST_P(ZielKreisLevelWelt, BonusDannZielGewinntDenLevel) {
    KopiereFahrzeugDatei();
    std::filesystem::create_directories("Lvl");
    // The stem "Ziel" must match the name given to SetzStartName below, and the parameter reaches
    // the file only here.
    SchreibeDatei("Lvl/Ziel.lvx", ZielLevel(GetParam()));
    welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(800, 600).release(), CQString("#1"));
    welt->lSpielModus = CQWeltZustand::ModusSpiel;
    welt->SetzStartName("Ziel");
    welt->bLevelStart = true;
    ASSERT_EQ(welt->StarteLevel(), 0);
    CQTamerixAreaObj* o = Registry();
    CQAreaMbl* a1 = o->HolAreaMobil();
    ASSERT_NE(a1, nullptr);
    // Objects are found by the exact text of the script, so the brackets and the digit in
    // "BonusA(5)" belong to the name.
    CQMobile* ziel = o->FindeObjekt(CQString("__ZIEL.1__"));
    CQMobile* bonus = o->FindeObjekt(CQString("BonusA(5)"));
    ASSERT_NE(ziel, nullptr);
    ASSERT_NE(bonus, nullptr);
    ASSERT_NE(ziel->GibAufgaben(), nullptr);
    CQLevelFertig* fertig = welt->HolSpielFeld()->HolLevelFertig();

    // A few frames with the craft away from every circle change nothing.
    EXPECT_FALSE(SchritteBis(5, [&] { return fertig->IstBeendet(); }));
    // The zero is the baseline for the 5 points expected after the bonus circle.
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), 0);

    a1->SetzePosition(bonus->GibPosition());
    // The circle is looked up by name after each step, because its list ends by removing it and
    // the pointer bonus should not be used from then on.
    EXPECT_TRUE(SchritteBis(20, [&] { return !o->FindeObjekt(CQString("BonusA(5)")); }));
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), 5);
    // Taking the bonus must not win the level; only the target circle may do that.
    EXPECT_FALSE(fertig->IstBeendet());

    // The position is read now rather than at the start, so the craft lands where the circle is
    // after the steps already run.
    a1->SetzePosition(ziel->GibPosition());
    EXPECT_TRUE(SchritteBis(20, [&] { return fertig->IstBeendet(); }));
    EXPECT_TRUE(fertig->IstErfolg());
    EXPECT_TRUE(static_cast<CQAreaMbl*>(ziel)->IstErreicht());
    // The end wait, then one report; the level stays on screen.
    EXPECT_TRUE(SchritteBis(80, [&] { return fertig->GibAbspann() == 1; }));
    // The condition is turned round here: a false result means GibAbspann() read 1 after every
    // step that ran, so the report was not followed by a second one.
    EXPECT_FALSE(SchritteBis(10, [&] { return fertig->GibAbspann() != 1; }));
}

// Both line ends run through the same test, which shows that a carriage return left at the end of
// a script line does not spoil a name or a value.
INSTANTIATE_TEST_SUITE_P(Zeilenende, ZielKreisLevelWelt, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // The suffix becomes part of the test's name, so it must be unique
                             // and free of punctuation: false gives "Lf" and true gives "CrLf".
                             return std::string(info.param ? "CrLf" : "Lf");
                         });

// The finished target circle ends the level that waits for it.
class WaechterLevelWelt : public ZielKreisLevelWelt {};

// The fixture inherits the parameter interface, but this is a plain TEST_F without a value, so
// GetParam() must not be called here.
TEST_F(WaechterLevelWelt, FertigerZielKreisBeendetDasLevel) {
    KopiereFahrzeugDatei();
    std::filesystem::create_directories("Lvl");
    SchreibeDatei("Lvl/Waechter.lvx", WaechterLevel());
    welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(800, 600).release(), CQString("#1"));
    welt->lSpielModus = CQWeltZustand::ModusSpiel;
    welt->SetzStartName("Waechter");
    welt->bLevelStart = true;
    ASSERT_EQ(welt->StarteLevel(), 0);
    CQTamerixAreaObj* o = Registry();
    CQAreaMbl* a1 = o->HolAreaMobil();
    ASSERT_NE(a1, nullptr);
    CQMobile* ziel = o->FindeObjekt(CQString("__ZIEL.1__"));
    ASSERT_NE(ziel, nullptr);
    // Without the watcher nothing in this script would end the level, so its absence should fail
    // here and not as a timeout further down.
    ASSERT_NE(o->FindeObjekt(CQString("Waechter")), nullptr);
    CQLevelFertig* fertig = welt->HolSpielFeld()->HolLevelFertig();

    // With the craft away from the target the watcher keeps circling between Warte and its jump
    // back, and the level has to stay open.
    EXPECT_FALSE(SchritteBis(10, [&] { return fertig->IstBeendet(); }));
    EXPECT_FALSE(ziel->IstFertig());

    a1->SetzePosition(ziel->GibPosition());
    // Two lists have to act in turn within these 30 steps: the target's must mark it as finished,
    // then the watcher's must come round to its comparison and jump to Ende.
    EXPECT_TRUE(SchritteBis(30, [&] { return fertig->IstBeendet(); }));
    // Together with the same check before the move, this shows the state changing from unfinished
    // to finished, which is what the watcher's condition reads.
    EXPECT_TRUE(ziel->IstFertig());
    EXPECT_TRUE(static_cast<CQAreaMbl*>(ziel)->IstErreicht());
    EXPECT_TRUE(fertig->IstErfolg());
}

}  // namespace
