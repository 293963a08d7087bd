// The scripts of the letter levels K7 to K10: letter asteroids pushed
// home into their circles, between planets, other letters and traps; in K10
// the letters of a word drawn at every start.

#include <iterator>

#include "base/CQString.h"
#include "editions/kinder/CQKinderBuchstaben.h"
#include "editions/kinder/CQKinderGruppe1.h"
#include "editions/kinder/CQKinderLevels.h"
#include "editions/kinder/CQKinderRahmen.h"

using namespace KinderGruppe1;

namespace {

// The further hints of K9 and K10: after 150 minutes, every 150 minutes.
void LangeWeitereHinweise(CQLevelSpiel& level, const char* kuerzel) {
    // Both numbers are 225001, one for the first showing and one for the interval. kSpielZeit
    // equates 22500 frames with 15 minutes, which is 25 frames a second, so 225001 frames are 9000
    // seconds, or 150 minutes, and one frame. K7 and K8 call WeitereHinweise instead, with its
    // shorter interval of 50005 frames.
    KinderWeitereHinweise(
        level, kuerzel, 225001, 225001,
        {"HINWEIS(hw50 | Kein Stress .. mit 'P' immer wieder mal Pause machen!)",
         "HINWEIS(hw51 | In auswegloser Lage .. 'TAB', 'TAB' .. und es geht von vorne los!)",
         "HINWEIS(hw52 | 'ESC', 'ESC' .. Ende und Spielstand ist gespeichert!)",
         "HINWEIS(hw53 | (Das erste 'TAB' bzw. 'ESC' geht in den Pausenmodus!))"});
}

}  // namespace

