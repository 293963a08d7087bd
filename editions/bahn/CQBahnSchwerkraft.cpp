// Levels 7 and 8: play about a centre of gravitation. In level 7 five
// target circles lie around a small black hole with a planet and an
// asteroid on circular orbits; in level 8 two asteroids inside the Roche
// limit of a gravitator are rammed out of a large zone.

#include "base/CQString.h"
#include "editions/bahn/CQBahnBloecke.h"
#include "editions/bahn/CQBahnLevels.h"
#include "levels/CQLevelSpiel.h"

namespace {

// The lines after the field size and view lines that levels 7 and 8 share
// up to the probes.
void BildUndRand(CQLevelSpiel& level, int32_t nummer, bool mitTyp) {
    CQString zeile;
    zeile.Format("HINTERGRUND= TamerixLevel_%d.png|X,X,X,X,192,192,192", nummer);
    level.AddZeile(zeile);
    level.AddZeilen({"ZEIGHGBILD= NEIN", "FADENKREUZ= AUS", "FADENKREUZTEXT= AUS", "UBSFENAKTIV= AUS", "RANDART= 0"});
    BahnSchwerFeld(level, mitTyp);
}

}  // namespace

void FuelleTamerixLevel_7(CQLevelSpiel& level) {
    level.AddDefinitionen();
    level.AddLevelKopf(1, 7, kBahnSpielZeit, "TamerixLevel_8",
                       {"@_LVLFTG_ALLE_ZIELKREISE_FERTIG", "@_LVLFTG_ERFOLGLOS_A1_KOLLISION_GRAVITATOR",
                        "@_LVLFTG_ERFOLGLOS_A1_KOLLISION_PLANET", "@_LVLFTG_ERFOLGLOS_A1_KOLLISION_ASTEROID",
                        "@_LVLFTG_ERFOLGLOS_EXODUS_MBL"});
    // Two blanks, and the task dialog shows again after 22501 frames.
    level.AddZeilen({"DIALOG(Aufgabe::Tamerix::Level::7, 2,  22501)", "PAUSE",
                     "HINWEIS(hw00 | Im Zentrum befindet sich ein kleines <Schwarzes Loch> und)"});
    BahnFarbHinweis(level,
                    "HINWEIS(hw01 | auf \f(%d)kreisf\xF6rmigen Umlaufbahnen\f(0) ein Planet, ein Asteroid und das "
                    "AreaMobil.)");
    level.AddZeilen({
        "HINWEIS(hw02 | Aufgabe:)",
        "HINWEIS(hw03 | Alle 5 Zielkreise in beliebiger Reihenfolge <durchreisen>.)",
        "HINWEIS(hw04 | Achtung, <Zielkreis E> darf nicht zu schnell 'durchreist' werden!)",
        "HINWEIS(hw05 | {D.h. im Kreis verbleiben bis ZielKreisZeit = 0})",
        "HINWEIS(hw06 | Hinweis:)",
    });
    BahnFarbHinweis(level, "HINWEIS(hw07 | Es darf zu \f(%d)keiner Kollision\f(0) mit anderen Objekten kommen!)");
    level.AddZeilen({"HINWEIS(hw08 | Das AreaMobil darf das Spielfeld nicht verlassen!)",
                     "HINWEIS(hw09 | Punkte: ZEIT, WEG, TANK!)", "DIALOG()"});
    BahnWeitereUmlaufHinweise(level, 7, 10);
    BahnStandardDialoge(level, "F", true);

    level.AddZeilen({"[SPIELFELD]", "DEFINITIONSFELD4PROZENTE= 1280, 1024", "DEFINITIONSFELDNULLPUNKT= MITTE",
                     "SPIELFELD= 1280.0, 1024.0", "ORGAZGMITTELPK= MITTE"});
    BildUndRand(level, 7, false);
    level.AddZeilen({"AREAMOBILSTARTPK= OB",
                     "AREAMOBILRIVG= 3.14, %0.50", "MAXVGFAK= %30", "KWTWDIAGRAMM= EIN", "LANDUNG= AUS",
                     "TRAKTOR= AUS", "[]"});

    level.AddZeile(CQString("[OBJEKTE]"));
    // In any order; E only after 50 frames inside. No line removes the bonus
    // circles, so the level is won only once they are taken too.
    BahnZielKreis(level, "ZIELKREIS75", "ZielKreis A", "%0", "<0", "%-30", "%-20", "0.0", "EIN", "0", nullptr, {});
    BahnZielKreis(level, "ZIELKREIS75", "ZielKreis B", "%0", "<0", "%20", "%20", "0.0", "EIN", "0", nullptr, {});
    BahnZielKreis(level, "ZIELKREIS75", "ZielKreis C", "%0", "<0", "%-20", "%20", "0.0", "EIN", "0", nullptr, {});
    BahnZielKreis(level, "ZIELKREIS75", "ZielKreis D", "%0", "<0", "%0", "%-12", "0.0", "EIN", "0", nullptr, {});
    // "Bonus(500)" names no object of the level: the removal does nothing.
    BahnZielKreis(level, "ZIELKREIS75", "ZielKreis E", "%0", "<0", "%0", "%12", "0.0", "EIN", "50", nullptr,
                  {"Bonus(500)"});
    BahnBonusKreis(level, "BonusA", 200, "0", "<0", "%0", "%33", {"BonusA(200)"});
    BahnBonusKreis(level, "BonusB", 500, "0", "<0", "%15", "%-12", {"BonusB(500)"});
    level.AddZeilen({
        "MEGAGRAV.LEVEL7= -Tam, 0, <0, %0, %0",
        "PLANET.LEVEL7_A= -Eri, UMLAUFBAHN.Tam, 1.3, 480.0, 0.0",
        "ASTEROID.LEVEL7_B= -Ine, UMLAUFBAHN.Tam, 4.5, 240.0, 0.0",
    });
    BahnNavigation(level, 12, {"AreaMobil", "Tam", "Eri", "Ine"}, {{"AreaMobil", 600}, {"Eri", 150}, {"Ine", 50}});
    level.AddZeilen({"EIGEN.|= Tam", "[]"});
}

