// The scripts of level group 1: flying without gravitation, to target
// circles, braking in them, pushing a letter asteroid home.

#include "base/CQString.h"
#include "editions/kinder/CQKinderGruppe1.h"
#include "editions/kinder/CQKinderLevels.h"
#include "editions/kinder/CQKinderRahmen.h"

using namespace KinderGruppe1;

// Adds the hints that K1 to K6 share word for word; just the level's short name changes. They are
// numbered from hw50, clear of the hw00 to hw10 that each level hands to Aufgabe, so both sets can
// stand in one script.
void KinderGruppe1::WeitereHinweise(CQLevelSpiel& level, const char* kuerzel) {
    KinderWeitereHinweise(
        level, kuerzel, 22501, 50005,
        {"HINWEIS(hw50 | Im Kinder-Level gibt es keine Gravitation!)",
         "HINWEIS(hw51 | In auswegloser Lage .. 'TAB', 'TAB' .. und es geht von vorne los!)",
         "HINWEIS(hw52 | 'ESC', 'ESC' .. Ende und Spielstand ist gespeichert!)",
         "HINWEIS(hw53 | (Das erste 'TAB' bzw. 'ESC' geht in den Pausenmodus!))"});
}

// Adds the level's own task dialog with the settings that are the same for K1 to K6, so a level
// gives just its short name and texts. The texts are passed straight on: the array behind the list
// lives only until the calling statement ends, so it must not be kept for later.
void KinderGruppe1::Aufgabe(CQLevelSpiel& level, const char* kuerzel,
                            std::initializer_list<const char*> hinweise) {
    KinderAufgabenDialog(level, kuerzel, 2, 50005, hinweise, KinderTastenForm::A, kTastenHilfeBis);
}

// K1 shows the order that K2 to K6 follow too: definitions, level header, dialogs, playing field,
// then the objects section with its circles and bodies and the craft's equipment. All calls write
// into the one level, so their order is the order of the script.
void FuelleTamerixLevel_K1(CQLevelSpiel& level) {
    level.AddDefinitionen();
    // Group 1, level 1, then the name of the level that follows. The levels are chained by this
    // name, from K1 to K2 and so on until K6 names K7, so inserting or renaming a level means
    // changing the header of the one before it.
    level.AddLevelKopf(1, 1, kSpielZeit, "TamerixLevel_K2", {kAlleZielkreise});
    // Only K1 adds the start dialog, and does so before its task; K2 to K6 go from the header
    // straight to the task.
    level.AddStartDialog(level.GibWelt());
    // Umlauts are written as single bytes. A literal is split after such a byte where the next
    // letter is a hex digit: in "H\xF6" "chst" the c would otherwise be read as part of the
    // escape. "K\xF6nnte" needs no split, because n is no hex digit.
    Aufgabe(level, "K1",
            {"HINWEIS(hw00 | >> Willkommen im Tamerix-Simulator <Kinder-Spiel> 2019 <<)",
             "HINWEIS(hw01 | AUFGABE (* K\xF6nnte von den Eltern erkl\xE4rt werden *):)",
             "HINWEIS(hw02 |  Starte das AreaMobil mit 'W'. Ist die erlaubte H\xF6" "chst-)",
             "HINWEIS(hw03 |  geschwindigkeit erreicht, schaltet das Treibwerk von alleine)",
             "HINWEIS(hw04 |  aus oder 'S' dr\xFC" "cken,um das laufende Treibwerk auszuschalten.)",
             "HINWEIS(hw05 |  Jetzt treibt das AreaMobilmit der erreichten Geschwindigkeit)",
             "HINWEIS(hw06 |  im freien Fall. Die Geschwindigkeit bleibt f\xFCr immer gleich.)",
             "HINWEIS(hw07 |  Erreicht das AreaMobil den Zielkreis, ist der Level gewonnen!)",
             "HINWEIS(hw08 |  Fortgeschrittene k\xF6nnen durch drehen mit 'A' oder 'D' auch auf)",
             "HINWEIS(hw09 |  anderen Wegen versuchen den Zielkreis zu erreichen.)",
             "HINWEIS(hw10 |  Viel Gl\xFC" "ck!)"});
    WeitereHinweise(level, "K1");
    KinderStandardDialoge(level, "F");

    // Fields that are not set keep the defaults of CQKinderSpielfeld; K4 to K6 rely on that for
    // ZeigHgBild.
    CQKinderSpielfeld feld;
    feld.Hintergrund = "TamerixLevel_K1.png";
    feld.ZeigHgBild = "JA";
    feld.StartPunkt = "LI";
    feld.Blickrichtung = "<0";
    KinderSpielfeld(level, feld);

    // Opens the section that everything up to the closing "[]" belongs to. These lines are plain
    // text, so a percent sign is written once; in a KinderZeileF format it has to be doubled.
    KinderZeilen(level, {"[OBJEKTE]"});
    // The name after the line must repeat the one inside it, because a circle's tasks address it
    // by name. The list names all three bonus circles: a bonus left waiting would keep the level
    // unsolved after the target is reached.
    KinderZielKreis(level, "MOBIL.ZIELKREIS300= 0, __ZIEL.1__, %0, <0, %24, %0, 0.0, EIN",
                    "__ZIEL.1__", 0, {"BonusA(5)    ", "BonusB(10)", "BonusC(10)"});
    // The three bonuses exclude each other: each one's list holds the other two and then itself.
    // BonusA(5) lies on the straight way to the target at y 0, while BonusB(10) and BonusC(10) lie
    // 7 percent to either side and pay more for the detour.
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusA(5), %0, <0, %-5, %0, 0.0, EIN",
                     "BonusA(5)", 5, {"BonusB(10)", "BonusC(10)", "BonusA(5)"});
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusB(10), %0, <0, %-7, %-7, 0.0, EIN",
                     "BonusB(10)", 10, {"BonusA(5)", "BonusC(10)", "BonusB(10)"});
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusC(10), %0, <0, %-7, %7, 0.0, EIN",
                     "BonusC(10)", 10,
                     {"BonusA(5)", "BonusB(10)", "BonusC(10)"});
    KinderRuestung(level, "NAVIGATION.*= AreaMobil, 5");
    // The empty section name ends "[OBJEKTE]", so further object or equipment lines have to go
    // above it.
    KinderZeilen(level, {"[]"});
}

