// The scripts of K21 to K29, the gravitation levels of group 3 about the
// black hole "X": orbits, moving target circles and asteroids steered with
// the tractor.

#include <cstdint>
#include <initializer_list>

#include "editions/kinder/CQKinderLevels.h"
#include "editions/kinder/CQKinderRahmen.h"

namespace {

// This works out at 25 frames a second, which turns the wait counts in the tasks below into
// seconds: 25 is one second and 100 is four.
constexpr int32_t kSpielZeit = 22500;   // frames, 15 minutes
constexpr int32_t kTastenHilfeBis = 2;  // level starts in this run
// The one success condition, used by every level of the group: all target circles finished. A
// target circle whose FERTIG task is never reached therefore keeps the level open.
constexpr const char* kAlle = "@_LVLFTG_ALLE_ZIELKREISE_FERTIG";
// The conditions from here to kAstr end a level without success. Each level passes only those that
// fit it: K21 to K23 just this one, K24 and K25 also kGrav and kPlan, and K26 to K29 kAstr as
// well.
constexpr const char* kExodus = "@_LVLFTG_ERFOLGLOS_EXODUS_MBL";
constexpr const char* kGrav = "@_LVLFTG_ERFOLGLOS_A1_KOLLISION_GRAVITATOR";
constexpr const char* kPlan = "@_LVLFTG_ERFOLGLOS_A1_KOLLISION_PLANET";
constexpr const char* kAstr = "@_LVLFTG_ERFOLGLOS_A1_KOLLISION_ASTEROID";
constexpr const char* kWillkommen = "HINWEIS(hw00 | >> Willkommen im Tamerix-Simulator <Kehrwende> 2019 <<)";
// The literal is split after \xFC because the "c" that follows is a hex digit and would be read as
// part of the escape.
constexpr const char* kViel = "HINWEIS(hw09 | Viel Gl\xFC" "ck und viele Punkte!)";

// Header, task dialog with key help of form B, the further hints that all
// levels of the group share, and the standard dialogs.
void Rahmen(CQLevelSpiel& level, int32_t nummer, const char* kuerzel, const char* weiter,
            std::initializer_list<const char*> fertig, std::initializer_list<const char*> hinweise) {
    // nummer, kuerzel and weiter arrive separately and are not checked against each other. For K21
    // they are 21, "K21" and "TamerixLevel_K22"; a copied level needs all three changed.
    level.AddDefinitionen();
    level.AddLevelKopf(3, nummer, kSpielZeit, weiter, fertig);
    KinderAufgabenDialog(level, kuerzel, 2, 50005, hinweise, KinderTastenForm::B, kTastenHilfeBis);
    KinderWeitereHinweise(level, kuerzel, 22501, 50005,
                          {"HINWEIS(hw50 | Kinder-Spiel? Jetzt gibt es Gravitation!)",
                           "HINWEIS(hw51 | Kehrwende, da versucht man sich wegzudrehen und nicht abzuhauen!).)",
                           "HINWEIS(hw52 | In auswegloser Lage .. 'TAB', 'TAB' .. und es geht von vorne los!)",
                           "HINWEIS(hw53 | 'ESC', 'ESC' .. Ende und Spielstand ist gespeichert!)",
                           "HINWEIS(hw54 | (Das erste 'TAB' bzw. 'ESC' geht in den Pausenmodus!))"});
    KinderStandardDialoge(level, "F T");
}

// The play field of the group: 1600 x 1200, border mode 0, gravitation and
// tractor on.
CQKinderSpielfeld Feld(const char* bild, const char* start, const char* blick, const char* rivg) {
    // The field is returned by value, so a caller can alter single settings before passing it on,
    // as TraktorFeld and K29 do.
    CQKinderSpielfeld feld;
    feld.DefinitionsFeld = "1600, 1200";
    feld.SpielFeld = "1600.0, 1200.0";
    feld.Hintergrund = bild;
    feld.RandArt = "0";
    feld.StartPunkt = start;
    feld.Blickrichtung = blick;
    // May be null, as in K21, the only level that passes no text here; the others give an angle
    // and a factor such as "<270, %0.4".
    feld.Rivg = rivg;
    feld.MaxVgFak = "%3.0";
    feld.Traktor = "EIN";
    feld.Gravitation = true;
    return feld;
}

// A target circle waiting for wer inside (frames in a row), with the
// explosion line of explosionsEigner (none when null) before "Djjiieeeng",
// then off, finished, the circles it switches on and its removals.
void Kreis(CQLevelSpiel& level, const char* objektZeile, const char* name, const char* wer, int32_t frames,
           const char* explosionsEigner, std::initializer_list<const char*> entfernt,
           std::initializer_list<const char*> ein) {
    // The object line comes first because all the tasks after it refer to the circle by name. That
    // name is also inside objektZeile, and both spellings must be the same.
    KinderZeilen(level, {objektZeile});
    // wer decides whose flight counts: "AreaMobil" for the craft or "aaA.2aa" for the asteroid.
    // With 0 frames, entering is enough.
    KinderZeileF(level, "AUFGABE.WARTENAUFINNERHALB= %s, %s, %d", name, wer, frames);
    // The owner is inserted through %s, so a percent sign inside it, as in "__A.1_%_", is plain
    // text and not a format directive.
    if (explosionsEigner) KinderZeileF(level, "AUFGABE.EXPLOSION= %s, %s", explosionsEigner, name);
    KinderZeileF(level, "AUFGABE.MACHKRACH= %s, Djjiieeeng", name);
    // Comes last, so the explosion and the sound are played before the circle is switched off and
    // the next circles come on.
    level.AddKreisEnde(name, entfernt, ein);
}

// The closing circle of K22 and K23: the remaining bonus circles go, then
// the first two target circles one after the other, then it finishes.
void SchlussKreis(CQLevelSpiel& level, const char* objektZeile) {
    // The name "__Z3.3__" is fixed in every task here, so the object line passed in has to declare
    // exactly that circle.
    KinderZeilen(level, {objektZeile, "AUFGABE.WARTENAUFINNERHALB= __Z3.3__, AreaMobil, 0"});
    // All six names are listed, no matter which of the circles the player has already collected
    // and thereby removed.
    for (const char* bonus : {"BonusA(10)", "BonusB(20)", "BonusC(30)", "BonusD(40)", "BonusE(50)", "BonusF(500)"})
        KinderZeileF(level, "AUFGABE.EXODUSION= __Z3.3__, %s", bonus);
    // The cast is needed because the element type of a braced list is deduced, and a bare nullptr
    // has a type other than const char*.
    for (const char* kreis : {"__Z1.1__", "__Z2.2__", static_cast<const char*>(nullptr)}) {
        // Each of the three passes plays a sound and waits 25 frames, so the finale lasts 75
        // frames, three seconds, before the explosion.
        KinderZeilen(level, {"AUFGABE.MACHKRACH= __Z3.3__, WaffeLaden", "AUFGABE.WARTEN= __Z3.3__, 25"});
        // The last pass has no circle to remove; it only adds one more sound and one more pause.
        if (kreis) KinderZeileF(level, "AUFGABE.EXODUSION= __Z3.3__, %s", kreis);
    }
    // FERTIG is the very last task, so the success condition cannot be met before the finale has
    // run through.
    KinderZeilen(level, {"AUFGABE.EXPLOSION= __Z3.3__, __Z3.3__", "AUFGABE.MACHKRACH= __Z3.3__, Djjiieeeng",
                         "AUFGABE.ZIELKREIS= __Z3.3__, __Z3.3__, AUS",
                         "AUFGABE.ZIELKREIS= __Z3.3__, __Z3.3__, FERTIG"});
}

// The six bonus circles of K22 and K23 at their positions, a chain from A
// to F.
void BonusKette(CQLevelSpiel& level, std::initializer_list<const char*> objektZeilen) {
    // Names and points are matched by position, so a change of order in one table has to be made
    // in the other too.
    static const char* const kNamen[] = {"BonusA(10)", "BonusB(20)", "BonusC(30)",
                                         "BonusD(40)", "BonusE(50)", "BonusF(500)"};
    static const int32_t kPunkte[] = {10, 20, 30, 40, 50, 500};
    // i counts along with the object lines. They must come in the order A to F and number no more
    // than six, since i indexes both tables without a check.
    int32_t i = 0;
    for (const char* zeile : objektZeilen) {
        const char* name = kNamen[i];
        // The first five circles switch on their successor: at i = 0, BonusA(10) removes itself
        // and switches on BonusB(20). At i = 5 there is no successor and kNamen[i + 1] would lie
        // outside the table. A full chain pays 10 + 20 + 30 + 40 + 50 + 500 = 650 points.
        if (i < 5)
            KinderBonusKreis(level, zeile, name, kPunkte[i], {name}, {kNamen[i + 1]});
        else
            KinderBonusKreis(level, zeile, name, kPunkte[i], {name});
        ++i;
    }
}

// K22 and K23: three target circles in turn, the bonus chain.
void KettenLevel(CQLevelSpiel& level, const char* const zielZeilen[3],
                 std::initializer_list<const char*> bonusZeilen) {
    // The "-" before X is not part of the name; other lines refer to the black hole simply as X.
    KinderZeilen(level, {"[OBJEKTE]", "MEGAGRAV.(65, 250)= -X, 0, <0, %0, %0"});
    // Only the first target circle may be declared EIN. Each one switches on the next, so a second
    // circle that started EIN could be finished out of turn.
    Kreis(level, zielZeilen[0], "__Z1.1__", "AreaMobil", 0, "__Z1.1__", {}, {"__Z2.2__"});
    Kreis(level, zielZeilen[1], "__Z2.2__", "AreaMobil", 0, "__Z2.2__", {}, {"__Z3.3__"});
    // The third circle ends the level and takes the remaining bonus circles with it, so the bonus
    // chain has to be flown before that.
    SchlussKreis(level, zielZeilen[2]);
    BonusKette(level, bonusZeilen);
    KinderRuestung(level, "NAVIGATION.^= AreaMobil, 10");
    KinderZeilen(level, {"[]"});
}

// The 500-point bonus circle of K26 and K27 (its name keeps "(100)").
void BonusHundert(CQLevelSpiel& level, const char* objektZeile) {
    // K26 and K27 remove this circle under the name "BonusA(100)", so the name has to stay even
    // though the payment is 500.
    KinderBonusKreis(level, objektZeile, "BonusA(100)", 500, {"BonusA(100)"});
}

}  // namespace

