// Levels 1 and 2: flying without gravity, through target circles in order;
// in level 2 the last one asks the craft to come almost to rest.

#include "base/CQString.h"
#include "editions/bahn/CQBahnBloecke.h"
#include "editions/bahn/CQBahnLevels.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelSpiel.h"

namespace {

// The play field of both levels: no gravity, no mouse, no weapons. The
// closing line is the level's.
void FlugFeld(CQLevelSpiel& level, int32_t nummer, const char* maus, const char* startPunkt, const char* maxVg,
              const char* schluss) {
    // Opens the section without the play limit line; it stays open until schluss is written as the
    // last line.
    BahnFeldAnfang(level, nummer, false);
    level.AddZeilen({maus, "RADAR= AUS", "AREAMOBIL= EIN", "AREAMOBILTYP= AREAMOBIL", "AREAMOBILTREIBWERKMITAKKU= AUS",
                     "AREAMOBILRAKETEN= AUS", "AREAMOBILSONDEN= AUS"});
    // Joined, not formatted, so both percent signs of level 1's "%%1 000 025" arrive in the
    // script.
    level.AddZeile(CQString("AREAMOBILSTARTPK= ") + startPunkt);
    level.AddZeile(CQString("MAXVGFAK= ") + maxVg);
    level.AddZeilen({"INFOKURZ= EIN", "GEOSPR= EIN", "GEOWOHER= EIN", "KWTWDIAGRAMM= EIN", "LANDUNG= AUS",
                     "TRAKTOR= AUS", schluss});
}

// Uses eight ids, one for the speed hint and seven for the shared ones: from 23 they run to hw30,
// from 5 to hw12.
void WeitereHinweise(CQLevelSpiel& level, int32_t nummer, int32_t ersteId) {
    BahnDialogAuf(level, "Weitere Hinweise", nummer, kBahnWeitereAb);
    BahnHinweis(level, ersteId, CQString("Die ideale Geschwindigkeit liegt zwischen 0.20% und 0.30%!"));
    BahnStandardHinweise(level, ersteId + 1);
    level.AddZeile(CQString("DIALOG()"));
}

}  // namespace

void FuelleTamerixLevel_1(CQLevelSpiel& level) {
    BahnKreisLevelKopf(level, 1, "TamerixLevel_2");
    // Must stand between the header and the task dialog, since each call appends at the end of the
    // script.
    level.AddStartDialog(level.GibWelt());

    BahnDialogAuf(level, "Aufgabe", 1, kBahnAufgabeAb);
    level.AddZeilen({
        "HINWEIS(hw00 | >> Willkommen im Tamerix-Simulator <Weite Bahn> 2019 <<)",
        "HINWEIS(hw01 | AUFGABE:)",
        "HINWEIS(hw02 |    Im <Area> befinden sich 2 Kreise. Beide Kreise m\xFCssen)",
        "HINWEIS(hw03 |    der Reihe nach (1), (2) durchflogen werden.)",
    });
    // Goes through Format, so %% comes out as a single percent sign: "~ 0.25%".
    BahnFarbHinweis(level, "HINWEIS(hw04 |    \f(%d)(Empfohlene Reisegeschwindigkeit ~ 0.25%%)\f(0))");
    // The key help without the tractor line.
    BahnTextHinweise(level, 5, 1016, 13);
    // Starts at hw18 because the 13 text lines from hw05 on end at hw17. The split literal in the
    // third hint keeps the c of the next part from joining the hex escape \xF6.
    level.AddZeilen({
        "HINWEIS(hw18 | HINWEIS:)",
        "HINWEIS(hw19 |    Ist der direkte Weg zum Ziel besser oder ein Bogen dorthin?)",
        "HINWEIS(hw20 |    Und mit welcher H\xF6" "chstgeschwindigkeit kommt man am besten an?)",
        "HINWEIS(hw21 |    Das AreaMobil darf das Spielfeld nicht verlassen!)",
        "HINWEIS(hw22 | PUNKTE: Aus ZEIT, WEG und TANK(KraftWerk+TreibWerk)!)",
        "DIALOG()",
    });
    WeitereHinweise(level, 1, 23);
    // Level 1 leaves the header section open: the play field follows.
    BahnStandardDialoge(level, "F", false);

    // The closing line carries a trailing remark after its "[]"; level 2 passes the bare "[]".
    FlugFeld(level, 1, "MAUS= AUS", "%%1 000 025", "%10",
             "[]   //> Ende der SpielFeld-Definition:");

    level.AddZeile(CQString("[OBJEKTE]"));
    // Finishing the first circle takes all three bonus circles away, so bonus points have to be
    // collected before it.
    BahnZielKreis(level, "ZIELKREIS75", "ZielKreis(1)", "%0", "<0", "%20", "%-25", "0.0", "EIN", nullptr,
                  "ZielKreis(2)", {"BonusA(250)", "BonusB(250)", "BonusC(500)"});
    // Off at the start and switched on by the end of circle (1), which keeps the order. With no
    // next circle the chain ends here.
    BahnZielKreis(level, "ZIELKREIS75", "ZielKreis(2)", "%0", "<0", "%-20", "%-25", "0.0", "AUS", nullptr, nullptr,
                  {});
    // BonusA and BonusB each remove BonusC, and BonusC removes both of them. The player gets
    // either 250 + 250 or 500 points, the same total by two routes.
    BahnBonusKreis(level, "BonusA", 250, "%0", "<0", "%6", "%10", {"BonusC(500)", "BonusA(250)"});
    BahnBonusKreis(level, "BonusB", 250, "%0", "<0", "%11", "%-2.5", {"BonusC(500)", "BonusB(250)"});
    BahnBonusKreis(level, "BonusC", 500, "%0", "<0", "%27.5", "%0", {"BonusA(250)", "BonusB(250)", "BonusC(500)"});
    level.AddZeile(CQString("[]"));
}