void FuelleTamerixLevel_K2(CQLevelSpiel& level) {
    level.AddDefinitionen();
    level.AddLevelKopf(1, 2, kSpielZeit, "TamerixLevel_K3", {kAlleZielkreise});
    Aufgabe(level, "K2",
            {"HINWEIS(hw00 | >> Level 2 <<)",
             "HINWEIS(hw01 | AUFGABE (* K\xF6nnte von den Eltern erkl\xE4rt werden *):)",
             "HINWEIS(hw02 |  Starte das AreaMobil mit 'W'. Ist die erlaubte H\xF6" "chstgeschwindigkeit erreicht,)",
             "HINWEIS(hw03 |  schaltet das Treibwerk von alleine aus oder 'S' dr\xFC" "cken.)",
             "HINWEIS(hw04 |  Jetzt treibt das AreaMobil mit der erreichten Geschwindigkeit im freien Fall.)",
             "HINWEIS(hw05 |  Wenn die richtige Entfernung zum Zielkreis erreicht ist, 'X' dr\xFC" "cken und das)",
             "HINWEIS(hw06 |  AreaMobil beginnt mit dem Bremsman\xF6ver.)",
             "HINWEIS(hw07 |  Im Zielkreis soll das AreaMobil 10 Sekunden lang verbleiben!)",
             "HINWEIS(hw08 |  Also, wenn das AreaMobil zum Stillstand gekommen ist, 'S' dr\xFC" "cken)",
             "HINWEIS(hw09 |  um das laufende Treibwerk auszuschalten.)",
             "HINWEIS(hw10 |  Viel Gl\xFC" "ck!)"});
    WeitereHinweise(level, "K2");
    KinderStandardDialoge(level, "F");

    CQKinderSpielfeld feld;
    feld.Hintergrund = "TamerixLevel_K2.png";
    feld.ZeigHgBild = "JA";
    feld.StartPunkt = "LI";
    feld.Blickrichtung = "<0";
    KinderSpielfeld(level, feld);

    KinderZeilen(level, {"[OBJEKTE]"});
    KinderZielKreis(level, "MOBIL.ZIELKREIS75= 0, __X__, %0, <0, %21, %0, 0.0, EIN",
                    "__X__", 250, {"BonusA(5)    ", "BonusB(5)"});
    // The fields are size and density, name, speed, angle, x, y, two zeros and spin. This X
    // therefore rests at x 30 and turns by 0.2. It lies 9 percent beyond the circle's centre at x
    // 21 on the same line, so a craft that brakes too late drifts towards it.
    KinderZeilen(level, {"PLANET.(50, 100.0) = aaXaa, %0, <0,  %30, %0, 0, 0, %0.2"});
    // Both bonuses lie on the flight line and can be collected one after the other, 5 + 5. This
    // one at x -23 comes first and so names just itself, leaving the next one open.
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusA(5), %0, <0, %-23, %00, 0.0, EIN",
                     "BonusA(5)", 5, {"BonusA(5)"});
    // Names the first bonus as well, which at x 4 already lies behind the craft.
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusB(5), %0, <0, %4, %0, 0.0, EIN",
                     "BonusB(5)", 5, {"BonusA(5)", "BonusB(5)"});
    KinderRuestung(level, "NAVIGATION.*= AreaMobil, 5");
    KinderZeilen(level, {"[]"});
}