// Two letters have to go home one after the other. Circle __B__ starts switched off and only the
// list of __A__ switches it on, so pushing B home first achieves nothing until A is in its circle.
void FuelleTamerixLevel_K7(CQLevelSpiel& level) {
    level.AddDefinitionen();
    // Group 1, number 7, the play time, the level that follows and the condition for finishing.
    // The follower is given as a name, which links the levels into a chain K7, K8, K9, K10, K11;
    // inserting or renaming a level means changing the name in its predecessor too.
    level.AddLevelKopf(1, 7, kSpielZeit, "TamerixLevel_K8", {kAlleZielkreise});
    // The umlauts are single bytes written as hex escapes. A hex escape swallows every hex digit
    // after it, so a literal is split where the next letter is a to f: "m\xF6" "chten" needs the
    // gap because of the c, while "K\xF6nnte" does not, as n is no hex digit.
    Aufgabe(level, "K7",
            {"HINWEIS(hw00 | >> Level 7 <<)",
             "HINWEIS(hw01 | AUFGABE (* K\xF6nnte von den Eltern erkl\xE4rt werden *):)",
             "HINWEIS(hw02 |  'A' und 'B' m\xF6" "chten nach Hause.)",
             "HINWEIS(hw03 |  )",
             "HINWEIS(hw04 |  'A' wird von zwei 'X'-beliebigen Buchstaben ge\xE4rgert.)",
             "HINWEIS(hw05 |  Es will wieder zur\xFC" "ck in seine gewohnte Umgebung.)",
             "HINWEIS(hw06 |  )",
             "HINWEIS(hw07 |  'B' hat sich verirrt und findet nicht mehr Heim.)",
             "HINWEIS(hw08 |  Es hat das Herumfliegen satt und will wieder seine Ruhe.)",
             "HINWEIS(hw09 |  )",
             "HINWEIS(hw10 |  Vielleicht kann ihnen ja geholfen werden? Viel Gl\xFC" "ck dabei!)"});
    WeitereHinweise(level, "K7");
    KinderStandardDialoge(level, "F");

    CQKinderSpielfeld feld;
    feld.Hintergrund = "TamerixLevel_K7.png";
    feld.StartPunkt = "RE";
    feld.Blickrichtung = "<180";
    feld.BlickVorStart = true;
    KinderSpielfeld(level, feld);

    // Each circle's AUFGABE lines form a list worked through in order. __A__ waits for aaA1aa,
    // plays its effects, removes the asteroid, switches itself off, reports FERTIG and finally
    // switches __B__ on. __B__ does the same with aaB2aa, then removes the five bonus circles, so
    // a bonus not taken before B is home is gone. The waiting line has to come first, and the
    // names in it must match the ASTEROID lines exactly.
    KinderZeilen(level, {
        "[OBJEKTE]",
        "ASTEROID.(60, 0.0015) = aaA1aa, %0.7, <90,  %20, %0, 0, 0, %0",
        "PLANET.(70, 100.0) = aaX1aa, %0, <0,  %20, %-20, 0, 0, %0",
        "PLANET.(70, 100.0) = aaX2aa, %0, <0,  %20, %20, 0, 0, %0",
        "ASTEROID.(60, 0.0015) = aaB2aa, %0.2, <275,  %-35, %45, 0, 0, %0",
        "MOBIL.ZIELKREIS75= 0, __A__, %0, <0, %0, %0, 0.0, EIN",
        "AUFGABE.WARTENAUFINNERHALB= __A__, aaA1aa, 0",
        "AUFGABE.EXPLOSION= __A__, __A__",
        "AUFGABE.MACHKRACH= __A__, Djjiieeeng",
        "AUFGABE.EXODUSION= __A__, aaA1aa",
        "AUFGABE.ZIELKREIS= __A__, __A__, AUS",
        "AUFGABE.ZIELKREIS= __A__, __A__, FERTIG",
        "AUFGABE.ZIELKREIS= __A__, __B__, EIN",
        "MOBIL.ZIELKREIS75= 0, __B__, %0, <0, %-20, %0, 0.0, AUS",
        "AUFGABE.WARTENAUFINNERHALB= __B__, aaB2aa, 0",
        "AUFGABE.EXPLOSION= __B__, __B__",
        "AUFGABE.MACHKRACH= __B__, Djjiieeeng",
        "AUFGABE.EXODUSION= __B__, aaB2aa",
        "AUFGABE.ZIELKREIS= __B__, __B__, AUS",
        "AUFGABE.ZIELKREIS= __B__, __B__, FERTIG",
        "AUFGABE.EXODUSION= __B__, BonusA(5)",
        "AUFGABE.EXODUSION= __B__, BonusA(8)",
        "AUFGABE.EXODUSION= __B__, BonusA(7)",
        "AUFGABE.EXODUSION= __B__, BonusA(6)",
        "AUFGABE.EXODUSION= __B__, BonusA(9)",
    });
    // Each bonus circle removes the other four, itself last.
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusA(9), %0.19, <270, %10, %17, 0.0, EIN",
                     "BonusA(9)", 9, {"BonusA(5)", "BonusA(8)", "BonusA(7)", "BonusA(6)", "BonusA(9)"});
    // Circles are removed by name, so the number in "BonusA(8)" must be the same in the MOBIL
    // line, in the name argument, in the other circles' lists and in the list of __B__. The five
    // stand in a column at 10, seven apart: 17, 24, 31, 38 and 45.
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusA(8), %0.18, <270, %10, %24, 0.0, EIN",
                     "BonusA(8)", 8, {"BonusA(9)", "BonusA(5)", "BonusA(7)", "BonusA(6)", "BonusA(8)"});
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusA(7), %0.17, <270, %10, %31, 0.0, EIN",
                     "BonusA(7)", 7, {"BonusA(9)", "BonusA(8)", "BonusA(5)", "BonusA(6)", "BonusA(7)"});
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusA(6), %0.16, <270, %10, %38, 0.0, EIN",
                     "BonusA(6)", 6, {"BonusA(9)", "BonusA(8)", "BonusA(7)", "BonusA(5)", "BonusA(6)"});
    // As taking one circle clears the rest, a player gets at most one of the values 5 to 9. A
    // sixth circle would have to be added to all five lists here and to the list of __B__.
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusA(5), %0.15, <270, %10, %45, 0.0, EIN",
                     "BonusA(5)", 5, {"BonusA(9)", "BonusA(8)", "BonusA(7)", "BonusA(6)", "BonusA(5)"});
    KinderRuestung(level, "NAVIGATION.*= AreaMobil, 5");
    // Ends the block opened by "[OBJEKTE]". The bonus circles and the KinderRuestung line are
    // written in between, so new objects must be added above this call.
    KinderZeilen(level, {"[]"});
}

