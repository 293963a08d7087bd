// Song level 10: the riddle of the door planets. Each note circle is heard,
// the activation circle moves the melody on and switches it on again, and
// the second visit removes its door planet.

#include "editions/lieder/CQLiederLevels.h"
#include "editions/lieder/CQLiederRahmen.h"
#include "editions/lieder/CQLiederLinien.h"

namespace {

struct Kreis {
    // Object name, repeated in every task line of the circle. The letter in brackets is not parsed
    // here, the tone comes from ton.
    const char* name;
    // Tone text handed to SPIELNOTE. A tone may occur twice (E, F and D do), so only the name
    // tells two circles apart.
    const char* ton;
    // The circles step down a diagonal, x rising by 8 and y falling by 7 each time: -28, 29 is
    // followed by -20, 22.
    int32_t x;
    int32_t y;
    const char* tuer;  // the door planet it removes
};

// Table order is melody order. The first seven door planets stand midway between their circle and
// the next: Note1 at -28, 29 and Note2 at -20, 22 have aaG.P01G-aa between them at -24, 25.5.
// Moving a circle therefore means moving its planet as well.
constexpr Kreis kKreise[] = {
    {"Note1(G)", "G", -28, 29, "aaG.P01G-aa"}, {"Note2(F)", "F", -20, 22, "aaF.P02F-aa"},
    {"Note3(E)", "E", -12, 15, "aaE.P03E-aa"}, {"Note4(D)", "D", -4, 8, "aaD.P04D-aa"},
    {"Note5(E)", "E", 4, 1, "aaE.P05E-aa"},    {"Note6(F)", "F", 12, -6, "aaF.P06F-aa"},
    {"Note7(D)", "D", 20, -13, "aaD.P07D-aa"}, {"Note8(C)", "C", 28, -20, "aaD.P14F-aa"},
};

// The lane's planets; the blanks after the commas align the columns.
constexpr const char* kPlaneten[] = {
    "PLANET.(10, 15000.0)=    aaG.P01G-aa, %0.0, <0, %-24,  %25.5, 0, 0, %0",
    "PLANET.(10, 15000.0)=    aaF.P02F-aa, %0.0, <0, %-16,  %18.5, 0, 0, %0",
    "PLANET.(10, 15000.0)=    aaE.P03E-aa, %0.0, <0, %-8,   %11.5, 0, 0, %0",
    "PLANET.(10, 15000.0)=    aaD.P04D-aa, %0.0, <0, %0,    %4.5,  0, 0, %0",
    "PLANET.(10, 15000.0)=    aaE.P05E-aa, %0.0, <0, %8,    %-2.5, 0, 0, %0",
    "PLANET.(10, 15000.0)=    aaF.P06F-aa, %0.0, <0, %16,   %-9.5, 0, 0, %0",
    "PLANET.(10, 15000.0)=    aaD.P07D-aa, %0.0, <0, %24,   %-16.5, 0, 0, %0",
    "PLANET.(10, 15000.0)=    aaC.P08C-aa, %0.0, <0, %32,   %-23.5, 0, 0, %0",
    "PLANET.(10, 15000.0)=    aaA.P09G-aa, %0.0, <0, %-24,  %35.5, 0, 0, %0",
    "PLANET.(10, 15000.0)=   aaBb.P10F-aa, %0.0, <0, %-16,  %28.5, 0, 0, %0",
    "PLANET.(10, 15000.0)=    aaB.P11E-aa, %0.0, <0, %-8,   %21.5, 0, 0, %0",
    "PLANET.(10, 15000.0)=    aaC.P12D-aa, %0.0, <0, %0,    %14.5, 0, 0, %0",
    "PLANET.(10, 15000.0)=  aaCis.P13E-aa, %0.0, <0, %8,    %7.5,  0, 0, %0",
    "PLANET.(10, 15000.0)=    aaD.P14F-aa, %0.0, <0, %16,   %0.5,  0, 0, %0",
    "PLANET.(10, 15000.0)=  aaDis.P15D-aa, %0.0, <0, %24,   %-7.5, 0, 0, %0",
    "PLANET.(10, 15000.0)=    aaE.P16C-aa, %0.0, <0, %32,   %-14.5, 0, 0, %0",
    "PLANET.(10, 15000.0)= aaCis2.P17G-aa, %0.0, <0, %-24,  %15.5, 0, 0, %0",
    "PLANET.(10, 15000.0)=   aaD2.P18F-aa, %0.0, <0, %-16,  %8.5,  0, 0, %0",
    "PLANET.(10, 15000.0)= aaDis2.P19E-aa, %0.0, <0, %-8,   %1.5,  0, 0, %0",
    "PLANET.(10, 15000.0)=   aaE2.P20D-aa, %0.0, <0, %0,    %-5.5, 0, 0, %0",
    "PLANET.(10, 15000.0)=   aaF2.P21E-aa, %0.0, <0, %8,    %-12.5, 0, 0, %0",
    "PLANET.(10, 15000.0)= aaFis2.P22F-aa, %0.0, <0, %16,   %-19.5, 0, 0, %0",
    "PLANET.(10, 15000.0)=   aaG2.P23D-aa, %0.0, <0, %24,   %-26.5, 0, 0, %0",
    "PLANET.(10, 15000.0)= aaGis2.P24C-aa, %0.0, <0, %32,   %-33.5, 0, 0, %0",
    "PLANET.(20, 15000.0)=    aaF.P25G-aa, %0.0, <0, %-28,  %39,   0, 0, %0",
    "PLANET.(20, 15000.0)=  aaFis.P26F-aa, %0.0, <0, %-20,  %32,   0, 0, %0",
    "PLANET.(20, 15000.0)=    aaG.P27E-aa, %0.0, <0, %-12,  %25,   0, 0, %0",
    "PLANET.(20, 15000.0)=  aaGis.P28D-aa, %0.0, <0, %-4,   %18,   0, 0, %0",
    "PLANET.(20, 15000.0)=   aaA2.P29E-aa, %0.0, <0, %4,    %11,   0, 0, %0",
    "PLANET.(20, 15000.0)=  aaBb2.P30F-aa, %0.0, <0, %12,   %4,    0, 0, %0",
    "PLANET.(20, 15000.0)=   aaB2.P31D-aa, %0.0, <0, %20,   %-3,   0, 0, %0",
    "PLANET.(20, 15000.0)=   aaC2.P32C-aa, %0.0, <0, %28,   %-10,  0, 0, %0",
    "PLANET.(20, 15000.0)=   aaA3.P33G-aa, %0.0, <0, %-28,  %19,   0, 0, %0",
    "PLANET.(20, 15000.0)=  aaBb3.P34F-aa, %0.0, <0, %-20,  %12,   0, 0, %0",
    "PLANET.(20, 15000.0)=   aaB3.P35E-aa, %0.0, <0, %-12,  %5,    0, 0, %0",
    "PLANET.(20, 15000.0)=   aaC3.P36D-aa, %0.0, <0, %-4,   %-2,   0, 0, %0",
    "PLANET.(20, 15000.0)= aaCis3.P37E-aa, %0.0, <0, %4,    %-9,   0, 0, %0",
    "PLANET.(20, 15000.0)=   aaD3.P38F-aa, %0.0, <0, %12,   %-16,  0, 0, %0",
    "PLANET.(20, 15000.0)= aaDis3.P39D-aa, %0.0, <0, %20,   %-23,  0, 0, %0",
    "PLANET.(20, 15000.0)=   aaE3.P40C-aa, %0.0, <0, %28,   %-30,  0, 0, %0",
    "PLANET.(20, 15000.0)=   aaF3.P41C-aa, %0.0, <0, %35.5, %-19,  0, 0, %0",
    "PLANET.(80, 15000.0)=   aaC2.P42C-aa, %0.0, <0, %42,   %-41,  0, 0, %0.02",
    "PLANET.(80, 15000.0)=   aaE2.P43E-aa, %0.0, <0, %-39.5, %45,  0, 0, %-0.02",
};

}  // namespace