void FuelleTamerixLevel_K3(CQLevelSpiel& level) {
    level.AddDefinitionen();
    level.AddLevelKopf(1, 3, kSpielZeit, "TamerixLevel_K4", {kAlleZielkreise});
    Aufgabe(level, "K3",
            {"HINWEIS(hw00 | >> Level 3 <<)",
             "HINWEIS(hw01 | AUFGABE (* K\xF6nnte von den Eltern erkl\xE4rt werden *):)",
             "HINWEIS(hw02 |  Starte das AreaMobil mit 'W'. Mit 'A' oder 'D' dreht man in die gew\xFCnschte)",
             "HINWEIS(hw03 |  Richtung. Ist die erlaubte H\xF6" "chstgeschwindigkeit erreicht, schaltet das)",
             "HINWEIS(hw04 |  Treibwerk von alleine aus oder 'S' dr\xFC" "cken, um ein laufendes Treibwerk)",
             "HINWEIS(hw05 |  auszuschalten. Von nun an treibt das AreaMobil mit der erreichten Geschwindigkeit)",
             "HINWEIS(hw06 |  im freien Fall. \xDC" "ber dem 'Gro\xDF" "en X' wieder mit 'A' oder 'D' die Richtung auf den)",
             "HINWEIS(hw07 |  Zielkreis \xE4ndern. Erneut das mit 'W' das Treibwerk starten. Evtl. mit 'X' zuvor)",
             "HINWEIS(hw08 |  etwas bremsen, um besser und schneller die Richtung \xE4ndern zu k\xF6nnen.)",
             "HINWEIS(hw09 |  Erreicht das AreaMobil den Zielkreis, ist das Level gewonnen!)",
             "HINWEIS(hw10 |  Viel Gl\xFC" "ck!)"});
    WeitereHinweise(level, "K3");
    KinderStandardDialoge(level, "F");

    CQKinderSpielfeld feld;
    feld.Hintergrund = "TamerixLevel_K3.png";
    feld.ZeigHgBild = "JA";
    feld.StartPunkt = "LI";
    feld.Blickrichtung = "<0";
    KinderSpielfeld(level, feld);

    KinderZeilen(level, {"[OBJEKTE]"});
    KinderZielKreis(level, "MOBIL.ZIELKREIS75= 0, __X__, %0, <0, %20, %0, 0.0, EIN",
                    "__X__", 250, {"BonusA(5)    ", "BonusB(5)"});
    // The X stands at x -10 on the line to the target at x 20, so the direct way is blocked and
    // the craft has to curve round it.
    KinderZeilen(level, {"PLANET.(50, 100.0) = aaXaa, %0, <0,  %-10, %0, 0, 0, %0.2"});
    // One bonus on each side of the X, at y -10 and y 10. Each names the other, so the choice of
    // side earns 5 once, whichever way the craft goes round.
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusA(5), %0, <0, %-10, %-10, 0.0, EIN",
                     "BonusA(5)", 5, {"BonusB(5)", "BonusA(5)"});
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusB(5), %0, <0, %-10, %10, 0.0, EIN",
                     "BonusB(5)", 5, {"BonusA(5)", "BonusB(5)"});
    KinderRuestung(level, "NAVIGATION.*= AreaMobil, 5");
    KinderZeilen(level, {"[]"});
}