// A single letter has to go home: only aaA1aa has a circle waiting for it. The asteroids aaX2aa
// and aaX3aa are obstacles that no list refers to.
void FuelleTamerixLevel_K8(CQLevelSpiel& level) {
    level.AddDefinitionen();
    level.AddLevelKopf(1, 8, kSpielZeit, "TamerixLevel_K9", {kAlleZielkreise});
    Aufgabe(level, "K8",
            {"HINWEIS(hw00 | >> Level 8 <<)",
             "HINWEIS(hw01 | AUFGABE (* K\xF6nnte von den Eltern erkl\xE4rt werden *):)",
             "HINWEIS(hw02 |  Das 'A' ist ausgebrochen.)",
             "HINWEIS(hw03 |  Statt, wie versprochen im Spielkreis zu bleiben, tobt)",
             "HINWEIS(hw04 |  es mit 'X'-beliebigen Buchstaben-Kindern im All herum.)",
             "HINWEIS(hw05 |  So geht das aber nicht!)",
             "HINWEIS(hw06 |  Schicke das 'A' wieder in seinen Spielkreis zur\xFC" "ck.)",
             "HINWEIS(hw07 |  Verwende aber nur leichte St\xF6\xDF" "e, nicht das ihm)",
             "HINWEIS(hw08 |  noch etwas passiert.)",
             "HINWEIS(hw09 |  Aber Beeilung, seine Eltern kommen bald zur\xFC" "ck.)",
             "HINWEIS(hw10 |  Viel Gl\xFC" "ck!)"});
    WeitereHinweise(level, "K8");
    KinderStandardDialoge(level, "F");

    CQKinderSpielfeld feld;
    feld.Hintergrund = "TamerixLevel_K8.png";
    feld.StartPunkt = "LI";
    feld.Blickrichtung = "<0";
    KinderSpielfeld(level, feld);

    // When aaA1aa is inside, __A1__ switches itself off, reports FERTIG and removes the bonus
    // circle. Unlike in K7, no line removes the asteroid, so it stays in the field.
    KinderZeilen(level, {
        "[OBJEKTE]",
        "ASTEROID.(60, 0.0015) = aaA1aa, %0.1, <300,  %17,  %5,  0, 0, %0.1",
        "ASTEROID.(60, 0.0015) = aaX2aa, %0.1, <90,  %0,  %-25, 0, 0, %-0.1",
        "ASTEROID.(60, 0.0015) = aaX3aa, %0.1, <315, %-20, %30,  0, 0, %-0.1",
        "MOBIL.ZIELKREIS100= 0, __A1__, %0, <0, %-25, %-30, 0.0, EIN",
        "AUFGABE.WARTENAUFINNERHALB= __A1__, aaA1aa, 0",
        "AUFGABE.MACHKRACH= __A1__, Djjiieeeng",
        "AUFGABE.ZIELKREIS= __A1__, __A1__, AUS",
        "AUFGABE.ZIELKREIS= __A1__, __A1__, FERTIG",
        "AUFGABE.EXODUSION= __A1__, BonusA(5)",
    });
    // The only bonus circle, so its removal list holds just itself. The list of __A1__ names it as
    // well, which takes the bonus away once the letter is home.
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusA(5), %0, <0, %0, %0, 0.0, EIN", "BonusA(5)", 5,
                     {"BonusA(5)"});
    KinderRuestung(level, "NAVIGATION.*= AreaMobil, 5");
    KinderZeilen(level, {"[]"});
}

