// Levels 3 to 5: target circles that move, still without gravity. In level
// 3 two drifting circles are flown through in any order, in level 4 the
// craft stays a while inside each of three, in level 5 four circles are
// taken in order and the craft rides along with the last, moving one.

#include "base/CQString.h"
#include "editions/bahn/CQBahnBloecke.h"
#include "editions/bahn/CQBahnLevels.h"
#include "levels/CQLevelSpiel.h"

namespace {

// A format with the hint number as its one argument: 3 gives hw03.
constexpr const char* kNichtVerlassen = "HINWEIS(hw%02d | Das AreaMobil darf das Spielfeld nicht verlassen!)";

// The play field of levels 3 and 4 after its first lines; level 4 writes
// no radar line.
void DriftFeld(CQLevelSpiel& level, int32_t nummer, bool mitRadar, const char* maxVg) {
    // Opens the section with the play limit line; the "[]" at the end of this function closes it,
    // so callers can go straight on to "[OBJEKTE]".
    BahnFeldAnfang(level, nummer, true);
    level.AddZeile(CQString("MAUS= AUS"));
    if (mitRadar) level.AddZeile(CQString("RADAR= AUS"));
    level.AddZeilen({"AREAMOBIL= EIN", "AREAMOBILTYP= AREAMOBIL", "AREAMOBILRAKETEN= AUS", "AREAMOBILSONDEN= AUS",
                     "AREAMOBILSTARTPK= MITTE"});
    // Joined rather than formatted, so the percent sign in a value such as "%17.5" reaches the
    // script unchanged.
    level.AddZeile(CQString("MAXVGFAK= ") + maxVg);
    level.AddZeilen({"INFOKURZ= EIN", "GEOSPR= EIN", "GEOWOHER= EIN", "LANDUNG= AUS", "TRAKTOR= AUS", "[]"});
}

// The number comes from the caller because hint ids run on within each level: 3 in levels 3 and 5,
// 4 in level 4.
void NichtVerlassen(CQLevelSpiel& level, int32_t id) {
    CQString zeile;
    zeile.Format(kNichtVerlassen, id);
    level.AddZeile(zeile);
}

}  // namespace

void FuelleTamerixLevel_3(CQLevelSpiel& level) {
    BahnKreisLevelKopf(level, 3, "TamerixLevel_4");
    // Opens the dialog; the "DIALOG()" after the last hint closes it, and all hint lines must
    // stand between the two.
    BahnDialogAuf(level, "Aufgabe", 3, kBahnAufgabeAb);
    level.AddZeile(CQString("HINWEIS(hw00 | Zwei Kreise bewegen sich mit)"));
    // The %d receives the highlight colour, giving \f(217) before the word; \f(0) ends the
    // highlight.
    BahnFarbHinweis(level, "HINWEIS(hw01 | \f(%d)unterschiedlichen\f(0) Geschwindigkeiten.)");
    level.AddZeile(CQString("HINWEIS(hw02 | Das <AreaMobil> muss beide Kreise 'durchreisen'.)"));
    NichtVerlassen(level, 3);
    level.AddZeilen({"HINWEIS(hw04 | PUNKTE: ZEIT, WEG, TANK!)", "DIALOG()"});
    // Goes on after hw04: the seven shared hints become hw05 to hw11.
    BahnWeitereStandardHinweise(level, 3, 5);
    // The true closes the header section, which has to happen before DriftFeld opens the next one.
    BahnStandardDialoge(level, "F", true);

    DriftFeld(level, 3, true, "%17.5");

    level.AddZeile(CQString("[OBJEKTE]"));
    // Both on from the start and not chained: either may come first, and
    // the bonus goes with the first.
    BahnZielKreis(level, "ZIELKREIS75", "ZielKreis(1)", "%0.75", "<0.3", "%25", "%-20", "0.0", "EIN", nullptr,
                  nullptr, {"Bonus(500)"});
    // No wait time and no next circle, as with circle (1). The name to remove must be spelt as
    // BahnBonusKreis builds it, points included.
    BahnZielKreis(level, "ZIELKREIS75", "ZielKreis(2)", "%0.35", "<89.7", "%-25", "%-25", "0.0", "EIN", nullptr,
                  nullptr, {"Bonus(500)"});
    // "Bonus" and 500 make the name "Bonus(500)". It lists itself too, so the circle also goes
    // once its points are taken.
    BahnBonusKreis(level, "Bonus", 500, "%0", "<0", "%-12", "%-6", {"Bonus(500)"});
    level.AddZeile(CQString("[]"));
}