void FuelleTamerixLevel_K4(CQLevelSpiel& level) {
    level.AddDefinitionen();
    level.AddLevelKopf(1, 4, kSpielZeit, "TamerixLevel_K5", {kAlleZielkreise});
    Aufgabe(level, "K4",
            {"HINWEIS(hw00 | >> Level 4 <<)",
             "HINWEIS(hw01 | AUFGABE (* K\xF6nnte von den Eltern erkl\xE4rt werden *):)",
             "HINWEIS(hw02 |  Das Fliegen im 'Freien Fall' will gelernt sein.)",
             "HINWEIS(hw03 |  In den vorhergegangenen Level konnte man alles)",
             "HINWEIS(hw04 |  Notwendige \xFC" "ben und lernen!)",
             "HINWEIS(hw05 |  )",
             "HINWEIS(hw06 |  Jetzt zeigt sich, ob man's drauf hat!)",
             "HINWEIS(hw07 |  )",
             "HINWEIS(hw08 |  Flieg los .. und krieg' die Kurve!)",
             "HINWEIS(hw09 |  )",
             "HINWEIS(hw10 |  Viel Gl\xFC" "ck!)"});
    WeitereHinweise(level, "K4");
    KinderStandardDialoge(level, "F");

    CQKinderSpielfeld feld;
    feld.Hintergrund = "TamerixLevel_K4.png";
    // A position in place of the side code used in K1 to K3: it puts the craft in the row of
    // BonusA at (0, 40) and __X1__ at (33, 40), so the first leg is a straight flight.
    feld.StartPunkt = "%%1 -40 040";
    feld.Blickrichtung = "<0";
    KinderSpielfeld(level, feld);

    KinderZeilen(level, {"[OBJEKTE]"});
    // The targets form a chain: this one starts as EIN, __X2__ and __X3__ start as AUS, and the
    // last list names the circle that comes next. BonusB is left out of the first list because it
    // belongs to the following leg.
    KinderZielKreis(level, "MOBIL.ZIELKREIS75= 0, __X1__, %0, <0, %33, %40, 0.0, EIN",
                    "__X1__", 250, {"BonusA(5)"}, {"__X2__"});
    KinderZeilen(level, {"PLANET.(60, 100.0) = aaX1aa, %0, <0,  %42, %42, 0, 0, %0.2"});
    // Ends the second leg, so it names BonusB and also BonusA.
    KinderZielKreis(level, "MOBIL.ZIELKREIS75= 0, __X2__, %0, <0, %-33, %20, 0.0, AUS",
                    "__X2__", 250, {"BonusB(15)", "BonusA(5)"}, {"__X3__"});
    KinderZeilen(level, {"PLANET.(60, 100.0) = aaX2aa, %0, <0,  %-42, %17, 0, 0, %-0.2"});
    // The last target has no successor, and it names all seven bonuses so that none is left
    // waiting, whichever of them were taken or never switched on.
    KinderZielKreis(level, "MOBIL.ZIELKREIS150= 0, __X3__, %0, <0, %20, %-20, 0.0, AUS",
                    "__X3__", 250,
                    {"BonusA(5)", "BonusB(15)", "BonusC(30)", "BonusD(30)", "BonusE(60)",
                     "BonusF(60)", "BonusG(120)"});
    // The first planet sits at about the middle of the way from __X2__ (-33, 20) to __X3__ (20,
    // -20), which is (-6.5, 0). The other four stand round __X3__: aaX31aa and aaX34aa lie 15
    // percent to its two sides in x, aaX32aa and aaX33aa 19 percent in y, so the craft must enter
    // through a gap.
    KinderZeilen(level, {
        "PLANET.(60, 100.0) = aaX30aa, %0, <0,  %-7, %0, 0, 0, %0.2",
        "PLANET.(60, 100.0) = aaX31aa, %0, <0,  %5, %-25, 0, 0, %-0.2",
        "PLANET.(60, 100.0) = aaX32aa, %0, <0,  %16, %-1, 0, 0, %-0.2",
        "PLANET.(60, 100.0) = aaX33aa, %0, <0,  %25, %-39, 0, 0, %0.2",
        "PLANET.(60, 100.0) = aaX34aa, %0, <0,  %35, %-15, 0, 0, %0.2",
    });
    // The bonuses have a chain of their own: this one names BonusB as its successor, so a craft
    // that misses it gets none of the later ones.
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusA(5), %0, <0, %0, %40, 0.0, EIN",
                     "BonusA(5)", 5, {"BonusA(5)"}, {"BonusB(15)"});
    // Lies exactly halfway between __X1__ (33, 40) and __X2__ (-33, 20). Taking it opens the five
    // remaining bonuses for the last leg.
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusB(15), %0, <0, %0, %30, 0.0, AUS",
                     "BonusB(15)", 15, {"BonusB(15)"},
                     {"BonusC(30)", "BonusD(30)", "BonusE(60)", "BonusF(60)", "BonusG(120)"});
    // From here on each bonus names the other four and then itself, so one of the five can be
    // earned. The best run is 5 + 15 + 120 = 140. A bonus added to this set has to be entered in
    // every one of these lists, in BonusB's second list and in that of __X3__.
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusC(30), %0, <0, %-11, %-8, 0.0, AUS",
                     "BonusC(30)", 30,
                     {"BonusD(30)", "BonusE(60)", "BonusF(60)", "BonusG(120)", "BonusC(30)"});
    // BonusC and BonusD flank the planet at (-7, 0), which is the midpoint between them.
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusD(30), %0, <0, %-3, %8, 0.0, AUS",
                     "BonusD(30)", 30,
                     {"BonusC(30)", "BonusE(60)", "BonusF(60)", "BonusG(120)", "BonusD(30)"});
    // BonusE and BonusF lie opposite each other about __X3__, 10 percent away in x and 21 in y,
    // outside the planets there.
    KinderBonusKreis(level, "MOBIL.ZIELKREIS50= 0, BonusE(60), %0, <0, %10, %-41, 0.0, AUS",
                     "BonusE(60)", 60,
                     {"BonusC(30)", "BonusD(30)", "BonusF(60)", "BonusG(120)", "BonusE(60)"});
    KinderBonusKreis(level, "MOBIL.ZIELKREIS50= 0, BonusF(60), %0, <0, %30, %1, 0.0, AUS",
                     "BonusF(60)", 60,
                     {"BonusC(30)", "BonusD(30)", "BonusE(60)", "BonusG(120)", "BonusF(60)"});
    KinderBonusKreis(level, "MOBIL.ZIELKREIS50= 0, BonusG(120), %0, <0, %37, %-33, 0.0, AUS",
                     "BonusG(120)", 120,
                     {"BonusC(30)", "BonusD(30)", "BonusE(60)", "BonusF(60)", "BonusG(120)"});
    KinderRuestung(level, "NAVIGATION.*= AreaMobil, 5");
    KinderZeilen(level, {"[]"});
}

