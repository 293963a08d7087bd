// The script of K30, the last level: a sum posed on orbits about a black
// hole, its answer built in four planet generators in the corners.

#include <algorithm>
#include <cstring>
#include <iterator>

#include "base/CQString.h"
#include "editions/kinder/CQKinderBuchstaben.h"
#include "editions/kinder/CQKinderLevels.h"
#include "editions/kinder/CQKinderRahmen.h"
#include "game/CQTamerixWelt.h"

namespace {

constexpr const char* const kSummen[] = {"1+1=?2", "2*?3=6", "?7-4=3", "?8/2=4"};

struct Ecke {
    int32_t x, y;  // percent of the definition field
};

// One character of the table at the position CQZufall::Ganz(0, bereich);
// past its end the empty text.
CQString Ziffer(CQZufall* ring, const char* tabelle, int32_t bereich) {
    // One draw picks the character, so repeats in the table act as weights: "112232211" holds 1
    // and 2 four times each and 3 once. A draw of 50 with range 9 gives 4.5, floored to index 4,
    // the 3.
    const int32_t idx = ZufallsWertGanz(ring, bereich, 0);
    const int32_t zahl = static_cast<int32_t>(std::strlen(tabelle));
    return idx >= 0 && idx < zahl ? CQString(std::string(1, tabelle[idx])) : CQString();
}

// An asteroid on a circular orbit about "X", numbered with the running
// number s.
void Umlaeufer(CQLevelSpiel& level, CQZufall* ring, const CQString& zahl, int32_t& s, int32_t winkel,
               int32_t abstand) {
    CQString name;
    // The counter comes in by reference and is raised here, so two asteroids with the same digit
    // still get different names, such as aa1.5aa and aa1.6aa.
    name.Format("aa%s.%daa", zahl.CStr(), s++);
    // The arguments are range, then offset: for draws from 0 to just under 100 the size runs from
    // 52 to 59 and the density from 0.010 to just under 0.015, which the line below rounds to
    // three decimals.
    const int32_t groesse = ZufallsWertGanz(ring, 8, 52);
    const double dichte = ZufallsWertReal(ring, 0.005, 0.01);
    KinderZeileF(level, "ASTEROID.(%d, %0.3f)= %s, UMLAUFBAHN.X, <%d, %d, %0.3f", groesse, dichte, name.CStr(),
                 winkel, abstand, 0.0);
}

}  // namespace

