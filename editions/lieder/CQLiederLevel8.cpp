// Song level 8: the round dance built note by note, six circles in the
// melody's order.

#include <iterator>

#include "editions/lieder/CQLiederLevels.h"
#include "editions/lieder/CQLiederRahmen.h"
#include "editions/lieder/CQLiederLinien.h"

namespace {

// Chains six circles so that only one tone is open at a time: each plays, adds its tone and opens
// the next, and the last opens the OK circle. The OK circle in turn opens the bonus and goal
// circles. The chain is made from table order alone, so reordering the entries changes the melody
// and the route together. The staff text is separate and has to be kept in step by hand.
struct Kreis {
    const char* name;
    const char* ton;
    int32_t x;
    int32_t y;
};

// G G A2 A2 G E, the same sequence as in the staff text further down. Repeated tones need their
// own number in the name, since the chain opens circles by name.
constexpr Kreis kKreise[] = {
    {"Note1(G)", "G", 10, 0},     {"Note2(G)", "G", -10, 0},   {"Note3(A2)", "A2", 0, 10},
    {"Note4(A2)", "A2", 0, -10},  {"Note5(G)", "G", -20, -20}, {"Note6(E)", "E", 20, 20},
};

}  // namespace

void FuelleTamerixLevel_KK8(CQLevelSpiel& level) {
    // The result is dropped on purpose of the unguarded block below; the call is still needed, as
    // it writes the head of the level.
    LiederBisObjekte(level, 8, {
        "HINWEIS(hw03 |  )",
        "HINWEIS(hw04 | Ring-el, Ring-el, Rei-he ..)",
        "HINWEIS(hw05 |  )",
        "HINWEIS(hw06 | Note f\xFCr Note wird der Anfang des Liedes)",
        "HINWEIS(hw07 | zusammengebaut!)",
        "HINWEIS(hw08 |  )",
        "HINWEIS(hw09 | Und wieder mal der Hinweis: Fliege nicht zu schnell!)",
        "HINWEIS(hw10 |  )",
        "HINWEIS(hw11 | Viel Spa\xDF!)",
    }, "MI");
    // No note-player guard: the block stands in every case.
    level.AddZeilen({
        "MOBIL.ZIELKREIS100= 0, __OK.1__, %0, <0, %-35, %-15, 0.0, AUS",
        "AUFGABE.WARTENAUFINNERHALB= __OK.1__, AreaMobil, 0",
        "AUFGABE.MACHKRACH= __OK.1__, Djjiieeeng",
        "AUFGABE.ZIELKREIS= __OK.1__, BonusA(1), EIN",
        "AUFGABE.ZIELKREIS= __OK.1__, __ZIEL.1__, EIN",
        "AUFGABE.ZIELKREIS= __OK.1__, __OK.1__, AUS",
        "AUFGABE.ZIELKREIS= __OK.1__, __OK.1__, FERTIG",
    });
    // Named as in the OK circle's task that opens it.
    LiederBonusKreis(level, 50, "BonusA(1)", 0, 35, 1);
    level.AddZeilen({
        "MOBIL.ZIELKREIS100= 0, __ZIEL.1__, %0, <0, %35, %15, 0.0, AUS",
        "AUFGABE.WARTENAUFINNERHALB= __ZIEL.1__, AreaMobil, 0",
        "AUFGABE.MACHKRACH= __ZIEL.1__, Djjiieeeng",
        "AUFGABE.LEVELFERTIG= __ZIEL.1__, 1",
        "AUFGABE.ZIELKREIS= __ZIEL.1__, __ZIEL.1__, AUS",
        "AUFGABE.ZIELKREIS= __ZIEL.1__, __ZIEL.1__, FERTIG",
    });
    const size_t anzahl = std::size(kKreise);
    for (size_t k = 0; k < anzahl; ++k) {
        const Kreis& kreis = kKreise[k];
        const CQString n(kreis.name);
        const CQString ton(kreis.ton);
        // Only the first circle starts open. The others wait closed until their predecessor names
        // them.
        LiederRuhenderKreis(level, 30, kreis.name, kreis.x, kreis.y, k == 0);
        level.AddZeile("AUFGABE.WARTENAUFINNERHALB= " + n + ", AreaMobil, 0");
        level.AddZeile("AUFGABE.SPIELNOTE= " + n + ", " + ton);
        // Closed as soon as it has sounded, before the pause of 25, so the next circle opens only
        // after this one is off.
        level.AddZeile("AUFGABE.ZIELKREIS= " + n + ", " + n + ", AUS");
        level.AddZeile("AUFGABE.WARTEN= " + n + ", 25");
        level.AddZeile("AUFGABE.SPIELNOTENAKTIVIERUNG= " + n + ", " + ton);
        // For k = 5, k + 1 equals 6, the number of entries. The flag also keeps kKreise[k + 1]
        // from being read past the end, since the conditional evaluates only the branch it takes.
        const bool letzter = k + 1 == anzahl;
        // Note1(G) opens Note2(G) and so on; Note6(E) has no successor and opens __OK.1__.
        level.AddZeile("AUFGABE.ZIELKREIS= " + n + ", " + (letzter ? "__OK.1__" : kKreise[k + 1].name) + ", EIN");
        if (letzter) {
            // Only the last circle starts the replay, when the six tones are together.
            level.AddZeile("AUFGABE.SPIELNOTENWIEDER= " + n + ", 0");
            level.AddZeile("AUFGABE.WARTEN= " + n + ", 25");
            // The joined text is a temporary that lives until the call returns, so the pointer is
            // valid only during the call.
            LiederStaffZeile(level, (n + ", 150, X").CStr());
        }
        // Comes after the staff line of the last circle, because it takes away the circle whose
        // tasks these are.
        level.AddZeile("AUFGABE.EXODUSION= " + n + ", " + n);
    }
    LiederStaff(level, "?4G: !4G: !4A2: !4A2: !2G: !2E", 125);
    // This pause belongs to the craft, not to a circle, so the staff line after it does not depend
    // on a circle being entered.
    level.AddZeile(CQString("AUFGABE.WARTEN= AreaMobil, 5"));
    LiederStaffZeile(level, "AreaMobil, 250, X");
    LiederRuestung(level, 24000);
}
