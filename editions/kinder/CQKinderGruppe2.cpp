// The script of K11, the first level of group 2: a letter asteroid towed
// home with the tractor.

#include "editions/kinder/CQKinderLevels.h"
#include "editions/kinder/CQKinderRahmen.h"

// Hands the level its parts in script order: definitions, header, dialogs, play field, objects,
// equipment and the closing "[]". The object lines belong under the "[OBJEKTE]" heading, so a call
// moved across that heading would put its lines into the wrong section.
void FuelleTamerixLevel_K11(CQLevelSpiel& level) {
    level.AddDefinitionen();
    // 22500 is the play time in frames, 15 minutes at 25 frames a second. The success condition
    // asks for all letter target circles to be finished, which is why the circles below carry a
    // FERTIG task.
    level.AddLevelKopf(2, 11, 22500, "TamerixLevel_K12", {"@_LVLFTG_ALLE_BUCHSTABENZIELKREISE_FERTIG"});
    // The umlauts are written as Latin-1 bytes. "Gl\xFC" "ck" is split because a hex escape takes
    // in every hex digit that follows: joined up, the "c" would become part of the number.
    KinderAufgabenDialog(level, "K11", 2, 50005,
                         {"HINWEIS(hw00 | >> Willkommen im Tamerix-Simulator <LastenFlug> 2019 <<)",
                          "HINWEIS(hw01 | AUFGABE (* K\xF6nnte von den Eltern erkl\xE4rt werden *):)",
                          "HINWEIS(hw02 |  Endlich ist der schon lange bestellte TRAKTOR eingetroffen!)",
                          "HINWEIS(hw03 |  BEDIENUNG:)",
                          "HINWEIS(hw04 |    Man n\xE4hert sich dem Asteroiden. Zwei Traktor-Kreise am Objekt)",
                          "HINWEIS(hw05 |    (Asteroid) definieren den Aktivierungsbereich des Traktors.)",
                          "HINWEIS(hw06 |    Zwischen diesen beiden Kreise muss die Geschwindigkeit angepasst werden.)",
                          "HINWEIS(hw07 |    Der Traktor kann mit 'T' aktiviert werden, wenn die Kreise mit Farbe)",
                          "HINWEIS(hw08 |    gef\xFCllt sind. Und schon beginnt die 'Schlepperei'!)",
                          "HINWEIS(hw09 |  Viel Gl\xFC" "ck!)"},
                         KinderTastenForm::B, 3);
    KinderWeitereHinweise(level, "K11", 22501, 50005,
                          {"HINWEIS(hw50 | Im Kinder-2-Level gibt es keine Gravitation!)",
                           "HINWEIS(hw51 | Nie zu schnell fliegen!)",
                           "HINWEIS(hw52 | In auswegloser Lage .. 'TAB', 'TAB' .. und es geht von vorne los!)",
                           "HINWEIS(hw53 | 'ESC', 'ESC' .. Ende und Spielstand ist gespeichert!)",
                           "HINWEIS(hw54 | (Das erste 'TAB' bzw. 'ESC' geht in den Pausenmodus!))"});
    KinderStandardDialoge(level, "F T");

    // Fields not set here keep the defaults of CQKinderSpielfeld; this level leaves the field size
    // to them.
    CQKinderSpielfeld feld;
    feld.Hintergrund = "TamerixLevel_K11.png";
    feld.StartPunkt = "OB";
    feld.Blickrichtung = "<135";
    feld.MaxVgFak = "%1.11";
    feld.Traktor = "EIN";
    KinderSpielfeld(level, feld);

    // The text after "=" in an AUFGABE line names the circle that owns the task, and a circle's
    // tasks run from top to bottom. BonusA(10) waits for the asteroid but pays the craft, then
    // switches on B and C, which start AUS. B and C wait for the craft, and each removes the other
    // before itself, so just one of them can pay: 10 + 60 = 70 points at best.
    KinderZeilen(level, {
        "[OBJEKTE]",
        "ASTEROID.(60, 0.015)= aaT.1aa, %0, <0,  %-25, %25, 0, 0, %0",
        "MOBIL.ZIELKREIS50= 0, __T__, %0, <0, %30, %-30, 0, EIN",
        "AUFGABE.WARTENAUFINNERHALB= __T__, aaT.1aa, 0",
        "AUFGABE.EXPLOSION= __T__, __T__",
        "AUFGABE.MACHKRACH= __T__, Djjiieeeng",
        "AUFGABE.EXODUSION= __T__, aaT.1aa",
        "AUFGABE.ZIELKREIS= __T__, __T__, AUS",
        "AUFGABE.ZIELKREIS= __T__, __T__, FERTIG",
        "MOBIL.ZIELKREIS30= 0, BonusA(10), %0, <0, %5, %-5, 0, EIN",
        "AUFGABE.WARTENAUFINNERHALB= BonusA(10), aaT.1aa, 0",
        "AUFGABE.BONUS= BonusA(10), AreaMobil, 10",
        "AUFGABE.MACHKRACH= BonusA(10), WaffeLaden",
        "AUFGABE.ZIELKREIS= BonusA(10), BonusA(10), AUS",
        "AUFGABE.ZIELKREIS= BonusA(10), BonusA(10), FERTIG",
        "AUFGABE.ZIELKREIS= BonusA(10), BonusB(60), EIN",
        "AUFGABE.ZIELKREIS= BonusA(10), BonusC(60), EIN",
        "AUFGABE.EXODUSION= BonusA(10), BonusA(10)",
        "MOBIL.ZIELKREIS30= 0, BonusB(60), %0, <0, %5, %-35, 0, AUS",
        "AUFGABE.WARTENAUFINNERHALB= BonusB(60), AreaMobil, 0",
        "AUFGABE.BONUS= BonusB(60), AreaMobil, 60",
        "AUFGABE.MACHKRACH= BonusB(60), WaffeLaden",
        "AUFGABE.ZIELKREIS= BonusB(60), BonusB(60), AUS",
        "AUFGABE.ZIELKREIS= BonusB(60), BonusB(60), FERTIG",
        "AUFGABE.EXODUSION= BonusB(60), BonusC(60)",
        "AUFGABE.EXODUSION= BonusB(60), BonusB(60)",
        "MOBIL.ZIELKREIS30= 0, BonusC(60), %0, <0, %30, %0, 0, AUS",
        "AUFGABE.WARTENAUFINNERHALB= BonusC(60), AreaMobil, 0",
        "AUFGABE.BONUS= BonusC(60), AreaMobil, 60",
        "AUFGABE.MACHKRACH= BonusC(60), WaffeLaden",
        "AUFGABE.ZIELKREIS= BonusC(60), BonusC(60), AUS",
        "AUFGABE.ZIELKREIS= BonusC(60), BonusC(60), FERTIG",
        "AUFGABE.EXODUSION= BonusC(60), BonusB(60)",
        "AUFGABE.EXODUSION= BonusC(60), BonusC(60)",
    });
    KinderRuestung(level, "NAVIGATION.*= AreaMobil, 5");
    // Closes the script, so it has to stay the last line added.
    KinderZeilen(level, {"[]"});
}