// The script is a list of text lines, so the order of the calls is the order of the level:
// definitions and head, dialogs, playing field, then the objects with their tasks and the
// equipment.
void FuelleTamerixLevel_K30(CQLevelSpiel& level) {
    level.AddDefinitionen();
    level.AddLevelKopf(3, 30, 22500, "TamerixLevel_K1001",
                       {"@_LVLFTG_ALLE_BUCHSTABENZIELKREISE_FERTIG", "@_LVLFTG_ERFOLGLOS_EXODUS_MBL",
                        "@_LVLFTG_ERFOLGLOS_A1_KOLLISION_GRAVITATOR", "@_LVLFTG_ERFOLGLOS_A1_KOLLISION_PLANET",
                        "@_LVLFTG_ERFOLGLOS_A1_KOLLISION_ASTEROID", "@_LVLFTG_AREAASTEROIDEN_WENIGER_ALS:-1"});
    // The ten hints take hw00 to hw09 because the key lines of form C start at hw10. The last
    // literal is split after \xFC since the following c is a hex digit and would otherwise be read
    // as part of the escape.
    KinderAufgabenDialog(level, "K30", 2, 50005,
                         {"HINWEIS(hw00 | >> Willkommen im Tamerix-Simulator <Kehrwende> 2019 <<)",
                          "HINWEIS(hw01 | Das AreaMobil ist in einer Umlaufbahn um ein 'Schwarzes Loch',)",
                          "HINWEIS(hw02 | so wie auch einige Asteroiden, die Zahlen tragen.)",
                          "HINWEIS(hw03 | Aufgabe: In den vier Ecken sind 'Rechenmaschinen', die Asteroiden)",
                          "HINWEIS(hw04 | einfangen und diese dann miteinander zu addieren, subtrahieren,)",
                          "HINWEIS(hw05 | multiplizieren und zu dividieren. Am oberen Rand ist eine Rechenaufgabe,)",
                          "HINWEIS(hw06 | die es zu l\xF6sen gilt! Erzeuge einen passenden Asteroid und \xE4ndere)",
                          "HINWEIS(hw07 | dessen Flugbahn so, dass diese genau in den 'Fragekreis' f\xFChrt.)",
                          "HINWEIS(hw08 | Wenn unterwegs noch ein, zwei Bonusse mitgenommen werden .. gut!)",
                          "HINWEIS(hw09 | Viel Gl\xFC" "ck und viele Punkte!)"},
                         KinderTastenForm::C, 2);
    KinderWeitereHinweise(level, "K30", 22501, 50005,
                          {"HINWEIS(hw50 | Kinder-Spiel? Jetzt gibt es Gravitation!)",
                           "HINWEIS(hw51 | Kehrwende, da versucht man sich wegzudrehen und nicht abzuhauen!).)",
                           "HINWEIS(hw52 | In auswegloser Lage .. 'TAB', 'TAB' .. und es geht von vorne los!)",
                           "HINWEIS(hw53 | 'ESC', 'ESC' .. Ende und Spielstand ist gespeichert!)",
                           "HINWEIS(hw54 | (Das erste 'TAB' bzw. 'ESC' geht in den Pausenmodus!))"});
    KinderStandardDialoge(level, "F T Z");

    CQKinderSpielfeld feld;
    feld.DefinitionsFeld = "1600, 1200";
    feld.SpielFeld = "1600.0, 1200.0";
    feld.SpielFeldFaktor = "*4";
    feld.Varia = "0.7";
    feld.Hintergrund = "TamerixLevel_K29.png";
    feld.RandArt = "5";
    // The field values are joined to their lines without a format, so percent signs arrive exactly
    // as typed here. The KinderZeileF calls further down have to write %% for one sign.
    feld.StartPunkt = "%%1 044 000";
    feld.Blickrichtung = "<90";
    feld.Rivg = "<90, %0.30";
    feld.MaxVgFak = "%3.0";
    feld.Maus = "EIN";
    feld.Traktor = "MARK";
    // This does more than write GRAVITATION= EIN: KinderSpielfeld also turns the cross hairs on,
    // moves the MAUS and RADAR lines and drops the two STOSSK lines.
    feld.Gravitation = true;
    KinderSpielfeld(level, feld);

    CQTamerixWelt* welt = level.GibWelt();
    // Without a world the ring is null and each random value falls back to its offset: no table is
    // rotated, sizes are 52 and the outer angles start at 0.
    CQZufall* ring = welt ? welt->HolZufall() : nullptr;
    int32_t radien[] = {150, 270, 405, 550, 620};
    int32_t winkel[] = {30, 100, 170, 240, 310};
    Ecke ecken[] = {{47, 47}, {-47, -47}, {-47, 47}, {47, -47}};
    // Rotated left k times; the two tables independently, so radii and
    // start angles pair at random.
    const auto drehe = [&](auto& tabelle, int32_t bereich) {
        const int32_t k = ZufallsWertGanz(ring, bereich, 0);
        const int32_t n = static_cast<int32_t>(std::size(tabelle));
        // The double modulo folds any k into 0 to n-1, so k equal to n means no shift and the
        // middle iterator stays inside the table. With k = 2 the radii become 405, 550, 620, 150,
        // 270.
        std::rotate(std::begin(tabelle), std::begin(tabelle) + (k % n + n) % n, std::end(tabelle));
    };
    drehe(radien, 5);
    drehe(winkel, 5);
    drehe(ecken, 4);

    KinderZeilen(level, {"[OBJEKTE]", "MEGAGRAV.(65, 75)=-X, 0, <0, %0, %0"});
    const char* const operatoren[] = {"+", "*", "-", "/"};
    // Generator and circle of one operator share a corner, and the rotated table decides which.
    // For + at {47, 47} the first line reads "MOBIL.PLANETENGENERATOR_MINI= 0, PG+, %0, <0, %47,
    // %47, 0, 0, %0". The circle name __+__ is used again by the UMKREISUNG lines, so both
    // spellings must agree.
    for (int32_t i = 0; i < 4; ++i) {
        const char* op = operatoren[i];
        const Ecke& e = ecken[i];
        KinderZeileF(level, "MOBIL.PLANETENGENERATOR_MINI= 0, PG%s, %%0, <0, %%%d, %%%d, 0, 0, %%0", op, e.x, e.y);
        KinderZeileF(level, "MOBIL.ZIELKREIS100= 0, __%s__, %%0, <0, %%%d, %%%d, 0, EIN", op, e.x, e.y);
        KinderZeileF(level, "AUFGABE.ZIELKREIS= __%s__, __%s__, FERTIG", op, op);
    }

    CQKinderBuchstaben summe = KinderSummen("/KinderSpiel_LevelNummer_19_RechenAufgaben.txt", kSummen,
                                            static_cast<int32_t>(std::size(kSummen)), "1+1=?2", 1600);
    summe.Steine = KinderSteine::Keine;
    summe.Reihe = -60;
    KinderBuchstabenKreise(level, summe);

    // One counter runs through all the asteroid loops below and must not be reset between them:
    // the inner five take 5 to 9, the outer eleven 10 to 20.
    int32_t s = 5;
    for (int32_t j = 0; j < 5; ++j) Umlaeufer(level, ring, Ziffer(ring, "112232211", 9), s, winkel[j], radien[j]);
    KinderZeileF(level, "PLANET.(60, 5)= aa\xDF.1aa, UMLAUFBAHN.X, <0, %d, 0", 1250);
    // The outer start angles grow past 360 as they are.
    int32_t a = ZufallsWertGanz(ring, 90, 0);
    // Radius and angle carry on from loop to loop, so the order of the loops fixes the orbits:
    // 1400 to 1900 in steps of 125, then 2025 and 2125 for the two zeros, then 2225 to 2525. All
    // lie outside the planet at 1250.
    int32_t r = 1400;
    for (int32_t j = 0; j < 5; ++j, a += 70, r += 125)
        Umlaeufer(level, ring, Ziffer(ring, "01122322110", 9), s, a, r);
    for (int32_t j = 0; j < 2; ++j, a += 70, r += 100) Umlaeufer(level, ring, CQString("0"), s, a, r);
    // These four digits do not depend on the draw, so 1 to 4 are present in each game. No asteroid
    // starts with more than 4; a 7 has to be made, for instance from 3 + 4, and an 8 from 2 * 4.
    for (const char* z : {"1", "2", "3", "4"}) {
        Umlaeufer(level, ring, CQString(z), s, a, r);
        a += 70;
        r += 100;
    }

    // The amount stands in the name and again as the points argument, and nothing links the two,
    // so change them together. The name must also match the UMKREISUNG lines below.
    for (const char* bonus : {"BonusA(2500)", "BonusB(2500)", "BonusC(2500)", "BonusD(2500)"}) {
        CQString zeile;
        zeile.Format("MOBIL.ZIELKREIS50= 0, %s, %%0, <0, %%0, %%0, 0.0, EIN", bonus);
        KinderBonusKreis(level, zeile.CStr(), bonus, 2500, {bonus});
    }
    KinderZeilen(level, {"AUFGABE.UMKREISUNG= __+__, BonusA(2500), X, 700, <315, 0.9066",
                         "AUFGABE.UMKREISUNG= __*__, BonusB(2500), X, 700, <135, 0.9066",
                         "AUFGABE.UMKREISUNG= __-__, BonusC(2500), X, 700, <225, 0.9066",
                         "AUFGABE.UMKREISUNG= __/__, BonusD(2500), X, 700, <45, 0.9066"});
    KinderRuestung(level, "NAVIGATION.^= AreaMobil, 30");
    // Closes the section opened by [OBJEKTE]; further object or task lines belong above it.
    KinderZeilen(level, {"[]"});
}