// One target circle ends the level as soon as the craft enters it, and it clears away whatever is
// left of the bonus chain. The player therefore chooses between finishing early and first
// collecting up to 85 + 200 + 300 = 585 points.
void FuelleTamerixLevel_K21(CQLevelSpiel& level) {
    Rahmen(level, 21, "K21", "TamerixLevel_K22", {kAlle, kExodus},
           {kWillkommen, "HINWEIS(hw01 | Das AreaMobil wird in ein 'Schwarzes Loch' gezogen.)",
            "HINWEIS(hw02 | Jetzt ist ein starker Kehrwende gefragt (Fliehkr\xE4" "fte)!)",
            "HINWEIS(hw03 | Wenn man dem 'Schwarzen Loch' zu nahe kommt,)",
            "HINWEIS(hw04 | dann gibt es kein zur\xFC" "ck mehr.)",
            "HINWEIS(hw05 | Die Vorausberechnung zeigt, wo's lang gehen wird,)",
            "HINWEIS(hw06 | wenn man nichts dagegen unternimmt.)",
            "HINWEIS(hw07 | Also Treibwerk an und versuchen in eine stabile)", "HINWEIS(hw08 | Umlaufbahn zu gelangen.)",
            kViel});
    KinderSpielfeld(level, Feld("TamerixLevel_K21.png", "LI", "<0", nullptr));
    // The target's tasks are written out here and put FERTIG after the three removals, so the
    // bonus circles are gone before the circle counts as finished.
    KinderZeilen(level, {"[OBJEKTE]", "MEGAGRAV.(65, 250)=-X, 0, <0, %0, %0",
                         "MOBIL.ZIELKREIS100= 0, __Ziel.1__, %0, <0, %0, %37, 0, EIN",
                         "AUFGABE.WARTENAUFINNERHALB= __Ziel.1__, AreaMobil, 0",
                         "AUFGABE.EXPLOSION= __Ziel.1__, __Ziel.1__", "AUFGABE.MACHKRACH= __Ziel.1__, Djjiieeeng",
                         "AUFGABE.ZIELKREIS= __Ziel.1__, __Ziel.1__, AUS",
                         "AUFGABE.EXODUSION= __Ziel.1__, BonusA(85)", "AUFGABE.EXODUSION= __Ziel.1__, BonusB(200)",
                         "AUFGABE.EXODUSION= __Ziel.1__, BonusC(300)",
                         "AUFGABE.ZIELKREIS= __Ziel.1__, __Ziel.1__, FERTIG"});
    // Starts the chain: A is the only bonus circle declared EIN, it switches on B, and B switches
    // on C.
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusA(85), %0, <0, %0, %-18, 0, EIN", "BonusA(85)", 85,
                     {"BonusA(85)"}, {"BonusB(200)"});
    KinderBonusKreis(level, "MOBIL.ZIELKREIS50= 0, BonusB(200), %0, <0, %16, %0, 0, AUS", "BonusB(200)", 200,
                     {"BonusB(200)"}, {"BonusC(300)"});
    // The end of the chain, with no circle to switch on.
    KinderBonusKreis(level, "MOBIL.ZIELKREIS100= 0, BonusC(300), %0, <0, %15, %25, 0, AUS", "BonusC(300)", 300,
                     {"BonusC(300)"});
    KinderRuestung(level, "NAVIGATION.^= AreaMobil, 10");
    KinderZeilen(level, {"[]"});
}