void FuelleTamerixLevel_4(CQLevelSpiel& level) {
    BahnKreisLevelKopf(level, 4, "TamerixLevel_5");
    BahnDialogAuf(level, "Aufgabe", 4, kBahnAufgabeAb);
    level.AddZeile(
        CQString("HINWEIS(hw00 | Drei Kreise bewegen sich mit unterschiedlicher aber konstanter Geschwindigkeit.)"));
    BahnFarbHinweis(level, "HINWEIS(hw01 | Das <AreaMobil> muss sich f\xFCr \f(%d)einige Zeit\f(0)) innerhalb)");
    level.AddZeilen({"HINWEIS(hw02 | eines jeden Kreises befinden.)",
                     "HINWEIS(hw03 | (D.h. warten bis ZielKreisZeit = 0))"});
    // The four hints before it use hw00 to hw03. This one takes hw04, and the further hints start
    // at 6 after hw05.
    NichtVerlassen(level, 4);
    level.AddZeilen({"HINWEIS(hw05 | PUNKTE: ZEIT, WEG und TANK!)", "DIALOG()"});
    BahnWeitereStandardHinweise(level, 4, 6);
    BahnStandardDialoge(level, "F", true);

    DriftFeld(level, 4, false, "%20");

    level.AddZeile(CQString("[OBJEKTE]"));
    // Each circle goes once its time inside has run out; the two bonus
    // circles exclude each other.
    BahnZielKreis(level, "ZIELKREIS75", "ZielKreis(1)", "%0.15", "<167", "%36", "%-25", "0.0", "EIN", "120", nullptr,
                  {"ZielKreis(1)"});
    // Waits are in frames, 25 a second by the play time of 22500 for 15 minutes: 120, 90 and 60
    // come to 4.8, 3.6 and 2.4 seconds. Finishing this circle also takes BonusA away, and circle
    // (3) does the same to BonusB, while circle (1) removes nothing but itself.
    BahnZielKreis(level, "ZIELKREIS75", "ZielKreis(2)", "%0.50", "<19", "%-32", "%-35", "0.0", "EIN", "90", nullptr,
                  {"BonusA(200)", "ZielKreis(2)"});
    BahnZielKreis(level, "ZIELKREIS100", "ZielKreis(3)", "%0.25", "<333", "%-36", "%25", "0.0", "EIN", "60", nullptr,
                  {"BonusB(200)", "ZielKreis(3)"});
    // Each of the two lists names both circles, so taking either one removes the pair.
    BahnBonusKreis(level, "BonusA", 200, "%0", "<0", "%12", "%-8", {"BonusA(200)", "BonusB(200)"});
    BahnBonusKreis(level, "BonusB", 200, "%0", "<0", "%0", "%-6", {"BonusB(200)", "BonusA(200)"});
    level.AddZeile(CQString("[]"));
}

void FuelleTamerixLevel_5(CQLevelSpiel& level) {
    BahnKreisLevelKopf(level, 5, "TamerixLevel_6");
    BahnDialogAuf(level, "Aufgabe", 5, kBahnAufgabeAb);
    BahnFarbHinweis(level, "HINWEIS(hw00 | Alle Kreise \f(%d)der Reihe nach\f(0) (1, 2, 3, 4) durchreisen.)");
    level.AddZeilen({"HINWEIS(hw01 | Im letzten Kreis (4) muss dass <AreaMobil> seine Geschwindigkeit)",
                     "HINWEIS(hw02 | angleichen { d.h. im Kreis verbleiben bis ZielKreisZeit = 0 }.)"});
    // Number 3 here, since only hw00 to hw02 come before it; the further hints again start at 6.
    NichtVerlassen(level, 3);
    level.AddZeilen({"HINWEIS(hw04 | Dies ist der letzte Level, in dem das AreaMobil allein unterwegs ist.)",
                     "HINWEIS(hw05 | PUNKTE: ZEIT, WEG und TANK)", "DIALOG()"});
    BahnWeitereStandardHinweise(level, 5, 6);
    BahnStandardDialoge(level, "F", true);

    // Written out instead of using DriftFeld, which would add the play limit and the craft's type
    // line and has no KWTWDIAGRAMM line.
    BahnFeldAnfang(level, 5, false);
    level.AddZeilen({"MAUS= AUS", "AREAMOBIL= EIN", "AREAMOBILRAKETEN= AUS", "AREAMOBILSONDEN= AUS",
                     "AREAMOBILSTARTPK= MITTE", "MAXVGFAK= %22.5", "INFOKURZ= EIN", "GEOSPR= EIN", "GEOWOHER= EIN",
                     "KWTWDIAGRAMM= EIN", "LANDUNG= AUS", "TRAKTOR= AUS", "[]"});

    level.AddZeile(CQString("[OBJEKTE]"));
    // A chain 1, 2, 3, 4; the last moves and holds the craft 200 frames.
    BahnZielKreis(level, "ZIELKREIS30", "ZielKreis(1)", "0", "<0", "%-5", "%10", "0.0", "EIN", "0", "ZielKreis(2)",
                  {});
    // The points are part of the name, so a change of the value must also be made in the removal
    // list of ZielKreis(4).
    BahnBonusKreis(level, "BonusA", 200, "0", "<0", "%-10", "%0", {"BonusA(200)"});
    // Starts switched off; the end of circle (1) names it as the next one and switches it on. A
    // name that does not match would break the chain here.
    BahnZielKreis(level, "ZIELKREIS30", "ZielKreis(2)", "0", "<0", "%5", "%-25", "0.0", "AUS", "0", "ZielKreis(3)",
                  {});
    BahnBonusKreis(level, "BonusB", 400, "0", "<0", "%25", "%0", {"BonusB(400)"});
    // Wait "0" writes an explicit 0 into the task line, where a null pointer would leave the value
    // out. The first three circles remove nothing, so passing them leaves the bonus circles
    // standing.
    BahnZielKreis(level, "ZIELKREIS30", "ZielKreis(3)", "0", "<180", "%5", "%30", "0.0", "AUS", "0", "ZielKreis(4)",
                  {});
    BahnBonusKreis(level, "BonusC", 600, "0", "<0", "%-30", "%20", {"BonusC(600)"});
    // 200 frames are 8 seconds at 25 a second. Its end removes the three bonus circles, so their
    // 200, 400 and 600 points can be had only until then. No next circle: the chain ends here.
    BahnZielKreis(level, "ZIELKREIS75", "ZielKreis(4)", "%0.25", "<270", "%-24.5", "%41.5", "0.0", "AUS", "200",
                  nullptr, {"BonusC(600)", "BonusB(400)", "BonusA(200)"});
    level.AddZeile(CQString("[]"));
}
