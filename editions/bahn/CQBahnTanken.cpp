// Level 9: refuelling. The craft starts low on power-plant fuel among a
// drifting stream of asteroids, crosses it and has the tanker at its far
// end fill the power-plant tank to half its capacity.

#include "base/CQString.h"
#include "editions/bahn/CQBahnBloecke.h"
#include "editions/bahn/CQBahnLevels.h"
#include "levels/CQLevelSpiel.h"

// Writes head and dialogs first, then [SPIELFELD] and [OBJEKTE], both closed by "[]". Objects are
// declared with a leading minus, as in "-Kraftstoff", and named without it in later lines, so a
// renamed object needs the same change in all of them.
void FuelleTamerixLevel_9(CQLevelSpiel& level) {
    // No success on target circles: the bonus circles only pay.
    BahnLevelAnfang(level, 9, "TamerixLevel_10",
                    {"@_LVLFTG_ERFOLGLOS_A1_KOLLISION_MBL", "@_LVLFTG_ERFOLGLOS_A1_KOLLISION_ASTEROID",
                     "@_LVLFTG_ERFOLGLOS_EXODUS_MBL", "@_LVLFTG_KRAFTWERK_HALBVOLL_TANKEN"});
    // A literal breaks after "\xFC" or "\xDF" where a hex digit follows, since a hex escape takes
    // in all hex digits behind it: unbroken, the "c" of "cke" would become part of the escape.
    level.AddZeilen({
        "HINWEIS(hw00 | Befehl vom Kommando: Das AreaMobil muss dringend Kraftstoff tanken!)",
        "HINWEIS(hw01 | Der Kommandant wird sofort auf die Br\xFC" "cke gerufen.)",
        "HINWEIS(hw02 | Meldung: Im Anflug auf den <Kraftstoff-Tanker> geriet das AreaMobil in ein Asteroidenfeld.)",
        "HINWEIS(hw03 | Ein Zusammensto\xDF konnte gerade noch vermieden werden.)",
        "HINWEIS(hw04 | Die schlechte Nachricht: Zwischen uns und dem <Kraftstoff-Tanker> liegt ein gro\xDF" "es "
        "Asteroidenfeld.)",
        "HINWEIS(hw05 | Der Autopilot findet keinen sicheren Weg hindurch.)",
        "HINWEIS(hw06 | Kommandant, bitte \xFC" "bernehmen Sie das Steuer!)",
        "HINWEIS(hw07 | Bringen Sie das AreaMobil sicher zum <Kraftstoff-Tanker>!)",
        "HINWEIS(hw08 | Aufgabe:)",
    });
    // This text is a format string: %d takes the colour and "%%" comes out as one percent sign, so
    // the player reads KW(50%).
    BahnFarbHinweis(level, "HINWEIS(hw09 | a) Der Kraftstofftank des AreaMobils muss "
                           "\f(%d)-halb-voll-getankt-KW(50%%)\f(0) sein.)");
    // "AeraMobil" as the level has always written it.
    level.AddZeilen({
        "HINWEIS(hw10 | b) Das <AreaMobil> darf den <Kraftstoff-Tanker> nicht rammen.)",
        "HINWEIS(hw11 | c) Das <AeraMobil> darf mit keinem <Asteroiden> zusammensto\xDF" "en.)",
        "HINWEIS(hw12 | d) Das <AeraMobil> darf das Spielfeld nicht verlassen.)",
        "HINWEIS(hw13 | PUNKTE: ZEIT, WEG!)",
        "HINWEIS(hw14 | Neue Befehle:)",
        "HINWEIS(hw15 | <PAN(Ansicht verschieben)> mit den 'Pfeiltasten'/Mausrad.)",
        "HINWEIS(hw16 | <ZOOM(Ansichtsma\xDF" "stab \xE4ndern)> mit '+' und '-' Zifferblock/Mausrad.)",
        "HINWEIS(hw17 | <ZOOM(auf AreaMobil)> mit 'Enter' auf dem Zifferblock.)",
        "DIALOG()",
    });
    BahnWeitereTankHinweise(level, 9);
    // The view keys in place of the path suggestions.
    BahnStandardDialoge(level, "Z", true);

    // The starred SPIELFELD line is a factor on the size set just before it and so must follow it:
    // 1600 by 1200 times 2.0 gives 3200 by 2400.
    level.AddZeilen({
        "[SPIELFELD]",
        "DEFINITIONSFELD4PROZENTE= 1600, 1200",
        "DEFINITIONSFELDNULLPUNKT= MITTE",
        "SPIELFELD= 1600.0, 1200.0",
        "SPIELFELD= *2.0",
        "VARIA= 0.75",
        "ORGAZGMITTELPK= %%1 038 062",
        "HINTERGRUND= TamerixLevel_9.png|X,X,X,X,192,192,192",
        "ZEIGHGBILD= NEIN",
        "FADENKREUZ= AUS",
        "UBSFENAKTIV= EIN",
        "RANDART= 0",
    });
    BahnSchwerFeld(level, false);
    // The start direction <357 stands again in the TREIBWERKSTART line under [OBJEKTE]; change
    // both together, or engine and motion no longer agree at the start.
    level.AddZeilen({
        "AREAMOBILSTARTPK= %%1 -34 035",
        "AREAMOBILRIVG= <357, %0.20",
        "MAXVGFAK= %40",
        "KWTWDIAGRAMM= EIN",
        "LANDUNG= AUS",
        "TRAKTOR= AUS",
        "[]",
    });

    // The asteroids run from A1 to A18 without a gap because the loop at the end builds their
    // names from a counter. Their directions lie between <300 and <345 and the tanker's is <341,
    // so it drifts along with the stream.
    level.AddZeilen({
        "[OBJEKTE]",
        // Two blanks after some names' commas, as the level has always
        // written them.
        "ASTEROID.LEVEL9_A= -A1,  %0.22, <341, %-40, %35",
        "ASTEROID.LEVEL9_B= -A2,  %0.23, <341, %-37, %40",
        "ASTEROID.LEVEL9_A= -A3,  %0.30, <330, %-28, %42",
        "ASTEROID.LEVEL9_B= -A4, %0.31, <330, %-18, %35",
        "ASTEROID.LEVEL9_C= -A5,  %0.27, <300, %-26, %32",
        "ASTEROID.LEVEL9_A= -A6,  %0.16, <337, %-27, %20",
        "ASTEROID.LEVEL9_C= -A7,  %0.17, <336, %-35, %15",
        "ASTEROID.LEVEL9_A= -A8,  %0.20, <342, %-30, %0",
        "ASTEROID.LEVEL9_B= -A9, %0.21, <342, %-20, %-6",
        "ASTEROID.LEVEL9_B= -A10,  %0.18, <343, %-32, %-20",
        "ASTEROID.LEVEL9_C= -A11,  %0.22, <340, %-38, %-25",
        "ASTEROID.LEVEL9_C= -A12, %0.21, <345, %-37, %-40",
        "ASTEROID.LEVEL9_C= -A13, %0.17, <336, %-47, %23",
        "ASTEROID.LEVEL9_B= -A14, %0.18, <337, %-45, %18",
        "ASTEROID.LEVEL9_C= -A15, %0.22, <341, %-40, %3",
        "ASTEROID.LEVEL9_A= -A16, %0.19, <344, %-42, %-17",
        "ASTEROID.LEVEL9_C= -A17, %0.23, <339, %-48, %-22",
        "ASTEROID.LEVEL9_B= -A18, %0.14, <344, %-47, %-37",
    });
    // The points are part of the object's name: BonusA with 50 is "BonusA(50)", so new points need
    // new names in the removal lists. A before B pays 50 + 50 = 100, B first only 50.
    BahnBonusKreis(level, "BonusA", 50, "0", "<0", "%-12", "%-7", {"BonusA(50)"});
    // Taken first, BonusB takes BonusA with it unpaid.
    BahnBonusKreis(level, "BonusB", 50, "0", "<0", "%-5", "%-20", {"BonusB(50)", "BonusA(50)"});
    // As tank lines only lower, the lowest one counts: the craft starts with KW at 10 % and TW at
    // 40 %, the tanker with KW at 50 % and TW at 7 %. VONVORNE sends the tanker back to its
    // waiting task, so it can refuel more than once.
    level.AddZeilen({
        "RUSTUNG.TWTANKPROZENT= AreaMobil, 50",
        "RUSTUNG.KWTANKPROZENT= AreaMobil, 50",
        "RUSTUNG.TREIBWERKSTART= AreaMobil, <357",
        "MOBIL.TANKERKW= 0, -Kraftstoff, %0.15, <341, %-30, %-47",
        "AUFGABE.WARTENAUFMBLZUMBETANKEN= Kraftstoff, JEDEN, KW",
        "AUFGABE.VONVORNE= Kraftstoff",
        // Tank lines only lower: the later 75 % leaves the tanker at 50 %.
        "RUSTUNG.TWTANKPROZENT= Kraftstoff, 50",
        "RUSTUNG.KWTANKPROZENT= Kraftstoff, 50",
        "RUSTUNG.KWTANKPROZENT= AreaMobil, 10",
        "RUSTUNG.TWTANKPROZENT= AreaMobil, 40",
        "RUSTUNG.KWTANKPROZENT= Kraftstoff, 75",
        "RUSTUNG.TWTANKPROZENT= Kraftstoff, 7",
    });
    BahnNavigation(level, 25, {"AreaMobil", "Kraftstoff"}, {{"AreaMobil", 600}, {"Kraftstoff", 600}});
    // The bound must match the last asteroid number above; the last pass writes "NAVIGATION.+=
    // A18, 600". The lines belong to [OBJEKTE], so its "[]" comes only after the loop.
    for (int32_t i = 1; i <= 18; ++i) {
        CQString zeile;
        zeile.Format("NAVIGATION.+= A%d, 600", i);
        level.AddZeile(zeile);
    }
    level.AddZeile(CQString("[]"));
}