// Supplies only the texts and positions; the order of play comes from KettenLevel. The target
// circles and the bonus chain advance independently of each other.
void FuelleTamerixLevel_K22(CQLevelSpiel& level) {
    Rahmen(level, 22, "K22", "TamerixLevel_K23", {kAlle, kExodus},
           {kWillkommen, "HINWEIS(hw01 | Das AreaMobil wird in ein 'Schwarzes Loch' gezogen.)",
            "HINWEIS(hw02 | Jetzt ist ein starker Kehrwende gefragt (Fliehkr\xE4" "fte)!)",
            "HINWEIS(hw03 | Wenn man dem 'Schwarzen Loch' zu nahe kommt,)",
            "HINWEIS(hw04 | dann gibt es kein Zur\xFC" "ck mehr.)",
            "HINWEIS(hw05 | Die Vorausberechnung zeigt, wo's lang gehen wird,)",
            "HINWEIS(hw06 | wenn man nichts dagegen unternimmt.)",
            "HINWEIS(hw07 | Also Treibwerk an und versuchen in eine stabile)", "HINWEIS(hw08 | Umlaufbahn zu gelangen.)",
            kViel});
    KinderSpielfeld(level, Feld("TamerixLevel_K22.png", "%%1 -45 000", "<270", "<270, %0.4"));
    // The names must be "__Z1.1__", "__Z2.2__" and "__Z3.3__" in this order, because KettenLevel
    // and SchlussKreis address them by these fixed names.
    const char* const ziele[3] = {"MOBIL.ZIELKREIS75= 0, __Z1.1__, %0, <0, %-20, %-33, 0, EIN",
                                  "MOBIL.ZIELKREIS75= 0, __Z2.2__, %0, <0, %0, %20, 0, AUS",
                                  "MOBIL.ZIELKREIS75= 0, __Z3.3__, %0, <0, %12, %0, 0, AUS"};
    // Six lines in the order A to F, with A alone EIN, as BonusKette requires.
    KettenLevel(level, ziele,
                {"MOBIL.ZIELKREIS50= 0, BonusA(10), %0, <0, %18, %-23, 0, EIN",
                 "MOBIL.ZIELKREIS50= 0, BonusB(20), %0, <0, %22, %0, 0, AUS",
                 "MOBIL.ZIELKREIS50= 0, BonusC(30), %0, <0, %15, %15, 0, AUS",
                 "MOBIL.ZIELKREIS50= 0, BonusD(40), %0, <0, %-13, %13, 0, AUS",
                 "MOBIL.ZIELKREIS50= 0, BonusE(50), %0, <0, %-16, %0, 0, AUS",
                 "MOBIL.ZIELKREIS50= 0, BonusF(500), %0, <0, %0, %-15, 0, AUS"});
}

// Uses the same course as K22 with other positions: the first two target circles have swapped
// places, and the third lies on the left instead of the right.
void FuelleTamerixLevel_K23(CQLevelSpiel& level) {
    Rahmen(level, 23, "K23", "TamerixLevel_K24", {kAlle, kExodus},
           {kWillkommen, "HINWEIS(hw01 | Das AreaMobil ist in einer engen Umlaufbahn um)",
            "HINWEIS(hw02 | ein 'Schwarzes Loch'. Wie kommt man da nur wieder weg?)",
            "HINWEIS(hw03 | Wenn man dem 'Schwarzen Loch' zu nahe kommt,)",
            "HINWEIS(hw04 | dann gibt es kein Zur\xFC" "ck mehr!)",
            "HINWEIS(hw05 | Die Vorausberechnung zeigt, wo's lang gehen wird,)",
            "HINWEIS(hw06 | wenn man nichts dagegen unternimmt.)",
            "HINWEIS(hw07 | Also Treibwerk an und versuchen, die Umlaufbahn)",
            "HINWEIS(hw08 | immer weiter und weiter zu machen.)", kViel});
    KinderSpielfeld(level, Feld("TamerixLevel_K23.png", "%%1 010 000", "<270", "<270, %1.1"));
    const char* const ziele[3] = {"MOBIL.ZIELKREIS75= 0, __Z1.1__, %0, <0, %0, %20, 0, EIN",
                                  "MOBIL.ZIELKREIS75= 0, __Z2.2__, %0, <0, %-20, %-33, 0, AUS",
                                  "MOBIL.ZIELKREIS75= 0, __Z3.3__, %0, <0, %-33, %0, 0, AUS"};
    // The same six positions as in K22, flown backwards: A lies where F was and F where A was. A
    // is also smaller here, 30 instead of 50.
    KettenLevel(level, ziele,
                {"MOBIL.ZIELKREIS30= 0, BonusA(10), %0, <0, %0, %-15, 0, EIN",
                 "MOBIL.ZIELKREIS50= 0, BonusB(20), %0, <0, %-16, %0, 0, AUS",
                 "MOBIL.ZIELKREIS50= 0, BonusC(30), %0, <0, %-13, %13, 0, AUS",
                 "MOBIL.ZIELKREIS50= 0, BonusD(40), %0, <0, %15, %15, 0, AUS",
                 "MOBIL.ZIELKREIS50= 0, BonusE(50), %0, <0, %22, %0, 0, AUS",
                 "MOBIL.ZIELKREIS50= 0, BonusF(500), %0, <0, %18, %-23, 0, AUS"});
}