void FuelleTamerixLevel_8(CQLevelSpiel& level) {
    BahnLevelAnfang(level, 8, "TamerixLevel_9",
                    {"@_LVLFTG_ALLE_ZIELKREISE_FERTIG", "@_LVLFTG_ERFOLGLOS_A1_KOLLISION_GRAVITATOR",
                     "@_LVLFTG_ERFOLGLOS_EXODUS_MBL"});
    level.AddZeilen({
        "HINWEIS(hw00 | Ein <Gravitator> im Zentrum wird von 2 Asteroiden umrundet.)",
        "HINWEIS(hw01 | Hier zeigt sich, ob man das AreaMobil wirklich beherrscht.)",
        "HINWEIS(hw02 | Aufgabe:)",
    });
    BahnFarbHinweis(level, "HINWEIS(hw03 | Schleudere alle Asteroiden durch \f(%d)<Ramm-St\xF6sse>\f(0) aus dem "
                           "Zielgebiet.)");
    level.AddZeilen({
        "HINWEIS(hw04 | Grund f\xFCr die Ma\xDFnahme:)",
        "HINWEIS(hw05 | Die Asteroiden kreisen innerhalb der Roche-Grenze des Gravitators.)",
        "HINWEIS(hw06 | Bald werden sie von den Gezeitenkr\xE4" "ften zerrissen.)",
        "HINWEIS(hw07 | Das w\xE4re eine unverzeihliche Verschwendung wertvollen Materials!)",
        "HINWEIS(hw08 | Das AreaMobil darf das Spielfeld nicht verlassen!)",
        "HINWEIS(hw09 | Punkte: ZEIT, WEG, TANK!)",
        "DIALOG()",
    });
    BahnWeitereUmlaufHinweise(level, 8, 10);
    BahnStandardDialoge(level, "F", true);

    level.AddZeilen({"[SPIELFELD]", "DEFINITIONSFELD4PROZENTE= 1600, 1200", "DEFINITIONSFELDNULLPUNKT= MITTE",
                     "SPIELFELD= 1600.0, 1200.0", "SPIELFELD= *1.3", "ORGAZGMITTELPK= MITTE",
                     "VARIA= 0.7692307692"});
    BildUndRand(level, 8, true);
    level.AddZeilen({"AREAMOBILSTARTPK= RE", "AREAMOBILRIVG= 1.57, %0.40", "MAXVGFAK= %35", "KWTWDIAGRAMM= EIN",
                     "LANDUNG= AUS", "TRAKTOR= AUS", "[]"});

    level.AddZeilen({
        "[OBJEKTE]",
        // The zone is done in the first frame without an asteroid inside and
        // takes the bonus circles left with it; no blank after "=" in the
        // removals, as the level has always written them.
        "MOBIL.ZIELKREIS500= 0, _ZielGebiet, %0, <0, %0, %0, 0.0, EIN",
        "AUFGABE.WARTENAUFKEINEOBJEKTEINNERHALB= _ZielGebiet, ASTEROIDEN, 0",
        "AUFGABE.ZIELKREIS= _ZielGebiet, _ZielGebiet, AUS",
        "AUFGABE.ZIELKREIS= _ZielGebiet, _ZielGebiet, FERTIG",
        "AUFGABE.EXODUSION=_ZielGebiet, BonusA(100)",
        "AUFGABE.EXODUSION=_ZielGebiet, BonusB(100)",
        "AUFGABE.EXODUSION=_ZielGebiet, BonusC(150)",
        "AUFGABE.EXODUSION=_ZielGebiet, BonusD(150)",
    });
    BahnBonusKreis(level, "BonusA", 100, "0", "<0", "%19", "%33", {"BonusA(100)"});
    BahnBonusKreis(level, "BonusB", 100, "0", "<0", "%0", "%33", {"BonusB(100)"});
    BahnBonusKreis(level, "BonusC", 150, "0", "<0", "%0", "%-24", {"BonusC(150)"});
    BahnBonusKreis(level, "BonusD", 150, "0", "<0", "%0", "%17", {"BonusD(150)"});
    level.AddZeilen({
        "GRAVITATOR.LEVEL8= \xB0Tam, 0, <0, %0, %0",
        "ASTEROID.LEVEL8= -A1, UMLAUFBAHN.Tam, <45, 470, -0.2",
        "ASTEROID.LEVEL8= -A2, UMLAUFBAHN.Tam, <120, 340",
    });
    BahnNavigation(level, 18, {"AreaMobil", "Tam", "A1", "A2"}, {{"AreaMobil", 600}, {"A1", 60}, {"A2", 60}});
    level.AddZeilen({"EIGEN.|= Tam", "[]"});
}