void FuelleTamerixLevel_2(CQLevelSpiel& level) {
    BahnKreisLevelKopf(level, 2, "TamerixLevel_3");

    BahnDialogAuf(level, "Aufgabe", 2, kBahnAufgabeAb);
    level.AddZeilen({
        "HINWEIS(hw00 | Im <Area> befinden sich 3 Kreise. (1) + (2) m\xFCssen durchflogen)",
        "HINWEIS(hw01 | werden, um dann innerhalb von (3) fast zum Stillstand zu kommen.)",
    });
    // The 500 in this text repeats the wait given to ZielKreis(3) below; the two must be changed
    // together.
    BahnFarbHinweis(level, "HINWEIS(hw02 | \f(%d)D.h. warten bis ZielKreisZeit von 500 auf 0 gefallen ist!\f(0)}.)");
    level.AddZeilen({
        "HINWEIS(hw03 | Das AreaMobil darf das Spielfeld nicht verlassen!)",
        "HINWEIS(hw04 | PUNKTE: ZEIT, WEG und TANK!)",
        "DIALOG()",
    });
    WeitereHinweise(level, 2, 5);
    // Closes the header section here, unlike level 1, before FlugFeld opens the play field.
    BahnStandardDialoge(level, "F", true);

    FlugFeld(level, 2, "MAUS=AUS", "MITTE", "%15", "[]");

    level.AddZeile(CQString("[OBJEKTE]"));
    // As in level 1, the end of the first circle removes every bonus circle and switches the
    // second on; here the second goes on to a third.
    BahnZielKreis(level, "ZIELKREIS75", "ZielKreis(1)", "%0", "<0", "%25", "%-25", "0.0", "EIN", nullptr,
                  "ZielKreis(2)", {"BonusA(100)", "BonusB(100)", "BonusC(200)"});
    BahnZielKreis(level, "ZIELKREIS100", "ZielKreis(2)", "%0", "<0", "%-25", "%-25", "0.0", "AUS", nullptr,
                  "ZielKreis(3)", {});
    // 500 frames inside in a row are 20 seconds at 25 frames a second, so a craft that crosses too
    // fast leaves before the wait is over.
    BahnZielKreis(level, "ZIELKREIS150", "ZielKreis(3)", "%0", "<0", "%0", "%25", "0.0", "AUS", "500", nullptr, {});
    // Same exclusion as in level 1 with smaller values: 100 + 100 or 200 points.
    BahnBonusKreis(level, "BonusA", 100, "%0", "<0", "%8", "%-7", {"BonusC(200)", "BonusA(100)"});
    BahnBonusKreis(level, "BonusB", 100, "%0", "<0", "%14", "%-14", {"BonusC(200)", "BonusB(100)"});
    BahnBonusKreis(level, "BonusC", 200, "%0", "<0", "%24", "%-10", {"BonusA(100)", "BonusB(100)", "BonusC(200)"});
    level.AddZeile(CQString("[]"));
}