// The target circle moves round the black hole on an orbit of radius 500, outside the planet's
// orbit of 400. Both start at 270 degrees, which is why the task text speaks of flying parallel to
// the planet.
void FuelleTamerixLevel_K24(CQLevelSpiel& level) {
    Rahmen(level, 24, "K24", "TamerixLevel_K25", {kAlle, kExodus, kGrav, kPlan},
           {kWillkommen, "HINWEIS(hw01 | Das AreaMobil ist in einer Umlaufbahn um ein 'Schwarzes Loch'.)",
            "HINWEIS(hw03 | Der Planet 'P' ist in einer weiteren Umlaufbahn.)", "HINWEIS(hw04 | Aufgabe:)",
            "HINWEIS(hw05 | Fliege f\xFCr 4 Sekunden innerhalb des Zielkreises)", "HINWEIS(hw06 | parallel zum Planet.)",
            "HINWEIS(hw07 | Diese Aufgabe ist nicht einfach.)",
            "HINWEIS(hw08 | L\xF6sung: \xDC" "bung macht den Meister, also immer wieder probieren.)", kViel});
    KinderSpielfeld(level, Feld("TamerixLevel_K24.png", "%%1 -40 000", "<270", "<270, %0.4"));
    KinderZeilen(level, {"[OBJEKTE]"});
    // The position at the centre is only a starting value, since the UMKREISUNG task further down
    // moves the circle. 100 frames inside are the 4 seconds that hint hw05 asks for, and finishing
    // removes the bonus circle.
    KinderZielKreis(level, "MOBIL.ZIELKREIS75= 0, __Z1.1__, %0, <0, %0, %0, 0, EIN", "__Z1.1__", 100,
                    {"BonusA(100)"});
    // The asteroid shares the radius of 500 with the target circle but starts at 90 degrees, on
    // the opposite side of the orbit.
    KinderZeilen(level, {"MEGAGRAV.(65, 250)= -X, 0, <0, %0, %0", "ASTEROID.(75, 0.002)= -A, UMLAUFBAHN.X, <90, 500, 0",
                         "PLANET.(50, 3)= -P, UMLAUFBAHN.X, <270, 400, 0"});
    KinderBonusKreis(level, "MOBIL.ZIELKREIS75= 0, BonusA(100), %0, <0, %0, %30, 0, EIN", "BonusA(100)", 100,
                     {"BonusA(100)"});
    // The equipment lines are written out here in place of a call to KinderRuestung, with both
    // tanks at 50 per cent. The orbit task among them names the craft as its owner and "__Z1.1__"
    // as the circle to be moved.
    KinderZeilen(level, {"RUSTUNG.KWTANKPROZENT= AreaMobil, 50", "RUSTUNG.TWTANKPROZENT= AreaMobil, 50",
                         "AUFGABE.UMKREISUNG= AreaMobil, __Z1.1__, X, 500, <270, 2.7378",
                         "NAVIGATION.+= AreaMobil, 24000", "NAVIGATION.+= P, 150", "NAVIGATION.^= AreaMobil, 10",
                         "[]"});
}