namespace {

// K5 and K6 differ in the start, the circle's size and their texts.
void AsteroidNachHause(CQLevelSpiel& level, const char* zielkreis) {
    // Asteroid at x -20, bonus circle at x 0 and target at x 30 all lie on y 0, so one straight
    // push takes the asteroid through the bonus and home.
    KinderZeilen(level, {
        "[OBJEKTE]",
        "ASTEROID.(60, 0.0015) = aaA1aa, %0, <0,  %-20, %0, 0, 0, %0",
    });
    // The circle's type with its size is the part that varies: "ZIELKREIS75" gives
    // "MOBIL.ZIELKREIS75= 0, __A__, ...". The first piece has to be a CQString, as two plain
    // character pointers cannot be added.
    level.AddZeile(CQString("MOBIL.") + zielkreis + "= 0, __A__, %0, <0, %30, %0, 0.0, EIN");
    // Each circle's tasks begin with the wait, so what follows happens once aaA1aa is inside. Both
    // circles wait for the asteroid and not for the craft, though the bonus is paid to AreaMobil.
    // Each circle is set to AUS before FERTIG.
    KinderZeilen(level, {
        "AUFGABE.WARTENAUFINNERHALB= __A__, aaA1aa, 0",
        "AUFGABE.EXPLOSION= __A__, __A__",
        "AUFGABE.MACHKRACH= __A__, Djjiieeeng",
        "AUFGABE.EXODUSION= __A__, aaA1aa",
        "AUFGABE.ZIELKREIS= __A__, __A__, AUS",
        "AUFGABE.ZIELKREIS= __A__, __A__, FERTIG",
        // An asteroid that missed the bonus circle would leave it waiting
        // for ever and the level unsolved: the target circle removes it.
        "AUFGABE.EXODUSION= __A__, BonusA(5)",
        "MOBIL.ZIELKREIS30= 0, BonusA(5), %0, <0, %0, %0, 0.0, EIN",
        "AUFGABE.WARTENAUFINNERHALB= BonusA(5), aaA1aa, 0",
        "AUFGABE.BONUS= BonusA(5), AreaMobil, 5",
        "AUFGABE.MACHKRACH= BonusA(5), WaffeLaden",
        "AUFGABE.ZIELKREIS= BonusA(5), BonusA(5), AUS",
        "AUFGABE.ZIELKREIS= BonusA(5), BonusA(5), FERTIG",
        "AUFGABE.EXODUSION= BonusA(5), BonusA(5)",
    });
    KinderRuestung(level, "NAVIGATION.*= AreaMobil, 5");
    KinderZeilen(level, {"[]"});
}

}  // namespace

