// Level 10: the last playing level. A chain of accidents in the first 700
// frames leaves the craft damaged with low tanks; it refuels at the two
// tankers circling the planet and holds 300 frames in the final circle with
// both tanks at half or more.

#include "base/CQString.h"
#include "editions/bahn/CQBahnBloecke.h"
#include "editions/bahn/CQBahnLevels.h"
#include "levels/CQLevelSpiel.h"

void FuelleTamerixLevel_10(CQLevelSpiel& level) {
    // Success hangs on the target circles alone, so the LevelEnde circle, which also removes the
    // bonus circles, decides the level. The next level is 1001, the end level, not 11. Unlike in
    // levels 7 and 9, no key for a collision with an asteroid is listed.
    BahnLevelAnfang(level, 10, "TamerixLevel_1001",
                    {"@_LVLFTG_ERFOLGLOS_A1_KOLLISION_MBL", "@_LVLFTG_ERFOLGLOS_A1_KOLLISION_PLANET",
                     "@_LVLFTG_ALLE_ZIELKREISE_FERTIG"});
    level.AddZeilen({
        "HINWEIS(hw00 | Zwei <Tanklager> befinden sich in einer Umlaufbahn um den Planeten.)",
        "HINWEIS(hw01 | Der <TreibWerkTanker> f\xFChrt Wasserstoff f\xFCr das Treibwerk mit.)",
        "HINWEIS(hw02 | Der <KraftWerkTanker> f\xFChrt Promethium und Technetium mit.)",
        "HINWEIS(hw03 | Daraus wird AM1 (Antimaterie 1) f\xFCr das Kraftwerk gewonnen.)",
        "HINWEIS(hw04 | Hinweis-1: Das AreaMobil wird heute vom Pech verfolgt.)",
        "HINWEIS(hw04a| Ein Asteroideneinschlag f\xFChrt zu Folgeproblemen in Kraftwerk, Treibwerk und mehr.)",
    });
    BahnFarbHinweis(level, "HINWEIS(hw05 | Hinweis-2: \f(%d)Ist der Kraftwerktank leer, gibt es eine Katastrophe!\f(0))");
    level.AddZeilen({
        "HINWEIS(hw07 | Hinweis-3: Kollisionen mit den Tanklagern unbedingt vermeiden!)",
        "HINWEIS(hw08 | Auftrag:)",
        "HINWEIS(hw09 | Erreiche den ZielKreis(1) mit mind. 50% vollen Tanks >> KW(50%)+TW(50%).)",
        "HINWEIS(hw10 | Das AreaMobil darf das Spielfeld nicht verlassen!)",
        "HINWEIS(hw11 | Punkte: ZEIT, WEG!)",
        "HINWEIS(hw12 | <ZOOM>(Ziffernblock): '+' '-' '/' '*' 'Enter' | <PAN>: 'Pfeiltasten')",
        "DIALOG()",
    });
    BahnWeitereTankHinweise(level, 10);
    // The dialogs are added one by one, not through BahnStandardDialoge as in levels 6 to 9, which
    // lets the damage report stand between this level dialog and the two numbered ones.
    level.AddLevelDialog(level.GibWelt(), CQString("Z"));
    // The damage report, after the accidents, under the task dialog's title.
    BahnDialogAuf(level, "Aufgabe", 10, 900);
    // The report is due from frame 900, 200 frames after the last accident at 700. Longer waits in
    // the accident list need a later number in the call above, or the report comes before the
    // damage.
    level.AddZeilen({
        "HINWEIS(hw51 | Das AreaMobil ist schwer besch\xE4" "digt:)",
        "HINWEIS(hw52 | a) Kraftwerk-/Treibwerksleistung ist auf fast 0% gesunken.)",
        "HINWEIS(hw53 | b) Die Tanks sind nur noch minimal gef\xFCllt.)",
        "HINWEIS(hw54 | Hinweis: Zur Reparatur von Kraft- und Treibwerk .. Motor aus!)",
        "DIALOG()",
    });
    level.AddDialog1000001(level.GibWelt());
    level.AddDialog1000002(level.GibWelt());
    level.AddZeile(CQString("[]"));

    level.AddZeilen({
        "[SPIELFELD]",
        "DEFINITIONSFELD4PROZENTE= 1600, 1200",
        "DEFINITIONSFELDNULLPUNKT= MITTE",
        "SPIELFELD= 1600.0, 1200.0",
        "SPIELFELD= *5.0",
        "SPIELFELDVERDOPPELUNGAMSTART= JA",
        "VARIA= 1.0",
        "ORGAZGMITTELPK= MITTE",
        "FADENKREUZ= AUS",
        "HINTERGRUND= TamerixLevel_10.png|X,X,X,X,192,192,192",
        "ZEIGHGBILD= NEIN",
        "UBSFENAKTIV= EIN",
        "RANDART= 0",
    });
    BahnSchwerFeld(level, false);
    // The craft moves towards <0.0 but looks towards <290.0; separate lines set the two, so a new
    // course does not turn the craft.
    level.AddZeilen({
        "AREAMOBILSTARTPK= %%1 000 -25",
        "AREAMOBILRIVG= <0.0, %0.35",
        "AREAMOBILBLICKRICHTUNG= <290.0",
        "KWTWDIAGRAMM= EIN",
        "LANDUNG= AUS",
        "TRAKTOR= AUS",
        "MAXVGFAK= %45",
        "[]",
    });

    // Eri is declared before the lines that place objects on UMLAUFBAHN.Eri; keep it first. Two
    // forms are mixed: an orbit line gives direction, distance and a last value that may be left
    // out, as for Kraftstoff, while a free line such as that of A7 gives speed, direction and
    // position.
    level.AddZeilen({
        "[OBJEKTE]",
        "PLANET.LEVEL10= -Eri, 0, <0, %0, %0",
        "ASTEROID.LEVEL10_B= -A1, UMLAUFBAHN.Eri, <188, 850, 0.45",
        "ASTEROID.LEVEL10_C= -A2, UMLAUFBAHN.Eri, <198, 1100, 0.50",
        "ASTEROID.LEVEL10_A= -A3, UMLAUFBAHN.Eri,  <45, 425, 0.20",
        // Each tanker serves the nearest craft again and again.
        "MOBIL.TANKERTW= 0, -Treibstoff, UMLAUFBAHN.Eri, <136, 1000, 0.03",
        "AUFGABE.WARTENAUFMBLZUMBETANKEN= Treibstoff, JEDEN, TW",
        "AUFGABE.VONVORNE= Treibstoff",
        "MOBIL.TANKERKW= 0, -Kraftstoff, UMLAUFBAHN.Eri, <222, 1250",
        "AUFGABE.WARTENAUFMBLZUMBETANKEN= Kraftstoff, JEDEN, KW",
        "AUFGABE.VONVORNE= Kraftstoff",
        "ASTEROID.LEVEL10_X= -A4, %0.007, <105, %3, %-26",
        "ASTEROID.LEVEL10_B= -A5, UMLAUFBAHN.Eri, <255, -1700, 0.10",
        "ASTEROID.LEVEL10_C= -A6, UMLAUFBAHN.Eri, <240, -2300, 0.15",
        "ASTEROID.LEVEL10_C= -A7, %0.60, <59, %-36, %-28",
        "ASTEROID.LEVEL10_X= -A8, %0.55, <63, %-44, %-12",
        "ASTEROID.LEVEL10_C= -A9,  %0.30, <1, %-42, %-30",
        "ASTEROID.LEVEL10_C= -A10, %0.36, <2, %-40, %-24",
        "ASTEROID.LEVEL10_C= -A11, %0.15, <10, %-36, %38",
        "ASTEROID.LEVEL10_C= -A12, %0.25, <16, %-16, %43",
        "ASTEROID.LEVEL10_C= -A13, %0.14, <80, %36, %-49",
        "ASTEROID.LEVEL10_C= -A14, %0.16, <75, %47, %-45",
        "ASTEROID.LEVEL10_C= -A15, %0.10, <67, %48, %-48",
        "ASTEROID.LEVEL10_C= -A16, %0.11, <7, %0, %48",
        "ASTEROID.LEVEL10_C= -A17, %0.03, <267, %48, %48",
    });
    // 300 frames in a row inside with both tanks at 50 % or more.
    BahnZielKreis(level, "ZIELKREIS150", "LevelEnde", "0", "<0", "%35", "%25", "0.0", "EIN", "300, 50, 50", nullptr,
                  {"BonusA(100)", "BonusB(100)", "BonusC1(100)", "BonusC2(50)", "BonusC3(25)", "BonusD1(100)",
                   "BonusD2(50)"});
    // A bonus circle must also stand in LevelEnde's removal list above, under its name with the
    // points; one left out would stay on the field and hold back the win, which needs all circles
    // done.
    BahnBonusKreis(level, "BonusA", 100, "0", "<0", "%-7", "%15", {"BonusA(100)"});
    // Taking B ends A, so A pays only when taken before: A then B gives 200, B first 100.
    BahnBonusKreis(level, "BonusB", 100, "0", "<0", "%-49", "%0", {"BonusA(100)", "BonusB(100)"});
    // "BonusD(50)" names no object of the level: the removal does nothing.
    BahnBonusKreis(level, "BonusC1", 100, "%0.125", "<282", "%0", "%-33",
                   {"BonusA(100)", "BonusB(100)", "BonusD(50)", "BonusC3(25)", "BonusC2(50)", "BonusC1(100)"});
    // C1, C2 and C3 start at the same place and drift apart at different speeds, the fastest
    // paying most. Each removes the other two, so just one of them pays.
    BahnBonusKreis(level, "BonusC2", 50, "%0.105", "<286", "%0", "%-33",
                   {"BonusA(100)", "BonusB(100)", "BonusC1(100)", "BonusC3(25)", "BonusC2(50)"});
    BahnBonusKreis(level, "BonusC3", 25, "%0.085", "<292", "%0", "%-33",
                   {"BonusA(100)", "BonusB(100)", "BonusC1(100)", "BonusC2(50)", "BonusC3(25)"});
    // D1 and D2 end all other bonus circles and so pay best when taken last. The best order is A,
    // B, C1, D1 with 4 times 100 = 400 points; D1 first leaves just its own 100.
    BahnBonusKreis(level, "BonusD1", 100, "%0.033", "<333", "%25", "%0",
                   {"BonusA(100)", "BonusB(100)", "BonusC1(100)", "BonusC2(50)", "BonusC3(25)", "BonusD2(50)",
                    "BonusD1(100)"});
    BahnBonusKreis(level, "BonusD2", 50, "%0.022", "<0", "%24", "%0",
                   {"BonusA(100)", "BonusB(100)", "BonusC1(100)", "BonusC2(50)", "BonusC3(25)", "BonusD1(100)",
                    "BonusD2(50)"});
    // The tasks of AreaMobil run one after another, so the waits add up: hull at frame 75, engine
    // at 250, engine tank at 400, power plant at 525, power-plant tank at 625, battery at 700. A
    // changed wait moves all later accidents. The tanks start at 49 % and 46 % against the 50 %
    // the final circle asks of both, so flying straight there does not win.
    level.AddZeilen({
        // The accidents, once, 700 frames of waits in all.
        "AUFGABE.WARTEN= AreaMobil, 75",
        "AUFGABE.HULLEUNFALL= AreaMobil, 50",
        "AUFGABE.WARTEN= AreaMobil, 175",
        "AUFGABE.TREIBWERKUNFALL= AreaMobil, 40",
        "AUFGABE.WARTEN= AreaMobil, 150",
        "AUFGABE.TREIBWERKTANKUNFALL= AreaMobil, 40",
        "AUFGABE.WARTEN= AreaMobil, 125",
        "AUFGABE.KRAFTWERKUNFALL= AreaMobil, 35",
        "AUFGABE.WARTEN= AreaMobil, 100",
        "AUFGABE.KRAFTWERKTANKUNFALL= AreaMobil, 35",
        "AUFGABE.WARTEN= AreaMobil, 75",
        "AUFGABE.AKKUUNFALL= AreaMobil, 30",
        // Just under the final circle's bounds.
        "RUSTUNG.KWTANKPROZENT= AreaMobil, 49",
        "RUSTUNG.TWTANKPROZENT= AreaMobil, 46",
        "RUSTUNG.KWTANKPROZENT= Treibstoff, 25",
        "RUSTUNG.TWTANKPROZENT= Treibstoff, 25",
        "RUSTUNG.KWTANKPROZENT= Kraftstoff, 25",
        "RUSTUNG.TWTANKPROZENT= Kraftstoff, 25",
    });
    // The lists name objects without the minus of their declaration. Eri stands in the first list
    // only, like Tam in levels 7 and 8.
    BahnNavigation(level, 24, {"Eri", "AreaMobil", "Treibstoff", "Kraftstoff", "A1", "A3"},
                   {{"AreaMobil", 24000}, {"Treibstoff", 240}, {"Kraftstoff", 240}, {"A1", 240}, {"A3", 240}});
    level.AddZeilen({"EIGEN.|= Eri", "[]"});
}