// The target circles form a ring that comes back to its start: "__Z1.1__" leads over Z2, Z3 and Z4
// to itself again, and only its second visit finishes the level.
void FuelleTamerixLevel_K25(CQLevelSpiel& level) {
    Rahmen(level, 25, "K25", "TamerixLevel_K26", {kAlle, kExodus, kGrav, kPlan},
           {kWillkommen, "HINWEIS(hw01 | Das AreaMobil ist in einer Umlaufbahn um ein 'Schwarzes Loch'.)",
            "HINWEIS(hw03 | Der Planet 'P' befindet sich in einer weiteren Umlaufbahn.)",
            "HINWEIS(hw04 | Aufgabe: Fliege f\xFCr 4 Sekunden innerhalb des Zielkreises,)",
            "HINWEIS(hw05 | parallel zum Planet, dann durch die drei weiteren Zielkreise)",
            "HINWEIS(hw06 | mit unterschiedlichen Aufenthaltdauern (7s, 10s, 15s).)",
            "HINWEIS(hw07 | Diese Aufgabe ist nicht einfach.)",
            "HINWEIS(hw08 | L\xF6sung: \xDC" "bung macht den Meister, also immer wieder probieren.)", kViel});
    KinderSpielfeld(level, Feld("TamerixLevel_K25.png", "%%1 -40 000", "<270", "<270, %0.4"));
    // This circle has two waits. After 100 frames it goes off, pauses for 25, switches on
    // "__Z2.2__" and removes its carrier Z1. The second wait, 250 frames or 10 seconds, can be met
    // only after "__Z4.4__" has switched the circle on again. FERTIG belongs to this second part;
    // placed in the first, it would mark the circle finished too early. The other carriers and the
    // bonus circle are cleared away at the end.
    KinderZeilen(level, {"[OBJEKTE]", "MOBIL.ZIELKREIS75= 0, __Z1.1__, %0, <0, %0, %0, 0, EIN",
                         "AUFGABE.WARTENAUFINNERHALB= __Z1.1__, AreaMobil, 100",
                         "AUFGABE.MACHKRACH= __Z1.1__, Djjiieeeng", "AUFGABE.ZIELKREIS= __Z1.1__, __Z1.1__, AUS",
                         "AUFGABE.WARTEN= __Z1.1__, 25", "AUFGABE.ZIELKREIS= __Z1.1__, __Z2.2__, EIN",
                         "AUFGABE.MACHKRACH= __Z1.1__, WaffeLaden", "AUFGABE.EXODUSION= __Z1.1__, Z1",
                         "AUFGABE.WARTENAUFINNERHALB= __Z1.1__, AreaMobil, 250",
                         "AUFGABE.MACHKRACH= __Z1.1__, Djjiieeeng", "AUFGABE.ZIELKREIS= __Z1.1__, __Z1.1__, AUS",
                         "AUFGABE.ZIELKREIS= __Z1.1__, __Z1.1__, FERTIG",
                         "AUFGABE.EXODUSION= __Z1.1__, BonusA(100)", "AUFGABE.EXODUS= __Z1.1__, Z2",
                         "AUFGABE.EXODUS= __Z1.1__, Z3", "AUFGABE.EXODUS= __Z1.1__, Z4"});
    // 175 frames are the 7 seconds named in the hint; the next two circles ask for 250 and 375
    // frames, 10 and 15 seconds.
    KinderZielKreis(level, "MOBIL.ZIELKREIS75= 0, __Z2.2__, %0, <0, %0, %0, 0, AUS", "__Z2.2__", 175, {},
                    {"__Z3.3__"});
    KinderZielKreis(level, "MOBIL.ZIELKREIS75= 0, __Z3.3__, %0, <0, %0, %0, 0, AUS", "__Z3.3__", 250, {},
                    {"__Z4.4__"});
    // Closes the ring by switching "__Z1.1__" on for its second wait. Without this the level could
    // not be finished.
    KinderZielKreis(level, "MOBIL.ZIELKREIS75= 0, __Z4.4__, %0, <0, %0, %0, 0, AUS", "__Z4.4__", 375, {},
                    {"__Z1.1__"});
    // Z1 to Z4 are carriers: each owns an orbit task that moves the target circle named in it
    // round X at radius 500. They start at 270, 315, 45 and 135 degrees. BonusA(100) is not
    // removed after paying; it goes off, waits 250 frames, comes on again and starts its tasks
    // from the top, so it pays 100 every time until the last target circle removes it.
    KinderZeilen(level, {"MOBIL.ZIELKREIS30= 0, Z1, %0, <0, %0, %0, 0, EIN",
                         "AUFGABE.UMKREISUNG= Z1, __Z1.1__, X, 500, <270, 2.7378",
                         "MOBIL.ZIELKREIS30= 0, Z2, %0, <0, %0, %0, 0, EIN",
                         "AUFGABE.UMKREISUNG= Z2, __Z2.2__, X, 500, <315, 1.959",
                         "MOBIL.ZIELKREIS30= 0, Z3, %0, <0, %0, %0, 0, EIN",
                         "AUFGABE.UMKREISUNG= Z3, __Z3.3__, X, 500,  <45, 1.959",
                         "MOBIL.ZIELKREIS30= 0, Z4, %0, <0, %0, %0, 0, EIN",
                         "AUFGABE.UMKREISUNG= Z4, __Z4.4__, X, 500, <135, 1.959",
                         "MEGAGRAV.(65, 250)= -X, 0, <0, %0, %0", "PLANET.(50, 3)= -P, UMLAUFBAHN.X, <270, 400, 0",
                         "MOBIL.ZIELKREIS30= 0, BonusA(100), %0, <0, %0, %30, 0, EIN",
                         "AUFGABE.WARTENAUFINNERHALB= BonusA(100), AreaMobil, 0",
                         "AUFGABE.BONUS= BonusA(100), AreaMobil, 100", "AUFGABE.MACHKRACH= BonusA(100), WaffeLaden",
                         "AUFGABE.ZIELKREIS= BonusA(100), BonusA(100), AUS", "AUFGABE.WARTEN= BonusA(100), 250",
                         "AUFGABE.ZIELKREIS= BonusA(100), BonusA(100), EIN", "AUFGABE.VONVORNE= BonusA(100)"});
    KinderRuestung(level, "NAVIGATION.+= P, 150");
    KinderZeilen(level, {"NAVIGATION.^= AreaMobil, 10", "[]"});
}

namespace {

// K26 to K28: the black hole, the asteroid "aaA.2aa" on its orbit (with or
// without the name marker) and the tractor hints.
CQKinderSpielfeld TraktorFeld(const char* bild) {
    // Starts from the group's field and changes only what the tractor levels need, so a change in
    // Feld reaches K26 to K28 as well.
    CQKinderSpielfeld feld = Feld(bild, "%%1 -40 000", "<270", "<270, %0.3");
    // This factor and Varia are reciprocals: 1 / 1.25 = 0.8. K29 follows the same rule with
    // 1.428571 and 0.7, so change the two together.
    feld.SpielFeldFaktor = "*1.25";
    feld.Varia = "0.8";
    return feld;
}

// Hint lines that several of K26 to K29 share; the bodies of K27 and K28:
// the black hole and the asteroid on its orbit of radius 500.
constexpr const char* kUmlaufbahn = "HINWEIS(hw01 | Das AreaMobil ist in einer Umlaufbahn um ein 'Schwarzes Loch',)";
constexpr const char* kAsteroidA = "HINWEIS(hw02 | so wie auch der Asteroid 'A'.)";
// The sentence breaks off after "des", so hint hw04 of a level that uses it has to go on with
// "Asteroiden", as in K27 and K28.
constexpr const char* kAufgabeTraktor = "HINWEIS(hw03 | Aufgabe: \xC4ndere mit Hilfe des 'Traktors' die Umlaufbahn des)";

// Opens the object section itself, so it has to follow KinderSpielfeld and come before the first
// circle.
void TraktorKoerper(CQLevelSpiel& level) {
    KinderZeilen(level, {"[OBJEKTE]", "MEGAGRAV.(65, 150)=-X, 0, <0, %0, %0",
                         "ASTEROID.(60, 0.03)= aaA.2aa, UMLAUFBAHN.X, <135, 500, 0"});
}

// The asteroid's where-from points, then the look-ahead for the craft and
// the asteroid.
void TraktorRuestung(CQLevelSpiel& level, const char* woher, const char* voraus) {
    // woher is a complete script line, whereas voraus is only the number put into the next two
    // lines, so the craft and the asteroid get the same look-ahead.
    KinderRuestung(level, woher);
    KinderZeileF(level, "NAVIGATION.^= AreaMobil, %s", voraus);
    KinderZeileF(level, "NAVIGATION.^= aaA.2aa, %s", voraus);
    // Closes the script, so the call to TraktorRuestung must be the last one in a level.
    KinderZeilen(level, {"[]"});
}

}  // namespace