// Three letters are sorted in the fixed order A, B, C, each circle switching on the next. The
// traps and bonus circles last until C is home, because only the list of __C__ removes them.
void FuelleTamerixLevel_K9(CQLevelSpiel& level) {
    level.AddDefinitionen();
    level.AddLevelKopf(1, 9, kSpielZeit, "TamerixLevel_K10", {kAlleZielkreise});
    // Called directly instead of through Aufgabe, as the dialog here returns every 225001 frames
    // and not every 50005. The start at frame 2 and key help of form A are the same;
    // kTastenHilfeBis is passed explicitly.
    KinderAufgabenDialog(level, "K9", 2, 225001,
                         {"HINWEIS(hw00 | >> Level 9 <<)",
                          "HINWEIS(hw01 | AUFGABE (* K\xF6nnte von den Eltern erkl\xE4rt werden *):)",
                          "HINWEIS(hw02 |  Buchstaben finden und einsortieren!)",
                          "HINWEIS(hw03 |   Im Spiel befinden sich 'A', 'B', 'C' und andere Buchstaben!)",
                          "HINWEIS(hw04 |   Die Objekte bewegen sich ohne Gravitaton im freien Fall!)",
                          "HINWEIS(hw05 |   Es gibt keinerlei Reibung!)",
                          "HINWEIS(hw06 |   Das AreaMobil (Unten/Mitte) kann durch St\xF6\xDF" "e die Richtung)",
                          "HINWEIS(hw07 |   der Buchstaben \xE4ndern!)",
                          "HINWEIS(hw08 |   Die Buchstaben 'A', 'B' und 'C' m\xFCssen jeweils in die oberen)",
                          "HINWEIS(hw09 |   Kreise gesto\xDF" "en werden!)",
                          "HINWEIS(hw10 |   Aber Achtung, unterwegs lauern Fallen (Rot) und Bonusse (Gelb)!)"},
                         KinderTastenForm::A, kTastenHilfeBis);
    LangeWeitereHinweise(level, "K9");
    KinderStandardDialoge(level, "F");

    CQKinderSpielfeld feld;
    feld.Hintergrund = "TamerixLevel_K9.png";
    feld.StartPunkt = "%%1 000 040";
    feld.MaxVgFak = "%0.9";
    KinderSpielfeld(level, feld);

    // Only __A__ starts switched on; __A__ switches on __B__, and __B__ switches on __C__. D, E
    // and F have no circle. The two stop traps branch by chance: _FALLESTOPP2 jumps to its MARKE1
    // if the draw is below 0.51, _FALLESTOPP3 if it is above 0.49. A draw of 0.3 thus gives the
    // asteroids 0.1 in the first trap and 0 in the second; a draw of 0.8 gives 0 and -0.1. A new
    // trap or bonus also needs an EXODUSION line in the list of __C__.
    KinderZeilen(level, {
        "[OBJEKTE]",
        "ASTEROID.(60, 0.0015) = aaA.1aa, %0.1, <45,  %-20, %-20, 0, 0, %0.05",
        "ASTEROID.(60, 0.0015) = aaB.2aa, %0.1, <0,    %10, %-30, 0, 0, %0.05",
        "ASTEROID.(60, 0.0015) = aaC.3aa, %0.1, <135,  %20,  %20, 0, 0, %0.05",
        "ASTEROID.(45, 0.0025) = aaD.4aa, %0.1, <60,  %-40, %-30, 0, 0, %0.1",
        "ASTEROID.(45, 0.0025) = aaE.5aa, %0.1, <15,  %-30, %-10, 0, 0, %0.1",
        "ASTEROID.(45, 0.0025) = aaF.6aa, %0.1, <150,  %30,  %10, 0, 0, %0.1",
        "MOBIL.ZIELKREIS75= 0, __A__, %0, <0, %-20, %-40, 0.0, EIN",
        "AUFGABE.WARTENAUFINNERHALB= __A__, aaA.1aa, 0",
        "AUFGABE.EXPLOSION= __A__, __A__",
        "AUFGABE.MACHKRACH= __A__, Djjiieeeng",
        "AUFGABE.EXODUSION= __A__, aaA.1aa",
        "AUFGABE.ZIELKREIS= __A__, __A__, AUS",
        "AUFGABE.ZIELKREIS= __A__, __A__, FERTIG",
        "AUFGABE.ZIELKREIS= __A__, __B__, EIN",
        "MOBIL.ZIELKREIS75= 0, __B__, %0, <0, %0, %-40, 0.0, AUS",
        "AUFGABE.WARTENAUFINNERHALB= __B__, aaB.2aa, 0",
        "AUFGABE.EXPLOSION= __B__, __B__",
        "AUFGABE.MACHKRACH= __B__, Djjiieeeng",
        "AUFGABE.EXODUSION= __B__, aaB.2aa",
        "AUFGABE.ZIELKREIS= __B__, __B__, AUS",
        "AUFGABE.ZIELKREIS= __B__, __B__, FERTIG",
        "AUFGABE.ZIELKREIS= __B__, __C__, EIN",
        "MOBIL.ZIELKREIS75= 0, __C__, %0, <0, %20, %-40, 0.0, AUS",
        "AUFGABE.WARTENAUFINNERHALB= __C__, aaC.3aa, 0",
        "AUFGABE.EXPLOSION= __C__, __C__",
        "AUFGABE.EXPLOSION= __C__, __B__",
        "AUFGABE.EXPLOSION= __C__, __A__",
        "AUFGABE.MACHKRACH= __C__, Djjiieeeng",
        "AUFGABE.ZIELKREIS= __C__, __C__, AUS",
        "AUFGABE.ZIELKREIS= __C__, __C__, FERTIG",
        "AUFGABE.EXODUSION= __C__, aaC.3aa",
        "AUFGABE.EXODUSION= __C__, _FALLEAREAMOBIL1",
        "AUFGABE.EXODUSION= __C__, _FALLESTOPP2",
        "AUFGABE.EXODUSION= __C__, _FALLESTOPP3",
        "AUFGABE.EXODUSION= __C__, BonusA(1000)",
        "AUFGABE.EXODUSION= __C__, BonusB(1000)",
        "AUFGABE.EXODUSION= __C__, BonusC(1000)",
        "MOBIL.ZIELKREIS75= 0, _FALLEAREAMOBIL1, %0, <0, %0, %0, 0.0, EIN",
        "AUFGABE.WARTENAUFINNERHALB= _FALLEAREAMOBIL1, AreaMobil, 0",
        "AUFGABE.ANWEISUNGANMBL= _FALLEAREAMOBIL1, AreaMobil, POS_1_VEKRI, 0, 0, 0",
        "AUFGABE.ANWEISUNGANMBL= _FALLEAREAMOBIL1, _FALLEAREAMOBIL1,    POS_Z_VEKRI, 0, 0, 0",
        "AUFGABE.ZIELKREIS= _FALLEAREAMOBIL1, _FALLEAREAMOBIL1, AUS",
        "AUFGABE.WARTEN= _FALLEAREAMOBIL1, 75",
        "AUFGABE.ZIELKREIS= _FALLEAREAMOBIL1, _FALLEAREAMOBIL1, EIN",
        "AUFGABE.VONVORNE= _FALLEAREAMOBIL1",
        "MOBIL.ZIELKREIS30= 0, _FALLESTOPP2, %0, <0, %-35, %0, 0.0, EIN",
        "AUFGABE.WARTENAUFOBJEKTEINNERHALB= _FALLESTOPP2, JEDEN, 0",
        "AUFGABE.ANWEISUNGANMBL= _FALLESTOPP2, _FALLESTOPP2, POS_Z_VEKRI, 0, 0, 0",
        "AUFGABE.GEHZUWENN= _FALLESTOPP2, _FALLESTOPP2_MARKE1, AFGB_SB_ZUFALL, <, 0.51",
        "AUFGABE.OBJEKTESTOPPENAUF= _FALLESTOPP2, ASTEROIDEN, 0",
        "AUFGABE.GEHZU= _FALLESTOPP2,_FALLESTOPP2_MARKE2",
        "AUFGABE.MARKE= _FALLESTOPP2, _FALLESTOPP2_MARKE1",
        "AUFGABE.OBJEKTESTOPPENAUF= _FALLESTOPP2, ASTEROIDEN, 0.1",
        "AUFGABE.MARKE= _FALLESTOPP2, _FALLESTOPP2_MARKE2",
        "AUFGABE.ZIELKREIS= _FALLESTOPP2, _FALLESTOPP2, AUS",
        "AUFGABE.WARTEN= _FALLESTOPP2, 50",
        "AUFGABE.ZIELKREIS= _FALLESTOPP2, _FALLESTOPP2, EIN",
        "AUFGABE.VONVORNE= _FALLESTOPP2",
        "MOBIL.ZIELKREIS30= 0, _FALLESTOPP3, %0, <0, %35, %0, 0.0, EIN",
        "AUFGABE.WARTENAUFOBJEKTEINNERHALB= _FALLESTOPP3, JEDEN, 0",
        "AUFGABE.ANWEISUNGANMBL= _FALLESTOPP3, _FALLESTOPP3, POS_Z_VEKRI, 0, 0, 0",
        "AUFGABE.GEHZUWENN= _FALLESTOPP3, _FALLESTOPP3_MARKE1, AFGB_SB_ZUFALL, >, 0.49",
        "AUFGABE.OBJEKTESTOPPENAUF= _FALLESTOPP3, ASTEROIDEN, 0",
        "AUFGABE.GEHZU= _FALLESTOPP3, _FALLESTOPP3_MARKE2",
        "AUFGABE.MARKE= _FALLESTOPP3, _FALLESTOPP3_MARKE1",
        "AUFGABE.OBJEKTESTOPPENAUF= _FALLESTOPP3, ASTEROIDEN, -0.1",
        "AUFGABE.MARKE= _FALLESTOPP3, _FALLESTOPP3_MARKE2",
        "AUFGABE.ZIELKREIS= _FALLESTOPP3, _FALLESTOPP3, AUS",
        "AUFGABE.WARTEN= _FALLESTOPP3, 50",
        "AUFGABE.ZIELKREIS= _FALLESTOPP3, _FALLESTOPP3, EIN",
        "AUFGABE.VONVORNE= _FALLESTOPP3",
    });
    // The three bonus circles have the same number, so the letter before it keeps their names
    // apart. Each removes only itself, which means that all three can be taken, unlike the five of
    // K7.
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusA(1000), %0.1, <280, %-40, %40, 0.0, EIN",
                     "BonusA(1000)", 1000, {"BonusA(1000)"});
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusB(1000), %0.1, <90, %0, %-25, 0.0, EIN",
                     "BonusB(1000)", 1000, {"BonusB(1000)"});
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusC(1000), %0.1, <260, %40, %40, 0.0, EIN",
                     "BonusC(1000)", 1000, {"BonusC(1000)"});
    KinderRuestung(level, "NAVIGATION.*= AreaMobil, 5");
    KinderZeilen(level, {"[]"});
}

