// Song level 9: the bear dance among right and wrong notes. Thirteen
// drifting circles, the OK circle hands the craft the tone expected next,
// nine listening circles stand below the staff.

#include <iterator>
#include <vector>

#include "editions/lieder/CQLiederLevels.h"
#include "editions/lieder/CQLiederLinien.h"
#include "editions/lieder/CQLiederRahmen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "levels/CQStartFreiraum.h"

namespace {

// Runs a melody as a hand-over between two sides: the OK circle gives the craft the expected tone
// and waits, and a circle of that tone clears it, adds the note and releases the OK circle. A
// circle of another tone costs a point and stays for another try. The lists supply the tones for
// the circles and kMelodie the order in which they are asked for, so the two must hold the same
// tones. The small listening circles take no part in this and only sound.
struct Liste {
    std::vector<const char*> noten;
    // Circle size, shared by the whole list.
    int32_t groesse;
    int32_t wiederholung;  // 0: wrong notes
    // Chooses whether the malus is given before or after the circle closes; it is given once
    // either way.
    bool malusZuerst;
};

// 4 + 4 + 1 + 4 = 13 circles. The first three lists hold A2 twice, H2 three times, C2 twice and G
// twice, exactly the nine tones of kMelodie. With one too few, the OK circle would wait for a tone
// no circle can give.
const Liste kListen[] = {
    {{"A2", "A2", "H2", "H2"}, 25, 10, false},
    {{"C2", "C2", "H2", "G"}, 25, 20, false},
    {{"G"}, 30, 40, true},
    {{"F", "D2", "E2", "F2"}, 30, 0, false},
};

// Order of the tones asked for. Its length sets the number of rounds the OK circle goes through
// before it opens.
constexpr const char* kMelodie[] = {"A2", "H2", "C2", "A2", "H2", "C2", "H2", "G", "G"};

struct Hoerer {
    const char* name;
    const char* ton;
    double schritt;  // right of the one before, in line spacings
};

// The tones repeat kMelodie in order, so playing the row from left to right gives the tune.
constexpr Hoerer kHoerer[] = {
    {"Note1(A)", "A2", 0.0},  {"Note2(H)", "H2", 1.5}, {"Note3(C)", "C2", 2.75},
    {"Note4(A)", "A2", 1.5},  {"Note5(H)", "H2", 1.5}, {"Note6(C)", "C2", 3.0},
    {"Note7(H)", "H2", 2.25}, {"Note8(G)", "G", 3.0},  {"Note9(G)", "G", 6.0},
};

// Fills up to three %s. Arguments a format does not use are ignored, so one helper serves lines
// with one, two or three names; a fourth %s would have no argument.
void Z(CQLevelSpiel& level, const char* format, const char* a, const char* b = "", const char* c = "") {
    CQString zeile;
    zeile.Format(format, a, b, c);
    level.AddZeile(zeile);
}

void MelodieKreis(CQLevelSpiel& level, const char* n, const char* ton, const Liste& liste) {
    // Gives the circle its own tone, which the comparison further on needs. It stands before the
    // wait so that it is set before the first visit.
    Z(level, "AUFGABE.ANWEISUNGANMBL= %s, %s, SETZ_TON, %s", n, n, ton);
    Z(level, "AUFGABE.WARTENAUFINNERHALB= %s, AreaMobil, 0", n);
    Z(level, "AUFGABE.SPIELNOTE= %s, %s", n, ton);
    // Compares the circle's tone with the one the craft carries. If they match, the jump passes
    // over the malus, the noise and the restart.
    Z(level, "AUFGABE.GEHZUWENN= %s, _MARKE1_, AFGB_SB_GLEICHER_TON, =, AFGB_SB_WAHR, AreaMobil", n);
    // Together with the opposite test after the AUS line this writes exactly one malus, placed by
    // the list's flag.
    if (liste.malusZuerst) Z(level, "AUFGABE.MALUS= %s, AreaMobil, 1", n);
    Z(level, "AUFGABE.ZIELKREIS= %s, %s, AUS", n, n);
    if (!liste.malusZuerst) Z(level, "AUFGABE.MALUS= %s, AreaMobil, 1", n);
    Z(level, "AUFGABE.MACHKRACH= %s, ZerstorungA1", n);
    Z(level, "AUFGABE.WARTEN= %s, 18", n);
    Z(level, "AUFGABE.ZIELKREIS= %s, %s, EIN", n, n);
    // Ends the wrong path, so the circle is open again and keeps its place in the melody. Without
    // it the tasks would run on into the right one.
    Z(level, "AUFGABE.VONVORNE= %s, %s", n, n);
    Z(level, "AUFGABE.MARKE= %s, _MARKE1_", n);
    // The craft forgets the tone at once: a second circle of that pitch
    // entered before the OK circle names the next one counts as wrong.
    Z(level, "AUFGABE.ANWEISUNGANMBL= %s, AreaMobil, SETZ_TON, -", n);
    Z(level, "AUFGABE.MACHKRACH= %s, Djjiieeeng", n);
    Z(level, "AUFGABE.BONUS= %s, AreaMobil, 2", n);
    Z(level, "AUFGABE.SPIELNOTENADD= %s, vV", n);
    CQString zeile;
    // The list's number goes into the line, so the replay differs by list: 10, 20 or 40.
    zeile.Format("AUFGABE.SPIELNOTENWIEDERADD= %s, %d", n, liste.wiederholung);
    level.AddZeile(zeile);
    // Releases the OK circle, which is waiting for this very word in its second info. It then
    // names the next tone.
    Z(level, "AUFGABE.ANWEISUNGANMBL= %s, __OK.1__, SETZ_INFO, 2, Aufgaben_Weiter", n);
    Z(level, "AUFGABE.ZIELKREIS= %s, %s, AUS", n, n);
    Z(level, "AUFGABE.WARTEN= %s, 9", n);
    Z(level, "AUFGABE.ZIELKREIS= %s, %s, FERTIG", n, n);
    Z(level, "AUFGABE.WARTEN= %s, 9", n);
    Z(level, "AUFGABE.EXODUSION= %s, %s", n, n);
}

// No comparison and no mark, so each visit costs a point, even if the tones should match. The list
// ends in a restart and the circle never removes itself.
void FalscherKreis(CQLevelSpiel& level, const char* n, const char* ton) {
    Z(level, "AUFGABE.ANWEISUNGANMBL= %s, %s, SETZ_TON, %s", n, n, ton);
    Z(level, "AUFGABE.WARTENAUFINNERHALB= %s, AreaMobil, 0", n);
    Z(level, "AUFGABE.SPIELNOTE= %s, %s", n, ton);
    Z(level, "AUFGABE.MALUS= %s, AreaMobil, 1", n);
    Z(level, "AUFGABE.MACHKRACH= %s, ZerstorungA1", n);
    Z(level, "AUFGABE.ZIELKREIS= %s, %s, AUS", n, n);
    Z(level, "AUFGABE.WARTEN= %s, 18", n);
    Z(level, "AUFGABE.ZIELKREIS= %s, %s, EIN", n, n);
    Z(level, "AUFGABE.VONVORNE= %s, %s", n, n);
}

}  // namespace