// The asteroid has to pass through the target circle; the craft alone cannot finish the level. The
// bonus circle vanishes at that moment, so its 500 points must be fetched earlier.
void FuelleTamerixLevel_K26(CQLevelSpiel& level) {
    Rahmen(level, 26, "K26", "TamerixLevel_K27", {kAlle, kExodus, kGrav, kPlan, kAstr},
           {kWillkommen, kUmlaufbahn, kAsteroidA, "HINWEIS(hw03 | Aufgabe:)",
            "HINWEIS(hw04 | \xC4ndere mit Hilfe des 'Traktors' die Umlaufbahn des Asteroiden,)",
            "HINWEIS(hw05 | so dass dessen neue Bahn durch den Zielkreis 'A' f\xFChrt!)", "HINWEIS(hw06 | Achtung: )",
            "HINWEIS(hw07 | Bei der Aktivierung des Traktors findet ein plastischer Stoss statt.)",
            "HINWEIS(hw08 | Schalte den Traktor erst ein, wenn die Geschwindigkeiten gleich sind.)", kViel});
    KinderSpielfeld(level, TraktorFeld("TamerixLevel_K26.png"));
    // Written out because K26 differs from TraktorKoerper: the orbit has radius 400 instead of 500
    // and the name carries the "-" marker. The tasks below still use the name without that marker.
    KinderZeilen(level, {"[OBJEKTE]", "MEGAGRAV.(65, 150)=-X, 0, <0, %0, %0",
                         "ASTEROID.(60, 0.03)= -aaA.2aa, UMLAUFBAHN.X, <135, 400, 0"});
    Kreis(level, "MOBIL.ZIELKREIS100= 0, __A.1__, %0, <0, %40, %0, 0, EIN", "__A.1__", "aaA.2aa", 0, "__A.1__",
          {"BonusA(100)"}, {});
    BonusHundert(level, "MOBIL.ZIELKREIS50= 0, BonusA(100), %0, <0, %-24, %-24, 0, EIN");
    TraktorRuestung(level, "NAVIGATION.+= aaA.2aa, 150", "10");
}

// Two target circles are on from the start, one for the asteroid and one for the craft. Neither
// switches the other on, so they can be finished in either order, and the level needs both.
void FuelleTamerixLevel_K27(CQLevelSpiel& level) {
    Rahmen(level, 27, "K27", "TamerixLevel_K28", {kAlle, kExodus, kGrav, kPlan, kAstr},
           {kWillkommen, kUmlaufbahn, kAsteroidA, kAufgabeTraktor,
            "HINWEIS(hw04 | Asteroiden, so dass dessen neue Bahn durch den Zielkreis)",
            "HINWEIS(hw05 | 'A' f\xFChrt!Das AeraMobil muss aber seinen eigenen Zielkreis)",
            "HINWEIS(hw06 | erreichen. Achtung: Bei der Aktivierung des Traktors findet)",
            "HINWEIS(hw07 | ein plastischer Stoss statt. Schalte den Traktor erst ein,)",
            "HINWEIS(hw08 | wenn die Geschwindigkeiten gleich sind.)", kViel});
    KinderSpielfeld(level, TraktorFeld("TamerixLevel_K27.png"));
    TraktorKoerper(level);
    // The explosion line names no object; the reader drops it.
    Kreis(level, "MOBIL.ZIELKREIS100= 0, __A.1__, %0, <0, %15, %15, 0, EIN", "__A.1__", "aaA.2aa", 0, "__A.1_%_",
          {}, {});
    // This circle removes the bonus circle, not the asteroid's: the bonus remains available until
    // the craft has reached its own target.
    Kreis(level, "MOBIL.ZIELKREIS75= 0, Ziel(AreaMobil), %0, <0, %35, %5, 0, EIN", "Ziel(AreaMobil)", "AreaMobil", 0,
          "Ziel(AreaMobil)", {"BonusA(100)"}, {});
    BonusHundert(level, "MOBIL.ZIELKREIS50= 0, BonusA(100), %0, <0, %24, %-24, 0, EIN");
    TraktorRuestung(level, "NAVIGATION.+= aaA.2aa, 240", "10");
}