namespace {

// The length is taken with std::size in KinderWorteK10, so words can be added or removed here
// without changing a count.
constexpr const char* const kWorte[] = {"MAMA", "PAPA", "OMA", "OPA", "KISSEN", "BIRNE", "TOILETTE", "KEKSDOSE"};
// One entry, matched by the literal PlanetenZahl = 1 in KinderWorteK10; a second planet needs that
// number raised as well.
constexpr KinderPlanetOrt kWortPlanet[] = {{0, -27}};

// Switched off for warte frames, then on again, and the list over.
void FallePause(CQLevelSpiel& level, const char* n, int32_t warte) {
    // Switching off comes before the wait so that the trap cannot catch anything during the pause.
    // At 25 frames a second, the 50 of the stop and teleport traps last 2 seconds and the 75 of
    // the AreaMobil trap 3 seconds.
    KinderZeileF(level, "AUFGABE.ZIELKREIS= %s, %s, AUS", n, n);
    KinderZeileF(level, "AUFGABE.WARTEN= %s, %d", n, warte);
    KinderZeileF(level, "AUFGABE.ZIELKREIS= %s, %s, EIN", n, n);
    // Sends the list back to its waiting line, which lets the trap work any number of times. This
    // makes FallePause the end of a list: the caller has to write every other line of the trap
    // before it.
    KinderZeileF(level, "AUFGABE.VONVORNE= %s", n);
}

// Jumps to a random place when anything enters; then, by chance, every
// asteroid gets the speed halt or the speed tempo.
void StoppFalle(CQLevelSpiel& level, int32_t nummer, const char* ort, const char* halt, const char* tempo) {
    CQString f;
    f.Format("_FALLESTOPP%d", nummer);
    // n points into the buffer of f and is used down to the last line, so f must not be changed or
    // formatted again in between.
    const char* n = f.CStr();
    // The line goes through a format, so %%0 is needed to get a plain %0. ort comes in through %s
    // and keeps its own percent signs: number 1 with "%-48, %0" gives "MOBIL.ZIELKREIS50= 0,
    // _FALLESTOPP1, %0, <0, %-48, %0, 0.0, EIN".
    KinderZeileF(level, "MOBIL.ZIELKREIS50= 0, %s, %%0, <0, %s, 0.0, EIN", n, ort);
    KinderZeileF(level, "AUFGABE.WARTENAUFOBJEKTEINNERHALB= %s, JEDEN, 0", n);
    KinderZeileF(level, "AUFGABE.ANWEISUNGANMBL= %s, %s, POS_Z_VEKRI, 0, 0, 0", n, n);
    // A draw below 0.51, say 0.3, jumps to MARKE1 and sets tempo. Otherwise, say at 0.8, the list
    // runs on to halt. nummer is part of the labels, and each jump must spell its label exactly as
    // the MARKE line does.
    KinderZeileF(level, "AUFGABE.GEHZUWENN= %s, _STOPPFALLE%d_MARKE1, AFGB_SB_ZUFALL, <, 0.51", n, nummer);
    KinderZeileF(level, "AUFGABE.OBJEKTESTOPPENAUF= %s, ASTEROIDEN, %s", n, halt);
    // Skips the tempo line after halt; without this jump, halt would be overwritten at once. Both
    // ways meet at MARKE2 and go on into the pause.
    KinderZeileF(level, "AUFGABE.GEHZU= %s, _STOPPFALLE%d_MARKE2", n, nummer);
    KinderZeileF(level, "AUFGABE.MARKE= %s, _STOPPFALLE%d_MARKE1", n, nummer);
    KinderZeileF(level, "AUFGABE.OBJEKTESTOPPENAUF= %s, ASTEROIDEN, %s", n, tempo);
    KinderZeileF(level, "AUFGABE.MARKE= %s, _STOPPFALLE%d_MARKE2", n, nummer);
    FallePause(level, n, 50);
}

// Puts whatever enters at a random free place.
void TeleportFalle(CQLevelSpiel& level, int32_t nummer, const char* ort) {
    CQString f;
    f.Format("_FALLETELEPORT%d", nummer);
    const char* n = f.CStr();
    // In contrast to StoppFalle, no line moves the circle itself, so this trap stays at ort and
    // only what enters it is moved.
    KinderZeileF(level, "MOBIL.ZIELKREIS120= 1, %s, %%0, <0, %s, 0.0, EIN", n, ort);
    KinderZeileF(level, "AUFGABE.WARTENAUFOBJEKTEINNERHALB= %s, JEDEN, 0", n);
    KinderZeileF(level, "AUFGABE.OBJEKTETELEPORT= %s, JEDEN", n);
    FallePause(level, n, 50);
}

}  // namespace