void FuelleTamerixLevel_K5(CQLevelSpiel& level) {
    level.AddDefinitionen();
    level.AddLevelKopf(1, 5, kSpielZeit, "TamerixLevel_K6", {kAlleZielkreise});
    Aufgabe(level, "K5",
            {"HINWEIS(hw00 | >> Level 5 <<)",
             "HINWEIS(hw01 | AUFGABE (* K\xF6nnte von den Eltern erkl\xE4rt werden *):)",
             "HINWEIS(hw02 |  )",
             "HINWEIS(hw03 |  Ein kleiner Schubs ist hier erlaubt!)",
             "HINWEIS(hw04 |  )",
             "HINWEIS(hw05 |  Um wieder auf den richtigen Weg nach Hause zu kommen,)",
             "HINWEIS(hw06 |  braucht es manchmal einen kleinen Ansto\xDF-)",
             "HINWEIS(hw07 |  )",
             "HINWEIS(hw08 |  Ran an das 'A' .. es wird schon klappen!)",
             "HINWEIS(hw09 |  )",
             "HINWEIS(hw10 |  Viel Gl\xFC" "ck!)"});
    WeitereHinweise(level, "K5");
    KinderStandardDialoge(level, "F");

    CQKinderSpielfeld feld;
    feld.Hintergrund = "TamerixLevel_K5.png";
    feld.StartPunkt = "LI";
    feld.Blickrichtung = "<0";
    KinderSpielfeld(level, feld);

    // The start at "LI" with angle <0 has the craft facing along the line on which asteroid, bonus
    // and target lie.
    AsteroidNachHause(level, "ZIELKREIS75");
}

void FuelleTamerixLevel_K6(CQLevelSpiel& level) {
    level.AddDefinitionen();
    level.AddLevelKopf(1, 6, kSpielZeit, "TamerixLevel_K7", {kAlleZielkreise});
    Aufgabe(level, "K6",
            {"HINWEIS(hw00 | >> Level 6 <<)",
             "HINWEIS(hw01 | AUFGABE (* K\xF6nnte von den Eltern erkl\xE4rt werden *):)",
             "HINWEIS(hw02 |  )",
             "HINWEIS(hw03 |  Einem einsamen 'A' muss der Weg)",
             "HINWEIS(hw04 |  nach Hause gezeigt werden.)",
             "HINWEIS(hw05 |  )",
             "HINWEIS(hw06 |  Ein kleiner Stoss vom richtigen Ort aus in)",
             "HINWEIS(hw07 |  der richtigen Richtung k\xF6nnte hilfreich sein.)",
             "HINWEIS(hw08 |  )",
             "HINWEIS(hw09 |  Also los, das Abendessen wartet.)",
             "HINWEIS(hw10 |  Viel Gl\xFC" "ck!)"});
    WeitereHinweise(level, "K6");
    KinderStandardDialoge(level, "F");

    CQKinderSpielfeld feld;
    feld.Hintergrund = "TamerixLevel_K6.png";
    // Unlike in K5, the craft starts away from the asteroid's line and turned by 135 degrees, so
    // it first has to fly round behind the asteroid before it can push.
    feld.StartPunkt = "OB";
    feld.Blickrichtung = "<135";
    KinderSpielfeld(level, feld);

    // Same objects as K5, with a larger target circle for the harder start.
    AsteroidNachHause(level, "ZIELKREIS100");
}