// The asteroid must pass A1, A2 and A3 in turn, each switching on the next; A3 then switches on
// the craft's own circle, which is the last to finish. The two bonus circles are open only from A1
// until A3.
void FuelleTamerixLevel_K28(CQLevelSpiel& level) {
    Rahmen(level, 28, "K28", "TamerixLevel_K29", {kAlle, kExodus, kGrav, kPlan, kAstr,
                                                  "@_LVLFTG_AREAASTEROIDEN_WENIGER_ALS:-1"},
           {kWillkommen, kUmlaufbahn, kAsteroidA, kAufgabeTraktor,
            "HINWEIS(hw04 | Asteroiden, so dass diese nun durch die Zielkreise 'A1' + 'A2')",
            "HINWEIS(hw05 | f\xFChrt! Das AeraMobil muss aber den anderen Zielkreis erreichen!)",
            "HINWEIS(hw06 | Achtung: Bei der Aktivierung des Traktors findet ein)",
            "HINWEIS(hw07 | plastischer Stoss statt. Schalte den Traktor erst ein,)",
            "HINWEIS(hw08 | wenn die Geschwindigkeiten ungef\xE4hr gleich sind.)", kViel});
    KinderSpielfeld(level, TraktorFeld("TamerixLevel_K28.png"));
    TraktorKoerper(level);
    // The explosion lines of A1 and A2 name no object; the reader drops them.
    Kreis(level, "MOBIL.ZIELKREIS100= 0, __A.1__, %0, <0, %15, %15, 0, EIN", "__A.1__", "aaA.2aa", 0, "__A.1_%_",
          {}, {"__A.2__", "BonusA(500)"});
    // Starts AUS and comes on through A1. It switches on A3 in turn, so neither can be finished
    // ahead of its place.
    Kreis(level, "MOBIL.ZIELKREIS120= 0, __A.2__, %0, <0, %-20.7, %11.7, 0, AUS", "__A.2__", "aaA.2aa", 0,
          "__A.2_%_", {}, {"__A.3__"});
    // Owned by A1: finishing A1 switches the second bonus circle on too.
    KinderZeilen(level, {"AUFGABE.ZIELKREIS= __A.1__, BonusB(500), EIN",
                         "MOBIL.ZIELKREIS150= 0, __A.3__, %0, <0, %3.1, %-34.7, 0, AUS",
                         "AUFGABE.WARTENAUFINNERHALB= __A.3__, aaA.2aa, 0",
                         "AUFGABE.ZIELKREIS= __A.3__, Ziel(AreaMobil), EIN", "AUFGABE.EXPLOSION= __A.3__, __A.3__",
                         "AUFGABE.MACHKRACH= __A.3__, Djjiieeeng"});
    // Completes A3 the way Kreis would. Its tasks are written out above because the craft's circle
    // is switched on there before the explosion, whereas Kreis would do it at the end.
    level.AddKreisEnde("__A.3__", {"BonusA(500)", "BonusB(500)"}, {});
    // Has nothing to remove, as A3 has already taken both bonus circles away.
    Kreis(level, "MOBIL.ZIELKREIS75= 0, Ziel(AreaMobil), %0, <0, %35, %35, 0, AUS", "Ziel(AreaMobil)", "AreaMobil", 0,
          "Ziel(AreaMobil)", {}, {});
    // The bonus circles wait for the asteroid; the points go to the player.
    struct Bonus {
        const char* zeile;
        // Must repeat the name contained in zeile, because the tasks in the loop are built from
        // this field alone.
        const char* name;
    };
    for (const Bonus& b : {Bonus{"MOBIL.ZIELKREIS50= 0, BonusA(500), %0, <0, %-2.4, %27.3, 0, AUS", "BonusA(500)"},
                           Bonus{"MOBIL.ZIELKREIS80= 0, BonusB(500), %0, <0, %-19.5, %-19.5, 0, AUS", "BonusB(500)"}}) {
        const char* name = b.name;
        KinderZeilen(level, {b.zeile});
        KinderZeileF(level, "AUFGABE.WARTENAUFINNERHALB= %s, aaA.2aa, 0", name);
        KinderZeileF(level, "AUFGABE.BONUS= %s, AreaMobil, 500", name);
        KinderZeileF(level, "AUFGABE.MACHKRACH= %s, WaffeLaden", name);
        // Lists the circle among its own removals, so each bonus pays only once, 1000 points for
        // the two together.
        level.AddKreisEnde(name, {name}, {});
    }
    TraktorRuestung(level, "NAVIGATION.+= aaA.2aa, 240", "30");
}

