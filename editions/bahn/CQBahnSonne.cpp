// Level 6: the first level with gravitation. A gravitator stands in the
// field's centre; the craft, at rest beside it, must turn its fall into an
// orbit through two fixed target circles and stay 50 frames in the second.

#include "base/CQString.h"
#include "editions/bahn/CQBahnBloecke.h"
#include "editions/bahn/CQBahnLevels.h"
#include "levels/CQLevelSpiel.h"

void FuelleTamerixLevel_6(CQLevelSpiel& level) {
    BahnKreisLevelKopf(level, 6, "TamerixLevel_7");
    BahnDialogAuf(level, "Aufgabe", 6, kBahnAufgabeAb);
    level.AddZeilen({
        "HINWEIS(hw00 | In den ersten 5 Levels war das <AreaMobil> das einzige Objekt mit Masse.)",
        "HINWEIS(hw01 | Bisher spielte die Gravitation keine Rolle, das \xE4ndert sich jetzt drastisch.)",
        "HINWEIS(hw02 | Im Zentrum steht ein Gravitator, die Sonne des Reiches.)",
        "HINWEIS(hw03 | Hinweis:)",
        "HINWEIS(hw04 | Das AreaMobil darf das Spielfeld nicht verlassen!)",
        "HINWEIS(hw05 | Aufgabe:)",
        "HINWEIS(hw06 | Eine Umlaufbahn erreichen, die durch beide Zielkreise f\xFChrt.)",
        "HINWEIS(hw07 | Achtung:)",
        "HINWEIS(hw08 | Die Gravitation ist stark, die Sonne zieht kr\xE4" "ftig!)",
        "HINWEIS(hw09 | Tipps:)",
    });
    BahnUmlaufHinweise(level, 10);
    level.AddZeilen({"HINWEIS(hw13 | Punkte: ZEIT, WEG, TANK!)", "DIALOG()"});
    BahnWeitereUmlaufHinweise(level, 6, 14);
    BahnStandardDialoge(level, "F", true);

    BahnFeldAnfang(level, 6, false);
    // "LANDUNG= AUS" twice, as the level has always written it.
    BahnSchwerFeld(level, false);
    level.AddZeilen({"AREAMOBILSTARTPK= RE", "AREAMOBILRIVG= 0.0, %0.0", "MAXVGFAK= %25", "LANDUNG= AUS",
                     "TRAKTOR= AUS", "[]"});

    level.AddZeile(CQString("[OBJEKTE]"));
    BahnZielKreis(level, "ZIELKREIS75", "ZielKreis A", "%0", "<0", "%10", "%-30", "0.0", "EIN", "0", nullptr, {});
    BahnZielKreis(level, "ZIELKREIS75", "ZielKreis B", "%0", "<0", "%-32", "%0", "0.0", "EIN", "50", nullptr,
                  {"BonusA(100)", "BonusB(300)", "BonusC(500)"});
    // Without a blank after "=": the reader takes it as any other line.
    level.AddZeile(CQString("GRAVITATOR.LEVEL6=-Tam, 0, <0, %0, %0"));
    // BonusA pays twice: off after the first pass, on again 100 frames
    // later for the second.
    level.AddZeilen({
        "MOBIL.ZIELKREIS30= 0, BonusA(100), 0, <0, %25, %10, 0.0, EIN",
        "AUFGABE.WARTENAUFINNERHALB= BonusA(100), AreaMobil, 0",
        "AUFGABE.BONUS= BonusA(100), AreaMobil, 100",
        "AUFGABE.ZIELKREIS= BonusA(100), BonusA(100), AUS",
        "AUFGABE.WARTEN= BonusA(100), 100",
        "AUFGABE.ZIELKREIS= BonusA(100), BonusA(100), EIN",
        "AUFGABE.WARTENAUFINNERHALB= BonusA(100), AreaMobil, 0",
        "AUFGABE.BONUS= BonusA(100), AreaMobil, 100",
    });
    level.AddKreisEnde("BonusA(100)", {"BonusA(100)"}, {});
    BahnBonusKreis(level, "BonusB", 300, "0", "<0", "%10", "%30", {"BonusB(300)"});
    BahnBonusKreis(level, "BonusC", 500, "0", "<0", "%-15", "%25", {"BonusC(500)"});
    BahnNavigation(level, 12, {"AreaMobil", "Tam"}, {{"AreaMobil", 600}});
    level.AddZeilen({"EIGEN.|= Tam", "[]"});
}
