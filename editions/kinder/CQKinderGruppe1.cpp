// The scripts of level group 1: flying without gravitation, to target
// circles, braking in them, pushing a letter asteroid home.

#include "editions/kinder/CQKinderLevels.h"
#include "editions/kinder/CQKinderRahmen.h"

namespace {

constexpr int32_t kSpielZeit = 22500;  // frames, 15 minutes
constexpr int32_t kTastenHilfeBis = 4; // level starts in this run
constexpr const char* kAlleZielkreise = "@_LVLFTG_ALLE_ZIELKREISE_FERTIG";

void WeitereHinweise(CQLevelSpiel& level, const char* kuerzel) {
    KinderWeitereHinweise(
        level, kuerzel, 22501, 50005,
        {"HINWEIS(hw50 | Im Kinder-Level gibt es keine Gravitation!)",
         "HINWEIS(hw51 | In auswegloser Lage .. 'TAB', 'TAB' .. und es geht von vorne los!)",
         "HINWEIS(hw52 | 'ESC', 'ESC' .. Ende und Spielstand ist gespeichert!)",
         "HINWEIS(hw53 | (Das erste 'TAB' bzw. 'ESC' geht in den Pausenmodus!))"});
}

void Aufgabe(CQLevelSpiel& level, const char* kuerzel, std::initializer_list<const char*> hinweise) {
    KinderAufgabenDialog(level, kuerzel, 2, 50005, hinweise, KinderTastenForm::A, kTastenHilfeBis);
}

}  // namespace

void FuelleTamerixLevel_K1(CQLevelSpiel& level) {
    level.AddDefinitionen();
    KinderKopf(level, 1, 1, kSpielZeit, "TamerixLevel_K2", {kAlleZielkreise});
    level.AddStartDialog(level.GibWelt());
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

    CQKinderSpielfeld feld;
    feld.Hintergrund = "TamerixLevel_K1.png";
    feld.ZeigHgBild = "JA";
    feld.StartPunkt = "LI";
    feld.Blickrichtung = "<0";
    KinderSpielfeld(level, feld);

    KinderZeilen(level, {
        "[OBJEKTE]",
        "MOBIL.ZIELKREIS300= 0, __ZIEL.1__, %0, <0, %24, %0, 0.0, EIN",
        "AUFGABE.WARTENAUFINNERHALB= __ZIEL.1__, AreaMobil, 0",
        "AUFGABE.MACHKRACH= __ZIEL.1__, Djjiieeeng",
        "AUFGABE.ZIELKREIS= __ZIEL.1__, __ZIEL.1__, AUS",
        "AUFGABE.ZIELKREIS= __ZIEL.1__, __ZIEL.1__, FERTIG",
        "AUFGABE.EXODUSION= __ZIEL.1__, BonusA(5)    ",
        "AUFGABE.EXODUSION= __ZIEL.1__, BonusB(10)",
        "AUFGABE.EXODUSION= __ZIEL.1__, BonusC(10)",
        "MOBIL.ZIELKREIS30= 0, BonusA(5), %0, <0, %-5, %0, 0.0, EIN",
        "AUFGABE.WARTENAUFINNERHALB= BonusA(5), AreaMobil, 0",
        "AUFGABE.BONUS= BonusA(5), AreaMobil, 5",
        "AUFGABE.MACHKRACH= BonusA(5), WaffeLaden",
        "AUFGABE.ZIELKREIS= BonusA(5), BonusA(5), AUS",
        "AUFGABE.ZIELKREIS= BonusA(5), BonusA(5), FERTIG",
        "AUFGABE.EXODUSION= BonusA(5), BonusB(10)",
        "AUFGABE.EXODUSION= BonusA(5), BonusC(10)",
        "AUFGABE.EXODUSION= BonusA(5), BonusA(5)",
        "MOBIL.ZIELKREIS30= 0, BonusB(10), %0, <0, %-7, %-7, 0.0, EIN",
        "AUFGABE.WARTENAUFINNERHALB= BonusB(10), AreaMobil, 0",
        "AUFGABE.BONUS= BonusB(10), AreaMobil, 10",
        "AUFGABE.MACHKRACH= BonusB(10), WaffeLaden",
        "AUFGABE.ZIELKREIS= BonusB(10), BonusB(10), AUS",
        "AUFGABE.ZIELKREIS= BonusB(10), BonusB(10), FERTIG",
        "AUFGABE.EXODUSION= BonusB(10), BonusA(5)",
        "AUFGABE.EXODUSION= BonusB(10), BonusC(10)",
        "AUFGABE.EXODUSION= BonusB(10), BonusB(10)",
        "MOBIL.ZIELKREIS30= 0, BonusC(10), %0, <0, %-7, %7, 0.0, EIN",
        "AUFGABE.WARTENAUFINNERHALB= BonusC(10), AreaMobil, 0",
        "AUFGABE.BONUS= BonusC(10), AreaMobil, 10",
        "AUFGABE.MACHKRACH= BonusC(10), WaffeLaden",
        "AUFGABE.ZIELKREIS= BonusC(10), BonusC(10), AUS",
        "AUFGABE.ZIELKREIS= BonusC(10), BonusC(10), FERTIG",
        "AUFGABE.EXODUSION= BonusC(10), BonusA(5)",
        "AUFGABE.EXODUSION= BonusC(10), BonusB(10)",
        "AUFGABE.EXODUSION= BonusC(10), BonusC(10)",
    });
    KinderRuestung(level, "NAVIGATION.*= AreaMobil, 5");
    KinderZeilen(level, {"[]"});
}