// Each of the letters A, B and C has a target circle for its asteroid, a bonus circle for the
// craft and a carrier that moves the bonus round the target. Three loops over the same table write
// them: first the targets, then the bonuses, then the carriers.
void FuelleTamerixLevel_K29(CQLevelSpiel& level) {
    Rahmen(level, 29, "K29", "TamerixLevel_K30", {kAlle, kExodus, kGrav, kPlan, kAstr,
                                                  "@_LVLFTG_AREAASTEROIDEN_WENIGER_ALS:-2"},
           {kWillkommen, kUmlaufbahn,
            "HINWEIS(hw02 | so wie auch die Asteroiden 'A', 'B' und 'C'.)",
            "HINWEIS(hw03 | Aufgabe: \xC4ndere mit Hilfe des 'Traktors' die Umlaufbahnen der)",
            "HINWEIS(hw04 | Asteroiden, so dass diese nun jeweils durch die)",
            "HINWEIS(hw05 | Zielkreise 'A', 'B' und 'C'f\xFChren! )",
            "HINWEIS(hw06 | Achtung: Bei der Aktivierung des Traktors findet ein)",
            "HINWEIS(hw07 | plastischer Stoss statt. Schalte den Traktor erst ein,)",
            "HINWEIS(hw08 | wenn die Geschwindigkeiten ungef\xE4hr gleich sind.)", kViel});
    CQKinderSpielfeld feld = Feld("TamerixLevel_K29.png", "%%1 045 000", "<90", "<90, %0.4");
    // The reciprocal of Varia, 1 / 0.7 = 1.428571, as with 1.25 and 0.8 in TraktorFeld.
    feld.SpielFeldFaktor = "*1.428571428571248571428571";
    feld.Varia = "0.7";
    KinderSpielfeld(level, feld);
    // Only the first three asteroids have a target circle. "aaV.4aa" and "aaT.5aa" go round on the
    // innermost orbits, 175 and 300, and no task refers to them.
    KinderZeilen(level, {"[OBJEKTE]", "MEGAGRAV.(65, 150)=-X, 0, <0, %0, %0",
                         "ASTEROID.(52, 0.02)= aaA.1aa, UMLAUFBAHN.X, <165, 570, -0.07",
                         "ASTEROID.(52, 0.02)= aaB.2aa, UMLAUFBAHN.X,  <15, 410, -0.06",
                         "ASTEROID.(52, 0.02)= aaC.3aa, UMLAUFBAHN.X, <270, 700, -0.02",
                         "ASTEROID.(47, 0.02)= aaV.4aa, UMLAUFBAHN.X, <315, 175, 0",
                         "ASTEROID.(47, 0.02)= aaT.5aa, UMLAUFBAHN.X, <225, 300, 0"});
    struct Buchstabe {
        // All object names come from this letter: 'A' gives "__A__" for the target, "BonusA(300)"
        // for the bonus and "_A" for the carrier.
        char zeichen;
        const char* lage;      // per cent x, y
        // Given in full because the number in the name differs from letter to letter and cannot be
        // formed from zeichen.
        const char* asteroid;
        const char* traeger;   // the carrier's orbit task from its start angle on
    };
    // The carriers start at 0, 120 and 240 degrees with the same radius and the same last value.
    static const Buchstabe kBuchstaben[] = {
        {'A', "%-45, %45", "aaA.1aa", "150,   <0, 1.0"},
        {'B', "%45, %-45", "aaB.2aa", "150, <120, 1.0"},
        {'C', "%45, %45", "aaC.3aa", "150, <240, 1.0"},
    };
    // The removal tasks in this loop name bonus circles and carriers that only the later loops
    // declare; they are referred to by name ahead of their object lines.
    for (const Buchstabe& b : kBuchstaben) {
        const char c = b.zeichen;
        // KinderZeileF formats its text, so a literal percent sign is doubled here, while those
        // inside b.lage arrive through %s and stay single. For 'A' the line becomes
        // "MOBIL.ZIELKREIS75= 0, __A__, %0, <0, %-45, %45, 0.0, EIN".
        KinderZeileF(level, "MOBIL.ZIELKREIS75= 0, __%c__, %%0, <0, %s, 0.0, EIN", c, b.lage);
        KinderZeileF(level, "AUFGABE.WARTENAUFOBJEKTEINNERHALB= __%c__, %s, 0", c, b.asteroid);
        KinderZeileF(level, "AUFGABE.EXPLOSION= __%c__, __%c__", c, c);
        KinderZeileF(level, "AUFGABE.MACHKRACH= __%c__, Djjiieeeng", c);
        // The delivered asteroid is taken out of play before the circle is marked finished.
        KinderZeileF(level, "AUFGABE.EXODUSION= __%c__, %s", c, b.asteroid);
        KinderZeileF(level, "AUFGABE.ZIELKREIS= __%c__, __%c__, AUS", c, c);
        KinderZeileF(level, "AUFGABE.ZIELKREIS= __%c__, __%c__, FERTIG", c, c);
        // Once the asteroid has arrived, the bonus and its carrier go as well, so a bonus not yet
        // collected is lost.
        KinderZeileF(level, "AUFGABE.EXODUSION= __%c__, Bonus%c(300)", c, c);
        KinderZeileF(level, "AUFGABE.EXODUSION= __%c__, _%c", c, c);
    }
    for (const Buchstabe& b : kBuchstaben) {
        const char c = b.zeichen;
        // Declared at the centre only as a starting value; the carrier's orbit task moves it round
        // the letter circle.
        KinderZeileF(level, "MOBIL.ZIELKREIS30= 0, Bonus%c(300), %%0, <0, %%0, %%0, 0.0, EIN", c);
        KinderZeileF(level, "AUFGABE.WARTENAUFINNERHALB= Bonus%c(300), AreaMobil, 0", c);
        // All three bonuses together are worth 900 points, and each pays once, as its own removal
        // ends the task list.
        KinderZeileF(level, "AUFGABE.BONUS= Bonus%c(300), AreaMobil, 300", c);
        KinderZeileF(level, "AUFGABE.MACHKRACH= Bonus%c(300), WaffeLaden", c);
        KinderZeileF(level, "AUFGABE.ZIELKREIS= Bonus%c(300), Bonus%c(300), AUS", c, c);
        KinderZeileF(level, "AUFGABE.ZIELKREIS= Bonus%c(300), Bonus%c(300), FERTIG", c, c);
        // The last bonus circle leaves its carrier to the letter circle.
        if (c != 'C') KinderZeileF(level, "AUFGABE.EXODUSION= Bonus%c(300), _%c", c, c);
        // Its own removal stands last, after the tasks that the circle still has to carry out.
        KinderZeileF(level, "AUFGABE.EXODUSION= Bonus%c(300), Bonus%c(300)", c, c);
    }
    for (const Buchstabe& b : kBuchstaben) {
        const char c = b.zeichen;
        // The carrier sits at the position of its letter circle and is declared AUS; it exists
        // only to own the orbit task.
        KinderZeileF(level, "MOBIL.ZIELKREIS30= 0, _%c, %%0, <0, %s, 0.0, AUS", c, b.lage);
        // For 'A' this gives "_A, BonusA(300), __A__, 150, <0, 1.0": carrier, moved circle,
        // centre, radius, start angle and last value. The names must match those written by the
        // two loops above.
        KinderZeileF(level, "AUFGABE.UMKREISUNG= _%c, Bonus%c(300), __%c__, %s", c, c, c, b.traeger);
    }
    KinderRuestung(level, "NAVIGATION.+= aaA.1aa, 280");
    // All five asteroids get where-from points, but the look-ahead goes only to the craft and the
    // three asteroids that have a target circle.
    KinderZeilen(level, {"NAVIGATION.+= aaB.2aa, 170", "NAVIGATION.+= aaC.3aa, 410", "NAVIGATION.+= aaV.4aa, 55",
                         "NAVIGATION.+= aaT.5aa, 115", "NAVIGATION.^= AreaMobil, 30", "NAVIGATION.^= aaA.1aa, 30",
                         "NAVIGATION.^= aaB.2aa, 30", "NAVIGATION.^= aaC.3aa, 30", "[]"});
}