void FuelleTamerixLevel_KK9(CQLevelSpiel& level) {
    const LiederFenster f = LiederFensterVon(level);
    // Width and height are divisors below, so a window without size counts as 1. The centre keeps
    // using the raw width and becomes 0 then.
    const double w = f.Breite > 0.0 ? f.Breite : 1.0;
    const double h = f.Hoehe > 0.0 ? f.Hoehe : 1.0;
    const double cx = f.Breite / 2.0;
    const double s = f.Abstand;
    // Through the visible field height; it cancels out to -28.5.
    const double feld = 960.0 / w > 600.0 / h ? 960.0 * h / w : 600.0;
    // Turns a height of five line spacings plus the offset into percent from the middle. The same
    // value serves the start text and the row of listening circles, which keeps the two level.
    const double zeile = 50.0 - 100.0 * (feld - (5.0 * s + f.Versatz) * feld / h) / feld;
    CQString start;
    // Four percent signs leave two after Format, so -28.5 gives %%1 -40 -28.50, the same form as a
    // start text written as a plain literal.
    start.Format("%%%%1 -40 %0.2f", zeile);
    const bool mitNoten = LiederBisObjekte(level, 9, {
        "HINWEIS(hw03 |  )",
        "HINWEIS(hw04 | Soviele Noten auf einmal? Ja, Noten sind wie Buchstaben, und von)",
        "HINWEIS(hw05 | beiden Sorten gibt es immer so viele wie man gerade braucht.)",
        "HINWEIS(hw06 | Achte auf die kleinen Notenkreise unter der Notenlinie.)",
        "HINWEIS(hw07 | Gleiche Farbe = gleiche Note!)",
        "HINWEIS(hw08 | Und nun an die Arbeit .. Note f\xFCr Note .. gibt den B\xE4rentanz.)",
        "HINWEIS(hw09 |  )",
        "HINWEIS(hw10 | Jede richtige Note gibt 2 Bonuspunkte, jede falsche einen Malus!)",
        "HINWEIS(hw11 | Viel Spa\xDF!)",
    }, start.CStr());
    if (mitNoten) {
        CQTamerixWelt* welt = level.GibWelt();
        CQZufall* ring = welt ? welt->HolZufall() : nullptr;
        // 13 is the number of tones in kListen. It has to grow with the lists, as orte[i] is read
        // unchecked.
        const std::vector<LiederOrt> orte = LiederOrte(ring, 13, CQStartFreiraum::VonLevel(level, kLiederKreisRadius));
        std::vector<CQString> namen;
        for (const Liste& liste : kListen) {
            for (const char* ton : liste.noten) {
                const size_t i = namen.size();
                CQString name;
                // Numbers start at 0 and only the first letter goes into the brackets: the first
                // A2 becomes NoteF0(A), the second NoteF1(A).
                name.Format("NoteF%d(%s)", static_cast<int32_t>(i), CQString(ton).Left(1).CStr());
                namen.push_back(name);
                // Speed is drawn before heading; swapping the two would change the course of every
                // circle for the same ring.
                const double tempo = ring ? ring->Wert(0.05, 0.15) : 0.05;
                const int32_t richtung = ring ? ring->Ganz(0, 360) : 0;
                LiederBewegterKreis(level, liste.groesse, name.CStr(), tempo, richtung, orte[i].X, orte[i].Y);
                // A replay number of 0 marks a list of wrong tones.
                if (liste.wiederholung > 0) MelodieKreis(level, name.CStr(), ton, liste);
                else FalscherKreis(level, name.CStr(), ton);
            }
        }
        level.AddZeile(CQString("MOBIL.ZIELKREIS100= 0, __OK.1__, %0, <0, %-35, %-35, 0.0, AUS"));
        // One round per tone: name it, reset the own info, wait. The reset matters, because the
        // word left by the round before would otherwise let the next wait pass at once. The rounds
        // run while the circle is still closed.
        for (const char* ton : kMelodie) {
            Z(level, "AUFGABE.ANWEISUNGANMBL= __OK.1__, AreaMobil, SETZ_TON, %s", ton);
            level.AddZeilen({"AUFGABE.ANWEISUNGANMBL= __OK.1__, __OK.1__, SETZ_INFO, 2, Aufgaben_Stopp",
                             "AUFGABE.WARTENAUFINFO2= __OK.1__, __OK.1__, Aufgaben_Weiter"});
        }
        // Reached only after the ninth release, so the circle opens when the melody is complete.
        level.AddZeile(CQString("AUFGABE.ZIELKREIS= __OK.1__, __OK.1__, EIN"));
        // The right circles have taken themselves out by now or are about to; the four wrong ones
        // leave the field only through this sweep.
        for (const CQString& name : namen) level.AddZeile("AUFGABE.EXODUSION= __OK.1__, " + name);
        level.AddZeilen({
            "AUFGABE.WARTENAUFINNERHALB= __OK.1__, AreaMobil, 0",
            "AUFGABE.MACHKRACH= __OK.1__, Djjiieeeng",
            "AUFGABE.ZIELKREIS= __OK.1__, BonusA(2), EIN",
            "AUFGABE.ZIELKREIS= __OK.1__, __ZIEL.1__, EIN",
            "AUFGABE.ZIELKREIS= __OK.1__, __OK.1__, AUS",
            "AUFGABE.ZIELKREIS= __OK.1__, __OK.1__, FERTIG",
        });
        LiederBonusKreis(level, 50, "BonusA(2)", 0, 37, 2);
        level.AddZeilen({
            "MOBIL.ZIELKREIS100= 0, __ZIEL.1__, %0, <0, %35, %35, 0.0, AUS",
            "AUFGABE.WARTENAUFINNERHALB= __ZIEL.1__, AreaMobil, 0",
            "AUFGABE.MACHKRACH= __ZIEL.1__, Djjiieeeng",
            "AUFGABE.LEVELFERTIG= __ZIEL.1__, 1",
            "AUFGABE.ZIELKREIS= __ZIEL.1__, __ZIEL.1__, AUS",
            "AUFGABE.ZIELKREIS= __ZIEL.1__, __ZIEL.1__, FERTIG",
        });
        // The row begins 11 spacings left of the centre. The steps add up to 21.5, so the last
        // circle stands 10.5 to the right.
        double x = cx - 11.0 * s;
        for (const Hoerer& hoerer : kHoerer) {
            // Steps accumulate, so a changed step moves every circle after it as well.
            x += hoerer.schritt * s;
            CQString kreis;
            // Converts pixels to percent from the middle: x = w / 2 gives 0. The %%%0.2f puts a
            // single percent sign before the number.
            kreis.Format("MOBIL.ZIELKREIS10= 0, %s, %%0, <0, %%%0.2f, %%%0.2f, 0.0, EIN", hoerer.name,
                         100.0 * x / w - 50.0, zeile);
            level.AddZeile(kreis);
            const char* n = hoerer.name;
            // Sounds, closes for a pause of 18 and starts over. It gives no malus and leaves the
            // craft's tone alone, so listening has no effect on the melody.
            Z(level, "AUFGABE.WARTENAUFINNERHALB= %s, AreaMobil, 0", n);
            Z(level, "AUFGABE.SPIELNOTE= %s, %s", n, hoerer.ton);
            Z(level, "AUFGABE.ZIELKREIS= %s, %s, AUS", n, n);
            Z(level, "AUFGABE.WARTEN= %s, 18", n);
            Z(level, "AUFGABE.ZIELKREIS= %s, %s, EIN", n, n);
            Z(level, "AUFGABE.VONVORNE= %s, %s", n, n);
        }
        // Nine tones in the order of kMelodie; a change there has to be made here and in kHoerer
        // too.
        LiederStaff(level, "!8$A2: !8$H2: !4C2: !8$A2: !8$H2: !4C2: !4H2: !4G: !2G:", 20);
    }
    LiederRuestung(level, 24000);
}