// Describes the word for KinderBuchstabenKreise. The lists it refers to are constants at file
// level that live as long as the program, so the returned value stays usable after the call.
CQKinderBuchstaben KinderWorteK10() {
    CQKinderBuchstaben wort;
    wort.ListenDatei = "/KinderSpiel_LevelNummer_10_Worte.txt";
    wort.Liste = kWorte;
    wort.ListenZahl = static_cast<int32_t>(std::size(kWorte));
    wort.Vorgabe = "TEST";
    wort.Planeten = kWortPlanet;
    wort.PlanetenZahl = 1;
    return wort;
}

// The letters and their circles come from KinderBuchstabenKreise and depend on the word, so no
// letter is named in this function. The finishing condition is therefore kAlleBuchstabenkreise and
// not the kAlleZielkreise of K7 to K9.
void FuelleTamerixLevel_K10(CQLevelSpiel& level) {
    level.AddDefinitionen();
    level.AddLevelKopf(1, 10, kSpielZeit, "TamerixLevel_K11", {kAlleBuchstabenkreise});
    KinderAufgabenDialog(level, "K10", 2, 225001,
                         {"HINWEIS(hw00 | << Level 10 >>)",
                          "HINWEIS(hw01 | AUFGABE: (* K\xF6nnte von den Eltern erkl\xE4rt werden *))",
                          "HINWEIS(hw02 |   Jeder Buchstabe im Kreis bringt \xFC" "ber eine Formel extra Start-Bonus-Punkte!)",
                          "HINWEIS(hw03 |   Buchstaben finden und einsortieren! Alle Buchstaben sind wild geworden.)",
                          "HINWEIS(hw04 |   Statt an ihrem gewohnten Platz ruhig zu sitzen, fliegen)",
                          "HINWEIS(hw05 |   sie durch das All und toben mit anderen Buchstaben herum.)",
                          "HINWEIS(hw06 |   Das AreaMobil kann durch leichte St\xF6\xDF" "e die Richtung der Buchstaben)",
                          "HINWEIS(hw07 |   so \xE4ndern, dass sie wieder den Weg nach Hause finden!)",
                          "HINWEIS(hw08 |   Ordnung muss sein, jeder Buchstabe muss in seinen Platz hinein.)",
                          "HINWEIS(hw09 |   Aber Achtung, unterwegs lauern Fallen (Rot) und Bonusse (Gelb).)",
                          "HINWEIS(hw10 |   Auch noch ein wildgewordenes '\xDF' ist mit dabei!)"},
                         KinderTastenForm::A, kTastenHilfeBis);
    LangeWeitereHinweise(level, "K10");
    KinderStandardDialoge(level, "F");

    // StartPunkt and Blickrichtung are not set here, which leaves them as CQKinderSpielfeld
    // declares them.
    CQKinderSpielfeld feld;
    feld.Hintergrund = "TamerixLevel_K10.png";
    feld.MaxVgFak = "%1.0";
    KinderSpielfeld(level, feld);

    // Written on its own because the lines that follow come from helpers. It has to precede the
    // first of them, so that their objects land inside the block.
    KinderZeilen(level, {"[OBJEKTE]"});
    KinderBuchstabenKreise(level, KinderWorteK10());

    // The number goes into the circle name and the labels, so it must be different for each stop
    // trap. Traps 1 and 2 set all asteroids to 0 or 0.25, trap 3 to -0.20 or 0.20, so the third
    // never brings them to a halt.
    StoppFalle(level, 1, "%-48, %0", "0", "0.25");
    StoppFalle(level, 2, "%48, %0", "0", "0.25");
    StoppFalle(level, 3, "%0, %46", "-0.20", "0.20");
    // The first half of the AreaMobil trap: it waits for the AreaMobil alone, then gives a
    // position order to the vehicle and one to itself. The list is completed by the FallePause
    // call below, which must use the same name; without it the trap would work only once.
    KinderZeilen(level, {
        "MOBIL.ZIELKREIS100= 0, _FALLEAREAMOBIL1, %0, <0, %0, %0, 0.0, EIN",
        "AUFGABE.WARTENAUFINNERHALB= _FALLEAREAMOBIL1, AreaMobil, 0",
        "AUFGABE.ANWEISUNGANMBL= _FALLEAREAMOBIL1, AreaMobil, POS_1_VEKRI, 0, 0, 0",
        "AUFGABE.ANWEISUNGANMBL= _FALLEAREAMOBIL1, _FALLEAREAMOBIL1, POS_Z_VEKRI, 0, 0, 0",
    });
    FallePause(level, "_FALLEAREAMOBIL1", 75);
    // The teleport traps sit in the four corners at 49.5 either way. They are numbered separately
    // from the stop traps, as the name prefix differs, so 1 to 3 may occur in both.
    TeleportFalle(level, 1, "%-49.5, %49.5");
    TeleportFalle(level, 2, "%49.5, %49.5");
    TeleportFalle(level, 3, "%49.5, %-49.5");
    TeleportFalle(level, 4, "%-49.5, %-49.5");
    // All four can be taken: each removes only itself.
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusA(2500), %0, <280, %15, %0, 0.0, EIN", "BonusA(2500)",
                     2500, {"BonusA(2500)"});
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusB(2500), %0, <280, %0, %15, 0.0, EIN", "BonusB(2500)",
                     2500, {"BonusB(2500)"});
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusC(2500), %0, <280, %-15, %0, 0.0, EIN", "BonusC(2500)",
                     2500, {"BonusC(2500)"});
    KinderBonusKreis(level, "MOBIL.ZIELKREIS30= 0, BonusD(2500), %0, <280, %-0, %-15, 0.0, EIN", "BonusD(2500)",
                     2500, {"BonusD(2500)"});
    KinderRuestung(level, "NAVIGATION.*= AreaMobil, 5");
    KinderZeilen(level, {"[]"});
}