void FuelleTamerixLevel_KK10(CQLevelSpiel& level) {
    const bool mitNoten = LiederBisObjekte(level, 10, {
        "HINWEIS(hw03 |  )",
        "HINWEIS(hw04 | Summ, Summ, Summ, AreaMobil flieg herum!)",
        "HINWEIS(hw05 |  )",
        "HINWEIS(hw06 | L\xF6se das R\xE4tsel, wie Du an die einzelnen Noten kommst)",
        "HINWEIS(hw07 | und schon erklingt das Summ-Summ-Summ-Lied.)",
        "HINWEIS(hw08 |  )",
        "HINWEIS(hw09 | Das schaffst Du schon.)",
        "HINWEIS(hw10 |  )",
        "HINWEIS(hw11 | Viel Spa\xDF!)",
    }, "%%1 -40 0");
    // Without notes the level keeps only its head and the closing LiederRuestung call; circles,
    // planets and staff all depend on the note player.
    if (mitNoten) {
        for (const Kreis& kreis : kKreise) {
            const CQString n(kreis.name);
            // The last argument true leaves the circle open from the start. What holds the player
            // back is the planets, not a closed circle.
            LiederRuhenderKreis(level, 25, kreis.name, kreis.x, kreis.y, true);
            // First visit: wait for the craft, sound the tone, close. The pause of 25 comes before
            // __NOTE.1__ is told anything, so the single tone is heard on its own.
            level.AddZeile("AUFGABE.WARTENAUFINNERHALB= " + n + ", AreaMobil, 0");
            level.AddZeile("AUFGABE.SPIELNOTE= " + n + ", " + kreis.ton);
            level.AddZeile("AUFGABE.ZIELKREIS= " + n + ", " + n + ", AUS");
            level.AddZeile("AUFGABE.WARTEN= " + n + ", 25");
            // The name has to be stored before __NOTE.1__ opens, because that circle reads it to
            // decide whom to switch on again. After Note3(E) the slot holds Note3(E), replacing
            // the name left by the circle visited before.
            level.AddZeile("AUFGABE.ANWEISUNGANMBL= " + n + ", __NOTE.1__, SETZ_INFO, 2, " + n);
            level.AddZeile("AUFGABE.ZIELKREIS= " + n + ", __NOTE.1__, EIN");
            level.AddZeile("AUFGABE.ZIELKREIS= " + n + ", " + n + ", AUS");
            // Second wait in the same task list. It can be met only once __NOTE.1__ has opened
            // this circle again, so the planet stays until the player has been to the activation
            // circle and back.
            level.AddZeile("AUFGABE.WARTENAUFINNERHALB= " + n + ", AreaMobil, 0");
            // Compares addresses, which works because the loop variable is a reference into
            // kKreise; a copy would never match. Index 7 is the last of eight entries, so it has
            // to move along when the table grows or shrinks.
            if (&kreis == &kKreise[7]) level.AddZeile("AUFGABE.ZIELKREIS= " + n + ", __OK.1__, EIN");
            // Removes the planet, not the circle. The circle stays in the field and is merely
            // closed and finished by the step after this.
            level.AddZeile("AUFGABE.EXODUSION= " + n + ", " + kreis.tuer);
            level.AddZeile("AUFGABE.ZIELKREIS= " + n + ", " + n + ", FERTIG");
        }
        // These texts do not pass through Format, so their percent signs are written once. In a
        // formatted line the same sign has to be doubled.
        for (const char* planet : kPlaneten) level.AddZeile(CQString(planet));
        // __NOTE.1__ serves all eight circles: it ends in VONVORNE and waits for the craft again,
        // whereas __OK.1__ runs through once. Both start closed. __NOTE.1__ opens the stored
        // circle before closing itself, and __OK.1__ takes it out of the field once the melody is
        // complete.
        level.AddZeilen({
            "MOBIL.ZIELKREIS50= 0, __NOTE.1__, %0, <0, %-20, %-15, 0.0, AUS",
            "AUFGABE.WARTENAUFINNERHALB= __NOTE.1__, AreaMobil, 0",
            "AUFGABE.SPIELNOTENAKTIVIERUNG= __NOTE.1__, vV",
            "AUFGABE.SPIELNOTENWIEDERADD= __NOTE.1__, 20",
            "AUFGABE.ZIELKREIS_IN_INFO2= __NOTE.1__, __NOTE.1__, EIN",
            "AUFGABE.ZIELKREIS= __NOTE.1__, __NOTE.1__, AUS",
            "AUFGABE.VONVORNE= __NOTE.1__",
            "MOBIL.ZIELKREIS50= 0, __OK.1__, %0, <0, %-40, %-40, 0.0, AUS",
            "AUFGABE.WARTENAUFINNERHALB= __OK.1__, AreaMobil, 0",
            "AUFGABE.ZIELKREIS= __OK.1__, BonusA(2), EIN",
            "AUFGABE.ZIELKREIS= __OK.1__, __ZIEL.1__, EIN",
            "AUFGABE.EXODUSION= __OK.1__, __NOTE.1__",
            "AUFGABE.ZIELKREIS= __OK.1__, __OK.1__, AUS",
            "AUFGABE.ZIELKREIS= __OK.1__, __OK.1__, FERTIG",
        });
        // The name must equal the one __OK.1__ opens, BonusA(2), or the bonus circle would stay
        // closed.
        LiederBonusKreis(level, 30, "BonusA(2)", 25, 20, 2);
        // Starts closed and is opened by __OK.1__ in the same run of tasks as the bonus circle, so
        // the player may go to the goal without collecting the bonus.
        level.AddZeilen({
            "MOBIL.ZIELKREIS50= 0, __ZIEL.1__, %0, <0, %40, %40, 0.0, AUS",
            "AUFGABE.WARTENAUFINNERHALB= __ZIEL.1__, AreaMobil, 0",
            "AUFGABE.ZIELKREIS= __ZIEL.1__, __ZIEL.1__, AUS",
            "AUFGABE.ZIELKREIS= __ZIEL.1__, __ZIEL.1__, FERTIG",
        });
        // The tones G F E D E F D C follow kKreise entry by entry. The entry with P has no circle,
        // so there are nine entries for eight circles.
        LiederStaff(level, "?4G: !4F: !4E: 4P: !8$D: !8$E: !8$F: !8$D: !2C:", 50);
    }
    // Stands outside the guard and is added last, whether or not the notes were.
    LiederRuestung(level, 250);
}
